#include "regions/ZmenyOblasti.h"

#include <unordered_map>

#include "model/THrana.h"
#include "regions/IndexyOblasti.h"
#include "regions/TOblast.h"

namespace {

// A record grows by a few entries an edit; one that long is dropped, and
// whatever follows it older than that is made anew.
constexpr size_t MaxZaznamu = 200000;

template <class Zaznam, class T>
void pripis(Zaznam& zaznam, std::vector<TZmenaZaznamu<T>>& nove, std::uint64_t revize)
{
    for (const TZmenaZaznamu<T>& z : nove)
        zaznam.push_back({revize, z});
    nove.clear();
}

// The entries after `revize`, each record once with its last change.
template <class Zaznam, class T>
void posledni(const Zaznam& zaznam, std::uint64_t revize, std::vector<TZmenaZaznamu<T>>& vysledek)
{
    vysledek.clear();
    size_t i = zaznam.size();
    while (i > 0 && zaznam[i - 1].revize > revize)
        --i;
    std::unordered_map<const T*, size_t> kde;
    for (; i < zaznam.size(); ++i) {
        const TZmenaZaznamu<T>& z = zaznam[i].zmena;
        const auto [it, novy] = kde.emplace(z.Zaznam, vysledek.size());
        if (novy)
            vysledek.push_back(z);
        else
            vysledek[it->second].Druh = z.Druh;
    }
}

}  // namespace

TZmenaOblasti::TZmenaOblasti(TOblast& oblast) : oblast_(oblast)
{
    auto& z = oblast_.zmeny_;
    if (z.hloubka++ == 0) {
        z.zacatek = oblast_.Revize();
        z.neznama = false;
        z.noveMista.clear();
        z.noveCesty.clear();
        z.noveObjekty.clear();
    }
}

TZmenaOblasti::~TZmenaOblasti()
{
    if (--oblast_.zmeny_.hloubka == 0)
        oblast_.dokonciZmenu();
}

void TZmenaOblasti::Misto(const TUzel* misto, TDruhZmeny druh)
{
    if (misto)
        oblast_.zmeny_.noveMista.push_back({misto, druh});
}

void TZmenaOblasti::Cesta(const THrana* cesta, TDruhZmeny druh)
{
    if (!cesta)
        return;
    oblast_.zmeny_.noveCesty.push_back({cesta, druh});
    Misto(cesta->Uzel1);
    Misto(cesta->Uzel2);
}

void TZmenaOblasti::Objekt(const TEntita* objekt, TDruhZmeny druh)
{
    if (objekt)
        oblast_.zmeny_.noveObjekty.push_back({objekt, druh});
}

void TZmenaOblasti::Neznama() { oblast_.zmeny_.neznama = true; }

void TOblast::dokonciZmenu()
{
    TZaznamZmen& z = zmeny_;
    if (!z.neznama && z.noveMista.empty() && z.noveCesty.empty() && z.noveObjekty.empty() && Revize() == z.zacatek)
        return;  // nothing changed
    posunRevizi();
    const std::uint64_t ted = Revize();
    const bool navazuje = z.od != UINT64_MAX && z.po == z.zacatek;
    if (z.neznama || !navazuje ||
        z.mista.size() + z.cesty.size() + z.objekty.size() > MaxZaznamu) {
        z.mista.clear();
        z.cesty.clear();
        z.objekty.clear();
        z.od = z.neznama ? ted : z.zacatek;
    }
    if (z.neznama) {
        z.noveMista.clear();
        z.noveCesty.clear();
        z.noveObjekty.clear();
    } else {
        pripis(z.mista, z.noveMista, ted);
        pripis(z.cesty, z.noveCesty, ted);
        pripis(z.objekty, z.noveObjekty, ted);
    }
    z.po = ted;
}

bool TOblast::ZmenyOd(std::uint64_t revize, std::vector<TZmenaZaznamu<TUzel>>& mista,
                      std::vector<TZmenaZaznamu<THrana>>& cesty, std::vector<TZmenaZaznamu<TEntita>>& objekty) const
{
    const TZaznamZmen& z = zmeny_;
    if (z.hloubka > 0 || z.od == UINT64_MAX || revize < z.od || revize > z.po || z.po != Revize())
        return false;
    posledni(z.mista, revize, mista);
    posledni(z.cesty, revize, cesty);
    posledni(z.objekty, revize, objekty);
    return true;
}

bool TOblast::dohonIndexy()
{
    std::vector<TZmenaZaznamu<TUzel>> mista;
    std::vector<TZmenaZaznamu<THrana>> cesty;
    std::vector<TZmenaZaznamu<TEntita>> objekty;
    // Following many changes costs more than reading the lists once.
    if (!indexy_ || indexy_->Poloha.Prerostly() || !ZmenyOd(indexy_->Revize, mista, cesty, objekty) ||
        mista.size() + cesty.size() > size_t(Uzly.Pocet() + Hrany.Pocet()) / 8 + 16)
        return false;
    for (const TZmenaZaznamu<TUzel>& z : mista) {
        indexy_->Mista.Odeber(z.Zaznam);
        indexy_->Poloha.Odeber(z.Zaznam);
        if (!z.Odebrano()) {
            indexy_->Mista.Pridej(const_cast<TUzel*>(z.Zaznam));
            indexy_->Poloha.Pridej(const_cast<TUzel*>(z.Zaznam));
        }
    }
    for (const TZmenaZaznamu<THrana>& z : cesty) {
        indexy_->Cesty.Odeber(z.Zaznam);
        if (!z.Odebrano())
            indexy_->Cesty.Pridej(const_cast<THrana*>(z.Zaznam));
    }
    indexy_->Revize = Revize();
    return true;
}

TIndexyOblasti& TOblast::indexyUprav()
{
    if (!dohonIndexy()) {
        std::vector<TUzel*> u;
        u.reserve(size_t(Uzly.Pocet()));
        for (TUzel* m : Uzly)
            if (m)
                u.push_back(m);
        std::vector<THrana*> h;
        h.reserve(size_t(Hrany.Pocet()));
        for (THrana* c : Hrany)
            if (c)
                h.push_back(c);
        indexy_ = std::make_unique<TIndexyOblasti>(u, h, Revize());
    }
    return *indexy_;
}

int TOblast::maxIdCesty()
{
    return dohonIndexy() ? indexy_->Cesty.MaxId() : Hrany.MaxId();
}

void TOblast::poUpravach(bool neznama)
{
    if (neznama || !indexy_)
        indexy_.reset();
    else
        indexy_->Revize = Revize();
}
