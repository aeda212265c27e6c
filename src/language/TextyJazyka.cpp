/*
 * Moves texts between a language file and the program's two sets of them, the name tables and the
 * messages. Name tables are read and written through proKazdouTabulku, with each text's index as
 * its key; messages go through the key list of TZpravy. Reading fills every entry, from the file
 * or else from the built-in text. Writing changes only the object in memory, so the caller has to
 * save it.
 */
#include "language/TextyJazyka.h"

#include "language/TJazykovySoubor.h"
#include "language/TZpravy.h"
#include "model/TNazvyKonstant.h"
#include "platform/Cp1250.h"

#include <array>

namespace {

// A section missing from the file is appended when its first name is written, so this order is
// also the order of newly added sections.
constexpr std::array<std::string_view, 22> Sekce = {
    "NazevStatistiky",     "NazevTistenehoSloupce", "NazevTypuMista",       "NazevPolohySvu",
    "NazevTypuCesty",      "NazevZnaceniPesi",      "NazevZnaceniCyklo",    "NazevZnaceniLyze",
    "NazevSpecialniCesty", "NazevTypuEntity",       "NazevPlosneEntity",    "NazevLinioveEntity",
    "NazevNarocnostiTrasy", "NazevTypuTrasy",       "NazevPocasi",          "NazevVetru",
    "NazevOddiluHtml",     "NazevMesice",           "NazevGrafuStatistiky", "NazevZapisuPolohy",
    "NazevTypuProfilu",    "NazevDruhuDat",
};

// The vocabulary's tables in the file's order, paired with the same tables
// of the built-in texts.
template <typename Nazvy, typename Fn>
void proKazdouTabulku(Nazvy& nazvy, Fn&& fn)
{
    static const TNazvyKonstant vestavene = VychoziNazvyKonstant();
    const auto cilove = nazvy.Tabulky();
    // The index i is used for both lists, so they must have their tables in the same order.
    const auto zdrojove = vestavene.Tabulky();
    for (std::string_view sekce : Sekce)
        for (size_t i = 0; i < cilove.size(); ++i)
            if (cilove[i].Sekce == sekce)
                fn(sekce, cilove[i].Texty, zdrojove[i].Texty);
}

}  // namespace

std::span<const std::string_view> SekceNazvu()
{
    return Sekce;
}

// Passes the text through Windows-1250 and back, so that a UTF-16 file gives the same range of
// characters as an 8-bit one. Pure ASCII is the same in both encodings and skips the trip.
std::string OsmibitovyText(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return bl::cp1250::toUtf8(bl::cp1250::fromUtf8(text));
    return std::string(text);
}

void NactiNazvy(const TJazykovySoubor& soubor, TNazvyKonstant& nazvy)
{
    const bool utf16 = soubor.JeUtf16();
    proKazdouTabulku(nazvy, [&](std::string_view sekce, auto texty, auto vestavene) {
        for (size_t i = 0; i < texty.size(); ++i) {
            // The keys are plain decimal indexes from "0".
            const auto h = soubor.Najdi(sekce, std::to_string(i));
            // A missing key takes the built-in text, so nothing of a language loaded earlier
            // remains in the table.
            texty[i] = !h ? vestavene[i] : utf16 ? OsmibitovyText(*h) : std::string(*h);
        }
    });
}

// Adds only the names the file lacks and leaves a translator's texts alone, unlike ZapisZpravy,
// which overwrites existing keys.
void ZapisNazvy(TJazykovySoubor& soubor, const TNazvyKonstant& nazvy)
{
    proKazdouTabulku(nazvy, [&](std::string_view sekce, auto texty, auto) {
        for (size_t i = 0; i < texty.size(); ++i) {
            const std::string klic = std::to_string(i);
            if (!soubor.Obsahuje(sekce, klic))
                soubor.Zapis(sekce, klic, texty[i]);
        }
    });
}

void NactiZpravy(const TJazykovySoubor& soubor, TZpravy& zpravy)
{
    const bool utf16 = soubor.JeUtf16();
    for (const TZpravy::TKlic& k : TZpravy::Klice()) {
        const auto h = soubor.Najdi(k.Sekce, k.Klic);
        if (!h)
            zpravy.Text(k) = k.Vestaveny;
        else
            zpravy.Text(k) = utf16 ? OsmibitovyText(*h) : std::string(*h);
    }
}

void ZapisZpravy(TJazykovySoubor& soubor, const TZpravy& zpravy,
                 const std::function<bool(std::string_view, std::string_view)>& vynechat)
{
    // A key is left out when vynechat returns true for it; with an empty function all keys are
    // written.
    for (const TZpravy::TKlic& k : TZpravy::Klice())
        if (!vynechat || !vynechat(k.Sekce, k.Klic))
            soubor.Zapis(k.Sekce, k.Klic, zpravy.Text(k));
}
