#pragma once
// The ride diary as a small web site: an index page with one row of totals
// per year, a page per year listing its trips, and a route page for every
// trip whose track gives a route (written in diary mode):
//
//   <folder>/<name>.htm                     index
//   <folder>/<name>/<pictures>/             pictograms, weather and wind icons
//   <folder>/<name>/<year>.htm              year page
//   <folder>/<name>/<year>/<yyyy-mm-dd>.htm route page (-2, -3 for later
//                                           trips of the same date)
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "gps/ExportTrasy.h"

class TDenik;
class TFNast;
class TStat;
class TVylet;
struct TNazvyKonstant;
struct TParametryRychlosti;
struct TVolbyStranky;
struct TVzhledStranky;
namespace bl {
class ProgressSink;
}

struct TPodkladyDeniku {
    TDenik* Denik = nullptr;
    TStat* Stat = nullptr;            // the catalogue the trips' maps are loaded from
    std::string SlozkaMap;
    const TNazvyKonstant* Nazvy = nullptr;
    const TFNast* Nastaveni = nullptr;
    const TParametryRychlosti* Rychlost = nullptr;  // riding times of the itineraries; none: no times
    TMoznostiGpx Gpx;
    // The trip list's weather (0..6) and wind (7..11) pictures; a null
    // picture or no function: the trip's row shows none.
    std::function<QImage(int index)> Ikona;
    // "Výlet j/n" while trip j of n is being written.
    std::function<void(int j, int n)> Pocitadlo;
    bl::ProgressSink* Prubeh = nullptr;
    // Set: the site stops before the next trip (the trip's page being
    // written is left out whole); the index is not written.
    const std::atomic<bool>* Zruseno = nullptr;
};

struct TVysledekWebu {
    bool Zapsano = false;                 // the index and every year page were written
    std::string Chyba;                    // the page that could not be written, and why
    std::vector<std::string> Nezapsane;   // route pages and files that could not be written
    bool Zruseno = false;                 // stopped by Zruseno: the pages written so far stay, no index
    bool Uspech() const { return Zapsano && Nezapsane.empty(); }
};

// The trips in the order of the site: by date, oldest first, trips of one
// date in diary order.
std::vector<TVylet*> VyletyPodleData(const TDenik& denik);

// Writes the site for the index file `index` (".htm" appended as for a
// route page) with the page title `titulek` ("Deník výletů" when empty). An
// empty diary writes nothing and succeeds. A year page or the index that
// cannot be written ends the site; a route page that fails is reported and
// its trip listed without a link.
TVysledekWebu ZapisWebDeniku(const TPodkladyDeniku& podklady, const TVolbyStranky& volby,
                             const TVzhledStranky& vzhled, const std::string& index, const std::string& titulek);
