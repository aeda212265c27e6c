#pragma once
// A grid over the places of a region for the nearest-place searches of a
// batch of edits (undo of a whole group, the replay of a journal), which
// would otherwise walk every place for every record.
//
// Distances are those of TUkazateleNaUzly::NajdiNejblizsi: degrees, the
// latitude difference weighted 1.5; the nearest-place search never finds
// tourist stamps (kind 81), the search of a place at a position does.
#include <vector>

class TUzel;

class TIndexMist {
public:
    explicit TIndexMist(const std::vector<TUzel*>& mista);

    // The place must not move while it is in the index: take it out at its
    // old position first.
    void Pridej(TUzel* misto);
    void Odeber(const TUzel* misto, double x, double y);

    // The nearest place to (x, y); with `maxKm` >= 0 only one at most that
    // far (the flat distance in km). Null when there is none.
    TUzel* Nejblizsi(double x, double y, double maxKm = -1) const;
    // The place standing exactly at (x, y), of any kind (one of another
    // kind before a stamp); null when none does.
    TUzel* NaMiste(double x, double y) const;

private:
    int bunka(double x, double y) const;  // -1 outside the grid

    double x0_ = 0, y0_ = 0;   // south-west corner
    double sirka_ = 1, vyska_ = 1;  // of a cell, degrees
    int nx_ = 1, ny_ = 1;
    std::vector<std::vector<TUzel*>> bunky_;
    std::vector<TUzel*> mimo_;  // places outside the grid, searched always
};
