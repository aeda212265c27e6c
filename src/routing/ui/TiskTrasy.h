#pragma once
// Printing a route: the itinerary as a paged table, the statistics as one
// page of label/value lines, the elevation profile and the map with the
// route. Each prints one document on the printer the caller has chosen
// (QPrintDialog; tests print to a PDF file), false when the printer did not
// start (the caller says so), and adapts to its orientation;
// positions are per cent of the printable page. The job is named after the
// program, version and the route or title.
//
// The main window's print commands:
//     "&Itineráře...": TFTiskItinerare::Zobraz, then TiskniItinerar with its
//                       title, its two crossing options, ZapisPolohy and its
//                       column choices;
//     "&Profilu...":    TFTisk::Zobraz, then TiskniProfil with its title;
//     "&Mapy...":       TiskniMapu with the title.
#include <QSize>

#include <array>
#include <string>

class QPrinter;
class TFNast;
class TOblast;
class TStat;
class TTrasa;
struct TNazvyKonstant;
struct TTabulka;
namespace bl {
class ProgressSink;
}

// The itinerary print dialog's ten column choices, in its order: place
// name, height, latitude, longitude, place note (landscape only), section
// length, path kind, foot marking, cycle marking, path note (landscape only).
using TVolbySloupcu = std::array<bool, 10>;

// The itinerary. `tisknoutNepojmenovane`: unnamed crossings get lines (and
// the path lines with them); `pojmenovat`: they are named after the change
// of path. In portrait the two note columns do not fit: their choices are
// switched off in `volby` before printing, so the dialog shows them off.
bool TiskniItinerar(QPrinter& tiskarna, const TTrasa& trasa, const std::string& nadpis, const TNazvyKonstant& nazvy,
                    bool tisknoutNepojmenovane, bool pojmenovat, int zapisPolohy, TVolbySloupcu& volby);

// The statistics table (label, value) as built for the statistics list.
bool TiskniStatistiku(QPrinter& tiskarna, const std::string& nadpis, const TTabulka& statistika);

// The profile of the route with the settings of section "Profil" (no sky,
// ground or background colours: paper white, silver grid, black axes). The
// plot is 90 % of the page's width and 40 % of its height in landscape, 20 %
// in portrait; returns that size in printer pixels, empty when the printer
// did not start.
QSize TiskniProfil(QPrinter& tiskarna, const TTrasa& trasa, const TFNast& nast, const std::string& nadpis,
                   bl::ProgressSink* prubeh = nullptr);

// The map of the region (with the catalogue for joined regions, may be null)
// fitted to the route, as vectors, with the settings of section "Mapa"
// (media icons, edit-mode marks, marking objects, other regions' outlines
// and smoothing off, middle path density). The map is drawn at a zoom of the
// page width / 2000, at least 1, so a coarse printer still gets a map.
bool TiskniMapu(QPrinter& tiskarna, TOblast& oblast, TStat* katalog, const TTrasa& trasa, const TFNast& nast,
                const std::string& nadpis, bl::ProgressSink* prubeh = nullptr);

// The map's zoom on a page of that width in printer pixels: its sizes are
// the screen's on 2000 pixels across, never smaller than the screen's.
double FaktorTiskuMapy(int sirkaStranky);

// "Bralinovka 2.53", with " : " and the name when there is one.
std::string NazevTiskoveUlohy(const std::string& nazev);
