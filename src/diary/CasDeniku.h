#pragma once
// Dates, times of day and durations of the diary and the service log. A
// date-time is a double: whole days counted from 30 December 1899, the time
// of day as the fraction of a day (1.5 hours is 0.0625), as diary files hold
// them. Texts use '.' between the parts of a date and ':' between hours,
// minutes and seconds, whatever the user's locale.
#include <string>
#include <string_view>

#include "platform/Numbers.h"

namespace denik {

// The present moment, and today without its time of day.
double Ted();
double Dnes();

// The calendar day of a date-time (days since 30 December 1899); the time of
// day does not count.
long long Den(double datum);

bl::Date DatumDne(double datum);
double DenData(const bl::Date& datum);

// "5.7.2019"; a value outside the years 1..9999 gives "30.12.1899".
std::string DatumNaText(double datum);
// Day, month and year separated by '.' (leading zeros accepted), as whole
// days; anything else, an impossible day among it, raises bl::ConversionError.
double TextNaDatum(std::string_view text);

// The time of day of a date-time: "09:05:00" in files, "9:05:00" in lists.
std::string CasDneNaText(double cas, bool dveCislice = true);
// A duration, whose hours go on past 23 ("26:30:00"): a ride of 24 hours or
// more keeps its length in the file.
std::string DobaNaText(double doba, bool dveCislice = true);
// Hours, minutes and optional seconds separated by ':'; the hours may be 24
// and more, minutes and seconds 0..59. Anything else raises
// bl::ConversionError.
double TextNaCas(std::string_view text);

// Rounding to one decimal, halves away from zero: 0.1 x trunc(x / 0.1 + 0.5)
// in extended precision (x / 0.1 - 0.5 below zero).
double ZaokrouhliNaDesetiny(double x);

}  // namespace denik
