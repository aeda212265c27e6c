/*
 * Keeps the region, its map view, the route and the plan consistent while any of them is swapped
 * or closed. The view and the route point into the region, and the plan is given a raw pointer to
 * it, so the methods that replace a region release the view, then the route, then empty the plan,
 * and only then touch the region. Windows hear of a departing view while it still exists, and of a
 * new route once it is in place. OtevriTrasu is the exception: it relies on its caller for the
 * releasing.
 */
#include "program/TStavProgramu.h"

#include "map/TMapa.h"
#include "model/Konstanty.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"

std::string TitulekOkna(const std::string& oblast, const std::string& trasa)
{
    std::string t = std::string(NazevProgramu) + " " + std::string(Verze);
    // An empty part adds no separator: with no region and the route "a", just " : a" follows the
    // version.
    for (const std::string* cast : {&oblast, &trasa})
        if (!cast->empty())
            t += " : " + *cast;
    return t;
}

TStavProgramu::TStavProgramu(TFNast& nastaveni, QObject* rodic)
    : QObject(rodic),
      nastaveni_(nastaveni),
      stat_(std::make_unique<TStat>()),
      plan_(std::make_unique<TPlanTrasy>(nastaveni))
{
    nazvy_.NaplnVychozi();
}

TStavProgramu::~TStavProgramu()
{
    // The map view and the route point into the region, the region's
    // headers into the catalogue.
    mapa_.reset();
    trasa_.reset();
    // The plan is a member and outlives this body, so it must give up its region pointer before
    // the region is freed.
    plan_->NastavOblast(nullptr, false);
    oblast_.reset();
    stat_.reset();
}

TVysledekOtevreni TStavProgramu::NactiOblasti(const std::string& slozka)
{
    UvolniMapu();
    NahradTrasu(nullptr);
    plan_->NastavOblast(nullptr, false);
    // The catalogue fills oblast_ by reference. Whatever a failed read leaves there is dropped
    // below, and the plan stays empty.
    const TVysledekOtevreni v = stat_->NactiOblasti(slozka, oblast_, prubeh_, true);
    if (v != TVysledekOtevreni::Otevreno || !oblast_) {
        oblast_.reset();
        return v;
    }
    plan_->NastavOblast(oblast_.get(), stat_->JenOblasti171Az199());
    return v;
}

TVysledekOtevreni TStavProgramu::OtevriTrasu(const std::string& slozka, const std::string& soubor,
                                             std::unique_ptr<TTrasa>& trasa)
{
    // The region is replaced when it is not the file's; the caller has let
    // the map view and the route go then. The same region keeps the plan.
    const TOblast* predtim = oblast_.get();
    // The route is handed back through `trasa`; trasa_ stays as it was and no signal goes out, so
    // the caller still has to pass it to NahradTrasu.
    const TVysledekOtevreni v = stat_->OtevriTrasu(slozka, soubor, oblast_, trasa, prubeh_, true);
    if (oblast_.get() != predtim) {
        if (v != TVysledekOtevreni::Otevreno)
            oblast_.reset();
        // After a failure that dropped the region, this passes null and false.
        plan_->NastavOblast(oblast_.get(), oblast_ && stat_->JenOblasti171Az199());
    }
    return v;
}

void TStavProgramu::NastavOblast(std::unique_ptr<TOblast> oblast)
{
    UvolniMapu();
    NahradTrasu(nullptr);
    plan_->NastavOblast(nullptr, false);
    oblast_ = std::move(oblast);
    plan_->NastavOblast(oblast_.get(), oblast_ && stat_->JenOblasti171Az199());
}

void TStavProgramu::NastavMapu(std::unique_ptr<TMapa> mapa)
{
    // A first view replaces nothing, so UvolneniMapy is not sent for it. Passing null releases the
    // present view.
    if (mapa_ && mapa_ != mapa)
        UvolniMapu();
    mapa_ = std::move(mapa);
}

void TStavProgramu::OznamOtevrenouMapu()
{
    if (mapa_)
        emit OtevrenaMapa();
}

void TStavProgramu::UvolniMapu()
{
    // Sent even when no view is open, because listeners may hold the region as well.
    emit UvolneniMapy();
    mapa_.reset();
}

void TStavProgramu::ZavriOblast()
{
    UvolniMapu();
    NahradTrasu(nullptr);
    plan_->NastavOblast(nullptr, false);
    oblast_.reset();
}

void TStavProgramu::NahradTrasu(std::unique_ptr<TTrasa> nova)
{
    // Replacing no route with no route stays silent, so closing a region without a route does not
    // stir the windows.
    if (!nova && !trasa_)
        return;
    std::unique_ptr<TTrasa> stara = std::move(trasa_);
    trasa_ = std::move(nova);
    emit NovaTrasa(trasa_.get());
    emit ZmenaTrasy();
    // Released only once nobody refers to it.
    stara.reset();
}

void TStavProgramu::OznamZmenuTrasy()
{
    // The pointer is the same as before, so listeners must refresh on NovaTrasa even when the
    // address has not changed.
    emit NovaTrasa(trasa_.get());
    emit ZmenaTrasy();
}

void TStavProgramu::NastavSouborTrasy(const std::string& soubor)
{
    if (soubor == souborTrasy_)
        return;
    souborTrasy_ = soubor;
    emit ZmenaTrasy();
}

void TStavProgramu::NastavTrasaZmenena(bool zmenena)
{
    if (zmenena == trasaZmenena_)
        return;
    trasaZmenena_ = zmenena;
    emit ZmenaTrasy();
}

void TStavProgramu::NastavTrasaZOblasti(bool zOblasti)
{
    if (zOblasti == trasaZOblasti_)
        return;
    trasaZOblasti_ = zOblasti;
    emit ZmenaTrasy();
}

void TStavProgramu::VyberBod(TWpt* bod) { emit VybranBod(bod); }

void TStavProgramu::VyberStopu(TTrack* stopa) { emit VybranaStopa(stopa); }

void TStavProgramu::OtevriSouborGps(const std::string& soubor) { emit OtevreniSouboruGps(soubor); }

void TStavProgramu::OtevriKese(const std::string& soubor) { emit OtevreniKesi(soubor); }

void TStavProgramu::NactiStavOken(const bl::IniStore& stav) { emit NacteniStavuOken(stav); }

// The slots write straight into `stav`, so they must run before this returns, as directly
// connected ones do.
void TStavProgramu::UlozStavOken(bl::IniStore& stav) { emit UlozeniStavuOken(stav); }
