#pragma once
// One change of every path of the current route: a path kind or a marking
// added or taken away, a text added to or taken out of the note, the
// marking names and the name, and the paths turned to run the route's way.
// Every changed path is one "UPRAVA" line of one journal group.
#include <string>

class TOblast;
class THrana;
class TTrasa;

// What the dialog chose. `Vlastnost`: -1 none, 0..11 path kind, 12..23 foot
// marking 1..12, 24..36 cycle marking 0..12.
struct TVolbyVlastnostiCest {
    int Vlastnost = -1;
    bool Pridat = true;
    bool Smer = false;
    std::string Poznamka, CislaTras, Nazev;
};

// A marking code added (keeping an ascending list ascending) or every such
// code taken away; the path's first code of that kind follows the list.
// `druh` 1 cycle, 2 foot.
void ZmenZnaceni(THrana& cesta, int druh, int kod, bool pridat);
// A text added after a blank, or its first occurrence taken out (with the
// one character after it when `sNasledujicim`).
void ZmenText(std::string& pole, const std::string& text, bool pridat, bool sNasledujicim);
// The path turned: ends, ids, profile, shape and the two times exchanged.
void OtocCestu(THrana& cesta);

// Applies the choice to the route's paths as one journal group; true when
// a path changed (the group stays), false when none did (no line stays).
// Turning rebuilds the route over its own places leg by leg, so its places
// and gaps stay where they were.
bool ZmenVlastnostiCest(TOblast& oblast, TTrasa& trasa, const TVolbyVlastnostiCest& volby);
