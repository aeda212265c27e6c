/*
 * Writes values as tagged fields for files and as one-line text records, and reads the records
 * back. File fields turn bytes that clash with the end bytes into spaces, which cannot be undone,
 * while records escape theirs and restore them. TTextovyZaznam closes each field it appends with
 * '|'; CtiTextovyZaznam splits at '|' first and unescapes afterwards, so an escaped separator
 * never cuts a field.
 */
#include "model/Kodovani.h"

#include <algorithm>

#include "platform/Cp1250.h"
#include "platform/Numbers.h"

std::string HodnotaDoSouboru(std::string_view utf8)
{
    std::string b = bl::cp1250::fromUtf8(utf8);
    // The unsigned cast matters for accented letters: where char is signed, byte 0xE1 is negative
    // and would pass the test.
    for (char& c : b)
        if ((unsigned char)c <= 3)
            c = ' ';
    return b;
}

void ZapisPolozku(int tag, std::string_view text, int konec, std::string& soubor)
{
    // Other end bytes also close a record or a section, so an empty field must still be written to
    // carry them.
    if (text.empty() && konec == kodovani::DalsiPolozka)
        return;
    soubor += char(tag);
    soubor += HodnotaDoSouboru(text);
    soubor += char(konec);
}

void ZapisSeznam(int tag, const std::vector<std::string>& polozky, int konec, std::string& soubor)
{
    if (polozky.empty()) {
        ZapisPolozku(tag, {}, konec, soubor);
        return;
    }
    soubor += char(tag);
    for (size_t i = 0; i < polozky.size(); ++i) {
        // The separator goes only between items: "a", "b" become tag, a, 3, b, end byte.
        if (i)
            soubor += kodovani::DalsiPrvek;
        soubor += HodnotaDoSouboru(polozky[i]);
    }
    soubor += char(konec);
}

// --- text records ---------------------------------------------------------

std::string EscapujText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '%': out += "%25"; break;
        case '|': out += "%7C"; break;
        case '\\': out += "%5C"; break;
        case ';': out += "%3B"; break;
        case '@': out += "%40"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c;
        }
    }
    return out;
}

std::string OdescapujText(std::string_view text)
{
    if (text.find('%') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the '%', so a cut "%2" at the end is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string_view k = text.substr(i + 1, 2);
            char c = 0;
            if (k == "25") c = '%';
            else if (k == "7C" || k == "7c") c = '|';
            else if (k == "5C" || k == "5c") c = '\\';
            else if (k == "3B" || k == "3b") c = ';';
            else if (k == "40") c = '@';
            else if (k == "0D" || k == "0d") c = '\r';
            else if (k == "0A" || k == "0a") c = '\n';
            if (c) {
                out += c;
                // Decoded output is not scanned again: "%257C" becomes "%7C", not "|".
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

TTextovyZaznam::TTextovyZaznam(std::string_view klicoveSlovo)
{
    text_ = std::string(klicoveSlovo) + "|";
}

TTextovyZaznam& TTextovyZaznam::Text(std::string_view text)
{
    text_ += EscapujText(text);
    text_ += '|';
    return *this;
}

TTextovyZaznam& TTextovyZaznam::Cislo(double x) { return Surovy(bl::formatFloat(x)); }

TTextovyZaznam& TTextovyZaznam::Cele(long long x) { return Surovy(std::to_string(x)); }

TTextovyZaznam& TTextovyZaznam::Logicka(bool b) { return Surovy(b ? "1" : "0"); }

TTextovyZaznam& TTextovyZaznam::Surovy(std::string_view text)
{
    text_ += text;
    text_ += '|';
    return *this;
}

void CtiTextovyZaznam(std::string_view zaznam,
                      const std::function<void(int, const std::string&)>& nastav,
                      char oddelovacSeznamu, std::initializer_list<int> surovaPole)
{
    const auto zacatek = zaznam.find('|');
    if (zacatek == std::string_view::npos)
        return;
    const auto surove = [&](int pole) {
        return std::find(surovaPole.begin(), surovaPole.end(), pole) != surovaPole.end();
    };
    int pole = 0;
    std::string sber;
    for (size_t i = zacatek + 1; i < zaznam.size(); ++i) {
        const char c = zaznam[i];
        const bool konecPole = c == '|';
        const bool konecPrvku = oddelovacSeznamu && c == oddelovacSeznamu && !surove(pole);
        if (konecPole || konecPrvku) {
            // With ';' as the list separator "K|a;b|c|" gives (0, a), (0, b), (1, c); with field 0
            // raw it gives (0, "a;b"), (1, c).
            nastav(pole, surove(pole) ? sber : OdescapujText(sber));
            sber.clear();
            if (konecPole)
                ++pole;
        } else {
            sber += c;
        }
    }
}

std::string KlicoveSlovoZaznamu(std::string_view zaznam)
{
    // Without a '|' the whole text is the keyword, because substr accepts npos as a length.
    return std::string(zaznam.substr(0, zaznam.find('|')));
}
