/*
 * Turns language names into paths of .ini files and lists the names found in a folder. Both
 * directions apply the same name check, so a listed name can be turned back into a path. The
 * overloads without a folder use SlozkaJazyku().
 */
#include "language/Jazyky.h"

#include "model/Slozky.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

bool PlatnyNazevJazyka(const std::string& jazyk)
{
    if (jazyk.empty() || jazyk.find("..") != std::string::npos ||
        jazyk.find_first_of("/\\") != std::string::npos)
        return false;
    // The cast lets the bytes of UTF-8 letters, 0x80 and up, pass; as signed chars they would be
    // negative and fail the test.
    for (const char c : jazyk)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

QString SouborJazyka(const std::string& jazyk, const QString& slozka)
{
    if (!PlatnyNazevJazyka(jazyk) || slozka.isEmpty())
        return {};
    return slozka + QString::fromStdString(jazyk) + ".ini";
}

QString SouborJazyka(const std::string& jazyk)
{
    return SouborJazyka(jazyk, QString::fromStdString(SlozkaJazyku()));
}

std::vector<std::string> SeznamJazyku(const QString& slozka)
{
    std::vector<std::string> jazyky;
    if (slozka.isEmpty())
        return jazyky;
    // The match is case-sensitive, so each file found ends in exactly ".ini", the four characters
    // cut off below.
    const QDir d(slozka, QStringLiteral("*.ini"), QDir::Unsorted, QDir::Files | QDir::Readable | QDir::CaseSensitive);
    QStringList soubory = d.entryList();
    const QCollator razeni;
    std::sort(soubory.begin(), soubory.end(), razeni);
    for (const QString& soubor : soubory) {
        const std::string nazev = soubor.chopped(4).toStdString();
        if (PlatnyNazevJazyka(nazev))
            jazyky.push_back(nazev);
    }
    return jazyky;
}

std::vector<std::string> SeznamJazyku()
{
    return SeznamJazyku(QString::fromStdString(SlozkaJazyku()));
}
