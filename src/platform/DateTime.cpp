/*
 * Converts between UTC milliseconds, calendar dates, ISO text and day numbers, whose whole part is
 * the day and whose fraction is the time. daysFromCivil() and civilFromDays() undo each other and
 * carry the date part of the other conversions. LocalZone remembers the last offset with the span
 * in which it holds, so even its queries change the object.
 */
#include "platform/DateTime.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bl {

// Howard Hinnant's civil-calendar algorithms: exact for every Gregorian date.
std::int64_t daysFromCivil(int year, int month, int day)
{
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before.
    const std::int64_t y = std::int64_t(year) - (month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted first: -1 gives era -1 and
    // year 399 of it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: for 1 January the month index is 10, and (153 * 10 + 2) / 5 = 306.
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days; the last constant moves the origin so that 1970-01-01
    // gives 0.
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Leap days are taken out before the division, or the last day of a leap year would spill
    // over: day 1460 gives 1459 / 365 = 3, not 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month index 0 is March and 11 is February; day 306 gives 1532 / 153 = 10, which is January.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

namespace {

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12; parseIsoUtc() tests the month before it calls this.
    return m == 2 && leap(y) ? 29 : days[m - 1];
}

// Exactly n digits at p; advances p.
bool digits(std::string_view s, size_t& p, int n, int& v)
{
    // On failure p stays where it was, while v may already have changed.
    if (p + size_t(n) > s.size())
        return false;
    v = 0;
    for (int i = 0; i < n; ++i) {
        const char c = s[p + size_t(i)];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    p += size_t(n);
    return true;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A day number's seconds. Past a billion days either way the calendar's
// arithmetic would overflow, so such a number is held there.
std::int64_t secondsOf(double dayNumber)
{
    constexpr double Limit = 1e9;
    return roundHalfAway(std::clamp(dayNumber, -Limit, Limit) * 86400.0);
}

}  // namespace

// `instant` is written only on success. A text without an offset is read as UTC.
bool parseIsoUtc(std::string_view s, UtcMs& instant)
{
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    size_t p = 0;
    int year, month, day, hour, minute, second = 0;
    if (!digits(s, p, 4, year) || p >= s.size() || s[p++] != '-' || !digits(s, p, 2, month)
        || p >= s.size() || s[p++] != '-' || !digits(s, p, 2, day))
        return false;
    if (p >= s.size() || (s[p] != 'T' && s[p] != 't' && s[p] != ' '))
        return false;
    ++p;
    if (!digits(s, p, 2, hour) || p >= s.size() || s[p++] != ':' || !digits(s, p, 2, minute))
        return false;
    if (p < s.size() && s[p] == ':') {
        ++p;
        if (!digits(s, p, 2, second))
            return false;
    }
    int ms = 0;
    if (p < s.size() && (s[p] == '.' || s[p] == ',')) {
        ++p;
        int scale = 100, n = 0;
        for (; p < s.size() && s[p] >= '0' && s[p] <= '9'; ++p, ++n) {
            // From the fourth digit on the scale is 0, so the rest is cut, not rounded: ".1239"
            // gives 123.
            ms += (s[p] - '0') * scale;
            scale /= 10;
        }
        if (n == 0)
            return false;
    }
    int offsetMin = 0;
    if (p < s.size()) {
        const char z = s[p];
        if ((z == 'Z' || z == 'z') && p + 1 == s.size()) {
            ++p;
        } else if (z == '+' || z == '-') {
            ++p;
            int oh = 0, om = 0;
            if (!digits(s, p, 2, oh))
                return false;
            // The colon and the minutes are optional: "+02", "+0200" and "+02:00" mean the same.
            if (p < s.size() && s[p] == ':')
                ++p;
            if (p < s.size() && !digits(s, p, 2, om))
                return false;
            if (oh > 23 || om > 59)
                return false;
            offsetMin = (oh * 60 + om) * (z == '-' ? -1 : 1);
        }
        // Anything left over, such as an unknown zone letter, rejects the text.
        if (p != s.size())
            return false;
    }
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    // 24:00:00 is the end of the day; a leap second is taken as the next one.
    if (hour > 24 || minute > 59 || second > 60 || (hour == 24 && (minute || second || ms)))
        return false;
    // The offset is subtracted: 12:00+02:00 is 10:00 UTC. Hour 24 and second 60 need no case of
    // their own, as the sum carries them over.
    const std::int64_t secs = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60
        + second - std::int64_t(offsetMin) * 60;
    instant = secs * 1000 + ms;
    return true;
}

std::string formatIsoUtc(UtcMs instant)
{
    // Floor division, so that instants before 1970 round like the others.
    std::int64_t s = instant >= 0 ? (instant + 500) / 1000 : -((-instant + 499) / 1000);
    // Floor again: second -1 belongs to day -1 and leaves 86399, which is 23:59:59.
    std::int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    const std::int64_t sod = s - days * 86400;
    int y, m, d;
    civilFromDays(days, y, m, d);
    const int h = int(sod / 3600), mi = int(sod / 60 % 60), se = int(sod % 60);
    char buf[32];
    char* o = buf;
    auto two = [&o](int v) {
        *o++ = char('0' + v / 10);
        *o++ = char('0' + v % 10);
    };
    // two() writes right digits only for 0 to 99, so the year is held within four digits.
    if (y < 0 || y > 9999)
        y = y < 0 ? 0 : 9999;
    two(y / 100);
    two(y % 100);
    *o++ = '-';
    two(m);
    *o++ = '-';
    two(d);
    *o++ = 'T';
    two(h);
    *o++ = ':';
    two(mi);
    *o++ = ':';
    two(se);
    *o++ = 'Z';
    return std::string(buf, o);
}

LocalZone::LocalZone() : LocalZone(QTimeZone::systemTimeZone()) {}

LocalZone::LocalZone(const QTimeZone& zone) : zone_(zone)
{
    // An invalid zone counts as UTC, and one without transitions needs a single look-up.
    if (!zone_.isValid()) {
        fixed_ = true;
        offset_ = 0;
    } else if (!zone_.hasTransitions()) {
        fixed_ = true;
        offset_ = zone_.offsetFromUtc(QDateTime::currentDateTimeUtc());
    }
}

int LocalZone::offsetAt(UtcMs t)
{
    if (fixed_ || (t >= validFrom_ && t < validTo_))
        return offset_;
    // Track points come in time order: one look-up serves every instant up
    // to the zone's next transition.
    const QDateTime dt = QDateTime::fromMSecsSinceEpoch(t, Qt::UTC);
    offset_ = zone_.offsetFromUtc(dt);
    // These limits stay when the zone has no transition on that side.
    validFrom_ = std::numeric_limits<UtcMs>::min();
    validTo_ = std::numeric_limits<UtcMs>::max();
    const QTimeZone::OffsetData next = zone_.nextTransition(dt);
    if (next.atUtc.isValid())
        validTo_ = next.atUtc.toMSecsSinceEpoch();
    // previousTransition() looks strictly before its argument; the added millisecond lets a
    // transition exactly at t begin the span.
    const QTimeZone::OffsetData prev = zone_.previousTransition(dt.addMSecs(1));
    if (prev.atUtc.isValid())
        validFrom_ = prev.atUtc.toMSecsSinceEpoch();
    // When the transitions found do not enclose t, the offset is kept for that one millisecond
    // only.
    if (t < validFrom_ || t >= validTo_) {
        validFrom_ = t;
        validTo_ = t + 1;
    }
    return offset_;
}

double LocalZone::localDayNumber(UtcMs t)
{
    const UtcMs local = t + UtcMs(offsetAt(t)) * 1000;
    // Whole days and the rest apart, so that the fraction keeps its precision.
    std::int64_t days = local >= 0 ? local / MsPerDay : -((-local + MsPerDay - 1) / MsPerDay);
    const std::int64_t rest = local - days * MsPerDay;
    return double(days + DayNumberOf1970) + double(rest) / double(MsPerDay);
}

UtcMs LocalZone::instantOfLocal(double dayNumber)
{
    // Floor keeps the fraction from 0 to 1 below zero too: -1.25 is day -2 and 0.75 of it.
    const double whole = std::floor(dayNumber);
    const UtcMs local = (std::int64_t(whole) - DayNumberOf1970) * MsPerDay
        + std::llround((dayNumber - whole) * double(MsPerDay));
    // The offset of the instant that this local time would be with the
    // offset of a moment a day earlier, then corrected once: that finds the
    // first of a repeated hour and keeps the old offset inside a skipped one.
    const int before = offsetAt(local - MsPerDay);
    UtcMs t = local - UtcMs(before) * 1000;
    const int at = offsetAt(t);
    // Say the clocks go from +1 to +2 at 01:00 UTC. Local 12:00 first gives 11:00 UTC, where the
    // offset is +2, and is corrected to 10:00. The skipped 02:30 gives 01:30 UTC; its correction,
    // 00:30, still has +1, so the first result stays.
    if (at != before) {
        const UtcMs t2 = local - UtcMs(at) * 1000;
        if (offsetAt(t2) == at)
            t = t2;
    }
    return t;
}

// Splits the same rounded seconds as timeOfDayNumber(), so date and time agree when rounding
// carries past midnight.
Date dateOfDayNumber(double dayNumber)
{
    const std::int64_t s = secondsOf(dayNumber);
    const std::int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    Date d;
    civilFromDays(days - DayNumberOf1970, d.year, d.month, d.day);
    return d;
}

Time timeOfDayNumber(double dayNumber)
{
    const std::int64_t s = secondsOf(dayNumber);
    const std::int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    const int sod = int(s - days * 86400);
    return Time{sod / 3600, sod / 60 % 60, sod % 60};
}

double dayNumberOf(const Date& date, const Time& time)
{
    // The time is not limited to one day: hour 24 gives the next day's number.
    return double(daysFromCivil(date.year, date.month, date.day) + DayNumberOf1970)
        + double(time.hour * 3600 + time.minute * 60 + time.second) / 86400.0;
}

std::string formatDuration(double seconds)
{
    // NaN and infinities have no whole number of seconds to show.
    if (!std::isfinite(seconds))
        return "0:00:00";
    const bool negative = seconds < 0;
    const std::int64_t s = std::llround(std::fabs(seconds));
    const int mi = int(s / 60 % 60), se = int(s % 60);
    // The sign is decided after rounding, so -0.4 gives "0:00:00" without a minus.
    std::string out = negative && s > 0 ? "-" : "";
    // Hours do not wrap at a day: 90000 seconds give "25:00:00".
    out += formatInt(s / 3600);
    out += ':';
    out += char('0' + mi / 10);
    out += char('0' + mi % 10);
    out += ':';
    out += char('0' + se / 10);
    out += char('0' + se % 10);
    return out;
}

}  // namespace bl
