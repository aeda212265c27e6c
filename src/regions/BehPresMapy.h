#pragma once
// A run over the installed maps on a worker: each map read in turn from the
// maps folder, the cancel flag looked at before each, one progress step after
// each. What a reader would show goes with the map's name into the list of
// maps not read, so that the run ends with its one message.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

class TOblast;
namespace bl {
class ProgressSink;
}

// The maps folder as the readers take it: with its closing "/".
std::string SlozkaBehu(const std::string& slozkaMap);

// Reads map `jmeno` (a base name) of the maps folder with its graph and
// media; what the reader would show comes into `duvod` (empty: nothing).
// False when it could not be read.
bool NactiMapuBehu(TOblast& oblast, const std::string& jmeno, const std::string& slozkaMap, std::string& duvod);

struct TProchazeniMap {
    // The maps not read, or read in part, as "name (reason)" ("name" when
    // the reader gave none).
    std::vector<std::string> Nenactene;
    bool Zruseno = false;  // the cancel flag stopped the run
};
// `prace` gets every map that was read, in part too. `zrusit` and `postup`
// may be null.
TProchazeniMap ProjdiMapy(const std::vector<std::string>& mapy, const std::string& slozkaMap,
                          const std::atomic<bool>* zrusit, bl::ProgressSink* postup,
                          const std::function<void(TOblast& oblast)>& prace);
