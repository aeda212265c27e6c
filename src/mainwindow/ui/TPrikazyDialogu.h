#pragma once
// The main window's commands that run the dialogs of other parts of the
// program: the settings, About, the map download and update (with the
// start-up's offer of new maps), the legend, the language file generator,
// the map's route list and the route's properties; the wiring of the map
// editor's dialogs and the enabling of the menu items they serve. The print and export commands are elsewhere. What the window must
// show in reply comes out as signals. UI thread only.
#include <QObject>

#include <string>

class QAction;
class QMenu;
class QTimer;
class QTreeWidget;
class QWidget;
class TPiktogramy;
class TPrikazyOblasti;
class TPrikazyPlanovani;
class TPrikazyTrasy;
class TPrikazyUprav;
class TStavProgramu;
struct TOknaProgramu;

// The main window's parts that the dialogs' commands read or enable.
struct TOvladaceDialogu {
    // Its column widths are part of the settings.
    const QTreeWidget* Itinerar;
    // Enabled while the map is being edited.
    const QMenu* Upravy;
    // The map's pictograms, which the legend explains.
    const TPiktogramy* Piktogramy;
    // The map's routes: "Otevřít z trasy mapy", its tool button, "Uložit
    // mezi trasy mapy", their submenu; the replay of the map's journal.
    QAction* OtevritReg;
    QAction* BOtevritReg;
    QAction* UlozitReg;
    QMenu* OtevritTrasu;
    QAction* NacistUpravy;
    // What a shown route enables: "Uložit jako", "Tisk", sending it, its
    // properties.
    QMenu* UlozitTrasuJako;
    QMenu* Tisk;
    QAction* OdeslatTrasu;
    QAction* VlastnostiTrasy;
};

class TPrikazyDialogu : public QObject {
    Q_OBJECT
public:
    // `okna`: the main window's windows (filled once every form exists),
    // looked up when a command runs. `rodic` is the parent of the dialogs,
    // messages and of the timer of the start-up offer ("TNabidkaAktualizaci").
    TPrikazyDialogu(TStavProgramu& stav, TPrikazyTrasy& trasy, TPrikazyOblasti& oblasti,
                    TPrikazyPlanovani& planovani, TPrikazyUprav& uprav, const TOvladaceDialogu& ovladace,
                    const TOknaProgramu& okna, QWidget* rodic);

    // --- settings ------------------------------------------------------------------
    // The settings dialog on the tab of `tag` (the menu item's Tag), then the
    // changes applied.
    void Nastaveni(int tag);
    // The settings as they are now reach the map, the route and the window.
    void PouzijNastaveni();

    // --- help ------------------------------------------------------------------------
    void OAplikaci();
    void Vysvetlivky();
    void GenerujJazyk();

    // --- the map download and update ----------------------------------------------------
    // The update dialog exists.
    bool LzeAktualizovat() const;
    // "Stahování a aktualizace...": offers to save the map, runs the dialog,
    // reopens the maps when an open one was updated.
    void Aktualizace();
    // The dialog alone (the start-up with no map installed); true when a
    // map open in the main window was updated.
    bool ZobrazAktualizace();
    // The start-up's check in the background, when the user wants it; new
    // maps are offered once no modal window is open.
    void ZkontrolujAktualizace();

    // --- the map's routes and the route's properties --------------------------------
    void OtevriTrasuMapy();
    // Saves the route among the map's routes; false when declined or not written.
    bool UlozMeziTrasyMapy();
    void VlastnostiTrasy();

    // --- enabling and wiring ----------------------------------------------------------
    // The map's routes and its journal, as the open map allows.
    void PovolPrikazyMapy();
    // The commands a shown route enables.
    void PovolPrikazyTrasy(bool povolit);
    // Gives the map editor's dialogs their editors (the program entry, once
    // every form exists).
    void PripojEditory();

signals:
    // The settings were taken: the window drops its measurement and sets its
    // itinerary columns and its own part of the settings.
    void NastaveniPrevzata();
    // The map view takes the display settings anew.
    void ZmenaZobrazeniMapy();
    // The route is shown again under the new settings.
    void ZobrazitTrasu();
    // The map is drawn again.
    void Prekreslit();
    // A route of the map's list became the route: the window shows it.
    void NactenaTrasa();
    // The update dialog read the catalogue's headers anew: nothing may keep
    // the old ones.
    void NoveHlavicky();

private:
    void nabidniAktualizace();
    std::string slozkaMap() const;
    void nulujPrubeh();

    TStavProgramu& stav_;
    TPrikazyTrasy& trasy_;
    TPrikazyOblasti& oblasti_;
    TPrikazyPlanovani& planovani_;
    TPrikazyUprav& uprav_;
    TOvladaceDialogu ovladace_;
    const TOknaProgramu& okna_;
    QWidget* rodic_;
    // The start-up check filled the update dialog's list: its question's
    // Yes shows that list instead of asking the server again.
    bool nabidkaNactena_ = false;
    // Waits for the start-up check's list.
    QMetaObject::Connection kontrolaPriStartu_;
    // Asks about the offer again once no modal window is open.
    QTimer* odlozenaNabidka_;
};
