#pragma once
// Pictures of the regions for the download page: a detail of the middle of
// a region and the whole region as JPEG, and the overview pictures of the
// two countries with a frame and the base name of every region as 8-bit
// BMP. Drawn headless into pictures of their own.
#include <QImage>
#include <QString>

#include <atomic>
#include <string>
#include <vector>

#include "export/AutorskeExporty.h"

class TFNast;
class THlavicky;
class TBody;
class TOblast;
class TStat;
namespace bl {
class ProgressSink;
}

inline constexpr int SirkaObrazkuOblasti = 630;
inline constexpr int KvalitaObrazkuOblasti = 70;

// The region's pictures: `Detail` 630 x 630 around the middle (twelve zoom
// steps of 1.2 from the whole region), `Cela` the whole region 630 px wide
// and as high as its bounds ask (x 1.5). `faktor`: the display factor
// (pixels per inch / 96). Null pictures without a region.
struct TObrazkyOblasti {
    QImage Detail;
    QImage Cela;
};
TObrazkyOblasti VykresliObrazkyOblasti(TOblast* oblast, TStat* stat, const TFNast& nast, double faktor,
                                       bl::ProgressSink* prubeh = nullptr);
// The height of the whole-region picture: trunc(630 x 1.5 x (north - south)
// / (east - west)), kept within 1 .. 20000.
int VyskaObrazkuOblasti(double zapad, double sever, double vychod, double jih);

// Saves the picture as an 8-bit (indexed) BMP (temporary file renamed over
// the old one); false with the reason.
bool UlozBmp8(const QImage& obrazek, const QString& soubor, std::string* chyba = nullptr);

// "map<name>.jpg" and "obl<name>.jpg" in `slozka` (name = the region's base
// name cut to a bare name). Returns the files that could not be written.
std::vector<std::string> UlozObrazkyOblasti(const TObrazkyOblasti& obrazky, const std::string& souborOblasti,
                                            const QString& slozka);

// The overview picture of country 1 (413 x 236) or 2 (413 x 197): the world
// outline, then a frame of every region of that country and its base name
// at the frame's top-left corner, in green 3244805 (Windows colour).
QImage PrehledStatu(int stat, const THlavicky& hlavicky, const TBody* obrys);

// The profile (1299 x 352, fitted to the profile, JPEG 100) and the map
// (1382 x 709, JPEG 100; a margin of 200 px for the route file "b", else
// 20 px) of every "*.t" route file of `slozkaTras`, written beside it as
// "<name> - profil.jpg" and "<name> - mapa.jpg". The marking layers and the
// scale bar are off for these pictures only: `nast` is copied. Route files
// that could not be opened are listed in Nenactene.
TBehPresMapy VygenerujObrazkyTras(const QString& slozkaTras, const std::string& slozkaMap, const TFNast& nast,
                                  const std::atomic<bool>* zrusit = nullptr, bl::ProgressSink* postup = nullptr);
