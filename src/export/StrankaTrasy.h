#pragma once
// The web page of one route: its title, its named places and up to six
// sections in the user's order (elevation profile, itinerary, route files,
// map, statistics, speed profile), then the footer. The pictures and route
// files go into the pictures' folder beside the page (the page's own folder
// on the diary site). The route page dialog, the diary site and the e-mail
// of a route all write it here.
#include <atomic>
#include <string>
#include <vector>

#include "export/StrankaHtml.h"
#include "gps/ExportTrasy.h"

class TFNast;
class TOblast;
class TStat;
class TTrasa;
struct TNazvyKonstant;
struct TTabulka;
struct TVolbyStranky;
struct TVzhledStranky;
namespace bl {
class ProgressSink;
}

// What a route page is made of; everything is borrowed.
struct TPodkladyStranky {
    const TTrasa* Trasa = nullptr;            // none: a diary trip whose file gave no route
    const TTrasa* RychlostniTrasa = nullptr;  // the speed profile's (a recorded track's)
    TOblast* Oblast = nullptr;                // none: no places, itinerary, map or new T file
    TStat* Stat = nullptr;
    const TTabulka* Itinerar = nullptr;       // none for a recorded track
    const TTabulka* Statistika = nullptr;
    const TNazvyKonstant* Nazvy = nullptr;
    const TFNast* Nastaveni = nullptr;        // sections "Profil" and "Mapa", the product's site
    TMoznostiGpx Gpx;                         // the GPX file's options
    bl::ProgressSink* Prubeh = nullptr;
    // Set: the page is not written, and what it had written goes again.
    const std::atomic<bool>* Zruseno = nullptr;
};

// One page: where, its title, the back link (empty: none), the file the
// route came from (a GPX, T, KML or PLT source is copied, not written
// anew; empty: none), and the start (local day number) and average speed
// (km/h; 0 or below: the GPX options' speed) of the GPX track.
struct TZadaniStranky {
    std::string Cesta;
    std::string Titulek;
    std::string ZpetnyOdkaz;
    std::string Zdroj;
    double Start = 0;
    double Rychlost = 0;
};

struct TVysledekStranky {
    bool Zapsano = false;            // the page itself was written
    std::string Cesta;               // the page's file (".htm" appended when needed)
    std::string Chyba;               // why the page could not be written
    std::vector<std::string> Soubory;     // pictures and route files written
    std::vector<std::string> Nezapsane;   // files that could not be written, left out of the page
    bool Zruseno = false;                 // cancelled: nothing of the page is left
    // A page is a success only with every file it links.
    bool Uspech() const { return Zapsano && Nezapsane.empty(); }
};

TVysledekStranky ZapisStrankuTrasy(const TPodkladyStranky& podklady, const TVolbyStranky& volby,
                                   const TVzhledStranky& vzhled, TRezimStranky rezim, const TZadaniStranky& zadani);
