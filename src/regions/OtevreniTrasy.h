#pragma once
// Opening a route file with exactly the regions it was planned on
// (TStat::OtevriTrasu): the helpers that decide which regions those are.
#include <string>
#include <vector>

// Whether the route file is a single-route file ".t" (any case).
bool JeSamostatnaTrasa(const std::string& soubor);

// The regions a route file names: field 0 of a ".t" file; for the older
// route files whose name ends with the region's number, the last three
// characters of the file name. Empty when the file has none.
std::string SeznamOblastiTrasy(const std::string& soubor);

// Splits a region list "105;106" into its map numbers. False for anything
// that is not one or more numbers of digits separated by ";" (an empty
// list, an empty piece, a path, a blank).
bool CislaOblasti(const std::string& seznam, std::vector<int>& cisla);

