#pragma once
// The grid of the riding-speed sliders of the settings dialog and the worked
// examples beside them. Each parameter has eleven positions 0..10; the
// middle one (5) is the default, except for fatigue, whose default 0 is
// position 0.
#include <array>
#include <string>

#include "settings/TFNast.h"

struct TStupnice {
    double TParametryRychlosti::*Pole;
    double Zaklad;   // the value at the default position
    double Krok;     // per position
    int Desetin;     // decimals shown
    bool Stredova;   // the default is the middle position
};

// The seven parameters in the order of TParametryRychlosti.
extern const std::array<TStupnice, 7> StupniceRychlosti;

// The value of a position, rounded to the decimals shown.
double HodnotaNaPozici(const TStupnice& s, int pozice);
// The nearest position of a value (halves away from zero), held to 0..10.
int PoziceHodnoty(const TStupnice& s, double hodnota);
// "1.2", "25", "0.4": the value rounded to the decimals shown, shortest form.
std::string TextHodnoty(const TStupnice& s, double hodnota);

// One worked example: 5 km at a speed (km/h, 1 decimal) and how long it takes
// ("h:mm").
struct TPrikladJizdy {
    std::string Rychlost;
    std::string Cas;
};

// The five examples: on the flat, uphill 5 % and 10 %, downhill 5 % and 10 %.
std::array<TPrikladJizdy, 5> PrikladyJizdy(const TParametryRychlosti& p);
