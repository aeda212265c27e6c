// The diary window's lower part: the selected trip's figures in a strip of
// labels, and its track as the elevation profile, the itinerary and the
// statistics that the route planning computes for any route.
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "diary/CasDeniku.h"
#include "export/ui/TFExport.h"
#include "diary/TDenik.h"
#include "diary/TVylet.h"
#include "diary/ui/TFDenik.h"
#include "diary/ui/TFVylet.h"
#include "gps/ui/SeznamyGps.h"
#include "model/Piktogramy.h"
#include "model/TNazvyKonstant.h"
#include "model/TPlatno.h"
#include "model/ui/PrubehListy.h"
#include "platform/Dpi.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/TProfil.h"
#include "routing/TProfilIkony.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"
#include "ui_TFDenik.h"

namespace {

// The settings in use, or a default set while FNast is null, so drawing code can read them without
// a check. The result is const; the zoom methods write the ratio through FNast and check it
// themselves.
const TFNast& Nastaveni()
{
    static const TFNast vychozi;
    return FNast ? *FNast : vychozi;
}

// Keeps the low 24 bits and drops the rest: -1 becomes 0xFFFFFF.
uint32_t barva(int b) { return uint32_t(b) & 0xFFFFFFu; }

QString q(const std::string& s) { return QString::fromStdString(s); }

// "9:05" of a time of day or a duration (its hours and minutes).
QString hodinyMinuty(double cas, bool casDne)
{
    // The text is cut at its last colon, so "9:05:30" gives "9:05". Without a colon lastIndexOf
    // returns -1 and left(-1) keeps the whole text.
    const QString t = q(casDne ? denik::CasDneNaText(cas, false) : denik::DobaNaText(cas, false));
    return t.left(t.lastIndexOf(QLatin1Char(':')));
}

// A track recorded by a GPS, not a route over a map.
bool jeStopa(const TVylet& v) { return PriponaMalymi(v.SouborVArchivu) != ".t"; }

}  // namespace

// Sets up the lower part once per window: a second call would add the three tabs and the signal
// connection again. The icon sets come first because the lists take their icon sizes from them.
void TFDenik::pripravDetail()
{
    const int ppi = seznamygps::Ppi(this);
    prubeh_ = std::make_unique<TPrubehListy>(ui_->Progress);
    ikonyItinerare_ = std::make_unique<TPiktogramy>(bl::smallIconPx(ppi));
    ikonyStatistiky_ = std::make_unique<TPiktogramy>(bl::smallIconPx(ppi), TSeznamPiktogramu::Statistika);
    ui_->TSTrasa->addTab(QStringLiteral(" Profil "));
    ui_->TSTrasa->addTab(QStringLiteral(" Itinerář "));
    ui_->TSTrasa->addTab(QStringLiteral(" Statistika "));
    ui_->TSTrasa->setShape(QTabBar::RoundedSouth);
    ui_->TSTrasa->setDrawBase(false);
    ui_->TSTrasa->setExpanding(false);
    // Connected after the tabs are in: adding the first tab changes the current index, and that
    // change should not reach zmenaZalozky.
    connect(ui_->TSTrasa, &QTabBar::currentChanged, this, &TFDenik::zmenaZalozky);

    // The diary's itinerary has no riding times.
    QTreeWidget* it = ui_->LVItinerar;
    QStringList nadpisy;
    for (const TSloupec& s : SloupceItinerare(false))
        nadpisy << q(s.Nadpis);
    it->setColumnCount(int(nadpisy.size()));
    it->setHeaderLabels(nadpisy);
    it->setIconSize(QSize(ikonyItinerare_->Sirka(), ikonyItinerare_->Vyska()));
    // The statistics have fixed column widths, while the itinerary's widths are set from the
    // settings on each fill in naplnItinerar.
    seznamygps::NastavSloupce(ui_->LVStatistika, {220, 400}, {});
    ui_->LVStatistika->setIconSize(QSize(ikonyStatistiky_->Sirka(), ikonyStatistiky_->Vyska()));

    // The strip of labels: three rows of 16 pixels.
    ui_->PVylet->setFixedHeight(50 * ppi / 96);
    for (QLabel* l : ui_->PVylet->findChildren<QLabel*>())
        l->hide();

    // When the window grows, the added height goes to the upper part; the lower part keeps its
    // own.
    ui_->SOddelovac->setStretchFactor(0, 1);
    ui_->SOddelovac->setStretchFactor(1, 0);
    // Sizes are given at 96 dpi and scaled: 424 and 180 pixels there, 636 and 270 at 144 dpi.
    ui_->SOddelovac->setSizes({604 * ppi / 96 - 180 * ppi / 96, 180 * ppi / 96});
    // With the Ignored policy the contents' size hints do not count, so a large profile picture or
    // a long list cannot force the splitter to move.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->PStred, ui_->SBProfil, ui_->LVItinerar, ui_->LVStatistika})
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui_->PDolni->setMinimumHeight(100 * ppi / 96);
    ui_->PHorni->setMinimumHeight(100 * ppi / 96);
    // The picture's size must not push the tabs out of the panel.
    ui_->TSTrasa->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The hint is taken after the tabs were added, so it covers all three captions. It also limits
    // the progress bar's height just below.
    ui_->TSTrasa->setMinimumSize(ui_->TSTrasa->sizeHint());
    ui_->Progress->setMaximumHeight(ui_->TSTrasa->sizeHint().height());
    ui_->IProfil->setAutoFillBackground(false);
    // The wheel and mouse events over the picture and around it go through eventFilter, hence
    // filters on both the label and the scroll area's viewport.
    ui_->IProfil->installEventFilter(this);
    ui_->SBProfil->viewport()->installEventFilter(this);
    for (QTreeWidget* s : {ui_->LVVylety, ui_->LVItinerar, ui_->LVStatistika}) {
        // A list's mouse events arrive at its viewport and its key events at the list itself, so
        // both are filtered. Tracking delivers moves without a pressed button.
        s->viewport()->installEventFilter(this);
        s->viewport()->setMouseTracking(true);
        s->installEventFilter(this);
    }
    ui_->IProfil->setMouseTracking(true);
    ui_->SBProfil->viewport()->setMouseTracking(true);
    VymazDetail();
}

// Tabs and pages share one order: 0 profile, 1 itinerary, 2 statistics. The clamp turns the -1 of
// a bar without a current tab into 0.
void TFDenik::zmenaZalozky(int zalozka) { ui_->PStred->setCurrentIndex(std::clamp(zalozka, 0, 2)); }

// --- selection -----------------------------------------------------------------------

void TFDenik::LVVyletySelectItem(bool odEditoru, bool zmenaTrasy)
{
    // Off until a track is known to be loaded; either branch at the end of the method switches
    // them on again.
    for (QAction* a : {ui_->MOtevritTrasu, ui_->BOtevritTrasu, ui_->Otevrittrasu1})
        a->setEnabled(false);
    TVylet* v = vybranyVylet();
    // Editing needs the trip editor's window as well as a selection. Deleting needs just the
    // selection, so its two actions are set again below.
    for (QAction* a : {ui_->MUpravit, ui_->BUpravit, ui_->MSmazat, ui_->BSmazat})
        a->setEnabled(v != nullptr && FVylet);
    ui_->MSmazat->setEnabled(v != nullptr);
    ui_->BSmazat->setEnabled(v != nullptr);
    if (!v) {
        ui_->MExportOnLine->setEnabled(false);
        ui_->BExportOnLine->setEnabled(false);
        zapomenVylet();
        return;
    }
    // Compared before the pointer is overwritten on the next line; afterwards every selection
    // would look unchanged.
    const bool jinyVylet = v != zobrazenyVylet_;
    zobrazenyVylet_ = v;
    // The on-line diary takes routes over the map; its window comes later.
    const bool onLine = FExport && !v->SouborVArchivu.empty() && !jeStopa(*v);
    ui_->MExportOnLine->setEnabled(onLine);
    ui_->BExportOnLine->setEnabled(onLine);
    // Refreshed even when the track is kept, since the editor may have changed the figures alone.
    zobrazPopisky(*v);
    // The loaded route is kept when the editor returned the same trip with its track unchanged. A
    // trip without a loaded route is tried again each time.
    if (!odEditoru || zmenaTrasy || !trasaVyletu_ || jinyVylet) {
        ZobrazTrasuVyletu(*v, false, prubeh_.get());
    } else {
        for (QAction* a : {ui_->MOtevritTrasu, ui_->BOtevritTrasu, ui_->Otevrittrasu1})
            a->setEnabled(true);
    }
}

void TFDenik::skryjPopisky()
{
    for (QLabel* l : ui_->PVylet->findChildren<QLabel*>())
        l->hide();
}

void TFDenik::zobrazPopisky(const TVylet& v)
{
    const int ppi = seznamygps::Ppi(this);
    const auto px = [ppi](int x) { return x * ppi / 96; };
    const int radky[3] = {px(2), px(18), px(34)};
    // Places a caption with its value behind it and returns where the next pair starts. At 96 dpi,
    // x = 3 with a caption 40 wide puts the value at 46; a value 60 wide then gives 116.
    const auto polozka = [&](QLabel* popisek, QLabel* hodnota, const QString& text, int x, int radek) {
        hodnota->setText(text);
        // Both labels are sized before they are moved, because the value's place and the returned
        // x depend on their widths.
        popisek->adjustSize();
        hodnota->adjustSize();
        popisek->move(x, radky[radek]);
        hodnota->move(popisek->x() + popisek->width() + px(3), radky[radek]);
        popisek->show();
        hodnota->show();
        return hodnota->x() + hodnota->width() + px(10);
    };
    // The pairs without a value are skipped below, so those left from the previous trip must be
    // hidden first.
    skryjPopisky();

    QString datum = q(denik::DatumNaText(v.Datum));
    // Both times at zero mean that none were entered, and the date stands alone. A ride from
    // midnight to 1:30 still shows both.
    if (v.Od != 0 || v.Do != 0)
        datum += ", " + hodinyMinuty(v.Od, true) + " - " + hodinyMinuty(v.Do, true);
    // Zero means no weather or wind was chosen. The separator is added just when both are present,
    // so wind alone does not begin with a comma.
    QString pocasi = v.Pocasi > 0 ? q(nazvy_->Pocasi(v.Pocasi)).toLower() : QString();
    if (v.Vitr > 0)
        pocasi += (pocasi.isEmpty() ? QString() : QStringLiteral(", ")) + q(nazvy_->Vitr(v.Vitr)).toLower();

    int x = polozka(ui_->LNazev2, ui_->LNazev, q(v.Nazev), px(3), 0);
    x = polozka(ui_->LDatum2, ui_->LDatum, datum, x, 0);
    if (!pocasi.isEmpty())
        x = polozka(ui_->LPocasi2, ui_->LPocasi, pocasi, x, 0);
    // Last in its row, so the returned position is not needed.
    if (!v.Kolo.empty())
        polozka(ui_->LKolo2, ui_->LKolo, q(v.Kolo), x, 0);
    if (!v.Poznamka.empty())
        polozka(ui_->LPopis2, ui_->LPopis, q(v.Poznamka), px(3), 1);

    const auto cislo = [](double h, int desetin) { return q(bl::formatRounded(h, desetin)); };
    // The third row in display order: h decides whether a pair is shown, text is what it shows. A
    // new figure needs one line here and its two labels in the form.
    const struct {
        QLabel* popisek;
        QLabel* hodnota;
        double h;
        QString text;
    } treti[] = {
        {ui_->LDst2, ui_->LDst, v.Delka, cislo(v.Delka, 0)},
        {ui_->LAvs2, ui_->LAvs, v.PrumernaRychlost, cislo(v.PrumernaRychlost, 1)},
        {ui_->LCas2, ui_->LCas, v.Cas, hodinyMinuty(v.Cas, false)},
        {ui_->LNahoru2, ui_->LNahoru, v.NastVyska, cislo(v.NastVyska, 0)},
        {ui_->LDolu2, ui_->LDolu, v.SjetaVyska, cislo(v.SjetaVyska, 0)},
        {ui_->LKadence2, ui_->LKadence, v.Kadence, cislo(v.Kadence, 1)},
        {ui_->LEnergie2, ui_->LEnergie, v.Energie, cislo(v.Energie, 0)},
        {ui_->LPrumTep2, ui_->LPrumTep, v.PrumTep, cislo(v.PrumTep, 1)},
        {ui_->LMaxTep2, ui_->LMaxTep, v.MaxTep, cislo(v.MaxTep, 1)},
        {ui_->LNizkyTep2, ui_->LNizkyTep, v.CasNizkehoTepu, hodinyMinuty(v.CasNizkehoTepu, false)},
        {ui_->LStredniTep2, ui_->LStredniTep, v.CasStrednihoTepu, hodinyMinuty(v.CasStrednihoTepu, false)},
        {ui_->LVysokyTep2, ui_->LVysokyTep, v.CasVysokehoTepu, hodinyMinuty(v.CasVysokehoTepu, false)},
    };
    x = px(3);
    // A figure of zero or less takes no room; the next one moves into its place.
    for (const auto& p : treti)
        if (p.h > 0)
            x = polozka(p.popisek, p.hodnota, p.text, x, 2);
}

// --- the track --------------------------------------------------------------------------

void TFDenik::VymazDetail()
{
    // Empties the widgets alone: the loaded route, its region and the shown trip stay. A tiny
    // picture in the dark palette colour replaces the profile.
    QPixmap prazdny(10, 10);
    prazdny.fill(ui_->SBProfil->palette().color(QPalette::Dark));
    ui_->IProfil->setPixmap(prazdny);
    ui_->IProfil->resize(10, 10);
    ui_->LVItinerar->clear();
    ui_->LVStatistika->clear();
}

void TFDenik::zapomenVylet()
{
    skryjPopisky();
    VymazDetail();
    // The route goes before its region, the same order in which the members are destroyed.
    trasaVyletu_.reset();
    oblastVyletu_.reset();
    souborVyletu_.clear();
    // This pointer does not own the trip, so it has to be cleared before the diary deletes it. A
    // null here also makes the next selection count as another trip.
    zobrazenyVylet_ = nullptr;
    for (QAction* a : {ui_->MOtevritTrasu, ui_->BOtevritTrasu, ui_->Otevrittrasu1})
        a->setEnabled(false);
}

void TFDenik::ZobrazTrasuVyletu(const TVylet& vylet, bool spojitOblasti, bl::ProgressSink* postup)
{
    // Cleared before reading, so a trip whose track is missing or cannot be read does not show the
    // previous one's.
    VymazDetail();
    for (QAction* a : {ui_->MOtevritTrasu, ui_->BOtevritTrasu, ui_->Otevrittrasu1})
        a->setEnabled(false);
    // Fills the region and the route through the references and returns the name of the extracted
    // file. The route decides what follows: without it the actions stay disabled.
    souborVyletu_ = denik_->OtevriSouborVyletu(vylet, stat_, oblastVyletu_, trasaVyletu_, spojitOblasti,
                                               Nastaveni().SlozkaMap, postup);
    if (trasaVyletu_) {
        // A fitted profile takes its size from the panel, which has no final size while the window
        // is hidden; the flag leaves the drawing for when it is shown.
        if (isVisible())
            VykresliProfil(100);
        else
            vykreslitPriZobrazeni_ = true;
        for (QAction* a : {ui_->MOtevritTrasu, ui_->BOtevritTrasu, ui_->Otevrittrasu1})
            a->setEnabled(true);
    }
    if (postup)
        postup->setPosition(0);
}

void TFDenik::VykresliProfil(int podil)
{
    // Draws the profile and refills both lists from the loaded route. Of the progress share podil,
    // half goes to the drawing and half to the tables: 100 gives 50 and 50.
    const TTrasa* t = trasaVyletu_.get();
    if (!t || !zobrazenyVylet_)
        return;
    const TFNast& n = Nastaveni();
    const bool stopa = jeStopa(*zobrazenyVylet_);
    const int ppi = seznamygps::Ppi(this);
    const double f = ppi / 96.0;
    TProfil profil;
    // A recorded track is drawn without road types and with the curve on, whatever the settings
    // say for routes.
    profil.NastavVolby(n.CykloZnaceniProfil, n.PesiZnaceniProfil, n.Nazev, n.CyklisteVitaniProfil, n.TypMista,
                       stopa ? false : n.TypCesty, stopa ? true : n.Krivka, n.PodkladNazvuProfil, &n.FontProfilu,
                       false, false, false, true);
    // With a gradient switched off its second colour repeats the first, which gives an even fill.
    profil.NastavBarvy(n.Nebe, barva(n.BarvaNebe1), barva(n.BarevnyPrechodNebe ? n.BarvaNebe2 : n.BarvaNebe1), n.Zeme,
                       barva(n.BarvaZeme1), barva(n.BarevnyPrechodZeme ? n.BarvaZeme2 : n.BarvaZeme1),
                       barva(n.BarvaPodkladu), barva(n.BarvaMrizek), barva(n.BarvaOs), barva(n.BarvaKrivky),
                       barva(n.BarvaPodkladuNazvuProfil));
    // No canvas yet: the picture's size is known only after Spocitej, so the scales are set first
    // and the canvas is passed once the image exists.
    profil.NastavPlatno(nullptr, nullptr, n.AutoX, n.AutoY, n.MinY, n.MaxY, n.MrizkaX, n.MrizkaY, nullptr, f, f,
                        prubeh_.get());
    // A fitted side never needs its scroll bar, the other one always has it
    // (and the fitted side fits beside it).
    ui_->SBProfil->setHorizontalScrollBarPolicy(n.AutoX ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    ui_->SBProfil->setVerticalScrollBarPolicy(n.AutoY ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    // Read after the policies above, because a bar that is always shown takes its room from this
    // size.
    const QSize plocha = ui_->SBProfil->maximumViewportSize();
    const int okraj = int(40 * f);
    // A fitted side is given in pixels without the margin, otherwise the zoom ratio is passed. At
    // 96 dpi a viewport 800 wide gives 760, and the margin of 40 is added back to the picture. A
    // panel narrower than the margin gives 1.
    const double x = n.AutoX ? double(std::max(plocha.width() - okraj, 1)) : n.PomerX;
    const double y = n.AutoY ? double(std::max(plocha.height() - okraj, 1)) : n.PomerY;
    profil.Spocitej(t, x, y, n.HodnotaMinY, n.HodnotaMaxY);

    // At least one pixel each way, as a painter cannot work on an empty image.
    QImage obraz(std::max(profil.Sirka() + okraj, 1), std::max(profil.Vyska() + okraj, 1), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    // The profile scales its fonts by the monitor itself: the picture is 96 dpi.
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    {
        // The block ends the painter before the image is converted to a pixmap.
        QPainter p(&obraz);
        TPlatno platno(p, TDruhPlatna::Obrazovka);
        const TIkonyMistProfilu ikony(bl::smallIconPx(ppi));
        profil.NastavPlatno(&platno, nullptr, n.AutoX, n.AutoY, n.MinY, n.MaxY, n.MrizkaX, n.MrizkaY, nullptr, f, f,
                            prubeh_.get());
        profil.Vykresli(&ikony, obraz.width(), obraz.height(), 0, podil / 2);
        // The profile outlives the canvas, so its pointer is taken back before the canvas goes out
        // of scope.
        profil.NastavPlatno(nullptr, nullptr, n.AutoX, n.AutoY, n.MinY, n.MaxY, n.MrizkaX, n.MrizkaY, nullptr, f, f,
                            nullptr);
    }
    ui_->IProfil->setPixmap(QPixmap::fromImage(obraz));
    ui_->IProfil->resize(obraz.size());

    // A recorded track has a profile and statistics, but no itinerary.
    TTabulka itinerar, statistika;
    itinerar.Sloupce = SloupceItinerare(false);
    statistika.Sloupce = SloupceStatistiky();
    // For a recorded track the itinerary table keeps its columns but gets no rows, so
    // naplnItinerar leaves that list empty.
    VytvorItinerar(*t, stopa ? nullptr : &itinerar, *nazvy_, nullptr, statistika, n.Nepojmenovane, n.AutoNazev,
                   n.ZapisPolohy, prubeh_.get(), podil / 2);
    naplnItinerar(itinerar, statistika);
    ui_->Progress->setValue(0);
}

void TFDenik::naplnItinerar(const TTabulka& itinerar, const TTabulka& statistika)
{
    const auto ikona = [](const TPiktogramy& p, int i) {
        return i >= 0 && p.MaObrazek(i) ? QIcon(QPixmap::fromImage(p.Obrazek(i))) : QIcon();
    };
    // A row without a picture keeps the place of one, so captions align.
    QPixmap prazdna(ikonyItinerare_->Sirka(), ikonyItinerare_->Vyska());
    prazdna.fill(Qt::transparent);
    const auto napln = [&](QTreeWidget* s, const TTabulka& tabulka, const TPiktogramy& p) {
        // Repainting is held back while the rows are replaced, and they are added in one call
        // rather than one by one.
        s->setUpdatesEnabled(false);
        s->clear();
        QList<QTreeWidgetItem*> radky;
        for (const TRadek& r : tabulka.Radky) {
            auto* polozka = new QTreeWidgetItem;
            // Bounded by both the row's cells and the list's columns, as either may be fewer.
            for (int j = 0; j < r.PocetBunek() && j < s->columnCount(); ++j) {
                polozka->setText(j, q(r.Bunka(j)));
                // The first column shows the row's icon, the others their own cell's. A negative
                // number or one without a picture gives an empty icon.
                const QIcon i = ikona(p, j == 0 ? r.Ikona : r.IkonaBunky(j));
                if (!i.isNull())
                    polozka->setIcon(j, i);
                else if (j == 0)
                    polozka->setIcon(j, QIcon(prazdna));
            }
            radky << polozka;
        }
        // From here the list owns the items; its next clear deletes them.
        s->addTopLevelItems(radky);
        s->setUpdatesEnabled(true);
    };
    napln(ui_->LVItinerar, itinerar, *ikonyItinerare_);
    napln(ui_->LVStatistika, statistika, *ikonyStatistiky_);

    // The itinerary's columns as the settings choose them for the main window.
    const TFNast& n = Nastaveni();
    const int ppi = seznamygps::Ppi(this);
    for (int j = 0; j < itinerar.PocetSloupcu() && j < ui_->LVItinerar->columnCount(); ++j) {
        // The settings are indexed by the column's own number, not its position. A negative number
        // becomes a huge size_t and is skipped by the range check.
        const size_t c = size_t(itinerar.Sloupce[size_t(j)].Cislo);
        if (c >= n.Sloupec.size())
            continue;
        ui_->LVItinerar->setColumnHidden(j, !n.Sloupec[c]);
        // A stored width of zero or less means the default one. Widths are kept for 96 dpi: 80
        // becomes 120 at 144 dpi.
        const int sirka = n.SirkaSloupce[c] > 0 ? n.SirkaSloupce[c] : SirkaSloupceItinerare(int(c));
        ui_->LVItinerar->setColumnWidth(j, sirka * ppi / 96);
    }
}

// --- the profile's zoom ----------------------------------------------------------------

bool TFDenik::kolecko(int delta)
{
    // The wheel zooms when the pointer is over the profile, a route is loaded and the width is not
    // fitted, since a fitted width ignores PomerX. False tells that nothing was zoomed.
    if (delta == 0 || !nadProfilem_ || Nastaveni().AutoX || !trasaVyletu_)
        return false;
    // Every started 120 units is one step.
    for (int kroku = (std::abs(delta) + 119) / 120; kroku > 0; --kroku) {
        // A delta of 120 makes one step, 130 makes two and -15 one step out. Each step redraws the
        // profile, and one past the limit does nothing.
        if (delta > 0)
            PriblizProfil();
        else
            OddalProfil();
    }
    return true;
}

void TFDenik::PriblizProfil()
{
    // A step that would take the ratio below 0.01 is refused whole, not shortened: 0.012 stays,
    // while 0.5 becomes about 0.385.
    if (!FNast || FNast->PomerX / 1.3 < 0.01)
        return;
    // The ratio lives in the shared settings, so the zoom carries over to the next trip shown.
    FNast->PomerX /= 1.3;
    VykresliProfil(100);
}

void TFDenik::OddalProfil()
{
    // The upper limit is 1: from 0.7 a step gives 0.91, but from 0.8 it would give 1.04 and is
    // refused.
    if (!FNast || FNast->PomerX * 1.3 > 1)
        return;
    FNast->PomerX *= 1.3;
    VykresliProfil(100);
}
