#pragma once
// One GPS point, and a waypoint (or geocache): what the navigation files
// give of a point. Plain data with one owner; no virtual operation, so a
// waypoint is never deleted through a point pointer.
#include <string>

// Times are local civil times as day numbers (platform/DateTime.h): the
// date whole days since 30.12.1899, the time the fraction of a day.
struct TPlt {
    double X = 0;      // longitude, degrees, east positive
    double Y = 0;      // latitude, degrees, north positive
    double Vyska = 0;  // metres; 0 = not known
    std::string Nazev;
    std::string Komentar;
    double Cas = 0;    // time of day as a fraction of a day; 0 = none
    double Datum = 0;  // day number; 0 = none

    // The date and the time together (0 when the point has neither).
    double Okamzik() const { return Datum + Cas; }

    static void Kopiruj(const TPlt& zdroj, TPlt& cil) { cil = zdroj; }
};

struct TWpt : TPlt {
    std::string Popis;  // the waypoint's comment in GPX, a cache's description
    std::string Odkaz;  // web page of a cache
    std::string Typ;    // cache type text
    int Druh = 0;       // 0 a waypoint of a navigation file; else a cache kind

    static void Kopiruj(const TWpt& zdroj, TWpt& cil) { cil = zdroj; }

    // For drawing: the position and the kind.
    double DelkaBodu() const { return X; }
    double SirkaBodu() const { return Y; }
    int DruhBodu() const { return Druh; }
};

// The point's latitude (ktera = 1) or longitude (ktera = 0) in the
// coordinate notation 0, 1 or 2 of the setting Prostredi/ZapisPolohy.
std::string FormatujSouradniciBodu(const TPlt& bod, int ktera, int zapis);
