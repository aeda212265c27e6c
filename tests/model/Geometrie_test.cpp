/*
 * Checks map geometry, colour arithmetic and line drawing, the last by painting into small
 * in-memory pictures and reading the pixels back. The drawing tests build an Obraz, draw through
 * its canvas, call hotovo() to end the painter, and then compare single pixels or whole rows with
 * expected values. Rows are written as strings of '#' and '.', so a shifted dash shows up in the
 * failure message. VykresliUsecku takes the dash phase by reference and leaves in it the phase for
 * the next segment; many tests check that number beside the pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "model/Geometrie.h"
#include "model/TPlatno.h"
#include "platform/Colors.h"
#include "support/TestSupport.h"

namespace {

constexpr uint32_t Cerna = 0x000000;
constexpr uint32_t Bila = 0xFFFFFF;

// A white picture with a painter and a canvas on it.
struct Obraz {
    QImage img;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<TPlatno> platno;

    Obraz(int w, int h, QImage::Format format = QImage::Format_RGB32) : img(w, h, format)
    {
        // A QImage of a given size starts with undefined pixels, so it is filled before anything
        // is drawn; white is what obarveny() takes as untouched.
        img.fill(Qt::white);
        painter = std::make_unique<QPainter>(&img);
        platno = std::make_unique<TPlatno>(*painter, TDruhPlatna::Obrazek);
    }
    void hotovo()
    {
        // The canvas was built on *painter, so it is released before the painter ends. After this
        // call platno is null, and nothing more can be drawn through it.
        platno.reset();
        if (painter)
            painter->end();
    }
    // Reads the stored pixel without blending, so transparent black in an ARGB picture is not
    // white here and counts as coloured, although TPlatno::Pixel reports it as white.
    uint32_t px(int x, int y) const { return bl::fromQRgb(img.pixel(x, y)); }
    bool obarveny(int x, int y) const { return px(x, y) != Bila; }
    int obarvenych() const
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += obarveny(x, y);
        return n;
    }
    // The set pixels of row y as a string of '#' and '.'.
    std::string radek(int y, int od, int po) const
    {
        std::string s;
        for (int x = od; x <= po; ++x)
            s += obarveny(x, y) ? '#' : '.';
        return s;
    }
};

// Builds the expected counterpart of Obraz::radek() from a predicate on x. The same inclusive
// range must be passed to both, or the strings differ in length.
std::string vzor(int od, int po, auto nastaveny)
{
    std::string s;
    for (int x = od; x <= po; ++x)
        s += nastaveny(x) ? '#' : '.';
    return s;
}

}  // namespace

TEST(Geometrie, DistancesOnTheFlatMap)
{
    EXPECT_NEAR(Vzdalenost(18.0, 49.0, 18.0, 50.0), 40074.1558891914 / 360, 1e-9);
    EXPECT_NEAR(Vzdalenost(18.0, 49.0, 18.0, 50.0), 111.3171, 1e-4);
    EXPECT_NEAR(Vzdalenost(18.0, 49.0, 19.0, 49.0), 73.03, 0.01);
    EXPECT_EQ(Vzdalenost(14.5, 50.1, 14.5, 50.1), 0.0);
    // Either order of the points gives the same middle latitude.
    EXPECT_DOUBLE_EQ(Vzdalenost(14, 48, 16, 51), Vzdalenost(16, 51, 14, 48));
    EXPECT_NEAR(KmNaStupneDelky(111.3171, 0), 1.0, 1e-6);
    EXPECT_NEAR(KmNaStupneDelky(Vzdalenost(18, 49, 19, 49), 49), 1.0, 1e-9);
}

TEST(Geometrie, ScaleStepRoundsUpToOneTwoFive)
{
    // Results run through 1, 2 and 5 times powers of ten, from 0.01 to 20000. A value equal to a
    // step keeps it, and a slight excess moves on: 10 stays 10, 10.0001 gives 20. Outside the
    // range the result is held at the nearer limit, so 25000 gives 20000, less than the input.
    const struct { double x, krok; } pripady[] = {
        {-3, 0.01},  {0.005, 0.01}, {0.01, 0.01}, {0.0101, 0.02}, {3, 5},
        {10, 10},    {10.0001, 20}, {150, 200},   {10000, 10000}, {10000.5, 20000},
        {25000, 20000}, {1e12, 20000},
    };
    for (const auto& p : pripady)
        EXPECT_DOUBLE_EQ(KrokMeritka(p.x), p.krok) << p.x;
}

TEST(Geometrie, AngleOfVector)
{
    // Angles lie from 0 up to but not including 2 Pi, so (-1, -1) is 5/4 Pi and not -3/4 Pi as
    // std::atan2 would give. The zero vector has no direction and gets 0.
    const struct { double dx, dy, uhel; } pripady[] = {
        {0, 0, 0},          {1, 0, 0},          {1, 1, Pi / 4},      {0, 1, Pi / 2},
        {-1, 0, Pi},        {-1, -1, 5 * Pi / 4}, {0, -1, 3 * Pi / 2}, {1, -1, 7 * Pi / 4},
    };
    for (const auto& p : pripady)
        EXPECT_NEAR(UhelVektoru(p.dx, p.dy), p.uhel, 1e-12) << p.dx << "," << p.dy;
    EXPECT_DOUBLE_EQ(UhelVektoruInt(-3, 4), UhelVektoru(-3.0, 4.0));
}

TEST(Geometrie, RoundingAndComplement)
{
    const struct { double x; int r; } zaokrouhleni[] = {
        {2.5, 3}, {-2.5, -3}, {-0.4, 0}, {0.4, 0}, {1.49, 1}, {-1.5, -2},
        {1e20, std::numeric_limits<int>::max()}, {-1e20, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
    };
    for (const auto& p : zaokrouhleni)
        EXPECT_EQ(ZaokrouhliOdNuly(p.x), p.r) << p.x;

    // The result is 1 minus the fraction left after dropping the whole part. A whole number
    // therefore gives 1, not 0, and a negative one can exceed 1: -2.25 leaves -0.25, and 1 + 0.25
    // is 1.25.
    EXPECT_DOUBLE_EQ(DoplnekDoJedne(2.25), 0.75);
    EXPECT_DOUBLE_EQ(DoplnekDoJedne(3), 1);
    EXPECT_DOUBLE_EQ(DoplnekDoJedne(-2.25), 1.25);  // whole part toward zero

    double a = 1, b = 2;
    ProhodCisla(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(Geometrie, ColoursAndDarkness)
{
    // Red sits in the low byte and blue in the third: 0x336699 is red 0x99, green 0x66, blue 0x33.
    // QRgb orders them the other way, so colours must pass through these conversions.
    EXPECT_EQ(bl::toQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(bl::toQColor(0x80336699), QColor(0x99, 0x66, 0x33));  // high byte ignored
    EXPECT_EQ(bl::fromQColor(QColor(0x99, 0x66, 0x33)), 0x00336699u);
    EXPECT_EQ(bl::fromQRgb(bl::toQRgb(0x00123456)), 0x00123456u);

    EXPECT_TRUE(JeTmavaBarva(bl::windowsRgb(128, 128, 127)));
    EXPECT_FALSE(JeTmavaBarva(bl::windowsRgb(128, 128, 128)));
    EXPECT_TRUE(JeTmavaBarva(Cerna));
    EXPECT_FALSE(JeTmavaBarva(Bila));
}

TEST(Geometrie, LinearGradientStopsOneStepShort)
{
    // Colour i of n lies i/n of the way, so the end colour itself is not reached. With n = 2 the
    // second entry is halfway, 127.5 cut to 0x7F; with n = 4 the last one is three quarters along:
    // 200 falls to 50 and 0 rises to 75.
    auto g = LinearniGradient(2, Cerna, Bila);
    ASSERT_EQ(g->size(), 2u);
    EXPECT_EQ((*g)[0], Cerna);
    EXPECT_EQ((*g)[1], 0x7F7F7Fu);

    auto g4 = LinearniGradient(4, bl::windowsRgb(200, 0, 10), bl::windowsRgb(0, 100, 10));
    ASSERT_EQ(g4->size(), 4u);
    EXPECT_EQ((*g4)[3], bl::windowsRgb(50, 75, 10));

    EXPECT_TRUE(LinearniGradient(0, Cerna, Bila)->empty());
    EXPECT_TRUE(LinearniGradient(-5, Cerna, Bila)->empty());
}

TEST(Geometrie, GradientStripsFollowDirectionAndRepeatTheLastColour)
{
    const TBarvyLinGrad g = {0x0000FF, 0x00FF00, 0xFF0000};
    Obraz o(20, 20);
    // Both ends are painted, and colours are handed out from the first coordinate towards the
    // second. Rows 3 to 7 are five pixels for three colours, so the last colour also fills the
    // remaining two; the next call swaps the ends and paints the same sequence upwards.
    VykresliSloupecGradientu(*o.platno, 2, 3, 7, g);
    VykresliSloupecGradientu(*o.platno, 4, 7, 3, g);
    VykresliRadekGradientu(*o.platno, 10, 12, 15, g);
    VykresliRadekGradientu(*o.platno, 0, 19, 18, {});  // empty: nothing
    // Far beyond the canvas: only the visible pixels are visited.
    VykresliSloupecGradientu(*o.platno, 6, -2000000000, 2000000000, g);
    VykresliSloupecGradientu(*o.platno, 25, 0, 10, g);  // column outside
    o.hotovo();

    const uint32_t sloupec[] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFF0000, 0xFF0000};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(o.px(2, 3 + i), sloupec[i]) << i;
        EXPECT_EQ(o.px(4, 7 - i), sloupec[i]) << i;
    }
    EXPECT_EQ(o.px(2, 2), Bila);
    EXPECT_EQ(o.px(2, 8), Bila);
    EXPECT_EQ(o.px(10, 15), 0x0000FFu);
    EXPECT_EQ(o.px(12, 15), 0xFF0000u);
    EXPECT_EQ(o.px(13, 15), Bila);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(o.px(x, 18), x == 6 ? 0xFF0000u : Bila);
    // The strip starts two thousand million pixels above the picture, so its three colours are
    // long used up and the visible part shows the last one. Its length, 4000000000, does not fit a
    // 32-bit int.
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(o.px(6, y), 0xFF0000u);
}

TEST(TPlatno, PixelsOnAPictureAndElsewhere)
{
    Obraz o(10, 10, QImage::Format_ARGB32);
    o.img.setPixelColor(1, 1, QColor(0, 0, 0, 0));  // transparent reads as over white
    TPlatno& c = *o.platno;
    EXPECT_EQ(c.Sirka(), 10);
    EXPECT_EQ(c.Vyska(), 10);
    c.NastavPixel(3, 4, 0x00336699);
    EXPECT_EQ(c.Pixel(3, 4), 0x00336699u);
    EXPECT_EQ(c.Pixel(1, 1), Bila);
    EXPECT_EQ(c.Pixel(-1, 0), Bila);
    c.NastavPixel(-1, 0, Cerna);
    c.NastavPixel(10, 3, Cerna);
    c.NastavPixel(3, 1000000, Cerna);
    o.hotovo();
    EXPECT_EQ(o.px(3, 4), 0x00336699u);
    EXPECT_EQ(o.obarvenych(), 2);  // and the transparent one

    // A printer-like device cannot be read: white.
    QPdfWriter pdf(bltest::freshDir("platno") + "/a.pdf");
    QPainter p(&pdf);
    TPlatno tisk(p, TDruhPlatna::Tiskarna);
    EXPECT_EQ(tisk.Druh(), TDruhPlatna::Tiskarna);
    tisk.NastavPixel(5, 5, Cerna);
    EXPECT_EQ(tisk.Pixel(5, 5), Bila);
    int faze = 0;
    VykresliUsecku(tisk, 10, 10, 500, 300, StylCarkovana, 3, 20, faze, Cerna, true);
    EXPECT_EQ(faze, 569 % 20);  // length 569.38
}

// Single pixels go straight into the picture only where the painter's state
// could not change them: a clip, a transform and a copy of the picture taken
// while painting are kept as fillRect keeps them.
TEST(TPlatno, PixelsKeepThePaintersClipTransformAndCopies)
{
    for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        Obraz o(10, 10, f);
        TPlatno& c = *o.platno;
        c.NastavPixel(2, 2, 0x00336699);
        EXPECT_EQ(c.Pixel(2, 2), 0x00336699u) << f;
        o.painter->setClipRect(QRect(0, 0, 5, 5));
        c.NastavPixel(7, 7, Cerna);  // outside the clip
        c.NastavPixel(3, 3, Cerna);
        o.painter->setClipping(false);
        o.painter->translate(1, 0);
        c.NastavPixel(4, 4, Cerna);  // lands on (5, 4)
        o.painter->resetTransform();
        // QImage copies normally share their pixels, so a write straight into memory could show in
        // the copy too. The two pixels set after this line, one by the canvas and one by the
        // painter, must be missing from it.
        const QImage kopie = o.img;
        c.NastavPixel(6, 6, Cerna);
        o.painter->fillRect(QRect(8, 8, 1, 1), Qt::black);  // the painter still paints the picture
        o.hotovo();
        EXPECT_EQ(o.px(2, 2), 0x00336699u) << f;
        EXPECT_EQ(o.px(7, 7), Bila) << f;
        EXPECT_EQ(o.px(3, 3), Cerna) << f;
        EXPECT_EQ(o.px(5, 4), Cerna) << f;
        EXPECT_EQ(o.px(4, 4), Bila) << f;
        EXPECT_EQ(o.px(6, 6), Cerna) << f;
        EXPECT_EQ(o.px(8, 8), Cerna) << f;
        EXPECT_EQ(bl::fromQRgb(kopie.pixel(6, 6)), Bila) << f;
        EXPECT_EQ(bl::fromQRgb(kopie.pixel(8, 8)), Bila) << f;
    }
}

TEST(TPlatno, PenLinesLikeTheWindowsCanvas)
{
    Obraz o(30, 20);
    // The hint is switched on to show that pen lines ignore it and that drawing gives it back: the
    // pixels are later found pure black or white, and the hint is still set.
    o.painter->setRenderHint(QPainter::Antialiasing, true);
    TPlatno& c = *o.platno;
    c.NastavPero(TStylPera::Plna, Cerna, 1);
    c.PresunNa(2, 3);
    c.CaraNa(8, 3);  // the end point is left out
    EXPECT_EQ(c.Pozice(), QPoint(8, 3));
    c.PresunNa(5, 10);
    c.CaraNa(5, 10);  // a dot
    c.NastavPero(TStylPera::Plna, Cerna, 5);
    c.PresunNa(20, 10);
    c.CaraNa(20, 10);  // a round dot of the width, centred on the pixel
    EXPECT_TRUE(o.painter->testRenderHint(QPainter::Antialiasing));
    o.hotovo();

    EXPECT_EQ(o.radek(3, 0, 10), "..######...");
    EXPECT_TRUE(o.obarveny(5, 10));
    // Width 5 about x = 20 covers 18 to 22. Two rows above the centre the round shape has narrowed
    // to three pixels, and three rows above there is nothing.
    EXPECT_EQ(o.radek(10, 16, 24), "..#####..");
    EXPECT_EQ(o.radek(9, 16, 24), "..#####..");
    EXPECT_EQ(o.radek(8, 16, 24), "...###...");
    EXPECT_EQ(o.radek(7, 16, 24), ".........");
    // Aliased: only black and white.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            EXPECT_TRUE(o.px(x, y) == Cerna || o.px(x, y) == Bila) << x << "," << y;

    EXPECT_EQ(TPlatno::NaPixel(2.9), 2);
    EXPECT_EQ(TPlatno::NaPixel(-2.9), -2);
    EXPECT_EQ(TPlatno::NaPixel(1e30), std::numeric_limits<int>::max());
}

// Lines the picture's edge cuts: with fixed steps a line moved by whole
// pixels gives its pixels moved as much, a one-pixel line in the pen's own
// pixels where nothing cuts it, a wide one in the pixels whose middles lie
// within half its width.
TEST(TPlatno, FixedStepsMoveALineWithThePicture)
{
    struct Pripad {
        const char* co;
        double x1, y1, x2, y2;
        int sirka;
        bool lomena;
    };
    const Pripad pripady[] = {
        {"flat", -37, 5, 71, 29, 1, false},       {"steep", 13, -45, 31, 77, 1, false},
        {"falling", -20, 61, 90, -8, 1, false},   {"wide", -31, 7, 83, 52, 2, false},
        {"wider", 9, -40, 47, 70, 5, false},      {"polyline", -30.37, 4.81, 88.62, 33.25, 1, true},
        {"steep polyline", 20.5, -41.25, 38.75, 80.125, 1, true},
    };
    for (const Pripad& c : pripady) {
        // The same line on a picture, and moved by (dx, dy) on another: the
        // part both show must match.
        const auto kresli = [&](Obraz& o, int dx, int dy, bool pevne) {
            TPlatno& p = *o.platno;
            p.NastavPevneKroky(pevne);
            p.NastavPero(TStylPera::Plna, Cerna, c.sirka);
            if (c.lomena) {
                const QPointF b[] = {{c.x1 + dx, c.y1 + dy}, {c.x2 + dx, c.y2 + dy}, {c.x1 + dx + 40, c.y2 + dy}};
                EXPECT_TRUE(p.TenkaLomena(b, 3, false, Cerna)) << c.co;
            } else {
                p.PresunNa(int(c.x1) + dx, int(c.y1) + dy);
                p.CaraNa(int(c.x2) + dx, int(c.y2) + dy);
            }
            o.hotovo();
        };
        for (const auto& [dx, dy] : {std::pair{7, 0}, {0, 9}, {13, 11}, {-5, 3}}) {
            Obraz a(60, 40), b(60, 40);
            kresli(a, 0, 0, true);
            kresli(b, dx, dy, true);
            int rozdilu = 0;
            // Only the part both pictures show is compared. For dy = 9 rows 9 to 39 of b meet rows
            // 0 to 30 of a; for dx = -5 columns 0 to 54 of b meet 5 to 59 of a.
            for (int y = std::max(0, dy); y < 40 + std::min(0, dy); ++y)
                for (int x = std::max(0, dx); x < 60 + std::min(0, dx); ++x)
                    rozdilu += a.px(x - dx, y - dy) != b.px(x, y);
            EXPECT_EQ(rozdilu, 0) << c.co << " moved by " << dx << "," << dy;
        }
        if (c.lomena)
            continue;
        // Moved by 60, the straight cases fit wholly inside 200 by 200 pixels, so no edge cuts
        // them and the fixed steps can be held against the pen or against exact distances.
        Obraz pevne(200, 200), pero(200, 200);
        kresli(pevne, 60, 60, true);
        kresli(pero, 60, 60, false);
        if (c.sirka == 1) {
            // Inside the picture the pen's own pixels.
            EXPECT_TRUE(pevne.img == pero.img) << c.co;
            continue;
        }
        // A wide line: the pixels whose middles lie within half its width.
        const double x1 = int(c.x1) + 60, y1 = int(c.y1) + 60, x2 = int(c.x2) + 60, y2 = int(c.y2) + 60;
        const double r = c.sirka / 2.0, l2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                // t is where the pixel's middle projects onto the line, 0 at one end and 1 at the
                // other. Holding it in that range measures pixels past an end to the end point
                // itself, which gives round ends.
                const double t = std::clamp(((x - x1) * (x2 - x1) + (y - y1) * (y2 - y1)) / l2, 0.0, 1.0);
                const double d = std::hypot(x - (x1 + t * (x2 - x1)), y - (y1 + t * (y2 - y1)));
                // Pixels whose distance equals half the width to within rounding may fall either
                // way and are left out.
                if (std::fabs(d - r) > 1e-9) {
                    EXPECT_EQ(pevne.obarveny(x, y), d < r) << c.co << " " << x << "," << y;
                }
            }
    }
    // Not a picture: Qt's pen draws.
    QPdfWriter pdf(bltest::freshDir("pevne") + "/a.pdf");
    QPainter p(&pdf);
    TPlatno tisk(p, TDruhPlatna::Tiskarna);
    const QPointF b[] = {{1, 1}, {20, 30}};
    EXPECT_FALSE(tisk.TenkaLomena(b, 2, false, Cerna));
}

TEST(Geometrie, WuLineBlendsOverTheCanvas)
{
    Obraz o(40, 20);
    VykresliCaruWu(*o.platno, 2, 10.5, 30, 10.5, Cerna);
    o.hotovo();
    for (int x = 3; x <= 29; ++x) {
        // Pixel middles lie on whole coordinates, so y = 10.5 is shared equally by rows 10 and 11,
        // and half black over white gives 0x80. The loop keeps clear of both ends, which are
        // fainter.
        EXPECT_EQ(o.px(x, 10), 0x808080u) << x;
        EXPECT_EQ(o.px(x, 11), 0x808080u) << x;
        EXPECT_EQ(o.px(x, 9), Bila);
        EXPECT_EQ(o.px(x, 12), Bila);
    }
    // The ends get a quarter (half coverage times half the end pixel).
    EXPECT_EQ(o.px(2, 10), 0xBFBFBFu);
    EXPECT_EQ(o.px(1, 10), Bila);
    EXPECT_EQ(o.px(31, 10), Bila);

    // A line running just above the top edge blends its lower pixels only.
    Obraz h(20, 10);
    VykresliCaruWu(*h.platno, 0, -0.25, 19, -0.25, Cerna);
    h.hotovo();
    // At y = -0.25 row 0 is covered by three quarters and row -1, outside the picture, by the
    // rest. What remains of white is 255 * 0.25, about 64 or 0x40.
    EXPECT_EQ(h.px(10, 0), 0x404040u);
    EXPECT_EQ(h.px(10, 1), Bila);
}

TEST(Geometrie, WideAntiAliasedLineHasSolidCore)
{
    Obraz o(80, 50);
    VykresliCaru(*o.platno, 5, 10, 70, 38, Cerna, 3, true);
    o.hotovo();
    int jadro = 0, sede = 0;
    for (int x = 10; x <= 65; ++x) {
        // The line's height at this column, from its slope of 28 over 65. The pixel at its floor
        // is less than one row away, inside the half width of 1.5, and so must be fully black.
        const double y = 10 + (x - 5) * 28.0 / 65;
        const int yi = int(std::floor(y));
        EXPECT_EQ(o.px(x, yi), Cerna) << x;
        jadro += o.px(x, yi) == Cerna;
        for (int dy = -3; dy <= 3; ++dy) {
            const uint32_t c = o.px(x, yi + dy);
            sede += c != Cerna && c != Bila;
        }
        EXPECT_EQ(o.px(x, yi - 4), Bila);
        EXPECT_EQ(o.px(x, yi + 4), Bila);
    }
    EXPECT_EQ(jadro, 56);
    EXPECT_GT(sede, 56);  // anti-aliased edges on both sides

    Obraz a(40, 20);
    VykresliCaru(*a.platno, 5, 5, 30, 12, Cerna, 3, false);
    a.hotovo();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_TRUE(a.px(x, y) == Cerna || a.px(x, y) == Bila);
}

TEST(VykresliUsecku, DashesContinueAcrossSegments)
{
    Obraz o(60, 30);
    int faze = 0;
    VykresliUsecku(*o.platno, 10, 20, 15, 20, StylCarkovana, 1, 12, faze, Cerna, false);
    // The phase is the distance run so far modulo the period: 5, then 5 + 30 = 35, which leaves
    // 11. The second call takes up where the first one stopped, so the join at x = 15 does not
    // show.
    EXPECT_EQ(faze, 5);
    VykresliUsecku(*o.platno, 15, 20, 45, 20, StylCarkovana, 1, 12, faze, Cerna, false);
    EXPECT_EQ(faze, 11);
    o.hotovo();
    // 0..5, then the finished dash 0..5, then 7..17 and 19..29 of the second
    // segment (the end pixel of each piece left out).
    EXPECT_EQ(o.radek(20, 8, 47), "..##########..##########..##########....");
    EXPECT_EQ(o.obarvenych(), 30);
}

TEST(VykresliUsecku, ClippedSegmentKeepsThePatternInPlace)
{
    // A dash every 12 pixels counted from x = -1000000 (1000000 = 4 mod 12).
    Obraz o(100, 40);
    int faze = 0;
    VykresliUsecku(*o.platno, -1000000, 20, 100, 20, StylCarkovana, 1, 12, faze, Cerna, false);
    EXPECT_EQ(faze, (1000100 + 0) % 12);
    o.hotovo();
    // At x = 0 the pattern is 4 pixels in, so the dash started off the picture shows its last six
    // pixels, 0 to 5, and the gap follows at 6 and 7.
    EXPECT_EQ(o.radek(20, 0, 99), vzor(0, 99, [](int x) { return (x + 1000000) % 12 < 10; }));

    // The same for dots, crosses and dash-dot: marks sit where the unclipped
    // pattern puts them.
    Obraz t(100, 40);
    faze = 3;
    // With 3 of the 6 pixels already behind, the first dot comes 3 further on, at x = -996.
    // Counting on by sixes reaches x = 0.
    VykresliUsecku(*t.platno, -999, 10, 100, 10, StylTeckovana, 1, 6, faze, Cerna, false);
    EXPECT_EQ(faze, (1099 + 3) % 6);
    int fazeKrizku = 7;
    VykresliUsecku(*t.platno, -1000, 30, 99, 30, StylKrizky, 1, 10, fazeKrizku, Cerna, false);
    EXPECT_EQ(fazeKrizku, 7);  // crosses leave the phase alone
    t.hotovo();
    // Dots at s = 3, 9, .. from x = -999.
    EXPECT_EQ(t.radek(10, 0, 99), vzor(0, 99, [](int x) { return (x + 999 - 3) % 6 == 0; }));
    // Crosses centred at s = 3, 13, .. from x = -1000: x = 3, 13, ...
    for (int x = 3; x < 95; x += 10) {
        EXPECT_TRUE(t.obarveny(x, 30)) << x;
        EXPECT_TRUE(t.obarveny(x - 1, 29));
        EXPECT_TRUE(t.obarveny(x + 1, 31));
        EXPECT_FALSE(t.obarveny(x + 4, 30));
    }
}

TEST(VykresliUsecku, DashDotPattern)
{
    // f = 20, w = 1: dash 6, then a dot 13 on, then the next dash 7 on.
    Obraz o(80, 20);
    int faze = 0;
    VykresliUsecku(*o.platno, 10, 5, 60, 5, StylCarkaTecka, 1, 20, faze, Cerna, false);
    EXPECT_EQ(faze, 50 % 20);
    faze = 14;  // past 13: the segment starts with a dot
    VykresliUsecku(*o.platno, 10, 10, 60, 10, StylCarkaTecka, 1, 20, faze, Cerna, false);
    EXPECT_EQ(faze, (50 + 14) % 20);
    o.hotovo();
    EXPECT_EQ(o.radek(5, 10, 59), "######.......#......######.......#......######....");
    EXPECT_EQ(o.radek(10, 10, 59), "#......######.......#......######.......#......##.");
}

TEST(VykresliUsecku, SolidStyleAndUnknownStyles)
{
    Obraz o(40, 20);
    int faze = 7;
    VykresliUsecku(*o.platno, 2, 5, 30, 5, StylPlna, 1, 12, faze, Cerna, false);
    // A solid segment has no pattern to carry on, so the phase is set back to 0 and a dashed one
    // after it starts afresh.
    EXPECT_EQ(faze, 0);
    // Styles outside the known ones draw nothing, yet reset the phase just as the solid one does.
    for (int styl : {0, 6, -1}) {
        faze = 7;
        VykresliUsecku(*o.platno, 2, 10, 30, 10, styl, 1, 12, faze, Cerna, false);
        EXPECT_EQ(faze, 0) << styl;
    }
    o.hotovo();
    EXPECT_EQ(o.radek(5, 0, 31), "..############################..");
    EXPECT_EQ(o.radek(10, 0, 31), std::string(32, '.'));
}

TEST(VykresliUsecku, PatternsThatCannotAdvanceDrawSolid)
{
    // Here the period is zero, negative or too short for the style and width, so stepping by the
    // pattern could stand still or go backwards. The time limit catches a loop that takes too
    // long.
    const struct { int styl, sirka, perioda; bool aa; } pripady[] = {
        {StylCarkovana, 1, 0, false}, {StylCarkovana, 1, -4, true}, {StylTeckovana, 1, 0, false},
        {StylCarkaTecka, 1, 1, false}, {StylCarkaTecka, 1, 0, true}, {StylKrizky, 1, 0, false},
        {StylCarkovana, 4, 3, false},  // dash length 0
    };
    for (const auto& p : pripady) {
        Obraz o(60, 20);
        int faze = 5;
        const auto zacatek = std::chrono::steady_clock::now();
        VykresliUsecku(*o.platno, 5, 10, 50, 10, p.styl, p.sirka, p.perioda, faze, Cerna, p.aa);
        EXPECT_LT(std::chrono::steady_clock::now() - zacatek, std::chrono::seconds(1));
        EXPECT_EQ(faze, 0);
        o.hotovo();
        for (int x = 6; x < 50; ++x)
            EXPECT_EQ(o.px(x, 10), Cerna) << p.styl << "/" << p.perioda << " at " << x;
    }
}

TEST(VykresliUsecku, FarOffCoordinatesReturnPromptly)
{
    for (int styl : {StylPlna, StylCarkovana, StylTeckovana, StylCarkaTecka, StylKrizky}) {
        for (bool aa : {false, true}) {
            Obraz o(100, 100);
            int faze = 0;
            const auto zacatek = std::chrono::steady_clock::now();
            // The diagonal is about 2.8e9 pixels long, some 236 million periods of 12. Walking
            // them one by one would risk the time limit, so the part before the picture has to be
            // skipped by calculation.
            VykresliUsecku(*o.platno, -1e9, -1e9, 1e9, 1e9, styl, 1, 12, faze, Cerna, aa);
            EXPECT_LT(std::chrono::steady_clock::now() - zacatek, std::chrono::seconds(1));
            EXPECT_GE(faze, 0);
            EXPECT_LT(faze, 12);
            o.hotovo();
            int naDiagonale = 0;
            for (int i = 0; i < 100; ++i)
                naDiagonale += o.obarveny(i, i);
            EXPECT_GT(naDiagonale, styl == StylTeckovana || styl == StylKrizky ? 10 : 40)
                << styl << " aa " << aa;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    if (std::abs(x - y) > 4) {
                        ASSERT_FALSE(o.obarveny(x, y)) << styl << " aa " << aa << " " << x << "," << y;
                    }
                }
        }
    }

    // Far beyond what doubles hold to a pixel: still prompt, the axis-parallel
    // line still found.
    Obraz o(50, 50);
    int faze = 0;
    const auto zacatek = std::chrono::steady_clock::now();
    VykresliUsecku(*o.platno, -1e300, 25, 1e300, 25, StylCarkovana, 1, 12, faze, Cerna, false);
    VykresliCaru(*o.platno, -1e300, 10, 1e300, 10, Cerna, 3, true);
    const int pred = faze;
    VykresliUsecku(*o.platno, -1e300, -1e300, 1e300, 1e300, StylCarkaTecka, 5, 30, faze, Cerna, true);
    // The phase stays one of the period's, and the same as the phase alone.
    EXPECT_TRUE(faze >= 0 && faze < 30) << faze;
    EXPECT_EQ(FazePoUsecce(-1e300, -1e300, 1e300, 1e300, StylCarkaTecka, 5, 30, pred, true), faze);
    // Ends whose difference is beyond doubles: nothing to place, the phase kept.
    faze = 7;
    VykresliUsecku(*o.platno, -1.7e308, 40, 1.7e308, 40, StylCarkovana, 1, 12, faze, Cerna, false);
    EXPECT_EQ(faze, 7);
    EXPECT_EQ(FazePoUsecce(-1.7e308, 40, 1.7e308, 40, StylCarkovana, 1, 12, 7, false), 7);
    VykresliCaruWu(*o.platno, -1e300, -3e299, 1e300, 7e299, Cerna);
    EXPECT_LT(std::chrono::steady_clock::now() - zacatek, std::chrono::seconds(1));
    o.hotovo();
    EXPECT_TRUE(o.obarveny(25, 25));
    EXPECT_TRUE(o.obarveny(25, 10));
}

TEST(VykresliUsecku, NaNDrawsNothing)
{
    const double nan = std::nan("");
    Obraz o(30, 30);
    // Comparisons with NaN are false, so a check for being outside the picture would not by itself
    // stop such a point. The phase stays 4 for styles 1 to 5, so a broken segment leaves the
    // pattern of the next one alone.
    for (int styl = 1; styl <= 5; ++styl) {
        int faze = 4;
        VykresliUsecku(*o.platno, nan, 5, 20, 20, styl, 3, 12, faze, Cerna, true);
        VykresliUsecku(*o.platno, 5, 5, 20, nan, styl, 1, 12, faze, Cerna, false);
        EXPECT_EQ(faze, 4);
    }
    VykresliCaru(*o.platno, 5, nan, 20, 20, Cerna, 3, false);
    VykresliCaruWu(*o.platno, 5, 5, nan, 20, Cerna);
    VykresliCaru(*o.platno, 5, 5, std::numeric_limits<double>::infinity(), 20, Cerna, 1, true);
    SmichejPixel(*o.platno, nan, 5, 1, false, Cerna);
    o.hotovo();
    EXPECT_EQ(o.obarvenych(), 0);
}

TEST(VykresliUsecku, PictureOfAllStyles)
{
    const int sirky[] = {1, 3, 6};
    Obraz o(620, 40 + 5 * 3 * 40);
    o.painter->fillRect(0, 0, 620, 40 + 5 * 3 * 40, Qt::white);
    for (int styl = 1; styl <= 5; ++styl) {
        for (int i = 0; i < 3; ++i) {
            const int w = sirky[i];
            const int y0 = 30 + ((styl - 1) * 3 + i) * 40;
            for (bool aa : {false, true}) {
                // A zigzag polyline: the pattern runs on across its corners.
                const double x0 = aa ? 320 : 10;
                const double body[][2] = {{x0, y0 + 10.0}, {x0 + 70, y0 - 8.0}, {x0 + 140, y0 + 10.0},
                                          {x0 + 220, y0 + 2.0}, {x0 + 290, y0 - 12.0}};
                // The phase is reset once per polyline and then handed from piece to piece;
                // resetting it in the inner loop would restart the pattern at the corners.
                int faze = 0;
                const uint32_t barva = aa ? 0x00A03010 : 0x00202080;
                for (int k = 0; k + 1 < 5; ++k)
                    VykresliUsecku(*o.platno, body[k][0], body[k][1], body[k + 1][0], body[k + 1][1],
                                   styl, w, 6 * w + 8, faze, barva, aa);
            }
        }
    }
    o.hotovo();
    const QString soubor = bltest::artefactDir() + "/line-styles.png";
    ASSERT_TRUE(o.img.save(soubor));
    EXPECT_GT(o.obarvenych(), 1000);
}
