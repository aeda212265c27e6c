/*
 * Converts a trip between its fields and the tagged texts of the diary file, and formats it for
 * the trip list. NastavPolozku and Polozka are two switches over the same tags and have to change
 * together. Numbers that are not finite are refused on reading and replaced by 0 on writing.
 * Dopocitej derives a missing value from two others, and the functions on file names decide by the
 * extension what may be a track.
 */
#include "diary/TVylet.h"

#include <cmath>

#include "diary/CasDeniku.h"
#include "platform/Numbers.h"

namespace {

constexpr std::string_view PriponyStop[] = {".t", ".gpx", ".kml", ".kmz", ".plt"};

// A number the file may hold: "nan" and "inf" would poison every sum.
double Realne(std::string_view text)
{
    const double x = bl::parseFloat(text);
    if (!std::isfinite(x))
        throw bl::ConversionError(std::string(text));
    return x;
}

// What no reader would take back is written as 0.
std::string RealneNaText(double x) { return bl::formatFloat(std::isfinite(x) ? x : 0.0); }

std::string Bunka(double x, const char* jednotka)
{
    return x > 0 ? bl::formatFloat(x) + jednotka : std::string();
}

std::string BunkaCasu(double x, bool doba)
{
    // Written as a negation so that NaN gives an empty cell as well. A time of day of exactly
    // midnight is 0 and therefore also shows as empty.
    if (!(x > 0))
        return {};
    return doba ? denik::DobaNaText(x, false) : denik::CasDneNaText(x, false);
}

}  // namespace

std::string PriponaMalymi(std::string_view soubor)
{
    const size_t tecka = soubor.rfind('.');
    const size_t lomitko = soubor.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "a.b/c" has its dot at 1 and its slash at
    // 3, so there is no extension. Both kinds of slash count.
    if (tecka == std::string_view::npos || (lomitko != std::string_view::npos && tecka < lomitko))
        return {};
    std::string p(soubor.substr(tecka));
    // Changes ASCII letters only, independent of the locale; that is enough to compare with the
    // list of extensions.
    for (char& c : p)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return p;
}

bool JePriponaStopy(std::string_view soubor)
{
    const std::string p = PriponaMalymi(soubor);
    for (std::string_view q : PriponyStop)
        if (p == q)
            return true;
    return false;
}

bool JeNazevVArchivu(std::string_view nazev)
{
    size_t i = 0;
    while (i < nazev.size() && nazev[i] >= '0' && nazev[i] <= '9')
        ++i;
    // One to ten digits have to come first: "12.gpx" stops at 2 and leaves ".gpx". The rest must
    // equal an extension exactly, so no path separator can get through, and "12.GPX" is refused
    // because case is not folded here.
    if (i == 0 || i > 10)
        return false;
    const std::string_view pripona = nazev.substr(i);
    for (std::string_view q : PriponyStop)
        if (pripona == q)
            return true;
    return false;
}

TVylet::TVylet() : TVylet(denik::Ted()) {}

TVylet::TVylet(double datum) : Datum(datum) {}

void TVylet::NastavPolozku(int tag, std::string_view text)
{
    switch (tag) {
    case 0: Datum = denik::TextNaDatum(text); break;
    case 1: Nazev = text; break;
    case 2: Delka = Realne(text); break;
    case 3: PrumernaRychlost = Realne(text); break;
    case 4: {
        const int p = bl::parseInt(text);
        Pocasi = p >= 0 && p < PocetPocasi ? p : 0;
        break;
    }
    case 5: IdOblasti = bl::parseInt(text); break;
    case 6: IdTrasy = bl::parseInt(text); break;
    case 7: Poznamka = text; break;
    case 8: Soubor = text; break;
    case 9: Od = denik::TextNaCas(text); break;
    case 10: Do = denik::TextNaCas(text); break;
    case 11: {
        // The fraction is dropped first, so "3.7" reads as 3. The range is checked while the value
        // is still a double, because converting one too large for an int would be undefined.
        const double v = std::trunc(Realne(text));
        Vitr = v >= 0 && v < PocetVetru ? int(v) : 0;
        break;
    }
    case 12: MaxRychlost = Realne(text); break;
    case 13: Cas = denik::TextNaCas(text); break;
    case 14: NastVyska = Realne(text); break;
    case 15: SjetaVyska = Realne(text); break;
    case 16: Kadence = Realne(text); break;
    case 17: Energie = Realne(text); break;
    case 18: Kolo = text; break;
    case 19: PrumTep = Realne(text); break;
    case 20: MaxTep = Realne(text); break;
    // A refused name clears the field instead of leaving an earlier value in it.
    case 21: SouborVArchivu = JeNazevVArchivu(text) ? std::string(text) : std::string(); break;
    case 22: ID = bl::parseInt(text); break;
    case 23: CasNizkehoTepu = denik::TextNaCas(text); break;
    case 24: CasStrednihoTepu = denik::TextNaCas(text); break;
    case 25: CasVysokehoTepu = denik::TextNaCas(text); break;
    default: break;
    }
}

std::string TVylet::Polozka(int tag) const
{
    switch (tag) {
    case 0: return denik::DatumNaText(Datum);
    case 1: return Nazev;
    case 2: return RealneNaText(Delka);
    case 3: return RealneNaText(PrumernaRychlost);
    case 4: return bl::formatInt(Pocasi);
    case 5: return bl::formatInt(IdOblasti);
    case 6: return bl::formatInt(IdTrasy);
    case 7: return Poznamka;
    case 8: return Soubor;
    // Start and end are written as times of day, while the riding time and the zone times go
    // through the duration format, though NastavPolozku reads both kinds with the same function.
    case 9: return denik::CasDneNaText(Od);
    case 10: return denik::CasDneNaText(Do);
    case 11: return bl::formatInt(Vitr);
    case 12: return RealneNaText(MaxRychlost);
    case 13: return denik::DobaNaText(Cas);
    case 14: return RealneNaText(NastVyska);
    case 15: return RealneNaText(SjetaVyska);
    case 16: return RealneNaText(Kadence);
    case 17: return RealneNaText(Energie);
    case 18: return Kolo;
    case 19: return RealneNaText(PrumTep);
    case 20: return RealneNaText(MaxTep);
    case 21: return SouborVArchivu;
    case 22: return bl::formatInt(ID);
    case 23: return denik::DobaNaText(CasNizkehoTepu);
    case 24: return denik::DobaNaText(CasStrednihoTepu);
    case 25: return denik::DobaNaText(CasVysokehoTepu);
    default: return {};
    }
}

void TVylet::Dopocitej()
{
    // Times are fractions of a day, hence the factor 24: 60 km at 20 km/h gives 60 / (20 * 24) =
    // 0.125, three hours. Exactly 0 means missing, and each divisor is known to be above 0. The
    // chain fills at most one value; distance and speed are rounded to tenths, the time is not.
    const double d = Delka, v = PrumernaRychlost, t = Cas;
    if (t == 0 && d > 0 && v > 0)
        Cas = d / (v * 24);
    else if (t > 0 && d == 0 && v > 0)
        Delka = denik::ZaokrouhliNaDesetiny(v * t * 24);
    else if (t > 0 && d > 0 && v == 0)
        PrumernaRychlost = denik::ZaokrouhliNaDesetiny(d / (t * 24));
}

std::vector<std::string> TVylet::SloupceSeznamu() const
{
    // The position of a cell is its column number, which sorting and export rely on, so the two
    // empty cells have to stay in place. This order is not that of the file tags.
    return {denik::DatumNaText(Datum),
            Nazev,
            Poznamka,
            Bunka(Delka, " km"),
            {},  // weather and wind show pictures only
            {},
            BunkaCasu(Od, false),
            BunkaCasu(Do, false),
            Kolo,
            Bunka(PrumernaRychlost, " km/h"),
            Bunka(MaxRychlost, " km/h"),
            BunkaCasu(Cas, true),
            Bunka(NastVyska, " m"),
            Bunka(SjetaVyska, " m"),
            Bunka(Kadence, ""),
            Bunka(Energie, " kJ"),
            Bunka(PrumTep, " t/min"),
            Bunka(MaxTep, " t/min"),
            BunkaCasu(CasNizkehoTepu, true),
            BunkaCasu(CasStrednihoTepu, true),
            BunkaCasu(CasVysokehoTepu, true)};
}
