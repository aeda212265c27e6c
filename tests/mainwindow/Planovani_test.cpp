// Planning a route in the main window: the place search, the via-point and
// avoided-place lists, the legs of the route and the parallel paths.
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include <algorithm>
#include <functional>

#include "language/TZpravy.h"
#include "mainwindow/Planovani.h"
#include "model/Formaty.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "platform/MessageService.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TProfil.h"
#include "routing/ui/TFViceCest.h"
#include "settings/TFNast.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

bool prochazi(const TTrasa& t, const TUzel* u) { return std::find(t.Uzly->begin(), t.Uzly->end(), u) != t.Uzly->end(); }

std::string klic(const QString& t) { return OdstranDiakritiku(t.toLower().toStdString()); }

const char* const A = "Horní Krhov";
const char* const B = "Horní Senetářov";
const char* const C = "Horní Obůrka";

}  // namespace

TEST_F(SMapou901, TypingCompletesThePlaceBackspaceKeepsWhatWasTypedAndDoTrasyPlansTheRoute)
{
    QLineEdit* e = h->ui.EMisto;
    QTreeWidget* l = h->ui.LVMista;
    e->setFocus();
    QTest::keyClicks(e, "Hor");
    ASSERT_GT(l->topLevelItemCount(), 1);
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        EXPECT_NE(klic(l->topLevelItem(i)->text(0)).find("hor"), std::string::npos) << i;
    // The box holds the first result that begins with the text, the rest
    // selected, so typing on replaces it.
    ASSERT_EQ(l->selectedItems().size(), 1);
    const QString cele = l->selectedItems().front()->text(0);
    EXPECT_EQ(e->text(), cele);
    EXPECT_TRUE(klic(cele).starts_with("hor"));
    EXPECT_EQ(e->selectionStart(), 3);
    EXPECT_EQ(e->selectedText(), cele.mid(3));
    // Until the user picks a row the buttons stay off.
    EXPECT_FALSE(h->ui.BPridejMisto->isEnabled());

    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text().left(e->selectionStart()), "Ho");
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text().left(e->hasSelectedText() ? e->selectionStart() : e->text().size()), "H");

    // Two places through the list and "Do trasy": the route is planned.
    for (const char* nazev : {A, B}) {
        // The names hold letters QTest cannot type.
        e->setText(QString::fromUtf8(nazev));
        QTreeWidgetItem* r = nullptr;
        for (int i = 0; i < l->topLevelItemCount() && !r; ++i)
            if (l->topLevelItem(i)->text(0) == QString::fromUtf8(nazev))
                r = l->topLevelItem(i);
        ASSERT_TRUE(r) << nazev;
        l->clearSelection();
        r->setSelected(true);
        ASSERT_TRUE(h->ui.BPridejMisto->isEnabled());
        QTest::mouseClick(h->ui.BPridejMisto, Qt::LeftButton);
    }
    EXPECT_EQ(pruchozi(), (std::vector<std::string>{A, B}));
    ASSERT_TRUE(h->Trasa);
    EXPECT_TRUE(h->Trasa->Kompletni);
    EXPECT_EQ(h->Trasa->PrvniUzel(), misto(A));
    EXPECT_EQ(h->Trasa->PosledniUzel(), misto(B));
    EXPECT_GT(h->Trasa->Delka, 0);
    EXPECT_TRUE(h->Profil);
    EXPECT_TRUE(h->ui.PTrasa->isVisible());
    EXPECT_GE(h->ui.LVItinerar->topLevelItemCount(), h->Trasa->PocetUzlu() > 2 ? 2 : 1);
    EXPECT_GT(h->ui.LVStatistika->topLevelItemCount(), 3);
    EXPECT_TRUE(h->Polozka("MOtocitTrasu")->isEnabled());
    EXPECT_TRUE(h->TrasaZmenena);
    EXPECT_EQ(h->ui.Progress->value(), 0);
}

TEST_F(SMapou901, ALegThatCannotBeFoundLeavesAGapAndTellsSo)
{
    TUzel* b = misto(B);
    // Every way to B is avoided: the leg from C to B has no route.
    std::vector<TUzel*> sousede;
    for (THrana* e : b->HranyUzlu)
        sousede.push_back(e->Uzel1 == b ? e->Uzel2 : e->Uzel1);
    ASSERT_EQ(std::count(sousede.begin(), sousede.end(), misto(A)) + std::count(sousede.begin(), sousede.end(), misto(C)), 0);
    h.nastaveni->Okamzite = false;
    h->PridejZakazanaMista(sousede);
    naplnPruchozi({misto(A), misto(C), b});
    bl::ScopedMessageRecorder zpravy;
    QTest::mouseClick(h->ui.BNajdiTrasu, Qt::LeftButton);
    ASSERT_TRUE(h->Trasa);
    EXPECT_FALSE(h->Trasa->Kompletni);
    EXPECT_GT(h->Trasa->Delka, 0);
    EXPECT_EQ(h->Trasa->PosledniUzel(), b);
    EXPECT_EQ(*std::prev(h->Trasa->Hrany->end()), nullptr);
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.SpojeniNenalezeno});
}

TEST_F(SMapou901, ParallelPathsAskOnceAndPlanningAgainKeepsTheChoice)
{
    // A second path beside an existing one between two places.
    THrana* prvni = nullptr;
    for (THrana* e : h->Oblast->Hrany)
        if (e->Uzel1 && e->Uzel2 && e->TypCesty >= 3 && e->Delka > 0.3) {
            prvni = e;
            break;
        }
    ASSERT_TRUE(prvni);
    auto* druha = new THrana();
    druha->ID = h->Oblast->Hrany.MaxId() + 1;
    druha->TypCesty = prvni->TypCesty;
    druha->Delka = prvni->Delka * 1.2;
    druha->NastavUzel(1, prvni->Uzel1);
    druha->NastavUzel(2, prvni->Uzel2);
    druha->IdUzlu1 = prvni->Uzel1->ID;
    druha->IdUzlu2 = prvni->Uzel2->ID;
    h->Oblast->Hrany.Pridej(druha);
    prvni->Uzel1->PridejHranu(druha);
    prvni->Uzel2->PridejHranu(druha);
    h->Oblast->ZmenaGrafu();

    FViceCest = new TFViceCest(h.okno.get());
    int dotazu = 0;
    const auto odpovez = [&] {
        whenModal([&](QWidget* d) {
            ++dotazu;
            auto* c = d->findChild<QComboBox*>("CCesta");
            EXPECT_EQ(c->count(), 2);
            EXPECT_EQ(c->itemText(0).toStdString(), TFViceCest::PopisCesty(1, *prvni));
            saveScreenshot(d, "viceCest");
            c->setCurrentIndex(1);
            d->findChild<QPushButton*>("BOK")->click();
        });
    };
    h.nastaveni->Okamzite = false;
    naplnPruchozi({prvni->Uzel1, prvni->Uzel2});
    odpovez();
    h->NajdiTrasu(true, true);
    ASSERT_TRUE(h->Trasa);
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(*h->Trasa->Hrany->begin(), druha);

    // Again, without emptying the cache: the choice holds, nobody is asked.
    h->NajdiTrasu(true, true);
    QTest::qWait(50);
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(*h->Trasa->Hrany->begin(), druha);
    delete FViceCest;
}

TEST_F(SMapou901, ViaPointListOperations)
{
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
             EXPECT_FALSE(t.h->VlozPruchoziMisto(1, t.misto(A)));
             EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.DveStejnaMista});
             EXPECT_TRUE(t.h->VlozPruchoziMisto(2, t.misto(A)));
         },
         {A, B, A}, {}},
        {"removing B from A B A leaves A", {A, B, A}, false,
         [](SMapou901& t) {
             t.vyber(1);
             t.h->BPruchoziSmazClick();
         },
         {A}, {}},
        {"a loop started on row 2", {A, B, C}, false,
         [](SMapou901& t) {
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
             QTest::mouseClick(t.h->ui.BPruchoziPred, Qt::LeftButton);
             EXPECT_EQ(t.h->Trasa->PosledniUzel(), t.misto(C));
         },
         {A, C, B}, {}},
        {"a drag and drop plans", {A, B, C}, true,
         [](SMapou901& t) {
             t.vyber(2);
             t.h->LVPruchoziMistaDragDrop(t.h->ui.LVPruchoziMista, t.h->ui.LVPruchoziMista->topLevelItem(0));
             EXPECT_EQ(t.h->Trasa->PrvniUzel(), t.misto(C));
             EXPECT_EQ(t.h->Trasa->PosledniUzel(), t.misto(B));
         },
         {C, A, B}, {}},
        {"a via-point dropped on the avoided places moves there", {A, B, C}, true,
         [](SMapou901& t) {
             t.vyber(1);
             t.h->LVZakazanaMistaDragDrop(t.h->ui.LVPruchoziMista);
             EXPECT_TRUE(t.h->ui.PZakazanaMista->isVisible());
             EXPECT_FALSE(prochazi(*t.h->Trasa, t.misto(B)));
         },
         {A, C}, {B}},
        {"removing the last avoided place hides the panel", {A, C}, false,
         [](SMapou901& t) {
             t.h->PridejZakazanaMista({t.misto(B)});
             EXPECT_TRUE(t.h->ui.PZakazanaMista->isVisible());
             t.h->ui.LVZakazanaMista->topLevelItem(0)->setSelected(true);
             t.h->SmazZakazanaMista();
             EXPECT_FALSE(t.h->ui.PZakazanaMista->isVisible());
         },
         {A, C}, {}},
    };
    const auto mista = [this](const std::vector<const char*>& jmena) {
        std::vector<TUzel*> v;
        for (const char* j : jmena)
            v.push_back(misto(j));
        return v;
    };
    const auto jmena = [](const std::vector<const char*>& v) { return std::vector<std::string>(v.begin(), v.end()); };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        h->ZrusTrasu(true);
        naplnPruchozi(mista(p.pred));
        if (p.naplanovat) {
            h->NajdiTrasu(false, false);
            ASSERT_TRUE(h->Trasa);
        }
        p.akce(*this);
        EXPECT_EQ(pruchozi(), jmena(p.po));
        EXPECT_EQ(nazvy(h->ui.LVZakazanaMista), jmena(p.zakazana));
    }
}

TEST_F(SMapou901, StartingALoopIsOfferedOnlyWhereItChangesTheList)
{
    naplnPruchozi({misto(A), misto(B), misto(A)});
    for (auto [radek, nabizeno] : {std::pair{0, false}, {1, true}, {2, false}}) {
        vyber(radek);
        EXPECT_EQ(h->Polozka("MStartOkruhu")->isEnabled(), nabizeno) << radek;
    }
}

TEST_F(SMapou901, AvoidedPlacesAreNeverInnerPlacesOfAFoundRoute)
{
    naplnPruchozi({misto(A), misto(B)});
    h->NajdiTrasu(false, false);
    ASSERT_TRUE(h->Trasa);
    std::vector<TUzel*> zakazana;
    for (int kolo = 0; kolo < 3; ++kolo) {
        const std::vector<TUzel*> mista(h->Trasa->Uzly->begin(), h->Trasa->Uzly->end());
        ASSERT_GT(mista.size(), 2u);
        // A place in the middle of the route, avoided from the itinerary's menu.
        zakazana.push_back(mista[mista.size() / 2]);
        h->PridejZakazanaMista({zakazana.back()});
        ASSERT_TRUE(h->Trasa);
        for (TUzel* z : zakazana) {
            EXPECT_FALSE(prochazi(*h->Trasa, z)) << kolo << " " << z->NazevNeboId();
            for (TTrasa* t : *h->Oblast->NalezeneTrasy)
                EXPECT_FALSE(prochazi(*t, z)) << kolo;
        }
    }
}

TEST_F(SMapou901, EveryChangeOfTheAvoidedPlacesEmptiesTheRouteCache)
{
    h.nastaveni->Okamzite = false;
    const auto naplanuj = [this] {
        naplnPruchozi({misto(A), misto(B)});
        h->NajdiTrasu(false, false);
        ASSERT_GT(h->Oblast->NalezeneTrasy->Pocet(), 0);
    };
    // A place far from the cached leg, then that place taken back as a via-point.
    naplanuj();
    h->PridejZakazanaMista({misto(C)});
    EXPECT_EQ(h->Oblast->NalezeneTrasy->Pocet(), 0);
    naplanuj();
    EXPECT_TRUE(h->VlozPruchoziMisto(2, misto(C)));
    EXPECT_EQ(nazvy(h->ui.LVZakazanaMista), std::vector<std::string>{});
    EXPECT_EQ(h->Oblast->NalezeneTrasy->Pocet(), 0);
}

TEST_F(SMapou901, OneViaPointPlansNothingAndATinyProfilePanelStillGetsAPlot)
{
    naplnPruchozi({misto(A)});
    bl::ScopedMessageRecorder zpravy;
    h->NajdiTrasu(true, true);
    EXPECT_FALSE(h->Trasa);
    EXPECT_TRUE(zpravy.texts().empty());

    naplnPruchozi({misto(A), misto(B)});
    h->NajdiTrasu(false, false);
    ASSERT_TRUE(h->Trasa);
    h.nastaveni->AutoX = true;
    h.nastaveni->AutoY = true;
    h->ui.SDolni->setSizes({2000, 1});
    h->ui.PProfil->resize(3, 3);
    h->ZobrazTrasu(false, false, false, 100);
    ASSERT_TRUE(h->Profil);
    EXPECT_GE(h->Profil->Sirka(), 1);
    EXPECT_GE(h->Profil->Vyska(), 1);
}
