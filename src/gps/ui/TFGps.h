#pragma once
// "GPS záznamy": GPX, KML, KMZ and PLT files loaded on a worker thread and
// shown as tracks, routes and waypoints, in three lists and over the main
// window's map. The form is created once (instance FGps, object name
// "FGps_1") and hidden, not destroyed, when closed.
//
// The main window binds it with Zobraz and keeps the map view, region and
// catalogue current (NastavMapu when maps are opened, UvolniMapu before
// they are closed). The tracks and waypoints live in the catalogue's GPS
// lists; the window removes only what it added.
#include <QDialog>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gps/NacteniGps.h"
#include "routing/VyskovaSluzba.h"

namespace Ui {
class TFGps;
}
namespace bl {
class IniStore;
class ProgressSink;
}  // namespace bl
class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class TMapa;
class TOblast;
class TStat;
class TTrasa;
class TTrack;
class TWpt;
class TPiktogramy;
struct TNazvyKonstant;
struct TParametryRychlosti;

// Reads the chosen files on its own thread and tells the window when it is
// done through a queued signal; it touches no window object.
class TThreadNacteni : public QThread {
    Q_OBJECT
public:
    TThreadNacteni(std::vector<std::string> soubory, std::optional<TVyskovaSluzba> vysky);
    ~TThreadNacteni() override;

    // Stops the look-ups and skips the files not read yet.
    void Zrus() { zruseno_ = true; }
    bool Zruseno() const { return zruseno_; }
    // Valid once Hotovo has arrived (the thread has finished its work).
    std::vector<TNactenySoubor> Vysledek;

signals:
    void Hotovo();

protected:
    void run() override;

private:
    std::vector<std::string> soubory_;
    std::optional<TVyskovaSluzba> vysky_;
    std::atomic<bool> zruseno_{false};
};

class TFGps : public QDialog {
    Q_OBJECT
public:
    explicit TFGps(QWidget* rodic = nullptr);
    ~TFGps() override;

    // --- what the main window lends (all may be null) ----------------------
    TOblast* Oblast = nullptr;
    TMapa* Mapa = nullptr;
    TStat* Stat = nullptr;
    const TTrasa* Trasa = nullptr;
    QAction* PolozkaGps = nullptr;      // MGps: checked while the window is shown
    QAction* TlacitkoGps = nullptr;     // BGps: disabled while the window is shown
    QAction* UlozitOblast = nullptr;    // MUlozitOblast
    QAction* TlacitkoUlozit = nullptr;  // BUlozitOblast
    bl::ProgressSink* Prubeh = nullptr;
    const TPiktogramy* Ikony = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    const TParametryRychlosti* Rychlost = nullptr;
    // Shows the map picture after the window drew into the map view.
    std::function<void()> ZobrazMapu;

    // Stores the objects, checks the menu item, disables the tool button
    // and shows the window without waiting. Loads nothing.
    void Zobraz(TOblast* oblast, TMapa* mapa, TStat* stat, const TTrasa* trasa, QAction* polozka,
                QAction* tlacitko, QAction* ulozitOblast, QAction* tlacitkoUlozit, bl::ProgressSink* prubeh,
                const TPiktogramy* ikony, const TNazvyKonstant* nazvy);
    // Loads files on the loading thread: with an empty name those chosen in
    // the open dialog (false when it was cancelled), else that file (false
    // when it does not exist). While a load runs nothing happens (true).
    bool OtevriSoubory(const std::string& soubor);
    bool Nacita() const { return nacitani_ != nullptr; }
    // Rows of the three lists together.
    int PocetRadku() const;
    // A track, route or waypoint clicked on the map: its tab and row are
    // selected. False when no row holds it.
    bool VyberZMapy(const void* objekt);

    // The main window opened other maps, or closes them: the window takes
    // the new objects, or lets them go and closes.
    void NastavMapu(TOblast* oblast, TMapa* mapa, TStat* stat);
    void UvolniMapu();

    // Sort state and the open dialog's folder (section "FGps"): read at
    // start-up, written when the main window closes.
    void NactiStav(const bl::IniStore& ini);
    void UlozStav(bl::IniStore& ini) const;
    int TracksRaditSloupec = 0, RoutesRaditSloupec = 0, WptsRaditSloupec = 0;
    bool TracksRaditVzestupne = true, RoutesRaditVzestupne = true, WptsRaditVzestupne = true;
    QString AdresarOtevreni;

signals:
    // A load has been listed (or dropped because the window was closed).
    void NacteniSkonceno();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void closeEvent(QCloseEvent* udalost) override;
    void hideEvent(QHideEvent* udalost) override;

private:
    void ThreadTerminated();
    void ObnovZalozky();
    void LVTracksSelectItem(QTreeWidget* seznam);
    void PCGpxChange();
    void BOdstranitClick();
    void BNovyClick();
    void BDetailClick();
    void SeradSeznam(QTreeWidget* seznam, int sloupec);
    int Porovnej(QTreeWidget* seznam, const QTreeWidgetItem& a, const QTreeWidgetItem& b) const;
    QTreeWidget* AktivniSeznam() const;
    QTreeWidget* SeznamZalozky(int zalozka) const;
    void Vykresli();
    void NastavPrubeh(int pozice);
    void ZrusNacitani(bool cekat);
    void PridejStopy(TTracks& zdroj, QTreeWidget* seznam, const std::string& bezNazvu, const std::string& soubor);

    std::unique_ptr<Ui::TFGps> ui_;
    bool niceni_ = false;
    std::unique_ptr<TThreadNacteni> nacitani_;
    int pocetSouboru_ = 0;
};

// The one instance of the run (created by the program entry; null before).
extern TFGps* FGps;
