#pragma once
// The saved state of the windows: sizes, column widths and options of every
// window, written when the main window closes and read back at its first
// show, in the settings store (the same INI file as the settings, one
// section per window's global name, every value a string).
//
// Sizes are stored at 96 pixels per inch: the writer stores size x 96 / p,
// the reader applies value x p / 96, p being the pixels per inch of the
// window's monitor, both divisions truncating. Positions are stored as they
// are.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bl {
class IniStore;
}

class TUlozenyStav {
public:
    explicit TUlozenyStav(bl::IniStore& store) : store_(store) {}

    static int NaUlozene(int pixely, int ppi);
    static int ZUlozene(int hodnota, int ppi);

    // A missing value or one that does not convert gives the default.
    int Cislo(std::string_view sekce, std::string_view klic, int def) const;
    bool Logika(std::string_view sekce, std::string_view klic, bool def) const;
    std::string Text(std::string_view sekce, std::string_view klic, std::string_view def = {}) const;
    bool MaHodnotu(std::string_view sekce, std::string_view klic) const;
    // A size in pixels of a monitor of `ppi`: the stored value, or `def`
    // when there is none, scaled from 96 pixels per inch (a first run thus
    // gives the designed sizes their size on the monitor).
    int Velikost(std::string_view sekce, std::string_view klic, int def, int ppi) const;

    void ZapisCislo(std::string_view sekce, std::string_view klic, int hodnota);
    void ZapisLogiku(std::string_view sekce, std::string_view klic, bool hodnota);
    void ZapisText(std::string_view sekce, std::string_view klic, std::string_view hodnota);
    void ZapisVelikost(std::string_view sekce, std::string_view klic, int pixely, int ppi);

    // Writes the file (temporary file renamed over the old one, mode 0600).
    bool Uloz();

    bl::IniStore& Store() { return store_; }

private:
    bl::IniStore& store_;
};

// The map numbers of `OtevrenaOblast` ("901;999;902"), in order; empty
// pieces and pieces that are not numbers are skipped.
std::vector<int> CislaOtevrenychMap(std::string_view text);

// The windows whose size and list columns the shared routines save, in the
// order both operations handle them.
inline constexpr std::array<const char*, 11> OknaSRozmery{
    "FAdmin", "FDenik", "FStatistika", "FExportObr", "FKontrolor", "FTrasa",
    "FGeocaching", "FPravitko", "FServis", "FGps", "FStopa"};
