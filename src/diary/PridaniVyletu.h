#pragma once
// Adding several trips at once: one trip of each route or GPS file, with
// the description, weather, wind and bike that they all share.
#include <memory>
#include <string>
#include <vector>

class TDenik;
class TVylet;
namespace bl {
class ProgressSink;
}  // namespace bl

struct TSpolecneUdaje {
    std::string Poznamka;
    int Pocasi = 0;
    int Vitr = 0;
    std::string Kolo;
};

struct TVysledekPridani {
    // The trips appended to the diary, in the order of the files.
    std::vector<TVylet*> Pridane;
    // Why each file that gave no trip gave none, one text per file naming it.
    std::vector<std::string> Chyby;
    // The archive could not be written: no trip was added (the message was
    // shown).
    bool ChybaArchivu = false;
};

// Gives the files the ids from the diary's next one on, one per file also
// where a file gives no trip, so an id names one file of the run. A file
// that gives a route becomes a trip: its name, distance, climb, descent and
// (for a GPS track) date, start, end, riding time, maximum and average
// speed, with its file stored in the working archive as "<id><extension>".
// A file that gives none leaves nothing behind, in the archive neither.
// The trips join the diary only once the archive holds their files.
TVysledekPridani PridejVylety(TDenik& denik, const std::vector<std::string>& soubory, const TSpolecneUdaje& udaje,
                              const std::string& slozkaMap, bl::ProgressSink* postup = nullptr);
