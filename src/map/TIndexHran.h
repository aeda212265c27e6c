#pragma once
// A grid over the bounding boxes of a region's paths, so that the path cache
// of a view walks only the paths whose box meets the view. A path whose box
// misses the view has every segment beyond one side of it, so the cache
// holds exactly what a walk over all paths would give, in the same order.
#include <cstdint>
#include <vector>

#include "map/TMapa.h"

class TOblast;
class THrana;
class TUzel;

struct TMapa::TIndexHran {
    const TOblast* Oblast = nullptr;
    std::uint64_t Revize = 0;  // of the region it was built from
    std::vector<THrana*> Hrany;  // the region's list order
    struct TBox {
        double zapad, jih, vychod, sever;
    };
    std::vector<TBox> Boxy;
    double Zapad = 0, Jih = 0, SirkaBunky = 1, VyskaBunky = 1;
    int Sloupcu = 0, Radku = 0;
    std::vector<int> Zacatky;  // cell c holds Cesty[Zacatky[c] .. Zacatky[c + 1])
    std::vector<int> Cesty;
    // The places the same way, each in the cell of its position.
    std::vector<TUzel*> Uzly;  // the region's list order
    std::vector<int> ZacatkyUzlu;
    std::vector<int> IndexyUzlu;
    mutable std::vector<unsigned> Znacky;
    mutable unsigned Znacka = 0;
    mutable std::vector<std::uint8_t> Vybrane;

    explicit TIndexHran(const TOblast& oblast);
    bool Plati(const TOblast* oblast) const;
    // Indices into Hrany of the paths whose box meets the box, ascending.
    void Najdi(double zapad, double jih, double vychod, double sever, std::vector<int>& vysledek) const;
    // Indices into Uzly of the places inside the box, ascending.
    void NajdiUzly(double zapad, double jih, double vychod, double sever, std::vector<int>& vysledek) const;
    // Distinct indices below `pocet` into ascending order.
    void Serad(std::vector<int>& indexy, size_t pocet) const;
};
