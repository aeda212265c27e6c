#pragma once
// The route search over a region's places and paths: a shortest-path search
// from the end place that labels every place with its cheapest cost to the
// end under the user's preference, first inside a window around the two
// places, then over the whole region. The search entry point is
// TOblast::NajdiTrasuMeziUzly; this header adds its result, the labelling
// step as an interface (the tests check the region's against a reference)
// and the cost of one path.
#include <array>
#include <memory>
#include <span>

#include "routes/TTrasa.h"

class TOblast;
class THrana;
class TUzel;
class TUkazateleNaUzly;
class TUkazateleNaHrany;
namespace bl {
class ProgressSink;
class ProgressStep;
}

// What the search returns. `Trasa` is the route or null. It usually belongs
// to the region's route cache; when the start and end are joined by exactly
// one passable path, the route is built from that path alone, is not cached
// and belongs to the caller, who holds it in `Vlastni`.
struct TNalezenaTrasa {
    TTrasa* Trasa = nullptr;
    std::unique_ptr<TTrasa> Vlastni;

    explicit operator bool() const { return Trasa != nullptr; }
};

// What a search may take and what it prefers: the route settings as they
// hold for the maps that are open. Path kinds and cycle markings are indexed
// by their codes; a code beyond the table is not allowed.
struct TPodminkyHledani {
    static constexpr int PocetTypu = 30;
    static constexpr std::array<bool, PocetTypu> Vse()
    {
        std::array<bool, PocetTypu> a{};
        a.fill(true);
        return a;
    }
    std::array<bool, PocetTypu> Typy = Vse();     // allowed path kinds
    std::array<bool, PocetTypu> Znaceni = Vse();  // allowed cycle markings
    // The user's "only paths marked so" (the insertion test passes it on).
    bool PouzeZnacene = true;
    int Preference = 0;  // 0 shortest .. 6; another value counts as 0
    int Sila = 5;        // strength 1..9, held to that range
    bool Zakaz = true;   // one-way and no-entry markings respected
    // The narrow window of the first pass (every open map lies in 171..199).
    bool UzkeOkno = false;
};

// The window of the first pass: the box around the start and the end
// widened by the preference's margins.
struct TOknoHledani {
    double x1, x2, y1, y2;
    bool Obsahuje(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// What one search needs to know besides the region.
struct TZadaniHledani {
    TUzel* start;
    TUzel* cil;
    const TUkazateleNaUzly& zakazana;
    std::span<const bool> typy;
    std::span<const bool> znaceni;
    bool zakaz;
    int preference;
    int sila;
    bl::ProgressStep& krok;
};

// How one search labels the places: passes from the end place, each settling
// next the unsettled place of the smallest cost (among equal costs the
// earliest in the region's order) until none is reached. The region's own
// search works over its compact copy of the graph with a heap; the tests
// check it against a scan of all places.
class THledac {
public:
    virtual ~THledac() = default;
    // False when the start or the end is not a place of the region.
    virtual bool Zacni(const TZadaniHledani& z) = 0;
    // Labels the places inside the window (everywhere without one); true
    // when the start was reached. `usazeno` counts the settled places.
    virtual bool Pruchod(const TOknoHledani* okno, int& usazeno) = 0;
    // Leaves the places' scratch fields (Navstiveny, Cena, PredchoziUzel,
    // PredchoziHrana) as the last pass made them.
    virtual void Zapis() const = 0;
    // The route from the start along the predecessors.
    virtual std::unique_ptr<TTrasa> Trasa() const = 0;
};

// TOblast::NajdiTrasuMeziUzly with another way of labelling the places: the
// route cache, the direct paths and the two passes stay the region's.
TNalezenaTrasa NajdiTrasuMeziUzly(TOblast& oblast, THledac& hledac, TUzel* start, TUzel* cil,
                                  const TUkazateleNaUzly& zakazana, const TPodminkyHledani& podminky,
                                  TUkazateleNaHrany& primeCesty, bl::ProgressSink* postup = nullptr,
                                  int podil = 0);

// The weight of path `e` travelled towards `cil` under preference 0..6 and
// strength 1..9: the factor of its length (preference 2 divides by it).
double VahaCesty(const THrana& e, const TUzel* cil, int preference, int sila);
// The cost of reaching the end from the other end of `e` through `cil`,
// whose cost is `cenaCile`.
double CenaPresCestu(double cenaCile, const THrana& e, const TUzel* cil, int preference, int sila);
