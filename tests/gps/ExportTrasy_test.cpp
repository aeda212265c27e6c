// The navigation-file writers: what they write of a route, and that other
// programs (xmllint against the GPX 1.1 schema, gpsbabel) read it back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include <unistd.h>

#include "Generator.h"
#include "GpsTest.h"
#include "gps/ExportTrasy.h"
#include "gps/Soubory.h"
#include "gps/TGpx.h"
#include "gps/ZapisXml.h"
#include "model/Geometrie.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/MaleGrafy.h"

namespace {

// A position in degrees, x the longitude and y the latitude, as the places and shape points hold
// them.
struct TBodTrasy {
    double x, y;
};

// The points that the KML, PLT and GPX route (mode 1) and track hold.
std::vector<TBodTrasy> bodyTrasy(const TTrasa& t)
{
    // Copied into vectors so that leg k can be paired with its ends u[k] and u[k + 1]; the route
    // must hold at least one place, whose position opens the result.
    std::vector<TUzel*> u(t.Uzly->begin(), t.Uzly->end());
    std::vector<THrana*> h(t.Hrany->begin(), t.Hrany->end());
    std::vector<TBodTrasy> v{{u[0]->X, u[0]->Y}};
    for (size_t k = 0; k < h.size(); ++k) {
        // A leg without a path adds neither shape points nor its end place, just as the track
        // writer leaves out a place behind a gap.
        if (!h[k])
            continue;
        // The points count from 1 and are asked for with the leg's end place u[k + 1], since their
        // order depends on which way the path is ridden.
        for (int i = 1; i <= h[k]->BodyTvaru->Pocet(); ++i) {
            const TBod* b = h[k]->BodVeSmeru(i, *h[k]->BodyTvaru, u[k + 1]);
            v.push_back({b->X, b->Y});
        }
        // Just the end place is added, because the start came with the leg before. Two legs, the
        // first with one shape point, give place, shape point, place, place: four positions.
        v.push_back({u[k + 1]->X, u[k + 1]->Y});
    }
    return v;
}

// The files hold six decimals, so a coordinate may be off by half of the last one, 5e-7; the
// tolerance 5.1e-7 leaves a little for floating point. The index in a failure message counts from
// 0.
void stejneBody(const TTrack& t, const std::vector<TBodTrasy>& body)
{
    // A different count ends the comparison here, before Prvek could be asked for a point that was
    // not read. ASSERT leaves just this function; the calling test goes on.
    ASSERT_EQ(t.Body.Pocet(), int(body.size()));
    for (size_t i = 0; i < body.size(); ++i) {
        ASSERT_NEAR(t.Body.Prvek(int(i))->X, body[i].x, 5.1e-7) << i;
        ASSERT_NEAR(t.Body.Prvek(int(i))->Y, body[i].y, 5.1e-7) << i;
    }
}

// The shell's "command -v" ends with 0 only when it finds the tool, so a test can skip itself
// where the tool is not installed.
bool maNastroj(const char* nastroj)
{
    int kod = 0;
    gpstest::spust(std::string("command -v ") + nastroj, kod);
    return kod == 0;
}

// The file converted by gpsbabel into GPX and read with our reader.
std::unique_ptr<TGpx> prectenoGpsbabelem(const std::string& format, const std::string& soubor, const QString& slozka)
{
    const std::string vystup = (slozka + "/gpsbabel.gpx").toStdString();
    // Repeated calls in one folder share this output name. Without the removal a failed conversion
    // would leave the previous result, and that would be read as the new one.
    QFile::remove(QString::fromStdString(vystup));
    int kod = 0;
    // The shell gets the paths in single quotes, so they may hold blanks but no single quote.
    const std::string zprava =
        gpstest::spust("gpsbabel -i " + format + " -f '" + soubor + "' -o gpx -F '" + vystup + "'", kod);
    // EXPECT rather than ASSERT: the function returns a value, and ASSERT needs a void one. After
    // a failure the caller still gets an object and goes on to its own checks.
    EXPECT_EQ(kod, 0) << zprava;
    auto g = std::make_unique<TGpx>();
    EXPECT_TRUE(g->NactiGpx(vystup));
    return g;
}

// The sample region and a saved route of it, with names that need escaping.
class ExportVzorove : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share one map and one route and must leave both
    // unchanged. The names are set here, before any test writes a file.
    static void SetUpTestSuite()
    {
        mapa_ = new TVzorovaMapa(VygenerujVzorovouMapu());
        trasa_ = mapa_->Oblast->UlozeneTrasy->Prvni();
        trasa_->Nazev = "Okruh & <Vysočina> \"ř\"";
        std::vector<TUzel*> u(trasa_->Uzly->begin(), trasa_->Uzly->end());
        u.front()->Nazev = "Hrad & <zámek> Žďár";
        // An unnamed place among named ones, and below a name with a comma, which would split a
        // field in the comma-separated Ozi files. The route needs at least two places for this.
        u[1]->Nazev.clear();
        u.back()->Nazev = "Hrad, zřícenina";
    }
    static void TearDownTestSuite()
    {
        delete mapa_;
        mapa_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(trasa_);
        ASSERT_TRUE(trasa_->Kompletni);
        slozka_ = bltest::freshDir("export_vzorove");
    }
    std::string cesta(const char* jmeno) const { return (slozka_ + "/" + jmeno).toStdString(); }

    static TVzorovaMapa* mapa_;
    // Borrowed from the map's list of saved routes: it is valid as long as mapa_ lives and is not
    // deleted on its own.
    static TTrasa* trasa_;
    QString slozka_;
};
TVzorovaMapa* ExportVzorove::mapa_ = nullptr;
TTrasa* ExportVzorove::trasa_ = nullptr;

}  // namespace

TEST_F(ExportVzorove, GpxValidatesAndGpsbabelReadsItBack)
{
    if (!maNastroj("xmllint") || !maNastroj("gpsbabel"))
        GTEST_SKIP() << "xmllint or gpsbabel is not installed";
    const std::vector<TBodTrasy> body = bodyTrasy(*trasa_);
    ASSERT_GT(body.size(), size_t(trasa_->PocetUzlu()));  // shape points too
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();

    TMoznostiGpx m;
    // Mode 1 writes each place as a waypoint, named or not, which is why the waypoint count below
    // equals the number of places.
    m.Waypointy = 1;
    m.Stopa = 1;
    m.Trasa = 1;
    m.ExportNazvu = true;
    m.Start = bl::dayNumberOf({5, 7, 2014}, {8, 30, 0});
    const std::string gpx = cesta("okruh.gpx");
    ASSERT_TRUE(ExportujGpx(*trasa_, gpx, m, nazvy));

    int kod = 0;
    const std::string schema = std::string(BL_SOURCE_DIR) + "/tests/gps/gpx11.xsd";
    const std::string zprava = gpstest::spust("xmllint --noout --schema '" + schema + "' '" + gpx + "'", kod);
    EXPECT_EQ(kod, 0) << zprava;

    const std::unique_ptr<TGpx> gg = prectenoGpsbabelem("gpx", gpx, slozka_);
    const TGpx& g = *gg;
    ASSERT_EQ(g.Waypointy->Pocet(), trasa_->PocetUzlu());
    // The names are compared unescaped. They were escaped by our writer, decoded and escaped again
    // by gpsbabel and decoded by our reader, so a fault in escaping at any step would show.
    EXPECT_EQ(g.Waypointy->Prvni()->Nazev, "Hrad & <zámek> Žďár");
    EXPECT_EQ(g.Waypointy->Posledni()->Nazev, "Hrad, zřícenina");
    ASSERT_EQ(g.Trasy->Pocet(), 1);
    EXPECT_EQ(g.Trasy->Prvni()->Nazev, "Okruh & <Vysočina> \"ř\"");
    stejneBody(*g.Trasy->Prvni(), body);
    EXPECT_EQ(g.Trasy->Prvni()->Body.Prvni()->Nazev, "Hrad & <zámek> Žďár");
    ASSERT_EQ(g.Stopy->Pocet(), 1);
    stejneBody(*g.Stopy->Prvni(), body);
    // 5.7.2014 08:30 in Prague is 06:30 UTC, read back as local time.
    const TPlt& prvni = *g.Stopy->Prvni()->Body.Prvni();
    EXPECT_EQ(gpstest::mistniCas(prvni.Datum, prvni.Cas), "5.7.2014 08:30:00");

    // Without names and diacritics: "WP n" counted per section, plain letters.
    m.ExportNazvu = false;
    // Affects the texts of the points: "Žďár" becomes "Zdar". The route's own name keeps its
    // diacritics, as the check of the <rte> header below expects.
    m.Diakritika = false;
    ASSERT_TRUE(ExportujGpx(*trasa_, gpx, m, nazvy));
    const std::string text = bltest::readFileBytes(QString::fromStdString(gpx));
    EXPECT_NE(text.find("<name>WP 1</name><cmt>Hrad &amp; &lt;zamek&gt; Zdar</cmt></wpt>"), std::string::npos);
    EXPECT_NE(text.find("<rte>\r\n<name>Okruh &amp; &lt;Vysočina&gt; &quot;ř&quot;</name>\r\n<cmt>Bralinovka www.bralinovka.cz</cmt>\r\n"
                        "<rtept lat=\""), std::string::npos);
    EXPECT_EQ(text.find("ř</cmt>"), std::string::npos);
    // With N places the numbers end at N; a counter running on from the waypoints into the route
    // would reach N + 1. The "<" closes the number, so that "WP 1" is not found inside "WP 12".
    EXPECT_EQ(text.find("WP " + std::to_string(trasa_->PocetUzlu() + 1) + "<"), std::string::npos);
    EXPECT_NE(text.find("WP " + std::to_string(trasa_->PocetUzlu()) + "<"), std::string::npos);
    // Validated a second time, because these options write names and comments that the first file
    // did not have.
    const std::string zprava2 = gpstest::spust("xmllint --noout --schema '" + schema + "' '" + gpx + "'", kod);
    EXPECT_EQ(kod, 0) << zprava2;
}

TEST_F(ExportVzorove, KmlKmzPltAndWptReadBackByGpsbabel)
{
    if (!maNastroj("gpsbabel") || !maNastroj("unzip"))
        GTEST_SKIP() << "gpsbabel or unzip is not installed";
    const std::vector<TBodTrasy> body = bodyTrasy(*trasa_);

    ASSERT_TRUE(ExportujKml(*trasa_, cesta("okruh")));  // the extension is appended
    std::unique_ptr<TGpx> gg = prectenoGpsbabelem("kml", cesta("okruh.kml"), slozka_);
    TGpx* gp = gg.get();
    // Refers to the object that gg holds now. The next assignment to gg frees it, so g and kml
    // must not be used after that.
    TGpx& g = *gp;
    // The line of a KML may come out of gpsbabel as a track or as a route. Exactly one of the two
    // is required, and whichever exists is compared.
    ASSERT_EQ(g.Stopy->Pocet() + g.Trasy->Pocet(), 1);
    const TTrack& kml = g.Stopy->Pocet() ? *g.Stopy->Prvni() : *g.Trasy->Prvni();
    EXPECT_EQ(kml.Nazev, "Okruh & <Vysočina> \"ř\"");
    stejneBody(kml, body);

    // Written over an older archive, the KMZ holds only its document.
    bltest::writeFileBytes(slozka_ + "/okruh.kmz", "old");
    ASSERT_TRUE(ExportujKmz(*trasa_, cesta("okruh.kmz")));
    int kod = 0;
    const std::string seznam = gpstest::spust("unzip -Z1 '" + cesta("okruh.kmz") + "'", kod);
    EXPECT_EQ(kod, 0);
    EXPECT_EQ(seznam, "doc.kml\n");
    gpstest::spust("unzip -p '" + cesta("okruh.kmz") + "' doc.kml > '" + cesta("z_kmz.kml") + "'", kod);
    // The document in the archive must equal the plain KML byte for byte, which holds only while
    // the text does not depend on the name of the file or the time of writing.
    EXPECT_EQ(bltest::readFileBytes(slozka_ + "/z_kmz.kml"), bltest::readFileBytes(slozka_ + "/okruh.kml"));
    gg = prectenoGpsbabelem("kml", cesta("z_kmz.kml"), slozka_);
    ASSERT_EQ(gg->Stopy->Pocet() + gg->Trasy->Pocet(), 1);
    stejneBody(gg->Stopy->Pocet() ? *gg->Stopy->Prvni() : *gg->Trasy->Prvni(), body);
    TGpx z;
    ASSERT_TRUE(z.NactiKmz(cesta("okruh.kmz")));
    // Our own reader puts the KML line among the routes, so here, unlike after gpsbabel, only that
    // list is looked at.
    ASSERT_EQ(z.Trasy->Pocet(), 1);
    stejneBody(*z.Trasy->Prvni(), body);

    // The extension in capitals counts as present. The file is read back under this very name, so
    // a second ".plt" added to it would make the reading fail.
    ASSERT_TRUE(ExportujPlt(*trasa_, cesta("okruh.PLT")));
    gg = prectenoGpsbabelem("ozi", cesta("okruh.PLT"), slozka_);
    ASSERT_EQ(gg->Stopy->Pocet(), 1);
    stejneBody(*gg->Stopy->Prvni(), body);

    ASSERT_TRUE(UlozMistaDoWpt(*trasa_->Uzly, cesta("okruh.wpt")));
    gg = prectenoGpsbabelem("ozi", cesta("okruh.wpt"), slozka_);
    ASSERT_EQ(gg->Waypointy->Pocet(), trasa_->PocetUzlu());
    // The waypoints must come in the order of the places, since the two lists are compared by a
    // common index from 0.
    int i = 0;
    for (const TUzel* u : *trasa_->Uzly) {
        const TWpt& w = *gg->Waypointy->Prvek(i++);
        EXPECT_NEAR(w.X, u->X, 5.1e-7);
        EXPECT_NEAR(w.Y, u->Y, 5.1e-7);
    }
    // Ozi names hold no commas nor diacritics and are cut to 14 characters.
    EXPECT_EQ(gg->Waypointy->Posledni()->Nazev, "Hrad zricenin");
}

TEST_F(ExportVzorove, WhatGpsbabelWritesFromOurGpxReadsBack)
{
    if (!maNastroj("gpsbabel"))
        GTEST_SKIP() << "gpsbabel is not installed";
    const std::vector<TBodTrasy> body = bodyTrasy(*trasa_);
    TMoznostiGpx m;
    // Only the track is wanted: waypoints and route are switched off with -1, and Stopa keeps its
    // default.
    m.Waypointy = -1;
    m.Trasa = -1;
    const std::string gpx = cesta("stopa.gpx");
    ASSERT_TRUE(ExportujGpx(*trasa_, gpx, m, VychoziNazvyKonstant()));
    const struct {
        const char* format;
        const char* soubor;
    } formaty[] = {{"gpx", "z.gpx"}, {"kml", "z.kml"}, {"ozi", "z.plt"}};
    for (const auto& f : formaty) {
        SCOPED_TRACE(f.format);
        int kod = 0;
        const std::string zprava =
            gpstest::spust(std::string("gpsbabel -i gpx -f '") + gpx + "' -o " + f.format + " -F '" + cesta(f.soubor) + "'", kod);
        // Ends the whole test, not just this round, so the formats after a failed one are not
        // tried.
        ASSERT_EQ(kod, 0) << zprava;
        TGpx g;
        // The reader is given just the name of the file, not the format, for all three kinds.
        ASSERT_TRUE(g.NactiSoubor(cesta(f.soubor)));
        // KML: the line of the track; its points also come as placemarks.
        const TTrack* t = g.Stopy->Pocet() ? g.Stopy->Prvni() : g.Trasy->Prvni();
        ASSERT_TRUE(t);
        stejneBody(*t, body);
    }
}

TEST(ExportTrasy, TrackTimesHeightsAndSections)
{
    // A at 50 N 14 E; path 1 of stored length 10 km without shape; path 2
    // with one shape point; place C without height; a missing leg to D.
    TUkazateleNaUzly mista;
    TUkazateleNaHrany cesty;
    TUzel* a = bltest::pridejMisto(mista, 1, "A", 512.5, 14.0, 50.0);
    TUzel* b = bltest::pridejMisto(mista, 2, "", 400, 14.1, 50.0);
    TUzel* c = bltest::pridejMisto(mista, 3, "C", 0, 14.2, 50.0);
    TUzel* d = bltest::pridejMisto(mista, 4, "", 300, 14.3, 50.0);
    // The stored 10 km differs on purpose from the straight distance, about 7.2 km for 0.1 degree
    // of longitude at 50 N, so the expected times show which of the two is used.
    THrana* ab = bltest::pridejCestu(cesty, 1, a, b, 10.0);
    // The stored 7 km does not enter the expected times: with a shape point, the distances from
    // point to point count.
    THrana* bc = bltest::pridejCestu(cesty, 2, b, c, 7.0);
    // The latitude is off by less than half of the sixth decimal, so it is written as "50", while
    // the distances are still measured from the full value.
    bc->BodyTvaru->Pridej(14.15, 50.0000004);
    TTrasa t;
    t.Zacni(a);
    t.PridejUsek(ab, b);
    t.PridejUsek(bc, c);
    t.PridejUsek(nullptr, d);
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();

    TMoznostiGpx m;
    m.Start = bl::dayNumberOf({5, 7, 2014}, {8, 30, 0});
    std::string text = TextGpx(t, "/x/Jizera.gpx", m, nazvy);
    // The route had no name: the file's.
    EXPECT_NE(text.find("<trk>\r\n<name>Jizera</name>"), std::string::npos);
    EXPECT_EQ(text.find("<wpt"), std::string::npos);
    EXPECT_EQ(text.find("<rte>"), std::string::npos);
    const double km = Vzdalenost(14.1, 50.0, 14.15, 50.0000004);
    // Expected time at a distance from the start, for the default speed of 20 km/h: 10 / 20 *
    // 3600000 is 1800000 ms, so B is reached at 07:00. The start is 06:30 UTC, which is 08:30
    // summer time in Prague.
    const auto cas = [](double kmOdStartu) {
        const bl::UtcMs start = (bl::daysFromCivil(2014, 7, 5) * 86400 + 6 * 3600 + 30 * 60) * 1000;
        return bl::formatIsoUtc(start + std::llround(kmOdStartu / 20 * 3600000));
    };
    const std::string ocekavano =
        "<trkseg>\r\n"
        "<trkpt lat=\"50\" lon=\"14\"><ele>512.5</ele><time>2014-07-05T06:30:00Z</time></trkpt>\r\n"
        // 10 km at 20 km/h: half an hour later
        "<trkpt lat=\"50\" lon=\"14.1\"><ele>400</ele><time>2014-07-05T07:00:00Z</time></trkpt>\r\n"
        // a shape point: rounded to 6 decimals; its height is not known
        "<trkpt lat=\"50\" lon=\"14.15\"><time>" + cas(10 + km) + "</time></trkpt>\r\n"
        "<trkpt lat=\"50\" lon=\"14.2\"><time>" + cas(10 + km + Vzdalenost(14.15, 50.0000004, 14.2, 50)) + "</time></trkpt>\r\n"
        "</trkseg>\r\n</trk>\r\n</gpx>\r\n";
    // Compared up to the end of the file, so a point for D behind the gap would fail here too. C
    // has the height 0, which means unknown, and gets no <ele>.
    EXPECT_EQ(text.substr(text.find("<trkseg>")), ocekavano);

    // A speed of 0 writes no times; the sections by their modes.
    m.Rychlost = 0;
    m.Waypointy = 2;
    m.Trasa = 3;
    text = TextGpx(t, "a.gpx", m, nazvy);
    EXPECT_EQ(text.find("<time>"), std::string::npos);
    EXPECT_NE(text.find("<trkpt lat=\"50\" lon=\"14\"><ele>512.5</ele></trkpt>"), std::string::npos);
    // Only named places as waypoints, D (unnamed, behind the gap) not.
    EXPECT_NE(text.find("<wpt lat=\"50\" lon=\"14\"><ele>512.5</ele><name>WP 1</name><cmt>A</cmt></wpt>\r\n"
                        "<wpt lat=\"50\" lon=\"14.2\"><name>WP 2</name><cmt>C</cmt></wpt>\r\n<rte>"),
              std::string::npos);
    // Route mode 3: the first, the named and the last place reached; the
    // gap's end place is written nowhere.
    const std::string rte = text.substr(text.find("<rte>"), text.find("</rte>") - text.find("<rte>"));
    // The cut text ends before </rte>, so the five lines are <rte>, <name>, <cmt> and two points,
    // A and C. B is left out as an unnamed place in the middle.
    EXPECT_EQ(std::count(rte.begin(), rte.end(), '\n'), 5);
    EXPECT_NE(rte.find("<name>WP 2</name><cmt>C</cmt>"), std::string::npos);
    EXPECT_EQ(rte.find("14.3"), std::string::npos);
    m.Trasa = 2;
    m.Waypointy = 1;
    text = TextGpx(t, "a.gpx", m, nazvy);
    EXPECT_NE(text.find("lon=\"14.3\"><ele>300</ele><name>WP 4</name>"), std::string::npos);  // waypoints list it
    const std::string rte2 = text.substr(text.find("<rte>"), text.find("</rte>") - text.find("<rte>"));
    EXPECT_EQ(std::count(rte2.begin(), rte2.end(), '\n'), 6);  // A, B, C; no shape point

    // Ozi forms: latitude 9.5 is three blanks and 9.500000; shape points and
    // a place of unknown height have Ozi's "no altitude"; the count line.
    a->Y = 9.5;
    // A height of 0 counts as unknown, so A now takes the "no altitude" value instead of its 512.5
    // m.
    a->Vyska = 0;
    const std::string plt = TextPlt(t);
    // The 4 is the number of points that follow: A, B, the shape point and C, without D. Heights
    // are in feet: B's 400 m / 0.3048 gives 1312.3. The first point is flagged 1, the others 0.
    EXPECT_NE(plt.find("\r\n4\r\n   9.500000,  14.000000,1, -777.0, 0.0000000,,\r\n"
                       "  50.000000,  14.100000,0, 1312.3, 0.0000000,,\r\n"
                       "  50.000000,  14.150000,0, -777.0, 0.0000000,,\r\n"),
              std::string::npos);
    EXPECT_NE(plt.find("0,2,255,Bralinovka www.bralinovka.cz ,0,0,2,8421376\r\n"), std::string::npos);
    c->Nazev = "Hrad, zřícenina";
    // B has no name, so its ID stands in for one, in brackets in the short field and after "ID" in
    // the long one.
    b->ID = 5012;
    const std::string wpt = TextWpt(*t.Uzly);
    // Without comma and accents the name has 14 letters. The short field, 14 wide, holds 13 of
    // them and a blank; the long field has room for the whole name. The leading 3 is the place's
    // position in the list.
    EXPECT_NE(wpt.find("   3,Hrad zricenin ,  50.000000,  14.200000,,0,1,3,0,65535,Hrad zricenina                          ,0,0,0, -777.0,6,0,17\r\n"),
              std::string::npos);
    EXPECT_NE(wpt.find(",(5012)        ,"), std::string::npos);
    EXPECT_NE(wpt.find(",ID5012                                  ,"), std::string::npos);
    // Another program takes those heights as unknown, not as sea level.
    if (maNastroj("gpsbabel")) {
        // A plain condition instead of a skip: the checks above count without gpsbabel, and the
        // lists below are still emptied.
        const QString slozka = bltest::freshDir("ozi_vysky");
        bltest::writeFileBytes(slozka + "/m.wpt", wpt);
        bltest::writeFileBytes(slozka + "/m.plt", plt);
        int kod = 0;
        const std::string body =
            gpstest::spust("gpsbabel -i ozi -f '" + (slozka + "/m.wpt").toStdString() + "' -o unicsv -F -", kod);
        ASSERT_EQ(kod, 0) << body;
        // Nothing between the two commas after the name means no altitude. B comes back as 400.0,
        // its feet turned into metres again.
        EXPECT_NE(body.find("\n3,50.000000,14.200000,\"Hrad zricenin\",,"), std::string::npos) << body;
        EXPECT_NE(body.find("\n2,50.000000,14.100000,\"(5012)\",400.0,"), std::string::npos) << body;
        const std::string stopa = gpstest::spust(
            "gpsbabel -t -i ozi -f '" + (slozka + "/m.plt").toStdString() + "' -o gpx -F -", kod);
        ASSERT_EQ(kod, 0) << stopa;
        // The element closes at once, so it has no <ele> inside.
        EXPECT_NE(stopa.find("<trkpt lat=\"9.500000000\" lon=\"14.000000000\"/>"), std::string::npos) << stopa;
        EXPECT_NE(stopa.find("<trkpt lat=\"50.000000000\" lon=\"14.200000000\"/>"), std::string::npos) << stopa;
    }

    // The paths go before the places, because a path points to its two end places.
    cesty.SmazVse();
    mista.SmazVse();
}

TEST(ExportTrasy, TextsAreEscapedAndNumbersPlain)
{
    // The literal with \x01 is split in two, since the letter b after it would be read as another
    // hex digit. DEL (\x7F) stays. The lone byte \xC5 starts a UTF-8 sequence that never comes,
    // and is replaced by U+FFFD.
    const struct {
        const char* text;
        const char* xml;
    } texty[] = {
        {"Hrad & <zámek> \"U Lípy\"", "Hrad &amp; &lt;zámek&gt; &quot;U Lípy&quot;"},
        {"a\x01" "b\x1F\x7F\tc\r\nd", "ab\x7F\tc\r\nd"},  // C0 controls other than TAB, CR, LF dropped
        {"bad \xC5 byte", "bad \xEF\xBF\xBD byte"},
        {"\xEF\xBF\xBE", ""},  // U+FFFE is no XML character
    };
    for (const auto& t : texty)
        EXPECT_EQ(TextXml(t.text), t.xml) << t.text;

    // Neither form uses an exponent or trailing zeros. With six decimals 1e-7 becomes "0" and
    // 16.60841675 becomes "16.608417"; the plain form keeps all its digits.
    const struct {
        double x;
        const char* plain;
        const char* na6;
    } cisla[] = {
        {0, "0", "0"},           {49.2, "49.2", "49.2"},      {512, "512", "512"},
        {1e-7, "0.0000001", "0"}, {-0.00005, "-0.00005", "-0.00005"}, {16.60841675, "16.60841675", "16.608417"},
        {-12.0000005, "-12.0000005", "-12.000001"}, {1e16, "10000000000000000", "10000000000000000"},
    };
    for (const auto& c : cisla) {
        // Both functions append to the string they are given, so each row needs empty ones.
        std::string a, b;
        PridejCislo(a, c.x);
        PridejCislo6(b, c.x);
        EXPECT_EQ(a, c.plain) << c.x;
        EXPECT_EQ(b, c.na6) << c.x;
    }

    // A GPX longitude is below 180: the antimeridian, as written, is -180.
    const struct {
        // The longitude is compared with 180 after rounding. 179.9999996 rounds to 180 and turns
        // into -180 only in the six-decimal form; 179.9999994 rounds to 179.999999 and stays east.
        double x, y;
        const char* plain;
        const char* na6;
    } polohy[] = {
        {16.5, 49.2, " lat=\"49.2\" lon=\"16.5\"", " lat=\"49.2\" lon=\"16.5\""},
        {180, 65, " lat=\"65\" lon=\"-180\"", " lat=\"65\" lon=\"-180\""},
        {179.9999996, -90, " lat=\"-90\" lon=\"179.9999996\"", " lat=\"-90\" lon=\"-180\""},
        {179.9999994, 90, " lat=\"90\" lon=\"179.9999994\"", " lat=\"90\" lon=\"179.999999\""},
        {-180, 0, " lat=\"0\" lon=\"-180\"", " lat=\"0\" lon=\"-180\""},
    };
    for (const auto& p : polohy) {
        std::string a, b;
        PridejPolohuGpx(a, p.x, p.y);
        PridejPolohuGpx(b, p.x, p.y, true);
        EXPECT_EQ(a, p.plain) << p.x;
        EXPECT_EQ(b, p.na6) << p.x;
    }
}

TEST(ExportTrasy, ExtensionsAndFilesThatCannotBeWritten)
{
    // Only the end of the file name counts, in either case of letters. A folder called "Mapy.gpx"
    // does not pass for an extension, and a foreign one is kept: "a.gpx.kml" gets ".gpx" added.
    const struct {
        const char* soubor;
        const char* vysledek;
    } pripony[] = {{"Trasa.GPX", "Trasa.GPX"}, {"trasa", "trasa.gpx"}, {"/x/Mapy.gpx/trasa.gpx", "/x/Mapy.gpx/trasa.gpx"},
                   {"/x/Mapy.gpx/trasa", "/x/Mapy.gpx/trasa.gpx"}, {"a.gpx.kml", "a.gpx.kml.gpx"}};
    for (const auto& p : pripony)
        EXPECT_EQ(SPriponou(p.soubor, ".gpx"), p.vysledek);

    bltest::MalyGraf g;
    const std::unique_ptr<TTrasa> t = g.TrasaAbc();
    const QString slozka = bltest::freshDir("export_chyby");
    // The folders bear the complete names that the writers arrive at: "slozka" with the extension
    // added meets a folder, which no file can replace.
    for (const char* p : {"slozka.gpx", "slozka.kml", "slozka.kmz", "slozka.plt", "slozka.wpt"})
        QDir(slozka).mkdir(p);
    const std::string missing = (slozka + "/missing/a").toStdString();
    const std::string folder = (slozka + "/slozka").toStdString();
    TMoznostiGpx m;
    // Neither name has an extension, so each writer adds its own. The first fails for want of the
    // parent folder, the second because of the folder in its place.
    for (const std::string& s : {missing, folder}) {
        EXPECT_FALSE(ExportujGpx(*t, s, m, VychoziNazvyKonstant())) << s;
        EXPECT_FALSE(ExportujKml(*t, s)) << s;
        EXPECT_FALSE(ExportujKmz(*t, s)) << s;
        EXPECT_FALSE(ExportujPlt(*t, s)) << s;
        EXPECT_FALSE(UlozMistaDoWpt(*t->Uzly, s)) << s;
    }
    // A file that could not be replaced keeps its old content (root may
    // write anywhere, so the folder's mode proves nothing then).
    if (::geteuid() != 0) {
        const QString stary = slozka + "/stary.kml";
        bltest::writeFileBytes(stary, "old");
        // The old file itself stays writable; only creating and renaming in its folder is barred.
        // A writer that overwrote the file in place would succeed here and lose the old content.
        QFile::setPermissions(slozka, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(ExportujKml(*t, stary.toStdString()));
        // The rights are given back before any further check, so that the folder can be cleared by
        // a later run.
        QFile::setPermissions(slozka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(bltest::readFileBytes(stary), "old");
    }
}
