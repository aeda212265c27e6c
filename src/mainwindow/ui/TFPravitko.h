#pragma once
// The ruler and map-tool prompt: a small stay-on-top tool window. As the
// ruler (mode 0) it lists the points clicked on the map with the running
// distance from the first one and their coordinates, copies the list to the
// clipboard and clears it; in modes 1 to 4 it tells the user what to click
// for an editing tool. The main window's mouse handlers add the points; the
// last row always follows the cursor.
#include <QDialog>

#include <functional>
#include <string>

#include "ui_TFPravitko.h"

class QAction;
class QProgressBar;
class TMapa;
class TTrasa;

class TFPravitko : public QDialog {
    Q_OBJECT
public:
    explicit TFPravitko(QWidget* rodic = nullptr);
    ~TFPravitko() override;

    Ui::TFPravitko ui;

    // Borrowed: the command's menu item and tool button, the progress bar,
    // the route and the map view.
    QAction* Polozka = nullptr;
    QAction* Tlacitko = nullptr;
    QProgressBar* Prubeh = nullptr;
    int PosledniX = -1;
    int PosledniY = -1;
    double Celkem = 0;  // km from the first point to the last fixed one
    bool Meri = false;
    const TTrasa* Trasa = nullptr;
    TMapa* Mapa = nullptr;
    int Rezim = 0;
    int Ppi = 96;
    // Redraws the host's map without rebuilding its caches.
    std::function<void()> Prekresli;

    void Zobraz(int rezim, QAction* polozka, QAction* tlacitko, TMapa* mapa, const TTrasa* trasa,
                QProgressBar* prubeh);
    // The map view is going away: the window lets it go and closes.
    void UvolniMapu();

    void BOdstranitVseClick();
    void BKopirovatClick();
    // The clipboard text: one line per fixed point, "<km>\t<lat>\t<lon>\r\n",
    // the first point's distance empty.
    QString TextSchranky() const;

    // The row that follows the cursor: running total plus `km` (rounded to
    // 0.001), the cursor's latitude and longitude.
    void NastavRadekKurzoru(double km, double delka, double sirka);
    // A new fixed point: a new cursor row follows it.
    void PridejRadek();
    // The number the last row shows.
    double CisloPoslednihoRadku() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void obnovTlacitka();
};

extern TFPravitko* FPravitko;
