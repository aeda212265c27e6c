#pragma once
// The object editor's rules without its window: the ids a new object is
// offered, the name display mode each kind and subtype starts with (the
// bulk object import uses the same table), and the outline operations on
// the editor's vertex rows, which are the outline's master copy while the
// editor runs.
#include <optional>
#include <string>
#include <vector>

class TBody;
class TUkazateleNaEntity;

namespace pravidlaobjektu {

// "Max", and the id of a new object, which is the list's last: the largest
// id among all objects but the last, + 1; 0 for a list of 0 or 1 objects.
int DalsiVolneId(const TUkazateleNaEntity& objekty);
// "Min": the smallest id from 0 below count - 1 that no object (the last
// included) has; count - 1 when all are taken.
int NejnizsiVolneId(const TUkazateleNaEntity& objekty);

// The subtype of a label: it has none to pick, and a file keeps 0.
inline constexpr int DruhNapisu = 0;
// The name display mode an object of the kind and subtype starts with:
// areas 2 (water, military areas, industry, glacier) or 1, lines and
// labels 3, as the region reader gives a stored 0.
int VychoziZobrazeniNazvu(int typObjektu, int druh);

// --- the outline's vertex rows ------------------------------------------------
struct TRadekTvaru {
    std::string Sirka;  // latitude as typed or written
    std::string Delka;  // longitude
    bool operator==(const TRadekTvaru&) const = default;
};
using TRadky = std::vector<TRadekTvaru>;

// A row for a point, both values in the general number form.
TRadekTvaru RadekBodu(double delka, double sirka);
// The rows of an outline, in its order.
TRadky RadkyTvaru(const TBody& tvar);

// Rebuilds the outline from the rows. Every row is read first: when one
// holds no number, nothing changes and its index is returned.
std::optional<int> ObnovTvar(const TRadky& radky, TBody& tvar);

// Drag and drop: the row `z` dropped on the row `na` lands on `na`'s index
// (after it when dragged downwards); a drop below the last row (`na` < 0 or
// past the end) goes to the end. Returns the row's new index (-1: nothing
// moved).
int PresunRadek(TRadky& radky, int z, int na);
// Reverses the rows (the middle one of an odd count stays).
void Otoc(TRadky& radky);
// Where a vertex inserted by a double click goes: the index of the nearest
// segment's second vertex (the count for an area's closing segment), as
// the map finds it; an outline without a segment takes it at its end.
int IndexVlozeni(int usek, int pocet);

}  // namespace pravidlaobjektu
