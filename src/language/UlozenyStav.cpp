/*
 * Passes window state between its callers and the settings store, of which it keeps only a
 * reference, so the store must outlive it. Sizes alone are converted on the way, to and from 96
 * pixels per inch. Callers write their values and then call Uloz, which returns the result of the
 * store's save.
 */
#include "language/UlozenyStav.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/Dpi.h"
#include "platform/IniStore.h"
#include "platform/Numbers.h"

namespace {

// A hand-edited value may be of any size: the product must not overflow.
int omez(std::int64_t v)
{
    return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

}  // namespace

int TUlozenyStav::NaUlozene(int pixely, int ppi) { return omez(std::int64_t(pixely) * 96 / bl::validDpi(ppi)); }

// A round trip can lose a pixel to truncation: at 144 pixels per inch, 101 pixels are stored as 67
// and come back as 67 x 144 / 96 = 100.
int TUlozenyStav::ZUlozene(int hodnota, int ppi) { return omez(std::int64_t(hodnota) * bl::validDpi(ppi) / 96); }

int TUlozenyStav::Cislo(std::string_view sekce, std::string_view klic, int def) const
{
    return store_.readInt(sekce, klic, def);
}

bool TUlozenyStav::Logika(std::string_view sekce, std::string_view klic, bool def) const
{
    return store_.readBool(sekce, klic, def);
}

std::string TUlozenyStav::Text(std::string_view sekce, std::string_view klic, std::string_view def) const
{
    return store_.readString(sekce, klic, def);
}

bool TUlozenyStav::MaHodnotu(std::string_view sekce, std::string_view klic) const
{
    return store_.hasKey(sekce, klic);
}

int TUlozenyStav::Velikost(std::string_view sekce, std::string_view klic, int def, int ppi) const
{
    // The default is scaled like a stored value, so it has to be given for 96 pixels per inch, not
    // for the monitor.
    return ZUlozene(store_.readInt(sekce, klic, def), ppi);
}

void TUlozenyStav::ZapisCislo(std::string_view sekce, std::string_view klic, int hodnota)
{
    store_.writeInt(sekce, klic, hodnota);
}

void TUlozenyStav::ZapisLogiku(std::string_view sekce, std::string_view klic, bool hodnota)
{
    store_.writeBool(sekce, klic, hodnota);
}

void TUlozenyStav::ZapisText(std::string_view sekce, std::string_view klic, std::string_view hodnota)
{
    store_.writeString(sekce, klic, hodnota);
}

void TUlozenyStav::ZapisVelikost(std::string_view sekce, std::string_view klic, int pixely, int ppi)
{
    store_.writeInt(sekce, klic, NaUlozene(pixely, ppi));
}

bool TUlozenyStav::Uloz() { return store_.save(); }

std::vector<int> CislaOtevrenychMap(std::string_view text)
{
    std::vector<int> cisla;
    while (!text.empty()) {
        const size_t strednik = text.find(';');
        const std::string_view kus = text.substr(0, strednik);
        text = strednik == std::string_view::npos ? std::string_view() : text.substr(strednik + 1);
        // A sign or a space also drops the piece: "901;-5;;902" gives 901 and 902.
        if (kus.empty() || !std::all_of(kus.begin(), kus.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        // Digits alone may still fail to convert; such a piece is dropped without losing the
        // others.
        try {
            cisla.push_back(bl::parseInt(kus));
        } catch (const bl::ConversionError&) {
        }
    }
    return cisla;
}
