#pragma once
// Writers of a planned route (or of places) for navigation devices and map
// programs: GPX 1.1, KML 2.2, KMZ, OziExplorer track (PLT) and waypoint
// (WPT) files. Each appends its extension when the name lacks it (compared
// without regard to case), writes the whole file through a temporary file
// renamed over the old one and returns false when the file could not be
// written (the old file then stays); the caller tells the user. A missing
// leg of the route (a null path) writes neither its points nor its end place.
#include <string>
#include <vector>

#include "model/TBody.h"

struct TNazvyKonstant;
class TTrasa;
class TUkazateleNaUzly;

// "Bralinovka www.bralinovka.cz": the creator of every file we write.
std::string TvurceSouboru();
// The start tag of a GPX 1.1 document with its namespaces, creator and
// schema location.
void PridejZnackuGpx(std::string& out);

// The sections and texts of a GPX file, as the export dialog edits them.
// A mode of 0 or below leaves its section out.
struct TMoznostiGpx {
    int Waypointy = -2;  // 1 every place, 2 only named places
    int Stopa = 1;       // > 0: the timed track
    int Trasa = -1;      // 1 places and every shape point, 2 every place,
                         // 3 named places plus the first and the last
    bool ExportNazvu = false;  // false: points are named "WP 1", "WP 2", ...
    bool Diakritika = true;
    bool AutoNazev = true;  // unnamed places get their itinerary text
    double Start = 0;       // local day number of the departure
    double Rychlost = 20;   // km/h; 0 or below: the track has no times
};

// The shape points that the GPX track writes between the route's places, in
// order: those whose heights the elevation service is asked for.
std::vector<TBod> BodyTvaruStopy(const TTrasa& trasa);

// The GPX file. Track times start at the local start converted to UTC by
// the zone's rules of that date and advance by distance over speed. The
// heights of the track's shape points are `vyskyTvaru` (one per point of
// BodyTvaruStopy, 0 where unknown) when given and still of that many
// points; a height that is not known is left out (no "ele").
bool ExportujGpx(const TTrasa& trasa, const std::string& soubor, const TMoznostiGpx& moznosti,
                 const TNazvyKonstant& nazvy, const std::vector<double>* vyskyTvaru = nullptr);

// The route as one line of a KML document; the placemark is named after the
// route, or after the file when the route has no name.
bool ExportujKml(const TTrasa& trasa, const std::string& soubor);
// The same document as the only entry "doc.kml" of a new ZIP archive.
bool ExportujKmz(const TTrasa& trasa, const std::string& soubor);
// OziExplorer track file version 2.1: one segment of every place and shape
// point; shape points and places of unknown height (0) carry Ozi's "no
// altitude" (-777).
bool ExportujPlt(const TTrasa& trasa, const std::string& soubor);
// OziExplorer waypoint file version 1.1 of the places in list order
// (Windows-1250, diacritics removed; an unknown height as -777).
bool UlozMistaDoWpt(const TUkazateleNaUzly& mista, const std::string& soubor);

// The document texts, for the writers above and their tests.
std::string TextGpx(const TTrasa& trasa, const std::string& soubor, const TMoznostiGpx& moznosti,
                    const TNazvyKonstant& nazvy, const std::vector<double>* vyskyTvaru = nullptr);
std::string TextKml(const TTrasa& trasa, const std::string& soubor);
std::string TextPlt(const TTrasa& trasa);
std::string TextWpt(const TUkazateleNaUzly& mista);
