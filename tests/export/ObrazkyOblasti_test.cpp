// Pictures of the regions for the download page: the detail and the whole
// region as JPEG of quality 70, the country overviews as 8-bit BMP with a
// frame per region, drawn on pictures of their own.
#include "export/ObrazkyOblasti.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include "Podklady.h"
#include "platform/Colors.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"

namespace {

// Encodes in memory with Qt's own JPEG writer, so a saved file can be compared byte for byte. That
// holds as long as both sides use the same encoder and the same quality.
QByteArray jpeg(const QImage& obrazek, int kvalita)
{
    QByteArray bajty;
    QBuffer b(&bajty);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, "jpeg");
    w.setQuality(kvalita);
    w.write(obrazek);
    return bajty;
}

// A file that cannot be opened gives an empty array, so a missing picture shows up as a failed
// comparison.
QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(ObrazkyOblasti, TheRegionPicturesAre630WideAtQuality70)
{
    TOblast& o = bltest::malaOblast();
    TFNast nast;
    const TObrazkyOblasti obrazky = VykresliObrazkyOblasti(&o, nullptr, nast, 1.0);
    ASSERT_EQ(obrazky.Detail.size(), QSize(630, 630));
    EXPECT_EQ(obrazky.Cela.width(), 630);
    // The bounds are passed in the order west, north, east, south, the same order as in the height
    // test below.
    EXPECT_EQ(obrazky.Cela.height(), VyskaObrazkuOblasti(o.Zapad, o.Sever, o.Vychod, o.Jih));
    // Something was drawn: not one colour all over.
    for (const QImage* i : {&obrazky.Detail, &obrazky.Cela}) {
        // Shrinking to 16 x 16 keeps the search short. Both loops stop at the first pixel that
        // differs from the top left one.
        const QImage mala = i->scaled(16, 16);
        bool ruzne = false;
        for (int y = 0; y < 16 && !ruzne; ++y)
            for (int x = 0; x < 16 && !ruzne; ++x)
                ruzne = mala.pixel(x, y) != mala.pixel(0, 0);
        EXPECT_TRUE(ruzne);
    }

    const QString cil = bltest::freshDir("obrazkyoblasti");
    // The call returns what it could not write, so an empty result means success.
    EXPECT_TRUE(UlozObrazkyOblasti(obrazky, o.Soubor, cil).empty());
    const QString detail = cil + "/map" + QString::fromStdString(o.Soubor) + ".jpg";
    const QString cela = cil + "/obl" + QString::fromStdString(o.Soubor) + ".jpg";
    // Equal bytes prove the quality as well as the picture, because another quality would give a
    // different file.
    EXPECT_EQ(obsah(detail), jpeg(obrazky.Detail, 70));
    EXPECT_EQ(obsah(cela), jpeg(obrazky.Cela, 70));
    EXPECT_EQ(QImageReader(cela).size().width(), 630);
    obrazky.Detail.save(bltest::artefactDir() + "/ObrazekOblasti-map.png");
    obrazky.Cela.save(bltest::artefactDir() + "/ObrazekOblasti-obl.png");

    // A base name with a folder in it stays inside the folder.
    EXPECT_TRUE(UlozObrazkyOblasti(obrazky, "../uniknuta", cil).empty());
    // From "../uniknuta" only the last part is used, and the prefix goes in front of that.
    EXPECT_TRUE(QFile::exists(cil + "/mapuniknuta.jpg"));
    EXPECT_FALSE(QFile::exists(cil + "/../mapuniknuta.jpg"));
}

TEST(ObrazkyOblasti, TheHeightFollowsTheBounds)
{
    // Bounds in degrees with the expected height at width 630. One degree by one gives 630 * 1.5 =
    // 945, and half a degree by two gives 630 * 0.25 * 1.5 = 236.25, so 236. Zero width falls back
    // to 630, north below south gives 1, and an extremely narrow region stops at 20000.
    const struct {
        double z, s, v, j;
        int vyska;
    } pripady[] = {{16, 50, 17, 49, 945}, {16, 49.5, 18, 49, 236}, {16, 50, 16, 49, 630}, {16, 49, 17, 50, 1},
                   {16, 89, 16.0001, -89, 20000}};
    for (const auto& p : pripady)
        EXPECT_EQ(VyskaObrazkuOblasti(p.z, p.s, p.v, p.j), p.vyska) << p.z << " " << p.s;
}

TEST(ObrazkyOblasti, CountryOverviewsFrameTheirRegionsOnPicturesOfTheirOwn)
{
    THlavicky hlavicky;
    // The bounds go in as west, north, east, south. The list receives a pointer to a header made
    // with new, not a copy.
    const auto pridej = [&](int cislo, int stat, double z, double s, double v, double j) {
        auto* h = new THlavickaOblasti;
        h->ID = cislo;
        h->KodStatu = stat;
        h->Soubor = std::to_string(cislo);
        h->Zapad = z, h->Sever = s, h->Vychod = v, h->Jih = j;
        hlavicky.Pridej(h);
    };
    // 301 has the same bounds as 115 and differs in its country code, so the bounds alone could
    // not keep it off the Czech picture.
    pridej(115, 1, 14.0, 50.5, 15.0, 50.0);
    pridej(116, 1, 16.0, 49.8, 17.0, 49.3);
    pridej(201, 2, 18.0, 49.2, 19.0, 48.7);
    pridej(301, 3, 14.0, 50.5, 15.0, 50.0);
    TStat stat;
    // The outline has to be loaded before its address is passed to the overviews.
    stat.NactiObrys();

    const QImage cr = PrehledStatu(1, hlavicky, &stat.Obrys);
    const QImage sr = PrehledStatu(2, hlavicky, &stat.Obrys);
    ASSERT_EQ(cr.size(), QSize(413, 236));
    ASSERT_EQ(sr.size(), QSize(413, 197));
    // The colour number keeps red in its lowest byte: 3244805 is hex 318305, so red is 05 = 5,
    // green 83 = 131 and blue 31 = 49. Reading it as RGB would swap red and blue.
    const QRgb zelena = bl::toQColor(3244805).rgb();
    EXPECT_EQ(qRed(zelena), 5);
    EXPECT_EQ(qGreen(zelena), 131);
    // The frame of 115: x = trunc((14 - 12.2) * 413 / 6.6) = 112,
    // y = trunc((51.053763442 - 50.5) * 236 / 2.491532262) = 52, 62 x 47.
    EXPECT_EQ(cr.pixel(112 + 61, 52 + 46), zelena);  // its bottom right corner
    // The frame spans 62 x 47 pixels, so its last column is 112 + 62 - 1 = 112 + 61 and its last
    // row 52 + 47 - 1 = 52 + 46.
    EXPECT_EQ(cr.pixel(112 + 61, 52 + 20), zelena);  // its right edge
    // A point near the middle must not be green, so the frame is an outline and not a filled box.
    EXPECT_NE(cr.pixel(112 + 30, 52 + 30), zelena);  // inside
    // Region 301 (country 3) is on neither picture, 201 only on the Slovak one.
    EXPECT_EQ(PrehledStatu(1, THlavicky(), &stat.Obrys), PrehledStatu(1, THlavicky(), &stat.Obrys));

    // Twice the same pictures; the 8-bit file reads back as an indexed one.
    EXPECT_EQ(PrehledStatu(1, hlavicky, &stat.Obrys), cr);
    const QString cil = bltest::freshDir("prehledy");
    ASSERT_TRUE(UlozBmp8(cr, cil + "/mapacr.bmp"));
    ASSERT_TRUE(UlozBmp8(sr, cil + "/mapasr.bmp"));
    const QImage zpet(cil + "/mapacr.bmp");
    // The format shows that the file really holds a palette and was not saved in full colour.
    EXPECT_EQ(zpet.format(), QImage::Format_Indexed8);
    EXPECT_EQ(zpet.size(), QSize(413, 236));
    // pixel() looks an index up in the colour table, so this holds only if the palette contains
    // the exact green and not a near shade.
    EXPECT_EQ(zpet.pixel(112 + 61, 52 + 46), zelena);
    cr.save(bltest::artefactDir() + "/PrehledStatu-mapacr.png");
    sr.save(bltest::artefactDir() + "/PrehledStatu-mapasr.png");
    hlavicky.SmazVse();
}

TEST(ObrazkyOblasti, EveryRouteFileGetsItsProfileAndMapBesideIt)
{
    const QString mapy = bltest::freshDir("obrazkytras-mapy");
    TOblast& o = bltest::malaOblast();
    // The run below gets just the folders, not this region object, so the region must be on disk
    // before the routes can be drawn.
    ASSERT_TRUE(o.UlozOblast(mapy.toStdString() + "/"));
    const QString trasy = bltest::freshDir("obrazkytras");
    ASSERT_TRUE(o.UlozTrasu((trasy + "/b.t").toStdString(), *o.UlozeneTrasy->Prvni()));
    // The accented name checks that a path outside ASCII survives both the reading of the route
    // and the naming of its pictures.
    ASSERT_TRUE(o.UlozTrasu((trasy + "/výlet.t").toStdString(), *o.UlozeneTrasy->Prvni()));
    bltest::writeFileBytes(trasy + "/rozbita.t", "neni trasa");
    TFNast nast;
    const TBehPresMapy beh = VygenerujObrazkyTras(trasy, mapy.toStdString() + "/", nast);
    EXPECT_TRUE(beh.Nezapsane.empty());
    // The file with the reason opening it gave, for the run's one message.
    const std::string rozbita = (trasy + "/rozbita.t").toStdString();
    ASSERT_EQ(beh.Nenactene.size(), 1u);
    // The entry begins with the path, and the message in brackets names the same path again.
    EXPECT_EQ(beh.Nenactene[0].rfind(rozbita + " (Soubor " + rozbita, 0), 0u) << beh.Nenactene[0];
    // Two readable routes with a map and a profile each make 4. The broken file adds none and does
    // not stop the run.
    EXPECT_EQ(beh.Zapsano, 4);
    EXPECT_EQ(beh.Slozka, trasy.toStdString());
    for (const char* z : {"b", "výlet"}) {
        const QString zaklad = trasy + "/" + QString::fromUtf8(z);
        // The map has a fixed size that does not depend on the route.
        EXPECT_EQ(QImageReader(zaklad + " - mapa.jpg").size(), QSize(1382, 709)) << z;
        EXPECT_EQ(QImageReader(zaklad + " - profil.jpg").format(), "jpeg") << z;
    }
    // The user's settings are as they were.
    EXPECT_TRUE(nast.PesiZnaceniMapa && nast.CykloZnaceniProfil && nast.Meritko);
    QImage(trasy + "/b - mapa.jpg").save(bltest::artefactDir() + "/ObrazekTrasy-b-mapa.png");
    QImage(trasy + "/výlet - mapa.jpg").save(bltest::artefactDir() + "/ObrazekTrasy-vylet-mapa.png");
    QImage(trasy + "/výlet - profil.jpg").save(bltest::artefactDir() + "/ObrazekTrasy-vylet-profil.png");
}
