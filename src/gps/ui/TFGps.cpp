/*
 * Loads GPS files on a worker and shows their tracks, routes and waypoints in three lists and on
 * the map view lent by the program state. OtevriSoubory starts the load; ThreadTerminated takes
 * its result, moves the records into the catalogue Stat and adds a row for each. A row keeps the
 * address of its catalogue record, so selecting, sorting and deleting go from row to record, and
 * the two have to disappear together. Zobraz must bind the state before a load, because without
 * Stat the result is dropped.
 */
#include "gps/ui/TFGps.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QTreeWidget>

#include "gpsdata/TTrack.h"
#include "gps/ui/SeznamyGps.h"
#include "gps/ui/TFStopa.h"
#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "program/TStavProgramu.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/TUkazateleNaUzly.h"
#include "model/ui/RazeniSloupcu.h"
#include "model/ui/SirkaSloupcu.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "platform/Worker.h"
#include "regions/TStat.h"
#include "settings/TFNast.h"
#include "ui_TFGps.h"

TFGps* FGps = nullptr;

namespace {

constexpr std::string_view Sekce = "FGps";
// The page order of PCGpx. ThreadTerminated also uses these numbers as indexes into its arrays of
// three counts, so they must stay 0, 1 and 2.
constexpr int ZalozkaStopy = 0, ZalozkaTrasy = 1, ZalozkaBody = 2;

using namespace seznamygps;

}  // namespace

// --- window ---------------------------------------------------------------------------

TFGps::TFGps(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFGps>())
{
    ui_->setupUi(this);
    // Above the main window only: a modal dialog of the program stays above it.
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(false);
    NastavVelikost(this, {392, 187}, {320, 150});
    for (QTreeWidget* s : {ui_->LVTracks, ui_->LVRoutes}) {
        NastavSloupce(s, {100, 0, 55, 55, 100}, {1, 2, 3});
        s->installEventFilter(this);
    }
    NastavSloupce(ui_->LVWpts, {90, 40, 70, 70, 55, 55, 90}, {1, 2, 3, 4, 5});
    ui_->LVWpts->installEventFilter(this);
    // Date and time sit in neighbouring columns, but at different places: a track or route row is
    // name, point count, date, time, file, while a waypoint row is name, height, latitude,
    // longitude, date, time, file. Hence 2 and 3 for the first two lists, 4 and 5 for the third.
    for (QTreeWidget* s : {ui_->LVTracks, ui_->LVRoutes, ui_->LVWpts}) {
        const int datum = s == ui_->LVWpts ? 4 : 2;
        RozsirSloupec(s, datum, QStringLiteral("28.12.2014"));
        RozsirSloupec(s, datum + 1, QStringLiteral("18:28:28"));
    }
    RozsirSloupec(ui_->LVWpts, 2, QStringLiteral("49°24'36.00\"N"));
    RozsirSloupec(ui_->LVWpts, 3, QStringLiteral("16°30'36.00\"E"));
    // Key presses go to the child that has the focus, so the buttons need the filter as well as
    // the lists for the window's keys to work from them.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->BNovy, ui_->BNacist, ui_->BOdstranit, ui_->BDetail})
        w->installEventFilter(this);

    for (QTreeWidget* s : {ui_->LVTracks, ui_->LVRoutes, ui_->LVWpts}) {
        connect(s, &QTreeWidget::itemSelectionChanged, this, [this, s] { LVTracksSelectItem(s); });
        connect(s->header(), &QHeaderView::sectionClicked, this, [this, s](int k) { SeradSeznam(s, k); });
    }
    // Only tracks and routes have a detail window, so a double click in the waypoint list is not
    // connected.
    for (QTreeWidget* s : {ui_->LVTracks, ui_->LVRoutes})
        connect(s, &QTreeWidget::itemDoubleClicked, this, [this] { BDetailClick(); });
    connect(ui_->PCGpx, &QTabWidget::currentChanged, this, [this] { PCGpxChange(); });
    // The empty name makes OtevriSoubory ask for the files in its dialog.
    connect(ui_->BNacist, &QPushButton::clicked, this, [this] { OtevriSoubory({}); });
    connect(ui_->BOdstranit, &QPushButton::clicked, this, &TFGps::BOdstranitClick);
    connect(ui_->BNovy, &QPushButton::clicked, this, &TFGps::BNovyClick);
    connect(ui_->BDetail, &QPushButton::clicked, this, &TFGps::BDetailClick);
    // A newly loaded language brings captions without counts; ObnovZalozky puts the counts back.
    connect(&TRegistrFormularu::Registr(), &TRegistrFormularu::JazykNacten, this, &TFGps::ObnovZalozky);
    nacitani_ = new bl::Worker(this);
    nacitani_->setObjectName(QStringLiteral("WNacteni"));
    RegistrujFormular(this, "FGps_1");
}

TFGps::~TFGps()
{
    // Set first, so that a late call of ThreadTerminated or LVTracksSelectItem returns without
    // touching the lists. The worker is a child of the window and would otherwise be deleted by
    // the QObject base, which runs after ui_ has already been destroyed.
    niceni_ = true;
    // A running load is stopped and waited for; its files are not shown.
    delete nacitani_;
    if (FGps == this)
        FGps = nullptr;
}

// Can be called again for a window that was only hidden: it replaces the lent pointers and raises
// the window. The actions stay the caller's and may be null.
void TFGps::Zobraz(TStavProgramu& stav, QAction* polozka, QAction* tlacitko, QAction* ulozitOblast,
                   QAction* tlacitkoUlozit, const TPiktogramy* ikony)
{
    Navaz(stav, this, [this] { UvolniMapu(); });
    Nazvy = &stav.Nazvy();
    PolozkaGps = polozka;
    TlacitkoGps = tlacitko;
    UlozitOblast = ulozitOblast;
    TlacitkoUlozit = tlacitkoUlozit;
    Ikony = ikony;
    OznacOtevreni(PolozkaGps, TlacitkoGps, true);
    show();
    raise();
}

// True means that a load is running, not that something was read; the outcome comes later through
// ThreadTerminated and the signal NacteniSkonceno. A call during a load changes nothing and its
// file name is not queued.
bool TFGps::OtevriSoubory(const std::string& soubor)
{
    if (Nacita())
        return true;
    std::vector<std::string> soubory;
    if (soubor.empty()) {
        const QStringList zvolene = VyberSoubory(this, Zpravy().FGps.TitulekOtevreni.c_str(),
                                                   Zpravy().FGps.FiltrOtevreni.c_str(), AdresarOtevreni, true);
        if (zvolene.isEmpty())
            return false;
        for (const QString& s : zvolene)
            soubory.push_back(s.toStdString());
    } else {
        if (!QFileInfo(QString::fromStdString(soubor)).isFile())
            return false;
        soubory.push_back(soubor);
    }
    // The job gets its own copy of what it needs of the settings.
    std::optional<TVyskovaSluzba> vysky;
    // Without settings the optional stays empty, and the job then passes a null height service to
    // the reader.
    if (FNast)
        vysky = TVyskovaSluzba::ZNastaveni(*FNast);
    // Kept in the window because ThreadTerminated needs the number of files for its progress
    // steps.
    pocetSouboru_ = int(soubory.size());
    struct TNactene {
        std::vector<TNactenySoubor> Soubory;
        bool Zruseno = false;
    };
    // The first function is the job and captures only its own values, no pointer to the window.
    // The second takes the finished result, the third the text of an error. The job is mutable
    // because it writes the cancel flag into its copy of the height service.
    nacitani_->start(
        [soubory = std::move(soubory), vysky = std::move(vysky)](bl::WorkerContext& c) mutable {
            // The service and the reader share one cancel flag, so a cancelled load can stop in
            // either of them.
            if (vysky)
                vysky->Zruseno = c.cancelFlag();
            TNactene n;
            n.Soubory = NactiSouboryGps(soubory, vysky ? &*vysky : nullptr, c.cancelFlag());
            n.Zruseno = c.cancelled();
            return n;
        },
        [this](TNactene n) { ThreadTerminated(std::move(n.Soubory), n.Zruseno); },
        [this](const std::string& chyba) {
            // A failed job ends like a cancelled one: the bar returns to zero and NacteniSkonceno
            // is emitted before the error is reported.
            ThreadTerminated({}, true);
            OhlasChybuPrace(chyba);
        });
    return true;
}

bool TFGps::Nacita() const { return nacitani_->isRunning(); }

void TFGps::ZrusNacitani(bool cekat)
{
    // Without waiting, the load ends as cancelled and lists nothing;
    // waiting, it is dropped at once.
    if (cekat)
        nacitani_->abandon();
    else
        nacitani_->cancel();
}

void TFGps::NastavPrubeh(int pozice)
{
    if (Prubeh)
        Prubeh->setPosition(pozice);
}

// Used for tracks and for routes. Both kinds go into the same catalogue list Stat->Stopy, and only
// the tree widget given here tells them apart afterwards. The records in zdroj are left
// moved-from, so the caller must not read them again.
void TFGps::PridejStopy(TTracks& zdroj, QTreeWidget* seznam, const std::string& bezNazvu, const std::string& soubor)
{
    for (TTrack* t : zdroj) {
        // The window owns what it read: the records move into the catalogue.
        TTrack* s = Stat->Stopy.Pridej(std::make_unique<TTrack>(std::move(*t)));
        // A track without points has no first point; its date and time cells stay empty.
        const TPlt* prvni = s->Body.Prvni();
        PridejRadek(seznam,
                    {QString::fromStdString(s->Nazev.empty() ? bezNazvu : s->Nazev), QString::number(s->PocetBodu()),
                     prvni ? TextData(prvni->Datum) : QString(), prvni ? TextCasu(prvni->Cas) : QString(),
                     QString::fromStdString(soubor)},
                    s);
    }
}

// Ends a load in the window, whatever its result. Each path resets the bar and emits
// NacteniSkonceno, so a listener hears of a dropped load too.
void TFGps::ThreadTerminated(std::vector<TNactenySoubor> vysledek, bool zruseno)
{
    // Closed while loading, or no catalogue to show them in: nothing is listed.
    if (niceni_ || !Stat || zruseno) {
        NastavPrubeh(0);
        emit NacteniSkonceno();
        return;
    }

    const TZpravy& z = Zpravy();
    // The row counts before the load. New rows are appended, so the differences taken below give
    // the number of new rows and where they begin.
    const int pred[3] = {ui_->LVTracks->topLevelItemCount(), ui_->LVRoutes->topLevelItemCount(),
                         ui_->LVWpts->topLevelItemCount()};
    const int zapis = FNast ? FNast->ZapisPolohy : 2;
    // One line for every file that gave nothing or stopped short.
    std::string hlaseni;
    bool chyba = false;
    int n = 0;
    for (TNactenySoubor& soubor : vysledek) {
        ++n;
        // A message does not exclude data: a file that stopped short is reported and its records
        // are still listed below. The box becomes an error as soon as one file failed outright,
        // otherwise it is a warning.
        if (const std::string zprava = ZpravaCteni(soubor.Soubor, soubor.Vysledek); !zprava.empty()) {
            hlaseni += (hlaseni.empty() ? "" : "\n") + zprava;
            chyba = chyba || !soubor.Vysledek;
        }
        if (!soubor.Gpx)
            continue;
        TGpx& gpx = *soubor.Gpx;
        PridejStopy(*gpx.Stopy, ui_->LVTracks, z.FGps.Stopa, gpx.Nazev);
        PridejStopy(*gpx.Trasy, ui_->LVRoutes, z.FGps.Trasa, gpx.Nazev);
        // Waypoints are moved in the same way, into Stat->Waypointy, and the row gets the address
        // of the record in the catalogue, not the one in the file's result.
        for (TWpt* w : *gpx.Waypointy) {
            TWpt* k = Stat->Waypointy.Pridej(std::make_unique<TWpt>(std::move(*w)));
            PridejRadek(ui_->LVWpts,
                        {QString::fromStdString(k->Nazev.empty() ? z.FGps.Bod : k->Nazev), TextVysky(k->Vyska),
                         QString::fromStdString(FormatujSouradniciBodu(*k, 1, zapis)),
                         QString::fromStdString(FormatujSouradniciBodu(*k, 0, zapis)), TextData(k->Datum),
                         TextCasu(k->Cas), QString::fromStdString(gpx.Nazev)},
                        k);
        }
        // With a maximum of 100 and three files the bar goes to 33, 66 and 100. The product is
        // formed as long long so that a large maximum times n cannot overflow int.
        if (Prubeh && pocetSouboru_ > 0)
            NastavPrubeh(int(static_cast<long long>(Prubeh->maximum()) * n / pocetSouboru_));
    }
    // Frees the emptied records of the files now, before the message box may hold this method up.
    vysledek.clear();

    const int nove[3] = {ui_->LVTracks->topLevelItemCount() - pred[0], ui_->LVRoutes->topLevelItemCount() - pred[1],
                         ui_->LVWpts->topLevelItemCount() - pred[2]};
    // The user should see something that was just read. The current tab stays when it gained rows;
    // otherwise the first other tab with new rows is opened. On the tracks tab with no new track,
    // no new route and three new waypoints, the waypoints tab is chosen.
    if (nove[0] + nove[1] + nove[2] > 0) {
        ui_->BNovy->setEnabled(true);
        int zalozka = ui_->PCGpx->currentIndex();
        if (nove[zalozka] == 0) {
            static constexpr int dalsi[3][2] = {{ZalozkaTrasy, ZalozkaBody},
                                                {ZalozkaStopy, ZalozkaBody},
                                                {ZalozkaStopy, ZalozkaTrasy}};
            for (const int k : dalsi[zalozka])
                if (nove[k] > 0) {
                    zalozka = k;
                    break;
                }
            ui_->PCGpx->setCurrentIndex(zalozka);
        }
        QTreeWidget* s = SeznamZalozky(zalozka);
        s->clearSelection();
        // The first new row: with 5 rows of which 2 are new it is row 3.
        const int prvni = s->topLevelItemCount() - nove[zalozka];
        if (prvni < s->topLevelItemCount()) {
            // The current item is set without touching the selection, and setSelected then selects
            // it. Signals are not blocked here, so this selection runs LVTracksSelectItem, which
            // draws the new record on the map.
            s->setCurrentItem(s->topLevelItem(prvni), 0, QItemSelectionModel::NoUpdate);
            s->topLevelItem(prvni)->setSelected(true);
        }
    }
    ObnovZalozky();
    // Names as long as they come, within reason, and the window wide
    // enough for the columns again.
    for (QTreeWidget* s : {ui_->LVTracks, ui_->LVRoutes, ui_->LVWpts})
        SirkaObsahu(s, 0, 250 * Ppi(this) / 96);
    if (isVisible())
        RozsirProSloupce(this, SeznamZalozky(ui_->PCGpx->currentIndex()), {ui_->LVTracks, ui_->LVRoutes, ui_->LVWpts});
    NastavPrubeh(0);
    if (!hlaseni.empty())
        bl::showMessage(hlaseni, chyba ? bl::MessageKind::Error : bl::MessageKind::Warning);
    emit NacteniSkonceno();
}

int TFGps::PocetRadku() const
{
    return ui_->LVTracks->topLevelItemCount() + ui_->LVRoutes->topLevelItemCount() + ui_->LVWpts->topLevelItemCount();
}

QTreeWidget* TFGps::SeznamZalozky(int zalozka) const
{
    return zalozka == ZalozkaStopy ? ui_->LVTracks : zalozka == ZalozkaTrasy ? ui_->LVRoutes : ui_->LVWpts;
}

QTreeWidget* TFGps::AktivniSeznam() const { return SeznamZalozky(ui_->PCGpx->currentIndex()); }

// Rebuilds the captions from their present text: an old count is cut off at the first bracket and
// the new one added, so "Name (3)" becomes "Name (5)", or "Name" for an empty list. Repeated calls
// therefore do not pile up counts, but a caption must not contain a bracket of its own.
void TFGps::ObnovZalozky()
{
    for (int i = 0; i < ui_->PCGpx->count(); ++i) {
        QString text = ui_->PCGpx->tabText(i);
        const int zavorka = text.indexOf('(');
        if (zavorka >= 0) {
            text = text.left(zavorka);
            if (text.endsWith(' '))
                text.chop(1);
        }
        const int n = SeznamZalozky(i)->topLevelItemCount();
        if (n > 0)
            text += " (" + QString::number(n) + ")";
        ui_->PCGpx->setTabText(i, text);
    }
}

// Does nothing without a map view or when that view has no surface to draw on, so callers need not
// test for either.
void TFGps::Vykresli()
{
    if (Mapa && Mapa->MaPlochu()) {
        Mapa->Vykresli(Trasa, nullptr, true, rezimprekryvu::Vse);
        emit NakreslenaMapa();
    }
}

// Looks for the row by the record's address, which works because rows point at the catalogue's own
// records. A null pointer matches no row.
bool TFGps::VyberZMapy(const void* objekt)
{
    const std::pair<QTreeWidget*, int> seznamy[] = {
        {ui_->LVTracks, ZalozkaStopy}, {ui_->LVRoutes, ZalozkaTrasy}, {ui_->LVWpts, ZalozkaBody}};
    for (const auto& [s, zalozka] : seznamy)
        for (QTreeWidgetItem* r : Radky(s))
            if (objekt && Objekt<const void>(r) == objekt) {
                {
                    // Blocked so that clearing and selecting do not each redraw the map;
                    // LVTracksSelectItem is called once afterwards. The tab has to be switched
                    // before that, because it ignores a list that is not the active one.
                    const QSignalBlocker ticho(s);
                    ui_->PCGpx->setCurrentIndex(zalozka);
                    s->clearSelection();
                    s->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
                    r->setSelected(true);
                }
                s->scrollToItem(r);
                LVTracksSelectItem(s);
                return true;
            }
    return false;
}

// Sets the buttons for any selection, but moves and redraws the map only for a single row. With
// none or several selected the map keeps its last picture.
void TFGps::LVTracksSelectItem(QTreeWidget* seznam)
{
    if (niceni_ || seznam != AktivniSeznam())
        return;
    const std::vector<QTreeWidgetItem*> vybrane = VybraneRadky(seznam);
    const bool body = seznam == ui_->LVWpts;
    ui_->BOdstranit->setEnabled(!vybrane.empty());
    ui_->BDetail->setEnabled(vybrane.size() == 1 && !body);
    if (vybrane.size() != 1 || !Mapa)
        return;
    if (body) {
        TWpt* w = Objekt<TWpt>(vybrane.front());
        Mapa->VycentrujNaBod(TBod{w->X, w->Y, 0});
        Mapa->VybranyWaypoint = w;
    } else {
        TTrack* t = Objekt<TTrack>(vybrane.front());
        Mapa->ZobrazStopu(t);
        // Set just before Vykresli, which reads the selection from the map object.
        Mapa->VybranaStopa = t;
    }
    Vykresli();
    // The highlight lasts until the next drawing.
    Mapa->VybranyWaypoint = nullptr;
    Mapa->VybranaStopa = nullptr;
    NastavPrubeh(0);
}

// The tabs share the buttons, so they are set again from the selection of the list that is now in
// front. The map is not redrawn.
void TFGps::PCGpxChange()
{
    QTreeWidget* s = AktivniSeznam();
    ui_->BOdstranit->setEnabled(!VybraneRadky(s).empty());
    ui_->BDetail->setEnabled(ui_->BOdstranit->isEnabled() && s != ui_->LVWpts);
}

// Also reached from the keyboard, where a disabled button does not stop the call; hence the test
// at the start.
void TFGps::BOdstranitClick()
{
    if (!ui_->BOdstranit->isEnabled())
        return;
    QTreeWidget* s = AktivniSeznam();
    const bool body = s == ui_->LVWpts;
    int posledni = -1;
    {
        const QSignalBlocker ticho(s);
        // The index advances only over rows that stay, since the next row slides into the place of
        // a removed one. With rows 0 to 4 and rows 1 and 3 selected, removals happen at indexes 1
        // and 2, so posledni is 2 and the former row 4 is selected next.
        for (int i = 0; i < s->topLevelItemCount();) {
            QTreeWidgetItem* r = s->topLevelItem(i);
            if (!r->isSelected()) {
                ++i;
                continue;
            }
            // The record is looked up through the row, so it must be removed before the row is
            // deleted.
            if (Stat) {
                if (body)
                    Stat->Waypointy.Smaz(Objekt<TWpt>(r));
                else
                    Stat->Stopy.Smaz(Objekt<TTrack>(r));
            }
            delete s->takeTopLevelItem(i);
            posledni = i;
        }
    }
    const int n = s->topLevelItemCount();
    if (n == 0) {
        // The map's caches must not keep the deleted records.
        Vykresli();
        NastavPrubeh(0);
        LVTracksSelectItem(s);
    } else if (posledni >= 0) {
        // Selecting a remaining row raises the selection signal again, and LVTracksSelectItem then
        // redraws the map without the deleted records. The minimum covers a removal at the end of
        // the list.
        QTreeWidgetItem* r = s->topLevelItem(std::min(posledni, n - 1));
        s->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
        r->setSelected(true);
    }
    ui_->BNovy->setEnabled(PocetRadku() > 0);
    ObnovZalozky();
}

// Tracks and routes are dropped with the whole list Stopy. Waypoints are deleted one by one
// through their rows, because the catalogue's waypoint list also holds the geocaches, which have
// to stay.
void TFGps::BNovyClick()
{
    if (Stat) {
        Stat->Stopy.SmazVse();
        for (QTreeWidgetItem* r : Radky(ui_->LVWpts))
            Stat->Waypointy.Smaz(Objekt<TWpt>(r));
    }
    // Rows go right after their records and with signals blocked, so no selection handler can
    // follow an address that is already freed. The buttons are therefore set by hand below.
    for (QTreeWidget* s : {ui_->LVWpts, ui_->LVRoutes, ui_->LVTracks}) {
        const QSignalBlocker ticho(s);
        s->clear();
    }
    ui_->BOdstranit->setEnabled(false);
    ui_->BDetail->setEnabled(false);
    Vykresli();
    NastavPrubeh(0);
    ui_->BNovy->setEnabled(false);
    ObnovZalozky();
}

void TFGps::BDetailClick()
{
    if (!ui_->BDetail->isEnabled())
        return;
    QTreeWidget* s = ui_->PCGpx->currentIndex() == ZalozkaStopy ? ui_->LVTracks : ui_->LVRoutes;
    const std::vector<QTreeWidgetItem*> vybrane = VybraneRadky(s);
    // Counted again here, since PCGpxChange enables the button for a selection of several rows
    // too.
    if (vybrane.size() != 1)
        return;
    QTreeWidgetItem* radek = vybrane.front();
    TTrack* stopa = Objekt<TTrack>(radek);
    std::unique_ptr<TFStopa> vlastni;
    // The shared window is used when it exists; otherwise a temporary one lives until this method
    // returns.
    TFStopa* okno = FStopa;
    if (!okno) {
        vlastni = std::make_unique<TFStopa>(this);
        okno = vlastni.get();
    }
    bool smazano = false, vytvoreno = false, zmeneno = false;
    if (!StavProgramu)
        return;
    // Returns only after the detail window is closed. The flags tell what was done there and
    // decide what has to be refreshed.
    okno->Zobraz(stopa, *StavProgramu, Ikony, Mapa && Mapa->RezimUprav, smazano, vytvoreno, zmeneno);
    if (vytvoreno) {
        // New places can enlarge the region, so the map reads its extent again before the sliders
        // are set from it.
        if (Mapa) {
            Mapa->NactiRozsah();
            Mapa->NastavPosuvniky();
        }
        for (QAction* a : {UlozitOblast, TlacitkoUlozit})
            if (a)
                a->setEnabled(true);
    }
    // Deleting the first point changes the start date and time, so these cells are written again
    // along with the count. LVTracksSelectItem also redraws, which covers the case where places
    // were created as well.
    if (smazano) {
        const TPlt* prvni = stopa->Body.Prvni();
        radek->setText(1, QString::number(stopa->PocetBodu()));
        radek->setText(2, prvni ? TextData(prvni->Datum) : QString());
        radek->setText(3, prvni ? TextCasu(prvni->Cas) : QString());
        LVTracksSelectItem(s);
    } else if (vytvoreno) {
        Vykresli();
        NastavPrubeh(0);
    }
}

// Gives a negative, zero or positive order for ascending sorting; the direction is applied by the
// caller. The column comes from the list's own sort field, so that field must be set before
// sorting starts. Columns without a rule compare as equal.
int TFGps::Porovnej(QTreeWidget* seznam, const QTreeWidgetItem& a, const QTreeWidgetItem& b) const
{
    const int k = seznam == ui_->LVTracks ? TracksRaditSloupec
                  : seznam == ui_->LVRoutes ? RoutesRaditSloupec
                                            : WptsRaditSloupec;
    if (k == 0)
        return PorovnejTexty(a.text(0), b.text(0));
    if (seznam != ui_->LVWpts) {
        if (k == 1)
            return PorovnejCisla(Objekt<TTrack>(&a)->PocetBodu(), Objekt<TTrack>(&b)->PocetBodu());
        // Dates as the texts they show.
        return k == 2 ? a.text(2).compare(b.text(2)) < 0 ? -1 : a.text(2) == b.text(2) ? 0 : 1 : 0;
    }
    const TWpt* x = Objekt<TWpt>(&a);
    const TWpt* y = Objekt<TWpt>(&b);
    switch (k) {
    case 1: return PorovnejCisla(x->Vyska, y->Vyska);
    case 2: return PorovnejCisla(x->Y, y->Y);
    case 3: return PorovnejCisla(x->X, y->X);
    case 4: return a.text(4).compare(b.text(4)) < 0 ? -1 : a.text(4) == b.text(4) ? 0 : 1;
    default: return 0;
    }
}

void TFGps::SeradSeznam(QTreeWidget* seznam, int sloupec)
{
    // References, so that PrepniRazeni changes the fields of the clicked list, which Porovnej
    // reads during the sort and UlozStav saves later.
    int& k = seznam == ui_->LVTracks ? TracksRaditSloupec
             : seznam == ui_->LVRoutes ? RoutesRaditSloupec
                                       : WptsRaditSloupec;
    bool& vzestupne = seznam == ui_->LVTracks ? TracksRaditVzestupne
                      : seznam == ui_->LVRoutes ? RoutesRaditVzestupne
                                                : WptsRaditVzestupne;
    PrepniRazeni(sloupec, k, vzestupne);
    Serad(
        seznam, [this, seznam](const QTreeWidgetItem& a, const QTreeWidgetItem& b) { return Porovnej(seznam, a, b); },
        vzestupne);
}

bool TFGps::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The third argument tells whether the key was pressed in a list rather than on a button.
    if (KlavesaOkna(this, udalost, qobject_cast<QTreeWidget*>(objekt) != nullptr, [this] { OtevriSoubory({}); },
                    [this] { BOdstranitClick(); }))
        return true;
    return QDialog::eventFilter(objekt, udalost);
}

void TFGps::closeEvent(QCloseEvent* udalost)
{
    // Closing while loading stops the load; what it read is not listed.
    ZrusNacitani(false);
    QDialog::closeEvent(udalost);
}

void TFGps::showEvent(QShowEvent* udalost)
{
    QDialog::showEvent(udalost);
    // Every column of the widest list in view: the designed size was
    // measured in another font.
    for (QTreeWidget* s : {ui_->LVTracks, ui_->LVRoutes, ui_->LVWpts})
        SirkaNadpisu(s);
    RozsirProSloupce(this, ui_->PCGpx->currentWidget()->findChild<QTreeWidget*>(),
                     {ui_->LVTracks, ui_->LVRoutes, ui_->LVWpts});
}

// Runs for closing and for plain hiding, so the menu item and the tool button follow the window in
// both cases.
void TFGps::hideEvent(QHideEvent* udalost)
{
    OznacOtevreni(PolozkaGps, TlacitkoGps, false);
    QDialog::hideEvent(udalost);
}

// The pointers are cleared before close, so nothing that runs while closing can draw into the map
// view. Stat stays, and with it the listed records.
void TFGps::UvolniMapu()
{
    Mapa = nullptr;
    Oblast = nullptr;
    close();
}

// The present field values serve as defaults, so a missing key leaves the setting as it was.
void TFGps::NactiStav(const bl::IniStore& ini)
{
    WptsRaditSloupec = ini.readInt(Sekce, "WptsRaditSloupec", WptsRaditSloupec);
    WptsRaditVzestupne = ini.readBool(Sekce, "WptsRaditVzestupne", WptsRaditVzestupne);
    RoutesRaditSloupec = ini.readInt(Sekce, "RoutesRaditSloupec", RoutesRaditSloupec);
    RoutesRaditVzestupne = ini.readBool(Sekce, "RoutesRaditVzestupne", RoutesRaditVzestupne);
    TracksRaditSloupec = ini.readInt(Sekce, "TracksRaditSloupec", TracksRaditSloupec);
    TracksRaditVzestupne = ini.readBool(Sekce, "TracksRaditVzestupne", TracksRaditVzestupne);
    AdresarOtevreni = QString::fromStdString(ini.readString(Sekce, "AdresarOtevreni", AdresarOtevreni.toStdString()));
}

void TFGps::UlozStav(bl::IniStore& ini) const
{
    ini.writeInt(Sekce, "WptsRaditSloupec", WptsRaditSloupec);
    ini.writeBool(Sekce, "WptsRaditVzestupne", WptsRaditVzestupne);
    ini.writeInt(Sekce, "RoutesRaditSloupec", RoutesRaditSloupec);
    ini.writeBool(Sekce, "RoutesRaditVzestupne", RoutesRaditVzestupne);
    ini.writeInt(Sekce, "TracksRaditSloupec", TracksRaditSloupec);
    ini.writeBool(Sekce, "TracksRaditVzestupne", TracksRaditVzestupne);
    ini.writeString(Sekce, "AdresarOtevreni", AdresarOtevreni.toStdString());
}
