#pragma once
// The statistics of a route: a two-column table (label, value) written from
// what the route walk gathered, and its drawing for the picture export.
#include <cstdint>
#include <span>
#include <vector>

#include "routing/Tabulka.h"

class QFont;
class QImage;
class QPainter;
class TTrasa;
struct TNazvyKonstant;
struct TPrubehJizdy;

// Icons of the statistics image list.
namespace ikonastatistiky {
inline constexpr int Delka = 0;  // 1..11: the path kinds
inline constexpr int Stoupani = 12;
inline constexpr int Klesani = 13;
inline constexpr int Nejvyssi = 14;
inline constexpr int Nejnizsi = 15;
inline constexpr int Prevyseni = 16;
inline constexpr int Nastoupano = 17;
inline constexpr int Sjeto = 18;
inline constexpr int SklonNahoru = 19;
inline constexpr int SklonDolu = 20;
inline constexpr int Cas = 21;
}  // namespace ikonastatistiky

// "Název", "Hodnota" (the message table's texts).
std::vector<TSloupec> SloupceStatistiky();

// Empties the table and writes the rows. `sCasem`: speed parameters were
// given (time row and time parts); `sItinerarem`: an itinerary was built
// (steepest-slope rows). An incomplete route gets only its notice; a route
// without profile points gets no height rows.
void VytvorStatistiku(const TTrasa& trasa, const TPrubehJizdy& jizda, const TNazvyKonstant& nazvy, bool sCasem,
                      bool sItinerarem, TTabulka& statistika);

// Draws the rows of a two-column table onto a painter: the row's icon from
// `ikony` (the image list; none drawn for an index outside it), the caption
// in bold and the value from the middle. Background `pozadi` is a Windows
// colour 0x00BBGGRR.
void VykresliTabulkuStatistiky(const TTabulka& tabulka, QPainter& platno, int sirka, int vyskaRadku,
                               const QFont& pismo, std::uint32_t pozadi, std::span<const QImage> ikony = {});
