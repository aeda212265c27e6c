// The KML, KMZ and OziExplorer track readers, and the look-up of heights
// that the files do not give.
#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <mutex>

#include "GpsTest.h"
#include "gps/TGpx.h"
#include "platform/ZipArchive.h"
#include "routing/VyskovaSluzba.h"
#include "support/TestServers.h"

namespace {

// Four placemarks with a line and one with a point, hence the 4 routes and 1 waypoint that the KML
// and KMZ tests expect. The names of the document and the folder are there to show that they reach
// no route, and the lower-case placemark that the case of a tag does not matter.
const char* const Kml = R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2">
<Document id="d"><name>Document name</name>
  <Folder><name>Folder</name>
  <Placemark id="x"><name>A &amp; B</name>
    <LineString><coordinates>
      -14.1234567,50.1,305.5
      -14.2,50.2,0
      -14.3,50.3
    </coordinates></LineString>
  </Placemark>
  <Placemark><LineString><coordinates>16.1,49.1,1 16.2,49.2,2 16.3,49.3,3</coordinates></LineString></Placemark>
  <Placemark><name>Chata</name><Point><coordinates>15.5,-49.1234565,512</coordinates></Point></Placemark>
  <placemark><name>Bad</name><linestring><coordinates>
    15.1,49.1,0 15.x,49.2,0 15.3,49.3,0,0 15.4,,0 15.5,  49.5,  0 200,49.6,0 15.7,49.7,0
  </coordinates></linestring></placemark>
  <Placemark><name>Empty</name><LineString><coordinates></coordinates></LineString></Placemark>
  </Folder>
</Document>
</kml>)";

// Puts the six header lines of a track file before the given point lines. The sixth line stays at
// 3 whatever follows: the first PLT test gets five points out of its lines, so the reader does not
// stop at that number.
std::string plt(const std::string& radky)
{
    return "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
           "0,2,255,Track ,0,0,2,8421376\r\n3\r\n" + radky;
}

}  // namespace

TEST(CteniKml, PlacemarksGiveRoutesAndWaypoints)
{
    TGpx g;
    ASSERT_TRUE(g.NactiKml(gpstest::soubor("a.kml", Kml)));
    // Lines of a KML file become routes in Trasy, never recorded tracks in Stopy.
    EXPECT_EQ(g.Stopy->Pocet(), 0);
    ASSERT_EQ(g.Trasy->Pocet(), 4);

    // A placemark with an id; signs kept; two-part tuples; rounded to 6 decimals.
    const TTrack& a = *g.Trasy->Prvek(0);
    EXPECT_EQ(a.Nazev, "A & B");
    EXPECT_TRUE(a.Soubor.empty());
    ASSERT_EQ(a.Body.Pocet(), 3);
    EXPECT_EQ(a.Body.Prvek(0)->X, -14.123457);
    EXPECT_EQ(a.Body.Prvek(0)->Y, 50.1);
    // Heights are rounded to whole metres, 305.5 to 306.
    EXPECT_EQ(a.Body.Prvek(0)->Vyska, 306);
    EXPECT_EQ(a.Body.Prvek(1)->Vyska, 0);
    EXPECT_EQ(a.Body.Prvek(2)->X, -14.3);
    EXPECT_EQ(a.Body.Prvek(2)->Y, 50.3);

    // An unnamed placemark does not inherit the name before it; no blank
    // before the closing tag still ends the last tuple.
    const TTrack& b = *g.Trasy->Prvek(1);
    EXPECT_EQ(b.Nazev, "");
    ASSERT_EQ(b.Body.Pocet(), 3);
    EXPECT_EQ(b.Body.Prvek(2)->Vyska, 3);

    // Bad tuples are skipped one by one: a letter, four parts, an empty
    // part, a longitude out of range; a blank after a comma is tolerated.
    const TTrack& c = *g.Trasy->Prvek(2);
    EXPECT_EQ(c.Nazev, "Bad");
    // Of the seven tuples 15.1, 15.5 and 15.7 remain. 15.x has a letter, 15.3 has four parts, 15.4
    // has an empty latitude and 200 lies outside the range of longitudes.
    ASSERT_EQ(c.Body.Pocet(), 3);
    EXPECT_EQ(c.Body.Prvek(0)->X, 15.1);
    EXPECT_EQ(c.Body.Prvek(1)->X, 15.5);
    EXPECT_EQ(c.Body.Prvek(1)->Y, 49.5);
    EXPECT_EQ(c.Body.Prvek(2)->X, 15.7);

    // A line without coordinates still gives a route, only with no points in it.
    EXPECT_EQ(g.Trasy->Prvek(3)->Nazev, "Empty");
    EXPECT_EQ(g.Trasy->Prvek(3)->Body.Pocet(), 0);

    ASSERT_EQ(g.Waypointy->Pocet(), 1);
    const TWpt& w = *g.Waypointy->Prvni();
    EXPECT_EQ(w.Nazev, "Chata");
    EXPECT_EQ(w.Y, -49.123457);  // halves away from zero
    EXPECT_EQ(w.Vyska, 512);

    // Without a document element nothing is taken, and the reading says so.
    const TVysledekNacteni bezDokumentu = g.NactiKml(gpstest::soubor(
        "b.kml", "<kml><Placemark><name>P</name><Point><coordinates>1,2</coordinates></Point></Placemark></kml>"));
    EXPECT_FALSE(bezDokumentu);
    EXPECT_EQ(bezDokumentu.Duvod, TDuvodCteni::BezZaznamu);
    // The waypoint of the previous reading is gone: a file that opens but holds nothing usable
    // empties the lists, whereas one that cannot be opened leaves them.
    EXPECT_EQ(g.Waypointy->Pocet(), 0);
}

TEST(CteniKml, KmzReadsItsDocKmlFromMemory)
{
    const QString slozka = bltest::freshDir("kmz");
    const std::string kmz = (slozka + "/a.kmz").toStdString();
    {
        // The archive object lives in its own block, so it is destroyed before the reader opens
        // the same file.
        bl::ZipArchive z;
        ASSERT_TRUE(z.open(kmz, bl::ZipArchive::Mode::Create));
        // Another entry goes in first, so the reader has to find doc.kml by its name and not by
        // its place.
        ASSERT_TRUE(z.add("images/icon.png", "png"));
        ASSERT_TRUE(z.add("doc.kml", Kml));
        ASSERT_TRUE(z.commit());
    }
    TGpx g;
    ASSERT_TRUE(g.NactiKmz(kmz));
    EXPECT_EQ(g.Trasy->Pocet(), 4);
    EXPECT_EQ(g.Waypointy->Pocet(), 1);
    // The archive is still alone in its folder, so nothing was unpacked beside it.
    EXPECT_EQ(QDir(slozka).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"a.kmz"});

    // Only the exact name counts; what is no archive is refused; the lists stay.
    const std::string jina = (slozka + "/b.kmz").toStdString();
    {
        bl::ZipArchive z;
        ASSERT_TRUE(z.open(jina, bl::ZipArchive::Mode::Create));
        ASSERT_TRUE(z.add("DOC.KML", Kml));
        ASSERT_TRUE(z.commit());
    }
    EXPECT_FALSE(g.NactiKmz(jina));
    EXPECT_FALSE(g.NactiKmz(gpstest::soubor("c.kmz", Kml, slozka)));
    EXPECT_FALSE(g.NactiKmz((slozka + "/missing.kmz").toStdString()));
    // These are still the four routes of a.kmz after three refusals: a wrong entry name, a plain
    // KML text under the name c.kmz, and a missing file.
    EXPECT_EQ(g.Trasy->Pocet(), 4);
    EXPECT_TRUE(g.NactiSoubor(kmz));
}

TEST(CteniPlt, SegmentsAltitudesAndDayNumbers)
{
    // Day 41825 is 5 July 2014.
    const std::string radky = "  50.100000,  14.400000,0,  984.2,41825.7500000,05-Jul-14, 6:00:00 PM\r\n"
                              "50.2\t14.5\t0\t-777.0\t41825.76\r\n"
                              "50.25,north,0,10,0\r\n"  // no position: skipped
                              "\r\n"
                              "50.3,14.6,1,1000,41825.8,\r\n"
                              "50.4,14.7,0,0,0\r\n"
                              "-50.5,-14.8,0,-100";  // the last line lacks its line break
    TGpx g;
    ASSERT_TRUE(g.NactiPlt(gpstest::soubor("a.plt", plt(radky))));
    EXPECT_EQ(g.Trasy->Pocet() + g.Waypointy->Pocet(), 0);
    // The flag 1 at 50.3 opens the second track. The first keeps 50.1 and 50.2, since the line
    // with "north" and the blank one add nothing; the second takes 50.3, 50.4 and -50.5.
    ASSERT_EQ(g.Stopy->Pocet(), 2);
    const TTrack& a = *g.Stopy->Prvek(0);
    ASSERT_EQ(a.Body.Pocet(), 2);
    EXPECT_TRUE(a.Nazev.empty());
    EXPECT_EQ(a.Body.Prvek(0)->Y, 50.1);
    EXPECT_EQ(a.Body.Prvek(0)->X, 14.4);
    // Feet become whole metres: 984.2 * 0.3048 is 299.98, so 300.
    EXPECT_EQ(a.Body.Prvek(0)->Vyska, 300);  // 984.2 ft
    EXPECT_EQ(gpstest::mistniCas(a.Body.Prvek(0)->Datum, a.Body.Prvek(0)->Cas), "5.7.2014 18:00:00");
    // The day number splits at the decimal point: 41825 is the date, and .75 of a day is 18:00.
    EXPECT_EQ(a.Body.Prvek(0)->Datum, 41825);
    EXPECT_EQ(a.Body.Prvek(1)->X, 14.5);  // TAB separated
    EXPECT_EQ(a.Body.Prvek(1)->Vyska, 0);  // -777: none

    const TTrack& b = *g.Stopy->Prvek(1);
    ASSERT_EQ(b.Body.Pocet(), 3);
    EXPECT_EQ(b.Body.Prvek(0)->Vyska, 305);  // 1000 ft
    EXPECT_EQ(b.Body.Prvek(1)->Vyska, 0);
    EXPECT_EQ(b.Body.Prvek(1)->Datum, 0);
    EXPECT_EQ(b.Body.Prvek(2)->Y, -50.5);
    EXPECT_EQ(b.Body.Prvek(2)->X, -14.8);
    // The -100 ft of the last line are expected as 0, not as -30 m.
    EXPECT_EQ(b.Body.Prvek(2)->Vyska, 0);

    // The first point starts a track whatever its flag: 0, 0, 1 gives 2 and 1.
    ASSERT_TRUE(g.NactiPlt(gpstest::soubor("b.plt", plt("1,2,0,0,0\n1,3,0,0,0\n1,4,1,0,0\n"))));
    ASSERT_EQ(g.Stopy->Pocet(), 2);
    EXPECT_EQ(g.Stopy->Prvek(0)->Body.Pocet(), 2);
    EXPECT_EQ(g.Stopy->Prvek(1)->Body.Pocet(), 1);
    EXPECT_FALSE(g.NactiPlt("/nonexistent/x.plt"));
    EXPECT_EQ(g.Stopy->Pocet(), 2);
}

TEST(CteniGps, MissingHeightsAreLookedUpOnlyWhenTheServiceIsConfigured)
{
    // Guards dotazy, which the server's handler fills and the test reads at the end.
    std::mutex mutex;
    std::vector<std::string> dotazy;
    bltest::TestServer server(
        [&](const bltest::TestRequest& r) {
            std::lock_guard lock(mutex);
            dotazy.push_back(r.query);
            // The places in a query are separated by '|', so there is one more place than
            // separators.
            const size_t mist = size_t(std::count(r.query.begin(), r.query.end(), '|')) + 1;
            std::string xml = "<ElevationResponse><status>OK</status>";
            // The answers run 400.4, 401.4, 402.4 in the order of the places. The rounded height
            // of a point therefore tells which place in the request it had.
            for (size_t i = 0; i < mist; ++i)
                xml += "<result><elevation>" + std::to_string(400 + i) + ".4</elevation></result>";
            return bltest::TestResponse{200, xml + "</ElevationResponse>"};
        },
        bltest::TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    TVyskovaSluzba sluzba;
    sluzba.Adresa = server.baseUrl();
    sluzba.Klic = "k";
    // The test server speaks TLS with a certificate of the tests' own, so the client needs the
    // matching authority file.
    sluzba.CASoubor = bltest::TestCertificates::get().caFile.toStdString();

    // Three places of this file are asked about: the empty height, the blank one and the waypoint,
    // in that order, which gives 400, 401 and 402. The height 300 is kept, and "x" stays at 0
    // without a question.
    const std::string gpx = gpstest::soubor("h.gpx", R"(<gpx><trk><trkseg>
<trkpt lat="50" lon="14"><ele>300</ele></trkpt>
<trkpt lat="50.1" lon="14"></trkpt>
<trkpt lat="50.2" lon="14"><ele>x</ele></trkpt>
<trkpt lat="50.3" lon="14"><ele> </ele></trkpt>
</trkseg></trk><wpt lat="49" lon="15"/></gpx>)");
    const std::string kml = gpstest::soubor("h.kml", "<kml><Document><Placemark><LineString><coordinates>14,50,300 14,50.1,0 14,50.2</coordinates></LineString></Placemark></Document></kml>");
    const std::string plt1 = gpstest::soubor("h.plt", plt("50,14,1,984.2,0\n50.1,14,0,-777,0\n50.2,14,0,0,0\n"));

    const TVyskovaSluzba* bezSluzby = nullptr;
    // The null pointer has a type of its own and the address is cast to const because the braces
    // need one common type for the loop.
    for (const TVyskovaSluzba* s : {bezSluzby, static_cast<const TVyskovaSluzba*>(&sluzba)}) {
        SCOPED_TRACE(s ? "configured" : "no service");
        TGpx g;
        ASSERT_TRUE(g.NactiGpx(gpx, s));
        const TTrack& t = *g.Stopy->Prvni();
        EXPECT_EQ(t.Body.Prvek(0)->Vyska, 300);
        EXPECT_EQ(t.Body.Prvek(1)->Vyska, s ? 400 : 0);
        EXPECT_EQ(t.Body.Prvek(2)->Vyska, 0);  // not a number: not looked up
        EXPECT_EQ(t.Body.Prvek(3)->Vyska, s ? 401 : 0);
        EXPECT_EQ(g.Waypointy->Prvni()->Vyska, s ? 402 : 0);

        ASSERT_TRUE(g.NactiKml(kml, s));
        const TTrack& k = *g.Trasy->Prvni();
        EXPECT_EQ(k.Body.Prvek(0)->Vyska, 300);
        EXPECT_EQ(k.Body.Prvek(1)->Vyska, s ? 400 : 0);
        EXPECT_EQ(k.Body.Prvek(2)->Vyska, s ? 401 : 0);

        ASSERT_TRUE(g.NactiPlt(plt1, s));
        const TTrack& p = *g.Stopy->Prvni();
        EXPECT_EQ(p.Body.Prvek(0)->Vyska, 300);
        EXPECT_EQ(p.Body.Prvek(1)->Vyska, s ? 400 : 0);
        EXPECT_EQ(p.Body.Prvek(2)->Vyska, s ? 401 : 0);
    }
    // One request per file, none without the service or with an empty address.
    TVyskovaSluzba prazdna = sluzba;
    prazdna.Adresa.clear();
    TGpx g;
    ASSERT_TRUE(g.NactiGpx(gpx, &prazdna));
    std::lock_guard lock(mutex);
    // The three files read with the service make one request apiece, also where a file has several
    // gaps. The round without the service and the empty address add none.
    EXPECT_EQ(dotazy.size(), 3u);
}

TEST(CteniGps, FilesCutOffAtAnyByteReadWhatTheyHold)
{
    // Every prefix of a file, as a copy broken off or a download cut short
    // leaves it: no reader crashes, and the points grow with the prefix.
    const std::string plt1 = plt("50,14,1,0,0\n50.1,14.1,0,0,0\n50.2,14.2,1,10,41825.5\n");
    // Two readers with the same signature go through one loop. CtiGpx also takes a file name, so
    // it has its own loop below.
    const struct {
        const char* nazev;
        std::string obsah;
        TVysledekNacteni (TGpx::*cti)(std::string_view, const TVyskovaSluzba*);
    } soubory[] = {{"kml", Kml, &TGpx::CtiKml}, {"plt", plt1, &TGpx::CtiPlt}};
    for (const auto& s : soubory) {
        SCOPED_TRACE(s.nazev);
        int predchozi = 0;
        // n runs from the empty text to the whole file. A fresh TGpx for each length keeps points
        // of the previous prefix out of the count.
        for (size_t n = 0; n <= s.obsah.size(); ++n) {
            TGpx g;
            (g.*s.cti)(std::string_view(s.obsah).substr(0, n), nullptr);
            int bodu = g.Waypointy->Pocet();
            for (const TTracks* l : {g.Stopy.get(), g.Trasy.get()})
                for (const TTrack* t : *l)
                    bodu += t->Body.Pocet();
            // Neighbouring lengths are compared, so the count may fall by one point at a single
            // step but not by two.
            EXPECT_GE(bodu + 1, predchozi) << n;  // a number cut short may lose its point
            predchozi = bodu;
        }
        // The last value belongs to the whole file. Without this check a reader that returned no
        // points would pass.
        EXPECT_GE(predchozi, 3);
    }
    const std::string gpx = bltest::readFileBytes(QString::fromStdString(gpstest::soubor("x.gpx", R"(<gpx><wpt lat="1" lon="2"><name>W &amp; V</name></wpt>
<trk><name>T</name><trkseg><trkpt lat="50" lon="14"><ele>1</ele><time>2014-07-05T06:30:00Z</time></trkpt>
<trkpt lat="50.1" lon="14.1"/><trkpt lat="50.2" lon="14.2"><![CDATA[x]]></trkpt></trkseg></trk></gpx>)")));
    for (size_t n = 0; n <= gpx.size(); ++n) {
        TGpx g;
        g.CtiGpx(std::string_view(gpx).substr(0, n), "x.gpx", nullptr);
        // The whole file holds one waypoint and one track, so a cut may lose one of them but must
        // not make a second out of a half-read element.
        ASSERT_LE(g.Waypointy->Pocet(), 1) << n;
        ASSERT_LE(g.Stopy->Pocet(), 1) << n;
    }
}
