#pragma once
// What the track window does with a track's points: finding the points
// nearest to waypoints, and turning the track into places and paths of the
// open region.
#include <vector>

class TOblast;
class TWpts;
struct TPlt;

// For every waypoint, the index of the point nearest to it (the first on a
// tie) when that point lies within 0.1 km; indices in ascending order, each
// once.
std::vector<int> BodyUWaypointu(const std::vector<const TPlt*>& body, const TWpts& waypointy);
// The same by time: the point whose instant is nearest to the waypoint's,
// within one minute. Points and waypoints without a date and time take no
// part. Both instants are the records' own local day numbers, made by one
// rule from UTC, so they compare as they are.
std::vector<int> BodyUWaypointuPodleCasu(const std::vector<const TPlt*>& body, const TWpts& waypointy);

struct TVysledekPrevodu {
    int Mist = 0;  // places created
    int Cest = 0;  // paths created
};

// Places and paths along the points: a break point (a point whose `zlom`
// is set, and the first and the last point) becomes the region's nearest
// place within 0.05 km or a new place; the points between two break points
// become the shape and profile of a new path between their places, its
// length the sum of the 3-D steps. Two break points on one place with no
// point between them make no path; a stretch that comes back to the place
// it started from breaks at its point farthest from the place as well (the
// first of equally far ones), since a path joins two places. Every created
// place and path is journalled ("VYTVORENI <record>", one line each) and the
// region's graph marked changed.
TVysledekPrevodu PrevedNaMistaACesty(const std::vector<const TPlt*>& body, const std::vector<bool>& zlom,
                                     TOblast& oblast);
