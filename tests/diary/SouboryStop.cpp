/*
 * Loads the sample map 901 with its saved routes and writes the first of them to a route file,
 * returning false when the map does not load or has no routes, in which case the outputs stay
 * untouched.
 */
#include "diary/SouboryStop.h"

#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace bltest {

bool ulozTrasu901(const std::string& mapy, const std::string& soubor, std::string* nazev, double* delka)
{
    TOblast o;
    o.NastavSoubor("901");
    if (!o.NactiOblast(mapy, true, true))
        return false;
    o.NactiTrasy({}, nullptr, mapy);
    if (!o.UlozeneTrasy || o.UlozeneTrasy->Pocet() == 0)
        return false;
    const TTrasa* t = o.UlozeneTrasy->Prvni();
    if (nazev)
        *nazev = t->Nazev;
    if (delka)
        *delka = t->Delka;
    return o.UlozTrasu(soubor, *t);
}

}  // namespace bltest
