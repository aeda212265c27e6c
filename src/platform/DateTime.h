#pragma once
// Instants and local time. An instant is kept in UTC (milliseconds since
// 1970-01-01T00:00:00Z); it is shown and entered in the local civil time of
// the system's zone by the rules that hold at that instant (summer time in
// July, standard time in January), never by the state of the zone at the
// moment of the conversion. The program's records keep local civil times as
// day numbers: whole days since 30 December 1899 plus the time of day as a
// fraction of a day.
#include <QTimeZone>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Numbers.h"

namespace bl {

using UtcMs = std::int64_t;

// The day number of 1 January 1970.
inline constexpr int DayNumberOf1970 = 25569;
inline constexpr std::int64_t MsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(int year, int month, int day);
void civilFromDays(std::int64_t days, int& year, int& month, int& day);

// An ISO 8601 date and time as GPX and KML write it:
// "2014-07-05T06:30:00Z", "2014-07-05T08:30:00.250+02:00", "...+0200",
// "...+02"; a blank may stand for the "T". A text without a zone is taken
// as UTC (the times of these files are UTC). Surrounding blanks are allowed.
// False for anything else, also for a date or a time that does not exist.
bool parseIsoUtc(std::string_view text, UtcMs& instant);
// "2014-07-05T06:30:00Z": rounded to whole seconds, halves up.
std::string formatIsoUtc(UtcMs instant);

// Local civil time of one zone. Not thread-safe (it caches the offset
// between two transitions of the zone): every reader or writer has its own.
class LocalZone {
public:
    // The system's zone, as TZ or the system configuration names it.
    LocalZone();
    explicit LocalZone(const QTimeZone& zone);

    // Seconds that local civil time is ahead of UTC at the instant.
    int offsetAt(UtcMs instant);
    // The local day number of the instant.
    double localDayNumber(UtcMs instant);
    // The instant of a local day number. A local time that the zone skips
    // (the hour lost in spring) is read with the offset before the change;
    // one that occurs twice (the hour repeated in autumn) gives the first.
    UtcMs instantOfLocal(double dayNumber);

private:
    QTimeZone zone_;
    bool fixed_ = false;  // the zone has no transitions
    int offset_ = 0;
    UtcMs validFrom_ = 1;  // offset_ holds for [validFrom_, validTo_)
    UtcMs validTo_ = 0;
};

// The date and the time of day of a day number; the time is rounded to
// whole seconds and a carry moves the date on. Day number 0 is 30.12.1899.
// A number past a billion days either way counts as that bound, NaN as 0.
Date dateOfDayNumber(double dayNumber);
Time timeOfDayNumber(double dayNumber);
double dayNumberOf(const Date& date, const Time& time = {});

// A duration as "h:mm:ss" (seconds rounded), hours counted on past 24:
// 90061 s gives "25:01:01". Negative durations get a leading "-".
std::string formatDuration(double seconds);

}  // namespace bl
