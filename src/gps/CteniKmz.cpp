// KMZ: a ZIP archive whose entry "doc.kml" is the document. The entry is
// read into memory; nothing is extracted to disk.
#include <QFileInfo>

#include "gps/CteniBodu.h"
#include "gps/TGpx.h"
#include "platform/ZipArchive.h"

namespace {

// Far more than any track file; a damaged archive may claim anything.
constexpr std::uint64_t NejvetsiDokument = 512ull * 1024 * 1024;

}  // namespace

bool TGpx::NactiKmz(const std::string& soubor, const TVyskovaSluzba* vysky)
{
    const QFileInfo info(QString::fromStdString(soubor));
    if (!info.exists() || !info.isFile())
        return false;
    bl::ZipArchive zip;
    if (!zip.open(soubor, bl::ZipArchive::Mode::Read))
        return false;
    const std::optional<std::string> dokument = zip.read("doc.kml", NejvetsiDokument);
    zip.discard();
    return ctenibodu::CtiObsah(dokument, [&](std::string_view obsah) { CtiKml(obsah, vysky); });
}
