#pragma once
// The route commands of the main window: the question about an unsaved
// route and its save (over its file, among the map's routes, or to a file
// chosen in the save dialog), "Otočit trasu", taking a saved route of the
// map, a marked trail as the route, and dropping the route. The commands
// work on the program's state; what the window must show in reply comes
// out as signals. UI thread only.
#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QWidget;
class TOblast;
class TStavProgramu;
class TTrasa;

class TPrikazyTrasy : public QObject {
    Q_OBJECT
public:
    // `rodic` is the parent of the dialogs and messages.
    TPrikazyTrasy(TStavProgramu& stav, QWidget* rodic);

    // Asks about an unsaved change of the route and saves it where it
    // belongs; false when the user cancelled or the save failed.
    bool NabidniUlozeniTrasy();
    // "Uložit": over the route's file or its row among the map's routes,
    // else the save dialog.
    void Uloz();
    // "Uložit jako" / "Do souboru...": the save dialog; false when
    // cancelled or not written (the failure was reported).
    bool UlozDoSouboru();
    // Puts `trasa` among the map's routes in place of `nahradit` (null:
    // none) and writes them; false when not written (reported).
    bool UlozTrasuDoOblasti(TTrasa* nahradit, std::unique_ptr<TTrasa> trasa);
    // Saving the current route among the map's routes: `dialog` (the route
    // list dialog's "save as") names the copy, gives it its id and tells
    // which saved route it replaces (null: none); false when declined or
    // not saved.
    bool UlozMeziTrasyMapy(const std::function<bool(TTrasa& kopie, TTrasa*& nahradit)>& dialog);
    // A saved route of the map, chosen in the route list dialog, becomes
    // the current route (a copy); the map's routes are its save target.
    void OtevriTrasuMapy(const TTrasa& ulozena);
    // "Otočit trasu": the route backwards, planned again where a path
    // allows no way back.
    void Otoc();
    // "Značené trasy": a marked trail of the map, picked in the route list
    // dialog, becomes the current route. `upravy`: the map is being edited.
    void OtevritZnacenouTrasu(bool upravy);
    // Drops the current route (and with `seznamy` the plan's lists too).
    void ZrusTrasu(bool seznamy);

signals:
    // A route was taken whole (a file, the map's routes, a marked trail):
    // the window shows it with its itinerary and fits the map to it.
    void NactenaTrasa();
    // The route was turned: the window shows it again.
    void OtocenaTrasa();
    // The turned route has a leg without a way back: planned again.
    void PlanovatZnovu();
    // The route was dropped (`byla`: there was one); with `seznamy` the plan
    // was emptied too.
    void ZrusenaTrasa(bool seznamy, bool byla);

private:
    bool ulozTrasuDoSouboru(const std::string& soubor);
    std::string slozkaMap() const;
    void nulujPrubeh();
    TOblast* oblast() const;
    TTrasa* trasa() const;

    TStavProgramu& stav_;
    QWidget* rodic_;
};
