// OziExplorer files: the route as a track (PLT, version 2.1) and places as
// waypoints (WPT, version 1.1). Fixed-width numbers as Ozi writes them.
#include <string>

#include "gps/ExportTrasy.h"
#include "gps/Soubory.h"
#include "gps/TrasaProExport.h"
#include "model/Formaty.h"
#include "model/TBody.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/Numbers.h"
#include "routes/TTrasa.h"

namespace {

constexpr std::string_view Konec = "\r\n";

// The header lines, each ended by CR LF.
std::string radky(std::initializer_list<std::string> texty)
{
    std::string o;
    for (const std::string& t : texty) {
        o += t;
        o += Konec;
    }
    return o;
}

}  // namespace

std::string TextPlt(const TTrasa& trasa)
{
    const TTrasaProExport t(trasa);
    std::string body;
    int pocet = 0;
    const auto bod = [&](double x, double y, double vyska) {
        body += BodPlt(x, y, pocet == 0, vyska);
        ++pocet;
    };
    if (t.pocetMist() > 0 && t.misto(0))
        bod(t.misto(0)->X, t.misto(0)->Y, t.misto(0)->Vyska);
    for (size_t k = 0; k < t.pocetCest(); ++k) {
        if (!t.usekExistuje(k))
            continue;
        // Shape points carry no height of their own.
        t.projdiTvar(k, [&](const TBod& b) { bod(b.X, b.Y, 0); });
        const TUzel* cil = t.misto(k + 1);
        bod(cil->X, cil->Y, cil->Vyska);
    }
    return HlavickaPlt(pocet) + body;
}

bool ExportujPlt(const TTrasa& trasa, const std::string& soubor)
{
    try {
        return UlozCelySoubor(SPriponou(soubor, ".plt"), TextPlt(trasa));
    } catch (const std::exception&) {
        return false;
    }
}

std::string TextWpt(const TUkazateleNaUzly& mista)
{
    std::string o = radky({"OziExplorer Waypoint File Version 1.1", "WGS 84", "Reserved 2", "Reserved 3"});
    int cislo = 0;
    for (const TUzel* u : mista) {
        if (!u)
            continue;
        ++cislo;
        const std::string popis = u->Nazev.empty() ? "ID" + std::to_string(u->ID) : u->Nazev;
        // Right-aligned in 4 characters; from 10000 on the number is longer,
        // never cut (a cut one would repeat: 1000 and 10000 both "1000").
        std::string r = std::to_string(cislo);
        if (r.size() < 4)
            r.insert(0, 4 - r.size(), ' ');
        r += ',';
        r += TextProOzi(u->NazevNeboId(), 14, false);
        r += ',';
        r += FormatujStupneOzi(u->Y);
        r += ',';
        r += FormatujStupneOzi(u->X);
        // date, symbol, status, map display format, colours
        r += ",,0,1,3,0,65535,";
        r += TextProOziKratky(popis);
        // pointer direction, Garmin display format, proximity
        r += ",0,0,0,";
        r += VyskaOzi(u->Vyska);
        // font size, font style, symbol size
        r += ",6,0,17";
        o += bl::cp1250::fromUtf8(r);
        o += Konec;
    }
    return o;
}

bool UlozMistaDoWpt(const TUkazateleNaUzly& mista, const std::string& soubor)
{
    try {
        return UlozCelySoubor(SPriponou(soubor, ".wpt"), TextWpt(mista));
    } catch (const std::exception&) {
        return false;
    }
}
