/*
 * Runs a small HTTP/1.1 server inside the test process, over plain sockets or OpenSSL, with
 * certificates made by the openssl command. The constructor listens and starts one accept thread,
 * which gives each connection a thread of its own; that thread reads one request, records it,
 * calls the handler and writes the answer. One mutex guards the request list, the hang-up count
 * and the open descriptors, and also serves the condition variable that cuts held-back answers
 * short. Stopping has a fixed order: raise the flag and shut the sockets, wake the waiters, join
 * the accept thread, then join the connection threads.
 */
#include "support/TestServers.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>

namespace bltest {

namespace {

std::string lower(std::string s)
{
    // std::tolower is undefined for negative values, so a char above 127 has to pass through
    // unsigned char first.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s)
{
    // The bounds close in from both ends and stop when they meet, so a string of blanks gives an
    // empty one.
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r'))
        --b;
    return s.substr(a, b - a);
}

const char* reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Runs openssl in `dir`; false with the reason in `error` when it fails.
bool openssl(const QString& dir, const QStringList& args, std::string& error)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    // openssl explains its failures on standard error; merged, that text ends up in readAll() and
    // so in `error`.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForStarted(10000)) {
        error = "openssl cannot be started (package openssl)";
        return false;
    }
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = "openssl " + args.join(' ').toStdString() + ": " + p.readAll().toStdString();
        return false;
    }
    return true;
}

// EC keys: made in milliseconds, where RSA keys cost each test program a second.
bool makeLeaf(const QString& dir, const QString& name, const QString& cn, const QString& san,
              int serial, std::string& error)
{
    // The extensions go into a file because "x509 -req" takes them from -extfile when it signs,
    // not from the request.
    const QString ext = dir + "/" + name + ".ext";
    QFile f(ext);
    if (!f.open(QIODevice::WriteOnly)) {
        error = "cannot write " + ext.toStdString();
        return false;
    }
    f.write(("subjectAltName=" + san + "\nbasicConstraints=CA:FALSE\n"
             "keyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n")
                .toUtf8());
    f.close();
    // First a key and a signing request, then the certificate signed by the CA. The file names are
    // relative to `dir`, where ca.crt and ca.key must already exist. When the first command fails
    // the second is not run, so `error` keeps the first reason.
    return openssl(dir, {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", name + ".key", "-out",
                         name + ".csr", "-subj", "/CN=" + cn},
                   error)
        && openssl(dir, {"x509", "-req", "-in", name + ".csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                         "-set_serial", QString::number(serial), "-days", "2", "-sha256",
                         "-extfile", name + ".ext", "-out", name + ".crt"},
                   error);
}

TestCertificates makeCertificates()
{
    TestCertificates c;
    const QString dir = freshDir(QStringLiteral("test-certificates"));
    // The CA comes first because both leaves are signed with its key. The leaves take serials 2
    // and 3, since certificates of one issuer must differ in serial. Any failure returns with `ok`
    // still false and the paths empty.
    if (!openssl(dir, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "ca.key", "-out",
                       "ca.crt", "-days", "2", "-sha256", "-subj", "/CN=Bralinovka Test CA",
                       "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                       "keyUsage=critical,keyCertSign,cRLSign"},
                 c.error)
        || !makeLeaf(dir, "server", "localhost", "IP:127.0.0.1,DNS:localhost", 2, c.error)
        || !makeLeaf(dir, "other", "other.example", "DNS:other.example", 3, c.error))
        return c;
    c.caFile = dir + "/ca.crt";
    c.certFile = dir + "/server.crt";
    c.keyFile = dir + "/server.key";
    c.otherCertFile = dir + "/other.crt";
    c.otherKeyFile = dir + "/other.key";
    c.ok = true;
    return c;
}

// One accepted connection, plain or TLS.
class Connection {
public:
    // Takes ownership of `ssl`, which may be null for plain HTTP, but not of `fd`: serve() closes
    // that.
    Connection(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
    ~Connection()
    {
        if (ssl_) {
            // Sends the TLS close notice, so the descriptor must still be open when this
            // destructor runs.
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
    }
    long read(char* buf, int n)
    {
        // Both branches give the bytes read, or zero or less at the end of the stream, on an error
        // or when the receive timeout passes.
        if (ssl_)
            return SSL_read(ssl_, buf, n);
        return ::recv(fd_, buf, static_cast<size_t>(n), 0);
    }
    bool write(const std::string& data)
    {
        size_t done = 0;
        // One call may take only part of the data, so the loop goes on from `done`. Only the plain
        // branch can ask for no SIGPIPE by a flag; SSL_write relies on the signal being ignored,
        // which TestServer's constructor arranges.
        while (done < data.size()) {
            const int n = static_cast<int>(data.size() - done);
            const long w = ssl_ ? SSL_write(ssl_, data.data() + done, n)
                                : ::send(fd_, data.data() + done, static_cast<size_t>(n), MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            done += static_cast<size_t>(w);
        }
        return true;
    }

private:
    int fd_;
    SSL* ssl_;
};

// Reads one request; false when the connection ended before it was complete.
bool readRequest(Connection& c, TestRequest& r)
{
    std::string data;
    char buf[16384];
    size_t headerEnd;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const long n = c.read(buf, sizeof buf);
        if (n <= 0)
            return false;
        data.append(buf, static_cast<size_t>(n));
    }
    const std::string head = data.substr(0, headerEnd);
    // The last read may have gone past the blank line; those bytes are already the start of the
    // body.
    std::string rest = data.substr(headerEnd + 4);

    // A request without headers has no line break in `head`: lineEnd is npos, the request line is
    // all of `head` and the header loop below is skipped.
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t s1 = requestLine.find(' ');
    const size_t s2 = requestLine.find(' ', s1 + 1);
    if (s1 == std::string::npos || s2 == std::string::npos)
        return false;
    r.method = requestLine.substr(0, s1);
    r.target = requestLine.substr(s1 + 1, s2 - s1 - 1);
    // For "/a?b=c" q is 2, which gives the path "/a" and the query "b=c". Without a '?' the path
    // is the whole target.
    const size_t q = r.target.find('?');
    r.path = r.target.substr(0, q);
    r.query = q == std::string::npos ? std::string() : r.target.substr(q + 1);
    while (lineEnd != std::string::npos) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            r.headers.emplace_back(lower(trim(line.substr(0, colon))), trim(line.substr(colon + 1)));
    }
    // A client that sent this header may hold its body back until it gets the interim answer, so
    // this must come before the body is read.
    if (lower(r.header("expect")) == "100-continue" && !c.write("HTTP/1.1 100 Continue\r\n\r\n"))
        return false;
    const std::string length = r.header("content-length");
    const size_t want = length.empty() ? 0 : std::stoul(length);
    while (rest.size() < want) {
        const long n = c.read(buf, sizeof buf);
        if (n <= 0)
            return false;
        rest.append(buf, static_cast<size_t>(n));
    }
    // Bytes beyond Content-Length are dropped; without that header the body is empty.
    r.body = rest.substr(0, want);
    return true;
}

}  // namespace

TestResponse TestResponse::never()
{
    TestResponse r(200, "too late");
    // One day is 86,400,000 ms, which fits an int. In practice the wait ends earlier, when the
    // server stops or the client hangs up.
    r.delayMs = 24 * 3600 * 1000;
    return r;
}

std::string TestRequest::header(const std::string& name) const
{
    for (const auto& [k, v] : headers)
        if (k == name)
            return v;
    return {};
}

const TestCertificates& TestCertificates::get()
{
    // The first call makes the files, and threads that call meanwhile wait for it. A failure is
    // kept as well: later calls return the same error without another try.
    static const TestCertificates certificates = makeCertificates();
    return certificates;
}

TestServer::TestServer(TestHandler handler, Tls tls) : handler_(std::move(handler)), tls_(tls)
{
    // This holds for the whole process. Without it, a TLS write to a client that has gone would
    // end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    if (tls_ != Tls::None) {
        const TestCertificates& c = TestCertificates::get();
        if (!c.ok) {
            error_ = c.error;
            return;
        }
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        const QString cert = tls_ == Tls::Matching ? c.certFile : c.otherCertFile;
        const QString key = tls_ == Tls::Matching ? c.keyFile : c.otherKeyFile;
        if (!ctx || SSL_CTX_use_certificate_chain_file(ctx, QFile::encodeName(cert).constData()) != 1
            || SSL_CTX_use_PrivateKey_file(ctx, QFile::encodeName(key).constData(), SSL_FILETYPE_PEM) != 1) {
            error_ = "the test certificate cannot be loaded";
            // sslCtx_ is not set yet, so the destructor would not free this context. A null `ctx`
            // is accepted here.
            SSL_CTX_free(ctx);
            return;
        }
        sslCtx_ = ctx;
    }

    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(listenFd_, 64) != 0
        || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        error_ = "the test server cannot listen on 127.0.0.1";
        return;
    }
    port_ = ntohs(addr.sin_port);
    ok_ = true;
    // The thread starts last, when the socket and the TLS context it uses are in place.
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

TestServer::~TestServer()
{
    // Every thread must have ended before the TLS context they use is freed.
    stop();
    SSL_CTX_free(static_cast<SSL_CTX*>(sslCtx_));
}

std::string TestServer::baseUrl() const
{
    // The address is the same for OtherName, whose certificate does not cover it.
    return std::string(tls_ == Tls::None ? "http" : "https") + "://127.0.0.1:" + std::to_string(port_);
}

int TestServer::requestCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(requests_.size());
}

int TestServer::hangUps() const
{
    std::lock_guard lock(mutex_);
    return hangUps_;
}

std::vector<TestRequest> TestServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void TestServer::stop()
{
    {
        // The flag changes under the mutex so that a waiter cannot miss it between its check and
        // its sleep. The block ends before the joins because serve() needs the same mutex to
        // finish. A handler must not call stop(), as it would join its own thread.
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
        // Shutting a socket ends a blocked read on it, yet leaves the descriptor number taken
        // until serve() closes it.
        for (int fd : openFds_)
            ::shutdown(fd, SHUT_RDWR);
    }
    wake_.notify_all();
    if (acceptThread_.joinable())
        acceptThread_.join();
    if (listenFd_ >= 0)
        ::close(listenFd_);
    listenFd_ = -1;
    // No new connection threads start once the accept loop has ended.
    for (std::thread& t : connections_)
        t.join();
    connections_.clear();
}

bool TestServer::waitAnswering(int fd, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        std::unique_lock lock(mutex_);
        // The condition variable reports a stop but not a closed socket, so the wait is cut into
        // slices of 10 ms with a look at the socket after each. With ms = 25 the waits are about
        // 10, 10 and 5 ms, and then the result is true.
        const auto slice = std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(10));
        if (wake_.wait_until(lock, slice, [this] { return stopping_.load(); }))
            return false;
        if (std::chrono::steady_clock::now() >= end)
            return true;
        // The client's end of the connection is shut: it gave up waiting.
        pollfd p{fd, POLLRDHUP, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            ++hangUps_;
            return false;
        }
    }
}

void TestServer::acceptLoop()
{
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The timeout brings the loop back to the stop flag at least every 50 ms when no client
        // comes.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(mutex_);
        // stop() may have gone through openFds_ since the loop's check; a connection added now
        // would miss its shutdown.
        if (stopping_) {
            ::close(fd);
            break;
        }
        openFds_.push_back(fd);
        connections_.emplace_back([this, fd] { serve(fd); });
    }
}

void TestServer::serve(int fd)
{
    timeval limit{10, 0};  // a client that never sends must not keep the thread
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL* ssl = nullptr;
    bool ready = true;
    if (sslCtx_) {
        ssl = SSL_new(static_cast<SSL_CTX*>(sslCtx_));
        SSL_set_fd(ssl, fd);
        // The receive timeout set above also limits the handshake. After a failed one the SSL
        // object is freed directly, without the close notice that Connection would send.
        if (SSL_accept(ssl) != 1) {
            ERR_clear_error();
            ready = false;
        }
    }
    {
        Connection c(fd, ready ? ssl : nullptr);
        if (!ready)
            SSL_free(ssl);
        TestRequest request;
        if (ready && readRequest(c, request)) {
            {
                std::lock_guard lock(mutex_);
                // Recorded before the handler runs, so a test can count a request whose answer is
                // still held back.
                requests_.push_back(request);
            }
            // Called without the mutex: handlers of several connections may run at once, and one
            // may query the server.
            const TestResponse response = handler_(request);
            if (response.delayMs <= 0 || waitAnswering(fd, response.delayMs)) {
                // Content-Length covers the whole body even when it stalls, so the client can tell
                // that part is still to come.
                std::string head = "HTTP/1.1 " + std::to_string(response.status) + " "
                    + reason(response.status) + "\r\nContent-Length: "
                    + std::to_string(response.body.size()) + "\r\nConnection: close\r\n";
                for (const auto& [k, v] : response.headers)
                    head += k + ": " + v + "\r\n";
                head += "\r\n";
                // With a stall, a body of 5 bytes goes out as 2 and then 3. Without one, the first
                // write takes everything and the second has nothing to send.
                const size_t half = response.stallMs > 0 ? response.body.size() / 2 : response.body.size();
                if (c.write(head + response.body.substr(0, half))
                    && (response.stallMs <= 0 || waitAnswering(fd, response.stallMs)))
                    c.write(response.body.substr(half));
            }
        }
    }
    // Removal and close share one lock, so stop() cannot shut a number that the system has already
    // given to another file.
    std::lock_guard lock(mutex_);
    openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
    ::close(fd);
}

}  // namespace bltest
