#pragma once
// A grid over the bounding boxes of a region's paths and map objects, and
// over its places, so that a view walks only what its box meets. A path or
// object whose box misses the view has every segment beyond one side of it,
// so the caches hold exactly what a walk over the whole list would give, in
// the same order.
#include <cstdint>
#include <vector>

#include "map/TMapa.h"

class TOblast;
class THrana;
class TUzel;
class TEntita;

struct TMapa::TIndexHran {
    const TOblast* Oblast = nullptr;
    std::uint64_t Revize = 0;  // of the region it was built from
    struct TBox {
        double zapad, jih, vychod, sever;
        bool Prazdny() const { return zapad > vychod; }
    };
    // The grid over the region: cells of SirkaBunky by VyskaBunky degrees
    // from (Zapad, Jih).
    double Zapad = 0, Jih = 0, SirkaBunky = 1, VyskaBunky = 1;
    int Sloupcu = 0, Radku = 0;
    // Boxes, each listed in every cell it meets.
    struct TMrizka {
        std::vector<TBox> Boxy;
        std::vector<int> Zacatky;  // cell c holds Prvky[Zacatky[c] .. Zacatky[c + 1])
        std::vector<int> Prvky;
        mutable std::vector<unsigned> Znacky;
        mutable unsigned Znacka = 0;
    };
    std::vector<THrana*> Hrany;  // the region's list order
    TMrizka MrizkaHran;
    // The map objects the same way.
    std::vector<TEntita*> Entity;  // the region's list order
    TMrizka MrizkaEntit;
    // The places, each in the cell of its position.
    std::vector<TUzel*> Uzly;  // the region's list order
    std::vector<int> ZacatkyUzlu;
    std::vector<int> IndexyUzlu;
    mutable std::vector<std::uint8_t> Vybrane;

    explicit TIndexHran(const TOblast& oblast);
    bool Plati(const TOblast* oblast) const;
    // Indices into Hrany of the paths whose box meets the box, ascending.
    void Najdi(double zapad, double jih, double vychod, double sever, std::vector<int>& vysledek) const
    {
        Najdi(MrizkaHran, zapad, jih, vychod, sever, vysledek);
    }
    // Indices into Entity of the objects whose box meets the box, ascending.
    void NajdiEntity(double zapad, double jih, double vychod, double sever, std::vector<int>& vysledek) const
    {
        Najdi(MrizkaEntit, zapad, jih, vychod, sever, vysledek);
    }
    // Indices into Uzly of the places inside the box, ascending.
    void NajdiUzly(double zapad, double jih, double vychod, double sever, std::vector<int>& vysledek) const;
    // Distinct indices below `pocet` into ascending order.
    void Serad(std::vector<int>& indexy, size_t pocet) const;

private:
    void Bunky(const TBox& b, int& c0, int& c1, int& r0, int& r1) const;
    void Sestav(TMrizka& m) const;
    void Najdi(const TMrizka& m, double zapad, double jih, double vychod, double sever,
               std::vector<int>& vysledek) const;
};
