#pragma once
// Pieces of the XML files that the program writes (GPX, KML, LOC): texts
// escaped so that the file stays well-formed, and numbers in plain decimal
// form.
#include <string>
#include <string_view>

// Appends the UTF-8 text with "&", "<", ">" and '"' escaped; C0 control
// characters other than TAB, LF and CR are dropped, and bytes that are not
// UTF-8 become U+FFFD.
void PridejTextXml(std::string& out, std::string_view text);
std::string TextXml(std::string_view text);
// The element "<znacka>text</znacka>" with the text escaped as above; the
// name is one of ours.
void PridejPrvekXml(std::string& out, std::string_view znacka, std::string_view text);
std::string PrvekXml(std::string_view znacka, std::string_view text);

// The general form (at most 15 significant digits, no trailing zeros) but
// never with an exponent: 1E-7 is written as 0.0000001.
void PridejCislo(std::string& out, double x);
// Rounded to 6 decimals (halves away from zero) and written without
// trailing zeros: 49.1234565 gives 49.123457.
void PridejCislo6(std::string& out, double x);
// The attributes ` lat="…" lon="…"` of a GPX point, in either form above.
// GPX takes longitudes below 180 only, so the antimeridian is written as -180.
void PridejPolohuGpx(std::string& out, double x, double y, bool na6 = false);
