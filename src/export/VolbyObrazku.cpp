/*
 * Loads and saves the picture settings and turns them into one drawn picture. Nacti offers the
 * current member values as defaults and brings most numbers into range, and Uloz writes the same
 * keys, so a key renamed in one must be renamed in the other. VykresliObrazek copies the settings
 * into the option structures of profile and map and passes them with the borrowed data to the
 * drawing function for the wanted kind. Nothing is kept between two drawings.
 */
#include "export/VolbyObrazku.h"

#include "platform/IniStore.h"

#include <QFont>

#include <algorithm>

namespace {

constexpr std::string_view Sekce = "FExportObr";
// The index is the item number, with 0 for "auto". A new item needs PocetMeritekMapy raised as
// well: a larger count alone would fill the end with zeros, which read as "auto".
constexpr std::array<double, PocetMeritekMapy> MeritkaMapy = {
    0, 1000, 2000, 5000, 10000, 20000, 50000, 75000, 100000, 200000, 500000, 750000, 1000000};

// A size field's value: 0 (empty) or within its range.
int velikost(const bl::IniStore& ini, std::string_view klic, int v, int od, int do_)
{
    const int n = ini.readInt(Sekce, klic, v);
    // Zero must be let through before the clamp, which would turn an empty field into the minimum.
    // With a range of 100 to 10000, 50 gives 100 and 20000 gives 10000.
    return n == 0 ? 0 : std::clamp(n, od, do_);
}

int polozka(const bl::IniStore& ini, std::string_view klic, int v, int pocet)
{
    const int n = ini.readInt(Sekce, klic, v);
    // A bad index falls back to v instead of the nearest item: 12 in a list of 10 would otherwise
    // choose the last scale.
    return n >= 0 && n < pocet ? n : v;
}

}  // namespace

double MeritkoMapy(int polozka)
{
    // Item 3 gives 5000. An index outside the table gives 0, the same as "auto", and never reaches
    // the array.
    return polozka > 0 && polozka < PocetMeritekMapy ? MeritkaMapy[size_t(polozka)] : 0;
}

// 250 gives 2.5 and 50 gives 1.0. The clamp sits here because the member may hold a number outside
// the range.
double TVolbyObrazku::ZvetseniMapy() const { return std::clamp(RozsireniMapy, 100, 300) / 100.0; }
double TVolbyObrazku::ZvetseniProfilu() const { return std::clamp(RozsireniProfilu, 100, 300) / 100.0; }

void TVolbyObrazku::Nacti(const bl::IniStore& ini)
{
    SirkaProfilu = velikost(ini, "SirkaProfilu", SirkaProfilu, 100, 10000);
    VyskaProfilu = velikost(ini, "VyskaProfilu", VyskaProfilu, 100, 10000);
    MeritkoProfiluX = polozka(ini, "MeritkoProfiluX", MeritkoProfiluX, PocetMeritekProfilu);
    MeritkoProfiluY = polozka(ini, "MeritkoProfiluY", MeritkoProfiluY, PocetMeritekProfilu);
    SirkaMapy = velikost(ini, "SirkaMapy", SirkaMapy, 100, 10000);
    VyskaMapy = velikost(ini, "VyskaMapy", VyskaMapy, 100, 10000);
    OkrajMapy = std::clamp(ini.readInt(Sekce, "OkrajMapy", OkrajMapy), 10, 300);
    MeritkoMapy = polozka(ini, "MeritkoMapy", MeritkoMapy, PocetMeritekMapy);
    Kvalita = std::clamp(ini.readInt(Sekce, "KompreseJpg", Kvalita), 1, 100);
    // Anything but 2 counts as JPEG.
    FormatIndex = ini.readInt(Sekce, "FormatIndex", FormatIndex) == 2 ? 2 : 1;
    SirkaMapyProfilu = velikost(ini, "SirkaMapyProfilu", SirkaMapyProfilu, 200, 10000);
    VyskaMapyProfilu = velikost(ini, "VyskaMapyProfilu", VyskaMapyProfilu, 200, 10000);
    TloustkaMapyProfilu = velikost(ini, "TloustkaMapyProfilu", TloustkaMapyProfilu, 100, 10000);
    // Another number leaves no placement chosen.
    const int poloha = ini.readInt(Sekce, "Poloha", 1);
    // The range is checked before the cast, so no stored number can become a placement the
    // enumeration does not know.
    Poloha = poloha >= 1 && poloha <= 4 ? TPolohaProfilu(poloha) : TPolohaProfilu::Zadna;
    // Both percentages are taken as they are: a stored 500 is saved again as 500, yet draws at
    // 3.0.
    RozsireniMapy = ini.readInt(Sekce, "RozsireniMapy", RozsireniMapy);
    RozsireniProfilu = ini.readInt(Sekce, "RozsireniProfilu", RozsireniProfilu);
    AdresarUlozeni = ini.readString(Sekce, "AdresarUlozeni", AdresarUlozeni);
    SirkaStatistiky = velikost(ini, "SirkaStatistiky", SirkaStatistiky, 100, 10000);
    VyskaRadkuStatistiky = velikost(ini, "VyskaRadkuStatistiky", VyskaRadkuStatistiky, 10, 100);
    VelikostPismaStatistiky = std::clamp(ini.readInt(Sekce, "VelikostPismaStatistiky", VelikostPismaStatistiky), 1, 200);
    FontStatistiky = ini.readString(Sekce, "FontStatistiky", FontStatistiky);
    // Colours are stored as signed integers. The conversion to unsigned and the mask keep the
    // lower three bytes, so -1 reads as 0xFFFFFF.
    BarvaPismaStatistiky =
        std::uint32_t(ini.readInt(Sekce, "BarvaPismaStatistiky", int(BarvaPismaStatistiky))) & 0xFFFFFFu;
    BarvaPodkladuStatistiky =
        std::uint32_t(ini.readInt(Sekce, "BarvaPodkladuStatistiky", int(BarvaPodkladuStatistiky))) & 0xFFFFFFu;
}

void TVolbyObrazku::Uloz(bl::IniStore& ini) const
{
    ini.writeInt(Sekce, "SirkaProfilu", SirkaProfilu);
    ini.writeInt(Sekce, "VyskaProfilu", VyskaProfilu);
    ini.writeInt(Sekce, "MeritkoProfiluX", MeritkoProfiluX);
    ini.writeInt(Sekce, "MeritkoProfiluY", MeritkoProfiluY);
    ini.writeInt(Sekce, "SirkaMapy", SirkaMapy);
    ini.writeInt(Sekce, "VyskaMapy", VyskaMapy);
    ini.writeInt(Sekce, "OkrajMapy", OkrajMapy);
    ini.writeInt(Sekce, "MeritkoMapy", MeritkoMapy);
    // The member Kvalita is kept under a key of another name; Nacti uses the same one.
    ini.writeInt(Sekce, "KompreseJpg", Kvalita);
    ini.writeInt(Sekce, "FormatIndex", FormatIndex);
    ini.writeInt(Sekce, "SirkaMapyProfilu", SirkaMapyProfilu);
    ini.writeInt(Sekce, "VyskaMapyProfilu", VyskaMapyProfilu);
    ini.writeInt(Sekce, "TloustkaMapyProfilu", TloustkaMapyProfilu);
    // "No placement" has no stored form of its own: it is saved as 1 and the next load gives
    // placement 1.
    ini.writeInt(Sekce, "Poloha", Poloha == TPolohaProfilu::Zadna ? 1 : int(Poloha));
    ini.writeInt(Sekce, "RozsireniMapy", RozsireniMapy);
    ini.writeInt(Sekce, "RozsireniProfilu", RozsireniProfilu);
    ini.writeString(Sekce, "AdresarUlozeni", AdresarUlozeni);
    ini.writeInt(Sekce, "SirkaStatistiky", SirkaStatistiky);
    ini.writeInt(Sekce, "VyskaRadkuStatistiky", VyskaRadkuStatistiky);
    ini.writeInt(Sekce, "VelikostPismaStatistiky", VelikostPismaStatistiky);
    ini.writeString(Sekce, "FontStatistiky", FontStatistiky);
    ini.writeInt(Sekce, "BarvaPismaStatistiky", int(BarvaPismaStatistiky));
    ini.writeInt(Sekce, "BarvaPodkladuStatistiky", int(BarvaPodkladuStatistiky));
}

TObrazekTrasy VykresliObrazek(TDruhObrazku druh, const TPodkladyObrazku& p, const TVolbyObrazku& v)
{
    // The drawing functions take the settings by reference, so without them an empty picture is
    // returned for any kind.
    if (!p.Nastaveni)
        return {};
    const TFNast& n = *p.Nastaveni;
    // Profile and map options are both prepared before the switch, because the combined picture
    // needs the two.
    TVolbyProfilu profil;
    profil.Zvetseni = v.ZvetseniProfilu();
    profil.MeritkoX = v.MeritkoProfiluX;
    profil.MeritkoY = v.MeritkoProfiluY;
    // With a recorded track the profile follows the track; the speed case below sets the flag
    // whether or not one was given.
    profil.ZeStopy = p.Stopa != nullptr;
    profil.AdresaWebu = true;
    profil.Prizpusobit = true;
    TVolbyMapy mapa;
    mapa.Okraj = v.OkrajMapy;
    mapa.Zvetseni = v.ZvetseniMapy();
    // The free function turns the item number held in the member of the same name into the scale's
    // denominator.
    mapa.Meritko = MeritkoMapy(v.MeritkoMapy);
    mapa.Stopa = p.Stopa;
    switch (druh) {
    case TDruhObrazku::Profil:
        return ObrazekProfilu(p.Trasa, n, v.SirkaProfilu, v.VyskaProfilu, profil, p.Prubeh, 100);
    case TDruhObrazku::Rychlost:
        profil.Rychlost = true;
        profil.ZeStopy = true;
        return ObrazekProfilu(p.RychlostniTrasa, n, v.SirkaRychlostnihoProfilu, v.VyskaRychlostnihoProfilu, profil,
                              p.Prubeh, 100);
    case TDruhObrazku::Mapa:
        return ObrazekMapy(p.Oblast, p.Stat, p.Trasa, n, v.SirkaMapy, v.VyskaMapy, mapa, p.Prubeh);
    case TDruhObrazku::MapaAProfil:
        return ObrazekMapyAProfilu(p.Oblast, p.Stat, p.Trasa, n, v.SirkaMapyProfilu, v.VyskaMapyProfilu,
                                   v.TloustkaMapyProfilu, v.Poloha, mapa, profil, p.Prubeh);
    case TDruhObrazku::Statistika: {
        // This picture needs only the table, no route or region.
        if (!p.Statistika)
            return {};
        QFont pismo(QString::fromStdString(v.FontStatistiky));
        // Qt accepts only sizes above 0, and the options may have been filled without the clamp in
        // Nacti.
        pismo.setPointSize(std::max(1, v.VelikostPismaStatistiky));
        return ObrazekStatistiky(*p.Statistika, v.SirkaStatistiky, v.VyskaRadkuStatistiky, pismo,
                                 v.BarvaPodkladuStatistiky, v.BarvaPismaStatistiky);
    }
    }
    // Reached only by a value outside the enumeration, or the compiler would miss a return.
    return {};
}
