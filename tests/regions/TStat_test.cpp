/*
 * Checks how the region catalogue TStat is built from a folder of .obl files, and how it reads
 * world outlines and the region lists of route files. A test writes its input into a fresh folder,
 * either through the real region writer or as hand-made bytes, then scans or reads it and compares
 * lists, bounds and points. The full catalogue, the selection and the overall bounds all come out
 * of NactiHlavicky, so several tests scan first and select afterwards. The selection holds
 * pointers to headers of the full list, which is why scanning again is tested together with it.
 */
#include "model/TData.h"
#include "model/TEntita.h"
#include "regions/TStat.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cfloat>

#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "support/TestSupport.h"

namespace {

std::string slozka(const QString& dir) { return dir.toStdString() + "/"; }

// A region file written by the region writer, with one place.
void ulozOblast(const std::string& slozka, int cislo, const std::string& nazev, double x, double y)
{
    // The ASSERT at the end leaves only this helper, so a failed write is reported but the calling
    // test runs on.
    TOblast o;
    o.ID = cislo;
    o.Nazev = nazev;
    o.NastavSoubor(std::to_string(cislo));
    auto* u = new TUzel;
    u->ID = 1;
    u->Nazev = "Místo";
    u->X = x;
    u->Y = y;
    o.Uzly.VlozPodleNazvu(u);
    ASSERT_TRUE(o.UlozOblast(slozka));
}

// Just a header section: tag, value, 2, ..., the last value ending with 0,
// then the places section byte.
void ulozHlavicku(const std::string& soubor, const std::vector<std::pair<int, std::string>>& pole)
{
    // The fields {0, "200"} and {2, ""} become the bytes 00 00 '2' '0' '0' 02 02 00 01: the
    // leading zero, tag 0 with its value, the separator 02, tag 2 with an empty value, the closing
    // zero and the section byte.
    std::string b(1, '\0');
    for (size_t i = 0; i < pole.size(); ++i) {
        b += char(pole[i].first);
        b += pole[i].second;
        b += i + 1 < pole.size() ? '\2' : '\0';
    }
    b += '\1';
    bltest::writeFileBytes(QString::fromStdString(soubor), b);
}

// The numbers come out in list order, so a comparison with this result checks the order as well as
// the contents.
std::vector<int> cisla(const THlavicky& h)
{
    std::vector<int> v;
    for (const THlavickaOblasti* x : h)
        v.push_back(x->ID);
    return v;
}

TEST(TStat, NewCatalogueIsEmptyWithStartBounds)
{
    TStat s;
    EXPECT_EQ(s.VsechnyOblasti.Pocet(), 0);
    EXPECT_EQ(s.VybraneOblasti.Pocet(), 0);
    EXPECT_EQ(s.Obrys.Pocet(), 0);
    EXPECT_EQ(s.Stopy.Pocet(), 0);
    EXPECT_EQ(s.Waypointy.Pocet(), 0);
    // The start bounds are inverted, west at the largest value and east at the smallest, so any
    // real longitude read later replaces both.
    EXPECT_EQ(s.Zapad, double(FLT_MAX));
    EXPECT_EQ(s.Vychod, -double(FLT_MAX));
    // An empty selection counts as lying within 171 to 199.
    EXPECT_TRUE(s.JenOblasti171Az199());
}

TEST(TStat, RescanListsNamedRegionsAndKeepsTheSelectionValid)
{
    const std::string d = slozka(bltest::freshDir("katalog"));
    ulozOblast(d, 105, "Brno", 16.6, 49.2);
    ulozOblast(d, 106, "Jihlava", 15.6, 49.4);
    ulozOblast(d, 107, "Zlín", 17.7, 49.2);
    ulozHlavicku(d + "200.obl", {{0, "200"}, {2, ""}});  // no name: not listed
    // A number as the file name is not enough: with another extension the file must not be listed.
    bltest::writeFileBytes(QString::fromStdString(d + "108.txt"), "not a region");

    TStat s;
    s.NactiHlavicky(d);
    ASSERT_EQ(cisla(s.VsechnyOblasti), (std::vector<int>{105, 106, 107}));
    const THlavickaOblasti* brno = s.VsechnyOblasti.NajdiOblast(105);
    EXPECT_EQ(brno->Nazev, "Brno");
    EXPECT_EQ(brno->Soubor, "105");
    EXPECT_EQ(brno->PocetMist, 1);
    // The region has a single place at 16.6, so the strict comparisons demand a margin on both
    // sides of it rather than a box of zero width.
    EXPECT_LT(brno->Zapad, 16.6);
    EXPECT_GT(brno->Vychod, 16.6);
    // Jihlava at 15.6 is the westernmost place and Zlín at 17.7 the easternmost, so the overall
    // bounds must equal the bounds of exactly these two headers.
    EXPECT_EQ(s.Zapad, s.VsechnyOblasti.NajdiOblast(106)->Zapad);
    EXPECT_EQ(s.Vychod, s.VsechnyOblasti.NajdiOblast(107)->Vychod);

    // Selected 107 then 105; 105 disappears, 109 is added.
    s.VybraneOblasti.Pridej(s.VsechnyOblasti.NajdiOblast(107));
    s.VybraneOblasti.Pridej(s.VsechnyOblasti.NajdiOblast(105));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(d + "105.obl")));
    ulozOblast(d, 109, "Olomouc", 17.25, 49.6);
    // Scanning the same object again has to drop 105 from both lists and add 109 to the full list
    // only, as nobody selected it.
    s.NactiHlavicky(d);
    EXPECT_EQ(cisla(s.VsechnyOblasti), (std::vector<int>{106, 107, 109}));
    ASSERT_EQ(cisla(s.VybraneOblasti), (std::vector<int>{107}));
    // This compares pointers, not numbers: the selection must refer to the header in the current
    // list, not to one from the earlier scan.
    EXPECT_EQ(s.VybraneOblasti.Prvek(0), s.VsechnyOblasti.NajdiOblast(107));
    EXPECT_EQ(s.VybraneOblasti.Prvek(0)->Nazev, "Zlín");

    // A folder without regions (or one that does not exist) empties everything.
    s.NactiHlavicky(slozka(bltest::freshDir("katalog-prazdny")));
    EXPECT_EQ(s.VsechnyOblasti.Pocet(), 0);
    EXPECT_EQ(s.VybraneOblasti.Pocet(), 0);
    // The bounds must return to their start values too, or the box of the previous folder would
    // survive in an empty catalogue.
    EXPECT_EQ(s.Jih, double(FLT_MAX));
    EXPECT_EQ(s.Sever, -double(FLT_MAX));
    s.NactiHlavicky(d + "neni/");
    EXPECT_EQ(s.VsechnyOblasti.Pocet(), 0);
}

// Regions without places, as the region writer writes them: the catalogue
// lists them under their own numbers and names.
TEST(TStat, RegionsWithoutPlacesAreListedByTheirHeader)
{
    const std::string d = slozka(bltest::freshDir("katalog-bez-mist"));
    {
        TOblast o;
        o.ID = 902;
        o.Nazev = "Jen media";
        o.NastavSoubor("902");
        auto* m = new TData;
        m->ID = 1;
        // Two bytes from position 1 lie within the three-byte stream "xyz" attached below.
        m->Pozice = 1;
        m->Velikost = 2;
        m->Druh = druhDat::LetniFotka;
        m->NazevSouboru = "10.jpg";
        o.Media.Pridej(m);
        o.ProudMedii = std::make_unique<TProudMedii>();
        o.ProudMedii->Pripoj("xyz");
        ASSERT_TRUE(o.UlozOblast(d));
    }
    {
        TOblast o;
        o.ID = 903;
        o.Nazev = "Jen objekty";
        o.NastavSoubor("903");
        auto* e = new TEntita;
        e->ID = 1;
        e->Nazev = "Les";
        e->BodyTvaru->Pridej(16.6, 49.2);
        o.Entity.Pridej(e);
        ASSERT_TRUE(o.UlozOblast(d));
    }
    // The recorder has to exist before the scan, since the test also requires that reading these
    // headers raises no message.
    bl::ScopedMessageRecorder zpravy;
    TStat s;
    s.NactiHlavicky(d);
    EXPECT_TRUE(zpravy.texts().empty());
    ASSERT_EQ(cisla(s.VsechnyOblasti), (std::vector<int>{902, 903}));
    EXPECT_EQ(s.VsechnyOblasti.NajdiOblast(902)->Nazev, "Jen media");
    EXPECT_EQ(s.VsechnyOblasti.NajdiOblast(902)->PocetFotek, 1);
    EXPECT_EQ(s.VsechnyOblasti.NajdiOblast(903)->Nazev, "Jen objekty");
    EXPECT_EQ(s.VsechnyOblasti.NajdiOblast(903)->PocetObjektu, 1);
}

TEST(TStat, BoundsSpanAllHeadersAlsoWestAndSouthOfZero)
{
    struct Pripad {
        // The order matches the header tags 10 to 13 written below; the values are text so that a
        // case can also use a decimal comma.
        std::vector<std::array<std::string, 4>> hlavicky;  // west, north, east, south
        double zapad, sever, vychod, jih;
    };
    // The second case fails if a maximum starts from zero: east would come out as 0 instead of -7
    // and north as 0 instead of -30. In the third, each bound is picked separately: west -3 and
    // north 2 come from the first header, east 1 and south -6 from the second.
    const std::vector<Pripad> pripady = {
        {{{"12", "51", "15", "48.5"}, {"16", "50", "19", "47.7"}}, 12, 51, 19, 47.7},
        // Wholly west of Greenwich and south of the equator.
        {{{"-9,5", "-30", "-7", "-35.25"}}, -9.5, -30, -7, -35.25},
        {{{"-3", "2", "-1", "-4"}, {"-2", "-1", "1", "-6"}}, -3, 2, 1, -6},
    };
    for (size_t i = 0; i < pripady.size(); ++i) {
        // Each case needs its own folder, otherwise headers of the case before would widen the
        // bounds.
        const std::string d = slozka(bltest::freshDir(QString("hranice%1").arg(i)));
        int cislo = 1;
        for (const auto& h : pripady[i].hlavicky) {
            ulozHlavicku(d + std::to_string(cislo) + ".obl",
                         {{0, std::to_string(cislo)}, {2, "Oblast"}, {10, h[0]}, {11, h[1]}, {12, h[2]}, {13, h[3]}});
            ++cislo;
        }
        TStat s;
        s.NactiHlavicky(d);
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(s.Zapad, pripady[i].zapad);
        EXPECT_DOUBLE_EQ(s.Sever, pripady[i].sever);
        EXPECT_DOUBLE_EQ(s.Vychod, pripady[i].vychod);
        EXPECT_DOUBLE_EQ(s.Jih, pripady[i].jih);
    }
}

TEST(TStat, OutlineReadsPairsAndSkipsSeparators)
{
    const QString f = bltest::freshDir("obrys") + "/svet.map";
    // The length 24 is given because the data holds a zero byte, where a plain literal would end.
    // The literal is split after \x03 because the digits that follow would be taken as part of the
    // hex escape.
    bltest::writeFileBytes(f, std::string("14.5\x03" "50,1\x03\x00\x01" "-15\x03" "-0.5\x03" "15\x03", 24));
    TStat s;
    ASSERT_TRUE(s.NactiObrys(f.toStdString()));
    // The last longitude has no latitude and is not kept.
    ASSERT_EQ(s.Obrys.Pocet(), 2);
    EXPECT_EQ(s.Obrys.Bod(0)->X, 14.5);
    EXPECT_EQ(s.Obrys.Bod(0)->Y, 50.1);
    EXPECT_EQ(s.Obrys.Bod(1)->X, -15);
    EXPECT_EQ(s.Obrys.Bod(1)->Y, -0.5);

    TStat chybi;
    EXPECT_FALSE(chybi.NactiObrys(f.toStdString() + ".neni"));
    EXPECT_EQ(chybi.Obrys.Pocet(), 0);
}

TEST(TStat, BrokenOutlineKeepsThePointsBeforeTheFault)
{
    const QString f = bltest::freshDir("obrys-vadny") + "/svet.map";
    // The pair 1, 2 is complete before the fault. The value 4x spoils the second pair, so 3 is
    // dropped with it, and the sound pair 5, 6 behind it is not read either.
    bltest::writeFileBytes(f, std::string("1\x03" "2\x03" "3\x03" "4x\x03" "5\x03" "6\x03"));
    bl::ScopedMessageRecorder zpravy;
    TStat s;
    EXPECT_FALSE(s.NactiObrys(f.toStdString()));
    ASSERT_EQ(s.Obrys.Pocet(), 1);
    EXPECT_EQ(s.Obrys.Bod(0)->Y, 2);
    EXPECT_EQ(zpravy.messages().size(), 1u);
}

TEST(TStat, ShippedWorldOutline)
{
    const std::string data = bltest::readFileBytes(BL_SOURCE_DIR "/data/svet.map");
    ASSERT_FALSE(data.empty());
    TStat s;
    ASSERT_TRUE(s.NactiObrys(BL_SOURCE_DIR "/data/svet.map"));
    ASSERT_GT(s.Obrys.Pocet(), 50000);
    // Every value is a coordinate, and the chain passes through the borders
    // of the Czech Republic (between 12-19 E and 48.5-51 N) many times.
    int cesko = 0;
    for (int i = 0; i < s.Obrys.Pocet(); ++i) {
        const TBod* b = s.Obrys.Bod(i);
        // The check is fatal, so one bad value does not produce a failure for each of the many
        // points after it.
        ASSERT_TRUE(b->X >= -180 && b->X <= 180 && b->Y >= -90 && b->Y <= 90) << i;
        if (b->X > 12 && b->X < 19 && b->Y > 48.5 && b->Y < 51.1)
            ++cesko;
    }
    EXPECT_GT(cesko, 200);

    // Cut short in the middle of a number: the whole points before stay.
    const QString kratky = bltest::freshDir("obrys-kratky") + "/svet.map";
    bltest::writeFileBytes(kratky, data.substr(0, data.size() / 2 + 1));
    TStat t;
    // The return value is left unchecked; what matters is that the points read are an exact
    // beginning of the full outline.
    t.NactiObrys(kratky.toStdString());
    ASSERT_GT(t.Obrys.Pocet(), 0);
    EXPECT_LT(t.Obrys.Pocet(), s.Obrys.Pocet());
    for (int i = 0; i < t.Obrys.Pocet(); ++i)
        ASSERT_TRUE(t.Obrys.Bod(i)->X == s.Obrys.Bod(i)->X && t.Obrys.Bod(i)->Y == s.Obrys.Bod(i)->Y) << i;
}

TEST(TStat, MissingRegionAndRouteFileRegionList)
{
    const std::string d = slozka(bltest::freshDir("chybejici"));
    ulozHlavicku(d + "105.obl", {{0, "105"}, {2, "A"}});
    EXPECT_EQ(TStat::ChybejiciOblast(d, "105;106"), "106");
    EXPECT_EQ(TStat::ChybejiciOblast(d, "105"), "");
    // Empty items between or after semicolons are skipped, not reported as missing regions.
    EXPECT_EQ(TStat::ChybejiciOblast(d, "105;;"), "");

    // Explicit lengths keep the zero bytes, and the literals are split so that the digits after \0
    // do not join the octal escape. The third case differs from the second only in its first byte,
    // which is enough to give an empty list.
    const std::vector<std::pair<std::string, std::string>> soubory = {
        {std::string("\0\0" "101;102\0\1\1\2", 13), "101;102"},
        {std::string("\0\0" "105\0", 6), "105"},
        {std::string("\1\0" "105\0", 6), ""},
        {std::string("\0\0" "10", 4), ""},  // the value never ends
    };
    for (const auto& [obsah, seznam] : soubory) {
        const QString f = bltest::freshDir("trasa") + "/trasa.t";
        bltest::writeFileBytes(f, obsah);
        EXPECT_EQ(TStat::NactiSeznamOblasti(f.toStdString()), seznam) << bltest::hex(obsah);
    }
    EXPECT_EQ(TStat::NactiSeznamOblasti(d + "neni.t"), "");
}

TEST(TStat, OnlyRegions171To199)
{
    const std::string d = slozka(bltest::freshDir("jen171"));
    // Both ends of the range and the nearest number outside each end.
    for (int c : {170, 171, 199, 200})
        ulozHlavicku(d + std::to_string(c) + ".obl", {{0, std::to_string(c)}, {2, "X"}});
    TStat s;
    s.NactiHlavicky(d);
    // One region outside the range is enough to make the answer false, as 170 beside 171 shows.
    const std::vector<std::pair<std::vector<int>, bool>> pripady = {
        {{171, 199}, true}, {{171, 170}, false}, {{200}, false}, {{}, true}};
    for (const auto& [vyber, ocekavano] : pripady) {
        // The same catalogue serves all cases, so without clearing, 170 from the second case would
        // still be selected in the last one.
        s.VybraneOblasti.Vyprazdni();
        for (int c : vyber)
            s.VybraneOblasti.Pridej(s.VsechnyOblasti.NajdiOblast(c));
        EXPECT_EQ(s.JenOblasti171Az199(), ocekavano) << vyber.size();
    }
}

}  // namespace
