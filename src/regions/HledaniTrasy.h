#pragma once
// The route search over a region's places and paths: a shortest-path search
// from the end place that labels every place with its cheapest cost to the
// end under the user's preference, first inside a window around the two
// places, then over the whole region. The search entry point is
// TOblast::NajdiTrasuMeziUzly; this header adds its result, the choice of the
// next place (for tests and benchmarks) and the cost of one path.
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

// The label of a place not reached yet: the largest single-precision value.
inline constexpr double NedosazenaCena = 3.4028234663852886e38;

// How the next place to settle is chosen. Both pick the same place: the
// smallest distance, among equal distances the earliest in the region's
// place order. The scan walks every place (quadratic); it is kept as the
// reference the heap is checked against.
enum class TVyberUzlu { Halda, Pruchod };

// TOblast::NajdiTrasuMeziUzly with a choice of the selection.
TNalezenaTrasa NajdiTrasuMeziUzly(TOblast& oblast, TVyberUzlu vyber, TUzel* start, TUzel* cil,
                                  const TUkazateleNaUzly& zakazana, std::span<const bool> typy,
                                  std::span<const bool> znaceni, bool pouzeZnacene, int preference, int sila,
                                  bool zakaz, TUkazateleNaHrany& primeCesty, bool uzkeOkno,
                                  bl::ProgressSink* postup, int podil);

// The weight of path `e` travelled towards `cil` under preference 0..6 and
// strength 1..9: the factor of its length (preference 2 divides by it).
double VahaCesty(const THrana& e, const TUzel* cil, int preference, int sila);
// The cost of reaching the end from the other end of `e` through `cil`,
// whose cost is `cenaCile`.
double CenaPresCestu(double cenaCile, const THrana& e, const TUzel* cil, int preference, int sila);
