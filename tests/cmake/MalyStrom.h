#pragma once
// What the checks' tests share: writing a small tree of their own and
// running CMake over it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <string>

namespace malystrom {

// Writes `text` to `cesta` (its folders made), or appends it.
inline void zapis(const QString& cesta, const std::string& text, bool pripojit)
{
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    QFile f(cesta);
    ASSERT_TRUE(f.open(pripojit ? QIODevice::Append : QIODevice::WriteOnly)) << cesta.toStdString();
    f.write(text.data(), qint64(text.size()));
}

struct Vysledek {
    int kod = -1;
    std::string vystup;
};

// CMake with these arguments: its exit code (-1 when it did not finish or
// crashed) and what it printed.
inline Vysledek spust(const QStringList& argumenty)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(BL_CMAKE), argumenty);
    if (!p.waitForFinished(120000))
        return {-1, "cmake did not finish"};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll().toStdString()};
}

}  // namespace malystrom
