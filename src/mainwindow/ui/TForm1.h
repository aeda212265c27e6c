#pragma once
// The main window: the map of the open region (one map or up to three joined
// neighbours), the place search and the via-point lists on the right, the
// route's profile, itinerary and statistics below, menus and a two-row tool
// bar. It shows the program's open state (program/TStavProgramu.h: the
// catalogue, the open region and its map view, the current route and the
// route plan), which the program entry owns and every window is given; the
// window itself keeps its widgets, the route's profile and its commands.
//
// The start-up runs at the first show: headers of the installed regions,
// the world outline, the language, the saved window state (which may reopen
// the maps open last or a route named on the command line); the splash then
// fades and the command-line file is dispatched. Closing asks about unsaved
// changes, writes the window state and releases everything in order.
//
// Its commands are groups of their own (TPrikazy...: edit mode, the map
// author's, planning, profile, route, region and route files, map view,
// dialogs, exports and printing, diary and service log); the window keeps
// its widgets and menus and connects them. UI thread only.
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "program/TStavProgramu.h"
#include "map/ZobrazeniMapy.h"
#include "mainwindow/ui/OknaProgramu.h"
#include "mainwindow/ui/OvladaceHlavnihoOkna.h"
#include "regions/THlavickaOblasti.h"

class TBublinyMapy;
class TPrikazyMapy;
class TPrikazyPlanovani;
class TPrikazyProfilu;

class QAction;
class QCloseEvent;
class QEvent;
class QKeyEvent;
class QObject;
class QShowEvent;
class QWidget;
namespace Ui {
class TForm1;
}

class QMenu;
class QPrinter;
class QTreeWidget;
class TEntita;
class THrana;
class TMapa;
class TOblast;
class TProfil;
class TStat;
class TTrasa;
class TUzel;
class TVektorEntit;
class TVektorHran;
class TVektorUzlu;
class TVyskySrtm;
class TZakladniInfo;
class TKolecko;
class TTrack;
struct TWpt;
struct TSloupecCsv;
class QMimeData;
class TPrikazyAutora;
class TPrikazyUprav;
class TPrikazyGps;
class TPrikazyOblasti;
class TPrikazyTrasy;
class TPrikazyDialogu;
class TPlanTrasy;
struct TTabulka;
enum class TZalozkaNastaveni;
namespace bl {
class IniStore;
}  // namespace bl

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(TStavProgramu& stav, QWidget* rodic = nullptr);
    ~TForm1() override;

    // The program's open state that this window shows.
    TStavProgramu& Stav() const { return stav_; }
    // The first command-line parameter (empty: none), dispatched once the
    // splash has gone.
    void NastavParametr(const QString& parametr) { parametr_ = parametr; }

    // --- start-up, shutdown, saved state -------------------------------------
    static bool JsouNainstalovaneMapy(const std::string& slozka);
    // Copies the files of the folder `zdroj` that `cil` lacks into `cil`
    // (created when missing); a file already there is never replaced. False
    // when a file could not be copied.
    static bool ZkopirujChybejiciSoubory(const QString& zdroj, const QString& cil);
    // The sample maps that come with the program: "Mapy" beside it or in
    // share/bralinovka/ of an installed one. Empty: none.
    const QString& SlozkaVzorovychMap() const { return slozkaVzorovychMap_; }
    void NastavSlozkuVzorovychMap(const QString& slozka) { slozkaVzorovychMap_ = slozka; }
    void FormShow();
    void TUvodTimer();
    void RozesliParametr();
    void NactiNastaveni();
    void UlozNastaveni();
    bool FormCloseQuery();
    void FormClose();

    // --- regions ------------------------------------------------------------
    std::string SlozkaMap() const;
    bool JeOtevrenaMapa() const { return stav_.JeOtevrenaMapa(); }
    void NaplnMenuPripojit();
    void NaplnMenuOdpojit();
    // The map has unsaved edits.
    bool MapaZmenena() const;

    // --- the route ------------------------------------------------------------
    // The command groups of the route, the maps and the route files, for
    // the glue of the other windows and for tests.
    TPrikazyTrasy& PrikazyTrasy() const { return *trasy_; }
    TPrikazyOblasti& PrikazyOblasti() const { return *oblasti_; }
    TPrikazyGps& PrikazyGps() const { return *gps_; }
    void ZobrazTrasu(bool itinerar, bool mapa, bool zoom, int podil);
    void NastavSloupceItinerare();
    // The map is being edited (the edit menu is offered).
    bool upravy() const;
    // Enables the route commands that exist while a route is shown.
    void PovolPrikazyTrasy(bool povolit);

    // --- the map view -----------------------------------------------------------
    // The map view's commands and the hover bubbles (for the glue of the
    // other windows and for tests).
    TPrikazyMapy& PrikazyMapy() const { return *mapa_; }
    TBublinyMapy& Bubliny() const { return *bubliny_; }
    void ObnovObrazMapy();
    // Redraw with the current route (the standard redraw of the commands).
    void Prekresli(const TZakladniInfo* zvyraznene = nullptr, bool prestavet = true);
    // Where a tool window stands: the top-left corner of the map area, in
    // screen coordinates.
    QPoint LevyHorniRohMapy() const;
    // The pixels per inch of the window's monitor.
    int Ppi() const;

    // Mouse on the map, in picture pixels.
    void Image3MouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y);
    void Image3MouseMove(int x, int y);
    void Image3MouseUp(Qt::MouseButton tlacitko, int x, int y);
    void FormMouseWheel(int delta, int x, int y);

    // --- lists ---------------------------------------------------------------
    void LVItinerarSelectItem();
    void LVStatistikaSelectItem();
    void TSTrasaChange(int index);

    // --- via-points, avoided places, place search, the profile panel ------------
    // The commands on the route plan (Stav().Plan()), which the lists show,
    // and those of the profile panel (read by tests of the window).
    TPrikazyPlanovani& Planovani() const { return *planovani_; }
    TPrikazyProfilu& PrikazyProfilu() const { return *prikazyProfilu_; }
    void LVItinerarDblClick();

    // --- the map: mouse, keyboard, popup menu ---------------------------------
    // The zoom rectangle's corner as drawn: the panel's aspect ratio kept.
    static QPoint UpravPomerObdelniku(int sirka, int vyska, int x1, int y1, int x2, int y2);
    void PBMapaDblClick();
    void TMapaClickTimer();
    void PridejHranuDoTrasy(THrana* hrana);
    // True when the key was used.
    bool FormKeyDown(int klavesa, Qt::KeyboardModifiers klavesy);
    // Builds the map's popup menu for what lies at (x, y) without showing it.
    void NaplnPopUpMapy(int x, int y);
    void NaplnPopUpProfilu(int x);

    // --- the dialogs of the commands (TForm1Dialogy.cpp) ----------------------
    // Takes the windows that the program entry made (OknaProgramu.h) and
    // enables their commands; the entry calls it once every form exists.
    void PripojDialogy(const TOknaProgramu& okna);
    // Those windows, as the command groups look them up.
    const TOknaProgramu& Okna() const { return okna_; }
    // The dialogs' commands (settings, update, the map's routes, ...).
    TPrikazyDialogu& PrikazyDialogu() const { return *prikazyDialogu_; }
    // --- edit mode (TForm1RezimUprav.cpp) ---------------------------------------
    void MRezimUpravClick();

    // The progress bar as the long operations see it.
    bl::ProgressSink* Prubeh() { return prubeh_.get(); }

    // The caption with the open map's name (one map) and `trasa`.
    // Shows the map picture that another window drew into the map view.
    void ZobrazObrazMapy();

    // The profile of the current route as the panel shows it (null: none).
    const TProfil* ProfilTrasy() const { return profil_.get(); }
    // The map-editing commands (their tests reach the tools' records).
    TPrikazyUprav& PrikazyUprav() const { return *uprav_; }

    // The action of a menu item or tool button by its name (a submenu's too).
    QAction* Polozka(const char* jmeno) const;

signals:
    // The map was drawn into its picture (the standard redraw).
    void Prekresleno();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The maps folder holds no map: offers the program's sample maps and
    // copies them there. True when it holds a map then.
    bool nabidniVzoroveMapy();

    TStavProgramu& stav_;
    QString slozkaVzorovychMap_;
    std::unique_ptr<Ui::TForm1> ui_;
    TKolecko* puntikMapa_ = nullptr;
    std::unique_ptr<TProfil> profil_;  // of the current route
    // The route is shorter than the panel at the fixed scale and fills it.
    bool profilVyplnuje_ = false;
    std::unique_ptr<TVektorUzlu> mistaPodMysi_;
    std::unique_ptr<TVektorHran> cestyPodMysi_;
    std::unique_ptr<TVektorEntit> objektyPodMysi_;
    THlavicky oblastiPodMysi_;  // not owning: the catalogue's headers

    // --- pointer and drag state -----------------------------------------------
    int stiskX_ = 0, stiskY_ = 0, mysX_ = 0, mysY_ = 0;
    bool kresliObdelnik_ = false;
    bool posouvaniMapy_ = false;
    bool menuOtevreno_ = false;
    bool poDvojkliku_ = false;
    bool ignorujStisk_ = false;
    int panelPodMysi_ = 0;
    // The map-editing commands and the records their tools are making.
    std::unique_ptr<TPrikazyUprav> uprav_;

    bool prvniZobrazeni_ = true;  // until the end of the first show
    QString parametr_;

    QTimer uvod_, mapaClick_;

    // The map view's commands and the hover bubbles (created after the
    // window: they are forms of their own).
    std::unique_ptr<TPrikazyMapy> mapa_;
    std::unique_ptr<TBublinyMapy> bubliny_;

    // After a command put a place into the plan.
    void poVlozeni();
    void vytvorMenuKontextu();
    void nastavIkony();
    void propojPrikazy();
    // The map author's commands (editor/ui/TPrikazyAutora.h).
    std::unique_ptr<TPrikazyAutora> autor_;
    // The caption (the open map unless maps are joined, the route's file or
    // name) and "Uložit" (a changed route) follow the state's ZmenaTrasy.
    void obnovTitulekAUlozeni();
    void nastavTitulek(const std::string& oblast, const std::string& trasa = {});
    void nastavVyskuGBTrasa(int vyska);
    void zobrazMapuPanelu(bool zobrazit);
    // Binds the map view to the picture and the controls as they are now.
    void navazMapu();
    void naplnSeznam(QTreeWidget* seznam, const TTabulka& tabulka, bool statistika);
    // "Save" of the map mirrors the region's revision against the one last
    // loaded or saved.
    void obnovUlozeniMapy();
    void oznacUlozenouMapu();
    // "Zpět" and "Vpřed", in the menu and on the tool bar, as the journal
    // allows.
    void obnovKrokyUprav();
    void znovuNavazMapu();
    void hledatNeboPrekreslit();
    void vlozDoSeznamuMist(TUzel* misto);
    // Steps of opening: the window without a map after a failed load, and
    // the map view over a region just loaded.
    void zobrazOtevrenouOblast(bool kreslit);
    void zobrazZavrenouOblast();
    void otevritWeb(const std::string& adresa, const char* klic);
    void posunNaMistoRadku(TUzel* misto);
    void zmenaRezimuUprav();
    // Edit mode: the menu "Úpravy" enabled while "Režim úprav" is checked
    // and one map (not a joined one) is open; its commands by their windows.
    void povolUpravy();
    // "Vlastnosti cest v trase..." as the route and the edit mode allow.
    void obnovVlastnostiCest();
    void propojRezimUprav();
    // Starts the map tool of the mode (1 place, 2 path, 3 object).
    void zacniNastroj(int rezim);
    // Route planning helpers (TForm1Pruchozi.cpp, TForm1Vstup.cpp).
    void propojPlanovani();
    void propojSeznamy();
    void propojProfil();
    // The itinerary and statistics of the current route.
    void vyplnItinerar(bool autoNazev, int podil);
    // A route taken whole (a file, the map's routes, a marked trail) shown
    // with its itinerary, the map fitted to it.
    void ZobrazNactenouTrasu();
    // The route's view dropped (`byla`: there was a route).
    void zobrazZrusenouTrasu(bool seznamy, bool byla);
    // The itinerary list's shown columns with the captions it shows.
    std::vector<TSloupecCsv> SloupceItinerareCsv() const;
    // The route, region and route-file commands and what the window does
    // in reply to them.
    std::unique_ptr<TPrikazyTrasy> trasy_;
    std::unique_ptr<TPrikazyOblasti> oblasti_;
    std::unique_ptr<TPrikazyGps> gps_;
    void propojPrikazyTrasy();
    bool filtrVstupu(QObject* o, QEvent* e);
    // The map's undo and redo keys in a text box of the window: the box's
    // own while it holds typing from its current focus, else the map's.
    bool krokUpravZPole(QObject* o, QEvent* e);
    bool filtrSeznamu(QObject* o, QEvent* e);
    void zobrazMistoVMape(TUzel* misto);
    void kliknutiNastroje(int x, int y);
    void ukonciNastroj();
    void zacniObdelnik();
    void otevriOblastZMenu(int cislo);
    // Scrolls the map by an arrow (a large or a small step) or a Page key.
    bool posunMapuKlavesou(int klavesa, bool velky);
    // The main window's part of the settings: map scroll bars, the path
    // density and the itinerary items' checks.
    void nastavPodleNastaveni();
    // The dialogs' side (TForm1Dialogy.cpp): the actions connected to the
    // dialogs' commands and what the window does in reply.
    void propojDialogy();
    std::unique_ptr<TPrikazyDialogu> prikazyDialogu_;
    // Filled by PripojDialogy; the groups hold a reference to it.
    TOknaProgramu okna_;
    // The itinerary and statistics of the current route as the lists show them.
    // Of the current route, or of `trasa`.
    void tabulkyTrasy(TTabulka& itinerar, TTabulka& statistika, const TTrasa* trasa = nullptr) const;
    // Rows of places that an undo, a redo or a replay took out of the
    // region.
    void odeberZmizeleRadky();
    // Not unique_ptr: its type is complete only where the dialogs are.
    // The command groups.
    std::unique_ptr<class TPrikazyExportu> exporty_;
    std::unique_ptr<class TPrikazyDeniku> deniky_;

    std::unique_ptr<TPosuvnikQt> posuvnikH_;
    std::unique_ptr<TPosuvnikQt> posuvnikV_;
    std::unique_ptr<TVolbaMeritkaQt> volbaMeritka_;
    std::unique_ptr<TSeznamPruchozichMistPlanu> pruchozi_;
    std::unique_ptr<TPuntikQt> puntikMapy_;
    std::unique_ptr<TPrubehQt> prubeh_;
    std::unique_ptr<class TPiktogramy> piktogramy_;  // the map's
    // The lists' icons at the monitor's size, made once per index.
    QIcon ikonaSeznamu(int index, bool statistika = false) { return ikonySeznamu_->Ikona(index, statistika); }
    std::unique_ptr<TIkonySeznamu> ikonySeznamu_;
    std::unique_ptr<TPrikazyPlanovani> planovani_;
    std::unique_ptr<TPrikazyProfilu> prikazyProfilu_;
    bool zavreno_ = false;
    bool rozeslano_ = false;
    qreal skalaMapy_ = 1;
    int vyskaProfilu_ = 218;
    int otoceniKolecka_ = 0;
    int otoceniKoleckaProfilu_ = 0;
};

// The main window of the run (null before it is created).
extern TForm1* Form1;
