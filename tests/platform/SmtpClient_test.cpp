// The SMTP client against Python's aiosmtpd on 127.0.0.1 (support/SmtpServer.h):
// what arrives is read back as Python's email package parses it.
#include "platform/SmtpClient.h"

#include "support/SmtpServer.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

using bl::MailMessage;
using bl::MailPart;
using bl::SmtpClient;
using bl::SmtpSecurity;
using bl::SmtpServerSettings;
using bltest::TestSmtpServer;

namespace {

// Path of the test CA. The TLS servers' certificates verify only against it, so settings without
// it end in a refused connection.
std::string caFile()
{
    return bltest::TestCertificates::get().caFile.toStdString();
}

// Settings for a server started by the test. User and password are filled in even when login is
// false, so the flag alone decides whether they are used, and an error text can be searched for
// the password in either case.
SmtpServerSettings settingsFor(const TestSmtpServer& server, SmtpSecurity security, bool login = false)
{
    SmtpServerSettings s;
    s.host = "localhost";
    s.port = server.port();
    s.security = security;
    s.login = login;
    s.user = "jan";
    s.password = "tajne-heslo";
    s.caFile = caFile();
    return s;
}

// Writes the bytes into a directory named after the file and returns the path. Callers pass
// different names so that their directories stay apart. The QFile flushes and closes when the
// function ends, before the caller can use the path.
QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = bltest::freshDir("smtp-files-" + name) + "/" + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// A message with the text first and the picture second; tests reach the picture as parts[1], so
// the order matters. The accented name and subject cannot go into a header as plain ASCII and have
// to be encoded.
MailMessage sampleMessage(const QString& picture)
{
    MailMessage m;
    m.fromName = "Jan Novák";
    m.fromAddress = "jan@example.org";
    m.subject = "Výlet";
    m.parts.push_back(MailPart::textPart("text/plain; charset=utf-8", "Dobrý den,\nřádek dvě"));
    m.parts.push_back(MailPart::filePart("image/jpeg", picture.toStdString(), "trasa-profil.jpg",
                                         "trasa-profil.jpg"));
    return m;
}

// Value of the first header with this name, ignoring case as mail does. The headers come as [name,
// value] pairs. A missing header and an empty one both give an empty string, which the line-break
// test uses to show absence.
QString header(const QJsonObject& message, const QString& name)
{
    for (const QJsonValue& h : message["headers"].toArray())
        if (h.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
            return h.toArray().at(1).toString();
    return {};
}

}  // namespace

// The parameter is the server's TLS mode; each case starts its own server and shares nothing with
// the other.
class SmtpSecured : public ::testing::TestWithParam<TestSmtpServer::Tls> {};

// STARTTLS and implicit TLS, each logging in, deliver the whole message.
TEST_P(SmtpSecured, DeliversTheMessageWithItsHeaderAndPartsInOrder)
{
    // These credentials must match the user and password in settingsFor.
    TestSmtpServer server(GetParam(), "jan:tajne-heslo");
    ASSERT_TRUE(server.ok()) << server.error();
    // Bytes of 0xFF are not valid UTF-8, so the picture arrives whole only if the transfer
    // encoding treats it as binary; the hash at the end proves it.
    const QByteArray jpeg(3000, '\xFF');
    MailMessage m = sampleMessage(writeFile("p.jpg", jpeg));
    m.readReceipt = true;
    m.subject = "Výlet na Pálavu a zpět přes Lednici, Valtice a Mikulov – celodenní okruh";
    SmtpClient client;
    // The client's mode has to follow the server's: STARTTLS begins in the clear and upgrades,
    // implicit TLS encrypts from the first byte.
    client.setServer(settingsFor(server, GetParam() == TestSmtpServer::Tls::StartTls
                                             ? SmtpSecurity::StartTls : SmtpSecurity::ImplicitTls, true));
    const bl::SmtpResult r = client.send(m, "eva@example.org");
    ASSERT_TRUE(r.ok) << r.error;
    client.close();
    ASSERT_TRUE(server.waitForMessages(1));
    const QJsonObject got = server.messages()[0];
    EXPECT_TRUE(got["tls"].toBool());
    EXPECT_EQ(got["login"].toString(), "jan");
    // Sender and recipients here are the SMTP envelope; the From and To headers further down are
    // separate data and are checked on their own.
    EXPECT_EQ(got["mail_from"].toString(), "jan@example.org");
    EXPECT_EQ(got["rcpt_tos"].toArray(), QJsonArray{"eva@example.org"});
    const QJsonObject msg = got["message"].toObject();
    EXPECT_EQ(msg["subject"].toString(), QString::fromStdString(m.subject));
    // The decoded subject shows that nothing was lost, the raw one that it travelled as an encoded
    // word.
    EXPECT_TRUE(msg["subject_raw"].toString().startsWith("=?UTF-8?Q?")) << msg["subject_raw"].toString().toStdString();
    EXPECT_EQ(msg["content_type"].toString(), "multipart/mixed");
    // In the encoded name an underscore stands for the blank and =C3=A1 for the two UTF-8 bytes of
    // á; the address stays outside the encoded word, where mail programs can read it.
    EXPECT_EQ(header(msg, "From"), "=?UTF-8?Q?Jan_Nov=C3=A1k?= <jan@example.org>");
    EXPECT_EQ(header(msg, "To"), "eva@example.org");
    EXPECT_EQ(header(msg, "Disposition-Notification-To"), header(msg, "From"));
    EXPECT_EQ(header(msg, "MIME-Version"), "1.0");
    EXPECT_FALSE(header(msg, "Date").isEmpty());
    EXPECT_TRUE(header(msg, "Message-ID").endsWith("@example.org>"));

    const QJsonArray parts = msg["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0]["content_type"].toString(), "text/plain");
    EXPECT_EQ(parts[0]["text"].toString(), "Dobrý den,\nřádek dvě");
    EXPECT_EQ(parts[1]["content_type"].toString(), "image/jpeg");
    // The content ID was given bare; the angle brackets are added on writing.
    EXPECT_EQ(parts[1]["content_id"].toString(), "<trasa-profil.jpg>");
    EXPECT_EQ(parts[1]["disposition"].toString(), "inline");
    EXPECT_EQ(parts[1]["filename"].toString(), "trasa-profil.jpg");
    EXPECT_EQ(parts[1]["sha256"].toString(),
              QCryptographicHash::hash(jpeg, QCryptographicHash::Sha256).toHex());
}

INSTANTIATE_TEST_SUITE_P(Tls, SmtpSecured,
                         ::testing::Values(TestSmtpServer::Tls::StartTls, TestSmtpServer::Tls::Implicit),
                         [](const auto& info) {
                             // Names of test cases may hold only letters, digits and underscores
                             // and must differ.
                             return std::string(info.param == TestSmtpServer::Tls::StartTls ? "StartTls" : "Implicit");
                         });

TEST(SmtpClient, MessagesOfOneSendingShareTheConnection)
{
    TestSmtpServer server(TestSmtpServer::Tls::StartTls);
    ASSERT_TRUE(server.ok()) << server.error();
    const MailMessage m = sampleMessage(writeFile("q.jpg", "jpeg"));
    SmtpClient client;
    client.setServer(settingsFor(server, SmtpSecurity::StartTls));
    ASSERT_TRUE(client.send(m, "eva@example.org").ok);
    // Recipients may be split by semicolons or commas: blanks are trimmed and the empty piece
    // after the last comma is dropped, leaving two addresses.
    ASSERT_TRUE(client.send(m, " petr@example.org; ota@example.org ,").ok);
    client.close();
    ASSERT_TRUE(server.waitForMessages(2));
    const auto got = server.messages();
    EXPECT_EQ(got[0]["peer"], got[1]["peer"]);  // the same client port: one connection
    EXPECT_EQ(got[1]["rcpt_tos"].toArray(), (QJsonArray{"petr@example.org", "ota@example.org"}));
    EXPECT_EQ(header(got[1]["message"].toObject(), "To"), "petr@example.org, ota@example.org");
}

// What must fail fails before anything is delivered.
TEST(SmtpClient, RefusesWhatWouldBeUnsafeOrCannotWork)
{
    // Two servers are needed: one that offers no encryption, and one whose certificate can be left
    // unknown. Their message counts at the end show what got through.
    TestSmtpServer plain(TestSmtpServer::Tls::None);
    TestSmtpServer startTls(TestSmtpServer::Tls::StartTls);
    ASSERT_TRUE(plain.ok() && startTls.ok()) << plain.error() << startTls.error();
    const MailMessage m = sampleMessage(writeFile("r.jpg", "jpeg"));
    struct Case {
        const char* what;
        SmtpServerSettings settings;
    };
    std::vector<Case> cases;
    cases.push_back({"STARTTLS asked of a server that offers none", settingsFor(plain, SmtpSecurity::StartTls)});
    SmtpServerSettings unknownCa = settingsFor(startTls, SmtpSecurity::StartTls);
    unknownCa.caFile.clear();  // the system's store does not know the test CA
    cases.push_back({"a certificate of an unknown CA", unknownCa});
    cases.push_back({"a login without encryption", settingsFor(plain, SmtpSecurity::None, true)});
    for (int port : {0, 70000}) {
        SmtpServerSettings s = settingsFor(plain, SmtpSecurity::None);
        s.port = port;
        cases.push_back({"a port outside 1..65535", s});
    }
    // A new client for each case keeps a connection or an error of one case out of the next.
    for (const Case& c : cases) {
        SmtpClient client;
        client.setServer(c.settings);
        const bl::SmtpResult r = client.send(m, "eva@example.org");
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        // The error must not give away the password, even where the login is the reason for the
        // refusal.
        EXPECT_EQ(r.error.find("tajne-heslo"), std::string::npos) << c.what;
    }
    // The settings alone are enough to name this refusal; no message is involved.
    EXPECT_EQ(SmtpClient::check(settingsFor(plain, SmtpSecurity::None, true)),
              SmtpClient::Refusal::LoginInTheClear);

    // The part's file does not exist, which shows only when the message is sent. It is the third
    // part, after two good ones, yet nothing of the message may be delivered.
    MailMessage missing = m;
    missing.parts.push_back(MailPart::filePart("application/octet-stream", "/nonexistent/trasa.t", "trasa.t", "trasa.t"));
    SmtpClient client;
    client.setServer(settingsFor(plain, SmtpSecurity::None));
    EXPECT_FALSE(client.send(missing, "eva@example.org").ok);
    EXPECT_TRUE(client.send(m, "eva@example.org").ok);  // the same client goes on with the next one
    // Once the good message has arrived, a count of exactly one proves that none of the refused
    // ones did.
    ASSERT_TRUE(plain.waitForMessages(1));
    EXPECT_EQ(plain.messages().size(), 1u);
    EXPECT_EQ(startTls.messages().size(), 0u);
}

TEST(SmtpClient, LineBreaksInValuesNeverStartAHeader)
{
    TestSmtpServer server(TestSmtpServer::Tls::None);
    ASSERT_TRUE(server.ok()) << server.error();
    MailMessage m = sampleMessage(writeFile("s.jpg", "jpeg"));
    m.subject = "Ahoj\r\nBcc: zlodej@example.org";
    m.fromName = "Jan\nX-Podvrh: 1";
    m.fromAddress = "jan@exam\r\nple.org";
    m.parts[1].fileName = "a\r\nX-Jmeno: 2.jpg";
    m.parts[1].contentId = "id\r\nX-Id: 3";
    SmtpClient client;
    client.setServer(settingsFor(server, SmtpSecurity::None));
    ASSERT_TRUE(client.send(m, "eva@example.org").ok);
    client.close();
    ASSERT_TRUE(server.waitForMessages(1));
    const QJsonObject got = server.messages()[0];
    EXPECT_EQ(got["mail_from"].toString(), "jan@example.org");
    const QJsonObject msg = got["message"].toObject();
    // The injected names must be missing as headers, though their text may live on inside the
    // values.
    for (const char* name : {"Bcc", "Cc", "X-Podvrh", "X-Jmeno", "X-Id"})
        EXPECT_TRUE(header(msg, name).isEmpty()) << name;
    EXPECT_EQ(msg["subject"].toString(), "Ahoj  Bcc: zlodej@example.org");
    const QJsonObject picture = msg["parts"].toArray()[1].toObject();
    EXPECT_EQ(picture["filename"].toString(), "a  X-Jmeno: 2.jpg");
    EXPECT_EQ(picture["content_id"].toString(), "<idX-Id:3>");
}

// Every header line we write stays within RFC 5322's 78 characters, plain
// ASCII or not, and reads back as it was given.
TEST(SmtpClient, LongHeadersAreFoldedAndReadBackWhole)
{
    // Joins krat copies with single blanks: "Okruh" 166 times gives 166 * 5 + 165 = 995
    // characters.
    const auto opakuj = [](const std::string& kus, int krat) {
        std::string s;
        for (int i = 0; i < krat; ++i)
            s += (i ? " " : "") + kus;
        return s;
    };
    // Each address has 21 or 22 characters, so four of them already exceed a 78-character line and
    // the list must be folded.
    std::vector<std::string> adresy;
    for (int i = 0; i < 12; ++i)
        adresy.push_back("cyklista" + std::to_string(i) + "@example.org");
    // The defaults let a row name only what it varies; the initialisers must stay in this order.
    struct Pripad {
        const char* co;
        std::string predmet;
        std::string jmeno = "Jan Novák";
        std::vector<std::string> komu = {"eva@example.org"};
    };
    // The rows differ in where a line can be broken: at many blanks, at none, or only around a run
    // of 90 characters that is itself longer than a line. The quotes in one name must also survive
    // the escaping that a quoted name needs.
    const Pripad pripady[] = {
        {"plain words", opakuj("Okruh", 166)},
        {"no blank at all", std::string(1000, 'x')},
        {"a blank too far", "Trasa " + std::string(90, 'y') + " konec"},
        {"non-ASCII words", opakuj("Výlet přes Žďár", 40)},
        {"a long quoted name", "Výlet", opakuj("Jan \"Honza\" Novak", 8)},
        {"a long name without a blank", "Výlet", std::string(100, 'J')},
        {"many recipients", "Výlet", "Jan", adresy},
    };
    TestSmtpServer server(TestSmtpServer::Tls::None);
    ASSERT_TRUE(server.ok()) << server.error();
    SmtpClient client;
    client.setServer(settingsFor(server, SmtpSecurity::None));
    const QString obrazek = writeFile("f.jpg", "jpeg");
    int poslano = 0;
    for (const Pripad& p : pripady) {
        MailMessage m = sampleMessage(obrazek);
        m.subject = p.predmet;
        m.fromName = p.jmeno;
        m.readReceipt = true;
        // The recipients are handed over as one text, as a user would type them.
        std::string komu;
        for (const std::string& a : p.komu)
            komu += (komu.empty() ? "" : "; ") + a;
        const bl::SmtpResult r = client.send(m, komu);
        // A failed send is not counted in poslano, so the following rows still wait for the right
        // number.
        if (!r.ok) {
            ADD_FAILURE() << p.co << ": " << r.error;
            continue;
        }
        // The server counts all messages since its start; waiting for the running total makes
        // back() the message just sent.
        ASSERT_TRUE(server.waitForMessages(++poslano)) << p.co;
        const QJsonObject msg = server.messages().back()["message"].toObject();
        // The lines of our fields, continuation lines included (libcurl's
        // own Content-Type with its boundary is not ours to fold).
        bool nase = false;
        // A line that starts with a blank or tab continues the field before it, so nase changes
        // only at a line that opens a field and its value carries over to the continuation lines.
        for (const QJsonValue& v : msg["header_lines"].toArray()) {
            const QString radek = v.toString();
            if (!radek.startsWith(' ') && !radek.startsWith('\t'))
                nase = QRegularExpression("^(From|To|Subject|Disposition-Notification-To):").match(radek).hasMatch();
            if (nase) {
                EXPECT_LE(radek.size(), 78) << p.co << ": " << radek.toStdString();
            }
        }
        // Folding must be undone without a trace: a blank added or lost at a break would show
        // here.
        EXPECT_EQ(msg["subject"].toString().toStdString(), p.predmet) << p.co;
        // One pair in a list, built by append: clang reads a braced array
        // of one array as a copy of the inner one.
        QJsonArray odesilatel;
        odesilatel.append(QJsonArray{QString::fromStdString(p.jmeno), "jan@example.org"});
        EXPECT_EQ(msg["from"].toArray(), odesilatel)
            << p.co << ": " << QJsonDocument(msg["from"].toArray()).toJson().toStdString();
        QJsonArray ocekavani;
        // The parsed addresses are [name, address] pairs; recipients were given without a name,
        // hence the empty first element.
        for (const std::string& a : p.komu)
            ocekavani.append(QJsonArray{"", QString::fromStdString(a)});
        EXPECT_EQ(msg["to"].toArray(), ocekavani) << p.co;
        // The receipt address is folded like From and must read back to the same name and address.
        EXPECT_EQ(msg["disposition_notification_to"].toArray(), msg["from"].toArray()) << p.co;
    }
    client.close();
}
