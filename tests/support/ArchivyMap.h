#pragma once
// Region archives as the map server serves them, for the update tests.
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ZipArchive.h"
#include "support/TestSupport.h"

class TOblast;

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
std::unique_ptr<TOblast> malaOblast(int cislo, std::uint32_t semeno);

}  // namespace bltest
