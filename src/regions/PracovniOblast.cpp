#include "regions/PracovniOblast.h"

#include <algorithm>

#include "model/TUkazateleNaData.h"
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

TPracovniOblast::TPracovniOblast(TOblast& oblast) : oblast_(oblast) {}

TPracovniOblast::~TPracovniOblast() { Dokonci(); }

template <class F>
void TPracovniOblast::kazdeMisto(F&& f)
{
    for (TUzel* u : oblast_.Uzly)
        f(u);
    for (TUzel* u : noveMisto_)
        if (nova_.count(u))
            f(u);
}

template <class F>
void TPracovniOblast::kazdyObjekt(F&& f)
{
    for (TEntita* e = oblast_.Entity.Prvni(); e; e = oblast_.Entity.Dalsi())
        f(e);
}

TUzel* TPracovniOblast::Misto(int id)
{
    return mista_.Najdi(id, [this](auto&& f) { kazdeMisto(f); });
}

THrana* TPracovniOblast::Cesta(int id)
{
    return cesty_.Najdi(id, [this](auto&& f) {
        for (THrana* h : oblast_.Hrany)
            f(h);
    });
}

TEntita* TPracovniOblast::Objekt(int id)
{
    return objekty_.Najdi(id, [this](auto&& f) { kazdyObjekt(f); });
}

TUzel* TPracovniOblast::NejblizsiMisto(double x, double y, double maxKm)
{
    return index().Nejblizsi(x, y, maxKm);
}

TUzel* TPracovniOblast::MistoNaPoloze(double x, double y, double maxKm)
{
    TUzel* u = index().NaMiste(x, y);
    return u ? u : index().Nejblizsi(x, y, maxKm);
}

TIndexMist& TPracovniOblast::index()
{
    if (!index_) {
        std::vector<TUzel*> mista;
        mista.reserve(size_t(oblast_.Uzly.Pocet()) + noveMisto_.size());
        kazdeMisto([&](TUzel* u) {
            if (u && !mista_.Odebrany(u))
                mista.push_back(u);
        });
        index_ = std::make_unique<TIndexMist>(mista);
    }
    return *index_;
}

int TPracovniOblast::NoveIdMista()
{
    return mista_.NoveId([this](auto&& f) { kazdeMisto(f); });
}

int TPracovniOblast::NoveIdCesty()
{
    return cesty_.NoveId([this](auto&& f) {
        for (THrana* h : oblast_.Hrany)
            f(h);
    });
}

int TPracovniOblast::NoveIdObjektu()
{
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
    TUzel* u = misto.release();
    noveMisto_.push_back(u);
    nova_.insert(u);
    mista_.Pridano(u);
    if (index_)
        index_->Pridej(u);
    zmeneno_ = true;
    return u;
}

void TPracovniOblast::Presunuto(TUzel* misto, double staraX, double staraY)
{
    if (index_) {
        index_->Odeber(misto, staraX, staraY);
        index_->Pridej(misto);
    }
    zmeneno_ = true;
}

void TPracovniOblast::Prejmenovano(TUzel* misto)
{
    if (!nova_.count(misto) && prejmenovana_.insert(misto).second)
        noveMisto_.push_back(misto);  // taken out of Uzly and placed again at the end
    zmeneno_ = true;
}

void TPracovniOblast::OdeberMisto(TUzel* misto, std::vector<std::string>* zaznamyCest)
{
    while (THrana* h = misto->Hrana(1)) {
        if (zaznamyCest)
            zaznamyCest->push_back(h->UlozDoTextu());
        OdeberCestu(h);
    }
    if (index_)
        index_->Odeber(misto, misto->X, misto->Y);
    mista_.Odebrano(misto);
    // A new place never reached Uzly; a renamed one waits to be placed again.
    if (nova_.erase(misto) || prejmenovana_.erase(misto))
        odeberZ(noveMisto_, misto);
    zmeneno_ = true;
}

THrana* TPracovniOblast::PridejCestu(std::unique_ptr<THrana> cesta)
{
    THrana* h = cesta.release();
    oblast_.Hrany.Pridej(h);
    cesty_.Pridano(h);
    zmeneno_ = true;
    return h;
}

void TPracovniOblast::OdeberCestu(THrana* cesta)
{
    OdpojCestu(*cesta);
    cesty_.Odebrano(cesta);
    zmeneno_ = true;
}

void TPracovniOblast::VyjmiData(TData* data)
{
    for (TUzel* u : noveMisto_)
        if (nova_.count(u))
            while (std::find(u->SeznamDat->Prvky().begin(), u->SeznamDat->Prvky().end(), data) !=
                   u->SeznamDat->Prvky().end())
                u->SeznamDat->Odeber(data);
    oblast_.VyjmiData(data);
    zmeneno_ = true;
}

TEntita* TPracovniOblast::PridejObjekt(std::unique_ptr<TEntita> objekt)
{
    TEntita* e = objekt.release();
    oblast_.Entity.Pridej(e);
    objekty_.Pridano(e);
    zmeneno_ = true;
    return e;
}

void TPracovniOblast::OdeberObjekt(TEntita* objekt)
{
    objekty_.Odebrano(objekt);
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
    oblast_.ZapomenTrasyPres([this](const TUzel* u) { return mista_.Odebrany(u); },
                             [this](const THrana* h) { return cesty_.Odebrany(h); });
    mista_.Dokonci(oblast_.Uzly);
    if (noveMisto_.size() <= 8) {
        for (TUzel* u : noveMisto_)
            oblast_.Uzly.VlozPodleNazvu(u);
    } else {
        oblast_.Uzly.VlozVsePodleNazvu(noveMisto_);
    }
    noveMisto_.clear();
    cesty_.Dokonci(oblast_.Hrany);
    objekty_.Dokonci(oblast_.Entity);
    if (zmeneno_)
        oblast_.ZmenaGrafu();
}
