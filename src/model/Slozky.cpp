/*
 * Builds folder paths by joining a base folder from the platform layer with fixed subfolder names,
 * and holds small helpers for the program date, file names and printed text. The path functions
 * keep no state and work out the path anew on every call.
 */
#include "model/Slozky.h"

#include "model/Konstanty.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>

namespace {

std::string utf8(const QString& s)
{
    return s.toStdString();
}

// <user data>/TORVIK Software/Bralinovka/<name>, empty without a data folder.
std::string podDatyUzivatele(const char* nazev)
{
    const QString base = bl::Folders::userDataHome();
    // Without this test the result would be a path starting at SlozkaDat, which looks valid but
    // has no base folder.
    if (base.isEmpty())
        return {};
    return utf8(base) + std::string(SlozkaDat) + nazev;
}

}  // namespace

std::string SlozkaProgramu()
{
    return utf8(bl::Folders::programFolder());
}

std::string DocasnaSlozka()
{
    return utf8(bl::Folders::tempFolder());
}

std::string SlozkaMapUzivatele()
{
    return podDatyUzivatele("Mapy/");
}

std::string SlozkaMapVsechUzivatelu()
{
    return utf8(bl::Folders::commonDataHome()) + std::string(SlozkaDat) + "Mapy/";
}

std::string SlozkaOblasti()
{
    return SlozkaProgramu() + "Oblasti/";
}

std::string SlozkaDeniku()
{
    const std::string s = podDatyUzivatele("Deniky/");
    // The only user folder here with a fallback, taken when podDatyUzivatele returns an empty
    // text.
    return s.empty() ? SlozkaProgramu() + "Deniky/" : s;
}

std::string SlozkaMotivu()
{
    return podDatyUzivatele("Motivy/");
}

std::string SlozkaJazyku()
{
    return utf8(bl::Folders::programDataPath(QStringLiteral("Jazyky"))) + "/";
}

std::string DatumSestaveni()
{
    const QFileInfo program(bl::Folders::programFile());
    // This is the last write of the program file, so rewriting the file changes the date.
    const QDate d = program.lastModified().date();
    if (!program.exists() || !d.isValid())
        return {};
    return bl::formatDate(bl::Date{d.day(), d.month(), d.year()});
}

// Characters are removed, not replaced, so "a/b" and "ab" both give "ab"; callers that need
// distinct names must check for that.
std::string UpravNazevSouboru(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; without the cast, UTF-8 bytes would be negative and fall under
        // the control character test.
        const unsigned char b = static_cast<unsigned char>(c);
        // Bytes of UTF-8 sequences are all >= 0x80, so letters pass whole.
        if (b < 0x20 || b == 0x7F)
            continue;
        switch (c) {
        case '"': case '\\': case '/': case '*': case ':':
        case '?': case '<': case '>': case '|':
            continue;
        default:
            out += c;
        }
    }
    // An empty name would address the folder itself.
    return out.empty() ? std::string("_") : out;
}

void VypisTextNaStranku(QPainter& painter, int sirkaStranky, int vyskaStranky, double x,
                        double y, const std::string& text)
{
    // With a width of 2000, x = 12.5 gives pixel 250.
    const int px = static_cast<int>(sirkaStranky * x / 100);
    const int py = static_cast<int>(vyskaStranky * y / 100);
    // Qt places text by its baseline; the page routines give the top edge.
    painter.drawText(QPoint(px, py + painter.fontMetrics().ascent()), QString::fromStdString(text));
}
