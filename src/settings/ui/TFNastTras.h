#pragma once
// "Nastavení zobrazení tras": the options of the route lists of the route
// open and save dialog, and the limits of the difficulty estimate. Its values
// (TVolbyTras) live for the run (FNastTras, registered as
// "FNastTras_1"); the saved window state keeps them in section "FNastTras"
// (NactiStav at start-up, UlozStav at shutdown). The dialog itself saves
// nothing.

#include <memory>
#include <QDialog>
#include "language/ui/TStavOkna.h"

class QWidget;
namespace Ui {
class TFNastTras;
}

namespace bl {
class IniStore;
}

struct TVolbyTras {
    bool Detaily = true;        // the lists show the routes' details, else names only
    bool AutoNarocnost = true;  // estimate a missing difficulty
    bool AutoTyp = true;        // estimate a missing bike type
    // Easy up to this length (km) and climb (m), medium up to the next two;
    // not checked against each other, the estimate has its own order.
    int LehkaVzdalenost = 40;
    int StredniVzdalenost = 80;
    int LehkeStoupani = 300;
    int StredniStoupani = 700;
};

class TFNastTras : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFNastTras(QWidget* rodic = nullptr);
    ~TFNastTras() override;

    // Copies the fields into the controls, shows the dialog modally and on
    // OK copies the controls back. True on OK; Storno changes nothing.
    bool Zobraz();

    // Section "FNastTras" of the window-state store; missing or unreadable
    // values give the defaults below.
    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

    const TVolbyTras& Volby() const { return volby_; }
    void NastavVolby(const TVolbyTras& volby) { volby_ = volby; }

private:
    std::unique_ptr<Ui::TFNastTras> ui_;
    TVolbyTras volby_;
    bool potvrzeno_ = false;
};

// The route-list options of the run; null until the program entry creates them.
extern TFNastTras* FNastTras;
