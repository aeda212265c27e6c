#pragma once
// GPS files read into paths of the map model (for the map editor's imports
// and the place, path and object editors), and all paths of a region
// written as one OziExplorer track.
//
// Each path of the file becomes a new THrana appended to `cil` (which owns
// it from then on): its shape points (every point, rounded to 6 decimals),
// its profile (distance from its first point in km to 0.001, height in
// whole metres) and its length. Ids run from `prvniId` in file order.
//
// Length: each point after the first adds the step sqrt(d² + h²) ×
// `koeficient`, d the flat distance in km from the point before, h the
// difference of their heights in km (a point without height counts as
// 0 m); no step is added from a point at exactly 0, 0. A text track's length
// is instead the sum of its step column × `koeficient`. With
// `vnitrniProfil` the first and the last point of each path give no profile
// point: their heights belong to the places at the path's ends.
//
// A file that cannot be read, holds nothing of its kind or stops short says
// so in the result; a number that cannot be read, a position off the globe,
// a height beyond 100 km either way and a text track's step below 0 or
// beyond the globe's circumference end the reading there (the paths before
// it are kept, the result names the line).
#include <string>
#include <string_view>

#include "gps/VysledekNacteni.h"

class TUkazateleNaHrany;
struct TVyskovaSluzba;

// OziExplorer track ".plt": six header lines, then "lat,lon,flag,feet,...";
// flag "1" (and the first point) starts a path; -777 feet is no height.
TVysledekNacteni NactiHranyZPlt(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient,
                                int prvniId, bool vnitrniProfil);
// Text track ".txt": a header line, then one point per line in the notation
// its second column names ("D", "DMX", "DMSX"; any other reads as "D"),
// "1" in the segment column starts a path, a height of -9999 is none.
TVysledekNacteni NactiHranyZTxt(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient,
                                int prvniId, bool vnitrniProfil);
// KML: every line string of a placemark of the document is one path; a
// tuple's height missing or 0 is none.
TVysledekNacteni NactiHranyZKml(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient,
                                int prvniId, bool vnitrniProfil);
// KMZ: the archive's "doc.kml", read in memory.
TVysledekNacteni NactiHranyZKmz(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient,
                                int prvniId, bool vnitrniProfil);
// GPX 1.1: every track (all its segments) and every route is one path.
// Points without "ele" are asked of the elevation service `vysky` (when one
// is given, in one pass after the file is read; it blocks, so the caller
// runs it on a worker); a point whose height did not come leaves the
// profile. A real height of 0 m stays.
TVysledekNacteni NactiHranyZGpx(TUkazateleNaHrany& cil, const std::string& soubor, double koeficient,
                                int prvniId, bool vnitrniProfil, const TVyskovaSluzba* vysky = nullptr);

// The same over a file's bytes.
TVysledekNacteni CtiHranyZPlt(TUkazateleNaHrany& cil, std::string_view obsah, double koeficient, int prvniId,
                              bool vnitrniProfil);
TVysledekNacteni CtiHranyZTxt(TUkazateleNaHrany& cil, std::string_view obsah, double koeficient, int prvniId,
                              bool vnitrniProfil);
TVysledekNacteni CtiHranyZKml(TUkazateleNaHrany& cil, std::string_view obsah, double koeficient, int prvniId,
                              bool vnitrniProfil);
TVysledekNacteni CtiHranyZGpx(TUkazateleNaHrany& cil, std::string_view obsah, double koeficient, int prvniId,
                              bool vnitrniProfil, const TVyskovaSluzba* vysky = nullptr);

// All paths as one OziExplorer track (".plt" appended unless the name ends
// in it): each path its own segment from its first place over its shape
// points to its second place; a place's unknown height and the shape points
// carry Ozi's -777. Paths without both end places are left out (`vynechano`
// counts them). False, with the old file left, when it could not be written.
bool UlozHranyDoPlt(const TUkazateleNaHrany& hrany, const std::string& soubor, int* vynechano = nullptr);
std::string TextHranDoPlt(const TUkazateleNaHrany& hrany, int* vynechano = nullptr);
