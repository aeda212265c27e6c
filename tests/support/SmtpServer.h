#pragma once
// A real SMTP server for tests: Python's aiosmtpd (support/smtp_server.py) on
// 127.0.0.1 at a free port, plain, with STARTTLS required or with implicit
// TLS on the certificate of the test CA (TestServers.h). Every message it
// accepts is read back as Python's email package parsed it.
//
//   bltest::TestSmtpServer server(bltest::TestSmtpServer::Tls::StartTls, "jan:heslo");
//   ... send to 127.0.0.1:server.port() ...
//   server.waitForMessages(1);
//   server.messages()[0]["message"].toObject()["subject"].toString();
#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace bltest {

class TestSmtpServer {
public:
    enum class Tls { None, StartTls, Implicit };

    // `login` "user:password" makes the server ask for that account.
    explicit TestSmtpServer(Tls tls = Tls::None, const QString& login = {});
    ~TestSmtpServer();
    TestSmtpServer(const TestSmtpServer&) = delete;
    TestSmtpServer& operator=(const TestSmtpServer&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    int port() const { return port_; }

    // The accepted messages in arrival order: "mail_from", "rcpt_tos",
    // "peer" [address, port], "tls", "login" and "message" ("header_lines"
    // as received, "headers", "subject_raw", "subject" (unfolded and
    // decoded as RFC 5322 and 2047 read it), "from", "to" and
    // "disposition_notification_to" [[display name, address]] read the same
    // way, "content_type", "parts": [{"content_type",
    // "charset", "content_id", "disposition", "filename", "size", "sha256",
    // "text"}]).
    std::vector<QJsonObject> messages() const;
    // Waits until at least `n` messages arrived; false when `ms` passed first.
    bool waitForMessages(int n, int ms = 15000) const;

private:
    std::unique_ptr<QProcess> process_;
    QString folder_;
    bool ok_ = false;
    std::string error_;
    int port_ = 0;
};

}  // namespace bltest
