// Heights of the whole region from a local elevation service: what is
// asked, the proposals of places and paths, and a service that fails.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "editor/VyskyZeSluzby.h"
#include "model/Geometrie.h"
#include "model/TEntita.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routing/VyskovaSluzba.h"
#include "support/OblastUprav.h"
#include "support/TestServers.h"

using namespace bltest;

namespace {

int mistDotazu(const TestRequest& r)
{
    const std::string q = r.query.substr(0, r.query.find('&'));
    int n = 1;
    for (char c : q)
        n += c == '|';
    return n;
}

// Every point is 412 m high; a server whose status is `stav` answers so.
TestResponse odpoved(const TestRequest& r, const std::string& stav = "OK")
{
    std::string s = "<ElevationResponse><status>" + stav + "</status>";
    for (int i = 0; i < mistDotazu(r); ++i)
        s += "<result><elevation>412.3</elevation></result>";
    return {200, s + "</ElevationResponse>"};
}

TVyskovaSluzba sluzba(const TestServer& server)
{
    TVyskovaSluzba s;
    s.Adresa = server.baseUrl();
    s.Klic = "k";
    s.CASoubor = TestCertificates::get().caFile.toStdString();
    s.SpojeniMs = 2000;
    s.ZaseknutiS = 1;
    s.CelkemMs = 2000;
    s.PauzaMs = 0;
    return s;
}

// A straight path of 1.000 km between A and B with one shape point half
// way, a stamp, and a third place.
struct SVyskami : ::testing::Test {
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "B", 16.0, 49.0 + 1 / (40074.1558891914 / 360), 320);
    TUzel* z = [this] {
        TUzel* u = misto(o, 3, "Známka", 16.2, 49.2, 55);
        u->TypMista = TypTuristickaZnamka;
        return u;
    }();
    THrana* ab = cesta(o, 10, a, b, 1.0, {}, {{16.0, (a->Y + b->Y) / 2}});
    THrana* bez = cesta(o, 11, b, a, 1.0);
};

}  // namespace

TEST_F(SVyskami, ProposalsForPlacesAndPathsFromTheService)
{
    TestServer server([](const TestRequest& r) { return odpoved(r); }, TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();

    const TDotazMist dm = DotazMist(o);
    EXPECT_EQ(dm.Mista, (std::vector<TUzel*>{a, b})) << "stamps keep their number";
    const std::vector<TNavrhMista> nm = NavrhyMist(dm, ZjistiVysky(dm.Body, sluzba(server), nullptr));
    ASSERT_EQ(nm.size(), 2u);
    EXPECT_EQ(nm[0].Nova, 412);

    // 10 %: the straight 1.000 km is proposed 1.1 km long; the profile has
    // the shape point only.
    const TDotazCest dc = DotazCest(o, 10);
    ASSERT_EQ(dc.Body.size(), 1u);
    const std::vector<TNavrhCesty> nc = NavrhyCest(dc, ZjistiVysky(dc.Body, sluzba(server), nullptr));
    ASSERT_EQ(nc.size(), 2u);
    EXPECT_DOUBLE_EQ(nc[0].NovaDelka, 1.1);
    EXPECT_EQ(nc[0].NovyProfil, std::optional<std::string>("0.55\\412"));
    EXPECT_DOUBLE_EQ(nc[1].NovaDelka, 1.1);
    EXPECT_EQ(nc[1].NovyProfil, std::optional<std::string>("")) << "no shape, no points, nothing asked";
    EXPECT_EQ(server.requestCount(), 2);
}

// A failing service leaves every proposal unanswered and says why; none is
// a height of 0.
TEST_F(SVyskami, AFailingServiceGivesNoHeights)
{
    TestServer chyba([](const TestRequest& r) { return odpoved(r, "REQUEST_DENIED"); }, TestServer::Tls::Matching);
    TestServer spadly([](const TestRequest&) { return TestResponse{500, "x"}; }, TestServer::Tls::Matching);
    for (TestServer* s : {&chyba, &spadly}) {
        const TDotazMist dm = DotazMist(o);
        const TOdpovedVysek v = ZjistiVysky(dm.Body, sluzba(*s), nullptr);
        EXPECT_EQ(v.Zodpovezeno(), 0);
        EXPECT_FALSE(v.Chyba.empty());
        for (const TNavrhMista& n : NavrhyMist(dm, v))
            EXPECT_FALSE(n.Nova);
        const TDotazCest dc = DotazCest(o, 0);
        EXPECT_FALSE(NavrhyCest(dc, ZjistiVysky(dc.Body, sluzba(*s), nullptr))[0].NovyProfil);
    }
}
