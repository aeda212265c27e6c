#pragma once
// Numbers, dates and times as every file, record and setting writes them:
// '.' as decimal separator, independent of the user's locale. Formatting and
// parsing go through std::to_chars/std::from_chars only.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bl {

// Raised for a text that is not a valid number, date or time.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// General float form: at most 15 significant digits, no trailing zeros, no
// point for whole values, exponent form ("1E-6", "2.5E20") below 1E-5 or with
// more than 15 whole digits.
std::string formatFloat(double x);

// Fixed form with exactly `decimals` decimals, rounded once from the
// number's exact value, halves away from zero.
std::string formatFixed(double x, int decimals);

std::string formatInt(long long v);

// Strict parsing: optional surrounding blanks, optional sign, '.' separator,
// exponent accepted; anything else raises ConversionError. A number too
// large for a double is an error too; one too small for it is 0.
double parseFloat(std::string_view text);
// As parseFloat, false instead of the exception.
bool tryParseFloat(std::string_view text, double& v);
// As parseFloat, and ',' serves as the decimal separator too (coordinates
// and values typed or stored under a decimal-comma locale). The error names
// the text as read with '.'.
double parseDecimal(std::string_view text);
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);

// Halves away from zero; saturates to the range of long long, NaN gives 0.
long long roundHalfAway(double x);

// Rounded to `decimals` places (halves away from zero) and written in the
// shortest form: 2.50 with one decimal gives "2.5", 3.0 gives "3".
std::string formatRounded(double x, int decimals);

struct Date {
    int day = 0, month = 0, year = 0;
    bool valid() const;
    bool operator==(const Date&) const = default;
};
struct Time {
    int hour = 0, minute = 0, second = 0;
    bool operator==(const Time&) const = default;
};

// "5.3.2019"
std::string formatDate(const Date& d);
Date parseDate(std::string_view text);
// "08:05:00"
std::string formatTime(const Time& t);
Time parseTime(std::string_view text);

}  // namespace bl
