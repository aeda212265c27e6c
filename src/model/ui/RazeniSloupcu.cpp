/*
 * Updates the caller's sort state in place: from column 2 ascending, clicking 2 gives descending,
 * clicking 3 gives column 3 ascending.
 */
#include "model/ui/RazeniSloupcu.h"

void PrepniRazeni(int klik, int& sloupec, bool& vzestupne)
{
    if (klik == sloupec) {
        vzestupne = !vzestupne;
    } else {
        sloupec = klik;
        vzestupne = true;
    }
}
