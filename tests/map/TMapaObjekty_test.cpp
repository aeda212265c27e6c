// Map objects under the paths: areas by subtype and mode, lines by scale,
// the object cache's admission rules, outlines of any length.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "map/MapaTest.h"
#include "model/TEntita.h"
#include "regions/TOblast.h"

using namespace bltest;

namespace {

constexpr uint32_t Pozadi = 14348271;
constexpr uint32_t Voda = 14003849;  // RGB(137, 174, 213)

// A square of side 2 * r degrees of longitude (and as many pixels upright)
// around (lon, lat).
std::vector<std::pair<double, double>> Ctverec(double lon, double lat, double r)
{
    const double ry = r / 1.5;
    return {{lon - r, lat - ry}, {lon + r, lat - ry}, {lon + r, lat + ry}, {lon - r, lat + ry}};
}

struct Objekty : ::testing::Test {
    MalaOblast m;
    Obraz obraz{400, 300};
    TMapa mapa;
    TPiktogramy piktogramy;

    void SetUp() override { Priprav(mapa, m.oblast.get(), nullptr, obraz, &piktogramy); }
    void Kresli(double px = 5000)
    {
        Vycentruj(mapa, 16.1, 50.0, px);
        mapa.Vykresli(nullptr, nullptr, true, 0);
    }
    uint32_t Stred() const { return obraz.Pixel(200, 150); }
    // Pixels of the 20 x 20 square in the middle that are not background
    // (hatched fills leave gaps).
    int Kresba() const
    {
        int n = 0;
        for (int y = 140; y < 160; ++y)
            for (int x = 190; x < 210; ++x)
                n += obraz.Pixel(x, y) != Pozadi;
        return n;
    }
};

}  // namespace

TEST_F(Objekty, AreasBySubtypeAndEditMode)
{
    struct Pripad {
        int druh;
        bool upravy, oznaceni;
        bool kresli;
    };
    for (const Pripad& p : {Pripad{3, false, false, true}, {19, true, true, true}, {19, true, false, false},
                            {19, false, true, false}, {12, true, true, false}, {13, false, false, false},
                            {14, false, false, false}, {18, true, true, false}}) {
        SCOPED_TRACE(p.druh);
        m.oblast->Entity.SmazVse();
        m.Objekt(typentity::Plocha, p.druh, Ctverec(16.1, 50.0, 0.01));
        mapa.RezimUprav = p.upravy;
        mapa.ZobrazovatOznaceni = p.oznaceni;
        Kresli();
        EXPECT_EQ(mapa.EntityMapy.size(), p.kresli ? 1u : 0u);
        EXPECT_EQ(Kresba() > 0, p.kresli);
        if (p.druh == 3) {
            EXPECT_EQ(bl::toQColor(Stred()), QColor(137, 174, 213));
        }
    }
}

TEST_F(Objekty, PatternAreasAndThePlainAreaAfterThem)
{
    // An orchard under a lake: the lake has its own plain fill.
    m.Objekt(typentity::Plocha, 8, Ctverec(16.1, 50.0, 0.015));
    m.Objekt(typentity::Plocha, 3, Ctverec(16.11, 50.0, 0.004));
    Kresli();
    obraz.Uloz("objekty_vzor.png");
    int vody = 0, jinych = 0;
    for (int y = 140; y < 160; ++y)
        for (int x = 240; x < 260; ++x)
            (obraz.Pixel(x, y) == Voda ? vody : jinych) += 1;
    EXPECT_EQ(jinych, 0);
    EXPECT_EQ(vody, 400);
    // The orchard's tile shows more than one colour, none of them the
    // background's.
    std::set<uint32_t> barvy;
    for (int y = 100; y < 132; ++y)
        for (int x = 130; x < 162; ++x)
            barvy.insert(obraz.Pixel(x, y));
    EXPECT_GE(barvy.size(), 2u);
    EXPECT_EQ(barvy.count(Pozadi), 0u);
}

TEST_F(Objekty, LinesAboveEightHundredPixelsPerDegree)
{
    m.Objekt(typentity::Linie, 6, {{15.0, 50.0}, {17.0, 50.0}});  // a river across
    for (auto [px, kresli] : {std::pair{801.0, true}, {800.0, false}}) {
        Kresli(px);
        EXPECT_EQ(mapa.EntityMapy.size(), kresli ? 1u : 0u) << px;
        int vody = 0;
        for (int y = 145; y < 155; ++y)
            vody += obraz.Pixel(200, y) == Voda;
        EXPECT_EQ(vody > 0, kresli) << px;
    }
}

TEST_F(Objekty, TooFewPointsGiveNoRecord)
{
    m.Objekt(typentity::Plocha, 0, {{16.09, 50.0}, {16.11, 50.0}});
    m.Objekt(typentity::Linie, 6, {{16.1, 50.0}});
    Kresli();
    EXPECT_TRUE(mapa.EntityMapy.empty());
    EXPECT_EQ(Stred(), Pozadi);
}

TEST_F(Objekty, AnOutlineOfAnyLengthIsFilledWhole)
{
    // 10 000 points along the square's left side, then its other three sides:
    // a buffer of 10 000 points would hold only a line.
    const double r = 0.01, ry = r / 1.5;
    std::vector<std::pair<double, double>> body;
    for (int i = 0; i < 10000; ++i)
        body.push_back({16.1 - r, 50.0 - ry + 2 * ry * i / 9999.0});
    for (int i = 0; i < 2000; ++i) {
        const double t = i / 1999.0;
        body.push_back(t < 0.5 ? std::pair{16.1 - r + 4 * r * t, 50.0 + ry} : std::pair{16.1 + r, 50.0 + ry - 4 * ry * (t - 0.5)});
    }
    m.Objekt(typentity::Plocha, 3, body);
    Kresli();
    EXPECT_EQ(Stred(), Voda);
    ASSERT_EQ(mapa.EntityMapy.size(), 1u);
}

TEST_F(Objekty, LabelsAreRecordedOnlyWhollyInside)
{
    Vycentruj(mapa, 16.1, 50.0, 1000);
    // Longitudes of pixel columns 200 and x, exactly.
    const auto delka = [&](int x) { return mapa.LevaDelka + (x + 0.5) / mapa.BoduNaStupenX; };
    for (auto [x, zapsan] : {std::pair{400, true}, {401, false}}) {
        m.oblast->Entity.SmazVse();
        m.Objekt(typentity::Napis, 0, {{delka(200), 50.0}, {delka(x), 50.0}}, "Brdy");
        mapa.Vykresli(nullptr, nullptr, true, 0);
        EXPECT_EQ(mapa.EntityMapy.size(), zapsan ? 1u : 0u) << x;
    }
}

TEST_F(Objekty, AnAreaAroundTheWholeViewIsRecordedByItsFullBox)
{
    m.Objekt(typentity::Plocha, 0, Ctverec(16.1, 50.0, 1.0));
    Kresli();
    ASSERT_EQ(mapa.EntityMapy.size(), 1u);
    const TEntitaMapy& z = mapa.EntityMapy.front();
    EXPECT_LT(z.Levy, 0);
    EXPECT_GT(z.Pravy, 400);
    EXPECT_TRUE(z.Obrys.empty());  // areas keep no segments unless named along them
    EXPECT_NE(Stred(), Pozadi);
}
