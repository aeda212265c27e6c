#pragma once
// The content of one GPS navigation file as a reader delivers it: its
// tracks, routes and waypoints. The GPS records window copies them into the
// catalogue's lists; the diary and the trip editor take the first track (or
// the first route) and convert it into a route.
//
// Every reader gives what reading gave (gps/VysledekNacteni.h). When the file
// cannot be read the lists are as they were and the result holds the file
// layer's reason. Otherwise the reader replaces the three lists by new ones
// and fills them: a value that cannot be read skips that value or that point
// and the rest of the file is read. The result fails when the lists stay
// empty (an empty file, no track, route or waypoint in it, or an end before
// any was complete), and it says where the data end when the file stops
// inside its document; what was read before that is kept. No reader throws.
// Heights the file does not give stay 0 (unknown) unless an elevation
// service is passed and configured; then they are looked up in one pass
// after the file has been read. Readers run on the loading thread as well as
// on the UI thread: they read no setting, so a worker passes a copy of the
// service made on the UI thread (TVyskovaSluzba::ZNastaveni).
#include <memory>
#include <string>
#include <string_view>

#include "gps/VysledekNacteni.h"
#include "gpsdata/TTrack.h"

struct TVyskovaSluzba;

class TGpx {
public:
    TGpx();
    TGpx(const TGpx&) = delete;
    TGpx& operator=(const TGpx&) = delete;
    ~TGpx();

    std::unique_ptr<TTracks> Stopy;     // GPX trk; PLT segments
    std::unique_ptr<TTracks> Trasy;     // GPX rte; KML line strings
    std::unique_ptr<TWpts> Waypointy;   // GPX wpt; KML points
    std::string Nazev;                  // the file's name without folder, set by the caller

    // GPX 1.0 and 1.1. Track and route points keep their coordinates as
    // written; waypoints are rounded to 6 decimals. Times are UTC in the
    // file ("Z" or an offset) and become local civil times by the zone's
    // rules of each instant. Heights are rounded to whole metres.
    TVysledekNacteni NactiGpx(const std::string& soubor, const TVyskovaSluzba* vysky = nullptr);
    // KML: every line string of a placemark becomes a route named after the
    // placemark, every point a waypoint; positions rounded to 6 decimals.
    TVysledekNacteni NactiKml(const std::string& soubor, const TVyskovaSluzba* vysky = nullptr);
    // The "doc.kml" entry of a KMZ archive, read in memory. A file that is
    // no readable archive fails with the archive's reason; one without that
    // entry holds nothing.
    TVysledekNacteni NactiKmz(const std::string& soubor, const TVyskovaSluzba* vysky = nullptr);
    // OziExplorer track file: a track per segment.
    TVysledekNacteni NactiPlt(const std::string& soubor, const TVyskovaSluzba* vysky = nullptr);
    // By the extension (".gpx", ".kml", ".kmz", ".plt", any case); another
    // one holds nothing.
    TVysledekNacteni NactiSoubor(const std::string& soubor, const TVyskovaSluzba* vysky = nullptr);

    // The same readers over a file's bytes already in memory. `jmenoSouboru`
    // is the name given to the tracks of a GPX file.
    TVysledekNacteni CtiGpx(std::string_view obsah, const std::string& jmenoSouboru, const TVyskovaSluzba* vysky);
    TVysledekNacteni CtiKml(std::string_view obsah, const TVyskovaSluzba* vysky);
    TVysledekNacteni CtiPlt(std::string_view obsah, const TVyskovaSluzba* vysky);

    // Whether any of the three lists holds something.
    bool MaZaznamy() const;

private:
    void VymenSeznamy();
};
