/*
 * Draws the pictogram of a place kind through one shared set; numbers outside 1 to PocetTypuMista
 * - 1 draw nothing, so callers need no check of their own.
 */
#include "routing/TProfilIkony.h"

#include "model/TPlatno.h"
#include "model/TypyMista.h"

TIkonyMistProfilu::TIkonyMistProfilu(int velikost) : piktogramy_(velikost) {}

bool TIkonyMistProfilu::MaIkonu(int druh) const
{
    return druh > 0 && druh < PocetTypuMista;
}

void TIkonyMistProfilu::Vykresli(TPlatno& platno, int x, int y, int druh) const
{
    if (MaIkonu(druh))
        piktogramy_.Vykresli(platno.Painter(), x, y, piktogram::Misto + druh);
}
