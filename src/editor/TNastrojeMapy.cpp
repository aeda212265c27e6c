/*
 * Builds new places, paths and objects from map clicks and splits existing paths. A draft belongs
 * to a unique_ptr while the region's list holds its plain pointer for the dialog; acceptance
 * releases it to the region, refusal takes it out of the list again. A path runs through
 * ZacniCestu, PridejBodCesty, UkonciCestu, BodyKVyskam, PouzijVysky and DokonciCestu, which share
 * the draft and a queue of pointers into its points. The two splits write their journal group
 * themselves.
 */
#include "editor/TNastrojeMapy.h"

#include <string>

#include "model/TBody.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/VyskovaSluzba.h"

namespace {

// Six decimals, the precision the place editor shows: 14.42076549 becomes 14.420765.
double naSestMist(double v) { return double(bl::roundHalfAway(v * 1e6)) / 1e6; }

}  // namespace

TNastrojeMapy::TNastrojeMapy() = default;

TNastrojeMapy::~TNastrojeMapy() = default;

// --- a new place ---------------------------------------------------------------------

std::unique_ptr<TUzel> TNastrojeMapy::NoveMisto(double delka, double sirka)
{
    auto misto = std::make_unique<TUzel>();
    misto->X = naSestMist(delka);
    misto->Y = naSestMist(sirka);
    misto->TypMista = 21;
    return misto;
}

TUzel* TNastrojeMapy::DokonciMisto(TOblast& oblast, std::unique_ptr<TUzel> misto, const TDialogMista& dialog)
{
    if (!misto)
        return nullptr;
    // The dialog sees the place among the region's.
    TZmenaOblasti zmena(oblast);
    TUzel* m = misto.get();
    oblast.Uzly.Pridej(m);
    if (dialog && dialog(m, 0)) {
        // From here the region owns the place. It was appended before it had its final name, so it
        // is taken out and put back in name order.
        misto.release();
        oblast.Uzly.Odeber(m);
        oblast.Uzly.VlozPodleNazvu(m);
        zmena.Misto(m, TDruhZmeny::Pridano);
        return m;
    }
    // The pointer leaves the region before the place is destroyed, and the bounds are computed
    // last, from the list without it.
    oblast.Uzly.Odeber(m);
    misto.reset();
    oblast.SpoctiHranice();
    return nullptr;
}

// --- a new path ------------------------------------------------------------------------

void TNastrojeMapy::obnovVysky()
{
    vyskyNoveCesty_.reset();
    if (!novaCesta_)
        return;
    // The points are stored inline: every point added moves them, so the
    // queue always points at them as they are now.
    vyskyNoveCesty_ = std::make_unique<TVyskySrtm>();
    TBody& tvar = *novaCesta_->BodyTvaru;
    TBody& profil = *novaCesta_->BodyProfilu;
    // Shape point i and profile point i belong together: the queue reads the position from the
    // first and has the height written into Y of the second.
    for (int i = 0; i < tvar.Pocet() && i < profil.Pocet(); ++i)
        vyskyNoveCesty_->Pridej(&tvar.Bod(i)->X, &tvar.Bod(i)->Y, &profil.Bod(i)->Y);
}

void TNastrojeMapy::ZacniCestu(TUzel* start)
{
    // An earlier draft is dropped first, while its places can still be told to forget it.
    ZrusCestu();
    novaCesta_ = std::make_unique<THrana>();
    if (start) {
        // Only the path knows its start so far; the place lists the path once UkonciCestu has run.
        novaCesta_->NastavUzel(1, start);
        novaCesta_->IdUzlu1 = start->ID;
    }
    obnovVysky();
}

void TNastrojeMapy::PridejBodCesty(double delka, double sirka, double km)
{
    if (!novaCesta_)
        return;
    novaCesta_->BodyTvaru->Pridej(naSestMist(delka), naSestMist(sirka));
    // Added together with the shape point, so both keep the same index. Height 0 means not known
    // yet, which PouzijVysky relies on.
    novaCesta_->BodyProfilu->Pridej(km, 0, 0);
    obnovVysky();
}

// A path may not end in the place it started from; without a draft any place will do.
bool TNastrojeMapy::MuzeKoncitV(const TUzel* cil) const { return !novaCesta_ || cil != novaCesta_->Uzel1; }

void TNastrojeMapy::UkonciCestu(TUzel* cil, double km)
{
    if (!novaCesta_ || !cil)
        return;
    THrana& h = *novaCesta_;
    h.Delka = double(bl::roundHalfAway(km * 1000)) / 1000;
    h.NastavUzel(2, cil);
    h.IdUzlu2 = cil->ID;
    // Both ends list the path from now on, so dropping the draft has to go through ZrusCestu.
    if (h.Uzel1)
        h.Uzel1->PridejHranu(&h);
    cil->PridejHranu(&h);
    obnovVysky();
}

// The positions to ask heights for. PouzijVysky matches the answer by index, so its order and
// count must stay as given here.
std::vector<TBod> TNastrojeMapy::BodyKVyskam() const
{
    std::vector<TBod> body;
    if (vyskyNoveCesty_)
        for (int i = 0; i < vyskyNoveCesty_->Pocet(); ++i)
            body.push_back({*(*vyskyNoveCesty_)[i].x, *(*vyskyNoveCesty_)[i].y, 0});
    return body;
}

void TNastrojeMapy::PouzijVysky(const std::vector<double>* vysky)
{
    if (!novaCesta_)
        return;
    THrana& h = *novaCesta_;
    obnovVysky();
    // Heights are used only as a complete set: a null or a list of another size is ignored as a
    // whole, since its values could not be matched to points. A single 0 counts as no answer.
    if (vysky && vyskyNoveCesty_ && int(vysky->size()) == vyskyNoveCesty_->Pocet())
        for (int i = 0; i < vyskyNoveCesty_->Pocet(); ++i)
            if ((*vysky)[size_t(i)] != 0)
                *(*vyskyNoveCesty_)[i].height = (*vysky)[size_t(i)];
    // The queue points into the profile, which is replaced below, so it has to go first.
    vyskyNoveCesty_.reset();
    // Heights the service did not give stay out of the profile.
    TBody zbyle;
    const TBody& profil = *h.BodyProfilu;
    for (int i = 0; i < profil.Pocet(); ++i)
        if (profil.Bod(i)->Y != 0)
            zbyle.Pridej(profil.Bod(i)->X, profil.Bod(i)->Y, profil.Bod(i)->Priznak);
    *h.BodyProfilu = std::move(zbyle);
}

bool TNastrojeMapy::DokonciCestu(TOblast& oblast, const TDialogCesty& dialog)
{
    if (!novaCesta_) {
        ZrusCestu();
        return false;
    }
    if (PrijmiCestu(oblast, novaCesta_, dialog)) {
        // PrijmiCestu has emptied novaCesta_, so this only drops the queue, which must not keep
        // pointing into a path the region now owns.
        obnovVysky();
        return true;
    }
    // The dialog takes a cancelled path out of its places' lists itself;
    // without one ZrusCestu does.
    ZrusCestu();
    return false;
}

// The owner comes by reference: it is emptied only when the dialog accepts. After a refusal the
// caller still owns the path and has to dispose of it.
bool TNastrojeMapy::PrijmiCestu(TOblast& oblast, std::unique_ptr<THrana>& cesta, const TDialogCesty& dialog)
{
    if (!cesta)
        return false;
    TZmenaOblasti zmena(oblast);
    THrana* h = cesta.get();
    oblast.Hrany.Pridej(h);
    if (dialog && dialog(h, 0)) {
        cesta.release();
        zmena.Cesta(h, TDruhZmeny::Pridano);
        return true;
    }
    oblast.Hrany.Odeber(h);
    return false;
}

void TNastrojeMapy::ZrusCestu()
{
    // A finished path is already in its places' lists.
    if (novaCesta_)
        for (TUzel* u : {novaCesta_->Uzel1, novaCesta_->Uzel2})
            if (u)
                u->OdeberHranu(novaCesta_.get());
    novaCesta_.reset();
    // With the draft gone this clears the queue, whose pointers led into its points.
    obnovVysky();
}

// --- a new map object ----------------------------------------------------------------------

void TNastrojeMapy::ZacniObjekt() { novyObjekt_ = std::make_unique<TEntita>(); }

void TNastrojeMapy::PridejBodObjektu(double delka, double sirka)
{
    if (novyObjekt_)
        novyObjekt_->BodyTvaru->Pridej(naSestMist(delka), naSestMist(sirka));
}

bool TNastrojeMapy::DokonciObjekt(TOblast& oblast, const TDialogObjektu& dialog)
{
    if (!novyObjekt_) {
        ZrusObjekt();
        return false;
    }
    if (PrijmiObjekt(oblast, novyObjekt_, dialog))
        return true;
    ZrusObjekt();
    return false;
}

// Works like PrijmiCestu: `objekt` is emptied on acceptance and stays with the caller otherwise.
bool TNastrojeMapy::PrijmiObjekt(TOblast& oblast, std::unique_ptr<TEntita>& objekt, const TDialogObjektu& dialog)
{
    if (!objekt)
        return false;
    TZmenaOblasti zmena(oblast);
    TEntita* o = objekt.get();
    // Appended at the end, where DalsiVolneId expects the new object and where OdeberPosledni
    // finds it after a refusal.
    oblast.Entity.Pridej(o);
    if (dialog && dialog(o, 0)) {
        objekt.release();
        zmena.Objekt(o, TDruhZmeny::Pridano);
        return true;
    }
    oblast.Entity.OdeberPosledni();
    return false;
}

void TNastrojeMapy::ZrusObjekt() { novyObjekt_.reset(); }

// --- splitting a path ------------------------------------------------------------------------

bool TNastrojeMapy::RozdelCestuNovymMistem(TOblast& oblast, std::unique_ptr<TUzel> misto,
                                          const TDialogRozdeleni& rozdeleni, const TDialogMista& dialogMista)
{
    THrana* cesta = delenaCesta_;
    // Cleared before anything can fail, so each choice of a path serves one attempt, cancelled or
    // not.
    delenaCesta_ = nullptr;
    if (!cesta || !misto || !rozdeleni)
        return false;
    double km = 0;
    int tam = 0, zpet = 0;
    // Asked before the region or the journal is touched, so a refusal here has nothing to take
    // back.
    if (!rozdeleni(cesta, misto.get(), km, tam, zpet))
        return false;
    TZmenaOblasti zmena(oblast);
    TUzel* m = misto.get();
    oblast.Uzly.Pridej(m);
    // The group opens before the place dialog, so the new place and the split are undone together.
    // A refusal takes back just the last line, so a refusing dialog must leave the journal as it
    // found it.
    oblast.ZapisUpravu(std::string(upravy::Zacatek));
    if (!dialogMista || !dialogMista(m, 0)) {
        oblast.ZrusPosledniUpravu();
        oblast.Uzly.Odeber(m);
        misto.reset();
        oblast.SpoctiHranice();
        return false;
    }
    misto.release();
    // The dialog may have set the name, so the place moves from the end to its position by name
    // before it is reported as added.
    oblast.Uzly.Odeber(m);
    oblast.Uzly.VlozPodleNazvu(m);
    zmena.Misto(m, TDruhZmeny::Pridano);
    // Taken right before the split, because RozdelHranu changes `cesta` itself. The journal gets
    // that change first, then the new path if one was made.
    const std::string pred = cesta->UlozDoTextu();
    THrana* nova = oblast.RozdelHranu(cesta, m, km, tam, zpet);
    oblast.ZapisUpravu(upravy::Uprava(pred, cesta->UlozDoTextu()));
    if (nova)
        oblast.ZapisUpravu(upravy::Vytvoreni(nova->UlozDoTextu()));
    oblast.ZapisUpravu(std::string(upravy::Konec));
    return true;
}

// The place is already in the region here, so only the path's change and the new path are
// journalled.
bool TNastrojeMapy::RozdelCestuMistem(TOblast& oblast, THrana* cesta, TUzel* misto, const TDialogRozdeleni& rozdeleni,
                                      const TTrasa* trasa)
{
    if (!cesta || !misto || !rozdeleni)
        return false;
    double km = 0;
    int tam = 0, zpet = 0;
    if (!rozdeleni(cesta, misto, km, tam, zpet))
        return false;
    // One change of the user, one step of undo.
    const std::string pred = cesta->UlozDoTextu();
    oblast.ZapisUpravu(std::string(upravy::Zacatek));
    THrana* nova = oblast.RozdelHranu(cesta, misto, km, tam, zpet);
    oblast.ZapisUpravu(upravy::Uprava(pred, cesta->UlozDoTextu()));
    if (nova)
        oblast.ZapisUpravu(upravy::Vytvoreni(nova->UlozDoTextu()));
    oblast.ZapisUpravu(std::string(upravy::Konec));
    // Found routes are cleared when the given route uses the split path, compared by id. The break
    // has to follow at once, as `trasa` may be among the routes just deleted.
    if (trasa && oblast.NalezeneTrasy)
        for (const THrana* h : *trasa->Hrany)
            if (h && h->ID == cesta->ID) {
                oblast.NalezeneTrasy->SmazVse();
                break;
            }
    return true;
}
