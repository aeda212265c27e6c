#pragma once
// The route search's conditions made from the settings, once per planning.
#include "regions/HledaniTrasy.h"

class TFNast;

// The allowed path kinds and cycle markings, the preference in force (the
// one that maps 171..199 force included) and the narrow first window when
// every open map lies in 171..199 (`uzkeOkno`).
TPodminkyHledani PodminkyZNastaveni(const TFNast& nastaveni, bool uzkeOkno);
