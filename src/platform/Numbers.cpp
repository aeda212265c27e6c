#include "platform/Numbers.h"

#include <algorithm>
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

// Whether a text that from_chars found out of range is too large (rather
// than too small) for a double: the power of ten of its first significant
// digit, with its exponent, is positive.
bool tooLarge(std::string_view s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    long long order = 0;  // of the first significant digit
    bool found = false;
    long long whole = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (found || s[i] != '0') {
            found = true;
            ++whole;
        }
    if (found)
        order = whole - 1;
    // Decimals count only up to the first significant digit: after it they
    // change nothing of its power.
    if (!found && i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            --order;
            if (s[i] != '0')
                break;
        }
    while (i < s.size() && s[i] != 'e' && s[i] != 'E')
        ++i;
    long long exp = 0;
    if (i < s.size()) {
        ++i;
        const bool neg = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            exp = std::min<long long>(exp * 10 + (s[i] - '0'), 1000000000);
        if (neg)
            exp = -exp;
    }
    return order + exp > 0;
}

// 15 significant digits of |x| (trailing zeros dropped) and the power of
// ten of the first; rounded to nearest, or cut when `cut`.
void digits15(double x, bool cut, std::string& digits, int& exp)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, cut ? 16 : 14);
    const std::string s(buf, r.ptr);
    const auto epos = s.find('e');
    exp = std::stoi(s.substr(epos + 1));
    digits.clear();
    for (size_t i = 0; i < epos; ++i)
        if (s[i] != '.')
            digits += s[i];
    digits.resize(std::min<size_t>(digits.size(), 15));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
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

    // Rounding to 15 digits can carry a number near the largest double past
    // it, and such a text would not read back: those are cut instead.
    std::string digits;
    int exp = 0;
    digits15(x, false, digits, exp);
    if (exp >= 308) {
        // Appended piece by piece: GCC's -O3 mistakes `"." + std::string&&`
        // for an overlapping copy.
        std::string text = digits.substr(0, 1);
        if (digits.size() > 1)
            text.append(".").append(digits, 1);
        text += 'e';
        text += std::to_string(exp);
        if (double v; !tryParseFloat(text, v))
            digits15(x, true, digits, exp);
    }
    const bool neg = x < 0;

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
    // One rounding, from the number: n = trunc(|x| / q + 0.5) with
    // q = 10^-decimals, then n's digits with the point put in. Rounding a
    // decimal text of x instead would round twice (4.54995 would give 4.6).
    static constexpr double steps[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                       1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                       1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
    const double q = decimals < int(std::size(steps)) ? steps[decimals] : std::pow(10.0, -decimals);
    const double n = std::trunc(std::fabs(x) / q + 0.5);
    std::string buf(size_t(330 + decimals), '\0');
    std::string digits;
    if (std::isfinite(n)) {
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), n, std::chars_format::fixed, 0);
        digits.assign(buf.data(), r.ptr);
        if (digits.size() <= size_t(decimals))
            digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
        if (decimals > 0)
            digits.insert(digits.size() - size_t(decimals), 1, '.');
    } else {
        // |x| / q beyond the doubles: x has no digits at those places.
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::fixed,
                                     decimals);
        digits.assign(buf.data(), r.ptr);
    }
    if (x < 0 && n != 0)
        digits.insert(digits.begin(), '-');
    return digits;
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
    if (r.ec == std::errc())
        return true;
    // A number too small for a double is 0; one too large is no number.
    if (r.ec != std::errc::result_out_of_range || tooLarge(s))
        return false;
    v = 0;
    return true;
}

double parseFloat(std::string_view text)
{
    double v = 0;
    if (!tryParseFloat(text, v))
        throw ConversionError(std::string(text));
    return v;
}

double parseDecimal(std::string_view text)
{
    if (double v; tryParseFloat(text, v))
        return v;  // the usual case, without a copy
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    return parseFloat(s);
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
    if (std::isnan(x))
        return 0;
    const double r = x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
    // Converting what lies outside the range would be undefined.
    constexpr double Mez = 9223372036854775808.0;  // 2^63
    if (r >= Mez)
        return std::numeric_limits<long long>::max();
    if (r < -Mez)
        return std::numeric_limits<long long>::min();
    return (long long)r;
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
