#pragma once
// Region archives as the map server serves them, for the update tests.
#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "Generator.h"
#include "platform/ZipArchive.h"
#include "regions/TOblast.h"
#include "support/TestSupport.h"

namespace bltest {

// The bytes of a ZIP archive holding the named entries.
inline std::string archivZip(const std::vector<std::pair<std::string, std::string>>& polozky)
{
    const QString cesta = freshDir("archiv") + "/a.zip";
    bl::ZipArchive a;
    if (!a.open(cesta.toStdString(), bl::ZipArchive::Mode::Create))
        return {};
    for (const auto& [nazev, bajty] : polozky)
        a.add(nazev, bajty);
    if (!a.commit())
        return {};
    return readFileBytes(cesta);
}

// A small generated region numbered `cislo`; `semeno` makes versions differ.
inline std::unique_ptr<TOblast> malaOblast(int cislo, std::uint32_t semeno)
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
