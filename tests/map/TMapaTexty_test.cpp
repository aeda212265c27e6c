// Object names and map texts: names along lines read left to right, the
// letters of a map text along its outline, texts too short to write.
#include <gtest/gtest.h>

#include <cmath>

#include "map/KresbaMapy.h"
#include "map/MapaTest.h"
#include "model/Geometrie.h"
#include "model/TEntita.h"

using namespace bltest;

namespace {

constexpr uint32_t Pozadi = 14348271;

int Rozdilu(const Obraz& a, const Obraz& b)
{
    int n = 0;
    for (int y = 0; y < a.obrazek.height(); ++y)
        for (int x = 0; x < a.obrazek.width(); ++x)
            n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

// One object in an empty region, drawn at 8000 px per degree around 16.1 E,
// 50 N (400 x 300 pixels).
void KresliObjekt(Obraz& obraz, int typ, int druh, const std::vector<std::pair<double, double>>& body,
                  const std::string& nazev, int zobrazeni)
{
    MalaOblast m;
    m.Objekt(typ, druh, body, nazev, zobrazeni);
    TMapa mapa;
    Priprav(mapa, m.oblast.get(), nullptr, obraz);
    Vycentruj(mapa, 16.1, 50.0, 8000);
    mapa.Vykresli(nullptr, nullptr, true, 0);
}

}  // namespace

TEST(Texty, ANameAlongALineReadsLeftToRightWhicheverWayTheLineRuns)
{
    const std::vector<std::pair<double, double>> tam = {{16.08, 50.0}, {16.12, 50.002}};
    const std::vector<std::pair<double, double>> zpet = {tam[1], tam[0]};
    Obraz a(400, 300), b(400, 300), bezJmena(400, 300);
    KresliObjekt(a, typentity::Linie, 6, tam, "Svitava", zobrazeninazvu::RotovanyPodel);
    KresliObjekt(b, typentity::Linie, 6, zpet, "Svitava", zobrazeninazvu::RotovanyPodel);
    KresliObjekt(bezJmena, typentity::Linie, 6, tam, "", zobrazeninazvu::RotovanyPodel);
    a.Uloz("nazev_linie.png");
    EXPECT_GT(Rozdilu(a, bezJmena), 100);
    EXPECT_LE(Rozdilu(a, b), 2);
}

TEST(Texty, MapTextsOfOneCharacterAreNotWritten)
{
    const std::vector<std::pair<double, double>> cara = {{16.09, 50.0}, {16.11, 50.0}};
    for (auto [text, psan] : {std::pair{"A", false}, {"AB", true}}) {
        Obraz o(400, 300);
        KresliObjekt(o, typentity::Napis, 0, cara, text, 0);
        int kresby = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                kresby += o.Pixel(x, y) != Pozadi;
        EXPECT_EQ(kresby > 0, psan) << text;
    }
}

TEST(Texty, LettersOfAMapTextFollowTheOutlineAtTheirSpacing)
{
    struct Pismeno {
        int x, y;
        double uhel;
    };
    struct Pripad {
        const char* nazev;
        std::vector<QLineF> useky;
        int pocet;
        double rozestup;
        std::vector<Pismeno> pismena;
    };
    const std::vector<Pripad> pripady = {
        {"straight", {QLineF(0, 0, 100, 0)}, 5, 25, {{0, 0, 0}, {25, 0, 0}, {50, 0, 0}, {75, 0, 0}, {100, 0, 0}}},
        {"round a bend",
         {QLineF(0, 0, 30, 0), QLineF(30, 0, 30, 40)},
         4,
         20,
         {{0, 0, 0}, {20, 0, 0}, {30, 10, Pi / 2}, {30, 30, Pi / 2}}},
        {"a piece of no length",
         {QLineF(0, 0, 30, 0), QLineF(30, 0, 30, 0), QLineF(30, 0, 30, 40)},
         4,
         20,
         {{0, 0, 0}, {20, 0, 0}, {30, 10, Pi / 2}, {30, 30, Pi / 2}}},
        {"no room for the last", {QLineF(0, 0, 50, 0)}, 4, 20, {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}}},
        {"no spacing", {QLineF(0, 0, 50, 0)}, 4, 0, {}},
        {"backwards spacing", {QLineF(0, 0, 50, 0)}, 4, -3, {}},
        {"no length at all", {QLineF(5, 5, 5, 5)}, 3, 10, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const std::vector<TPismenoNapisu> v = RozmistiPismena(p.useky, p.pocet, p.rozestup);
        ASSERT_EQ(v.size(), p.pismena.size());
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].X, p.pismena[i].x) << i;
            EXPECT_EQ(v[i].Y, p.pismena[i].y) << i;
            EXPECT_NEAR(v[i].Uhel, p.pismena[i].uhel, 1e-9) << i;
        }
    }
}

TEST(Texty, AreaNamesStandInTheMiddleOfTheVisiblePart)
{
    // A lake reaching far beyond the right edge: its name in the middle of
    // what is visible, in a darker shade of the water.
    Obraz o(400, 300);
    KresliObjekt(o, typentity::Plocha, 3, {{16.08, 49.99}, {16.5, 49.99}, {16.5, 50.01}, {16.08, 50.01}},
                 "Olšovec", zobrazeninazvu::VodorovneDoprostred);
    o.Uloz("nazev_plochy.png");
    // The letters' pixels are darker than the water (antialiased edges
    // blend into the white halo).
    int levy = 400, pravy = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (const uint32_t c = o.Pixel(x, y); bl::redOf(c) < 120 && bl::blueOf(c) > bl::redOf(c)) {
                levy = std::min(levy, x);
                pravy = std::max(pravy, x);
            }
    ASSERT_LT(levy, pravy);
    // The visible part spans x = 40 .. 400.
    EXPECT_NEAR((levy + pravy) / 2.0, 220, 4);
}

TEST(Texty, NamesAlongLinesStayWhollyInThePicture)
{
    // A river of three visible pieces; the longest ends at the right edge and
    // is shorter than the name, which goes on the longest piece where it fits.
    MalaOblast m;
    Obraz o(400, 300);
    TMapa mapa;
    Priprav(mapa, m.oblast.get(), nullptr, o);
    Vycentruj(mapa, 16.1, 50.0, 8000);
    const auto delka = [&](int x) { return mapa.LevaDelka + (x + 0.5) / mapa.BoduNaStupenX; };
    int x0, y0;
    mapa.SouradniceNaBod(16.1, 50.0, x0, y0);
    m.Objekt(typentity::Linie, 6, {{delka(150), 50.0}, {delka(230), 50.0}, {delka(310), 50.0}, {delka(398), 50.0}},
             "Přírodní park Rakovec", zobrazeninazvu::RotovanyPodel);
    mapa.Vykresli(nullptr, nullptr, true, 0);
    o.Uloz("nazev_linie_u_okraje.png");
    int levy = 400, pravy = -1;
    for (int y = y0 + 2; y < y0 + 20; ++y)
        for (int x = 0; x < 400; ++x)
            if (const uint32_t c = o.Pixel(x, y); bl::redOf(c) < 120) {
                levy = std::min(levy, x);
                pravy = std::max(pravy, x);
            }
    ASSERT_LT(levy, pravy);
    EXPECT_NEAR((levy + pravy) / 2.0, 190, 4);
}
