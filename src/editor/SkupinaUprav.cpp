/*
 * Brackets journal lines between two markers and uses the journal position to tell an empty group
 * from a filled one.
 */
#include "editor/SkupinaUprav.h"

#include <string>

#include "regions/TOblast.h"
#include "regions/Upravy.h"

TSkupinaUprav::TSkupinaUprav(TOblast& oblast) : oblast_(oblast)
{
    oblast_.ZapisUpravu(std::string(upravy::Zacatek));
    zacatek_ = oblast_.PoziceUprav;
}

TSkupinaUprav::~TSkupinaUprav() { Uzavri(); }

bool TSkupinaUprav::Zapsano() const { return oblast_.PoziceUprav > zacatek_; }

void TSkupinaUprav::Uzavri()
{
    if (uzavreno_)
        return;
    uzavreno_ = true;
    // With the journal already back before zacatek_, neither branch runs and no earlier line is
    // lost.
    if (Zapsano())
        oblast_.ZapisUpravu(std::string(upravy::Konec));
    else if (oblast_.PoziceUprav == zacatek_)
        oblast_.ZrusPosledniUpravu();
}
