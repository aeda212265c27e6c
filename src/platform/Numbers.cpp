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

double parseFloat(std::string_view text)
{
    std::string_view s = trimBlanks(text);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        throw ConversionError(std::string(text));
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        // A number too small for a double is 0, not an error.
        if (r.ec == std::errc::result_out_of_range && r.ptr == s.data() + s.size())
            return v;
        throw ConversionError(std::string(text));
    }
    return v;
}

std::int64_t parseInt64(std::string_view text)
{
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
