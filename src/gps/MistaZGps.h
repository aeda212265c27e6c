#pragma once
// GPS files read into new places of the map model: OziExplorer waypoints
// (".wpt"), the points of KML and KMZ placemarks and GPX waypoints. Each
// waypoint becomes one new TUzel appended to `mista`, ids following the
// largest id of the list, and, when `zurnal` is given, its line
// "VYTVORENI UZEL|..." in creation order.
//
// A waypoint file's description field may carry the map author's notation,
// items separated by ';' (ten at most): "1".."5" the importance, "n=<name>",
// "v=<height in m>", "p=<note>", and any other item the first place kind
// whose name begins with it ("rozc" is "Rozcestník").
//
// A file that cannot be read or holds no waypoint says so; a number that
// cannot be read, a position off the globe or a height beyond 100 km either
// way ends the reading there (the places before it are kept).
#include <string>
#include <string_view>
#include <vector>

#include "gps/VysledekNacteni.h"

class TUkazateleNaUzly;
struct TNazvyKonstant;

// What a waypoint lacks in the file: its kind (-1: none given), name, note
// and height (a number of metres, or empty).
struct TVychoziMisto {
    int Druh = -1;
    std::string Nazev;
    std::string Poznamka;
    std::string Vyska;
};

TVysledekNacteni NactiMistaZWpt(TUkazateleNaUzly& mista, const std::string& soubor, const TVychoziMisto& vychozi,
                                std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy);
TVysledekNacteni NactiMistaZKml(TUkazateleNaUzly& mista, const std::string& soubor, const TVychoziMisto& vychozi,
                                std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy);
TVysledekNacteni NactiMistaZKmz(TUkazateleNaUzly& mista, const std::string& soubor, const TVychoziMisto& vychozi,
                                std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy);
TVysledekNacteni NactiMistaZGpx(TUkazateleNaUzly& mista, const std::string& soubor, const TVychoziMisto& vychozi,
                                std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy);

// The same over a file's bytes.
TVysledekNacteni CtiMistaZWpt(TUkazateleNaUzly& mista, std::string_view obsah, const TVychoziMisto& vychozi,
                              std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy);
TVysledekNacteni CtiMistaZKml(TUkazateleNaUzly& mista, std::string_view obsah, const TVychoziMisto& vychozi,
                              std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy);
TVysledekNacteni CtiMistaZGpx(TUkazateleNaUzly& mista, std::string_view obsah, const TVychoziMisto& vychozi,
                              std::vector<std::string>* zurnal, const TNazvyKonstant& nazvy);
