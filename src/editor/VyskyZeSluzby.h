#pragma once
// New heights for the whole region from the elevation service, as the
// height review shows them: every place but the tourist stamps (whose
// height field holds their number), and for every path a new profile over
// its shape points with its length stretched by the coefficient. The
// points are copied on the UI thread, asked on a worker in batches, and a
// point the service did not answer stays unanswered: it is never offered
// as a height of 0.
#include <optional>
#include <string>
#include <vector>

#include "model/TBody.h"

class THrana;
class TOblast;
class TUzel;
struct TVyskovaSluzba;
namespace bl {
class ProgressSink;
}

// The heights of the points, one per point (nothing where none came).
struct TOdpovedVysek {
    std::vector<std::optional<double>> Vysky;
    std::string Chyba;  // why not every height came
    int Zodpovezeno() const;
};
TOdpovedVysek ZjistiVysky(const std::vector<TBod>& body, const TVyskovaSluzba& sluzba, bl::ProgressSink* prubeh);

// --- places -------------------------------------------------------------------------------
struct TDotazMist {
    std::vector<TUzel*> Mista;
    std::vector<TBod> Body;
};
TDotazMist DotazMist(TOblast& oblast);
struct TNavrhMista {
    TUzel* Misto = nullptr;
    std::optional<double> Nova;
};
std::vector<TNavrhMista> NavrhyMist(const TDotazMist& dotaz, const TOdpovedVysek& odpoved);

// --- paths --------------------------------------------------------------------------------
struct TDotazCest {
    struct Cesta {
        THrana* Hrana = nullptr;
        int PrvniBod = 0;                // index into Body
        std::vector<double> Vzdalenosti;  // km of each shape point, to 0.001
        double NovaDelka = 0;
    };
    std::vector<Cesta> Cesty;
    std::vector<TBod> Body;
};
// `koeficient` in percent: each straight step counts 1 + k/100 times.
TDotazCest DotazCest(TOblast& oblast, int koeficient);
struct TNavrhCesty {
    THrana* Cesta = nullptr;
    double NovaDelka = 0;
    // The point-list text of the new profile; nothing when a point of it
    // was not answered.
    std::optional<std::string> NovyProfil;
};
std::vector<TNavrhCesty> NavrhyCest(const TDotazCest& dotaz, const TOdpovedVysek& odpoved);
