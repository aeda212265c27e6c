/*
 * Generates one 500-place region on first use and shares it by reference, then fills a fixture's
 * itinerary and statistics from that region's first saved route.
 */
#include "export/Podklady.h"

#include "Generator.h"
#include "regions/TOblast.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"

namespace bltest {

TOblast& malaOblast()
{
    static std::unique_ptr<TOblast> oblast = [] {
        TParametryGeneratoru p;
        p.PocetMist = 500;
        p.Media = false;
        p.VsechnyObjekty = false;
        return VygenerujOblast(p);
    }();
    return *oblast;
}

PodkladyTrasy::PodkladyTrasy()
{
    TOblast& o = malaOblast();
    trasa = o.UlozeneTrasy ? o.UlozeneTrasy->Prvni() : nullptr;
    EXPECT_TRUE(trasa && trasa->Kompletni);
    itinerar.Sloupce = SloupceItinerare(true);
    statistika.Sloupce = SloupceStatistiky();
    // Both tables have their columns by now; without a route the fill is skipped, since it
    // dereferences the pointer.
    if (trasa)
        VytvorItinerar(*trasa, &itinerar, nazvy, &nast.Rychlost, statistika, true, true, 2);
}

}  // namespace bltest
