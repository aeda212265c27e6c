/*
 * Turns the outcome of reading a GPS file into a reason code and then into a text for the user. A
 * result starts as a clean read to the end. ChybaSouboru marks a failure of the file layer, while
 * Konec sorts what a reader found in bytes it did get. ZpravaCteni later maps the stored reason to
 * one message.
 */
#include "gps/VysledekNacteni.h"

#include <algorithm>

#include "language/TZpravy.h"
#include "model/Formaty.h"

namespace {

bool jePrazdny(std::string_view obsah)
{
    return std::all_of(obsah.begin(), obsah.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The line of the last byte that is not a line break.
int posledniRadek(std::string_view obsah)
{
    // Trailing breaks go first so that they do not count as a line of their own: "a\nb\n" gives 2,
    // not 3.
    while (!obsah.empty() && (obsah.back() == '\n' || obsah.back() == '\r'))
        obsah.remove_suffix(1);
    return 1 + int(std::count(obsah.begin(), obsah.end(), '\n'));
}

}  // namespace

TVysledekNacteni TVysledekNacteni::ChybaSouboru(std::string chyba)
{
    TVysledekNacteni v;
    v.Duvod = TDuvodCteni::Soubor;
    v.Chyba = std::move(chyba);
    return v;
}

TVysledekNacteni TVysledekNacteni::Konec(std::string_view obsah, bool nacteno, bool useknuto)
{
    TVysledekNacteni v;
    v.Nacteno = nacteno;
    // Blankness is tested before truncation, so a blank file is reported as empty even when its
    // root element never closed.
    if (!nacteno && jePrazdny(obsah)) {
        v.Duvod = TDuvodCteni::Prazdny;
    } else if (useknuto) {
        v.Duvod = TDuvodCteni::Useknuty;
        v.Radek = posledniRadek(obsah);
    } else if (!nacteno) {
        v.Duvod = TDuvodCteni::BezZaznamu;
    }
    return v;
}

std::string ZpravaCteni(const std::string& soubor, const TVysledekNacteni& v, bool kese)
{
    const auto& z = Zpravy().CteniGps;
    switch (v.Duvod) {
    case TDuvodCteni::Zadny:
        return {};
    case TDuvodCteni::Soubor: {
        // The file layer names the file in its text; the message names it once.
        std::string_view chyba = v.Chyba;
        const std::string predpona = soubor + ": ";
        if (chyba.substr(0, predpona.size()) == predpona)
            chyba.remove_prefix(predpona.size());
        // The text held nothing beyond the file name, so the general message is used.
        if (chyba.empty())
            return DoplnHodnoty(Zpravy().FGps.SouborNenacten, {soubor});
        return DoplnHodnoty(z.NelzeNacist, {soubor, chyba});
    }
    case TDuvodCteni::Pamet:
        return DoplnHodnoty(z.MaloPameti, {soubor});
    case TDuvodCteni::Prazdny:
        return DoplnHodnoty(z.Prazdny, {soubor});
    case TDuvodCteni::BezZaznamu:
        return DoplnHodnoty(kese ? z.BezKesi : z.BezZaznamu, {soubor});
    case TDuvodCteni::Useknuty:
        return DoplnHodnoty(v.Nacteno ? z.UseknutyCast : z.Useknuty, {soubor, std::to_string(v.Radek)});
    }
    return {};
}
