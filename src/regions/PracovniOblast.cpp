#include "regions/PracovniOblast.h"

#include <algorithm>

#include "model/TUkazateleNaData.h"
#include "regions/TOblast.h"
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

void TPracovniOblast::mistaPodleId()
{
    if (mistaId_)
        return;
    std::vector<TUzel*> mista;
    mista.reserve(size_t(oblast_.Uzly.Pocet()) + noveMisto_.size());
    for (TUzel* u : oblast_.Uzly)
        if (u && !odebranaMista_.count(u))
            mista.push_back(u);
    for (TUzel* u : noveMisto_)
        if (nova_.count(u))
            mista.push_back(u);
    mistaId_.emplace(mista);
}

void TPracovniOblast::indexMist()
{
    if (index_)
        return;
    std::vector<TUzel*> mista;
    mista.reserve(size_t(oblast_.Uzly.Pocet()) + noveMisto_.size());
    for (TUzel* u : oblast_.Uzly)
        if (u && !odebranaMista_.count(u))
            mista.push_back(u);
    for (TUzel* u : noveMisto_)
        if (nova_.count(u))
            mista.push_back(u);
    index_ = std::make_unique<TIndexMist>(mista);
}

TUzel* TPracovniOblast::Misto(int id)
{
    mistaPodleId();
    return mistaId_->Najdi(id);
}

THrana* TPracovniOblast::Cesta(int id)
{
    if (!cestyId_) {
        std::vector<THrana*> cesty;
        cesty.reserve(size_t(oblast_.Hrany.Pocet()));
        for (THrana* h : oblast_.Hrany)
            if (h && !odebraneCesty_.count(h))
                cesty.push_back(h);
        cestyId_.emplace(cesty);
    }
    return cestyId_->Najdi(id);
}

TEntita* TPracovniOblast::Objekt(int id)
{
    if (!objektyId_) {
        std::vector<TEntita*> objekty;
        for (TEntita* e = oblast_.Entity.Prvni(); e; e = oblast_.Entity.Dalsi())
            if (!odebraneObjekty_.count(e))
                objekty.push_back(e);
        objektyId_.emplace(objekty);
    }
    return objektyId_->Najdi(id);
}

TUzel* TPracovniOblast::NejblizsiMisto(double x, double y, double maxKm)
{
    indexMist();
    return index_->Nejblizsi(x, y, maxKm);
}

int TPracovniOblast::MaxIdMista()
{
    if (!maxMista_) {
        int m = -1;
        for (const TUzel* u : oblast_.Uzly)
            if (u)
                m = std::max(m, u->ID);
        for (const TUzel* u : noveMisto_)
            m = std::max(m, u->ID);
        maxMista_ = m;
    }
    return *maxMista_;
}

int TPracovniOblast::MaxIdCesty()
{
    if (!maxCesty_) {
        int m = -1;
        for (const THrana* h : oblast_.Hrany)
            if (h)
                m = std::max(m, h->ID);
        maxCesty_ = m;
    }
    return *maxCesty_;
}

int TPracovniOblast::MaxIdObjektu()
{
    if (!maxObjektu_) {
        int m = -1;
        for (const TEntita* e = oblast_.Entity.Prvni(); e; e = oblast_.Entity.Dalsi())
            m = std::max(m, e->ID);
        maxObjektu_ = m;
    }
    return *maxObjektu_;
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
    if (mistaId_)
        mistaId_->Pridej(u);
    if (index_)
        index_->Pridej(u);
    if (maxMista_)
        maxMista_ = std::max(*maxMista_, u->ID);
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
    if (mistaId_)
        mistaId_->Odeber(misto);
    // A new place never reached Uzly; a renamed one waits to be placed again.
    if (nova_.erase(misto) || prejmenovana_.erase(misto))
        odeberZ(noveMisto_, misto);
    if (odebranaMista_.insert(misto).second)
        smazatMista_.push_back(misto);
    zmeneno_ = true;
}

THrana* TPracovniOblast::PridejCestu(std::unique_ptr<THrana> cesta)
{
    THrana* h = cesta.release();
    oblast_.Hrany.Pridej(h);
    if (cestyId_)
        cestyId_->Pridej(h);
    if (maxCesty_)
        maxCesty_ = std::max(*maxCesty_, h->ID);
    zmeneno_ = true;
    return h;
}

void TPracovniOblast::OdeberCestu(THrana* cesta)
{
    for (TUzel* u : {cesta->Uzel1, cesta->Uzel2})
        if (u)
            u->OdeberHranu(cesta);
    if (cestyId_)
        cestyId_->Odeber(cesta);
    if (odebraneCesty_.insert(cesta).second)
        smazatCesty_.push_back(cesta);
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
    if (objektyId_)
        objektyId_->Pridej(e);
    if (maxObjektu_)
        maxObjektu_ = std::max(*maxObjektu_, e->ID);
    zmeneno_ = true;
    return e;
}

void TPracovniOblast::OdeberObjekt(TEntita* objekt)
{
    if (objektyId_)
        objektyId_->Odeber(objekt);
    if (odebraneObjekty_.insert(objekt).second)
        smazatObjekty_.push_back(objekt);
    zmeneno_ = true;
}

void TPracovniOblast::Dokonci()
{
    if (dokonceno_)
        return;
    dokonceno_ = true;
    if (!odebranaMista_.empty() || !prejmenovana_.empty())
        oblast_.Uzly.OdeberPokud(
            [this](const TUzel* u) { return odebranaMista_.count(u) > 0 || prejmenovana_.count(u) > 0; });
    for (TUzel* u : smazatMista_)
        delete u;
    // A few places are put into the name order one by one; a batch in one
    // sort and merge.
    if (noveMisto_.size() <= 8) {
        for (TUzel* u : noveMisto_)
            oblast_.Uzly.VlozPodleNazvu(u);
    } else {
        oblast_.Uzly.VlozVsePodleNazvu(noveMisto_);
    }
    if (!odebraneCesty_.empty())
        oblast_.Hrany.OdeberPokud([this](const THrana* h) { return odebraneCesty_.count(h) > 0; });
    for (THrana* h : smazatCesty_)
        delete h;
    if (!odebraneObjekty_.empty())
        oblast_.Entity.OdeberPokud([this](const TEntita* e) { return odebraneObjekty_.count(e) > 0; });
    for (TEntita* e : smazatObjekty_)
        delete e;
    noveMisto_.clear();
    smazatMista_.clear();
    smazatCesty_.clear();
    smazatObjekty_.clear();
    if (zmeneno_)
        oblast_.ZmenaGrafu();
}
