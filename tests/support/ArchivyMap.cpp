/*
 * Generates a small region from fixed parameters, so only the map number and the seed vary between
 * calls.
 */
#include "support/ArchivyMap.h"

#include "Generator.h"
#include "regions/TOblast.h"

namespace bltest {

std::unique_ptr<TOblast> malaOblast(int cislo, std::uint32_t semeno)
{
    TParametryGeneratoru p;
    p.CisloMapy = cislo;
    p.PocetMist = 60;
    p.Semeno = semeno;
    p.PocetTras = 1;
    p.VsechnyObjekty = false;
    return VygenerujOblast(p);
}

}  // namespace bltest
