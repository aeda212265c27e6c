#pragma once
// What a list of routes shows of a route without its places and paths, and
// the list of such headers that pickers read from a route file.
#include <memory>
#include <string>
#include <vector>

#include "model/TZakladniInfo.h"

class THlavickaTrasy : public TRozsireneInfo {
public:
    THlavickaTrasy() = default;
    THlavickaTrasy(const THlavickaTrasy&) = default;
    THlavickaTrasy& operator=(const THlavickaTrasy&) = default;
    ~THlavickaTrasy() override = default;

    double Stoupani() const { return SoucetStoupani; }
    double Klesani() const { return SoucetKlesani; }

    double Delka = 0;           // km: the sum of the route's path lengths
    double SoucetStoupani = 0;  // m met in the direction of travel
    double SoucetKlesani = 0;   // m
    std::string AdresaOnline;   // where an on-line route came from
    std::string LokalniKopie;   // the file it was downloaded into
};

// An owning list of headers addressed by a 0-based index.
class THlavickyTras {
public:
    THlavickyTras() = default;
    THlavickyTras(const THlavickyTras&) = delete;
    THlavickyTras& operator=(const THlavickyTras&) = delete;
    ~THlavickyTras() = default;

    void Pridej(std::unique_ptr<THlavickaTrasy> hlavicka) { hlavicky_.push_back(std::move(hlavicka)); }
    int Pocet() const { return int(hlavicky_.size()); }
    // Null for an index outside 0..Pocet-1.
    THlavickaTrasy* Polozka(int i) const
    {
        return size_t(i) < hlavicky_.size() ? hlavicky_[size_t(i)].get() : nullptr;
    }

    // Appends the stored id, name, length, climb and descent of every route
    // record of the file (a record cut off by the end of the file is not
    // taken). Nothing is added when the file cannot be opened (silently) or
    // holds a number that cannot be read (with the conversion's message): the
    // headers would be those of a broken file.
    void NactiZeSouboru(const std::string& soubor);

private:
    std::vector<std::unique_ptr<THlavickaTrasy>> hlavicky_;
};
