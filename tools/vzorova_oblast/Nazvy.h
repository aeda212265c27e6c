#pragma once
// Czech-style names for the places, paths and map objects of a generated
// region: villages ("Horní Lhota", "Dolní Újezd nad Svitavou"), crossings,
// summits, springs, huts and the facilities of a village. Every place name
// is given once per region, so the region's name order is a strict order.
#include <string>
#include <unordered_set>
#include <vector>

#include "Nahoda.h"

class TGeneratorNazvu {
public:
    explicit TGeneratorNazvu(TNahoda& nahoda) : n_(nahoda) {}

    // A village name not given before in this region.
    std::string Obec();
    // The name of a place of the kind near the village `obec` (empty when
    // there is none near). Empty when the place stays nameless, as most
    // crossings do.
    std::string Misto(int typMista, const std::string& obec);
    // Takes a name that was made elsewhere (a place on a seam); false when
    // it was given already.
    bool Rezervuj(const std::string& nazev) { return pouzite_.insert(nazev).second; }

    std::string PoznamkaMista(int typMista);
    std::string PoznamkaCesty();
    // Names of paths that have one: forest tracks and footpaths.
    std::string NazevCesty(int typCesty);

    static const std::vector<std::string>& Lesy();
    static const std::vector<std::string>& Rybniky();
    static const std::vector<std::string>& Potoky();
    static const std::vector<std::string>& Popisky();

private:
    std::string jedinecne(std::string nazev, bool muzeBezNazvu);
    TNahoda& n_;
    std::unordered_set<std::string> pouzite_;
};
