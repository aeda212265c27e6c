#pragma once
// The work of the GPS records window's loading thread: every chosen file
// read into a TGpx of its own, in order. It touches no window and reads no
// setting: the elevation service comes as a copy made on the UI thread.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "gps/TGpx.h"

struct TVyskovaSluzba;

struct TNactenySoubor {
    std::string Soubor;         // as chosen (full path)
    std::unique_ptr<TGpx> Gpx;  // null when nothing of the file was read
    TVysledekNacteni Vysledek;    // what reading gave, with the reason
};

// The extensions the window loads: ".gpx", ".kml", ".kmz", ".plt" (any case).
bool JeSouborGps(const std::string& soubor);

// Reads the files in order. A file of another extension is skipped without
// an entry; a file that gives nothing has an entry without TGpx that says
// why, and the files after it are read all the same. With `zruseno` set the remaining
// files are skipped (what was read stays in the result), and the service's
// look-ups end at once when it carries the same flag.
std::vector<TNactenySoubor> NactiSouboryGps(const std::vector<std::string>& soubory, const TVyskovaSluzba* vysky,
                                            const std::atomic<bool>* zruseno = nullptr);
