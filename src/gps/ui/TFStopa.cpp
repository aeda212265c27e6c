/*
 * Shows one GPS track in a modal dialog: its points, a height or speed profile, and statistics,
 * with printing, export and conversion to places and roads. Zobraz binds the track and the program
 * state, builds two routes from the track, runs the dialog and releases the routes again; the
 * pointers it stores are meant for that time only. VykresliProfil turns the chosen route into a
 * picture and UmistiPuntik puts the blinking dot on it, so the second has to follow the first
 * whenever the scale or the points change. Deleting points changes the caller's track itself.
 */
#include "gps/ui/TFStopa.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "gps/Soubory.h"
#include "gps/StopaDoMapy.h"
#include "gpsdata/TTrack.h"
#include "gps/ui/ExportProNavigaci.h"
#include "gps/ui/SeznamyGps.h"
#include "gps/ui/TFExportGPX.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "map/ZobrazeniZNastaveni.h"
#include "map/TMapa.h"
#include "model/Konstanty.h"
#include "model/THrana.h"
#include "model/Piktogramy.h"
#include "model/TNazvyKonstant.h"
#include "model/TPlatno.h"
#include "model/ui/DialogySouboru.h"
#include "model/ui/SirkaSloupcu.h"
#include "platform/Colors.h"
#include "platform/IniStore.h"
#include "program/TStavProgramu.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/ModelJizdy.h"
#include "routing/TProfil.h"
#include "routing/Tabulka.h"
#include "routing/ui/TiskTrasy.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastaveni.h"
#include "ui_TFStopa.h"

TFStopa* FStopa = nullptr;

namespace {

constexpr std::string_view Sekce = "FStopa";

using namespace seznamygps;

// Lets the dialog read settings even when no settings object exists, by falling back on one built
// with default values. It is for reading only; the zoom methods write and therefore test FNast
// themselves.
const TFNast& Nastaveni()
{
    static const TFNast vychozi;
    return FNast ? *FNast : vychozi;
}

// Keeps the lower 24 bits and drops the top byte: 0x01FF8040 becomes 0xFF8040.
uint32_t barva(int b) { return uint32_t(b) & 0xFFFFFFu; }

// An empty title leaves out the separator too, so the document name is then just the program and
// its version.
std::string TitulekTisku(const std::string& titulek)
{
    std::string t = std::string(NazevProgramu) + " " + std::string(Verze);
    if (!titulek.empty())
        t += " : " + titulek;
    return t;
}

}  // namespace

TFStopa::TFStopa(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFStopa>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A QDialog has no menu bar of its own; the layout reserves the room for it above the content.
    layout()->setMenuBar(ui_->Menu);
    NastavVelikost(this, {582, 492}, {400, 300});
    ui_->TSTrasa->addTab(QStringLiteral(" Profil "));
    ui_->TSTrasa->addTab(QStringLiteral(" Statistika "));
    ui_->TSTrasa->setShape(QTabBar::RoundedSouth);
    ui_->TSTrasa->setExpanding(false);
    // The picture's size must not push the tabs out of the panel.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->PStred, ui_->SBProfil, ui_->LVStatistika})
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui_->TSTrasa->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui_->TSTrasa->setMinimumHeight(ui_->TSTrasa->sizeHint().height());
    NastavSloupce(ui_->LVTrack, {100, 40, 80, 80, 55, 55, 150}, {1, 2, 3, 4, 5});
    NastavSloupce(ui_->LVStatistika, {220, 400}, {});
    // The values take what the names leave.
    ui_->LVStatistika->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    RozsirSloupec(ui_->LVTrack, 2, QStringLiteral("49°24'36.00\"N"));
    RozsirSloupec(ui_->LVTrack, 3, QStringLiteral("16°30'36.00\"E"));
    RozsirSloupec(ui_->LVTrack, 4, QStringLiteral("28.12.2014"));
    RozsirSloupec(ui_->LVTrack, 5, QStringLiteral("18:28:28"));
    ui_->SOddelovac->setStretchFactor(0, 1);
    ui_->SOddelovac->setStretchFactor(1, 0);
    // The lower panel gets 180 pixels at 96 dpi, which is 225 at 120 dpi, and the point list takes
    // the rest of the height.
    ui_->SOddelovac->setSizes({height() - 180 * Ppi(this) / 96, 180 * Ppi(this) / 96});
    ui_->PuntikProfil->hide();
    // The dot lies over the picture; without this it would take the mouse events meant for the
    // profile beneath it. Its look is painted in eventFilter.
    ui_->PuntikProfil->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_->PuntikProfil->installEventFilter(this);
    ui_->IProfil->installEventFilter(this);
    ui_->SBProfil->viewport()->installEventFilter(this);
    ui_->LVTrack->viewport()->installEventFilter(this);
    // Without tracking, move events come only while a button is held, and eventFilter could not
    // tell whether the mouse is over the profile or over the list.
    ui_->IProfil->setMouseTracking(true);
    ui_->SBProfil->viewport()->setMouseTracking(true);
    ui_->LVTrack->viewport()->setMouseTracking(true);
    prubeh_ = std::make_unique<TPrubehLiskou>(ui_->Progress);
    ikonyStatistiky_ = std::make_unique<TPiktogramy>(16, TSeznamPiktogramu::Statistika);

    TPuntik.setInterval(300);
    connect(&TPuntik, &QTimer::timeout, this, &TFStopa::TPuntikTimer);
    connect(ui_->LVTrack, &QTreeWidget::itemSelectionChanged, this, &TFStopa::UmistiPuntik);
    // The other route has a different vertical scale, so the dot is placed anew after the drawing.
    // The statistics are left as they are.
    connect(ui_->CTypProfilu, &QComboBox::currentIndexChanged, this, [this] {
        VykresliProfil(false);
        UmistiPuntik();
    });
    connect(ui_->SOddelovac, &QSplitter::splitterMoved, this, [this] {
        VykresliProfil(false);
        UmistiPuntik();
    });
    // The tab index is used directly as the page index, so tabs and pages must keep the same
    // order.
    connect(ui_->TSTrasa, &QTabBar::currentChanged, ui_->PStred, &QStackedWidget::setCurrentIndex);
    connect(ui_->MUlozitJako, &QAction::triggered, this, &TFStopa::MUlozitJakoClick);
    // The export signals carry pointers to the track and its routes, which exist only while Zobraz
    // runs; hence the test of stopa_.
    connect(ui_->MExportHtml, &QAction::triggered, this, [this] {
        if (stopa_)
            emit ExportHtmlStopy(KExportu());
    });
    connect(ui_->MExportObr, &QAction::triggered, this, [this] {
        bool zmeneno = false;
        // The receiver answers through the reference, which requires a direct connection: the
        // value is read as soon as emit returns. It is then combined with the earlier one, so a
        // later export without changes does not erase it.
        if (stopa_)
            emit ExportObrStopy(KExportu(), zmeneno);
        zmenenoNastaveni_ = zmenenoNastaveni_ || zmeneno;
    });
    connect(ui_->MTiskMapy, &QAction::triggered, this, &TFStopa::MTiskMapyClick);
    connect(ui_->MTiskVyskovehoProfilu, &QAction::triggered, this, [this] { MTiskProfiluClick(false); });
    connect(ui_->MTiskRychlostnihoProfilu, &QAction::triggered, this, [this] { MTiskProfiluClick(true); });
    connect(ui_->MTiskStatistiky, &QAction::triggered, this, &TFStopa::MTiskStatistikyClick);
    connect(ui_->MZavrit, &QAction::triggered, this, &QDialog::reject);
    connect(ui_->MWptsPodleCasu, &QAction::triggered, this, &TFStopa::MWptsPodleCasuClick);
    connect(ui_->MWptsPodlePolohy, &QAction::triggered, this, &TFStopa::MWptsPodlePolohyClick);
    connect(ui_->MOdstranitBod, &QAction::triggered, this, &TFStopa::MOdstranitBodClick);
    connect(ui_->Pevenamstaacesty1, &QAction::triggered, this, &TFStopa::PrevedNaMistaACestyClick);
    RegistrujFormular(this, "FStopa_1");
}

TFStopa::~TFStopa()
{
    if (FStopa == this)
        FStopa = nullptr;
}

// Falls back on the file name without its extension for an unnamed track, and gives an empty text
// when no track is bound.
std::string TFStopa::NazevStopy() const
{
    if (!stopa_)
        return {};
    return stopa_->Nazev.empty() ? JmenoBezPripony(stopa_->Soubor) : stopa_->Nazev;
}

// Blocks until the dialog is closed. The three references are written only at the end, from fields
// that the menu actions set meanwhile; the return value repeats zmenenoNastaveni. The track must
// outlive the call.
bool TFStopa::Zobraz(TTrack* stopa, TStavProgramu& stav, const TPiktogramy* ikony, bool administrace,
                     bool& smazanBod, bool& vytvorenaMista, bool& zmenenoNastaveni)
{
    smazanBod_ = vytvorenaMista_ = zmenenoNastaveni_ = false;
    stopa_ = stopa;
    oblast_ = stav.Oblast();
    stat_ = &stav.Stat();
    ikony_ = ikony;
    nazvy_ = &stav.Nazvy();
    // The region may be null. Conversion to places and the map printout need it, so they are not
    // offered without one.
    ui_->MAdministrace->menuAction()->setVisible(administrace && oblast_);
    ui_->MTiskMapy->setEnabled(oblast_ != nullptr);
    // Exports are carried out by whoever is connected to these signals. With nobody connected the
    // menu item would do nothing, so it is disabled.
    ui_->MExportHtml->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&TFStopa::ExportHtmlStopy)));
    ui_->MExportObr->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&TFStopa::ExportObrStopy)));
    {
        // Filling the box changes its index, which would start a drawing before the routes of this
        // track exist.
        const QSignalBlocker ticho(ui_->CTypProfilu);
        ui_->CTypProfilu->clear();
        ui_->CTypProfilu->addItem(QString::fromStdString(nazvy_->TypProfilu(0)));
        ui_->CTypProfilu->addItem(QString::fromStdString(nazvy_->TypProfilu(1)));
        ui_->CTypProfilu->setCurrentIndex(0);
    }
    // The routes come before the rows, because the dot later pairs row i with node i of a route.
    VytvorTrasy();
    NaplnBody();
    ui_->LVStatistika->clear();
    ui_->TSTrasa->setCurrentIndex(0);
    // The profile needs the laid-out size: it is drawn when the window shows.
    vykreslitPriZobrazeni_ = true;
    const bool waypointy = stat_ && !stat_->Waypointy.Prazdny();
    ui_->MWptsPodleCasu->setEnabled(waypointy);
    ui_->MWptsPodlePolohy->setEnabled(waypointy);
    ui_->MOdstranitBod->setEnabled(false);
    exec();

    // The dialog object can be shown again, so nothing that refers to this track may remain: the
    // timer is stopped, and the rows, which hold addresses of its points, are cleared along with
    // the routes and the profile.
    TPuntik.stop();
    ui_->PuntikProfil->hide();
    ui_->LVTrack->clear();
    UvolniTrasy();
    profil_.reset();
    stopa_ = nullptr;
    smazanBod = smazanBod_;
    vytvorenaMista = vytvorenaMista_;
    zmenenoNastaveni = zmenenoNastaveni_;
    return zmenenoNastaveni_;
}

void TFStopa::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    if (vykreslitPriZobrazeni_) {
        // The flag is cleared first, so that size changes caused by the steps below can redraw the
        // profile. VyskaStatistiky comes last because it measures the rows that
        // VykresliProfil(true) creates.
        vykreslitPriZobrazeni_ = false;
        VykresliProfil(true);
        // Every column of the points in view, and every statistics row.
        SirkaNadpisu(ui_->LVTrack);
        RozsirProSloupce(this, ui_->LVTrack, {ui_->LVTrack});
        VyskaStatistiky();
    }
}

void TFStopa::resizeEvent(QResizeEvent* udalost)
{
    QDialog::resizeEvent(udalost);
    // A profile fitted to the panel follows its size.
    if (isVisible() && !vykreslitPriZobrazeni_) {
        VykresliProfil(false);
        UmistiPuntik();
    }
}

// Enlarges the lower panel until the statistics rows fit. With a header of 24, 12 rows of 18 and a
// frame of 1 the need is 24 + 216 + 2 = 242; a panel of 180 lacks 62.
void TFStopa::VyskaStatistiky()
{
    QTreeWidget* s = ui_->LVStatistika;
    if (s->topLevelItemCount() == 0)
        return;
    SirkaObsahu(s, 0, 400 * Ppi(this) / 96);
    // The view's own row height (public on the base class).
    const int radek = static_cast<const QAbstractItemView*>(s)->sizeHintForRow(0);
    const int potreba = s->header()->sizeHint().height() + s->topLevelItemCount() * radek + 2 * s->frameWidth();
    const int chybi = potreba - ui_->PStred->height();
    if (chybi <= 0)
        return;
    // The rows take their room from the point list, which the window then
    // gives back as far as the screen allows (the list has the splitter's
    // stretch).
    const QList<int> casti = ui_->SOddelovac->sizes();
    // The sum of both parts stays the same, so the splitter itself does not grow.
    if (casti.size() == 2)
        ui_->SOddelovac->setSizes({casti[0] - chybi, casti[1] + chybi});
    const QRect obrazovka = screen() ? screen()->availableGeometry() : QRect();
    // The window grows only by what the screen still has free: if 62 are missing and 40 are free,
    // it grows by 40. A negative remainder counts as zero, and without a known screen the full
    // amount is used.
    const int navic = obrazovka.isValid() ? std::min(chybi, std::max(0, obrazovka.height() - frameGeometry().height()))
                                          : chybi;
    resize(width(), height() + navic);
}

// Builds the height route with kind 0 and the speed route with kind 1, matching the order of the
// entries in CTypProfilu. Both are copies of the track's state, so they must be built again after
// points are deleted.
void TFStopa::VytvorTrasy()
{
    vyskova_ = PrevedStopuNaTrasu(*stopa_, 0);
    rychlostni_ = PrevedStopuNaTrasu(*stopa_, 1);
}

void TFStopa::UvolniTrasy()
{
    vyskova_.reset();
    rychlostni_.reset();
}

// Rows follow the order of the track's points, and other methods use a row number as the point's
// index. The list must therefore not be sorted or filtered.
void TFStopa::NaplnBody()
{
    QTreeWidget* s = ui_->LVTrack;
    const QSignalBlocker ticho(s);
    s->clear();
    const int zapis = Nastaveni().ZapisPolohy;
    const QString bezNazvu = QString::fromStdString(Zpravy().FStopa.Bod);
    QList<QTreeWidgetItem*> radky;
    radky.reserve(stopa_->PocetBodu());
    for (const TPlt* b : stopa_->Body) {
        auto* r = new QTreeWidgetItem(
            {b->Nazev.empty() ? bezNazvu : QString::fromStdString(b->Nazev), TextVysky(b->Vyska),
             QString::fromStdString(FormatujSouradniciBodu(*b, 1, zapis)),
             QString::fromStdString(FormatujSouradniciBodu(*b, 0, zapis)), TextData(b->Datum), TextCasu(b->Cas),
             QString::fromStdString(b->Komentar)});
        // The row keeps the point's address for Objekt. It is valid only while the point stays in
        // the track.
        r->setData(0, RoleObjektu, QVariant::fromValue(reinterpret_cast<quintptr>(b)));
        for (int k = 1; k <= 5; ++k)
            r->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
        radky.push_back(r);
    }
    // Added in one call, so a long track does not update the view for each row.
    s->addTopLevelItems(radky);
}

const TTrasa* TFStopa::ZobrazenaTrasa() const
{
    return ui_->CTypProfilu->currentIndex() == 1 ? rychlostni_.get() : vyskova_.get();
}

// Draws the chosen route into a new picture. With statistiky true it also fills the statistics
// table from the same route; the plain redraws after zooming or resizing leave that table alone.
void TFStopa::VykresliProfil(bool statistiky)
{
    const TTrasa* t = ZobrazenaTrasa();
    // A curve needs two nodes. Below that the picture and the table are emptied, and the missing
    // profil_ makes UmistiPuntik keep the dot hidden.
    if (!t || t->PocetUzlu() < 2) {
        ui_->IProfil->hide();
        ui_->LVStatistika->clear();
        statistika_ = TTabulka();
        profil_.reset();
        return;
    }
    const TFNast& n = Nastaveni();
    // The speed profile is fitted vertically at all times and ignores the fixed limits, which the
    // settings hold for heights.
    const bool rychlosti = t == rychlostni_.get();
    const bool autoY = rychlosti || n.AutoY;
    const double f = Ppi(this) / 96.0;
    profil_ = std::make_unique<TProfil>();
    profil_->NastavVolby(n.CykloZnaceniProfil, n.PesiZnaceniProfil, n.Nazev, false, false, false, true, false,
                         &n.FontProfilu, false, false, false, true);
    // With a gradient switched off the first colour is passed twice, which gives an even fill.
    profil_->NastavBarvy(n.Nebe, barva(n.BarvaNebe1), barva(n.BarevnyPrechodNebe ? n.BarvaNebe2 : n.BarvaNebe1),
                         n.Zeme, barva(n.BarvaZeme1), barva(n.BarevnyPrechodZeme ? n.BarvaZeme2 : n.BarvaZeme1),
                         barva(n.BarvaPodkladu), barva(n.BarvaMrizek), barva(n.BarvaOs), barva(n.BarvaKrivky),
                         barva(n.BarvaPodkladuNazvuProfil));
    const bool pevneMin = !rychlosti && n.MinY;
    const bool pevneMax = !rychlosti && n.MaxY;
    // No canvas exists yet: the profile first needs its options for the calculation, whose result
    // gives the size of the picture to draw on.
    profil_->NastavPlatno(nullptr, nullptr, n.AutoX, autoY, pevneMin, pevneMax, n.MrizkaX, n.MrizkaY, nullptr, f, f,
                          prubeh_.get());
    // A fitted side never needs its scroll bar, the other one always has it.
    ui_->SBProfil->setHorizontalScrollBarPolicy(n.AutoX ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    ui_->SBProfil->setVerticalScrollBarPolicy(autoY ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    // Measured after the scroll bar policies are set, since a bar that is always shown takes room
    // from the viewport.
    const QSize plocha = ui_->SBProfil->maximumViewportSize();
    const int okraj = int(40 * f);
    // A fitted side gets the visible size less a margin of 40 pixels at 96 dpi: 600 pixels leave
    // 560. The lower limit of 1 keeps the size positive in a very small window. Otherwise the
    // ratio from the settings is used.
    const double x = n.AutoX ? double(std::max(plocha.width() - okraj, 1)) : n.PomerX;
    const double y = autoY ? double(std::max(plocha.height() - okraj, 1)) : n.PomerY;
    profil_->Spocitej(t, x, y, n.HodnotaMinY, n.HodnotaMaxY);

    QImage obraz(std::max(profil_->Sirka() + okraj, 1), std::max(profil_->Vyska() + okraj, 1), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    // The profile scales its fonts by the monitor itself: the picture is 96 dpi.
    obraz.setDotsPerMeterX(3780);
    // 3780 dots per metre times 0.0254 is 96 dpi.
    obraz.setDotsPerMeterY(3780);
    {
        // The painter lives only in this block, so it has finished with the image before the image
        // is turned into a pixmap.
        QPainter p(&obraz);
        TPlatno platno(p, TDruhPlatna::Obrazovka);
        profil_->NastavPlatno(&platno, nullptr, n.AutoX, autoY, pevneMin, pevneMax, n.MrizkaX, n.MrizkaY, nullptr, f,
                              f, prubeh_.get());
        profil_->Vykresli(nullptr, obraz.width(), obraz.height(), 0, statistiky ? 80 : 100);
        // The picture outlives this drawing, the canvas does not.
        profil_->NastavPlatno(nullptr, nullptr, n.AutoX, autoY, pevneMin, pevneMax, n.MrizkaX, n.MrizkaY, nullptr, f,
                              f, nullptr);
    }
    ui_->IProfil->setPixmap(QPixmap::fromImage(obraz));
    ui_->IProfil->resize(obraz.size());
    ui_->IProfil->show();

    if (statistiky) {
        statistika_ = TTabulka();
        VytvorItinerar(*t, nullptr, *nazvy_, nullptr, statistika_, n.Nepojmenovane, false, n.ZapisPolohy,
                       prubeh_.get(), 20);
        QTreeWidget* s = ui_->LVStatistika;
        s->clear();
        for (const TRadek& r : statistika_.Radky) {
            auto* radek = new QTreeWidgetItem({QString::fromStdString(r.Bunka(0)), QString::fromStdString(r.Bunka(1))});
            // A row's picture number may lie outside the image list; such a row stays without an
            // icon.
            if (r.Ikona >= 0 && r.Ikona < ikonyStatistiky_->Pocet())
                radek->setIcon(0, QIcon(QPixmap::fromImage(ikonyStatistiky_->Obrazek(r.Ikona))));
            s->addTopLevelItem(radek);
        }
    }
    ui_->Progress->setValue(0);
}

// Places the dot for the one selected point and starts its blinking. It begins by hiding and
// stopping, so each early return leaves no dot behind. It is also the handler of selection
// changes, which is why it enables the delete action.
void TFStopa::UmistiPuntik()
{
    ui_->PuntikProfil->hide();
    ui_->PuntikProfil->setEnabled(false);
    TPuntik.stop();
    const QList<QTreeWidgetItem*> vybrane = ui_->LVTrack->selectedItems();
    ui_->MOdstranitBod->setEnabled(!vybrane.isEmpty());
    const TTrasa* t = ZobrazenaTrasa();
    if (vybrane.size() != 1 || !t || !profil_)
        return;
    const int i = ui_->LVTrack->indexOfTopLevelItem(vybrane.front());
    // The routes may have fewer nodes than the list has rows, so the index is checked against the
    // shown route.
    if (i < 0 || i >= t->PocetUzlu())
        return;
    // The distance on the horizontal axis is the sum of the edges before the node: for row 3 these
    // are edges 0, 1 and 2, and for row 0 it is zero. Null edges are skipped.
    double vzdalenost = 0;
    int k = 0;
    for (const THrana* h : *t->Hrany) {
        if (k++ >= i)
            break;
        if (h)
            vzdalenost += h->Delka;
    }
    int j = 0;
    const TUzel* misto = nullptr;
    for (const TUzel* u : *t->Uzly)
        if (j++ == i) {
            misto = u;
            break;
        }
    if (!misto)
        return;
    const QPoint bod = profil_->BodNaPixel(vzdalenost, t->VyskaMistaNaProfilu(i));
    QWidget* puntik = ui_->PuntikProfil;
    const int velikost = 10 * Ppi(this) / 96;
    puntik->resize(velikost, velikost);
    // Moves the dot's centre, not its corner, onto the curve.
    puntik->move(bod.x() - puntik->width() / 2, bod.y() - puntik->height() / 2 - 1);
    // The colours travel as widget properties, which eventFilter reads when it paints the dot.
    puntik->setProperty("stetec", barva(Nastaveni().BarvaMista));
    puntik->setProperty("pero", barva(Nastaveni().FontProfilu.Barva));
    // Enabled means that there is a dot to show. The timer tests this and not the visibility,
    // which it keeps switching itself.
    puntik->setEnabled(true);
    puntik->show();
    puntik->raise();
    ui_->SBProfil->ensureVisible(bod.x(), bod.y());
    TPuntik.start();
}

void TFStopa::TPuntikTimer()
{
    if (ui_->PuntikProfil->isEnabled())
        ui_->PuntikProfil->setVisible(!ui_->PuntikProfil->isVisible());
}

// Selects the given row numbers at once. Signals are blocked so that UmistiPuntik runs a single
// time at the end and not for each row. Numbers outside the list are skipped, and an empty vector
// just clears the selection.
void TFStopa::VyberRadky(const std::vector<int>& radky)
{
    QTreeWidget* s = ui_->LVTrack;
    {
        const QSignalBlocker ticho(s);
        s->clearSelection();
        for (const int i : radky)
            if (QTreeWidgetItem* r = s->topLevelItem(i))
                r->setSelected(true);
        if (!radky.empty())
            s->setCurrentItem(s->topLevelItem(radky.front()), 0, QItemSelectionModel::NoUpdate);
    }
    UmistiPuntik();
}

void TFStopa::MWptsPodlePolohyClick()
{
    if (!stat_)
        return;
    // The points are handed over in track order, so the indexes that come back are also row
    // numbers.
    std::vector<const TPlt*> body;
    for (const TPlt* b : stopa_->Body)
        body.push_back(b);
    VyberRadky(BodyUWaypointu(body, stat_->Waypointy));
}

void TFStopa::MWptsPodleCasuClick()
{
    if (!stat_)
        return;
    std::vector<const TPlt*> body;
    for (const TPlt* b : stopa_->Body)
        body.push_back(b);
    VyberRadky(BodyUWaypointuPodleCasu(body, stat_->Waypointy));
}

// Deletes the selected points from the track and from the list, then rebuilds what was derived
// from them. Rows and points have to lose the same entries, or the row numbers would no longer
// match the nodes.
void TFStopa::MOdstranitBodClick()
{
    QTreeWidget* s = ui_->LVTrack;
    const QList<QTreeWidgetItem*> vybrane = s->selectedItems();
    if (vybrane.isEmpty())
        return;
    int prvni = s->topLevelItemCount();
    std::unordered_set<const TPlt*> smazat;
    // The addresses are collected while the rows still exist. prvni ends as the smallest selected
    // index: 2 when rows 2 and 5 are selected.
    for (QTreeWidgetItem* r : vybrane) {
        prvni = std::min(prvni, s->indexOfTopLevelItem(r));
        smazat.insert(Objekt<TPlt>(r));
    }
    {
        const QSignalBlocker ticho(s);
        // Going from the end, a removal does not shift the rows still to be tested. Signals are
        // blocked because the routes still have the old number of nodes.
        for (int i = s->topLevelItemCount() - 1; i >= 0; --i)
            if (s->topLevelItem(i)->isSelected())
                delete s->takeTopLevelItem(i);
    }
    // The points go after their rows, so no row is left with the address of a freed point.
    stopa_->Body.SmazPokud([&smazat](const TPlt* b) { return smazat.count(b) > 0; });
    const int n = s->topLevelItemCount();
    if (n > 0) {
        const QSignalBlocker ticho(s);
        // The row that moved into the first gap is selected, or the last one when the end of the
        // list was deleted.
        QTreeWidgetItem* r = s->topLevelItem(std::min(prvni, n - 1));
        s->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
        r->setSelected(true);
    }
    // Both routes are replaced before drawing, and UmistiPuntik is called by hand because the new
    // selection was made silently.
    UvolniTrasy();
    VytvorTrasy();
    VykresliProfil(false);
    UmistiPuntik();
    smazanBod_ = true;
}

// Writes the height route, in the format chosen in the dialog; format starts as 1 and is passed by
// address so that the dialog can change it. The lent options window is used when there is one,
// otherwise a temporary one.
void TFStopa::MUlozitJakoClick()
{
    int format = 1;
    const QString soubor = VyberSouborKUlozeni(this, Zpravy().FStopa.TitulekUlozeni.c_str(),
                                               Zpravy().FStopa.FiltrUlozeni.c_str(),
                                               QString::fromStdString(stopa_->Soubor), AdresarUlozeni, &format);
    if (soubor.isEmpty())
        return;
    std::unique_ptr<TFExportGPX> vlastni;
    TFExportGPX* moznosti = moznostiGpx_;
    if (!moznosti) {
        vlastni = std::make_unique<TFExportGPX>(this);
        moznosti = vlastni.get();
    }
    ExportujTrasuDoSouboru(*vyskova_, soubor.toStdString(), format, *moznosti, *nazvy_);
}

// Hands out the dialog's own objects by pointer, without copying. A receiver may use them only
// during the signal, because deleting a point or closing the dialog frees the routes.
TStopaKExportu TFStopa::KExportu() const
{
    TStopaKExportu e;
    e.Titulek = NazevStopy();
    e.Stopa = stopa_;
    e.Trasa = vyskova_.get();
    e.RychlostniTrasa = rychlostni_.get();
    e.Statistika = &statistika_;
    return e;
}

// Returns the printer to use, or null when printing was given up. A connected host supplies the
// dialog and the printer, and may change the title through the reference; otherwise the dialog's
// own printer is used. The caller does not own the result in either case.
QPrinter* TFStopa::SpustDialogTisku(std::string& titulek, std::optional<TZalozkaNastaveni> stranka)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TFStopa::DialogTiskuStopy))) {
        bool zmeneno = false;
        QPrinter* tiskarna = nullptr;
        emit DialogTiskuStopy(titulek, stranka, tiskarna, zmeneno);
        // Whether or not the printout goes ahead.
        zmenenoNastaveni_ = zmenenoNastaveni_ || zmeneno;
        return tiskarna;
    }
    if (!tiskarna_)
        tiskarna_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PojmenujTisk(*tiskarna_, QString::fromStdString(titulek));
    QPrintDialog d(tiskarna_.get(), this);
    return d.exec() == QDialog::Accepted ? tiskarna_.get() : nullptr;
}

void TFStopa::MTiskMapyClick()
{
    if (!oblast_)
        return;
    std::string titulek = NazevStopy();
    // The title is read again after the dialog, which may have changed it.
    if (QPrinter* tiskarna = SpustDialogTisku(titulek, TZalozkaNastaveni::Mapa))
        OhlasKonecTisku(*tiskarna, TiskniMapu(*tiskarna, titulek));
}

void TFStopa::MTiskProfiluClick(bool rychlostni)
{
    std::string titulek = NazevStopy();
    if (QPrinter* tiskarna = SpustDialogTisku(titulek, TZalozkaNastaveni::Profil))
        OhlasKonecTisku(*tiskarna, TiskniProfil(*tiskarna, titulek, rychlostni));
}

// Draws the track with a map object of its own, so the map view of the main window keeps its
// position and selection. False means that nothing was printed: no region or track, or the printer
// could not be started.
bool TFStopa::TiskniMapu(QPrinter& tiskarna, const std::string& titulek)
{
    if (!oblast_ || !stopa_)
        return false;
    tiskarna.setDocName(QString::fromStdString(TitulekTisku(titulek)));
    QPainter p;
    if (!p.begin(&tiskarna))
        return false;
    TPlatno platno(p, TDruhPlatna::Tiskarna);
    const int w = platno.Sirka();
    const int h = platno.Vyska();
    // The settings' colours and widths, without what only the screen shows.
    TZobrazeniMapy z = ZobrazeniMapyZNastaveni(Nastaveni());
    // Without a font from the settings conversion, the map font of the settings is lent by
    // address.
    if (!z.Pismo)
        z.Pismo = &Nastaveni().FontMapy;
    z.PrehledOblasti = z.RezimUprav = z.ZobrazovatOznaceni = z.Media = z.AdresaWebu = false;
    z.HustotaCest = 3;
    z.Antialiasing = true;
    TMapa mapa;
    mapa.NastavZobrazeni(z);
    const auto r = [](double v) { return int(std::lround(v)); };
    // A page narrower than 2000 pixels still draws at full size.
    const double faktor = std::max(1, w / 2000);
    // The map area starts at 2.5 % of the width and 5 % of the height and takes 95 % by 90 % of
    // the page, leaving equal margins on opposite sides.
    mapa.Inicializuj(oblast_, stat_, &platno, ikony_, r(0.025 * w), r(0.05 * h), r(0.95 * w), r(0.9 * h), r(0.05 * w),
                     faktor, nullptr, nullptr, nullptr, nullptr, nullptr, prubeh_.get());
    mapa.ZobrazStopu(stopa_);
    // The track is marked as selected because the overlay mode used below is the one for the
    // selected track.
    mapa.VybranaStopa = stopa_;
    mapa.Vykresli(nullptr, nullptr, false, rezimprekryvu::VybranaStopa);
    // The four white strips cover the margins, in case roads or names reach beyond the map area.
    // They must be drawn after the map. The far strips take their size as a difference, so
    // rounding leaves no gap: for a height of 7015 the lower one starts at 6664 and is 351 high.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRect(0, 0, w, r(0.05 * h)));
    p.drawRect(QRect(0, r(0.95 * h), w, h - r(0.95 * h)));
    p.drawRect(QRect(0, 0, r(0.025 * w), h));
    p.drawRect(QRect(r(0.975 * w), 0, w - r(0.975 * w), h));
    p.end();
    ui_->Progress->setValue(0);
    return true;
}

bool TFStopa::TiskniProfil(QPrinter& tiskarna, const std::string& titulek, bool rychlostni)
{
    bool vytisteno = false;
    // The leading colons call the free function; this member has the same name and would hide it.
    // An empty result from it means that nothing was printed.
    if (const TTrasa* t = rychlostni ? rychlostni_.get() : vyskova_.get())
        vytisteno = !::TiskniProfil(tiskarna, *t, Nastaveni(), titulek, prubeh_.get()).isEmpty();
    ui_->Progress->setValue(0);
    return vytisteno;
}

void TFStopa::MTiskStatistikyClick()
{
    std::string titulek = NazevStopy();
    if (QPrinter* tiskarna = SpustDialogTisku(titulek, std::nullopt))
        OhlasKonecTisku(*tiskarna, TiskniStatistiku(*tiskarna, titulek, statistika_));
}

// Takes the points from the rows, in track order, and marks the selected ones in zlom at the same
// index. The two vectors must therefore stay equally long. Accepting closes the dialog, and Zobraz
// then reports the new places to its caller.
void TFStopa::PrevedNaMistaACestyClick()
{
    if (!oblast_ || !stopa_)
        return;
    std::vector<const TPlt*> body;
    std::vector<bool> zlom;
    for (QTreeWidgetItem* r : Radky(ui_->LVTrack)) {
        body.push_back(Objekt<TPlt>(r));
        zlom.push_back(r->isSelected());
    }
    PrevedNaMistaACesty(body, zlom, *oblast_);
    vytvorenaMista_ = true;
    accept();
}

// Zooms in by making the horizontal ratio smaller by 1.3. A step that would fall below 0.01 is
// left out entirely: 0.012 stays, since it would become about 0.0092. The ratio belongs to the
// shared settings, so it outlives this dialog.
void TFStopa::PriblizProfil()
{
    if (!FNast || FNast->PomerX / 1.3 < 0.01)
        return;
    FNast->PomerX /= 1.3;
    VykresliProfil(false);
    UmistiPuntik();
}

// The opposite step, with 1 as the upper limit: 0.8 stays, because it would become 1.04.
void TFStopa::OddalProfil()
{
    if (!FNast || FNast->PomerX * 1.3 > 1)
        return;
    FNast->PomerX *= 1.3;
    VykresliProfil(false);
    UmistiPuntik();
}

// Zooms only when the mouse was last seen over the profile and the width is not fitted to the
// panel, where the ratio has no effect.
void TFStopa::wheelEvent(QWheelEvent* udalost)
{
    const int delta = udalost->angleDelta().y();
    udalost->accept();
    if (delta == 0 || !mysNadProfilem_ || Nastaveni().AutoX || !vyskova_)
        return;
    // Every 120 units (and a remaining part) is one step.
    for (int kroku = (std::abs(delta) + 119) / 120; kroku > 0; --kroku) {
        if (delta > 0)
            PriblizProfil();
        else
            OddalProfil();
    }
    ui_->Progress->setValue(0);
}

// Watches the children for four things: the profile area changing its size, the dot having to be
// painted, the mouse moving between profile and list, and the wheel over the profile.
bool TFStopa::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The viewport can change without the window itself being resized. Nothing is drawn before the
    // first drawing in showEvent or when no track is bound.
    if (objekt == ui_->SBProfil->viewport() && udalost->type() == QEvent::Resize && stopa_ && isVisible()
        && !vykreslitPriZobrazeni_) {
        VykresliProfil(false);
        UmistiPuntik();
    }
    if (objekt == ui_->PuntikProfil && udalost->type() == QEvent::Paint) {
        QPainter p(ui_->PuntikProfil);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(bl::toQColor(ui_->PuntikProfil->property("stetec").toUInt()));
        p.setPen(bl::toQColor(ui_->PuntikProfil->property("pero").toUInt()));
        p.drawEllipse(ui_->PuntikProfil->rect().adjusted(0, 0, -1, -1));
        // The dot is finished here, so the widget's own painting must not run over it.
        return true;
    }
    if (udalost->type() == QEvent::MouseMove || udalost->type() == QEvent::Enter) {
        if (objekt == ui_->IProfil || objekt == ui_->SBProfil->viewport())
            mysNadProfilem_ = true;
        else if (objekt == ui_->LVTrack->viewport())
            mysNadProfilem_ = false;
    }
    // The scroll area would use the wheel for scrolling; the event is passed to the zoom instead
    // and ends here. With a fitted width it goes on as usual.
    if (udalost->type() == QEvent::Wheel && (objekt == ui_->IProfil || objekt == ui_->SBProfil->viewport())
        && !Nastaveni().AutoX) {
        mysNadProfilem_ = true;
        wheelEvent(static_cast<QWheelEvent*>(udalost));
        return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}

// Only the folder of the save dialog is kept; its present value is the default when the key is
// missing.
void TFStopa::NactiStav(const bl::IniStore& ini)
{
    AdresarUlozeni = QString::fromStdString(ini.readString(Sekce, "AdresarUlozeni", AdresarUlozeni.toStdString()));
}

void TFStopa::UlozStav(bl::IniStore& ini) const
{
    ini.writeString(Sekce, "AdresarUlozeni", AdresarUlozeni.toStdString());
}
