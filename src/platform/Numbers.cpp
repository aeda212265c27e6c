#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace bl {

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid value"), text_(text)
{
}

namespace {

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The plain forms the program writes itself ("-12", "14.52345678901234"),
// without blanks, sign '+', exponent or more than 19 digits, read directly.
// A float takes this way only when its digits and its power of ten are exact
// doubles: one division then rounds correctly, as from_chars does.
bool plainInt(std::string_view s, std::int64_t& v)
{
    const bool neg = !s.empty() && s.front() == '-';
    if (neg)
        s.remove_prefix(1);
    if (s.empty() || s.size() > 18)
        return false;
    std::int64_t m = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        m = m * 10 + (c - '0');
    }
    v = neg ? -m : m;
    return true;
}

bool plainFloat(std::string_view s, double& v)
{
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool neg = !s.empty() && s.front() == '-';
    if (neg)
        s.remove_prefix(1);
    std::uint64_t m = 0;
    size_t digits = 0;
    size_t i = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
        m = m * 10 + std::uint64_t(s[i] - '0');
    if (digits == 0)
        return false;
    size_t decimals = 0;
    if (i < s.size()) {
        if (s[i] != '.')
            return false;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++decimals)
            m = m * 10 + std::uint64_t(s[i] - '0');
        if (decimals == 0 || i != s.size())
            return false;
        digits += decimals;
    }
    if (digits > 19 || m > (std::uint64_t(1) << 53) || decimals > 22)
        return false;
    const double x = double(m) / powers[decimals];
    v = neg ? -x : x;
    return true;
}

}  // namespace

std::string formatFloat(double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";
    if (x == 0)
        return "0";

    // 15 significant digits in scientific form: d.dddddddddddddde[+-]x
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);
    const auto epos = s.find('e');
    std::string mant = s.substr(0, epos);
    const int exp = std::stoi(s.substr(epos + 1));
    bool neg = false;
    if (mant[0] == '-') {
        neg = true;
        mant.erase(0, 1);
    }
    std::string digits;
    for (char c : mant)
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = neg ? "-" : "";
    if (exp < -5 || exp >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exp);
        return out;
    }
    if (exp < 0) {
        out += "0.";
        out.append(size_t(-exp - 1), '0');
        out += digits;
        return out;
    }
    const size_t whole = size_t(exp) + 1;
    if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
    } else {
        out += digits.substr(0, whole);
        out += '.';
        out += digits.substr(whole);
    }
    return out;
}

std::string formatFixed(double x, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (!std::isfinite(x))
        return formatFloat(x);
    // Round half away from zero at the decimal place first, on the decimal
    // text of the value, so that 0.125 with 2 decimals gives 0.13.
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, decimals + 3);
    std::string s(buf, r.ptr);
    const auto dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    const bool up = frac.size() > size_t(decimals) && frac[size_t(decimals)] >= '5';
    frac.resize(size_t(decimals));
    std::string all = intPart + frac;
    if (up) {
        int i = int(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[size_t(i)] == '9') {
                all[size_t(i)] = '0';
            } else {
                ++all[size_t(i)];
                break;
            }
        }
        if (i < 0) {
            all.insert(all.begin(), '1');
        }
    }
    const size_t intLen = all.size() - size_t(decimals);
    std::string out = all.substr(0, intLen);
    if (decimals > 0)
        out += "." + all.substr(intLen);
    bool zero = true;
    for (char c : all)
        if (c != '0')
            zero = false;
    if (x < 0 && !zero)
        out.insert(out.begin(), '-');
    return out;
}

std::string formatInt(long long v) { return std::to_string(v); }

bool tryParseFloat(std::string_view text, double& v)
{
    if (plainFloat(text, v))
        return true;
    std::string_view s = trimBlanks(text);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ptr != s.data() + s.size())
        return false;
    // A number too small for a double is 0, not an error.
    return r.ec == std::errc() || r.ec == std::errc::result_out_of_range;
}

double parseFloat(std::string_view text)
{
    double v = 0;
    if (!tryParseFloat(text, v))
        throw ConversionError(std::string(text));
    return v;
}

std::int64_t parseInt64(std::string_view text)
{
    if (std::int64_t v; plainInt(text, v))
        return v;
    std::string_view s = trimBlanks(text);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        throw ConversionError(std::string(text));
    std::int64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        throw ConversionError(std::string(text));
    return v;
}

int parseInt(std::string_view text)
{
    const std::int64_t v = parseInt64(text);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw ConversionError(std::string(text));
    return int(v);
}

long long roundHalfAway(double x)
{
    return x > 0 ? (long long)std::floor(x + 0.5) : (long long)std::ceil(x - 0.5);
}

std::string formatRounded(double x, int decimals)
{
    std::string s = formatFixed(x, decimals);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    return s;
}

bool Date::valid() const
{
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int max = month == 2 && !leap ? 28 : days[month - 1];
    return day <= max;
}

std::string formatDate(const Date& d)
{
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

Date parseDate(std::string_view text)
{
    std::string_view s = trimBlanks(text);
    Date d;
    int* parts[3] = {&d.day, &d.month, &d.year};
    for (int i = 0; i < 3; ++i) {
        const auto pos = i < 2 ? s.find('.') : s.size();
        if (pos == std::string_view::npos || pos == 0)
            throw ConversionError(std::string(text));
        const std::string_view part = s.substr(0, pos);
        for (char c : part)
            if (c < '0' || c > '9')
                throw ConversionError(std::string(text));
        *parts[i] = parseInt(part);
        s = i < 2 ? s.substr(pos + 1) : std::string_view();
    }
    if (!d.valid())
        throw ConversionError(std::string(text));
    return d;
}

std::string formatTime(const Time& t)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

Time parseTime(std::string_view text)
{
    std::string_view s = trimBlanks(text);
    Time t;
    int* parts[3] = {&t.hour, &t.minute, &t.second};
    int n = 0;
    while (n < 3) {
        const auto pos = s.find(':');
        const std::string_view part = pos == std::string_view::npos ? s : s.substr(0, pos);
        if (part.empty() || part.size() > 2)
            throw ConversionError(std::string(text));
        for (char c : part)
            if (c < '0' || c > '9')
                throw ConversionError(std::string(text));
        *parts[n++] = parseInt(part);
        if (pos == std::string_view::npos)
            break;
        s = s.substr(pos + 1);
        if (n == 3)
            throw ConversionError(std::string(text));
    }
    // "hh:nn" without seconds is read too.
    if (n < 2 || t.hour > 23 || t.minute > 59 || t.second > 59)
        throw ConversionError(std::string(text));
    return t;
}

}  // namespace bl
