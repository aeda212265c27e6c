// The route as a KML 2.2 document with one line, and as a KMZ archive that
// holds that document as "doc.kml".
#include "gps/ExportTrasy.h"
#include "gps/Soubory.h"
#include "gps/TrasaProExport.h"
#include "gps/ZapisXml.h"
#include "model/Konstanty.h"
#include "model/TBody.h"
#include "model/TUzel.h"
#include "platform/ZipArchive.h"
#include "routes/TTrasa.h"

namespace {

// The file name serves only to name a route that has no name of its own; nothing is written to
// disk here.
std::string kml(const TTrasa& trasa, const std::string& soubor)
{
    const TTrasaProExport t(trasa);
    const std::string nazev = trasa.Nazev.empty() ? JmenoBezPripony(soubor) : trasa.Nazev;
    std::string o;
    // Writes the text as it is, so values from the route must come through PrvekXml, which makes
    // the element.
    const auto radek = [&o](int tabulatoru, std::string_view text) {
        o.append(size_t(tabulatoru), '\t');
        o += text;
        o += "\r\n";
    };
    radek(0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    radek(0, "<kml xmlns=\"http://www.opengis.net/kml/2.2\">");
    radek(1, "<Document>");
    radek(2, PrvekXml("name", NazevProgramu));
    radek(2, PrvekXml("description", AdresaWebu));
    radek(2, "<Style id=\"pstyle\">");
    radek(3, "<LineStyle>");
    radek(4, "<width>2</width>");
    radek(3, "</LineStyle>");
    radek(2, "</Style>");
    radek(2, "<Placemark>");
    radek(3, PrvekXml("name", nazev));
    radek(3, PrvekXml("description", trasa.Poznamka));
    radek(3, "<styleUrl>#pstyle</styleUrl>");
    radek(3, "<LineString>");
    radek(4, "<extrude>0</extrude>");
    radek(4, "<tessellate>1</tessellate>");
    radek(4, "<altitudeMode>relativeToGround</altitudeMode>");
    radek(4, "<coordinates>");
    // KML puts longitude before latitude, hence x first. The height is 0 for every point, which
    // under relativeToGround means on the ground.
    const auto bod = [&o](double x, double y) {
        o += "\t\t\t\t";
        PridejCislo(o, x);
        o += ',';
        PridejCislo(o, y);
        o += ",0\r\n";
    };
    // The first place is written once here, and every leg adds its shape points and its end place,
    // so a place shared by two legs is not doubled.
    if (t.pocetMist() > 0 && t.misto(0))
        bod(t.misto(0)->X, t.misto(0)->Y);
    for (size_t k = 0; k < t.pocetCest(); ++k) {
        if (!t.usekExistuje(k))
            continue;
        t.projdiTvar(k, [&bod](const TBod& b) { bod(b.X, b.Y); });
        bod(t.misto(k + 1)->X, t.misto(k + 1)->Y);
    }
    radek(4, "</coordinates>");
    radek(3, "</LineString>");
    radek(2, "</Placemark>");
    radek(1, "</Document>");
    radek(0, "</kml>");
    return o;
}

}  // namespace

std::string TextKml(const TTrasa& trasa, const std::string& soubor) { return kml(trasa, soubor); }

bool ExportujKml(const TTrasa& trasa, const std::string& soubor)
{
    try {
        // The extension is added before the text is made, so an unnamed route is named after the
        // file really written. The whole text exists before saving begins; an exception while it
        // is made leaves the old file alone.
        const std::string cesta = SPriponou(soubor, ".kml");
        return UlozCelySoubor(cesta, kml(trasa, cesta));
    } catch (const std::exception&) {
        return false;
    }
}

bool ExportujKmz(const TTrasa& trasa, const std::string& soubor)
{
    try {
        const std::string cesta = SPriponou(soubor, ".kmz");
        // A new archive replaces the old file only when it is complete.
        bl::ZipArchive zip;
        if (!zip.open(cesta, bl::ZipArchive::Mode::Create))
            return false;
        // The document is made in memory and goes in as one entry. When it can't be added, the
        // unfinished archive is dropped and not committed.
        if (!zip.add("doc.kml", kml(trasa, cesta))) {
            zip.discard();
            return false;
        }
        // The result of the commit is the result of the export.
        return zip.commit();
    } catch (const std::exception&) {
        return false;
    }
}
