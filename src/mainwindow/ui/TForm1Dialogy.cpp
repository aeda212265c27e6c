// The main window: its actions connected to the dialogs' commands
// (TPrikazyDialogu.h) and enabled as their dialogs exist; printing and the
// navigation-file export (the route's exports are in TForm1Export.cpp).
#include "mainwindow/ui/TForm1.h"

#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "export/ui/TFEmail.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFExportObr.h"
#include "export/ui/TFHromadnyExport.h"
#include "export/ui/TFHtml.h"
#include "export/ui/TFTisk.h"
#include "export/ui/TFTiskItinerare.h"
#include "export/ui/Tiskarna.h"
#include "gps/ui/ExportProNavigaci.h"
#include "gps/ui/TFExportGPX.h"
#include "mainwindow/ui/PrikazyOblasti.h"
#include "mainwindow/ui/PrikazyTrasy.h"
#include "mainwindow/ui/TPrikazyDialogu.h"
#include "language/TZpravy.h"
#include "map/TMapa.h"
#include "map/ui/TFVysvetlivky.h"
#include "model/Slozky.h"
#include "model/ui/DialogySouboru.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/Tabulka.h"
#include "routing/VyskovaSluzba.h"
#include "routing/ui/TiskTrasy.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastaveni.h"

// What the dialogs' commands keep for the run.
struct TStavDialogu {
    TStavUlozeni Export;
};

namespace {

// Commands of the settings dialog, each with the tab its Tag chooses.
constexpr const char* PrikazyNastaveni[] = {"MNastaveni", "MLocalNastaveni", "MNastaveniItinerare"};
// The print commands of the print dialog; the itinerary has its own.
constexpr const char* PrikazyTisku[] = {"MTiskProfilu", "MTiskMapy", "MTiskStatistiky"};

}  // namespace

void TForm1::propojDialogy()
{
    dialogy_ = std::make_shared<TStavDialogu>();
    // The navigation export starts in the save folder of the saved state.
    connect(&stav_, &TStavProgramu::NacteniStavuOken, this,
            [this] { dialogy_->Export.Slozka = QString::fromStdString(stav_.AdresarUlozeni()); });
    prikazyDialogu_ = std::make_unique<TPrikazyDialogu>(
        stav_, *trasy_, *oblasti_, *planovani_, *uprav_,
        TOvladaceDialogu{ui.LVItinerar, ui.MUpravy, piktogramy_.get(), Polozka("MOtevritReg"), Polozka("BOtevritReg"),
                         Polozka("MUlozitReg"), ui.MOtevritTrasu, Polozka("MNacistUpravy"), ui.MUlozitTrasuJako,
                         ui.MTisk, Polozka("MOdeslatTrasu"), Polozka("MVlastnostiTrasy")},
        this);
    TPrikazyDialogu* d = prikazyDialogu_.get();
    connect(d, &TPrikazyDialogu::NastaveniPrevzata, this, [this] {
        ZrusPravitko();
        NastavSloupceItinerare();
        nastavPodleNastaveni();
    });
    connect(d, &TPrikazyDialogu::ZmenaZobrazeniMapy, this, [this] { Mapa()->NastavZobrazeni(ZobrazeniMapy()); });
    connect(d, &TPrikazyDialogu::ZobrazitTrasu, this, [this] {
        ZobrazTrasu(true, true, false, 100);
        if (ui.SBProfilHoriz->isVisible() && ui.SBProfilHoriz->isEnabled())
            ui.SBProfilHoriz->setValue(ui.SBProfilHoriz->maximum());
    });
    connect(d, &TPrikazyDialogu::Prekreslit, this, [this] { Prekresli(); });
    connect(d, &TPrikazyDialogu::NactenaTrasa, this, [this] { ZobrazNactenouTrasu(); });
    connect(d, &TPrikazyDialogu::LzeUlozit, this, [this](bool lze) {
        for (const char* j : {"MUlozitTrasu", "BUlozitTrasu"})
            Polozka(j)->setEnabled(lze);
    });
    connect(d, &TPrikazyDialogu::NoveHlavicky, this, [this] { OblastiPodMysi.Vyprazdni(); });
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    for (const char* jmeno : PrikazyNastaveni) {
        QAction* a = Polozka(jmeno);
        connect(a, &QAction::triggered, d, [d, a] { d->Nastaveni(a->property("Tag").toInt()); });
    }
    connect(ui.BNastaveni2, &QPushButton::clicked, d, [d] { d->Nastaveni(0); });
    for (const char* jmeno : {"MOtevritReg", "BOtevritReg"})
        connect(Polozka(jmeno), &QAction::triggered, d, &TPrikazyDialogu::OtevriTrasuMapy);
    connect(Polozka("MUlozitReg"), &QAction::triggered, d, &TPrikazyDialogu::UlozMeziTrasyMapy);
    connect(Polozka("MVlastnostiTrasy"), &QAction::triggered, d, &TPrikazyDialogu::VlastnostiTrasy);
    connect(Polozka("MOAplikaci"), &QAction::triggered, d, &TPrikazyDialogu::OAplikaci);
    connect(Polozka("MAktualizace"), &QAction::triggered, d, &TPrikazyDialogu::Aktualizace);
    na("MTiskProfilu", [this] { MTiskProfiluClick(); });
    na("MTiskItinerare", [this] { MTiskItinerareClick(); });
    na("MTiskMapy", [this] { MTiskMapyClick(); });
    na("MTiskStatistiky", [this] { MTiskStatistikyClick(); });
    na("MExportOzi", [this] { MExportOziClick(); });
    na("MExportObrazku", [this] { MExportObrazkuClick(); });
    na("MExportHtml", [this] { MExportHtmlClick(); });
    na("MExportXml", [this] { MExportXmlClick(); });
    na("MUlozitOnLine", [this] { MUlozitOnLineClick(); });
    na("MOdeslatTrasu", [this] { MOdeslatTrasuClick(); });
    na("MHromadnyExport", [this] { MHromadnyExportClick(); });
    connect(Polozka("MVysvtlivky"), &QAction::triggered, d, &TPrikazyDialogu::Vysvetlivky);
    connect(Polozka("MJazyk"), &QAction::triggered, d, &TPrikazyDialogu::GenerujJazyk);
    // Until PripojDialogy finds their windows.
    for (const char* jmeno : PrikazyNastaveni)
        Polozka(jmeno)->setEnabled(false);
    ui.BNastaveni2->setEnabled(false);
    Polozka("MVysvtlivky")->setEnabled(false);
    Polozka("MExportOzi")->setEnabled(false);
    for (const char* jmeno : PrikazyTisku)
        Polozka(jmeno)->setEnabled(false);
    Polozka("MTiskItinerare")->setEnabled(false);
}

void TForm1::PripojDialogy()
{
    connect(&stav_, &TStavProgramu::NovaTrasa, this, [this] { obnovVlastnostiCest(); });
    const bool nastaveni = FNastaveni != nullptr;
    for (const char* jmeno : PrikazyNastaveni)
        Polozka(jmeno)->setEnabled(nastaveni);
    ui.BNastaveni2->setEnabled(nastaveni);
    Polozka("MVysvtlivky")->setEnabled(FVysvetlivky != nullptr);
    Polozka("MExportOzi")->setEnabled(FExportGPX != nullptr);
    for (const char* jmeno : PrikazyTisku)
        Polozka(jmeno)->setEnabled(FTisk != nullptr);
    Polozka("MTiskItinerare")->setEnabled(FTiskItinerare != nullptr);
    // Items of "Uložit jako", which a shown route enables.
    Polozka("MExportObrazku")->setEnabled(FExportObr != nullptr);
    Polozka("MExportHtml")->setEnabled(FExportHtml != nullptr);
    Polozka("MExportXml")->setEnabled(FExport != nullptr);
    Polozka("Vygenerujvechnytrasy1")->setEnabled(FExportHtml != nullptr);
    Polozka("VygenerujvechnaXML1")->setEnabled(FExport != nullptr);
    Polozka("MUlozitOnLine")->setEnabled(FExport != nullptr);
    // Route files, no route needed.
    Polozka("MHromadnyExport")->setEnabled(FHromadnyExport != nullptr);
    prikazyDialogu_->PovolPrikazyTrasy(Trasa() != nullptr);
    Polozka("MAktualizace")->setEnabled(prikazyDialogu_->LzeAktualizovat());
    prikazyDialogu_->PripojEditory();
    povolUpravy();
}

// --- printing -----------------------------------------------------------------------

QPrinter& TForm1::Tiskarna() { return TiskarnaProgramu(); }

void TForm1::pojmenujTisk(const std::string& co)
{
    PojmenujTisk(Tiskarna(), QString::fromStdString(NazevTrasy(*Trasa(), stav_.SouborTrasy()) + " - " + co));
}

void TForm1::tiskSDialogem(const std::string& co, std::optional<TZalozkaNastaveni> stranka,
                           const std::function<bool(const std::string&)>& tisk)
{
    if (!FTisk || !Trasa())
        return;
    pojmenujTisk(co);
    // The catalogue serves the settings page only.
    if (FTisk->Zobraz(NazevTrasy(*Trasa(), stav_.SouborTrasy()), stranka, stranka ? &Stat() : nullptr, &stav_.Nazvy()) == 1 &&
        SmimTisknout(Tiskarna()))
        OhlasKonecTisku(Tiskarna(), tisk(FTisk->Nadpis()));
    if (FTisk->NastaveniZmenena)
        prikazyDialogu_->PouzijNastaveni();
}

bool TForm1::TiskniProfil(const std::string& nadpis)
{
    if (!Trasa())
        return false;
    const bool vytisteno = !::TiskniProfil(Tiskarna(), *Trasa(), *FNast, nadpis, Prubeh()).isEmpty();
    ui.Progress->setValue(0);
    return vytisteno;
}

bool TForm1::TiskniMapu(const std::string& nadpis)
{
    if (!Trasa() || !Oblast())
        return false;
    const bool vytisteno = ::TiskniMapu(Tiskarna(), *Oblast(), &Stat(), *Trasa(), *FNast, nadpis, Prubeh());
    ui.Progress->setValue(0);
    return vytisteno;
}

void TForm1::MTiskProfiluClick()
{
    tiskSDialogem(Zpravy().Soubory.TiskProfilu, TZalozkaNastaveni::Profil, [this](const std::string& nadpis) { return TiskniProfil(nadpis); });
}

void TForm1::MTiskMapyClick()
{
    if (Oblast())
        tiskSDialogem(Zpravy().Soubory.TiskMapy, TZalozkaNastaveni::Mapa, [this](const std::string& nadpis) { return TiskniMapu(nadpis); });
}

void TForm1::MTiskItinerareClick()
{
    if (!Trasa() || !FTiskItinerare)
        return;
    pojmenujTisk(Zpravy().Soubory.TiskItinerare);
    if (FTiskItinerare->Zobraz(NazevTrasy(*Trasa(), stav_.SouborTrasy())) != 1 || !SmimTisknout(Tiskarna()))
        return;
    // The dialog's columns: a portrait page switches the note columns off
    // there too.
    TFTiskItinerare& d = *FTiskItinerare;
    QPrinter& tiskarna = Tiskarna();
    OhlasKonecTisku(tiskarna, TiskniItinerar(tiskarna, *Trasa(), d.Nadpis(), stav_.Nazvy(), d.Nepojmenovane,
                                             d.AutoNazev, FNast->ZapisPolohy, d.Sloupce));
}

void TForm1::MTiskStatistikyClick()
{
    tiskSDialogem(Zpravy().Soubory.TiskStatistiky, std::nullopt, [this](const std::string& nadpis) {
        // The statistics as the list shows them.
        TTabulka statistika;
        QTreeWidgetItem* hlavicka = ui.LVStatistika->headerItem();
        for (int s = 0; s < ui.LVStatistika->columnCount(); ++s)
            statistika.Sloupce.push_back({hlavicka->text(s).toStdString(), s});
        for (int i = 0; i < ui.LVStatistika->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = ui.LVStatistika->topLevelItem(i);
            TRadek& radek = statistika.PridejRadek(r->text(0).toStdString());
            for (int s = 1; s < ui.LVStatistika->columnCount(); ++s)
                radek.Pridej(r->text(s).toStdString());
        }
        return TiskniStatistiku(Tiskarna(), nadpis, statistika);
    });
}

void TForm1::MExportOziClick()
{
    if (!FExportGPX || !Trasa())
        return;
    TStavUlozeni& stav = dialogy_->Export;
    if (stav.Slozka.isEmpty())
        stav.Slozka = QString::fromStdString(stav_.AdresarUlozeni());
    const TVyskovaSluzba sluzba = TVyskovaSluzba::ZNastaveni(*FNast);
    ExportujTrasuProNavigaci(this, *Trasa(), stav_.SouborTrasy(), stav, *FExportGPX, stav_.Nazvy(), {},
                             sluzba.Adresa.empty() ? nullptr : &sluzba);
    stav_.NastavAdresarUlozeni(stav.Slozka.toStdString());
}
