// The on-line diary's route list and opening one of its routes, against a
// local HTTP server.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "GpsOkna.h"
#include "gps/OnLineTrasy.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/MaleGrafy.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

namespace {

struct Seznam {
    TUkazateleNaTrasy t;
    ~Seznam() { t.SmazVse(); }
    std::vector<TTrasa*> v() const { return {t.begin(), t.end()}; }
};

}  // namespace

TEST(OnLineTrasy, TheListRecordsByTheirEndTags)
{
    const std::string odpoved =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><export mapa=\"901\">"
        "<trasa><url>http://h/1.t</URL><nazev>Okruh \xE8" "eskou</nazev><poznamka>P1</poznamka>"
        "<vzdalenost>12.5</vzdalenost><nahoru>300</nahoru><dolu>290</dolu></trasa>"
        "<trasa><nazev>Na <b>hrad</b> Veve\xF8\xED</nazev><vzdalenost>7</vzdalenost><nahoru>1</nahoru>"
        "<dolu>0</dolu><url>http://h/2.t</url></trasa><nazev>dalsi</nazev></export>";
    Seznam s;
    NactiSeznamOnLineTras(odpoved, s.t);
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
    EXPECT_EQ(b.Poznamka, "");
    EXPECT_EQ(b.AdresaOnline, "http://h/2.t");

    Seznam chybny;
    EXPECT_THROW(NactiSeznamOnLineTras("<trasa><vzdalenost>1,5</vzdalenost><nahoru>0</nahoru><dolu>0</dolu></trasa>",
                                       chybny.t),
                 bl::ConversionError);
    Seznam prazdny;
    NactiSeznamOnLineTras("", prazdny.t);
    EXPECT_EQ(prazdny.t.Pocet(), 0);
}

TEST(OnLineTrasy, TheChosenRouteIsFetchedAndOpensOverTheMap)
{
    gpstest::Vzorova& v = gpstest::Mapa901();
    TUzel* start = nullptr;
    for (TUzel* u : v.oblast->Uzly)
        if (u->PocetHran() >= 3) {
            start = u;
            break;
        }
    ASSERT_TRUE(start);
    std::unique_ptr<TTrasa> puvodni = gpstest::TrasaPoCestach(*v.oblast, start->ID, 5);
    const std::string t = bltest::freshDir("online_t").toStdString() + "/r.t";
    ASSERT_TRUE(v.oblast->UlozTrasu(t, *puvodni));
    const std::string bajty = bltest::readFileBytes(QString::fromStdString(t));

    std::string zakladna;
    bltest::TestServer server([&](const bltest::TestRequest& r) {
        if (r.path == "/robot/export.php")
            return bltest::TestResponse{200, "<trasa><url>" + zakladna + "/chybi.t</url><nazev>A</nazev><vzdalenost>1"
                                                 "</vzdalenost><nahoru>0</nahoru><dolu>0</dolu></trasa>"
                                                 "<trasa><URL>" + zakladna + "/r.t</URL><nazev>B</nazev><vzdalenost>2"
                                                 "</vzdalenost><nahoru>0</nahoru><dolu>0</dolu></trasa>"
                                                 "<trasa><url>file:///etc/passwd</url><nazev>C</nazev><vzdalenost>2"
                                                 "</vzdalenost><nahoru>0</nahoru><dolu>0</dolu></trasa>"};
        if (r.path == "/r.t")
            return bltest::TestResponse{200, bajty};
        return bltest::TestResponse{404, "no"};
    });
    ASSERT_TRUE(server.ok()) << server.error();
    zakladna = server.baseUrl();
    bl::ScopedMessageRecorder zpravy;

    // The list of two rows is offered; the second one opens.
    std::vector<std::string> nabidka;
    const auto vyber = [&](int radek) {
        return [&nabidka, radek](TUkazateleNaTrasy& trasy) -> TTrasa* {
            nabidka.clear();
            TTrasa* vybrana = nullptr;
            int i = 0;
            for (TTrasa* r : trasy) {
                nabidka.push_back(r->Nazev);
                if (i++ == radek)
                    vybrana = r;
            }
            return vybrana;
        };
    };
    const std::string soubor = StahniOnLineTrasu("901", zakladna, "", vyber(1));
    EXPECT_EQ(nabidka, (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_FALSE(soubor.empty()) << ::testing::PrintToString(zpravy.texts());
    EXPECT_TRUE(zpravy.texts().empty());
    EXPECT_EQ(server.requests().front().query, "mapa=901");
    std::unique_ptr<TTrasa> otevrena;
    ASSERT_EQ(v.stav.OtevriTrasu(v.slozka, soubor, otevrena), TVysledekOtevreni::Otevreno);
    ASSERT_TRUE(otevrena);
    EXPECT_EQ(bltest::idMist(*otevrena), bltest::idMist(*puvodni));

    // A route that cannot be fetched, or whose address is no web address,
    // gives no file: the caller's route stays as it was.
    for (const int radek : {0, 2}) {
        zpravy.clear();
        EXPECT_EQ(StahniOnLineTrasu("901", zakladna, "", vyber(radek)), "");
        ASSERT_EQ(zpravy.messages().size(), 1u) << radek;
        EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
    }
    // Without the service's address nothing is asked.
    zpravy.clear();
    const int pozadavku = server.requestCount();
    EXPECT_EQ(StahniOnLineTrasu("901", "", "", vyber(1)), "");
    EXPECT_EQ(server.requestCount(), pozadavku);
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_NE(zpravy.texts()[0].find("AdresaDeniku"), std::string::npos);
}
