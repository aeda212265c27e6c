#pragma once
// Real local HTTP and HTTPS servers for tests: they listen on 127.0.0.1 at a
// free port, serve on threads of their own and answer every request through a
// handler. One request per connection ("Connection: close").
//
//   bltest::TestServer server([](const bltest::TestRequest& r) {
//       return bltest::TestResponse{200, {}, "hello " + r.query};
//   }, bltest::TestServer::Tls::Matching);
//   client.setCaFile(bltest::TestCertificates::get().caFile.toStdString());
//   client.get(server.baseUrl() + "/a?b=c");
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace bltest {

struct TestRequest {
    std::string method;
    std::string target;  // path and query as sent: "/a/b?x=1"
    std::string path;    // "/a/b"
    std::string query;   // "x=1" (no '?')
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;

    // The first header of that (lower-case) name, empty when none.
    std::string header(const std::string& name) const;
};

struct TestResponse {
    TestResponse() = default;
    TestResponse(int status, std::string body) : status(status), body(std::move(body)) {}

    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Length
    int delayMs = 0;  // wait this long before answering at all
    int stallMs = 0;  // send the headers and half the body, then wait this long

    // A server that takes the request and never answers (until it stops).
    static TestResponse never();
};

using TestHandler = std::function<TestResponse(const TestRequest&)>;

// A CA and two server certificates signed by it, made once per test program
// with the openssl command: one for 127.0.0.1 and localhost, one for the
// name "other.example" only (a server that shows it must be refused).
struct TestCertificates {
    bool ok = false;
    std::string error;
    QString caFile;
    QString certFile, keyFile;
    QString otherCertFile, otherKeyFile;

    static const TestCertificates& get();
};

class TestServer {
public:
    enum class Tls {
        None,       // plain HTTP
        Matching,   // HTTPS with the certificate for 127.0.0.1 / localhost
        OtherName,  // HTTPS with the certificate for "other.example"
    };

    explicit TestServer(TestHandler handler, Tls tls = Tls::None);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>"
    std::string baseUrl() const;

    // Requests read completely, in arrival order.
    int requestCount() const;
    // Requests whose client closed the connection while the answer was
    // still held back (delayMs, stallMs, never()): a cancelled transfer.
    int hangUps() const;
    std::vector<TestRequest> requests() const;

    // Stops listening, wakes waiting answers and joins every thread.
    void stop();

private:
    void acceptLoop();
    void serve(int fd);
    bool waitAnswering(int fd, int ms);  // false when stopped or the client hung up

    TestHandler handler_;
    Tls tls_;
    bool ok_ = false;
    std::string error_;
    int port_ = 0;
    int listenFd_ = -1;
    void* sslCtx_ = nullptr;  // SSL_CTX*

    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<TestRequest> requests_;
    int hangUps_ = 0;
    std::vector<int> openFds_;
    std::vector<std::thread> connections_;
    std::thread acceptThread_;
};

}  // namespace bltest
