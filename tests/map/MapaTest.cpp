/*
 * Supplies the map tests with regions to draw: small ones put together by hand, and the sample of
 * 901 with 902. Places of a hand-made region come before its paths, which take pointers to them.
 * The sample is loaded on first use and shared, so a change made by one test stays for the next.
 */
#include "map/MapaTest.h"

#include <gtest/gtest.h>

#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"

namespace bltest {

MalaOblast::MalaOblast() : oblast(std::make_unique<TOblast>()) {}

// Defined here because deleting the region needs the full TOblast, which the header only declares.
MalaOblast::~MalaOblast() = default;

TUzel* MalaOblast::Misto(int id, const std::string& nazev, double x, double y, int dulezitost)
{
    TUzel* u = pridejMisto(oblast->Uzly, id, nazev, 300, x, y);
    u->Dulezitost = dulezitost;
    return u;
}

THrana* MalaOblast::Cesta(int id, TUzel* a, TUzel* b, int typ, std::vector<std::pair<double, double>> tvar)
{
    THrana* h = pridejCestu(oblast->Hrany, id, a, b, 1.0, {}, typ);
    for (auto [x, y] : tvar)
        h->BodyTvaru->Pridej(x, y);
    return h;
}

TEntita* MalaOblast::Objekt(int typ, int druh, const std::vector<std::pair<double, double>>& body,
                            const std::string& nazev, int zobrazeni)
{
    auto* e = new TEntita;
    // Numbered from the count, so the first object gets 1 and the second 2.
    e->ID = oblast->Entity.Pocet() + 1;
    e->TypObjektu = typ;
    e->Druh = druh;
    e->Nazev = nazev;
    e->ZobrazeniNazvu = zobrazeni;
    for (auto [x, y] : body)
        e->BodyTvaru->Pridej(x, y);
    oblast->Entity.Pridej(e);
    return e;
}

VzorovaMapa& Vzorova()
{
    static VzorovaMapa* m = [] {
        auto* v = new VzorovaMapa;
        const std::string slozka = BL_SOURCE_DIR "/data/Mapy/";
        v->stat.NactiHlavicky(slozka);
        v->stat.NactiObrys(BL_SOURCE_DIR "/data/svet.map");
        for (int cislo : {901, 902})
            if (THlavickaOblasti* h = v->stat.VsechnyOblasti.NajdiOblast(cislo))
                v->stat.VybraneOblasti.Pridej(h);
        // An ASSERT cannot be used in a lambda that returns a value. The load is not repeated, so
        // only the first caller's test reports this failure.
        if (v->stat.NactiOblasti(slozka, v->oblast) != TVysledekOtevreni::Otevreno)
            ADD_FAILURE() << "the sample map did not open";
        return v;
    }();
    return *m;
}

void Priprav(TMapa& mapa, TOblast* oblast, TStat* stat, Obraz& obraz, const TPiktogramy* piktogramy, double faktor)
{
    mapa.Inicializuj(oblast, stat, &obraz.platno, piktogramy, 0, 0, obraz.obrazek.width(), obraz.obrazek.height(), 10,
                     faktor, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace bltest
