#pragma once
// The program's fixed constants and the small numeric tables that the region
// reader and the map view share.
#include <array>
#include <string>
#include <string_view>

inline constexpr std::string_view Verze = "2.53";
inline constexpr std::string_view NazevProgramu = "Bralinovka";
// Key of the settings and the saved window state; the INI store takes its
// sections from it.
inline constexpr std::string_view KlicRegistru = "Software\\TORVIK Software\\Bralinovka";
// Program data folder below the user's application-data folder.
inline constexpr std::string_view SlozkaDat = "TORVIK Software/Bralinovka/";
inline constexpr std::string_view PriponaTras = ".trs";

// The product's name as maps and printouts show it. The program's web pages
// and servers are settings (TFNast), none of them built in.
inline constexpr std::string_view AdresaWebu = "www.bralinovka.cz";

// The two values that stand for "none yet" in the program's numbers: the
// largest single-precision value (a cost or distance not reached, a bound
// not widened, a height below every other) and the smallest normal one (the
// y of a point whose value has not been read yet).
inline constexpr double NejvetsiFloat = 3.4028234663852886e38;
inline constexpr double NejmensiFloat = 1.1754943508222875e-38;

// Name display that a map object stored without one gets, by subtype:
// 1 not shown, 2 horizontal in the middle, 3 along the line.
inline constexpr std::array<int, 22> VychoziZobrazeniNazvuPloch = {
    1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2};
inline constexpr std::array<int, 15> VychoziZobrazeniNazvuLinii = {
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

// Subtypes in the order the map draws them, first drawn first.
inline constexpr std::array<int, 22> PoradiKresleniPloch = {
    0, 5, 8, 9, 10, 1, 2, 16, 15, 6, 7, 3, 11, 17, 20, 4, 21, 18, 12, 13, 14, 19};
inline constexpr std::array<int, 15> PoradiKresleniLinii = {
    7, 3, 2, 1, 0, 5, 6, 11, 12, 13, 9, 10, 4, 8, 14};

// Bounding box (degrees) that a region of a country gets while it has no places.
struct THraniceStatu {
    double Vychod;
    double Zapad;
    double Sever;
    double Jih;
};

// Country 1 at index 0, country 2 at index 1.
inline constexpr std::array<THraniceStatu, 2> HraniceStatu = {{
    {18.8, 12.2, 51.053763442, 48.56223118},
    {22.572222, 16.834444, 49.615, 47.731944},
}};

// The bounds of country 1 or 2; null for any other country number.
const THraniceStatu* HraniceZeme(int stat);
