/*
 * Runs a Python mail server as a child process and reads the messages from JSON files in a folder
 * of its own. The constructor does the whole start and returns only when the server has announced
 * its port or an error text is set. Messages are read afresh from the folder at each call, and
 * waiting for them polls that folder.
 */
#include "support/SmtpServer.h"

#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

namespace bltest {

TestSmtpServer::TestSmtpServer(Tls tls, const QString& login)
{
    // Counts over all instances in the test program, so each server gets its own folder: smtp-1,
    // then smtp-2.
    static int serial = 0;
    folder_ = freshDir(QStringLiteral("smtp-%1").arg(++serial));
    QStringList args{QStringLiteral(BL_SOURCE_DIR "/tests/support/smtp_server.py"), "--out", folder_};
    if (tls != Tls::None) {
        const TestCertificates& c = TestCertificates::get();
        if (!c.ok) {
            error_ = c.error;
            return;
        }
        args << "--tls" << (tls == Tls::StartTls ? "starttls" : "implicit") << "--cert" << c.certFile
             << "--key" << c.keyFile;
    }
    if (!login.isEmpty())
        args << "--login" << login;
    process_ = std::make_unique<QProcess>();
    // Standard output is searched for the port line, so errors must not mix into it; they are kept
    // for the failure text.
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    // Debian's own interpreter, where python3-aiosmtpd is installed.
    process_->start(QStringLiteral("/usr/bin/python3"), args);
    if (!process_->waitForStarted(10000)) {
        error_ = "/usr/bin/python3 cannot be started";
        return;
    }
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    while (!line.contains('\n') && clock.elapsed() < 20000) {
        // A second without output is no failure while the process runs; only its end leaves the
        // loop before the 20 s are up.
        if (!process_->waitForReadyRead(1000) && process_->state() != QProcess::Running)
            break;
        line += process_->readAllStandardOutput();
    }
    if (!line.startsWith("PORT ")) {
        error_ = "the SMTP test server did not start (package python3-aiosmtpd): "
            + process_->readAllStandardError().toStdString();
        return;
    }
    // "PORT 2525" gives 2525. Text that is no number gives 0, which leaves the server not ok.
    port_ = line.mid(5).trimmed().toInt();
    ok_ = port_ > 0;
}

TestSmtpServer::~TestSmtpServer()
{
    if (!process_)
        return;
    // Closing its standard input gives the server 5 s to end by itself before it is killed.
    process_->closeWriteChannel();
    if (!process_->waitForFinished(5000)) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

std::vector<QJsonObject> TestSmtpServer::messages() const
{
    std::vector<QJsonObject> out;
    const QStringList files = QDir(folder_).entryList({"*.json"}, QDir::Files, QDir::Name);
    // A file that does not parse gives an empty object and still counts as a message.
    for (const QString& name : files) {
        QFile f(folder_ + "/" + name);
        if (f.open(QIODevice::ReadOnly))
            out.push_back(QJsonDocument::fromJson(f.readAll()).object());
    }
    return out;
}

bool TestSmtpServer::waitForMessages(int n, int ms) const
{
    QElapsedTimer clock;
    clock.start();
    // `n` is a minimum. The count comes before the clock, so even a wait of 0 ms looks once. The
    // thread sleeps without running its event loop, so a sending that depends on that loop makes
    // no progress meanwhile.
    while (int(messages().size()) < n) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

}  // namespace bltest
