#pragma once
// The worker thread of the update dialog: downloads the chosen maps one by
// one, installs them and replays the user's journal onto them. Everything
// it needs is copied into it when it is made; everything it has to show
// goes to the UI thread as signals (connect them queued), so it never
// touches a widget, the catalogue or the open region.
//
// A map that fails is tried once more after a second with a fresh client;
// a second failure ends the run with Chyba. Zrus stops the run within about
// a second (a transfer in progress is aborted); a cancelled run reports no
// error.
#include <QString>
#include <QThread>

#include <atomic>
#include <vector>

#include "language/TZpravy.h"
#include "regions/Aktualizace.h"

class TThreadAktualizace : public QThread {
    Q_OBJECT
public:
    struct TMapa {
        TNabidkaMapy Mapa;
        int Radek = 0;  // its row in the dialog's list
    };

    // `otevrene`: the numbers of the maps open in the main window.
    TThreadAktualizace(std::vector<TMapa> mapy, TNastaveniAktualizace nastaveni, std::vector<int> otevrene,
                       QObject* rodic = nullptr);
    ~TThreadAktualizace() override;

    void Zrus() { zruseno_ = true; }
    bool Zruseno() const { return zruseno_; }
    // After the run: a map open in the main window was replaced.
    bool AktualizovanaOtevrena() const { return aktualizovanaOtevrena_; }

signals:
    void ZacatekRadku(int radek);
    void KonecRadku(int radek);
    void Postup(int pozice);  // 0..100
    void Chyba(const QString& text);

protected:
    void run() override;

private:
    // Waits, and false when the run was cancelled meanwhile.
    bool pockej(int ms);

    const std::vector<TMapa> mapy_;
    const TNastaveniAktualizace nastaveni_;
    const std::vector<int> otevrene_;
    const TZpravy zpravy_;  // the texts in force when the run started
    std::atomic<bool> zruseno_{false};
    std::atomic<bool> aktualizovanaOtevrena_{false};
};
