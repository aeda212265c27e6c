// The route plan without a window: the via-point and avoided-place lists,
// what each change asks of its owner (plan again, drop the route), and the
// leg-by-leg planning over sample map 901 with the route cache and the
// choice among parallel paths.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "language/TZpravy.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"
#include "support/OblastUprav.h"
#include "support/MistaOblasti.h"

namespace {

// Expected lists are written and compared with these names, while the plan itself works with the
// place pointers that misto() finds for them.
const char* const A = "Horní Krhov";
const char* const B = "Horní Senetářov";
const char* const C = "Horní Obůrka";

// Sample map 901, read once: the tests change its route cache only.
TOblast& mapa901()
{
    // The map is loaded on the first call and lives until the process ends, so place pointers stay
    // valid from test to test. In return, a path added to it by one test has to be taken out again
    // before the next.
    static std::unique_ptr<TOblast> oblast = [] {
        TStat stat;
        const std::string slozka = BL_SOURCE_DIR "/data/Mapy/";
        stat.NactiHlavicky(slozka);
        // The choice of map 901 comes before NactiOblasti, which is given no number of its own and
        // loads what is selected here.
        stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(901));
        std::unique_ptr<TOblast> o;
        stat.NactiOblasti(slozka, o);
        return o;
    }();
    return *oblast;
}

// Compares pointers, not names, and counts the two ends of the route as well as its inner places.
bool prochazi(const TTrasa& t, const TUzel* u) { return std::find(t.Uzly->begin(), t.Uzly->end(), u) != t.Uzly->end(); }

// Each test gets its own settings, plan and signal counters; only the map is shared. The order of
// the members matters: the plan is built from the settings, and the spies attach to a plan that
// already exists.
struct PlanTrasy : ::testing::Test {
    TFNast nastaveni;
    TPlanTrasy plan{nastaveni};
    QSignalSpy planovani{&plan, &TPlanTrasy::Preplanovat};
    QSignalSpy zruseni{&plan, &TPlanTrasy::ZrusitTrasu};

    void SetUp() override
    {
        ASSERT_TRUE(mapa901().Uzly.Pocet() > 0);
        // Drops the routes cached by an earlier test. Otherwise a leg could be answered from the
        // cache and a planning test would not search at all.
        mapa901().ZmenaGrafu();
        plan.NastavOblast(&mapa901(), false);
    }

    static TUzel* misto(const std::string& nazev)
    {
        return bltest::mistoOblasti(mapa901(), nazev);
    }
    static std::vector<TUzel*> mista(const std::vector<const char*>& jmena)
    {
        std::vector<TUzel*> v;
        for (const char* j : jmena)
            v.push_back(misto(j));
        return v;
    }
    static std::vector<std::string> jmena(const std::vector<TUzel*>& v)
    {
        // A null place becomes "-", so a row that lost its place shows up as a difference in the
        // comparison instead of crashing the test.
        std::vector<std::string> j;
        for (const TUzel* u : v)
            j.push_back(u ? u->Nazev : "-");
        return j;
    }
    std::vector<std::string> pruchozi() const { return jmena(plan.PruchoziMista()); }
    std::vector<std::string> zakazana() const { return jmena(plan.ZakazanaMista()); }
    void vyber(int radek) { plan.NastavVyber({radek}); }
    std::unique_ptr<TTrasa> naplanuj()
    {
        // Uses EXPECT because ASSERT macros need a function returning void. The pointer may thus
        // come back null, and callers assert it before they use it.
        TNaplanovanaTrasa n = plan.Naplanuj();
        EXPECT_TRUE(n.Trasa);
        return std::move(n.Trasa);
    }
};

std::vector<std::string> texty(const char* a = nullptr, const char* b = nullptr, const char* c = nullptr,
                               const char* d = nullptr, const char* e = nullptr)
{
    // Unused arguments are null and skipped, so texty() without arguments is the empty list.
    std::vector<std::string> v;
    for (const char* t : {a, b, c, d, e})
        if (t)
            v.emplace_back(t);
    return v;
}

}  // namespace

// Runs a table of edits on one plan. Each case sets up its via-points, performs one action and
// then compares both lists, the number of signals and the selected rows.
TEST_F(PlanTrasy, ViaPointOperations)
{
    struct Pripad {
        const char* jmeno;
        std::vector<const char*> pred;
        // The action, given the route planned through `pred` (null when
        // the case plans nothing first).
        std::function<void(PlanTrasy&, const TTrasa*)> akce;
        std::vector<std::string> po;
        std::vector<std::string> zakazana;
        int planovani;  // how often the owner is asked to plan again
        int zruseni;    // how often to drop the route
        std::vector<int> vybrane;
        // Set for the actions that look at a planned route; StejnouCestouZpet dereferences it, so
        // it must not be null there.
        bool naplanovat = false;
    };
    const Pripad pripady[] = {
        {"inserting A between A and B is refused, at the end it is taken", {A, B},
         [](PlanTrasy& t, const TTrasa*) {
             bl::ScopedMessageRecorder zpravy;
             // Row 1 would give A A B, two equal neighbours, so the call fails with a message. Row
             // 2 gives A B A, where the two A are apart. The refused call sends no signal, hence
             // one planning in total.
             EXPECT_FALSE(t.plan.Vloz(1, misto(A)));
             EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.DveStejnaMista});
             EXPECT_TRUE(t.plan.Vloz(2, misto(A)));
             EXPECT_TRUE(zpravy.texts().size() == 1) << "a place with paths is taken as it is";
         },
         texty(A, B, A), {}, 1, 0, {2}},
        {"removing B from A B A leaves A and drops the route", {A, B, A},
         [](PlanTrasy& t, const TTrasa*) {
             // Taking out row 1 leaves A A, which shrinks to a single A. One place makes no route,
             // so the owner is asked to drop it and not to plan.
             t.vyber(1);
             t.plan.OdstranVybrane();
         },
         texty(A), {}, 0, 1, {0}},
        {"a loop started on row 2", {A, B, C},
         [](PlanTrasy& t, const TTrasa*) {
             // The list is turned so that the selected C comes first, and C is added again at the
             // end: A B C becomes C A B C, with the new start selected.
             t.vyber(2);
             EXPECT_TRUE(t.plan.LzeZacitOkruh());
             t.plan.ZacniOkruh();
         },
         texty(C, A, B, C), {}, 1, 0, {0}},
        {"the same way back", {A, B, C},
         [](PlanTrasy& t, const TTrasa* trasa) { EXPECT_TRUE(t.plan.StejnouCestouZpet(*trasa)); },
         texty(A, B, C, B, A), {}, 1, 0, {4}, true},
        {"closing the loop", {A, B, C}, [](PlanTrasy& t, const TTrasa*) { t.plan.UzavriOkruh(); },
         texty(A, B, C, A), {}, 1, 0, {3}},
        {"a closed loop is not closed again", {A, B, A}, [](PlanTrasy& t, const TTrasa*) { t.plan.UzavriOkruh(); },
         texty(A, B, A), {}, 0, 0, {}},
        {"a swap never plans", {A, B, C},
         [](PlanTrasy& t, const TTrasa*) {
             // The selection follows the moved place from row 2 to row 1. A planned route exists
             // here, so the missing signal comes from the swap itself; Presun in the next case
             // does ask for planning.
             t.vyber(2);
             t.plan.Prohod(2, 1);
         },
         texty(A, C, B), {}, 0, 0, {1}, true},
        {"a row moved by drag and drop plans", {A, B, C}, [](PlanTrasy& t, const TTrasa*) { t.plan.Presun(2, 0); },
         texty(C, A, B), {}, 1, 0, {0}},
        {"a via-point the route passes becomes avoided and the route is planned", {A, B, C},
         [](PlanTrasy& t, const TTrasa* trasa) { t.plan.PridejZakazana({misto(B)}, trasa); },
         texty(A, C), texty(B), 1, 0, {}, true},
        {"the last avoided place removed, with a route: planned again", {A, C},
         [](PlanTrasy& t, const TTrasa*) {
             // Without a route to compare with, avoiding B asks for nothing. The one planning
             // expected comes from the removal, which is told by its argument that a route exists.
             t.plan.PridejZakazana({misto(B)}, nullptr);
             // Avoided places have a selection of their own, so the via-point selection checked at
             // the end stays empty.
             t.plan.NastavVyberZakazanych({0});
             t.plan.OdstranVybranaZakazana(true);
         },
         texty(A, C), {}, 1, 0, {}},
        {"an avoided place taken as a via-point is avoided no more", {A, C},
         [](PlanTrasy& t, const TTrasa*) {
             // B moves from the avoided list to the via-points, the reverse of the case where a
             // via-point becomes avoided. In both directions it ends up in one list only.
             t.plan.PridejZakazana({misto(B)}, nullptr);
             EXPECT_TRUE(t.plan.Vloz(1, misto(B)));
         },
         texty(A, B, C), {}, 1, 0, {1}},
        {"reversed, nothing is planned", {A, B, C}, [](PlanTrasy& t, const TTrasa*) { t.plan.Otoc(); },
         texty(C, B, A), {}, 0, 0, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        // Clears the avoided places too; a place left over from the previous case would spoil the
        // comparison of zakazana.
        plan.Vyprazdni();
        plan.NastavPruchozi(mista(p.pred), true);
        std::unique_ptr<TTrasa> trasa;
        if (p.naplanovat) {
            trasa = naplanuj();
            ASSERT_TRUE(trasa);
        }
        // Cleared only after the preparation, so that the counts belong to the action alone.
        planovani.clear();
        zruseni.clear();
        p.akce(*this, trasa.get());
        EXPECT_EQ(pruchozi(), p.po);
        EXPECT_EQ(zakazana(), p.zakazana);
        EXPECT_EQ(planovani.count(), p.planovani);
        EXPECT_EQ(zruseni.count(), p.zruseni);
        EXPECT_EQ(plan.VybranaPruchozi(), p.vybrane);
    }
}

TEST_F(PlanTrasy, NothingPlansAgainWhilePlanningAtOnceIsOff)
{
    // Switched off after the plan was built, so the test holds only if the plan consults the live
    // settings at the time of each edit.
    nastaveni.Okamzite = false;
    plan.NastavPruchozi(mista({A, B, A}), true);
    // Insertion, loop, move and removal are edits that send a signal in ViaPointOperations. Here
    // only the silence of both signals is checked, not the resulting list.
    plan.Vloz(3, misto(C));
    vyber(2);
    plan.ZacniOkruh();
    plan.Presun(0, 2);
    vyber(1);
    plan.OdstranVybrane();
    EXPECT_EQ(planovani.count(), 0);
    EXPECT_EQ(zruseni.count(), 0);
}

// An insertion goes right behind the first selected row, or to the end when nothing is selected.
TEST_F(PlanTrasy, WhereInsertionsGoAndWhereALoopMayStart)
{
    plan.NastavPruchozi(mista({A, B, A}), true);
    EXPECT_EQ(plan.IndexVlozeni(), 3) << "nothing selected: at the end";
    // In A B A only the middle row may start a loop, since the list already begins and ends with
    // A. The last row is not refused as such: in the open list A B C the loop does start on row 2.
    for (auto [radek, vlozeni, okruh] : {std::tuple{0, 1, false}, {1, 2, true}, {2, 3, false}}) {
        vyber(radek);
        EXPECT_EQ(plan.IndexVlozeni(), vlozeni) << radek;
        EXPECT_EQ(plan.LzeZacitOkruh(), okruh) << radek;
        EXPECT_EQ(plan.VybraneNeboPosledni(), plan.PruchoziMista()[size_t(radek)]);
    }
    plan.NastavVyber({0, 2});
    EXPECT_EQ(plan.IndexVlozeni(), 1) << "after the first selected row";
    EXPECT_FALSE(plan.LzeZacitOkruh()) << "two rows selected";
}

TEST_F(PlanTrasy, APlaceWithoutUsablePathsGivesWayToTheNearestOneThatHasThem)
{
    // A place of its own beside A, with no path: taken silently as the
    // nearest usable place, which is A itself.
    TUzel* a = misto(A);
    // Never added to the map and destroyed with the test; the plan has to store the map's own
    // place instead of this one.
    TUzel samotne;
    // The shift is tiny so that A, and not some neighbour, is the nearest place.
    samotne.X = a->X + 1e-5;
    samotne.Y = a->Y;
    bl::ScopedMessageRecorder zpravy;
    plan.NastavPruchozi(mista({B}), true);
    ASSERT_TRUE(plan.Vloz(0, &samotne));
    EXPECT_EQ(pruchozi(), texty(A, B));
    EXPECT_TRUE(zpravy.texts().empty());
    // Without a map nothing is taken.
    plan.NastavOblast(nullptr, false);
    EXPECT_FALSE(plan.Vloz(0, a));
    // Taking the map away also empties the list, which held A and B until then.
    EXPECT_TRUE(pruchozi().empty());
}

TEST_F(PlanTrasy, LegsAreSearchedInTurnAndNeighboursOfOnePlaceAreRefused)
{
    plan.NastavPruchozi(mista({A, B, C}), true);
    TNaplanovanaTrasa n = plan.Naplanuj();
    ASSERT_TRUE(n.Trasa);
    EXPECT_TRUE(n.Trasa->Kompletni);
    EXPECT_FALSE(n.RucniUseky);
    EXPECT_EQ(n.Trasa->PrvniUzel(), misto(A));
    EXPECT_EQ(n.Trasa->PosledniUzel(), misto(C));
    EXPECT_TRUE(prochazi(*n.Trasa, misto(B)));
    // A route through n paths has n + 1 places, because the place where two legs meet is stored
    // once.
    EXPECT_EQ(n.Trasa->Uzly->Pocet(), n.Trasa->Hrany->Pocet() + 1);
    // Both legs are in the cache now.
    EXPECT_GE(mapa901().NalezeneTrasy->Pocet(), 2);

    // NastavPruchozi accepts equal neighbours that Vloz would refuse, so Naplanuj has to check for
    // them itself. It reports 1, the row where the pair B B begins; a list too short to plan gives
    // -1, which keeps the two failures apart.
    plan.NastavPruchozi(mista({A, B, B, C}), true);
    n = plan.Naplanuj();
    EXPECT_FALSE(n.Trasa);
    EXPECT_EQ(n.StejnaMista, 1);
    plan.NastavPruchozi(mista({A}), true);
    n = plan.Naplanuj();
    EXPECT_FALSE(n.Trasa);
    EXPECT_EQ(n.StejnaMista, -1);
}

TEST_F(PlanTrasy, AvoidedPlacesAreNeverInnerPlacesOfAPlannedRoute)
{
    plan.NastavPruchozi(mista({A, B}), true);
    std::unique_ptr<TTrasa> trasa = naplanuj();
    ASSERT_TRUE(trasa);
    std::vector<TUzel*> zakazana;
    // Each round avoids the middle place of the current route and so forces another way round,
    // while the places avoided earlier must stay avoided.
    for (int kolo = 0; kolo < 3; ++kolo) {
        const std::vector<TUzel*> body(trasa->Uzly->begin(), trasa->Uzly->end());
        // With three or more places the index size / 2 is an inner one: 1 of 3, 2 of 4. With two
        // places it would hit the end of the route.
        ASSERT_GT(body.size(), 2u);
        zakazana.push_back(body[body.size() / 2]);
        planovani.clear();
        plan.PridejZakazana({zakazana.back()}, trasa.get());
        EXPECT_EQ(planovani.count(), 1) << kolo;
        // Cached legs may run through the place just avoided, so they must not answer the next
        // search.
        EXPECT_EQ(mapa901().NalezeneTrasy->Pocet(), 0) << "the cache is emptied";
        trasa = naplanuj();
        ASSERT_TRUE(trasa);
        for (TUzel* z : zakazana)
            EXPECT_FALSE(prochazi(*trasa, z)) << kolo << " " << z->NazevNeboId();
    }
    // A place the route does not pass asks for no planning.
    planovani.clear();
    plan.PridejZakazana({misto(C)}, trasa.get());
    EXPECT_EQ(planovani.count(), 0);
    EXPECT_EQ(plan.ZakazanaMista().size(), 4u);
}

TEST_F(PlanTrasy, ParallelPathsAreChosenOnceAndTheChoiceIsCached)
{
    // A second path beside an existing one between two places.
    TOblast& o = mapa901();
    // The second path is added to the shared map and is removed at the end of this test.
    const auto [prvni, druha] = bltest::pridejSoubeznouCestu(o);
    ASSERT_TRUE(prvni);

    int dotazu = 0;
    // The capture is spelled out because C++17 lambdas cannot capture a structured binding by name
    // alone.
    plan.VyberZViceCest = [&, druha = druha](const TUkazateleNaHrany& cesty) -> THrana* {
        ++dotazu;
        EXPECT_EQ(cesty.Pocet(), 2);
        return druha;
    };
    plan.NastavPruchozi({prvni->Uzel1, prvni->Uzel2}, true);
    for (int kolo = 0; kolo < 2; ++kolo) {
        TNaplanovanaTrasa n = plan.Naplanuj();
        ASSERT_TRUE(n.Trasa) << kolo;
        EXPECT_EQ(*n.Trasa->Hrany->begin(), druha) << kolo;
        EXPECT_EQ(dotazu, 1) << "asked once, then the cache answers";
        // Only the first round counts as chosen by hand; the second takes the leg from the cache
        // without asking.
        EXPECT_EQ(n.RucniUseky, kolo == 0);
    }
    // Declined: the leg is a gap.
    o.ZmenaGrafu();
    plan.VyberZViceCest = [](const TUkazateleNaHrany&) -> THrana* { return nullptr; };
    TNaplanovanaTrasa n = plan.Naplanuj();
    ASSERT_TRUE(n.Trasa);
    // A declined choice still returns a route, with a null path in place of the leg, so code
    // walking Hrany must expect null.
    EXPECT_FALSE(n.Trasa->Kompletni);
    EXPECT_EQ(*n.Trasa->Hrany->begin(), nullptr);

    // The path is detached from both ends and from the map before it is deleted, as the shared map
    // would otherwise keep dangling pointers. The cache is cleared last, once the graph has its
    // old shape.
    prvni->Uzel1->OdeberHranu(druha);
    prvni->Uzel2->OdeberHranu(druha);
    o.Hrany.Odeber(druha);
    delete druha;
    o.ZmenaGrafu();
}

TEST_F(PlanTrasy, APathAddedToTheRouteBringsBothItsEnds)
{
    // A path two places away from the last via-point.
    TUzel* a = misto(A);
    THrana* cesta = nullptr;
    // Looks for a passable path f that starts at a neighbour of A but does not touch A, so neither
    // of its ends is the last via-point and both have to be added.
    for (THrana* e : a->HranyUzlu) {
        TUzel* soused = e->Uzel1 == a ? e->Uzel2 : e->Uzel1;
        for (THrana* f : soused->HranyUzlu)
            if (f != e && f->Uzel1 != a && f->Uzel2 != a && f->JePruchozi(nullptr, nastaveni.Typ, nastaveni.Znaceni, true)) {
                cesta = f;
                break;
            }
        if (cesta)
            break;
    }
    ASSERT_TRUE(cesta);
    nastaveni.Okamzite = false;
    plan.NastavPruchozi({a}, true);
    ASSERT_TRUE(plan.PridejCestu(cesta, nullptr));
    ASSERT_EQ(plan.PocetPruchozich(), 3);
    const std::vector<TUzel*> v = plan.PruchoziMista();
    EXPECT_EQ(v[0], a);
    // Either direction is accepted, since the plan decides which end of the path comes first.
    EXPECT_TRUE((v[1] == cesta->Uzel1 && v[2] == cesta->Uzel2) || (v[1] == cesta->Uzel2 && v[2] == cesta->Uzel1));
    // The last leg runs along the path itself.
    const std::unique_ptr<TTrasa> t = naplanuj();
    ASSERT_TRUE(t);
    EXPECT_EQ(*std::prev(t->Hrany->end()), cesta);

    // Without a via-point nothing is added.
    plan.VyprazdniPruchozi();
    EXPECT_FALSE(plan.PridejCestu(cesta, nullptr));
}

TEST_F(PlanTrasy, AfterEditsRowsOfGonePlacesGoAndCaptionsFollowTheNames)
{
    // Not part of the map, so OdeberChybejici has to drop its row while A, B and the avoided C
    // stay.
    TUzel docasne;
    docasne.Nazev = "Dočasné";
    plan.NastavPruchozi({misto(A), &docasne, misto(B)}, true);
    plan.PridejZakazana({misto(C)}, nullptr);
    plan.OdeberChybejici();
    EXPECT_EQ(pruchozi(), texty(A, B));
    EXPECT_EQ(zakazana(), texty(C));
    plan.OdeberMisto(misto(C));
    EXPECT_TRUE(zakazana().empty());

    // Across reopening, rows find their places by position.
    plan.PridejZakazana({misto(C)}, nullptr);
    // Taken before Vyprazdni, because the positions are all that is left to rebuild both lists
    // from.
    const TPolohyPlanu polohy = plan.Polohy();
    plan.Vyprazdni();
    plan.NastavZPoloh(polohy);
    EXPECT_EQ(pruchozi(), texty(A, B));
    EXPECT_EQ(zakazana(), texty(C));

    // Asserted first: if the flag were not set here, finding it cleared after ObnovPopisky would
    // prove nothing.
    ASSERT_TRUE(plan.Pruchozi().front().NazevKrizeni);
    plan.ObnovPopisky();
    EXPECT_FALSE(plan.Pruchozi().front().NazevKrizeni);
    EXPECT_EQ(plan.Pruchozi().front().Popisek(), misto(A)->NazevNeboId());
}
