/*
 * Reads route headers in two stages: the decoder feeds a collecting receiver, and the finished
 * headers move into the list only after the whole file has been decoded.
 */
#include "routes/THlavickaTrasy.h"

#include <QString>

#include "language/TZpravy.h"
#include "model/Dekoder.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"

namespace {

// Holds one open record at a time: NovyZaznam must come before Polozka, which dereferences it, and
// KonecZaznamu moves it away.
class TCtecHlavicek : public kodovani::TPrijemcePolozek {
public:
    void NovyZaznam(int) { rozpracovana = std::make_unique<THlavickaTrasy>(); }
    void Polozka(int, int tag, std::string_view h)
    {
        THlavickaTrasy& t = *rozpracovana;
        // The tags are those TTrasa::UlozZaznam writes; 3 to 6, with the chain of places and
        // paths, are passed over.
        switch (tag) {
        case 0: t.ID = bl::parseInt(h); break;
        case 1: t.Nazev = h; break;
        case 2: t.Delka = bl::parseFloat(h); break;
        case 7: t.SoucetStoupani = bl::parseFloat(h); break;
        case 8: t.SoucetKlesani = bl::parseFloat(h); break;
        default: break;
        }
    }
    // A record cut off by the end of the file is not a route.
    bool KonecZaznamu(int)
    {
        hlavicky.push_back(std::move(rozpracovana));
        return true;
    }

    std::unique_ptr<THlavickaTrasy> rozpracovana;
    std::vector<std::unique_ptr<THlavickaTrasy>> hlavicky;
};

}  // namespace

void THlavickyTras::NactiZeSouboru(const std::string& soubor)
{
    const bl::FileContent obsah = bl::readFile(QString::fromStdString(soubor));
    if (!obsah)
        return;
    TCtecHlavicek ctec;
    try {
        kodovani::Dekoduj(obsah.bytes, ctec, {kodovani::TRamec::Trasy});
    } catch (const std::exception& e) {
        bl::showMessage(TextChyby(e), bl::MessageKind::Error);
        return;
    }
    // Earlier headers stay, so reading the same file twice lists its routes twice.
    for (auto& h : ctec.hlavicky)
        Pridej(std::move(h));
}
