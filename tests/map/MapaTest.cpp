#include "map/MapaTest.h"

#include <gtest/gtest.h>

namespace bltest {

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
