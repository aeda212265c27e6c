#pragma once
// The run of the update dialog, a job for its worker (bl::Worker): the
// chosen maps downloaded one by one, installed and given the user's journal
// again. Everything it needs is copied into it when it is made; what it has
// to show reaches the UI thread through the worker (the rows through
// ZacatekRadku and KonecRadku, the bar through the worker's progress, the
// end as its result), so it never touches a widget, the catalogue or the
// open region.
//
// A map that fails is tried once more after a second with a fresh client;
// a second failure ends the run with its error. Cancelling the worker stops
// the run within a moment (a transfer in progress is aborted); a cancelled
// run reports no error.
#include <functional>
#include <string>
#include <vector>

#include "language/TZpravy.h"
#include "regions/Aktualizace.h"

namespace bl {
class WorkerContext;
}

class TBehAktualizace {
public:
    struct TMapa {
        TNabidkaMapy Mapa;
        int Radek = 0;  // its row in the dialog's list
    };
    struct TVysledek {
        bool AktualizovanaOtevrena = false;  // a map open in the main window was replaced
        std::string Chyba;                   // why the run ended early; empty when it did not
        std::vector<TNabidkaMapy> Aktualizovane;  // the maps installed, in their order
    };

    // `otevrene`: the numbers of the maps open in the main window.
    TBehAktualizace(std::vector<TMapa> mapy, TNastaveniAktualizace nastaveni, std::vector<int> otevrene);

    // Called on the UI thread with a map's row when its download starts and
    // when it is installed.
    std::function<void(int radek)> ZacatekRadku;
    std::function<void(int radek)> KonecRadku;

    // The run, on the worker's thread.
    TVysledek operator()(bl::WorkerContext& prace) const;

private:
    std::vector<TMapa> mapy_;
    TNastaveniAktualizace nastaveni_;
    std::vector<int> otevrene_;
    const TZpravy* zpravy_;  // the texts in force when the run was made
};
