#pragma once
// Colour themes of the elevation profile: small INI files in the themes
// folder (SlozkaMotivu) with one section "Profil" that holds which areas are
// filled, the nine colours and the font of the profile's texts. The settings
// dialog saves and opens them; the main window's theme menu applies one to
// the settings directly.
//
// Sections and keys are found without regard to case, as files edited by
// hand or written by other programs may spell them differently. The font
// size is kept in points, like the settings' own fonts, so a theme looks the
// same on any screen.
#include <string>

#include "settings/TFNast.h"

struct TMotiv {
    bool Nebe = true;
    bool Zeme = true;
    bool Krivka = false;
    bool PodkladNazvu = false;
    bool BarevnyPrechodNebe = true;
    bool BarevnyPrechodZeme = true;
    TBarva BarvaZeme1 = 2463329;
    TBarva BarvaZeme2 = 11075483;
    TBarva BarvaNebe1 = 13530880;
    TBarva BarvaNebe2 = 16777215;
    TBarva BarvaPodkladu = 13530880;
    TBarva BarvaMrizek = 16764563;
    TBarva BarvaOs = 16777215;
    TBarva BarvaKrivky = 0;
    TBarva BarvaPodkladuNazvu = 16777215;
    TPismo Pismo;  // face, size in points, colour

    bool operator==(const TMotiv&) const = default;
};

// The profile look of the settings.
TMotiv MotivZNastaveni(const TFNast& nast);

// Reads section "Profil" of the file. A missing file, key or a value that is
// not a number gives the default; the background defaults to
// `vychoziPodklad` (the settings' sky colour 1), not to the sky colour read
// from the theme.
TMotiv NactiMotiv(const std::string& soubor, TBarva vychoziPodklad);

// Writes the 18 keys into section "Profil" of the file; keys already there
// (in any case) are overwritten, everything else in the file stays. False
// when the file cannot be read or written; the old file is then unchanged.
bool UlozMotiv(const std::string& soubor, const TMotiv& motiv);

// The file name for a chosen theme name: ".ini" is appended unless the name
// already ends with it in any case ("x.txt" becomes "x.txt.ini").
std::string SouborMotivu(const std::string& zvoleny);

// Gives the settings the look as it is (the font's style too).
void ZapisMotiv(TFNast& nast, const TMotiv& motiv);
// Gives the settings a theme's look, keeping the font's style. A theme that
// switches the curve colour off while the settings have it on switches the
// path kinds on, so the profile keeps a way of colouring its curve.
void PouzijMotiv(TFNast& nast, const TMotiv& motiv);

// The main window's theme menu: applies the theme file to the settings (not
// saved; the next confirmed settings dialog saves them). False, with nothing
// changed, when the file does not exist.
bool PouzijMotivZeSouboru(TFNast& nast, const std::string& soubor);
