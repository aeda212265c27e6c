/*
 * Runs the dialogs that serve the main window and carries their results into the shared program
 * state. Commands check that their dialog and the data they need exist, ask about unsaved work
 * where it could be lost, and act only on an accepted answer. The map update has two entrances,
 * the menu command and the start-up check, which meet in one method that shows the dialog; a flag
 * tells it whether the list is already loaded. Display changes leave as signals, so this code does
 * not draw the map itself.
 */
#include "mainwindow/ui/TPrikazyDialogu.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFSrtmHran.h"
#include "editor/ui/TPrikazyUprav.h"
#include "export/ui/TFEmail.h"
#include "export/ui/TFTisk.h"
#include "export/ui/TFTiskItinerare.h"
#include "gps/ui/TFExportGPX.h"
#include "language/TZpravy.h"
#include "language/UlozenyStav.h"
#include "language/ui/GeneratorJazyka.h"
#include "language/ui/NacteniJazyka.h"
#include "language/ui/StavFormularu.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "mainwindow/ui/OknaProgramu.h"
#include "mainwindow/ui/TFAbout.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "map/ui/TFVysvetlivky.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "program/TStavProgramu.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/ui/TFAktualizace.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastaveni.h"

namespace {

// A submenu and the item that opens it, which other code switches too.
void povolMenu(QMenu* menu, bool povolit)
{
    menu->setEnabled(povolit);
    menu->menuAction()->setEnabled(povolit);
}

}  // namespace

TPrikazyDialogu::TPrikazyDialogu(TStavProgramu& stav, TPrikazyTrasy& trasy, TPrikazyOblasti& oblasti,
                                 TPrikazyPlanovani& planovani, TPrikazyUprav& uprav,
                                 const TOvladaceDialogu& ovladace, const TOknaProgramu& okna,
                                 QWidget* rodic)
    : stav_(stav),
      trasy_(trasy),
      oblasti_(oblasti),
      planovani_(planovani),
      uprav_(uprav),
      ovladace_(ovladace),
      okna_(okna),
      rodic_(rodic),
      odlozenaNabidka_(new QTimer(rodic))
{
    odlozenaNabidka_->setObjectName(QStringLiteral("TNabidkaAktualizaci"));
    odlozenaNabidka_->setSingleShot(true);
    // While another modal window is open, the offer is tried again every 250 ms; each try starts
    // the timer anew.
    odlozenaNabidka_->setInterval(250);
    connect(odlozenaNabidka_, &QTimer::timeout, this, &TPrikazyDialogu::nabidniAktualizace);
}

std::string TPrikazyDialogu::slozkaMap() const { return FNast ? FNast->SlozkaMap : std::string(); }

void TPrikazyDialogu::nulujPrubeh()
{
    if (stav_.Prubeh())
        stav_.Prubeh()->setPosition(0);
}

// --- settings ---------------------------------------------------------------------

void TPrikazyDialogu::Nastaveni(int tag)
{
    if (!FNastaveni)
        return;
    // What the user did to the itinerary's columns is part of the settings.
    const QTreeWidget& itinerar = *ovladace_.Itinerar;
    const int p = PixeluNaPalec(rodic_);
    // Bounded by both the widget's columns and the settings' arrays, whichever are fewer.
    for (int i = 0; i < itinerar.columnCount() && i < TFNast::PocetSloupcu; ++i) {
        const int sirka = itinerar.columnWidth(i);
        FNast->Sloupec[size_t(i)] = sirka >= 1;
        // A column of zero width is recorded as hidden, and its last stored width is kept for when
        // it is shown again.
        if (sirka >= 1)
            FNast->SirkaSloupce[size_t(i)] = TUlozenyStav::NaUlozene(sirka, p);
    }
    if (FNastaveni->Zobraz(TFNastaveni::ZalozkaPodleTagu(tag), &stav_.Stat(), &stav_.Nazvy()))
        PouzijNastaveni();
}

void TPrikazyDialogu::PouzijNastaveni()
{
    emit NastaveniPrevzata();
    // The flag is used up here, so applying the settings again does not load the language a second
    // time.
    if (FNast->ZmenaJazyka) {
        NactiJazyk(FNast->Jazyk, false, stav_.Nazvy(), FNast);
        FNast->ZmenaJazyka = false;
    }
    TOblast* oblast = stav_.Oblast();
    if (oblast && stav_.Mapa()) {
        emit ZmenaZobrazeniMapy();
        oblast->ZalohovatOblast = FNast->ZalohovatOblast;
        oblast->UkladatUpravy = FNast->UkladatReport;
        oblast->ZalohovatTrasy = FNast->ZalohovatTrasy;
        if (stav_.Trasa()) {
            // Changed search settings make the found routes out of date: they are emptied and the
            // route is searched for anew. Otherwise showing the same route again is enough.
            if (FNast->ZmenaVyhledavani) {
                if (oblast->NalezeneTrasy)
                    oblast->NalezeneTrasy->SmazVse();
                planovani_.NajdiTrasu(true, true);
            } else {
                emit ZobrazitTrasu();
            }
        } else {
            emit Prekreslit();
        }
    }
    // Cleared even when no map or route was there to search, so the change does not set off a
    // search later.
    FNast->ZmenaVyhledavani = false;
    nulujPrubeh();
}

// --- help -----------------------------------------------------------------------------

void TPrikazyDialogu::OAplikaci() { TFAbout::ZobrazOAplikaci(rodic_, &stav_.Stat()); }

void TPrikazyDialogu::Vysvetlivky()
{
    if (FVysvetlivky)
        FVysvetlivky->Zobraz(ovladace_.Piktogramy, stav_.Nazvy());
}

void TPrikazyDialogu::GenerujJazyk() { VygenerujJazykovySouborSDialogem(rodic_, stav_.Nazvy()); }

// --- the map download and update ------------------------------------------------------------

bool TPrikazyDialogu::LzeAktualizovat() const { return FAktualizace != nullptr; }

bool TPrikazyDialogu::ZobrazAktualizace()
{
    if (!FAktualizace)
        return false;
    // The dialog asks for its own list: the start-up check's ends here.
    disconnect(kontrolaPriStartu_);
    // The flag is taken into a local and cleared before the dialog runs, so a loaded list is used
    // once and a waiting offer finds nothing left to ask about.
    const bool nactena = nabidkaNactena_;
    nabidkaNactena_ = false;
    const bool aktualizovana = nactena ? FAktualizace->ZobrazNacteny() : FAktualizace->Zobraz(&stav_.Stat(), {});
    // The dialog read the catalogue's headers anew: nothing may keep the old
    // ones, the map's hit tests of other regions included.
    emit NoveHlavicky();
    // After an update of an open map the redraw is left out, since both commands in this class
    // then have the maps attached again.
    if (!aktualizovana && stav_.Mapa())
        emit Prekreslit();
    return aktualizovana;
}

void TPrikazyDialogu::Aktualizace()
{
    if (!LzeAktualizovat() || !oblasti_.NabidniUlozeniMapy())
        return;
    if (ZobrazAktualizace())
        oblasti_.ZnovuPripojOblasti(-1);
}

void TPrikazyDialogu::ZkontrolujAktualizace()
{
    TFAktualizace* aktualizace = okna_.Aktualizace.data();
    if (!aktualizace || !aktualizace->UpozornovatNaAktualizace())
        return;
    // Drops the connection of an earlier check, so that one finished list does not bring two
    // offers.
    disconnect(kontrolaPriStartu_);
    kontrolaPriStartu_ = connect(aktualizace, &TFAktualizace::SeznamNacten, this, [this](bool nabidka) {
        // The connection serves a single answer; lists that the dialog loads later must not raise
        // the offer again.
        disconnect(kontrolaPriStartu_);
        nabidkaNactena_ = nabidka;
        nabidniAktualizace();
    });
    aktualizace->NactiSeznam(&stav_.Stat(), false);
}

void TPrikazyDialogu::nabidniAktualizace()
{
    // The timer leads here too. If the update dialog was run in the meantime, the flag is already
    // false and the offer lapses.
    if (!nabidkaNactena_ || !LzeAktualizovat())
        return;
    // Not over another modal window: an update may replace the maps it holds.
    if (QApplication::activeModalWidget()) {
        odlozenaNabidka_->start();
        return;
    }
    if (TFAbout* uvod = okna_.About.data())
        uvod->hide();
    // The map's unsaved changes are asked about only after a Yes. Declining either question drops
    // the offer, and the timer is not started again.
    if (bl::showMessage(Zpravy().Form1.NalezenyAktualizace, bl::MessageKind::Information, bl::ButtonsYesNo) !=
            bl::AnswerYes ||
        !oblasti_.NabidniUlozeniMapy()) {
        nabidkaNactena_ = false;
        return;
    }
    if (ZobrazAktualizace())
        oblasti_.ZnovuPripojOblasti(-1);
}

// --- the map's routes ---------------------------------------------------------------

void TPrikazyDialogu::OtevriTrasuMapy()
{
    TOblast* oblast = stav_.Oblast();
    // The question about the unsaved route stands last in the condition, so the user is not asked
    // when the command could not run anyway.
    if (!FTrasa || !oblast || !stav_.Mapa() || stav_.SpojeneMapy() || !trasy_.NabidniUlozeniTrasy())
        return;
    // The map's routes are read on first use and stay with the region; the second test below
    // catches a load that gave no list.
    if (!oblast->UlozeneTrasy) {
        oblast->NactiTrasy({}, nullptr, slozkaMap(), stav_.Prubeh(), 100);
        nulujPrubeh();
    }
    if (!oblast->UlozeneTrasy)
        return;
    const TTrasa* vybrana = FTrasa->Otevri(oblast, oblast->UlozeneTrasy.get(), stav_.Nazvy(),
                                           ovladace_.Upravy->isEnabled(), TFTrasa::UlozeneTrasy);
    if (!vybrana)
        return;
    // The dialog returns a pointer to a route it does not hand over, so the program state is given
    // a copy of its own.
    std::unique_ptr<TTrasa> nova = vybrana->Kopiruj(true);
    stav_.Plan().VyprazdniPruchozi();
    // Also forgets the route file of the route before: the map's route has
    // one place to be saved to, its map.
    trasy_.ZrusTrasu(false);
    stav_.NahradTrasu(std::move(nova));
    stav_.NastavRucniUseky(true);
    emit NactenaTrasa();
    stav_.NastavTrasaZOblasti(true);
}

bool TPrikazyDialogu::UlozMeziTrasyMapy()
{
    TOblast* oblast = stav_.Oblast();
    TTrasa* trasa = stav_.Trasa();
    if (!FTrasa || !trasa || !oblast || stav_.SpojeneMapy())
        return false;
    // The dialog works on a copy, so declining it leaves the current route untouched.
    std::unique_ptr<TTrasa> kopie = trasa->Kopiruj(true);
    if (!oblast->UlozeneTrasy) {
        oblast->NactiTrasy({}, nullptr, slozkaMap(), stav_.Prubeh(), 100);
        nulujPrubeh();
    }
    if (!oblast->UlozeneTrasy)
        return false;
    const std::optional<TTrasa*> nahradit = FTrasa->ZobrazUlozeni(
        NazevTrasy(*trasa, stav_.SouborTrasy()), oblast, oblast->UlozeneTrasy.get(), kopie.get(), stav_.Nazvy());
    // This tests the optional, not the pointer in it: an empty optional means declined, while a
    // null pointer inside still goes on to the saving.
    if (!nahradit)
        return false;
    // Copied before the move below, which leaves `kopie` empty. The current route thus takes over
    // what the dialog set in the copy, yet stays separate from the one handed to the map.
    std::unique_ptr<TTrasa> nova = kopie->Kopiruj(true);
    const bool ulozeno = trasy_.UlozTrasuDoOblasti(*nahradit, std::move(kopie));
    stav_.NahradTrasu(std::move(nova));
    // From now on "Uložit" writes the map's routes, not a file the route
    // came from. The list holds it even when the write failed, so saving
    // again retries it.
    stav_.NastavSouborTrasy({});
    stav_.NastavTrasaZOblasti(true);
    // A failed write leaves the route marked as changed, so it still counts as unsaved.
    stav_.NastavTrasaZmenena(!ulozeno);
    return ulozeno;
}

void TPrikazyDialogu::VlastnostiTrasy()
{
    if (!FDetailTrasy || !stav_.Trasa())
        return;
    if (!FDetailTrasy->Zobraz(*stav_.Trasa(), TFDetailTrasy::Uprava, stav_.Nazvy()))
        return;
    stav_.NastavTrasaZmenena(true);
}

// --- enabling and wiring ------------------------------------------------------------------

void TPrikazyDialogu::PovolPrikazyMapy()
{
    // The map's routes belong to one map; a joined map has none of its own.
    const bool trasyMapy = FTrasa && !stav_.SpojeneMapy();
    for (QAction* a : {ovladace_.OtevritReg, ovladace_.BOtevritReg, ovladace_.UlozitReg})
        a->setEnabled(trasyMapy);
    povolMenu(ovladace_.OtevritTrasu, true);
    // Replaying is offered only when the map has a journal to replay.
    const TOblast* oblast = stav_.Oblast();
    // The journal is looked for in the map folder under the region's file name with ".txt" added;
    // with no region open there is none.
    const bool zurnal =
        oblast && QFileInfo(QString::fromStdString(slozkaMap() + oblast->Soubor + ".txt")).isFile();
    ovladace_.NacistUpravy->setEnabled(zurnal && !stav_.SpojeneMapy());
}

void TPrikazyDialogu::PovolPrikazyTrasy(bool povolit)
{
    // A submenu is offered when at least one of the dialogs behind it exists.
    povolMenu(ovladace_.UlozitTrasuJako, povolit && (FTrasa || FExportGPX));
    povolMenu(ovladace_.Tisk, povolit && (FTisk || FTiskItinerare));
    ovladace_.OdeslatTrasu->setEnabled(povolit && FEmail);
    if (povolit)
        ovladace_.VlastnostiTrasy->setEnabled(FDetailTrasy != nullptr);
}

void TPrikazyDialogu::PripojEditory()
{
    // The rows of the region check and of the path review open the path
    // editor; a media row opens the media manager on its pictures.
    std::function<bool(THrana*, int)> cesta;
    if (uprav_.LzeZobrazitCestu())
        cesta = [this](THrana* c, int rezim) { return uprav_.ZobrazCestu(c, rezim); };
    if (TFKontrolor* kontrolor = okna_.Kontrolor.data())
        kontrolor->PripojEditory(cesta, [this](TOblast* oblast) {
            // The media manager is looked up when the row is opened, not when the wiring is done.
            if (FMedia && oblast)
                FMedia->Zobraz(oblast, true, false, stav_.Nazvy());
        });
    if (TFSrtmHran* srtm = okna_.SrtmHran.data())
        srtm->PripojEditorCest(cesta);
}
