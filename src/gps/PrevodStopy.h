#pragma once
// A recorded track as a route: one place per point and one path per step,
// so that the profile, the statistics, the exports and the diary work on
// recorded tracks as on planned routes.
#include <memory>

#include "routes/TTrasa.h"

class TTrack;
struct TPlt;

// The route of a track owns its places and paths.
using TTrasaZeStopy = std::unique_ptr<TTrasaSVlastnimiMisty>;

// Mode 0: the places get the recorded heights (a point without one takes
// the previous place's height); mode 1: the riding speed in km/h with which
// the previous place was reached, for the speed profile. Path lengths are
// the 3-D lengths of the steps (flat where a height is not known); the speed of a step is its horizontal
// distance over its duration and counts only when the duration is positive.
// `maxRychlost` (may be null) receives the highest step speed, 0 when none.
// In mode 0 climb and descent count only steps between known heights.
// Never null; the track is not changed and shares nothing with the route.
TTrasaZeStopy PrevedStopuNaTrasu(const TTrack& stopa, int rezim, double* maxRychlost = nullptr);

// The 3-D length in km of the step from q to p: the horizontal distance,
// and the height difference only where both heights are known (0 is not
// known, not sea level).
double DelkaKroku(const TPlt& q, const TPlt& p);
