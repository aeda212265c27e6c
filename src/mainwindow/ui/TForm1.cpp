// The main window: construction, the first show and the splash, the
// command-line file, the saved window state and the close.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"
#include "map/ZobrazeniZNastaveni.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTreeWidget>

#include "editor/TNastrojeMapy.h"
#include "editor/ui/TPrikazyAutora.h"
#include "editor/ui/TPrikazyUprav.h"
#include "language/TJazykovySoubor.h"
#include "map/TMapa.h"
#include "model/ui/TCekaniNaPraci.h"
#include "language/TZpravy.h"
#include "language/Jazyky.h"
#include "language/UlozenyStav.h"
#include "language/ui/NacteniJazyka.h"
#include "language/ui/StavFormularu.h"
#include "language/ui/TRegistrFormularu.h"
#include "gps/ui/TFGeocaching.h"
#include "model/ui/IkonyNastroju.h"
#include "mainwindow/ui/TPrikazyGps.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "mainwindow/ui/TFAbout.h"
#include "mainwindow/ui/TPrikazyDialogu.h"
#include "regions/ui/TFOblast.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "mainwindow/ui/TPrikazyDeniku.h"
#include "mainwindow/ui/TPrikazyExportu.h"
#include "model/Formaty.h"
#include "model/Konstanty.h"
#include "model/Piktogramy.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "platform/Folders.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "routing/VyskovaSluzba.h"
#include "routing/TProfil.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

// Set by the constructor and cleared by the destructor if it still points to that window.
TForm1* Form1 = nullptr;

namespace {

std::string u8(const QString& s) { return s.toStdString(); }

// Section and key of the author mark: directly under the program's key,
// which the store keeps as the section without a name.
constexpr const char* SekceProgramu = "";

// The tool bar's and menus' symbols: code points of the icon font and the
// colour of their group (0x00BBGGRR).
struct TIkona {
    // The object name that Polozka looks up, of an action or of a menu. A name that is not found
    // is passed over when the icons are set.
    const char* Jmeno;
    char32_t Znak;
    uint32_t Barva;
};
constexpr uint32_t SkupinaMapa = 0x2E8B57, SkupinaTrasa = 0x1F5FD2, SkupinaNastroj = 0x6B4F2B, SkupinaUpravy = 0x2060B0, SkupinaNapoveda = 0x9C5A1E;
// A command present both on a tool bar and in a menu has a row for each, with the same symbol and
// colour; change the two together.
constexpr TIkona Ikony[] = {
    {"BOtevritOblast", 0xF34D, SkupinaMapa},       {"MOtevritOblast", 0xF34D, SkupinaMapa},
    {"BUlozitOblast", 0xF193, SkupinaMapa},        {"MUlozitOblast", 0xF193, SkupinaMapa},
    {"BNovaTrasa", 0xF224, SkupinaTrasa},          {"MNovaTrasa", 0xF224, SkupinaTrasa},
    {"BOtevritSoub", 0xF24B, SkupinaTrasa},        {"MOtevritSoub", 0xF24B, SkupinaTrasa},
    {"BUlozitTrasu", 0xF193, SkupinaTrasa},        {"MUlozitTrasu", 0xF193, SkupinaTrasa},
    {"BOtevritReg", 0xF46A, SkupinaTrasa},         {"MOtevritReg", 0xF46A, SkupinaTrasa},
    {"BOtevritZnacene", 0xF462, SkupinaTrasa},     {"MOtevritZnacene", 0xF462, SkupinaTrasa},
    {"BOtevritOnLine", 0xF59F, SkupinaTrasa},      {"MOtevritOnLine", 0xF59F, SkupinaTrasa},
    {"BDenik", 0xF0BE, SkupinaNastroj},            {"MDenik", 0xF0BE, SkupinaNastroj},
    {"BServis", 0xF5B7, SkupinaNastroj},           {"MServis", 0xF5B7, SkupinaNastroj},
    {"BGeocaching", 0xF18B, SkupinaNastroj},       {"MGeocaching", 0xF18B, SkupinaNastroj},
    {"BGps", 0xF1A4, SkupinaNastroj},              {"MGps", 0xF1A4, SkupinaNastroj},
    {"BPravitko", 0xF46D, SkupinaNastroj},         {"MPravitko", 0xF46D, SkupinaNastroj},
    {"BAdministrace", 0xF3EB, SkupinaUpravy},      {"MPanelUprav", 0xF3EB, SkupinaUpravy},
    {"BZpet", 0xF54C, SkupinaUpravy},              {"MZpet", 0xF54C, SkupinaUpravy},
    {"BVpred", 0xF44E, SkupinaUpravy},             {"MVpred", 0xF44E, SkupinaUpravy},
    {"BOtocitTrasu", 0xF4E1, SkupinaTrasa},        {"MOtocitTrasu", 0xF4E1, SkupinaTrasa},
    {"BUzavritTrasu", 0xF456, SkupinaTrasa},       {"MUzavritTrasu", 0xF456, SkupinaTrasa},
    {"BStejnouCestouZpet", 0xF45A, SkupinaTrasa},  {"MStejnouCestouZpet", 0xF45A, SkupinaTrasa},
    {"BCelaMapa", 0xF04C, SkupinaMapa},            {"BPriblizitMapu", 0xF34B, SkupinaMapa},
    {"BOddalitMapu", 0xF34A, SkupinaMapa},         {"BZoomTrasa", 0xF2F1, SkupinaTrasa},
    {"BPriblizitProfil", 0xF34B, SkupinaNastroj},  {"BOddalitProfil", 0xF34A, SkupinaNastroj},
    {"BZoomProfilu", 0xF127, SkupinaNastroj},      {"BNapoveda", 0xF2D7, SkupinaNapoveda},
    {"MTemataNapovedy", 0xF2D7, SkupinaNapoveda},  {"MNastaveni", 0xF493, SkupinaNastroj},
    {"MStrankaOblasti", 0xF2FD, SkupinaMapa},      {"MOAplikaci", 0xF2FC, SkupinaNapoveda},
};

// Menu items of windows that join the main window at start-up: disabled
// here, enabled when their window is connected to the program.
constexpr const char* BezOkna[] = {
    "MOtevritSoub", "BOtevritSoub", "GPSsoubory1",
    "GPSsouboru1", "Geocache1", "MHromadnyExport", "MOnLineDenik", "MServis", "BServis",
    "MFotogalerie", "MUlozitSoub", "MUlozitOnLine", "MExportObrazku", "MExportHtml", "MExportCSV", "MExportXml",
};

// The designed widths of the 23 itinerary columns (96 pixels per inch).
constexpr int SirkySloupcu[] = {170, 75, 50, 80, 100, 100, 40, 40, 150, 80, 150, 40,
                                40,  60, 150, 80, 60, 85, 80, 110, 85, 90, 80};

// The right panel's width at 96 pixels per inch.
constexpr int SirkaPravehoPanelu = 224;

}  // namespace

// Builds the window in order of dependence: the designed form, the controls placed by hand, the
// adapters over the widgets, then the command objects that are given those widgets and adapters,
// and the connections between them. Just the edit commands and the three lists of things under the
// cursor are made before the form. Several handlers connected here use objects made further down,
// so their signals must not be emitted during construction.
TForm1::TForm1(TStavProgramu& stav, QWidget* rodic)
    : QMainWindow(rodic),
      stav_(stav),
      mistaPodMysi_(std::make_unique<TVektorUzlu>()),
      cestyPodMysi_(std::make_unique<TVektorHran>()),
      objektyPodMysi_(std::make_unique<TVektorEntit>()),
      uprav_(std::make_unique<TPrikazyUprav>(stav, this))
{
    ui_ = std::make_unique<Ui::TForm1>();
    ui_->setupUi(this);
    Form1 = this;
    // Stays empty when the folder does not exist, and nabidniVzoroveMapy then offers nothing.
    if (const QString vzorove = bl::Folders::programDataPath(QStringLiteral("Mapy")); QFileInfo(vzorove).isDir())
        slozkaVzorovychMap_ = vzorove;

    // Controls the .ui file cannot place: the scale boxes inside the tool
    // bar's second row, the route tabs, the dot over the map.
    ui_->TB2->insertWidget(ui_->BCelaMapa, ui_->CMeritkoMapy);
    ui_->TB2->insertWidget(ui_->BPriblizitProfil, ui_->CMeritkoProfilu);
    for (QComboBox* c : {ui_->CMeritkoMapy, ui_->CMeritkoProfilu}) {
        // Text set in a scale box does not become a new entry of its list. The filter on the inner
        // edit field lets eventFilter drop typed characters and hand undo and redo to the map
        // commands.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setEditText(QString());
        c->lineEdit()->installEventFilter(this);
    }
    ui_->TSTrasa->setShape(QTabBar::RoundedSouth);
    ui_->TSTrasa->setDrawBase(false);
    ui_->TSTrasa->setExpanding(false);
    ui_->TSTrasa->addTab(QStringLiteral(" Profil "));
    ui_->TSTrasa->addTab(QStringLiteral(" Itinerář "));
    ui_->TSTrasa->addTab(QStringLiteral(" Statistika "));
    // A hidden tab bar does not tell its layout that it has tabs now.
    ui_->TSTrasa->updateGeometry();
    ui_->PTrasa->hide();
    ui_->PZakazanaMista->hide();
    ui_->PBMapa->hide();
    // Mouse and wheel events of the map panel go through eventFilter, which turns their positions
    // into picture points.
    ui_->PBMapa->installEventFilter(this);
    puntikMapa_ = new TKolecko(ui_->PBMapa);
    puntikMapa_->setObjectName(QStringLiteral("PuntikMapa"));
    puntikMapa_->resize(16, 16);
    puntikMapa_->NastavSirkuPera(2);
    puntikMapa_->hide();
    ui_->PuntikProfil->resize(10, 10);
    ui_->PuntikProfil->hide();
    ui_->SBProfilVert->setEnabled(false);
    // When the window grows, the first pane of each splitter takes the new room and the second
    // keeps its size.
    ui_->SPravy->setStretchFactor(0, 1);
    ui_->SPravy->setStretchFactor(1, 0);
    ui_->SDolni->setStretchFactor(0, 1);
    ui_->SDolni->setStretchFactor(1, 0);
    // The right panel: 200 pixels are too narrow for its buttons in the free
    // fonts, which run wider than the designed ones.
    ui_->SPravy->setSizes({width() - SirkaPravehoPanelu, SirkaPravehoPanelu});
    // The widths are given at 96 dpi; the saved ones are read back at 96 too.
    const int ppi = Ppi();
    ui_->LVStatistika->setColumnWidth(0, 230 * ppi / 96);
    // Stops at the shorter of the form's columns and the width table, so a column added to one
    // alone is harmless. At 120 pixels per inch the first column gets 212 instead of 170.
    for (int i = 0; i < ui_->LVItinerar->columnCount() && i < int(std::size(SirkySloupcu)); ++i)
        ui_->LVItinerar->setColumnWidth(i, SirkySloupcu[i] * ppi / 96);
    ui_->SBMapaHoriz->hide();
    ui_->SBMapaVert->hide();

    posuvnikH_ = std::make_unique<TPosuvnikQt>(ui_->SBMapaHoriz);
    posuvnikV_ = std::make_unique<TPosuvnikQt>(ui_->SBMapaVert);
    volbaMeritka_ = std::make_unique<TVolbaMeritkaQt>(ui_->CMeritkoMapy);
    pruchozi_ = std::make_unique<TSeznamPruchozichMistPlanu>(stav_.Plan());
    puntikMapy_ = std::make_unique<TPuntikQt>(puntikMapa_, &skalaMapy_);
    prubeh_ = std::make_unique<TPrubehQt>(ui_->Progress);
    // The state keeps a plain pointer to this object, which belongs to the window; the destructor
    // takes it back.
    stav_.NastavPrubeh(prubeh_.get());
    piktogramy_ = std::make_unique<TPiktogramy>(16, TSeznamPiktogramu::Itinerar);
    {
        // The pictures are made in device pixels, the lists' icon size is given in logical ones:
        // at 96 pixels per inch and a pixel ratio of 2 the picture is 32 wide and shown as 16.
        const int velikost = int(16 * Ppi() * devicePixelRatioF() / 96);
        ikonySeznamu_ = std::make_unique<TIkonySeznamu>(velikost, devicePixelRatioF());
        for (QTreeWidget* t : {ui_->LVMista, ui_->LVPruchoziMista, ui_->LVZakazanaMista, ui_->LVItinerar, ui_->LVStatistika})
            t->setIconSize(QSize(16, 16) * Ppi() / 96);
    }

    struct {
        QTimer* t;
        const char* jmeno;
        int ms;
    } const casovace[] = {{&uvod_, "TUvod", 1000}, {&mapaClick_, "TMapaClick", 300}};
    for (const auto& c : casovace) {
        // The timers are members and also children of the window. Members are destroyed before the
        // QObject base deletes its children, and each removes itself from its parent then, so none
        // is deleted twice.
        c.t->setParent(this);
        c.t->setObjectName(QString::fromLatin1(c.jmeno));
        c.t->setInterval(c.ms);
    }
    // A map click waits for one tick; the splash timer keeps ticking until TUvodTimer stops it.
    mapaClick_.setSingleShot(true);

    // The route planning commands and the profile panel, over the window's
    // lists and panel; propojPlanovani connects the window to them.
    planovani_ = std::make_unique<TPrikazyPlanovani>(
        stav_,
        TOvladacePlanovani{ui_->EMisto, ui_->LVMista, ui_->BPridejMisto, ui_->BMapa, ui_->BZobrazInfo, ui_->LVPruchoziMista,
                           ui_->BNajdiTrasu, ui_->BPruchoziPred, ui_->BPruchoziZa, ui_->BPruchoziSmaz, ui_->PZakazanaMista,
                           ui_->LVZakazanaMista, ui_->MUpravy},
        *ikonySeznamu_, prubeh_.get(), this);
    // Given the progress adapter, which therefore has to exist by now.
    prikazyProfilu_ = std::make_unique<TPrikazyProfilu>(
        stav_, TOvladaceProfilu{ui_->PProfil, ui_->IProfil, ui_->IMeritkoY, ui_->PuntikProfil, ui_->SBProfilHoriz, ui_->SBProfilVert},
        profil_, profilVyplnuje_, prubeh_.get(), this);
    // The map view's commands; the window binds the map to its picture and
    // draws it when they ask.
    mapa_ = std::make_unique<TPrikazyMapy>(
        stav_, okna_,
        TOvladaceMapy{ui_->PBMapa,
                      ui_->PMapa,
                      ui_->Progress,
                      ui_->MUpravy,
                      Polozka("MPravitko"),
                      Polozka("BPravitko"),
                      Polozka("MZobrazovatOznaceni"),
                      {Polozka("MMaloCest"), Polozka("MMeneCest"), Polozka("MStredneCest"), Polozka("MViceCest"),
                       Polozka("MHodneCest")}},
        this);
    {
        TPrikazyMapy* m = mapa_.get();
        // The menu item and the tool button of the ruler lead to the same command. Each name must
        // exist in the form, because the result of Polozka goes straight into connect.
        for (const auto& [jmeno, prikaz] : {std::pair{"MPravitko", &TPrikazyMapy::MPravitkoClick},
                                            {"BPravitko", &TPrikazyMapy::MPravitkoClick},
                                            {"MZobrazovatOznaceni", &TPrikazyMapy::MZobrazovatOznaceniClick},
                                            {"BCelaMapa", &TPrikazyMapy::BCelaMapaClick},
                                            {"BPriblizitMapu", &TPrikazyMapy::BPriblizitMapuClick},
                                            {"BOddalitMapu", &TPrikazyMapy::BOddalitMapuClick},
                                            {"BZoomTrasa", &TPrikazyMapy::BZoomTrasaClick}})
            connect(Polozka(jmeno), &QAction::triggered, m, prikaz);
        // One handler serves the whole group: each action carries its level of detail in the "Tag"
        // property, read here once while connecting.
        for (QAction* a : ui_->SkupinaMnozstviCest->actions()) {
            const int detail = a->property("Tag").toInt();
            connect(a, &QAction::triggered, m, [m, detail] { m->MHodneCestClick(detail); });
        }
        connect(ui_->CMeritkoMapy, qOverload<int>(&QComboBox::activated), m, &TPrikazyMapy::CMeritkoMapySelect);
        connect(ui_->PBMapa, &TPanelMapy::ZmenaVelikosti, m, &TPrikazyMapy::ZmenaVelikostiMapy);
        connect(m, &TPrikazyMapy::Prekreslit, this, [this](bool prestavet) { Prekresli(nullptr, prestavet); });
        connect(m, &TPrikazyMapy::NovaVelikostObrazu, this, [this] { navazMapu(); });
        // The bubbles are made at the end of the constructor; the pointer is read when the scale
        // changes, not now.
        connect(m, &TPrikazyMapy::ZmenaMeritka, this, [this] {
            bubliny_->Zastav();
            bubliny_->Skryj();
        });
        // The window keeps the last mouse position, which the bubbles are given as well.
        connect(m, &TPrikazyMapy::PolohaMysi, this, [this](int x, int y) {
            mysX_ = x;
            mysY_ = y;
        });
    }

    propojPrikazyTrasy();
    vytvorMenuKontextu();
    nastavIkony();
    propojPrikazy();
    propojPlanovani();
    propojDialogy();
    // The exports and printouts of the route.
    exporty_ =
        std::make_unique<TPrikazyExportu>(stav_, this, prubeh_.get(), *ui_->LVStatistika, *ui_->MUpravy, okna_);
    // The exports can change settings, so these are applied afresh as if the settings dialog had
    // closed.
    connect(exporty_.get(), &TPrikazyExportu::NastaveniZmenena, this, [this] { prikazyDialogu_->PouzijNastaveni(); });
    for (const auto& [jmeno, prikaz] : std::initializer_list<std::pair<const char*, void (TPrikazyExportu::*)()>>{
             {"MTiskProfilu", &TPrikazyExportu::MTiskProfiluClick},
             {"MTiskItinerare", &TPrikazyExportu::MTiskItinerareClick},
             {"MTiskMapy", &TPrikazyExportu::MTiskMapyClick},
             {"MTiskStatistiky", &TPrikazyExportu::MTiskStatistikyClick},
             {"MExportOzi", &TPrikazyExportu::MExportOziClick},
             {"MExportObrazku", &TPrikazyExportu::MExportObrazkuClick},
             {"MExportHtml", &TPrikazyExportu::MExportHtmlClick},
             {"MExportXml", &TPrikazyExportu::MExportXmlClick},
             {"MUlozitOnLine", &TPrikazyExportu::MUlozitOnLineClick},
             {"MOdeslatTrasu", &TPrikazyExportu::MOdeslatTrasuClick},
             {"MHromadnyExport", &TPrikazyExportu::MHromadnyExportClick}})
        connect(Polozka(jmeno), &QAction::triggered, exporty_.get(), prikaz);
    // The diary and the service log.
    deniky_ = std::make_unique<TPrikazyDeniku>(stav_, okna_);
    for (const char* j : {"MDenik", "BDenik"})
        connect(Polozka(j), &QAction::triggered, deniky_.get(), &TPrikazyDeniku::MDenikClick);
    for (const char* j : {"MServis", "BServis"})
        connect(Polozka(j), &QAction::triggered, deniky_.get(), &TPrikazyDeniku::MServisClick);
    connect(Polozka("MTrasaDoDeniku"), &QAction::triggered, deniky_.get(), &TPrikazyDeniku::MTrasaDoDenikuClick);
    // A route can go into the diary only when there is a route and the diary is available, so this
    // is decided again with each new route.
    connect(&stav_, &TStavProgramu::NovaTrasa, this, [this](TTrasa* trasa) {
        Polozka("MTrasaDoDeniku")->setEnabled(trasa && TPrikazyDeniku::JeDenik());
    });
    connect(deniky_.get(), &TPrikazyDeniku::OtevreniTrasyVyletu, this, [this](const std::string& soubor) {
        // The current route is offered for saving first. If the user refuses to go on or the file
        // does not open, the name of the route's file is left as it was; it is cleared only after
        // a successful opening, when it belongs to the diary's copy.
        if (!trasy_->NabidniUlozeniTrasy() || !gps_->OtevriSouborTrasy(soubor))
            return;
        // The file is the diary's working copy in the temporary folder: the
        // route keeps no file there, so saving it asks where.
        stav_.NastavSouborTrasy({});
    });
    propojRezimUprav();
    // The ruler works on the map view and the route of the state.
    connect(&stav_, &TStavProgramu::UvolneniMapy, this, [this] {
        // The ruler window may not exist, so the pointer is looked up at each signal. It has to
        // let the map go here, before the map is destroyed.
        if (TFPravitko* p = okna_.Pravitko)
            p->UvolniMapu();
    });
    connect(&stav_, &TStavProgramu::OtevrenaMapa, this, [this] {
        if (TFPravitko* p = okna_.Pravitko)
            p->NastavMapu(stav_.Mapa());
    });
    connect(&stav_, &TStavProgramu::NovaTrasa, this, [this](TTrasa* trasa) {
        if (TFPravitko* p = okna_.Pravitko)
            p->NastavTrasu(trasa);
    });

    // The create handler. The partner strip shows the map publisher's page
    // once the settings name it (no address is built in).
    ui_->IPevrant->setVisible(true);
    ui_->PPevrant->hide();
    // The address is read from the settings at the click, so a change made meanwhile takes effect.
    connect(ui_->IPevrant, &QLabel::linkActivated, this,
            [this] { otevritWeb(FNast->StrankaVydavatele, "StrankaVydavatele"); });
    // Without the key in the store the answer is no, and the author's menu items stay hidden.
    const bool autor = bl::settingsStore().readBool(SekceProgramu, "Administrator", false);
    for (const char* jmeno :
         {"MZobrazovatOznaceni", "MExportMistDoWPT", "MExportCestDoGPX", "MExportCestDoPLT", "MExportObjektuDoPLT"})
        Polozka(jmeno)->setVisible(autor);
    // The map author's commands.
    autor_ = std::make_unique<TPrikazyAutora>(stav_, this, *ui_->MUpravy, prubeh_.get());
    {
        TPrikazyAutora* a = autor_.get();
        for (const auto& [jmeno, prikaz] : {std::pair{"MExportMistDoWPT", &TPrikazyAutora::ExportujMistaDoWpt},
                                            {"MExportCestDoGPX", &TPrikazyAutora::ExportujCestyDoGpx},
                                            {"MExportCestDoPLT", &TPrikazyAutora::ExportujCestyDoPlt},
                                            {"Vygenerujmapy1", &TPrikazyAutora::GenerujObrazkyMapy},
                                            {"Vygenerujinfoooblastech1", &TPrikazyAutora::GenerujInfoOOblastech},
                                            {"Vygenerujcelkovoumapu1", &TPrikazyAutora::GenerujPrehledoveMapy},
                                            {"Vygenerujseznammst1", &TPrikazyAutora::GenerujSeznamMist},
                                            {"VygenerujCSV1", &TPrikazyAutora::GenerujCsvMist},
                                            {"Vygenerujmdiavechmap1", &TPrikazyAutora::GenerujMediaVsechMap},
                                            {"Vygenerujvechnyfotky1", &TPrikazyAutora::GenerujFotkyVsechMap},
                                            {"Vygenerujmapyaprofily1", &TPrikazyAutora::GenerujObrazkyTras},
                                            {"Vygenerujvechnytrasy1", &TPrikazyAutora::GenerujStrankyTras},
                                            {"VygenerujvechnaXML1", &TPrikazyAutora::GenerujXmlVsechMap},
                                            {"NatidovechoblastTZ1", &TPrikazyAutora::NactiZnamkyDoVsechMap}})
            connect(Polozka(jmeno), &QAction::triggered, a, prikaz);
        // This item is a submenu, so Polozka gives its menu action. The connection is to the menu
        // itself and so covers the entries that FormShow adds later; each carries its layer number
        // in "Tag".
        connect(Polozka("MExportObjektuDoPLT")->menu(), &QMenu::triggered, a,
                [a](QAction* polozka) { a->ExportujVrstvuObjektuDoPlt(polozka->property("Tag").toInt()); });
        connect(a, &TPrikazyAutora::CteniMapZeSouboru, this, [this](bool& pokracovat) {
            // The signal passes its flag by reference and the receiver answers through it at once.
            // A refusal to save the map leaves false there, and the generator can stop.
            pokracovat = oblasti_->NabidniUlozeniMapy();
        });
        connect(a, &TPrikazyAutora::ZnamkyVOtevreneMape, uprav_.get(), &TPrikazyUprav::ObnovPoUpravach);
        connect(a, &TPrikazyAutora::SouborySpojenychMapZmeneny, this, [this] { oblasti_->ZnovuPripojOblasti(-1); });
        // The generators of the "Funkce" menu stand behind their own
        // separator, shown by the setting that shows the edit menu's
        // exports; the two runs of the export dialogs are enabled once those
        // dialogs exist (PripojDialogy).
        QAction* n5 = ui_->MFunkce->insertSeparator(Polozka("MJazyk"));
        n5->setObjectName(QStringLiteral("N5"));
        n5->setProperty("Tag", -1);
        // Shown and hidden together with the commands it separates, so no lone line is left in the
        // menu.
        n5->setVisible(autor);
        for (const char* jmeno : {"MJazyk", "Vygenerujmapy1", "Vygenerujinfoooblastech1", "Vygenerujcelkovoumapu1",
                                  "Vygenerujseznammst1", "VygenerujCSV1", "Vygenerujmdiavechmap1",
                                  "Vygenerujvechnyfotky1", "Vygenerujmapyaprofily1", "Vygenerujvechnytrasy1",
                                  "VygenerujvechnaXML1", "NatidovechoblastTZ1"})
            Polozka(jmeno)->setVisible(autor);
        for (const char* jmeno : {"Vygenerujvechnytrasy1", "VygenerujvechnaXML1"})
            Polozka(jmeno)->setEnabled(false);
    }
    // The forms' own keys go with the window state, every form that has
    // them, in the registry's order.
    connect(&stav_, &TStavProgramu::NacteniStavuOken, this, &NactiStavFormularu);
    connect(&stav_, &TStavProgramu::UlozeniStavuOken, this, &UlozStavFormularu);
    nastavTitulek({});
    ui_->EMisto->setFocus();

    RegistrujFormular(this, QStringLiteral("Form1"));
    // The hover bubbles are forms of their own, after the main window.
    bubliny_ = std::make_unique<TBublinyMapy>(
        stav_, TOvladaceBublin{ui_->PBMapa, ui_->IProfil, ui_->TSTrasa, ui_->MUpravy, Polozka("MRezimUprav")}, profil_,
        TMysOkna{mysX_, mysY_, panelPodMysi_, menuOtevreno_}, this, okna_);
}

// Takes back what the window lent out before its members go. The map is released first, while the
// controls it was bound to still exist.
TForm1::~TForm1()
{
    // The destroy handler: what the close left. The state outlives the
    // window; its progress sink and the map tools' records do not.
    stav_.UvolniMapu();
    // Withdrawn only when it is still the window's own; a sink set by someone else stays.
    if (stav_.Prubeh() == prubeh_.get())
        stav_.NastavPrubeh(nullptr);
    profil_.reset();
    oblastiPodMysi_.Vyprazdni();
    mistaPodMysi_.reset();
    cestyPodMysi_.reset();
    objektyPodMysi_.reset();
    if (Form1 == this)
        Form1 = nullptr;
}

// Finds a command by its object name: an action first, then a menu, whose own action stands for it
// so that a submenu can be shown, hidden or enabled like any item. Null when there is neither.
QAction* TForm1::Polozka(const char* jmeno) const
{
    const QString n = QString::fromLatin1(jmeno);
    if (auto* a = findChild<QAction*>(n))
        return a;
    if (auto* m = findChild<QMenu*>(n))
        return m->menuAction();
    return nullptr;
}

void TForm1::nastavTitulek(const std::string& oblast, const std::string& trasa)
{
    setWindowTitle(QString::fromStdString(TitulekOkna(oblast, trasa)));
}

void TForm1::obnovTitulekAUlozeni()
{
    // The title takes the name of the route's file when it has one, such as "vylet.t" without its
    // folder, otherwise the route's own name, and nothing when no route exists.
    const TTrasa* t = stav_.Trasa();
    const std::string trasa = !t ? std::string()
                              : !stav_.SouborTrasy().empty()
                                  ? QFileInfo(QString::fromStdString(stav_.SouborTrasy())).fileName().toStdString()
                                  : t->Nazev;
    // Several joined maps have no common name, so the region part stays empty for them.
    nastavTitulek(!stav_.SpojeneMapy() && stav_.Oblast() ? stav_.Oblast()->Nazev : std::string(), trasa);
    // Saving is offered only for a route that has changes.
    for (const char* j : {"MUlozitTrasu", "BUlozitTrasu"})
        Polozka(j)->setEnabled(t && stav_.TrasaZmenena());
}

int TForm1::Ppi() const { return ::PixeluNaPalec(this); }

// The submenus are hidden through their menu actions: hiding a QMenu itself would just close its
// popup and leave the entry in the parent menu.
void TForm1::vytvorMenuKontextu()
{
    // The popup menus come from the form; what lies under the cursor fills
    // the map's submenus, which show only then.
    for (QMenu* m : {ui_->MPridejDoTrasy, ui_->MZakazatUzel, ui_->MLocalInformace, ui_->MLocalOdstranit,
                     ui_->MRozdelitCestuMistem, ui_->MLocalKopirovat, ui_->MOtevritRychleOblast, ui_->MPripojitRychleOblast,
                     ui_->MMotivProfilu})
        m->menuAction()->setVisible(false);
    // Joining and disconnecting show once a map offers them.
    ui_->MPripojitOblast->menuAction()->setVisible(false);
    ui_->MOdpojitOblast->menuAction()->setVisible(false);
}

void TForm1::nastavIkony()
{
    for (const TIkona& i : Ikony)
        if (QAction* a = Polozka(i.Jmeno))
            a->setIcon(IkonaNastroje(i.Znak, i.Barva));
    // These three are plain buttons without an action, so the table of symbols does not reach
    // them.
    ui_->BPruchoziPred->setIcon(IkonaNastroje(0xF05D, SkupinaTrasa));
    ui_->BPruchoziZa->setIcon(IkonaNastroje(0xF045, SkupinaTrasa));
    ui_->BPruchoziSmaz->setIcon(IkonaNastroje(0xF156, 0x2020C0));
    // Sizes are given at 96 pixels per inch; a monitor Qt does not scale
    // gets them in proportion.
    const int ppi = Ppi();
    // At 120 pixels per inch the tool bar icons become 25 wide.
    for (QToolBar* t : {ui_->TB, ui_->TB2})
        t->setIconSize(QSize(20, 20) * ppi / 96);
    for (QToolButton* b : {ui_->BPruchoziPred, ui_->BPruchoziZa, ui_->BPruchoziSmaz})
        b->setIconSize(QSize(16, 16) * ppi / 96);
    ui_->Panel3->setFixedWidth(30 * ppi / 96);
}

void TForm1::propojPrikazy()
{
    // Connects the command of that name to a function run on this window. The name must exist in
    // the form.
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    for (const char* jmeno : BezOkna)
        if (QAction* a = Polozka(jmeno))
            a->setEnabled(false);

    na("MKonec", [this] { close(); });
    na("MStrankaOblasti", [this] {
        // The region's number is kept on the menu item and read at the click, so the page follows
        // whatever number was stored last.
        const QVariant tag = Polozka("MStrankaOblasti")->property("Tag");
        otevritWeb(FNast->StrankaOblasti(std::to_string(tag.toInt())), "StrankaWebu");
    });
    na("MStrankyProduktu", [this] { otevritWeb(FNast->NaWebu({}), "StrankaWebu"); });
    na("MFAQ", [this] { otevritWeb(FNast->StrankaFaq(), "StrankaWebu"); });
    na("MKontakt", [this] { otevritWeb(FNast->StrankaKontakt(), "StrankaWebu"); });
    na("MOnLineDenik", [this] { otevritWeb(FNast->AdresaDeniku, "AdresaDeniku"); });
    // The loop above switched this command off with the others, but it just opens a web page and
    // needs no window of its own.
    Polozka("MOnLineDenik")->setEnabled(true);
    // The help file ships with no build yet: the commands appear once it does.
    const bool napoveda = QFileInfo::exists(bl::Folders::programDataPath(QStringLiteral("bralinovka.chm")));
    Polozka("MTemataNapovedy")->setEnabled(napoveda);
    Polozka("BNapoveda")->setEnabled(napoveda);
    const auto napovedaPrikaz = [this] {
        otevritWeb(u8(QUrl::fromLocalFile(bl::Folders::programDataPath(QStringLiteral("bralinovka.chm"))).toString()),
                   "");
    };
    na("MTemataNapovedy", napovedaPrikaz);
    na("BNapoveda", napovedaPrikaz);

    connect(&uvod_, &QTimer::timeout, this, &TForm1::TUvodTimer);
    connect(ui_->TSTrasa, &QTabBar::currentChanged, this, &TForm1::TSTrasaChange);
    connect(ui_->LVItinerar, &QTreeWidget::itemSelectionChanged, this, &TForm1::LVItinerarSelectItem);
    connect(ui_->LVStatistika, &QTreeWidget::itemSelectionChanged, this, &TForm1::LVStatistikaSelectItem);
    // Runs for each change of a scroll bar's value, also one made by the program, since
    // valueChanged does not tell them apart. Without a map there is nothing to move. The map takes
    // the new position first and is drawn after that.
    const auto posuvnik = [this] {
        if (!stav_.Mapa())
            return;
        stav_.Mapa()->PosunPodlePosuvniku();
        Prekresli();
    };
    connect(ui_->SBMapaHoriz, &QScrollBar::valueChanged, this, posuvnik);
    connect(ui_->SBMapaVert, &QScrollBar::valueChanged, this, posuvnik);
    ui_->PBMapa->Prekresli = [this] {
        if (stav_.Mapa() && stav_.Mapa()->MaPlochu()) {
            // This runs inside a paint: a progress bar that moved would
            // repaint the window there and then.
            bl::ProgressSink* prubeh = stav_.Mapa()->Prubeh;
            // The sink is set aside for the drawing and put back after it, so drawing started
            // outside a paint reports its progress again.
            stav_.Mapa()->Prubeh = nullptr;
            stav_.Mapa()->Vykresli(stav_.Trasa(), nullptr, true, 2);
            stav_.Mapa()->Prubeh = prubeh;
            emit Prekresleno();
        }
    };
}

// --- saved settings of the map view --------------------------------------

// --- the first show -------------------------------------------------------

bool TForm1::JsouNainstalovaneMapy(const std::string& slozka)
{
    const QDir d(QString::fromStdString(slozka));
    const QStringList soubory =
        d.entryList({QStringLiteral("*.obl")}, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    // A folder with 000.obl alone counts as having no maps; one more region file is enough for the
    // answer yes.
    for (const QString& s : soubory)
        if (s != QLatin1String("000.obl"))
            return true;
    return false;
}

// Copies the files lying directly in the source folder, without its subfolders. Files already
// present are passed over and do not count as failures, so running it again is harmless and fills
// in just what is missing. It returns false when the target folder cannot be made or a file could
// not be copied.
bool TForm1::ZkopirujChybejiciSoubory(const QString& zdroj, const QString& cil)
{
    if (!QDir().mkpath(cil))
        return false;
    bool vse = true;
    const QDir z(zdroj), c(cil);
    for (const QString& s : z.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString kam = c.filePath(s);
        // QFile::copy never replaces a file; one that is there stays the user's.
        if (QFileInfo::exists(kam))
            continue;
        // One failed file does not stop the rest; it is remembered in the result.
        if (!QFile::copy(z.filePath(s), kam)) {
            vse = false;
            continue;
        }
        // An installed file may be read-only: the user's copy is the user's to edit.
        QFile::setPermissions(kam, QFile::permissions(kam) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return vse;
}

bool TForm1::nabidniVzoroveMapy()
{
    // Asks the user only when there is something to copy and somewhere to put it: the sample
    // folder exists, a maps folder is set, and the samples hold a region other than 000.obl.
    if (slozkaVzorovychMap_.isEmpty() || SlozkaMap().empty() ||
        !JsouNainstalovaneMapy(u8(slozkaVzorovychMap_) + "/"))
        return false;
    if (bl::showMessage(NahradText(Zpravy().Form1.NabidkaVzorovychMap, "#", SlozkaMap()), bl::MessageKind::Question,
                        bl::ButtonsYesNo) != bl::AnswerYes)
        return false;
    // An incomplete copy is reported but does not end the offer: what counts in the end is whether
    // the maps folder now holds a usable region.
    if (!ZkopirujChybejiciSoubory(slozkaVzorovychMap_, QString::fromStdString(SlozkaMap())))
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    // The list of regions is read again, so the copied ones can be chosen right away.
    stav_.Stat().NactiHlavicky(SlozkaMap());
    return JsouNainstalovaneMapy(SlozkaMap());
}

std::string TForm1::SlozkaMap() const { return FNast ? FNast->SlozkaMap : std::string(); }

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // A spontaneous show comes from the window system, for example when the window is restored
    // after being minimised, and is not the first one.
    if (prvniZobrazeni_ && !e->spontaneous())
        FormShow();
}

// Does the start-up work that needs the window on the screen, once. The splash comes first so that
// it covers the slow reading of the map headers. The saved state is read before the splash timer
// starts, because it may open maps and shorten the timer's first wait.
void TForm1::FormShow()
{
    if (!prvniZobrazeni_)
        return;
    if (TFAbout* uvod = okna_.About.data())
        uvod->Zobraz(false, nullptr);
    stav_.Stat().NactiHlavicky(SlozkaMap());
    // The outline is read only where its file is installed.
    if (QFileInfo::exists(bl::Folders::programDataPath(QStringLiteral("svet.map"))))
        stav_.Stat().NactiObrys();
    // The event loop does not run while the headers are read, so the splash is repainted by hand.
    if (TFAbout* uvod = okna_.About.data())
        uvod->repaint();
    if (FNast && !FNast->StrankaVydavatele.empty()) {
        const QString adresa = QString::fromStdString(FNast->StrankaVydavatele);
        // The link keeps the full address while the strip shows just its host. Both are escaped,
        // because the label reads its text as HTML.
        ui_->IPevrant->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(adresa.toHtmlEscaped(),
                                                                          QUrl(adresa).host().toHtmlEscaped()));
        ui_->PPevrant->show();
    }
    NactiJazyk(FNast ? FNast->Jazyk : std::string(VestavenyJazyk), true, stav_.Nazvy(), FNast);
    NastavSloupceItinerare();
    NactiNastaveni();
    // The layers are needed only by the author, for whom the item is visible.
    if (QAction* vrstvy = Polozka("MExportObjektuDoPLT"); vrstvy->isVisible())
        autor_->NaplnVrstvyObjektu(*vrstvy->menu());
    // The download and update dialog comes with its own part of the program.
    Polozka("MAktualizace")->setEnabled(prikazyDialogu_->LzeAktualizovat());
    repaint();
    // The first tick comes after a second, or after 100 ms when NactiNastaveni had saved maps to
    // open.
    uvod_.start();
    prvniZobrazeni_ = false;
}

void TForm1::TUvodTimer()
{
    TFAbout* uvod = okna_.About.data();
    // Fades the splash out: the first tick shortens the interval to 50 ms and each one takes 10
    // off the opacity. From 35 it goes to 25, 15 and 5, and the next tick, finding less than 11,
    // ends it.
    if (uvod && uvod->Alfa() >= 11) {
        uvod_.setInterval(50);
        uvod->NastavAlfu(uvod->Alfa() - 10);
        return;
    }
    uvod_.stop();
    // From here on the view chosen for the start no longer holds.
    mapa_->NastavVyrezStartu(TPrikazyMapy::TVyrezStartu::Zadny);
    if (uvod) {
        // The About command makes a new window when it is needed (the
        // window clears FAbout as it goes).
        uvod->UkonciUvod();
        delete uvod;
    }
    // The command-line file is handled once, and only after the splash is gone, so that a dialog
    // it raises is not covered.
    if (!rozeslano_) {
        rozeslano_ = true;
        RozesliParametr();
    }
}

// Decides what the program opens with. Some kinds of file end the start here; the others go on to
// the general choice below, which tries the diary, the choice of a map, the download dialog and at
// last a plain message.
void TForm1::RozesliParametr()
{
    // The ending is compared in lower case, so "VYLET.GPX" counts as ".gpx". Without a parameter
    // it is empty and no branch for a file applies.
    const QString pripona =
        parametr_.isEmpty() ? QString() : QLatin1Char('.') + QFileInfo(parametr_).suffix().toLower();
    const std::string soubor = u8(parametr_);
    if (pripona == QLatin1String(".kml") || pripona == QLatin1String(".kmz") || pripona == QLatin1String(".plt") ||
        pripona == QLatin1String(".gpx")) {
        // Does not return, unlike the branches below: a GPS file still needs a map under it, so
        // the choice of a region follows.
        stav_.OtevriSouborGps(soubor);
    } else if (pripona == QLatin1String(".loc")) {
        stav_.OtevriKese(soubor);
        return;
    } else if (pripona == QLatin1String(".svs")) {
        deniky_->OtevriServis(soubor);
        return;
    } else if (pripona == QLatin1String(".t")) {
        // Opened once already by the restore of the saved state.
        return;
    } else if ((pripona == QLatin1String(".dnk") || pripona == QLatin1String(".dnz")) &&
               !deniky_->DenikViditelny()) {
        // When the diary is not available the start goes on as if no file had been given.
        if (TPrikazyDeniku::JeDenik()) {
            deniky_->OtevriDenik(soubor);
            return;
        }
    }
    if (FNast && FNast->OtevreniDeniku && TPrikazyDeniku::JeDenik() && !deniky_->DenikViditelny()) {
        deniky_->OtevriDenik({});
    } else if (JsouNainstalovaneMapy(SlozkaMap()) || nabidniVzoroveMapy()) {
        // Nothing is asked when the restored state already opened a map or the choice is on the
        // screen.
        if (!JeOtevrenaMapa() && !oblasti_->VyberBezi())
            oblasti_->VyberAOtevriOblast();
    } else if (prikazyDialogu_->LzeAktualizovat()) {
        prikazyDialogu_->ZobrazAktualizace();
    } else {
        bl::showMessage(NahradText(Zpravy().Form1.ZadnaMapa, "#", SlozkaMap()), bl::MessageKind::Information);
    }
}

// --- saved window state -----------------------------------------------------

void TForm1::NactiNastaveni()
{
    TUlozenyStav stav(bl::settingsStore());
    const int p = Ppi();
    // Remembered to find out below whether the restored size differs from the one the window had.
    const QSize predtim = size();
    const char* s = "Form1";
    const QRect obrazovka = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    // The first start takes three quarters of the screen, and no less than
    // the designed size (which a small screen may cut).
    const auto prvni = [&](const char* klic, int navrh, int plocha) {
        // A saved size wins. Otherwise, at 96 pixels per inch with a designed width of 1000, a
        // screen 1920 wide gives 1440, one 1100 wide gives 1000 because 825 would be too little,
        // and one 800 wide gives 800.
        if (!stav.Text(s, klic).empty())
            return stav.Velikost(s, klic, navrh, p);
        return std::clamp(plocha * 3 / 4, std::min(TUlozenyStav::ZUlozene(navrh, p), plocha), plocha);
    };
    const int sirka = std::max(prvni("Sirka", width(), obrazovka.width()), minimumWidth());
    const int vyska = std::max(prvni("Vyska", height(), obrazovka.height()), minimumHeight());
    // Without a saved position the window stands in the middle of the free screen area.
    const int x = stav.Cislo(s, "X", obrazovka.x() + (obrazovka.width() - sirka) / 2);
    const int y = stav.Cislo(s, "Y", obrazovka.y() + (obrazovka.height() - vyska) / 2);
    resize(sirka, vyska);
    // The saved position is the frame's.
    UmistiOkno(this, QPoint(x, y));
    // The route box gets two fifths of the left panel: 240 of 600.
    nastavVyskuGBTrasa(ui_->PLevy->height() * 2 / 5);
    ui_->LVStatistika->setColumnWidth(0, stav.Velikost(s, "StatistikaSirkaNazvu", ui_->LVStatistika->columnWidth(0), p));
    ui_->LVStatistika->setColumnWidth(1, stav.Velikost(s, "StatistikaSirkaHodnoty", ui_->LVStatistika->columnWidth(1), p));
    vyskaProfilu_ = std::max(1, stav.Velikost(s, "VyskaProfilu", vyskaProfilu_, p));
    // The place lists grow with a first window larger than designed.
    const int panel = std::max(stav.Velikost(s, "SirkaPanelu", std::max(ui_->PLevy->width(), 200), p),
                               stav.Text(s, "SirkaPanelu").empty() ? sirka / 4 : 0);
    // A splitter not yet laid out may have no width; the window's width then stands in for it.
    const int celkem = ui_->SPravy->width() > 0 ? ui_->SPravy->width() : width();
    ui_->SPravy->setSizes({std::max(1, celkem - panel), panel});
    // Set after the normal size and position, so that leaving the maximised state returns to them.
    if (stav.Logika(s, "Maximalizovano", false))
        setWindowState(windowState() | Qt::WindowMaximized);
    // setChecked does not emit triggered, so the edit mode is put into effect by the explicit call
    // that follows.
    Polozka("MRezimUprav")->setChecked(stav.Logika(s, "RezimAdmin", Polozka("MRezimUprav")->isChecked()));
    povolUpravy();
    QAction* oznaceni = Polozka("MZobrazovatOznaceni");
    // The marks belong to the author's commands: while the item is hidden they stay off, whatever
    // was saved.
    oznaceni->setChecked(oznaceni->isVisible() && stav.Logika(s, "ZobrazovatOznaceni", oznaceni->isChecked()));
    stav_.NastavAdresarOtevreni(stav.Text(s, "AdresarOtevreni"));
    stav_.NastavAdresarUlozeni(stav.Text(s, "AdresarUlozeni"));
    // The window system adds a display name to every title, which begin
    // with the program's name already: only a name typed into the file by
    // hand becomes one.
    const std::string nazev = stav.Text(s, "NazevProgramu", NazevProgramu);
    if (nazev != NazevProgramu)
        QGuiApplication::setApplicationDisplayName(QString::fromStdString(nazev));

    stav_.NactiStavOken(stav.Store());
    NactiRozmeryOken(stav);

    nastavPodleNastaveni();
    repaint();

    prikazyDialogu_->ZkontrolujAktualizace();

    // A route file on the command line goes before the maps of the last run. It is opened here,
    // and RozesliParametr therefore passes it over.
    if (QFileInfo(parametr_).suffix().toLower() == QLatin1String("t") && !parametr_.isEmpty()) {
        // The starting view is chosen only when the route opened: the author sees the whole
        // region, others the route.
        if (gps_->OtevriSouborTrasy(u8(parametr_)))
            mapa_->NastavVyrezStartu(bl::settingsStore().readBool("", "Administrator", false)
                                         ? TPrikazyMapy::TVyrezStartu::CelaOblast
                                         : TPrikazyMapy::TVyrezStartu::Trasa);
    } else if (FNast->OtevreniOblasti) {
        const std::vector<int> cisla = CislaOtevrenychMap(stav.Text(s, "OtevrenaOblast"));
        // The selection is built anew from the saved numbers, in their order. A number whose
        // region is no longer in the list is left out, and if none remains, no map is opened here.
        stav_.Stat().VybraneOblasti.Vyprazdni();
        for (int c : cisla)
            if (THlavickaOblasti* h = stav_.Stat().VsechnyOblasti.NajdiOblast(c))
                stav_.Stat().VybraneOblasti.Pridej(h);
        if (stav_.Stat().VybraneOblasti.Pocet() > 0) {
            // The argument is true when the window kept its size or is maximised.
            if (oblasti_->OtevriOblasti(size() == predtim || isMaximized()))
                mapa_->NastavVyrezStartu(TPrikazyMapy::TVyrezStartu::CelaOblast);
            // Shortens the first wait of the splash, which has been on the screen during the
            // opening.
            uvod_.setInterval(100);
        }
    }
}

void TForm1::nastavPodleNastaveni()
{
    ui_->SBMapaHoriz->setVisible(FNast->PosuvneListy);
    ui_->SBMapaVert->setVisible(FNast->PosuvneListy);
    static const char* const detaily[] = {"MStredneCest", "MMaloCest", "MMeneCest", "MStredneCest", "MViceCest",
                                          "MHodneCest"};
    // Entry 0 of the table repeats the middle level, so a stored detail outside 1 to 5, such as 9,
    // falls back to it.
    Polozka(detaily[FNast->Detail >= 1 && FNast->Detail <= 5 ? FNast->Detail : 0])->setChecked(true);
    Polozka("MNepojmenovane")->setChecked(FNast->Nepojmenovane);
    Polozka("MAutoNazev")->setChecked(FNast->AutoNazev);
}

// Writes what NactiNastaveni reads, under the same keys; a key changed in one must be changed in
// the other. Sizes go through ZapisVelikost with the window's resolution, positions as they are.
// It has to run while the map is still open, because the name of the region comes from it.
void TForm1::UlozNastaveni()
{
    TUlozenyStav stav(bl::settingsStore());
    const int p = Ppi();
    const char* s = "Form1";
    const bool max = isMaximized();
    // The size and position of a maximised window are not written, so the stored ones still
    // describe the normal window.
    if (!max) {
        const QPoint ramec = PoziceOkna(this);
        stav.ZapisCislo(s, "X", ramec.x());
        stav.ZapisCislo(s, "Y", ramec.y());
        stav.ZapisVelikost(s, "Sirka", width(), p);
        stav.ZapisVelikost(s, "Vyska", height(), p);
    }
    stav.ZapisVelikost(s, "StatistikaSirkaNazvu", ui_->LVStatistika->columnWidth(0), p);
    stav.ZapisVelikost(s, "StatistikaSirkaHodnoty", ui_->LVStatistika->columnWidth(1), p);
    stav.ZapisLogiku(s, "Maximalizovano", max);
    // While the route panel is hidden its remembered height is saved instead.
    stav.ZapisVelikost(s, "VyskaProfilu", ui_->PTrasa->isVisible() ? ui_->PTrasa->height() : vyskaProfilu_, p);
    stav.ZapisVelikost(s, "SirkaPanelu", ui_->PLevy->width(), p);
    stav.ZapisLogiku(s, "RezimAdmin", Polozka("MRezimUprav")->isChecked());
    // Written only when the user can see the item; otherwise the stored choice is left alone.
    if (Polozka("MZobrazovatOznaceni")->isVisible())
        stav.ZapisLogiku(s, "ZobrazovatOznaceni", Polozka("MZobrazovatOznaceni")->isChecked());
    stav.ZapisText(s, "AdresarOtevreni", stav_.AdresarOtevreni());
    stav.ZapisText(s, "AdresarUlozeni", stav_.AdresarUlozeni());

    bl::IniStore& store = stav.Store();
    store.writeInt("Mapa", "Detail", FNast->Detail);
    store.writeString("Profil", "PomerX", bl::formatFloat(FNast->PomerX));
    store.writeBool("Profil", "AutoX", FNast->AutoX);
    store.writeBool("Profil", "AutoY", FNast->AutoY);
    store.writeBool("Itinerar", "Nepojmenovane", FNast->Nepojmenovane);
    store.writeBool("Itinerar", "AutoNazev", FNast->AutoNazev);

    stav_.UlozStavOken(store);
    UlozRozmeryOken(stav);
    // Closing without a map keeps the region saved before.
    if (JeOtevrenaMapa() && stav_.Oblast())
        stav.ZapisText(s, "OtevrenaOblast", stav_.Oblast()->Soubor);
    stav.Uloz();
}

// --- shutdown --------------------------------------------------------------

bool TForm1::FormCloseQuery()
{
    // Asks about unsaved work in turn: map, route, geocaches, service log, diary. The first
    // refusal keeps the program open and the remaining questions are not asked. Nothing is closed
    // here yet.
    if (!oblasti_->NabidniUlozeniMapy())
        return false;
    if (!trasy_->NabidniUlozeniTrasy())
        return false;
    // The geocache window asks about its unsaved list.
    if (TFGeocaching* g = okna_.Geocaching; g && !g->ZkontrolujUlozeni())
        return false;
    return deniky_->NabidniUlozeniServisu() && deniky_->NabidniUlozeniDeniku();
}

void TForm1::FormClose()
{
    const int p = Ppi();
    // Goes over the columns that both the list and the settings know. One that is switched off in
    // the settings keeps its stored width. Widths are converted back from the window's resolution
    // before they are stored.
    for (int i = 0; i < ui_->LVItinerar->columnCount() && i < TFNast::PocetSloupcu; ++i)
        if (FNast->Sloupec[size_t(i)])
            FNast->SirkaSloupce[size_t(i)] = TUlozenyStav::NaUlozene(ui_->LVItinerar->columnWidth(i), p);
    FNast->UlozSirkySloupcu();
    // Must come before the region is closed below, since it records which region was open.
    UlozNastaveni();
    // Every window that borrows the map, the region or the catalogue lets
    // them go, and its workers end, before they are deleted.
    profil_.reset();
    stav_.ZavriOblast();
    // Comes last, after the region has been closed.
    bl::Folders::removeTempFolder();
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // A second close event after a finished close neither asks nor saves again.
    if (zavreno_) {
        e->accept();
        return;
    }
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    // Set only after the closing work is done; a refused close leaves it unset, so the next
    // attempt asks again.
    zavreno_ = true;
    e->accept();
}

// Decides who gets undo and redo while the cursor is in an edit field. Qt first offers a shortcut
// to the field with the focus, which would take it for its own typing. If the field has been typed
// into, it keeps the key; if not, the key is passed on to the map's undo or redo. Thus Ctrl+Z
// takes back typed letters at first, but map edits once the field has been left and entered again.
bool TForm1::krokUpravZPole(QObject* o, QEvent* e)
{
    auto* pole = qobject_cast<QLineEdit*>(o);
    if (!pole)
        return false;
    // Leaving the box ends its typing (a popup of its own does not).
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        pole->setModified(false);
    // A focus change ends here as well, after clearing the mark above, and is handled as usual.
    if (e->type() != QEvent::ShortcutOverride || pole->isModified())
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const QKeySequence klavesa(k->keyCombination());
    for (const char* j : {"MZpet", "MVpred"}) {
        const QAction* a = Polozka(j);
        // A disabled or hidden command leaves the key with the field.
        if (a->isEnabled() && a->isVisible() && a->shortcut() == klavesa) {
            // Not taken by the box: the shortcut reaches the action.
            k->ignore();
            // Returning true keeps the field from seeing the event, so it cannot accept it after
            // all.
            return true;
        }
    }
    return false;
}

bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    // The key rule for edit fields comes first because it concerns whichever field is watched;
    // after it the general input filter may take the event, and just what both leave reaches the
    // map and the scale boxes.
    if (krokUpravZPole(o, e))
        return true;
    if (filtrVstupu(o, e))
        return true;
    if (o == ui_->PBMapa) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Positions on the panel are turned into points of the map picture, which is what the
            // mouse handlers work with.
            const QPoint b = ui_->PBMapa->NaObraz(m->position());
            // A press on the map shows that the user has taken over, so the starting view is given
            // up.
            mapa_->NastavVyrezStartu(TPrikazyMapy::TVyrezStartu::Zadny);
            Image3MouseDown(m->button(), m->modifiers(), b.x(), b.y());
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint b = ui_->PBMapa->NaObraz(m->position());
            Image3MouseMove(b.x(), b.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPoint b = ui_->PBMapa->NaObraz(m->position());
            Image3MouseUp(m->button(), b.x(), b.y());
            return true;
        }
        case QEvent::Wheel: {
            auto* w = static_cast<QWheelEvent*>(e);
            const QPoint b = ui_->PBMapa->NaObraz(w->position());
            // The wheel handler gets the vertical turn together with the picture point under the
            // cursor.
            FormMouseWheel(w->angleDelta().y(), b.x(), b.y());
            return true;
        }
        default:
            break;
        }
    } else if (e->type() == QEvent::KeyPress &&
               (o == ui_->CMeritkoMapy->lineEdit() || o == ui_->CMeritkoProfilu->lineEdit())) {
        // The scale boxes show the scale; what is typed into them is dropped.
        auto* k = static_cast<QKeyEvent*>(e);
        // Only printable text is dropped: arrows carry no text and Ctrl+C carries a control
        // character, so moving and copying still work.
        if (!k->text().isEmpty() && k->text().at(0).isPrint())
            return true;
        // These two do not count as printable and are caught by their key codes.
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete)
            return true;
    }
    return QMainWindow::eventFilter(o, e);
}
