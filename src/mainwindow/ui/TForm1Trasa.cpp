// The main window: the current route, its profile, itinerary and
// statistics as the window shows them, and the route search.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"
#include "mainwindow/ui/TPrikazyDialogu.h"

#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>

#include <map>

#include "language/TZpravy.h"
#include "language/UlozenyStav.h"
#include "mainwindow/ui/TPrikazyGps.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TObrazek.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/Piktogramy.h"
#include "model/TPlatno.h"
#include "model/TUzel.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/HledaniTrasy.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "gps/ExportCsv.h"
#include "routing/TPlanTrasy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "routing/TProfil.h"
#include "routing/TProfilIkony.h"
#include "settings/TFNast.h"
#include "platform/Dpi.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

namespace {

// The commands that a shown route enables, of those whose windows exist.
constexpr const char* PrikazySTrasou[] = {"MOtocitTrasu",       "BOtocitTrasu",       "BZoomTrasa",
                                          "MUzavritTrasu",      "BUzavritTrasu",      "MStejnouCestouZpet",
                                          "BStejnouCestouZpet", "BZoomProfilu",       "BPriblizitProfil",
                                          "BOddalitProfil"};

}  // namespace

// Builds the three command objects and joins their signals to the window. The order of creation
// matters: the region commands take a reference to the route commands, and the GPS commands to
// both. The handlers reach mapa_ and planovani_ through this only when a signal arrives, so those
// must exist by then, not yet here.
void TForm1::propojPrikazyTrasy()
{
    trasy_ = std::make_unique<TPrikazyTrasy>(stav_, this);
    oblasti_ = std::make_unique<TPrikazyOblasti>(stav_, *trasy_);
    gps_ = std::make_unique<TPrikazyGps>(stav_, *trasy_, *oblasti_, this);
    // Looks an action up by its name and runs f when it is triggered. The window is the context
    // object, so Qt drops the connection when the window is destroyed.
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    for (const char* j : {"MOtevritOblast", "BOtevritOblast"})
        na(j, [this] { oblasti_->VyberAOtevriOblast(); });
    for (const char* j : {"MUlozitOblast", "BUlozitOblast"})
        na(j, [this] { oblasti_->UlozOtevrenouOblast(); });
    for (const char* j : {"MUlozitTrasu", "BUlozitTrasu"})
        na(j, [this] { trasy_->Uloz(); });
    for (const char* j : {"MOtocitTrasu", "BOtocitTrasu"})
        na(j, [this] { trasy_->Otoc(); });
    for (const char* j : {"MOtevritSoub", "BOtevritSoub"})
        na(j, [this] { gps_->OtevritSouborTrasy(); });
    na("MUlozitSoub", [this] { trasy_->UlozDoSouboru(); });
    na("MExportCSV", [this] { gps_->ExportovatItinerarDoCsv(upravy(), SloupceItinerareCsv()); });
    for (const char* j : {"MOtevritOnLine", "BOtevritOnLine"})
        na(j, [this] { gps_->OtevritOnLineTrasu(upravy()); });
    for (const char* j : {"MOtevritZnacene", "BOtevritZnacene"})
        na(j, [this] { trasy_->OtevritZnacenouTrasu(upravy()); });

    connect(trasy_.get(), &TPrikazyTrasy::NactenaTrasa, this, [this] { ZobrazNactenouTrasu(); });
    connect(gps_.get(), &TPrikazyGps::NactenaTrasa, this, [this] { ZobrazNactenouTrasu(); });
    connect(trasy_.get(), &TPrikazyTrasy::ZrusenaTrasa, this,
            [this](bool seznamy, bool byla) { zobrazZrusenouTrasu(seznamy, byla); });
    // A reversed route keeps the view of the map (zoom is false), and the map is redrawn only if
    // the StartTrasy setting asks for it. The profile is scrolled to its far end, which makes
    // sense only while the horizontal bar is in use.
    connect(trasy_.get(), &TPrikazyTrasy::OtocenaTrasa, this, [this] {
        ZobrazTrasu(true, FNast->StartTrasy, false, 100);
        if (ui_->SBProfilHoriz->isVisible() && ui_->SBProfilHoriz->isEnabled())
            ui_->SBProfilHoriz->setValue(ui_->SBProfilHoriz->maximum());
    });
    connect(trasy_.get(), &TPrikazyTrasy::PlanovatZnovu, this, [this] { planovani_->NajdiTrasu(true, false); });
    connect(&stav_, &TStavProgramu::ZmenaTrasy, this, [this] { obnovTitulekAUlozeni(); });

    connect(oblasti_.get(), &TPrikazyOblasti::OteviraniOblasti, this, [this] { mapa_->ZrusPravitko(); });
    connect(oblasti_.get(), &TPrikazyOblasti::OtevrenaOblast, this,
            [this](bool kreslit) { zobrazOtevrenouOblast(kreslit); });
    connect(oblasti_.get(), &TPrikazyOblasti::ZavrenaOblast, this, [this] { zobrazZavrenouOblast(); });
    connect(oblasti_.get(), &TPrikazyOblasti::UlozenaOblast, this, [this] {
        obnovUlozeniMapy();
        // Saving empties the journal: nothing is left to undo or redo.
        obnovKrokyUprav();
    });
    // One via-point is enough to offer a new route, but a search needs two: with a plan of 1 the
    // commands appear and nothing is searched.
    connect(oblasti_.get(), &TPrikazyOblasti::ObnovenPlan, this, [this] {
        const int radku = stav_.Plan().PocetPruchozich();
        if (radku > 0)
            for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
                Polozka(j)->setVisible(true);
        if (radku >= 2)
            planovani_->NajdiTrasu(false, false);
    });
    connect(oblasti_.get(), &TPrikazyOblasti::ObnovenaTrasa, this, [this] { obnovTitulekAUlozeni(); });
}

// Switches the commands that need a shown route, here and in the dialog commands, so that both
// follow the same state.
void TForm1::PovolPrikazyTrasy(bool povolit)
{
    for (const char* j : PrikazySTrasou)
        Polozka(j)->setEnabled(povolit);
    ui_->CMeritkoProfilu->setEnabled(povolit);
    prikazyDialogu_->PovolPrikazyTrasy(povolit);
}

// --- showing ----------------------------------------------------------------

void TForm1::ZobrazNactenouTrasu()
{
    if (!stav_.Trasa())
        return;
    // With this setting on, the map keeps its view when a route is loaded instead of zooming to
    // it.
    const bool autor = bl::settingsStore().readBool("", "Administrator", false);
    ui_->Progress->setValue(0);
    ZobrazTrasu(true, true, !autor, 100);
    if (ui_->SBProfilHoriz->isVisible() && ui_->SBProfilHoriz->isEnabled())
        ui_->SBProfilHoriz->setValue(0);
    PovolPrikazyTrasy(true);
    for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
        Polozka(j)->setVisible(true);
    // A route just loaded counts as unchanged. The flag is cleared before the title and the save
    // commands are refreshed.
    stav_.NastavTrasaZmenena(false);
    obnovTitulekAUlozeni();

    // Every place of the loaded route becomes a via-point of the plan, so the plan matches what is
    // shown. The pointers are copied into a new vector; the places themselves are not.
    stav_.Plan().NastavPruchozi(std::vector<TUzel*>(stav_.Trasa()->Uzly->begin(), stav_.Trasa()->Uzly->end()), false);
    ui_->Progress->setValue(0);
    // An incomplete route is still shown. The message comes last, when the window already agrees
    // with the route.
    if (!stav_.Trasa()->Kompletni)
        bl::showMessage(Zpravy().Form1.ChybaTrasy, bl::MessageKind::Information);
}

void TForm1::ZobrazTrasu(bool itinerar, bool mapa, bool zoom, int podil)
{
    // Shows the current route: the profile is rebuilt on every call, the itinerary and the map
    // only when asked. zoom has an effect only together with mapa, and podil is the part of the
    // progress that this call may use. Without a route the panel opens with a fresh profile and
    // nothing is drawn.
    mapa_->ZrusPravitko();
    profil_ = std::make_unique<TProfil>();
    // The panel is shown and given its height before anything is measured, because the plot below
    // is computed from the size of PProfil. The height is the one kept when the panel was last
    // hidden, and the map is left at least one pixel.
    if (!ui_->PTrasa->isVisible()) {
        ui_->PTrasa->show();
        const int celkem = ui_->SDolni->height();
        ui_->SDolni->setSizes({std::max(1, celkem - vyskaProfilu_), vyskaProfilu_});
        ObnovObrazMapy();
    }
    if (!stav_.Trasa())
        return;
    // The progress is split evenly among the profile and the requested parts: 100 with both
    // itinerary and map gives 33 each, with one of them 50, with neither the profile takes 100.
    const int s = podil / (1 + int(itinerar) + int(mapa));
    const bool upravy = ui_->MUpravy->isEnabled();
    // Automatic naming is left out while the edit menu is enabled, whatever the setting says.
    if (itinerar)
        vyplnItinerar(FNast->AutoNazev && !upravy, s);

    // The profile: computed for the panel's size, drawn into two pictures.
    const qreal dpr = ui_->PProfil->devicePixelRatioF() > 0 ? ui_->PProfil->devicePixelRatioF() : 1;
    // From here on sizes are in device pixels: 96 dpi at a ratio of 1.5 gives a ppi of 144.
    const int ppi = int(Ppi() * dpr);
    const auto naPixely = [dpr](int v) { return int(v * dpr); };
    profil_->NastavZNastaveni(*FNast, upravy);
    // The axis panel gets its width first, since the plot is given what remains of PProfil beside
    // it.
    ui_->Panel3->setFixedWidth(30 * Ppi() / 96);
    const int sirkaPanelu = naPixely(ui_->PProfil->width() - ui_->Panel3->width());
    const int vyskaPanelu = naPixely(ui_->PProfil->height());
    // A panel smaller than the margins still gets a plot of one pixel.
    const int mistoX =
        std::max(1, sirkaPanelu - (FNast->AutoY ? 0 : naPixely(ui_->SBProfilVert->sizeHint().width())) - 40 * ppi / 96);
    // A route that the fixed scale leaves narrower than the panel (a few
    // hundred metres at 1:71 000) fills it instead; the settings keep their
    // scale for the longer routes.
    profilVyplnuje_ = !FNast->AutoX && stav_.Trasa()->Delka > 0 && stav_.Trasa()->Delka / FNast->PomerX < mistoX;
    // For example, a route of length 5 at a PomerX of 0.02 needs 250 pixels; in a plot 600 wide it
    // is narrower, so the automatic width is used for this drawing only.
    const bool autoX = FNast->AutoX || profilVyplnuje_;
    ui_->SBProfilHoriz->setVisible(!autoX);
    ui_->SBProfilVert->setVisible(!FNast->AutoY);
    // The meaning of x depends on autoX: the width of the plot in pixels when automatic, the
    // length per pixel when fixed. y follows FNast->AutoY in the same way. The horizontal bar
    // takes height from the plot only when it is shown.
    const double x = autoX ? mistoX : FNast->PomerX;
    const double y =
        FNast->AutoY ? std::max(1, vyskaPanelu - (autoX ? 0 : naPixely(ui_->SBProfilHoriz->sizeHint().height())) -
                                       40 * ppi / 96)
                     : FNast->PomerY;
    // The first pass has no canvas: the pictures can be created only when Spocitej has found their
    // size. The axis settings must be the same as in the second call below, or the drawing would
    // not fit the computed size.
    profil_->NastavPlatno(nullptr, nullptr, autoX, FNast->AutoY, FNast->MinY, FNast->MaxY, FNast->MrizkaX,
                         FNast->MrizkaY, nullptr, ppi / 96.0, ppi / 96.0, Prubeh());
    profil_->Spocitej(stav_.Trasa(), x, y, FNast->HodnotaMinY, FNast->HodnotaMaxY);
    // The margins are given at 96 dpi and scaled: at 144 they are 15 pixels in width and 60 in
    // height.
    const int sirka = profil_->Sirka() + 10 * ppi / 96;
    const int vyska = profil_->Vyska() + 40 * ppi / 96;
    const int sirkaOsy = naPixely(ui_->Panel3->width());
    // A QImage with a zero side is null and cannot be painted on, hence at least one pixel each
    // way.
    QImage obraz(std::max(sirka, 1), std::max(vyska, 1), QImage::Format_RGB32);
    QImage osa(std::max(sirkaOsy, 1), std::max(vyska, 1), QImage::Format_RGB32);
    // The profile scales its fonts by the monitor itself.
    for (QImage* i : {&obraz, &osa}) {
        // 3780 dots per metre are 96 per inch (3780 × 0.0254), so QPainter does not enlarge the
        // fonts a second time.
        i->setDotsPerMeterX(3780);
        i->setDotsPerMeterY(3780);
    }
    {
        // The inner block ends both painters before the pictures are changed and moved away below.
        // The canvases are declared after the painters they use, so they are destroyed first.
        QPainter po(&obraz), pm(&osa);
        TPlatno platno(po, TDruhPlatna::Obrazovka), platnoOsy(pm, TDruhPlatna::Obrazovka);
        profil_->NastavPlatno(&platno, &platnoOsy, autoX, FNast->AutoY, FNast->MinY, FNast->MaxY,
                             FNast->MrizkaX, FNast->MrizkaY,
                             [this](const std::string& t) { ui_->CMeritkoProfilu->setEditText(QString::fromStdString(t)); },
                             ppi / 96.0, ppi / 96.0, Prubeh());
        // The icons live only for this block and are lent to Vykresli by pointer.
        const TIkonyMistProfilu ikony(bl::smallIconPx(ppi));
        profil_->Vykresli(&ikony, obraz.width(), obraz.height(), osa.width(), s);
        // The pictures outlive this drawing; the profile must not draw into
        // a canvas that is gone.
        profil_->NastavPlatno(nullptr, nullptr, autoX, FNast->AutoY, FNast->MinY, FNast->MaxY,
                             FNast->MrizkaX, FNast->MrizkaY, nullptr, ppi / 96.0, ppi / 96.0, nullptr);
    }
    // The ratio is set only after the drawing. Set earlier, it would make the painter scale
    // coordinates that are already in device pixels.
    obraz.setDevicePixelRatio(dpr);
    osa.setDevicePixelRatio(dpr);
    ui_->IProfil->NastavObrazek(std::move(obraz));
    ui_->IMeritkoY->NastavObrazek(std::move(osa));
    ui_->IProfil->move(0, 0);
    ui_->IMeritkoY->move(0, 0);
    // The scroll bars are set after the new pictures are in place and moved back to their origin.
    prikazyProfilu_->NastavPosuvnikyProfilu();

    if (mapa && stav_.Mapa()) {
        if (zoom)
            stav_.Mapa()->ZobrazTrasu(stav_.Trasa());
        Prekresli(nullptr, true);
    }
    prikazyProfilu_->UmistiPuntikProfilu();
}

void TForm1::vyplnItinerar(bool autoNazev, int podil)
{
    if (!stav_.Trasa())
        return;
    // One call of VytvorItinerar fills both tables, whose columns have to be chosen beforehand.
    // The itinerary may show columns selectively, so its cells are placed by column number, while
    // the statistics are placed by position.
    TTabulka tabItinerar, tabStatistika;
    tabItinerar.Sloupce = SloupceItinerare(true);
    tabStatistika.Sloupce = SloupceStatistiky();
    VytvorItinerar(*stav_.Trasa(), &tabItinerar, stav_.Nazvy(), &FNast->Rychlost, tabStatistika, FNast->Nepojmenovane, autoNazev,
                   FNast->ZapisPolohy, Prubeh(), podil);
    naplnSeznam(ui_->LVItinerar, tabItinerar, false);
    naplnSeznam(ui_->LVStatistika, tabStatistika, true);
    // The statistics are read whole: their columns grow to their texts.
    {
        QTreeWidget* st = ui_->LVStatistika;
        const QFontMetrics m(st->font());
        // Each column is measured by its widest text plus the width of a small icon as padding,
        // and the first also by its icon. Columns only grow here, so a width the user has enlarged
        // is kept.
        for (int i = 0; i < 2; ++i) {
            int sirka = 0;
            for (int r = 0; r < st->topLevelItemCount(); ++r)
                sirka = std::max(sirka, m.horizontalAdvance(st->topLevelItem(r)->text(i)));
            sirka += (i == 0 ? st->iconSize().width() : 0) + bl::smallIconPx(Ppi());
            if (sirka > st->columnWidth(i))
                st->setColumnWidth(i, sirka);
        }
    }
    NastavSloupceItinerare();
}

void TForm1::zobrazZrusenouTrasu(bool seznamy, bool byla)
{
    // Clears the window after a route is dropped. byla tells whether a route was there: if not,
    // only the commands change. seznamy also hides the new route commands and returns the map to
    // the whole region.
    mapa_->ZrusPravitko();
    if (seznamy)
        for (const char* j : {"MNovaTrasa", "BNovaTrasa"})
            Polozka(j)->setVisible(false);
    Polozka("MVlastnostiTrasy")->setEnabled(false);
    if (!byla)
        return;
    // The profile goes first, so that the mouse wheel over the panel finds none.
    profil_.reset();
    // The height is read while the panel is still visible and kept for the next time ZobrazTrasu
    // opens it.
    if (ui_->PTrasa->isVisible())
        vyskaProfilu_ = ui_->PTrasa->height();
    ui_->PTrasa->hide();
    if (stav_.Mapa())
        ObnovObrazMapy();
    else
        nastavVyskuGBTrasa(ui_->PLevy->height() * 2 / 5);
    ui_->LVItinerar->clear();
    ui_->LVStatistika->clear();
    PovolPrikazyTrasy(false);
    ui_->CMeritkoProfilu->setEditText(QString());
    obnovTitulekAUlozeni();
    if (stav_.Mapa()) {
        if (seznamy)
            stav_.Mapa()->ZobrazCelouOblast();
        Prekresli();
    }
}

// --- lists and the profile panel ------------------------------------------

void TForm1::naplnSeznam(QTreeWidget* seznam, const TTabulka& tabulka, bool statistika)
{
    // Painting is held back while the list is refilled, and the rows are added in one call, so the
    // list is laid out and painted once.
    seznam->setUpdatesEnabled(false);
    seznam->clear();
    QList<QTreeWidgetItem*> radky;
    radky.reserve(tabulka.PocetRadku());
    for (const TRadek& r : tabulka.Radky) {
        auto* polozka = new QTreeWidgetItem;
        // A row may have fewer or more cells than the table has columns; the shorter of the two
        // decides.
        for (int j = 0; j < r.PocetBunek() && j < tabulka.PocetSloupcu(); ++j) {
            const int sloupec = statistika ? j : tabulka.Sloupce[size_t(j)].Cislo;
            polozka->setText(sloupec, QString::fromStdString(r.Bunka(j)));
            // The first cell shows the icon of the row and is set even when the number is
            // negative. The other cells get an icon only when they have one of their own.
            const int ik = j == 0 ? r.Ikona : r.IkonaBunky(j);
            if (ik >= 0 || j == 0)
                polozka->setIcon(sloupec, ikonaSeznamu(ik, statistika));
        }
        // The row carries the pointer to its place, which the selection handlers read back with
        // MistoRadku. It does not own the place.
        NastavMistoRadku(polozka, r.Misto);
        radky << polozka;
    }
    // From here the tree owns the rows.
    seznam->addTopLevelItems(radky);
    seznam->setUpdatesEnabled(true);
}

// The export has the columns the user can see: hidden ones and those narrowed to zero are left
// out. They come in the order of their numbers, even if the headers were dragged elsewhere.
std::vector<TSloupecCsv> TForm1::SloupceItinerareCsv() const
{
    std::vector<TSloupecCsv> sloupce;
    const QTreeWidget* seznam = ui_->LVItinerar;
    for (int i = 0; i < seznam->columnCount(); ++i)
        if (!seznam->isColumnHidden(i) && seznam->columnWidth(i) > 0)
            sloupce.push_back({i, seznam->headerItem()->text(i).toStdString()});
    return sloupce;
}

void TForm1::NastavSloupceItinerare()
{
    const int p = Ppi();
    QTreeWidget* s = ui_->LVItinerar;
    for (int i = 0; i < s->columnCount() && i < TFNast::PocetSloupcu; ++i) {
        const size_t k = size_t(i);
        if (!FNast->Sloupec[k]) {
            s->setColumnHidden(i, true);
            continue;
        }
        s->setColumnHidden(i, false);
        // A stored width below 1 means none is stored yet, so the present width is taken into the
        // settings. Otherwise the stored width, kept at 96 dpi, is applied: 100 becomes 150 at 144
        // dpi.
        if (FNast->SirkaSloupce[k] < 1)
            FNast->SirkaSloupce[k] = TUlozenyStav::NaUlozene(s->columnWidth(i), p);
        else
            s->setColumnWidth(i, FNast->SirkaSloupce[k] * p / 96);
    }
}

void TForm1::posunNaMistoRadku(TUzel* misto)
{
    // Rows without a place carry a null pointer and leave the map as it is.
    if (!misto || !stav_.Mapa())
        return;
    mapa_->ZrusPravitko();
    stav_.Mapa()->PosunNaUzel(misto);
    Prekresli(misto, true);
}

void TForm1::LVItinerarSelectItem()
{
    const auto vybrane = ui_->LVItinerar->selectedItems();
    for (const char* j : {"MInformace2", "MOznacitVMape2", "MZakazanyUzel4"})
        Polozka(j)->setVisible(!vybrane.isEmpty());
    // The map moves only for a single selected row; with several there is no one place to show.
    // The commands above need just one or more.
    if (vybrane.size() == 1)
        posunNaMistoRadku(MistoRadku(vybrane.front()));
}

void TForm1::LVStatistikaSelectItem()
{
    const auto vybrane = ui_->LVStatistika->selectedItems();
    if (vybrane.size() == 1)
        posunNaMistoRadku(MistoRadku(vybrane.front()));
}

void TForm1::TSTrasaChange(int index)
{
    // A tab bar without tabs reports -1, which is ignored, as is an index beyond the pages.
    if (index >= 0 && index < ui_->STrasa->count())
        ui_->STrasa->setCurrentIndex(index);
}
