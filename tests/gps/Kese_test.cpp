// Geocache files: reading LOC and the geocache GPX, the kinds, what we
// write and that it reads back here and in gpsbabel.
#include <gtest/gtest.h>

#include "GpsTest.h"
#include "gps/Kese.h"
#include "gps/Soubory.h"

namespace {

// Two caches: the first has eight decimals, markup characters in its title, a type and a link; the
// second has neither type nor link.
const char* const Loc = R"(<?xml version="1.0" encoding="UTF-8"?>
<loc version="1.0" src="Groundspeak">
<waypoint>
  <name id="GC1A2B3"><![CDATA[Hrad & zámek <Veveří>]]></name>
  <coord lat="49.12345678" lon="16.4"/>
  <type>Geocache</type>
  <link text="Cache Details">http://www.geocaching.com/seek/cache_details.aspx?wp=GC1A2B3</link>
</waypoint>
<waypoint>
  <name id="GC2"><![CDATA[Druhá]]></name>
  <coord lat="49.5" lon="16.5"/>
</waypoint>
</loc>
)";

}  // namespace

TEST(Kese, LocGivesCachesOfKindOneWithTheirIdsAndTitles)
{
    // The second argument names the format: true for LOC, false for the geocache GPX.
    const TKeseSouboru k = CtiKese(Loc, true);
    ASSERT_EQ(k.Kese.size(), 2u);
    const TWpt& a = *k.Kese[0];
    EXPECT_EQ(a.Nazev, "GC1A2B3");
    // The name comes from the id attribute and the description from the CDATA title, where & and <
    // stand for themselves.
    EXPECT_EQ(a.Popis, "Hrad & zámek <Veveří>");
    EXPECT_EQ(a.Druh, 1);
    // Kept to six decimals: 49.12345678 becomes 49.123457.
    EXPECT_DOUBLE_EQ(a.Y, 49.123457);
    EXPECT_DOUBLE_EQ(a.X, 16.4);
    EXPECT_EQ(a.Odkaz, "http://www.geocaching.com/seek/cache_details.aspx?wp=GC1A2B3");
    // A LOC cache without a link keeps none.
    EXPECT_EQ(k.Kese[1]->Odkaz, "");
    EXPECT_TRUE(k.ChybnaCisla.empty());
}

TEST(Kese, GpxTakesOnlyGeocacheSymbolsAndChoosesNameAndDescription)
{
    // The symbol decides what is a cache, in upper or lower case and with "Found" behind it; the
    // third waypoint's "Waypoint" leaves it out, so three of the four remain.
    const char* gpx = R"(<gpx version="1.0"><wpt lat="50" lon="15"><name>GC1</name><desc>Title</desc><cmt>Hint</cmt>
<sym>Geocache Found</sym><type>Geocache|Traditional Cache</type><url>https://example.org/a?b=1&amp;c=2</url></wpt>
<wpt lat="50.1" lon="15.1"><name>GC2</name><desc>Title 2</desc><cmt></cmt><sym>Geocache</sym>
<type>Geocache|GPS Adventures Exhibit</type></wpt>
<wpt lat="50.2" lon="15.2"><name>WP</name><sym>Waypoint</sym></wpt>
<wpt lat="50.3" lon="15.3"><name>GC&amp;3 ü</name><desc>Same</desc><cmt>Same</cmt><sym>geocache</sym><type>Geocache</type></wpt>
</gpx>)";
    const TKeseSouboru k = CtiKese(gpx, false);
    ASSERT_EQ(k.Kese.size(), 3u);
    // A comment that says something else: the title is the name, the hint the description.
    EXPECT_EQ(k.Kese[0]->Nazev, "Title");
    EXPECT_EQ(k.Kese[0]->Popis, "Hint");
    EXPECT_EQ(k.Kese[0]->Druh, 2);
    EXPECT_EQ(IkonaKese(k.Kese[0]->Druh), 147);
    EXPECT_EQ(k.Kese[0]->Odkaz, "https://example.org/a?b=1&c=2");
    // An empty comment adds nothing, so name and description stay as the file has them.
    EXPECT_EQ(k.Kese[1]->Nazev, "GC2");
    EXPECT_EQ(k.Kese[1]->Popis, "Title 2");
    EXPECT_EQ(k.Kese[1]->Druh, 11);
    // Without a link: the cache-details page, the code percent-encoded.
    EXPECT_EQ(k.Kese[2]->Druh, 1);
    EXPECT_EQ(IkonaKese(1), 83);
    // The code is the decoded name "GC&3 ü": the ampersand becomes %26, the blank %20 and the ü
    // its two UTF-8 bytes, %C3%BC.
    EXPECT_EQ(k.Kese[2]->Odkaz, "https://www.geocaching.com/seek/cache_details.aspx?wp=GC%263%20%C3%BC");
}

TEST(Kese, ACacheLiesAtItsOwnWaypointWhateverItsLogsSay)
{
    // As geocaching.com hands out a cache with its logs: a finder's log may
    // carry the coordinates where the finder stood, or a number that is none.
    const char* gpx = R"(<?xml version="1.0" encoding="utf-8"?>
<gpx xmlns="http://www.topografix.com/GPX/1/0" version="1.0" creator="Groundspeak Pocket Query">
  <wpt lat="49.195" lon="16.608">
    <name>GC1ABCD</name><desc>Špilberk by Kačer, Traditional Cache (1.5/2)</desc>
    <sym>Geocache</sym><type>Geocache|Traditional Cache</type>
    <groundspeak:cache id="12345" available="True" archived="False" xmlns:groundspeak="http://www.groundspeak.com/cache/1/0/1">
      <groundspeak:name>Špilberk</groundspeak:name>
      <groundspeak:logs>
        <groundspeak:log id="1"><groundspeak:type>Found it</groundspeak:type>
          <groundspeak:log_wpt lat="49.8" lon="17.4"/>
          <groundspeak:text encoded="False">Na druhý pokus.</groundspeak:text></groundspeak:log>
        <groundspeak:log id="2"><groundspeak:type>Write note</groundspeak:type>
          <groundspeak:log_wpt lat="N 49° 11.700" lon="E 016° 36.480"/></groundspeak:log>
      </groundspeak:logs>
    </groundspeak:cache>
  </wpt>
  <wpt lat="49.2" lon="16.61"><name>GC2</name><sym>Geocache</sym></wpt>
</gpx>)";
    // If the nested log_wpt elements counted, the first would move the cache to 49.8, 17.4 and the
    // second would put its degree text into ChybnaCisla. The cache that follows shows that the
    // reader is back in order once the nested elements have closed.
    const TKeseSouboru k = CtiKese(gpx, false);
    ASSERT_EQ(k.Kese.size(), 2u);
    EXPECT_DOUBLE_EQ(k.Kese[0]->Y, 49.195);
    EXPECT_DOUBLE_EQ(k.Kese[0]->X, 16.608);
    EXPECT_DOUBLE_EQ(k.Kese[1]->Y, 49.2);
    EXPECT_DOUBLE_EQ(k.Kese[1]->X, 16.61);
    EXPECT_TRUE(k.ChybnaCisla.empty());
    EXPECT_TRUE(k.Vysledek);
    EXPECT_EQ(k.Vysledek.Duvod, TDuvodCteni::Zadny);

    // LOC: the position is the "coord" element's, not another element's.
    const TKeseSouboru l = CtiKese(R"(<loc><waypoint><name id="GC9"><![CDATA[x]]></name>
<coord lat="49.5" lon="16.5"/><note lat="50.5" lon="17.5"/></waypoint></loc>)", true);
    ASSERT_EQ(l.Kese.size(), 1u);
    // The note comes after coord, so a reader keeping the last lat and lon it saw would give 50.5
    // and 17.5.
    EXPECT_DOUBLE_EQ(l.Kese[0]->Y, 49.5);
    EXPECT_DOUBLE_EQ(l.Kese[0]->X, 16.5);
}

TEST(Kese, KindsByTypeTextWithoutRegardToCase)
{
    // The whole phrase is needed: "Traditional" without "Cache" falls back to kind 1, as does an
    // empty type. "Mega-Event Cache" contains "Event Cache", so the longer phrase must win.
    const std::pair<const char*, int> pripady[] = {
        {"Geocache|Traditional Cache", 2}, {"GEOCACHE|MULTI-CACHE", 3}, {"geocache|unknown cache", 4},
        {"Geocache|Letterbox Hybrid", 5},  {"Geocache|Wherigo Cache", 6}, {"Geocache|Event Cache", 7},
        {"Geocache|Mega-Event Cache", 8},  {"Geocache|Cache In Trash Out Event", 9}, {"Geocache|Earthcache", 10},
        {"Geocache|GPS Adventures Exhibit", 11}, {"Geocache|Virtual Cache", 12}, {"Geocache|Webcam Cache", 13},
        {"Geocache|Locationless (Reverse) Cache", 14}, {"Geocache", 1}, {"", 1}, {"Geocache|Traditional", 1}};
    for (const auto& [typ, druh] : pripady) {
        EXPECT_EQ(DruhKese(typ), druh) << typ;
        // Kinds 2 to 14 have consecutive icons, 147 to 159; kind 1 stands apart with 83, not 146.
        EXPECT_EQ(IkonaKese(druh), druh == 1 ? 83 : 145 + druh) << typ;
    }
}

TEST(Kese, ABadNumberSkipsItsCacheOnly)
{
    const char* loc = R"(<loc><waypoint><name id="A"><![CDATA[a]]></name><coord lat="49,5" lon="16"/></waypoint>
<waypoint><name id="B"><![CDATA[b]]></name><coord lat="49.6" lon="16"/></waypoint>
<waypoint><name id="C"><![CDATA[c]]></name></waypoint></loc>)";
    const TKeseSouboru k = CtiKese(loc, true);
    ASSERT_EQ(k.Kese.size(), 1u);
    EXPECT_EQ(k.Kese[0]->Nazev, "B");
    // The number with a decimal comma is reported as it stood in the file, and reading goes on
    // after it, unlike in the path and place readers. The third cache has no coord, so it is left
    // out without an entry.
    ASSERT_EQ(k.ChybnaCisla.size(), 1u);
    EXPECT_EQ(k.ChybnaCisla[0], "49,5");
}

TEST(Kese, WhatWeWriteIsEscapedAndReadsBack)
{
    TWpt a;
    a.Nazev = "GC\"1\" & <x>";
    a.Popis = "Konec ]]> uvnitř & <b>";
    // A comment that differs from the description would make the GPX reader take the description
    // as the name, so the round trip needs the two equal.
    a.Komentar = a.Popis;
    a.X = 16.123456;
    a.Y = 49.5;
    a.Odkaz = "https://example.org/?a=1&b=2";
    TWpt b;
    b.Nazev = "GC2";
    b.Popis = "Žluťoučký kůň";
    b.X = -0.5;
    b.Y = 51;
    const std::vector<const TWpt*> kese{&a, &b};

    const std::string loc = TextLoc(kese);
    EXPECT_NE(loc.find("<name id=\"GC&quot;1&quot; &amp; &lt;x&gt;\">"), std::string::npos) << loc;
    // A CDATA section cannot hold "]]>", so it is closed after "]]" and a new one is opened before
    // ">"; the reader has to join the two parts again.
    EXPECT_NE(loc.find("]]]]><![CDATA[>"), std::string::npos) << loc;
    EXPECT_NE(loc.find(">https://example.org/?a=1&amp;b=2</link>"), std::string::npos) << loc;
    EXPECT_NE(loc.find("\r\n</waypoint>\r\n"), std::string::npos);

    const TKeseSouboru zLoc = CtiKese(loc, true);
    ASSERT_EQ(zLoc.Kese.size(), 2u);
    const TKeseSouboru zGpx = CtiKese(TextGpxKesi(kese), false);
    ASSERT_EQ(zGpx.Kese.size(), 2u);
    // Both formats have to give back the same values in the same order. No kind is set on a or b,
    // and both come back as kind 1.
    for (const TKeseSouboru* z : {&zLoc, &zGpx})
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(z->Kese[i]->Nazev, kese[i]->Nazev);
            EXPECT_EQ(z->Kese[i]->Popis, kese[i]->Popis);
            EXPECT_DOUBLE_EQ(z->Kese[i]->X, kese[i]->X);
            EXPECT_DOUBLE_EQ(z->Kese[i]->Y, kese[i]->Y);
            EXPECT_EQ(z->Kese[i]->Druh, 1);
        }
    EXPECT_EQ(zLoc.Kese[0]->Odkaz, a.Odkaz);

    // Both are well-formed; the GPX is valid GPX 1.1.
    const std::string slozka = bltest::freshDir("kese_xml").toStdString();
    UlozKese(slozka + "/k.loc", true, kese);
    ASSERT_TRUE(UlozKese(slozka + "/k.gpx", false, kese));
    int kod = 0;
    // xmllint must be installed: the shell gives 127 for a command it cannot find, which fails the
    // check too. Its messages end up in the returned text because spust joins standard error to
    // it.
    const std::string v = gpstest::spust("xmllint --noout '" + slozka + "/k.loc'", kod);
    EXPECT_EQ(kod, 0) << v;
    const std::string g = gpstest::spust(
        "xmllint --noout --schema '" BL_SOURCE_DIR "/tests/gps/gpx11.xsd' '" + slozka + "/k.gpx'", kod);
    EXPECT_EQ(kod, 0) << g;
}

TEST(Kese, GpsbabelReadsOurLocWithTheSameIdsAndCoordinates)
{
    TWpt a;
    a.Nazev = "GC1A2B3";
    a.Popis = "První";
    a.X = 16.654321;
    a.Y = 49.123457;
    TWpt b;
    b.Nazev = "GCZZZ";
    b.Popis = "Druhá";
    b.X = 16.5;
    b.Y = 49.25;
    const std::string soubor = bltest::freshDir("kese_babel").toStdString() + "/kese.loc";
    ASSERT_TRUE(UlozKese(soubor, true, {&a, &b}));
    int kod = 0;
    // gpsbabel reads the file in its geo format, and "-F -" sends the CSV to standard output,
    // where spust collects it.
    const std::string csv = gpstest::spust("gpsbabel -i geo -f '" + soubor + "' -o unicsv -F -", kod);
    ASSERT_EQ(kod, 0) << csv;
    // Latitude comes first and has six decimals, so 49.25 shows as 49.250000; a coordinate changed
    // in the last decimal would not be found.
    EXPECT_NE(csv.find("49.123457,16.654321,\"GC1A2B3\""), std::string::npos) << csv;
    EXPECT_NE(csv.find("49.250000,16.500000,\"GCZZZ\""), std::string::npos) << csv;
}
