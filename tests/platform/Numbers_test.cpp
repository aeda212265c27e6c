/*
 * Checks how numbers, dates and times turn into text and back: formatters are compared with exact
 * strings, parsers with values, and texts that must not be read have to throw ConversionError.
 * Several loops feed formatFloat's output back into the parser, so that writer and reader are held
 * to the same grammar. The tests keep no state between them and can run in any order, but they
 * depend on the locale the process runs under.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/Numbers.h"
#include "support/TestSupport.h"

using namespace bl;

TEST(Numbers, RunsUnderDecimalCommaLocale)
{
    // The test programs pin cs_CZ; without it the locale tests below prove nothing.
    EXPECT_TRUE(bltest::decimalCommaLocale()) << "cs_CZ.UTF-8 locale is not installed";
}

TEST(Numbers, GeneralFloatForm)
{
    // Fifteen significant digits, trailing zeros dropped: 0.1 + 0.2 is 0.30000000000000004 as a
    // double and shows as 0.3. The exponent form starts at 1E15 and, on the small side, below
    // 0.00001. Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {0.1, "0.1"},       {2.0, "2"},         {0.000001, "1E-6"}, {2.5e20, "2.5E20"},
        {-0.25, "-0.25"},   {12, "12"},         {49.5, "49.5"},     {0.00001, "0.00001"},
        {0.1 + 0.2, "0.3"}, {1e15, "1E15"},     {123456789012345.0, "123456789012345"},
        {-0.0, "0"},        {1.5e-7, "1.5E-7"}, {-3.25e-10, "-3.25E-10"},
        {18.654321, "18.654321"},               {1.0 / 3, "0.333333333333333"},
    };
    for (auto [v, text] : cases)
        EXPECT_EQ(formatFloat(v), text) << v;
}

TEST(Numbers, StrictParsing)
{
    EXPECT_DOUBLE_EQ(parseFloat("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(parseFloat("1E-6"), 1e-6);
    EXPECT_DOUBLE_EQ(parseFloat("-0.25"), -0.25);
    EXPECT_DOUBLE_EQ(parseFloat(" 2 "), 2);
    // The comma is refused here even under a decimal-comma locale; parseDecimal is the one that
    // takes it.
    for (const char* bad : {"1,5", "", "abc", "1.5x", "1..5", "--1"})
        EXPECT_THROW(parseFloat(bad), ConversionError) << bad;
    EXPECT_EQ(parseInt("-12"), -12);
    // 99999999999 is beyond a 32-bit int (2147483647) and must be refused, not wrapped.
    for (const char* bad : {"1.0", "", "12a", "99999999999"})
        EXPECT_THROW(parseInt(bad), ConversionError) << bad;
    EXPECT_EQ(parseInt64("5000000000"), 5000000000LL);
    // Fifteen digits need not restore the last bit, so the comparison allows the few units in the
    // last place that EXPECT_DOUBLE_EQ grants.
    for (double v : {0.1, 1e-6, 2.5e20, -0.25, 18.654321, 123.456789012345})
        EXPECT_DOUBLE_EQ(parseFloat(formatFloat(v)), v);
}

// Plain decimal texts take a shortcut; it must give the very bits the general
// parser gives, at the edges of its exact range too.
TEST(Numbers, PlainFormsReadBitForBitAsTheGeneralParser)
{
    // The reference reader ignores the locale and rounds to the nearest double. Its error code is
    // not looked at, and a text it refuses would leave 0, so the texts below must be ones it
    // accepts.
    const auto general = [](const std::string& t) {
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
        return v;
    };
    // 9007199254740992 is 2^53; the next integer has no double of its own and is a tie that goes
    // to the even neighbour, 9007199254740992. 4503599627370497.5 is such a tie just above 2^52,
    // where doubles are 1 apart, and becomes 4503599627370498.
    std::vector<std::string> texts = {"0",      "-0",     "0.0",    "007.50", "9007199254740992",
                                      "9007199254740993",   "0.1",  "-14.52345678901234",
                                      "1.0000000000000000000001", "123456789.0123456789",
                                      "0.0000000000000000000001", "4503599627370497.5",
                                      ".5",     "1.",     "-2."};
    std::mt19937_64 los(7);
    for (int i = 0; i < 20000; ++i) {
        // Shifting by 11 leaves 53 bits, which a double holds exactly; the scale then runs from
        // 2^-70 to 2^9, and odd rounds are negative.
        const double v = std::ldexp(double(los() >> 11), int(los() % 80) - 70) * (i % 2 ? -1 : 1);
        texts.push_back(formatFloat(v));
        std::string cifry = std::to_string(los() % 100000000000000000ULL);
        // The point lands at a position from 1 to the size: a remainder of 0 appends it, and such
        // a text is left out below.
        cifry.insert(cifry.size() - los() % cifry.size(), ".");
        if (cifry.back() != '.' && cifry.front() != '.')
            texts.push_back(cifry);
    }
    for (const std::string& t : texts) {
        const double a = parseFloat(t);
        const double b = general(t);
        // Bytes are compared because == would take -0 for 0.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << t;
    }
    EXPECT_EQ(parseInt64("-999999999999999999"), -999999999999999999LL);
    EXPECT_EQ(parseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(parseInt64("-0012"), -12);
    for (const char* bad : {"-", "1-", "9223372036854775808", " ", "0x10"})
        EXPECT_THROW(parseInt64(bad), ConversionError) << bad;
    for (const char* bad : {"-", "-.", "1.5.", "1e", "1.5-"})
        EXPECT_THROW(parseFloat(bad), ConversionError) << bad;
}

TEST(Numbers, RoundingAndFixed)
{
    EXPECT_EQ(roundHalfAway(2.5), 3);
    EXPECT_EQ(roundHalfAway(-2.5), -3);
    EXPECT_EQ(roundHalfAway(-0.4), 0);
    // A damaged file's values saturate, as converting them would be undefined.
    EXPECT_EQ(roundHalfAway(1.4e23), INT64_MAX);
    EXPECT_EQ(roundHalfAway(-HUGE_VAL), INT64_MIN);
    EXPECT_EQ(roundHalfAway(9223372036854775807.0), INT64_MAX);  // 2^63 as a double
    EXPECT_EQ(roundHalfAway(-9223372036854775808.0), INT64_MIN);
    // NaN has no nearest integer and no side to saturate to, so it gives 0.
    EXPECT_EQ(roundHalfAway(std::nan("")), 0);
    EXPECT_EQ(formatFixed(49, 6), "49.000000");
    EXPECT_EQ(formatFixed(0.1234567, 6), "0.123457");
    EXPECT_EQ(formatFixed(7.5, 4), "7.5000");
    EXPECT_EQ(formatFixed(4e-6, 6), "0.000004");
    EXPECT_EQ(formatFixed(0.125, 2), "0.13");
    EXPECT_EQ(formatFixed(-0.125, 2), "-0.13");
    // A negative value that rounds to nothing shows no minus sign.
    EXPECT_EQ(formatFixed(-0.0001, 2), "0.00");
    EXPECT_EQ(formatFixed(9.99, 1), "10.0");
    EXPECT_EQ(formatRounded(2.50, 1), "2.5");
    // formatRounded drops the zeros that formatFixed keeps: 3.04 rounds to 3.0 and shows as 3.
    EXPECT_EQ(formatRounded(3.04, 1), "3");
}

// One rounding, from the number, by trunc(v / q + 0.5) * q: a slope of 46 m
// over 1.011 km is 4.54995...% and shows as 4.5, not as 4.55 rounded again.
TEST(Numbers, FixedRoundsOnceFromTheNumber)
{
    struct Pripad {
        double x;
        int desetin;
        const char* text;
    };
    // 0.14999996 / 0.1 + 0.5 is about 1.9999996, cut to 1, hence 0.1; rounding to six decimals
    // first would make it 0.15 and then 0.2.
    const Pripad pripady[] = {
        {46 / (10 * 1.011), 1, "4.5"}, {4.549950544, 1, "4.5"}, {0.14999996, 1, "0.1"},
        {2.675, 2, "2.68"},  // 2.675 / 0.01 gives 267.5 in doubles
        {0.5, 0, "1"},       {-2.5, 0, "-3"}, {1e-320, 2, "0.00"},
        {123456789.5, 0, "123456790"}, {0.0000005, 6, "0.000001"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(formatFixed(p.x, p.desetin), p.text) << p.x;
    // 1e300 has 301 digits before the point; the point and two decimals make 304.
    EXPECT_EQ(formatFixed(1e300, 2).size(), 304u);
    EXPECT_EQ(formatRounded(46 / (10 * 1.011), 1), "4.5");
}

// Only underflow gives 0; overflow is the conversion error, and every text
// the writer makes reads back.
TEST(Numbers, OverflowIsAnErrorUnderflowIsZero)
{
    // The value decides, not the exponent: 0.00001e314 and 1000e306 are both 1e309.
    for (const char* velke : {"1e400", "9e999", "-1e400", "1.8e308", "0.00001e314", "1000e306"})
        EXPECT_THROW(parseFloat(velke), ConversionError) << velke;
    // Decimals after the first significant digit make it no smaller.
    const std::string dlouhe = "2." + std::string(400, '5') + "e308";
    EXPECT_THROW(parseFloat(dlouhe), ConversionError);
    for (const char* male : {"1e-400", "-2.5e-330", "123456e-330", "0.0000001e-320"})
        EXPECT_EQ(parseFloat(male), 0.0) << male;
    const double max = std::numeric_limits<double>::max();
    for (double x : {max, -max, std::nextafter(max, 0.0), max / 1.0000000000001, 1e308,
                     std::numeric_limits<double>::denorm_min(), 2.2250738585072014e-308}) {
        const std::string text = formatFloat(x);
        double zpet = 0;
        ASSERT_TRUE(tryParseFloat(text, zpet)) << text;
        EXPECT_NE(zpet, 0.0) << text;
        // For the smallest denormal the allowed error itself underflows to 0, so that value must
        // come back exactly.
        EXPECT_LE(std::fabs(zpet - x), std::fabs(x) * 1e-14) << text;
    }
    // Rounded to fifteen digits the maximum would end in 232 and lie above the largest double, so
    // its text could not be read back; the last digit therefore stays 1.
    EXPECT_EQ(formatFloat(max), "1.79769313486231E308");
}

TEST(Numbers, DecimalCommaReadsAsAPoint)
{
    EXPECT_DOUBLE_EQ(parseDecimal("16,5"), 16.5);
    EXPECT_DOUBLE_EQ(parseDecimal("-0.25"), -0.25);
    // The exception is caught by hand because its text is checked: the comma has already become a
    // point when the failure is reported.
    try {
        parseDecimal("16,x");
        ADD_FAILURE();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), "16.x");
    }
}

TEST(Numbers, DatesAndTimes)
{
    EXPECT_EQ(formatDate({5, 3, 2019}), "5.3.2019");
    EXPECT_EQ(parseDate("5.3.2019"), (Date{5, 3, 2019}));
    EXPECT_EQ(formatTime({8, 5, 0}), "08:05:00");
    EXPECT_EQ(parseTime("08:05:00"), (Time{8, 5, 0}));
    // 31.2.2019 has the right form but is no day of the calendar, so the form alone is not enough.
    for (const char* bad : {"5/3/2019", "31.2.2019", "", "1.1"})
        EXPECT_THROW(parseDate(bad), ConversionError) << bad;
    for (const char* bad : {"25:00:00", "8-05", ""})
        EXPECT_THROW(parseTime(bad), ConversionError) << bad;
}
