// Overlays (other regions, world outline, scale bar, seam chains) and the
// sample map drawn at three scales with a planned route, on the screen and
// on a PDF page.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>

#include "map/MapaTest.h"
#include "map/TMeritkoMapy.h"
#include "map/ZobrazeniMapy.h"
#include "model/Geometrie.h"
#include "model/TUzel.h"
#include "platform/Folders.h"
#include "regions/HledaniTrasy.h"
#include "regions/TOblast.h"
#include "settings/TFNast.h"

using namespace bltest;

TEST(Prekryvy, ScaleBarFollowsTheOneTwoFiveSeries)
{
    struct Pripad {
        double sirka, px;
        int w0;
        double km;
        int delka;
        const char* popis;
    };
    // One degree on a sphere of radius 6378 km is about 111.3 km, so naKm is about 0.00898.
    // Dividing w0 by (k * naKm) gives the pixels per degree at which w0 pixels span exactly k km.
    const double naKm = 1 / (6378 * 3.141592653589793 / 180);  // degrees per km at the equator
    // The bar takes the first length of the series that is at least w0 pixels wide. At 0.4 km per
    // 50 pixels that is 0.5 km, so 50 * 0.5 / 0.4 = 62.5 gives 62 pixels; 0.9 km steps up to 1 km
    // and 55 pixels, and 15000 km to 20000 km and 66 pixels.
    const Pripad pripady[] = {
        {0, 1000, 50, 10, 89, "10 km"},
        {0, 50 / (0.4 * naKm), 50, 0.5, 62, "500 m"},
        {0, 50 / (0.9 * naKm), 50, 1, 55, "1 km"},
        {0, 50 / (15000 * naKm), 50, 20000, 66, "20000 km"},
    };
    for (const Pripad& p : pripady) {
        const TMeritkoMapy m = SpoctiMeritkoMapy(p.sirka, p.px, p.w0);
        EXPECT_DOUBLE_EQ(m.Km, p.km) << p.popis;
        EXPECT_NEAR(m.Delka, p.delka, 1) << p.popis;
        EXPECT_EQ(m.Popis, p.popis);
    }
    // The exact length is 89.8 pixels and the fraction is cut off. The tolerance of 1 above would
    // also accept 90, so this line alone pins down the truncation.
    EXPECT_EQ(SpoctiMeritkoMapy(0, 1000, 50).Delka, 89);
}

TEST(Prekryvy, ScaleBarWithoutAFontOfItsHost)
{
    MalaOblast m;
    // The road runs from the south-west to the north-east, which keeps it out of the bottom right
    // corner where the scale bar is looked for.
    m.Cesta(1, m.Misto(1, "A", 16.0, 50.0), m.Misto(2, "B", 16.2, 50.1));
    Obraz obraz(400, 300);
    TMapa mapa;
    Priprav(mapa, m.oblast.get(), nullptr, obraz);
    mapa.ZobrazCelouOblast();
    mapa.ZobrazitMeritko = true;
    ASSERT_EQ(mapa.Pismo, nullptr);
    mapa.Vykresli(nullptr, nullptr, true, 0);
    obraz.Uloz("mapa_meritko.png");
    // The white box in the bottom right corner, with the bar and its label.
    EXPECT_EQ(obraz.Pixel(387, 287), 0xFFFFFFu);
    int tmavych = 0;
    // Black pixels can come from the bar or its text; over 40 of them means that the box was not
    // left blank although the map has no font.
    for (int y = 250; y < 290; ++y)
        for (int x = 250; x < 390; ++x)
            tmavych += obraz.Pixel(x, y) == 0;
    EXPECT_GT(tmavych, 40);
}

TEST(Prekryvy, OtherRegionsAndTheWorldOutline)
{
    VzorovaMapa& v = Vzorova();
    ASSERT_TRUE(v.oblast);
    // A catalogue with the open regions, a region to the north, one to the
    // far east and a header without a number.
    v.oblast->SpoctiHranice();
    // The sample map is shared between tests, so this test builds a catalogue of its own and
    // leaves v.stat as it is.
    TStat stat;
    stat.Obrys.Pridej(14.0, 49.2);
    stat.Obrys.Pridej(16.4, 49.8);
    stat.Obrys.Pridej(18.0, 49.9);
    // The new header's address is returned because the hit test further down compares pointers,
    // not numbers.
    const auto hlavicka = [&](int id, double z, double s, double vy, double j) {
        auto* h = new THlavickaOblasti;
        h->ID = id;
        h->Zapad = z;
        h->Sever = s;
        h->Vychod = vy;
        h->Jih = j;
        stat.VsechnyOblasti.Pridej(h);
        return h;
    };
    // The headers are copied field by field, so both catalogues never hold the same object.
    for (THlavickaOblasti* h : v.stat.VsechnyOblasti)
        hlavicka(h->ID, h->Zapad, h->Sever, h->Vychod, h->Jih);
    // Region 903 stands directly on the northern edge of the open region: the same width, 0.3
    // degrees high, with no gap between them.
    THlavickaOblasti* sever = hlavicka(903, v.oblast->Zapad, v.oblast->Sever + 0.3, v.oblast->Vychod, v.oblast->Sever);
    hlavicka(904, 30, 60, 31, 59);
    // This header has the same box as 903 and is therefore in view. Only its number 0 can keep it
    // out of the records; if it were let in, the count below would be 4.
    hlavicka(0, v.oblast->Zapad, v.oblast->Sever + 0.3, v.oblast->Vychod, v.oblast->Sever);
    stat.SpoctiHranice();

    Obraz obraz(600, 500);
    TMapa mapa;
    Priprav(mapa, v.oblast.get(), &stat, obraz);
    mapa.PrehledOblasti = true;
    mapa.ZobrazCelouOblast();
    mapa.Vykresli(nullptr, nullptr, true, 0);
    obraz.Uloz("mapa_prehled.png");
    // 901, 902 and 903 are recorded; 904 lies beyond the view, 0 is no region.
    ASSERT_EQ(mapa.OblastiMapy.size(), 3u);
    int x, y;
    // The point lies 0.01 degrees north of the shared edge, halfway across, so it falls in 903 and
    // not in the open region. It must be below the top of the picture, or the column scanned next
    // would be empty.
    mapa.SouradniceNaBod((v.oblast->Zapad + v.oblast->Vychod) / 2, v.oblast->Sever + 0.01, x, y);
    ASSERT_GT(y, 0);
    EXPECT_EQ(mapa.NajdiOblast(x, y), sever);
    // The column above the point is scanned from the top of the picture. A hatch leaves gaps, so a
    // few pixels of its colour are enough and a solid run is not expected.
    EXPECT_GT([&] {
        int n = 0;
        for (int yy = 0; yy < y; ++yy)
            n += obraz.Pixel(x, yy) == 32896;
        return n;
    }(), 3);
    // The open region's own area is blank over the hatch of its own headers.
    mapa.SouradniceNaBod(v.oblast->Zapad + 0.001, v.oblast->Jih + 0.001, x, y);
    // One pixel right and up from a point just inside the south-west corner keeps the sample off
    // the region's border.
    EXPECT_EQ(obraz.Pixel(x + 1, y - 1), mapa.BarvaPozadi);

}

namespace {

// A route between two villages of the sample map about 8 km apart, found by
// the route search.
TTrasa* Trasa()
{
    VzorovaMapa& v = Vzorova();
    // The search runs once, at the first call. The static result keeps the route available to the
    // later tests that draw it.
    static TNalezenaTrasa nalezena = [&] {
        TUzel* a = nullptr;
        TUzel* b = nullptr;
        double nejlepsi = 1e9;
        // The first suitable village becomes the start. Each later one is compared by how far its
        // distance from the start is from 8 km: with villages at 5 and 9.5 km the differences are
        // 3 and 1.5, so the second wins.
        for (TUzel* u : v.oblast->Uzly)
            if (u->Dulezitost <= 2 && u->PocetHran() > 0 && !u->Nazev.empty()) {
                if (!a) {
                    a = u;
                    continue;
                }
                const double d = std::abs(Vzdalenost(a->X, a->Y, u->X, u->Y) - 8);
                if (d < nejlepsi) {
                    nejlepsi = d;
                    b = u;
                }
            }
        TUkazateleNaUzly zakazana;
        TUkazateleNaHrany prime;
        return v.oblast->NajdiTrasuMeziUzly(a, b, zakazana, TPodminkyHledani{}, prime);
    }();
    return nalezena.Trasa;
}

// The callback sets the view after the map has its canvas and display settings and before it is
// drawn. The map belongs to the caller and outlives this call, so the pictograms and the font it
// is given are static; locals would leave it with dangling pointers.
void KresliVzorovou(TMapa& mapa, Obraz& obraz, double faktor, const std::function<void()>& pohled)
{
    VzorovaMapa& v = Vzorova();
    static TPiktogramy piktogramy;
    static TPismo pismo;
    Priprav(mapa, v.oblast.get(), &v.stat, obraz, &piktogramy, faktor);
    TZobrazeniMapy z;
    z.PrehledOblasti = true;
    z.ZobrazitMeritko = true;
    z.Pismo = &pismo;
    z.StartTrasy = true;
    mapa.NastavZobrazeni(z);
    pohled();
    mapa.Vykresli(Trasa(), nullptr, true, rezimprekryvu::Vse);
}

}  // namespace

TEST(Vzorova, ThreeScalesWithARoute)
{
    ASSERT_TRUE(Vzorova().oblast);
    TTrasa* trasa = Trasa();
    ASSERT_NE(trasa, nullptr);
    ASSERT_GE(trasa->PocetUzlu(), 3);
    struct Pohled {
        const char* soubor;
        double meritko;
        double faktor;
    };
    for (const Pohled& p : {Pohled{"mapa_vzorova_cela.png", 0, 1}, {"mapa_vzorova_50000.png", 50000, 1},
                            {"mapa_vzorova_10000.png", 10000, 1}, {"mapa_vzorova_50000_144dpi.png", 75000, 1.5},
                            // 1:10 000 on a screen of 144 dpi: 1.5 times the pixels per degree.
                            {"mapa_vzorova_10000_144dpi.png", 10000 / 1.5, 1.5}}) {
        // The canvas grows with the factor, so 1.5 gives 1800 x 1200 pixels at 144 dpi and the
        // picture covers the same physical area.
        const int w = int(1200 * p.faktor), h = int(800 * p.faktor);
        Obraz obraz(w, h, TDruhPlatna::Obrazek, int(96 * p.faktor));
        TMapa mapa;
        KresliVzorovou(mapa, obraz, p.faktor, [&] {
            // A scale of 0 stands for the whole region at whatever scale fits it.
            if (p.meritko == 0) {
                mapa.ZobrazCelouOblast();
                return;
            }
            // The scale is set last, so the one in the table holds whatever the step before it
            // chose.
            mapa.ZobrazTrasu(trasa);
            mapa.NastavMeritko(p.meritko);
        });
        obraz.Uloz(p.soubor);
        // The route's underlay shows beside its paths.
        int podklad = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                podklad += obraz.Pixel(x, y) == mapa.BarvaTrasy;
        EXPECT_GT(podklad, 300) << p.soubor;
        EXPECT_FALSE(mapa.HranyMapy.empty());
    }
}

TEST(Vzorova, PrintedToAPdfPageTheMapStaysVector)
{
    ASSERT_TRUE(Vzorova().oblast);
    const QString soubor = bl::Folders::tempFolder() + "mapa.pdf";
    {
        // The inner block ends the painter and then the printer, in reverse order of their
        // declaration. The PDF is complete only after that, and the tools below read it from the
        // disk.
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(soubor);
        tiskarna.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&tiskarna);
        TPlatno platno(painter, TDruhPlatna::Tiskarna);
        const QRect r = tiskarna.pageLayout().paintRectPixels(tiskarna.resolution());
        TMapa mapa;
        static TPismo pismo;
        // The factor is an integer division: a page 9000 pixels wide gives 4.
        mapa.Inicializuj(Vzorova().oblast.get(), &Vzorova().stat, &platno, nullptr, 0, 0, r.width(), r.height(), 10,
                         r.width() / 2000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        TZobrazeniMapy z;
        z.ZobrazitMeritko = true;
        z.Pismo = &pismo;
        mapa.NastavZobrazeni(z);
        EXPECT_EQ(mapa.BarvaPozadi, 0xFFFFFFu);
        mapa.ZobrazTrasu(Trasa());
        mapa.NastavMeritko(50000);
        mapa.Vykresli(Trasa(), nullptr, true, 0);
    }
    QProcess obrazky;
    obrazky.start("pdfimages", {"-list", soubor});
    ASSERT_TRUE(obrazky.waitForFinished(20000));
    const QStringList radky = QString::fromUtf8(obrazky.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // pdfimages prints two heading lines even when it finds nothing, so exactly two lines mean a
    // page without bitmaps.
    EXPECT_EQ(radky.size(), 2) << "the page holds a picture:\n" << radky.join('\n').toStdString();

    QProcess text;
    text.start("pdftotext", {soubor, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString obsah = QString::fromUtf8(text.readAllStandardOutput());
    // The scale bar's unit can be read back only if its label was written as text and not as a
    // picture.
    EXPECT_TRUE(obsah.contains(" km") || obsah.contains(" m")) << obsah.toStdString();
    // Paths are drawn as lines: the page's content is far smaller than a
    // bitmap of the page would be.
    EXPECT_LT(QFileInfo(soubor).size(), 4'000'000);
}
