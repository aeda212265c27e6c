/*
 * Runs outside checkers as child processes on one file and turns their exit code and output into a
 * string. Each public function makes one blocking call to a shared helper; the two checks answer
 * with an empty string on exit code 0, while the XPath query returns standard output whatever the
 * code.
 */
#include "support/KontrolaStranek.h"

#include <QProcess>

namespace bltest {

namespace {

// The program's standard output and error, or why it did not run.
struct Beh {
    int kod = -1;
    QByteArray vystup, chyby;
};

Beh spust(const QString& program, const QStringList& argumenty)
{
    Beh b;
    QProcess p;
    p.start(program, argumenty);
    // A crash or a timeout leaves `kod` at -1, so neither check can take it for success; a process
    // still running is killed when `p` goes.
    if (!p.waitForStarted(20000) || !p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        b.chyby = (program + " did not run").toUtf8();
        return b;
    }
    b.kod = p.exitCode();
    b.vystup = p.readAllStandardOutput();
    b.chyby = p.readAllStandardError();
    return b;
}

}  // namespace

std::string chybyHtml5(const QString& cesta)
{
    // Debian's own interpreter, where python3-html5lib is installed.
    const Beh b = spust(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(BL_SOURCE_DIR "/tests/support/kontrola_html5.py"), cesta});
    if (b.kod == 0)
        return {};
    return (QString::fromUtf8(b.vystup) + QString::fromUtf8(b.chyby)).trimmed().toStdString();
}

std::string chybyXml(const QString& cesta)
{
    const Beh b = spust(QStringLiteral("xmllint"), {QStringLiteral("--noout"), cesta});
    return b.kod == 0 ? std::string() : (QString::fromUtf8(b.chyby) + " (xmllint)").trimmed().toStdString();
}

std::string textXml(const QString& cesta, const QString& xpath)
{
    // Exit code and standard error are dropped here: a failed run gives an empty text.
    std::string text = spust(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), xpath, cesta}).vystup.toStdString();
    if (!text.empty() && text.back() == '\n')
        text.pop_back();  // xmllint ends its answer with a line
    return text;
}

}  // namespace bltest
