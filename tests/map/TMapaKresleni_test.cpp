// Drawing the view, probed pixel by pixel: the background, the level of
// detail, paths by kind, tunnels, bridges, marking slots, GPS layers, the
// scale text and credit line, moving the picture.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "map/MapaTest.h"
#include "map/ZobrazeniMapy.h"
#include "model/Geometrie.h"
#include "model/THrana.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"

using namespace bltest;

namespace {

constexpr uint32_t Pozadi = 14348271;  // RGB(239, 239, 218)

// One horizontal path across a 400 x 300 picture at y = 150, in a region
// sparse enough that the scale alone sets the level of detail.
struct Cesta : ::testing::Test {
    MalaOblast m;
    TUzel* a = m.Misto(1, "A", 16.0, 50.0);
    TUzel* b = m.Misto(2, "B", 16.2, 50.0);
    TUzel* c = m.Misto(3, "C", 16.1, 49.9);
    TUzel* d = m.Misto(4, "D", 16.1, 50.1);
    THrana* h = m.Cesta(1, a, b, 4);
    Obraz obraz{400, 300};
    TMapa mapa;

    void SetUp() override { Priprav(mapa, m.oblast.get(), nullptr, obraz); }
    // px pixels per degree with the path's middle (16.1 E, 50 N) in the centre.
    void Kresli(double px, const TTrasa* trasa = nullptr)
    {
        mapa.BoduNaStupenX = px;
        mapa.BoduNaStupenY = 1.5 * px;
        mapa.LevaDelka = 16.1 - 200 / px;
        mapa.HorniSirka = 50.0 + 150 / (1.5 * px);
        mapa.Vykresli(trasa, nullptr, true, 0);
    }
};

}  // namespace

TEST(Kresleni, AnEmptyRegionIsAllBackground)
{
    TOblast prazdna;
    Obraz obraz(400, 300);
    TMapa mapa;
    Priprav(mapa, &prazdna, nullptr, obraz);
    mapa.ZobrazCelouOblast();
    mapa.Vykresli(nullptr, nullptr, true, 0);
    EXPECT_EQ(Pocet(obraz, Pozadi), 400 * 300);
    EXPECT_EQ(bl::toQColor(Pozadi), QColor(239, 239, 218));
    // Bounds without area give level of detail 0 rather than a division by zero.
    EXPECT_EQ(mapa.UrovenDetailu, 0);
}

TEST_F(Cesta, LevelOfDetailDecidesTheMarkings)
{
    h->SeznamPesi->Pridej(1);  // red foot
    h->SeznamCyklo->Pridej(2);  // blue cycle
    h->ZnaceniPesi = 1;
    h->ZnaceniCyklo = 2;
    constexpr uint32_t Cervena = 0x2128EC, Modra = 0xFF5D59;
    struct Pripad {
        double px;
        int L;
        bool pesi, cyklo;
    };
    for (const Pripad& p : {Pripad{6000, 0, true, true}, {3700, 2, false, true}, {2600, 3, false, false}}) {
        Kresli(p.px);
        EXPECT_EQ(mapa.UrovenDetailu, p.L) << p.px;
        EXPECT_EQ(Pocet(obraz, Cervena) > 20, p.pesi) << p.px;
        EXPECT_EQ(Pocet(obraz, Modra) > 10, p.cyklo) << p.px;
    }
    // A denser setting of the path density lowers the level.
    mapa.HustotaCest = 5;
    Kresli(3700);
    EXPECT_EQ(mapa.UrovenDetailu, 0);
}

TEST_F(Cesta, PathsInThreePassesByKind)
{
    // A motorway: black casing, red fill, black centre line.
    h->TypCesty = 8;
    Kresli(6000);
    obraz.Uloz("mapa_dalnice.png");
    std::vector<uint32_t> sloupec;
    for (int y = 143; y <= 157; ++y)
        sloupec.push_back(obraz.Pixel(200, y));
    const auto kde = [&](uint32_t barva) { return std::count(sloupec.begin(), sloupec.end(), barva); };
    EXPECT_GE(kde(0x0000FF), 4);  // red fill
    EXPECT_GE(kde(0), 2);         // casing edges and the centre line
    EXPECT_EQ(obraz.Pixel(200, 150), 0u);
    EXPECT_EQ(obraz.Pixel(200, 143), Pozadi);

    // A footpath crossing a main road lies under the road's fill.
    h->TypCesty = 6;
    m.Cesta(2, c, d, 1);
    Kresli(6000);
    EXPECT_EQ(obraz.Pixel(200, 150), 0x24BFF8u);
    // Kind 0 only in edit mode.
    h->TypCesty = 0;
    Kresli(6000);
    EXPECT_EQ(obraz.Pixel(150, 150), Pozadi);
    mapa.RezimUprav = true;
    Kresli(6000);
    EXPECT_EQ(obraz.Pixel(150, 150), 0u);
}

TEST_F(Cesta, TunnelsAndBridges)
{
    h->SpecialniCesta = 2;
    Kresli(6000);
    // No road in the middle, dashed black walls either side.
    EXPECT_EQ(obraz.Pixel(150, 150), Pozadi);
    int steny = 0;
    for (int x = 100; x < 300; ++x)
        steny += obraz.Pixel(x, 147) == 0 || obraz.Pixel(x, 153) == 0;
    EXPECT_GT(steny, 100);
    EXPECT_LT(steny, 400);

    h->SpecialniCesta = 1;
    Kresli(6000);
    obraz.Uloz("mapa_most.png");
    EXPECT_EQ(obraz.Pixel(200, 150), 0xFFFFFFu);  // the road's white fill
    EXPECT_GT(Pocet(obraz, 8421504), 100);        // grey rails
    // Rails only at level 0 or 1.
    Kresli(3700);
    EXPECT_EQ(Pocet(obraz, 8421504), 0);
}

TEST_F(Cesta, MarkingsTakeSlotsOnAlternatingSides)
{
    h->SeznamPesi->Pridej(1);
    h->SeznamPesi->Pridej(2);
    h->SeznamCyklo->Pridej(3);
    h->ZnaceniPesi = 1;
    h->ZnaceniCyklo = 3;
    Kresli(6000);
    obraz.Uloz("mapa_znaceni.png");
    // Width class 3, pass-1 width 5: slots 1 and 2 at 4 px below and above,
    // slot 3 at 6 px below; each line 3 px wide.
    constexpr uint32_t Cervena = 0x2128EC, Modra = 0xFF5D59, Zelena = 0x40A21C;
    // The path lies on the middle row.
    int x, y;
    mapa.SouradniceNaBod(16.1, 50.0, x, y);
    ASSERT_EQ(y, 150);
    const auto radek = [&](int r, uint32_t barva) { return Pocet(obraz, barva, QRect(100, r, 200, 1)); };
    EXPECT_GT(radek(y + 4, Cervena), 150);
    EXPECT_GT(radek(y - 4, Modra), 150);
    EXPECT_GT(radek(y + 6, Zelena), 100);
    EXPECT_EQ(Pocet(obraz, Cervena, QRect(0, 0, 400, y)) + Pocet(obraz, Modra, QRect(0, y, 400, 150)), 0);
    EXPECT_EQ(Pocet(obraz, Zelena, QRect(0, 0, 400, y + 4)), 0);
    // The path's own first codes are as they were.
    EXPECT_EQ(h->ZnaceniPesi, 1);
    EXPECT_EQ(h->ZnaceniCyklo, 3);
}

TEST_F(Cesta, RouteUnderlayLiesUnderThePath)
{
    TTrasa trasa;
    trasa.Zacni(a);
    trasa.PridejUsek(h, b);
    Kresli(6000, &trasa);
    // Width 20 + 2 * trunc(6000 / 9000): orange beside the road, road on top.
    EXPECT_EQ(obraz.Pixel(200, 157), 33023u);
    EXPECT_EQ(obraz.Pixel(200, 150), 0xFFFFFFu);
    EXPECT_EQ(obraz.Pixel(200, 162), Pozadi);
}

namespace {

std::unique_ptr<TTrack> stopa(std::initializer_list<TBod> body)
{
    auto t = std::make_unique<TTrack>();
    for (const TBod& b : body) {
        TPlt* p = t->Body.PridejNovy();
        p->X = b.X;
        p->Y = b.Y;
    }
    return t;
}

std::unique_ptr<TWpt> bod(double x, double y, int druh)
{
    auto w = std::make_unique<TWpt>();
    w->X = x;
    w->Y = y;
    w->Druh = druh;
    return w;
}

}  // namespace

TEST_F(Cesta, GpsTracksAndWaypointsByOverlayMode)
{
    TStat stat;
    TTrack* s1 = stat.Stopy.Pridej(stopa({{16.05, 50.02, 0}, {16.15, 50.02, 0}}));
    TTrack* s2 = stat.Stopy.Pridej(stopa({{16.05, 49.98, 0}, {16.15, 49.98, 0}}));
    TWpt* w = stat.Waypointy.Pridej(bod(16.12, 50.01, 0));
    stat.Waypointy.Pridej(bod(16.08, 50.01, 5));
    TPiktogramy pikt;
    mapa.Inicializuj(m.oblast.get(), &stat, &obraz.platno, &pikt, 0, 0, 400, 300, 10, 1, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr);
    mapa.BarvaStopy = 0;
    mapa.VybranaStopa = s2;
    mapa.VybranyWaypoint = w;
    const auto kresli = [&](int rezim) {
        mapa.BoduNaStupenX = 2000;
        mapa.BoduNaStupenY = 3000;
        mapa.LevaDelka = 16.0;
        mapa.HorniSirka = 50.05;
        mapa.Vykresli(nullptr, nullptr, true, rezim);
    };
    kresli(rezimprekryvu::Vse);
    obraz.Uloz("mapa_gps.png");
    EXPECT_EQ(mapa.WptsMapy.size(), 2u);
    EXPECT_EQ(mapa.NajdiStopu(200, 90, 5), s1);
    // A black selected track gets a white outline.
    int x, y;
    mapa.SouradniceNaBod(16.1, 49.98, x, y);
    EXPECT_EQ(obraz.Pixel(x, y), 0u);
    EXPECT_EQ(obraz.Pixel(x, y - 8), 0xFFFFFFu);

    kresli(rezimprekryvu::VybranaStopa);
    EXPECT_TRUE(mapa.WptsMapy.empty());
    ASSERT_FALSE(mapa.TracksMapy.empty());
    for (const TTrackMapy& z : mapa.TracksMapy)
        EXPECT_EQ(z.Track, s2);
    mapa.VybranaStopa = nullptr;
    kresli(rezimprekryvu::VybranaStopa);
    EXPECT_TRUE(mapa.TracksMapy.empty());
    kresli(rezimprekryvu::Nic);
    EXPECT_TRUE(mapa.TracksMapy.empty() && mapa.WptsMapy.empty());
}

TEST_F(Cesta, ScaleTextAndCreditLine)
{
    VolbaMeritka volba;
    mapa.Inicializuj(m.oblast.get(), nullptr, &obraz.platno, nullptr, 0, 0, 400, 300, 10, 1, nullptr, nullptr, &volba,
                     nullptr, nullptr, nullptr);
    for (auto [n, text] : {std::pair{1234000.0, "1:1.234.000"}, {500000.0, "1:500.000"}, {25000.0, "1:25.000"},
                           {5000.0, "1:5.000"}, {400.0, "1:400.000"}}) {
        // Where the extent leaves the top latitude as it was.
        mapa.HorniSirka = 50;
        mapa.BoduNaStupenX = 37.79527559055118 / KmNaStupneDelky(n / 100000, 50);
        EXPECT_EQ(mapa.TextMeritka(), n == 400.0 ? "1:0.000" : text) << n;
    }
    Kresli(10817.5);
    EXPECT_EQ(volba.text, mapa.TextMeritka());
    const QRect roh(250, 0, 150, 20);
    const int bezAdresy = Pocet(obraz, Pozadi, roh);
    mapa.AdresaWebu = true;
    Kresli(10817.5);
    obraz.Uloz("mapa_adresa.png");
    EXPECT_LT(Pocet(obraz, Pozadi, roh), bezAdresy - 100);
}

// Moving the picture gives, to the pixel, what the same view draws anew,
// after one move and after many, each way along both axes and aslant: what
// came into view, the fixed marks and every label, name and symbol that went
// out of view or was laid out since are drawn again, dash patterns run on
// from each path's first end, and no line, outline or disc depends on where
// the picture's edge or the strip being drawn cuts it.
TEST(Kresleni, MovingThePictureDrawsWhatAFullDrawDraws)
{
    VzorovaMapa& v = Vzorova();
    ASSERT_TRUE(v.oblast);
    TPiktogramy piktogramy;
    Obraz posunuty(800, 600), znovu(800, 600);
    TMapa a;
    Priprav(a, v.oblast.get(), &v.stat, posunuty, &piktogramy);
    a.ZobrazitMeritko = true;
    a.PrehledOblasti = true;
    a.AdresaWebu = true;
    a.Media = true;
    a.ZobrazCelouOblast();
    a.NastavMeritko(25000);
    a.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
    const auto porovnej = [&](const std::string& kde) {
        // The path cache carried on by the moves is the one a new build
        // makes, piece for piece, in the same order.
        const auto useky = [](const THranyMapy& h) {
            std::vector<std::tuple<double, double, double, double, THrana*, int>> v;
            for (const THranaMapy& u : h)
                v.emplace_back(u.x1, u.y1, u.x2, u.y2, u.Hrana, u.Usek);
            return v;
        };
        const auto posunute = useky(a.HranyMapy);
        a.Platno = &znovu.platno;
        a.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
        a.Platno = &posunuty.platno;
        EXPECT_TRUE(posunute == useky(a.HranyMapy)) << kde;
        if (posunuty.obrazek == znovu.obrazek)
            return;
        QImage rozdil(800, 600, QImage::Format_RGB32);
        rozdil.fill(Qt::white);
        int rozdilu = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                if (posunuty.Pixel(x, y) != znovu.Pixel(x, y)) {
                    ++rozdilu;
                    rozdil.setPixel(x, y, qRgb(255, 0, 0));
                }
        ADD_FAILURE() << kde << ": " << rozdilu << " pixels differ";
        posunuty.Uloz("posun_a.png");
        znovu.Uloz("posun_b.png");
        rozdil.save(artefactDir() + "/posun_rozdil.png");
    };
    for (auto [dx, dy] : {std::pair{23, 0}, {0, 17}, {-13, 11}}) {
        for (const int smer : {1, -1}) {
            int posunu = 0;
            for (const int az : {1, 10, 50}) {
                for (; posunu < az; ++posunu)
                    a.Posun(smer * dx, smer * dy, nullptr, nullptr, rezimprekryvu::Vse);
                porovnej(std::to_string(az) + " moves by " + std::to_string(smer * dx) + "," +
                         std::to_string(smer * dy));
                if (HasFailure())
                    return;
            }
        }
    }
    posunuty.Uloz("posun.png");
}

// Another scale lays the labels out anew: after moves and a zoom the picture
// is, to the pixel, the picture a new view draws at the same place.
TEST(Kresleni, AnotherScaleLaysTheViewOutAnew)
{
    VzorovaMapa& v = Vzorova();
    ASSERT_TRUE(v.oblast);
    TPiktogramy piktogramy;
    Obraz posunuty(600, 400), novy(600, 400);
    TMapa a, b;
    Priprav(a, v.oblast.get(), &v.stat, posunuty, &piktogramy);
    Priprav(b, v.oblast.get(), &v.stat, novy, &piktogramy);
    a.ZobrazCelouOblast();
    a.NastavMeritko(25000);
    a.Vykresli(nullptr, nullptr, true, 0);
    for (int i = 0; i < 12; ++i)
        a.Posun(31, -19, nullptr, nullptr, 0);
    a.NastavMeritko(20000);
    a.Vykresli(nullptr, nullptr, true, 0);
    b.BoduNaStupenX = a.BoduNaStupenX;
    b.BoduNaStupenY = a.BoduNaStupenY;
    b.LevaDelka = a.LevaDelka;
    b.HorniSirka = a.HorniSirka;
    b.Vykresli(nullptr, nullptr, true, 0);
    EXPECT_TRUE(posunuty.obrazek == novy.obrazek);
    ASSERT_EQ(a.PopiskyMist.size(), b.PopiskyMist.size());
    for (size_t i = 0; i < a.PopiskyMist.size(); ++i)
        EXPECT_EQ(QRect(QPoint(a.PopiskyMist[i].Levy, a.PopiskyMist[i].Horni),
                        QPoint(a.PopiskyMist[i].Pravy, a.PopiskyMist[i].Dolni)),
                  QRect(QPoint(b.PopiskyMist[i].Levy, b.PopiskyMist[i].Horni),
                        QPoint(b.PopiskyMist[i].Pravy, b.PopiskyMist[i].Dolni)));
}
