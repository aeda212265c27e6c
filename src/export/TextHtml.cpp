/*
 * Stateless text and name helpers for the export code. Three of them work at different layers and
 * their order matters: OdkazNaSoubor encodes a path for a link, TextHtml puts text into markup,
 * and HtmlVCp1250 turns finished UTF-8 markup into code page bytes. Run before TextHtml, the last
 * would have the "&" of its own references escaped. Page and picture names share one rule for
 * endings, KonciPrvnimVyskytem, applied to the part after the last "/".
 */
#include "export/TextHtml.h"

#include "platform/Cp1250.h"

#include <cctype>

std::string BarvaHtml(std::uint32_t barva)
{
    static constexpr char Cislice[] = "0123456789ABCDEF";
    std::string s(6, '0');
    // Red, green, blue: each byte's high nibble first.
    for (int kanal = 0; kanal < 3; ++kanal) {
        // Channel 0 is the lowest byte: 0x123456 yields 56, 34, 12 and so "563412". The top byte
        // is not read.
        const unsigned bajt = (barva >> (8 * kanal)) & 0xFFu;
        s[size_t(2 * kanal)] = Cislice[bajt >> 4];
        s[size_t(2 * kanal + 1)] = Cislice[bajt & 0xFu];
    }
    return s;
}

// Goes byte by byte, which suits UTF-8 because these five characters never occur inside a longer
// sequence. Apply it once only: a second pass turns "&amp;" into "&amp;amp;".
std::string TextHtml(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        case '\'': s += "&#39;"; break;
        default: s += c;
        }
    }
    return s;
}

std::string PismoHtml(std::string_view nazev)
{
    std::string s;
    for (char c : nazev)
        if (c != '<' && c != '>' && c != '{' && c != '}' && c != ';' && c != '\\' && c != '\r' && c != '\n')
            s += c;
    return s;
}

namespace {

std::string malymi(std::string_view s)
{
    std::string m(s);
    // The cast matters: tolower is undefined for a negative char. The length stays the same, so
    // positions found in the result also fit the original.
    for (char& c : m)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return m;
}

size_t zacatekJmena(std::string_view cesta)
{
    // Without a slash the name starts at 0; a path that ends in one has an empty name.
    const size_t lomitko = cesta.find_last_of('/');
    return lomitko == std::string_view::npos ? 0 : lomitko + 1;
}

}  // namespace

bool KonciPrvnimVyskytem(std::string_view nazev, std::string_view pripona)
{
    // An empty ending is found at 0 and would otherwise count as the end of an empty name.
    if (pripona.empty())
        return false;
    const size_t i = malymi(nazev).find(malymi(pripona));
    return i != std::string::npos && i + pripona.size() == nazev.size();
}

TNazevStranky NazevStranky(std::string_view cesta)
{
    const std::string_view jmeno = cesta.substr(zacatekJmena(cesta));
    // "x.html" fails the first round, since ".htm" is found at 1 and 1 + 4 is not 6, and passes
    // the second with 1 + 5. The base is cut by the ending that matched.
    for (std::string_view pripona : {std::string_view(".htm"), std::string_view(".html")})
        if (KonciPrvnimVyskytem(jmeno, pripona))
            return {std::string(cesta), std::string(jmeno.substr(0, jmeno.size() - pripona.size()))};
    return {std::string(cesta) + ".htm", std::string(jmeno)};
}

TNazevObrazku NazevObrazku(std::string_view cesta)
{
    const std::string_view jmeno = cesta.substr(zacatekJmena(cesta));
    if (KonciPrvnimVyskytem(jmeno, ".jpg"))
        return {std::string(cesta), TFormatObrazku::Jpeg};
    if (KonciPrvnimVyskytem(jmeno, ".bmp"))
        return {std::string(cesta), TFormatObrazku::Bmp};
    return {std::string(cesta) + ".bmp", TFormatObrazku::Bmp};
}

namespace {

// What a page may hold: a browser's parser takes the rest for an error,
// raw or as a reference.
bool znakStranky(char32_t c)
{
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\r';
    if (c >= 0x7F && c < 0xA0)
        return false;
    if (c >= 0xFDD0 && c <= 0xFDEF)
        return false;
    // Clearing the lowest bit folds the last two code points of a plane into one test: 0x1FFFF and
    // 0x1FFFE both give 0xFFFE.
    return (c & 0xFFFE) != 0xFFFE;
}

}  // namespace

std::string HtmlVCp1250(std::string_view utf8)
{
    std::string s;
    s.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            if (znakStranky(c))
                s += char(c);
            ++i;
            continue;
        }
        // Moves i past the sequence itself, so the loop adds nothing here, unlike the ASCII branch
        // above.
        const char32_t znak = bl::cp1250::nextCodePoint(utf8, i);
        if (!znakStranky(znak))
            continue;
        // Negative means the code page lacks the character: an arrow U+2192 is written as
        // "&#8594;".
        const int bajt = bl::cp1250::fromUnicode(znak);
        if (bajt >= 0)
            s += char(bajt);
        else
            s += "&#" + std::to_string(static_cast<unsigned long>(znak)) + ";";
    }
    return s;
}

std::string OdkazNaSoubor(std::string_view cesta)
{
    static constexpr char Cislice[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(cesta.size());
    for (char z : cesta) {
        const auto c = static_cast<unsigned char>(z);
        // Plain ranges rather than isalnum, so the locale has no say. Bytes of a longer UTF-8
        // sequence are encoded one by one: "č" becomes "%C4%8D".
        const bool volny = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (volny || c == '/') {
            s += z;
        } else {
            s += '%';
            s += Cislice[c >> 4];
            s += Cislice[c & 0xF];
        }
    }
    return s;
}

std::string BezSchematu(std::string_view adresa)
{
    for (std::string_view schema : {std::string_view("http://"), std::string_view("https://")})
        if (malymi(adresa.substr(0, schema.size())) == schema)
            return std::string(adresa.substr(schema.size()));
    return std::string(adresa);
}
