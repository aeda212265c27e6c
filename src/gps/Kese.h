#pragma once
// Geocache files: LOC 1.0 (as geocaching.com hands them out) and the
// geocache variant of GPX 1.1. Caches are TWpt records whose kind is 1..14.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gps/VysledekNacteni.h"
#include "gpsdata/TPlt.h"

// The kind of a cache type text ("Geocache|Traditional Cache" 2, ...,
// compared without regard to case); 1 for any other text.
int DruhKese(std::string_view typ);
// The picture of a kind in the itinerary image list: 83 for kind 1, 145 + k
// for kinds 2..14.
int IkonaKese(int druh);

// The cache-details page of the geocaching web site for a cache code, the
// code percent-encoded.
std::string StrankaKese(std::string_view kod);

// What one file gave.
struct TKeseSouboru {
    std::vector<std::unique_ptr<TWpt>> Kese;  // in file order
    // Coordinate texts that were no numbers: their caches were skipped.
    std::vector<std::string> ChybnaCisla;
    // Fails when no cache was read: the file is empty, holds none, ends
    // before one was complete or could not be read. A file that ends inside
    // its root element says where its data end; the caches before stay.
    TVysledekNacteni Vysledek;
};

// LOC when `loc`, else GPX, where only waypoints whose symbol begins with
// "Geocache" are caches. Entities are decoded (our files escape what they
// write). Name and description: with a comment that is neither empty nor
// the description, the description is the name and the comment the
// description. A cache lies where its own waypoint says (GPX: the wpt
// element, LOC: its coord element), never where an element inside it (a log
// entry) points; positions are rounded to 6 decimals, and a waypoint without
// a valid position is skipped. A GPX cache without a link gets its
// cache-details page.
TKeseSouboru CtiKese(std::string_view obsah, bool loc);
// The same over a file, read through the file layer.
TKeseSouboru NactiKese(const std::string& soubor, bool loc);

// The documents, one line per element, CR LF line ends, UTF-8; every text
// escaped (a "]]>" in the description is split across two CDATA sections).
std::string TextLoc(const std::vector<const TWpt*>& kese);
std::string TextGpxKesi(const std::vector<const TWpt*>& kese);
// Writes the document through a temporary file; false on any failure (the
// old file then stays).
bool UlozKese(const std::string& soubor, bool loc, const std::vector<const TWpt*>& kese);
