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
class TTrasa;
class TWpt;
class TPiktogramy;

class TFGeocaching : public QDialog {
    Q_OBJECT
public:
    explicit TFGeocaching(QWidget* rodic = nullptr);
    ~TFGeocaching() override;

    // --- what the main window lends (all may be null) ----------------------
    TOblast* Oblast = nullptr;
    TMapa* Mapa = nullptr;
    TStat* Stat = nullptr;
    const TTrasa* Trasa = nullptr;
    QAction* Polozka = nullptr;   // checked while the window is shown
    QAction* Tlacitko = nullptr;  // disabled while the window is shown
    bl::ProgressSink* Prubeh = nullptr;
    // The itinerary image list for the rows' pictures; null: the window's own.
    const TPiktogramy* Ikony = nullptr;
    // Shows the map picture after the window drew into the map view.
    std::function<void()> ZobrazMapu;

    void Zobraz(TOblast* oblast, TMapa* mapa, TStat* stat, const TTrasa* trasa, QAction* polozka, QAction* tlacitko,
                bl::ProgressSink* prubeh);
    void NastavMapu(TOblast* oblast, TMapa* mapa, TStat* stat);
    void UvolniMapu();

    // With an empty name the files chosen in the open dialog, else that
    // file. False when the dialog was cancelled or the file does not exist.
    bool NactiSoubor(const std::string& soubor);
    bool NactiSoubory(const QStringList& soubory);
    // The save dialog and the whole list in its format; false when cancelled
    // or not written (the disk-write message was shown).
    bool UlozSoubor();
    // True when the caller may go on: nothing to save, saved, or not wanted.
    bool ZkontrolujUlozeni();
    // A cache clicked on the map: its row is selected.
    void VyberKes(const TWpt* kes);

    bool Zmeneno = false;
    int PocetKesi() const;

    // Sort state and the dialogs' folders (section "FGeocaching").
    void NactiStav(const bl::IniStore& ini);
    void UlozStav(bl::IniStore& ini) const;
    int KeseRaditSloupec = 0;
    bool KeseRaditVzestupne = true;
    QString AdresarOtevreni;
    QString AdresarUlozeni;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void hideEvent(QHideEvent* udalost) override;

private:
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
