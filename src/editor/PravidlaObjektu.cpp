/*
 * Finds free ids and the starting name mode for map objects, and edits an outline as rows of text.
 * Both id functions rely on the list's last entry being the new object, so n - 1 is the number of
 * the others. An outline becomes rows through RadkyTvaru, PresunRadek and Otoc reorder only those
 * rows, and ObnovTvar parses them back into the outline.
 */
#include "editor/PravidlaObjektu.h"

#include <algorithm>

#include "model/TBody.h"
#include "model/TEntita.h"
#include "model/TUkazateleNaEntity.h"
#include "platform/Numbers.h"

namespace pravidlaobjektu {

int DalsiVolneId(const TUkazateleNaEntity& objekty)
{
    const int n = objekty.Pocet();
    if (n <= 1)
        return 0;
    int nejvetsi = -1;
    bool jeden = false;
    int i = 0;
    for (const TEntita* e : objekty) {
        // Stops at the nth entry before its id is read: ids 4, 9, 2 and then the new object give n
        // = 4 and the answer 10.
        if (++i >= n)
            break;
        // The first id counts whatever its sign, so negative ids alone still give their largest +
        // 1. A null entry uses up a position but offers no id.
        if (e && (!jeden || e->ID > nejvetsi)) {
            nejvetsi = e->ID;
            jeden = true;
        }
    }
    return jeden ? nejvetsi + 1 : 0;
}

int NejnizsiVolneId(const TUkazateleNaEntity& objekty)
{
    const int n = objekty.Pocet();
    if (n <= 1)
        return 0;
    // Ids outside 0 .. n - 2 need no flag, as they cannot fill a gap there: ids 0, 1, 5, -1 give n
    // = 4 and the answer 2.
    std::vector<bool> obsazene(size_t(n - 1), false);
    for (const TEntita* e : objekty)
        if (e && e->ID >= 0 && e->ID < n - 1)
            obsazene[size_t(e->ID)] = true;
    for (int i = 0; i < n - 1; ++i)
        if (!obsazene[size_t(i)])
            return i;
    return n - 1;
}

int VychoziZobrazeniNazvu(int typObjektu, int druh)
{
    switch (typObjektu) {
    case typentity::Plocha:
        return druh == 3 || druh == 4 || druh == 16 || druh == 20 || druh == 21 ? zobrazeninazvu::VodorovneDoprostred
                                                                                 : zobrazeninazvu::Nezobrazovat;
    case typentity::Linie: return zobrazeninazvu::RotovanyPodel;
    // A label has no subtype to pick; the file keeps it as 0, and the
    // reader gives a stored 0 the mode of that subtype, so it starts there.
    default: return TEntita::VychoziZobrazeniNazvu(typObjektu, DruhNapisu);
    }
}

TRadekTvaru RadekBodu(double delka, double sirka) { return {bl::formatFloat(sirka), bl::formatFloat(delka)}; }

TRadky RadkyTvaru(const TBody& tvar)
{
    TRadky r;
    r.reserve(size_t(tvar.Pocet()));
    for (int i = 0; i < tvar.Pocet(); ++i)
        r.push_back(RadekBodu(tvar.Bod(i)->X, tvar.Bod(i)->Y));
    return r;
}

std::optional<int> ObnovTvar(const TRadky& radky, TBody& tvar)
{
    std::vector<TBod> body;
    body.reserve(radky.size());
    for (size_t i = 0; i < radky.size(); ++i) {
        TBod b;
        if (!bl::tryParseFloat(radky[i].Delka, b.X) || !bl::tryParseFloat(radky[i].Sirka, b.Y))
            return int(i);
        body.push_back(b);
    }
    tvar.SmazVse();
    tvar.Rezervuj(int(body.size()));
    for (const TBod& b : body)
        tvar.Pridej(b.X, b.Y);
    return std::nullopt;
}

int PresunRadek(TRadky& radky, int z, int na)
{
    const int n = int(radky.size());
    if (z < 0 || z >= n)
        return -1;
    // The target is an index of the list after the row is taken out, so n - 1 means the end. From
    // A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    const int cil = na < 0 || na >= n ? n - 1 : na;
    if (cil == z)
        return z;
    const TRadekTvaru r = radky[size_t(z)];
    radky.erase(radky.begin() + z);
    radky.insert(radky.begin() + cil, r);
    return cil;
}

void Otoc(TRadky& radky) { std::reverse(radky.begin(), radky.end()); }

int IndexVlozeni(int usek, int pocet)
{
    if (pocet < 2 || usek < 0 || usek > pocet)
        return std::max(pocet, 0);
    return usek;
}

}  // namespace pravidlaobjektu
