// Planning a route in the main window: the place search, the via-point and
// avoided-place lists, the legs of the route and the parallel paths.
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QComboBox>
#include <QProgressBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

#include "mainwindow/ui/TPrikazyTrasy.h"
#include "language/TZpravy.h"
#include "mainwindow/Planovani.h"
#include "map/TMapa.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "model/Formaty.h"
#include "model/Konstanty.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TProfil.h"
#include "routing/ui/TFViceCest.h"
#include "settings/TFNast.h"
#include "support/OblastUprav.h"
#include "support/TestSupport.h"
#include "model/TUzel.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"

using namespace bltest;

namespace {

// Compares pointers and not names, so the place must come from the same region as the route.
bool prochazi(const TTrasa& t, const TUzel* u) { return std::find(t.Uzly->begin(), t.Uzly->end(), u) != t.Uzly->end(); }

// Folds case and accents, so that "Horní Krhov" becomes "horni krhov" and can be compared with
// plain typed letters.
std::string klic(const QString& t) { return OdstranDiakritiku(t.toLower().toStdString()); }

// All three names begin with "Horní", so typing "Hor" finds more than one place.
const char* const A = "Horní Krhov";
const char* const B = "Horní Senetářov";
const char* const C = "Horní Obůrka";

}  // namespace

TEST_F(SMapou901, TypingCompletesThePlaceBackspaceKeepsWhatWasTypedAndDoTrasyPlansTheRoute)
{
    QLineEdit* e = prvek<QLineEdit>(*h, "EMisto");
    QTreeWidget* l = prvek<QTreeWidget>(*h, "LVMista");
    e->setFocus();
    QTest::keyClicks(e, "Hor");
    ASSERT_GT(l->topLevelItemCount(), 1);
    // The list takes the typed text anywhere in a name, while the completion below needs a name
    // that begins with it.
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        EXPECT_NE(klic(l->topLevelItem(i)->text(0)).find("hor"), std::string::npos) << i;
    // The box holds the first result that begins with the text, the rest
    // selected, so typing on replaces it.
    ASSERT_EQ(l->selectedItems().size(), 1);
    const QString cele = l->selectedItems().front()->text(0);
    EXPECT_EQ(e->text(), cele);
    EXPECT_TRUE(klic(cele).starts_with("hor"));
    // Three letters were typed, so the selection starts at 3. For "Horní Krhov" the selected rest
    // would be "ní Krhov".
    EXPECT_EQ(e->selectionStart(), 3);
    EXPECT_EQ(e->selectedText(), cele.mid(3));
    // The highlighted row is the selected one: its commands are offered.
    // ("Info..." needs the place window, which this test does not make.)
    for (const char* b : {"BPridejMisto", "BMapa"})
        EXPECT_TRUE(prvek<QPushButton>(*h, b)->isEnabled()) << b;

    // With the completed rest selected, a plain Backspace would delete just that rest and leave
    // "Hor". Here it has to take a typed letter too, so "Ho" stands before the selection.
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text().left(e->selectionStart()), "Ho");
    QTest::keyClick(e, Qt::Key_Backspace);
    // The box may or may not complete a single letter. Without a selection selectionStart is -1,
    // so the length of the whole text is used then.
    EXPECT_EQ(e->text().left(e->hasSelectedText() ? e->selectionStart() : e->text().size()), "H");

    // Two places through the list and "Do trasy": the route is planned.
    for (const char* nazev : {A, B}) {
        // The names hold letters QTest cannot type.
        e->setText(QString::fromUtf8(nazev));
        // Setting the text fills the list anew, so the row is looked up in each round and no row
        // pointer is kept from the round before.
        QTreeWidgetItem* r = nullptr;
        for (int i = 0; i < l->topLevelItemCount() && !r; ++i)
            if (l->topLevelItem(i)->text(0) == QString::fromUtf8(nazev))
                r = l->topLevelItem(i);
        ASSERT_TRUE(r) << nazev;
        l->clearSelection();
        r->setSelected(true);
        ASSERT_TRUE(prvek<QPushButton>(*h, "BPridejMisto")->isEnabled());
        // One place gives nothing to plan; the click for the second one brings the route that is
        // checked below.
        QTest::mouseClick(prvek<QPushButton>(*h, "BPridejMisto"), Qt::LeftButton);
    }
    EXPECT_EQ(pruchozi(), (std::vector<std::string>{A, B}));
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_TRUE(h->Stav().Trasa()->Kompletni);
    EXPECT_EQ(h->Stav().Trasa()->PrvniUzel(), misto(A));
    EXPECT_EQ(h->Stav().Trasa()->PosledniUzel(), misto(B));
    EXPECT_GT(h->Stav().Trasa()->Delka, 0);
    EXPECT_TRUE(h->ProfilTrasy());
    EXPECT_TRUE(prvek<QWidget>(*h, "PTrasa")->isVisible());
    // A route with a place between its ends needs at least two itinerary rows, a direct one at
    // least one.
    EXPECT_GE(prvek<QTreeWidget>(*h, "LVItinerar")->topLevelItemCount(), h->Stav().Trasa()->PocetUzlu() > 2 ? 2 : 1);
    EXPECT_GT(prvek<QTreeWidget>(*h, "LVStatistika")->topLevelItemCount(), 3);
    EXPECT_TRUE(h->Polozka("MOtocitTrasu")->isEnabled());
    EXPECT_TRUE(h->Stav().TrasaZmenena());
    // The progress bar is back at zero once the planning is over.
    EXPECT_EQ(prvek<QProgressBar>(*h, "Progress")->value(), 0);
}

TEST_F(SMapou901, ALegThatCannotBeFoundLeavesAGapAndTellsSo)
{
    TUzel* b = misto(B);
    // Every way to B is avoided: the leg from C to B has no route.
    std::vector<TUzel*> sousede;
    // A path stores its two ends in no order that depends on B, so the neighbour is whichever end
    // is not B.
    for (THrana* e : b->HranyUzlu)
        sousede.push_back(e->Uzel1 == b ? e->Uzel2 : e->Uzel1);
    // A and C must not be neighbours of B: they would then be via-points and avoided places at
    // once, and the leg from A to C could fail as well.
    ASSERT_EQ(std::count(sousede.begin(), sousede.end(), misto(A)) + std::count(sousede.begin(), sousede.end(), misto(C)), 0);
    // Keeps the program from planning by itself while the places are set, so the click below is
    // the one planning and gives the one message.
    h.nastaveni->Okamzite = false;
    h->Planovani().PridejZakazanaMista(sousede);
    naplnPruchozi({misto(A), misto(C), b});
    bl::ScopedMessageRecorder zpravy;
    QTest::mouseClick(prvek<QPushButton>(*h, "BNajdiTrasu"), Qt::LeftButton);
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_FALSE(h->Stav().Trasa()->Kompletni);
    EXPECT_GT(h->Stav().Trasa()->Delka, 0);
    EXPECT_EQ(h->Stav().Trasa()->PosledniUzel(), b);
    // The gap is a null entry among the paths. B still ends the list of places, and the length
    // comes from the leg from A to C, so code that walks the paths of an incomplete route must
    // expect null.
    EXPECT_EQ(*std::prev(h->Stav().Trasa()->Hrany->end()), nullptr);
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.SpojeniNenalezeno});
}

TEST_F(SMapou901, ParallelPathsAskOnceAndPlanningAgainKeepsTheChoice)
{
    // A second path beside an existing one between two places.
    const auto [prvni, druha] = pridejSoubeznouCestu(*h->Stav().Oblast());
    ASSERT_TRUE(prvni);

    // The choice between parallel paths is made in this window, which the main window fixture does
    // not create.
    FViceCest = new TFViceCest(h.okno.get());
    int dotazu = 0;
    // The structured binding is copied into the lambda as a variable of its own. The inner handler
    // refers to that copy, so this lambda has to live until the dialog has been answered.
    const auto odpovez = [&, prvni = prvni] {
        whenModal([&](QWidget* d) {
            ++dotazu;
            auto* c = d->findChild<QComboBox*>("CCesta");
            EXPECT_EQ(c->count(), 2);
            EXPECT_EQ(c->itemText(0).toStdString(), TFViceCest::PopisCesty(1, *prvni));
            saveScreenshot(d, "viceCest");
            // Takes the second entry, the added path, because the first is selected at the start
            // and would not show that the choice has any effect.
            c->setCurrentIndex(1);
            d->findChild<QPushButton*>("BOK")->click();
        });
    };
    h.nastaveni->Okamzite = false;
    naplnPruchozi({prvni->Uzel1, prvni->Uzel2});
    // The answer must be ready before the planning starts, as the dialog blocks inside it.
    odpovez();
    h->Planovani().NajdiTrasu(true, true);
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(dotazu, 1);
    // Both paths join the same two places, so only the path itself tells which one was chosen.
    EXPECT_EQ(*h->Stav().Trasa()->Hrany->begin(), druha);

    // Again, without emptying the cache: the choice holds, nobody is asked.
    h->Planovani().NajdiTrasu(true, true);
    // Gives queued events time to run before the number of questions is read again.
    QTest::qWait(50);
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(*h->Stav().Trasa()->Hrany->begin(), druha);
    delete FViceCest;
}

TEST_F(SMapou901, ViaPointListOperations)
{
    // A case starts from the via-points in pred, planned first if naplanovat is set. After akce
    // has run, the via-point list must equal po and the avoided list zakazana.
    struct Pripad {
        const char* jmeno;
        std::vector<const char*> pred;
        bool naplanovat;
        std::function<void(SMapou901&)> akce;
        std::vector<const char*> po;
        std::vector<const char*> zakazana;
    };
    const Pripad pripady[] = {
        {"insert A between A and B is refused, at the end it is taken", {A, B}, false,
         [](SMapou901& t) {
             bl::ScopedMessageRecorder zpravy;
             // At index 1 the list would become A, A, B with the same place twice in a row, which
             // is refused with a message. At index 2 it becomes A, B, A, where the two are apart.
             EXPECT_FALSE(t.h->Planovani().VlozPruchoziMisto(1, t.misto(A)));
             EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.DveStejnaMista});
             EXPECT_TRUE(t.h->Planovani().VlozPruchoziMisto(2, t.misto(A)));
         },
         {A, B, A}, {}},
        {"removing B from A B A leaves A", {A, B, A}, false,
         [](SMapou901& t) {
             // Without B the list would be A, A, so the two equal neighbours become one.
             t.vyber(1);
             QTest::mouseClick(prvek<QToolButton>(*t.h, "BPruchoziSmaz"), Qt::LeftButton);
         },
         {A}, {}},
        {"a loop started on row 2", {A, B, C}, false,
         [](SMapou901& t) {
             // The list turns so that it starts at the selected C, goes on through A and B, and C
             // is added once more to close the loop.
             t.vyber(2);
             ASSERT_TRUE(t.h->Polozka("MStartOkruhu")->isEnabled());
             t.h->Polozka("MStartOkruhu")->trigger();
         },
         {C, A, B, C}, {}},
        {"the same way back", {A, B, C}, true, [](SMapou901& t) { t.h->Polozka("MStejnouCestouZpet")->trigger(); },
         {A, B, C, B, A}, {}},
        {"closing the loop", {A, B, C}, true, [](SMapou901& t) { t.h->Polozka("MUzavritTrasu")->trigger(); },
         {A, B, C, A}, {}},
        {"a swap does not plan", {A, B, C}, true,
         [](SMapou901& t) {
             t.vyber(2);
             QTest::mouseClick(prvek<QToolButton>(*t.h, "BPruchoziPred"), Qt::LeftButton);
             // The list already reads A, C, B, but the route still ends in C, since the swap alone
             // does not plan.
             EXPECT_EQ(t.h->Stav().Trasa()->PosledniUzel(), t.misto(C));
         },
         {A, C, B}, {}},
        {"a drag and drop plans", {A, B, C}, true,
         [](SMapou901& t) {
             t.vyber(2);
             // Row 2 dropped on row 0 goes in front of it: A, B, C becomes C, A, B. Unlike after
             // the swap, the route follows at once.
             t.h->Planovani().LVPruchoziMistaDragDrop(prvek<QTreeWidget>(*t.h, "LVPruchoziMista"), prvek<QTreeWidget>(*t.h, "LVPruchoziMista")->topLevelItem(0));
             EXPECT_EQ(t.h->Stav().Trasa()->PrvniUzel(), t.misto(C));
             EXPECT_EQ(t.h->Stav().Trasa()->PosledniUzel(), t.misto(B));
         },
         {C, A, B}, {}},
        {"a via-point dropped on the avoided places moves there", {A, B, C}, true,
         [](SMapou901& t) {
             t.vyber(1);
             // The drop does two things: B leaves the via-points and becomes an avoided place. The
             // route is planned again from A to C and must go around it.
             t.h->Planovani().LVZakazanaMistaDragDrop(prvek<QTreeWidget>(*t.h, "LVPruchoziMista"));
             EXPECT_TRUE(prvek<QWidget>(*t.h, "PZakazanaMista")->isVisible());
             EXPECT_FALSE(prochazi(*t.h->Stav().Trasa(), t.misto(B)));
         },
         {A, C}, {B}},
        {"removing the last avoided place hides the panel", {A, C}, false,
         [](SMapou901& t) {
             // The panel shows itself with its first avoided place, so its hiding can be checked
             // after that place is removed.
             t.h->Planovani().PridejZakazanaMista({t.misto(B)});
             EXPECT_TRUE(prvek<QWidget>(*t.h, "PZakazanaMista")->isVisible());
             prvek<QTreeWidget>(*t.h, "LVZakazanaMista")->topLevelItem(0)->setSelected(true);
             t.h->Planovani().SmazZakazanaMista();
             EXPECT_FALSE(prvek<QWidget>(*t.h, "PZakazanaMista")->isVisible());
         },
         {A, C}, {}},
    };
    // The table holds names only; they are turned into places of the open map when a case runs.
    const auto mista = [this](const std::vector<const char*>& jmena) {
        std::vector<TUzel*> v;
        for (const char* j : jmena)
            v.push_back(misto(j));
        return v;
    };
    // Makes strings of the names so that the comparison goes by the text and not by the addresses
    // of the literals.
    const auto jmena = [](const std::vector<const char*>& v) { return std::vector<std::string>(v.begin(), v.end()); };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        // The cases share one window, so the route of the previous case is dropped before the new
        // via-points go in.
        h->PrikazyTrasy().ZrusTrasu(true);
        naplnPruchozi(mista(p.pred));
        if (p.naplanovat) {
            // Cases that look at the route, or work from it, need one before their action.
            h->Planovani().NajdiTrasu(false, false);
            ASSERT_TRUE(h->Stav().Trasa());
        }
        p.akce(*this);
        EXPECT_EQ(pruchozi(), jmena(p.po));
        EXPECT_EQ(nazvy(prvek<QTreeWidget>(*h, "LVZakazanaMista")), jmena(p.zakazana));
    }
}

TEST_F(SMapou901, StartingALoopIsOfferedOnlyWhereItChangesTheList)
{
    // In A, B, A the loop already starts and ends at A, so rows 0 and 2 would change nothing and
    // only B in row 1 is offered.
    naplnPruchozi({misto(A), misto(B), misto(A)});
    for (auto [radek, nabizeno] : {std::pair{0, false}, {1, true}, {2, false}}) {
        vyber(radek);
        EXPECT_EQ(h->Polozka("MStartOkruhu")->isEnabled(), nabizeno) << radek;
    }
}

// Each round avoids one more place of the current route. Planning around the new one must not
// bring back a place avoided earlier, so all of them are checked in every round.
TEST_F(SMapou901, AvoidedPlacesAreNeverInnerPlacesOfAFoundRoute)
{
    naplnPruchozi({misto(A), misto(B)});
    h->Planovani().NajdiTrasu(false, false);
    ASSERT_TRUE(h->Stav().Trasa());
    std::vector<TUzel*> zakazana;
    for (int kolo = 0; kolo < 3; ++kolo) {
        // The places are copied, because the route is replaced when the avoided place is added.
        const std::vector<TUzel*> mista(h->Stav().Trasa()->Uzly->begin(), h->Stav().Trasa()->Uzly->end());
        // With more than two places the middle index is never an end: 3 places give 1, 4 give 2.
        // The ends are via-points and could not be avoided.
        ASSERT_GT(mista.size(), 2u);
        // A place in the middle of the route, avoided from the itinerary's menu.
        zakazana.push_back(mista[mista.size() / 2]);
        h->Planovani().PridejZakazanaMista({zakazana.back()});
        ASSERT_TRUE(h->Stav().Trasa());
        for (TUzel* z : zakazana) {
            EXPECT_FALSE(prochazi(*h->Stav().Trasa(), z)) << kolo << " " << z->NazevNeboId();
            // The legs kept in the cache are checked too, as a later planning may take its route
            // from them.
            for (TTrasa* t : *h->Stav().Oblast()->NalezeneTrasy)
                EXPECT_FALSE(prochazi(*t, z)) << kolo;
        }
    }
}

TEST_F(SMapou901, EveryChangeOfTheAvoidedPlacesEmptiesTheRouteCache)
{
    // With immediate planning on, the cache could be filled again before its count is read.
    h.nastaveni->Okamzite = false;
    const auto naplanuj = [this] {
        naplnPruchozi({misto(A), misto(B)});
        h->Planovani().NajdiTrasu(false, false);
        // The cache must hold something first, or the zero expected afterwards would prove
        // nothing.
        ASSERT_GT(h->Stav().Oblast()->NalezeneTrasy->Pocet(), 0);
    };
    // A place far from the cached leg, then that place taken back as a via-point.
    naplanuj();
    h->Planovani().PridejZakazanaMista({misto(C)});
    EXPECT_EQ(h->Stav().Oblast()->NalezeneTrasy->Pocet(), 0);
    naplanuj();
    // Inserting C as a via-point takes it off the avoided list. The cached leg was found with C
    // forbidden and may no longer be the best one, so the cache has to go here too.
    EXPECT_TRUE(h->Planovani().VlozPruchoziMisto(2, misto(C)));
    EXPECT_EQ(nazvy(prvek<QTreeWidget>(*h, "LVZakazanaMista")), std::vector<std::string>{});
    EXPECT_EQ(h->Stav().Oblast()->NalezeneTrasy->Pocet(), 0);
}

TEST_F(SMapou901, OneViaPointPlansNothingAndATinyProfilePanelStillGetsAPlot)
{
    naplnPruchozi({misto(A)});
    bl::ScopedMessageRecorder zpravy;
    h->Planovani().NajdiTrasu(true, true);
    EXPECT_FALSE(h->Stav().Trasa());
    // A single via-point is no error: there is no route, and no message either.
    EXPECT_TRUE(zpravy.texts().empty());

    naplnPruchozi({misto(A), misto(B)});
    h->Planovani().NajdiTrasu(false, false);
    ASSERT_TRUE(h->Stav().Trasa());
    // With both axes automatic the plot takes its size from the panel, so a tiny panel is what
    // puts the lower limit to the test.
    h.nastaveni->AutoX = true;
    h.nastaveni->AutoY = true;
    prvek<QSplitter>(*h, "SDolni")->setSizes({2000, 1});
    // The splitter may keep the panel larger than asked, so its size is also set directly. The
    // plot must still be at least one pixel each way.
    prvek<QWidget>(*h, "PProfil")->resize(3, 3);
    h->ZobrazTrasu(false, false, false, 100);
    ASSERT_TRUE(h->ProfilTrasy());
    EXPECT_GE(h->ProfilTrasy()->Sirka(), 1);
    EXPECT_GE(h->ProfilTrasy()->Vyska(), 1);
}

// "Mapa" for a place: the place stands in the middle of the map with the far
// ends of its paths around it, also a place at the end of a single path.
TEST_F(SMapou901, NaObrazovceTheMapOfAPlaceHasThePlaceInTheMiddle)
{
    // Needs a place with exactly one path and a name, since the search box below finds it by that
    // name. The first one on the map will do.
    TUzel* jednaCesta = nullptr;
    for (TUzel* u : h->Stav().Oblast()->Uzly)
        if (u->PocetHran() == 1 && u->TypMista != TypTuristickaZnamka && !u->Nazev.empty()) {
            jednaCesta = u;
            break;
        }
    ASSERT_TRUE(jednaCesta);
    QLineEdit* e = prvek<QLineEdit>(*h, "EMisto");
    QTreeWidget* l = prvek<QTreeWidget>(*h, "LVMista");
    TPanelMapy* panel = prvek<TPanelMapy>(*h, "PBMapa");
    for (TUzel* m : {misto(A), misto(B), jednaCesta}) {
        e->setText(QString::fromStdString(m->Nazev));
        QTreeWidgetItem* r = nullptr;
        for (int i = 0; i < l->topLevelItemCount() && !r; ++i)
            if (MistoRadku(l->topLevelItem(i)) == m)
                r = l->topLevelItem(i);
        ASSERT_TRUE(r) << m->Nazev;
        l->clearSelection();
        r->setSelected(true);
        QTest::mouseClick(prvek<QPushButton>(*h, "BMapa"), Qt::LeftButton);
        int x = 0, y = 0;
        // The place's coordinates are turned into pixels of the current picture. Two pixels of
        // tolerance cover rounding: the middle of an 801 pixel wide picture is taken as 400.
        h->Stav().Mapa()->SouradniceNaBod(m->X, m->Y, x, y);
        const QSize obraz = panel->Obraz().size();
        EXPECT_NEAR(x, obraz.width() / 2, 2) << m->Nazev << " in " << obraz.width();
        EXPECT_NEAR(y, obraz.height() / 2, 2) << m->Nazev << " in " << obraz.height();
        for (const THrana* c : m->HranyUzlu) {
            const TUzel* konec = c->Uzel1 == m ? c->Uzel2 : c->Uzel1;
            h->Stav().Mapa()->SouradniceNaBod(konec->X, konec->Y, x, y);
            // The rectangle covers pixels 0 to width - 1, so a far end lying exactly on the width
            // already counts as outside.
            EXPECT_TRUE(QRect(QPoint(0, 0), obraz).contains(x, y)) << konec->Nazev;
        }
    }
    // The saved picture shows the last place of the loop, the one at the end of a single path.
    saveScreenshot(h->findChild<TPanelMapy*>("PBMapa"), "TForm1_MapaMista");
}
