// A track's points against waypoints, and a track turned into places and
// paths of a region.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <climits>
#include <fstream>
#include <set>

#include "gps/StopaDoMapy.h"
#include "gpsdata/TTrack.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/DateTime.h"
#include "regions/TOblast.h"
#include "support/MaleGrafy.h"

namespace {

constexpr double KmSirky = 40074.1558891914 / 360;  // km per degree of latitude

// Points northwards from (15, 49), one every 0.5 km, at 08:00, 08:10, 08:20, ...
struct Stopa {
    TTrack t;
    std::vector<const TPlt*> body;
    explicit Stopa(int n)
    {
        const double den = bl::dayNumberOf(bl::Date{5, 7, 2014});
        for (int i = 0; i < n; ++i) {
            TPlt* b = t.Body.PridejNovy();
            b->X = 15;
            b->Y = 49 + i * 0.5 / KmSirky;
            b->Vyska = 400 + i;
            b->Nazev = "B" + std::to_string(i);
            b->Datum = den;
            b->Cas = (8 * 60 + 10 * i) / 1440.0;
            body.push_back(b);
        }
    }
};

TWpt* bod(TWpts& w, double y, double cas = 0)
{
    TWpt* b = w.PridejNovy();
    b->X = 15;
    b->Y = y;
    if (cas > 0) {
        b->Datum = bl::dayNumberOf(bl::Date{5, 7, 2014});
        b->Cas = cas;
    }
    return b;
}

}  // namespace

TEST(StopaDoMapy, WaypointsSelectTheNearestPointWithinTheirLimits)
{
    const Stopa s(5);
    // By position: 0.09 km from point 1 selects it, 0.11 km from point 3 does
    // not; two waypoints near point 4 select it once.
    TWpts poloha;
    bod(poloha, s.body[1]->Y + 0.09 / KmSirky);
    bod(poloha, s.body[3]->Y + 0.11 / KmSirky);
    bod(poloha, s.body[4]->Y + 0.01 / KmSirky);
    bod(poloha, s.body[4]->Y - 0.02 / KmSirky);
    EXPECT_EQ(BodyUWaypointu(s.body, poloha), (std::vector<int>{1, 4}));

    // By time: 59 s after point 1 selects it, 61 s before point 3 does not;
    // a waypoint without time selects nothing.
    TWpts cas;
    bod(cas, 50, (8 * 60 + 10) / 1440.0 + 59 / 86400.0);
    bod(cas, 50, (8 * 60 + 30) / 1440.0 - 61 / 86400.0);
    bod(cas, 50);
    EXPECT_EQ(BodyUWaypointuPodleCasu(s.body, cas), (std::vector<int>{1}));
    // Points without time take no part.
    Stopa bezCasu(3);
    for (TPlt* b : bezCasu.t.Body)
        b->Datum = b->Cas = 0;
    EXPECT_TRUE(BodyUWaypointuPodleCasu(bezCasu.body, cas).empty());
}

TEST(StopaDoMapy, BreakPointsBecomePlacesAndTheRestShapesThePaths)
{
    TOblast o;
    // An existing place 30 m from the last point is taken instead of a new one.
    const Stopa s(5);
    TUzel* blizko = bltest::pridejMisto(o.Uzly, 40, "Rozcestí", 390, 15, s.body[4]->Y + 0.03 / KmSirky);
    bltest::pridejMisto(o.Uzly, 7, "Daleko", 390, 16, 50);
    const std::uint64_t revize = o.Revize();

    const TVysledekPrevodu v = PrevedNaMistaACesty(s.body, {false, false, true, false, false}, o);
    EXPECT_EQ(v.Mist, 2);
    EXPECT_EQ(v.Cest, 2);
    EXPECT_NE(o.Revize(), revize);
    ASSERT_EQ(o.Hrany.Pocet(), 2);
    const THrana* a = *o.Hrany.begin();
    const THrana* b = *std::next(o.Hrany.begin());
    EXPECT_EQ(a->ID, 1);
    EXPECT_EQ(b->ID, 2);
    ASSERT_EQ(a->BodyTvaru->Pocet(), 1);
    EXPECT_DOUBLE_EQ(a->BodyTvaru->Bod(0)->Y, s.body[1]->Y);
    ASSERT_EQ(b->BodyTvaru->Pocet(), 1);
    EXPECT_DOUBLE_EQ(b->BodyTvaru->Bod(0)->Y, s.body[3]->Y);
    // Profile point at the running length; lengths to the metre.
    ASSERT_EQ(a->BodyProfilu->Pocet(), 1);
    EXPECT_NEAR(a->BodyProfilu->Bod(0)->X, 0.5, 1e-6);
    EXPECT_DOUBLE_EQ(a->BodyProfilu->Bod(0)->Y, 401);
    EXPECT_DOUBLE_EQ(a->Delka, 1.0);
    EXPECT_EQ(a->Uzel1->Nazev, "B0");
    EXPECT_EQ(a->Uzel1->ID, 41);
    EXPECT_EQ(a->Uzel2, b->Uzel1);
    EXPECT_EQ(a->Uzel2->Nazev, "B2");
    EXPECT_EQ(b->Uzel2, blizko);
    EXPECT_EQ(b->IdUzlu2, 40);
    EXPECT_EQ(blizko->PocetHran(), 1);
    EXPECT_EQ(o.Uzly.Pocet(), 4);
    // One journal line per created place and path, no group around them.
    ASSERT_EQ(o.Upravy.size(), 4u);
    EXPECT_EQ(o.Upravy[0].rfind("VYTVORENI UZEL|", 0), 0u);
    EXPECT_EQ(o.Upravy[1].rfind("VYTVORENI UZEL|", 0), 0u);
    EXPECT_EQ(o.Upravy[2].rfind("VYTVORENI HRANA|", 0), 0u);
    EXPECT_EQ(o.Upravy[3].rfind("VYTVORENI HRANA|", 0), 0u);
    EXPECT_EQ(o.PoziceUprav, 3);
}

TEST(StopaDoMapy, IdsPastTheLargestIntAreTheSmallestFreeOnes)
{
    TOblast o;
    bltest::pridejMisto(o.Uzly, INT_MAX, "Konec", 390, 15, 80);
    bltest::pridejMisto(o.Uzly, 1, "Prvni", 390, 16, 81);
    const Stopa s(3);
    const TVysledekPrevodu v = PrevedNaMistaACesty(s.body, {}, o);
    ASSERT_EQ(v.Mist, 2);
    std::set<int> id;
    for (TUzel* u = o.Uzly.Prvni(); u; u = o.Uzly.Dalsi())
        id.insert(u->ID);
    EXPECT_EQ(id, (std::set<int>{1, 2, 3, INT_MAX}));
}

TEST(StopaDoMapy, TwoBreakPointsOnOnePlaceMakeNoPath)
{
    TOblast o;
    Stopa s(4);
    // Points 1 and 2 are both break points at the same spot.
    s.t.Body.Prvek(2)->Y = s.t.Body.Prvek(1)->Y;
    const TVysledekPrevodu v = PrevedNaMistaACesty(s.body, {false, true, true, false}, o);
    EXPECT_EQ(v.Cest, 2);
    for (const THrana* h : o.Hrany) {
        EXPECT_NE(h->Uzel1, h->Uzel2);
        EXPECT_GT(h->Delka, 0);
    }
    // One point alone: at most one place and no path.
    TOblast jedna;
    const Stopa j(1);
    EXPECT_EQ(PrevedNaMistaACesty(j.body, {}, jedna).Cest, 0);
    EXPECT_EQ(jedna.Uzly.Pocet(), 1);
    EXPECT_EQ(jedna.Hrany.Pocet(), 0);
}

// A round trip comes back to the place it started from: a path cannot join
// a place to itself, so the stretch breaks at its point farthest from the
// place, and both paths stay when the region is saved and opened again. A
// trip that never leaves its place makes no path.
TEST(StopaDoMapy, ARoundTripBreaksWhereItTurns)
{
    TOblast o;
    Stopa s(6);
    s.t.Body.Prvek(4)->Y = s.body[2]->Y;
    s.t.Body.Prvek(5)->Y = s.body[0]->Y + 0.02 / KmSirky;
    const TVysledekPrevodu v = PrevedNaMistaACesty(s.body, {}, o);
    EXPECT_EQ(v.Mist, 2);
    EXPECT_EQ(v.Cest, 2);
    ASSERT_EQ(o.Hrany.Pocet(), 2);
    const THrana* tam = *o.Hrany.begin();
    const THrana* zpet = *std::next(o.Hrany.begin());
    EXPECT_EQ(tam->Uzel1->Nazev, "B0");
    EXPECT_EQ(tam->Uzel2->Nazev, "B3");
    EXPECT_EQ(zpet->Uzel1, tam->Uzel2);
    EXPECT_EQ(zpet->Uzel2, tam->Uzel1);
    EXPECT_EQ(std::make_pair(tam->ID, zpet->ID), std::make_pair(1, 2));
    EXPECT_DOUBLE_EQ(tam->Delka, 1.5);
    ASSERT_EQ(tam->BodyTvaru->Pocet(), 2);
    ASSERT_EQ(zpet->BodyTvaru->Pocet(), 1);
    EXPECT_DOUBLE_EQ(zpet->BodyTvaru->Bod(0)->Y, s.body[4]->Y);
    ASSERT_EQ(o.Upravy.size(), 4u);

    QTemporaryDir slozka;
    o.NastavSoubor("5");
    {
        std::ofstream f(slozka.filePath("5.obl").toStdString(), std::ios::binary);
        f << o.ObsahSouboru();
    }
    TOblast znovu;
    znovu.NastavSoubor("5");
    ASSERT_TRUE(znovu.NactiOblast(slozka.path().toStdString() + "/", true, true));
    EXPECT_EQ(znovu.Hrany.Pocet(), 2);

    TOblast doma;
    Stopa kolem(5);
    for (TPlt* b : kolem.t.Body)
        b->Y = 49 + 0.01 / KmSirky * (b->Vyska - 400) / 4;
    EXPECT_EQ(PrevedNaMistaACesty(kolem.body, {}, doma).Cest, 0);
    EXPECT_EQ(doma.Uzly.Pocet(), 1);
    EXPECT_EQ(doma.Hrany.Pocet(), 0);
}
