#pragma once
// A grid over the places of a region for the nearest-place searches of a
// batch of edits (undo of a whole group, the replay of a journal), which
// would otherwise walk every place for every record. The region keeps one
// between batches and moves only the places an edit changed.
//
// Distances are those of TUkazateleNaUzly::NajdiNejblizsi: degrees, the
// latitude difference weighted 1.5; the nearest-place search never finds
// tourist stamps (kind 81), the search of a place at a position does.
// Places equally near are told apart as a walk over the region's list
// would: the earlier one wins (the index asks its caller which, so the
// answer does not depend on the grid's cells nor on the order of edits).
#include <functional>
#include <vector>

#include "regions/IndexUkazatelu.h"

class TUzel;

class TIndexMist {
public:
    explicit TIndexMist(const std::vector<TUzel*>& mista);

    // Of two or more places, the one earlier in the region's order.
    using TPrvni = std::function<TUzel*(const std::vector<TUzel*>&)>;

    // The place must not move while it is in the index: take it out first.
    void Pridej(TUzel* misto);
    // Reads only the address: the place may be gone.
    void Odeber(const TUzel* misto);
    bool Obsahuje(const TUzel* misto) const { return bunkaMista_.Najdi(misto) != Zadna; }
    size_t Pocet() const { return bunkaMista_.Pocet(); }
    // Whether so many places lie outside the grid that a new one is due.
    bool Prerostly() const { return mimo_.size() > 64 + bunkaMista_.Pocet() / 16; }

    // The nearest place to (x, y); with `maxKm` >= 0 only one at most that
    // far (the flat distance in km). Null when there is none.
    TUzel* Nejblizsi(double x, double y, const TPrvni& prvni, double maxKm = -1) const;
    // The place standing exactly at (x, y), of any kind (one of another
    // kind before a stamp); null when none does.
    TUzel* NaMiste(double x, double y, const TPrvni& prvni) const;

private:
    int bunka(double x, double y) const;  // -1 outside the grid

    double x0_ = 0, y0_ = 0;   // south-west corner
    double sirka_ = 1, vyska_ = 1;  // of a cell, degrees
    int nx_ = 1, ny_ = 1;
    std::vector<std::vector<TUzel*>> bunky_;
    std::vector<TUzel*> mimo_;  // places outside the grid, searched always
    static constexpr int Mimo = -2;  // the cell of a place in mimo_
    static constexpr int Zadna = -1;
    TIndexUkazatelu bunkaMista_;
};
