#pragma once
// The region's consistency check: four passes over the paths, the places,
// the media items and the saved routes, each giving rows of findings in the
// order it meets them. The check only reads the map (apart from reading the
// saved routes from the maps folder when they are not loaded yet), so it
// may run on a worker while the UI thread leaves the region alone.
#include <atomic>
#include <string>
#include <vector>

#include "language/TZpravy.h"

class TData;
class THrana;
class TOblast;
class TTrasa;
class TUzel;
namespace bl {
class ProgressSink;
}

// The warning limits of the check dialog.
struct TLimityKontroly {
    int MaxSklon = 30;         // %
    int MinVyska = 1;          // m
    int MaxVyska = 2500;       // m
    int MaxDelka = 10;         // km
    int MinVzdalenost = 30;    // m
};

// One finding: which record it names (at most one of the four), its icon
// (-1 none) and its four texts.
struct TRadekKontroly {
    enum class Druh { Cesta, Misto, Medium, Trasa, Souhrn };
    Druh Co = Druh::Souhrn;
    THrana* Cesta = nullptr;
    TUzel* Misto = nullptr;
    TData* Medium = nullptr;
    TTrasa* Trasa = nullptr;
    int Ikona = -1;
    std::string Id, Nazev, Nalez, Detail;
};

// What a pass needs: the limits, the texts, where the bar goes, and a flag
// that ends the pass early (null: never).
struct TPruchodKontroly {
    TLimityKontroly Limity;
    const TZpravy::TSekceFKontrolor* Texty = nullptr;
    bl::ProgressSink* Prubeh = nullptr;
    const std::atomic<bool>* Zruseno = nullptr;
};

// Each owns `podil` percent of the bar from where the bar stands.
void KontrolujCesty(TOblast& oblast, const TPruchodKontroly& p, int podil, std::vector<TRadekKontroly>& radky);
void KontrolujMista(TOblast& oblast, const TPruchodKontroly& p, int podil, std::vector<TRadekKontroly>& radky);
void KontrolujMedia(TOblast& oblast, const TPruchodKontroly& p, int podil, std::vector<TRadekKontroly>& radky);
// Reads the saved routes from `slozka` first when they are not loaded.
void KontrolujTrasy(TOblast& oblast, const std::string& slozka, const TPruchodKontroly& p, int podil,
                    std::vector<TRadekKontroly>& radky);
// The whole run: 30, 20, 40 and 10 percent, the bar back at 0 at the end.
std::vector<TRadekKontroly> KontrolujOblast(TOblast& oblast, const std::string& slozka, const TPruchodKontroly& p);
