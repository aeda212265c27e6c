#pragma once
// The main window: the map of the open region (one map or up to three joined
// neighbours), the place search and the via-point lists on the right, the
// route's profile, itinerary and statistics below, menus and a two-row tool
// bar. It shows the program's open state (mainwindow/TStavProgramu.h: the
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
// Some of the map editor's dialogs are reached through the state's
// `Vstupy`, which their glue fills at start-up; while an entry is empty its
// commands stay disabled and the start-up skips it. The exports and
// printouts, and the diary and service log, are command groups of their own
// (TPrikazyExportu, TPrikazyDeniku). UI thread only.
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

#include "map/TMapa.h"
#include "mainwindow/TStavProgramu.h"
#include "mainwindow/ui/OvladaceHlavnihoOkna.h"
#include "regions/THlavickaOblasti.h"
#include "ui_TForm1.h"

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
class TWpt;
class TUkazateleNaHrany;
struct TSloupecCsv;
class QMimeData;
class TFBublinaUzlu;
class TFBublinaHrany;
class TFBublinaEntity;
class TFBublinaOblasti;
class TNastrojeMapy;
class TCekaniNaPraci;
struct TBod;
struct TVyskyBodu;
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
    QString SlozkaVzorovychMap;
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
    void VyberAOtevriOblast();
    // False when the maps could not be loaded: the window is then without a
    // map (the message was shown).
    bool OtevriOblasti(bool kreslit);
    void ZavriOblast();
    void NaplnMenuPripojit();
    void NaplnMenuOdpojit();
    void MPripojOblastClick(int cislo);
    void MOdpojOblastClick(int cislo);
    void ZnovuPripojOblasti(int cislo);
    bool NabidniUlozeniMapy();
    bool UlozOtevrenouOblast();
    // The map has unsaved edits.
    bool MapaZmenena() const;

    // --- after edits of the open map -------------------------------------------
    // Called by the editors once the region has changed.
    void PoUpraveUzlu(TUzel* misto);
    void PoOdstraneniUzlu(const TUzel* misto);
    void PoVytvoreniUzlu(TUzel* misto);
    void PoUpraveHrany();
    void PoUpraveEntity();

    // --- the route ------------------------------------------------------------
    bool NabidniUlozeniTrasy();
    // Opens a route file with its maps and shows the route; false when it
    // could not be opened (the message was shown).
    bool OtevriSouborTrasy(const std::string& soubor);
    void ZobrazNactenouTrasu();
    void ZobrazTrasu(bool itinerar, bool mapa, bool zoom, int podil);
    void ZrusTrasu(bool seznamy);
    void NajdiTrasu(bool zpravy, bool zoom);
    // Makes `nova` the current route; the previous object is released and
    // every window that held it is told.
    void NahradTrasu(std::unique_ptr<TTrasa> nova);
    bool UlozTrasuDoOblasti(TTrasa* nahradit, std::unique_ptr<TTrasa> trasa);
    // Saving the current route among the map's routes: `dialog` (the route
    // list dialog's "save as") names the copy, gives it its id and tells
    // which saved route it replaces (null: none); false when declined or
    // not saved.
    bool UlozMeziTrasyMapy(const std::function<bool(TTrasa& kopie, TTrasa*& nahradit)>& dialog);
    // A saved route of the map, chosen in the route list dialog, becomes
    // the current route (a copy); the map's routes are its save target.
    void OtevriTrasuMapy(const TTrasa& ulozena);
    bool UlozTrasuDoSouboru();
    void MUlozitTrasuClick();
    void MOtocitTrasuClick();
    void UmistiPuntikProfilu();
    void NastavSloupceItinerare();
    // The itinerary list's shown columns with the captions it shows.
    std::vector<TSloupecCsv> SloupceItinerareCsv() const;
    // The map is being edited (the edit menu is offered).
    bool upravy() const;
    void NastavPosuvnikyProfilu();
    // Enables the route commands that exist while a route is shown.
    void PovolPrikazyTrasy(bool povolit);

    // --- the map view -----------------------------------------------------------
    // The display options of the settings for the map view.
    TZobrazeniMapy ZobrazeniMapy() const;
    void ObnovObrazMapy();
    // Redraw with the current route (the standard redraw of the commands).
    void Prekresli(const TZakladniInfo* zvyraznene = nullptr, bool prestavet = true);
    void BCelaMapaClick();
    void BPriblizitMapuClick();
    void BOddalitMapuClick();
    void BZoomTrasaClick();
    void CMeritkoMapySelect(int index);
    void TZoomMapaTimer();
    void MHodneCestClick(int detail);
    void MZobrazovatOznaceniClick();
    void MPravitkoClick();
    void ZrusPravitko();
    void PrepoctiPravitko();
    // Where a tool window stands: the top-left and top-right corner of the
    // map area, in screen coordinates.
    QPoint LevyHorniRohMapy() const;
    QPoint PravyHorniRohMapy(int sirkaOkna) const;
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

    // --- help -----------------------------------------------------------------
    void MOAplikaciClick();
    void MAktualizaceClick();

    // --- via-points, avoided places, place search -----------------------------
    // The commands on the route plan (Stav().Plan()), which the lists show.
    bool VlozPruchoziMisto(int index, TUzel* misto);
    void PresunPruchoziMisto(int z, int na);
    void OdstranOznacenaMista();
    void PridejZakazanaMista(const std::vector<TUzel*>& mista);
    void SmazZakazanaMista();
    void OznacUzelVMape(TUzel* misto);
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
    void MNovaTrasaClick();
    void MNepojmenovaneClick();
    void MAutoNazevClick();
    void LVMistaSelectItem();
    void LVPruchoziMistaSelectItem();
    void LVZakazanaMistaSelectItem();
    void LVPruchoziMistaDblClick();
    void LVZakazanaMistaDblClick();
    void LVItinerarDblClick();
    // Drops: `zdroj` is the list the rows were dragged from, `cil` the row
    // under the cursor (null: none).
    void LVPruchoziMistaDragDrop(QTreeWidget* zdroj, QTreeWidgetItem* cil);
    void LVZakazanaMistaDragDrop(QTreeWidget* zdroj);
    void EMistoChange();
    // Backspace and Enter in the search box; true when handled.
    bool EMistoKeyPress(int klavesa);

    // --- the map: mouse, keyboard, popup menu ---------------------------------
    // The zoom rectangle's corner as drawn: the panel's aspect ratio kept.
    static QPoint UpravPomerObdelniku(int sirka, int vyska, int x1, int y1, int x2, int y2);
    void PBMapaDblClick();
    void TMapaClickTimer();
    void PridejHranuDoTrasy(THrana* hrana);
    // True when the key was used.
    bool FormKeyDown(int klavesa, Qt::KeyboardModifiers klavesy);
    void SkryjBubliny();
    // Builds the map's popup menu for what lies at (x, y) without showing it.
    void NaplnPopUpMapy(int x, int y);
    void NaplnPopUpProfilu(int x);
    void RozdelHranu(THrana* hrana);
    void RozdelHranuMistem(std::unique_ptr<TUzel> misto);
    void DokonciNoveMisto(std::unique_ptr<TUzel> misto);
    void DokonciNovouHranu();
    void DokonciNovyObjekt();

    // --- the profile panel ------------------------------------------------------
    void PriblizProfil();
    void OddalProfil();
    void CMeritkoProfiluSelect(int index);
    void BZoomProfiluClick();
    void IProfilMouseDown(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y);
    void IProfilMouseMove(int x, int y);
    void IProfilMouseUp(Qt::MouseButton tlacitko, Qt::KeyboardModifiers klavesy, int x, int y);
    void IProfilDblClick();
    void TProfilClickTimer();
    void TPuntikTimer();
    // Shows the profile again (no itinerary, no map redraw).
    void ZobrazProfil();

    // --- hover bubbles -----------------------------------------------------------
    void TBublinaTimer();
    // The route's distances at the place ("3.25 km, 17.8 km"), and at the
    // point (delka, sirka) of the path; empty when the route does not pass.
    std::string VzdalenostiMista(const TUzel* misto) const;
    std::string VzdalenostiHrany(const THrana* hrana, double delka, double sirka) const;
    // The end of the path towards which the route, or the next via-point,
    // leads; null when neither tells.
    TUzel* SmerHrany(const THrana* hrana) const;
    // --- the dialogs of the commands (TForm1Dialogy.cpp) ----------------------
    // Gives the dialogs created at start-up their entries and enables their
    // commands; the program entry calls it once every form exists.
    void PripojDialogy();
    // The settings dialog on the tab of the sender's Tag, then the changes
    // applied.
    void MNastaveniClick(int tag);
    void PouzijNastaveni();
    // A colour theme of the profile's menu by its caption.
    void PopUpMotivProfiluClick(const QString& popisek);
    void MOtevritTrasuClick();
    // Saves the route among the map's routes; false when declined.
    bool UlozMeziTrasyMapy();
    void MVlastnostiTrasyClick();
    void MVysvtlivkyClick();
    void MJazykClick();
    void MNacistUpravyClick();
    void MZpetClick();
    void MVpredClick();
    // --- edit mode (TForm1RezimUprav.cpp) ---------------------------------------
    void MRezimUpravClick();
    void MVytvoritMistoClick();
    void MVytvoritCestuClick();
    void MVytvoritObjektClick();
    // The properties of the route's paths (TForm1VlastnostiCest.cpp).
    void MVlastnostiCestClick();
    void obnovVlastnostiCest();
    // "Odstranit" of the places list: the selected place with its paths.
    void MOdstranitClick();
    // "Vložit ze schránky": a copied place, path or object as a new one.
    void MVlozitClick();
    // --- the map author's commands (TForm1Autor.cpp) ------------------------------
    void MExportMistDoWPTClick();
    void MExportCestDoGPXClick();
    void MExportCestDoPLTClick();
    // The layer is the clicked item's Tag: 0..14 lines, 15..36 areas, 37 labels.
    void MExportObjektuDoPLTClick(int vrstva);
    void VygenerujCSV1Click();
    void Vygenerujseznammst1Click();
    void Vygenerujinfoooblastech1Click();
    void Vygenerujmapy1Click();
    void Vygenerujcelkovoumapu1Click();
    void Vygenerujmdiavechmap1Click();
    void NatidovechoblastTZ1Click();
    void Vygenerujvechnyfotky1Click();
    void Vygenerujmapyaprofily1Click();
    // The web-page export dialog once per saved route of the open map.
    void Vygenerujvechnytrasy1Click();
    // The XML export dialog once per complete saved route of every map
    // after the first.
    void VygenerujvechnaXML1Click();
    // The progress bar as the long operations see it.
    bl::ProgressSink* Prubeh() { return prubeh_.get(); }

    // The caption with the open map's name (one map) and `trasa`.
    void ObnovTitulek(const std::string& trasa);
    // Shows the map picture that another window drew into the map view.
    void ZobrazObrazMapy();

    // The profile of the current route as the panel shows it (null: none).
    const TProfil* ProfilTrasy() const { return Profil.get(); }
    // The map tools' records being made (read by tests of the tools).
    const TNastrojeMapy& NastrojeMapy() const { return *nastroje_; }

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
    // Rows of the place search with one name get where each place is in
    // brackets; the search box completes the plain name.
    void rozlisStejneNazvy(const QList<QTreeWidgetItem*>& radky) const;
    // The state's objects, as the commands use them.
    TStat& Stat() const { return stav_.Stat(); }
    TOblast* Oblast() const { return stav_.Oblast(); }
    TMapa* Mapa() const { return stav_.Mapa(); }
    TTrasa* Trasa() const { return stav_.Trasa(); }
    TPlanTrasy& Plan() const { return stav_.Plan(); }

    TStavProgramu& stav_;
    Ui::TForm1 ui;
    TKolecko* PuntikMapa = nullptr;
    std::unique_ptr<TProfil> Profil;  // of the current route
    // The route is shorter than the panel at the fixed scale and fills it.
    bool profilVyplnuje_ = false;
    std::unique_ptr<TVektorUzlu> MistaPodMysi;
    std::unique_ptr<TVektorHran> CestyPodMysi;
    std::unique_ptr<TVektorEntit> ObjektyPodMysi;
    THlavicky OblastiPodMysi;  // not owning: the catalogue's headers

    // --- pointer and drag state -----------------------------------------------
    int StiskX = 0, StiskY = 0, MysX = 0, MysY = 0;
    bool KresliObdelnik = false;
    bool PosouvaniMapy = false;
    bool MenuOtevreno = false;
    bool PoDvojkliku = false;
    bool DvojklikProfilu = false;
    bool IgnorujStisk = false;
    int PanelPodMysi = 0;
    // The map tools of the edit mode and the records they are making.
    std::unique_ptr<TNastrojeMapy> nastroje_;
    // The wait for the heights of a tool's record (null: none).
    QPointer<TCekaniNaPraci> cekaniNaVysky_;

    bool PrvniZobrazeni = true;  // until the end of the first show
    QString parametr_;
    // Set while the program fills the lists: the change handlers of the
    // lists and the search box do nothing meanwhile.
    bool ZamekVyberu = false;
    bool ZvyraznenoMisto = false;  // the map shows a place highlighted

    QTimer TUvod, TBublina, TMapaClick, TProfilClick, TPuntik, TZoomMapa;

    // Hover bubbles (the main window owns them).
    TFBublinaUzlu* FBublinaUzlu = nullptr;
    TFBublinaHrany* FBublinaHrany = nullptr;
    TFBublinaEntity* FBublinaEntity = nullptr;
    TFBublinaOblasti* FBublinaOblasti = nullptr;

    // The lists show the plan again.
    void zrcadliPlan();
    // After a command put a place into the plan.
    void poVlozeni();
    void vytvorMenuKontextu();
    void nastavIkony();
    void propojPrikazy();
    void vyplnExportObjektu();
    void propojAutora();
    // The author's output folder, chosen when a generator starts (empty:
    // cancelled); the folder of the last choice is offered next time.
    QString slozkaAutora();
    QString souborAutora(const std::string& titulek, const std::string& filtr);
    // The media files or photos of every map after the first, or the
    // pictures of a folder of route files, on a worker.
    enum class TBehAutora { Media, Fotky, ObrazkyTras };
    void behPresMapy(TBehAutora beh);
    QString slozkaAutora_;
    QString slozkaTras_;
    // Map i of the XML run; `tras` routes offered and the maps not read so
    // far, for the message at its end.
    void xmlMapy(std::vector<std::string> mapy, size_t i, int tras, std::vector<std::string> nenactene);
    void nastavTitulek(const std::string& oblast, const std::string& trasa = {});
    void nastavVyskuGBTrasa(int vyska);
    void zobrazMapuPanelu(bool zobrazit);
    void zmenaVelikostiMapy();
    // Binds the map view to the picture and the controls as they are now.
    void navazMapu();
    void krokZoomu(bool priblizit, int x, int y);
    void naplnSeznam(QTreeWidget* seznam, const TTabulka& tabulka, bool statistika);
    // "Save" of the map mirrors the region's revision against the one last
    // loaded or saved.
    void obnovUlozeniMapy();
    void oznacUlozenouMapu();
    void prepniTlacitkaUprav();
    // "Zpět" and "Vpřed", in the menu and on the tool bar, as the journal
    // allows.
    void obnovKrokyUprav();
    void znovuNavazMapu();
    void hledatNeboPrekreslit();
    void vlozDoSeznamuMist(TUzel* misto);
    // A ruler click on the map at (x, y).
    void klikPravitka(int x, int y);
    // Steps of opening: the window without a map after a failed load, and
    // the map view over a region just loaded.
    void bezMapy();
    void zobrazOtevrenouOblast(bool kreslit);
    bool ulozTrasuDoSouboru(const std::string& soubor);
    void otevritWeb(const std::string& adresa, const char* klic);
    void posunNaMistoRadku(TUzel* misto);
    void zmenaRezimuUprav();
    // Edit mode: the menu "Úpravy" enabled while "Režim úprav" is checked
    // and one map (not a joined one) is open; its commands by their windows.
    bool jeMapaKUpravam() const;
    void povolUpravy();
    void propojRezimUprav();
    // Starts the map tool of the mode (1 place, 2 path, 3 object).
    void zacniNastroj(int rezim);
    // Route planning helpers (TForm1Pruchozi.cpp, TForm1Vstup.cpp).
    void propojPlanovani();
    void propojSeznamy();
    void propojProfil();
    void vytvorBubliny();
    // The itinerary and statistics of the current route.
    void vyplnItinerar(bool autoNazev, int podil);
    bool filtrVstupu(QObject* o, QEvent* e);
    // The map's undo and redo keys in a text box of the window: the box's
    // own while it holds typing from its current focus, else the map's.
    bool krokUpravZPole(QObject* o, QEvent* e);
    bool filtrSeznamu(QObject* o, QEvent* e);
    bool filtrProfilu(QObject* o, QEvent* e);
    void obnovTlacitkaPruchozich();
    void zobrazMistoVMape(TUzel* misto);
    void poVyprazdneniSeznamu();
    void informaceOMiste(TUzel* misto);
    void informaceOCeste(THrana* cesta);
    void informaceOObjektu(TEntita* objekt);
    void kliknutiNastroje(int x, int y);
    void ukonciNastroj();
    // The heights of `body` from the elevation service, on a worker behind a
    // wait over the window (the window keeps answering; Storno ends the
    // wait). `hotovo` gets them (0 where none came), or null when no service
    // is set up or the user cancelled; a failed look-up is told to the user
    // and the old heights stay. A released map ends the wait with nothing.
    void zjistiVysky(std::vector<TBod> body, std::function<void(const TVyskyBodu* vysky)> hotovo);
    // A new place of the map tools at the point, its height looked up, then
    // finished by mode 1 (a new place) or 4 (a split).
    void noveMistoNastroje(int rezim, double delka, double sirka);
    void zacniObdelnik();
    void otevriOblastZMenu(int cislo);
    void zrusRozdeleni();
    // Odstranit on a path in the map's or the profile's menu.
    void odstranHranuZMenu(THrana* h);
    THrana* vyberZViceCest(const TUkazateleNaHrany& cesty);
    bool jeKurzorNad(QWidget* w) const;
    // Scrolls the map by an arrow (a large or a small step) or a Page key.
    bool posunMapuKlavesou(int klavesa, bool velky);
    // The main window's part of the settings: map scroll bars, the path
    // density and the itinerary items' checks.
    void nastavPodleNastaveni();
    // The dialogs' side (TForm1Dialogy.cpp): connections, the commands that
    // an open map and a shown route enable, their saved state, and the
    // refreshes after undo, redo and replay.
    void propojDialogy();
    void nabidniAktualizace();
    void povolPrikazyMapyDialogu();
    void povolPrikazyTrasyDialogu(bool povolit);
    void nactiStavDialogu(bl::IniStore& stav);
    void ulozStavDialogu(bl::IniStore& stav);
    // The map editor's dialogs: their entries and saved state.
    void pripojEditory();
    void nactiStavEditoru(const bl::IniStore& stav);
    void ulozStavEditoru(bl::IniStore& stav);
    // The itinerary and statistics of the current route as the lists show them.
    // Of the current route, or of `trasa`.
    void tabulkyTrasy(TTabulka& itinerar, TTabulka& statistika, const TTrasa* trasa = nullptr) const;
    void krokUprav(bool zpet);
    void poKrokuUprav(int kod, TUzel* misto);
    void obnovPoUpravach();
    void odeberZmizeleRadky();
    // Not unique_ptr: its type is complete only where the dialogs are.
    std::shared_ptr<struct TStavDialogu> dialogy_;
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
    QIcon ikonaSeznamu(int index, bool statistika = false);
    std::unique_ptr<class TPiktogramy> ikonySeznamu_;
    std::unique_ptr<class TPiktogramy> ikonyStatistiky_;
    std::map<int, QIcon> ikony_[2];
    bool zavreno_ = false;
    bool rozeslano_ = false;
    // What the start-up fitted the map to, fitted again on every resize of
    // the map until the start-up ends or the user moves the view: the
    // window manager gives the window its real size (a maximised one) only
    // after the first show.
    enum class TVyrezStartu { Zadny, CelaOblast, Trasa };
    TVyrezStartu vyrezStartu_ = TVyrezStartu::Zadny;
    bool vyberOblastiBezi_ = false;
    qreal skalaMapy_ = 1;
    int vyskaProfilu_ = 218;
    int wheel_ = 0;
    int wheelProfil_ = 0;
    // The program itself selects a via-point: no place is marked on the map.
    bool vyberProgramem_ = false;
    bool profilCeka_ = false;  // a profile redraw for the panel's size is queued
    std::uint64_t ulozenaRevize_ = 0;
};

// The main window of the run (null before it is created).
extern TForm1* Form1;
