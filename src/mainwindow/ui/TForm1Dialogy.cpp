// The main window: the commands that run the dialogs of other parts of the
// program (settings, colour themes, the route list and route properties,
// the legend, the map update, the language file; the route's exports and
// printouts are TPrikazyExportu), their saved state, and undo, redo and
// replay of map edits.
#include "mainwindow/ui/TForm1.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <unordered_set>

#include "export/ui/TFEmail.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFExportObr.h"
#include "export/ui/TFHromadnyExport.h"
#include "export/ui/TFHtml.h"
#include "export/ui/TFTisk.h"
#include "export/ui/TFTiskItinerare.h"
#include "gps/ui/TFExportGPX.h"
#include "mainwindow/ui/PrikazyOblasti.h"
#include "mainwindow/ui/PrikazyTrasy.h"
#include "mainwindow/ui/TFAbout.h"
#include "mainwindow/ui/TPrikazyDeniku.h"
#include "mainwindow/ui/TPrikazyExportu.h"
#include "language/TZpravy.h"
#include "language/UlozenyStav.h"
#include "language/ui/GeneratorJazyka.h"
#include "language/ui/NacteniJazyka.h"
#include "map/TMapa.h"
#include "map/ui/TFVysvetlivky.h"
#include "model/Slozky.h"
#include "model/TUkazateleNaUzly.h"
#include "model/ui/DialogySouboru.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "regions/ui/TFAktualizace.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/Tabulka.h"
#include "routing/VyskovaSluzba.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "routing/ui/TiskTrasy.h"
#include "settings/Motivy.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastTras.h"
#include "settings/ui/TFNastaveni.h"

// What the dialogs' commands keep for the run.
struct TStavDialogu {
    // The start-up check filled the update dialog's list: its question's
    // Yes shows that list instead of asking the server again.
    bool NabidkaNactena = false;
    // Waits for the start-up check's list.
    QMetaObject::Connection KontrolaPriStartu;
    // Asks about its offer again once no modal window is open.
    QTimer* OdlozenaNabidka = nullptr;
};

namespace {

// Commands of the settings dialog, each with the tab its Tag chooses.
constexpr const char* PrikazyNastaveni[] = {"MNastaveni", "MLocalNastaveni", "MNastaveniItinerare"};
// The print commands of the print dialog; the itinerary has its own.
constexpr const char* PrikazyTisku[] = {"MTiskProfilu", "MTiskMapy", "MTiskStatistiky"};

// A submenu and the item that opens it, which other code switches too.
void povolMenu(QMenu* menu, bool povolit)
{
    menu->setEnabled(povolit);
    menu->menuAction()->setEnabled(povolit);
}

}  // namespace

void TForm1::propojDialogy()
{
    dialogy_ = std::make_shared<TStavDialogu>();
    const auto na = [this](const char* jmeno, auto&& f) {
        connect(Polozka(jmeno), &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    for (const char* jmeno : PrikazyNastaveni) {
        QAction* a = Polozka(jmeno);
        connect(a, &QAction::triggered, this, [this, a] { MNastaveniClick(a->property("Tag").toInt()); });
    }
    connect(ui.BNastaveni2, &QPushButton::clicked, this, [this] { MNastaveniClick(0); });
    na("MOtevritReg", [this] { MOtevritTrasuClick(); });
    na("BOtevritReg", [this] { MOtevritTrasuClick(); });
    na("MUlozitReg", [this] { UlozMeziTrasyMapy(); });
    na("MVlastnostiTrasy", [this] { MVlastnostiTrasyClick(); });
    na("MVysvtlivky", [this] { MVysvtlivkyClick(); });
    na("MJazyk", [this] { MJazykClick(); });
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
    povolPrikazyTrasyDialogu(stav_.Trasa() != nullptr);
    if (FAktualizace) {
        dialogy_->OdlozenaNabidka = new QTimer(this);
        dialogy_->OdlozenaNabidka->setObjectName(QStringLiteral("TNabidkaAktualizaci"));
        dialogy_->OdlozenaNabidka->setSingleShot(true);
        dialogy_->OdlozenaNabidka->setInterval(250);
        connect(dialogy_->OdlozenaNabidka, &QTimer::timeout, this, &TForm1::nabidniAktualizace);
        stav_.Vstupy.NabidkaAktualizaci = [this](TStat& stat) {
            if (!FAktualizace || !FAktualizace->UpozornovatNaAktualizace())
                return;
            disconnect(dialogy_->KontrolaPriStartu);
            dialogy_->KontrolaPriStartu =
                connect(FAktualizace, &TFAktualizace::SeznamNacten, this, [this](bool nabidka) {
                    disconnect(dialogy_->KontrolaPriStartu);
                    dialogy_->NabidkaNactena = nabidka;
                    nabidniAktualizace();
                });
            FAktualizace->NactiSeznam(&stat, false);
        };
        stav_.Vstupy.Aktualizace = [this](TStat& stat, const std::string& mapy) {
            if (!FAktualizace)
                return false;
            // The dialog asks for its own list: the start-up check's ends here.
            disconnect(dialogy_->KontrolaPriStartu);
            const bool nactena = dialogy_->NabidkaNactena && mapy.empty();
            dialogy_->NabidkaNactena = false;
            bool aktualizovana = false;
            if (nactena) {
                aktualizovana = FAktualizace->ZobrazNacteny();
            } else {
                aktualizovana = FAktualizace->Zobraz(&stat, mapy);
            }
            // The dialog read the catalogue's headers anew: nothing may keep
            // the old ones, the map's hit tests of other regions included.
            OblastiPodMysi.Vyprazdni();
            if (!aktualizovana && stav_.Mapa())
                Prekresli();
            return aktualizovana;
        };
    }
    Polozka("MAktualizace")->setEnabled(bool(stav_.Vstupy.Aktualizace));
    exporty_->PripojOknoStopy();
    // The diary's and the service log's commands, once their windows exist.
    for (const char* j : {"MDenik", "BDenik"})
        Polozka(j)->setEnabled(TPrikazyDeniku::JeDenik());
    for (const char* j : {"MServis", "BServis"})
        Polozka(j)->setEnabled(TPrikazyDeniku::JeServis());
    Polozka("MTrasaDoDeniku")->setEnabled(TPrikazyDeniku::JeDenik() && stav_.Trasa());
    pripojEditory();
}

void TForm1::nabidniAktualizace()
{
    if (!dialogy_->NabidkaNactena || !stav_.Vstupy.Aktualizace)
        return;
    // Not over another modal window: an update may replace the maps it holds.
    if (QApplication::activeModalWidget()) {
        dialogy_->OdlozenaNabidka->start();
        return;
    }
    if (FAbout)
        FAbout->hide();
    if (bl::showMessage(Zpravy().Form1.NalezenyAktualizace, bl::MessageKind::Information, bl::ButtonsYesNo) !=
            bl::AnswerYes ||
        !oblasti_->NabidniUlozeniMapy()) {
        dialogy_->NabidkaNactena = false;
        return;
    }
    if (stav_.Vstupy.Aktualizace(stav_.Stat(), {}))
        oblasti_->ZnovuPripojOblasti(-1);
}

void TForm1::povolPrikazyMapyDialogu()
{
    // The map's routes belong to one map; a joined map has none of its own.
    const bool trasyMapy = FTrasa && !stav_.SpojeneMapy();
    for (const char* j : {"MOtevritReg", "BOtevritReg", "MUlozitReg"})
        Polozka(j)->setEnabled(trasyMapy);
    povolMenu(ui.MOtevritTrasu, true);
    // Replaying is offered only when the map has a journal to replay.
    const bool zurnal =
        stav_.Oblast() && QFileInfo(QString::fromStdString(SlozkaMap() + stav_.Oblast()->Soubor + ".txt")).isFile();
    Polozka("MNacistUpravy")->setEnabled(zurnal && !stav_.SpojeneMapy());
}

void TForm1::povolPrikazyTrasyDialogu(bool povolit)
{
    povolMenu(ui.MUlozitTrasuJako, povolit && (FTrasa || FExportGPX));
    povolMenu(ui.MTisk, povolit && (FTisk || FTiskItinerare));
    Polozka("MOdeslatTrasu")->setEnabled(povolit && FEmail);
    if (povolit)
        Polozka("MVlastnostiTrasy")->setEnabled(FDetailTrasy != nullptr);
}

// --- saved state ----------------------------------------------------------------

void TForm1::nactiStavDialogu(bl::IniStore& stav)
{
    if (FNastTras)
        FNastTras->NactiStav(stav);
    if (FTrasa)
        FTrasa->NactiStav(stav);
    if (FAktualizace)
        FAktualizace->NactiStav(stav);
    if (FExportGPX)
        FExportGPX->NactiStav(stav);
    if (FHtml)
        FHtml->NactiStav(stav);
    if (FExportHtml)
        FExportHtml->NactiStav(stav);
    if (FExportObr)
        FExportObr->NactiStav(stav);
    if (FHromadnyExport)
        FHromadnyExport->NactiStav(stav);
    if (FTiskItinerare)
        FTiskItinerare->NactiStav(stav);
    if (FExport)
        FExport->NactiStav(stav);
    if (FEmail)
        FEmail->NactiStav(stav);
    nactiStavEditoru(stav);
}

void TForm1::ulozStavDialogu(bl::IniStore& stav)
{
    if (FNastTras)
        FNastTras->UlozStav(stav);
    if (FTrasa)
        FTrasa->UlozStav(stav);
    if (FAktualizace)
        FAktualizace->UlozStav(stav);
    if (FExportGPX)
        FExportGPX->UlozStav(stav);
    if (FHtml)
        FHtml->UlozStav(stav);
    if (FExportHtml)
        FExportHtml->UlozStav(stav);
    if (FExportObr)
        FExportObr->UlozStav(stav);
    if (FHromadnyExport)
        FHromadnyExport->UlozStav(stav);
    if (FTiskItinerare)
        FTiskItinerare->UlozStav(stav);
    if (FExport)
        FExport->UlozStav(stav);
    if (FEmail)
        FEmail->UlozStav(stav);
    ulozStavEditoru(stav);
}

// --- settings ---------------------------------------------------------------------

void TForm1::MNastaveniClick(int tag)
{
    if (!FNastaveni)
        return;
    // What the user did to the itinerary's columns is part of the settings.
    const int p = Ppi();
    for (int i = 0; i < ui.LVItinerar->columnCount() && i < TFNast::PocetSloupcu; ++i) {
        const int sirka = ui.LVItinerar->columnWidth(i);
        FNast->Sloupec[size_t(i)] = sirka >= 1;
        if (sirka >= 1)
            FNast->SirkaSloupce[size_t(i)] = TUlozenyStav::NaUlozene(sirka, p);
    }
    if (FNastaveni->Zobraz(TFNastaveni::ZalozkaPodleTagu(tag), &stav_.Stat(), &stav_.Nazvy()))
        PouzijNastaveni();
}

void TForm1::PouzijNastaveni()
{
    mapa_->ZrusPravitko();
    NastavSloupceItinerare();
    nastavPodleNastaveni();
    if (FNast->ZmenaJazyka) {
        NactiJazyk(FNast->Jazyk, false, stav_.Nazvy(), FNast);
        FNast->ZmenaJazyka = false;
    }
    if (stav_.Oblast() && stav_.Mapa()) {
        stav_.Mapa()->NastavZobrazeni(mapa_->ZobrazeniMapy());
        stav_.Oblast()->ZalohovatOblast = FNast->ZalohovatOblast;
        stav_.Oblast()->UkladatUpravy = FNast->UkladatReport;
        stav_.Oblast()->ZalohovatTrasy = FNast->ZalohovatTrasy;
        if (stav_.Trasa()) {
            if (FNast->ZmenaVyhledavani) {
                if (stav_.Oblast()->NalezeneTrasy)
                    stav_.Oblast()->NalezeneTrasy->SmazVse();
                planovani_->NajdiTrasu(true, true);
            } else {
                ZobrazTrasu(true, true, false, 100);
                if (ui.SBProfilHoriz->isVisible() && ui.SBProfilHoriz->isEnabled())
                    ui.SBProfilHoriz->setValue(ui.SBProfilHoriz->maximum());
            }
        } else {
            Prekresli();
        }
    }
    FNast->ZmenaVyhledavani = false;
    ui.Progress->setValue(0);
}

// --- the map's routes ---------------------------------------------------------------

void TForm1::MOtevritTrasuClick()
{
    if (!FTrasa || !stav_.Oblast() || !stav_.Mapa() || stav_.SpojeneMapy() || !trasy_->NabidniUlozeniTrasy())
        return;
    if (!stav_.Oblast()->UlozeneTrasy) {
        stav_.Oblast()->NactiTrasy({}, nullptr, SlozkaMap(), Prubeh(), 100);
        ui.Progress->setValue(0);
    }
    if (!stav_.Oblast()->UlozeneTrasy ||
        !FTrasa->Otevri(stav_.Oblast(), stav_.Oblast()->UlozeneTrasy.get(), stav_.Nazvy(), ui.MUpravy->isEnabled(),
                        TFTrasa::UlozeneTrasy) ||
        !FTrasa->VybranaTrasa())
        return;
    std::unique_ptr<TTrasa> nova = FTrasa->VybranaTrasa()->Kopiruj(true);
    stav_.Plan().VyprazdniPruchozi();
    // Also forgets the route file of the route before: the map's route has
    // one place to be saved to, its map.
    trasy_->ZrusTrasu(false);
    stav_.NahradTrasu(std::move(nova));
    stav_.NastavRucniUseky(true);
    ZobrazNactenouTrasu();
    stav_.NastavTrasaZOblasti(true);
}

bool TForm1::UlozMeziTrasyMapy()
{
    if (!FTrasa || !stav_.Trasa() || !stav_.Oblast() || stav_.SpojeneMapy())
        return false;
    std::unique_ptr<TTrasa> kopie = stav_.Trasa()->Kopiruj(true);
    if (!stav_.Oblast()->UlozeneTrasy) {
        stav_.Oblast()->NactiTrasy({}, nullptr, SlozkaMap(), Prubeh(), 100);
        ui.Progress->setValue(0);
    }
    if (!stav_.Oblast()->UlozeneTrasy ||
        !FTrasa->UlozJako(NazevTrasy(*stav_.Trasa(), stav_.SouborTrasy()), stav_.Oblast(), stav_.Oblast()->UlozeneTrasy.get(), kopie.get(),
                          stav_.Nazvy()))
        return false;
    TTrasa* nahradit = FTrasa->VybranaTrasa();
    std::unique_ptr<TTrasa> nova = kopie->Kopiruj(true);
    const bool ulozeno = trasy_->UlozTrasuDoOblasti(nahradit, std::move(kopie));
    stav_.NahradTrasu(std::move(nova));
    // From now on "Uložit" writes the map's routes, not a file the route
    // came from. The list holds it even when the write failed, so saving
    // again retries it.
    stav_.NastavSouborTrasy({});
    stav_.NastavTrasaZOblasti(true);
    stav_.NastavTrasaZmenena(!ulozeno);
    Polozka("MUlozitTrasu")->setEnabled(!ulozeno);
    Polozka("BUlozitTrasu")->setEnabled(!ulozeno);
    return ulozeno;
}

void TForm1::MVlastnostiTrasyClick()
{
    if (!FDetailTrasy || !stav_.Trasa())
        return;
    if (!FDetailTrasy->Zobraz(*stav_.Trasa(), TFDetailTrasy::Uprava, stav_.Nazvy()))
        return;
    Polozka("MUlozitTrasu")->setEnabled(true);
    Polozka("BUlozitTrasu")->setEnabled(true);
    stav_.NastavTrasaZmenena(true);
}

// --- help -----------------------------------------------------------------------------

void TForm1::MVysvtlivkyClick()
{
    if (FVysvetlivky)
        FVysvetlivky->Zobraz(piktogramy_.get(), stav_.Nazvy());
}

void TForm1::MJazykClick() { VygenerujJazykovySouborSDialogem(this, stav_.Nazvy()); }
