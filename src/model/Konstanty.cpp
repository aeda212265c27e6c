/*
 * Finds a country's bounding box by its number, counted from 1.
 */
#include "model/Konstanty.h"

const THraniceStatu* HraniceZeme(int stat)
{
    if (stat < 1 || stat > int(HraniceStatu.size()))
        return nullptr;
    return &HraniceStatu[size_t(stat - 1)];
}
