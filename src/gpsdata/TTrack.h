#pragma once
// A track or a route of a navigation file: its points in file order. The
// class is the same for both; the list that holds it says which.
#include <string>

#include "gpsdata/TGpsSeznam.h"
#include "gpsdata/TPlt.h"
#include "model/TBody.h"

class TTrack {
public:
    TTrack() = default;
    TTrack(const TTrack&) = delete;
    TTrack& operator=(const TTrack&) = delete;
    TTrack(TTrack&&) = default;
    TTrack& operator=(TTrack&&) = default;
    ~TTrack() = default;

    TGpsSeznam<TPlt> Body;  // owned, in file order
    std::string Nazev;      // empty when the file gives none
    std::string Soubor;     // the file's name without folder (GPX only)

    // Appends copies of the source's points after the target's own, then
    // copies the name and the file. The copy shares nothing with the source.
    static void Kopiruj(const TTrack& zdroj, TTrack& cil);
    void SmazVse() { Body.SmazVse(); }

    // For drawing: point i (0-based) as x longitude, y latitude.
    int PocetBodu() const { return Body.Pocet(); }
    TBod BodStopy(int i) const
    {
        const TPlt* b = Body.Prvek(i);
        return b ? TBod{b->X, b->Y, 0} : TBod{};
    }
};

class TTracks : public TGpsSeznam<TTrack> {};
class TWpts : public TGpsSeznam<TWpt> {};
