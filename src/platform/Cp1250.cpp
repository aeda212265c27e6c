/*
 * Converts text between single-byte Windows-1250 and UTF-8, one code point at a time. The upper
 * half of the code page lives in kHigh, and the reverse map is built from it, so both directions
 * follow one table. toUtf8() goes through toUnicode() and appendUtf8(), fromUtf8() through
 * nextCodePoint() and fromUnicode().
 */
#include "platform/Cp1250.h"

#include <array>
#include <unordered_map>

namespace bl::cp1250 {

namespace {

// 0x80..0xFF
constexpr char16_t kHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

const std::unordered_map<char32_t, unsigned char>& reverseTable()
{
    // Built on the first call and shared afterwards; the language runs this initialisation once
    // even when several threads arrive together.
    static const auto table = [] {
        std::unordered_map<char32_t, unsigned char> m;
        for (int i = 0; i < 128; ++i)
            m.emplace(char32_t(kHigh[i]), (unsigned char)(0x80 + i));
        return m;
    }();
    return table;
}

}  // namespace

char32_t toUnicode(unsigned char byte)
{
    // Byte 0x8A is index 10 of the table, which gives U+0160.
    return byte < 0x80 ? char32_t(byte) : char32_t(kHigh[byte - 0x80]);
}

int fromUnicode(char32_t cp)
{
    if (cp < 0x80)
        return int(cp);
    const auto& m = reverseTable();
    const auto it = m.find(cp);
    return it == m.end() ? -1 : int(it->second);
}

// The value decides the length: U+0160 takes two bytes, 0xC0 | 5 = 0xC5 and 0x80 | 0x20 = 0xA0.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// `pos` must be below the size, as the first byte is read without a check.
char32_t nextCodePoint(std::string_view s, size_t& pos)
{
    const unsigned char c = (unsigned char)s[pos];
    if (c < 0x80) {
        ++pos;
        return c;
    }
    // The well-formed sequences only: no overlong form, no surrogate,
    // nothing above U+10FFFF. The second byte's range says it for the leads
    // E0, ED, F0 and F4.
    size_t extra = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 could only begin overlong forms of ASCII, so they fall to the last branch together
    // with stray continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        cp = c & 0x0F;
        // E0 A0 80 is U+0800, the first code point that needs three bytes; a smaller second byte
        // would encode a lower one.
        lo = c == 0xE0 ? 0xA0 : 0x80;
        hi = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        cp = c & 0x07;
        lo = c == 0xF0 ? 0x90 : 0x80;
        hi = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // A two-byte lead at the last position leaves 1 byte, and 1 <= 1 marks the sequence as cut.
    if (s.size() - pos <= extra) {
        ++pos;
        return 0xFFFD;
    }
    for (size_t i = 1; i <= extra; ++i) {
        const unsigned char b = (unsigned char)s[pos + i];
        // Only the lead is skipped, so the byte that broke the sequence is looked at again: C5 41
        // gives U+FFFD and then "A".
        if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (size_t i = 0; i < bytes.size();) {
        // A run of ASCII bytes is the same in UTF-8.
        size_t j = i;
        while (j < bytes.size() && (unsigned char)bytes[j] < 0x80)
            ++j;
        out.append(bytes.data() + i, j - i);
        // The byte that ended the run is converted alone, and j moves past it so that the next run
        // starts behind it.
        if (j < bytes.size())
            appendUtf8(out, toUnicode((unsigned char)bytes[j++]));
        i = j;
    }
    return out;
}

std::string fromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const unsigned char c = (unsigned char)utf8[pos];
        if (c < 0x80) {
            out += char(c);
            ++pos;
            continue;
        }
        // U+FFFD is not in the table either, so an ill-formed byte takes the same way to '?'.
        const int b = fromUnicode(nextCodePoint(utf8, pos));
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

// Counts characters as left() and the decoder step them, so an ill-formed
// byte counts as one character everywhere.
size_t length(std::string_view utf8)
{
    size_t n = 0;
    for (size_t pos = 0; pos < utf8.size(); ++n) {
        if ((unsigned char)utf8[pos] < 0x80)
            ++pos;
        else
            nextCodePoint(utf8, pos);
    }
    return n;
}

// Cuts at character borders only: two characters of "Žena" are three bytes. When n exceeds the
// length, the whole text is returned.
std::string left(std::string_view utf8, size_t n)
{
    size_t pos = 0, count = 0;
    while (pos < utf8.size() && count < n) {
        nextCodePoint(utf8, pos);
        ++count;
    }
    return std::string(utf8.substr(0, pos));
}

}  // namespace bl::cp1250
