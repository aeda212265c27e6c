// The region check's passes: what each finding needs, the close places
// found through the grid as a walk over all pairs finds them, and paths
// that lost an end.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "editor/KontrolaOblasti.h"
#include "model/Geometrie.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/OblastUprav.h"

using namespace bltest;

namespace {

// Builds the settings that the tests here pass to the checks. Texts are borrowed by pointer from
// the shared messages, the bar is optional, and the cancel flag is left for the caller to set on
// the returned copy.
TPruchodKontroly pruchod(bl::ProgressSink* prubeh = nullptr)
{
    TPruchodKontroly p;
    p.Texty = &Zpravy().FKontrolor;
    p.Prubeh = prubeh;
    return p;
}

// Flattens each row to "Id|Nalez|Detail" in the order the check gave, so comparing two lists also
// compares their order. The Medium and Trasa pointers of a row are not part of the text and need
// their own expectations.
std::vector<std::string> nalezy(const std::vector<TRadekKontroly>& r)
{
    std::vector<std::string> v;
    for (const TRadekKontroly& x : r)
        v.push_back(x.Id + "|" + x.Nalez + "|" + x.Detail);
    return v;
}

std::vector<std::string> cesty(TOblast& o)
{
    std::vector<TRadekKontroly> r;
    KontrolujCesty(o, pruchod(), 30, r);
    return nalezy(r);
}

std::vector<std::string> mista(TOblast& o)
{
    std::vector<TRadekKontroly> r;
    KontrolujMista(o, pruchod(), 20, r);
    return nalezy(r);
}

// Degrees of latitude for `m` metres.
double stupne(double m) { return m / 1000 / (40074.1558891914 / 360); }

}  // namespace

// Length, kind, profile and slope rows of a path, in their order.
TEST(KontrolaOblasti, PathFindings)
{
    // The pairs in `profil` are distance along the path in km and height in metres; `ocekavane`
    // must hold the complete list of rows, in order.
    struct Pripad {
        const char* co;
        double delka;
        int typ;
        std::vector<std::pair<double, double>> profil;
        std::vector<std::string> ocekavane;
    };
    // Both ends lie at 300 m, so the slopes can be worked out by hand. From 300 m down to -5 m
    // over 1 km is 305 / 1000 = 30.5%; up to 2600 m over 1 km is 230%; 50 m within the first 0.1
    // km is 50%, and the remaining 50 m over 1.9 km is too gentle to matter. A step of no length
    // gives 999%, even between equal heights, as the zero-length path shows.
    const std::vector<Pripad> pripady = {
        {"zero length: the closing step is a wall", 0, 4, {},
         {"Cesta 5|Nulová délka|Délka = 0", "Cesta 5|Příliš šikmý profil|Sklon = 999%"}},
        {"10 km is still fine", 10, 4, {}, {}},
        {"over 10 km", 10.5, 4, {}, {"Cesta 5|Příliš dlouhá|Délka = 10.5"}},
        {"no kind", 2, 0, {}, {"Cesta 5|Není vybrán druh cesty|Druh = (Neznámá)"}},
        {"a point beyond the end hides a low one", 2, 4, {{2.5, 300}, {1, -5}},
         {"Cesta 5|Příliš dlouhý profil|Vzdálenost = 2.5, přitom délka cesty = 2",
          "Cesta 5|Příliš šikmý profil|Sklon = 30.5%"}},
        {"too high", 2, 4, {{1, 2600}},
         {"Cesta 5|Příliš vysoký profil|Výška = 2600", "Cesta 5|Příliš šikmý profil|Sklon = 230%"}},
        {"a steep first step, then straight from A to B", 2, 4, {{0.1, 350}},
         {"Cesta 5|Příliš šikmý profil|Sklon = 50%"}},
        {"two points at one distance", 2, 4, {{1, 300}, {1, 301}}, {"Cesta 5|Příliš šikmý profil|Sklon = 999%"}},
    };
    for (const Pripad& p : pripady) {
        // A new region for each case lets the ids 1, 2 and 5 repeat without meeting an earlier
        // case's records.
        TOblast o;
        TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
        TUzel* b = misto(o, 2, "B", 16.02, 49.0, 300);
        THrana* h = cesta(o, 5, a, b, p.delka, p.profil);
        h->TypCesty = p.typ;
        EXPECT_EQ(cesty(o), p.ocekavane) << p.co;
    }
}

// Two paths of one kind between the same places, either way round, are
// reported from each; a path that lost an end is passed over.
TEST(KontrolaOblasti, DuplicatesAndPathsWithoutAnEnd)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "B", 16.01, 49.0, 300);
    cesta(o, 5, a, b, 1);
    // Runs from B to A, yet its expected row still names the places as A and B, just like the row
    // of path 5.
    cesta(o, 6, b, a, 1);
    THrana* jina = cesta(o, 7, a, b, 1);
    // Same ends as the other two but another kind, so path 7 must neither get a row nor add one to
    // them.
    jina->TypCesty = 5;
    EXPECT_EQ(cesty(o), (std::vector<std::string>{
                            "Cesta 5|Duplicitní cesta|Mezi místy A a B vedou dvě cesty stejného typu",
                            "Cesta 6|Duplicitní cesta|Mezi místy A a B vedou dvě cesty stejného typu"}));
    // The path loses its end and B's list loses the path, while A still lists it. The check
    // therefore meets a path with a null end and must still report the other two.
    jina->NastavUzel(2, nullptr);
    b->OdeberHranu(jina);
    EXPECT_EQ(cesty(o).size(), 2u);
}

// Heights, kinds, paths of signposts and crossings, close places and the
// count of importance 1.
TEST(KontrolaOblasti, PlaceFindings)
{
    {
        TOblast o;
        // The expected order 4, 3, 1 follows the names Křížení, Nic, Nízko and not the ids. Place
        // 2 must give no row at all: with its kind, neither 5000 m nor the lack of paths is a
        // finding.
        misto(o, 1, "Nízko", 16.0, 49.0, 0)->TypMista = 3;
        misto(o, 2, "Známka", 16.1, 49.0, 5000)->TypMista = TypTuristickaZnamka;
        misto(o, 3, "Nic", 16.2, 49.0, 200)->TypMista = 0;
        misto(o, 4, "Křížení", 16.3, 49.0, 200)->TypMista = 21;
        EXPECT_EQ(mista(o), (std::vector<std::string>{
                                "Místo 4|Z křižovatky nevedou cesty|Počet cest < 3",
                                "Místo 3|Nezadán druh místa|Druh = (Neznámý)",
                                "Místo 1|Místo příliš nízko|Výška = 0",
                                "Místo 1|Z místa nevedou cesty|Počet cest = 0"}));
    }
    // The limit is strict: 29.9 m is close, 30 m is not. At 30 the offset is stretched by a
    // millionth, about 0.03 mm, so that rounding cannot drop the distance below the limit.
    for (const double m : {29.9, 30.0}) {
        TOblast o;
        misto(o, 1, "A", 16.0, 49.0, 300)->TypMista = 21;
        misto(o, 2, "B", 16.0, 49.0 + stupne(m) * (m == 30.0 ? 1.000001 : 1), 300)->TypMista = 21;
        // Kind 21 without paths brings rows of its own, so only the rows about close places are
        // kept.
        std::vector<std::string> blizko;
        for (const std::string& r : mista(o))
            if (r.find("Podobná poloha") != std::string::npos)
                blizko.push_back(r);
        if (m < 30)
            EXPECT_EQ(blizko, (std::vector<std::string>{"Místo 1|Podobná poloha druhého místa|ID druhého místa = 2",
                                                        "Místo 2|Podobná poloha druhého místa|ID druhého místa = 1"}));
        else
            EXPECT_TRUE(blizko.empty());
    }
    // Forty places of importance 1 pass and the forty-first brings a single row for the whole
    // region. The places stand 0.01° apart, roughly 700 m here, so no closeness rows mix in.
    for (const int pocet : {40, 41}) {
        TOblast o;
        for (int i = 0; i < pocet; ++i) {
            TUzel* u = misto(o, i, "M" + std::to_string(i), 16.0 + i * 0.01, 49.0, 300);
            u->TypMista = 2;
            u->Dulezitost = 1;
        }
        const std::vector<std::string> r = mista(o);
        if (pocet == 41)
            EXPECT_EQ(r, (std::vector<std::string>{"Místa|Příliš mnoho důležitosti 1|Důležitost=1 u 41 míst"}));
        else
            EXPECT_TRUE(r.empty());
    }
}

// The grid finds the close places that a walk over every pair finds, in
// the same order, on crowded places far north and around the meridian.
TEST(KontrolaOblasti, ClosePlacesAsEveryPairFindsThem)
{
    std::mt19937 g(7);
    // A degree of longitude shrinks towards the pole: 30 m is about 0.0004° at latitude 49 but
    // 0.0013° at 78. Cells sized for the south would miss neighbours in the north.
    for (const double sirka : {49.0, 78.0}) {
        TOblast o;
        std::uniform_real_distribution<double> dx(-0.01, 0.01), dy(-0.004, 0.004);
        for (int i = 0; i < 600; ++i)
            misto(o, i, "M" + std::to_string(i % 37), dx(g), sirka + dy(g), 300)->TypMista = 2;
        // A damaged region's places past any grid cell: the two alike are close.
        const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
        // Converting such values to an integer cell number is undefined in C++, so they need care
        // in any grid. NaN compares false with < 30 and thus makes no pair.
        const double daleko[][2] = {{1e300, sirka}, {1e300, sirka}, {-1e300, -1e300}, {nan, sirka}, {inf, nan}};
        for (int i = 0; i < 5; ++i)
            misto(o, 600 + i, "D", daleko[i][0], daleko[i][1], 300)->TypMista = 2;
        // The reference result: every ordered pair, in the order of `o.Uzly`, so each close pair
        // appears once from either side.
        std::vector<std::string> ocekavane;
        for (const TUzel* u : o.Uzly)
            for (const TUzel* v : o.Uzly)
                if (u != v && Vzdalenost(u->X, u->Y, v->X, v->Y) * 1000 < 30)
                    ocekavane.push_back("Místo " + std::to_string(u->ID) +
                                        "|Podobná poloha druhého místa|ID druhého místa = " + std::to_string(v->ID));
        // Without any close pair the comparison below would prove nothing; the next check makes
        // sure the pair at 1e300 is among them too.
        ASSERT_FALSE(ocekavane.empty());
        const std::string dvojice = "Místo 601|Podobná poloha druhého místa|ID druhého místa = 600";
        EXPECT_NE(std::find(ocekavane.begin(), ocekavane.end(), dvojice), ocekavane.end());
        EXPECT_EQ(mista(o), ocekavane) << sirka;
    }
}

// Media nobody holds, incomplete saved routes, and the bar of a whole run.
TEST(KontrolaOblasti, MediaRoutesAndTheBar)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
    a->TypMista = 2;
    auto* drzene = new TData();
    drzene->ID = 1;
    auto* volne = new TData();
    volne->ID = 2;
    volne->NazevSouboru = "volne.jpg";
    o.Media.Pridej(drzene);
    o.Media.Pridej(volne);
    // This link is the only thing that keeps medium 1 out of the findings; medium 2 has no place.
    a->SeznamDat->Pridej(drzene);
    o.UlozeneTrasy.reset(new TUkazateleNaTrasy());
    auto* t = new TTrasa();
    t->ID = 3;
    t->Nazev = "Okruh";
    // The flag alone brings the route's row; the route is given no places or paths here.
    t->Kompletni = false;
    o.UlozeneTrasy->Pridej(t);
    bl::MemoryProgressSink bar;
    const std::vector<TRadekKontroly> r = KontrolujOblast(o, testRoot().toStdString() + "/", pruchod(&bar));
    EXPECT_EQ(nalezy(r), (std::vector<std::string>{
                             "Médium 2|Médium není přiřazeno|",
                             "Trasa 3|Odkaz na neexistující místo/cestu|Trasu otevřete, zvolte Hledat a uložte"}));
    // The rows must also point to the very objects they describe, which the text comparison cannot
    // show.
    ASSERT_EQ(r[0].Medium, volne);
    EXPECT_EQ(r[1].Trasa, t);
    // The bar is back at 0 once the run ends, so only its history can show that it moved.
    EXPECT_EQ(bar.position(), 0);
    EXPECT_NE(std::find(bar.history().begin(), bar.history().end(), 40), bar.history().end());
}

// A cancelled run stops where it is: no further rows.
TEST(KontrolaOblasti, ACancelledRunStops)
{
    TOblast o;
    // Height 0 gives each place exactly one row, which makes the full run's count 50.
    for (int i = 0; i < 50; ++i)
        misto(o, i, "M" + std::to_string(i), 16.0 + i * 0.01, 49.0, 0)->TypMista = 2;
    // Set before the run starts, so not even the first row may appear. The pass keeps only a
    // pointer to the flag, which must outlive it; clearing the flag lets the same pass run in
    // full.
    std::atomic<bool> zruseno{true};
    TPruchodKontroly p = pruchod();
    p.Zruseno = &zruseno;
    EXPECT_TRUE(KontrolujOblast(o, "/nonexistent/", p).empty());
    zruseno = false;
    EXPECT_EQ(KontrolujOblast(o, "/nonexistent/", p).size(), 50u);
}
