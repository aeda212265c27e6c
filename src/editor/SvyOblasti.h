#pragma once
// What the map editor panel does to a region's ties with its neighbours,
// without its window: the seams taken over from a neighbour region, and
// the neighbour links removed, each as the journal needs it.
#include <string>
#include <vector>

class TOblast;
struct TSpojOblast;

namespace svyoblasti {

struct TVysledekSvu {
    int Vytvoreno = 0;     // seams made
    bool Zmeneno = false;  // some place of `oblast` changed
};

// Rebuilds the seams of `oblast`'s places towards `soused` from the seams
// that `soused`'s places hold towards `oblast`: each place's first seam
// towards the neighbour is replaced by one seam per place of the neighbour
// that points back at it, or dropped when none does; seams towards other
// regions stay. One group of the journal, one "UPRAVA" per place changed;
// none when nothing changed.
TVysledekSvu ImportujSvy(TOblast& oblast, const TOblast& soused);
// "Z oblasti <soubor> zkopírováno do oblasti <číslo> celkem <n> švů."
std::string ZpravaImportuSvu(const std::string& souborSouseda, int cisloOblasti, int vytvoreno);

// The links removed from the header (every occurrence, each deleted), and
// one "UPRAVA SPOJ|" line of the list before and after.
void OdstranSpoje(TOblast& oblast, const std::vector<const TSpojOblast*>& spoje);

}  // namespace svyoblasti
