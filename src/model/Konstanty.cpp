#include "model/Konstanty.h"

std::string AdresaOblasti(int cisloOblasti)
{
    return std::string(StrankaOblasti) + std::to_string(cisloOblasti);
}

const THraniceStatu* HraniceZeme(int stat)
{
    if (stat < 1 || stat > int(HraniceStatu.size()))
        return nullptr;
    return &HraniceStatu[size_t(stat - 1)];
}
