#pragma once
// The diary's trip list as a table: the order of its columns by the trips'
// fields, and its CSV export.
#include <string>
#include <vector>

class TVylet;
struct TNazvyKonstant;

// The columns of the trip list: 0 "Datum", then the 20 cells of
// TVylet::SloupceSeznamu ("Název" .. "Vysoký tep").
inline constexpr int PocetSloupcuDeniku = 21;
namespace sloupecdeniku {
inline constexpr int Datum = 0;
inline constexpr int Nazev = 1;
inline constexpr int Popis = 2;
inline constexpr int Delka = 3;
inline constexpr int Pocasi = 4;
inline constexpr int Vitr = 5;
inline constexpr int Kolo = 8;
}  // namespace sloupecdeniku

// Whether the column sorts by a text (by the user's collation).
bool JeTextovySloupec(int sloupec);
// -1, 0 or 1 as trip a comes before, with or after b in the column's
// ascending order, by the trip's field and never the cell's text: dates by
// their calendar day, numbers and times as numbers, texts by the user's
// locale. No second key.
int PorovnejVylety(const TVylet& a, const TVylet& b, int sloupec);

struct TSloupecTabulky {
    int Sloupec = 0;
    std::string Nadpis;  // the caption as the list shows it
};

// The CSV table (platform/Csv.h, Windows-1250) of the trips in their order:
// a header of the captions in upper case, then per trip the date, the
// weather and wind names (empty when not recorded) and elsewhere the cells
// as the list shows them, units included.
std::string TabulkaDeniku(const std::vector<const TVylet*>& vylety, const std::vector<TSloupecTabulky>& sloupce,
                          const TNazvyKonstant& nazvy);
