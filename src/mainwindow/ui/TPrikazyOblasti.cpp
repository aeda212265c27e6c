/*
 * Choosing, joining and detaching maps share one path: ask about unsaved work, close what is open,
 * change the catalogue's selection, then let OtevriOblasti load that selection and
 * ZobrazOtevrenouOblast announce it. The questions come first because closing discards the route
 * and the map view. Unsaved edits are found by comparing the region's revision with the number
 * stored by OznacUlozenouMapu.
 */
#include "mainwindow/ui/TPrikazyOblasti.h"

#include <vector>

#include "language/TZpravy.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "model/Formaty.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/OtevreniTrasy.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/ui/TFOblast.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"

namespace {

// Maps of these numbers make the settings' preference binding while open.
bool jeVynucena(const THlavicky& vybrane)
{
    // One such map among the chosen ones is enough. Both limits count: 171 and 199 match, 170 and
    // 200 do not.
    for (const THlavickaOblasti* h : vybrane)
        if (h->ID >= 171 && h->ID <= 199)
            return true;
    return false;
}

}  // namespace

TPrikazyOblasti::TPrikazyOblasti(TStavProgramu& stav, TPrikazyTrasy& trasy) : stav_(stav), trasy_(trasy) {}

std::string TPrikazyOblasti::slozkaMap() const { return stav_.Nastaveni().SlozkaMap; }

void TPrikazyOblasti::nulujPrubeh()
{
    if (stav_.Prubeh())
        stav_.Prubeh()->setPosition(0);
}

bool TPrikazyOblasti::MapaZmenena() const
{
    // Without an open map the answer is no, whatever number is remembered. Any difference counts
    // as an edit, not just a higher revision.
    return stav_.Oblast() && stav_.JeOtevrenaMapa() && stav_.Oblast()->Revize() != ulozenaRevize_;
}

// The mark is a bare number with no tie to its region, so it has meaning only for the region that
// was open when it was set.
void TPrikazyOblasti::OznacUlozenouMapu() { ulozenaRevize_ = stav_.Oblast() ? stav_.Oblast()->Revize() : 0; }

bool TPrikazyOblasti::NabidniUlozeniMapy()
{
    if (!stav_.JeOtevrenaMapa() || !MapaZmenena())
        return true;
    const int odpoved = bl::showMessage(NahradText(Zpravy().Form1.UlozitOblast, "#", stav_.Oblast()->Nazev),
                                        bl::MessageKind::Question, bl::ButtonsYesNoCancel);
    if (odpoved == bl::AnswerCancel)
        return false;
    // Yes leads to a second question, about overwriting. Refusing that one gives false too, so the
    // calling command stops just as after Cancel; only No goes on without saving.
    if (odpoved == bl::AnswerYes)
        return UlozOtevrenouOblast();
    return true;
}

bool TPrikazyOblasti::UlozOtevrenouOblast()
{
    TOblast* oblast = stav_.Oblast();
    if (!oblast)
        return false;
    if (bl::showMessage(Zpravy().Form1.PrepsatOblast, bl::MessageKind::Question, bl::ButtonsYesNo) != bl::AnswerYes)
        return false;
    // A failed save leaves the mark alone, so the map still counts as edited and the question
    // comes again next time.
    if (!oblast->UlozOblast(slozkaMap())) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return false;
    }
    // Marked before the signal, so a receiver that asks MapaZmenena already gets false.
    OznacUlozenouMapu();
    emit UlozenaOblast();
    return true;
}

void TPrikazyOblasti::VyberAOtevriOblast()
{
    if (vyberBezi_ || !FOblast)
        return;
    if (!NabidniUlozeniMapy() || !trasy_.NabidniUlozeniTrasy())
        return;
    TStat& stat = stav_.Stat();
    // Set around the dialog, so a second call made while it is up ends at the first test.
    vyberBezi_ = true;
    const std::vector<THlavickaOblasti*> vybrane = FOblast->VyberOblasti(stat.VsechnyOblasti, &stat.Obrys);
    vyberBezi_ = false;
    if (vybrane.empty())
        return;
    // Reached only with a choice made: a dialog left empty-handed keeps the open map and its
    // selection untouched.
    ZavriOblast();
    stat.VybraneOblasti.Vyprazdni();
    for (THlavickaOblasti* h : vybrane)
        stat.VybraneOblasti.Pridej(h);
    OtevriOblasti(true);
}

bool TPrikazyOblasti::OtevriOblasti(bool kreslit)
{
    // Sent while the old map is still in place, so receivers can let go of it before it is
    // released.
    emit OteviraniOblasti();
    // Nothing may keep pointers into the region being replaced.
    stav_.UvolniMapu();
    if (stav_.Trasa())
        trasy_.ZrusTrasu(true);
    const TVysledekOtevreni v = stav_.NactiOblasti(slozkaMap());
    if (v != TVysledekOtevreni::Otevreno || !stav_.Oblast()) {
        BezMapy();
        return false;
    }
    ZobrazOtevrenouOblast(kreslit);
    return true;
}

void TPrikazyOblasti::BezMapy()
{
    // The catalogue has shown why; the window stays without a map.
    ZavriOblast();
    // The state's own ZavriOblast follows this class's, so the view and the route are gone before
    // the region they refer to.
    stav_.ZavriOblast();
    stav_.Stat().VybraneOblasti.Vyprazdni();
    nulujPrubeh();
}

void TPrikazyOblasti::ZobrazOtevrenouOblast(bool kreslit)
{
    TFNast& n = stav_.Nastaveni();
    TOblast* oblast = stav_.Oblast();
    oblast->ZalohovatOblast = n.ZalohovatOblast;
    oblast->UkladatUpravy = n.UkladatReport;
    oblast->ZalohovatTrasy = n.ZalohovatTrasy;
    // Withdrawn again in ZavriOblast, so the binding lasts only as long as the map.
    if (jeVynucena(stav_.Stat().VybraneOblasti))
        n.VynutPreferenci();
    stav_.NastavSpojeneMapy(stav_.Stat().VybraneOblasti.Pocet() > 1);
    // A joined map has no routes of its own to save to.
    if (stav_.SpojeneMapy())
        stav_.NastavTrasaZOblasti(false);
    emit OtevrenaOblast(kreslit);
}

// The catalogue's selection is left as it is: ZnovuPripojOblasti relies on that to reopen the same
// maps with one more.
void TPrikazyOblasti::ZavriOblast()
{
    stav_.UvolniMapu();
    trasy_.ZrusTrasu(true);
    stav_.Nastaveni().ZrusVynucenouPreferenci();
    stav_.NastavSouborTrasy({});
    stav_.NastavSpojeneMapy(false);
    emit ZavrenaOblast();
}

void TPrikazyOblasti::PripojOblast(int cislo)
{
    if (!NabidniUlozeniMapy())
        return;
    // Legs picked by hand would be searched again over the joined map and
    // lost: the user may keep them in the route's file first.
    if (stav_.RucniUseky() && !trasy_.NabidniUlozeniTrasy())
        return;
    ZnovuPripojOblasti(cislo);
}

void TPrikazyOblasti::OdpojOblast(int cislo)
{
    if (!NabidniUlozeniMapy() || !trasy_.NabidniUlozeniTrasy())
        return;
    ZavriOblast();
    TStat& stat = stav_.Stat();
    // The remaining maps are gathered aside, since the selection cannot be emptied while it is
    // being walked. Detaching 40 from 12, 40, 7 reopens 12 and 7 in that order.
    std::vector<THlavickaOblasti*> zbyle;
    for (THlavickaOblasti* h : stat.VybraneOblasti)
        if (h->ID != cislo)
            zbyle.push_back(h);
    stat.VybraneOblasti.Vyprazdni();
    for (THlavickaOblasti* h : zbyle)
        stat.VybraneOblasti.Pridej(h);
    OtevriOblasti(true);
}

void TPrikazyOblasti::ZnovuPripojOblasti(int cislo)
{
    // Everything worth keeping is copied out before ZavriOblast, which cancels the route and
    // leaves `trasa` unusable.
    const TPolohyPlanu polohy = stav_.Plan().Polohy();
    TTrasa* trasa = stav_.Trasa();
    const bool meloTrasu = trasa != nullptr;
    const std::string soubor = stav_.SouborTrasy();
    std::string nazev, poznamka;
    int narocnost = 0, typKola = 0;
    if (trasa) {
        nazev = trasa->Nazev;
        poznamka = trasa->Poznamka;
        narocnost = trasa->Narocnost;
        typKola = trasa->TypKola;
    }

    if (stav_.JeOtevrenaMapa())
        ZavriOblast();
    // With -1 or a number the catalogue does not know, the same selection is simply opened again.
    if (cislo >= 0)
        if (THlavickaOblasti* h = stav_.Stat().VsechnyOblasti.NajdiOblast(cislo))
            stav_.Stat().VybraneOblasti.Pridej(h);
    if (!OtevriOblasti(true))
        return;

    stav_.Plan().NastavZPoloh(polohy);
    emit ObnovenPlan();
    // The route is fetched again only after this signal, because it is the window's reply to it
    // that plans the new one. Name and file return only if there was a route before and there is
    // one now.
    trasa = stav_.Trasa();
    if (trasa && meloTrasu) {
        stav_.NastavSouborTrasy(soubor);
        trasa->Nazev = nazev;
        trasa->Poznamka = poznamka;
        trasa->Narocnost = narocnost;
        trasa->TypKola = typKola;
        emit ObnovenaTrasa();
    }
}
