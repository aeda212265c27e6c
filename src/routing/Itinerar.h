#pragma once
// The itinerary: one row per place of the route that the user wants to see,
// in 23 columns (22 without riding times). A row gets its place columns when
// the walk stands on its place, and its path and section columns when the
// walk reaches the place of the next row.
#include <string>
#include <vector>

#include "routing/Tabulka.h"

class THrana;
class TUzel;
struct TNazvyKonstant;
struct TPrubehJizdy;

// Column numbers of the full layout (the settings' column flags and widths
// use them).
namespace sloupecitinerare {
inline constexpr int Nazev = 0;
inline constexpr int Vzdalenost = 1;
inline constexpr int Cas = 2;
inline constexpr int Vyska = 3;
inline constexpr int Sirka = 4;
inline constexpr int Delka = 5;
inline constexpr int Foto = 6;
inline constexpr int Text = 7;
inline constexpr int PoznamkaMista = 8;
inline constexpr int DelkaUseku = 9;
inline constexpr int Cesta = 10;
inline constexpr int Z1 = 11;
inline constexpr int Z2 = 12;
inline constexpr int Cislo = 13;
inline constexpr int PoznamkaCesty = 14;
inline constexpr int Nastoupano = 15;
inline constexpr int Sjeto = 16;
inline constexpr int SklonNahoru = 17;
inline constexpr int SklonDolu = 18;
inline constexpr int NastoupanoCelkem = 19;
inline constexpr int SjetoCelkem = 20;
inline constexpr int UsekyNahoru = 21;
inline constexpr int UsekyDolu = 22;
inline constexpr int Pocet = 23;
}  // namespace sloupecitinerare

// Icons of the itinerary image list.
inline constexpr int IkonaZnaceniCyklo = 97;   // + cycle code
inline constexpr int IkonaZnaceniPesi = 110;   // + foot code
inline constexpr int IkonaTypuCesty = 133;     // + path kind
inline constexpr int IkonaFoto = 145;
inline constexpr int IkonaText = 146;

inline constexpr const char* ChybaMista = "#Chyba: místo neexistuje";
inline constexpr const char* ChybaCesty = "#Chyba: cesta neexistuje";

// The headings; without riding times the "Čas" column is left out.
std::vector<TSloupec> SloupceItinerare(bool sCasem);
// The designed width of column `cislo` of the full layout at 96 pixels per
// inch, for a list whose settings hold no width of their own.
int SirkaSloupceItinerare(int cislo);

// Whether the place point with place counter `poradi` (1-based) of a route
// of `pocetMist` places gets a row.
bool MaRadekItinerare(const TUzel* misto, int poradi, int pocetMist, bool vsechnaMista);

// The row icon: the place kind, none for a special kind or a missing place.
int IkonaMistaItinerare(const TUzel* misto);

// Appends the row of a place with its place columns. `predchozi` and
// `dalsi` are the paths into and out of the place (for step texts).
TRadek& PridejRadekItinerare(TTabulka& itinerar, TUzel* misto, const THrana* predchozi, const THrana* dalsi,
                             const TPrubehJizdy& jizda, bool sCasem, bool textyKroku, int zapisPolohy,
                             const TNazvyKonstant& nazvy);

// The path columns: six empty texts unless `popsat`; a missing path gives
// empty texts and the error note.
void DoplnSloupceCesty(TRadek& radek, const THrana* hrana, bool popsat);

// The section and total columns; the section values start again from 0.
void DoplnSloupceUseku(TRadek& radek, TPrubehJizdy& jizda);
