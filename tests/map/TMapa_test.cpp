// The view: transforms, fits, zoom, the scroll bars and the marker.
#include <gtest/gtest.h>

#include <cmath>

#include "map/MapaTest.h"
#include "model/Geometrie.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"

using namespace bltest;

namespace {

// Three places on about 11 x 3.3 km around 16.55 E 50.02 N, two paths.
struct Pohled : ::testing::Test {
    MalaOblast m;
    TUzel* a = m.Misto(1, "Alpha", 16.50, 50.00);
    TUzel* b = m.Misto(2, "Beta", 16.65, 50.03);
    TUzel* c = m.Misto(3, "Gama", 16.60, 50.01);
    THrana* ab = m.Cesta(1, a, b, 4, {{16.55, 50.02}});
    THrana* bc = m.Cesta(2, b, c);
    Obraz obraz{400, 300};
    Posuvnik vodorovny, svisly;
    TMapa mapa;

    void SetUp() override
    {
        mapa.Inicializuj(m.oblast.get(), nullptr, &obraz.platno, nullptr, 0, 0, 400, 300, 10, 1, &vodorovny, &svisly,
                         nullptr, nullptr, nullptr, nullptr);
    }
    double Pomer() const { return mapa.BoduNaStupenY / mapa.BoduNaStupenX; }
};

}  // namespace

TEST_F(Pohled, TransformsRoundTripAndTruncate)
{
    mapa.ZobrazCelouOblast();
    int x, y;
    mapa.SouradniceNaBod(a->X, a->Y, x, y);
    double d, s;
    mapa.BodNaSouradnice(x, y, d, s);
    EXPECT_NEAR(d, a->X, 1 / mapa.BoduNaStupenX);
    EXPECT_NEAR(s, a->Y, 1 / mapa.BoduNaStupenY);
    // A point just left of the top-left corner is cut toward zero, to 0.
    mapa.SouradniceNaBod(mapa.LevaDelka - 0.5 / mapa.BoduNaStupenX, mapa.HorniSirka, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(Pohled, ScaleAndZoom)
{
    mapa.HorniSirka = 50;
    mapa.NastavMeritko(25000);
    EXPECT_NEAR(mapa.BoduNaStupenX, 10817.50, 0.01);
    EXPECT_DOUBLE_EQ(Pomer(), 1.5);

    // Zooming in keeps the position under the pointer; about the centre
    // when the point lies outside the picture.
    for (auto [x, y] : {std::pair{120, 80}, {-1, -1}, {399, 299}}) {
        const int qx = x < 0 ? 200 : x, qy = y < 0 ? 150 : y;
        double d0, s0, d1, s1;
        mapa.BodNaSouradnice(qx, qy, d0, s0);
        const double px = mapa.BoduNaStupenX;
        mapa.Priblizit(x, y);
        EXPECT_DOUBLE_EQ(mapa.BoduNaStupenX, 1.2 * px);
        mapa.BodNaSouradnice(qx, qy, d1, s1);
        EXPECT_NEAR(d1, d0, 1e-9) << x;
        EXPECT_NEAR(s1, s0, 1e-9) << x;
    }
    // Not beyond 200000 pixels per degree.
    mapa.BoduNaStupenX = 200000;
    mapa.Priblizit(10, 10);
    EXPECT_EQ(mapa.BoduNaStupenX, 200000);
}

TEST_F(Pohled, EveryFitSetsTheRatio)
{
    TTrasa trasa;
    trasa.Zacni(a);
    trasa.PridejUsek(ab, b);
    const std::vector<std::pair<const char*, std::function<void()>>> fity = {
        {"whole", [&] { mapa.ZobrazCelouOblast(); }},
        {"route", [&] { mapa.ZobrazTrasu(&trasa); }},
        {"path", [&] { mapa.ZobrazHranu(bc); }},
        {"place", [&] { mapa.ZobrazUzel(b); }},
        {"point", [&] { mapa.VycentrujNaBod(TBod{16.6, 50.01, 0}); }},
    };
    for (const auto& [nazev, fit] : fity) {
        mapa.BoduNaStupenY = 3 * mapa.BoduNaStupenX;
        fit();
        EXPECT_DOUBLE_EQ(Pomer(), 1.5) << nazev;
    }
    // A screen rectangle fits through the same scales, but its corner goes
    // to the top left without being held inside the extent.
    mapa.ZobrazCelouOblast();
    mapa.BoduNaStupenY = 3 * mapa.BoduNaStupenX;
    double d, s;
    mapa.BodNaSouradnice(-300, -200, d, s);
    mapa.ZobrazObdelnik(-300, -200, -100, 0);
    EXPECT_DOUBLE_EQ(Pomer(), 1.5);
    EXPECT_DOUBLE_EQ(mapa.LevaDelka, d);
    EXPECT_DOUBLE_EQ(mapa.HorniSirka, s);
    EXPECT_LT(mapa.LevaDelka, mapa.Zapad);
    // The route fit covers its shape point; a one-place route changes nothing.
    mapa.ZobrazTrasu(&trasa);
    EXPECT_TRUE(mapa.JeVOblasti(200, 150));
    const double px = mapa.BoduNaStupenX;
    TTrasa jedno;
    jedno.Zacni(c);
    mapa.ZobrazTrasu(&jedno);
    EXPECT_EQ(mapa.BoduNaStupenX, px);
}

TEST_F(Pohled, APlaceWithoutPathsFitsAtTheLargestScale)
{
    MalaOblast jedina;
    TUzel* u = jedina.Misto(1, "Samota", 16.0, 50.0);
    TMapa m;
    m.Inicializuj(jedina.oblast.get(), nullptr, &obraz.platno, nullptr, 0, 0, 400, 300, 10, 1.25, nullptr, nullptr,
                  nullptr, nullptr, nullptr, nullptr);
    m.ZobrazUzel(u);
    EXPECT_DOUBLE_EQ(m.BoduNaStupenX, 200000 * 1.25);
    EXPECT_DOUBLE_EQ(m.BoduNaStupenY, 1.5 * 200000 * 1.25);
}

TEST_F(Pohled, ANarrowRegionIsCentredWithItsBarDisabled)
{
    // Tall and narrow: the height decides, the width has room to spare.
    MalaOblast uzka;
    TUzel* s = uzka.Misto(1, "Sever", 16.0, 50.2);
    TUzel* j = uzka.Misto(2, "Jih", 16.001, 50.0);
    uzka.Cesta(1, s, j);
    TMapa m;
    Posuvnik h, v;
    m.Inicializuj(uzka.oblast.get(), nullptr, &obraz.platno, nullptr, 0, 0, 400, 300, 10, 1, &h, &v, nullptr, nullptr,
                  nullptr, nullptr);
    m.ZobrazCelouOblast();
    EXPECT_FALSE(h.povoleny);
    int x1, y1, x2, y2;
    m.SouradniceNaBod(m.Zapad, m.Sever, x1, y1);
    m.SouradniceNaBod(m.Vychod, m.Jih, x2, y2);
    EXPECT_NEAR((x1 + x2) / 2.0, 200, 1);
}

TEST_F(Pohled, ScrollBarsFollowTheViewAndTheVerticalRunsDown)
{
    mapa.ZobrazCelouOblast();
    for (int i = 0; i < 8; ++i)
        mapa.Priblizit(-1, -1);
    ASSERT_TRUE(vodorovny.povoleny);
    ASSERT_TRUE(svisly.povoleny);
    EXPECT_EQ(vodorovny.pozice, int(mapa.LevaDelka * mapa.BoduNaStupenX));
    // North: the latitude grows, the bar's position falls.
    const int pred = svisly.pozice;
    mapa.HorniSirka += 0.002;
    mapa.NastavPosuvniky();
    EXPECT_LT(svisly.pozice, pred);
    // And back from the bars.
    const double levo = mapa.LevaDelka, nahore = mapa.HorniSirka;
    mapa.LevaDelka = mapa.HorniSirka = 0;
    mapa.PosunPodlePosuvniku();
    EXPECT_NEAR(mapa.LevaDelka, levo, 1 / mapa.BoduNaStupenX);
    EXPECT_NEAR(mapa.HorniSirka, nahore, 1 / mapa.BoduNaStupenY);
}

TEST_F(Pohled, ZoomingOutStopsAtTheExtent)
{
    mapa.ZobrazCelouOblast();
    mapa.Priblizit(-1, -1);
    for (int i = 0; i < 50; ++i)
        mapa.Oddalit(-1, -1);
    const double px = mapa.BoduNaStupenX;
    EXPECT_LE(400 / px - (mapa.Vychod - mapa.Zapad), 400 / px / 1.2);
    mapa.Oddalit(-1, -1);
    EXPECT_EQ(mapa.BoduNaStupenX, px);
}

TEST_F(Pohled, BringingAPlaceOrPathIntoView)
{
    mapa.ZobrazCelouOblast();
    for (int i = 0; i < 8; ++i)
        mapa.Priblizit(0, 0);
    mapa.Vykresli(nullptr, nullptr, true, 0);
    ASSERT_FALSE(mapa.JeUzelZobrazen(b));
    mapa.PosunNaUzel(b);
    mapa.Vykresli(nullptr, nullptr, true, 0);
    EXPECT_TRUE(mapa.JeUzelZobrazen(b));
    int x, y;
    mapa.SouradniceNaBod(b->X, b->Y, x, y);
    EXPECT_NEAR(x, 200, 1);

    // A path that is in view stays where it is; one out of view is brought
    // to its second end's corner.
    const double levo = mapa.LevaDelka;
    mapa.PosunNaHranu(bc);
    EXPECT_EQ(mapa.LevaDelka, levo);
    mapa.PosunNaUzel(a);
    mapa.Vykresli(nullptr, nullptr, true, 0);
    ASSERT_TRUE(vodorovny.povoleny);
    mapa.PosunNaHranu(bc);
    EXPECT_NEAR(mapa.LevaDelka, b->X + std::fabs(b->X - c->X) - 200 / mapa.BoduNaStupenX, 1e-9);
    mapa.PosunNaUzel(nullptr);
    mapa.PosunNaHranu(nullptr);
}

TEST_F(Pohled, MarkerAndDistance)
{
    mapa.ZobrazCelouOblast();
    const TBod z = mapa.NastavZnacku(100, 120);
    mapa.PrepoctiZnacku();
    EXPECT_NEAR(mapa.ZnackaX, 100, 1);
    EXPECT_NEAR(mapa.ZnackaY, 120, 1);
    EXPECT_DOUBLE_EQ(z.X, mapa.Znacka.X);
    mapa.ZnackaX = 100;
    mapa.ZnackaY = 120;
    EXPECT_TRUE(mapa.JeNaZnacce(104, 116));
    EXPECT_FALSE(mapa.JeNaZnacce(105, 120));
    EXPECT_FALSE(mapa.JeNaZnacce(100, 115));
    int x1, y1, x2, y2;
    mapa.SouradniceNaBod(a->X, a->Y, x1, y1);
    mapa.SouradniceNaBod(b->X, b->Y, x2, y2);
    EXPECT_NEAR(mapa.VzdalenostNaMape(x1, y1, x2, y2), Vzdalenost(a->X, a->Y, b->X, b->Y), 0.05);
}

// A picture no larger than twice the margin (a minimised window) is neither
// fitted nor drawn.
TEST_F(Pohled, ATinyOutputIsNeitherFittedNorDrawn)
{
    for (auto [w, h] : {std::pair{0, 0}, {20, 300}, {400, 20}, {20, 20}}) {
        Obraz maly(std::max(w, 1), std::max(h, 1));
        maly.obrazek.fill(Qt::white);
        TMapa m;
        m.Inicializuj(this->m.oblast.get(), nullptr, &maly.platno, nullptr, 0, 0, w, h, 10, 1, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr);
        const double px = m.BoduNaStupenX;
        m.ZobrazCelouOblast();
        m.ZobrazHranu(ab);
        EXPECT_EQ(m.BoduNaStupenX, px) << w << "x" << h;
        EXPECT_TRUE(std::isfinite(m.LevaDelka));
        m.Vykresli(nullptr, nullptr, true, 0);
        EXPECT_EQ(maly.Pixel(0, 0), 0xFFFFFFu) << w << "x" << h;
    }
}
