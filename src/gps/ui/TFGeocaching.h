#pragma once
// "Geocaching": a list of geocaches read from LOC and GPX files, shown in
// a list and over the main window's map, written as LOC 1.0 or GPX 1.1.
// The caches are waypoints of kinds 1..14 in the catalogue's GPS waypoint
// list, beside those of the GPS records window. The form is created once
// (instance FGeocaching, object name "FGeocaching_1"); closing it keeps the
// caches on the map.
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

#include "gps/ui/SeznamyGps.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFGeocaching;
}
namespace bl {
class IniStore;
class ProgressSink;
}  // namespace bl
class QAction;
class QTreeWidgetItem;
class TMapa;
class TOblast;
class TStat;
class TStavProgramu;
class TTrasa;
struct TWpt;
class TPiktogramy;

class TFGeocaching : public QDialog, private seznamygps::TOknoNadMapou, public TStavOkna {
    Q_OBJECT
public:
    explicit TFGeocaching(QWidget* rodic = nullptr);
    ~TFGeocaching() override;

    // The itinerary image list for the rows' pictures; null: the window's own.
    void NastavIkony(const TPiktogramy* ikony) { Ikony = ikony; }

    // Binds the window to the state (its map view, region, catalogue, route
    // and progress bar) and shows it; it follows the state's map as the GPS
    // records window does.
    void Zobraz(TStavProgramu& stav, QAction* polozka, QAction* tlacitko);
    // The map view is about to be released: the window lets it go and
    // closes (the caches stay in the catalogue).
    void UvolniMapu();

    // With an empty name the files chosen in the open dialog, else that
    // file. False when the dialog was cancelled, the file does not exist or
    // no file gave a cache; the message box names each file that gave
    // nothing or stopped short, with the reason.
    bool NactiSoubor(const std::string& soubor);
    bool NactiSoubory(const QStringList& soubory);
    // The save dialog and the whole list in its format; false when cancelled
    // or not written (the disk-write message was shown).
    bool UlozSoubor();
    // True when the caller may go on: nothing to save, saved, or not wanted.
    bool ZkontrolujUlozeni();
    // A cache clicked on the map: its row is selected.
    void VyberKes(const TWpt* kes);

    // The list differs from what was last saved or read into an empty list.
    bool Zmenena() const { return Zmeneno; }
    int PocetKesi() const;

    // Sort state and the dialogs' folders (section "FGeocaching").
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

signals:
    // The window drew into the map view: the host shows the picture.
    void NakreslenaMapa();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void hideEvent(QHideEvent* udalost) override;

private:
    QAction* Polozka = nullptr;   // lent: checked while the window is shown
    QAction* Tlacitko = nullptr;  // lent: disabled while the window is shown
    const TPiktogramy* Ikony = nullptr;
    bool Zmeneno = false;
    int KeseRaditSloupec = 0;
    bool KeseRaditVzestupne = true;
    QString AdresarOtevreni;
    QString AdresarUlozeni;

    void LVKeseSelectItem();
    void BNovyClick();
    void BOdstranitClick();
    void BWebClick();
    void Serad(int sloupec);
    void Vykresli();
    void NastavPrubeh(int pozice);
    void PovolTlacitka();

    std::unique_ptr<Ui::TFGeocaching> ui_;
    std::unique_ptr<TPiktogramy> vlastniIkony_;
    bool zavirani_ = false;
};

extern TFGeocaching* FGeocaching;
