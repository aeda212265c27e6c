// The on-line diary's route list and fetching one of its routes, against a
// local HTTP server.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "GpsOkna.h"
#include "gps/OnLineTrasy.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/TUzel.h"
#include "platform/HttpClient.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/MaleGrafy.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

namespace {

// Keeps a list for the length of one test. The destructor empties it through SmazVse, which also
// runs when a failed ASSERT leaves the test early. v() copies the pointers so that routes can be
// picked by index; use them only while the holder lives.
struct Seznam {
    TUkazateleNaTrasy t;
    ~Seznam() { t.SmazVse(); }
    std::vector<TTrasa*> v() const { return {t.begin(), t.end()}; }
};

}  // namespace

TEST(OnLineTrasy, TheListRecordsByTheirEndTags)
{
    // The bytes are windows-1250, as the header says: E8 is "č", F8 "ř", ED "í". The literal is
    // split after \xE8 because the "e" of "eskou" would otherwise be read as another hex digit.
    // The records differ on purpose: the first closes url with a tag in capitals, the second has
    // its url last and no note.
    const std::string odpoved =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><export mapa=\"901\">"
        "<trasa><url>http://h/1.t</URL><nazev>Okruh \xE8" "eskou</nazev><poznamka>P1</poznamka>"
        "<vzdalenost>12.5</vzdalenost><nahoru>300</nahoru><dolu>290</dolu></trasa>"
        "<trasa><nazev>Na <b>hrad</b> Veve\xF8\xED</nazev><vzdalenost>7</vzdalenost><nahoru>1</nahoru>"
        "<dolu>0</dolu><url>http://h/2.t</url></trasa><nazev>dalsi</nazev></export>";
    Seznam s;
    NactiSeznamOnLineTras(odpoved, s.t);
    // The name after the last </trasa> belongs to no record and must not add a third one.
    ASSERT_EQ(s.t.Pocet(), 2);
    const TTrasa& a = *s.v()[0];
    EXPECT_EQ(a.AdresaOnline, "http://h/1.t");
    EXPECT_EQ(a.Nazev, "Okruh českou");
    EXPECT_EQ(a.Poznamka, "P1");
    EXPECT_DOUBLE_EQ(a.Delka, 12.5);
    EXPECT_DOUBLE_EQ(a.Stoupani(), 300);
    EXPECT_DOUBLE_EQ(a.Klesani(), 290);
    const TTrasa& b = *s.v()[1];
    EXPECT_EQ(b.Nazev, " Veveří");  // markup inside cuts the text before it
    // The second record has no note, and "P1" of the first must not carry over into it.
    EXPECT_EQ(b.Poznamka, "");
    EXPECT_EQ(b.AdresaOnline, "http://h/2.t");

    Seznam chybny;
    // A decimal comma is not accepted: "1,5" throws out of the parser instead of being read as 1
    // or 1.5.
    EXPECT_THROW(NactiSeznamOnLineTras("<trasa><vzdalenost>1,5</vzdalenost><nahoru>0</nahoru><dolu>0</dolu></trasa>",
                                       chybny.t),
                 bl::ConversionError);
    Seznam prazdny;
    // An empty answer is a list of no routes, not an error.
    NactiSeznamOnLineTras("", prazdny.t);
    EXPECT_EQ(prazdny.t.Pocet(), 0);
}

// The list of a map from the service, then one of its routes fetched and
// opened over the map; what cannot be fetched says why.
TEST(OnLineTrasy, TheListAndARouteOfItAreFetched)
{
    gpstest::Vzorova& v = gpstest::Mapa901();
    TUzel* start = nullptr;
    // The route starts from the first place where at least three paths meet.
    for (TUzel* u : v.oblast->Uzly)
        if (u->PocetHran() >= 3) {
            start = u;
            break;
        }
    ASSERT_TRUE(start);
    std::unique_ptr<TTrasa> puvodni = gpstest::TrasaPoCestach(*v.oblast, start->ID, 5);
    const std::string slozka = bltest::freshDir("online_t").toStdString();
    ASSERT_TRUE(v.oblast->UlozTrasu(slozka + "/r.t", *puvodni));
    // These bytes serve twice: the server sends them as the route, and the failed download below
    // is checked against them.
    const std::string bajty = bltest::readFileBytes(QString::fromStdString(slozka + "/r.t"));

    // The handler holds bajty by reference, so bajty is declared before the server and outlives
    // it. Map 901 gets two routes: the first points to a file the server does not have, the second
    // to r.t by a relative address.
    bltest::TestServer server([&](const bltest::TestRequest& r) {
        if (r.path == "/robot/export.php" && r.query == "mapa=901")
            return bltest::TestResponse{200, "<trasa><url>/chybi.t</url><nazev>A</nazev><vzdalenost>1"
                                             "</vzdalenost><nahoru>0</nahoru><dolu>0</dolu></trasa>"
                                             "<trasa><URL>r.t</URL><nazev>B</nazev><vzdalenost>2"
                                             "</vzdalenost><nahoru>0</nahoru><dolu>0</dolu></trasa>"};
        // Reached for a map other than 901, so this test must stay after the one with the query.
        // The length "x" is no number, which makes the whole list fail.
        if (r.path == "/robot/export.php")
            return bltest::TestResponse{200, "<trasa><vzdalenost>x</vzdalenost></trasa>"};
        if (r.path == "/r.t")
            return bltest::TestResponse{200, bajty};
        if (r.path == "/presun.t") {
            bltest::TestResponse presun{302, ""};
            presun.headers = {{"Location", "/r.t"}};
            return presun;
        }
        return bltest::TestResponse{404, "no"};
    });
    ASSERT_TRUE(server.ok()) << server.error();
    // The base ends with a slash, since the paths below are appended to it directly.
    const std::string zakladna = server.baseUrl() + "/";

    const TSeznamOnLineTras seznam =
        StahniSeznamOnLineTras(AdresaSeznamuOnLineTras(zakladna, "901"), "", Zpravy());
    EXPECT_EQ(seznam.Chyba, "");
    // An ASSERT, because the second route is indexed right after it.
    ASSERT_EQ(seznam.Trasy.size(), 2u);
    EXPECT_EQ(seznam.Trasy[1]->Nazev, "B");
    // A relative address is the service's own; only the web is fetched.
    const std::string adresa = AdresaOnLineTrasy(zakladna, seznam.Trasy[1]->AdresaOnline);
    EXPECT_EQ(adresa, zakladna + "r.t");
    // An address of another scheme comes back empty, so there is nothing to fetch.
    EXPECT_EQ(AdresaOnLineTrasy(zakladna, "file:///etc/passwd"), "");
    EXPECT_EQ(AdresaOnLineTrasy(zakladna, "ftp://h/r.t"), "");

    // A redirect is followed to the route file, which opens over the map.
    const std::string soubor = slozka + "/stazena.t";
    const bl::HttpResult r = StahniOnLine(zakladna + "presun.t", "", soubor);
    ASSERT_TRUE(r.ok) << r.error;
    std::unique_ptr<TTrasa> otevrena;
    ASSERT_EQ(v.stav.OtevriTrasu(v.slozka, soubor, otevrena), TVysledekOtevreni::Otevreno);
    ASSERT_TRUE(otevrena);
    // The route went through saving, the server, a redirect and opening, and still has the places
    // it started with.
    EXPECT_EQ(bltest::idMist(*otevrena), bltest::idMist(*puvodni));

    // Failures: the reason, nothing offered, the file left as it was.
    EXPECT_FALSE(StahniOnLine(zakladna + "chybi.t", "", soubor).ok);
    // The failed download was aimed at the file fetched before, which must still hold the route
    // and not the body of the 404 answer.
    EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(soubor)), bajty);
    // The file named here exists, so the failure comes from the scheme, and the message says so.
    const bl::HttpResult jinde = StahniOnLine("file://" + soubor, "", slozka + "/x.t");
    EXPECT_FALSE(jinde.ok);
    EXPECT_EQ(jinde.error, Zpravy().OnLineTrasy.JenWebovaAdresa);
    struct Case {
        const char* name;
        std::string adresa;
    };
    // The first address gets a 404. The second is answered with 200, but its list cannot be
    // parsed: the ConversionError seen in the first test arrives here as text in Chyba, with no
    // routes.
    const Case chyby[] = {
        {"no list", zakladna + "robot/neni.php"},
        {"a length that is no number", AdresaSeznamuOnLineTras(zakladna, "902")},
    };
    for (const Case& c : chyby) {
        SCOPED_TRACE(c.name);
        const TSeznamOnLineTras s = StahniSeznamOnLineTras(c.adresa, "", Zpravy());
        EXPECT_TRUE(s.Trasy.empty());
        EXPECT_NE(s.Chyba, "");
    }
    // The message is built from the inside out: "404" replaces the "#" of the network message, and
    // that text replaces the "#" of the list message.
    EXPECT_EQ(StahniSeznamOnLineTras(zakladna + "robot/neni.php", "", Zpravy()).Chyba,
              NahradText(Zpravy().OnLineTrasy.SeznamNestazen, "#", NahradText(Zpravy().Sit.Nenalezeno, "#", "404")));
}
