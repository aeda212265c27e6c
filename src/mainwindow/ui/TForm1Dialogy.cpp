// The main window: its actions connected to the dialogs' commands
// (TPrikazyDialogu.h) and enabled as their dialogs exist.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"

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
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "mainwindow/ui/TPrikazyDeniku.h"
#include "mainwindow/ui/TPrikazyDialogu.h"
#include "mainwindow/ui/TPrikazyExportu.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "language/TZpravy.h"
#include "map/TMapa.h"
#include "map/ui/TFVysvetlivky.h"
#include "model/Slozky.h"
#include "model/ui/DialogySouboru.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/Tabulka.h"
#include "routing/VyskovaSluzba.h"
#include "routing/ui/TiskTrasy.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastaveni.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

namespace {

// Commands of the settings dialog, each with the tab its Tag chooses.
constexpr const char* PrikazyNastaveni[] = {"MNastaveni", "MLocalNastaveni", "MNastaveniItinerare"};
// The print commands of the print dialog; the itinerary has its own.
constexpr const char* PrikazyTisku[] = {"MTiskProfilu", "MTiskMapy", "MTiskStatistiky"};

}  // namespace

// Creates the dialogs' command object, connects its signals to reactions of the window and the
// menu's actions to its slots, then disables the actions whose windows may not exist yet.
// PripojDialogy later sets their state by testing the windows' pointers. It must come second,
// because it uses the object made here.
void TForm1::propojDialogy()
{
    // The objects behind trasy_, oblasti_, planovani_ and uprav_ are dereferenced here, so they
    // have to be created before this call. The widgets and actions handed over come from the
    // finished form for the same reason.
    prikazyDialogu_ = std::make_unique<TPrikazyDialogu>(
        stav_, *trasy_, *oblasti_, *planovani_, *uprav_,
        TOvladaceDialogu{ui_->LVItinerar, ui_->MUpravy, piktogramy_.get(), Polozka("MOtevritReg"), Polozka("BOtevritReg"),
                         Polozka("MUlozitReg"), ui_->MOtevritTrasu, Polozka("MNacistUpravy"), ui_->MUlozitTrasuJako,
                         ui_->MTisk, Polozka("MOdeslatTrasu"), Polozka("MVlastnostiTrasy")},
        okna_, this);
    TPrikazyDialogu* d = prikazyDialogu_.get();
    // Accepted settings drop the ruler first, then the itinerary's columns are laid out before the
    // rest of the window follows the new settings.
    connect(d, &TPrikazyDialogu::NastaveniPrevzata, this, [this] {
        mapa_->ZrusPravitko();
        NastavSloupceItinerare();
        nastavPodleNastaveni();
    });
    connect(d, &TPrikazyDialogu::ZmenaZobrazeniMapy, this, [this] { stav_.Mapa()->NastavZobrazeni(mapa_->ZobrazeniMapy()); });
    connect(d, &TPrikazyDialogu::ZobrazitTrasu, this, [this] {
        ZobrazTrasu(true, true, false, 100);
        // A longer route leaves the profile's scroll bar at its end, but a bar that is hidden or
        // disabled keeps its value.
        if (ui_->SBProfilHoriz->isVisible() && ui_->SBProfilHoriz->isEnabled())
            ui_->SBProfilHoriz->setValue(ui_->SBProfilHoriz->maximum());
    });
    connect(d, &TPrikazyDialogu::Prekreslit, this, [this] { Prekresli(); });
    connect(d, &TPrikazyDialogu::NactenaTrasa, this, [this] { ZobrazNactenouTrasu(); });
    // The list of regions under the cursor holds pointers to region headers. It is emptied when
    // new headers arrive, so that none of the previous ones is kept in it.
    connect(d, &TPrikazyDialogu::NoveHlavicky, this, [this] { oblastiPodMysi_.Vyprazdni(); });
    for (const char* jmeno : PrikazyNastaveni) {
        QAction* a = Polozka(jmeno);
        // The tag is read at the click and not while connecting, because the popup fillers rewrite
        // it: MLocalNastaveni carries 2 after NaplnPopUpMapy and 1 after NaplnPopUpProfilu. An
        // action without the property would give 0, the value the button below passes.
        connect(a, &QAction::triggered, d, [d, a] { d->Nastaveni(a->property("Tag").toInt()); });
    }
    connect(ui_->BNastaveni2, &QPushButton::clicked, d, [d] { d->Nastaveni(0); });
    for (const char* jmeno : {"MOtevritReg", "BOtevritReg"})
        connect(Polozka(jmeno), &QAction::triggered, d, &TPrikazyDialogu::OtevriTrasuMapy);
    connect(Polozka("MUlozitReg"), &QAction::triggered, d, &TPrikazyDialogu::UlozMeziTrasyMapy);
    connect(Polozka("MVlastnostiTrasy"), &QAction::triggered, d, &TPrikazyDialogu::VlastnostiTrasy);
    connect(Polozka("MOAplikaci"), &QAction::triggered, d, &TPrikazyDialogu::OAplikaci);
    connect(Polozka("MAktualizace"), &QAction::triggered, d, &TPrikazyDialogu::Aktualizace);
    connect(Polozka("MVysvtlivky"), &QAction::triggered, d, &TPrikazyDialogu::Vysvetlivky);
    connect(Polozka("MJazyk"), &QAction::triggered, d, &TPrikazyDialogu::GenerujJazyk);
    // Until PripojDialogy finds their windows.
    for (const char* jmeno : PrikazyNastaveni)
        Polozka(jmeno)->setEnabled(false);
    ui_->BNastaveni2->setEnabled(false);
    Polozka("MVysvtlivky")->setEnabled(false);
    Polozka("MExportOzi")->setEnabled(false);
    for (const char* jmeno : PrikazyTisku)
        Polozka(jmeno)->setEnabled(false);
    Polozka("MTiskItinerare")->setEnabled(false);
}

// Takes over the program's windows and enables the commands by what exists. It needs
// prikazyDialogu_ and exporty_ already made. Each call adds the NovaTrasa connection again, so a
// second call would run its handler twice for one signal.
void TForm1::PripojDialogy(const TOknaProgramu& okna)
{
    okna_ = okna;
    connect(&stav_, &TStavProgramu::NovaTrasa, this, [this] { obnovVlastnostiCest(); });
    // One pointer decides for all the settings commands and the button, so they are enabled or
    // disabled together.
    const bool nastaveni = FNastaveni != nullptr;
    for (const char* jmeno : PrikazyNastaveni)
        Polozka(jmeno)->setEnabled(nastaveni);
    ui_->BNastaveni2->setEnabled(nastaveni);
    Polozka("MVysvtlivky")->setEnabled(FVysvetlivky != nullptr);
    Polozka("MExportOzi")->setEnabled(FExportGPX != nullptr);
    // The three print commands share one dialog, while the itinerary below depends on a window of
    // its own.
    for (const char* jmeno : PrikazyTisku)
        Polozka(jmeno)->setEnabled(FTisk != nullptr);
    Polozka("MTiskItinerare")->setEnabled(FTiskItinerare != nullptr);
    // Items of "Uložit jako", which a shown route enables.
    Polozka("MExportObrazku")->setEnabled(FExportObr != nullptr);
    Polozka("MExportHtml")->setEnabled(FExportHtml != nullptr);
    Polozka("MExportXml")->setEnabled(FExport != nullptr);
    // Generating all routes uses the same window as the single HTML export above. FExport likewise
    // decides for three commands: the XML export, the XML of all routes and the online saving.
    Polozka("Vygenerujvechnytrasy1")->setEnabled(FExportHtml != nullptr);
    Polozka("VygenerujvechnaXML1")->setEnabled(FExport != nullptr);
    Polozka("MUlozitOnLine")->setEnabled(FExport != nullptr);
    // Route files, no route needed.
    Polozka("MHromadnyExport")->setEnabled(FHromadnyExport != nullptr);
    // The route commands depend on a route being present now, not just on a window. Passing false
    // here keeps them off when the program starts with no route.
    prikazyDialogu_->PovolPrikazyTrasy(stav_.Trasa() != nullptr);
    Polozka("MAktualizace")->setEnabled(prikazyDialogu_->LzeAktualizovat());
    exporty_->PripojOknoStopy();
    // The diary's and the service log's commands, once their windows exist.
    for (const char* j : {"MDenik", "BDenik"})
        Polozka(j)->setEnabled(TPrikazyDeniku::JeDenik());
    for (const char* j : {"MServis", "BServis"})
        Polozka(j)->setEnabled(TPrikazyDeniku::JeServis());
    // Both conditions must hold: a diary without a route has nothing to receive, and a route
    // without the diary has nowhere to go.
    Polozka("MTrasaDoDeniku")->setEnabled(TPrikazyDeniku::JeDenik() && stav_.Trasa());
    prikazyDialogu_->PripojEditory();
    povolUpravy();
}
