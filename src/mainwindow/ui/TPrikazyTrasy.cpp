/*
 * Saves, replaces, turns and drops the current route held in the program's state. Saving picks its
 * target in a fixed order: the route's own file, then the map's saved routes, then the save
 * dialog. The state's file name and its mark for a route of the map record that target, so
 * commands that take a new route must set both. Replacing a route empties the via-points first,
 * then swaps the route, then signals the window.
 */
#include "mainwindow/ui/TPrikazyTrasy.h"

#include <QString>
#include <QWidget>

#include "gps/Soubory.h"
#include "gps/ZnaceneTrasy.h"
#include "gps/ui/SouboryTras.h"
#include "language/TZpravy.h"
#include "program/TStavProgramu.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "settings/TFNast.h"

TPrikazyTrasy::TPrikazyTrasy(TStavProgramu& stav, QWidget* rodic) : stav_(stav), rodic_(rodic) {}

TOblast* TPrikazyTrasy::oblast() const { return stav_.Oblast(); }
TTrasa* TPrikazyTrasy::trasa() const { return stav_.Trasa(); }
std::string TPrikazyTrasy::slozkaMap() const { return stav_.Nastaveni().SlozkaMap; }

void TPrikazyTrasy::nulujPrubeh()
{
    if (stav_.Prubeh())
        stav_.Prubeh()->setPosition(0);
}

// --- saving -----------------------------------------------------------------

bool TPrikazyTrasy::NabidniUlozeniTrasy()
{
    // True tells the caller that it may go on and replace the route. That includes the answer No,
    // where nothing is saved and the change mark stays set.
    if (!trasa() || !stav_.TrasaZmenena())
        return true;
    const int odpoved =
        bl::showMessage(Zpravy().Form1.UlozitTrasu, bl::MessageKind::Question, bl::ButtonsYesNoCancel);
    if (odpoved == bl::AnswerCancel)
        return false;
    if (odpoved == bl::AnswerNo)
        return true;
    if (!stav_.SouborTrasy().empty()) {
        if (!ulozTrasuDoSouboru(stav_.SouborTrasy()))
            return false;
        stav_.NastavTrasaZmenena(false);
        return true;
    }
    if (stav_.TrasaZOblasti())
        return UlozTrasuDoOblasti(trasa(), trasa()->Kopiruj(true));
    return UlozDoSouboru();
}

bool TPrikazyTrasy::ulozTrasuDoSouboru(const std::string& soubor)
{
    if (!oblast() || !trasa())
        return false;
    // A route without a path is refused with the region's own message.
    const bool sCestou = trasa()->MaCestu();
    if (oblast()->UlozTrasu(soubor, *trasa()))
        return true;
    if (sCestou)
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
    return false;
}

bool TPrikazyTrasy::UlozTrasuDoOblasti(TTrasa* nahradit, std::unique_ptr<TTrasa> nova)
{
    if (!oblast() || !nova)
        return false;
    // The saved routes are loaded on first need, so that the new one joins those the map already
    // has.
    if (!oblast()->UlozeneTrasy)
        oblast()->NactiTrasy({}, nullptr, slozkaMap());
    if (!oblast()->UlozeneTrasy) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    // The old row goes before the new one is added: the deletion works by id, and a copy of the
    // same route could carry the id being deleted.
    if (nahradit)
        oblast()->UlozeneTrasy->SmazPodleId(nahradit);
    const std::string nazev = nova->Nazev;
    // The list takes over the route here; `nova` is null from now on.
    oblast()->UlozeneTrasy->Pridej(nova.release());
    if (!oblast()->UlozTrasy(slozkaMap(), stav_.Prubeh())) {
        nulujPrubeh();
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    nulujPrubeh();
    stav_.NastavTrasaZOblasti(true);
    stav_.NastavTrasaZmenena(false);
    return true;
}

bool TPrikazyTrasy::UlozMeziTrasyMapy(const std::function<bool(TTrasa& kopie, TTrasa*& nahradit)>& dialog)
{
    if (!trasa() || !oblast() || !dialog)
        return false;
    std::unique_ptr<TTrasa> kopie = trasa()->Kopiruj(true);
    if (!oblast()->UlozeneTrasy) {
        oblast()->NactiTrasy({}, nullptr, slozkaMap(), stav_.Prubeh(), 100);
        nulujPrubeh();
    }
    TTrasa* nahradit = nullptr;
    if (!dialog(*kopie, nahradit))
        return false;
    // The first copy is about to be given to the saved list, so a second one, with what the dialog
    // filled in, is made beforehand. It becomes the current route after a successful write, and a
    // failed one leaves the current route as it was.
    std::unique_ptr<TTrasa> nova = kopie->Kopiruj(true);
    if (!UlozTrasuDoOblasti(nahradit, std::move(kopie)))
        return false;
    stav_.NahradTrasu(std::move(nova));
    return true;
}

void TPrikazyTrasy::OtevriTrasuMapy(const TTrasa& ulozena)
{
    // Emptying the via-points can drop the current route, so it has to come before the new route
    // is put in.
    stav_.Plan().VyprazdniPruchozi();
    stav_.NahradTrasu(ulozena.Kopiruj(true));
    // One save target: the map's routes, never a route file opened before.
    stav_.NastavSouborTrasy({});
    stav_.NastavRucniUseky(true);
    emit NactenaTrasa();
    // Set after the signal, so that the mark holds whatever a directly connected handler did to
    // the state.
    stav_.NastavTrasaZOblasti(true);
}

bool TPrikazyTrasy::UlozDoSouboru()
{
    if (!trasa() || !oblast())
        return false;
    QString slozka = QString::fromStdString(stav_.AdresarUlozeni());
    std::string soubor;
    const TVysledekUlozeni v =
        UlozTrasuDoSouboru(rodic_, *oblast(), *trasa(), stav_.SouborTrasy(), slozka, soubor);
    // The folder is stored before the result is looked at, so it is kept after a cancelled save
    // too.
    stav_.NastavAdresarUlozeni(slozka.toStdString());
    if (v != TVysledekUlozeni::Ulozeno)
        return false;  // a failed write was reported; the route stays changed
    stav_.NastavTrasaZmenena(false);
    stav_.NastavSouborTrasy(soubor);
    return true;
}

void TPrikazyTrasy::Uloz()
{
    if (!trasa())
        return;
    // An unchanged route goes to the save dialog even when it has a file or a row among the map's
    // routes.
    if (stav_.TrasaZmenena() && !stav_.SouborTrasy().empty()) {
        if (ulozTrasuDoSouboru(stav_.SouborTrasy()))
            stav_.NastavTrasaZmenena(false);
    } else if (stav_.TrasaZmenena() && stav_.TrasaZOblasti()) {
        UlozTrasuDoOblasti(trasa(), trasa()->Kopiruj(true));
    } else {
        UlozDoSouboru();
    }
}

void TPrikazyTrasy::Otoc()
{
    if (!trasa())
        return;
    // The plan is turned first, so that it is already in the new order if PlanovatZnovu has to
    // plan the route again.
    stav_.Plan().Otoc();

    std::unique_ptr<TTrasa> otocena = trasa()->Otocena(stav_.Nastaveni().Zakaz);
    if (otocena) {
        stav_.NahradTrasu(std::move(otocena));
        stav_.NastavTrasaZmenena(true);
        emit OtocenaTrasa();
    } else {
        stav_.NahradTrasu(nullptr);
        emit PlanovatZnovu();
    }
    nulujPrubeh();
}

void TPrikazyTrasy::OtevritZnacenouTrasu(bool upravy)
{
    if (!oblast() || !NabidniUlozeniTrasy())
        return;
    // The route list dialog picks one of the trails; none: nothing changes.
    std::unique_ptr<TTrasa> znacena = VyberZnacenouTrasu(oblast()->Hrany, [&](TUkazateleNaTrasy& trasy) -> TTrasa* {
        if (!FTrasa || !oblast())
            return nullptr;
        return FTrasa->Otevri(oblast(), &trasy, stav_.Nazvy(), upravy, TFTrasa::ZnaceneTrasy);
    });
    if (!znacena)
        return;
    stav_.Plan().VyprazdniPruchozi();
    // Clears the marks and found routes of the old route; with false it leaves the plan's lists
    // alone, which is why the via-points are emptied separately above.
    ZrusTrasu(false);
    stav_.NahradTrasu(std::move(znacena));
    stav_.NastavSouborTrasy({});
    emit NactenaTrasa();
    stav_.NastavTrasaZOblasti(false);
}

void TPrikazyTrasy::ZrusTrasu(bool seznamy)
{
    if (seznamy)
        stav_.Plan().Vyprazdni();
    // Emptying the plan may have dropped the route already.
    const bool byla = trasa() != nullptr;
    if (byla) {
        if (oblast() && oblast()->NalezeneTrasy)
            oblast()->NalezeneTrasy->SmazVse();
        stav_.NahradTrasu(nullptr);
        stav_.NastavTrasaZmenena(false);
        stav_.NastavTrasaZOblasti(false);
        stav_.NastavRucniUseky(false);
        stav_.NastavSouborTrasy({});
    }
    // Sent even when there was no route, with `byla` telling the two cases apart.
    emit ZrusenaTrasa(seznamy, byla);
}
