#pragma once
// What a route file (".t") or a GPS file (".gpx", ".kml", ".kmz", ".plt")
// tells of the ride it records: the trip editor fills its boxes from it and
// adding several trips makes a trip of each file.
#include <string>

namespace bl {
class ProgressSink;
}  // namespace bl

struct TStopaSouboru {
    // A route came of the file; without one the rest is empty and Chyba
    // says why, naming the file.
    bool Trasa = false;
    std::string Chyba;
    bool ZGps = false;      // a GPS file's first track (else first route)
    std::string Nazev;      // the route's title for this file (NazevTrasy)
    double Delka = 0;       // km, as the route measures it
    double Stoupani = 0;    // m
    double Klesani = 0;     // m
    double MaxRychlost = 0; // km/h between points whose times increase; 0 none
    // The first and the last point of a GPS track: dates as day numbers,
    // times of day as fractions of a day; 0 where the file gives none.
    double PrvniDatum = 0, PrvniCas = 0;
    double PosledniDatum = 0, PosledniCas = 0;

    // The riding time from the first to the last point when both carry a
    // date and a time, else 0.
    double Doba() const;
};

// Reads the file by its extension (any case). A route file is read with
// its own places and paths (the maps folder is where its regions would
// be); the progress moves on by up to `podil`. Never throws.
TStopaSouboru PrectiStopu(const std::string& soubor, const std::string& slozkaMap,
                          bl::ProgressSink* postup = nullptr, int podil = 0);

// --- the trip editor's change of a trip's track ---------------------------

class TDenik;
class TStat;
class TVylet;

// Where the trip's track is to come from.
enum class TZdrojStopy {
    Zadna,    // none: the trip's entry goes
    Nactena,  // the one stored in the archive stays
    Mapa,     // a saved route of an installed map
    Soubor,   // a route or GPS file
};

enum class TZmenaStopy {
    BezZmeny,  // the archive holds what it held
    Zmenena,   // the trip's entry was added, replaced or removed
    BezStopy,  // the new source gave no track: the trip keeps its own
    Chyba,     // the archive could not be written (the message was shown):
               // the trip keeps its own
};

// Puts the track of the new source into the diary's working archive as the
// trip's entry and only then lets the old one go; the trip's source fields
// (IdOblasti, IdTrasy, Soubor) follow only what was stored. A map route is
// written into the temporary folder for the archive and removed again.
TZmenaStopy ZmenStopuVyletu(TDenik& denik, TVylet& vylet, TZdrojStopy zdroj, int idOblasti, int idTrasy,
                            const std::string& soubor, const std::string& slozkaMap, TStat* stat,
                            bl::ProgressSink* postup = nullptr);
