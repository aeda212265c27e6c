#pragma once
// The riding-time model and the walk along a route's profile that fills the
// itinerary and the statistics: per step between two profile points the
// speed comes from the slope, the path's terrain, the climb done so far and
// the seven speed parameters.
#include <array>
#include <string>

#include "model/TypyCest.h"
#include "settings/TFNast.h"

class THrana;
class TTrasa;
class TUzel;
struct TNazvyKonstant;
struct TTabulka;
namespace bl {
class ProgressSink;
}

// The speed in km/h of a step whose formula gives zero, less or no number
// (rough terrain under a strong terrain influence). Any positive speed the
// formulas give is used as it is, however slow.
inline constexpr double NejmensiRychlost = 1.0;

// Kind of a step by its height change.
enum class TSmerKroku { Rovina, Stoupani, Klesani };

// The terrain factor of a path: exposed sections (foot code 11) are the
// slowest, footpaths and unknown kinds next, forest and field tracks half
// as slow; other paths have 1.
double FaktorTerenu(const THrana& hrana, double vlivTerenu, TSmerKroku smer);

// Speed in km/h of one step on `hrana` with slope `sklon` (per cent, >= 0);
// `nastoupano` is the climb of the route so far including this step. The
// parameters must already be corrected (OpravParametry). Always above zero.
double RychlostKroku(const TParametryRychlosti& p, const THrana& hrana, TSmerKroku smer, double sklon,
                     double nastoupano);

// Slope in per cent of a step of `d` km with height change `dh` m; 0 for a
// step without length.
double SklonKroku(double d, double dh);

// A path kind usable as an index of the per-kind tables: kinds outside
// 0..11 count as 0 (not set).
int PlatnyTypCesty(int typ);

// What the walk gathers along the route.
struct TPrubehJizdy {
    double Minuty = 0;
    double MinutyStoupani = 0;
    double MinutyKlesani = 0;
    double Stoupani = 0;  // m
    double Klesani = 0;
    double KmStoupani = 0;
    double KmKlesani = 0;
    // Since the last itinerary row that received its section columns.
    double UsekStoupani = 0;
    double UsekKlesani = 0;
    double UsekKmStoupani = 0;
    double UsekKmKlesani = 0;

    double MaxSklonNahoru = 0;  // per cent
    double DelkaMaxSklonuNahoru = 0;  // km of that step
    std::string TextMaxSklonuNahoru;
    TUzel* MistoMaxSklonuNahoru = nullptr;
    double MaxSklonDolu = 0;
    double DelkaMaxSklonuDolu = 0;
    std::string TextMaxSklonuDolu;
    TUzel* MistoMaxSklonuDolu = nullptr;

    std::string TextNejvyssiho;
    TUzel* MistoNejvyssiho = nullptr;
    std::string TextNejnizsiho;
    TUzel* MistoNejnizsiho = nullptr;

    std::array<double, PocetTypuCesty> MinutyTypu{};
    std::array<double, PocetTypuCesty> KmTypu{};

    // What the next itinerary row shows.
    double Vzdalenost = 0;
    double Vyska = 0;
};

// One pass over the route's profile. Fills the itinerary (when given) and
// the statistics; without speed parameters no time is computed or shown.
// `vsechnaMista`: rows also for unnamed places, with their path columns;
// `textyKroku`: unnamed places named after the change of path;
// `zapisPolohy`: coordinate notation 0..2. The progress bar moves on by at
// most `podil` positions. Returns what the pass gathered.
TPrubehJizdy VytvorItinerar(const TTrasa& trasa, TTabulka* itinerar, const TNazvyKonstant& nazvy,
                            const TParametryRychlosti* rychlost, TTabulka& statistika, bool vsechnaMista,
                            bool textyKroku, int zapisPolohy, bl::ProgressSink* prubeh = nullptr,
                            int podil = 0);
