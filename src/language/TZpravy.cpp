/*
 * Holds the message tables and says which one is in force. Zpravy reads an atomic pointer without
 * a lock, while NastavZpravy copies the given table, stores the copy and then switches the pointer
 * to it. The other functions build texts from the table in force at the moment of the call.
 */
#include "language/TZpravy.h"

#include "model/TextyKrokuItinerare.h"
#include "platform/Numbers.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/MessageService.h"

namespace {

// The list is included with macros that turn each message into a row: both names as text, the
// built-in text, and a function without captures that returns the member. The rows therefore keep
// the list's order.
constexpr TZpravy::TKlic VsechnyKlice[] = {
#define BL_SEKCE(s)
#define BL_ZPRAVA(s, k, t) {#s, #k, t, [](TZpravy& z) -> std::string& { return z.s.k; }},
#define BL_KONEC_SEKCE(s)
#include "language/Zpravy.inc"
#undef BL_SEKCE
#undef BL_ZPRAVA
#undef BL_KONEC_SEKCE
};

// Every table ever installed stays alive, so references never dangle; a
// table is a few kilobytes and one is added per change of language.
struct Tabulky {
    std::mutex zamek;
    std::vector<std::unique_ptr<const TZpravy>> vsechny;
    std::atomic<const TZpravy*> platna{nullptr};

    Tabulky()
    {
        // A default table carries the built-in texts, so platna is never null once the constructor
        // ends.
        vsechny.push_back(std::make_unique<const TZpravy>());
        platna = vsechny.back().get();
    }
};

Tabulky& tabulky()
{
    static Tabulky t;
    return t;
}

}  // namespace

std::span<const TZpravy::TKlic> TZpravy::Klice()
{
    return VsechnyKlice;
}

const TZpravy& Zpravy()
{
    return *tabulky().platna.load(std::memory_order_acquire);
}

std::string TextChyby(const std::exception& e)
{
    if (const auto* c = dynamic_cast<const bl::ConversionError*>(&e)) {
        std::string text = Zpravy().Soubory.ChybnaHodnota;
        // Only the first "#" is replaced; a text without one is returned unchanged.
        if (const size_t kde = text.find('#'); kde != std::string::npos)
            text.replace(kde, 1, c->text());
        return text;
    }
    return Zpravy().Form1.NeocekavanaChyba;
}

void NastavZpravy(const TZpravy& zpravy)
{
    Tabulky& t = tabulky();
    std::lock_guard lock(t.zamek);
    // The vector owns pointers, so its growth does not move the tables themselves.
    t.vsechny.push_back(std::make_unique<const TZpravy>(zpravy));
    // The release pairs with the acquire in Zpravy: a thread that sees the new pointer also sees
    // the table filled.
    t.platna.store(t.vsechny.back().get(), std::memory_order_release);
}

void OhlasChybuPrace(const std::string& duvod)
{
    const std::string& text = Zpravy().Form1.NeocekavanaChyba;
    bl::showMessage(duvod.empty() ? text : text + " (" + duvod + ")", bl::MessageKind::Error);
}

TTextyKrokuItinerare TextyKrokuItinerare()
{
    const auto& z = Zpravy().Itinerar;
    return {z.ZmenaTypuCesty, z.ZacatekZnaceni, z.KonecZnaceni};
}
