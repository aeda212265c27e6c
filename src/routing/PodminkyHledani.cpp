/*
 * Gathers the conditions of a route search from the settings into one value, asking the settings
 * for the preference and strength actually used.
 */
#include "routing/PodminkyHledani.h"

#include "settings/TFNast.h"

// The assignment of Typ to Typy below relies on both classes counting the same path kinds.
static_assert(TFNast::PocetTypu == TPodminkyHledani::PocetTypu);

TPodminkyHledani PodminkyZNastaveni(const TFNast& nastaveni, bool uzkeOkno)
{
    TPodminkyHledani p;
    p.Typy = nastaveni.Typ;
    p.Znaceni = nastaveni.Znaceni;
    p.PouzeZnacene = nastaveni.PouzeZnaceneCesty;
    p.Preference = nastaveni.PouzitaPreference();
    p.Sila = nastaveni.PouzitaSilaPreference();
    p.Zakaz = nastaveni.Zakaz;
    p.UzkeOkno = uzkeOkno;
    return p;
}
