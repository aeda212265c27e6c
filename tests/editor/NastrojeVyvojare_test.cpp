// The map maker's tools: the shift, the route numbers from the notes, the
// maintainer from the settings, cropping at the meridian, merging by map
// number, slope distances, safe media names and the service test that
// shows no secret.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/NastrojeVyvojare.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routing/VyskovaSluzba.h"
#include "settings/TFNast.h"
#include "support/OblastUprav.h"
#include "support/TestServers.h"

using namespace bltest;

TEST(NastrojeVyvojare, ShiftAndRouteNumbers)
{
    TOblast o;
    TUzel* u = misto(o, 1, "A", 18, 49, 300);
    TUzel* v = misto(o, 2, "B", 18.1, 49, 300);
    THrana* h = cesta(o, 3, u, v, 1, {}, {{18, 49}});
    PosunSouradnice(o);
    EXPECT_DOUBLE_EQ(u->X, 18.002167);
    EXPECT_DOUBLE_EQ(u->Y, 49.000228);
    EXPECT_DOUBLE_EQ(h->BodyTvaru->Bod(0)->X, 18.002167);
    PosunSouradnice(o);
    EXPECT_DOUBLE_EQ(u->X, PosunBod(18.002167, 49.000228).X) << "twice shifts twice";

    h->Poznamka = "Vlevo Trasa č. 12, 45; 7 pozor";
    PoznamkyNaCisla(o, "Trasa č. #");
    EXPECT_EQ(h->CislaTras, "12 45 7");
    EXPECT_EQ(h->Poznamka, "Vlevo pozor");
    h->Poznamka = "Trasa č. 3";
    PoznamkyNaCisla(o, "Trasa č. #");
    EXPECT_EQ(h->CislaTras, "12 45 7 3");
}

// East of the meridian only the joined ids change; west of it places,
// their paths and objects go, and no place lists a path that went.
TEST(NastrojeVyvojare, CropAtTheMeridian)
{
    TOblast o;
    TUzel* a = misto(o, 100001, "A", 21.8, 49, 300);
    TUzel* b = misto(o, 0, "B", 21.9, 49, 300);
    TUzel* z = misto(o, 100007, "Západ", 21.5, 49, 300);
    cesta(o, 200005, a, b, 1);
    cesta(o, 200006, z, a, 1);
    auto* e = new TEntita();
    e->ID = 100003;
    e->BodyTvaru->Pridej(21.8, 49);
    o.Entity.Pridej(e);
    auto* w = new TEntita();
    w->ID = 4;
    w->BodyTvaru->Pridej(21.6, 49);
    o.Entity.Pridej(w);
    Orizni(o);
    ASSERT_EQ(o.Uzly.Pocet(), 2);
    ASSERT_EQ(o.Hrany.Pocet(), 1);
    ASSERT_EQ(o.Entity.Pocet(), 1);
    EXPECT_EQ(b->ID, 0);
    EXPECT_EQ(a->ID, 1) << "0 is taken";
    const THrana* h = *o.Hrany.begin();
    EXPECT_EQ(h->ID, 0);
    EXPECT_EQ(h->IdUzlu1, 1);
    EXPECT_EQ(h->Uzel1, a);
    EXPECT_EQ(a->PocetHran(), 1);
    EXPECT_EQ((*o.Entity.begin())->ID, 0);
    EXPECT_TRUE(propojena(o));

    // A second crop of a region lying east changes no id.
    Orizni(o);
    EXPECT_EQ(a->ID, 1);
    EXPECT_TRUE(propojena(o));
}

TEST(NastrojeVyvojare, MergeTakesAWholeNumberOnly)
{
    for (const char* t : {"12", " 7 "})
        EXPECT_TRUE(CisloMapyPrihrani(t)) << t;
    for (const char* t : {"", "1.5", "-3", "abc", "12a", "../901", "99999999999"})
        EXPECT_FALSE(CisloMapyPrihrani(t)) << t;
    TOblast o;
    EXPECT_FALSE(PrihrejMapu(o, testRoot().toStdString() + "/", "../x", nullptr));
}

// The maintainer's e-mail in its plain form only; a settings store without
// both values leaves the header alone.
TEST(NastrojeVyvojare, TheMaintainerNeedsANameAndAPlainEmail)
{
    const struct {
        const char* email;
        bool platny;
    } pripady[] = {{"jan@mapy.example", true}, {"j.novak+mapy@kraj", true}, {"jan", false},
                   {"@mapy.example", false},   {"jan@", false},              {"jan@a@b", false},
                   {"jan novak@mapy", false},  {"Jan <jan@mapy>", false},    {"jan@mapy;eva@mapy", false},
                   {"", false}};
    for (const auto& p : pripady)
        EXPECT_EQ(PlatnyEmail(p.email), p.platny) << p.email;

    TOblast o;
    o.JmenoSpravce = "Původní";
    TFNast n;
    n.EmailSpravce = "jan@mapy.example";
    EXPECT_FALSE(NastavSpravce(o, n)) << "no name";
    EXPECT_EQ(o.JmenoSpravce, "Původní");
    n.JmenoSpravce = "Jan";
    EXPECT_TRUE(NastavSpravce(o, n));
    EXPECT_EQ(o.JmenoSpravce, "Jan");
    EXPECT_EQ(o.EmailSpravce, "jan@mapy.example");
}

TEST(NastrojeVyvojare, SlopeDistancesAndSafeMediaNames)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16, 49, 0);
    TUzel* b = misto(o, 2, "B", 16.1, 49, 0);
    THrana* kratka = cesta(o, 400, a, b, 2, {{1, 1000}});
    THrana* dlouha = cesta(o, 401, a, b, 2, {{1, 1000}});
    RozsirProfily(o);
    EXPECT_DOUBLE_EQ(kratka->BodyProfilu->Bod(0)->X, std::round(std::sqrt(2.0) * 1000) / 1000);
    EXPECT_DOUBLE_EQ(kratka->Delka, std::round(2 * std::sqrt(2.0) * 1000) / 1000);
    EXPECT_DOUBLE_EQ(dlouha->Delka, 2);

    EXPECT_EQ(BezpecneJmenoSouboru("../../etc/passwd"), "passwd");
    EXPECT_EQ(BezpecneJmenoSouboru("C:\\fotky\\most.jpg"), "most.jpg");
    EXPECT_EQ(BezpecneJmenoSouboru(".."), "");
}

// The reply is shown, and so is a failure, never with the key or the
// service's address in it.
TEST(NastrojeVyvojare, TheServiceTestShowsNoSecret)
{
    TestServer server([](const TestRequest& r) { return TestResponse{200, "<echo>" + r.target + "</echo>"}; },
                      TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    TVyskovaSluzba s;
    s.Adresa = server.baseUrl();
    s.Klic = "tajny-klic";
    s.CASoubor = TestCertificates::get().caFile.toStdString();
    const std::string t = TestVyskoveSluzby(s);
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_NE(server.requests()[0].target.find("locations=49.6686925,18.3525375"), std::string::npos);
    EXPECT_NE(t.find("<echo>"), std::string::npos);
    EXPECT_EQ(t.find("tajny-klic"), std::string::npos) << t;
    EXPECT_EQ(t.find(server.baseUrl()), std::string::npos) << t;
    EXPECT_EQ(t.find("127.0.0.1"), std::string::npos) << t;
    server.stop();
    const std::string chyba = TestVyskoveSluzby(s);
    EXPECT_FALSE(chyba.empty());
    EXPECT_EQ(chyba.find("tajny-klic"), std::string::npos) << chyba;
    EXPECT_EQ(chyba.find("127.0.0.1"), std::string::npos) << chyba;
}
