#pragma once
// The diary's totals: trips, distance, riding time, climb and descent,
// energy, the heart-rate zones, and the averages of speed, cadence and heart
// rate weighted by riding time; over all trips or over a range of days.
// Durations read as Czech words with their plural forms, heights switch to
// km above 1000 m, energy to MJ and GJ.
#include <string>

class TDenik;

// "1 den, 2 hodiny, 15 minut" of 26.25 hours; "0 minut" of 0; a part whose
// number is 0 is left out, so 0.001 hours give "".
std::string TextTrvani(double hodin);
// "1.3 km" of 1250 m, "1000 m" of 999.96 m.
std::string TextVysky(double metru);
// "2.5 GJ", "1.5 MJ", "1000 kJ".
std::string TextEnergie(double kJ);

// The texts of the summary's value labels.
struct TSouhrnDeniku {
    std::string Pocet;
    std::string Vzdalenost;
    std::string Rychlost;
    std::string Cas;
    std::string Nastoupano;
    std::string Sjeto;
    std::string Energie;
    std::string Kadence;
    std::string Tep;
    std::string Nizky;
    std::string Stredni;
    std::string Vysoky;
};

// With `vse` every trip counts, otherwise the trips whose day lies from the
// day of `od` to the day of `do_`, both included; a time of day in either
// bound does not count.
TSouhrnDeniku SpocitejSouhrn(const TDenik& denik, bool vse, double od, double do_);
