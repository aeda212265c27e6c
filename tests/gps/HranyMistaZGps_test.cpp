// GPS files read into paths and places of the map model, and all paths of
// a region written as one OziExplorer track.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cmath>

#include <atomic>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "GpsTest.h"
#include "gps/ExportTrasy.h"
#include "gps/HranyZGps.h"
#include "gps/MistaZGps.h"
#include "model/Geometrie.h"
#include "model/TBody.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/ZipArchive.h"
#include "routing/VyskovaSluzba.h"
#include "support/FileFailures.h"
#include "support/TestServers.h"

namespace {

// Paths read, deleted with the list.
struct Hrany {
    TUkazateleNaHrany h;
    // The readers fill the list with paths they create and SmazVse frees them here. Paths on the
    // stack, as in the writing test, must go into a plain TUkazateleNaHrany instead.
    ~Hrany() { h.SmazVse(); }
    THrana& operator[](int i)
    {
        // The list is walked from its start and nothing checks the range, so a test asserts
        // pocet() before it indexes.
        auto it = h.begin();
        std::advance(it, i);
        return **it;
    }
    int pocet() const { return h.Pocet(); }
};
// Places read, freed the same way. The list keeps a cursor: Prvni() sets it to the first place and
// Dalsi() steps on, so the tests call them in that order.
struct Mista {
    TUkazateleNaUzly m;
    ~Mista() { m.SmazVse(); }
};

std::string plt(const std::string& radky)
{
    return "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
           "0,2,255,Track ,0,0,2,8421376\r\n3\r\n" + radky;
}

// Heights in metres (Y) when `vysky` is true, otherwise distances along the path in kilometres
// (X). A point without a height has no entry, so the indexes need not match those of BodyTvaru.
std::vector<double> profil(const THrana& h, bool vysky)
{
    std::vector<double> v;
    for (int i = 0; i < h.BodyProfilu->Pocet(); ++i)
        v.push_back(vysky ? h.BodyProfilu->Bod(i)->Y : h.BodyProfilu->Bod(i)->X);
    return v;
}

const TNazvyKonstant& nazvy()
{
    static const TNazvyKonstant n = VychoziNazvyKonstant();
    return n;
}

}  // namespace

// Segments, heights in feet, Ozi's "no altitude", the step rule and the
// ids; the interior-profile flag drops each path's end heights.
TEST(HranyZGps, AnOziTrackGivesOnePathPerSegment)
{
    // A third field of 1 starts a new path and 0 goes on with the current one, which gives paths
    // of 3, 2 and 2 points. The missing altitude appears in both spellings, -777 and -777.0.
    const std::string obsah = plt(
        "49.000000,16.000000,1,1000,0,,\r\n"
        "49.010000,16.000000,0,-777,0,,\r\n"
        "49.020000,16.000000,0,1100,0,,\r\n"
        "49.100000,16.100000,1,-777.0,0,,\r\n"
        "49.110000,16.100000,0,1200,0,,\r\n"
        "49.200000,16.200000,1,500,0,,\r\n"
        "49.210000,16.200000,0,600,0,,\r\n");
    Hrany h;
    ASSERT_TRUE(CtiHranyZPlt(h.h, obsah, 1, 7, false));
    ASSERT_EQ(h.pocet(), 3);
    EXPECT_EQ(h[0].ID, 7);
    EXPECT_EQ(h[1].ID, 8);
    EXPECT_EQ(h[2].ID, 9);
    ASSERT_EQ(h[0].BodyTvaru->Pocet(), 3);
    EXPECT_DOUBLE_EQ(h[0].BodyTvaru->Bod(2)->Y, 49.02);
    // 1000 ft = 305 m; the point of -777 has no height (no profile point)
    // and counts as 0 m in the steps beside it.
    EXPECT_EQ(profil(h[0], true), (std::vector<double>{305, 335}));
    // Each step is the hypotenuse of ground distance and height difference, both in kilometres.
    // The heights go in unrounded: 1000 ft down to 0 m is 0.3048 and up again to 1100 ft is
    // 0.33528, although the profile shows 305 and 335. The sum is then rounded to whole metres.
    const double k1 = Vzdalenost(16, 49, 16, 49.01), k2 = Vzdalenost(16, 49.01, 16, 49.02);
    const double celkem = std::sqrt(k1 * k1 + 0.3048 * 0.3048) + std::sqrt(k2 * k2 + 0.33528 * 0.33528);
    EXPECT_DOUBLE_EQ(h[0].Delka, double(std::llround(celkem * 1000)) / 1000);
    EXPECT_EQ(profil(h[1], true), (std::vector<double>{366}));

    // The interior-profile flag: the end heights belong to the places.
    Hrany v;
    ASSERT_TRUE(CtiHranyZPlt(v.h, obsah, 1, 0, true));
    // Points 0 and 2 are the ends and lose their heights; the middle point had none, so nothing is
    // left.
    EXPECT_TRUE(profil(v[0], true).empty());
    EXPECT_TRUE(profil(v[2], true).empty()) << "a two-point path keeps no profile point";

    // Header only: no path, and it says so.
    Hrany prazdny;
    const TVysledekNacteni nic = CtiHranyZPlt(prazdny.h, plt(""), 1, 0, false);
    EXPECT_FALSE(nic);
    EXPECT_EQ(nic.Duvod, TDuvodCteni::BezZaznamu);
    // A number that is none ends the reading; the path before it stays.
    Hrany chybny;
    const TVysledekNacteni c =
        CtiHranyZPlt(chybny.h, plt("49.0,16.0,1,0,0\r\n49.0x,16.0,0,0,0\r\n49.2,16.0,1,0,0\r\n"), 1, 0, false);
    EXPECT_TRUE(c);
    EXPECT_EQ(c.Duvod, TDuvodCteni::Useknuty);
    EXPECT_EQ(c.Radek, 8);
    EXPECT_EQ(chybny.pocet(), 1);
}

// The text track's notations, its step column and the flag that starts a
// path; the step on a path's first line still counts for the path before.
TEST(HranyZGps, ATextTrackReadsItsNotationsAndItsStepColumn)
{
    // After the position come two fields, the start flag, the height, another field and the step.
    // DMX gives degrees and minutes, D degrees, DMSX degrees, minutes and seconds, so the place of
    // the flag in the line depends on the notation.
    const std::string obsah =
        "hlavicka\n"
        "1,DMX,49,30.0,18,15.0,x,x,1,300,x,100,\n"
        "2,D,49.6,18.3,x,x,0,-9999,x,250,\n"
        "3,DMSX,49,42,36,18,20,24,x,x,1,320,x,50,\n"
        "4,D,49.8,18.5,x,x,0,330,x,1000,\n"
        "5,D,49.9,18.6,x,x,0,340,x,1000,";  // no line end: no point
    Hrany h;
    ASSERT_TRUE(CtiHranyZTxt(h.h, obsah, 2, 0, false));
    ASSERT_EQ(h.pocet(), 2);
    EXPECT_DOUBLE_EQ(h[0].BodyTvaru->Bod(0)->Y, 49.5);
    EXPECT_DOUBLE_EQ(h[0].BodyTvaru->Bod(0)->X, 18.25);
    // 49 + 42/60 + 36/3600 = 49.71 and 18 + 20/60 + 24/3600 = 18.34.
    EXPECT_DOUBLE_EQ(h[1].BodyTvaru->Bod(0)->Y, 49.71);
    EXPECT_DOUBLE_EQ(h[1].BodyTvaru->Bod(0)->X, 18.34);
    EXPECT_EQ(h[1].BodyTvaru->Pocet(), 2);
    // Steps × 2 / 1000: 0.5 and the 0.1 of the line that starts the second
    // path; the first line's step leads to no point before it.
    EXPECT_DOUBLE_EQ(h[0].Delka, 0.6);
    // 1000 × 2 / 1000 from its second line; the 50 on its first line went to the path before and
    // is not counted twice.
    EXPECT_DOUBLE_EQ(h[1].Delka, 2);
    // -9999 marks a point without a height, so the second point is missing here.
    EXPECT_EQ(profil(h[0], true), (std::vector<double>{300}));
    EXPECT_EQ(profil(h[1], false), (std::vector<double>{0, 2}));
}

// Line strings of placemarks (with attributes too), their signs and
// heights; KMZ read from memory.
TEST(HranyZGps, KmlLineStringsAndTheKmzDocument)
{
    const std::string kml = R"(<kml><Document><Placemark id="a"><LineString><coordinates>
        -14.1,50.1,305.5 -14.2,50.2,0 -14.3,50.3</coordinates></LineString></Placemark>
      <Placemark><LineString><coordinates>16.1,49.1 16.2,49.2,2</coordinates></LineString>
        <LineString><coordinates>16.3,49.3,3</coordinates></LineString></Placemark>
      </Document></kml>)";
    Hrany h;
    ASSERT_TRUE(CtiHranyZKml(h.h, kml, 1, 0, false));
    ASSERT_EQ(h.pocet(), 3);
    ASSERT_EQ(h[0].BodyTvaru->Pocet(), 3);
    EXPECT_DOUBLE_EQ(h[0].BodyTvaru->Bod(2)->X, -14.3) << "the last tuple before the closing tag";
    // 305.5 rounds up to 306. A height of 0 counts as none in KML, unlike in GPX, where an
    // explicit 0 stays in the profile.
    EXPECT_EQ(profil(h[0], true), (std::vector<double>{306}));
    EXPECT_EQ(profil(h[1], true), (std::vector<double>{2}));

    const QString slozka = bltest::freshDir("kmz_hran");
    const std::string kmz = (slozka + "/a.kmz").toStdString();
    {
        // The inner block destroys the archive object before the reader opens the same file.
        bl::ZipArchive z;
        ASSERT_TRUE(z.open(kmz, bl::ZipArchive::Mode::Create));
        ASSERT_TRUE(z.add("doc.kml", kml));
        ASSERT_TRUE(z.commit());
    }
    Hrany k;
    ASSERT_TRUE(NactiHranyZKmz(k.h, kmz, 1, 0, false));
    EXPECT_EQ(k.pocet(), 3);
    EXPECT_TRUE(QDir(slozka).entryList(QDir::Files) == QStringList{"a.kmz"}) << "nothing extracted";
    Hrany zadny;
    EXPECT_FALSE(NactiHranyZKmz(zadny.h, (slozka + "/chybi.kmz").toStdString(), 1, 0, false));
}

// GPX tracks and routes; heights the file lacks come from the elevation
// service; those that do not come leave the profile of every path, while
// a real height of 0 m stays.
TEST(HranyZGps, GpxHeightsThatDidNotComeLeaveEveryPath)
{
    // Set by the test loop and read in the handler, which may run on another thread, hence atomic.
    // Declared before the server, which captures it by reference, so that it outlives it.
    std::atomic<int> odpovedi{2};  // heights the service gives per request
    bltest::TestServer server(
        [&](const bltest::TestRequest&) {
            std::string xml = "<ElevationResponse><status>OK</status>";
            for (int i = 0; i < odpovedi; ++i)
                xml += "<result><elevation>" + std::to_string(400 + i) + "</elevation></result>";
            return bltest::TestResponse(200, xml + "</ElevationResponse>");
        },
        bltest::TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    TVyskovaSluzba sluzba;
    sluzba.Adresa = server.baseUrl();
    sluzba.Klic = "k";
    sluzba.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
    // Three points lack a height: the second of the track and the first two of the route, one
    // without an ele element and one with an empty one.
    const std::string gpx = R"(<gpx><wpt lat="1" lon="2"/>
      <trk><trkseg><trkpt lat="49.1" lon="16.1"><ele>0</ele></trkpt><trkpt lat="49.2" lon="16.2"/></trkseg>
           <trkseg><trkpt lat="49.3" lon="16.3"><ele>300</ele></trkpt></trkseg></trk>
      <rte><rtept lat="49.4" lon="16.4"></rtept><rtept lat="49.5" lon="16.5"><ele></ele></rtept>
           <rtept lat="49.6" lon="16.6"><ele>350.4</ele></rtept></rte></gpx>)";
    struct Pripad {
        const char* nazev;
        const TVyskovaSluzba* sluzba;
        int odpovedi;
        std::vector<double> prvni, druha;
    };
    // The answers 400, 401, 402 fill the gaps in file order over both paths. With three, the track
    // gets 400 and the route 401 and 402; with one, the route's gaps stay open and it keeps just
    // 350.4 rounded to 350.
    const Pripad pripady[] = {
        {"every height came", &sluzba, 3, {0, 400, 300}, {401, 402, 350}},
        {"the last two did not", &sluzba, 1, {0, 400, 300}, {350}},
        {"no service", nullptr, 0, {0, 300}, {350}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        odpovedi = p.odpovedi;
        Hrany h;
        ASSERT_TRUE(CtiHranyZGpx(h.h, gpx, 1, 3, false, p.sluzba));
        ASSERT_EQ(h.pocet(), 2) << "two tracks, consecutive ids; waypoints are no paths";
        EXPECT_EQ(h[0].ID, 3);
        EXPECT_EQ(h[1].ID, 4);
        EXPECT_EQ(h[0].BodyTvaru->Pocet(), 3) << "all segments of a track are one path";
        EXPECT_EQ(profil(h[0], true), p.prvni);
        EXPECT_EQ(profil(h[1], true), p.druha);
    }
    // A GPX of waypoints only: no path, no request.
    const int dotazu = server.requestCount();
    Hrany w;
    EXPECT_FALSE(CtiHranyZGpx(w.h, "<gpx><wpt lat=\"1\" lon=\"2\"/></gpx>", 1, 0, false, &sluzba));
    EXPECT_EQ(server.requestCount(), dotazu);
}

// All paths as one track: read back, one path per path; paths without both
// end places are left out and the point count stays right.
TEST(HranyZGps, AllPathsWrittenAsOneTrackReadBackPathForPath)
{
    // Places and paths live on the stack and the list just points to them. The height 0 of b is
    // one the writer treats as unknown.
    TUzel a, b, c;
    a.X = 16.1, a.Y = 49.1, a.Vyska = 300;
    b.X = 16.2, b.Y = 49.2, b.Vyska = 0;
    c.X = 16.3, c.Y = 49.3, c.Vyska = 350;
    TUkazateleNaHrany hrany;
    THrana ab, bc, bezKonce;
    ab.Uzel1 = &a, ab.Uzel2 = &b;
    ab.BodyTvaru->Pridej(16.15, 49.15);
    bc.Uzel1 = &b, bc.Uzel2 = &c;
    bezKonce.Uzel1 = &a;
    // The path without a second end place goes between the other two, so leaving it out must
    // disturb neither the order nor the count of points.
    for (THrana* h : {&ab, &bezKonce, &bc})
        hrany.Pridej(h);
    const QString slozka = bltest::freshDir("plt_hran");
    int vynechano = 0;
    ASSERT_TRUE(UlozHranyDoPlt(hrany, (slozka + "/vse").toStdString(), &vynechano));
    EXPECT_EQ(vynechano, 1);
    const std::string text = bltest::readFileBytes(slozka + "/vse.plt");
    EXPECT_NE(text.find("\r\n5\r\n"), std::string::npos) << "3 + 2 points";
    EXPECT_NE(text.find("  49.200000,  16.200000,0, -777.0,"), std::string::npos) << "unknown height";
    Hrany zpet;
    ASSERT_TRUE(NactiHranyZPlt(zpet.h, (slozka + "/vse.plt").toStdString(), 1, 0, false));
    ASSERT_EQ(zpet.pocet(), 2);
    EXPECT_EQ(zpet[0].BodyTvaru->Pocet(), 3);
    EXPECT_EQ(zpet[1].BodyTvaru->Pocet(), 2);
    // The -777 written for b gives no profile point; the 350 m of c survive the trip through feet
    // because the reader rounds to whole metres.
    EXPECT_EQ(profil(zpet[1], true), (std::vector<double>{350}));

    // A failed write says so and leaves the old file.
    hrany.OdeberPosledni();
    {
        // The failure lasts until the end of the block, so the write after it works again.
        bltest::ScopedRenameFailure selhani("/vse.plt");
        EXPECT_FALSE(UlozHranyDoPlt(hrany, (slozka + "/vse").toStdString()));
    }
    EXPECT_EQ(bltest::readFileBytes(slozka + "/vse.plt"), text);
    // ".plt" in any case is the extension already.
    ASSERT_TRUE(UlozHranyDoPlt(hrany, (slozka + "/Jina.PLT").toStdString()));
    EXPECT_TRUE(QFile::exists(slozka + "/Jina.PLT"));
}

// The author's notation of the description field and the defaults.
TEST(MistaZGps, WaypointFileItemsAndDefaults)
{
    // One waypoint record: the name is field 2, the description field 11 and the altitude in feet
    // field 15.
    const auto radek = [](const std::string& nazev, const std::string& popis, const std::string& stopy) {
        return "   1," + nazev + ",  49.500000,  16.250000,,0,1,3,0,65535," + popis + ",0,0,0," + stopy +
               ",6,0,17\r\n";
    };
    const std::string hlavicka = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";
    struct Pripad {
        const char* nazev;
        std::string radek;
        // Kind, name, another text and the height as text. A kind of -1 leaves the choice to the
        // file, and an empty height means no default.
        TVychoziMisto vychozi;
        std::string jmeno;
        int druh, dulezitost;
        double vyska;
        bool zobrazit;
    };
    // In "items" the description is split at semicolons: n= replaces the name of field 2, the bare
    // 3 is the importance, v=512 beats the altitude field (1000 ft would be 305 m) and "rozc"
    // names kind 1. With -777 the default height fills in, and without one the height is 0. An
    // empty description gives kind 21 and importance 5.
    const Pripad pripady[] = {
        {"items", radek("Dvur          ", "n=Nový Dvůr;3;v=512;rozc", "1000.0"), {}, "Nový Dvůr", 1, 3, 512, false},
        {"-777 and a default height", radek("Vrch", "vrchol", "-777"), {-1, "", "", "450"}, "Vrch", 39, 5, 450, true},
        {"-777 without one", radek("Vrch", "vrchol", "-777"), {}, "Vrch", 39, 5, 0, true},
        {"v= before the default", radek("A", "v=300", "-777"), {4, "", "", "450"}, "A", 4, 5, 300, false},
        {"feet", radek("A", "", "1000"), {}, "A", 21, 5, 305, false},
        {"default name", radek("", "", "0"), {-1, "Bez jména", "", ""}, "Bez jména", 21, 5, 0, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Mista m;
        std::vector<std::string> zurnal;
        // The table is UTF-8 but the reader takes the waypoint file as cp1250, so the record is
        // converted first; the names it gives back are UTF-8 again.
        ASSERT_TRUE(CtiMistaZWpt(m.m, hlavicka + bl::cp1250::fromUtf8(p.radek), p.vychozi, &zurnal, nazvy()));
        ASSERT_EQ(m.m.Pocet(), 1);
        const TUzel& u = *m.m.Prvni();
        EXPECT_EQ(u.Nazev, p.jmeno);
        EXPECT_EQ(u.TypMista, p.druh);
        EXPECT_EQ(u.Dulezitost, p.dulezitost);
        EXPECT_EQ(u.Vyska, p.vyska);
        EXPECT_EQ(u.ZobrazovatVysku, p.zobrazit);
        EXPECT_DOUBLE_EQ(u.Y, 49.5);
        ASSERT_EQ(zurnal.size(), 1u);
        // The journal line equals the text of the finished place, so the reader has to write it
        // after the last field is set.
        EXPECT_EQ(zurnal[0], "VYTVORENI " + u.UlozDoTextu());
    }
}

// What the waypoint writer makes of names, and what the reader makes of it
// back; sequence numbers from 10000 on are written whole.
TEST(MistaZGps, WaypointsWrittenAndReadBack)
{
    TUkazateleNaUzly mista;
    std::vector<std::unique_ptr<TUzel>> drzene;
    // Sequence numbers start at 1 and are padded to four characters, so the last two places, 10000
    // and 10001, outgrow the column.
    for (int i = 0; i < 10001; ++i) {
        auto u = std::make_unique<TUzel>();
        u->ID = i;
        u->Nazev = i == 0 ? "Tábor, sever" : i == 1 ? "Chata\npod horou" : "";
        u->X = 16.25;
        u->Y = 49.5;
        mista.Pridej(u.get());
        drzene.push_back(std::move(u));
    }
    const std::string text = TextWpt(mista);
    // A comma in the name would split the record, so it is dropped, and the accents go as well.
    // The name is padded to 14 characters; the description repeats it with padding of its own.
    EXPECT_NE(text.find("   1,Tabor sever   ,  49.500000,  16.250000,,0,1,3,0,65535,"
                        "Tabor sever                             ,"),
              std::string::npos);
    // A place without a name is written as its id in brackets; the last one has id 10000 and
    // sequence number 10001.
    EXPECT_NE(text.find("\r\n10001,(10000)       ,"), std::string::npos) << "the whole number";
    EXPECT_EQ(text.find("\r\n1000,(10000)"), std::string::npos);

    Mista zpet;
    ASSERT_TRUE(CtiMistaZWpt(zpet.m, text, {}, nullptr, nazvy()));
    ASSERT_EQ(zpet.m.Pocet(), 10001);
    const TUzel& prvni = *zpet.m.Prvni();
    EXPECT_EQ(prvni.Nazev, "Tabor sever") << "field 2, trailing blanks gone";
    EXPECT_EQ(prvni.TypMista, 21) << "the padded description names no kind";
    EXPECT_EQ(prvni.Vyska, 0) << "-777 is no height";
    const TUzel& druhy = *zpet.m.Dalsi();
    // The written name is also cut to 14 characters, which loses the last letter of "horou".
    EXPECT_EQ(druhy.Nazev, "Chata pod horo") << "a line break in a name is a blank";
    EXPECT_EQ(druhy.Y, 49.5);
}

// KML points and GPX waypoints: names, notes, the default kind and height.
TEST(MistaZGps, KmlPointsAndGpxWaypoints)
{
    const std::string kml = R"(<kml><Document>
      <Placemark><name>Chata</name><description>&lt;b&gt;Pod lesem</description>
        <Point><coordinates>15.5,-49.1234565,512</coordinates></Point></Placemark>
      <Placemark><Point><coordinates>15.6,49.2</coordinates></Point></Placemark>
      <Placemark><LineString><coordinates>1,2 3,4</coordinates></LineString></Placemark>
      </Document></kml>)";
    Mista k;
    ASSERT_TRUE(CtiMistaZKml(k.m, kml, {30, "Bez jména", "", ""}, nullptr, nazvy()));
    ASSERT_EQ(k.m.Pocet(), 2) << "only points are places";
    TUzel* a = k.m.Prvni();
    TUzel* b = k.m.Dalsi();
    EXPECT_EQ(a->Nazev, "Chata");
    EXPECT_EQ(a->Poznamka, "<b>Pod lesem");
    // Rounded to six decimals, the half away from zero: -49.1234565 gives -49.123457.
    EXPECT_DOUBLE_EQ(a->Y, -49.123457);
    EXPECT_EQ(a->Vyska, 512);
    EXPECT_EQ(a->TypMista, 30);
    EXPECT_FALSE(a->ZobrazovatVysku) << "only the waypoint file sets the flags";
    EXPECT_EQ(b->Nazev, "Bez jména") << "not the name of the placemark before";

    const std::string gpx = R"(<gpx><wpt lat="49.1" lon="16.1"><ele>300</ele><name>Vrch</name><cmt>pozn</cmt></wpt>
      <wpt lat="49.2" lon="16.2"><ele>300</ele></wpt><trk><name>Stopa</name></trk></gpx>)";
    Mista g;
    std::vector<std::string> zurnal;
    // The GPX is read into the list that already holds two places. With 41 as the largest id, the
    // two new ones get 42 and 43.
    k.m.Prvni()->ID = 41;
    ASSERT_TRUE(CtiMistaZGpx(k.m, gpx, {39, "", "", "450"}, &zurnal, nazvy()));
    ASSERT_EQ(k.m.Pocet(), 4);
    TUzel* w = k.m.Posledni();
    EXPECT_EQ(w->ID, 43) << "ids follow the list's largest";
    // Unlike v= in the waypoint file, the ele of 300 gives way to the default of 450.
    EXPECT_EQ(w->Vyska, 450) << "the default height comes first";
    EXPECT_EQ(zurnal.size(), 2u);
    EXPECT_FALSE(w->ZobrazovatVysku);
}

// What no point can hold ends the reading at its line, in every reader of
// paths and places alike: a position off the globe, a height beyond 100 km,
// a number too large to round, a text track's step below 0. The good
// record before it stays.
TEST(HranyAMistaZGps, OutOfRangeNumbersEndTheReadingAtTheirLine)
{
    const auto txt = [](const std::string& radek) {
        return "hlavicka\n1,D,49.0,16.0,x,x,1,300,x,100,\n2,D,49.1,16.1,x,x,0,300,x,100,\n" + radek + "\n";
    };
    const auto kml = [](const char* druh, const std::string& souradnice) {
        return std::string("<kml><Document>\n<Placemark><") + druh + "><coordinates>16.0,49.0,300 16.1,49.1,300</coordinates></"
               + druh + "></Placemark>\n<Placemark><" + druh + "><coordinates>" + souradnice + "</coordinates></" + druh
               + "></Placemark>\n</Document></kml>";
    };
    const auto gpxTrk = [](const std::string& bod) {
        return "<gpx><trk><trkseg>\n<trkpt lat=\"49.0\" lon=\"16.0\"><ele>300</ele></trkpt>\n"
               "<trkpt lat=\"49.1\" lon=\"16.1\"><ele>300</ele></trkpt>\n</trkseg></trk><trk><trkseg>\n"
               + bod + "\n</trkseg></trk></gpx>";
    };
    const auto gpxWpt = [](const std::string& bod) {
        return "<gpx>\n<wpt lat=\"49.0\" lon=\"16.0\"><ele>300</ele></wpt>\n" + bod + "\n</gpx>";
    };
    const auto wpt = [](const std::string& sirka, const std::string& popis, const std::string& stopy) {
        return "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n"
               "   1,Dobre,  49.500000,  16.250000,,0,1,3,0,65535,,0,0,0,1000,6,0,17\r\n"
               "   2,Spatne,  " + sirka + ",  16.250000,,0,1,3,0,65535," + popis + ",0,0,0," + stopy + ",6,0,17\r\n";
    };
    enum Ctenar { Plt, Txt, KmlCesty, GpxCesty, Wpt, KmlMista, GpxMista };
    struct Pripad {
        const char* co;
        Ctenar ctenar;
        std::string obsah;
        int radek;
        // The defaults of this field and the next serve every row but the last.
        std::string vychoziVyska = "";
        int pocet = 1;
    };
    const std::vector<Pripad> pripady = {
        {"PLT latitude 95", Plt, plt("49.0,16.0,1,1000,0,,\r\n49.1,16.1,0,1000,0,,\r\n95.0,16.0,1,1000,0,,\r\n"), 9},
        {"PLT longitude 200", Plt, plt("49.0,16.0,1,1000,0,,\r\n49.1,16.1,0,1000,0,,\r\n49.0,200,0,1000,0,,\r\n"), 9},
        {"PLT altitude 1e32 ft", Plt, plt("49.0,16.0,1,1000,0,,\r\n49.1,16.1,0,1000,0,,\r\n49.2,16.2,1,1e32,0,,\r\n"), 9},
        {"text track latitude 95", Txt, txt("3,D,95,16.1,x,x,1,300,x,100,"), 4},
        {"text track height 1e40", Txt, txt("3,D,49.2,16.1,x,x,1,1e40,x,100,"), 4},
        {"text track step below 0", Txt, txt("3,D,49.2,16.1,x,x,0,300,x,-100,"), 4},
        {"text track step of 1e300", Txt, txt("3,D,49.2,16.1,x,x,0,300,x,1e300,"), 4},
        {"KML path height 1e32", KmlCesty, kml("LineString", "16.1,49.1,1e32 16.2,49.2,300"), 3},
        {"KML path latitude 95", KmlCesty, kml("LineString", "16.0,95.0,300 16.1,49.1,300"), 3},
        {"GPX path latitude 1e70", GpxCesty, gpxTrk("<trkpt lat=\"1e70\" lon=\"16.1\"><ele>300</ele></trkpt>"), 5},
        {"GPX path longitude -181", GpxCesty, gpxTrk("<trkpt lat=\"49\" lon=\"-181\"><ele>300</ele></trkpt>"), 5},
        {"GPX path height 1e32", GpxCesty, gpxTrk("<trkpt lat=\"49.2\" lon=\"16.1\"><ele>1e32</ele></trkpt>"), 5},
        {"waypoint latitude 95", Wpt, wpt("95.000000", "", "1000"), 6},
        {"waypoint altitude 1e32 ft", Wpt, wpt("49.6", "", "1e32"), 6},
        {"waypoint v=1e40", Wpt, wpt("49.6", "v=1e40", "1000"), 6},
        {"KML place height 1e32", KmlMista, kml("Point", "16.1,49.1,1e32"), 3},
        {"GPX waypoint longitude 200", GpxMista, gpxWpt("<wpt lat=\"49.1\" lon=\"200\"/>"), 3},
        {"GPX waypoint height 1e32", GpxMista, gpxWpt("<wpt lat=\"49.1\" lon=\"16.1\"><ele>1e32</ele></wpt>"), 3},
        {"a default height of 1e40", GpxMista, gpxWpt(""), 1, "1e40", 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        Hrany h;
        Mista m;
        TVychoziMisto vychozi;
        vychozi.Vyska = p.vychoziVyska;
        TVysledekNacteni v;
        switch (p.ctenar) {
        case Plt: v = CtiHranyZPlt(h.h, p.obsah, 1, 0, false); break;
        case Txt: v = CtiHranyZTxt(h.h, p.obsah, 1, 0, false); break;
        case KmlCesty: v = CtiHranyZKml(h.h, p.obsah, 1, 0, false); break;
        case GpxCesty: v = CtiHranyZGpx(h.h, p.obsah, 1, 0, false); break;
        case Wpt: v = CtiMistaZWpt(m.m, p.obsah, vychozi, nullptr, nazvy()); break;
        case KmlMista: v = CtiMistaZKml(m.m, p.obsah, vychozi, nullptr, nazvy()); break;
        case GpxMista: v = CtiMistaZGpx(m.m, p.obsah, vychozi, nullptr, nazvy()); break;
        }
        EXPECT_EQ(v.Duvod, TDuvodCteni::Useknuty);
        EXPECT_EQ(v.Radek, p.radek);
        // A path begun at the bad record keeps what came before it: nothing.
        int cest = 0;
        for (int i = 0; i < h.pocet(); ++i)
            if (h[i].BodyTvaru->Pocet() > 0) {
                EXPECT_EQ(h[i].BodyTvaru->Pocet(), 2);
                ++cest;
            }
        // Each row fills either h or m, so the sum is the count of the one in use.
        EXPECT_EQ(cest + m.m.Pocet(), p.pocet);
    }
}
