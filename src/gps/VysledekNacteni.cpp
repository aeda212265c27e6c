#include "gps/VysledekNacteni.h"

#include <algorithm>
#include <initializer_list>

#include "language/TZpravy.h"

namespace {

// Each "#" of the text, in order, by the next value; a "#" inside a value
// is the value's own (a file may be named "trasa #2.gpx").
std::string doplnHodnoty(std::string_view text, std::initializer_list<std::string_view> hodnoty)
{
    std::string out;
    auto dalsi = hodnoty.begin();
    for (const char c : text) {
        if (c == '#' && dalsi != hodnoty.end())
            out += *dalsi++;
        else
            out += c;
    }
    return out;
}

bool jePrazdny(std::string_view obsah)
{
    return std::all_of(obsah.begin(), obsah.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The line of the last byte that is not a line break.
int posledniRadek(std::string_view obsah)
{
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
        if (chyba.empty())
            return doplnHodnoty(Zpravy().FGps.SouborNenacten, {soubor});
        return doplnHodnoty(z.NelzeNacist, {soubor, chyba});
    }
    case TDuvodCteni::Pamet:
        return doplnHodnoty(z.MaloPameti, {soubor});
    case TDuvodCteni::Prazdny:
        return doplnHodnoty(z.Prazdny, {soubor});
    case TDuvodCteni::BezZaznamu:
        return doplnHodnoty(kese ? z.BezKesi : z.BezZaznamu, {soubor});
    case TDuvodCteni::Useknuty:
        return doplnHodnoty(v.Nacteno ? z.UseknutyCast : z.Useknuty, {soubor, std::to_string(v.Radek)});
    }
    return {};
}
