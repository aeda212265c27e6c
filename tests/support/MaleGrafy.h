#pragma once
// Small routing graphs built from the model classes, for tests of routes,
// the route search and the route files (bl_test_grafy). The records stay
// forward-declared: a test that reads them includes them.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "routes/TTrasa.h"

class THrana;
class TUzel;

namespace bltest {

TUzel* pridejMisto(TUkazateleNaUzly& mista, int id, const std::string& nazev, double vyska, double x = 15.0,
                   double y = 49.0);

// A path from `a` (end 1) to `b` (end 2), linked into both places. The
// profile points are (km from `a`, m).
THrana* pridejCestu(TUkazateleNaHrany& cesty, int id, TUzel* a, TUzel* b, double delka,
                    std::initializer_list<std::pair<double, double>> profil = {}, int typ = 4);

// Four places and four paths:
//
//   A(10, "Ústí", 500) --7 (2 km, 510 and 530 inside)-- B(11, nameless, 520)
//   B --9 (1.5 km, 470 inside)-- C(12, "Bor", 480)
//   C --5 (1 km)-- D(13, "Lhota", 530)      A --3 (4 km, footpath)-- C
struct MalyGraf {
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    TUzel* a;
    TUzel* b;
    TUzel* c;
    TUzel* d;
    THrana* ab;
    THrana* bc;
    THrana* cd;
    THrana* ac;

    MalyGraf();
    ~MalyGraf();
    // The route A -7-> B -9-> C.
    std::unique_ptr<TTrasa> TrasaAbc() const;
    // The route A -7-> B -9-> C -5-> D: 4.5 km, 90 m up, 60 m down.
    std::unique_ptr<TTrasa> TrasaAbcd() const;

    MalyGraf(const MalyGraf&) = delete;
    MalyGraf& operator=(const MalyGraf&) = delete;
};

// The ids of a route's places and paths, -1 for a gap.
std::vector<int> idMist(const TTrasa& t);
std::vector<int> idCest(const TTrasa& t);

}  // namespace bltest
