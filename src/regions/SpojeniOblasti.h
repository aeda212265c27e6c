#pragma once
// Joining up to three neighbouring regions into one map. Neighbours overlap
// along their common border and share the places on it (each border place
// carries a seam naming its counterpart in the other region). Each pair is
// cut along its seam line, the neighbour's seam places are merged into the
// region's own, and everything moves into one new region whose ids are
// "<map number> * 100000 + <id in its own region>". The entry point is
// TStat::NactiOblasti; these are its steps.
#include <cstdint>
#include <string>
#include <vector>

#include "model/TBody.h"

class TData;
class TOblast;
class THlavickaOblasti;
class TUzel;

namespace spojeni {
// A composite id is number * NasobekId + id: ids of one region stay below it.
inline constexpr int NasobekId = 100000;
// The largest map number whose composite ids still fit an int.
inline constexpr int MaxCisloMapy = (2147483647 - (NasobekId - 1)) / NasobekId;
// A seam line ending closer than this (km) to the region's bound is
// prolonged to the bound.
inline constexpr double Prichyceni = 5.0;
}  // namespace spojeni

// Whether the open region holds edits that have not been saved: its journal
// holds the edits since the last save. Opening other regions over it must
// offer saving first.
bool MaNeulozeneUpravy(const TOblast& oblast);

// The composite id of a record of region `cisloOblasti`.
int SlozeneId(int cisloOblasti, int id);

// Where P lies relative to segment A-B of a seam line (A before B along the
// line) towards a neighbour on side `strana` (stranaspoje::...): 0 beyond
// the line on the neighbour's side, 1 on the region's own side (a point on
// the line included), 2 outside the segment's span.
int LeziZaHranici(const TBod& p, const TBod& a, const TBod& b, int strana);

// The region's places that have a seam to region `cisloSouseda`, ordered
// along the border: by longitude for a northern or southern neighbour, by
// latitude for a western or eastern one (equal keys keep the list order).
std::vector<TUzel*> LinieSvu(const TOblast& oblast, int cisloSouseda, int strana);

// Where the seam line starts and ends along the border (longitudes for a
// northern or southern neighbour, latitudes otherwise): at the region's
// bound when its end place lies closer than 5 km to it, else at the place.
struct TKrajeHranice {
    double Zacatek = 0;
    double Konec = 0;
};
TKrajeHranice KrajeHranice(const THlavickaOblasti& hlavicka, const std::vector<TUzel*>& linie, int strana);

// Removes what lies beyond the seam line towards the neighbour on `strana`:
// places (with every path that ends at them) and map objects whose points
// all lie beyond. The line runs from its start on the region's bound through
// the seam places to its end. The seam places themselves are never removed,
// so that the merge still finds them. The region must not be linked.
void OrizniNaHranici(TOblast& oblast, const std::vector<TUzel*>& linie, int strana, double zacatek,
                     double konec);

// A media item of region `cisloOblasti` whose bytes were appended to the
// joined stream at `posun`.
void PosunData(TData& data, int cisloOblasti, std::int64_t posun);

// The joined map's file base name: the parts' names separated by ";".
std::string JmenoSpojeneOblasti(const std::vector<std::string>& casti);
