#pragma once
// One set-up of the profile and the map for every picture of a route that
// leaves the program: the route page, the picture dialog and its batch, the
// XML export and the upload. The profile and the map take sections
// "Profil" and "Mapa" of the settings; a caller says only what it changes
// (TVolbyProfilu, TVolbyMapy). Sizes follow one rule: a picture whose width
// or height is below MinRozmerObrazku is not drawn at all, and its caller
// leaves the picture out, never saving an older one in its place.
#include <QImage>

#include <cstdint>
#include <string>

class TFNast;
class TMapa;
class TOblast;
class TProfil;
class TStat;
class TTrack;
class TTrasa;
struct TTabulka;
struct TZobrazeniMapy;
class QFont;
namespace bl {
class ProgressSink;
}

inline constexpr int MinRozmerObrazku = 100;
// The widest picture a fixed scale may ask for.
inline constexpr int MaxSirkaObrazku = 20000;

// What became of a picture.
enum class TStavObrazku {
    Hotovo,        // drawn
    Maly,          // a size below the minimum: nothing drawn
    PrilisVelky,   // the fixed scale asks for more than the largest picture
    BezPodkladu,   // no route (or no track), or no region for a map
};

struct TObrazekTrasy {
    QImage Obrazek;  // null unless Hotovo
    TStavObrazku Stav = TStavObrazku::BezPodkladu;
    bool Hotovo() const { return Stav == TStavObrazku::Hotovo; }
};

// --- the profile -----------------------------------------------------------
struct TVolbyProfilu {
    // The enlargement: lines, fonts, pictograms and the margin grow with it.
    double Zvetseni = 1;
    // Items of the scale tables (1..9); 0 fits the picture's size.
    int MeritkoX = 0;
    int MeritkoY = 0;
    // Of a recorded track: the curve drawn, the path kinds not.
    bool ZeStopy = false;
    // The speed profile: Y always fitted, no fixed lowest or highest value.
    bool Rychlost = false;
    // The product's address in the top right corner.
    bool AdresaWebu = false;
    // The picture takes the computed profile's size plus the margin instead
    // of the size asked for.
    bool Prizpusobit = false;
};

// Kilometres per pixel of the X scale item 1..9 ("1 : 10.000" is 0.0028),
// metres per pixel of the Y item; 0 for item 0 and anything outside.
double KmNaPixel(int polozka);
double MNaPixel(int polozka);
// The margin around the plot: 40 pixels times the enlargement, rounded
// half away from zero (42 at 105 %).
int OkrajProfilu(double zvetseni);
// Options and colours of the settings with the caller's changes.
void NastavProfil(TProfil& profil, const TFNast& nast, const TVolbyProfilu& volby);

// The profile of the route in a picture of sirka x vyska (with Prizpusobit
// the computed size plus the margin). A fixed scale that would make the
// picture wider than MaxSirkaObrazku (or higher than the profile's largest
// height) is refused: the scale would otherwise be changed behind the
// user's back.
TObrazekTrasy ObrazekProfilu(const TTrasa* trasa, const TFNast& nast, int sirka, int vyska,
                             const TVolbyProfilu& volby, bl::ProgressSink* prubeh = nullptr, int podil = 0);

// --- the map ----------------------------------------------------------------
struct TVolbyMapy {
    int Okraj = 15;        // pixels kept free around the route
    double Zvetseni = 1;   // texts, lines and pictograms grow with it
    double Meritko = 0;    // 1 : Meritko, 0 keeps the fit of the route
    // A recorded track drawn (with the waypoints) in place of the route.
    const TTrack* Stopa = nullptr;
};

// The display options of a picture: section "Mapa" of the settings, with
// what no picture shows (other maps' outlines, edit-mode seams, marking
// objects, media icons) off, the credit line and antialiasing on.
TZobrazeniMapy ZobrazeniMapyObrazku(const TFNast& nast);

// The map with the route (or the track) into the rectangle of a picture
// that exists already; false when nothing was drawn (no region, a size
// below the minimum).
bool VykresliMapuDo(QImage& obrazek, int levy, int horni, int sirka, int vyska, TOblast* oblast, TStat* stat,
                    const TTrasa* trasa, const TFNast& nast, const TVolbyMapy& volby,
                    bl::ProgressSink* prubeh = nullptr);
TObrazekTrasy ObrazekMapy(TOblast* oblast, TStat* stat, const TTrasa* trasa, const TFNast& nast, int sirka,
                          int vyska, const TVolbyMapy& volby, bl::ProgressSink* prubeh = nullptr);

// --- the map with the profile along one side ------------------------------
enum class TPolohaProfilu { Zadna = 0, Nahore = 1, Dole = 2, Vlevo = 3, Vpravo = 4 };

// A picture sirka x vyska: the map, and the profile in a strip `tloustka`
// wide along the chosen side, drawn at exactly the strip's size. Beside the
// map the strip is turned a quarter clockwise, the route's start at the
// top: on the right its pixel (c, r) lands at (sirka - 1 - r, c), on the
// left at (tloustka - 1 - r, c). Needs sirka and vyska of at least 200,
// tloustka of at least 100 and below the side it divides.
TObrazekTrasy ObrazekMapyAProfilu(TOblast* oblast, TStat* stat, const TTrasa* trasa, const TFNast& nast,
                                  int sirka, int vyska, int tloustka, TPolohaProfilu poloha,
                                  const TVolbyMapy& mapa, const TVolbyProfilu& profil,
                                  bl::ProgressSink* prubeh = nullptr);

// --- the statistics ---------------------------------------------------------
// One row of `vyskaRadku` per row of the table, `sirka` wide; a table
// without rows gives no picture (Maly).
TObrazekTrasy ObrazekStatistiky(const TTabulka& statistika, int sirka, int vyskaRadku, const QFont& pismo,
                                std::uint32_t pozadi, std::uint32_t barvaPisma = 0);

// --- saving -------------------------------------------------------------------
// The picture as BMP or JPEG (quality 1..100) through the atomic save.
// Without `prepsat` a file already there is left as it is (true). False,
// with the reason, when the picture cannot be encoded or written.
bool UlozObrazek(const std::string& cesta, const QImage& obrazek, bool jpeg, int kvalita, bool prepsat = true,
                 std::string* chyba = nullptr);
