#pragma once
// Splitting a path at a place without the dialog's window: where along the
// path the place lies, and what the dialog's OK hands the caller (the length
// and the times of the part from the path's first end to the place).
//
// Times stay whole minutes throughout: the dialog's "h:mm" boxes hold one
// hour digit, so a path of ten hours or more would lose its hours there.
#include <optional>
#include <string>
#include <string_view>

class THrana;
class TUzel;

namespace rozdeleni {

struct TNavrh {
    double Km = 0;   // the distance from the first end, at most the length
    int CasTam = 0;  // whole minutes of the part from the first end
    int CasZpet = 0;
};

// The distance of the point along the path's polyline (first end, shape
// points, second end) from the first end, scaled to the path's stored
// length, and the times in proportion. Without a point (the place does not
// exist yet), or on a polyline of no length, the middle of the path.
TNavrh Navrhni(const THrana& cesta, const TUzel* misto);

// The point `km` along the path (as the path's stored length counts, from
// its first end) on its polyline, and the height of its profile there
// (the ends at their places' heights), in whole metres. The middle of the
// ends for a path of no length.
struct TBodDeleni {
    double X = 0;
    double Y = 0;
    double Vyska = 0;
};
TBodDeleni BodDeleni(const THrana& cesta, double km);

// What OK refuses.
enum class TChyba { Zadna, NezadanaDelka, DelkaCesty, CasTam, CasZpet };

struct TVysledek {
    TChyba Chyba = TChyba::Zadna;
    double Km = 0;  // from the first end
    int CasTam = 0;
    int CasZpet = 0;
};

// OK of the dialog: `delka` the distance typed (km from the end chosen),
// the times of the part (minutes, as proposed) and whether the values count
// from the second end (they then describe the part between it and the
// place, and are turned round to the part from the first end). A distance
// that is no number is refused as a missing one; zero-length paths refuse
// every distance.
TVysledek Potvrd(const THrana& cesta, std::string_view delka, int casTam, int casZpet, bool odKonce);
const std::string& Zprava(TChyba chyba);

}  // namespace rozdeleni
