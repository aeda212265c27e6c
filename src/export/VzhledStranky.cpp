/*
 * Keeps two independent groups of page settings in the saved state: the look in section "FHtml"
 * and the contents in "FExportHtml". In both, Nacti reads each key with a default and repairs
 * numbers out of range, while Uloz writes the same keys back, so the two lists of names must stay
 * equal. The itinerary columns and the order of sections are stored as strings of digits, and the
 * helpers between the two groups convert and check them. Saved values come back only through that
 * check.
 */
#include "export/VzhledStranky.h"

#include "platform/IniStore.h"

#include <algorithm>

namespace {

constexpr std::string_view SekceVzhledu = "FHtml";
constexpr std::string_view SekceVoleb = "FExportHtml";

std::uint32_t ctiBarvu(const bl::IniStore& ini, std::string_view klic, std::uint32_t vychozi)
{
    // The store holds signed integers, so the default goes in as int and the result comes back as
    // unsigned. The mask limits it to three bytes: a stored -1 gives 0xFFFFFF.
    return std::uint32_t(ini.readInt(SekceVzhledu, klic, int(vychozi))) & 0xFFFFFFu;
}

int vRozsahu(int v, int od, int do_) { return std::clamp(v, od, do_); }

}  // namespace

// The fallback is applied on use and not on loading, so the member stays empty, is saved empty,
// and the folder part of a path is still never blank.
std::string TVzhledStranky::SlozkaObrazku() const { return Adresar.empty() ? std::string("Obrazky") : Adresar; }

void TVzhledStranky::Nacti(const bl::IniStore& ini)
{
    const auto s = SekceVzhledu;
    // The numbers 1 to 4 in the keys mean heading, section, text and trip, in that order, for
    // fonts, sizes and colours alike.
    Nadpis.Font = ini.readString(s, "Font1", Nadpis.Font);
    Oddil.Font = ini.readString(s, "Font2", Oddil.Font);
    Text.Font = ini.readString(s, "Font3", Text.Font);
    Vylet.Font = ini.readString(s, "Font4", Vylet.Font);
    Kvalita = vRozsahu(ini.readInt(s, "KompreseJpg", Kvalita), 1, 100);
    Nadpis.Velikost = vRozsahu(ini.readInt(s, "Velikost1", Nadpis.Velikost), 1, 30);
    Oddil.Velikost = vRozsahu(ini.readInt(s, "Velikost2", Oddil.Velikost), 1, 30);
    Text.Velikost = vRozsahu(ini.readInt(s, "Velikost3", Text.Velikost), 1, 30);
    Vylet.Velikost = vRozsahu(ini.readInt(s, "Velikost4", Vylet.Velikost), 1, 30);
    NazevTrasy = ini.readBool(s, "NazevTrasy", NazevTrasy);
    NazvyCasti = ini.readBool(s, "NazvyCasti", NazvyCasti);
    Jpeg = ini.readBool(s, "Jpeg", Jpeg);
    StejnyNazev = ini.readBool(s, "StejnyNazev", StejnyNazev);
    Adresar = ini.readString(s, "Adresar", Adresar);
    Nadpis.Barva = ctiBarvu(ini, "Barva1", Nadpis.Barva);
    Oddil.Barva = ctiBarvu(ini, "Barva2", Oddil.Barva);
    Text.Barva = ctiBarvu(ini, "Barva3", Text.Barva);
    Vylet.Barva = ctiBarvu(ini, "Barva4", Vylet.Barva);
    // From here on most defaults are fixed numbers, not the current values: a missing key resets
    // the colour even in an object that was changed before. Barva1 to Barva4 above keep what they
    // had.
    BarvaPlochy = ctiBarvu(ini, "BarvaPlochy", 14088387);
    BarvaOhraniceni = ctiBarvu(ini, "BarvaOhraniceni", 0);
    BarvaPozadi = ctiBarvu(ini, "BarvaPozadi", 3244805);
    BarvaTabulek = ctiBarvu(ini, "BarvaTabulek", 14483198);
    BarvaHlavicek = ctiBarvu(ini, "BarvaHlavicek", 9498967);
    // Must come after BarvaPozadi was read, because a missing link colour takes that value. With
    // BarvaPozadi stored as 255 and no "Odkazy", links get 255 too; read earlier, they would take
    // the old background.
    Odkazy = ctiBarvu(ini, "Odkazy", BarvaPozadi);
    OdkazyVysvicene = ctiBarvu(ini, "OdkazyVysvicene", 0);
    OdkazyNavstivene = ctiBarvu(ini, "OdkazyNavstivene", BarvaPozadi);
    PevnaSirka = ini.readBool(s, "PevnaSirka", PevnaSirka);
    CentrovatPlochu = ini.readBool(s, "CentrovatPlochu", CentrovatPlochu);
    CentrovatObsah = ini.readBool(s, "CentrovatObsah", CentrovatObsah);
    SirkaPlochy = vRozsahu(ini.readInt(s, "SirkaPlochy", SirkaPlochy), 100, 10000);
}

void TVzhledStranky::Uloz(bl::IniStore& ini) const
{
    const auto s = SekceVzhledu;
    ini.writeString(s, "Font1", Nadpis.Font);
    ini.writeString(s, "Font2", Oddil.Font);
    ini.writeString(s, "Font3", Text.Font);
    ini.writeString(s, "Font4", Vylet.Font);
    ini.writeInt(s, "KompreseJpg", Kvalita);
    ini.writeInt(s, "Velikost1", Nadpis.Velikost);
    ini.writeInt(s, "Velikost2", Oddil.Velikost);
    ini.writeInt(s, "Velikost3", Text.Velikost);
    ini.writeInt(s, "Velikost4", Vylet.Velikost);
    ini.writeBool(s, "NazevTrasy", NazevTrasy);
    ini.writeBool(s, "NazvyCasti", NazvyCasti);
    ini.writeBool(s, "Jpeg", Jpeg);
    ini.writeBool(s, "StejnyNazev", StejnyNazev);
    ini.writeString(s, "Adresar", Adresar);
    // At most 0xFFFFFF after loading, so the colours fit an int without changing sign.
    ini.writeInt(s, "Barva1", int(Nadpis.Barva));
    ini.writeInt(s, "Barva2", int(Oddil.Barva));
    ini.writeInt(s, "Barva3", int(Text.Barva));
    ini.writeInt(s, "Barva4", int(Vylet.Barva));
    ini.writeInt(s, "BarvaPlochy", int(BarvaPlochy));
    ini.writeInt(s, "BarvaOhraniceni", int(BarvaOhraniceni));
    ini.writeInt(s, "BarvaPozadi", int(BarvaPozadi));
    ini.writeInt(s, "BarvaTabulek", int(BarvaTabulek));
    ini.writeInt(s, "BarvaHlavicek", int(BarvaHlavicek));
    // Once saved, the link colours are values of their own and no longer follow a later change of
    // BarvaPozadi.
    ini.writeInt(s, "Odkazy", int(Odkazy));
    ini.writeInt(s, "OdkazyVysvicene", int(OdkazyVysvicene));
    ini.writeInt(s, "OdkazyNavstivene", int(OdkazyNavstivene));
    ini.writeBool(s, "PevnaSirka", PevnaSirka);
    ini.writeBool(s, "CentrovatPlochu", CentrovatPlochu);
    ini.writeBool(s, "CentrovatObsah", CentrovatObsah);
    ini.writeInt(s, "SirkaPlochy", SirkaPlochy);
}

std::array<bool, PocetSloupcuItinerare> TVolbyStranky::VychoziSloupce()
{
    // Starts with every column off, so columns beyond the text below stay hidden.
    std::array<bool, PocetSloupcuItinerare> s{};
    // Fourteen digits, one per column from 0: columns 0, 1, 3 and 9 to 13 are shown. The array
    // must have at least that many entries, as the loop runs by the text's length.
    constexpr std::string_view Vychozi = "11010000011111";
    for (size_t i = 0; i < Vychozi.size(); ++i)
        s[i] = Vychozi[i] == '1';
    return s;
}

bool TVolbyStranky::JePlatnePoradi(std::string_view poradi)
{
    // The digits are the section numbers that napis switches on. The upper bound '5' is written
    // out, so a new section needs a change here as well as in the count.
    return poradi.size() == size_t(oddilstranky::Pocet) &&
           std::all_of(poradi.begin(), poradi.end(), [](char c) { return c >= '0' && c <= '5'; });
}

std::string TVolbyStranky::TextSloupcu(int pocet) const
{
    std::string s;
    // Stops at the smaller of the two limits. With columns 0, 1 and 3 on, a count of 4 gives
    // "1101"; a count of 0 or less gives an empty text.
    for (int i = 0; i < pocet && i < PocetSloupcuItinerare; ++i)
        s += SloupceItinerare[size_t(i)] ? '1' : '0';
    return s;
}

void TVolbyStranky::NastavSloupce(std::string_view text)
{
    // A shorter text sets only the columns it covers and an empty one changes nothing; surplus
    // characters are ignored. Any character but '1' hides the column.
    for (size_t i = 0; i < text.size() && i < SloupceItinerare.size(); ++i)
        SloupceItinerare[i] = text[i] == '1';
}

void TVolbyStranky::Nacti(const bl::IniStore& ini)
{
    const auto s = SekceVoleb;
    const auto velikost = [&](std::string_view klic, int v) {
        const int n = ini.readInt(s, klic, v);
        // Zero stays zero as "no size" and is not lifted to 100; 99 becomes 100 and a negative
        // number too.
        return n == 0 ? 0 : std::clamp(n, 100, 10000);
    };
    SirkaProfilu = velikost("SirkaProfilu", SirkaProfilu);
    VyskaProfilu = velikost("VyskaProfilu", VyskaProfilu);
    SirkaMapy = velikost("SirkaMapy", SirkaMapy);
    VyskaMapy = velikost("VyskaMapy", VyskaMapy);
    // The upper limit is 200 here, while the picture settings allow 300.
    OkrajMapy = std::clamp(ini.readInt(s, "OkrajMapy", OkrajMapy), 10, 200);
    Trasa = ini.readBool(s, "Trasa", Trasa);
    Mapa = ini.readBool(s, "Mapa", Mapa);
    Profil = ini.readBool(s, "Profil", Profil);
    Itinerar = ini.readBool(s, "Itinerar", Itinerar);
    Gpx = ini.readBool(s, "Gpx", Gpx);
    T = ini.readBool(s, "T", T);
    Kml = ini.readBool(s, "Kml", Kml);
    Plt = ini.readBool(s, "Plt", Plt);
    Statistika = ini.readBool(s, "Statistika", Statistika);
    AdresarUlozeni = ini.readString(s, "AdresarUlozeni", AdresarUlozeni);
    RocniCas = ini.readBool(s, "RocniCas", RocniCas);
    RocniVzdalenost = ini.readBool(s, "RocniVzdalenost", RocniVzdalenost);
    RocniNahoru = ini.readBool(s, "RocniNahoru", RocniNahoru);
    RocniDolu = ini.readBool(s, "RocniDolu", RocniDolu);
    // The default repeats the text in VychoziSloupce, so keep the two equal. A missing key
    // therefore brings back the default columns, not the current ones.
    NastavSloupce(ini.readString(s, "SloupceItinerare", "11010000011111"));
    const std::string poradi = ini.readString(s, "PoradiOddilu", VychoziPoradiOddilu);
    // A faulty order is replaced whole, not repaired: one letter among the digits is enough to
    // return to the default order.
    PoradiOddilu = JePlatnePoradi(poradi) ? poradi : std::string(VychoziPoradiOddilu);
}

void TVolbyStranky::Uloz(bl::IniStore& ini) const
{
    const auto s = SekceVoleb;
    ini.writeInt(s, "SirkaProfilu", SirkaProfilu);
    ini.writeInt(s, "VyskaProfilu", VyskaProfilu);
    ini.writeInt(s, "SirkaMapy", SirkaMapy);
    ini.writeInt(s, "VyskaMapy", VyskaMapy);
    ini.writeInt(s, "OkrajMapy", OkrajMapy);
    ini.writeBool(s, "Trasa", Trasa);
    ini.writeBool(s, "Mapa", Mapa);
    ini.writeBool(s, "Profil", Profil);
    ini.writeBool(s, "Itinerar", Itinerar);
    ini.writeBool(s, "Gpx", Gpx);
    ini.writeBool(s, "T", T);
    ini.writeBool(s, "Kml", Kml);
    ini.writeBool(s, "Plt", Plt);
    ini.writeBool(s, "Statistika", Statistika);
    ini.writeString(s, "AdresarUlozeni", AdresarUlozeni);
    ini.writeBool(s, "RocniCas", RocniCas);
    ini.writeBool(s, "RocniVzdalenost", RocniVzdalenost);
    ini.writeBool(s, "RocniNahoru", RocniNahoru);
    ini.writeBool(s, "RocniDolu", RocniDolu);
    ini.writeString(s, "SloupceItinerare", TextSloupcu());
    // The same check as on loading, so an order spoilt in memory is saved as the default and does
    // not reach the store.
    ini.writeString(s, "PoradiOddilu", JePlatnePoradi(PoradiOddilu) ? PoradiOddilu : std::string(VychoziPoradiOddilu));
}
