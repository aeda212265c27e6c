#pragma once
// The route planning commands of the main window: the via-points, the
// avoided places and the place search, over the route plan of the state.
// The lists show the plan (the plan says `Zmena`, they are filled again);
// the user's selection goes into the plan. What the window must do in reply
// (mark a place on the map, show the planned route, enable its menu items)
// it hears through the signals. UI thread only.
#include <QObject>
#include <QTimer>

#include <vector>

class TUzel;

// Complete for the signals' meta-types.

class QAbstractButton;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TIkonySeznamu;
class TPlanTrasy;
class TStavProgramu;
namespace bl {
class ProgressSink;
}  // namespace bl

// The window's controls that the commands fill and read.
struct TOvladacePlanovani {
    QLineEdit* EMisto = nullptr;
    QTreeWidget* LVMista = nullptr;
    QAbstractButton* BPridejMisto = nullptr;
    QAbstractButton* BMapa = nullptr;
    QAbstractButton* BZobrazInfo = nullptr;
    QTreeWidget* LVPruchoziMista = nullptr;
    QAbstractButton* BNajdiTrasu = nullptr;
    QAbstractButton* BPruchoziPred = nullptr;
    QAbstractButton* BPruchoziZa = nullptr;
    QAbstractButton* BPruchoziSmaz = nullptr;
    QWidget* PZakazanaMista = nullptr;
    QTreeWidget* LVZakazanaMista = nullptr;
    // Enabled while the map is being edited: the search offers every place
    // and the place dialog opens for editing.
    const QWidget* MenuUprav = nullptr;
};

class TPrikazyPlanovani : public QObject {
    Q_OBJECT
public:
    // `rodic` holds the dot timer "TPuntik" (found by name, as the window's).
    TPrikazyPlanovani(TStavProgramu& stav, const TOvladacePlanovani& ovladace, TIkonySeznamu& ikony,
                      bl::ProgressSink* prubeh, QWidget* rodic);
    ~TPrikazyPlanovani() override;

    // --- via-points and avoided places ---------------------------------------
    // False when the place cannot go there (it would stand beside itself).
    bool VlozPruchoziMisto(int index, TUzel* misto);
    void PresunPruchoziMisto(int z, int na);
    void OdstranOznacenaMista();
    void PridejZakazanaMista(const std::vector<TUzel*>& mista);
    void SmazZakazanaMista();
    // Plans the route through the via-points; `zpravy` tells the user what
    // went wrong, `zoom` fits the map to the route.
    void NajdiTrasu(bool zpravy, bool zoom);

    void BNajdiTrasuClick();
    void BPridejMistoClick();
    void BMapaClick();
    void BZobrazInfoClick();
    void BPruchoziPredClick();
    void BPruchoziZaClick();
    void BPruchoziSmazClick();
    void MStartOkruhuClick();
    void MUzavritTrasuClick();
    void MStejnouCestouZpetClick();
    // The itinerary switches, with the item's new check.
    void MNepojmenovaneClick(bool zapnuto);
    void MAutoNazevClick(bool zapnuto);
    // The popup menus' commands on the selected rows.
    void ZakazVybraneMisto();
    void ZakazVybranaPruchozi();
    void OznacPruchoziVMape();
    void OznacZakazaneVMape();

    void LVMistaSelectItem();
    void LVPruchoziMistaSelectItem();
    void LVZakazanaMistaSelectItem();
    void LVPruchoziMistaDblClick();
    void LVZakazanaMistaDblClick();
    // Drops: `zdroj` is the list the rows were dragged from, `cil` the row
    // under the cursor (null: none).
    void LVPruchoziMistaDragDrop(QTreeWidget* zdroj, QTreeWidgetItem* cil);
    void LVZakazanaMistaDragDrop(QTreeWidget* zdroj);
    void EMistoChange();
    // Backspace and Enter in the search box; true when handled.
    bool EMistoKeyPress(int klavesa);

signals:
    // A command put a place into the plan.
    void MistoVlozeno();
    // The plan is empty and no route is shown.
    void PlanVyprazdnen();
    // The selection of the via-points or of the avoided places changed.
    void VyberPruchozichZmenen();
    void VyberZakazanychZmenen();
    // A place of the lists is to be marked: the ruler goes first; then the
    // map is drawn with the place marked as it is (null: none marked).
    void ZrusitPravitko();
    void ZvyraznitMisto(TUzel* misto);
    // Bring the place into the map's view, marked.
    void UkazatMisto(TUzel* misto);
    void InformaceOMiste(TUzel* misto);
    // The dot of the selected via-point is to be placed on the profile.
    void PresunoutPuntik();
    // The state holds the route just planned: show it.
    void TrasaNaplanovana(bool zoom);
    // The itinerary's switches changed: fill it again.
    void VyplnitItinerar();

private:
    bool upravy() const;
    void zrcadliPlan();
    void obnovTlacitkaPruchozich();
    void poVyprazdneni();
    void oznacUzelVMape(TUzel* misto);
    // Rows of the place search with one name get where each place is in
    // brackets; the search box completes the plain name.
    void rozlisStejneNazvy(const QList<QTreeWidgetItem*>& radky) const;
    void puntikTimer();
    TUzel* vybraneMisto() const;
    TPlanTrasy& plan() const;

    TStavProgramu& stav_;
    TOvladacePlanovani o_;
    TIkonySeznamu& ikony_;
    bl::ProgressSink* prubeh_;
    QTimer TPuntik;
    // Set while the program fills the lists: their change handlers and the
    // search box's do nothing meanwhile.
    bool zamekVyberu_ = false;
    // The program itself selects a via-point: no place is marked on the map.
    bool vyberProgramem_ = false;
    bool zvyraznenoMisto_ = false;  // the map shows a place marked
};
