/*
 * Applies edits to a region while its lists stay partly unsettled. An edit first moves the id and
 * position indexes, or the batch's own table for objects, then tells the open change record, and
 * sets the flag that something changed, so later lookups in the same batch already see it. Added
 * paths and objects enter the region's lists at once, while new and renamed places wait for their
 * spot in the name order and removed records wait for deletion. The final step settles all of this
 * in a fixed order, and the destructor runs it if the caller has not. No edit may follow that
 * step, because it closes the change record.
 */
#include "regions/PracovniOblast.h"

#include <algorithm>

#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/ZaznamyUprav.h"
#include "routes/TTrasa.h"

namespace {

template <class T>
void odeberZ(std::vector<T*>& v, const T* prvek)
{
    v.erase(std::remove(v.begin(), v.end(), prvek), v.end());
}

}  // namespace

// Members initialise in the order the class declares them, so indexy_ is fetched before zmena_
// opens; swapping the declarations would swap these steps.
TPracovniOblast::TPracovniOblast(TOblast& oblast)
    : oblast_(oblast), indexy_(&oblast.indexyUprav()), zmena_(std::in_place, oblast)
{
    oblast_.indexyVDavce_ = true;
}

TPracovniOblast::~TPracovniOblast()
{
    Dokonci();
    // Still open here when the batch changed nothing, because Dokonci then returns before closing
    // it.
    zmena_.reset();
    oblast_.indexyVDavce_ = false;
}

template <class F>
void TPracovniOblast::kazdeMisto(F&& f)
{
    for (TUzel* u : oblast_.Uzly)
        f(u);
    // A renamed place stands both in Uzly and in noveMisto_; the nova_ test keeps it from being
    // visited twice.
    for (TUzel* u : noveMisto_)
        if (nova_.count(u))
            f(u);
}

template <class F>
void TPracovniOblast::kazdyObjekt(F&& f)
{
    // The walk uses the list's own cursor, so f must not start another walk of Entity.
    for (TEntita* e = oblast_.Entity.Prvni(); e; e = oblast_.Entity.Dalsi())
        f(e);
}

TUzel* TPracovniOblast::prvniMisto(const std::vector<TUzel*>& mista)
{
    TUzel* prvni = nullptr;
    kazdeMisto([&](TUzel* u) {
        if (!prvni && std::find(mista.begin(), mista.end(), u) != mista.end())
            prvni = u;
    });
    return prvni;
}

THrana* TPracovniOblast::prvniCesta(const std::vector<THrana*>& cesty)
{
    for (THrana* h : oblast_.Hrany)
        if (std::find(cesty.begin(), cesty.end(), h) != cesty.end())
            return h;
    return nullptr;
}

TUzel* TPracovniOblast::Misto(int id)
{
    return indexy_->Mista.Najdi(id, [this](const std::vector<TUzel*>& v) { return prvniMisto(v); });
}

THrana* TPracovniOblast::Cesta(int id)
{
    return indexy_->Cesty.Najdi(id, [this](const std::vector<THrana*>& v) { return prvniCesta(v); });
}

TEntita* TPracovniOblast::Objekt(int id)
{
    return objekty_.Najdi(id, [this](auto&& f) { kazdyObjekt(f); });
}

TUzel* TPracovniOblast::NejblizsiMisto(double x, double y, double maxKm)
{
    return indexy_->Poloha.Nejblizsi(
        x, y, [this](const std::vector<TUzel*>& v) { return prvniMisto(v); }, maxKm);
}

TUzel* TPracovniOblast::MistoNaPoloze(double x, double y, double maxKm)
{
    const auto prvni = [this](const std::vector<TUzel*>& v) { return prvniMisto(v); };
    // An exact hit is returned whatever maxKm says; the limit applies only to the fallback search.
    TUzel* u = indexy_->Poloha.NaMiste(x, y, prvni);
    return u ? u : indexy_->Poloha.Nejblizsi(x, y, prvni, maxKm);
}

int TPracovniOblast::NoveIdMista()
{
    // If place 57 was removed and the largest id left is 40, the search starts from 57 and gives
    // 58, not 41.
    return ::NoveId(std::max(indexy_->Mista.MaxId(), maxOdebranychMist_), 0, [this](auto&& id) {
        kazdeMisto([&id](TUzel* u) {
            if (u)
                id(u->ID);
        });
    });
}

int TPracovniOblast::NoveIdCesty()
{
    return ::NoveId(std::max(indexy_->Cesty.MaxId(), maxOdebranychCest_), 0, [this](auto&& id) {
        for (THrana* h : oblast_.Hrany)
            if (h)
                id(h->ID);
    });
}

int TPracovniOblast::NoveIdObjektu()
{
    // No separate maximum of removed ids is needed: removed objects stay in Entity until the end,
    // and the cached maximum is never lowered.
    return objekty_.NoveId([this](auto&& f) { kazdyObjekt(f); });
}

bool TPracovniOblast::NaTrase(const TTrasa* trasa, const TUzel* misto)
{
    if (!trasa || !misto)
        return false;
    for (const TUzel* u : *trasa->Uzly)
        if (u && (u == misto || u->ID == misto->ID))
            return true;
    return false;
}

bool TPracovniOblast::NaTrase(const TTrasa* trasa, const THrana* cesta)
{
    if (!trasa || !cesta)
        return false;
    for (const THrana* h : *trasa->Hrany)
        if (h && (h == cesta || h->ID == cesta->ID))
            return true;
    return false;
}

TUzel* TPracovniOblast::PridejMisto(std::unique_ptr<TUzel> misto)
{
    // From here raw pointers carry the ownership: Uzly receives the place in Dokonci, or mista_
    // deletes it if the batch removes it first.
    TUzel* u = misto.release();
    noveMisto_.push_back(u);
    nova_.insert(u);
    indexy_->Mista.Pridej(u);
    indexy_->Poloha.Pridej(u);
    zmena_->Misto(u, TDruhZmeny::Pridano);
    zmeneno_ = true;
    return u;
}

void TPracovniOblast::Presunuto(TUzel* misto, double, double)
{
    indexy_->Poloha.Odeber(misto);
    indexy_->Poloha.Pridej(misto);
    zmena_->Misto(misto);
    zmeneno_ = true;
}

void TPracovniOblast::Prejmenovano(TUzel* misto)
{
    // A new place is already waiting in noveMisto_, and a second rename fails the insert, so no
    // place is queued twice and then placed twice in Uzly.
    if (!nova_.count(misto) && prejmenovana_.insert(misto).second)
        noveMisto_.push_back(misto);  // taken out of Uzly and placed again at the end
    zmena_->Misto(misto);
    zmeneno_ = true;
}

void TPracovniOblast::ZmenenoMisto(TUzel* misto)
{
    // Its id or kind may have changed.
    indexy_->Mista.Odeber(misto);
    indexy_->Mista.Pridej(misto);
    indexy_->Poloha.Odeber(misto);
    indexy_->Poloha.Pridej(misto);
    zmena_->Misto(misto);
    zmeneno_ = true;
}

void TPracovniOblast::OdeberMisto(TUzel* misto, std::vector<std::string>* zaznamyCest)
{
    // Hrana(1) yields a different path each time because OdeberCestu unlinks the previous one;
    // without that the loop would not end. The text is saved first, while the path still has its
    // ends.
    while (THrana* h = misto->Hrana(1)) {
        if (zaznamyCest)
            zaznamyCest->push_back(h->UlozDoTextu());
        OdeberCestu(h);
    }
    maxOdebranychMist_ = std::max(maxOdebranychMist_, misto->ID);
    indexy_->Mista.Odeber(misto);
    indexy_->Poloha.Odeber(misto);
    // Deletion is left to mista_. A renamed place that is removed also leaves prejmenovana_ below,
    // so it is mista_ that takes it out of Uzly.
    mista_.Odebrano(misto);
    zmena_->Misto(misto, TDruhZmeny::Odebrano);
    // A new place never reached Uzly; a renamed one waits to be placed again.
    if (nova_.erase(misto) || prejmenovana_.erase(misto))
        odeberZ(noveMisto_, misto);
    zmeneno_ = true;
}

THrana* TPracovniOblast::PridejCestu(std::unique_ptr<THrana> cesta)
{
    THrana* h = cesta.release();
    // Paths have no name order to wait for, so a path removed later in the same batch is already
    // in Hrany for cesty_ to take out.
    oblast_.Hrany.Pridej(h);
    indexy_->Cesty.Pridej(h);
    zmena_->Cesta(h, TDruhZmeny::Pridano);
    zmeneno_ = true;
    return h;
}

void TPracovniOblast::OdeberCestu(THrana* cesta)
{
    maxOdebranychCest_ = std::max(maxOdebranychCest_, cesta->ID);
    // Reported before the unlinking, while the path still has its end places.
    zmena_->Cesta(cesta, TDruhZmeny::Odebrano);
    OdpojCestu(*cesta);
    indexy_->Cesty.Odeber(cesta);
    cesty_.Odebrano(cesta);
    zmeneno_ = true;
}

void TPracovniOblast::ZmenenaCesta(THrana* cesta)
{
    indexy_->Cesty.Odeber(cesta);
    indexy_->Cesty.Pridej(cesta);
    zmena_->Cesta(cesta);
    zmeneno_ = true;
}

void TPracovniOblast::VyjmiData(TData* data)
{
    // Only new places need this pass, since renamed ones are still in Uzly. The loop repeats
    // because one place may list the same item more than once.
    for (TUzel* u : noveMisto_)
        if (nova_.count(u))
            while (std::find(u->SeznamDat->Prvky().begin(), u->SeznamDat->Prvky().end(), data) !=
                   u->SeznamDat->Prvky().end())
                u->SeznamDat->Odeber(data);
    oblast_.VyjmiData(data);
    Zmena();
}

TEntita* TPracovniOblast::PridejObjekt(std::unique_ptr<TEntita> objekt)
{
    TEntita* e = objekt.release();
    oblast_.Entity.Pridej(e);
    // Updates the id table and maximum only if they exist; otherwise their first use finds the
    // object in Entity.
    objekty_.Pridano(e);
    zmena_->Objekt(e, TDruhZmeny::Pridano);
    zmeneno_ = true;
    return e;
}

void TPracovniOblast::OdeberObjekt(TEntita* objekt)
{
    objekty_.Odebrano(objekt);
    zmena_->Objekt(objekt, TDruhZmeny::Odebrano);
    zmeneno_ = true;
}

void TPracovniOblast::ZmenenObjekt(TEntita* objekt)
{
    zmena_->Objekt(objekt);
    zmeneno_ = true;
}

void TPracovniOblast::Zmena()
{
    // Stays set for the rest of the batch, however precise the later edits are, and reaches
    // poUpravach at the end.
    neznama_ = true;
    zmena_->Neznama();
    zmeneno_ = true;
}

void TPracovniOblast::Dokonci()
{
    if (dokonceno_)
        return;
    dokonceno_ = true;
    // Renamed places leave Uzly with the removed ones and come back with the
    // new ones: a few one by one, a batch in one sort and merge.
    if (!prejmenovana_.empty())
        oblast_.Uzly.OdeberPokud([this](const TUzel* u) { return prejmenovana_.count(u) > 0; });
    // Must run before the Dokonci calls below, which delete the removed records that routes may
    // still point at.
    oblast_.ZapomenTrasyPres([this](const TUzel* u) { return mista_.Odebrany(u); },
                             [this](const THrana* h) { return cesty_.Odebrany(h); });
    mista_.Dokonci(oblast_.Uzly);
    // OdeberMisto has already dropped removed places from noveMisto_, so none of those just
    // deleted is inserted here.
    if (noveMisto_.size() <= 8) {
        for (TUzel* u : noveMisto_)
            oblast_.Uzly.VlozPodleNazvu(u);
    } else {
        oblast_.Uzly.VlozVsePodleNazvu(noveMisto_);
    }
    noveMisto_.clear();
    cesty_.Dokonci(oblast_.Hrany);
    objekty_.Dokonci(oblast_.Entity);
    if (!zmeneno_)
        return;
    // The change record closes before poUpravach runs, so that call does not work with a change
    // still open.
    zmena_.reset();
    oblast_.poUpravach(neznama_);
}
