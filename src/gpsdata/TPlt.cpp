/*
 * Picks the latitude for ktera 1 and the longitude for anything else.
 */
#include "gpsdata/TPlt.h"

#include "model/Formaty.h"

std::string FormatujSouradniciBodu(const TPlt& bod, int ktera, int zapis)
{
    return ktera == 1 ? FormatujSouradnici(bod.Y, true, zapis) : FormatujSouradnici(bod.X, false, zapis);
}
