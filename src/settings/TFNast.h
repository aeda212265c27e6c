#pragma once
// The program-wide settings. Every subsystem reads the fields directly; the
// settings dialog edits them and calls Uloz when it is confirmed. The class
// holds plain data only, so the headless libraries can use it.
//
// A key that exists in both sections "Profil" and "Mapa" has a field per
// section, named with the section: PesiZnaceniProfil / PesiZnaceniMapa.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/TextPlatna.h"

class TStat;
struct TNazvyKonstant;

namespace bl {
class IniStore;
}

// Colours are Windows values 0x00BBGGRR (red in the low byte).
using TBarva = int;

// Parameters of the riding-time model, stored as value x 100.
struct TParametryRychlosti {
    double PoRovine = 25.0;     // km/h on the flat
    double Zpomaleni = 1.0;     // (km/h) lost per % uphill
    double MinRychlost = 6.0;   // km/h, lowest uphill
    double Zrychleni = 1.0;     // (km/h) gained per % downhill
    double MaxRychlost = 50.0;  // km/h, highest downhill
    double VlivUnavy = 0.0;     // % per 100 m of climb
    double VlivTerenu = 30.0;   // % effect of the path's terrain
    bool operator==(const TParametryRychlosti&) const = default;
};

// The parameters as given, except a value that would make speeds zero,
// negative or not a number: a flat, lowest or highest speed at or below
// zero, or any value that is not a number, takes its default. A stored value
// off the dialog's grid is used as it is until the dialog is confirmed.
TParametryRychlosti OpravParametry(const TParametryRychlosti& p);

class TFNast {
public:
    static constexpr int PocetSloupcu = 23;  // itinerary columns
    static constexpr int PocetTypu = 30;     // path kinds / marking codes
    // The preference that maps 171..199 force while they are open.
    static constexpr int VynucenaPreference = 5;
    static constexpr int MinSilaVynucene = 5;

    TFNast() = default;
    TFNast(const TFNast&) = default;
    TFNast& operator=(const TFNast&) = default;

    // Loads every section from the store (missing or unreadable values give
    // their defaults, out-of-range ones are held to their range), then moves
    // the maps of an old installation. The runtime fields stay as they are.
    void Nacti();
    void Nacti(const bl::IniStore& store);
    // Writes every section except the column widths and saves the store;
    // false when the file could not be written.
    bool Uloz();
    bool Uloz(bl::IniStore& store) const;
    // Writes the 23 column widths and saves the store.
    bool UlozSirkySloupcu();
    bool UlozSirkySloupcu(bl::IniStore& store) const;

    // --- Preference forced by the map series 171..199 -----------------------
    // The forced values live beside the stored ones: the route search asks
    // PouzitaPreference/PouzitaSilaPreference, and saving writes the user's own
    // Preference and SilaPreference, never the forced ones.
    void VynutPreferenci() { PreferenceVynucena = true; }
    void ZrusVynucenouPreferenci() { PreferenceVynucena = false; }
    bool JePreferenceVynucena() const { return PreferenceVynucena; }
    int PouzitaPreference() const;
    int PouzitaSilaPreference() const;
    // The dialog's confirmed choice. While a preference is forced, the forced
    // values coming back unchanged leave the user's own values alone; any
    // other choice becomes the user's and ends the forcing.
    void NastavPreferenci(int preference, int sila);

    // --- Folders -------------------------------------------------------------
    // A typed or chosen maps folder with the trailing "/" the file names need.
    static std::string SlozkaSLomitkem(std::string slozka);
    // When SlozkaMap names one of the old folders (as text), copies the files
    // lying directly in it into `nova` (created when missing) without
    // replacing any file already there, and points SlozkaMap at `nova`.
    // Empty old folder names never match. True when SlozkaMap was changed.
    bool PresunStarouSlozkuMap(const std::vector<std::string>& stareSlozky,
                               const std::string& nova);

    // --- Addresses made from the settings ------------------------------------
    // The base with the path after it, one "/" between them; empty while the
    // base is empty, so no address ever points at a built-in host.
    static std::string NaAdrese(const std::string& zaklad, std::string_view cesta);
    std::string NaMapovemServeru(std::string_view cesta) const { return NaAdrese(AdresaMapovehoServeru, cesta); }
    std::string NaWebu(std::string_view cesta) const { return NaAdrese(StrankaWebu, cesta); }
    // Pages of the product's web site.
    std::string StrankaFaq() const { return NaWebu("index.php?stranka=faq"); }
    std::string StrankaKontakt() const { return NaWebu("index.php?stranka=kontakt"); }
    std::string StrankaStazeni() const { return NaWebu("index.php?stranka=stazeni"); }
    // The page of one region, by the file base name of its map (its number).
    std::string StrankaOblasti(const std::string& soubor) const;

    // Compares every field, the runtime ones included.
    bool operator==(const TFNast&) const = default;

    // ------------------------------------------------------------------------
    // Fields, in declared order. Runtime fields (not stored) are marked.
    bool Potvrzeno = false;            // runtime: the dialog was closed with OK
    TStat* Katalog = nullptr;          // runtime, not owned
    TNazvyKonstant* Nazvy = nullptr;   // runtime, not owned

    // Section "Profil"
    bool AutoX = false;
    bool AutoY = true;
    double PomerX = 0.02;  // km per pixel
    double PomerY = 2.0;   // m per pixel
    bool MrizkaX = true;
    bool MrizkaY = true;
    bool PoznMist = true;
    bool PoznCest = true;
    bool PesiZnaceniProfil = true;
    bool CykloZnaceniProfil = true;
    bool TypCesty = true;
    bool TypMista = false;
    bool Nazev = true;
    bool Nebe = true;
    bool Zeme = true;
    bool Krivka = false;
    bool PodkladNazvuProfil = false;
    bool BarevnyPrechodZeme = true;
    bool BarevnyPrechodNebe = true;
    TBarva BarvaZeme1 = 2463329;
    TBarva BarvaZeme2 = 11075483;
    TBarva BarvaNebe1 = 13530880;
    TBarva BarvaNebe2 = 16777215;
    TBarva BarvaPodkladu = 13530880;  // defaults to BarvaNebe1 as loaded
    TBarva BarvaMrizek = 16764563;
    TBarva BarvaOs = 16777215;
    TBarva BarvaKrivky = 0;
    TBarva BarvaPodkladuNazvuProfil = 16777215;
    bool MinY = false;
    bool MaxY = false;
    TPismo FontProfilu;
    double HodnotaMinY = 0;     // whole metres
    double HodnotaMaxY = 1000;  // whole metres
    bool CyklisteVitaniProfil = true;
    bool BublinaProfil = true;
    bool MediaProfil = true;

    // Section "Mapa"
    bool PesiZnaceniMapa = true;
    bool CykloZnaceniMapa = true;
    TBarva BarvaTrasy = 33023;
    TBarva BarvaStopy = 7445239;
    TBarva BarvaBodu = 65535;
    TBarva BarvaMista = 16711935;
    TBarva BarvaPodkladuNazvuMapa = 16777215;
    bool PodkladNazvuMapa = true;
    bool OznacovatNazvy = false;
    int SirkaTrasy = 20;  // 1..30
    int SirkaStopy = 15;  // 1..30
    int SirkaBodu = 15;   // 1..30
    TPismo FontMapy;
    bool BublinaMapa = true;
    bool Meritko = true;
    bool CislaTras = true;
    bool CyklisteVitaniMapa = true;
    bool TuristickeZnamky = true;
    bool StartTrasy = true;
    bool StartStopy = true;
    int StoupaniCest = 15;  // 0 (off) .. 30 %
    bool MediaMapa = true;
    bool PosuvneListy = false;
    int Detail = 3;  // 1..5
    bool Antialiasing = false;

    // Section "Itinerar"
    std::array<bool, PocetSloupcu> Sloupec = VychoziSloupce();
    bool Nepojmenovane = true;
    bool AutoNazev = true;
    // Widths at 96 DPI; below 1 means the column's design width.
    std::array<int, PocetSloupcu> SirkaSloupce = VychoziSirky();

    // Section "Trasa"
    int SilaPreference = 5;  // 1..9, the user's own (see PouzitaSilaPreference)
    std::array<bool, PocetTypu> Typ = VychoziTypy();
    std::array<bool, PocetTypu> Znaceni = VychoziZnaceni();
    bool Zakaz = true;
    bool Okamzite = true;
    bool PouzeZnaceneCesty = true;
    int Preference = 0;  // 0..6, the user's own (see PouzitaPreference)
    bool ZmenaVyhledavani = false;  // runtime

    // Section "Rychlost"
    TParametryRychlosti Rychlost;

    // Section "Prostredi"
    std::string Jazyk = "Česky";
    bool ZmenaJazyka = false;  // runtime
    bool OtevreniOblasti = true;
    bool OtevreniDeniku = false;
    bool ZalohovatOblast = true;
    bool ZalohovatTrasy = true;
    bool UplneSeznamy = true;
    bool UkladatReport = true;
    int ZapisPolohy = 2;  // 0 degrees, 1 minutes, 2 seconds
    std::string SlozkaMap = VychoziSlozkaMap();
    // Supplied by the installation, none built in. The key is sent to the
    // elevation service only, never shown or logged. CASoubor names a CA file
    // trusted beside the system's store (a private server).
    std::string AdresaVyskoveSluzby;
    std::string KlicVyskoveSluzby;
    std::string CASoubor;
    // Server and web addresses, supplied by the installation like the
    // elevation service; none is built in. A command that needs one that is
    // empty says so (AdresaNastavena, settings/Adresy.h).
    std::string AdresaMapovehoServeru;  // map server: place search, update list, region archives
    std::string StrankaWebu;            // the product's web site
    std::string AdresaDeniku;           // the on-line diary service
    std::string StrankaVydavatele;      // the map publisher's page
    std::string EmailAutora;            // the program author's address in the About window
    // The map maker's name and e-mail, which the map editor's "Nastav"
    // writes into a region's header; empty until the maker gives them.
    std::string JmenoSpravce;
    std::string EmailSpravce;
    std::string TextPrednastavene;  // runtime: the language file fills it

    // Runtime: maps 171..199 force preference 5 while they are open.
    bool PreferenceVynucena = false;

    // Defaults of the array and folder fields.
    static std::array<bool, PocetSloupcu> VychoziSloupce();
    static std::array<int, PocetSloupcu> VychoziSirky();
    static std::array<bool, PocetTypu> VychoziTypy();
    static std::array<bool, PocetTypu> VychoziZnaceni();
    static std::string VychoziSlozkaMap();
};

// The one settings store of the run, created and loaded by the program entry
// at start-up (null before that).
extern TFNast* FNast;
