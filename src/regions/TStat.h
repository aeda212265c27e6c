#pragma once
// The region catalogue: every region installed in the maps folder by its
// header, the regions selected to be opened, the box around all of them, the
// world outline drawn behind the map overview and the GPS tracks and
// waypoints shown over the map.
#include <memory>
#include <string>
#include <vector>

#include "gpsdata/TTrack.h"
#include "model/Konstanty.h"
#include "model/TBody.h"
#include "model/TZakladniInfo.h"
#include "regions/THlavickaOblasti.h"

class TOblast;
class TTrasa;
namespace bl {
class ProgressSink;
}  // namespace bl

// What opening regions did (TStat::NactiOblasti, TStat::OtevriTrasu).
enum class TVysledekOtevreni {
    Otevreno,     // the slot holds the regions asked for
    NutnoUlozit,  // the open region holds unsaved edits that opening would
                  // drop: nothing was done; offer saving, then call again
                  // with the saving settled
    Chyba,        // the message was shown; the slot and the selection are
                  // as they were
};

// --- catalogue -----------------------------------------------------------------
class TStat : public TRozsireneInfo {
public:

    TStat();
    TStat(const TStat&) = delete;
    TStat& operator=(const TStat&) = delete;
    ~TStat() override;

    THlavicky VsechnyOblasti;  // owning: every header of the maps folder
    THlavicky VybraneOblasti;  // not owning: headers of VsechnyOblasti, in selection order
    // Before any header widened them: west and south from the top of the
    // float range, east and north from its bottom (a negative number, so that
    // regions west of Greenwich or south of the equator count).
    double Jih = NejvetsiFloat;
    double Vychod = -NejvetsiFloat;
    double Zapad = NejvetsiFloat;
    double Sever = -NejvetsiFloat;
    TBody Obrys;  // the world outline: one open chain of (longitude, latitude)
    // Copies of the tracks, routes and waypoints that the GPS windows show
    // over the map; each window takes its own objects out again.
    TTracks Stopy;
    TWpts Waypointy;

    // Rescans "<slozka>*.obl" (file-name order) and keeps the headers with a
    // name. The selection survives: each selected region is pointed at the
    // new header of its map number, or dropped when it is gone.
    void NactiHlavicky(const std::string& slozka);
    void SpoctiHranice();

    // Appends the world outline of "svet.map" from the program's data files.
    // False when the file cannot be opened (the outline is unchanged, no
    // message) or holds a number that does not convert (the message is shown
    // and the points read before it stay).
    bool NactiObrys();
    bool NactiObrys(const std::string& soubor);

    // The first map number of "105;106" whose region file is missing in the
    // folder; empty when all are there.
    static std::string ChybejiciOblast(const std::string& slozka, const std::string& seznam);
    // The region list stored at the start of a route file; empty when the
    // file cannot be opened or does not start with it.
    static std::string NactiSeznamOblasti(const std::string& soubor);
    // True when every selected region's number lies in 171..199 (also when
    // nothing is selected).
    bool JenOblasti171Az199() const;

    // --- opening regions (SpojeniOblasti.cpp, OtevreniTrasy.cpp) ----------
    // Loads the selected regions into the slot `oblast`: one region read and
    // linked, several joined into one map named "<a>;<b>[;<c>]" (the region
    // in the slot is reused when it is one of them). On Otevreno the region
    // that was in the slot is gone: nothing may keep pointers into it (the
    // current route). `ulozeniVyrizeno`: the user has saved the open
    // region's edits or chosen to drop them.
    TVysledekOtevreni NactiOblasti(const std::string& slozka, std::unique_ptr<TOblast>& oblast,
                                   bl::ProgressSink* postup = nullptr, bool ulozeniVyrizeno = false);
    // Opens a route file with exactly its regions: when the map in the slot
    // is not the file's, those regions are loaded and joined (as
    // NactiOblasti), then the route is read over them into `trasa` (null
    // when the file holds no route). A missing region, an unreadable file or
    // a region list that is not map numbers: Chyba with the message shown.
    TVysledekOtevreni OtevriTrasu(const std::string& slozka, const std::string& soubor,
                                  std::unique_ptr<TOblast>& oblast, std::unique_ptr<TTrasa>& trasa,
                                  bl::ProgressSink* postup = nullptr, bool ulozeniVyrizeno = false);
};
