#pragma once
// The map maker's tools for preparing region files: clearing objects and
// media, a blank user map, the maintainer, cropping a joined region at a
// meridian, merging another region file, route numbers from the notes into
// the marking names, shifting every coordinate, distances along the slope,
// writing out the media files and a test request of the elevation service.
// They work on the region directly and journal nothing.
#include <optional>
#include <string>
#include <string_view>

class TFNast;
class TOblast;
struct TVyskovaSluzba;
namespace bl {
class ProgressSink;
}

// "Odstraň vše": every object and media item; no place keeps one.
void OdstranObjektyAMedia(TOblast& oblast);
// "Nastav už": the header of a blank user map.
void NastavUzivatelskouMapu(TOblast& oblast, const std::string& nazevMapy, const std::string& spravce,
                            const std::string& poznamka);
// "Nastav": the maintainer's name and e-mail from the settings
// (JmenoSpravce, EmailSpravce); false, and the header as it was, while the
// settings do not hold both, the e-mail in its plain form.
bool SpravceVNastaveni(const TFNast& nastaveni);
bool NastavSpravce(TOblast& oblast, const TFNast& nastaveni);
// "name@host": one "@" with text on both sides, no blank, no control
// character and none of the characters that separate addresses.
bool PlatnyEmail(std::string_view email);

// "Ořízni": everything lying wholly west of the meridian goes (objects
// without a point east of it, paths with an end west of it, places west of
// it with their media); ids of 100000 and more that joining gave are
// renumbered from 0, skipping the ids still in use. Paths are unlinked from
// their places before they go, so no place's list keeps a freed path.
inline constexpr double PolednikOrezu = 21.711325;
void Orizni(TOblast& oblast, double polednik = PolednikOrezu, bl::ProgressSink* prubeh = nullptr);

// "Přihrej": the map number as typed (a whole number, nothing else); the
// region merges that map's file from the folder. False for a text that is
// no whole number or a file that could not be merged.
std::optional<int> CisloMapyPrihrani(std::string_view text);
bool PrihrejMapu(TOblast& oblast, const std::string& slozka, std::string_view text, bl::ProgressSink* prubeh);

// "Pozn -> Číslo": the route numbers after the mask ("#" marks nothing and
// is dropped) move from each path's note into its marking names.
void PoznamkyNaCisla(TOblast& oblast, std::string maska);

// "Posuň": the affine shift of every place, shape and outline point.
void PosunSouradnice(TOblast& oblast);
struct TBodPosunu {
    double X, Y;
};
TBodPosunu PosunBod(double x, double y);

// "Rozšiř": profile distances along the slope for the paths of id 400 or
// less.
void RozsirProfily(TOblast& oblast);

// "Media gen": every place's media items into the folder, each under its
// own file name made safe (no folders, no "..", no separators); the number
// of files written.
int ZapisMedia(const TOblast& oblast, const std::string& slozka);
std::string BezpecneJmenoSouboru(const std::string& jmeno);

// "Test": one height request for a fixed point. The text to show: the
// reply, or why it failed, with the service's address and key taken out.
std::string TestVyskoveSluzby(const TVyskovaSluzba& sluzba);
