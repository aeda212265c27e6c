#pragma once
// A table of texts with icons: what the route walk produces for the
// itinerary and the statistics. The main window's list views, the printouts
// and the exports all read the same table, so none of them walks the route
// again.
#include <string>
#include <vector>

class THrana;
class TUzel;

struct TSloupec {
    std::string Nadpis;
    // The column's number in the full layout: a table may leave a column out
    // (the itinerary without riding times has no "Čas"), and the column
    // settings are kept by this number.
    int Cislo = 0;
};

struct TRadek {
    // The caption first, then the sub-items.
    std::vector<std::string> Bunky;
    // Icon of each cell, -1 none; as many as Bunky (the caption's is Ikona).
    std::vector<int> IkonyBunek;
    int Ikona = -1;
    // The place the row is about (not owned); null for none.
    TUzel* Misto = nullptr;
    // The path whose columns the row shows (not owned); null for none.
    const THrana* Cesta = nullptr;

    // Appends a cell; returns its index.
    int Pridej(std::string text, int ikona = -1);
    // The text of cell i, an empty text beyond the row.
    const std::string& Bunka(int i) const;
    // The icon of cell i, -1 beyond the row.
    int IkonaBunky(int i) const;
    int PocetBunek() const { return int(Bunky.size()); }
};

struct TTabulka {
    std::vector<TSloupec> Sloupce;
    std::vector<TRadek> Radky;

    void Vyprazdni() { Radky.clear(); }
    TRadek& PridejRadek(std::string popisek, int ikona = -1, TUzel* misto = nullptr);
    int PocetRadku() const { return int(Radky.size()); }
    int PocetSloupcu() const { return int(Sloupce.size()); }
    // Index of the column with that number, -1 when the table lacks it.
    int IndexSloupce(int cislo) const;
    // The text of a cell, an empty text outside the table.
    const std::string& Bunka(int radek, int sloupec) const;
};
