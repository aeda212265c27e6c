#pragma once
// "Export do GPX": which sections of a GPX file to write and how. The form
// is created once (instance FExportGPX, object name "FExportGPX_1") and
// keeps the last accepted options for every caller: the route export, the
// track window and the web-page export.
#include <QDialog>

#include <memory>

#include "gps/ExportTrasy.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFExportGPX;
}
namespace bl {
class IniStore;
}

class TFExportGPX : public QDialog, public TStavOkna {
    Q_OBJECT

public:
    explicit TFExportGPX(QWidget* rodic = nullptr);
    ~TFExportGPX() override;

    // The options the dialog edits: the sign of a mode says whether its
    // section is written, its absolute value is the radio choice.
    const TMoznostiGpx& Moznosti() const { return moznosti_; }
    void NastavMoznosti(const TMoznostiGpx& m) { moznosti_ = m; }

    // Shows the options (the start as today and now) and runs the dialog.
    // After "OK" every field has been checked and taken over; a cancel
    // changes nothing. Returns the OK flag.
    bool Zobraz();

    // The start panel PStart: a caller that takes the start from elsewhere
    // (a diary trip) hides it for one run and shows it again afterwards.
    void ZobrazStart(bool ano);

    // The saved state (section "FExportGPX"): read at start-up with the
    // current options as defaults, written when the main window closes.
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void PovolBody(bool ano);
    void PovolStopu(bool ano);
    void PovolTrasu(bool ano);
    void BOKClick();
    void ERychlostChange(const QString& text);

    std::unique_ptr<Ui::TFExportGPX> ui_;
    TMoznostiGpx moznosti_;
    bool ok_ = false;
};

// The export options of the run; null until the program entry creates them.
extern TFExportGPX* FExportGPX;

// The speed field as a number: "." as decimal separator, finite. False for
// anything else, an empty field included.
bool RychlostZTextu(const QString& text, double& rychlost);
