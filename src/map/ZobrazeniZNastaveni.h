#pragma once
// The map view's display options as the settings store holds them (section
// "Mapa"); each host then sets what depends on its own state (overview,
// edit mode, printing).
#include "map/ZobrazeniMapy.h"

class TFNast;

TZobrazeniMapy ZobrazeniMapyZNastaveni(const TFNast& n);
