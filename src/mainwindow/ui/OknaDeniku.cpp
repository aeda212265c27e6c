/*
 * Ties the diary windows to the main window and the program state. PripojOknaDeniku connects the
 * menu items, the callbacks and the saved window state. OtevriDenik and vlozTrasu show the diary,
 * and when it returns true the trip's file goes to otevriSouborVyletu, which opens it as a route
 * or as GPS data. The windows are global pointers that may be null, so the callbacks test them at
 * each call.
 */
#include "mainwindow/ui/OknaDeniku.h"

#include <QAction>

#include "diary/TVylet.h"
#include "diary/ui/TFDenik.h"
#include "diary/ui/TFImportVyletu.h"
#include "diary/ui/TFSouhrnDeniku.h"
#include "diary/ui/TFStatistika.h"
#include "diary/ui/TFVylet.h"
#include "export/ui/TFExport.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/OknaExportu.h"
#include "mainwindow/ui/PrikazyGps.h"
#include "mainwindow/ui/PrikazyTrasy.h"
#include "mainwindow/ui/TForm1.h"
#include "routes/TTrasa.h"

namespace {

// The track of the trip the diary window handed back.
void otevriSouborVyletu(TForm1& f, const std::string& soubor)
{
    TStavProgramu& s = f.Stav();
    // The lower-case extension alone decides how the file is opened; an empty name or another
    // extension does nothing.
    const std::string pripona = PriponaMalymi(soubor);
    if (pripona == ".t") {
        // The offer to save comes first: if it returns false, the trip's file is not opened and
        // the present route stays.
        if (!f.PrikazyTrasy().NabidniUlozeniTrasy() || !f.PrikazyGps().OtevriSouborTrasy(soubor))
            return;
        // The file is the diary's working copy in the temporary folder: the
        // route keeps no file there, so saving it asks where.
        s.NastavSouborTrasy({});
        if (s.Trasa())
            f.ObnovTitulek(s.Trasa()->Nazev);
    } else if (pripona == ".gpx" || pripona == ".kml" || pripona == ".kmz" || pripona == ".plt") {
        s.OtevriSouborGps(soubor);
    }
}

void vlozTrasu(TForm1& f)
{
    TStavProgramu& s = f.Stav();
    // The area and the route are passed by reference below, so both must exist as well as the
    // window.
    if (!FDenik || !s.Trasa() || !s.Oblast())
        return;
    if (FDenik->VlozTrasu(*s.Oblast(), *s.Trasa(), &s.Stat(), &s.Nazvy()))
        otevriSouborVyletu(f, FDenik->SouborVyletu());
}

}  // namespace

void OtevriDenik(TForm1& f, const std::string& soubor)
{
    if (!FDenik)
        return;
    TStavProgramu& s = f.Stav();
    const std::string pripona = PriponaMalymi(soubor);
    bool otevrit = false;
    // A diary file is loaded here and the window then shown with an empty path. Any other name,
    // the empty one from the menu included, is handed to Zobraz itself.
    if (pripona == ".dnz" || pripona == ".dnk") {
        // A false answer ends the command before NactiDenik could replace the diary now held.
        if (!FDenik->NabidniUlozeniDeniku())
            return;
        // A file that cannot be read leaves the window bound to no file of
        // it, so nothing is ever saved over it.
        FDenik->NactiDenik(soubor);
        otevrit = FDenik->Zobraz(&s.Stat(), {}, &s.Nazvy());
    } else {
        otevrit = FDenik->Zobraz(&s.Stat(), soubor, &s.Nazvy());
    }
    if (otevrit)
        otevriSouborVyletu(f, FDenik->SouborVyletu());
}

void PripojOknaDeniku(TForm1& f)
{
    TStavProgramu& s = f.Stav();
    if (FDenik) {
        for (const char* j : {"MDenik", "BDenik"}) {
            QAction* a = f.Polozka(j);
            QObject::connect(a, &QAction::triggered, &f, [&f] { OtevriDenik(f, {}); });
            a->setEnabled(true);
        }
        QAction* vlozit = f.Polozka("MTrasaDoDeniku");
        QObject::connect(vlozit, &QAction::triggered, &f, [&f] { vlozTrasu(f); });
        // The signal reports only later changes, so the state at start is set by hand.
        vlozit->setEnabled(s.Trasa() != nullptr);
        // With the action as context, the connection ends when the action is destroyed.
        QObject::connect(&s, &TStavProgramu::NovaTrasa, vlozit,
                         [vlozit](TTrasa* trasa) { vlozit->setEnabled(trasa != nullptr); });
        // Unlike the connections, this callback is not dropped when the main window goes, and it
        // holds a reference to it; it must not be called after that.
        s.Vstupy.OtevriDenik = [&f](const std::string& soubor) { OtevriDenik(f, soubor); };
        s.Vstupy.DenikViditelny = [] { return FDenik && FDenik->isVisible(); };
        // Without a diary window there is nothing to save, so the answer is true and the caller
        // may go on.
        s.Vstupy.NabidniUlozeniDeniku = [] { return !FDenik || FDenik->NabidniUlozeniDeniku(); };

        // Tested twice: here, so that the diary gets a callback only if the window exists, and
        // again in the call, since the window may be gone by then.
        if (FStatistika)
            FDenik->ZobrazStatistiku = [](TDenik& denik, const TNazvyKonstant& nazvy) {
                if (FStatistika)
                    FStatistika->Zobraz(denik, nazvy);
            };
        if (FSouhrnDeniku)
            FDenik->ZobrazSouhrn = [](TDenik& denik) {
                if (FSouhrnDeniku)
                    FSouhrnDeniku->Zobraz(denik);
            };
        // The callback keeps a reference to the program state, which must therefore live as long
        // as the diary can call it.
        if (FExport)
            FDenik->ExportujOnLine = [&s](const TVylet& vylet, TTrasa& trasa, TOblast* oblast) {
                ExportovatVyletOnLine(s, vylet, &trasa, oblast);
            };
    }
    // The windows' own keys of the saved window state.
    QObject::connect(&s, &TStavProgramu::NacteniStavuOken, &f, [](const bl::IniStore& stav) {
        // This stands outside the test for the diary, so the trip and import windows load their
        // keys even without one. Each pointer is read when the signal comes, so a window made
        // after the connecting is served too.
        if (FVylet)
            FVylet->NactiStav(stav);
        if (FImportVyletu)
            FImportVyletu->NactiStav(stav);
        if (FDenik)
            FDenik->NactiStav(stav);
    });
    // Saving covers the same three windows as loading; one that does not exist writes nothing
    // here.
    QObject::connect(&s, &TStavProgramu::UlozeniStavuOken, &f, [](bl::IniStore& stav) {
        if (FVylet)
            FVylet->UlozStav(stav);
        if (FImportVyletu)
            FImportVyletu->UlozStav(stav);
        if (FDenik)
            FDenik->UlozStav(stav);
    });
}
