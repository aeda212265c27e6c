// The riding-time model: speeds of single steps, the held parameters, and
// the walk's times, slopes, extremes and per-kind totals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "platform/Progress.h"
#include "routing/ModelJizdy.h"
#include "routes/TTrasa.h"
#include "routing/Tabulka.h"
#include "support/MaleGrafy.h"

using bltest::pridejCestu;
using bltest::pridejMisto;

namespace {

const TNazvyKonstant Nazvy = VychoziNazvyKonstant();

struct Graf {
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    ~Graf()
    {
        hrany.SmazVse();
        uzly.SmazVse();
    }
};

TPrubehJizdy projdi(const TTrasa& t, const TParametryRychlosti* p, TTabulka* itinerar = nullptr)
{
    TTabulka statistika;
    TTabulka vlastni;
    return VytvorItinerar(t, itinerar ? itinerar : &vlastni, Nazvy, p, statistika, false, false, 0);
}

std::unique_ptr<THrana> cesta(int typ, bool exponovana = false)
{
    auto h = std::make_unique<THrana>();
    h->TypCesty = typ;
    if (exponovana)
        h->SeznamPesi->Pridej(PesiExponovanyUsek);
    return h;
}

}  // namespace

TEST(ModelJizdy, SpeedOfOneStep)
{
    const TParametryRychlosti vychozi;
    TParametryRychlosti unava;
    unava.VlivUnavy = 3;
    TParametryRychlosti terenMax;
    terenMax.VlivTerenu = 60;
    TParametryRychlosti pomalu;
    pomalu.PoRovine = 15;
    pomalu.VlivTerenu = 48;
    struct Pripad {
        const char* co;
        const TParametryRychlosti& p;
        int typ;
        bool exponovana;
        TSmerKroku smer;
        double sklon;
        double nastoupano;
        double rychlost;
    };
    const Pripad pripady[] = {
        {"road climb 5 %", vychozi, 4, false, TSmerKroku::Stoupani, 5, 100, 20},
        {"footpath climb 5 %", vychozi, 1, false, TSmerKroku::Stoupani, 5, 100, 14},
        {"kind not set counts as a footpath", vychozi, 0, false, TSmerKroku::Stoupani, 5, 100, 14},
        {"forest track level", vychozi, 2, false, TSmerKroku::Rovina, 0, 0, 21.25},
        {"road descent 5 %", vychozi, 4, false, TSmerKroku::Klesani, 5, 0, 30},
        {"steep climb raised to the minimum", vychozi, 4, false, TSmerKroku::Stoupani, 25, 0, 6},
        {"descent capped before the terrain", vychozi, 1, false, TSmerKroku::Klesani, 40, 0, 35},
        {"exposed climb x 0.4", vychozi, 4, true, TSmerKroku::Stoupani, 5, 0, 8},
        {"exposed descent x 0.4", vychozi, 4, true, TSmerKroku::Klesani, 5, 0, 12},
        {"exposed level x 0.1", vychozi, 4, true, TSmerKroku::Rovina, 0, 0, 2.5},
        {"fatigue after 1000 m x 0.7", unava, 4, false, TSmerKroku::Stoupani, 5, 1000, 14},
        {"fatigue below the minimum", unava, 4, false, TSmerKroku::Stoupani, 5, 3000, 6},
        // The formulas alone would give no speed or a negative one here.
        {"exposed level, strongest terrain", terenMax, 4, true, TSmerKroku::Rovina, 0, 0, NejmensiRychlost},
        {"exposed descent, strongest terrain", terenMax, 4, true, TSmerKroku::Klesani, 5, 0, NejmensiRychlost},
        // Slow, but a speed: no lower bound on descents.
        {"exposed descent, terrain 48", pomalu, 4, true, TSmerKroku::Klesani, 0, 0, 0.6},
        {"unknown kind counts as not set", vychozi, 99, false, TSmerKroku::Rovina, 0, 0, 17.5},
    };
    for (const Pripad& c : pripady) {
        const auto h = cesta(c.typ, c.exponovana);
        EXPECT_NEAR(RychlostKroku(c.p, *h, c.smer, c.sklon, c.nastoupano), c.rychlost, 1e-9) << c.co;
    }
}

// Values off the dialog's grid are used as they are; only those that would
// make speeds zero, negative or no number take their defaults.
TEST(ModelJizdy, OnlyParametersThatBreakTheSpeedsAreCorrected)
{
    TParametryRychlosti nizko{0, -1, -5, -1, 0, -10, -30};
    TParametryRychlosti vysoko{100, 9, 50, 9, 500, 90, 200};
    EXPECT_EQ(OpravParametry(nizko), (TParametryRychlosti{25, -1, 6, -1, 50, -10, -30}));
    EXPECT_EQ(OpravParametry(vysoko), vysoko);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(OpravParametry(TParametryRychlosti{nan, nan, nan, nan, nan, nan, nan}), TParametryRychlosti{});
    EXPECT_EQ(OpravParametry(TParametryRychlosti{}), TParametryRychlosti{});
}

// The worked examples: 2 km and 100 m between two places, both ways.
TEST(ModelJizdy, WalkTimesOfTheWorkedExamples)
{
    struct Pripad {
        int typ;
        bool dolu;
        double minuty;
    };
    const Pripad pripady[] = {{4, false, 6.0}, {1, false, 120.0 / 14}, {4, true, 4.0}};
    const TParametryRychlosti p;
    for (const Pripad& c : pripady) {
        Graf g;
        TUzel* dole = pridejMisto(g.uzly, 1, "Dolní", 300);
        TUzel* nahore = pridejMisto(g.uzly, 2, "Horní", 400);
        THrana* h = pridejCestu(g.hrany, 5, dole, nahore, 2.0, {}, c.typ);
        TTrasa t;
        t.Zacni(c.dolu ? nahore : dole);
        t.PridejUsek(h, c.dolu ? dole : nahore);
        const TPrubehJizdy j = projdi(t, &p);
        SCOPED_TRACE(testing::Message() << "kind " << c.typ << (c.dolu ? " down" : " up"));
        EXPECT_NEAR(j.Minuty, c.minuty, 1e-9);
        EXPECT_NEAR(c.dolu ? j.MinutyKlesani : j.MinutyStoupani, c.minuty, 1e-9);
        EXPECT_EQ(c.dolu ? j.MinutyStoupani : j.MinutyKlesani, 0);
        EXPECT_NEAR(j.MinutyTypu[size_t(c.typ)], c.minuty, 1e-9);
        EXPECT_DOUBLE_EQ(j.KmTypu[size_t(c.typ)], 2.0);
        EXPECT_DOUBLE_EQ(c.dolu ? j.MaxSklonDolu : j.MaxSklonNahoru, 5.0);
        EXPECT_DOUBLE_EQ(c.dolu ? j.DelkaMaxSklonuDolu : j.DelkaMaxSklonuNahoru, 2.0);
        EXPECT_EQ(c.dolu ? j.TextMaxSklonuDolu : j.TextMaxSklonuNahoru, c.dolu ? "Horní -> Dolní" : "Dolní -> Horní");
        EXPECT_EQ(c.dolu ? j.MistoMaxSklonuDolu : j.MistoMaxSklonuNahoru, c.dolu ? nahore : dole);
        // Without speed parameters nothing is timed.
        EXPECT_EQ(projdi(t, nullptr).Minuty, 0);
    }
}

// A footpath with a gentle descent, then a road climb: every total by kind.
TEST(ModelJizdy, TotalsPerPathKind)
{
    bltest::MalyGraf g;
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ac, g.c);  // 4 km footpath, 500 -> 480
    t.PridejUsek(g.cd, g.d);  // 1 km road, 480 -> 530
    const TParametryRychlosti p;
    const TPrubehJizdy j = projdi(t, &p);
    const double pesina = 4 * 60 / ((25 + 0.5) * 0.7);
    EXPECT_NEAR(j.MinutyTypu[1], pesina, 1e-9);
    EXPECT_NEAR(j.MinutyTypu[4], 3.0, 1e-9);
    EXPECT_NEAR(j.Minuty, pesina + 3, 1e-9);
    EXPECT_DOUBLE_EQ(j.KmTypu[1], 4);
    EXPECT_DOUBLE_EQ(j.KmTypu[4], 1);
    EXPECT_DOUBLE_EQ(j.Stoupani, 50);
    EXPECT_DOUBLE_EQ(j.Klesani, 20);
    EXPECT_DOUBLE_EQ(j.KmStoupani, 1);
    EXPECT_DOUBLE_EQ(j.KmKlesani, 4);
    for (int k : {0, 2, 3, 5, 6, 7, 8, 9, 10, 11}) {
        EXPECT_EQ(j.KmTypu[size_t(k)], 0) << k;
        EXPECT_EQ(j.MinutyTypu[size_t(k)], 0) << k;
    }
}

// Extremes: the last point at the top wins, a point inside a path is named
// by the path's own order. Slopes: a tie keeps the first step; a step
// without length counts its climb but has no slope and takes no time.
TEST(ModelJizdy, ExtremesAndSteepestSteps)
{
    Graf g;
    TUzel* x = pridejMisto(g.uzly, 1, "Xaver", 100);
    TUzel* y = pridejMisto(g.uzly, 2, "Ypsilon", 100);
    TUzel* z = pridejMisto(g.uzly, 3, "Zet", 100);
    TUzel* w = pridejMisto(g.uzly, 4, "Wolf", 130);
    THrana* xy = pridejCestu(g.hrany, 10, x, y, 1.0, {{0.5, 150}});
    // Travelled from y to z against the path's order.
    THrana* yz = pridejCestu(g.hrany, 11, z, y, 1.0, {{0.5, 150}});
    // A vertical step of 30 m at the start of the last path.
    THrana* zw = pridejCestu(g.hrany, 12, z, w, 1.0, {{0, 130}});
    TTrasa t;
    t.Zacni(y);
    t.PridejUsek(xy, x);
    t.PridejUsek(xy, y);
    t.PridejUsek(yz, z);
    t.PridejUsek(zw, w);
    const TParametryRychlosti p;
    const TPrubehJizdy j = projdi(t, &p);
    EXPECT_EQ(j.TextNejvyssiho, "v úseku Zet -> Ypsilon");
    EXPECT_EQ(j.MistoNejvyssiho, z);
    EXPECT_EQ(j.TextNejnizsiho, "Zet");
    EXPECT_EQ(j.MistoNejnizsiho, z);
    // Every climb of 50 m over 0.5 km is 10 %; the first one is kept.
    EXPECT_DOUBLE_EQ(j.MaxSklonNahoru, 10);
    EXPECT_EQ(j.TextMaxSklonuNahoru, "Ypsilon -> Xaver");
    EXPECT_EQ(j.MistoMaxSklonuNahoru, y);
    EXPECT_EQ(j.TextMaxSklonuDolu, "Ypsilon -> Xaver");
    EXPECT_DOUBLE_EQ(j.Stoupani, 3 * 50 + 30);
    EXPECT_DOUBLE_EQ(j.KmStoupani, 1.5);
    // Three climbs and three descents of 0.5 km at 10 %, the level last km.
    const double ocekavano = 3 * 0.5 * 60 / 15 + 3 * 0.5 * 60 / 35 + 60.0 / 25;
    EXPECT_NEAR(j.Minuty, ocekavano, 1e-9);
}

TEST(ModelJizdy, DegenerateRoutesNeverDivideByZero)
{
    const TParametryRychlosti p;
    {
        TTrasa prazdna;
        TTabulka it;
        const TPrubehJizdy j = projdi(prazdna, &p, &it);
        EXPECT_EQ(it.PocetRadku(), 0);
        EXPECT_EQ(j.Minuty, 0);
        EXPECT_EQ(j.Vyska, 0);
    }
    {
        Graf g;
        TUzel* a = pridejMisto(g.uzly, 1, "Sám", 321);
        TTrasa jedno;
        jedno.Zacni(a);
        TTabulka it;
        const TPrubehJizdy j = projdi(jedno, &p, &it);
        ASSERT_EQ(it.PocetRadku(), 1);
        EXPECT_EQ(it.Bunka(0, 0), "Sám");
        EXPECT_EQ(j.KmStoupani, 0);
        EXPECT_EQ(j.KmKlesani, 0);
        EXPECT_EQ(j.Minuty, 0);
    }
    {
        // A path of length 0 between two places of different height.
        Graf g;
        TUzel* a = pridejMisto(g.uzly, 1, "A", 100);
        TUzel* b = pridejMisto(g.uzly, 2, "B", 140);
        THrana* h = pridejCestu(g.hrany, 1, a, b, 0.0);
        TTrasa t;
        t.Zacni(a);
        t.PridejUsek(h, b);
        const TPrubehJizdy j = projdi(t, &p);
        EXPECT_EQ(j.Stoupani, 40);
        EXPECT_EQ(j.MaxSklonNahoru, 0);
        EXPECT_EQ(j.Minuty, 0);
        EXPECT_TRUE(std::isfinite(j.Minuty));
    }
}

// A gap is still walked: its climb counts, its steps take no time, and the
// incomplete route gathers no extremes and no km by kind.
TEST(ModelJizdy, GapOfAnIncompleteRoute)
{
    bltest::MalyGraf g;
    TTrasa t;
    t.Zacni(g.c);
    t.PridejUsek(nullptr, g.d);
    t.PridejUsek(g.cd, g.c);
    ASSERT_FALSE(t.Kompletni);
    const TParametryRychlosti p;
    const TPrubehJizdy j = projdi(t, &p);
    EXPECT_DOUBLE_EQ(j.Stoupani, 50);
    EXPECT_DOUBLE_EQ(j.Klesani, 50);
    EXPECT_NEAR(j.Minuty, 60.0 / 30, 1e-9);  // the path back only
    EXPECT_EQ(j.KmTypu[4], 0);
    EXPECT_TRUE(j.TextNejvyssiho.empty());
    EXPECT_EQ(j.MistoNejvyssiho, nullptr);
}

TEST(ModelJizdy, ProgressMovesOncePerProfilePoint)
{
    bltest::MalyGraf g;
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ab, g.b);  // 4 profile points
    bl::MemoryProgressSink bar(100, 10);
    TTabulka it, st;
    VytvorItinerar(t, &it, Nazvy, nullptr, st, false, false, 0, &bar, 10);
    EXPECT_EQ(bar.history(), (std::vector<int>{12, 15, 17, 20}));
}

// A missing place, at the start or inside, has no height: the route's sums
// and the walk over its profile count only the climbs of its paths, and its
// profile point stands where its path ends.
TEST(ModelJizdy, AMissingPlaceAddsNoClimbOrDescent)
{
    // A 500 -ab-> B 520 (up 30, down 10) -bc-> C 480 (down 50, up 10)
    // -cd-> D 530 (up 50).
    bltest::MalyGraf g;
    struct {
        const char* co;
        std::vector<TUzel*> mista;  // null: missing
        std::vector<THrana*> cesty;
        double nahoru, dolu;
        std::vector<double> vyskyMist;
    } const pripady[] = {
        {"start", {nullptr, g.c}, {g.bc}, 10, 50, {520, 480}},
        {"start of two legs", {nullptr, g.c, g.d}, {g.bc, g.cd}, 60, 50, {520, 480, 530}},
        {"inside", {g.a, nullptr, g.d}, {g.ab, g.cd}, 80, 10, {500, 520, 530}},
        {"inside, between paths of the place", {g.a, nullptr, g.c}, {g.ab, g.bc}, 40, 60, {500, 520, 480}},
        {"start and a gap", {nullptr, g.c, nullptr}, {g.bc, nullptr}, 10, 50, {520, 480, 480}},
        {"a gap to it, then a path", {g.a, nullptr, g.d}, {nullptr, g.cd}, 50, 0, {500, 500, 530}},
        {"start before a gap", {nullptr, g.c, g.d}, {nullptr, g.cd}, 50, 0, {480, 480, 530}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        TTrasa t;
        t.Zacni(p.mista[0]);
        for (size_t i = 0; i < p.cesty.size(); ++i)
            t.PridejUsek(p.cesty[i], p.mista[i + 1]);
        EXPECT_DOUBLE_EQ(t.Stoupani(), p.nahoru);
        EXPECT_DOUBLE_EQ(t.Klesani(), p.dolu);
        for (size_t i = 0; i < p.vyskyMist.size(); ++i)
            EXPECT_DOUBLE_EQ(t.VyskaMistaNaProfilu(int(i)), p.vyskyMist[i]) << i;
        const TPrubehJizdy j = projdi(t, nullptr);
        EXPECT_DOUBLE_EQ(j.Stoupani, p.nahoru);
        EXPECT_DOUBLE_EQ(j.Klesani, p.dolu);
        // Taking the last leg off gives the sums of the rest.
        TTrasa kratsi;
        kratsi.Zacni(p.mista[0]);
        for (size_t i = 0; i + 1 < p.cesty.size(); ++i)
            kratsi.PridejUsek(p.cesty[i], p.mista[i + 1]);
        t.OdeberPosledniUsek();
        EXPECT_DOUBLE_EQ(t.Stoupani(), kratsi.Stoupani());
        EXPECT_DOUBLE_EQ(t.Klesani(), kratsi.Klesani());
    }
}
