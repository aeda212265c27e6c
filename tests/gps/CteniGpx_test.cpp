// The GPX reader over small files: what it takes, how it maps times and
// texts, and how one bad value costs only itself.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QDir>

#include "GpsTest.h"
#include "gps/TGpx.h"

namespace {

const char* const Gpx11 = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="Some &amp; Other" xmlns="http://www.topografix.com/GPX/1/1"
     xmlns:gpxtpx="http://www.garmin.com/xmlschemas/TrackPointExtension/v1">
  <metadata><name>Metadata name</name><time>2014-07-05T06:00:00Z</time></metadata>
  <wpt lat="50.12345678" lon='14.5'><ele>300</ele><time>2014-07-05T23:30:00Z</time>
    <name>Hrad &amp; zámek &#382;&#x17E; &lt;b&gt;</name><cmt>Vstup zdarma</cmt><desc>ignored</desc></wpt>
  <wpt lat="50.2" lon="14.6"/>
  <trk>
    <name>Okruh &amp; zpět</name><cmt>track comment is ignored</cmt>
    <trkseg>
      <trkpt lat="50.1" lon="14.4"><ele>250.5</ele><time>2014-07-05T06:30:00Z</time>
        <name>Start AT&amp;T</name><cmt>a &lt; b</cmt>
        <extensions><gpxtpx:TrackPointExtension><gpxtpx:hr>120</gpxtpx:hr></gpxtpx:TrackPointExtension></extensions>
      </trkpt>
      <trkpt lat="50.12345678" lon="14.41"><ele></ele><time>2014-01-05T06:30:00Z</time></trkpt>
      <trkpt lat="50.2" lon = "14.42" />
    </trkseg>
    <trkseg>
      <TRKPT LAT="50.3" LON="14.43"><ELE>abc</ELE><time>2014-07-05T08:30:00+02:00</time></TRKPT>
      <gpx:trkpt lat="1" lon="1"></gpx:trkpt>
      <trkpt lat="north" lon="14.44"><name>bad</name></trkpt>
      <trkpt lon="14.45"><name>no latitude</name></trkpt>
      <trkpt lat="50.4" lon="14.46"><time>yesterday</time></trkpt>
    </trkseg>
  </trk>
  <trk><name>empty</name></trk>
  <rte><name>Route</name>
    <rtept lat="49.5" lon="-12.25"><name>R1</name></rtept>
    <rtept lat="49.6" lon="-12.5"/>
  </rte>
</gpx>
)";

}  // namespace

TEST(CteniGpx, Gpx11TracksRoutesAndWaypoints)
{
    TGpx g;
    g.Nazev = "set by the caller";
    ASSERT_TRUE(g.NactiGpx(gpstest::soubor("okruh.gpx", Gpx11)));
    EXPECT_EQ(g.Nazev, "set by the caller");

    // Both segments form one track; the empty track is not added.
    ASSERT_EQ(g.Stopy->Pocet(), 1);
    const TTrack& t = *g.Stopy->Prvni();
    EXPECT_EQ(t.Nazev, "Okruh & zpět");
    EXPECT_EQ(t.Soubor, "okruh.gpx");
    // The point with a prefixed tag, the two without a valid latitude are
    // skipped; the rest of the file reads.
    ASSERT_EQ(t.Body.Pocet(), 5);
    const TPlt& a = *t.Body.Prvek(0);
    EXPECT_EQ(a.Y, 50.1);
    EXPECT_EQ(a.X, 14.4);
    EXPECT_EQ(a.Vyska, 251);
    EXPECT_EQ(a.Nazev, "Start AT&T");
    EXPECT_EQ(a.Komentar, "a < b");
    EXPECT_EQ(gpstest::mistniCas(a.Datum, a.Cas), "5.7.2014 08:30:00");  // summer time
    const TPlt& b = *t.Body.Prvek(1);
    EXPECT_EQ(b.Y, 50.12345678);  // track points keep every decimal
    EXPECT_EQ(b.Vyska, 0);
    EXPECT_EQ(gpstest::mistniCas(b.Datum, b.Cas), "5.1.2014 07:30:00");  // standard time
    const TPlt& c = *t.Body.Prvek(2);  // self-closing, spaces around "="
    EXPECT_EQ(c.X, 14.42);
    EXPECT_TRUE(c.Nazev.empty());
    EXPECT_EQ(c.Datum, 0);
    const TPlt& d = *t.Body.Prvek(3);  // capitals; a height that is no number
    EXPECT_EQ(d.Y, 50.3);
    EXPECT_EQ(d.Vyska, 0);
    EXPECT_EQ(gpstest::mistniCas(d.Datum, d.Cas), "5.7.2014 08:30:00");  // an offset is honoured
    const TPlt& e = *t.Body.Prvek(4);  // a time that is no time
    EXPECT_EQ(e.Y, 50.4);
    EXPECT_EQ(e.Datum, 0);
    EXPECT_EQ(e.Cas, 0);

    ASSERT_EQ(g.Waypointy->Pocet(), 2);
    const TWpt& w = *g.Waypointy->Prvni();
    EXPECT_EQ(w.Y, 50.123457);  // rounded to 6 decimals
    EXPECT_EQ(w.X, 14.5);
    EXPECT_EQ(w.Vyska, 300);
    EXPECT_EQ(w.Nazev, "Hrad & zámek žž <b>");
    EXPECT_EQ(w.Popis, "Vstup zdarma");
    EXPECT_TRUE(w.Komentar.empty());
    EXPECT_EQ(gpstest::mistniCas(w.Datum, w.Cas), "6.7.2014 01:30:00");  // read like track points
    EXPECT_EQ(g.Waypointy->Prvek(1)->Y, 50.2);

    ASSERT_EQ(g.Trasy->Pocet(), 1);
    const TTrack& r = *g.Trasy->Prvni();
    EXPECT_EQ(r.Nazev, "Route");
    ASSERT_EQ(r.Body.Pocet(), 2);
    EXPECT_EQ(r.Body.Prvek(0)->Nazev, "R1");
    EXPECT_EQ(r.Body.Prvek(1)->X, -12.5);
}

TEST(CteniGpx, Gpx10AndFilesCutShort)
{
    const std::string gpx10 = R"(<?xml version="1.0"?>
<gpx version="1.0" creator="GPSBabel" xmlns="http://www.topografix.com/GPX/1/0">
<time>2014-07-05T06:30:00Z</time>
<trk><name>Old</name><number>1</number>
<trkseg>
<trkpt lat="49.000001" lon="16.5"><ele>200</ele><time>2014-07-05T06:30:00Z</time><course>90</course><speed>5.5</speed></trkpt>
<trkpt lat="49.000002" lon="16.6"><ele>201</ele><time>2014-07-05T06:31:00Z</time></trkpt>
</trkseg></trk></gpx>)";
    TGpx g;
    ASSERT_TRUE(g.NactiGpx(gpstest::soubor("old.gpx", gpx10)));
    ASSERT_EQ(g.Stopy->Pocet(), 1);
    EXPECT_EQ(g.Stopy->Prvni()->Nazev, "Old");

    // Older programs wrote their texts in Windows-1250.
    ASSERT_TRUE(g.NactiGpx(gpstest::soubor("cp.gpx", "<gpx><wpt lat=\"1\" lon=\"2\"><name>Mal\xE1 Ran\xE8 &amp; \x8Aum</name></wpt></gpx>")));
    EXPECT_EQ(g.Waypointy->Prvni()->Nazev, "Malá Ranč & Šum");
    ASSERT_TRUE(g.NactiGpx(gpstest::soubor("old.gpx", gpx10)));
    EXPECT_EQ(g.Stopy->Prvni()->Body.Pocet(), 2);

    // A new track before the previous one was closed drops the unfinished
    // one; a file that ends inside a track (a logger that lost power) keeps
    // what it recorded.
    const std::string useknuty = R"(<gpx><trk><name>A</name><trkseg><trkpt lat="1" lon="2"></trkpt>
<trk><name>B</name><trkseg><trkpt lat="3" lon="4"></trkpt><trkpt lat="5" lon="6"></trkpt><trkpt lat="7" lo)";
    ASSERT_TRUE(g.NactiGpx(gpstest::soubor("cut.gpx", useknuty)));
    ASSERT_EQ(g.Stopy->Pocet(), 1);
    EXPECT_EQ(g.Stopy->Prvni()->Nazev, "B");
    EXPECT_EQ(g.Stopy->Prvni()->Body.Pocet(), 2);
}

TEST(CteniGpx, WhatIsNotAGpxFile)
{
    const QString slozka = bltest::freshDir("gps_not");
    TGpx g;
    // Lists of an earlier file stay when the next one cannot be opened, and
    // the file layer says why.
    ASSERT_TRUE(g.NactiGpx(gpstest::soubor("a.gpx", "<gpx><wpt lat=\"1\" lon=\"2\"/></gpx>", slozka)));
    ASSERT_EQ(g.Waypointy->Pocet(), 1);
    const TVysledekNacteni chybi = g.NactiGpx((slozka + "/missing.gpx").toStdString());
    EXPECT_FALSE(chybi);
    EXPECT_EQ(chybi.Duvod, TDuvodCteni::Soubor);
    EXPECT_EQ(chybi.Chyba, (slozka + "/missing.gpx: ").toStdString() + std::strerror(ENOENT));
    QDir(slozka).mkdir("folder.gpx");
    const TVysledekNacteni slozkou = g.NactiGpx((slozka + "/folder.gpx").toStdString());
    EXPECT_FALSE(slozkou);
    EXPECT_NE(slozkou.Chyba.find("not a regular file"), std::string::npos) << slozkou.Chyba;
    EXPECT_EQ(g.Waypointy->Pocet(), 1);

    // No gpx element, binary noise, an empty GPX: nothing read, and no success.
    for (const std::string& obsah : {std::string("<trk><trkpt lat=\"1\" lon=\"2\"/></trk>"),
                                    std::string("\x00\xff<<<>>\"\x01<gpx", 13), std::string("<gpx></gpx>")}) {
        const TVysledekNacteni v = g.NactiGpx(gpstest::soubor("b.gpx", obsah, slozka));
        EXPECT_FALSE(v);
        EXPECT_EQ(g.Stopy->Pocet() + g.Trasy->Pocet() + g.Waypointy->Pocet(), 0);
    }
}
