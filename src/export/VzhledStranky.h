#pragma once
// The look of every page we write (the page style dialog edits it) and what
// a route page or the diary site holds (the web export dialog edits that):
// plain values, so that the page writers run without a window. Both are
// kept in the saved window state, sections "FHtml" and "FExportHtml".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bl {
class IniStore;
}

// A text style of the page: font family, size in points, colour 0x00BBGGRR.
struct TPismoStranky {
    std::string Font;
    int Velikost = 8;
    std::uint32_t Barva = 0;
};

struct TVzhledStranky {
    std::uint32_t BarvaPlochy = 14088387;
    std::uint32_t BarvaOhraniceni = 0;
    std::uint32_t BarvaPozadi = 3244805;
    std::uint32_t BarvaTabulek = 14483198;
    std::uint32_t BarvaHlavicek = 9498967;
    std::uint32_t Odkazy = 3244805;
    std::uint32_t OdkazyVysvicene = 0;
    std::uint32_t OdkazyNavstivene = 3244805;
    bool PevnaSirka = true;
    int SirkaPlochy = 770;  // 100..10000 px
    bool CentrovatPlochu = true;
    bool CentrovatObsah = true;
    bool NazevTrasy = true;   // "Nadpis": the page's h1
    bool NazvyCasti = true;   // "Názvy oddílů": the sections' h2
    TPismoStranky Nadpis{"verdana", 16, 0};
    TPismoStranky Oddil{"verdana", 12, 0};
    TPismoStranky Text{"arial", 8, 0};
    TPismoStranky Vylet{"verdana", 10, 0};
    bool Jpeg = true;
    int Kvalita = 80;  // JPEG quality 1..100
    // The pictures' folder beside the page: named as the page, or Adresar.
    bool StejnyNazev = false;
    std::string Adresar = "Obrazky";

    // ".jpg" or ".bmp".
    std::string_view Pripona() const { return Jpeg ? ".jpg" : ".bmp"; }
    // An empty folder name is "Obrazky".
    std::string SlozkaObrazku() const;

    // Missing values keep the present ones, except the colours, whose
    // defaults are the literal ones above; the two link colours default to
    // the background colour just read. Numbers are held to their ranges.
    void Nacti(const bl::IniStore& ini);
    void Uloz(bl::IniStore& ini) const;
};

// The sections of a route page, by their number in the section order.
namespace oddilstranky {
inline constexpr int Profil = 0;
inline constexpr int Itinerar = 1;
inline constexpr int Soubory = 2;
inline constexpr int Mapa = 3;
inline constexpr int Statistika = 4;
inline constexpr int RychlostniProfil = 5;
inline constexpr int Pocet = 6;
}  // namespace oddilstranky

inline constexpr int PocetSloupcuItinerare = 23;
inline constexpr std::string_view VychoziPoradiOddilu = "051234";

struct TVolbyStranky {
    bool Trasa = true;  // the named places of the route
    bool Itinerar = true;
    bool Gpx = true;
    bool T = true;
    bool Kml = true;
    bool Plt = true;
    bool Statistika = true;
    bool Profil = true;
    bool RychlostniProfil = true;
    bool Mapa = true;
    // Picture sizes in pixels; 0 stands for an empty size field, which
    // draws nothing (neither does a size below 100).
    int SirkaProfilu = 750;
    int VyskaProfilu = 250;
    int SirkaMapy = 750;
    int VyskaMapy = 500;
    int OkrajMapy = 15;
    // The diary site's index columns.
    bool RocniVzdalenost = true;
    bool RocniNahoru = true;
    bool RocniDolu = true;
    bool RocniCas = true;
    // Itinerary columns shown, by column number.
    std::array<bool, PocetSloupcuItinerare> SloupceItinerare = VychoziSloupce();
    // The section numbers in page order, one digit each.
    std::string PoradiOddilu{VychoziPoradiOddilu};
    std::string AdresarUlozeni;

    static std::array<bool, PocetSloupcuItinerare> VychoziSloupce();
    // Six characters, each a digit 0..5.
    static bool JePlatnePoradi(std::string_view poradi);
    // "1"/"0" per column, the first `pocet` columns.
    std::string TextSloupcu(int pocet = PocetSloupcuItinerare) const;
    // Sets the columns from the text's characters ("1" shown), as far as
    // both reach; the columns beyond the text keep their values.
    void NastavSloupce(std::string_view text);

    void Nacti(const bl::IniStore& ini);
    void Uloz(bl::IniStore& ini) const;
};
