#pragma once
// A region's grid over the bounding boxes of its paths and map objects and
// over its places, so that a view of the map walks only what its box meets.
// A path or object whose box misses a box has every segment beyond one side
// of it, so a walk of the grid gives exactly what a walk over the whole list
// would, in the list's order. The region keeps one for its revision
// (TOblast::Mrizka), shared by every view of it.
#include <cstdint>
#include <memory>
#include <vector>

class TOblast;
class THrana;
class TUzel;
class TEntita;

class TMrizkaOblasti {
public:
    explicit TMrizkaOblasti(const TOblast& oblast);
    // The grid `stara` of the region brought up to its present revision by
    // what the region's record says changed since (ZmenyOblasti.h): the
    // boxes of what did not change are kept, the cells laid out again; the
    // cells stay as they were. Null when the record cannot tell, a changed
    // place left the cells, or the lists are not the old ones with those
    // changes; a new grid is made then.
    static std::shared_ptr<const TMrizkaOblasti> Navaz(const TMrizkaOblasti& stara, const TOblast& oblast);
    TMrizkaOblasti(const TMrizkaOblasti&) = delete;
    TMrizkaOblasti& operator=(const TMrizkaOblasti&) = delete;

    const TOblast* Oblast = nullptr;
    std::uint64_t Revize = 0;  // of the region it was built from
    struct TBox {
        double zapad, jih, vychod, sever;
        bool Prazdny() const { return zapad > vychod; }
    };
    // Cells of SirkaBunky by VyskaBunky degrees from (Zapad, Jih).
    double Zapad = 0, Jih = 0, SirkaBunky = 1, VyskaBunky = 1;
    int Sloupcu = 0, Radku = 0;
    // Boxes, each listed in every cell it meets.
    struct TMrizka {
        std::vector<TBox> Boxy;
        std::vector<int> Zacatky;  // cell c holds Prvky[Zacatky[c] .. Zacatky[c + 1])
        std::vector<int> Prvky;
    };
    std::vector<THrana*> Hrany;  // the region's list order
    TMrizka MrizkaHran;
    std::vector<TEntita*> Entity;  // the region's list order
    TMrizka MrizkaEntit;
    // The places, each in the cell of its position.
    std::vector<TUzel*> Uzly;  // the region's list order
    std::vector<int> ZacatkyUzlu;
    std::vector<int> IndexyUzlu;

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

private:
    TMrizkaOblasti() = default;
    void rozmistiUzly(const std::vector<int>& bunky);
    int bunkaUzlu(const TUzel* u) const;
    void Bunky(const TBox& b, int& c0, int& c1, int& r0, int& r1) const;
    void Sestav(TMrizka& m) const;
    void Najdi(const TMrizka& m, double zapad, double jih, double vychod, double sever,
               std::vector<int>& vysledek) const;
};
