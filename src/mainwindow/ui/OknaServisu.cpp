/*
 * Ties the service log to its menu items, to the program state's entry hooks and to the saved
 * window state. The log's commands and hooks are bound only if its window exists at this call, so
 * the window has to be created first. The handlers look the globals up again on each run, because
 * a form may be gone by then.
 */
#include "mainwindow/ui/OknaServisu.h"

#include <QAction>

#include "diary/ui/TFServis.h"
#include "diary/ui/TFStatistika.h"
#include "export/VzhledStranky.h"
#include "export/ui/TFHtml.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TForm1.h"

void PripojOknaServisu(TForm1& f)
{
    if (FServis) {
        // The web page of the log takes its look from the page style dialog.
        if (FHtml)
            FServis->NastavVzhledStranky([](TVzhledStranky& vzhled) {
                // Any result but 1 leaves `vzhled` as the caller passed it.
                if (!FHtml || FHtml->Zobraz(true, false) != 1)
                    return false;
                vzhled = FHtml->Vzhled();
                return true;
            });
        for (const char* j : {"MServis", "BServis"}) {
            QAction* a = f.Polozka(j);
            QObject::connect(a, &QAction::triggered, &f, [] {
                if (FServis)
                    FServis->Zobraz();
            });
            a->setEnabled(true);
        }
        f.Stav().Vstupy.OtevriServis = [](const std::string& soubor) {
            if (!FServis)
                return;
            FServis->Zobraz(soubor);
        };
        // Without a log window there is nothing to save, so the answer is true.
        f.Stav().Vstupy.NabidniUlozeniServisu = [] { return !FServis || FServis->ZkontrolujUlozeni(); };
    }
    // The windows' own keys of the saved window state.
    QObject::connect(&f.Stav(), &TStavProgramu::NacteniStavuOken, &f, [](const bl::IniStore& stav) {
        if (FServis)
            FServis->NactiStav(stav);
        if (FStatistika)
            FStatistika->NactiStav(stav);
    });
    // Bound outside the condition above, so the statistics window keeps its state even without a
    // service log.
    QObject::connect(&f.Stav(), &TStavProgramu::UlozeniStavuOken, &f, [](bl::IniStore& stav) {
        if (FServis)
            FServis->UlozStav(stav);
        if (FStatistika)
            FStatistika->UlozStav(stav);
    });
}
