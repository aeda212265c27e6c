#include "mainwindow/ui/OknaGps.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>

#include "gps/OnLineTrasy.h"
#include "gps/Soubory.h"
#include "gps/ZnaceneTrasy.h"
#include "gps/ui/SouboryTras.h"
#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFGeocaching.h"
#include "gps/ui/TFGps.h"
#include "gps/ui/TFStopa.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TForm1.h"
#include "model/Konstanty.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "settings/Adresy.h"
#include "settings/ui/TFNastTras.h"
#include "settings/TFNast.h"

namespace {

// Items whose windows need an open map (closing the map disables them).
constexpr const char* SMapou[] = {"MGps", "BGps", "MGeocaching", "BGeocaching", "MOtevritZnacene",
                                  "BOtevritZnacene"};
// The on-line routes need the route list dialog as well.
constexpr const char* OnLine[] = {"MOtevritOnLine", "BOtevritOnLine"};

void umistit(TForm1& f, QWidget* okno) { okno->move(f.LevyHorniRohMapy()); }

bool rezimUprav(const TForm1& f) { return f.upravy(); }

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

// Chooses one route of the list in the route list dialog; null when there
// is no dialog or the user cancelled.
TTrasa* vyberTrasu(TForm1& f, TUkazateleNaTrasy& trasy, int rezim)
{
    TStavProgramu& s = f.Stav();
    if (!FTrasa || !s.Oblast())
        return nullptr;
    return FTrasa->Otevri(s.Oblast(), &trasy, s.Nazvy(), rezimUprav(f), rezim)
               ? FTrasa->VybranaTrasa()
               : nullptr;
}

}  // namespace

void OtevritSouborTrasy(TForm1& f)
{
    if (!f.NabidniUlozeniTrasy())
        return;
    TStavProgramu& s = f.Stav();
    QString slozka = QString::fromStdString(s.AdresarOtevreni());
    const std::string soubor = VyberSouborTrasy(&f, slozka);
    s.NastavAdresarOtevreni(slozka.toStdString());
    if (!soubor.empty())
        f.OtevriSouborTrasy(soubor);
}

bool UlozitTrasuDoSouboru(TForm1& f)
{
    TStavProgramu& s = f.Stav();
    if (!s.Trasa() || !s.Oblast())
        return false;
    QString slozka = QString::fromStdString(s.AdresarUlozeni());
    std::string soubor;
    const TVysledekUlozeni v = UlozTrasuDoSouboru(&f, *s.Oblast(), *s.Trasa(), s.SouborTrasy(), slozka, soubor);
    s.NastavAdresarUlozeni(slozka.toStdString());
    if (v != TVysledekUlozeni::Ulozeno)
        return false;  // a failed write was reported; the route stays changed
    s.NastavTrasaZmenena(false);
    s.NastavSouborTrasy(soubor);
    f.Polozka("BUlozitTrasu")->setEnabled(false);
    f.Polozka("MUlozitTrasu")->setEnabled(false);
    f.ObnovTitulek(JmenoSouboru(soubor));
    return true;
}

void ExportovatItinerarDoCsv(TForm1& f)
{
    TStavProgramu& s = f.Stav();
    if (!s.Trasa())
        return;
    const TFNast& n = s.Nastaveni();
    // The table the itinerary shows, with its places and paths.
    TTabulka itinerar, statistika;
    itinerar.Sloupce = SloupceItinerare(true);
    VytvorItinerar(*s.Trasa(), &itinerar, s.Nazvy(), &n.Rychlost, statistika, n.Nepojmenovane,
                   n.AutoNazev && !rezimUprav(f), n.ZapisPolohy);
    const std::vector<TSloupecCsv> sloupce = f.SloupceItinerareCsv();
    QString slozka = QString::fromStdString(s.AdresarUlozeni());
    ExportujItinerarDoCsv(&f, itinerar, sloupce, s.Nazvy(), NazevTrasy(*s.Trasa(), s.SouborTrasy()), slozka);
    s.NastavAdresarUlozeni(slozka.toStdString());
}

void OtevritOnLineTrasu(TForm1& f)
{
    TStavProgramu& s = f.Stav();
    if (!s.Oblast() || !FTrasa || !f.NabidniUlozeniTrasy())
        return;
    const TFNast& n = s.Nastaveni();
    if (!AdresaNastavena(n.AdresaDeniku, "AdresaDeniku"))
        return;
    // The dialog fetches the list and the chosen route; the routes of the
    // list are this command's.
    TUkazateleNaTrasy trasy;
    struct TUklid {
        TUkazateleNaTrasy& t;
        ~TUklid() { t.SmazVse(); }
    } uklid{trasy};
    if (!FTrasa->OtevriOnLine(s.Oblast(), &trasy, AdresaSeznamuOnLineTras(n.AdresaDeniku, s.Oblast()->Soubor),
                              s.Nazvy(), rezimUprav(f)))
        return;
    const std::string soubor = FTrasa->VybranaTrasa() ? FTrasa->VybranaTrasa()->LokalniKopie : std::string();
    // The current route is replaced only by a route read whole from the file.
    if (soubor.empty() || !f.OtevriSouborTrasy(soubor))
        return;
    // A downloaded route is bound to no file: "Uložit" asks for one.
    s.NastavSouborTrasy({});
    s.NastavTrasaZOblasti(false);
    f.ObnovTitulek(s.Trasa() ? s.Trasa()->Nazev : std::string());
}

void OtevritZnacenouTrasu(TForm1& f)
{
    TStavProgramu& s = f.Stav();
    if (!s.Oblast() || !f.NabidniUlozeniTrasy())
        return;
    std::unique_ptr<TTrasa> trasa =
        VyberZnacenouTrasu(s.Oblast()->Hrany, [&f](TUkazateleNaTrasy& t) { return vyberTrasu(f, t, 2); });
    if (!trasa)
        return;
    s.Plan().VyprazdniPruchozi();
    f.ZrusTrasu(false);
    f.NahradTrasu(std::move(trasa));
    s.NastavSouborTrasy({});
    f.ZobrazNactenouTrasu();
    s.NastavTrasaZOblasti(false);
}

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
    FStopa->ZobrazeniMapy = [&f] { return f.ZobrazeniMapy(); };
    // The windows draw into the main window's map view; it shows the picture.
    FGps->ZobrazMapu = [&f] { f.ZobrazObrazMapy(); };
    FGeocaching->ZobrazMapu = FGps->ZobrazMapu;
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
    QObject::connect(&s, &TStavProgramu::NacteniStavuOken, FGps, [](const bl::IniStore& stav) {
        FGeocaching->NactiStav(stav);
        FGps->NactiStav(stav);
        FStopa->NactiStav(stav);
    });
    QObject::connect(&s, &TStavProgramu::UlozeniStavuOken, FGps, [](bl::IniStore& stav) {
        FGeocaching->UlozStav(stav);
        FGps->UlozStav(stav);
        FStopa->UlozStav(stav);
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
    for (const char* j : {"MOtevritSoub", "BOtevritSoub"})
        na(j, [&f] { OtevritSouborTrasy(f); })->setEnabled(true);
    na("MUlozitSoub", [&f] { UlozitTrasuDoSouboru(f); })->setEnabled(true);
    na("MExportCSV", [&f] { ExportovatItinerarDoCsv(f); })->setEnabled(true);
    for (const char* j : OnLine)
        na(j, [&f] { OtevritOnLineTrasu(f); });
    for (const char* j : {"MOtevritZnacene", "BOtevritZnacene"})
        na(j, [&f] { OtevritZnacenouTrasu(f); });
}
