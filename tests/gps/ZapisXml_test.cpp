// The XML we write stays well-formed whatever bytes the texts held: ill-formed
// UTF-8 in a GPS or cache file read (overlong "<" and quotes, surrogates,
// code points above U+10FFFF) goes into our GPX, KML, LOC and cache GPX as
// valid text, never as markup.
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "GpsTest.h"
#include "gps/ExportTrasy.h"
#include "gps/Kese.h"
#include "gps/PrevodStopy.h"
#include "gps/TGpx.h"
#include "gps/ZapisXml.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

// An overlong "<", ">", '"' and "=", a surrogate and U+110000.
const std::string Mensi = "\xC0\xBC", Vetsi = "\xC0\xBE", Uvozovky = "\xC1\xA2", Rovna = "\xC0\xBD";
const std::string Nahradni = "\xED\xA0\x80", ZaRozsahem = "\xF4\x90\x80\x80";

const std::string Gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<gpx version=\"1.1\" creator=\"x\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
                        "<wpt lat=\"49.1\" lon=\"16.1\"><name>GC1" + Uvozovky + " x" + Rovna + Uvozovky + "y</name>"
                        "<cmt>B" + ZaRozsahem + Nahradni + "</cmt></wpt>\n"
                        "<trk><name>T" + Mensi + "</name><trkseg>\n"
                        "<trkpt lat=\"49.0\" lon=\"16.0\"><name>A" + Mensi + "/name" + Vetsi + Mensi + "desc" + Vetsi +
                        "B</name></trkpt>\n"
                        "<trkpt lat=\"49.01\" lon=\"16.01\"><name>C" + ZaRozsahem + "</name></trkpt>\n"
                        "</trkseg></trk></gpx>\n";

const std::string Loc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<loc version=\"1.0\" src=\"Groundspeak\">\n"
                        "<waypoint><name id=\"GC2" + Uvozovky + " x" + Rovna + Uvozovky + "y\"><![CDATA[K" + Mensi +
                        "b" + Vetsi + "]]></name><coord lat=\"49.5\" lon=\"16.5\"/></waypoint>\n</loc>\n";

// The texts and attribute values of the document, in order; `chyba` is the
// reader's error, empty for well-formed XML.
std::vector<std::string> textyXml(const std::string& xml, std::string& chyba)
{
    std::vector<std::string> texty;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement())
            for (const QXmlStreamAttribute& a : r.attributes())
                texty.push_back(a.value().toString().toStdString());
        else if (r.isCharacters() && !r.isWhitespace())
            texty.push_back(r.text().toString().toStdString());
    }
    chyba = r.hasError() ? r.errorString().toStdString() : std::string();
    return texty;
}

bool obsahuje(const std::vector<std::string>& texty, const std::string& text)
{
    return std::find(texty.begin(), texty.end(), text) != texty.end();
}

// What xmllint says against the document as GPX 1.1: empty when it is
// valid, or when xmllint is not installed.
std::string chybaGpx(const char* nazev, const std::string& xml)
{
    int kod = 0;
    if (gpstest::spust("command -v xmllint", kod), kod != 0)
        return {};
    const std::string cesta = gpstest::soubor(nazev, xml);
    const std::string zprava = gpstest::spust(
        "xmllint --noout --schema '" BL_SOURCE_DIR "/tests/gps/gpx11.xsd' '" + cesta + "' 2>&1", kod);
    return kod == 0 ? std::string() : zprava;
}

}  // namespace

// Ill-formed bytes given to the writer straight become U+FFFD, one for
// each byte, so that no byte decodes to markup.
TEST(ZapisXml, IllFormedUtf8BecomesReplacementCharacters)
{
    const std::string f = "\xEF\xBF\xBD";
    struct Case {
        std::string text, xml;
    };
    const Case cases[] = {
        {"a" + Mensi + "b", "a" + f + f + "b"},
        {Uvozovky + Rovna, f + f + f + f},
        {ZaRozsahem, f + f + f + f},
        {Nahradni + "\xED\x9F\xBF", f + f + f + "\xED\x9F\xBF"},
        {"<\"&>", "&lt;&quot;&amp;&gt;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextXml(c.text), c.xml);
    }
}

// A GPX file and a LOC file with such bytes, read as the program reads
// them and written as GPX, KML, LOC and cache GPX: every document is
// well-formed, keeps the texts the model holds, and the GPX ones are valid.
TEST(ZapisXml, HostileTextsReadAndWrittenStayWellFormed)
{
    const std::string soubor = gpstest::soubor("zle.gpx", Gpx);
    TGpx gpx;
    ASSERT_TRUE(gpx.NactiSoubor(soubor));
    ASSERT_EQ(gpx.Waypointy->Pocet(), 1);
    ASSERT_EQ(gpx.Stopy->Pocet(), 1);
    const TKeseSouboru loc = CtiKese(Loc, true);
    ASSERT_EQ(loc.Kese.size(), 1u);
    const std::vector<const TWpt*> kese{gpx.Waypointy->Prvek(0), loc.Kese[0].get()};

    const TTrasaZeStopy trasa = PrevedStopuNaTrasu(*gpx.Stopy->Prvek(0), 0);
    ASSERT_EQ(trasa->PocetUzlu(), 2);
    TMoznostiGpx m;
    m.Waypointy = 1;
    m.Stopa = 1;
    m.Trasa = 1;
    m.ExportNazvu = true;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();

    struct Dokument {
        const char* nazev;
        std::string xml;
        std::vector<std::string> texty;  // texts of the model that must come back
        bool gpx;
    };
    const std::string misto = trasa->PrvniUzel()->Nazev;
    const Dokument dokumenty[] = {
        {"trasa.gpx", TextGpx(*trasa, "trasa.gpx", m, nazvy), {misto, trasa->PosledniUzel()->Nazev}, true},
        {"trasa.kml", TextKml(*trasa, "trasa.kml"), {trasa->Nazev}, false},
        {"kese.loc", TextLoc(kese), {kese[0]->Nazev, kese[1]->Nazev, kese[1]->Popis}, false},
        {"kese.gpx", TextGpxKesi(kese), {kese[0]->Nazev, kese[0]->Popis, kese[1]->Nazev}, true},
    };
    for (const Dokument& d : dokumenty) {
        SCOPED_TRACE(d.nazev);
        std::string chyba;
        const std::vector<std::string> texty = textyXml(d.xml, chyba);
        EXPECT_EQ(chyba, "") << d.xml;
        for (const std::string& t : d.texty) {
            EXPECT_FALSE(t.empty());
            EXPECT_TRUE(obsahuje(texty, t)) << t;
        }
        if (d.gpx) {
            EXPECT_EQ(chybaGpx(d.nazev, d.xml), "");
        }
    }
}

// A track and a cache on the antimeridian, read as the program reads them
// and written as a route's GPX and as cache GPX: both are valid GPX 1.1,
// whose longitudes stop short of 180, and put the points at -180.
TEST(ZapisXml, PointsOnTheAntimeridianAreWrittenAsValidGpx)
{
    const std::string soubor = gpstest::soubor(
        "datumova_hranice.gpx",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"x\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        "<wpt lat=\"65.5\" lon=\"-180\"><name>GC180</name></wpt>\n"
        "<trk><name>Beringova</name><trkseg>\n"
        "<trkpt lat=\"65.4\" lon=\"179.99\"></trkpt>\n"
        "<trkpt lat=\"65.45\" lon=\"179.9999997\"></trkpt>\n"
        "<trkpt lat=\"65.5\" lon=\"-180\"></trkpt>\n"
        "</trkseg></trk></gpx>\n");
    TGpx gpx;
    ASSERT_TRUE(gpx.NactiSoubor(soubor));
    ASSERT_EQ(gpx.Stopy->Pocet(), 1);
    ASSERT_EQ(gpx.Waypointy->Pocet(), 1);
    // Read from another format, the cache can lie at 180 itself.
    TWpt kes = *gpx.Waypointy->Prvek(0);
    kes.X = 180;

    const TTrasaZeStopy trasa = PrevedStopuNaTrasu(*gpx.Stopy->Prvek(0), 0);
    ASSERT_GE(trasa->PocetUzlu(), 2);
    trasa->PosledniUzel()->X = 180;
    TMoznostiGpx m;
    m.Waypointy = 1;
    m.Stopa = 1;
    m.Trasa = 1;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    const struct {
        const char* nazev;
        std::string xml;
    } dokumenty[] = {
        {"hranice.gpx", TextGpx(*trasa, "hranice.gpx", m, nazvy)},
        {"kes.gpx", TextGpxKesi({&kes})},
    };
    for (const auto& d : dokumenty) {
        SCOPED_TRACE(d.nazev);
        EXPECT_EQ(d.xml.find("lon=\"180\""), std::string::npos) << d.xml;
        EXPECT_NE(d.xml.find("lon=\"-180\""), std::string::npos) << d.xml;
        EXPECT_EQ(chybaGpx(d.nazev, d.xml), "");
    }
}
