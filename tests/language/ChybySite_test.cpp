// The user's text of each kind of network failure, met for real against
// local servers: the kind's own text in the program's language, then the
// library's text for the details (none after a status, which says it all).
#include <gtest/gtest.h>

#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/HttpClient.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <functional>
#include <memory>

using bltest::TestRequest;
using bltest::TestResponse;
using bltest::TestServer;

namespace {

TestResponse odpoved(const TestRequest& r)
{
    if (r.path == "/chybi")
        return {404, "Not Found"};
    if (r.path == "/nejde")
        return {503, "Service Unavailable"};
    if (r.path == "/ceka")
        return TestResponse::never();
    return {200, "ok"};
}

}  // namespace

TEST(TextChybySite, EachFailureKindSaysWhatToDo)
{
    const std::string ca = bltest::TestCertificates::get().caFile.toStdString();
    TestServer http(odpoved);
    TestServer https(odpoved, TestServer::Tls::Matching);
    TestServer jinyNazev(odpoved, TestServer::Tls::OtherName);
    ASSERT_TRUE(http.ok() && https.ok() && jinyNazev.ok()) << http.error() << https.error() << jinyNazev.error();
    std::string zavreny;
    {
        TestServer docasny(odpoved);
        zavreny = docasny.baseUrl() + "/";
    }
    const TZpravy::TSekceSit& sit = Zpravy().Sit;
    const struct {
        const char* pripad;
        std::string adresa;
        std::string caSoubor;
        bl::NetFailure druh;
        std::string text;  // the kind's text, the status put in
        bool podrobnosti;
    } pripady[] = {
        {"nobody listens", zavreny, {}, bl::NetFailure::CannotConnect, sit.NelzeSpojit, true},
        {"no answer", http.baseUrl() + "/ceka", {}, bl::NetFailure::TimedOut, sit.VyprselCas, true},
        {"self-signed", https.baseUrl() + "/", {}, bl::NetFailure::Certificate, sit.Certifikat, true},
        {"another host's certificate", jinyNazev.baseUrl() + "/", ca, bl::NetFailure::Certificate, sit.Certifikat,
         true},
        {"unreadable CA file", https.baseUrl() + "/", bltest::testRoot().toStdString() + "/chybi.pem",
         bl::NetFailure::Certificate, sit.Certifikat, true},
        {"not found", https.baseUrl() + "/chybi", ca, bl::NetFailure::NotFound, NahradText(sit.Nenalezeno, "#", "404"),
         false},
        {"server error", http.baseUrl() + "/nejde", {}, bl::NetFailure::Status,
         NahradText(sit.ChybaServeru, "#", "503"), false},
    };
    for (const auto& p : pripady) {
        bl::HttpClient klient;
        klient.setCaFile(p.caSoubor);
        klient.setTotalTimeoutMs(700);
        const bl::HttpResult r = klient.get(p.adresa);
        ASSERT_FALSE(r.ok) << p.pripad;
        EXPECT_EQ(r.failure, p.druh) << p.pripad << ": " << r.error;
        const std::string ocekavany =
            p.podrobnosti ? p.text + " " + NahradText(sit.Podrobnosti, "#", r.error) : p.text;
        EXPECT_EQ(TextChybySite(r), ocekavany) << p.pripad;
    }
    // The certificate's text names the setting that trusts a private server.
    EXPECT_NE(sit.Certifikat.find("CASoubor"), std::string::npos);
}

// A lead puts the reason at its "#"; an older language file's lead, which
// ended in "Kód chyby: " and lost the space, gets it back.
TEST(TextChybySite, TheReasonGoesIntoTheLeadOfAnyLanguageFile)
{
    const struct {
        std::string uvod, ocekavany;
    } pripady[] = {
        {"Litujeme, spojení se nezdařilo. #", "Litujeme, spojení se nezdařilo. Proč."},
        {"Litujeme (#), zkuste to znovu.", "Litujeme (Proč.), zkuste to znovu."},
        {"Litujeme, spojení se serverem se nepodařilo navázat. Kód chyby:",
         "Litujeme, spojení se serverem se nepodařilo navázat. Kód chyby: Proč."},
        {"Kód chyby: ", "Kód chyby: Proč."},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SDuvodem(p.uvod, "Proč."), p.ocekavany) << p.uvod;
}
