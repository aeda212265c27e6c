/*
 * Converts a pick list between UTF-8 names in memory and the lines of a Windows-1250 file. Both
 * functions take the diary folder when no folder is given. Loading fails silently with an empty
 * list, while saving reports its failure to the user and to the caller.
 */
#include "diary/SeznamyVyberu.h"

#include <QDir>

#include "diary/SouboryDeniku.h"
#include "language/TZpravy.h"
#include "model/Slozky.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/MessageService.h"

std::vector<std::string> NactiSeznamVyberu(const std::string& jmeno, const std::string& slozka)
{
    std::vector<std::string> polozky;
    const bl::FileContent obsah =
        bl::readFile(QString::fromStdString((slozka.empty() ? SlozkaDeniku() : slozka) + jmeno));
    if (!obsah)
        return polozky;
    const std::string text = bl::cp1250::toUtf8(obsah.bytes);
    size_t zacatek = 0;
    // A line break at the end of the file adds no empty name, but an empty line between names
    // does: "A", an empty line and "B" give three items.
    while (zacatek < text.size()) {
        size_t konec = text.find('\n', zacatek);
        if (konec == std::string::npos)
            konec = text.size();
        size_t k = konec;
        // The CR is optional, so files with bare LF load too. The test against the line's start
        // keeps an empty line from looking at the byte before it.
        if (k > zacatek && text[k - 1] == '\r')
            --k;
        polozky.push_back(text.substr(zacatek, k - zacatek));
        zacatek = konec + 1;
    }
    return polozky;
}

bool UlozSeznamVyberu(const std::string& jmeno, const std::vector<std::string>& polozky, const std::string& slozka)
{
    const std::string s = slozka.empty() ? SlozkaDeniku() : slozka;
    std::string text;
    for (const std::string& p : polozky) {
        for (char c : p)
            if (c != '\r' && c != '\n')
                text += c;
        text += "\r\n";
    }
    // An empty folder would turn the path into a bare file name in the current directory, so it
    // counts as a failure.
    if (s.empty() || !QDir().mkpath(QString::fromStdString(s))) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    return denik::UlozSeZpravou(s + jmeno, bl::cp1250::fromUtf8(text));
}
