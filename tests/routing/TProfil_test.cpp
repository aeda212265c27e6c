/*
 * Checks the elevation profile of a route, from its scales and columns to the pixels of a picture
 * and the text of a printed PDF. A typical test builds a small route, configures a TProfil with
 * options and NastavPlatno, and calls Spocitej, which fixes the scales and fills one entry per
 * pixel column. Vykresli then draws those stored columns, and the pointer questions read them too,
 * so Spocitej has to come first. The canvas may be null while only numbers are read, and
 * NastavPlatno can be called again later to draw the same computed profile elsewhere.
 */
#include "routing/TProfil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <cmath>
#include <limits>
#include <set>

#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Colors.h"
#include "platform/Progress.h"
#include "routing/TProfilIkony.h"
#include "routes/TTrasa.h"
#include "settings/TFNast.h"
#include "support/MaleGrafy.h"
#include "support/TestSupport.h"

namespace {

// NaN fails every ordered comparison, so a check such as x <= 0 does not catch it; infinity passes
// a check for positive values. Both are fed in as lengths, scales and sizes.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A route of bare profile points (km, m), without places.
std::unique_ptr<TTrasa> TrasaZBodu(std::initializer_list<std::pair<double, double>> body, double delka)
{
    auto t = std::make_unique<TTrasa>();
    for (auto [x, y] : body)
        t->Profil->Pridej(x, y, 0);
    // The length is set by hand because no path is added that would supply it. It need not agree
    // with the points, which lets a test pair normal points with a NaN length.
    t->Delka = delka;
    return t;
}

// The options of a bare profile: only the curve layers that a test needs.
void NastavHolyProfil(TProfil& p)
{
    p.NastavVolby(false, false, false, true, false, false, true, false, nullptr, false, false, false, false);
}

// An in-memory picture with its painter and canvas. The members depend on each other in the order
// of declaration, and the reverse order of destruction ends the painter before its image goes.
struct Obrazek {
    QImage img;
    QPainter painter;
    TPlatno platno;
    Obrazek(int w, int h)
        : img(w, h, QImage::Format_RGB32), painter(&img), platno(painter, TDruhPlatna::Obrazek)
    {
        // A new QImage has undefined pixels, so it needs a known background before anything is
        // drawn.
        img.fill(Qt::white);
    }
    // Returns colours in the form that NastavBarvy takes, so the two can be compared directly;
    // img.pixel() gives Qt's own form instead.
    uint32_t Pixel(int x, int y) const { return platno.Pixel(x, y); }
};

// Ten places over hills, with names, kinds, markings, a certified inn, a
// summit with a note and a bridge.
struct VzorovaTrasa {
    // The two lists hold raw pointers that are freed in the destructor; the route only refers to
    // the same places and paths.
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    TTrasa trasa;

    VzorovaTrasa()
    {
        struct M {
            const char* nazev;
            double vyska;
            int typ;
        };
        const M mista[] = {
            {"Lhota pod Hůrkou", 420, 3}, {"U Mlýna", 376, 32},       {"Hospoda Na Vršku", 515, 5},
            {"Pod Skalou", 560, 1},       {"Kamenec", 688, 39},       {"", 612, 21},
            {"Hrad Zvíkov", 540, 12},     {"Koupaliště Bystřice", 452, 56}, {"Kostel sv. Jakuba", 478, 37},
            {"Nádraží Horní Ves", 401, 17}};
        std::vector<TUzel*> u;
        for (int i = 0; i < 10; ++i) {
            u.push_back(bltest::pridejMisto(uzly, 100 + i, mista[i].nazev, mista[i].vyska));
            u.back()->TypMista = mista[i].typ;
        }
        u[2]->IdCertifikace = "CV-0042";
        // Begins in lower case on purpose of the comparison below: the printed page is expected to
        // show it with a capital first letter.
        u[4]->Poznamka = "vyhlídka na Šumavu";
        struct C {
            double delka;
            int typ;
            // Pairs of km from the start of the path and elevation in m. The ends are not listed,
            // since their elevations come from the places.
            std::vector<std::pair<double, double>> profil;
            int cyklo, pesi;
        };
        // The lengths add up to 19.2 km, which at 0.02 km per pixel makes the 960 columns that
        // SampleRouteDrawnAndPrinted expects. A marking code of 0 means that none is added.
        const C cesty[] = {
            {1.6, 3, {{0.6, 405}, {1.1, 384}}, 2, 0},
            {2.4, 1, {{0.7, 410}, {1.5, 470}, {2.0, 500}}, 2, 1},
            {1.8, 4, {{0.9, 545}}, 2, 1},
            {2.2, 2, {{0.5, 590}, {1.2, 640}, {1.8, 675}}, 0, 1},
            {1.5, 0, {{0.6, 660}, {1.0, 630}}, 0, 3},
            {2.6, 5, {{0.8, 590}, {1.7, 560}}, 3, 3},
            {3.1, 6, {{0.9, 512}, {1.6, 470}, {2.4, 455}}, 3, 0},
            {1.7, 4, {}, 4, 4},  // bridge over the river, level
            {2.3, 7, {{0.8, 450}, {1.6, 425}}, 4, 0},
        };
        // The route needs its first place before any path; each PridejUsek then names the place
        // its path leads to.
        trasa.Zacni(u[0]);
        std::vector<THrana*> h;
        for (int i = 0; i < 9; ++i) {
            const C& c = cesty[i];
            // Path i joins places i and i + 1, so ten places take nine paths.
            h.push_back(bltest::pridejCestu(hrany, 200 + i, u[size_t(i)], u[size_t(i) + 1], c.delka, {}, c.typ));
            for (auto [x, y] : c.profil)
                h.back()->BodyProfilu->Pridej(x, y);
            if (c.cyklo) {
                h.back()->SeznamCyklo->Pridej(c.cyklo);
                h.back()->NastavZnaceni(1, c.cyklo);
            }
            if (c.pesi) {
                h.back()->SeznamPesi->Pridej(c.pesi);
                h.back()->NastavZnaceni(2, c.pesi);
            }
            trasa.PridejUsek(h.back(), u[size_t(i) + 1]);
        }
        h[7]->SpecialniCesta = 1;
        h[7]->Poznamka = "most přes Otavu";
        h[2]->CislaTras = "1093";
    }
    ~VzorovaTrasa()
    {
        // Paths are deleted before the places they join.
        hrany.SmazVse();
        uzly.SmazVse();
    }
};

}  // namespace

// Margins of the elevation range: 7 % on free ends, at least 50 m, fixed
// ends that the route breaks dropped.
TEST(TProfil, ElevationRangeAndScales)
{
    struct Pripad {
        double min, max;         // of the route
        bool pevneMin, pevneMax;
        double dano1, dano2;     // the fixed values
        double lo, hi;
        // Whether the fixed minimum is still in force after Spocitej.
        bool zustaneMin;
    };
    // The lower margin comes first and the upper one is taken from the widened range. For 200..400
    // m the bottom is 200 - 0.07 * 200 = 186 and the top 400 + 0.07 * 214 = 414.98. A fixed 0
    // under 120..140 m stays, and the top is 140 + 0.07 * 140 = 149.8. A fixed 250 is dropped for
    // a route that goes down to 240.
    const Pripad pripady[] = {
        {200, 400, false, false, 0, 0, 186, 414.98, false},
        {300, 300, false, false, 0, 0, 275, 325, false},
        {120, 140, true, false, 0, 0, 0, 149.8, true},
        {240, 300, true, false, 250, 0, 235.8, 304.494, false},
        {305, 315, true, true, 300, 320, 285, 335, true},
        {100, 110, false, true, 0, 120, 70, 120, false},
    };
    // Ranges under 50 m are widened about their middle when both ends are free or both fixed:
    // 305..315 m fixed to 300..320 becomes 285..335, and the fixed flag still stays. With only the
    // top fixed at 120, the bottom alone moves, to 70.
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        auto t = TrasaZBodu({{0, c.min}, {2, c.max}, {5, c.min}}, 5);
        TProfil p;
        p.NastavPlatno(nullptr, nullptr, true, true, c.pevneMin, c.pevneMax, true, true, {}, 1, 1, nullptr);
        p.Spocitej(t.get(), 500, 200, c.dano1, c.dano2);
        EXPECT_NEAR(p.NejnizsiZobrazena(), c.lo, 1e-9);
        EXPECT_NEAR(p.NejvyssiZobrazena(), c.hi, 1e-9);
        EXPECT_EQ(p.PevneMinimum(), c.zustaneMin);
        EXPECT_EQ(p.Sirka(), 500);
        EXPECT_EQ(p.Vyska(), 200);
        EXPECT_DOUBLE_EQ(p.KmNaPixel(), 5.0 / 500);
        EXPECT_DOUBLE_EQ(p.MNaPixel(), (c.hi - c.lo) / 200);
    }

    // Width and height from the size or from the scales.
    struct Velikost {
        // True means that x or y is the size of the plot in pixels; false means that it is a
        // scale, in km or m per pixel.
        bool autoX, autoY;
        double x, y;
        int sirka, vyska;
        double kmNaPixel, mNaPixel;
    };
    // Sizes are rounded up to whole pixels, but the scale keeps the exact value: 500.3 gives 501
    // columns at 10 / 500.3 km each. With scales, 10 / 0.03 = 333.3 gives 334 columns and 228.98 /
    // 3 = 76.3 gives 77 rows.
    const Velikost velikosti[] = {
        // 200 to 400 m shows 186 to 414.98 m.
        {true, true, 500.0, 100, 500, 100, 10.0 / 500, 228.98 / 100.0},
        {true, true, 500.3, 100.5, 501, 101, 10.0 / 500.3, 228.98 / 100.5},
        {false, false, 0.02, 2, 500, 115, 0.02, 2},
        {false, false, 0.03, 3, 334, 77, 0.03, 3},
    };
    auto t = TrasaZBodu({{0, 200}, {10, 400}}, 10);
    for (const Velikost& v : velikosti) {
        SCOPED_TRACE(v.x);
        TProfil p;
        p.NastavPlatno(nullptr, nullptr, v.autoX, v.autoY, false, false, true, true, {}, 1, 1, nullptr);
        p.Spocitej(t.get(), v.x, v.y, 0, 0);
        EXPECT_EQ(p.Sirka(), v.sirka);
        EXPECT_EQ(p.Vyska(), v.vyska);
        EXPECT_EQ(int(p.Sloupce().size()), v.sirka);
        EXPECT_DOUBLE_EQ(p.KmNaPixel(), v.kmNaPixel);
        EXPECT_NEAR(p.MNaPixel(), v.mNaPixel, 1e-12);
    }
}

// Routes the windows never profile, scales from an edited settings file and
// absurd sizes: always a bounded, finite profile that draws and answers.
TEST(TProfil, DegenerateRoutesAndScalesStayBounded)
{
    struct Pripad {
        const char* popis;
        int body;  // 0 none, 1 one point, 2 a normal route
        double delka;
        bool autoX, autoY;
        double x, y;
        int sirka;  // expected, -1: anything within the caps
        int vyska;
    };
    // An unusable scale falls back to 0.02 km and 2 m per pixel, hence 10 / 0.02 = 500 columns and
    // 228.98 / 2, rounded up to 115 rows. A route without a usable length still gets 5 columns
    // when the width comes from the scale, and the least range of 50 m gives 25 rows. Panel sizes
    // are held between 1 and the maximum.
    const Pripad pripady[] = {
        {"no points, no length", 0, 0, true, true, 300, 100, 300, 100},
        {"one point", 1, 0, true, true, 300, 100, 300, 100},
        {"length 0 with scales", 1, 0, false, false, 0.02, 2, 5, 25},
        {"null route", -1, 0, true, true, 300, 100, 300, 100},
        {"NaN length", 2, NaN, false, true, 0.02, 100, 5, 100},
        {"scale 0", 2, 10, false, false, 0, 0, 500, 115},
        {"negative scale", 2, 10, false, false, -3, -1, 500, 115},
        {"NaN scale", 2, 10, false, false, NaN, NaN, 500, 115},
        {"infinite scale", 2, 10, false, false, Inf, Inf, 500, 115},
        {"tiny scale", 2, 10, false, false, 1e-300, 1e-300, TProfil::MaxSirka, TProfil::MaxVyska},
        {"panel of 0", 2, 10, true, true, 0, 0, 1, 1},
        {"NaN panel", 2, 10, true, true, NaN, -5, 1, 1},
        {"huge panel", 2, 10, true, true, 1e12, Inf, TProfil::MaxSirka, TProfil::MaxVyska},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        // Stays null for body -1, so that Spocitej receives no route at all.
        std::unique_ptr<TTrasa> t;
        if (c.body == 1)
            t = TrasaZBodu({{0, 333}}, c.delka);
        else if (c.body == 2)
            t = TrasaZBodu({{0, 200}, {4, 350}, {10, 400}}, c.delka);
        else if (c.body == 0)
            t = TrasaZBodu({}, c.delka);
        TProfil p;
        NastavHolyProfil(p);
        p.NastavPlatno(nullptr, nullptr, c.autoX, c.autoY, false, false, true, true, {}, 1, 1, nullptr);
        p.Spocitej(t.get(), c.x, c.y, 0, 0);
        EXPECT_EQ(p.Sirka(), c.sirka);
        EXPECT_EQ(p.Vyska(), c.vyska);
        // An ASSERT, because the loop and the pointer questions below rely on there being one
        // entry per column.
        ASSERT_EQ(int(p.Sloupce().size()), p.Sirka());
        EXPECT_TRUE(std::isfinite(p.KmNaPixel()) && p.KmNaPixel() > 0);
        EXPECT_TRUE(std::isfinite(p.MNaPixel()) && p.MNaPixel() > 0);
        // The small allowance covers rounding, since the 50 m come out of a subtraction.
        EXPECT_GE(p.NejvyssiZobrazena() - p.NejnizsiZobrazena(), 50 - 1e-9);
        for (const TPixelProfilu& s : p.Sloupce())
            ASSERT_TRUE(std::isfinite(s.Radek));
        const TBod b = p.PixelNaBod(100, 50);
        EXPECT_TRUE(std::isfinite(b.X) && std::isfinite(b.Y));
        TUzel* u;
        THrana* h;
        // Columns left and right of the plot must be answered without reading outside the column
        // list. The results are not compared; the calls only have to return.
        p.NajdiNaPixelu(-7, 3, true, u, h);
        p.NajdiNaPixelu(p.Sirka() + 40, 3, true, u, h);
        EXPECT_EQ(p.HranyUPixelu(p.Sirka() + 40, 3, 5)->Pocet(), 0);
        // Small enough to draw; the drawing clips to its picture.
        Obrazek o(std::min(p.Sirka(), 600) + 40, std::min(p.Vyska(), 300) + 50);
        // The canvas is attached after Spocitej, so the drawing uses the columns already computed.
        // The picture is kept small even when the profile has the maximum size.
        p.NastavPlatno(&o.platno, nullptr, c.autoX, c.autoY, false, false, true, true, {}, 1, 1, nullptr);
        p.Vykresli(nullptr, o.img.width(), o.img.height(), 0, 0);
    }
}

// 64 columns per km: places fall on exact columns.
constexpr double KmNaPixel = 1.0 / 64;

TEST(TProfil, CurveAndColumns)
{
    // The small graph supplies places a, b, c and d, joined in this order by ab, bc and cd.
    bltest::MalyGraf g;
    // Ústí 500 -(2 km, 510, 530)- nameless 520 -(1.5 km, 470)- Bor 480 -(1 km)- Lhota 530.
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ab, g.b);
    t.PridejUsek(g.bc, g.c);
    t.PridejUsek(g.cd, g.d);
    TProfil p;
    p.NastavPlatno(nullptr, nullptr, false, true, false, false, true, true, {}, 1, 1, nullptr);
    // The width comes from a scale and the height from a size, so 4.5 km * 64 = 288 columns by 100
    // rows.
    p.Spocitej(&t, KmNaPixel, 100, 0, 0);
    ASSERT_EQ(p.Sirka(), 288);
    const auto& s = p.Sloupce();
    struct Sloupec {
        int i;
        const TUzel* uzel;
        const THrana* hrana;
    };
    // A place's column is its km * 64: b at 2 km falls on 128 and c at 3.5 km on 224. The end at
    // 4.5 km would be 288, one past the last column, and is put on 287. A column also holds the
    // path that leaves its place, so the last has none, and column 100 between two places holds
    // neither.
    for (const Sloupec& k : {Sloupec{0, g.a, g.ab}, Sloupec{128, g.b, g.bc}, Sloupec{224, g.c, g.cd},
                             Sloupec{287, g.d, nullptr}, Sloupec{100, nullptr, nullptr}}) {
        EXPECT_EQ(s[size_t(k.i)].Uzel, k.uzel) << k.i;
        EXPECT_EQ(s[size_t(k.i)].Hrana, k.hrana) << k.i;
    }
    // The curve passes the points: row = height - 1 - (m - lowest) / m per pixel.
    const auto radek = [&](double m) { return p.Vyska() - 1 - (m - p.NejnizsiZobrazena()) / p.MNaPixel(); };
    // The first column starts exactly at the first place, so its row is exact. Later ones are
    // allowed 1.5 rows.
    EXPECT_DOUBLE_EQ(s[0].Radek, radek(500));
    EXPECT_NEAR(s[224].Radek, radek(480), 1.5);
    EXPECT_NEAR(s[287].Radek, radek(530), 1.5);
    // The climb between the points is smooth, not stepped.
    EXPECT_LT(s[60].Radek, s[50].Radek);
    // Rows count downwards, so a smaller row means a higher elevation.
    EXPECT_LT(s[50].Radek, s[40].Radek);

    // A level piece stays level even after a climb; two places in one column
    // leave the later one with its path.
    THrana* rovna = bltest::pridejCestu(g.hrany, 50, g.d, g.a, 1.0, {}, 3);
    // 0.004 km is about a quarter of a column, so a at 2 km and c at 2.004 km both land in column
    // 128.
    THrana* kratka = bltest::pridejCestu(g.hrany, 51, g.a, g.c, 0.004, {}, 3);
    // Both ends of the level path need the same elevation; the other path ends reuse these places
    // with the new value.
    g.a->Vyska = g.d->Vyska = 530;
    TTrasa t2;
    t2.Zacni(g.b);
    t2.PridejUsek(g.ab, g.a);
    t2.PridejUsek(kratka, g.c);
    t2.PridejUsek(g.cd, g.d);
    t2.PridejUsek(rovna, g.a);
    TProfil p2;
    p2.NastavPlatno(nullptr, nullptr, false, true, false, false, true, true, {}, 1, 1, nullptr);
    p2.Spocitej(&t2, KmNaPixel, 100, 0, 0);
    // The route is 4.004 km long, which is 256.256 columns, rounded up to 257.
    ASSERT_EQ(p2.Sirka(), 257);
    const auto& s2 = p2.Sloupce();
    EXPECT_EQ(s2[128].Uzel, g.c);
    EXPECT_EQ(s2[128].Hrana, g.cd);
    EXPECT_EQ(s2[192].Uzel, g.d);
    EXPECT_EQ(s2[256].Uzel, g.a);
    EXPECT_LT(s2[180].Radek, s2[150].Radek);  // c to d climbs
    // A curve smoothed across the place d would swing past it after the climb; the columns behind
    // it have to match exactly.
    for (int i = 193; i < 257; ++i)
        ASSERT_DOUBLE_EQ(s2[size_t(i)].Radek, s2[193].Radek) << i;
}

TEST(TProfil, ThePointerQuestionsUseTheMarginsTheDrawingUsesAtAnyScale)
{
    bltest::MalyGraf g;
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ab, g.b);
    t.PridejUsek(g.bc, g.c);
    TProfil p;
    NastavHolyProfil(p);
    Obrazek o(400, 200);
    // The two factors of 1.5 enlarge the drawing, so the margins are read from the profile here
    // instead of being written as constants.
    p.NastavPlatno(&o.platno, nullptr, false, true, false, false, false, false, {}, 1.5, 1.5, nullptr);
    p.Spocitej(&t, KmNaPixel, 120, 0, 0);
    p.Vykresli(nullptr, 400, 200, 0, 0);
    // A few columns past the place, where only the curve is black: it is
    // drawn where the pointer questions put its points.
    const QPoint b = p.BodNaPixel(g.ab->Delka, g.b->Vyska);
    const int x = b.x() + 4;
    // Converts from a picture coordinate to a column by taking off the left margin.
    const double radek = p.Sloupce()[size_t(x - p.LevyOkraj())].Radek;
    int horni = -1, dolni = -1;
    // Finds the first unbroken run of dark pixels from the top. Until one is found the loop goes
    // on; afterwards it stops as soon as the previous row was not dark, so anything dark further
    // down is ignored.
    for (int y = 0; y < o.img.height() && (horni < 0 || dolni == y - 1); ++y)
        if (qGray(o.img.pixel(x, y)) < 80) {
            horni = horni < 0 ? y : horni;
            dolni = y;
        }
    ASSERT_GE(horni, 0);
    // The middle of the stroke is compared, because its thickness grows with the scale.
    EXPECT_NEAR((horni + dolni) / 2.0, p.HorniOkraj() + radek, 1.5);
}

TEST(TProfil, PointerQuestions)
{
    bltest::MalyGraf g;
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ab, g.b);  // b has no name
    t.PridejUsek(g.bc, g.c);
    t.PridejUsek(g.cd, g.d);
    TProfil p;
    NastavHolyProfil(p);
    Obrazek o(340, 160);
    p.NastavPlatno(&o.platno, nullptr, false, true, false, false, true, true, {}, 1, 1, nullptr);
    p.Spocitej(&t, KmNaPixel, 100, 0, 0);
    p.Vykresli(nullptr, 340, 160, 0, 0);
    // The numbers below build on these margins: a picture pixel is the column plus 30 and the row
    // plus 10.
    ASSERT_EQ(p.LevyOkraj(), 30);
    ASSERT_EQ(p.HorniOkraj(), 10);

    // Pixel (130, 60) is column 100 and row 50 of the plot. Rows are counted down from the highest
    // elevation shown.
    const TBod b = p.PixelNaBod(130, 60);
    EXPECT_DOUBLE_EQ(b.X, 100 * KmNaPixel);
    EXPECT_DOUBLE_EQ(b.Y, p.NejvyssiZobrazena() - 50 * p.MNaPixel());
    // The middle of a pixel, so truncation is not at stake.
    const auto stred = [&](int px, int py) {
        // Half a pixel is added both ways, so that a tiny rounding error cannot push the point
        // into the neighbouring pixel on the way back.
        return TBod{(px - 30 + 0.5) * KmNaPixel, p.NejvyssiZobrazena() - (py - 10 + 0.5) * p.MNaPixel(), 0};
    };
    EXPECT_EQ(p.BodNaPixel(stred(130, 60).X, stred(130, 60).Y), QPoint(130, 60));
    EXPECT_EQ(p.BodNaPixel(stred(31, 12).X, stred(31, 12).Y), QPoint(31, 12));

    // The place under the column, else the nearest named one (right before
    // left), else the path under the column and where it ends.
    struct Dotaz {
        int sloupec, dosah;
        bool libovolne;
        const TUzel* misto;
        const THrana* hrana;
    };
    // Places stand in columns 0, 128, 224 and 287. Column 227 is 3 from c and finds it; 228 is 4
    // away, so the answer is path cd and its end d. Column 127 lies beside b, which has no name:
    // it is passed over in favour of path ab, unless nameless places are allowed. Directly under
    // the pointer, at 128, b counts even without a name.
    const Dotaz dotazy[] = {
        {224, 3, false, g.c, nullptr},  {223, 3, false, g.c, nullptr}, {227, 3, false, g.c, nullptr},
        {228, 3, false, g.d, g.cd},     {127, 3, false, g.b, g.ab},    {127, 3, true, g.b, nullptr},
        {128, 3, false, g.b, nullptr},  {200, 3, false, g.c, g.bc},    {287, 0, false, g.d, nullptr},
        {-5, 10, false, g.a, nullptr},  {-5, 3, false, nullptr, nullptr},
    };
    for (const Dotaz& d : dotazy) {
        SCOPED_TRACE(testing::Message() << d.sloupec << " " << d.libovolne);
        TUzel* u = nullptr;
        THrana* h = nullptr;
        p.NajdiNaPixelu(d.sloupec, d.dosah, d.libovolne, u, h);
        EXPECT_EQ(u, d.misto);
        EXPECT_EQ(h, d.hrana);
    }
    {
        // Equal distance: column + 1 wins over column - 1.
        TTrasa t2;
        t2.Zacni(g.c);
        t2.PridejUsek(g.cd, g.d);
        t2.PridejUsek(g.cd, g.c);
        TProfil q;
        q.NastavPlatno(nullptr, nullptr, false, true, false, false, true, true, {}, 1, 1, nullptr);
        // The 2 km make four columns. The return to c would fall on column 4 and is put on 3,
        // which leaves c and d equally far from column 1.
        q.Spocitej(&t2, 0.5, 100, 0, 0);  // columns: c, -, d, c
        ASSERT_EQ(q.Sirka(), 4);
        TUzel* u;
        THrana* h;
        q.NajdiNaPixelu(1, 1, false, u, h);
        EXPECT_EQ(u, g.d);
    }

    // Places and paths near a column.
    const auto uzly = p.UzlyUPixelu(180, 100, 10);
    ASSERT_EQ(uzly->Pocet(), 2);
    EXPECT_EQ(uzly->Prvek(0), g.b);
    EXPECT_EQ(uzly->Prvek(1), g.c);
    EXPECT_EQ(p.UzlyUPixelu(180, 100, 1)->Pocet(), 1);
    const auto hrany = p.HranyUPixelu(180, 10, 5);  // nothing starts in 170..190: the covering path
    ASSERT_EQ(hrany->Pocet(), 1);
    EXPECT_EQ(hrany->Prvek(0), g.bc);
    // All three paths start within reach of column 287, so here the limit alone decides between
    // three and two.
    EXPECT_EQ(p.HranyUPixelu(287, 300, 5)->Pocet(), 3);
    EXPECT_EQ(p.HranyUPixelu(287, 300, 2)->Pocet(), 2);

    // The marker counts strictly less than 5 pixels away.
    p.AktualniBod = stred(130, 60);
    p.ZobrazitZnacku = true;
    // The marker's pixel position is worked out while drawing, so it has to be drawn before
    // ZnackaX and JeNaZnacce are asked.
    p.Vykresli(nullptr, 340, 160, 0, 0);
    EXPECT_EQ(QPoint(p.ZnackaX, p.ZnackaY), QPoint(130, 60));
    EXPECT_EQ(o.Pixel(130, 60), 0x0000FFu);
    struct Bod {
        int x, y;
        bool uvnitr;
    };
    // The distance is measured separately in x and y, so the area is a square: (134, 64) is inside
    // although it is more than 5 pixels away in a straight line.
    for (const Bod& k : {Bod{130, 60, true}, Bod{134, 64, true}, Bod{126, 56, true}, Bod{135, 60, false},
                         Bod{125, 60, false}, Bod{130, 65, false}, Bod{130, 55, false}})
        EXPECT_EQ(p.JeNaZnacce(k.x, k.y), k.uvnitr) << k.x << "," << k.y;
    // Gives the same point as PixelNaBod and also keeps it as the current point.
    const TBod ulozeny = p.UlozBodZPixelu(130, 60);
    EXPECT_DOUBLE_EQ(ulozeny.X, b.X);
    EXPECT_DOUBLE_EQ(p.AktualniBod.Y, b.Y);

    // Nearest point of a list strictly within r pixels, the earlier on a tie.
    TBody body;
    for (int px : {133, 127, 250})
        body.Pridej(stred(px, 60).X, stred(px, 60).Y);
    struct Hledani {
        int px;
        int index;  // -1: none
    };
    // Points 0 and 1 lie at 133 and 127. Pixel 130 is 3 from both and takes the earlier. Pixel 138
    // is exactly 5 from the first and finds nothing, while 123 is 4 from the second and finds it.
    for (const Hledani& k : {Hledani{130, 0}, Hledani{128, 1}, Hledani{135, 0}, Hledani{138, -1},
                             Hledani{123, 1}, Hledani{122, -1}})
        EXPECT_EQ(p.NejblizsiBod(k.px, 60, body, 5), k.index < 0 ? nullptr : body.Bod(k.index)) << k.px;
}

TEST(TProfil, ScaleText)
{
    // The values match a pixel of 0.28 mm, rounded to whole thousands: 20 m / 0.28 mm is 71,429,
    // shown as 71.000. Only one more dot is set in front of the last six digits, so a very large
    // scale reads 1071.429.000. Zero and NaN both give 0.000.
    const std::pair<double, const char*> pripady[] = {
        {0.02, "1:71.000"},         {0.5, "1:1.786.000"},    {0.002, "1:7.000"},
        {3.2, "1:11.429.000"},      {300, "1:1071.429.000"}, {0, "1:0.000"},
        {NaN, "1:0.000"},
    };
    for (auto [km, text] : pripady)
        EXPECT_EQ(TProfil::TextMeritka(km), text) << km;
}

TEST(TProfil, LayoutOfTheScreenDrawing)
{
    auto t = TrasaZBodu({{0, 200}, {2, 400}, {4, 200}}, 4);
    TProfil p;
    p.NastavVolby(false, false, false, true, false, false, false, false, nullptr, false, false, false, false);
    const uint32_t nebe = 0xCE7700, zeme1 = 0x259661, os = 0x0000C0, podklad = 0x00FFFF;
    p.NastavBarvy(true, nebe, nebe, true, zeme1, 0xA8FF9B, podklad, 0xDDDDDD, os, 0, 0xFFFFFF);
    // Leaves 140 pixels beside the plot of 200 by 100 and 60 above and below it, so that margins
    // and background can be probed.
    Obrazek o(300 + 40, 100 + 60);
    std::string meritko;
    bl::MemoryProgressSink prubeh(100, 0);
    p.NastavPlatno(&o.platno, nullptr, true, true, false, false, false, false,
                   [&](const std::string& s) { meritko = s; }, 1, 1, &prubeh);
    p.Spocitej(t.get(), 200, 100, 0, 0);
    p.Vykresli(nullptr, o.img.width(), o.img.height(), 0, 60);

    EXPECT_EQ(meritko, "1:71.000");  // 4 km over 200 columns
    // The drawing moves the progress up to the last argument of Vykresli.
    EXPECT_EQ(prubeh.position(), 60);
    // The progress must never step back during the drawing.
    EXPECT_TRUE(std::is_sorted(prubeh.history().begin(), prubeh.history().end()));
    // The elevation axis at x = 29, the distance axis at y = 25 + height.
    EXPECT_EQ(o.Pixel(29, 50), os);
    EXPECT_EQ(o.Pixel(100, 125), os);
    // Sky above the curve, ground under it from 15 px below the plot.
    EXPECT_EQ(o.Pixel(35, 5), nebe);
    EXPECT_EQ(o.Pixel(35, 124), zeme1);
    EXPECT_EQ(o.Pixel(300, 5), podklad);  // right of the plot: background

    // With a separate scale canvas the plot starts at x = 5 and the
    // elevation axis stands at the scale canvas's right edge.
    Obrazek m(40, o.img.height());
    // The columns are kept from the first drawing; only the canvases change. The 40 passed to
    // Vykresli is the width of the scale canvas.
    p.NastavPlatno(&o.platno, &m.platno, true, true, false, false, false, false, {}, 1, 1, nullptr);
    p.Vykresli(nullptr, o.img.width(), o.img.height(), 40, 0);
    EXPECT_EQ(p.LevyOkraj(), 5);
    EXPECT_EQ(m.Pixel(39, 50), os);
    EXPECT_EQ(m.Pixel(5, 5), podklad);
    // The same pixel lay in the left margin before; now the plot starts at 5 and it shows sky.
    EXPECT_EQ(o.Pixel(10, 5), nebe);
}

// Icons: junctions only in edit mode, special kinds never.
TEST(TProfil, PlaceKindIcons)
{
    // Stands in for the icon set and notes which kinds are drawn, in the order of drawing. The
    // list is mutable because Vykresli is const.
    struct Zaznam : TIkonyMist {
        mutable std::vector<int> druhy;
        int Sirka() const override { return 16; }
        int Vyska() const override { return 16; }
        bool MaIkonu(int druh) const override { return druh != 50; }
        void Vykresli(TPlatno&, int, int, int druh) const override { druhy.push_back(druh); }
    };
    bltest::MalyGraf g;
    // Kind 21 is the junction and 3 an ordinary place. Kind 81 has an icon in this set and is
    // still never drawn, whereas for 50 the set itself reports none.
    g.a->TypMista = 21;
    g.b->TypMista = 81;
    g.c->TypMista = 50;
    g.d->TypMista = 3;
    TTrasa t;
    t.Zacni(g.a);
    t.PridejUsek(g.ab, g.b);
    t.PridejUsek(g.bc, g.c);
    t.PridejUsek(g.cd, g.d);
    for (bool editace : {false, true}) {
        TProfil p;
        p.NastavVolby(false, false, true, true, true, false, false, false, nullptr, editace, false, false, false);
        Obrazek o(500, 160);
        p.NastavPlatno(&o.platno, nullptr, true, true, false, false, true, true, {}, 1, 1, nullptr);
        p.Spocitej(&t, 450, 100, 0, 0);
        Zaznam z;
        p.Vykresli(&z, 500, 160, 0, 0);
        // The icons are drawn in route order, so a junction at the start comes first in edit mode.
        EXPECT_EQ(z.druhy, editace ? std::vector<int>({21, 3}) : std::vector<int>({3}));
    }
}

namespace {

// The settings' look, as the main window fills it.
void NastavJakoOkno(TProfil& p, const TFNast& n, TPlatno* platno)
{
    p.NastavZNastaveni(n, false);
    p.NastavPlatno(platno, nullptr, n.AutoX, n.AutoY, n.MinY, n.MaxY, n.MrizkaX, n.MrizkaY, {}, 1, 1, nullptr);
}

}  // namespace

TEST(TProfil, SampleRouteDrawnAndPrinted)
{
    VzorovaTrasa v;
    ASSERT_NEAR(v.trasa.Delka, 19.2, 1e-9);
    TFNast n;  // defaults: 0.02 km per pixel, height from the panel
    n.TypMista = true;

    // Screen picture.
    TProfil p;
    {
        // A first profile without a canvas only measures the width, because the picture has to be
        // created before the real drawing.
        TProfil mereni;
        NastavJakoOkno(mereni, n, nullptr);
        mereni.Spocitej(&v.trasa, n.PomerX, 230, n.HodnotaMinY, n.HodnotaMaxY);
        ASSERT_EQ(mereni.Sirka(), 960);
    }
    Obrazek o(960 + 30 + 12, 230 + 52);
    NastavJakoOkno(p, n, &o.platno);
    std::string meritko;
    // Repeats the call made in NastavJakoOkno, this time with the callback that receives the scale
    // text.
    p.NastavPlatno(&o.platno, nullptr, n.AutoX, n.AutoY, n.MinY, n.MaxY, n.MrizkaX, n.MrizkaY,
                   [&](const std::string& s) { meritko = s; }, 1, 1, nullptr);
    p.Spocitej(&v.trasa, n.PomerX, 230, n.HodnotaMinY, n.HodnotaMaxY);
    const TIkonyMistProfilu ikony(16);
    p.Vykresli(&ikony, o.img.width(), o.img.height(), 0, 0);
    EXPECT_EQ(meritko, "1:71.000");
    const QString png = bltest::artefactDir() + "/profile.png";
    ASSERT_TRUE(o.img.save(png));

    // Foot strip at 21 + height: red marking of the second path (code 1).
    const int yPesi = 21 + p.Vyska();
    std::set<uint32_t> barvy;
    // Pixels 120 to 219 are columns 90 to 189, or 1.8 to 3.78 km, well inside the second path,
    // which runs from 1.6 to 4.0 km. Collecting the colours in a set lets other things be drawn in
    // the same row.
    for (int x = 30 + 90; x < 30 + 190; ++x)
        barvy.insert(o.Pixel(x, yPesi));
    EXPECT_TRUE(barvy.count(bl::windowsRgb(0xEC, 0x28, 0x21))) << "foot marking strip";

    // Printed page, read back as text.
    const QString pdf = bltest::artefactDir() + "/profile.pdf";
    {
        // The inner block ends the painter and the printer before the file is read; until then the
        // PDF need not be complete.
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(pdf);
        tiskarna.setPageSize(QPageSize(QPageSize::A4));
        tiskarna.setPageOrientation(QPageLayout::Landscape);
        QPainter painter(&tiskarna);
        ASSERT_TRUE(painter.isActive());
        TPlatno platno(painter, TDruhPlatna::Tiskarna);
        const int W = platno.Sirka() * 7 / 8;
        const int H = platno.Vyska() / 2;
        TProfil tisk;
        tisk.NastavZNastaveni(n, false);
        tisk.NastavPlatno(&platno, nullptr, true, true, false, false, n.MrizkaX, n.MrizkaY, {}, 1, 1, nullptr);
        tisk.Spocitej(&v.trasa, W, H, 0, 0);
        // The icon size follows the plot height, since a printer has far more pixels than the
        // screen.
        const TIkonyMistProfilu velke(H / 25);
        tisk.VykresliProTisk(&velke, W, H, true, true, 0);
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Fails when pdftotext is not installed or takes longer than 30 seconds. The "-" above sends
    // its text to standard output.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Besides place names this looks for the note of Kamenec and for the number of the third path,
    // printed behind the word Trasa.
    for (const char* nazev : {"Lhota pod Hůrkou", "Hospoda Na Vršku", "Kamenec", "Hrad Zvíkov",
                              "Nádraží Horní Ves", "Vyhlídka na Šumavu", "Trasa 1093"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(nazev))) << nazev << "\n" << text.toStdString();
}

// Names low on the curve are not moved: one that would overlap the name just
// drawn is left out, unless it belongs to the last column.
TEST(TProfil, LowNamesGiveWayExceptAtTheEnd)
{
    struct Pripad {
        double km1, km2;  // lengths of the two paths (10 km in all)
        int jmeno;        // the place whose name is tested: 1 middle, 2 last
        bool vykresleno;
    };
    // The plot shows 10 km on 300 columns, so 0.3 km puts the names 9 pixels apart and 3 km puts
    // them 90 apart. In the last case the end is only 6 pixels from the middle name and is drawn
    // all the same.
    const Pripad pripady[] = {
        {0.3, 9.7, 1, false},  // right beside the first name
        {3.0, 7.0, 1, true},
        {9.8, 0.2, 2, true},   // the last one stays although it collides
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(testing::Message() << c.km1 << " " << c.jmeno);
        // The route is drawn twice, with the tested name and without it. If the name is left out
        // anyway, both pictures are identical, so no text has to be recognised.
        QImage obrazky[2];
        for (int varianta = 0; varianta < 2; ++varianta) {
            TUkazateleNaUzly uzly;
            TUkazateleNaHrany hrany;
            TUzel* u[3];
            // All places lie at 200 m and the paths rise to 400 m between them, which puts the
            // names at the low points of the curve.
            for (int i = 0; i < 3; ++i)
                u[i] = bltest::pridejMisto(uzly, i + 1, "Dolní Ves u Řeky Nad Lesem", 200);
            if (varianta == 1)
                u[c.jmeno]->Nazev.clear();
            THrana* h1 = bltest::pridejCestu(hrany, 1, u[0], u[1], c.km1, {{c.km1 / 2, 400}});
            THrana* h2 = bltest::pridejCestu(hrany, 2, u[1], u[2], c.km2, {{c.km2 / 2, 400}});
            TTrasa t;
            t.Zacni(u[0]);
            t.PridejUsek(h1, u[1]);
            t.PridejUsek(h2, u[2]);
            TProfil p;
            p.NastavVolby(false, false, true, true, false, false, false, false, nullptr, false, false, false,
                          false);
            Obrazek o(300 + 40, 200 + 60);
            p.NastavPlatno(&o.platno, nullptr, true, true, false, false, false, false, {}, 1, 1, nullptr);
            p.Spocitej(&t, 300, 200, 0, 0);
            p.Vykresli(nullptr, o.img.width(), o.img.height(), 0, 0);
            // Ends the painting before the image is copied, so that the copy holds the finished
            // picture.
            o.painter.end();
            obrazky[varianta] = o.img;
            hrany.SmazVse();
            uzly.SmazVse();
        }
        EXPECT_EQ(obrazky[0] != obrazky[1], c.vykresleno);
    }
}
