#pragma once
// The ruler and map-tool prompt: a small stay-on-top tool window. As the
// ruler (mode 0) it lists the points clicked on the map with the running
// distance from the first one and their coordinates, copies the list to the
// clipboard and clears it; in modes 1 to 4 it tells the user what to click
// for an editing tool. The main window's mouse handlers add the points; the
// last row always follows the cursor.
#include <memory>
#include <QDialog>

#include <functional>
#include <string>

class QCloseEvent;
class QKeyEvent;
class QWidget;
namespace Ui {
class TFPravitko;
}


class QAction;
class QProgressBar;
class TMapa;
class TTrasa;

class TFPravitko : public QDialog {
    Q_OBJECT
public:
    explicit TFPravitko(QWidget* rodic = nullptr);
    ~TFPravitko() override;

    // Shows the window in `rezim` over the map view and the route, with the
    // command's menu item and tool button, the progress bar and how to redraw
    // the host's map without rebuilding its caches (all borrowed).
    void Zobraz(int rezim, QAction* polozka, QAction* tlacitko, TMapa* mapa, const TTrasa* trasa,
                QProgressBar* prubeh, std::function<void()> prekresli);
    // The map view is going away: the window lets it go and closes.
    void UvolniMapu();
    // The map view or route of the state changed.
    void NastavMapu(TMapa* mapa) { mapa_ = mapa; }
    void NastavTrasu(const TTrasa* trasa) { trasa_ = trasa; }
    TMapa* Mapa() const { return mapa_; }
    const TTrasa* Trasa() const { return trasa_; }
    int Rezim() const { return rezim_; }

    // The measurement: running once the first point is fixed.
    bool Meri() const { return meri_; }
    // km from the first point to the last fixed one.
    double Celkem() const { return celkem_; }
    // The last fixed point on the map picture (-1 before the first).
    int PosledniX() const { return posledniX_; }
    int PosledniY() const { return posledniY_; }
    // The first point: the measurement starts from zero.
    void ZacniMereni();
    // A fixed point `km` after the last one at picture point x, y: the row
    // that followed the cursor becomes its row and a new cursor row follows.
    void PridejBod(double km, double delka, double sirka, int x, int y);
    // The map view moved: the last fixed point is now at x, y.
    void PosunPosledni(int x, int y);
    // The measurement ends: the list is cleared, the window stays.
    void ZrusMereni();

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
    void keyPressEvent(QKeyEvent* e) override;

private:
    void obnovTlacitka();

    std::unique_ptr<Ui::TFPravitko> ui_;
    QAction* polozka_ = nullptr;
    QAction* tlacitko_ = nullptr;
    QProgressBar* prubeh_ = nullptr;
    int posledniX_ = -1;
    int posledniY_ = -1;
    double celkem_ = 0;
    bool meri_ = false;
    const TTrasa* trasa_ = nullptr;
    TMapa* mapa_ = nullptr;
    int rezim_ = 0;
    std::function<void()> prekresli_;
};

extern TFPravitko* FPravitko;
