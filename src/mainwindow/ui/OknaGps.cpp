#include "mainwindow/ui/OknaGps.h"

#include <QAction>
#include <QPointer>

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

void zobrazGps(TForm1& f, TFGps& gps)
{
    umistit(f, &gps);
    gps.Zobraz(f.Stav(), f.Polozka("MGps"), f.Polozka("BGps"), f.Polozka("MUlozitOblast"), f.Polozka("BUlozitOblast"),
               nullptr);
}

void zobrazKese(TForm1& f, TFGeocaching& kese)
{
    umistit(f, &kese);
    kese.Zobraz(f.Stav(), f.Polozka("MGeocaching"), f.Polozka("BGeocaching"));
}

// "Soubory navigace..." and a file given to the program: the window opens
// for the load and closes again when nothing was loaded.
bool nacistGps(TForm1& f, TFGps& gps, const std::string& soubor)
{
    const bool skryte = !gps.isVisible();
    if (skryte)
        zobrazGps(f, gps);
    const bool nacteno = gps.OtevriSoubory(soubor);
    if (!nacteno && skryte)
        gps.close();
    return nacteno;
}

bool nacistKese(TForm1& f, TFGeocaching& kese, const std::string& soubor)
{
    const bool skryte = !kese.isVisible();
    if (skryte)
        zobrazKese(f, kese);
    const bool nacteno = kese.NactiSoubor(soubor);
    if (!nacteno && skryte)
        kese.close();
    return nacteno;
}

// The window's menu item and tool button: a shown window closes; opened, an
// empty one asks for files at once.
void prepniGps(TForm1& f, TFGps& gps)
{
    if (gps.isVisible()) {
        gps.close();
        return;
    }
    zobrazGps(f, gps);
    if (gps.PocetRadku() == 0)
        gps.OtevriSoubory({});
}

void prepniKese(TForm1& f, TFGeocaching& kese)
{
    if (kese.isVisible()) {
        kese.close();
        return;
    }
    zobrazKese(f, kese);
    if (kese.PocetKesi() == 0)
        kese.NactiSoubor({});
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
    auto* stopa = new TFStopa(&f);
    auto* gps = new TFGps(&f);
    auto* kese = new TFGeocaching(&f);
    FStopa = stopa;
    FGps = gps;
    FGeocaching = kese;
    // One set of GPX options serves the route export and the track window,
    // so one saved state of them is read and written (with the dialogs').
    if (!FExportGPX) {
        FExportGPX = new TFExportGPX(&f);
        f.Polozka("MExportOzi")->setEnabled(true);
    }
    stopa->PouzijMoznostiGpx(FExportGPX);
    // The windows draw into the main window's map view; it shows the picture.
    QObject::connect(gps, &TFGps::NakreslenaMapa, &f, &TForm1::ZobrazObrazMapy);
    QObject::connect(kese, &TFGeocaching::NakreslenaMapa, &f, &TForm1::ZobrazObrazMapy);
    QObject::connect(FExportGPX, &QObject::destroyed, stopa, [stopa] { stopa->PouzijMoznostiGpx(nullptr); });

    // The windows follow the program's state; the window context ends each
    // connection with its window.
    TStavProgramu& s = f.Stav();
    // A waypoint or track clicked on the map: the window that lists it
    // selects its row.
    QObject::connect(&s, &TStavProgramu::VybranBod, gps, [gps, kese = QPointer<TFGeocaching>(kese)](TWpt* bod) {
        if (gps->isVisible() && gps->VyberZMapy(bod))
            return;
        if (kese && kese->isVisible())
            kese->VyberKes(bod);
    });
    QObject::connect(&s, &TStavProgramu::VybranaStopa, gps, [gps](TTrack* stopa) {
        if (gps->isVisible())
            gps->VyberZMapy(stopa);
    });
    QObject::connect(&s, &TStavProgramu::OtevreniSouboruGps, gps,
                     [&f, gps](const std::string& soubor) { nacistGps(f, *gps, soubor); });
    QObject::connect(&s, &TStavProgramu::OtevreniKesi, kese,
                     [&f, kese](const std::string& soubor) { nacistKese(f, *kese, soubor); });
    // Their commands need an open map.
    QObject::connect(&s, &TStavProgramu::OtevrenaMapa, &f, [&f] {
        for (const char* j : SMapou)
            f.Polozka(j)->setEnabled(true);
        for (const char* j : OnLine)
            f.Polozka(j)->setEnabled(FTrasa != nullptr);
    });

    // A command ends with the window it works on.
    const auto na = [&f](const char* jmeno, QObject* okno, auto&& prikaz) {
        QAction* a = f.Polozka(jmeno);
        QObject::connect(a, &QAction::triggered, okno, std::forward<decltype(prikaz)>(prikaz));
        return a;
    };
    for (const char* j : {"MGps", "BGps"})
        na(j, gps, [&f, gps] { prepniGps(f, *gps); });
    for (const char* j : {"MGeocaching", "BGeocaching"})
        na(j, kese, [&f, kese] { prepniKese(f, *kese); });
    for (const char* j : {"GPSsoubory1", "GPSsouboru1"})
        na(j, gps, [&f, gps] { nacistGps(f, *gps, {}); })->setEnabled(true);
    na("Geocache1", kese, [&f, kese] { nacistKese(f, *kese, {}); })->setEnabled(true);
    // The route-file commands (the main window's groups) come with them.
    for (const char* j : {"MOtevritSoub", "BOtevritSoub", "MUlozitSoub", "MExportCSV"})
        f.Polozka(j)->setEnabled(true);
}
