#include "mainwindow/ui/TPrikazyGps.h"

#include <QFile>
#include <QString>
#include <QWidget>

#include <memory>

#include "gps/ExportCsv.h"
#include "gps/OnLineTrasy.h"
#include "gps/ui/SouboryTras.h"
#include "language/TZpravy.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/OtevreniTrasy.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/Tabulka.h"
#include "routing/ui/TFTrasa.h"
#include "settings/Adresy.h"
#include "settings/TFNast.h"

TPrikazyGps::TPrikazyGps(TStavProgramu& stav, TPrikazyTrasy& trasy, TPrikazyOblasti& oblasti, QWidget* rodic)
    : stav_(stav), trasy_(trasy), oblasti_(oblasti), rodic_(rodic)
{
}

bool TPrikazyGps::OtevriSouborTrasy(const std::string& soubor)
{
    const std::string slozka = stav_.Nastaveni().SlozkaMap;
    TStat& stat = stav_.Stat();
    const std::string seznam = SeznamOblastiTrasy(soubor);
    std::vector<int> cisla;
    if (!QFile(QString::fromStdString(soubor)).open(QIODevice::ReadOnly) || !CislaOblasti(seznam, cisla)) {
        // Refused before any map is touched, with the reader's own message.
        std::unique_ptr<TOblast> zadna;
        std::unique_ptr<TTrasa> zadnaTrasa;
        stat.OtevriTrasu(slozka, soubor, zadna, zadnaTrasa);
        return false;
    }
    std::string chybi = TStat::ChybejiciOblast(slozka, seznam);
    for (size_t i = 0; chybi.empty() && i < cisla.size(); ++i)
        if (!stat.VsechnyOblasti.NajdiOblast(cisla[i]))
            chybi = std::to_string(cisla[i]);
    if (!chybi.empty()) {
        bl::showMessage(chybi + ": " + Zpravy().Form1.OblastNenainstalovana, bl::MessageKind::Information);
        return false;
    }
    const bool jinaMapa = !stav_.JeOtevrenaMapa() || !stav_.Oblast() || stav_.Oblast()->Soubor != seznam;
    if (jinaMapa) {
        if (!oblasti_.NabidniUlozeniMapy())
            return false;
        // The route, the map view and every window let the region go before
        // it is replaced.
        oblasti_.ZavriOblast();
    }
    std::unique_ptr<TTrasa> trasa;
    const TVysledekOtevreni v = stav_.OtevriTrasu(slozka, soubor, trasa);
    if (stav_.Prubeh())
        stav_.Prubeh()->setPosition(0);
    if (v != TVysledekOtevreni::Otevreno) {
        if (jinaMapa)
            oblasti_.BezMapy();
        return false;
    }
    if (!stav_.JeOtevrenaMapa())
        oblasti_.ZobrazOtevrenouOblast(true);
    if (!trasa)
        return false;
    stav_.Plan().VyprazdniPruchozi();
    trasy_.ZrusTrasu(false);
    stav_.NahradTrasu(std::move(trasa));
    stav_.NastavSouborTrasy(JeSamostatnaTrasa(soubor) ? soubor : std::string());
    // What the file holds are legs someone chose; a new search may differ.
    stav_.NastavRucniUseky(true);
    emit NactenaTrasa();
    stav_.NastavTrasaZOblasti(false);
    return true;
}

void TPrikazyGps::OtevritSouborTrasy()
{
    if (!trasy_.NabidniUlozeniTrasy())
        return;
    QString slozka = QString::fromStdString(stav_.AdresarOtevreni());
    const std::string soubor = VyberSouborTrasy(rodic_, slozka);
    stav_.NastavAdresarOtevreni(slozka.toStdString());
    if (!soubor.empty())
        OtevriSouborTrasy(soubor);
}

void TPrikazyGps::ExportovatItinerarDoCsv(bool upravy, const std::vector<TSloupecCsv>& sloupce)
{
    if (!stav_.Trasa())
        return;
    const TFNast& n = stav_.Nastaveni();
    // The table the itinerary shows, with its places and paths.
    TTabulka itinerar, statistika;
    itinerar.Sloupce = SloupceItinerare(true);
    VytvorItinerar(*stav_.Trasa(), &itinerar, stav_.Nazvy(), &n.Rychlost, statistika, n.Nepojmenovane,
                   n.AutoNazev && !upravy, n.ZapisPolohy);
    QString slozka = QString::fromStdString(stav_.AdresarUlozeni());
    ExportujItinerarDoCsv(rodic_, itinerar, sloupce, stav_.Nazvy(), NazevTrasy(*stav_.Trasa(), stav_.SouborTrasy()),
                          slozka);
    stav_.NastavAdresarUlozeni(slozka.toStdString());
}

void TPrikazyGps::OtevritOnLineTrasu(bool upravy)
{
    if (!stav_.Oblast() || !FTrasa || !trasy_.NabidniUlozeniTrasy())
        return;
    const TFNast& n = stav_.Nastaveni();
    if (!AdresaNastavena(n.AdresaDeniku, "AdresaDeniku"))
        return;
    // The dialog fetches the list and the chosen route; the routes of the
    // list are this command's.
    TUkazateleNaTrasy trasy;
    struct TUklid {
        TUkazateleNaTrasy& t;
        ~TUklid() { t.SmazVse(); }
    } uklid{trasy};
    const TTrasa* vybrana = FTrasa->OtevriOnLine(
        stav_.Oblast(), &trasy, AdresaSeznamuOnLineTras(n.AdresaDeniku, stav_.Oblast()->Soubor), stav_.Nazvy(), upravy);
    if (!vybrana)
        return;
    const std::string soubor = vybrana->LokalniKopie;
    // The current route is replaced only by a route read whole from the file.
    if (soubor.empty() || !OtevriSouborTrasy(soubor))
        return;
    // A downloaded route is bound to no file: "Uložit" asks for one.
    stav_.NastavSouborTrasy({});
    stav_.NastavTrasaZOblasti(false);
}
