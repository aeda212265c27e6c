#pragma once
// Generator of sample regions: from a fixed seed it builds a realistic map
// in memory (villages and crossings with Czech-style names, paths of every
// kind with shapes and elevation profiles over a smooth terrain, markings,
// map objects, media items, saved routes), optionally with a neighbouring
// region that shares a seam. The same parameters always give the same
// bytes when the region is saved.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TOblast;

// A place that lies on the edge shared with the neighbouring region; both
// regions hold it, each with a seam pointing at the other's copy.
struct TSpolecneMisto {
    double X = 0;  // longitude
    double Y = 0;  // latitude
    std::string Nazev;
    int TypMista = 1;
    int IdMista = -1;      // its id in this region
    int IdUSouseda = -1;   // its id in the neighbour
};

struct TParametryGeneratoru {
    std::uint32_t Semeno = 20240521;
    int PocetMist = 3000;  // places of the path network; tourist stamps come on top
    int CisloMapy = 901;
    std::string Nazev = "Vzorová oblast";
    // South-west corner of the region in degrees.
    double Zapad = 16.2;
    double Jih = 49.35;
    // Size in km; 0 takes an area of 2.5 places per km² with sides 4 : 3.
    double SirkaKm = 0;
    double VyskaKm = 0;
    // The terrain depends on this seed and on the position only, so regions
    // with the same terrain seed fit together along their edges.
    std::uint32_t SemenoTerenu = 7;
    bool Media = true;
    int PocetTras = 4;          // saved routes
    bool VsechnyObjekty = true;  // at least one map object of every subtype
    // The neighbour, when there is one: its number, the side on which it
    // lies (stranaspoje::...) and the places of the shared edge.
    int CisloSouseda = -1;
    int StranaSouseda = 3;
    std::vector<TSpolecneMisto> SpolecnaMista;
};

// The generated region, named after its map number (Soubor) and linked:
// paths to places, places to media items; saved routes in UlozeneTrasy.
std::unique_ptr<TOblast> VygenerujOblast(const TParametryGeneratoru& parametry);

// The shipped sample: region 901 and its eastern neighbour 902 with a
// shared seam and neighbour links in both headers. The neighbour has half
// the places on half the width unless `pocetMistSouseda` says otherwise
// (then its width follows at the same density).
struct TVzorovaMapa {
    std::unique_ptr<TOblast> Oblast;
    std::unique_ptr<TOblast> Soused;
};
TVzorovaMapa VygenerujVzorovouMapu(std::uint32_t semeno = 20240521, int pocetMist = 3000,
                                   int pocetMistSouseda = 0);

// A large region for benchmarks (no neighbour).
TParametryGeneratoru ParametryVelkeOblasti(int pocetMist = 50000, std::uint32_t semeno = 424242);

// Saves the region into the folder (ending with '/') without backups or
// journal: "<n>.obl", "<n>.dat" and, when it has saved routes, "<n>.trs".
// False when a file could not be written.
bool UlozVygenerovanouOblast(TOblast& oblast, const std::string& slozka);
