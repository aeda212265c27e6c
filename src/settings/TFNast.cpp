/*
 * Loads the program's settings from an INI store into TFNast, writes them back, and derives values
 * such as page addresses and the preference in force. Nacti reads section by section through
 * Ctecka, which replaces or clamps unusable values, then repairs the riding parameters and finally
 * moves an old map folder. Uloz mirrors it through Zapisovac and ends with one save of the store.
 * Column widths are read by Nacti but written only by UlozSirkySloupcu. A key added to one
 * direction needs its counterpart in the other, with the same section and name.
 */
#include "settings/TFNast.h"

#include "model/Formaty.h"
#include "model/Slozky.h"
#include "platform/IniStore.h"
#include "platform/Numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

// Starts as null, so it must be assigned before anything dereferences it.
TFNast* FNast = nullptr;

namespace {

constexpr int MaxBarva = 0xFFFFFF;
// Upper limit for a column width read from the store; larger numbers are clamped to it.
constexpr int MaxSirkaSloupce = 200;

// One section of the store, read with defaults. A value that is missing or
// not a number gives the default; out-of-range numbers are held to range.
class Ctecka {
public:
    // Holds the store by reference but copies the section name, so only the store has to outlive
    // the reader.
    Ctecka(const bl::IniStore& store, std::string_view sekce) : store_(store), sekce_(sekce) {}

    // The base of the integer, flag and colour readers. It returns nothing both for a missing key
    // and for text that is no usable number, which lets each caller apply its own default in one
    // place.
    std::optional<int> cislo(std::string_view klic) const
    {
        if (!store_.hasKey(sekce_, klic))
            return std::nullopt;
        try {
            return bl::parseInt(store_.readString(sekce_, klic));
        } catch (const bl::ConversionError&) {
            return std::nullopt;
        } catch (const std::out_of_range&) {
            return std::nullopt;
        }
    }

    bool logika(std::string_view klic, bool def) const
    {
        const auto v = cislo(klic);
        // Any number other than 0 counts as true, so 2 and -1 switch a flag on just as 1 does.
        return v ? *v != 0 : def;
    }

    // For quantities, where the nearest bound is still sensible: with limits 1 and 30 a stored 99
    // becomes 30 and 0 becomes 1. Only a missing or unreadable value gives `def`.
    int rozsah(std::string_view klic, int def, int od, int po) const
    {
        const auto v = cislo(klic);
        return v ? std::clamp(*v, od, po) : def;
    }

    // An index into a table: a value outside it gives the default.
    int vycet(std::string_view klic, int def, int od, int po) const
    {
        // Clamping would pick another entry that the user never chose: with limits 0..6 a stored 9
        // would turn into 6.
        const auto v = cislo(klic);
        return v && *v >= od && *v <= po ? *v : def;
    }

    // Uses the rule for indexes, because clamping a damaged colour would produce an unrelated one,
    // such as white for everything too large.
    TBarva barva(std::string_view klic, TBarva def) const { return vycet(klic, def, 0, MaxBarva); }

    // A scale: only finite values above 0 are usable.
    double kladne(std::string_view klic, double def) const
    {
        if (!store_.hasKey(sekce_, klic))
            return def;
        try {
            const double v = bl::parseFloat(store_.readString(sekce_, klic));
            // Infinity passes the test against 0, so the finite check is needed as well; NaN fails
            // both.
            return std::isfinite(v) && v > 0 ? v : def;
        } catch (const bl::ConversionError&) {
            return def;
        } catch (const std::out_of_range&) {
            return def;
        }
    }

    std::string text(std::string_view klic, std::string_view def) const
    {
        // A key with a blank value counts as present and gives an empty text. Callers that cannot
        // use an empty one test for it afterwards, as with the font name, the language and the map
        // folder.
        return store_.hasKey(sekce_, klic) ? store_.readString(sekce_, klic) : std::string(def);
    }

    // Flag i = (character i is '1'); flags beyond the text are false.
    template <size_t N>
    void pole(std::string_view klic, std::string_view def, std::array<bool, N>& pole) const
    {
        // Clears flags left from an earlier load before the text is applied.
        pole.fill(false);
        TextNaPole(text(klic, def), pole.data(), int(N));
    }

    // Leaves p.Styl as it was: the style is neither read here nor written by Zapisovac::pismo.
    void pismo(TPismo& p) const
    {
        const TPismo vychozi;
        p.Velikost = rozsah("FontVelikost", vychozi.Velikost, 1, 200);
        p.Nazev = text("FontNazev", vychozi.Nazev);
        if (p.Nazev.empty())
            p.Nazev = vychozi.Nazev;
        p.Barva = barva("FontBarva", vychozi.Barva);
    }

private:
    const bl::IniStore& store_;
    std::string sekce_;
};

// Counterpart of Ctecka for one section. It does no range checks and does not save; the caller
// finishes with store.save().
class Zapisovac {
public:
    Zapisovac(bl::IniStore& store, std::string_view sekce) : store_(store), sekce_(sekce) {}
    void logika(std::string_view klic, bool v) { store_.writeBool(sekce_, klic, v); }
    void cislo(std::string_view klic, int v) { store_.writeInt(sekce_, klic, v); }
    void text(std::string_view klic, std::string_view v) { store_.writeString(sekce_, klic, v); }
    // Stored as text so that Ctecka::kladne can parse it again.
    void realne(std::string_view klic, double v) { text(klic, bl::formatFloat(v)); }
    void pismo(const TPismo& p)
    {
        cislo("FontVelikost", p.Velikost);
        text("FontNazev", p.Nazev);
        cislo("FontBarva", p.Barva);
    }

private:
    bl::IniStore& store_;
    std::string sekce_;
};

// Keys of the riding-time parameters; `rychlost`: a speed, which must stay
// above zero.
struct ParametrRychlosti {
    const char* klic;
    double TParametryRychlosti::*pole;
    bool rychlost;
};
// Nacti, Uloz and OpravParametry all loop over this table, so a parameter listed here is loaded,
// saved and repaired without further code. The parameters marked false may be zero, which means no
// effect of that kind.
constexpr ParametrRychlosti ParametryRychlosti[] = {
    {"PoRovine", &TParametryRychlosti::PoRovine, true},
    {"Zpomaleni", &TParametryRychlosti::Zpomaleni, false},
    {"MinRychlost", &TParametryRychlosti::MinRychlost, true},
    {"Zrychleni", &TParametryRychlosti::Zrychleni, false},
    {"MaxRychlost", &TParametryRychlosti::MaxRychlost, true},
    {"VlivUnavy", &TParametryRychlosti::VlivUnavy, false},
    {"VlivTerenu", &TParametryRychlosti::VlivTerenu, false},
};

// The store holds these parameters as whole hundredths: 1.25 is written as 125 and Nacti divides
// it by 100 again. Finer digits are lost, so 1.234 comes back as 1.23.
int naSetiny(double v)
{
    return int(bl::roundHalfAway(v * 100));
}

// A language is a file name in the languages folder, never a path.
bool platnyJazyk(const std::string& jazyk)
{
    // "." and ".." contain no separator but still name folders, so they are excluded separately.
    // Both kinds of slash are refused on every platform.
    return !jazyk.empty() && jazyk != "." && jazyk != ".." &&
           jazyk.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::array<bool, TFNast::PocetSloupcu> TFNast::VychoziSloupce()
{
    std::array<bool, PocetSloupcu> a{};
    // Character i is the default of column i, so columns 4 and 5 start hidden. The text must have
    // at least PocetSloupcu characters, since the loop indexes it without a check.
    const std::string_view t = "11110011111111111000000";
    for (int i = 0; i < PocetSloupcu; ++i)
        a[i] = t[i] == '1';
    return a;
}

std::array<int, TFNast::PocetSloupcu> TFNast::VychoziSirky()
{
    std::array<int, PocetSloupcu> a;
    // The array has no initial values until this fill. -1 is also the lowest width Nacti accepts.
    a.fill(-1);
    return a;
}

std::array<bool, TFNast::PocetTypu> TFNast::VychoziTypy()
{
    std::array<bool, PocetTypu> a{};
    // Switches on types 3, 4, 5, 9 and 10. The loop runs over the text, so any slot beyond its 12
    // characters stays false. Nacti repeats the same text as its default for "Typ"; change both
    // together.
    const std::string_view t = "000111000110";
    for (size_t i = 0; i < t.size(); ++i)
        a[i] = t[i] == '1';
    return a;
}

std::array<bool, TFNast::PocetTypu> TFNast::VychoziZnaceni()
{
    std::array<bool, PocetTypu> a{};
    // Only the first 12 slots are set, matching the twelve ones that Nacti uses as the default for
    // "Znaceni".
    for (int i = 0; i < 12; ++i)
        a[i] = true;
    return a;
}

std::string TFNast::VychoziSlozkaMap()
{
    return SlozkaMapUzivatele();
}

std::string TFNast::SlozkaSLomitkem(std::string slozka)
{
    // An empty name stays empty: adding the slash would turn it into the root folder, and Nacti
    // would no longer notice that the value is missing.
    if (!slozka.empty() && slozka.back() != '/')
        slozka += '/';
    return slozka;
}

int TFNast::PouzitaPreference() const
{
    // A forced preference only hides the user's own one, which stays in Preference and is what
    // Uloz writes.
    return PreferenceVynucena ? VynucenaPreference : Preference;
}

int TFNast::PouzitaSilaPreference() const
{
    // Forcing raises a weak setting to MinSilaVynucene but never lowers a stronger one chosen by
    // the user.
    return PreferenceVynucena ? std::max(SilaPreference, MinSilaVynucene) : SilaPreference;
}

void TFNast::NastavPreferenci(int preference, int sila)
{
    // Confirming the forced values unchanged is not a choice by the user, so nothing is stored and
    // the forcing goes on. With Preference 2 and a forced 5, passing 5 and the strength in use
    // keeps the 2; passing 4 stores 4 and ends the forcing.
    if (PreferenceVynucena && preference == PouzitaPreference() && sila == PouzitaSilaPreference())
        return;
    // The same limits as in Nacti, so a stored choice is read back unchanged.
    Preference = std::clamp(preference, 0, 6);
    SilaPreference = std::clamp(sila, 1, 9);
    PreferenceVynucena = false;
}

// Returns true only when SlozkaMap has really changed. On every other way out the setting is left
// as it was.
bool TFNast::PresunStarouSlozkuMap(const std::vector<std::string>& stareSlozky,
                                   const std::string& nova)
{
    if (SlozkaMap.empty() || nova.empty() || SlozkaMap == nova)
        return false;
    // The comparison is by exact text, so an old folder has to be given with its trailing slash,
    // as SlozkaMap has after Nacti. Empty entries are skipped. A folder the user picked himself
    // matches none and is left alone.
    const bool stara = std::any_of(stareSlozky.begin(), stareSlozky.end(),
                                   [&](const std::string& s) { return !s.empty() && s == SlozkaMap; });
    if (!stara)
        return false;

    const QString cil = QString::fromStdString(nova);
    // mkpath also succeeds when the folder already exists, so a repeated attempt gets past this
    // point.
    if (!QDir().mkpath(cil))
        return false;
    // Only files missing in the new folder are copied: a map there may be
    // newer than the old installation's. When a copy fails the setting keeps
    // the old folder, whose maps are still complete, and the next start tries
    // again.
    bool vse = true;
    // Takes the files directly in the folder, hidden ones included, but does not descend into
    // subfolders.
    const QFileInfoList soubory = QDir(QString::fromStdString(SlozkaMap))
                                      .entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : soubory) {
        const QString kam = QDir(cil).filePath(f.fileName());
        // This also makes a retry cheap: files copied in an earlier, incomplete attempt are passed
        // over.
        if (QFileInfo::exists(kam))
            continue;
        // One failure does not end the loop; the remaining files are still copied, which leaves
        // less for the next attempt.
        if (!QFile::copy(f.absoluteFilePath(), kam))
            vse = false;
    }
    if (!vse)
        return false;
    // Switched only after every copy has succeeded. The old files stay where they are, and the new
    // value reaches the store with the next Uloz.
    SlozkaMap = nova;
    return true;
}

void TFNast::Nacti()
{
    Nacti(bl::settingsStore());
}

void TFNast::Nacti(const bl::IniStore& store)
{
    // Fallbacks come from a fresh object, not from the current members, so loading again resets a
    // setting whose key has disappeared.
    const TFNast v;  // defaults

    {
        const Ctecka r(store, "Profil");
        AutoX = r.logika("AutoX", v.AutoX);
        AutoY = r.logika("AutoY", v.AutoY);
        MinY = r.logika("MinY", v.MinY);
        MaxY = r.logika("MaxY", v.MaxY);
        // Handled as a whole number in the store; Uloz rounds the value accordingly.
        HodnotaMinY = r.rozsah("HodnotaMinY", int(v.HodnotaMinY), -20000, 20000);
        HodnotaMaxY = r.rozsah("HodnotaMaxY", int(v.HodnotaMaxY), -20000, 20000);
        PomerX = r.kladne("PomerX", v.PomerX);
        PomerY = r.kladne("PomerY", v.PomerY);
        MrizkaX = r.logika("MrizkaX", v.MrizkaX);
        MrizkaY = r.logika("MrizkaY", v.MrizkaY);
        PoznMist = r.logika("PoznMist", v.PoznMist);
        PoznCest = r.logika("PoznCest", v.PoznCest);
        // This key and several others, such as "Bublina" and "Media", also occur in section
        // "Mapa"; the section decides which member is meant.
        PesiZnaceniProfil = r.logika("PesiZnaceni", v.PesiZnaceniProfil);
        CykloZnaceniProfil = r.logika("CykloZnaceni", v.CykloZnaceniProfil);
        CyklisteVitaniProfil = r.logika("CyklisteVitani", v.CyklisteVitaniProfil);
        TypCesty = r.logika("TypCesty", v.TypCesty);
        TypMista = r.logika("TypMista", v.TypMista);
        Nazev = r.logika("Nazev", v.Nazev);
        BublinaProfil = r.logika("Bublina", v.BublinaProfil);
        MediaProfil = r.logika("Media", v.MediaProfil);
        Nebe = r.logika("Nebe", v.Nebe);
        Zeme = r.logika("Zeme", v.Zeme);
        Krivka = r.logika("Krivka", v.Krivka);
        PodkladNazvuProfil = r.logika("PodkladNazvu", v.PodkladNazvuProfil);
        BarevnyPrechodNebe = r.logika("BarevnyPrechodNebe", v.BarevnyPrechodNebe);
        BarevnyPrechodZeme = r.logika("BarevnyPrechodZeme", v.BarevnyPrechodZeme);
        BarvaZeme1 = r.barva("BarvaZeme1", v.BarvaZeme1);
        BarvaZeme2 = r.barva("BarvaZeme2", v.BarvaZeme2);
        BarvaNebe1 = r.barva("BarvaNebe1", v.BarvaNebe1);
        BarvaNebe2 = r.barva("BarvaNebe2", v.BarvaNebe2);
        // The fallback is the sky colour just read, not the built-in one, so this must stay below
        // BarvaNebe1. With BarvaNebe1=255 and no BarvaPodkladu the background becomes 255.
        BarvaPodkladu = r.barva("BarvaPodkladu", BarvaNebe1);
        BarvaMrizek = r.barva("BarvaMrizek", v.BarvaMrizek);
        BarvaOs = r.barva("BarvaOs", v.BarvaOs);
        BarvaKrivky = r.barva("BarvaKrivky", v.BarvaKrivky);
        BarvaPodkladuNazvuProfil = r.barva("BarvaPodkladuNazvu", v.BarvaPodkladuNazvuProfil);
        r.pismo(FontProfilu);
    }
    {
        const Ctecka r(store, "Mapa");
        PesiZnaceniMapa = r.logika("PesiZnaceni", v.PesiZnaceniMapa);
        CykloZnaceniMapa = r.logika("CykloZnaceni", v.CykloZnaceniMapa);
        CyklisteVitaniMapa = r.logika("CyklisteVitani", v.CyklisteVitaniMapa);
        TuristickeZnamky = r.logika("TuristickeZnamky", v.TuristickeZnamky);
        BarvaTrasy = r.barva("BarvaTrasy", v.BarvaTrasy);
        SirkaTrasy = r.rozsah("SirkaTrasy", v.SirkaTrasy, 1, 30);
        BarvaStopy = r.barva("BarvaStopy", v.BarvaStopy);
        SirkaStopy = r.rozsah("SirkaStopy", v.SirkaStopy, 1, 30);
        BarvaBodu = r.barva("BarvaBodu", v.BarvaBodu);
        SirkaBodu = r.rozsah("SirkaBodu", v.SirkaBodu, 1, 30);
        BarvaMista = r.barva("BarvaMista", v.BarvaMista);
        BarvaPodkladuNazvuMapa = r.barva("BarvaPodkladuNazvu", v.BarvaPodkladuNazvuMapa);
        PodkladNazvuMapa = r.logika("PodkladNazvu", v.PodkladNazvuMapa);
        OznacovatNazvy = r.logika("OznacovatNazvy", v.OznacovatNazvy);
        r.pismo(FontMapy);
        BublinaMapa = r.logika("Bublina", v.BublinaMapa);
        Meritko = r.logika("Meritko", v.Meritko);
        CislaTras = r.logika("CislaTras", v.CislaTras);
        StartTrasy = r.logika("StartTrasy", v.StartTrasy);
        StartStopy = r.logika("StartStopy", v.StartStopy);
        // Unlike the line widths above, 0 is a permitted value here.
        StoupaniCest = r.rozsah("StoupaniCest", v.StoupaniCest, 0, 30);
        MediaMapa = r.logika("Media", v.MediaMapa);
        PosuvneListy = r.logika("PosuvneListy", v.PosuvneListy);
        Detail = r.rozsah("Detail", v.Detail, 1, 5);
        Antialiasing = r.logika("Antialiasing", v.Antialiasing);
    }
    {
        const Ctecka r(store, "Itinerar");
        // The reader expects its default as text, so the default flags are converted first.
        r.pole("Sloupec", PoleNaText(v.Sloupec.data(), PocetSloupcu), Sloupec);
        for (int i = 0; i < PocetSloupcu; ++i) {
            // -1 is the design width; nothing below it means more.
            SirkaSloupce[i] = r.rozsah("SirkaSloupce" + std::to_string(i), v.SirkaSloupce[i], -1,
                                       MaxSirkaSloupce);
        }
        Nepojmenovane = r.logika("Nepojmenovane", v.Nepojmenovane);
        AutoNazev = r.logika("AutoNazev", v.AutoNazev);
    }
    {
        const Ctecka r(store, "Trasa");
        // These twelve-character defaults repeat VychoziTypy and, on the next line,
        // VychoziZnaceni.
        r.pole("Typ", "000111000110", Typ);
        r.pole("Znaceni", "111111111111", Znaceni);
        Okamzite = r.logika("Okamzite", v.Okamzite);
        PouzeZnaceneCesty = r.logika("PouzeZnaceneCesty", v.PouzeZnaceneCesty);
        Preference = r.vycet("Preference", v.Preference, 0, 6);
        Zakaz = r.logika("Zakaz", v.Zakaz);
        SilaPreference = r.rozsah("SilaPreference", v.SilaPreference, 1, 9);
    }
    {
        const Ctecka r(store, "Rychlost");
        for (const ParametrRychlosti& p : ParametryRychlosti) {
            // Converts hundredths back: 125 gives 1.25. The divisor has to be a floating-point
            // number, as integer division would drop the decimals. The default is already in real
            // units and is not divided.
            const auto s = r.cislo(p.klic);
            Rychlost.*p.pole = s ? *s / 100.0 : v.Rychlost.*p.pole;
        }
        // Runs once the whole set is loaded and catches what the integer reader lets through, such
        // as a stored speed of 0.
        Rychlost = OpravParametry(Rychlost);
    }
    {
        const Ctecka r(store, "Prostredi");
        Jazyk = r.text("Jazyk", v.Jazyk);
        // Checked after reading, because a hand-edited value could be blank or contain a path.
        if (!platnyJazyk(Jazyk))
            Jazyk = v.Jazyk;
        OtevreniOblasti = r.logika("OtevreniOblasti", v.OtevreniOblasti);
        OtevreniDeniku = r.logika("OtevreniDeniku", v.OtevreniDeniku);
        ZalohovatOblast = r.logika("ZalohovatOblast", v.ZalohovatOblast);
        ZalohovatTrasy = r.logika("ZalohovatTrasy", v.ZalohovatTrasy);
        UplneSeznamy = r.logika("UplneSeznamy", v.UplneSeznamy);
        UkladatReport = r.logika("UkladatReport", v.UkladatReport);
        ZapisPolohy = r.vycet("ZapisPolohy", v.ZapisPolohy, 0, 2);
        // The slash comes before the emptiness test, which works because SlozkaSLomitkem keeps an
        // empty text empty. The normalised form is also what the folder comparison at the end
        // relies on.
        SlozkaMap = SlozkaSLomitkem(r.text("SlozkaMap", v.SlozkaMap));
        if (SlozkaMap.empty())
            SlozkaMap = v.SlozkaMap;
        AdresaVyskoveSluzby = r.text("AdresaVyskoveSluzby", v.AdresaVyskoveSluzby);
        KlicVyskoveSluzby = r.text("KlicVyskoveSluzby", v.KlicVyskoveSluzby);
        CASoubor = r.text("CASoubor", v.CASoubor);
        AdresaMapovehoServeru = r.text("AdresaMapovehoServeru", v.AdresaMapovehoServeru);
        StrankaWebu = r.text("StrankaWebu", v.StrankaWebu);
        AdresaDeniku = r.text("AdresaDeniku", v.AdresaDeniku);
        StrankaVydavatele = r.text("StrankaVydavatele", v.StrankaVydavatele);
        EmailAutora = r.text("EmailAutora", v.EmailAutora);
        JmenoSpravce = r.text("JmenoSpravce", v.JmenoSpravce);
        EmailSpravce = r.text("EmailSpravce", v.EmailSpravce);
    }

    // Has to come after SlozkaMap is read. The result can be ignored: on failure the setting still
    // points to the old folder, and the next load tries again.
    PresunStarouSlozkuMap({SlozkaMapVsechUzivatelu(), SlozkaOblasti()}, v.SlozkaMap);
}

bool TFNast::Uloz()
{
    return Uloz(bl::settingsStore());
}

// Fills the sections in the store first and saves once at the end, so the returned flag speaks for
// the whole set.
bool TFNast::Uloz(bl::IniStore& store) const
{
    {
        Zapisovac w(store, "Profil");
        w.logika("AutoX", AutoX);
        w.logika("AutoY", AutoY);
        w.logika("MinY", MinY);
        w.logika("MaxY", MaxY);
        // The key holds an integer, so a limit with decimals is rounded, halves away from zero:
        // 250.5 is written as 251.
        w.cislo("HodnotaMinY", int(bl::roundHalfAway(HodnotaMinY)));
        w.cislo("HodnotaMaxY", int(bl::roundHalfAway(HodnotaMaxY)));
        w.realne("PomerX", PomerX);
        w.realne("PomerY", PomerY);
        w.logika("MrizkaX", MrizkaX);
        w.logika("MrizkaY", MrizkaY);
        w.logika("PoznMist", PoznMist);
        w.logika("PoznCest", PoznCest);
        w.logika("PesiZnaceni", PesiZnaceniProfil);
        w.logika("CykloZnaceni", CykloZnaceniProfil);
        w.logika("CyklisteVitani", CyklisteVitaniProfil);
        w.logika("TypCesty", TypCesty);
        w.logika("TypMista", TypMista);
        w.logika("Nazev", Nazev);
        w.logika("Bublina", BublinaProfil);
        w.logika("Media", MediaProfil);
        w.logika("Nebe", Nebe);
        w.logika("Zeme", Zeme);
        w.logika("Krivka", Krivka);
        w.logika("PodkladNazvu", PodkladNazvuProfil);
        w.logika("BarevnyPrechodNebe", BarevnyPrechodNebe);
        w.logika("BarevnyPrechodZeme", BarevnyPrechodZeme);
        w.cislo("BarvaZeme1", BarvaZeme1);
        w.cislo("BarvaZeme2", BarvaZeme2);
        w.cislo("BarvaNebe1", BarvaNebe1);
        w.cislo("BarvaNebe2", BarvaNebe2);
        w.cislo("BarvaPodkladu", BarvaPodkladu);
        w.cislo("BarvaMrizek", BarvaMrizek);
        w.cislo("BarvaOs", BarvaOs);
        w.cislo("BarvaKrivky", BarvaKrivky);
        w.cislo("BarvaPodkladuNazvu", BarvaPodkladuNazvuProfil);
        w.pismo(FontProfilu);
    }
    {
        Zapisovac w(store, "Mapa");
        w.logika("PesiZnaceni", PesiZnaceniMapa);
        w.logika("CykloZnaceni", CykloZnaceniMapa);
        w.logika("CyklisteVitani", CyklisteVitaniMapa);
        w.logika("TuristickeZnamky", TuristickeZnamky);
        w.cislo("BarvaTrasy", BarvaTrasy);
        w.cislo("SirkaTrasy", SirkaTrasy);
        w.cislo("BarvaStopy", BarvaStopy);
        w.cislo("SirkaStopy", SirkaStopy);
        w.cislo("BarvaBodu", BarvaBodu);
        w.cislo("SirkaBodu", SirkaBodu);
        w.cislo("BarvaMista", BarvaMista);
        w.cislo("BarvaPodkladuNazvu", BarvaPodkladuNazvuMapa);
        w.logika("PodkladNazvu", PodkladNazvuMapa);
        w.logika("OznacovatNazvy", OznacovatNazvy);
        w.pismo(FontMapy);
        w.logika("Bublina", BublinaMapa);
        w.logika("Meritko", Meritko);
        w.logika("CislaTras", CislaTras);
        w.logika("StartTrasy", StartTrasy);
        w.logika("StartStopy", StartStopy);
        w.cislo("StoupaniCest", StoupaniCest);
        w.logika("Media", MediaMapa);
        w.logika("PosuvneListy", PosuvneListy);
        w.cislo("Detail", Detail);
        w.logika("Antialiasing", Antialiasing);
    }
    {
        Zapisovac w(store, "Itinerar");
        // The widths of these columns are left out on purpose of this section; UlozSirkySloupcu
        // writes them.
        w.text("Sloupec", PoleNaText(Sloupec.data(), PocetSloupcu));
        w.logika("Nepojmenovane", Nepojmenovane);
        w.logika("AutoNazev", AutoNazev);
    }
    {
        // The user's own preference: a forced one is never written.
        Zapisovac w(store, "Trasa");
        w.text("Typ", PoleNaText(Typ.data(), PocetTypu));
        w.text("Znaceni", PoleNaText(Znaceni.data(), PocetTypu));
        w.logika("Okamzite", Okamzite);
        w.logika("PouzeZnaceneCesty", PouzeZnaceneCesty);
        // Writes the members themselves, not PouzitaPreference() and PouzitaSilaPreference(),
        // which may return forced values.
        w.cislo("Preference", Preference);
        w.logika("Zakaz", Zakaz);
        w.cislo("SilaPreference", SilaPreference);
    }
    {
        Zapisovac w(store, "Rychlost");
        for (const ParametrRychlosti& p : ParametryRychlosti)
            w.cislo(p.klic, naSetiny(Rychlost.*p.pole));
    }
    {
        Zapisovac w(store, "Prostredi");
        w.text("Jazyk", Jazyk);
        w.logika("OtevreniOblasti", OtevreniOblasti);
        w.logika("OtevreniDeniku", OtevreniDeniku);
        w.logika("ZalohovatOblast", ZalohovatOblast);
        w.logika("ZalohovatTrasy", ZalohovatTrasy);
        w.logika("UplneSeznamy", UplneSeznamy);
        w.logika("UkladatReport", UkladatReport);
        w.cislo("ZapisPolohy", ZapisPolohy);
        w.text("SlozkaMap", SlozkaMap);
        w.text("AdresaVyskoveSluzby", AdresaVyskoveSluzby);
        w.text("KlicVyskoveSluzby", KlicVyskoveSluzby);
        w.text("CASoubor", CASoubor);
        w.text("AdresaMapovehoServeru", AdresaMapovehoServeru);
        w.text("StrankaWebu", StrankaWebu);
        w.text("AdresaDeniku", AdresaDeniku);
        w.text("StrankaVydavatele", StrankaVydavatele);
        w.text("EmailAutora", EmailAutora);
        w.text("JmenoSpravce", JmenoSpravce);
        w.text("EmailSpravce", EmailSpravce);
    }
    return store.save();
}

// Joins base and path with exactly one slash between them: " host/a " and "//b" give "host/a/b".
// An empty path gives the base with a closing slash.
std::string TFNast::NaAdrese(const std::string& zaklad, std::string_view cesta)
{
    // Blanks around a hand-edited value are not part of the address.
    const size_t od = zaklad.find_first_not_of(" \t");
    // A base that is empty or only blanks gives an empty result whatever the path is, so the
    // caller can recognise an address that is not set.
    if (od == std::string::npos)
        return {};
    // The second search cannot fail, because a non-blank character was found above. With od = 1
    // and the last such character at 6 the length is 6.
    std::string adresa = zaklad.substr(od, zaklad.find_last_not_of(" \t") + 1 - od);
    if (adresa.back() != '/')
        adresa += '/';
    while (!cesta.empty() && cesta.front() == '/')
        cesta.remove_prefix(1);
    return adresa.append(cesta);
}

std::string TFNast::StrankaOblasti(const std::string& soubor) const
{
    // Encoding keeps characters of the file name from being read as part of the query: "a&b"
    // becomes "a%26b" instead of starting another parameter.
    const QByteArray cislo = QUrl::toPercentEncoding(QString::fromStdString(soubor));
    return NaWebu("index.php?stranka=oblast&id=" + cislo.toStdString());
}

bool TFNast::UlozSirkySloupcu()
{
    return UlozSirkySloupcu(bl::settingsStore());
}

// Writes only the widths, so they can be stored without also writing other settings changed in
// memory.
bool TFNast::UlozSirkySloupcu(bl::IniStore& store) const
{
    Zapisovac w(store, "Itinerar");
    for (int i = 0; i < PocetSloupcu; ++i)
        w.cislo("SirkaSloupce" + std::to_string(i), SirkaSloupce[i]);
    return store.save();
}

// Works on a copy and replaces single fields, so one bad value does not cost the user the others.
TParametryRychlosti OpravParametry(const TParametryRychlosti& p)
{
    const TParametryRychlosti vychozi;
    TParametryRychlosti r = p;
    for (const ParametrRychlosti& k : ParametryRychlosti) {
        const double x = r.*k.pole;
        // NaN is unusable in any field, zero or less only in a speed: a MinRychlost of 0 gets its
        // default while a Zpomaleni of 0 stays.
        if (std::isnan(x) || (k.rychlost && !(x > 0)))
            r.*k.pole = vychozi.*k.pole;
    }
    return r;
}
