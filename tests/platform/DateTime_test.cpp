// Instants in UTC and local civil time by the zone's rules of each instant.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <cmath>

#include "platform/DateTime.h"

using namespace bl;

namespace {

// Builds expected instants by plain arithmetic, independent of the parser under test. 6:30 adds 6
// * 3600 + 30 * 60 = 23400 seconds to the day's start; the result is in milliseconds.
UtcMs utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return (daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s) * 1000;
}

}  // namespace

TEST(DateTime, IsoTextsAsGpxAndKmlWriteThem)
{
    // The offset is subtracted to reach UTC: 05:00 at -0130 is 06:30, and 00:30 at +02:00 falls on
    // the day before, at 22:30.
    const struct {
        const char* text;
        UtcMs expected;
    } good[] = {
        {"2014-07-05T06:30:00Z", utc(2014, 7, 5, 6, 30)},
        {"2014-07-05T06:30:00", utc(2014, 7, 5, 6, 30)},  // no zone: UTC
        {" 2014-07-05 06:30:00z\n", utc(2014, 7, 5, 6, 30)},
        {"2014-07-05T08:30:00+02:00", utc(2014, 7, 5, 6, 30)},
        {"2014-07-05T05:00:00-0130", utc(2014, 7, 5, 6, 30)},
        {"2014-07-05T07:30:00+01", utc(2014, 7, 5, 6, 30)},
        {"2014-07-05T06:30:00.250Z", utc(2014, 7, 5, 6, 30) + 250},
        {"2014-07-05T06:30Z", utc(2014, 7, 5, 6, 30)},
        {"2014-07-06T00:30:00+02:00", utc(2014, 7, 5, 22, 30)},
        {"2016-02-29T00:00:00Z", utc(2016, 2, 29, 0, 0)},
        {"1969-12-31T23:59:59Z", -1000},
    };
    for (const auto& c : good) {
        UtcMs t = 0;
        EXPECT_TRUE(parseIsoUtc(c.text, t)) << c.text;
        EXPECT_EQ(t, c.expected) << c.text;
    }
    // Rejected are a date without time, single-digit fields, days the month does not have, hours
    // and minutes out of range, trailing characters and a point without digits.
    for (const char* bad : {"", "2014-07-05", "2014-7-5T06:30:00Z", "2014-02-30T06:30:00Z",
                            "2015-02-29T00:00:00Z", "2014-07-05T25:00:00Z", "2014-07-05T06:60:00Z",
                            "2014-07-05T06:30:00Zx", "2014-07-05T06:30:00+2", "2014-07-05X06:30:00",
                            "2014-07-05T06:30:00.Z", "abc"}) {
        UtcMs t = 0;
        EXPECT_FALSE(parseIsoUtc(bad, t)) << bad;
    }
    EXPECT_EQ(formatIsoUtc(utc(2014, 7, 5, 6, 30)), "2014-07-05T06:30:00Z");
    // Output has whole seconds and rounds half a second up, here across midnight into the next
    // day.
    EXPECT_EQ(formatIsoUtc(utc(2014, 7, 5, 23, 59, 59) + 500), "2014-07-06T00:00:00Z");
    EXPECT_EQ(formatIsoUtc(-1000), "1969-12-31T23:59:59Z");
}

TEST(DateTime, LocalTimeFollowsTheRulesOfEachInstant)
{
    // A named zone makes the results independent of the machine's own setting.
    LocalZone praha(QTimeZone("Europe/Prague"));
    const struct {
        UtcMs instant;
        Date date;
        Time time;
    } cases[] = {
        {utc(2014, 7, 5, 6, 30), {5, 7, 2014}, {8, 30, 0}},     // summer time
        {utc(2014, 1, 5, 6, 30), {5, 1, 2014}, {7, 30, 0}},     // standard time
        {utc(2014, 7, 5, 23, 30), {6, 7, 2014}, {1, 30, 0}},    // into the next day
        {utc(2014, 3, 30, 0, 59, 59), {30, 3, 2014}, {1, 59, 59}},  // just before the change
        {utc(2014, 3, 30, 1, 0), {30, 3, 2014}, {3, 0, 0}},
        {utc(2014, 10, 26, 0, 30), {26, 10, 2014}, {2, 30, 0}},  // the repeated hour, twice
        {utc(2014, 10, 26, 1, 30), {26, 10, 2014}, {2, 30, 0}},
    };
    for (const auto& c : cases) {
        const double d = praha.localDayNumber(c.instant);
        EXPECT_EQ(dateOfDayNumber(d), c.date) << formatIsoUtc(c.instant);
        EXPECT_EQ(timeOfDayNumber(d), c.time) << formatIsoUtc(c.instant);
    }

    // Entered local times go back to UTC by the rules of their date.
    EXPECT_EQ(praha.instantOfLocal(dayNumberOf({5, 7, 2014}, {8, 30, 0})), utc(2014, 7, 5, 6, 30));
    EXPECT_EQ(praha.instantOfLocal(dayNumberOf({5, 1, 2014}, {8, 30, 0})), utc(2014, 1, 5, 7, 30));
    // 2:30 occurs twice on this day; the earlier instant, still in summer time, is taken.
    EXPECT_EQ(praha.instantOfLocal(dayNumberOf({26, 10, 2014}, {2, 30, 0})), utc(2014, 10, 26, 0, 30));
    // 2:30 is skipped on this day. The standard offset of one hour applies, giving 1:30 UTC, which
    // the clock shows as 3:30.
    EXPECT_EQ(praha.instantOfLocal(dayNumberOf({30, 3, 2014}, {2, 30, 0})), utc(2014, 3, 30, 1, 30));

    // The cached offset agrees with the zone hour by hour across a year of
    // changes, walked forward and back.
    const QTimeZone zona("Europe/Prague");
    for (int smer : {1, -1}) {
        for (int h = 0; h < 24 * 366; h += 7) {
            // The cast to UtcMs must come before the multiplication: 8784 hours in milliseconds do
            // not fit a 32-bit int.
            const UtcMs t = utc(2013, 12, 1, 0, 0) + UtcMs(smer > 0 ? h : 24 * 366 - h) * 3600 * 1000 + 1800 * 1000;
            ASSERT_EQ(praha.offsetAt(t), zona.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(t, Qt::UTC)))
                << formatIsoUtc(t);
        }
    }
}

TEST(DateTime, DayNumbersAndDurations)
{
    EXPECT_EQ(dateOfDayNumber(0), (Date{30, 12, 1899}));
    const double den = dayNumberOf({5, 7, 2014});
    EXPECT_EQ(den, 41825);
    EXPECT_EQ(timeOfDayNumber(den + 0.75), (Time{18, 0, 0}));
    EXPECT_EQ(dateOfDayNumber(den + 0.75), (Date{5, 7, 2014}));
    // 23:59:59.6 rounds into the next day.
    const double pozde = den + (86399.6 / 86400);
    EXPECT_EQ(timeOfDayNumber(pozde), (Time{0, 0, 0}));
    EXPECT_EQ(dateOfDayNumber(pozde), (Date{6, 7, 2014}));
    // A damaged file's day numbers stay within what the calendar computes.
    EXPECT_EQ(dateOfDayNumber(1e300), dateOfDayNumber(1e9));
    // The clamp at 1e9 days lies some 2.7 million years ahead, so the year still fits an int.
    EXPECT_GT(dateOfDayNumber(1e300).year, 2700000);
    EXPECT_EQ(dateOfDayNumber(-HUGE_VAL), dateOfDayNumber(-1e9));
    EXPECT_EQ(timeOfDayNumber(-1e300), (Time{0, 0, 0}));
    // NaN counts as day 0.
    EXPECT_EQ(dateOfDayNumber(std::nan("")), (Date{30, 12, 1899}));

    EXPECT_EQ(formatDuration(0), "0:00:00");
    // Seconds are rounded before they are split, or this would read 0:59:60.
    EXPECT_EQ(formatDuration(3599.6), "1:00:00");
    // 90061 = 25 * 3600 + 60 + 1: hours run past 24 and do not turn into days.
    EXPECT_EQ(formatDuration(90061), "25:01:01");
    // The sign is taken off first and written once in front, so the parts are those of 61 seconds.
    EXPECT_EQ(formatDuration(-61), "-0:01:01");
}
