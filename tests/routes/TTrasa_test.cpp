/*
 * Checks how a route is built leg by leg on a small fixed graph, and that its places, paths,
 * profile and totals stay in step. Zacni sets the first place; each PridejUsek then adds a path
 * and the place it leads to, and extends the profile. A null path or place is a gap, which the
 * route keeps but which makes it incomplete. Later tests append, reverse, copy, name or grade
 * finished routes. The expected numbers follow from the graph's heights and lengths, so changing
 * the graph changes them.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <tuple>
#include <vector>

#include "model/Slozky.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"
#include "support/MaleGrafy.h"

namespace {

using Body = std::vector<std::tuple<double, double, int>>;

// Copies the profile into plain tuples of distance, height and flag, so a saved copy outlasts
// later changes to the route. The flag is 1 at places and 0 at the points a path brings between
// them. Tuples compare doubles exactly, so expected distances must be values such as 0.75 that add
// up without rounding.
Body profil(const TTrasa& t)
{
    Body v;
    for (int i = 0; i < t.Profil->Pocet(); ++i)
        v.emplace_back(t.Profil->Bod(i)->X, t.Profil->Bod(i)->Y, t.Profil->Bod(i)->Priznak);
    return v;
}

using bltest::idCest;
using bltest::idMist;

// Each test gets a fresh graph, so it may change heights, names or path types without touching the
// others. Routes made in a test body are destroyed before g, whose places and paths they point to.
struct Trasa : ::testing::Test {
    bltest::MalyGraf g;

    // A -7-> B -9-> C
    std::unique_ptr<TTrasa> abc() { return g.TrasaAbc(); }
};

TEST_F(Trasa, NewRouteIsEmptyAndComplete)
{
    TTrasa t;
    EXPECT_EQ(t.ID, -1);
    EXPECT_TRUE(t.Kompletni);
    EXPECT_EQ(t.Narocnost, 0);
    EXPECT_EQ(t.TypKola, 0);
    EXPECT_EQ(t.Delka, 0);
    EXPECT_EQ(t.PocetUzlu(), 0);
    EXPECT_EQ(t.Profil->Pocet(), 0);
    // With no points the maximum is the lowest float and the minimum the highest, so the first
    // real height replaces both.
    EXPECT_EQ(t.MaxVyska(), -FLT_MAX);
    EXPECT_EQ(t.MinVyska(), FLT_MAX);
}

// Path 7 is 2 long, so the point 0.75 along path 9 lies at 2.75. Heights run 500, 510, 530, 520,
// 470, 480: climbs are 10 + 20 + 10 = 40, descents 10 + 50 = 60.
TEST_F(Trasa, LegsAddProfilePointsAndTotalsInTheDirectionOfTravel)
{
    auto t = abc();
    EXPECT_EQ(idMist(*t), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(idCest(*t), (std::vector<int>{7, 9}));
    EXPECT_EQ(profil(*t), (Body{{0, 500, 1}, {0.5, 510, 0}, {1.5, 530, 0}, {2, 520, 1}, {2.75, 470, 0},
                                {3.5, 480, 1}}));
    EXPECT_DOUBLE_EQ(t->Delka, 3.5);
    EXPECT_DOUBLE_EQ(t->Stoupani(), 40);
    EXPECT_DOUBLE_EQ(t->Klesani(), 60);
    EXPECT_TRUE(t->Kompletni);
    EXPECT_EQ(t->MaxVyska(), 530);
    EXPECT_EQ(t->MinVyska(), 470);
}

// A tourist stamp's height field holds its number: the profile takes the
// height of the path's point next to it, and the climbs count the step
// between the two paths' points once; removing the leg takes it back.
TEST_F(Trasa, APlaceWithoutAHeightTakesItFromTheNeighbouringProfilePoints)
{
    // With the stamp in the middle, B takes 530 from the last point of path 7: climbs are 10 + 20
    // + 10 + 50 = 90, and the only descent is from 530 to 470. At the start there is no point
    // before the stamp, so A takes 510 from the first one after it.
    const struct {
        const char* znamka;
        Body profil;
        double stoupani, klesani;
    } pripady[] = {
        {"start", {{0, 510, 1}, {0.5, 510, 0}, {1.5, 530, 0}, {2, 520, 1}, {2.75, 470, 0}, {3.5, 480, 1}, {4.5, 530, 1}},
         80, 60},
        {"middle", {{0, 500, 1}, {0.5, 510, 0}, {1.5, 530, 0}, {2, 530, 1}, {2.75, 470, 0}, {3.5, 480, 1}, {4.5, 530, 1}},
         90, 60},
        // Reached over a path with profile points, left over one without.
        {"before the last", {{0, 500, 1}, {0.5, 510, 0}, {1.5, 530, 0}, {2, 520, 1}, {2.75, 470, 0}, {3.5, 470, 1},
                             {4.5, 530, 1}}, 90, 60},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.znamka);
        bltest::MalyGraf h;
        // The places have route indices 0, 1 and 2 but profile indices 0, 3 and 5, since path 7
        // brings two points and path 9 one. The checks below use both numberings.
        TUzel* znamka = std::string(p.znamka) == "start" ? h.a : std::string(p.znamka) == "middle" ? h.b : h.c;
        znamka->TypMista = TypTuristickaZnamka;
        znamka->Vyska = 107;
        TTrasa t;
        t.Zacni(h.a);
        t.PridejUsek(h.ab, h.b);
        t.PridejUsek(h.bc, h.c);
        const double stoupani = t.Stoupani(), klesani = t.Klesani();
        t.PridejUsek(h.cd, h.d);
        EXPECT_EQ(profil(t), p.profil);
        EXPECT_DOUBLE_EQ(t.Stoupani(), p.stoupani);
        EXPECT_DOUBLE_EQ(t.Klesani(), p.klesani);
        EXPECT_GE(t.MinVyska(), 470);
        // The place's point of the profile, for the profile's marker.
        EXPECT_EQ(t.VyskaMistaNaProfilu(znamka == h.a ? 0 : znamka == h.b ? 1 : 2),
                  std::get<1>(p.profil[znamka == h.a ? 0 : znamka == h.b ? 3 : 5]));
        t.OdeberPosledniUsek();
        EXPECT_DOUBLE_EQ(t.Stoupani(), stoupani);
        EXPECT_DOUBLE_EQ(t.Klesani(), klesani);
    }
}

// Distances become the path's length minus the old ones: 2 - 1.5 = 0.5 now carries 530. The 30 up
// and 10 down of the way there change places.
TEST_F(Trasa, PathTravelledFromEnd2ReversesItsPointsAndMeasuresFromEnd2)
{
    TTrasa t;
    t.Zacni(g.b);
    t.PridejUsek(g.ab, g.a);
    EXPECT_EQ(profil(t), (Body{{0, 520, 1}, {0.5, 530, 0}, {1.5, 510, 0}, {2, 500, 1}}));
    EXPECT_DOUBLE_EQ(t.Stoupani(), 10);
    EXPECT_DOUBLE_EQ(t.Klesani(), 30);
}

TEST_F(Trasa, GapKeepsTheDistanceAndMakesTheRouteIncomplete)
{
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ab, g.b);
    // A null path adds the place D but no length, so its point stays at 2. The step from 520 to
    // 530 across the gap is not counted as a climb, which leaves the 30 of path 7.
    t.PridejUsek(nullptr, g.d);
    EXPECT_EQ(idCest(t), (std::vector<int>{7, -1}));
    EXPECT_EQ(std::get<0>(profil(t).back()), 2);
    EXPECT_EQ(std::get<1>(profil(t).back()), 530);
    EXPECT_DOUBLE_EQ(t.Delka, 2);
    EXPECT_DOUBLE_EQ(t.Stoupani(), 30);
    EXPECT_FALSE(t.Kompletni);
    // Incomplete stays incomplete until the route is emptied.
    t.PridejUsek(g.cd, g.c);
    EXPECT_FALSE(t.Kompletni);

    TTrasa bezStartu;
    bezStartu.Zacni(nullptr);
    EXPECT_FALSE(bezStartu.Kompletni);
    EXPECT_EQ(profil(bezStartu), (Body{{0, 0, 1}}));
}

// Route files need a path: both save commands ask this before they write.
TEST_F(Trasa, OnlyAFoundLegCountsAsAPath)
{
    TTrasa t;
    EXPECT_FALSE(t.MaCestu());
    t.Zacni(g.a);
    t.PridejUsek(nullptr, g.b);
    t.PridejUsek(nullptr, g.d);
    EXPECT_FALSE(t.MaCestu()) << "gaps only";
    t.PridejUsek(g.cd, g.c);
    EXPECT_TRUE(t.MaCestu()) << "the last leg";
    EXPECT_TRUE(abc()->MaCestu());
}

TEST_F(Trasa, RemovingTheLastLegRestoresTheRoute)
{
    auto t = abc();
    const Body pred = profil(*t);
    const double delka = t->Delka, stoupani = t->Stoupani(), klesani = t->Klesani();
    t->PridejUsek(g.ac, g.a);
    t->OdeberPosledniUsek();
    EXPECT_EQ(profil(*t), pred);
    EXPECT_DOUBLE_EQ(t->Delka, delka);
    EXPECT_DOUBLE_EQ(t->Stoupani(), stoupani);
    EXPECT_DOUBLE_EQ(t->Klesani(), klesani);
    EXPECT_EQ(idMist(*t), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(idCest(*t), (std::vector<int>{7, 9}));
}

TEST_F(Trasa, ClearKeepsTheIdentity)
{
    auto t = abc();
    t->ID = 4;
    t->Nazev = "Okruh";
    t->Poznamka = "p";
    t->Narocnost = 2;
    t->TypKola = 3;
    t->AdresaOnline = "http://example.org/t";
    t->PridejUsek(nullptr, g.d);
    t->Vymaz();
    EXPECT_EQ(t->PocetUzlu(), 0);
    EXPECT_EQ(t->Hrany->Pocet(), 0);
    EXPECT_EQ(t->Profil->Pocet(), 0);
    EXPECT_TRUE(t->Kompletni);
    EXPECT_EQ(t->ID, 4);
    EXPECT_EQ(t->Nazev, "Okruh");
    EXPECT_EQ(t->Narocnost, 2);
    EXPECT_EQ(t->TypKola, 3);
    EXPECT_EQ(t->AdresaOnline, "http://example.org/t");
    // Emptying leaves Delka as it was, so it cannot tell whether a route is empty; the lists can.
    EXPECT_DOUBLE_EQ(t->Delka, 3.5);
}

TEST_F(Trasa, AppendingARoute)
{
    TTrasa cd;
    cd.Zacni(g.c);
    cd.PridejUsek(g.cd, g.d);

    // Onto an empty route: the whole other route.
    TTrasa prazdna;
    prazdna.PripojTrasu(cd);
    EXPECT_EQ(idMist(prazdna), (std::vector<int>{12, 13}));
    EXPECT_EQ(profil(prazdna), profil(cd));

    // Where it continues: the legs follow on.
    auto t = abc();
    t->PripojTrasu(cd);
    EXPECT_EQ(idMist(*t), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_DOUBLE_EQ(t->Delka, 4.5);
    EXPECT_EQ(profil(*t).back(), std::make_tuple(4.5, 530.0, 1));
    EXPECT_EQ(idMist(cd), (std::vector<int>{12, 13}));

    // Where it does not: nothing changes.
    const Body pred = profil(*t);
    t->PripojTrasu(cd);
    EXPECT_EQ(profil(*t), pred);
    EXPECT_EQ(t->PocetUzlu(), 4);

    // Gaps come along as gaps.
    TTrasa sMezerou;
    sMezerou.Zacni(g.d);
    sMezerou.PridejUsek(nullptr, g.a);
    t->PripojTrasu(sMezerou);
    EXPECT_EQ(idCest(*t), (std::vector<int>{7, 9, 5, -1}));
    EXPECT_FALSE(t->Kompletni);
}

TEST_F(Trasa, LoopAppendedToItself)
{
    auto t = abc();
    t->PridejUsek(g.ac, g.a);
    // Source and target are the same object, so the lists grow while they are read: only the three
    // legs present at the start may be taken, or the copying would not end. Places go from 4 to 4
    // + 3 = 7, as the joining A is not repeated.
    t->PripojTrasu(*t);
    EXPECT_EQ(idMist(*t), (std::vector<int>{10, 11, 12, 10, 11, 12, 10}));
    EXPECT_DOUBLE_EQ(t->Delka, 15);
}

// Distances are measured anew from C, so the point at 2.75 moves to 3.5 - 2.75 = 0.75, and the
// sums of climbs and descents swap.
TEST_F(Trasa, ReversedRouteIsRecomputedForTheOtherDirection)
{
    auto t = abc();
    t->ID = 8;
    t->Nazev = "Tam";
    t->Narocnost = 1;
    t->TypKola = 2;
    auto o = t->Otocena(true);
    ASSERT_TRUE(o);
    EXPECT_EQ(idMist(*o), (std::vector<int>{12, 11, 10}));
    EXPECT_EQ(idCest(*o), (std::vector<int>{9, 7}));
    EXPECT_EQ(profil(*o), (Body{{0, 480, 1}, {0.75, 470, 0}, {1.5, 520, 1}, {2, 530, 0}, {3, 510, 0},
                                {3.5, 500, 1}}));
    EXPECT_DOUBLE_EQ(o->Stoupani(), 60);
    EXPECT_DOUBLE_EQ(o->Klesani(), 40);
    EXPECT_EQ(o->ID, 8);
    EXPECT_EQ(o->Nazev, "Tam");
    EXPECT_EQ(o->Narocnost, 1);
    EXPECT_EQ(o->TypKola, 2);

    // An empty route reverses to an empty route; a null result means that the reversal is
    // forbidden.
    EXPECT_EQ(TTrasa().Otocena(false)->PocetUzlu(), 0);
}

TEST_F(Trasa, OneWayPathsForbidTheReversal)
{
    // zakaz decides whether the cycling rule counts: PesiJednosmerka forbids the reversal even
    // when it is false, CykloJednosmerka only when it is true. PesiExponovanyUsek does not forbid
    // it even when it is true.
    struct Pripad {
        int pesi, cyklo;
        bool zakaz;
        bool otoci;
    };
    for (const Pripad p : {Pripad{PesiJednosmerka, 0, false, false}, Pripad{0, CykloJednosmerka, true, false},
                           Pripad{0, CykloJednosmerka, false, true}, Pripad{PesiExponovanyUsek, 0, true, true}}) {
        g.ab->SeznamPesi->Vyprazdni();
        g.ab->SeznamCyklo->Vyprazdni();
        if (p.pesi)
            g.ab->SeznamPesi->Pridej(p.pesi);
        if (p.cyklo)
            g.ab->SeznamCyklo->Pridej(p.cyklo);
        // Travelled from end 1 to end 2: its reversal runs against the rule.
        EXPECT_EQ(bool(abc()->Otocena(p.zakaz)), p.otoci) << p.pesi << " " << p.cyklo << " " << p.zakaz;
        // Travelled from end 2: the reversal follows it.
        TTrasa ba;
        ba.Zacni(g.b);
        ba.PridejUsek(g.ab, g.a);
        EXPECT_TRUE(ba.Otocena(p.zakaz));
    }
}

TEST_F(Trasa, ReversalCarriesGapsOver)
{
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(nullptr, g.d);
    t.PridejUsek(g.cd, g.c);
    auto o = t.Otocena(true);
    ASSERT_TRUE(o);
    EXPECT_EQ(idMist(*o), (std::vector<int>{12, 13, 10}));
    EXPECT_EQ(idCest(*o), (std::vector<int>{5, -1}));
    EXPECT_FALSE(o->Kompletni);
}

TEST_F(Trasa, CopyWithAndWithoutLists)
{
    auto t = abc();
    t->ID = 3;
    t->Nazev = "N";
    t->Poznamka = "P";
    t->IdDat = {4, 5};
    t->Narocnost = 2;
    t->TypKola = 1;
    t->AdresaOnline = "http://example.org/t";
    t->LokalniKopie = "/tmp/trasa.t";
    t->PridejUsek(nullptr, g.d);

    // Totals and Kompletni are stored values, so a copy without lists still has them although it
    // has no places or legs to work them out from. The online address and the local file stay
    // empty in both kinds of copy.
    for (bool seSeznamy : {false, true}) {
        auto k = t->Kopiruj(seSeznamy);
        EXPECT_EQ(k->ID, 3);
        EXPECT_EQ(k->Nazev, "N");
        EXPECT_EQ(k->Poznamka, "P");
        EXPECT_EQ(k->IdDat, (std::vector<int>{4, 5}));
        EXPECT_EQ(k->Narocnost, 2);
        EXPECT_EQ(k->TypKola, 1);
        EXPECT_DOUBLE_EQ(k->Delka, 3.5);
        EXPECT_DOUBLE_EQ(k->Stoupani(), 40);
        EXPECT_DOUBLE_EQ(k->Klesani(), 60);
        EXPECT_FALSE(k->Kompletni);
        EXPECT_EQ(k->AdresaOnline, "");
        EXPECT_EQ(k->LokalniKopie, "");
        EXPECT_EQ(idMist(*k), seSeznamy ? idMist(*t) : std::vector<int>{});
        EXPECT_EQ(idCest(*k), seSeznamy ? idCest(*t) : std::vector<int>{});
        EXPECT_EQ(profil(*k), seSeznamy ? profil(*t) : Body{});
    }

    // The copy's lists are its own; the places and paths are shared.
    auto k = t->Kopiruj(true);
    EXPECT_EQ(k->PrvniUzel(), g.a);
    EXPECT_NE(k->Profil->Bod(0), t->Profil->Bod(0));
    k->OdeberPosledniUsek();
    EXPECT_EQ(t->PocetUzlu(), 4);
    EXPECT_EQ(t->Profil->Pocet(), 7);
}

TEST_F(Trasa, Names)
{
    const std::string docasna = DocasnaSlozka();
    ASSERT_FALSE(docasna.empty());

    auto abcd = abc();
    abcd->PridejUsek(g.cd, g.d);
    auto smycka = abc();
    smycka->PridejUsek(g.ac, g.a);  // lengths 2 + 1.5 + 4: Bor lies nearest to half way
    TTrasa jenA, jenB, bcd;
    jenA.Zacni(g.a);
    jenB.Zacni(g.b);
    bcd.Zacni(g.b);
    bcd.PridejUsek(g.bc, g.c);
    bcd.PridejUsek(g.cd, g.d);
    TTrasa pojmenovana;
    pojmenovana.Nazev = "Okruh";
    pojmenovana.Zacni(g.a);

    // A file outside the temporary folder wins over Nazev and loses just its last extension, so Na
    // Bor.v2.t gives Na Bor.v2. With a temporary file or none, Nazev is used, and a route without
    // it is named by its places.
    struct Pripad {
        const TTrasa* trasa;
        std::string soubor;
        std::string nazev;
    };
    for (const Pripad& p : {
             Pripad{&pojmenovana, "/home/jan/Trasy/Na Bor.v2.t", "Na Bor.v2"},
             Pripad{&pojmenovana, docasna + "trasa.t", "Okruh"},
             Pripad{abcd.get(), docasna + "trasa.t", "Ústí -> Lhota"},
             Pripad{abcd.get(), "", "Ústí -> Lhota"},
             Pripad{&bcd, "", "Bor -> Lhota"},      // a nameless crossing does not count
             Pripad{smycka.get(), "", "Ústí -> Bor"},
             Pripad{&jenA, "", "Ústí"},
             Pripad{&jenB, "", ""},
             Pripad{&pojmenovana, "", "Okruh"},
         })
        EXPECT_EQ(NazevTrasy(*p.trasa, p.soubor), p.nazev) << p.soubor;
}

TEST_F(Trasa, LoopWithoutANamedMiddleIsNamedByItsStart)
{
    // A -7-> B -7-> A: half way is B; while it is nameless only A counts.
    g.b->Nazev = "";
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ab, g.b);
    t.PridejUsek(g.ab, g.a);
    EXPECT_EQ(NazevTrasy(t, ""), "Ústí");
    // The name is worked out at each call from the current places, so the same route now gives
    // another text.
    g.b->Nazev = "Hora";
    EXPECT_EQ(NazevTrasy(t, ""), "Ústí -> Hora");
}

TEST_F(Trasa, AutomaticDifficulty)
{
    auto t = abc();  // 3.5 km, 40 m
    // l1 and l2 limit the length, c1 and c2 the climbs, and a value equal to a limit is still
    // within it. The worse of the two decides: 3.5 over l1 = 3.4 is enough for 2, and 40 over c2 =
    // 30 is enough for 3 although the length is below l2 = 10.
    struct Pripad {
        double l1, l2, c1, c2;
        int narocnost;
    };
    for (const Pripad p : {Pripad{3.5, 10, 40, 100, 1}, Pripad{3.4, 10, 40, 100, 2}, Pripad{3.5, 10, 39, 100, 2},
                           Pripad{3.5, 3.5, 39, 40, 2}, Pripad{1, 3, 10, 100, 3}, Pripad{1, 10, 10, 30, 3}})
        EXPECT_EQ(UrciNarocnost(*t, p.l1, p.l2, p.c1, p.c2), p.narocnost)
            << p.l1 << " " << p.l2 << " " << p.c1 << " " << p.c2;
}

TEST_F(Trasa, AutomaticBikeType)
{
    EXPECT_EQ(UrciTypKola(TTrasa()), 0);
    struct Pripad {
        int typ;
        int kolo;
    };
    for (const Pripad p : {Pripad{4, 1}, Pripad{8, 1}, Pripad{0, 1}, Pripad{1, 3}, Pripad{2, 2}, Pripad{3, 1}}) {
        // Path 7 keeps its type, so one leg is enough to change the result for the whole route:
        // type 1 gives 3, type 2 gives 2 and the others here give 1.
        g.bc->TypCesty = p.typ;
        EXPECT_EQ(UrciTypKola(*abc()), p.kolo) << p.typ;
    }
    TTrasa mezera;
    mezera.Zacni(g.a);
    mezera.PridejUsek(nullptr, g.b);
    EXPECT_EQ(UrciTypKola(mezera), 1);
}

}  // namespace
