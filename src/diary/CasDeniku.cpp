#include "diary/CasDeniku.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace denik {

namespace {

constexpr long long MsZaDen = 86400000;
// Julian day number of 30 December 1899, day 0 of the date-times.
constexpr long long JulianskyDenNula = 2415019;
// Longer durations are no ride: written as 0 rather than as a number of
// hours that no reader takes.
constexpr double MaxHodin = 999999999;

// The time of day in milliseconds: the day's fraction rounded to the nearest
// millisecond, and one that rounds up to a whole day is midnight (the
// fraction of a diary file's date-time carries no more precision).
long long MsDne(double x)
{
    if (!std::isfinite(x))
        return 0;
    const double zlomek = std::fabs(x - std::trunc(x));
    const long long ms = std::llround(zlomek * double(MsZaDen));
    return ms >= MsZaDen ? 0 : ms;
}

std::string Hms(long long ms, bool dveCislice)
{
    const long long h = ms / 3600000;
    const int m = int(ms / 60000 % 60);
    const int s = int(ms / 1000 % 60);
    // Written by hand: the diary writes three of these per trip.
    char buf[32];
    char* p = buf + sizeof buf;
    auto dve = [&p](int x) {
        *--p = char('0' + x % 10);
        *--p = char('0' + x / 10);
    };
    dve(s);
    *--p = ':';
    dve(m);
    *--p = ':';
    long long hh = h;
    do {
        *--p = char('0' + hh % 10);
        hh /= 10;
    } while (hh > 0);
    if (dveCislice && h < 10)
        *--p = '0';
    return std::string(p, size_t(buf + sizeof buf - p));
}

bool Cislice(std::string_view s, size_t max)
{
    if (s.empty() || s.size() > max)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

}  // namespace

double Ted()
{
    const QDateTime ted = QDateTime::currentDateTime();
    const QTime cas = ted.time();
    return double(ted.date().toJulianDay() - JulianskyDenNula) + cas.msecsSinceStartOfDay() / double(MsZaDen);
}

double Dnes() { return double(QDate::currentDate().toJulianDay() - JulianskyDenNula); }

long long Den(double datum)
{
    if (!std::isfinite(datum) || std::fabs(datum) > 1e8)
        return 0;
    return (long long)std::trunc(datum);
}

bl::Date DatumDne(double datum)
{
    const QDate d = QDate::fromJulianDay(Den(datum) + JulianskyDenNula);
    bl::Date v{d.day(), d.month(), d.year()};
    return v.valid() ? v : bl::Date{30, 12, 1899};
}

double DenData(const bl::Date& datum)
{
    return double(QDate(datum.year, datum.month, datum.day).toJulianDay() - JulianskyDenNula);
}

std::string DatumNaText(double datum) { return bl::formatDate(DatumDne(datum)); }

double TextNaDatum(std::string_view text) { return DenData(bl::parseDate(text)); }

std::string CasDneNaText(double cas, bool dveCislice) { return Hms(MsDne(cas), dveCislice); }

std::string DobaNaText(double doba, bool dveCislice)
{
    const double hodiny = std::fabs(doba) * 24;
    if (!std::isfinite(hodiny) || hodiny > MaxHodin)
        return Hms(0, dveCislice);
    return Hms(std::llround(std::fabs(doba) * double(MsZaDen)), dveCislice);
}

double TextNaCas(std::string_view text)
{
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    std::string_view casti[3];
    int n = 0;
    for (;;) {
        const size_t p = s.find(':');
        if (n == 3)
            throw bl::ConversionError(std::string(text));
        casti[n++] = s.substr(0, p);
        if (p == std::string_view::npos)
            break;
        s.remove_prefix(p + 1);
    }
    if (n < 2 || !Cislice(casti[0], 9) || !Cislice(casti[1], 2) || (n == 3 && !Cislice(casti[2], 2)))
        throw bl::ConversionError(std::string(text));
    const long long h = bl::parseInt64(casti[0]);
    const int m = bl::parseInt(casti[1]);
    const int sec = n == 3 ? bl::parseInt(casti[2]) : 0;
    if (m > 59 || sec > 59)
        throw bl::ConversionError(std::string(text));
    return double(h * 3600 + m * 60 + sec) * 1000.0 / double(MsZaDen);
}

double ZaokrouhliNaDesetiny(double x)
{
    const long double v = x;
    const long double n = v >= 0 ? std::trunc(v / 0.1L + 0.5L) : std::trunc(v / 0.1L - 0.5L);
    return double(0.1L * n);
}

}  // namespace denik
