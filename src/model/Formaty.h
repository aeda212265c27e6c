#pragma once
// Texts that the program shows, prints and writes for numbers, coordinates,
// times and flag arrays, and the way back. Numbers use '.' as the decimal
// separator whatever the user's locale; texts are UTF-8.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Coordinate notations: 0 decimal degrees, 1 degrees and decimal minutes,
// 2 degrees, minutes and decimal seconds. The hemisphere letter is N/S for a
// latitude, E/W for a longitude, none for exactly 0.
std::string FormatujSouradnici(double hodnota, bool sirka, int zapis);

// x rounded (halves away from zero) to the place 10^e and written in fixed
// form with exactly -e decimals: (49, -6) gives "49.000000".
std::string CisloNaText(double x, int e);

double StupneZeDms(int stupne, double minuty, double vteriny, bool zaporne);
// No carry: the seconds may come out as 59.999...
void DmsZeStupnu(double x, int& stupne, int& minuty, double& vteriny, bool& zaporne);
void DmZeStupnu(double x, int& stupne, double& minuty, bool& zaporne);

// Fields of the OziExplorer waypoint and track files.
std::string FormatujStupneOzi(double x);  // 6 decimals, at least 11 characters
std::string MetryNaStopy(double metry);   // feet, 1 decimal, at least 7 characters
// The altitude field of OziExplorer files: feet as above, or Ozi's own
// "no altitude" -777 for a height of 0, which means unknown here (0 would be
// sea level to every other program).
std::string VyskaOzi(double metry);
// Czech, Slovak and a few neighbouring letters become plain ASCII letters,
// also when written as a base letter and combining marks (the text is put
// into Unicode's composed form first); everything else is kept.
std::string OdstranDiakritiku(std::string_view text);
// Exactly `sirka` characters: no diacritics, no commas among the first
// `sirka` characters, line breaks and other control characters as blanks,
// padded with spaces on the left or the right.
std::string TextProOzi(std::string_view text, int sirka, bool doplnitVlevo);
// Exactly 40 characters: no diacritics, no commas, control characters as
// blanks.
std::string TextProOziKratky(std::string_view text);
// OziExplorer track files (version 2.1) as our track writers make them,
// every line ended by CR LF: the six header lines for `bodu` points (the
// track drawn 2 wide in red, described by the program's name and web
// address), and one point line: latitude, longitude, "1" where a segment
// starts, else "0", the altitude (VyskaOzi of the height in metres, 0 for
// none) and no date.
std::string HlavickaPlt(int bodu);
std::string BodPlt(double x, double y, bool novySegment, double vyska);

// "h:mm" of the minutes cut to a whole number: 125.7 gives "2:05".
std::string MinutyNaText(double minuty);
// Minutes of "h:mm" ("10:" is 600, "2" is 120, "" is 0). Only digits, one
// ':' and blanks are a time; anything else raises bl::ConversionError.
int TextNaMinuty(std::string_view text);

// Flag arrays as texts of "1" and "0".
std::string PoleNaText(const bool* pole, int n);
// Flag i = (character i is '1') for the characters of the text, at most n;
// flags beyond the text keep their values.
void TextNaPole(std::string_view text, bool* pole, int n);

// Three-way comparisons for sorting: 1, -1 or 0.
int PorovnejCisla(double a, double b);
int PorovnejCelaCisla(int a, int b);

// Splits at line feeds; carriage returns stay in the lines; no empty last
// line after a final line feed; an empty text gives no lines.
void TextNaRadky(std::string_view text, std::vector<std::string>& radky);

// Replaces the first occurrence of `co` by `cim`.
std::string NahradText(std::string_view text, std::string_view co, std::string_view cim);
// Each "#" of the text, in order, by the next value; a "#" inside a value
// is the value's own (a file may be named "trasa #2.gpx").
std::string DoplnHodnoty(std::string_view text, std::initializer_list<std::string_view> hodnoty);
