#include "mainwindow/ui/OknaGps.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeWidget>

#include "gps/OnLineTrasy.h"
#include "gps/ZnaceneTrasy.h"
#include "gps/ui/SouboryTras.h"
#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFGeocaching.h"
#include "gps/ui/TFGps.h"
#include "gps/ui/TFStopa.h"
#include "mainwindow/ui/TForm1.h"
#include "model/Konstanty.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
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

TFExportGPX* moznostiGpx = nullptr;

void umistit(TForm1& f, QWidget* okno) { okno->move(f.LevyHorniRohMapy()); }

void zobrazGps(TForm1& f)
{
    umistit(f, FGps);
    FGps->Rychlost = FNast ? &FNast->Rychlost : nullptr;
    FGps->Zobraz(f.Oblast.get(), f.Mapa.get(), f.Stat.get(), f.Trasa.get(), f.Polozka("MGps"), f.Polozka("BGps"),
                 f.Polozka("MUlozitOblast"), f.Polozka("BUlozitOblast"), f.Prubeh(), nullptr, &f.Nazvy);
}

void zobrazKese(TForm1& f)
{
    umistit(f, FGeocaching);
    FGeocaching->Zobraz(f.Oblast.get(), f.Mapa.get(), f.Stat.get(), f.Trasa.get(), f.Polozka("MGeocaching"),
                        f.Polozka("BGeocaching"), f.Prubeh());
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
    if (!FTrasa || !f.Oblast)
        return nullptr;
    return FTrasa->Otevri(f.Oblast.get(), &trasy, f.Nazvy, f.ui.MUpravy->isEnabled(), rezim) ? FTrasa->VybranaTrasa()
                                                                                           : nullptr;
}

void titulekTrasy(TForm1& f)
{
    std::string t = std::string(NazevProgramu) + " " + std::string(Verze);
    if (!f.SpojeneMapy && f.Oblast)
        t += " : " + f.Oblast->Nazev;
    if (f.Trasa && !f.Trasa->Nazev.empty())
        t += " : " + f.Trasa->Nazev;
    f.setWindowTitle(QString::fromStdString(t));
}

}  // namespace

void OtevritSouborTrasy(TForm1& f)
{
    if (!f.NabidniUlozeniTrasy())
        return;
    QString slozka = QString::fromStdString(f.AdresarOtevreni);
    const std::string soubor = VyberSouborTrasy(&f, slozka);
    f.AdresarOtevreni = slozka.toStdString();
    if (!soubor.empty())
        f.OtevriSouborTrasy(soubor);
}

bool UlozitTrasuDoSouboru(TForm1& f)
{
    if (!f.Trasa || !f.Oblast)
        return false;
    QString slozka = QString::fromStdString(f.AdresarUlozeni);
    std::string soubor;
    const TVysledekUlozeni v = UlozTrasuDoSouboru(&f, *f.Oblast, *f.Trasa, f.SouborTrasy, slozka, soubor);
    f.AdresarUlozeni = slozka.toStdString();
    if (v != TVysledekUlozeni::Ulozeno)
        return false;  // a failed write was reported; the route stays changed
    f.TrasaZmenena = false;
    f.SouborTrasy = soubor;
    f.Polozka("BUlozitTrasu")->setEnabled(false);
    f.Polozka("MUlozitTrasu")->setEnabled(false);
    f.setWindowTitle(QString::fromStdString(TitulekSTrasou(f.Oblast->Nazev, !f.SpojeneMapy, soubor)));
    return true;
}

void ExportovatItinerarDoCsv(TForm1& f)
{
    if (!f.Trasa || !FNast)
        return;
    // The table the itinerary shows, with its places and paths.
    TTabulka itinerar, statistika;
    itinerar.Sloupce = SloupceItinerare(true);
    VytvorItinerar(*f.Trasa, &itinerar, f.Nazvy, &FNast->Rychlost, statistika, FNast->Nepojmenovane,
                   FNast->AutoNazev && !f.ui.MUpravy->isEnabled(), FNast->ZapisPolohy);
    std::vector<TSloupecCsv> sloupce;
    QTreeWidget* s = f.ui.LVItinerar;
    for (int i = 0; i < s->columnCount(); ++i)
        if (!s->isColumnHidden(i) && s->columnWidth(i) > 0)
            sloupce.push_back({i, s->headerItem()->text(i).toStdString()});
    QString slozka = QString::fromStdString(f.AdresarUlozeni);
    ExportujItinerarDoCsv(&f, itinerar, sloupce, f.Nazvy, NazevTrasy(*f.Trasa, f.SouborTrasy), slozka);
    f.AdresarUlozeni = slozka.toStdString();
}

void OtevritOnLineTrasu(TForm1& f)
{
    if (!f.Oblast || !FNast || !FTrasa || !f.NabidniUlozeniTrasy())
        return;
    if (!AdresaNastavena(FNast->AdresaDeniku, "AdresaDeniku"))
        return;
    // The dialog fetches the list and the chosen route; the routes of the
    // list are this command's.
    TUkazateleNaTrasy trasy;
    struct TUklid {
        TUkazateleNaTrasy& t;
        ~TUklid() { t.SmazVse(); }
    } uklid{trasy};
    if (!FTrasa->OtevriOnLine(f.Oblast.get(), &trasy, AdresaSeznamuOnLineTras(FNast->AdresaDeniku, f.Oblast->Soubor),
                              f.Nazvy, f.ui.MUpravy->isEnabled()))
        return;
    const std::string soubor = FTrasa->VybranaTrasa() ? FTrasa->VybranaTrasa()->LokalniKopie : std::string();
    // The current route is replaced only by a route read whole from the file.
    if (soubor.empty() || !f.OtevriSouborTrasy(soubor))
        return;
    // A downloaded route is bound to no file: "Uložit" asks for one.
    f.SouborTrasy.clear();
    f.TrasaZOblasti = false;
    titulekTrasy(f);
}

void OtevritZnacenouTrasu(TForm1& f)
{
    if (!f.Oblast || !f.NabidniUlozeniTrasy())
        return;
    std::unique_ptr<TTrasa> trasa =
        VyberZnacenouTrasu(f.Oblast->Hrany, [&f](TUkazateleNaTrasy& t) { return vyberTrasu(f, t, 2); });
    if (!trasa)
        return;
    f.ui.LVPruchoziMista->clear();
    f.ZrusTrasu(false);
    f.NahradTrasu(std::move(trasa));
    f.SouborTrasy.clear();
    f.ZobrazNactenouTrasu();
    f.TrasaZOblasti = false;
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
    moznostiGpx = new TFExportGPX(&f);
    FStopa->MoznostiGpx = moznostiGpx;
    FStopa->ZobrazeniMapy = [&f] { return f.ZobrazeniMapy(); };
    // The windows draw into the main window's map view; it shows the picture.
    FGps->ZobrazMapu = [&f] { f.ui.PBMapa->ZobrazObraz(); };
    FGeocaching->ZobrazMapu = FGps->ZobrazMapu;
    // A waypoint or track clicked on the map: the window that lists it
    // selects its row.
    f.Vstupy.VyberBod = [](TWpt* bod) {
        if (FGps && FGps->isVisible() && FGps->VyberZMapy(bod))
            return;
        if (FGeocaching && FGeocaching->isVisible())
            FGeocaching->VyberKes(bod);
    };
    f.Vstupy.VyberStopu = [](TTrack* stopa) {
        if (FGps && FGps->isVisible())
            FGps->VyberZMapy(stopa);
    };
    QObject::connect(&f, &QObject::destroyed, [] {
        FGps = nullptr;
        FGeocaching = nullptr;
        FStopa = nullptr;
        moznostiGpx = nullptr;
    });

    TVstupyOken& v = f.Vstupy;
    v.OtevriGps = [&f](const std::string& soubor) { return nacistGps(f, soubor); };
    v.OtevriKese = [&f](const std::string& soubor) { return nacistKese(f, soubor); };
    v.ZkontrolujUlozeniKesi = [] { return FGeocaching->ZkontrolujUlozeni(); };
    v.UlozTrasuDoSouboru = [&f] { return UlozitTrasuDoSouboru(f); };
    // Other windows hook the same entries: each keeps the one before it.
    v.UvolniMapu = [pred = v.UvolniMapu] {
        if (pred)
            pred();
        FGps->UvolniMapu();
        FGeocaching->UvolniMapu();
    };
    v.OtevrenaMapa = [&f, pred = v.OtevrenaMapa] {
        if (pred)
            pred();
        FGps->NastavMapu(f.Oblast.get(), f.Mapa.get(), f.Stat.get());
        FGeocaching->NastavMapu(f.Oblast.get(), f.Mapa.get(), f.Stat.get());
        for (const char* j : SMapou)
            f.Polozka(j)->setEnabled(true);
        for (const char* j : OnLine)
            f.Polozka(j)->setEnabled(FTrasa != nullptr);
    };
    v.NovaTrasa = [pred = v.NovaTrasa](TTrasa* trasa) {
        if (pred)
            pred(trasa);
        FGps->Trasa = trasa;
        FGeocaching->Trasa = trasa;
    };
    v.NactiStavOken = [pred = v.NactiStavOken](const bl::IniStore& stav) {
        if (pred)
            pred(stav);
        FGeocaching->NactiStav(stav);
        FGps->NactiStav(stav);
        FStopa->NactiStav(stav);
        moznostiGpx->NactiStav(stav);
    };
    v.UlozStavOken = [pred = v.UlozStavOken](bl::IniStore& stav) {
        if (pred)
            pred(stav);
        FGeocaching->UlozStav(stav);
        FGps->UlozStav(stav);
        FStopa->UlozStav(stav);
        moznostiGpx->UlozStav(stav);
    };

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
    // Saving to the on-line diary and the XML export come with the export
    // dialogs.
    for (const char* j : {"MUlozitOnLine", "MExportXml"})
        f.Polozka(j)->setEnabled(false);
    na("MExportCSV", [&f] { ExportovatItinerarDoCsv(f); })->setEnabled(true);
    for (const char* j : OnLine)
        na(j, [&f] { OtevritOnLineTrasu(f); });
    for (const char* j : {"MOtevritZnacene", "BOtevritZnacene"})
        na(j, [&f] { OtevritZnacenouTrasu(f); });
}
