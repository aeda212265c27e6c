#pragma once
// Published lists into the region's places: tourist stamps (kind 81, the
// stamp's number in the height field) from an XML or a ';' table, and
// facilities certified for cyclists from the two ';' layouts of the Czech
// and the Slovak lists. A stamp or facility already in the region is
// updated, a new one added, one outside the region's box left out; all of
// one run is one journal group, closed on every way out. A record that
// cannot be read (a number that is none, a coordinate text of the wrong
// form) is skipped and counted, and the rest of the list still comes in.
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/TBody.h"

class TOblast;
struct TOdpovedVysek;
namespace bl {
class ProgressSink;
}

struct TVysledekZnamek {
    int Pridano = 0;
    int Upraveno = 0;
    int Chybnych = 0;  // records skipped as unreadable
};

// XML: "tz" elements with "nazev", "no", "popis", "misto" (one per point of
// sale), "gps-s" and "gps-d"; the file's UTF-8 texts with their entities
// decoded.
TVysledekZnamek ImportujZnamkyXml(TOblast& oblast, std::string_view obsah, bl::ProgressSink* prubeh = nullptr);
// The ';' table in Windows-1250: four header lines naming the "GPS - lat"
// and "GPS - lng" columns, then a stamp a line; CR LF and LF alike.
TVysledekZnamek ImportujZnamkyCsv(TOblast& oblast, std::string_view obsah, bl::ProgressSink* prubeh = nullptr);

// --- certified facilities -------------------------------------------------------------------
struct TZaznamCv {
    int Cislo = 0;
    std::string Nazev, Poznamka, Kategorie;
    double Sirka = 0, Delka = 0;
};
// A degree-minute-second text: degrees at characters 2-3, minutes 5-6,
// seconds 7-8 "." 9-10 (counted from 1), rounded to six decimals; nothing
// for a text of another form.
std::optional<double> StupneZTextu(std::string_view text);
// Layout 1 (Czech list) and layout 2 (Slovak list, fields in UTF-8) into
// records; `chybnych` counts the lines left out as unreadable.
std::vector<TZaznamCv> CtiCvCsv(std::string_view obsah, int rozvrzeni, int* chybnych = nullptr);
// The positions whose heights the import will need (new places, and
// certified places found by name that have no height yet), in record order.
std::vector<TBod> BodyKVyskamCv(TOblast& oblast, const std::vector<TZaznamCv>& zaznamy);
struct TVysledekCv {
    int Vytvoreno = 0;
    int Upraveno = 0;
    // The import stopped at a record whose height did not come.
    bool Zastaveno = false;
};
// The records in order; `vysky` answers BodyKVyskamCv point for point.
TVysledekCv ImportujCv(TOblast& oblast, const std::vector<TZaznamCv>& zaznamy, const TOdpovedVysek& vysky);

// "Přidaných turistických známek: 2, upravených turistických známek: 0",
// with the skipped records on a line of their own when there were any.
std::string ZpravaZnamek(const TVysledekZnamek& v);

// The stamps into every map named (base names), each read from its file in
// `slozkaMap`: the CSV table into the maps of country 1, the XML into those
// of country 2, other maps untouched. A map that took a stamp is saved back
// to its file. Checks `zrusit` between maps.
// The list that the region's country takes (CSV for country 1, XML for 2);
// nothing for another country or a list left out.
TVysledekZnamek ImportujZnamkyDoOblasti(TOblast& oblast, std::string_view csv, std::string_view xml);

struct TZnamkyMap {
    TVysledekZnamek Celkem;
    std::vector<std::string> Nenactene;  // maps that could not be read
    std::vector<std::string> Neulozene;  // maps that could not be saved
    bool Zruseno = false;
};
TZnamkyMap NactiZnamkyDoMap(const std::vector<std::string>& mapy, const std::string& slozkaMap, std::string_view csv,
                            std::string_view xml, const std::atomic<bool>* zrusit = nullptr,
                            bl::ProgressSink* postup = nullptr);
