/*
 * Runs HttpClient against small servers started inside the test process, so that both ends of a
 * transfer can be checked. Most handlers echo the request line, which lets a reply prove what was
 * sent, while the others stall, stay silent or never answer. A result is judged on separate
 * levels: ok sums it up, status holds the HTTP answer and curlCode the transport's outcome.
 * Several tests put the word SECRET into a query and require that it never turns up in an error
 * text.
 */
#include "platform/HttpClient.h"

#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <thread>

#include <curl/curl.h>

using bl::HttpClient;
using bl::HttpFormPart;
using bltest::TestRequest;
using bltest::TestResponse;
using bltest::TestServer;

namespace {

// Failure pages are chosen by path, which excludes the query, so "/missing?key=SECRET" still gets
// its 404. Other requests get method and full target back, query included.
TestResponse echo(const TestRequest& r)
{
    if (r.path == "/missing")
        return {404, "no such page"};
    if (r.path == "/broken")
        return {500, "server error"};
    return {200, r.method + " " + r.target};
}

std::string caFile()
{
    return bltest::TestCertificates::get().caFile.toStdString();
}

}  // namespace

TEST(HttpClient, GetReturnsBodyAndStatus)
{
    TestServer server(echo);
    ASSERT_TRUE(server.ok()) << server.error();
    HttpClient client;

    const bl::HttpResult r = client.get(server.baseUrl() + "/a/b?x=1&y=2");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.curlCode, 0);
    EXPECT_EQ(r.body, "GET /a/b?x=1&y=2");
    EXPECT_TRUE(r.error.empty());

    const bl::HttpResult missing = client.get(server.baseUrl() + "/missing?key=SECRET");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    // An HTTP error is a completed transfer for curl: the code stays 0 and the body is kept, and
    // only status and ok tell of the failure.
    EXPECT_EQ(missing.curlCode, 0);
    EXPECT_EQ(missing.body, "no such page");
    EXPECT_EQ(missing.error.find("SECRET"), std::string::npos);

    // Nobody listens on the port of a stopped server.
    const std::string gone = server.baseUrl() + "/?key=SECRET";
    server.stop();
    const bl::HttpResult refused = client.get(gone);
    EXPECT_FALSE(refused.ok);
    // Status 0 means that no HTTP answer arrived at all; the reason is then in curlCode.
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.curlCode, CURLE_COULDNT_CONNECT);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(refused.error.find("SECRET"), std::string::npos);
}

TEST(HttpClient, GetToFileReplacesTheFileOnlyAfterSuccess)
{
    TestServer server(echo);
    ASSERT_TRUE(server.ok()) << server.error();
    const QString dir = bltest::freshDir("http-download");
    const QString path = dir + "/reply.txt";
    HttpClient client;

    long long received = 0, total = 0;
    // Each call overwrites both numbers, so after the transfer they hold the last report. "GET
    // /first" is 10 bytes long, hence 10 of 10.
    client.setProgressHandler([&](long long r, long long t) {
        received = r;
        total = t;
    });
    EXPECT_TRUE(client.getToFile(server.baseUrl() + "/first", path.toStdString()).ok);
    EXPECT_EQ(bltest::readFileBytes(path), "GET /first");
    EXPECT_EQ(received, 10);
    EXPECT_EQ(total, 10);

    const bl::HttpResult failed = client.getToFile(server.baseUrl() + "/broken", path.toStdString());
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.status, 500);
    // The 500 came with a body of its own, "server error"; finding the first reply here shows that
    // an error page does not end up in the target file.
    EXPECT_EQ(bltest::readFileBytes(path), "GET /first");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"reply.txt"});
}

TEST(HttpClient, PostsMultipartFieldsAndFiles)
{
    TestServer server(echo);
    ASSERT_TRUE(server.ok()) << server.error();
    const QString file = bltest::freshDir("http-post") + "/trasa.gpx";
    const std::string content(5000, 'g');  // large enough for "Expect: 100-continue"
    bltest::writeFileBytes(file, content);
    HttpClient client;

    const bl::HttpResult r = client.postForm(server.baseUrl() + "/upload",
        {HttpFormPart::field("jmeno", "Okruh Č"),
         HttpFormPart::file("soubor", file.toStdString(), "jizda.gpx", "application/gpx+xml")});
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(server.requestCount(), 1);
    const TestRequest req = server.requests()[0];
    EXPECT_EQ(req.method, "POST");
    // rfind() with position 0 can match only at the start, so this is a prefix test. The boundary
    // after it differs from request to request and is left open.
    EXPECT_EQ(req.header("content-type").rfind("multipart/form-data; boundary=", 0), 0u);
    // The field's value follows the blank line as raw UTF-8, without percent or other encoding.
    EXPECT_NE(req.body.find("name=\"jmeno\"\r\n\r\nOkruh Č\r\n"), std::string::npos);
    // The name sent is the one given to HttpFormPart::file(), not that of the file on disk, which
    // is trasa.gpx.
    EXPECT_NE(req.body.find("name=\"soubor\"; filename=\"jizda.gpx\"\r\n"
                            "Content-Type: application/gpx+xml\r\n\r\n" + content + "\r\n"),
              std::string::npos);

    const bl::HttpResult noFile = client.postForm(server.baseUrl() + "/upload",
        {HttpFormPart::file("soubor", (file + ".none").toStdString())});
    EXPECT_FALSE(noFile.ok);
    EXPECT_FALSE(noFile.error.empty());
    // The unreadable file is noticed before a request reaches the server, so the count stays at
    // the one from the first upload.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST(HttpClient, StalledOrSlowServersHitTheirTimeoutPromptly)
{
    struct Case {
        const char* name;
        TestResponse response;
        bool stallLimit;  // else the total timeout
        bool together;    // set with the other two limits (setTimeouts)
    };
    // Both servers hold back for 20 seconds. The client's limits are about one second, so a result
    // within 3.5 seconds can only come from a timeout, not from the server finishing.
    TestResponse stalling(200, std::string(2000, 'x'));
    stalling.stallMs = 20000;
    TestResponse silent(200, "late");
    silent.delayMs = 20000;
    const Case cases[] = {
        {"stall after half the body", stalling, true, false},
        {"no answer at all", silent, false, false},
        {"stall, limits set together", stalling, true, true},
        {"no answer, limits set together", silent, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server([&](const TestRequest&) { return c.response; });
        ASSERT_TRUE(server.ok()) << server.error();
        HttpClient client;
        // In each branch just one limit is tight. With setTimeouts() the other one is far beyond
        // the test's bound (120000 ms in total, or a stall limit of 30), so the wrong limit cannot
        // end the transfer in time and hide a mix-up.
        if (c.together)
            client.setTimeouts(c.stallLimit ? bl::HttpTimeouts{5000, 1, 120000} : bl::HttpTimeouts{5000, 30, 1000});
        else if (c.stallLimit)
            client.setStallTimeout(1, 1);
        else
            client.setTotalTimeoutMs(1000);
        // The steady clock is not moved by changes of the system time.
        const auto start = std::chrono::steady_clock::now();
        const bl::HttpResult r = client.get(server.baseUrl() + "/slow");
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(r.ok);
        // curl reports a stall and an exceeded total time with the same code, so the elapsed time
        // and the chosen limits have to tell the cases apart.
        EXPECT_EQ(r.curlCode, CURLE_OPERATION_TIMEDOUT);
        EXPECT_LT(took, std::chrono::milliseconds(3500));
    }
}

// Another thread's cancel stops a transfer that would wait for ever: it
// ends cancelled, not at its stall timeout. How soon it ends is measured
// by bench_OdezvaOken (zruseni_ms).
TEST(HttpClient, CancelFlagStopsTheTransfer)
{
    TestServer server([](const TestRequest&) { return TestResponse::never(); });
    ASSERT_TRUE(server.ok()) << server.error();
    // The different delays let the flag change at different moments of the wait, so success does
    // not hang on one lucky point in time.
    for (const int afterMs : {30, 200, 450}) {
        SCOPED_TRACE(afterMs);
        // Declared before the client, which gets only its address, so the flag outlives the client
        // that reads it. It is atomic because the other thread writes it during the transfer.
        std::atomic<bool> cancel{false};
        HttpClient client;
        client.setCancelFlag(&cancel);
        std::thread other([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
            cancel = true;
        });
        const bl::HttpResult r = client.get(server.baseUrl() + "/slow");
        // The thread refers to cancel and must end before this round's variables go.
        other.join();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.curlCode, CURLE_ABORTED_BY_CALLBACK);
        EXPECT_EQ(r.error, "Cancelled");
        EXPECT_EQ(r.failure, bl::NetFailure::Cancelled);
    }
}

TEST(HttpClient, HttpsVerifiesCertificateAndHostName)
{
    ASSERT_TRUE(bltest::TestCertificates::get().ok) << bltest::TestCertificates::get().error;
    TestServer matching(echo, TestServer::Tls::Matching);
    TestServer otherName(echo, TestServer::Tls::OtherName);
    ASSERT_TRUE(matching.ok()) << matching.error();
    ASSERT_TRUE(otherName.ok()) << otherName.error();

    HttpClient trusting;
    trusting.setCaFile(caFile());
    const bl::HttpResult good = trusting.get(matching.baseUrl() + "/secure");
    EXPECT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.body, "GET /secure");

    // localhost is named by the certificate as well.
    const std::string byName = "https://localhost:" + std::to_string(matching.port()) + "/n";
    EXPECT_TRUE(trusting.get(byName).ok);

    // The CA is trusted here as well, so the host name is the one thing left to refuse.
    const bl::HttpResult wrongHost = trusting.get(otherName.baseUrl() + "/secure?key=SECRET");
    EXPECT_FALSE(wrongHost.ok);
    EXPECT_EQ(wrongHost.curlCode, CURLE_PEER_FAILED_VERIFICATION) << wrongHost.error;
    EXPECT_EQ(wrongHost.error.find("SECRET"), std::string::npos);

    // Without setCaFile() the test CA is unknown, and a server with the right name is refused too.
    HttpClient systemStoreOnly;
    const bl::HttpResult unknownCa = systemStoreOnly.get(matching.baseUrl() + "/secure");
    EXPECT_FALSE(unknownCa.ok);
    EXPECT_EQ(unknownCa.curlCode, CURLE_PEER_FAILED_VERIFICATION) << unknownCa.error;

    // Neither refused handshake delivered a request.
    EXPECT_EQ(otherName.requestCount(), 0);
    // The two requests are those by base address and by localhost; the client without the CA added
    // none.
    EXPECT_EQ(matching.requestCount(), 2);
}

TEST(HttpClient, RedactionDropsQueryStrings)
{
    // An address is cut from its '?' or '#' to the next blank or quote. In the second case the
    // comma is therefore lost with the query, while in the third the closing quote survives. The
    // scheme is matched in either case of letters, and a '?' outside an address is left alone.
    const std::pair<std::string, std::string> cases[] = {
        {"https://h.example/maps/api/elevation/xml?locations=1,2&key=K",
         "https://h.example/maps/api/elevation/xml"},
        {"failed: HTTPS://h/x?key=K#f, retry", "failed: HTTPS://h/x retry"},
        {"GET 'http://a/b?k=1' and http://c/d#frag", "GET 'http://a/b' and http://c/d"},
        {"no address? here", "no address? here"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(HttpClient::redact(in), out) << in;
    EXPECT_EQ(HttpClient::withoutQuery("https://h/x?key=K"), "https://h/x");
    EXPECT_EQ(HttpClient::withoutQuery("https://h/x#a"), "https://h/x");
}

TEST(HttpClient, EscapeEncodesEverythingButUnreservedBytes)
{
    // Escaping works byte by byte, so the two UTF-8 bytes of one letter become %C3%AD. A blank
    // turns into %20, not '+', and '/' is escaped too: the function suits a single query value or
    // path segment, not a whole address.
    const std::pair<std::string, std::string> cases[] = {
        {"abc d", "abc%20d"},
        {"a&b=c;d?e#f/g+h", "a%26b%3Dc%3Bd%3Fe%23f%2Fg%2Bh"},
        {"Zl\xC3\xADn", "Zl%C3%ADn"},
        {"-._~09AZaz", "-._~09AZaz"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(HttpClient::escape(in), out) << in;
}
