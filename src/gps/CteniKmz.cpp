// KMZ: a ZIP archive whose entry "doc.kml" is the document. The entry is
// read into memory; nothing is extracted to disk.
#include <QString>

#include "gps/CteniBodu.h"
#include "gps/TGpx.h"
#include "platform/Files.h"
#include "platform/ZipArchive.h"

namespace {

// Far more than any track file; a damaged archive may claim anything.
constexpr std::uint64_t NejvetsiDokument = 512ull * 1024 * 1024;

}  // namespace

TVysledekNacteni ctenibodu::CtiKmz(const std::string& soubor,
                                   const std::function<TVysledekNacteni(std::string_view)>& cti)
{
    // What is not a regular file gets the file layer's reason.
    if (const bl::FileContent f = bl::readFile(QString::fromStdString(soubor), 0); !f)
        return TVysledekNacteni::ChybaSouboru(f.error);
    bl::ZipArchive zip;
    if (!zip.open(soubor, bl::ZipArchive::Mode::Read))
        return TVysledekNacteni::ChybaSouboru(zip.errorText());
    bl::FileContent dokument;
    if (std::optional<std::string> d = zip.read("doc.kml", NejvetsiDokument)) {
        dokument.ok = true;
        dokument.bytes = std::move(*d);
    } else if (!zip.contains("doc.kml")) {
        TVysledekNacteni bezDokumentu;
        bezDokumentu.Duvod = TDuvodCteni::BezZaznamu;
        return bezDokumentu;
    } else {
        dokument.error = zip.errorText();
    }
    zip.discard();
    return CtiObsah(dokument, cti);
}

TVysledekNacteni TGpx::NactiKmz(const std::string& soubor, const TVyskovaSluzba* vysky)
{
    return ctenibodu::CtiKmz(soubor, [&](std::string_view obsah) { return CtiKml(obsah, vysky); });
}
