/*
 * Tests that the program settings survive the trip through an ini store and that bad stored values
 * are brought into range. Helpers load a TFNast from a text or a file; nastavVse fills one with
 * non-default values and rozdilnaPole names the fields in which two differ, so a lost key shows by
 * name. Other tests cover a forced route preference that must stay out of the file, the copy of an
 * old maps folder, and web addresses built from configured bases. The maps folder checks depend on
 * XDG environment variables, and one test changes XDG_DATA_DIRS and puts it back.
 */
#include "settings/TFNast.h"

#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "settings/Adresy.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Names of the stored fields in which a and b differ. Every stored field is
// listed here, so a field that the loader or the writer forgets shows up.
std::vector<std::string> rozdilnaPole(const TFNast& a, const TFNast& b)
{
    std::vector<std::string> r;
// Compares member f of both objects and records its spelling as the name, which also works for
// nested members such as FontProfilu.Nazev. Arrays are compared whole, so Sloupec counts once
// however many columns differ.
#define POLE(f) \
    if (!(a.f == b.f)) \
        r.push_back(#f);
    // Profil
    POLE(AutoX) POLE(AutoY) POLE(PomerX) POLE(PomerY) POLE(MrizkaX) POLE(MrizkaY)
    POLE(PoznMist) POLE(PoznCest) POLE(PesiZnaceniProfil) POLE(CykloZnaceniProfil)
    POLE(TypCesty) POLE(TypMista) POLE(Nazev) POLE(Nebe) POLE(Zeme) POLE(Krivka)
    POLE(PodkladNazvuProfil) POLE(BarevnyPrechodZeme) POLE(BarevnyPrechodNebe)
    POLE(BarvaZeme1) POLE(BarvaZeme2) POLE(BarvaNebe1) POLE(BarvaNebe2) POLE(BarvaPodkladu)
    POLE(BarvaMrizek) POLE(BarvaOs) POLE(BarvaKrivky) POLE(BarvaPodkladuNazvuProfil)
    POLE(MinY) POLE(MaxY) POLE(FontProfilu.Nazev) POLE(FontProfilu.Velikost)
    POLE(FontProfilu.Barva) POLE(HodnotaMinY) POLE(HodnotaMaxY) POLE(CyklisteVitaniProfil)
    POLE(BublinaProfil) POLE(MediaProfil)
    // Mapa
    POLE(PesiZnaceniMapa) POLE(CykloZnaceniMapa) POLE(BarvaTrasy) POLE(BarvaStopy)
    POLE(BarvaBodu) POLE(BarvaMista) POLE(BarvaPodkladuNazvuMapa) POLE(PodkladNazvuMapa)
    POLE(OznacovatNazvy) POLE(SirkaTrasy) POLE(SirkaStopy) POLE(SirkaBodu)
    POLE(FontMapy.Nazev) POLE(FontMapy.Velikost) POLE(FontMapy.Barva) POLE(BublinaMapa)
    POLE(Meritko) POLE(CislaTras) POLE(CyklisteVitaniMapa) POLE(TuristickeZnamky)
    POLE(StartTrasy) POLE(StartStopy) POLE(StoupaniCest) POLE(MediaMapa) POLE(PosuvneListy)
    POLE(Detail) POLE(Antialiasing)
    // Itinerar
    POLE(Sloupec) POLE(Nepojmenovane) POLE(AutoNazev) POLE(SirkaSloupce)
    // Trasa
    POLE(SilaPreference) POLE(Typ) POLE(Znaceni) POLE(Zakaz) POLE(Okamzite)
    POLE(PouzeZnaceneCesty) POLE(Preference)
    // Rychlost
    POLE(Rychlost.PoRovine) POLE(Rychlost.Zpomaleni) POLE(Rychlost.MinRychlost)
    POLE(Rychlost.Zrychleni) POLE(Rychlost.MaxRychlost) POLE(Rychlost.VlivUnavy)
    POLE(Rychlost.VlivTerenu)
    // Prostredi
    POLE(Jazyk) POLE(OtevreniOblasti) POLE(OtevreniDeniku) POLE(ZalohovatOblast)
    POLE(ZalohovatTrasy) POLE(UplneSeznamy) POLE(UkladatReport) POLE(ZapisPolohy)
    POLE(SlozkaMap) POLE(AdresaVyskoveSluzby) POLE(KlicVyskoveSluzby) POLE(CASoubor)
    POLE(AdresaMapovehoServeru) POLE(StrankaWebu) POLE(AdresaDeniku) POLE(StrankaVydavatele)
    POLE(EmailAutora) POLE(JmenoSpravce) POLE(EmailSpravce)
#undef POLE
    return r;
}
// The list above has 38 Profil, 27 Mapa, 4 Itinerar, 7 Trasa, 7 Rychlost and 19 Prostredi entries.
// A new stored field needs a POLE entry, a value in nastavVse and one more here, or the round-trip
// test no longer covers it.
constexpr size_t PocetUlozenychPoli = 102;

// Every stored field away from its default, each colour and number distinct.
void nastavVse(TFNast& n)
{
    // The values must also lie inside the ranges the loader enforces, or they would come back
    // changed. Several sit right on a limit: SilaPreference 9, Preference 6, Detail 5 and
    // SirkaStopy 1.
    n.AutoX = true; n.AutoY = false; n.PomerX = 0.035; n.PomerY = 2.5;
    n.MrizkaX = false; n.MrizkaY = false; n.PoznMist = false; n.PoznCest = false;
    n.PesiZnaceniProfil = false; n.CykloZnaceniProfil = false; n.TypCesty = false;
    n.TypMista = true; n.Nazev = false; n.Nebe = false; n.Zeme = false; n.Krivka = true;
    n.PodkladNazvuProfil = true; n.BarevnyPrechodZeme = false; n.BarevnyPrechodNebe = false;
    // Distinct numbers expose a mixed-up key: a loader that read BarvaZeme2 from the key of
    // BarvaZeme1 would get 1 instead of 2.
    n.BarvaZeme1 = 1; n.BarvaZeme2 = 2; n.BarvaNebe1 = 3; n.BarvaNebe2 = 4; n.BarvaPodkladu = 5;
    n.BarvaMrizek = 6; n.BarvaOs = 7; n.BarvaKrivky = 8; n.BarvaPodkladuNazvuProfil = 9;
    n.MinY = true; n.MaxY = true;
    n.FontProfilu = {"DejaVu Sans", 12, 0x123456, 0};
    n.HodnotaMinY = -50; n.HodnotaMaxY = 1600;
    n.CyklisteVitaniProfil = false; n.BublinaProfil = false; n.MediaProfil = false;

    n.PesiZnaceniMapa = false; n.CykloZnaceniMapa = false;
    n.BarvaTrasy = 10; n.BarvaStopy = 11; n.BarvaBodu = 12; n.BarvaMista = 13;
    n.BarvaPodkladuNazvuMapa = 14; n.PodkladNazvuMapa = false; n.OznacovatNazvy = true;
    n.SirkaTrasy = 30; n.SirkaStopy = 1; n.SirkaBodu = 7;
    n.FontMapy = {"Liberation Sans", 8, 0xFFFFFF, 0};
    n.BublinaMapa = false; n.Meritko = false; n.CislaTras = false; n.CyklisteVitaniMapa = false;
    n.TuristickeZnamky = false; n.StartTrasy = false; n.StartStopy = false; n.StoupaniCest = 0;
    n.MediaMapa = false; n.PosuvneListy = true; n.Detail = 5; n.Antialiasing = true;

    for (auto& s : n.Sloupec)
        s = !s;  // includes column 22
    n.Nepojmenovane = false; n.AutoNazev = false;
    // A loaded width is capped at 200, so the step must keep the last column below that. A step of
    // 9 would give 10 + 9 * 22 = 208 and fail the round trip.
    for (int i = 0; i < TFNast::PocetSloupcu; ++i)
        n.SirkaSloupce[i] = 10 + 8 * i;  // up to 186 for column 22

    n.SilaPreference = 9;
    for (auto& t : n.Typ)
        t = !t;
    // By default the first 12 flags are on. Clearing them and setting index 29 tests the far end
    // of the list: a string cut short on saving would lose the one flag that is set.
    n.Znaceni.fill(false);
    n.Znaceni[29] = true;
    n.Zakaz = false; n.Okamzite = false; n.PouzeZnaceneCesty = false; n.Preference = 6;

    n.Rychlost = {35, 1.2, 11, 0.4, 75, 30, 60};

    n.Jazyk = "English"; n.OtevreniOblasti = false; n.OtevreniDeniku = true;
    n.ZalohovatOblast = false; n.ZalohovatTrasy = false; n.UplneSeznamy = false;
    // SlozkaMap ends in a slash because the loader adds a missing one, and a value without it
    // would not compare equal after loading. The accented letters check that non-ASCII text comes
    // through the file unchanged.
    n.UkladatReport = false; n.ZapisPolohy = 0; n.SlozkaMap = "/srv/mapy čeština/";
    n.AdresaVyskoveSluzby = "https://vysky.example"; n.KlicVyskoveSluzby = "klíč-123";
    n.CASoubor = "/etc/bralinovka/ca.pem";
    n.AdresaMapovehoServeru = "http://mapy.example/server/"; n.StrankaWebu = "https://web.example/";
    n.AdresaDeniku = "https://denik.example"; n.StrankaVydavatele = "https://vydavatel.example/";
    n.EmailAutora = "autor@web.example";
    n.JmenoSpravce = "Jan Mapař"; n.EmailSpravce = "mapar@mapy.example";
}

QString iniPath(const QString& slozka)
{
    return bltest::freshDir(slozka) + "/Bralinovka.ini";
}

TFNast nactiZ(const QString& path)
{
    // Opens a store of its own on the path, so the values come from the file and not from the
    // memory of the store that wrote them.
    bl::IniStore store(path);
    TFNast n;
    n.Nacti(store);
    return n;
}

TFNast nactiText(const std::string& text)
{
    bl::IniStore store(bltest::freshDir("settings-text") + "/x.ini");
    store.parse(text);
    TFNast n;
    n.Nacti(store);
    return n;
}

}  // namespace

TEST(TFNast, EmptyStoreGivesTheDefaults)
{
    // Equality with TFNast() shows that loading and construction agree, but both could be wrong in
    // the same way. The table and strings below therefore pin the actual values.
    const TFNast n = nactiText("");
    EXPECT_TRUE(n == TFNast()) << ::testing::PrintToString(rozdilnaPole(n, TFNast()));

    struct Pripad {
        const char* pole;
        // Held as double so that flags, whole numbers, colours and ratios fit one table; a flag
        // becomes 0 or 1.
        double skutecna, ocekavana;
    };
    const Pripad pripady[] = {
        {"AutoY", double(n.AutoY), 1}, {"PomerX", n.PomerX, 0.02}, {"PomerY", n.PomerY, 2},
        {"BarvaZeme1", double(n.BarvaZeme1), 2463329}, {"BarvaNebe1", double(n.BarvaNebe1), 13530880},
        {"BarvaPodkladu", double(n.BarvaPodkladu), 13530880}, {"BarvaMrizek", double(n.BarvaMrizek), 16764563},
        {"FontProfilu.Velikost", double(n.FontProfilu.Velikost), 10}, {"HodnotaMaxY", n.HodnotaMaxY, 1000},
        {"BarvaTrasy", double(n.BarvaTrasy), 33023}, {"BarvaStopy", double(n.BarvaStopy), 7445239},
        {"BarvaMista", double(n.BarvaMista), 16711935}, {"SirkaTrasy", double(n.SirkaTrasy), 20},
        {"SirkaBodu", double(n.SirkaBodu), 15}, {"StoupaniCest", double(n.StoupaniCest), 15},
        {"Detail", double(n.Detail), 3}, {"Antialiasing", double(n.Antialiasing), 0},
        {"Nepojmenovane", double(n.Nepojmenovane), 1}, {"SilaPreference", double(n.SilaPreference), 5},
        {"Preference", double(n.Preference), 0}, {"PoRovine", n.Rychlost.PoRovine, 25},
        {"MaxRychlost", n.Rychlost.MaxRychlost, 50}, {"VlivTerenu", n.Rychlost.VlivTerenu, 30},
        {"VlivUnavy", n.Rychlost.VlivUnavy, 0}, {"ZapisPolohy", double(n.ZapisPolohy), 2},
        {"OtevreniDeniku", double(n.OtevreniDeniku), 0},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(p.skutecna, p.ocekavana) << p.pole;
    EXPECT_EQ(n.FontProfilu.Nazev, "Calibri");
    EXPECT_EQ(n.FontMapy.Nazev, "Calibri");
    EXPECT_EQ(n.Jazyk, "Česky");

    // Each flag list becomes a string with index i at position i, so a mismatch prints readably.
    // For the columns, indexes 0 to 3 and 6 to 16 are on and the rest of the 23 are off.
    std::string sloupce, typy, znaceni;
    for (bool b : n.Sloupec)
        sloupce += b ? '1' : '0';
    for (bool b : n.Typ)
        typy += b ? '1' : '0';
    for (bool b : n.Znaceni)
        znaceni += b ? '1' : '0';
    EXPECT_EQ(sloupce, "11110011111111111000000");
    EXPECT_EQ(typy, "000111000110000000000000000000");
    EXPECT_EQ(znaceni, "111111111111000000000000000000");
    // -1 stands for a width that is not stored; a negative width in the file ends up as -1 too.
    for (int w : n.SirkaSloupce)
        EXPECT_EQ(w, -1);
    // XDG_DATA_HOME must be set in the test environment, since a std::string cannot be built from
    // the null that getenv returns for an unset variable.
    EXPECT_EQ(n.SlozkaMap, std::string(std::getenv("XDG_DATA_HOME")) +
                               "/TORVIK Software/Bralinovka/Mapy/");

    // The background follows the sky colour just read when it has no value.
    EXPECT_EQ(nactiText("[Profil]\nBarvaNebe1=255\n").BarvaPodkladu, 255);
}

TEST(TFNast, EveryFieldSurvivesSaveAndLoad)
{
    TFNast puvodni;
    nastavVse(puvodni);
    // A field still at its default would come back equal even if both the writer and the loader
    // left it out, so the count is checked before anything is saved.
    ASSERT_EQ(rozdilnaPole(puvodni, TFNast()).size(), PocetUlozenychPoli)
        << "nastavVse leaves a stored field at its default";

    const QString path = iniPath("settings-roundtrip");
    {
        bl::IniStore store(path);
        ASSERT_TRUE(puvodni.Uloz(store));
        // The widths are written only on their own.
        EXPECT_FALSE(store.hasKey("Itinerar", "SirkaSloupce0"));
        // The round trip needs this second call: without it SirkaSloupce would load as -1 instead
        // of the widths from nastavVse.
        ASSERT_TRUE(puvodni.UlozSirkySloupcu(store));
    }
    const TFNast nactene = nactiZ(path);
    EXPECT_TRUE(rozdilnaPole(nactene, puvodni).empty())
        << ::testing::PrintToString(rozdilnaPole(nactene, puvodni));
    EXPECT_TRUE(nactene == puvodni);

    const bl::IniStore store(path);
    // Flag lists take one character per flag, 30 for Typ and 23 for Sloupec. Zpomaleni is stored
    // in hundredths, so 1.2 becomes 120, and a colour in decimal, so 0x123456 becomes 1193046.
    EXPECT_EQ(store.readString("Trasa", "Typ").size(), 30u);
    EXPECT_EQ(store.readString("Itinerar", "Sloupec").size(), 23u);
    EXPECT_EQ(store.readString("Rychlost", "Zpomaleni"), "120");
    EXPECT_EQ(store.readString("Itinerar", "SirkaSloupce22"), "186");
    EXPECT_EQ(store.readString("Profil", "AutoX"), "1");
    EXPECT_EQ(store.readString("Profil", "FontBarva"), "1193046");
}

TEST(TFNast, FileUsesDecimalPointUnderCommaLocale)
{
    // Without a comma locale the text checks below would pass even for number formatting that
    // follows the locale, so a missing locale fails the test instead of skipping it.
    EXPECT_TRUE(bltest::decimalCommaLocale()) << "the cs_CZ.UTF-8 test locale is not installed";
    TFNast n;
    n.PomerX = 0.0125;
    n.PomerY = 1.5;
    n.Rychlost.Zpomaleni = 1.4;
    // Large enough for locale formatting to insert a thousands separator, which the search for
    // 1234 below would catch.
    n.HodnotaMaxY = 1234;
    const QString path = iniPath("settings-locale");
    bl::IniStore store(path);
    ASSERT_TRUE(n.Uloz(store));
    // The store is still open at this point, so Uloz itself must have put the text on disk.
    const std::string text = bltest::readFileBytes(path);
    EXPECT_NE(text.find("PomerX=0.0125\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PomerY=1.5\n"), std::string::npos);
    EXPECT_NE(text.find("Zpomaleni=140\n"), std::string::npos);
    EXPECT_NE(text.find("HodnotaMaxY=1234\n"), std::string::npos);
    // The loader does not read a comma as a decimal sign: PomerX=0,05 gives the default 0.02 in
    // the range test. A file written with commas would therefore lose its ratios.
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    EXPECT_EQ(nactiZ(path).PomerX, 0.0125);
}

// Out-of-range input is treated in different ways. Sizes and strengths move to the nearest limit,
// so SilaPreference 12 becomes 9; a choice takes its default, so Preference 7 becomes 0. Text that
// is not a number of the wanted kind also gives the default, as HodnotaMaxY=12.5 gives 1000.
TEST(TFNast, EditedFileIsHeldToRanges)
{
    struct Pripad {
        const char* ini;
        // A predicate rather than an expected value, since the cases look at fields of different
        // types and some check several at once.
        std::function<bool(const TFNast&)> plati;
    };
    // A flag string shorter than its list clears the rest: Typ=1 turns index 0 on and index 3, on
    // by default, off. A ratio must be finite, above zero and written with a decimal point; an
    // exponent as in 1E-3 is accepted.
    const Pripad pripady[] = {
        {"[Trasa]\nPreference=7", [](const TFNast& n) { return n.Preference == 0; }},
        {"[Trasa]\nPreference=-1", [](const TFNast& n) { return n.Preference == 0; }},
        {"[Trasa]\nPreference=6", [](const TFNast& n) { return n.Preference == 6; }},
        {"[Trasa]\nSilaPreference=0", [](const TFNast& n) { return n.SilaPreference == 1; }},
        {"[Trasa]\nSilaPreference=12", [](const TFNast& n) { return n.SilaPreference == 9; }},
        {"[Trasa]\nTyp=1", [](const TFNast& n) { return n.Typ[0] && !n.Typ[3] && !n.Typ[29]; }},
        {"[Profil]\nPomerX=0", [](const TFNast& n) { return n.PomerX == 0.02; }},
        {"[Profil]\nPomerX=-3", [](const TFNast& n) { return n.PomerX == 0.02; }},
        {"[Profil]\nPomerX=0,05", [](const TFNast& n) { return n.PomerX == 0.02; }},
        {"[Profil]\nPomerY=abc", [](const TFNast& n) { return n.PomerY == 2; }},
        {"[Profil]\nPomerY=inf", [](const TFNast& n) { return n.PomerY == 2; }},
        {"[Profil]\nPomerY=1E-3", [](const TFNast& n) { return n.PomerY == 0.001; }},
        {"[Profil]\nHodnotaMaxY=12.5", [](const TFNast& n) { return n.HodnotaMaxY == 1000; }},
        {"[Profil]\nBarvaOs=-1", [](const TFNast& n) { return n.BarvaOs == 16777215; }},
        {"[Profil]\nBarvaKrivky=16777216", [](const TFNast& n) { return n.BarvaKrivky == 0; }},
        {"[Profil]\nFontVelikost=0\nFontNazev=", [](const TFNast& n) {
             // Two rules side by side: a size of 0 is raised to 1, but an empty name falls back to
             // Calibri.
             return n.FontProfilu.Velikost == 1 && n.FontProfilu.Nazev == "Calibri"; }},
        {"[Mapa]\nFontBarva=99999999999", [](const TFNast& n) { return n.FontMapy.Barva == 0; }},
        {"[Mapa]\nSirkaTrasy=0\nSirkaStopy=99", [](const TFNast& n) {
             return n.SirkaTrasy == 1 && n.SirkaStopy == 30; }},
        {"[Mapa]\nStoupaniCest=-4", [](const TFNast& n) { return n.StoupaniCest == 0; }},
        {"[Mapa]\nDetail=x", [](const TFNast& n) { return n.Detail == 3; }},
        {"[Mapa]\nDetail=9", [](const TFNast& n) { return n.Detail == 5; }},
        {"[Mapa]\nAntialiasing=5", [](const TFNast& n) { return n.Antialiasing; }},
        {"[Mapa]\nMeritko=ano", [](const TFNast& n) { return n.Meritko; }},
        {"[Itinerar]\nSirkaSloupce7=350\nSirkaSloupce3=-50", [](const TFNast& n) {
             // 350 is cut to the limit of 200, whereas -50 is not raised to a smallest width but
             // becomes -1, the mark for no width.
             return n.SirkaSloupce[7] == 200 && n.SirkaSloupce[3] == -1; }},
        {"[Itinerar]\nSloupec=0000000000000000000000111111111", [](const TFNast& n) {
             // Characters past the 23rd have no column and are ignored. Index 0, on by default,
             // goes off because its character is 0.
             return n.Sloupec[22] && !n.Sloupec[0]; }},
        {"[Rychlost]\nPoRovine=2550\nZpomaleni=120", [](const TFNast& n) {
             // Stored numbers are hundredths: 2550 / 100 = 25.5 and 120 / 100 = 1.2.
             return n.Rychlost.PoRovine == 25.5 && n.Rychlost.Zpomaleni == 1.2; }},
        // Stored values off the dialog's grid are used as they are; only a
        // speed of zero or less takes its default.
        {"[Rychlost]\nPoRovine=4000\nMinRychlost=0\nMaxRychlost=-1", [](const TFNast& n) {
             return n.Rychlost.PoRovine == 40 && n.Rychlost.MinRychlost == 6 &&
                    n.Rychlost.MaxRychlost == 50; }},
        {"[Rychlost]\nZrychleni=500\nVlivUnavy=-300\nVlivTerenu=7000\nPoRovine=-100", [](const TFNast& n) {
             // The first three are divided by 100 and kept, so -300 gives -3, while PoRovine is a
             // speed and -100 gives its default 25. In the next case 25.5 is not a whole number of
             // hundredths and gives the default as well.
             return n.Rychlost.Zrychleni == 5 && n.Rychlost.VlivUnavy == -3 &&
                    n.Rychlost.VlivTerenu == 70 && n.Rychlost.PoRovine == 25; }},
        {"[Rychlost]\nPoRovine=25.5", [](const TFNast& n) { return n.Rychlost.PoRovine == 25; }},
        {"[Prostredi]\nZapisPolohy=3", [](const TFNast& n) { return n.ZapisPolohy == 2; }},
        {"[Prostredi]\nJazyk=../../etc/passwd", [](const TFNast& n) { return n.Jazyk == "Česky"; }},
        {"[Prostredi]\nSlozkaMap=/data/mapy", [](const TFNast& n) { return n.SlozkaMap == "/data/mapy/"; }},
        {"[Prostredi]\nSlozkaMap=", [](const TFNast& n) { return n.SlozkaMap == TFNast().SlozkaMap; }},
    };
    for (const Pripad& p : pripady)
        EXPECT_TRUE(p.plati(nactiText(p.ini))) << p.ini;
}

TEST(TFNast, ForcedPreferenceIsNeverSaved)
{
    TFNast n;
    n.Preference = 1;
    n.SilaPreference = 3;
    // The user's choice and the values in use are kept apart. Forcing puts preference 5 in use and
    // raises the strength to at least 5: a 3 is used as 5, while the 8 further down stays 8.
    n.VynutPreferenci();
    EXPECT_EQ(n.PouzitaPreference(), 5);
    EXPECT_EQ(n.PouzitaSilaPreference(), 5);

    // The dialog confirmed with the forced values shown: the user's stay.
    n.NastavPreferenci(5, 5);
    // NastavPreferenci was handed exactly the values in use, which counts as no change, so 5 and 5
    // do not overwrite 1 and 3.
    EXPECT_EQ(n.Preference, 1);
    EXPECT_EQ(n.SilaPreference, 3);
    EXPECT_TRUE(n.JePreferenceVynucena());

    const QString path = iniPath("settings-forced");
    {
        bl::IniStore store(path);
        ASSERT_TRUE(n.Uloz(store));
        // The user's 1 and 3 are written although 5 and 5 are in use, so a forced choice does not
        // carry over to the next start.
        EXPECT_EQ(store.readString("Trasa", "Preference"), "1");
        EXPECT_EQ(store.readString("Trasa", "SilaPreference"), "3");
    }
    // Reloading (the dialog's defaults) keeps the maps' forcing.
    n.Nacti(bl::IniStore(path));
    // Nacti replaces the stored fields but leaves the forced state of the same object alone; it
    // takes ZrusVynucenouPreferenci to bring the user's values back into use.
    EXPECT_EQ(n.PouzitaPreference(), 5);
    n.ZrusVynucenouPreferenci();
    EXPECT_EQ(n.PouzitaPreference(), 1);
    EXPECT_EQ(n.PouzitaSilaPreference(), 3);

    // A stronger strength of the user's own is kept while forced.
    n.SilaPreference = 8;
    n.VynutPreferenci();
    EXPECT_EQ(n.PouzitaSilaPreference(), 8);
    // A new choice in the dialog becomes the user's and ends the forcing.
    n.NastavPreferenci(2, 7);
    // The values in use were 5 and 8. Since 2 and 7 differ from them, they are taken as the user's
    // own.
    EXPECT_FALSE(n.JePreferenceVynucena());
    EXPECT_EQ(n.PouzitaPreference(), 2);
    EXPECT_EQ(n.SilaPreference, 7);
}

TEST(TFNast, OldMapsFolderCopiesOnlyMissingFiles)
{
    const QString stara = bltest::freshDir("settings-old/Oblasti");
    const QString nova = bltest::freshDir("settings-new") + "/Mapy";
    QDir().mkpath(nova);
    QDir().mkpath(stara + "/Zaloha");
    bltest::writeFileBytes(stara + "/100.obl", "OLD");
    bltest::writeFileBytes(stara + "/100.dat", "DATA");
    bltest::writeFileBytes(stara + "/Zaloha/100.obl", "BACKUP");
    // 100.obl is in both folders with different contents and 100.dat just in the old one, so the
    // checks below can tell a kept file from a copied one.
    bltest::writeFileBytes(nova + "/100.obl", "NEW");

    TFNast n;
    n.SlozkaMap = "/elsewhere/";
    // SlozkaMap matches neither listed folder, so the call returns false and leaves the setting
    // alone.
    EXPECT_FALSE(n.PresunStarouSlozkuMap({"", stara.toStdString() + "/"}, nova.toStdString() + "/"));
    EXPECT_EQ(n.SlozkaMap, "/elsewhere/");

    n.SlozkaMap = stara.toStdString() + "/";
    // SlozkaMap now equals a listed folder, slash included. The setting switches to the new folder
    // and missing files are copied from the top level, without the Zaloha subfolder; the old files
    // stay where they were.
    ASSERT_TRUE(n.PresunStarouSlozkuMap({"", stara.toStdString() + "/"}, nova.toStdString() + "/"));
    EXPECT_EQ(n.SlozkaMap, nova.toStdString() + "/");
    EXPECT_EQ(bltest::readFileBytes(nova + "/100.obl"), "NEW");
    EXPECT_EQ(bltest::readFileBytes(nova + "/100.dat"), "DATA");
    EXPECT_FALSE(QFileInfo::exists(nova + "/Zaloha"));
    EXPECT_EQ(bltest::readFileBytes(stara + "/100.obl"), "OLD");

    // An empty folder name never counts as an old installation.
    n.SlozkaMap.clear();
    // The setting and the listed folder are equal here, both empty, and the move is still refused.
    EXPECT_FALSE(n.PresunStarouSlozkuMap({""}, nova.toStdString() + "/"));

    // Loading does the move for the all-users folder and creates the new one.
    const QString spolecna = bltest::freshDir("settings-common");
    const QString staraSpolecna = spolecna + "/TORVIK Software/Bralinovka/Mapy/";
    QDir().mkpath(staraSpolecna);
    bltest::writeFileBytes(staraSpolecna + "200.obl", "MAP");
    // An unset variable and an empty one both read as empty, so the restoring code below unsets it
    // in either case.
    const QString puvodniDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    // Loading finds the all-users folder through this variable, so it has to be set before
    // nactiText runs and restored before other tests load settings.
    setenv("XDG_DATA_DIRS", spolecna.toUtf8().constData(), 1);
    const QString vychozi = QString::fromStdString(TFNast::VychoziSlozkaMap());
    // Earlier loads may have created the default folder. Removing it shows that this load makes it
    // again and copies 200.obl into it.
    QDir(vychozi).removeRecursively();
    const TFNast nactene = nactiText("[Prostredi]\nSlozkaMap=" + staraSpolecna.toStdString() + "\n");
    if (puvodniDirs.isEmpty())
        unsetenv("XDG_DATA_DIRS");
    else
        setenv("XDG_DATA_DIRS", puvodniDirs.toUtf8().constData(), 1);
    EXPECT_EQ(nactene.SlozkaMap, vychozi.toStdString());
    EXPECT_EQ(bltest::readFileBytes(vychozi + "200.obl"), "MAP");
}

TEST(TFNast, AddressesComeOnlyFromTheSettings)
{
    TFNast n;
    EXPECT_EQ(n.StrankaWebu, "");
    EXPECT_EQ(n.AdresaMapovehoServeru, "");
    EXPECT_EQ(n.AdresaDeniku, "");
    EXPECT_EQ(n.StrankaVydavatele, "");
    // Nothing to point at while the base is unset.
    EXPECT_EQ(n.StrankaFaq(), "");
    EXPECT_EQ(n.StrankaOblasti("120"), "");
    EXPECT_EQ(n.NaMapovemServeru("misto_v_mapach.php?misto="), "");

    // NaAdrese trims blanks around the base and puts one slash between base and path, whether
    // both, one or neither brings it. An empty path gives the base with a slash, and a base of
    // blanks gives an empty address.
    struct Pripad {
        const char* zaklad;
        const char* cesta;
        const char* adresa;
    };
    for (const Pripad& p : {Pripad{"https://web.example/", "index.php?stranka=faq", "https://web.example/index.php?stranka=faq"},
                            {"https://web.example", "index.php", "https://web.example/index.php"},
                            {" http://mapy.example/a/ \t", "/aktualizace.php", "http://mapy.example/a/aktualizace.php"},
                            {"https://web.example", "", "https://web.example/"},
                            {"  ", "index.php", ""}})
        EXPECT_EQ(TFNast::NaAdrese(p.zaklad, p.cesta), p.adresa) << p.zaklad << " + " << p.cesta;

    n.StrankaWebu = "https://web.example";
    EXPECT_EQ(n.StrankaFaq(), "https://web.example/index.php?stranka=faq");
    EXPECT_EQ(n.StrankaKontakt(), "https://web.example/index.php?stranka=kontakt");
    EXPECT_EQ(n.StrankaStazeni(), "https://web.example/index.php?stranka=stazeni");
    EXPECT_EQ(n.StrankaOblasti("120"), "https://web.example/index.php?stranka=oblast&id=120");
    // A file base name is a map number; anything else cannot add query keys.
    EXPECT_EQ(n.StrankaOblasti("1&x=2"), "https://web.example/index.php?stranka=oblast&id=1%26x%3D2");
}

TEST(TFNast, AnUnsetAddressIsNamedToTheUser)
{
    bl::ScopedMessageRecorder zpravy;
    EXPECT_TRUE(AdresaNastavena("https://web.example/", "StrankaWebu"));
    EXPECT_TRUE(zpravy.messages().empty());
    // The second argument is the name of the key, which goes into the message. An empty address
    // gives false and one message telling the user which key of Prostredi to fill in, so a caller
    // need not report it again.
    EXPECT_FALSE(AdresaNastavena("", "AdresaMapovehoServeru"));
    ASSERT_EQ(zpravy.messages().size(), 1u);
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Information);
    EXPECT_NE(zpravy.texts()[0].find("[Prostredi], klíč AdresaMapovehoServeru."), std::string::npos)
        << zpravy.texts()[0];
}
