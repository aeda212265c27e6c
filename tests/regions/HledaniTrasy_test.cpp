/*
 * Runs the route search between two places on small hand-built graphs, where the expected route
 * can be worked out by hand, and on random ones, where two ways of searching must agree. Graf
 * builds a region and passes the options in Volby to the search; popis turns the route found into
 * text that the tests compare. The region carries a cache of found routes and a copy of the graph
 * from one search to the next, so tests that repeat a search either clear that state first or
 * check that it was renewed. The later tests edit a graph between searches and check that neither
 * the cache nor the copy is used stale.
 */
#include "regions/HledaniTrasy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/MaleGrafy.h"
#include "support/ReferencniHledani.h"
#include "support/TestSupport.h"

namespace {

// Options of one search, with defaults for a plain search by length. A test sets only the fields
// it is about.
struct Volby {
    int preference = 0;
    int sila = 5;
    bool zakaz = false;
    bool uzkeOkno = false;
    // These must be places of the graph being searched, as they are handed on as pointers.
    std::vector<TUzel*> zakazana;
    // Together with `postup` this decides which entry point Graf::hledej calls.
    TVyberUzlu vyber = TVyberUzlu::Halda;
    bl::ProgressSink* postup = nullptr;
    // The part of the bar that belongs to this search, counted from where the bar stands: a bar at
    // 20 with a share of 30 ends at 50.
    int podil = 0;
};

// A region built place by place: the region's place order is the order of
// the calls.
struct Graf {
    TOblast oblast;
    // Filled by the search with the allowed direct paths between the two places; tests read it
    // after hledej returns.
    TUkazateleNaHrany prime;
    TPodminkyHledani podminky;  // every kind and marking allowed

    // With the default coordinates the places lie on one point, so the window of the first pass
    // plays no part in tests that give only an id.
    TUzel* misto(int id, double x = 15.0, double y = 49.0, double vyska = 0)
    {
        auto* u = new TUzel;
        u->ID = id;
        u->X = x;
        u->Y = y;
        u->Vyska = vyska;
        oblast.Uzly.Pridej(u);
        return u;
    }
    // The order of `a` and `b` is the path's own direction. It matters once the path carries a
    // one-way marking.
    THrana* cesta(int id, TUzel* a, TUzel* b, double delka, int typ = 4)
    {
        return bltest::pridejCestu(oblast.Hrany, id, a, b, delka, {}, typ);
    }
    // Runs one search and returns its route, which the cache may own; `Vlastni` is set only when
    // the caller does.
    TNalezenaTrasa hledej(TUzel* s, TUzel* c, const Volby& v = {})
    {
        TUkazateleNaUzly zakazana;
        for (TUzel* u : v.zakazana)
            zakazana.Pridej(u);
        // Works on a copy, so the options of one search do not stay in `podminky` for the next.
        TPodminkyHledani p = podminky;
        p.Preference = v.preference;
        p.Sila = v.sila;
        p.Zakaz = v.zakaz;
        p.UzkeOkno = v.uzkeOkno;
        // The region's own method takes neither a way of choosing places nor a bar. Default
        // searches go through it, so that it is tested too; the rest call the function beneath.
        if (v.vyber == TVyberUzlu::Halda && !v.postup)
            return oblast.NajdiTrasuMeziUzly(s, c, zakazana, p, prime);
        return NajdiTrasuMeziUzly(oblast, v.vyber, s, c, zakazana, p, prime, v.postup, v.podil);
    }
    int vCache() const { return oblast.NalezeneTrasy->Pocet(); }
};

// Two ways from place 1 to place 4: through 2 (paths 10 and 11, 1 km each)
// and through 3 (paths 12 and 13, 2 km each), the one through 2 shorter.
struct Ctverec : Graf {
    // Members are initialised in the order they are declared, after the Graf base: the places must
    // stay above the paths that use them. This order is also the region's place order.
    TUzel* s = misto(1);
    TUzel* a = misto(2);
    TUzel* b = misto(3);
    TUzel* e = misto(4);
    THrana* sa = cesta(10, s, a, 1.0);
    THrana* ae = cesta(11, a, e, 1.0);
    THrana* sb = cesta(12, s, b, 2.0);
    THrana* be = cesta(13, b, e, 2.0);
};

// "1 [10] 3 [11] 2": place ids with the path ids between them.
std::string popis(const TTrasa* t)
{
    // A leg without a route gives "none", so a missing route can be compared like any other
    // result.
    if (!t)
        return "none";
    std::string s;
    // A route has one path fewer than places. The path iterator is therefore read and moved only
    // from the second place on, which also covers a route of a single place.
    auto h = t->Hrany->begin();
    for (TUzel* u : *t->Uzly) {
        if (!s.empty()) {
            s += " [" + std::to_string((*h)->ID) + "] ";
            ++h;
        }
        s += std::to_string(u->ID);
    }
    return s;
}

// Keeps the order of the list, which the tests compare too.
std::vector<int> idCest(const TUkazateleNaHrany& hrany)
{
    std::vector<int> v;
    for (THrana* h : hrany)
        v.push_back(h->ID);
    return v;
}

// The direct path is 10 km and the way through place 3 only 2 km, yet a single allowed direct path
// ends the search at once.
TEST(HledaniTrasy, OneDirectPathWinsOverAShorterDetour)
{
    Graf g;
    TUzel* s = g.misto(1);
    TUzel* e = g.misto(2);
    TUzel* a = g.misto(3);
    g.cesta(10, s, e, 10.0);
    g.cesta(11, s, a, 1.0);
    g.cesta(12, a, e, 1.0);
    // The bar goes to 100 and starts at 20. A search that ends early must still use up its whole
    // share, so 20 + 30 gives 50.
    bl::MemoryProgressSink bar(100, 20);
    Volby v;
    v.postup = &bar;
    v.podil = 30;
    const TNalezenaTrasa r = g.hledej(s, e, v);
    EXPECT_EQ(popis(r.Trasa), "1 [10] 2");
    // Not cached: the caller owns it.
    EXPECT_EQ(r.Vlastni.get(), r.Trasa);
    EXPECT_EQ(g.vCache(), 0);
    EXPECT_EQ(idCest(g.prime), std::vector<int>{10});
    EXPECT_EQ(bar.position(), 50);
}

// With two or more allowed direct paths the choice is left to the caller: no route comes back, not
// even the 2 km detour through place 3, only the list of the paths.
TEST(HledaniTrasy, TwoParallelPathsReturnOnlyTheList)
{
    Graf g;
    TUzel* s = g.misto(1);
    TUzel* e = g.misto(2);
    TUzel* a = g.misto(3);
    THrana* p1 = g.cesta(10, s, e, 3.0);
    // Drawn from the end to the start. Without a one-way marking it counts as a direct path all
    // the same.
    THrana* p2 = g.cesta(11, e, s, 2.0);
    g.cesta(12, s, e, 1.0, 5);  // a kind that is not allowed
    g.cesta(13, s, a, 1.0);
    g.cesta(14, a, e, 1.0);
    g.podminky.Typy[5] = false;
    // With every marking forbidden, paths 10 and 11 still pass because they carry none.
    g.podminky.Znaceni.fill(false);
    // The start place's order of paths, not the region's.
    s->OdeberVsechnyHrany();
    // The start now lists 13, 11, 12, 10. Leaving out 13, which leads elsewhere, and the forbidden
    // 12 gives 11, 10, while the region's order would give 10, 11.
    for (THrana* h : {g.oblast.Hrany.NajdiPodleId(13), p2, g.oblast.Hrany.NajdiPodleId(12), p1})
        s->PridejHranu(h);
    bl::MemoryProgressSink bar(100, 5);
    Volby v;
    v.postup = &bar;
    v.podil = 10;
    const TNalezenaTrasa r = g.hledej(s, e, v);
    EXPECT_FALSE(r);
    EXPECT_EQ(idCest(g.prime), (std::vector<int>{11, 10}));
    EXPECT_EQ(g.vCache(), 0);
    EXPECT_EQ(bar.position(), 15);
}

// Path 10 may only be walked from place 2 to place 1, so it is no direct path for this leg. The
// ordinary search then finds the detour, and its route goes into the cache.
TEST(HledaniTrasy, OneWayAgainstItsDirectionIsNoDirectPath)
{
    Graf g;
    TUzel* s = g.misto(1);
    TUzel* e = g.misto(2);
    TUzel* a = g.misto(3);
    g.cesta(10, e, s, 1.0)->SeznamPesi->Pridej(PesiJednosmerka);
    g.cesta(11, s, a, 1.0);
    g.cesta(12, a, e, 1.0);
    EXPECT_EQ(popis(g.hledej(s, e).Trasa), "1 [11] 3 [12] 2");
    EXPECT_EQ(g.prime.Pocet(), 0);
    EXPECT_EQ(g.vCache(), 1);
}

// Start and end on one meridian; a dear route beside them inside any
// window and a cheap one through a place O that moves.
TEST(HledaniTrasy, WindowOfTheFirstPass)
{
    // One position of the place O, the search options, and whether O still falls within the
    // window.
    struct Pripad {
        int preference, sila;
        bool uzke;
        double ox, oy;
        bool pres0;  // the cheap route through O is taken
    };
    // The cases come in pairs just inside and just outside an edge. Without a preference the
    // window reaches between 0.07 and 0.08 degrees to the sides and about 0.05 beyond the ends,
    // whatever the strength. `uzke` narrows it to about 0.015. A preference widens it with the
    // strength: at 1 the edge lies near 0.09, at 5 near 0.15, and at 9 even far-off places are
    // reached, narrow or not.
    const Pripad pripady[] = {
        {0, 5, false, 15.07, 49.05, true},    {0, 5, false, 15.08, 49.05, false},
        {0, 5, false, 14.93, 49.05, true},    {0, 5, false, 14.92, 49.05, false},
        {0, 9, false, 15.08, 49.05, false},   {0, 1, false, 15.08, 49.05, false},
        {0, 5, false, 15.0, 49.14, true},     {0, 5, false, 15.0, 49.16, false},
        {0, 5, false, 15.0, 48.96, true},     {0, 5, false, 15.0, 48.94, false},
        {0, 5, true, 15.014, 49.05, true},    {0, 5, true, 15.016, 49.05, false},
        {1, 5, false, 15.14, 49.05, true},    {1, 5, false, 15.16, 49.05, false},
        {1, 5, false, 15.0, 49.19, true},     {1, 5, false, 15.0, 49.21, false},
        {1, 1, false, 15.085, 49.05, true},   {1, 1, false, 15.095, 49.05, false},
        {3, 5, true, 15.029, 49.05, true},    {3, 5, true, 15.031, 49.05, false},
        {1, 9, false, 15.5, 49.05, true},     {6, 9, true, 17.0, 40.0, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.preference << "/" << p.sila << " " << p.ox << " " << p.oy);
        Graf g;
        TUzel* s = g.misto(1, 15.0, 49.0);
        TUzel* e = g.misto(2, 15.0, 49.1);
        TUzel* i = g.misto(3, 15.0, 49.05);
        TUzel* o = g.misto(4, p.ox, p.oy);
        g.cesta(10, s, i, 5.0, 2);
        g.cesta(11, i, e, 5.0, 2);
        g.cesta(12, s, o, 1.0, 2);
        g.cesta(13, o, e, 1.0, 2);
        Volby v;
        v.preference = p.preference;
        v.sila = p.sila;
        v.uzkeOkno = p.uzke;
        EXPECT_EQ(popis(g.hledej(s, e, v).Trasa), p.pres0 ? "1 [12] 4 [13] 2" : "1 [10] 3 [11] 2");
    }
}

// The only route leads through a place a degree away from both ends. The first pass cannot find
// it, and the search has to start again without the window.
TEST(HledaniTrasy, SecondPassFindsARouteOutsideTheWindow)
{
    Graf g;
    TUzel* s = g.misto(1, 15.0, 49.0);
    TUzel* e = g.misto(2, 15.01, 49.0);
    TUzel* o = g.misto(3, 16.0, 50.0);
    std::vector<TUzel*> vypln;
    // Filler inside the window, enough for the first pass to report progress several times before
    // it runs out of places.
    for (int i = 0; i < 300; ++i)
        vypln.push_back(g.misto(100 + i, 15.005, 49.0));
    for (int i = 0; i + 1 < 300; ++i)
        g.cesta(1000 + i, vypln[size_t(i)], vypln[size_t(i) + 1], 1.0);
    g.cesta(10, s, o, 1.0);
    g.cesta(11, o, e, 1.0);
    // The filler hangs on the end, not on the start. The search spreads from the end, so this is
    // what makes the first pass work through all of it.
    g.cesta(12, e, vypln[0], 1.0);
    for (TVyberUzlu vyber : {TVyberUzlu::Halda, TVyberUzlu::Pruchod}) {
        // Otherwise the second way of choosing would get the cached route of the first, and the
        // bar would show just one step.
        g.oblast.NalezeneTrasy->SmazVse();
        // There are 303 places, and the bar starts at 10 with a share of 50: after 100 settled
        // places it shows 10 + 50 * 100 / 303 = 26, after 200 it shows 43, after 300 it shows 59.
        // The share ends at 60.
        bl::MemoryProgressSink bar(100, 10);
        Volby v;
        v.vyber = vyber;
        v.postup = &bar;
        v.podil = 50;
        EXPECT_EQ(popis(g.hledej(s, e, v).Trasa), "1 [10] 3 [11] 2");
        EXPECT_EQ(g.vCache(), 1);
        // Pass 1 settles the end and the 300 places of the window; the count
        // runs on in pass 2 past the number of places, and the bar stops at
        // the end of the share.
        EXPECT_EQ(bar.history(), (std::vector<int>{26, 43, 59, 60}));
    }
}

TEST(HledaniTrasy, ProgressAfterEveryHundredSettledPlaces)
{
    // A chain of 400 places searched without a window (one pass).
    Graf g;
    std::vector<TUzel*> m;
    // The places lie 0.01 degrees apart, so the chain is almost four degrees long and each place
    // can be reached only through the one before it.
    for (int i = 0; i < 400; ++i)
        m.push_back(g.misto(i + 1, 15.0 + i * 0.01, 49.0));
    for (int i = 0; i + 1 < 400; ++i)
        g.cesta(1000 + i, m[size_t(i)], m[size_t(i) + 1], 1.0);
    bl::MemoryProgressSink bar(100, 10);
    Volby v;
    // A preference at full strength switches the window off, which keeps the search to one pass.
    v.preference = 1;
    v.sila = 9;
    v.postup = &bar;
    v.podil = 50;
    EXPECT_TRUE(g.hledej(m.front(), m.back(), v));
    // Each hundred is a quarter of the 400 places and so 12.5 of the share of 50, rounded down:
    // 22, 35, 47 and then the end at 60.
    EXPECT_EQ(bar.history(), (std::vector<int>{22, 35, 47, 60}));
}

// Path 11 closes the short way of 2 km in some cases and not in others; the route then shows
// whether it was passable.
TEST(HledaniTrasy, OneWayPathsAndNoEntry)
{
    // Tam draws path 11 along the direction of travel, Zpet against it.
    enum Smer { Tam, Zpet };
    struct Pripad {
        int pesi, cyklo;
        Smer smer;
        bool zakaz;
        bool kratka;
    };
    // Foot marking 12 shuts the path against its direction whether or not `zakaz` is set. Cycling
    // marking 11 does the same only with `zakaz`, and cycling marking 8 then shuts it in both
    // directions. Without `zakaz` neither cycling code matters.
    const Pripad pripady[] = {
        {12, 0, Tam, false, true},  {12, 0, Zpet, false, false}, {12, 0, Zpet, true, false},
        {0, 11, Tam, true, true},   {0, 11, Zpet, true, false},  {0, 11, Zpet, false, true},
        {0, 8, Tam, true, false},   {0, 8, Zpet, true, false},   {0, 8, Tam, false, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.pesi << "/" << p.cyklo << " " << p.smer << " " << p.zakaz);
        Graf g;
        TUzel* s = g.misto(1);
        TUzel* x = g.misto(2);
        TUzel* e = g.misto(3);
        TUzel* y = g.misto(4);
        g.cesta(10, s, x, 1.0);
        THrana* h = p.smer == Tam ? g.cesta(11, x, e, 1.0) : g.cesta(11, e, x, 1.0);
        // Zero in the table means no marking; it must not be added as a code.
        if (p.pesi)
            h->SeznamPesi->Pridej(p.pesi);
        if (p.cyklo)
            h->SeznamCyklo->Pridej(p.cyklo);
        // A 4 km way round that stays open, so a closed path 11 shows as a different route and not
        // as none.
        g.cesta(12, s, y, 2.0);
        g.cesta(13, y, e, 2.0);
        Volby v;
        v.zakaz = p.zakaz;
        EXPECT_EQ(popis(g.hledej(s, e, v).Trasa), p.kratka ? "1 [10] 2 [11] 3" : "1 [12] 4 [13] 3");
    }
}

TEST(HledaniTrasy, AvoidedPlaces)
{
    struct Pripad {
        std::vector<int> zakazana;
        const char* trasa;
    };
    // In the fourth case the ends are ignored but place 2 still counts, which leaves the way
    // through 3. With 2 and 3 both avoided the ends are cut off from each other.
    const Pripad pripady[] = {
        {{}, "1 [10] 2 [11] 4"},
        {{2}, "1 [12] 3 [13] 4"},
        // The leg's own ends are not avoided; the end is expanded anyway.
        {{1, 4}, "1 [10] 2 [11] 4"},
        {{4, 2, 1}, "1 [12] 3 [13] 4"},
        {{2, 3}, "none"},
    };
    for (const Pripad& p : pripady) {
        for (TVyberUzlu vyber : {TVyberUzlu::Halda, TVyberUzlu::Pruchod}) {
            SCOPED_TRACE(p.trasa);
            // A new graph for each run, so the cache count afterwards speaks of this search alone.
            Ctverec g;
            Volby v;
            v.vyber = vyber;
            for (int id : p.zakazana)
                v.zakazana.push_back(g.oblast.Uzly.NajdiPodleId(id));
            const TNalezenaTrasa r = g.hledej(g.s, g.e, v);
            EXPECT_EQ(popis(r.Trasa), p.trasa);
            // Nothing is left behind for a leg without a route.
            EXPECT_EQ(g.vCache(), r ? 1 : 0);
            // A route that was found belongs to the cache, and without a route there is nothing to
            // own.
            EXPECT_FALSE(r.Vlastni);
        }
    }
}

TEST(HledaniTrasy, CacheReturnsTheSameObject)
{
    Graf g;
    TUzel* s = g.misto(1);
    TUzel* a = g.misto(2);
    TUzel* e = g.misto(3);
    g.cesta(10, s, a, 1.0);
    g.cesta(11, a, e, 1.0);
    // No bar is given, so this goes through the region's method, while the repeat below calls the
    // function beneath. Both use the same cache.
    const TNalezenaTrasa prvni = g.hledej(s, e);
    ASSERT_TRUE(prvni);
    EXPECT_FALSE(prvni.Vlastni);
    EXPECT_EQ(g.oblast.NalezeneTrasy->Posledni(), prvni.Trasa);
    // The same leg again comes from the cache.
    bl::MemoryProgressSink bar(100, 17);
    Volby v;
    v.postup = &bar;
    v.podil = 30;
    // An answer from the cache books the whole share in one step: 17 + 30 = 47.
    const TNalezenaTrasa znovu = g.hledej(s, e, v);
    EXPECT_EQ(znovu.Trasa, prvni.Trasa);
    EXPECT_EQ(bar.history(), std::vector<int>{47});
    EXPECT_EQ(g.vCache(), 1);
    // A new path changes the region: the cached legs go, and the other
    // direction takes the new path.
    g.cesta(12, s, e, 0.5);
    // Path 12 is the single direct path now, and a direct answer is not cached. The count of 0
    // therefore shows that the old leg is gone.
    EXPECT_EQ(popis(g.hledej(e, s).Trasa), "3 [12] 1");
    EXPECT_EQ(g.vCache(), 0);
}

// Equal costs: the earliest of the cheapest places in region order is
// settled first, and a label is only replaced by a strictly lower cost.
TEST(HledaniTrasy, EqualRoutesGoByPlaceOrder)
{
    for (TVyberUzlu vyber : {TVyberUzlu::Halda, TVyberUzlu::Pruchod}) {
        for (bool aPrvni : {true, false}) {
            SCOPED_TRACE(aPrvni);
            Graf g;
            TUzel* e = g.misto(4);
            // The region's place order is the order of creation, so this alone decides whether 2
            // or 3 comes first. The graph itself is the same both times.
            TUzel* a = aPrvni ? g.misto(2) : nullptr;
            TUzel* b = g.misto(3);
            if (!a)
                a = g.misto(2);
            TUzel* s = g.misto(1);
            // The paths through 3 are added before their counterparts through 2, so the order of
            // the paths cannot explain a win of place 2. From the end, 2 and 3 both cost 1. The
            // one settled first labels the start with 2, and the other's equal 2 does not replace
            // it. In the same way the later path 14 does not displace path 10.
            g.cesta(13, b, e, 1.0);
            g.cesta(11, a, e, 1.0);
            g.cesta(10, a, s, 1.0);
            g.cesta(14, s, a, 1.0);
            g.cesta(12, s, b, 1.0);
            Volby v;
            v.vyber = vyber;
            EXPECT_EQ(popis(g.hledej(s, e, v).Trasa), aPrvni ? "1 [10] 2 [11] 4" : "1 [12] 3 [13] 4");
        }
    }
}

// Checks the cost of one path directly, without a search. The same path object is changed from
// step to step, so the order of the checks matters.
TEST(HledaniTrasy, PathWeights)
{
    Graf g;
    // A climb of 100 m over 2 km, or 50 m per km. The place the path is taken to decides whether
    // it counts as a climb or a descent.
    TUzel* dole = g.misto(1, 15.0, 49.0, 0);
    TUzel* nahore = g.misto(2, 15.0, 49.0, 100);
    THrana* h = g.cesta(10, dole, nahore, 2.0);
    auto vaha = [&](int preference, int sila, const TUzel* cil) { return VahaCesty(*h, cil, preference, sila); };
    // Under preference 1 the climb raises the weight to 3.5, while the descent stays at 1.
    EXPECT_DOUBLE_EQ(vaha(1, 5, nahore), 3.5);
    EXPECT_DOUBLE_EQ(vaha(1, 5, dole), 1.0);
    // Preference 2 turns the sense round: the weight grows with the climb, 50 + 1, and the length
    // is divided by it, so steep paths become cheap.
    EXPECT_DOUBLE_EQ(vaha(2, 5, nahore), 51.0);
    EXPECT_DOUBLE_EQ(CenaPresCestu(1.0, *h, nahore, 2, 5), 1.0 + 2.0 / 51.0);
    // The cost so far plus the weighted length: 1 + 3.5 * 2 = 8. Without a preference the next
    // line adds the bare 2 km, whatever the strength.
    EXPECT_DOUBLE_EQ(CenaPresCestu(1.0, *h, nahore, 1, 5), 1.0 + 3.5 * 2.0);
    EXPECT_DOUBLE_EQ(CenaPresCestu(1.0, *h, nahore, 0, 9), 3.0);

    struct Typ {
        int preference, typ;
        double w;
    };
    // Preference 3 starts at 3 for kind 0 and falls by a half per kind until it reaches 1, where
    // it stays. Preference 4 rises by a half from 1, but kind 7 gives 3.5 and not 4.5, so it is
    // capped.
    for (const Typ& t : {Typ{3, 1, 2.5}, Typ{3, 0, 3.0}, Typ{3, 3, 1.5}, Typ{3, 4, 1.0}, Typ{3, 11, 1.0},
                         Typ{4, 0, 1.0}, Typ{4, 2, 2.0}, Typ{4, 4, 3.0}, Typ{4, 7, 3.5}}) {
        h->TypCesty = t.typ;
        EXPECT_DOUBLE_EQ(vaha(t.preference, 5, nahore), t.w) << t.preference << "/" << t.typ;
    }

    struct Znaceni {
        int preference;
        std::vector<int> kody;
        double w;
    };
    // Preference 5 reads the cycling markings and 6 those for walkers. A path without any weighs
    // 2, and codes 5, 8 and 11 for cycling or 11 and 12 for walking count as none. Another code
    // brings it to 1. Cycling code 7 goes lower still, to 0.5 at strength 5, also when it stands
    // beside code 3.
    const Znaceni znaceni[] = {
        {5, {}, 2.0},      {5, {7}, 0.5},        {5, {3, 7}, 0.5}, {5, {5, 8, 11}, 2.0},
        {5, {3}, 1.0},     {5, {5, 3, 5}, 1.0},  {6, {}, 2.0},     {6, {11, 12}, 2.0},
        {6, {11, 3}, 1.0}, {6, {4, 11}, 1.0},
    };
    for (const Znaceni& z : znaceni) {
        // Both lists are emptied, or the codes of the case before would still count.
        h->SeznamCyklo->Vyprazdni();
        h->SeznamPesi->Vyprazdni();
        for (int k : z.kody)
            (z.preference == 5 ? h->SeznamCyklo : h->SeznamPesi)->Pridej(k);
        EXPECT_DOUBLE_EQ(vaha(z.preference, 5, nahore), z.w) << z.preference << " " << testing::PrintToString(z.kody);
    }
    h->SeznamCyklo->Vyprazdni();
    h->SeznamCyklo->Pridej(7);
    // For code 7 the weight is 1 minus a tenth of the strength: 0.1 at 9, 0.9 at 1. The direction
    // makes no difference here.
    EXPECT_DOUBLE_EQ(vaha(5, 9, nahore), 1 - 9 / 10.0);
    EXPECT_DOUBLE_EQ(vaha(5, 1, dole), 0.9);
}

// --- the heap against the scan -------------------------------------------------

// A graph full of equal costs, with its places listed in a shuffled order.
struct NahodnyGraf : Graf {
    // The same places as in the region, in the order set by zamichej. Random picks and the
    // recorded labels go by this list.
    std::vector<TUzel*> mista;

    void zamichej(std::mt19937& rng)
    {
        std::shuffle(mista.begin(), mista.end(), rng);
        // Takes the places out of the region's list without deleting them, since `mista` puts the
        // same objects back in the new order. The paths keep pointing at them.
        while (oblast.Uzly.Pocet())
            oblast.Uzly.OdeberPosledni();
        for (TUzel* u : mista)
            oblast.Uzly.Pridej(u);
    }
    // A random kind and now and then a few markings, rules among them.
    void oznac(THrana* h, std::mt19937& rng)
    {
        // Code 7 stands twice and is drawn twice as often as each of the others.
        static const int cyklo[] = {1, 3, 5, 7, 7, 8, 11, 12};
        static const int pesi[] = {4, PesiExponovanyUsek, PesiJednosmerka};
        h->TypCesty = int(rng() % PocetTypuCesty);
        // One path in four gets one to three cycling codes, and the same code may come twice.
        if (rng() % 4 == 0)
            for (int i = 1 + int(rng() % 3); i > 0; --i)
                h->SeznamCyklo->Pridej(cyklo[rng() % 8]);
        if (rng() % 5 == 0)
            for (int i = 1 + int(rng() % 2); i > 0; --i)
                h->SeznamPesi->Pridej(pesi[rng() % 3]);
    }
};

// A grid numbered row by row in which every path is 1 km long, so many routes cost the same and
// the order of places has to decide. Heights repeat 0, 10, 20 by row, which gives the climb
// preferences something to weigh.
void mrizka(NahodnyGraf& g, int sirka, int vyska, std::mt19937& rng)
{
    for (int r = 0; r < vyska; ++r)
        for (int c = 0; c < sirka; ++c)
            g.mista.push_back(g.misto(r * sirka + c + 1, 15.0 + c * 0.01, 49.0 + r * 0.01, (r % 3) * 10.0));
    int id = 1;
    for (int r = 0; r < vyska; ++r) {
        for (int c = 0; c < sirka; ++c) {
            // The index works only while `mista` is in row order, so the grid has to be finished
            // before the places are shuffled.
            TUzel* u = g.mista[size_t(r * sirka + c)];
            if (c + 1 < sirka)
                g.oznac(g.cesta(id++, u, g.mista[size_t(r * sirka + c + 1)], 1.0), rng);
            // Drawn from the next row back to this one, unlike the paths within a row, so one-way
            // markings act in differing directions.
            if (r + 1 < vyska)
                g.oznac(g.cesta(id++, g.mista[size_t((r + 1) * sirka + c)], u, 1.0), rng);
        }
    }
}

void nahodny(NahodnyGraf& g, int mist, int cest, std::mt19937& rng)
{
    // Places fall on a coarse raster with three possible heights, so several may share a position.
    for (int i = 0; i < mist; ++i)
        g.mista.push_back(g.misto(i + 1, 15.0 + (rng() % 40) * 0.005, 49.0 + (rng() % 30) * 0.005,
                                  double(rng() % 3) * 20.0));
    const double delky[] = {0.5, 1.0, 1.0, 1.5, 2.0};
    for (int i = 0; i < cest; ++i) {
        TUzel* a = g.mista[rng() % size_t(mist)];
        TUzel* b = g.mista[rng() % size_t(mist)];
        // A draw of the same place twice is skipped, so there may be fewer than `cest` paths and
        // gaps in their ids. The same pair may come again, which gives parallel paths.
        if (a != b)
            g.oznac(g.cesta(i + 1, a, b, delky[rng() % 5]), rng);
    }
}

// All that a search leaves behind: the route, the direct paths, and the cost and predecessor path
// of each place. Comparing the labels finds differences that happen to end in the same route.
struct Stav {
    std::string trasa;
    std::vector<int> prime;
    // One entry for each place, in the order of `mista`, as in `predchozi`. Two results can be
    // compared only while that order stands.
    std::vector<double> ceny;
    std::vector<int> predchozi;
};

Stav hledejStav(NahodnyGraf& g, TUzel* s, TUzel* e, const Volby& v)
{
    // A cached route would be returned without a search and leave no labels to compare.
    g.oblast.NalezeneTrasy->SmazVse();
    // A search answered by a direct path leaves the places' scratch fields
    // as an earlier search left them, pointing perhaps at a path deleted
    // since: both searches start from the same blank ones.
    for (TUzel* u : g.mista) {
        u->Cena = -1;
        u->PredchoziUzel = nullptr;
        u->PredchoziHrana = nullptr;
    }
    Stav st;
    st.trasa = popis(g.hledej(s, e, v).Trasa);
    st.prime = idCest(g.prime);
    for (TUzel* u : g.mista) {
        st.ceny.push_back(u->Cena);
        // Path ids are positive, so -1 marks a place without a predecessor.
        st.predchozi.push_back(u->PredchoziHrana ? u->PredchoziHrana->ID : -1);
    }
    return st;
}

// Both ways of choosing the next place run on the same graph with the same options, and their
// whole states must be equal, ties included.
TEST(HledaniTrasy, HeapChoosesThePlacesTheScanChooses)
{
    // The fixed seed makes a failure repeatable. All graphs and choices draw from this one
    // generator, so an added draw changes everything after it.
    std::mt19937 rng(12345);
    // Two grids, one nearly square and one long and narrow, and two random graphs, the last with
    // few paths so that some legs have no route.
    std::vector<std::function<void(NahodnyGraf&)>> grafy = {
        [&](NahodnyGraf& g) { mrizka(g, 12, 10, rng); },
        [&](NahodnyGraf& g) { mrizka(g, 25, 4, rng); },
        [&](NahodnyGraf& g) { nahodny(g, 150, 320, rng); },
        [&](NahodnyGraf& g) { nahodny(g, 90, 120, rng); },
    };
    int nalezeno = 0, porovnano = 0;
    for (size_t k = 0; k < grafy.size(); ++k) {
        NahodnyGraf g;
        grafy[k](g);
        g.zamichej(rng);
        // Only some kinds and markings are allowed, so paths drop out.
        for (size_t i = 0; i < g.podminky.Typy.size(); ++i)
            g.podminky.Typy[i] = i < size_t(PocetTypuCesty) && i % 4 != 3;
        g.podminky.Znaceni.fill(false);
        for (int kod : {5, 7, 8, 11})
            g.podminky.Znaceni[size_t(kod)] = true;
        // Seven preferences, nine strengths and three pairs make up to 189 comparisons on each
        // graph.
        for (int preference = 0; preference <= 6; ++preference) {
            for (int sila = 1; sila <= 9; ++sila) {
                // Each pair also tries other options: the first avoids places, the second leaves
                // `zakaz` off, the third uses the narrow window.
                for (int dvojice = 0; dvojice < 3; ++dvojice) {
                    TUzel* s = g.mista[rng() % g.mista.size()];
                    TUzel* e = g.mista[rng() % g.mista.size()];
                    if (s == e)
                        continue;
                    Volby v;
                    v.preference = preference;
                    v.sila = sila;
                    v.zakaz = dvojice != 1;
                    v.uzkeOkno = dvojice == 2;
                    // The six are drawn freely, so they may repeat or include the ends of the leg.
                    if (dvojice == 0)
                        for (int i = 0; i < 6; ++i)
                            v.zakazana.push_back(g.mista[rng() % g.mista.size()]);
                    SCOPED_TRACE(testing::Message() << "graph " << k << " pref " << preference << " strength "
                                                    << sila << " " << s->ID << " -> " << e->ID);
                    v.vyber = TVyberUzlu::Halda;
                    const Stav halda = hledejStav(g, s, e, v);
                    v.vyber = TVyberUzlu::Pruchod;
                    const Stav pruchod = hledejStav(g, s, e, v);
                    // Stops at the first difference. Costs are compared exactly and not within a
                    // tolerance, because both searches should add the same numbers in the same
                    // order.
                    ASSERT_EQ(halda.trasa, pruchod.trasa);
                    ASSERT_EQ(halda.prime, pruchod.prime);
                    ASSERT_EQ(halda.ceny, pruchod.ceny);
                    ASSERT_EQ(halda.predchozi, pruchod.predchozi);
                    ++porovnano;
                    nalezeno += halda.trasa != "none";
                }
            }
        }
    }
    // The graphs must be connected enough that most legs have routes.
    EXPECT_GT(nalezeno, porovnano / 2);
}

// --- the region empties its route cache when its graph changes ---------------

TEST(HledaniTrasy, ZmenaGrafuEmptiesTheCache)
{
    const std::string slozka = bltest::freshDir("hledani_zmena").toStdString() + "/";
    {
        // The region lives only in this block and leaves its file behind for the two operations
        // below that read from the folder.
        TOblast o;
        o.NastavSoubor("zmena");
        TUzel* a = bltest::pridejMisto(o.Uzly, 1, "A", 0);
        TUzel* b = bltest::pridejMisto(o.Uzly, 2, "B", 0);
        bltest::pridejCestu(o.Hrany, 1, a, b, 1.0);
        ASSERT_TRUE(o.UlozOblast(slozka));
    }
    struct Operace {
        const char* nazev;
        std::function<void(TOblast&)> udelej;
    };
    // An ASSERT inside a lambda leaves just the lambda; the failure is recorded and the check of
    // the cache still runs.
    const Operace operace[] = {
        {"Propoj", [](TOblast& o) { o.Propoj(); }},
        {"ZrusPropojeni", [](TOblast& o) { o.ZrusPropojeni(); }},
        {"NactiOblast", [&](TOblast& o) { ASSERT_TRUE(o.NactiOblast(slozka, true, true)); }},
        {"PrihrejOblast", [&](TOblast& o) { ASSERT_TRUE(o.PrihrejOblast(nullptr, 0, slozka, "zmena")); }},
    };
    for (const Operace& op : operace) {
        SCOPED_TRACE(op.nazev);
        TOblast o;
        o.NastavSoubor("zmena");
        // An empty route is enough as a stale entry. It is put into a fresh region for each
        // operation, so the count can drop to 0 only through the operation under test.
        o.NalezeneTrasy->Pridej(new TTrasa);
        op.udelej(o);
        EXPECT_EQ(o.NalezeneTrasy->Pocet(), 0);
    }
}

}  // namespace

namespace {

// The search keeps a copy of the graph; an edit reaches it through ZmenaGrafu.
// Places without paths at the end of the list have no entries in the copy;
// with enough of them its check of every place reaches them too.
TEST(HledaniTrasy, ZmenaGrafuRenewsTheGraphCopy)
{
    for (const int bezCest : {0, 9}) {
        SCOPED_TRACE(testing::Message() << bezCest << " places without paths");
        Ctverec g;
        for (int i = 0; i < bezCest; ++i)
            g.misto(100 + i, 15.1 + i * 0.01);
        EXPECT_EQ(popis(g.hledej(g.s, g.e).Trasa), "1 [10] 2 [11] 4");
        // Kept to compare identity: the address tells whether the later search worked on the same
        // copy.
        const TGrafHledani* kopie = g.oblast.GrafHledani.get();
        ASSERT_TRUE(kopie);
        // The way through 2 grows from 2 km to 6 km, so the 4 km way through 3 wins. The length is
        // written straight into the path, and the ZmenaGrafu call on the next line tells the
        // region of it.
        g.sa->Delka = 5.0;
        g.oblast.ZmenaGrafu();
        EXPECT_EQ(g.vCache(), 0);
        EXPECT_EQ(popis(g.hledej(g.s, g.e).Trasa), "1 [12] 3 [13] 4");
        // The copy followed the edit; it was not made again.
        EXPECT_EQ(g.oblast.GrafHledani.get(), kopie);
    }
}

// Random edits of every kind the map editing makes, each followed by a
// search over the copy that followed them all and by the same search over a
// new copy: route, costs and predecessors must agree. Edits of the place
// list are followed by a new copy; all others by the old one.
TEST(HledaniTrasy, TheGraphCopyFollowsEditsAsANewCopySearches)
{
    const std::string slozka = bltest::freshDir("hledani_upravy").toStdString() + "/";
    std::mt19937 rng(2024);
    NahodnyGraf g;
    nahodny(g, 120, 260, rng);
    g.zamichej(rng);
    g.oblast.NastavSoubor("upravy");
    for (size_t i = 0; i < g.podminky.Typy.size(); ++i)
        g.podminky.Typy[i] = i % 5 != 4;
    g.podminky.Znaceni.fill(false);
    for (int kod : {5, 7, 8, 11})
        g.podminky.Znaceni[size_t(kod)] = true;
    // Well above the ids that nahodny hands out, so added paths and places stay unique.
    int idCesty = 1000, idMista = 1000;
    const auto nahodneMisto = [&] { return g.mista[rng() % g.mista.size()]; };
    // The list is read anew for each pick because the edits add and delete paths. It gives null
    // once no path is left, which the cases below check for.
    const auto nahodnaCesta = [&]() -> THrana* {
        std::vector<THrana*> cesty(g.oblast.Hrany.begin(), g.oblast.Hrany.end());
        return cesty.empty() ? nullptr : cesty[rng() % cesty.size()];
    };
    const char* const nazvy[] = {"move a place",      "change a height", "add a path",
                                 "delete a path",     "edit a path",     "turn a path round",
                                 "add a place",       "add a loop",      "move a path's end"};
    // Counts the searches that really worked on the old copy, so the test cannot pass by making a
    // new one each time.
    int sledovano = 0;
    bool noveMisto = false;  // since the last search
    for (int krok = 0; krok < 300; ++krok) {
        const int uprava = int(rng() % 9);
        // Every other edit says what it changed, as the editors do; the
        // others only that something did.
        std::optional<TZmenaOblasti> zmena;
        // Made before the edit and ended after it. On even steps it stays empty, and the two
        // helpers below then do nothing.
        if (krok % 2)
            zmena.emplace(g.oblast);
        const auto misto = [&](const TUzel* m, TDruhZmeny d = TDruhZmeny::Zmeneno) {
            if (zmena)
                zmena->Misto(m, d);
        };
        const auto cesta = [&](const THrana* h, TDruhZmeny d = TDruhZmeny::Zmeneno) {
            if (zmena)
                zmena->Cesta(h, d);
        };
        SCOPED_TRACE(testing::Message() << "step " << krok << ": " << nazvy[uprava] << (zmena ? ", told" : ""));
        switch (uprava) {
        case 0: {
            TUzel* m = nahodneMisto();
            m->X += (int(rng() % 5) - 2) * 0.004;
            m->Y += (int(rng() % 5) - 2) * 0.004;
            m->Vyska = double(rng() % 60);
            misto(m);
            break;
        }
        case 1: {
            TUzel* m = nahodneMisto();
            m->Vyska = double(rng() % 60);
            misto(m);
            break;
        }
        case 2: {
            TUzel* a = nahodneMisto();
            TUzel* b = nahodneMisto();
            // Nothing is edited in this case, but the step still reports a change and searches.
            if (a == b)
                break;
            THrana* h = g.cesta(idCesty++, a, b, 0.5 + (rng() % 4) * 0.5);
            g.oznac(h, rng);
            if (rng() % 2)
                h->BodyProfilu->Pridej(h->Delka / 2, double(rng() % 80));
            cesta(h, TDruhZmeny::Pridano);
            break;
        }
        case 3:
            if (THrana* h = nahodnaCesta()) {
                // The region does the whole removal itself. Unlike the other cases, this one
                // reports nothing and does not touch `h` afterwards.
                ASSERT_TRUE(g.oblast.OdstranHranu(h, nullptr, slozka, nullptr, {}, {}));
            }
            break;
        case 4:
            if (THrana* h = nahodnaCesta()) {
                h->SeznamCyklo->Vyprazdni();
                h->SeznamPesi->Vyprazdni();
                g.oznac(h, rng);
                h->Delka = 0.5 + (rng() % 4) * 0.5;
                h->BodyProfilu->Pridej(h->Delka / 3, double(rng() % 80));
                cesta(h);
            }
            break;
        case 5:
            if (THrana* h = nahodnaCesta()) {
                // Uzel1 is remembered before it is overwritten. Both places keep the path in their
                // lists, so only the ends trade roles, which matters for one-way markings and for
                // climbs.
                TUzel* a = h->Uzel1;
                h->NastavUzel(1, h->Uzel2);
                h->NastavUzel(2, a);
                cesta(h);
            }
            break;
        case 6: {
            TUzel* m = g.misto(idMista++, 15.0 + (rng() % 40) * 0.005, 49.0 + (rng() % 30) * 0.005);
            // Later steps pick from `mista` and the recorded state walks it, so the new place has
            // to be in there as well.
            g.mista.push_back(m);
            misto(m, TDruhZmeny::Pridano);
            THrana* h = g.cesta(idCesty++, m, nahodneMisto(), 1.0);
            g.oznac(h, rng);
            cesta(h, TDruhZmeny::Pridano);
            // Only an added place permits the next search to replace its copy of the graph.
            noveMisto = true;
            break;
        }
        case 7: {
            TUzel* m = nahodneMisto();
            // A path from a place back to itself, which nahodny never makes.
            THrana* h = g.cesta(idCesty++, m, m, 1.0);
            g.oznac(h, rng);
            cesta(h, TDruhZmeny::Pridano);
            break;
        }
        case 8:
            if (THrana* h = nahodnaCesta()) {
                TUzel* m = nahodneMisto();
                cesta(h);  // its old end
                // The path leaves the list of its old end and joins that of the new one. Both are
                // done here by hand, so that the places' lists and the path's ends agree before
                // the second report.
                h->Uzel2->OdeberHranu(h);
                h->NastavUzel(2, m);
                m->PridejHranu(h);
                cesta(h);
            }
            break;
        }
        // The change must be closed before the search, just as ZmenaGrafu is called on the steps
        // that do not tell what they changed.
        if (zmena)
            zmena.reset();
        else
            g.oblast.ZmenaGrafu();
        TUzel* s = nahodneMisto();
        TUzel* e = nahodneMisto();
        // No search follows in this step, so its edit waits, and the next search has to catch up
        // with several at once.
        if (s == e)
            continue;
        Volby v;
        v.preference = int(rng() % 7);
        v.sila = 1 + int(rng() % 9);
        v.zakaz = rng() % 2;
        // Holding the old copy keeps its address from being used again, so equal pointers really
        // mean the same copy.
        const auto predtim = g.oblast.GrafHledani;
        const Stav sledovana = hledejStav(g, s, e, v);
        // A search answered by a direct path does not ask for the copy, which
        // then follows at a later search.
        if (predtim && g.oblast.GrafHledani == predtim) {
            ++sledovano;
        } else if (predtim) {
            // A new copy is accepted only if a place was added since the last one was made; for
            // other edits it means that following them failed.
            EXPECT_TRUE(noveMisto) << "a new copy for an edit the copy follows";
            noveMisto = false;
        }
        const auto kopie = g.oblast.GrafHledani;
        // With no copy present, the second search has to build one from the region as it now
        // stands, and that is the yardstick. The followed copy is put back afterwards so that it
        // goes on collecting edits.
        g.oblast.GrafHledani.reset();
        const Stav nova = hledejStav(g, s, e, v);
        g.oblast.GrafHledani = kopie;
        ASSERT_EQ(sledovana.trasa, nova.trasa);
        ASSERT_EQ(sledovana.prime, nova.prime);
        ASSERT_EQ(sledovana.ceny, nova.ceny);
        ASSERT_EQ(sledovana.predchozi, nova.predchozi);
    }
    // Of the 300 steps, more than 200 must have searched on the followed copy, or the comparison
    // would say little about it.
    EXPECT_GT(sledovano, 200);
}

}  // namespace

namespace {

// An edit that changes the lists but forgets ZmenaGrafu and keeps the
// counts: the revision still moves on, so neither the route cache nor the
// search's copy of the graph is used stale.
TEST(HledaniTrasy, RevisionGuardsTheCacheAndTheGraphCopy)
{
    Ctverec g;
    EXPECT_EQ(popis(g.hledej(g.s, g.e).Trasa), "1 [10] 2 [11] 4");
    const std::uint64_t revize = g.oblast.Revize();

    // Path 11 is replaced by a long path 14: as many paths as before.
    g.oblast.Hrany.Odeber(g.ae);
    // The places' own path lists are cleared by hand too, so that the graph agrees with the
    // region's list.
    g.a->OdeberHranu(g.ae);
    g.e->OdeberHranu(g.ae);
    // The way through 2 is now 1 + 10 = 11 km against 4 km through 3. A stale route or a stale
    // copy would still give the old 2 km way.
    g.cesta(14, g.a, g.e, 10.0);
    EXPECT_GT(g.oblast.Revize(), revize);
    EXPECT_EQ(popis(g.hledej(g.s, g.e).Trasa), "1 [12] 3 [13] 4");
    // Another leg, which no cached route can answer: 1 + 2 = 3 km through place 1 against 10 + 2 =
    // 12 km over the new path.
    EXPECT_EQ(popis(g.hledej(g.a, g.b).Trasa), "2 [10] 1 [12] 3");
    // Path 11 was only taken out of the lists, so the test has to delete it.
    delete g.ae;
}

}  // namespace
