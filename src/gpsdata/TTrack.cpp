#include "gpsdata/TTrack.h"

#include <memory>

void TTrack::Kopiruj(const TTrack& zdroj, TTrack& cil)
{
    if (&zdroj == &cil) {
        // Doubling a track onto itself: copy from a snapshot of its points.
        const int n = zdroj.Body.Pocet();
        for (int i = 0; i < n; ++i)
            cil.Body.Pridej(std::make_unique<TPlt>(*zdroj.Body.Prvek(i)));
        return;
    }
    cil.Body.Rezervuj(cil.Body.Pocet() + zdroj.Body.Pocet());
    for (const TPlt* b : zdroj.Body)
        cil.Body.Pridej(std::make_unique<TPlt>(*b));
    cil.Nazev = zdroj.Nazev;
    cil.Soubor = zdroj.Soubor;
}
