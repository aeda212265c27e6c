/*
 * Turns numbers, coordinates, heights, times and flags into text, partly back again, and builds
 * the fields and lines of OziExplorer track files. CisloNaText does the rounding for the
 * coordinate texts; BodPlt joins the outputs of FormatujStupneOzi and VyskaOzi, which get their
 * fixed widths from padLeft. Free text for Ozi fields passes through OdstranDiakritiku and
 * NaJedenRadek before it is cut to width. The functions keep no state between calls, and a text
 * that is not a time ends in bl::ConversionError.
 */
#include "model/Formaty.h"

#include <QByteArrayView>
#include <QString>

#include "model/Konstanty.h"
#include "platform/Cp1250.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

const char* const kStupen = "\xC2\xB0";  // U+00B0

std::string pismenoPolokoule(double v, bool sirka)
{
    if (v > 0)
        return sirka ? "N" : "E";
    if (v < 0)
        return sirka ? "S" : "W";
    return {};
}

long long cutToInteger(double x)
{
    // Keeps the conversion defined for values no coordinate has.
    if (!std::isfinite(x))
        return 0;
    const double t = std::trunc(x);
    // The limit lies just below 2^63 (about 9.22e18), so the cast that follows stays within long
    // long.
    if (t >= 9.2e18 || t <= -9.2e18)
        return 0;
    return (long long)t;
}

// Counts characters, not bytes, and never cuts: a text already wider than `sirka` is returned
// whole.
std::string padLeft(std::string s, size_t sirka)
{
    const size_t n = bl::cp1250::length(s);
    if (n < sirka)
        s.insert(0, sirka - n, ' ');
    return s;
}

bool jeMezera(char c) { return c == ' ' || c == '\t'; }

// Digits of one part of "h:mm" with the blanks around them; empty is 0.
long long castCasu(std::string_view cast, std::string_view celyText)
{
    while (!cast.empty() && jeMezera(cast.front()))
        cast.remove_prefix(1);
    while (!cast.empty() && jeMezera(cast.back()))
        cast.remove_suffix(1);
    if (cast.empty())
        return 0;
    // Checked before the parsing so that a sign is refused too: "-5" is not a part of a time.
    for (char c : cast)
        if (c < '0' || c > '9')
            throw bl::ConversionError(std::string(celyText));
    try {
        return bl::parseInt(cast);
    } catch (const bl::ConversionError&) {
        // Raised again with the whole text, so the error names what was entered and not just the
        // hours or the minutes.
        throw bl::ConversionError(std::string(celyText));
    }
}

}  // namespace

std::string CisloNaText(double x, int e)
{
    const double k = std::pow(10.0, e);
    // Adding or subtracting a half before the cut rounds halves away from zero: with e = 0, 2.5
    // becomes 3 and -2.5 becomes -3. A positive e rounds to tens and up: (25, 1) gives 30.
    const double v = x >= 0 ? k * std::trunc(x / k + 0.5) : k * std::trunc(x / k - 0.5);
    // Fixed form always: the general form would give "4E-6" for tiny values.
    // v is already rounded, so formatting it adds no second rounding step.
    return bl::formatFixed(v, e < 0 ? -e : 0);
}

std::string FormatujSouradnici(double hodnota, bool sirka, int zapis)
{
    // Taken from the unrounded value, so 0.0000001 as a latitude still reads "0.000000N".
    const std::string pismeno = pismenoPolokoule(hodnota, sirka);
    if (zapis != 1 && zapis != 2)
        return CisloNaText(hodnota, -6) + pismeno;

    // The degrees are cut, not rounded, and each remainder times 60 gives the next unit: 49.5125
    // leaves 30.75 minutes, then 30 minutes and 45 seconds.
    const long long d = cutToInteger(hodnota);
    const double m = std::fabs((hodnota - double(d)) * 60);
    long long mi = cutToInteger(m);
    const double s = std::fabs((m - double(mi)) * 60);
    long long stupne = d < 0 ? -d : d;
    // Captures `stupne` by reference and is called only after the carries below, so it prints the
    // raised degrees.
    auto sZnamenkem = [&] { return bl::formatInt(hodnota < 0 ? -stupne : stupne); };

    if (zapis == 1) {
        // The printed text decides about the carry, not the number: 49.99999999 has 59.9999994
        // minutes, which print as "60.0000", so the result is 50 degrees and "0.0000".
        std::string minuty = CisloNaText(m, -4);
        // Minutes that round to 60 belong to the next degree.
        if (minuty == CisloNaText(60, -4)) {
            minuty = CisloNaText(0, -4);
            ++stupne;
        }
        return pismeno + " " + sZnamenkem() + kStupen + minuty + "' ";
    }

    std::string vteriny = CisloNaText(s, -2);
    // Seconds carry before the minutes are tested, because the carry itself can bring the minutes
    // to 60: 59' 59.999'' becomes 0' 0.00'' of the next degree.
    if (vteriny == CisloNaText(60, -2)) {
        vteriny = CisloNaText(0, -2);
        ++mi;
    }
    if (mi >= 60) {
        mi -= 60;
        ++stupne;
    }
    return sZnamenkem() + kStupen + bl::formatInt(mi) + "'" + vteriny + "''" + pismeno;
}

// The parts are magnitudes and the sign comes separately, since an int 0 could not carry it: (0,
// 30, 0, true) gives -0.5.
double StupneZeDms(int stupne, double minuty, double vteriny, bool zaporne)
{
    const double v = stupne + minuty / 60 + vteriny / 3600;
    return zaporne ? -v : v;
}

// Splits the absolute value and reports the sign on its own, in the form StupneZeDms takes back:
// -14.5 gives 14, 30, 0 and true.
void DmsZeStupnu(double x, int& stupne, int& minuty, double& vteriny, bool& zaporne)
{
    const double a = std::fabs(x);
    stupne = int(cutToInteger(a));
    const double m = (a - stupne) * 60;
    minuty = int(cutToInteger(m));
    vteriny = std::fabs((m - minuty) * 60);
    zaporne = x < 0;
}

void DmZeStupnu(double x, int& stupne, double& minuty, bool& zaporne)
{
    const double a = std::fabs(x);
    stupne = int(cutToInteger(a));
    minuty = (a - stupne) * 60;
    zaporne = x < 0;
}

// 49.5 becomes "49.500000" with two blanks in front.
std::string FormatujStupneOzi(double x) { return padLeft(bl::formatFixed(x, 6), 11); }

std::string MetryNaStopy(double metry) { return padLeft(bl::formatFixed(metry * 3.2808, 1), 7); }

// Only an exact 0 counts as unknown; the replacement is padded to the same 7 characters as a real
// height.
std::string VyskaOzi(double metry) { return metry == 0 ? padLeft("-777.0", 7) : MetryNaStopy(metry); }

namespace {

// Whether the text must be put into Unicode's composed form, so that a
// letter written as a base letter and a combining mark ("u" and U+0308) is
// the one letter ("ü"). Characters below U+0300 are composed already, and
// their UTF-8 lead bytes lie below 0xCC: most names need no work. Text that
// is not UTF-8 stays as it is.
bool skladat(std::string_view text)
{
    // The validity test matters because QString::fromUtf8 would put replacement characters in
    // place of malformed bytes, and the original bytes would be lost.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xCC; })
        && QByteArrayView(text.data(), qsizetype(text.size())).isValidUtf8();
}

}  // namespace

std::string OdstranDiakritiku(std::string_view vstup)
{
    // Declared outside the branch because `text` may view it until the end of the function.
    std::string slozeny;
    std::string_view text = vstup;
    if (skladat(vstup)) {
        slozeny = QString::fromUtf8(vstup.data(), qsizetype(vstup.size()))
                      .normalized(QString::NormalizationForm_C)
                      .toStdString();
        text = slozeny;
    }
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t zacatek = pos;
        const char32_t cp = bl::cp1250::nextCodePoint(text, pos);
        char c = 0;
        switch (cp) {
        case U'Š': case U'Ś': c = 'S'; break;
        case U'š': case U'ś': c = 's'; break;
        case U'Ť': c = 'T'; break;
        case U'ť': c = 't'; break;
        case U'Ž': case U'Ź': c = 'Z'; break;
        case U'ž': case U'ź': c = 'z'; break;
        case U'Ľ': case U'Ĺ': c = 'L'; break;
        case U'ľ': case U'ĺ': c = 'l'; break;
        case U'Ŕ': case U'Ř': c = 'R'; break;
        case U'ŕ': case U'ř': c = 'r'; break;
        case U'Á': case U'Ä': c = 'A'; break;
        case U'á': case U'ä': c = 'a'; break;
        case U'Ć': case U'Č': c = 'C'; break;
        case U'ć': case U'č': c = 'c'; break;
        case U'É': case U'Ë': case U'Ě': c = 'E'; break;
        case U'é': case U'ë': case U'ě': c = 'e'; break;
        case U'Í': c = 'I'; break;
        case U'í': c = 'i'; break;
        case U'Ď': c = 'D'; break;
        case U'ď': c = 'd'; break;
        case U'Ń': case U'Ň': c = 'N'; break;
        case U'ń': case U'ň': c = 'n'; break;
        case U'Ó': case U'Ö': c = 'O'; break;
        case U'ó': case U'ö': c = 'o'; break;
        case U'Ů': case U'Ú': case U'Ü': c = 'U'; break;
        case U'ů': case U'ú': case U'ü': c = 'u'; break;
        case U'Ý': c = 'Y'; break;
        case U'ý': c = 'y'; break;
        default: break;
        }
        // Zero means that no case matched, so letters outside the table, such as "Ł", pass through
        // unchanged.
        if (c)
            out += c;
        else
            out.append(text.substr(zacatek, pos - zacatek));  // the bytes as they were
    }
    return out;
}

namespace {

// An OziExplorer text field is one line of its record: a line break would
// tear the record, so every control character becomes a blank.
std::string NaJedenRadek(std::string text)
{
    // Working on bytes is enough: every byte of a multi-byte UTF-8 letter is 0x80 or above and
    // never matches. Each control character gives one blank, so CR LF becomes two.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f')
            c = ' ';
    return text;
}

}  // namespace

std::string TextProOzi(std::string_view text, int sirka, bool doplnitVlevo)
{
    // A negative width would turn into a huge size_t below.
    if (sirka <= 0)
        return {};
    // Diacritics go first, since composing a letter and its mark changes the number of characters.
    // Commas go after the cut, so nothing moves up from behind it: "a,bcd" at width 4 is cut to
    // "a,bc" and ends as "abc" and one blank.
    std::string zacatek = bl::cp1250::left(NaJedenRadek(OdstranDiakritiku(text)), size_t(sirka));
    std::string out;
    out.reserve(zacatek.size());
    for (char c : zacatek)
        if (c != ',')
            out += c;
    const size_t n = bl::cp1250::length(out);
    if (n < size_t(sirka)) {
        if (doplnitVlevo)
            out.insert(0, size_t(sirka) - n, ' ');
        else
            out.append(size_t(sirka) - n, ' ');
    }
    return out;
}

std::string TextProOziKratky(std::string_view text)
{
    std::string bezCarek;
    for (char c : NaJedenRadek(OdstranDiakritiku(text)))
        if (c != ',')
            bezCarek += c;
    // Here the commas are gone before the cut, unlike in TextProOzi, so later characters fill
    // their places.
    std::string out = bl::cp1250::left(bezCarek, 40);
    const size_t n = bl::cp1250::length(out);
    if (n < 40)
        out.append(40 - n, ' ');
    return out;
}

// The number of points stands in the header, so the caller must know it before writing the first
// BodPlt line.
std::string HlavickaPlt(int bodu)
{
    std::string o = "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n";
    // width 2, colour 255, the description, skip 0, type 0, fill style 2, fill colour
    o += "0,2,255,";
    o += NazevProgramu;
    o += ' ';
    o += AdresaWebu;
    o += " ,0,0,2,8421376\r\n";
    o += std::to_string(bodu);
    o += "\r\n";
    return o;
}

// `x` is the longitude and `y` the latitude; the line puts `y` first.
std::string BodPlt(double x, double y, bool novySegment, double vyska)
{
    std::string o = FormatujStupneOzi(y);
    o += ',';
    o += FormatujStupneOzi(x);
    o += novySegment ? ",1," : ",0,";
    o += VyskaOzi(vyska);
    o += ", 0.0000000,,\r\n";
    return o;
}

// Hours do not wrap at a day: 1500 gives "25:00". A value that is not finite gives "0:00".
std::string MinutyNaText(double minuty)
{
    const long long t = cutToInteger(minuty);
    const long long h = t / 60;
    const std::string mm = bl::formatInt(t - 60 * h);
    return bl::formatInt(h) + ":" + (mm.size() == 1 ? "0" + mm : mm);
}

int TextNaMinuty(std::string_view text)
{
    const size_t dvojtecka = text.find(':');
    // Without a colon the length is npos, which takes the whole text as hours and leaves the
    // minutes empty, hence 0.
    std::string_view hodiny = text.substr(0, dvojtecka);
    std::string_view minuty;
    if (dvojtecka != std::string_view::npos) {
        minuty = text.substr(dvojtecka + 1);
        if (minuty.find(':') != std::string_view::npos)
            throw bl::ConversionError(std::string(text));
    }
    const long long v = castCasu(hodiny, text) * 60 + castCasu(minuty, text);
    // The sum is kept in long long so that it can be compared before the cast: "35791394:08" is
    // 2147483648, one more than an int holds. Minutes above 59 are accepted: "1:90" is 150.
    if (v > std::numeric_limits<int>::max())
        throw bl::ConversionError(std::string(text));
    return int(v);
}

std::string PoleNaText(const bool* pole, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += pole[i] ? '1' : '0';
    return out;
}

void TextNaPole(std::string_view text, bool* pole, int n)
{
    size_t pos = 0;
    // Steps by characters, so a multi-byte letter uses up one flag and sets it to false, like any
    // character other than "1".
    for (int i = 0; i < n && pos < text.size(); ++i)
        pole[i] = bl::cp1250::nextCodePoint(text, pos) == U'1';
}

// A NaN is neither greater nor smaller, so it compares as 0 with everything.
int PorovnejCisla(double a, double b)
{
    if (a > b)
        return 1;
    if (a < b)
        return -1;
    return 0;
}

// Compares instead of subtracting, because the difference of two distant ints can overflow.
int PorovnejCelaCisla(int a, int b)
{
    if (a > b)
        return 1;
    if (a < b)
        return -1;
    return 0;
}

void TextNaRadky(std::string_view text, std::vector<std::string>& radky)
{
    // Cleared before the text is read, so `text` must not view a string held in `radky`.
    radky.clear();
    size_t zacatek = 0;
    // Ends once the start reaches the end of the text, so "a\n" gives one line, while "a\n\nb"
    // keeps its empty middle line.
    while (zacatek < text.size()) {
        const size_t konec = text.find('\n', zacatek);
        if (konec == std::string_view::npos) {
            radky.emplace_back(text.substr(zacatek));
            break;
        }
        radky.emplace_back(text.substr(zacatek, konec - zacatek));
        zacatek = konec + 1;
    }
}

std::string NahradText(std::string_view text, std::string_view co, std::string_view cim)
{
    std::string out(text);
    // An empty search text would be found at position 0 and `cim` inserted in front.
    if (co.empty())
        return out;
    const size_t pos = out.find(co);
    if (pos != std::string::npos)
        out.replace(pos, co.size(), cim);
    return out;
}

std::string DoplnHodnoty(std::string_view text, std::initializer_list<std::string_view> hodnoty)
{
    std::string out;
    auto dalsi = hodnoty.begin();
    for (const char c : text) {
        // When the values run out, the remaining "#" stay as they are; surplus values are ignored.
        // Only `text` is scanned, so "# a #" with the single value "x#1" gives "x#1 a #".
        if (c == '#' && dalsi != hodnoty.end())
            out += *dalsi++;
        else
            out += c;
    }
    return out;
}
