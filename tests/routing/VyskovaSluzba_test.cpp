/*
 * Runs the online height look-ups against a local HTTPS server and checks both what is sent and
 * what is written back. The fixture's handler counts the locations in a request and passes that
 * count with a running request number to a replaceable reply function. Results arrive through
 * pointers queued by Body, so tests compare its heights afterwards. A test that reuses the fixture
 * for several cases sets the reply function, and resets the request number where replies depend on
 * it, before the next call. The service settings carry short time limits so that failures end
 * quickly.
 */
#include "routing/VyskovaSluzba.h"

#include "language/TZpravy.h"
#include "model/TBody.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "settings/TFNast.h"
#include "support/TestServers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

using bltest::TestRequest;
using bltest::TestResponse;
using bltest::TestServer;

namespace {

constexpr const char* Klic = "tajny-klic";
constexpr double Puvodni = -7777;  // a height the service never sends

// The strings are inserted as they are, so a test can pass broken numbers. All results carry the
// same location, so only their order can tell which height belongs to which point. An empty list
// leaves just the status.
std::string xml(const std::vector<std::string>& vysky, const std::string& stav = "OK")
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ElevationResponse>\n <status>" + stav
        + "</status>\n";
    for (const std::string& v : vysky)
        s += " <result>\n  <location>\n   <lat>49.1</lat>\n   <lng>16.5</lng>\n  </location>\n"
             "  <elevation>" + v + "</elevation>\n  <resolution>4.771976</resolution>\n </result>\n";
    return s + "</ElevationResponse>\n";
}

std::vector<std::string> mistaDotazu(const TestRequest& r)
{
    // Takes the value of the first parameter: "a=1,2|3,4&b=5" gives "1,2" and "3,4". This works on
    // the undecoded query, so the separator must arrive unescaped.
    std::string q = r.query.substr(0, r.query.find('&'));
    q = q.substr(q.find('=') + 1);
    std::vector<std::string> mista;
    std::string m;
    // Runs one step past the end so that the last location, which has no separator after it, is
    // stored too. An empty value therefore gives one empty entry, not none.
    for (size_t i = 0; i <= q.size(); ++i) {
        if (i == q.size() || q[i] == '|') {
            mista.push_back(m);
            m.clear();
        } else {
            m += q[i];
        }
    }
    return mista;
}

// An HTTPS service answering by request number (0, 1, ...) and location count.
// By default the k-th location of request b gets the height b * 90 + k + 0.4,
// so look-up i of a queue should end with height i.
class VyskovaSluzbaTest : public ::testing::Test {
protected:
    using Odpoved = std::function<TestResponse(int dotaz, int mist)>;

    static TestResponse poradi(int dotaz, int mist)
    {
        std::vector<std::string> v;
        // The ".4" makes rounding part of the check: location 5 of request 1 is sent as 95.4 and
        // must end as 95, the index of its look-up.
        for (int k = 0; k < mist; ++k)
            v.push_back(std::to_string(dotaz * 90 + k) + ".4");
        return {200, xml(v)};
    }

    void SetUp() override
    {
        ASSERT_TRUE(server.ok()) << server.error();
        // The address ends with a slash on purpose; the request path is still expected to begin
        // with a single one.
        sluzba.Adresa = server.baseUrl() + "/";
        sluzba.Klic = Klic;
        // The server's certificate is issued by the test authority, so the connection succeeds
        // only with this file.
        sluzba.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
        sluzba.SpojeniMs = 2000;
        sluzba.ZaseknutiS = 1;
        sluzba.CelkemMs = 2000;
    }

    void nastavOdpoved(Odpoved o)
    {
        // The server's handler reads the function under the same lock, so it cannot be swapped in
        // the middle of a reply.
        std::lock_guard lock(mutex);
        odpoved = std::move(o);
    }

    TestResponse odpovez(const TestRequest& r)
    {
        // The reply function runs with the lock held. It must not call nastavOdpoved, because
        // std::mutex cannot be locked twice by one thread.
        std::lock_guard lock(mutex);
        return odpoved(dotazu++, static_cast<int>(mistaDotazu(r).size()));
    }

    // The queue keeps the addresses of the vector elements: coordinates are read and heights
    // written through them later. The vectors must not be resized after construction, and a copy's
    // queue would still point into the first object.
    struct Body {
        std::vector<double> x, y, h;
        TVyskySrtm fronta;
        explicit Body(int n) : x(n), y(n), h(n, Puvodni)
        {
            for (int i = 0; i < n; ++i) {
                x[i] = 16.5;
                y[i] = 49 + i * 0.0001;
                fronta.Pridej(&x[i], &y[i], &h[i]);
            }
        }
    };

    std::mutex mutex;
    Odpoved odpoved = poradi;
    int dotazu = 0;
    // Declared after the mutex, the reply function and the counter, so it is built after them and
    // destroyed before them; its handler cannot run while they are gone.
    TestServer server{[this](const TestRequest& r) { return odpovez(r); }, TestServer::Tls::Matching};
    TVyskovaSluzba sluzba;
};

}  // namespace

TEST_F(VyskovaSluzbaTest, QueuesGoInBatchesOfNinety)
{
    // `prubeh` is the progress in whole percent after each batch, cut down: for 91 look-ups the
    // first batch gives 90 / 91 = 98.9, reported as 98.
    struct Case {
        int n;
        std::vector<int> mistVDotazu;
        std::vector<int> prubeh;
    };
    const Case cases[] = {
        {90, {90}, {100}},
        {91, {90, 1}, {98, 100}},
        {180, {90, 90}, {50, 100}},
    };
    // The server's request list keeps growing across the cases, so this holds how many belong to
    // the earlier ones.
    int drive = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        nastavOdpoved(poradi);
        // Without the reset the next case would start at a higher request number and its heights
        // would be shifted by multiples of 90.
        dotazu = 0;
        Body b(c.n);
        bl::MemoryProgressSink bar;
        EXPECT_TRUE(DoplnVyskyOnline(b.fronta, &bar, sluzba));
        EXPECT_EQ(bar.history(), c.prubeh);

        const std::vector<TestRequest> r = server.requests();
        ASSERT_EQ(r.size() - drive, c.mistVDotazu.size());
        for (size_t k = 0; k < c.mistVDotazu.size(); ++k) {
            const TestRequest& q = r[drive + k];
            EXPECT_EQ(q.path, "/maps/api/elevation/xml");
            EXPECT_EQ(q.query.rfind("locations=", 0), 0u);
            EXPECT_NE(q.query.find("&sensor=false&key=tajny-klic"), std::string::npos);
            EXPECT_EQ(static_cast<int>(mistaDotazu(q).size()), c.mistVDotazu[k]);
        }
        drive = static_cast<int>(r.size());
        for (int i = 0; i < c.n; ++i)
            ASSERT_EQ(b.h[i], i) << "look-up " << i;
    }
}

TEST_F(VyskovaSluzbaTest, CoordinatesOfBatchesHaveSixDecimalsOfOnePointAll)
{
    Body b(2);
    // Changed after queueing, and the request below must show the new values, as the queue holds
    // addresses rather than copies.
    b.y[0] = 49.12345678;
    b.x[0] = -16.0000005;
    ASSERT_TRUE(DoplnVyskyOnline(b.fronta, nullptr, sluzba));
    ASSERT_TRUE(VyskaOnline(b.x[0], b.y[0], sluzba));
    const std::vector<TestRequest> r = server.requests();
    ASSERT_EQ(r.size(), 2u);
    // Latitude goes first although the queue takes x first. Batches round to six decimals and drop
    // trailing zeros, while the single look-up sends the digits in full.
    EXPECT_EQ(mistaDotazu(r[0]), (std::vector<std::string>{"49.123457,-16.000001", "49.0001,16.5"}));
    EXPECT_EQ(mistaDotazu(r[1]), (std::vector<std::string>{"49.12345678,-16.0000005"}));
}

TEST_F(VyskovaSluzbaTest, OnePointRoundsHalvesAwayAndReportsEveryFailure)
{
    struct Case {
        const char* name;
        TestResponse odpoved;
        std::optional<double> vyska;
    };
    // Halves go away from zero, so 351.5 gives 352 and -0.5 gives -1. A number must be readable as
    // a whole: "12,5" is refused, not taken as 12. A missing status is accepted, a status other
    // than OK is not.
    const Case cases[] = {
        {"half up", {200, xml({"351.5000000"})}, 352},
        {"half down", {200, xml({"-0.5"})}, -1},
        {"first of several, blanks", {200, xml({"\n 12.49 \n", "900"})}, 12},
        {"no status element", {200, "<elevation>7.6</elevation>"}, 8},
        {"no height", {200, xml({})}, std::nullopt},
        {"service refuses", {200, xml({"1"}, "REQUEST_DENIED")}, std::nullopt},
        {"garbage number", {200, xml({"12,5"})}, std::nullopt},
        {"not finite", {200, xml({"nan"})}, std::nullopt},
        {"absurd", {200, xml({"1e300"})}, std::nullopt},
        {"HTTP error", {500, xml({"5"})}, std::nullopt},
    };
    // Records messages shown during the look-ups; a failure is to be reported by the empty result
    // alone.
    bl::ScopedMessageRecorder zpravy;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nastavOdpoved([&](int, int) { return c.odpoved; });
        EXPECT_EQ(VyskaOnline(16.5, 49.1, sluzba), c.vyska);
    }
    EXPECT_TRUE(zpravy.texts().empty());
}

TEST_F(VyskovaSluzbaTest, FailedBatchKeepsItsHeightsAndTheCallReportsIt)
{
    // Builds a reply function that spoils only request 1, the second batch. The bad reply is
    // captured by value because the function outlives this call.
    auto druhy = [](TestResponse spatna) {
        return [spatna](int dotaz, int mist) { return dotaz == 1 ? spatna : poradi(dotaz, mist); };
    };
    struct Case {
        const char* name;
        Odpoved odpoved;
        bool zapsanyOstatni;  // batches 1 and 3 get their heights
    };
    // 200 look-ups go as 90, 90 and 20. One unreadable number discards its whole batch, while an
    // HTTP error leaves even the first, well answered batch unwritten. The short last batch has 19
    // results for 20 places, so only look-up 199 keeps its old height.
    const Case cases[] = {
        {"status not OK", druhy({200, xml({}, "OVER_QUERY_LIMIT")}), true},
        {"garbage number", druhy({200, xml({"1", "x2", "3"})}), true},
        {"garbage XML", druhy({200, "<html>Bad gateway<"}), true},
        {"HTTP 500: nothing written", druhy({500, xml({"1"})}), false},
        {"short last batch", [](int dotaz, int mist) { return poradi(dotaz, dotaz == 2 ? mist - 1 : mist); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nastavOdpoved(c.odpoved);
        dotazu = 0;
        Body b(200);
        // Starts as true, so the check below passes only if the call really returned false.
        // Joining the thread makes the result and the heights readable here.
        bool vysledek = true;
        // Worker threads call it too: a bad reply must come back as failure there.
        std::thread([&] { vysledek = DoplnVyskyOnline(b.fronta, nullptr, sluzba); }).join();
        EXPECT_FALSE(vysledek);
        const bool kratky = std::string(c.name) == "short last batch";
        for (int i = 0; i < 200; ++i) {
            const bool vDruhe = i >= 90 && i < 180;
            double cekana = Puvodni;
            if (kratky)
                cekana = i == 199 ? Puvodni : i;
            else if (!vDruhe && c.zapsanyOstatni)
                cekana = i;
            ASSERT_EQ(b.h[i], cekana) << "look-up " << i;
        }
    }
}

// Whatever stops a look-up, the caller learns why in the service's texts,
// so the window can say more than that the heights did not come.
TEST_F(VyskovaSluzbaTest, AFailedLookUpSaysWhy)
{
    const auto& t = Zpravy().VyskovaSluzba;
    TVyskovaSluzba http = sluzba;
    // The reason expected for this copy is the plain address itself, not a failed connection.
    http.Adresa = "http://127.0.0.1:1";
    struct Case {
        const char* name;
        TestResponse odpoved;
        const TVyskovaSluzba* s;
        std::string duvod;  // a part of the reason
    };
    const Case cases[] = {
        {"status not OK", {200, xml({}, "OVER_QUERY_LIMIT")}, &sluzba, "OVER_QUERY_LIMIT"},
        {"HTTP 500", {500, xml({"1"})}, &sluzba, "500"},
        {"garbage number", {200, xml({"x2"})}, &sluzba, t.OdpovedBezVysek},
        {"garbage XML", {200, "<html>Bad gateway<"}, &sluzba, t.OdpovedBezVysek},
        {"plain address", {200, xml({"1"})}, &http, t.AdresaBezHttps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nastavOdpoved([&c](int, int) { return c.odpoved; });
        Body b(1);
        std::string chyba;
        EXPECT_FALSE(DoplnVyskyOnline(b.fronta, nullptr, *c.s, &chyba));
        EXPECT_NE(chyba.find(c.duvod), std::string::npos) << chyba;
        // Emptied so that the text from the queue's failure cannot satisfy the check of the single
        // look-up.
        chyba.clear();
        EXPECT_EQ(VyskaOnline(16.5, 49.1, *c.s, &chyba), std::nullopt);
        EXPECT_NE(chyba.find(c.duvod), std::string::npos) << chyba;
        // This call has no separate error argument; its result carries both the flag and the
        // reason.
        const TVyskyBodu v = VyskyBodu({TBod{16.5, 49.1}}, *c.s, nullptr);
        EXPECT_FALSE(v.Vse);
        EXPECT_NE(v.Chyba.find(c.duvod), std::string::npos) << v.Chyba;
    }
}

TEST_F(VyskovaSluzbaTest, RefusesWrongCertificatesPlainAddressesAndSlowServers)
{
    TestServer jinyNazev([](const TestRequest&) { return TestResponse{200, xml({"5"})}; },
                         TestServer::Tls::OtherName);
    TestServer prosty([](const TestRequest&) { return TestResponse{200, xml({"5"})}; });
    TestResponse pomala(200, xml({"5"}));
    // Ten times the total limit of 2000 ms, so only the client's own time limit can end the wait
    // early.
    pomala.delayMs = 20000;
    TestServer pomaly([&](const TestRequest&) { return pomala; }, TestServer::Tls::Matching);

    TVyskovaSluzba neznamaCa = sluzba;
    // Without the test authority's file the certificate has no known issuer, although its name
    // matches.
    neznamaCa.CASoubor.clear();
    TVyskovaSluzba spatneJmeno = sluzba;
    spatneJmeno.Adresa = jinyNazev.baseUrl();
    TVyskovaSluzba http = sluzba;
    http.Adresa = prosty.baseUrl();
    TVyskovaSluzba prazdna = sluzba;
    prazdna.Adresa.clear();
    TVyskovaSluzba zasekla = sluzba;
    zasekla.Adresa = pomaly.baseUrl();

    for (const TVyskovaSluzba* s : {&neznamaCa, &spatneJmeno, &http, &prazdna, &zasekla}) {
        SCOPED_TRACE(s->Adresa);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(VyskaOnline(16.5, 49.1, *s), std::nullopt);
        Body b(3);
        EXPECT_FALSE(DoplnVyskyOnline(b.fronta, nullptr, *s));
        EXPECT_EQ(b.h, std::vector<double>(3, Puvodni));
        // Covers both calls above, each limited to 2 seconds in total, with room to spare but far
        // below the slow server's delay.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    }
    // Refusal must come before the request is sent, because the key travels in the query. The slow
    // server is not counted, since its certificate is accepted.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(jinyNazev.requestCount(), 0);
    EXPECT_EQ(prosty.requestCount(), 0);
}

TEST_F(VyskovaSluzbaTest, WithoutArgumentsTheSettingsStoreIsRead)
{
    // FNast is shared by the whole process and is about to point to a local object, so the old
    // value must be put back before this test returns.
    TFNast* drive = FNast;
    FNast = nullptr;
    EXPECT_EQ(VyskaOnline(16.5, 49.1), std::nullopt);
    TFNast nastaveni;
    EXPECT_TRUE(nastaveni.AdresaVyskoveSluzby.empty());  // nothing built in
    EXPECT_TRUE(nastaveni.KlicVyskoveSluzby.empty());
    nastaveni.AdresaVyskoveSluzby = sluzba.Adresa;
    // The space, the accented letter and the "&" must be percent-encoded; a bare "&" would end the
    // key and start another parameter.
    nastaveni.KlicVyskoveSluzby = "klíč a&b";
    nastaveni.CASoubor = sluzba.CASoubor;
    FNast = &nastaveni;
    // Request 0 answers 0.4, which rounds to 0. The earlier call without settings must have sent
    // nothing, as only two requests are counted below.
    EXPECT_EQ(VyskaOnline(16.5, 49.1), 0);
    Body b(2);
    EXPECT_TRUE(DoplnVyskyOnline(b.fronta, nullptr));
    FNast = drive;
    const std::vector<TestRequest> r = server.requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].query.substr(r[0].query.find("&sensor")), "&sensor=false&key=kl%C3%AD%C4%8D%20a%26b");
}
