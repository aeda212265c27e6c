#include "mainwindow/ui/OknaGps.h"

#include <QAction>

#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFGeocaching.h"
#include "gps/ui/TFGps.h"
#include "gps/ui/TFStopa.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TForm1.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "settings/ui/TFNastTras.h"
#include "settings/TFNast.h"

namespace {

// Items whose windows need an open map (closing the map disables them).
constexpr const char* SMapou[] = {"MGps", "BGps", "MGeocaching", "BGeocaching", "MOtevritZnacene",
                                  "BOtevritZnacene"};
// The on-line routes need the route list dialog as well.
constexpr const char* OnLine[] = {"MOtevritOnLine", "BOtevritOnLine"};

void umistit(TForm1& f, QWidget* okno) { okno->move(f.LevyHorniRohMapy()); }

void zobrazGps(TForm1& f)
{
    umistit(f, FGps);
    FGps->Zobraz(f.Stav(), f.Polozka("MGps"), f.Polozka("BGps"), f.Polozka("MUlozitOblast"),
                 f.Polozka("BUlozitOblast"), nullptr);
}

void zobrazKese(TForm1& f)
{
    umistit(f, FGeocaching);
    FGeocaching->Zobraz(f.Stav(), f.Polozka("MGeocaching"), f.Polozka("BGeocaching"));
}

// "Soubory navigace..." and a file given to the program: the window opens
// for the load and closes again when nothing was loaded.
bool nacistGps(TForm1& f, const std::string& soubor)
{
    const bool skryte = !FGps->isVisible();
    if (skryte)
        zobrazGps(f);
    const bool nacteno = FGps->OtevriSoubory(soubor);
    if (!nacteno && skryte)
        FGps->close();
    return nacteno;
}

bool nacistKese(TForm1& f, const std::string& soubor)
{
    const bool skryte = !FGeocaching->isVisible();
    if (skryte)
        zobrazKese(f);
    const bool nacteno = FGeocaching->NactiSoubor(soubor);
    if (!nacteno && skryte)
        FGeocaching->close();
    return nacteno;
}

}  // namespace

void PripojOknaGps(TForm1& f)
{
    // The route list dialog picks the on-line and marked routes; it is made
    // here when the program has none yet.
    if (!FTrasa && FNast) {
        if (!FNastTras)
            FNastTras = new TFNastTras(&f);
        if (!FDetailTrasy)
            FDetailTrasy = new TFDetailTrasy(&f);
        FTrasa = new TFTrasa(*FNast, *FNastTras, *FDetailTrasy, &f);
    }
    FStopa = new TFStopa(&f);
    FGps = new TFGps(&f);
    FGeocaching = new TFGeocaching(&f);
    // One set of GPX options serves the route export and the track window,
    // so one saved state of them is read and written (with the dialogs').
    if (!FExportGPX) {
        FExportGPX = new TFExportGPX(&f);
        f.Polozka("MExportOzi")->setEnabled(true);
    }
    FStopa->PouzijMoznostiGpx(FExportGPX);
    // The windows draw into the main window's map view; it shows the picture.
    QObject::connect(FGps, &TFGps::NakreslenaMapa, &f, &TForm1::ZobrazObrazMapy);
    QObject::connect(FGeocaching, &TFGeocaching::NakreslenaMapa, &f, &TForm1::ZobrazObrazMapy);
    QObject::connect(FExportGPX, &QObject::destroyed, FStopa, [stopa = FStopa] { stopa->PouzijMoznostiGpx(nullptr); });

    // The windows follow the program's state; the window context ends each
    // connection with its window.
    TStavProgramu& s = f.Stav();
    // A waypoint or track clicked on the map: the window that lists it
    // selects its row.
    QObject::connect(&s, &TStavProgramu::VybranBod, FGps, [](TWpt* bod) {
        if (FGps && FGps->isVisible() && FGps->VyberZMapy(bod))
            return;
        if (FGeocaching && FGeocaching->isVisible())
            FGeocaching->VyberKes(bod);
    });
    QObject::connect(&s, &TStavProgramu::VybranaStopa, FGps, [](TTrack* stopa) {
        if (FGps->isVisible())
            FGps->VyberZMapy(stopa);
    });
    QObject::connect(&s, &TStavProgramu::OtevreniSouboruGps, FGps,
                     [&f](const std::string& soubor) { nacistGps(f, soubor); });
    QObject::connect(&s, &TStavProgramu::OtevreniKesi, FGeocaching,
                     [&f](const std::string& soubor) { nacistKese(f, soubor); });
    // Their commands need an open map.
    QObject::connect(&s, &TStavProgramu::OtevrenaMapa, &f, [&f] {
        for (const char* j : SMapou)
            f.Polozka(j)->setEnabled(true);
        for (const char* j : OnLine)
            f.Polozka(j)->setEnabled(FTrasa != nullptr);
    });

    const auto na = [&f](const char* jmeno, auto&& prikaz) {
        QAction* a = f.Polozka(jmeno);
        QObject::connect(a, &QAction::triggered, &f, std::forward<decltype(prikaz)>(prikaz));
        return a;
    };
    for (const char* j : {"MGps", "BGps"})
        na(j, [&f] {
            if (FGps->isVisible()) {
                FGps->close();
                return;
            }
            zobrazGps(f);
            if (FGps->PocetRadku() == 0)
                FGps->OtevriSoubory({});
        });
    for (const char* j : {"MGeocaching", "BGeocaching"})
        na(j, [&f] {
            if (FGeocaching->isVisible()) {
                FGeocaching->close();
                return;
            }
            zobrazKese(f);
            if (FGeocaching->PocetKesi() == 0)
                FGeocaching->NactiSoubor({});
        });
    for (const char* j : {"GPSsoubory1", "GPSsouboru1"})
        na(j, [&f] { nacistGps(f, {}); })->setEnabled(true);
    na("Geocache1", [&f] { nacistKese(f, {}); })->setEnabled(true);
    // The route-file commands (the main window's groups) come with them.
    for (const char* j : {"MOtevritSoub", "BOtevritSoub", "MUlozitSoub", "MExportCSV"})
        f.Polozka(j)->setEnabled(true);
}
