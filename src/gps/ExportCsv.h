#pragma once
// The itinerary as a CSV table for spreadsheets (the main window's
// "Tabulka..." command).
#include <string>
#include <vector>

struct TNazvyKonstant;
struct TTabulka;

// One exported column: its number in the full itinerary layout and the
// caption the itinerary shows now (the language may rename it).
struct TSloupecCsv {
    int Cislo = 0;
    std::string Nadpis;
};

// The header (captions in upper case) and one line per row, every field
// followed by ";". The photo and text columns are left out. Each row takes
// its own place and path: the place's name (empty for an unnamed place),
// the path kind's name in "Cesta" when the path has a kind, the names of
// the path's first foot and cycle markings in "Z1" and "Z2"; every other
// cell as the itinerary shows it. UTF-8; the file is Windows-1250.
std::string TextCsvItinerare(const TTabulka& itinerar, const std::vector<TSloupecCsv>& sloupce,
                             const TNazvyKonstant& nazvy);
// Writes the table in Windows-1250 through a temporary file; false on any
// failure (the old file then stays).
bool UlozCsvItinerare(const std::string& soubor, const TTabulka& itinerar, const std::vector<TSloupecCsv>& sloupce,
                      const TNazvyKonstant& nazvy);
