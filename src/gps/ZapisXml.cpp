/*
 * Builds the text of XML output by appending to a string that the caller owns, so one buffer can
 * collect a whole file. The variants that return a string wrap the appending ones. Texts pass
 * through one escaping loop, and numbers are written without an exponent and without regard to the
 * locale. The point attributes combine the two number forms with a rule for the antimeridian.
 */
#include "gps/ZapisXml.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "gps/CteniBodu.h"
#include "platform/Cp1250.h"
#include "platform/Numbers.h"

void PridejTextXml(std::string& out, std::string_view t)
{
    size_t i = 0;
    while (i < t.size()) {
        // Runs of plain printable ASCII go in at once.
        size_t j = i;
        while (j < t.size()) {
            const auto c = static_cast<unsigned char>(t[j]);
            if (c < 0x20 || c >= 0x80 || c == '&' || c == '<' || c == '>' || c == '"')
                break;
            ++j;
        }
        out.append(t.data() + i, j - i);
        if (j >= t.size())
            break;
        const auto c = static_cast<unsigned char>(t[j]);
        i = j + 1;
        switch (c) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"': out += "&quot;"; continue;
        case '\t': case '\n': case '\r': out += char(c); continue;
        default: break;
        }
        if (c < 0x20)
            continue;  // a control character XML cannot hold
        // Decoding restarts at the byte that stopped the run, and the decoder moves p past the
        // sequence, so the next round begins behind it.
        size_t p = j;
        const char32_t cp = bl::cp1250::nextCodePoint(t, p);
        // U+FFFE and U+FFFF are no XML characters either.
        if (cp != 0xFFFE && cp != 0xFFFF)
            bl::cp1250::appendUtf8(out, cp);
        i = p;
    }
}

std::string TextXml(std::string_view text)
{
    std::string s;
    PridejTextXml(s, text);
    return s;
}

void PridejPrvekXml(std::string& out, std::string_view znacka, std::string_view text)
{
    out += '<';
    out += znacka;
    out += '>';
    PridejTextXml(out, text);
    out += "</";
    out += znacka;
    out += '>';
}

std::string PrvekXml(std::string_view znacka, std::string_view text)
{
    std::string s;
    PridejPrvekXml(s, znacka, text);
    return s;
}

void PridejCislo(std::string& out, double x)
{
    // NaN and infinities have no decimal form here. The test for zero also catches -0, which
    // to_chars would write as "-0".
    if (!std::isfinite(x) || x == 0) {
        out += '0';
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    const std::string_view s(buf, size_t(r.ptr - buf));
    if (s.find('e') == std::string_view::npos) {
        out += s;
        return;
    }
    // Too small or too large for the plain form at 15 digits: the same value
    // in fixed notation, as short as it reads back.
    double v = 0;
    // Reading the 15-digit text back drops the digits beyond it, so the fixed form does not bring
    // them in again: "1e-07" becomes 0.0000001.
    std::from_chars(s.data(), s.data() + s.size(), v);
    r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (r.ec == std::errc()) {
        out.append(buf, r.ptr);
        return;
    }
    // Reached when the fixed form does not fit into 64 characters, as with 1e100 and its 101
    // digits.
    out += bl::formatFixed(v, 0);
}

void PridejCislo6(std::string& out, double x)
{
    const double r = ctenibodu::Na6(x);
    // The negated test sends NaN this way too. Below 1e9 the scaled value stays within 1e15, well
    // inside 64 bits.
    if (!(std::fabs(r) < 1e9)) {
        PridejCislo(out, r);  // no position: too large for the integer form
        return;
    }
    std::int64_t m = std::llround(r * 1e6);
    // Zero leaves before the sign is looked at, so no "-0" is written.
    if (m == 0) {
        out += '0';
        return;
    }
    if (m < 0) {
        out += '-';
        m = -m;
    }
    char buf[32];
    auto e = std::to_chars(buf, buf + sizeof buf, m / 1000000);
    out.append(buf, e.ptr);
    std::int64_t zlomek = m % 1000000;
    if (zlomek == 0)
        return;
    char des[7];
    // Filled from the right so that inner zeros survive: 49.05 leaves 50000, which becomes
    // "050000" and is then cut to "05".
    for (int k = 5; k >= 0; --k) {
        des[k] = char('0' + zlomek % 10);
        zlomek /= 10;
    }
    int delka = 6;
    while (delka > 0 && des[delka - 1] == '0')
        --delka;
    out += '.';
    out.append(des, size_t(delka));
}

void PridejPolohuGpx(std::string& out, double x, double y, bool na6)
{
    const auto cislo = [na6](std::string& o, double v) { na6 ? PridejCislo6(o, v) : PridejCislo(o, v); };
    out += " lat=\"";
    cislo(out, y);
    out += "\" lon=\"";
    // Compared as written: 179.9999996 rounds to 180 at 6 decimals.
    std::string lon;
    cislo(lon, x);
    out += lon == "180" ? "-180" : lon;
    out += '"';
}
