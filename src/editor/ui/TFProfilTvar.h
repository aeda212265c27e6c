#pragma once
// "Nový bod tvaru cesty" and its kin: one point asked for as two numbers, a
// point of the map (mode 1: latitude and longitude in decimal degrees,
// degrees and minutes, or degrees, minutes and seconds, as the notation box
// chooses) or a point of a height profile (mode 0: km and m). The decimal
// boxes E1 and E2 hold the point the caller hands in and gets back; the
// other notations are views of them. The notation chosen stays for the run
// and is kept with the window state.
// One instance for the run (FProfilTvar, registered as "FProfilTvar_1").
#include <memory>
#include <QDialog>
#include "language/ui/TStavOkna.h"

class QLineEdit;
class QWidget;
namespace Ui {
class TFProfilTvar;
}


namespace bl {
class IniStore;
}

class TFProfilTvar : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFProfilTvar(QWidget* rodic = nullptr);
    ~TFProfilTvar() override;

    // `rezim` 1 a map point, any other a profile point; `uprava` 1: `e1`
    // and `e2` hold the point to edit, anything else: a new point ("0.0").
    // True on OK: `e1` and `e2` then hold the point, otherwise they are
    // left as they were.
    bool Zobraz(int rezim, int uprava, QString& e1, QString& e2);

    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

private:
    std::unique_ptr<Ui::TFProfilTvar> ui_;

    void naplnVteriny();
    void naplnMinuty();
    void zobrazPanel();
    void zVterin(bool sirka);
    void zMinut(bool sirka);
    void e1Zmena(QLineEdit* pole);

    int rezim_ = 0;
    bool vysledek_ = false;
    bool plneni_ = false;  // the dialog rewrites the minute and second boxes
};

// The point dialog of the run; null until the program entry creates it.
extern TFProfilTvar* FProfilTvar;
