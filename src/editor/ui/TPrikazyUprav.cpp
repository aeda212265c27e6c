/*
 * Carries out the edit commands on the open map: placing, pasting, splitting and removing records,
 * undo and redo, and changes made in dialogs. A command checks the region and the edit mode, lets
 * the region, the map tools or a record form make the change, and then reports it through one of
 * the Po... functions, whose signals tell the window what to refresh. New places and paths first
 * pass through zjistiVysky, which may answer later, so the steps after it ask for the region
 * again. The unfinished record lives in nastroje_ or in the waiting callback, and both must be let
 * go before the region is released.
 */
#include "editor/ui/TPrikazyUprav.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "editor/Schranka.h"
#include "editor/TNastrojeMapy.h"
#include "editor/VlastnostiCest.h"
#include "editor/ui/TFAdmin.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFCesty.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFRozdeleni.h"
#include "language/TZpravy.h"
#include "program/TStavProgramu.h"
#include "model/Formaty.h"
#include "model/THrana.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "model/ui/TCekaniNaPraci.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "regions/ZmenyOblasti.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "routing/VyskovaSluzba.h"
#include "settings/TFNast.h"

namespace {

// The record dialogs as the tools take them: the forms' entry functions
// over the open map.
TDialogMista dialogMista(TStavProgramu& s)
{
    // The form and the region are looked up when the dialog is called, not when this function is
    // made. A missing form or region gives false, the same answer as a declined dialog, so the
    // tools need no case of their own for it. The state is held by reference and must outlive the
    // function.
    return [&s](TUzel* misto, int rezim) {
        return FMisto && s.Oblast() && FMisto->Zobraz(rezim, s.Oblast(), misto, &s.Stat(), s.Nazvy());
    };
}

TDialogCesty dialogCesty(TStavProgramu& s)
{
    return [&s](THrana* cesta, int rezim) {
        return FCesta && s.Oblast() && FCesta->Zobraz(rezim, s.Oblast(), &s.Stat(), cesta, s.Nazvy());
    };
}

TDialogObjektu dialogObjektu(TStavProgramu& s)
{
    return [&s](TEntita* objekt, int rezim) {
        return FObjekt && s.Oblast() && FObjekt->Zobraz(rezim, s.Oblast(), &s.Stat(), objekt, s.Nazvy());
    };
}

TDialogRozdeleni dialogRozdeleni()
{
    // The form hands its result back through the references km, tam and zpet; the returned bool
    // says whether to use them.
    return [](THrana* cesta, TUzel* misto, double& km, int& tam, int& zpet) {
        return FRozdeleni && FRozdeleni->Zobraz(cesta, misto, km, tam, zpet);
    };
}

}  // namespace

TPrikazyUprav::TPrikazyUprav(TStavProgramu& stav, QWidget* rodic)
    : QObject(rodic), stav_(stav), rodic_(rodic), nastroje_(std::make_unique<TNastrojeMapy>())
{
    // Sent while the region still exists: the tools' unfinished path and object and the path
    // chosen for splitting all refer to its records, so they are dropped here.
    connect(&stav_, &TStavProgramu::UvolneniMapy, this, [this] {
        // A record waiting for its heights points into the region going away.
        if (cekaniNaVysky_) {
            // Disconnected before it is deleted, so that a closing wait cannot call
            // hotovo(nullptr) and carry on finishing the record in a region that is being
            // released.
            cekaniNaVysky_->disconnect(this);
            delete cekaniNaVysky_.data();
        }
        nastroje_->ZrusCestu();
        nastroje_->ZrusObjekt();
        nastroje_->NastavDelenouCestu(nullptr);
    });
}

// Defined here because unique_ptr needs the complete TNastrojeMapy to delete it.
TPrikazyUprav::~TPrikazyUprav() = default;

// Asked from the state each time and null when no map is open; the pointer must not be kept across
// a dialog or a wait.
TOblast* TPrikazyUprav::oblast() const { return stav_.Oblast(); }

// --- the edit mode ----------------------------------------------------------------------

bool TPrikazyUprav::JeMapaKUpravam() const { return oblast() && stav_.Stat().VybraneOblasti.Pocet() == 1; }

void TPrikazyUprav::NastavRezim(bool upravy)
{
    // The request is refused silently unless exactly one region is selected: with two joined maps
    // NastavRezim(true) leaves upravy_ false. The undo tables are prepared only once the mode is
    // really on.
    upravy_ = upravy && JeMapaKUpravam();
    if (upravy_)
        oblast()->PripravTabulkyUprav();
}

bool TPrikazyUprav::LzeZobrazitMisto() const { return FMisto != nullptr; }
bool TPrikazyUprav::LzeZobrazitCestu() const { return FCesta != nullptr; }
bool TPrikazyUprav::LzeZobrazitObjekt() const { return FObjekt != nullptr; }
bool TPrikazyUprav::LzeRozdelitCestu() const { return FRozdeleni != nullptr; }
bool TPrikazyUprav::LzePanelUprav() const { return FAdmin != nullptr; }
bool TPrikazyUprav::LzeMedia() const { return FMedia != nullptr; }

bool TPrikazyUprav::LzeMenitVlastnostiCest() const
{
    // Needs a route with at least one path, but does not ask for the edit mode; VlastnostiCest
    // tests that itself before it opens the form.
    return FCesty && stav_.Trasa() && stav_.Trasa()->MaCestu() && JeMapaKUpravam();
}

bool TPrikazyUprav::LzeVratit() const { return stav_.JeOtevrenaMapa() && oblast() && oblast()->LzeVratit(); }
bool TPrikazyUprav::LzeOpakovat() const { return stav_.JeOtevrenaMapa() && oblast() && oblast()->LzeOpakovat(); }

// --- the commands -----------------------------------------------------------------------

void TPrikazyUprav::VytvoritMisto()
{
    // Only announces the tool; the record is made later, by NoveMisto or the Dokonci... functions.
    // The tool numbers are 1 for a place, 2 for a path, 3 for an object and 4 for the place that
    // splits a path.
    if (LzeZobrazitMisto() && upravy_)
        emit ZacatekNastroje(1);
}

void TPrikazyUprav::VytvoritCestu()
{
    if (LzeZobrazitCestu() && upravy_)
        emit ZacatekNastroje(2);
}

void TPrikazyUprav::VytvoritObjekt()
{
    if (LzeZobrazitObjekt() && upravy_)
        emit ZacatekNastroje(3);
}

bool TPrikazyUprav::OdstranMisto(TUzel* misto)
{
    if (!oblast() || !misto || !upravy_)
        return false;
    const auto& z = Zpravy().FAdmin;
    // On false the command ends before the plan or the window hears anything, so both keep the
    // place.
    if (!oblast()->OdstranUzel(misto, stav_.Trasa(), stav_.Nastaveni().SlozkaMap, stav_.Prubeh(),
                               z.OdstranMistoVNoveTrase, z.OdstranMistoVarovani))
        return false;
    // The place is gone: whatever held it lets it go; it is only compared.
    stav_.Plan().OdeberMisto(misto);
    PoOdstraneniUzlu(misto);
    return true;
}

bool TPrikazyUprav::OdstranCestu(THrana* cesta)
{
    if (!oblast() || !cesta || !upravy_)
        return false;
    const auto& z = Zpravy().FAdmin;
    if (!oblast()->OdstranHranu(cesta, stav_.Trasa(), stav_.Nastaveni().SlozkaMap, stav_.Prubeh(),
                                z.OdstranCestuVNoveTrase, z.OdstranCestuVarovani))
        return false;
    PoUpraveHrany();
    return true;
}

bool TPrikazyUprav::OdstranObjekt(TEntita* objekt)
{
    // The removal stands last in the condition, so it runs only when the other tests have passed.
    if (!oblast() || !objekt || !upravy_ || !oblast()->OdstranEntitu(objekt))
        return false;
    PoUpraveEntity();
    return true;
}

void TPrikazyUprav::Vlozit()
{
    if (!oblast() || !upravy_)
        return;
    // The region is passed along because the record is read against the open map.
    TZaznamSchranky z = CtiZaznamSchranky(QGuiApplication::clipboard()->text().toStdString(), *oblast());
    using TDruh = TZaznamSchranky::TDruh;
    switch (z.Druh) {
    case TDruh::Zadny:
        return;
    case TDruh::Chybny:
        bl::showMessage(NahradText(Zpravy().Schranka.ChybnyZaznam, "#", z.Chyba), bl::MessageKind::Error);
        return;
    case TDruh::Misto:
        if (!LzeZobrazitMisto())
            return;
        // The place is handed over to the tool; a null result means that none was added, and
        // nothing is reported.
        if (TUzel* m = TNastrojeMapy::DokonciMisto(*oblast(), std::move(z.Misto), dialogMista(stav_)))
            PoVytvoreniUzlu(m);
        return;
    case TDruh::Cesta:
        if (!LzeZobrazitCestu())
            return;
        // Told to the region as a new path, so the search's copy follows it.
        if (TNastrojeMapy::PrijmiCestu(*oblast(), z.Cesta, dialogCesty(stav_)))
            PoUpraveHrany();
        return;
    case TDruh::Objekt:
        if (!LzeZobrazitObjekt())
            return;
        if (TNastrojeMapy::PrijmiObjekt(*oblast(), z.Objekt, dialogObjektu(stav_)))
            PoUpraveEntity();
        return;
    }
}

void TPrikazyUprav::Zpet() { krokUprav(true); }

void TPrikazyUprav::Vpred() { krokUprav(false); }

void TPrikazyUprav::krokUprav(bool zpet)
{
    // Also guards against a command that arrives when there is nothing left to undo or redo in the
    // chosen direction.
    if (!oblast() || !stav_.Mapa() || !(zpet ? oblast()->LzeVratit() : oblast()->LzeOpakovat()))
        return;
    // The route goes along so that the step can take it into account. The returned code selects
    // the refresh; the place matters only for codes that add or change one.
    const TKrokUprav krok = zpet ? oblast()->Zpet(stav_.Trasa()) : oblast()->Vpred(stav_.Trasa());
    PoKrokuUprav(krok.Kod, krok.Misto);
    // Sent here as well because not every code ends in poZmene: a step with ZmenenySpoje emits
    // only SpojeUpraveny, and without this line the undo and redo items would not be told of it.
    emit UpravyZmeneny();
}

void TPrikazyUprav::NacistUpravy()
{
    if (!oblast() || !stav_.Mapa())
        return;
    if (bl::showMessage(Zpravy().Form1.NacistReport, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return;
    const bool zmeneno = oblast()->NactiUpravy(stav_.Nastaveni().SlozkaMap, stav_.Trasa(), stav_.Prubeh(), 80);
    // The bar is cleared whether or not the loading changed anything.
    if (stav_.Prubeh())
        stav_.Prubeh()->setPosition(0);
    if (zmeneno)
        ObnovPoUpravach();
}

void TPrikazyUprav::VlastnostiCest()
{
    if (!FCesty || !oblast() || !stav_.Trasa() || !upravy_)
        return;
    // Nothing is journalled before the dialog is accepted, so "Storno"
    // keeps what could still be redone.
    const std::optional<TVolbyVlastnostiCest> volby = FCesty->Zobraz(stav_.Nazvy());
    if (!volby)
        return;
    if (ZmenVlastnostiCest(*oblast(), *stav_.Trasa(), *volby)) {
        // The undo tables are ready again before the window is told that the route's paths
        // changed.
        poZmene();
        emit CestyTrasyUpraveny();
    } else {
        // The group's opening line took the undone lines with it.
        emit UpravyZmeneny();
    }
}

void TPrikazyUprav::PanelUprav()
{
    if (!FAdmin || !oblast() || !upravy_)
        return;
    // The panel says only that something changed, not which records, so everything is refreshed.
    if (FAdmin->Zobraz(oblast(), &stav_.Stat(), stav_.Trasa(), stav_.Nazvy()))
        ObnovPoUpravach();
}

void TPrikazyUprav::Media()
{
    if (!FMedia || !oblast() || !upravy_)
        return;
    // The manager journals its changes; the map follows when it made any.
    const size_t radku = oblast()->Upravy.size();
    // The number of lines alone can miss a change: with 5 lines and the position at 3, two new
    // lines replacing the two undone ones make 5 again, and only the position differs.
    const int pozice = oblast()->PoziceUprav;
    FMedia->Zobraz(oblast(), true, false, stav_.Nazvy());
    // The region is asked for again, since the dialog ran in between.
    if (oblast() && (oblast()->Upravy.size() != radku || oblast()->PoziceUprav != pozice))
        emit ObrazMapyZmenen();
}

// --- the record dialogs -----------------------------------------------------------------

void TPrikazyUprav::InformaceOMiste(TUzel* misto)
{
    if (!misto || !LzeZobrazitMisto())
        return;
    emit OtevreniZaznamu();
    // Mode 1 opens the record for editing and an accepted dialog is reported as a change; mode 2
    // only shows it, so its result is ignored.
    if (upravy_) {
        if (dialogMista(stav_)(misto, 1))
            PoUpraveUzlu(misto);
    } else {
        dialogMista(stav_)(misto, 2);
    }
}

void TPrikazyUprav::InformaceOCeste(THrana* cesta)
{
    if (!cesta || !LzeZobrazitCestu())
        return;
    emit OtevreniZaznamu();
    if (upravy_) {
        if (ZobrazCestu(cesta, 1))
            PoUpraveHrany();
    } else {
        ZobrazCestu(cesta, 2);
    }
}

void TPrikazyUprav::InformaceOObjektu(TEntita* objekt)
{
    if (!objekt || !LzeZobrazitObjekt())
        return;
    emit OtevreniZaznamu();
    if (upravy_) {
        if (dialogObjektu(stav_)(objekt, 1))
            PoUpraveEntity();
    } else {
        dialogObjektu(stav_)(objekt, 2);
    }
}

bool TPrikazyUprav::ZobrazCestu(THrana* cesta, int rezim) { return dialogCesty(stav_)(cesta, rezim); }

// --- the map tools ----------------------------------------------------------------------

void TPrikazyUprav::ukonciNastroj() { emit KonecNastroje(); }

// Passes the heights of `body` to `hotovo`, or null when there are no points, no service address,
// a cancelled wait or a failed job. Null means "go on without heights", not "give up the record".
// The first two cases answer before this function returns, the others later, so callers must do
// all further work inside `hotovo`. When the map is released during the wait, no answer is given
// to the record.
void TPrikazyUprav::zjistiVysky(std::vector<TBod> body, std::function<void(const TVyskyBodu*)> hotovo)
{
    TVyskovaSluzba sluzba = TVyskovaSluzba::ZNastaveni(stav_.Nastaveni());
    if (body.empty() || sluzba.Adresa.empty()) {
        hotovo(nullptr);
        return;
    }
    auto* cekani = new TCekaniNaPraci(rodic_, Zpravy().VyskovaSluzba.Zjistovani, Zpravy().Cekani.Storno);
    cekaniNaVysky_ = cekani;
    // Storno: the record goes on without the heights.
    connect(cekani, &TCekaniNaPraci::Zruseno, this, [hotovo] { hotovo(nullptr); });
    // The worker gets its own points and its own copy of the service, so it does not touch the map
    // while it runs.
    cekani->Prace().start(
        [body = std::move(body), sluzba](bl::WorkerContext& c) mutable {
            // Lets a cancelled wait reach the look-up that is already running.
            sluzba.Zruseno = c.cancelFlag();
            bl::WorkerProgress prubeh(c);
            return VyskyBodu(body, sluzba, &prubeh);
        },
        [cekani, hotovo](TVyskyBodu v) {
            // The wait is closed first, because the message and the record dialog opened from
            // `hotovo` come next.
            cekani->Skonci();
            if (!v.Vse)
                bl::showMessage(Zpravy().VyskovaSluzba.VyskyNezjisteny + (v.Chyba.empty() ? "" : "\n" + v.Chyba),
                                bl::MessageKind::Warning);
            // Reached after the warning too, so heights that were found are still used. The
            // pointer refers to a local value and holds only during the call.
            hotovo(&v);
        },
        [cekani, hotovo](const std::string& chyba) {
            cekani->Skonci();
            OhlasChybuPrace(chyba);
            hotovo(nullptr);
        });
    cekani->open();
}

// Mode 1 adds a separate place, any other mode splits the path chosen in RozdelCestu. The
// unique_ptr sits inside a shared_ptr because std::function must be copyable; the callback moves
// the place out, so it can serve only one answer.
void TPrikazyUprav::NoveMisto(int rezim, double delka, double sirka)
{
    // Held by the look-up's callback until the heights come (or never do,
    // when the map goes meanwhile).
    auto misto = std::shared_ptr<std::unique_ptr<TUzel>>(
        new std::unique_ptr<TUzel>(TNastrojeMapy::NoveMisto(delka, sirka)));
    const TUzel& m = **misto;
    zjistiVysky({TBod{m.X, m.Y, 0}}, [this, rezim, misto](const TVyskyBodu* v) {
        // A height of 0 counts as not found: an answer of 412 sets Vyska to 412, an answer of 0
        // leaves it as it was.
        if (v && !v->Vysky.empty() && v->Vysky.front() != 0)
            (*misto)->Vyska = v->Vysky.front();
        if (rezim == 1)
            DokonciNoveMisto(std::move(*misto));
        else
            RozdelCestuMistem(std::move(*misto));
    });
}

void TPrikazyUprav::UkonciCestu(TUzel* cil, double km)
{
    nastroje_->UkonciCestu(cil, km);
    // The callback needs no copy of the path, which stays in nastroje_ until DokonciNovouCestu
    // takes it up or the map's release drops it.
    zjistiVysky(nastroje_->BodyKVyskam(), [this](const TVyskyBodu* v) {
        nastroje_->PouzijVysky(v ? &v->Vysky : nullptr);
        DokonciNovouCestu();
    });
}

void TPrikazyUprav::DokonciNoveMisto(std::unique_ptr<TUzel> misto)
{
    // The tool ends before the dialog opens, and also when the region is gone, so that the window
    // does not stay in placing mode.
    ukonciNastroj();
    if (!oblast())
        return;
    if (TUzel* m = TNastrojeMapy::DokonciMisto(*oblast(), std::move(misto), dialogMista(stav_)))
        PoVytvoreniUzlu(m);
}

void TPrikazyUprav::DokonciNovouCestu()
{
    ukonciNastroj();
    if (!oblast() || !nastroje_->NovaCesta()) {
        nastroje_->ZrusCestu();
        return;
    }
    // When the dialog is declined no record has changed, but the map is still repainted, as the
    // path being drawn is no longer there.
    if (nastroje_->DokonciCestu(*oblast(), dialogCesty(stav_)))
        PoUpraveHrany();
    else
        emit ObrazMapyZmenen();
}

void TPrikazyUprav::DokonciNovyObjekt()
{
    ukonciNastroj();
    if (!oblast() || !nastroje_->NovyObjekt()) {
        nastroje_->ZrusObjekt();
        return;
    }
    if (nastroje_->DokonciObjekt(*oblast(), dialogObjektu(stav_)))
        PoUpraveEntity();
    else
        emit ObrazMapyZmenen();
}

void TPrikazyUprav::RozdelCestuMistem(std::unique_ptr<TUzel> misto)
{
    ukonciNastroj();
    if (!oblast()) {
        nastroje_->NastavDelenouCestu(nullptr);
        return;
    }
    if (nastroje_->RozdelCestuNovymMistem(*oblast(), std::move(misto), dialogRozdeleni(), dialogMista(stav_)))
        PoUpraveHrany();
}

void TPrikazyUprav::PrazdnaCesta()
{
    // A path with no starting place and no points goes straight to the dialog, past the height
    // look-up.
    nastroje_->ZacniCestu(nullptr);
    DokonciNovouCestu();
}

void TPrikazyUprav::PrazdnyObjekt()
{
    nastroje_->ZacniObjekt();
    DokonciNovyObjekt();
}

void TPrikazyUprav::RozdelCestu(THrana* cesta, TUzel* podMysi)
{
    if (!oblast() || !cesta || !LzeRozdelitCestu())
        return;
    // A place under the cursor that is no neighbour of the path's ends
    // splits it at once.
    TUzel* misto = podMysi;
    // Drops the place if any of its paths touches an end of the split path. For a path A-B and a
    // place C that has a path C-A, the end A matches, so C is not used and the click tool starts
    // instead. A and B themselves drop out through the path A-B. Clearing misto inside the loop
    // does not disturb it, as the list was taken at its start.
    if (misto)
        for (const THrana* q : misto->HranyUzlu)
            for (const TUzel* k : {q->Uzel1, q->Uzel2})
                if (k == cesta->Uzel1 || k == cesta->Uzel2)
                    misto = nullptr;
    if (misto) {
        // Returns even when the split is declined, so the click tool does not start after a
        // refusal.
        if (TNastrojeMapy::RozdelCestuMistem(*oblast(), cesta, misto, dialogRozdeleni(), stav_.Trasa()))
            PoUpraveHrany();
        return;
    }
    // The next click on the map places the new splitting place.
    if (!stav_.Mapa() || !LzeZobrazitMisto())
        return;
    // Remembered until the click arrives; RozdelCestuMistem then splits this path.
    nastroje_->NastavDelenouCestu(cesta);
    emit ZacatekNastroje(4);
}

// --- after edits ------------------------------------------------------------------------

void TPrikazyUprav::poZmene()
{
    // An edit the region could not follow dropped the tables undo looks up:
    // they are made again with the edit's refresh, not by the next undo.
    if (upravy_ && JeMapaKUpravam())
        oblast()->PripravTabulkyUprav();
    emit UpravyZmeneny();
}

void TPrikazyUprav::PoUpraveUzlu(TUzel* misto)
{
    if (!oblast() || !stav_.Mapa() || !misto)
        return;
    // Its name may have changed: the region keeps its places in name order.
    // It keeps its entry while that order allows, so that the search's copy
    // of the graph follows the edit instead of being made again.
    {
        // The block ends the change before any signal goes out, so listeners find the region
        // already in order.
        TZmenaOblasti zmena(*oblast());  // its fields too, so that what follows the region follows this
        oblast()->Uzly.ZaradPodleNazvu(misto);
        zmena.Misto(misto);
    }
    emit MistoUpraveno(misto);
    stav_.Plan().ObnovPopisky();
    poZmene();
}

void TPrikazyUprav::PoOdstraneniUzlu(const TUzel* misto)
{
    // The place may no longer exist here, so its pointer is passed on for comparison only and must
    // not be read.
    if (!oblast() || !stav_.Mapa())
        return;
    emit MistoOdstraneno(misto);
    poZmene();
}

void TPrikazyUprav::PoVytvoreniUzlu(TUzel* misto)
{
    if (!oblast() || !stav_.Mapa() || !misto)
        return;
    emit MistoVytvoreno(misto);
    poZmene();
}

void TPrikazyUprav::PoUpraveHrany()
{
    // Serves added, changed, removed and split paths alike; the signal names no path, so listeners
    // cannot refresh just one.
    if (!oblast() || !stav_.Mapa())
        return;
    emit CestaUpravena();
    poZmene();
}

void TPrikazyUprav::PoUpraveEntity()
{
    if (!oblast() || !stav_.Mapa())
        return;
    emit ObjektUpraven();
    poZmene();
}

void TPrikazyUprav::PoKrokuUprav(int kod, TUzel* misto)
{
    using namespace kodzmeny;
    // A step back or forward reuses the refresh of the matching direct edit. A group may have
    // touched records of several kinds, so it refreshes everything.
    switch (kod) {
    case OdebranoMisto:
        // Only the place's id is left: what held it goes by what the region holds.
        stav_.Plan().OdeberChybejici();
        emit MistaZmizela();
        emit MistoOdstraneno(nullptr);
        poZmene();
        break;
    case ZmenenoMisto: PoUpraveUzlu(misto); break;
    case PridanoMisto: PoVytvoreniUzlu(misto); break;
    case OdebranaCesta:
    case ZmenenaCesta:
    case PridanaCesta: PoUpraveHrany(); break;
    case OdebranObjekt:
    case ZmenenObjekt:
    case PridanObjekt: PoUpraveEntity(); break;
    case ZmenenySpoje: emit SpojeUpraveny(); break;
    case Skupina: ObnovPoUpravach(); break;
    default: break;
    }
}

void TPrikazyUprav::ObnovPoUpravach()
{
    // Places that are gone leave the plan before its labels are made again, so no label is built
    // from a place the region no longer holds.
    stav_.Plan().OdeberChybejici();
    emit MistaZmizela();
    stav_.Plan().ObnovPopisky();
    emit MapaObnovena();
    poZmene();
}
