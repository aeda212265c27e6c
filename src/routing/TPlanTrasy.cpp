/*
 * Keeps the two lists from which a route is planned, the via-points in riding order and the places
 * to avoid, and builds the route from them. Editing methods change a list and emit Zmena; many
 * then emit Preplanovat if the settings ask for immediate planning. Naplanuj searches one leg for
 * each neighbouring pair of via-points and joins the legs. Legs already found sit in the region's
 * cache, which PridejCestu fills on purpose to steer the next planning and which has to be emptied
 * whenever the avoided places change.
 */
#include "routing/TPlanTrasy.h"

#include <algorithm>
#include <cfloat>
#include <iterator>
#include <unordered_set>

#include "language/TZpravy.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "settings/TFNast.h"

namespace {

bool trasaProchazi(const TTrasa* t, const TUzel* misto)
{
    if (!t || !misto)
        return false;
    // Places are matched by ID, not by address, and null entries of the route are passed over.
    return std::any_of(t->Uzly->begin(), t->Uzly->end(), [&](const TUzel* u) { return u && u->ID == misto->ID; });
}

bool obsahujeCestu(const TTrasa& t, const THrana* h)
{
    return std::find(t.Hrany->begin(), t.Hrany->end(), h) != t.Hrany->end();
}

// Null for a route without paths, and also when its last leg is a gap.
THrana* posledniCesta(const TTrasa& t) { return t.Hrany->Pocet() ? *std::prev(t.Hrany->end()) : nullptr; }

// The row numbers come out in rising order, so front() is the topmost selected row wherever this
// is used.
std::vector<int> vybrane(const std::vector<TMistoPlanu>& radky)
{
    std::vector<int> v;
    for (size_t i = 0; i < radky.size(); ++i)
        if (radky[i].Vybrane)
            v.push_back(int(i));
    return v;
}

// The old selection is always dropped first and numbers outside the list are ignored, so {} and
// {-1} both simply clear it.
void nastavVyber(std::vector<TMistoPlanu>& radky, const std::vector<int>& vyber)
{
    for (TMistoPlanu& r : radky)
        r.Vybrane = false;
    for (int i : vyber)
        if (i >= 0 && size_t(i) < radky.size())
            radky[size_t(i)].Vybrane = true;
}

std::vector<TUzel*> mista(const std::vector<TMistoPlanu>& radky)
{
    std::vector<TUzel*> v;
    v.reserve(radky.size());
    for (const TMistoPlanu& r : radky)
        v.push_back(r.Misto);
    return v;
}

}  // namespace

std::string TMistoPlanu::Popisek() const
{
    if (!Misto)
        return {};
    return NazevKrizeni ? Misto->NazevKrizeni(true) : Misto->NazevNeboId();
}

TPlanTrasy::TPlanTrasy(const TFNast& nastaveni, QObject* rodic) : QObject(rodic), nastaveni_(nastaveni) {}

TPlanTrasy::~TPlanTrasy() = default;

void TPlanTrasy::NastavOblast(TOblast* oblast, bool uzkeOkno)
{
    oblast_ = oblast;
    uzkeOkno_ = uzkeOkno;
    // The rows point at places of the previous region, so neither list may outlive the change.
    pruchozi_.clear();
    zakazana_.clear();
    emit Zmena();
}

TPodminkyHledani TPlanTrasy::Podminky() const { return PodminkyZNastaveni(nastaveni_, uzkeOkno_); }

// --- reading --------------------------------------------------------------------------

std::vector<TUzel*> TPlanTrasy::PruchoziMista() const { return mista(pruchozi_); }

std::vector<TUzel*> TPlanTrasy::ZakazanaMista() const { return mista(zakazana_); }

std::vector<int> TPlanTrasy::VybranaPruchozi() const { return vybrane(pruchozi_); }

std::vector<int> TPlanTrasy::VybranaZakazana() const { return vybrane(zakazana_); }

int TPlanTrasy::IndexVlozeni() const
{
    const std::vector<int> v = VybranaPruchozi();
    // Behind the topmost selected row, or at the end without a selection: with rows 1 and 3
    // selected the result is 2.
    return v.empty() ? PocetPruchozich() : v.front() + 1;
}

bool TPlanTrasy::JeOkruh() const
{
    return pruchozi_.size() > 1 && pruchozi_.front().Misto == pruchozi_.back().Misto;
}

bool TPlanTrasy::LzeZacitOkruh() const
{
    const std::vector<int> v = VybranaPruchozi();
    if (v.size() != 1 || v.front() <= 0)
        return false;
    // The closing row of a round trip is refused because it is the same place as the start, so
    // turning the round there would change nothing.
    return !(v.front() == PocetPruchozich() - 1 && JeOkruh());
}

TUzel* TPlanTrasy::VybraneNeboPosledni() const
{
    if (pruchozi_.empty())
        return nullptr;
    const std::vector<int> v = VybranaPruchozi();
    return v.empty() ? pruchozi_.back().Misto : pruchozi_[size_t(v.front())].Misto;
}

// --- selection ---------------------------------------------------------------------------

void TPlanTrasy::NastavVyber(const std::vector<int>& radky) { nastavVyber(pruchozi_, radky); }

void TPlanTrasy::NastavVyberZakazanych(const std::vector<int>& radky) { nastavVyber(zakazana_, radky); }

void TPlanTrasy::Vyber(int radek)
{
    // Unlike NastavVyber, this one tells the listeners.
    nastavVyber(pruchozi_, {radek});
    emit Zmena();
}

// --- via-points ------------------------------------------------------------------------------

bool TPlanTrasy::planovatPoZmene() const { return nastaveni_.Okamzite && PocetPruchozich() >= 2; }

void TPlanTrasy::poZmene(bool planovat)
{
    // Zmena goes first, so listeners know the new list before a planning is asked for.
    emit Zmena();
    if (planovat && planovatPoZmene())
        emit Preplanovat();
}

void TPlanTrasy::smazCache() const
{
    if (oblast_ && oblast_->NalezeneTrasy)
        oblast_->NalezeneTrasy->SmazVse();
}

bool TPlanTrasy::Vloz(int index, TUzel* misto, bool planovat)
{
    if (!oblast_ || !misto)
        return false;
    const int n = PocetPruchozich();
    index = std::clamp(index, 0, n);
    // The two rows that will surround the new one; null at either end of the list.
    TUzel* pred = index > 0 ? pruchozi_[size_t(index - 1)].Misto : nullptr;
    TUzel* za = index < n ? pruchozi_[size_t(index)].Misto : nullptr;
    // Only neighbours may not be equal. The same place may come again further on, as in a round
    // trip.
    if (misto == pred || misto == za) {
        bl::showMessage(Zpravy().Form1.DveStejnaMista, bl::MessageKind::Information);
        return false;
    }
    const TPodminkyHledani p = Podminky();
    // The place given may have no path usable under the present conditions, so the nearest usable
    // one takes its row.
    TUzel* pouzite =
        oblast_->Uzly.NajdiNejblizsiPruchozi(misto->X, misto->Y, pred, za, p.Typy, p.Znaceni, p.PouzeZnacene, p.Zakaz);
    if (!pouzite)
        return false;
    // A place without any path is replaced without a message.
    if (pouzite != misto && misto->PocetHran() > 0)
        bl::showMessage(Zpravy().Form1.JinePruchoziMisto, bl::MessageKind::Information);
    // A place cannot be a via-point and avoided at once; the latest wish wins.
    const auto z = std::find_if(zakazana_.begin(), zakazana_.end(),
                                [&](const TMistoPlanu& r) { return r.Misto == pouzite; });
    if (z != zakazana_.end()) {
        zakazana_.erase(z);
        // Routes found while it was avoided would keep avoiding it.
        smazCache();
    }
    // The new row ends up as the only selected one, so the next IndexVlozeni points right behind
    // it. PridejCestu builds on this.
    nastavVyber(pruchozi_, {});
    pruchozi_.insert(pruchozi_.begin() + index, TMistoPlanu{pouzite, true, true});
    poZmene(planovat);
    return true;
}

void TPlanTrasy::Prohod(int a, int b)
{
    const int n = PocetPruchozich();
    if (a < 0 || b < 0 || a >= n || b >= n || a == b)
        return;
    // The selection marks travel with their rows, and no planning is asked for.
    std::swap(pruchozi_[size_t(a)], pruchozi_[size_t(b)]);
    emit Zmena();
}

void TPlanTrasy::Presun(int z, int na)
{
    const int n = PocetPruchozich();
    if (z < 0 || z >= n || na < 0 || na >= n || z == na)
        return;
    TMistoPlanu radek = pruchozi_[size_t(z)];
    pruchozi_.erase(pruchozi_.begin() + z);
    // The target counts in the list without the moved row: moving 0 to 2 in A B C D gives B C A D.
    pruchozi_.insert(pruchozi_.begin() + na, radek);
    nastavVyber(pruchozi_, {na});
    poZmene(true);
}

bool TPlanTrasy::poOdebrani(int pred)
{
    // The route ran through two via-points at least; one cannot carry it.
    if (!nastaveni_.Okamzite || pred < 2 || PocetPruchozich() > 1)
        return false;
    emit ZrusitTrasu();
    return true;
}

void TPlanTrasy::OdstranVybrane()
{
    const std::vector<int> v = VybranaPruchozi();
    // Remembered before the rows go, as the selection disappears with them.
    const int k = v.empty() ? -1 : v.front();
    const int pred = PocetPruchozich();
    std::erase_if(pruchozi_, [](const TMistoPlanu& r) { return r.Vybrane; });
    // Two neighbours of one place would make a leg of nothing.
    for (size_t i = pruchozi_.size(); i-- > 1;)
        if (pruchozi_[i].Misto == pruchozi_[i - 1].Misto)
            pruchozi_.erase(pruchozi_.begin() + long(i));
    const int n = PocetPruchozich();
    // Selects the row that moved up into the gap, or the last one if there is none.
    if (n > 0)
        nastavVyber(pruchozi_, {k >= 0 && k < n ? k : n - 1});
    poOdebrani(pred);
    poZmene(true);
}

void TPlanTrasy::ZacniOkruh()
{
    const std::vector<int> v = VybranaPruchozi();
    if (v.size() != 1 || v.front() <= 0)
        return;
    const int k = v.front();
    // Reads the front row at the moment of the call, so each copy is of the start reached so far.
    const auto kopie = [this] { return TMistoPlanu{pruchozi_.front().Misto, pruchozi_.front().NazevKrizeni, false}; };
    // An open route is closed first, so that what follows can treat it as a round trip.
    if (pruchozi_.front().Misto != pruchozi_.back().Misto)
        pruchozi_.push_back(kopie());
    // Drops the old start and closes the round again at each new one. For A B C A and k = 2 the
    // list runs through B C A and C A B to C A B C.
    for (int r = 0; r <= k; ++r) {
        if (r > 0)
            pruchozi_.push_back(kopie());
        if (r < k)
            pruchozi_.erase(pruchozi_.begin());
    }
    nastavVyber(pruchozi_, {0});
    poZmene(true);
}

bool TPlanTrasy::UzavriOkruh()
{
    if (pruchozi_.empty())
        return false;
    TUzel* prvni = pruchozi_.front().Misto;
    // A single via-point is its own end and is refused here too, before Vloz could show its
    // message.
    return prvni != pruchozi_.back().Misto && Vloz(PocetPruchozich(), prvni);
}

bool TPlanTrasy::StejnouCestouZpet(const TTrasa& trasa)
{
    if (trasa.PocetUzlu() == 0)
        return false;
    const int n = PocetPruchozich();
    const TUzel* posledni = trasa.PosledniUzel();
    // Counts the via-points met in order before the last place of the route. For A B C it reaches
    // 2, and B and A are then appended, giving A B C B A.
    int i = 0;
    // The counter never passes the last row.
    for (const TUzel* u : *trasa.Uzly) {
        // A route that starts in its last place stops here at once, and the list stays as it is.
        if (u == posledni)
            break;
        if (i < n - 1 && u == pruchozi_[size_t(i)].Misto)
            ++i;
    }
    if (i <= 0)
        return false;
    nastavVyber(pruchozi_, {});
    for (int k = i - 1; k >= 0; --k) {
        TUzel* u = pruchozi_[size_t(k)].Misto;
        pruchozi_.push_back(TMistoPlanu{u, false, false});
    }
    emit Zmena();
    emit Preplanovat();
    Vyber(PocetPruchozich() - 1);
    return true;
}

void TPlanTrasy::Otoc()
{
    std::reverse(pruchozi_.begin(), pruchozi_.end());
    // The marks would otherwise sit on mirrored rows. No planning is asked for here.
    nastavVyber(pruchozi_, {});
    emit Zmena();
}

void TPlanTrasy::NastavPruchozi(const std::vector<TUzel*>& mista, bool nazevKrizeni)
{
    pruchozi_.clear();
    // Null places are left out; equal neighbours are taken as they come and are reported by
    // Naplanuj.
    for (TUzel* u : mista)
        if (u)
            pruchozi_.push_back(TMistoPlanu{u, nazevKrizeni, false});
    emit Zmena();
}

void TPlanTrasy::VyprazdniPruchozi()
{
    pruchozi_.clear();
    emit Zmena();
}

void TPlanTrasy::Vyprazdni()
{
    pruchozi_.clear();
    zakazana_.clear();
    emit Zmena();
}

bool TPlanTrasy::VlozMistoTrasy(TUzel* misto, const TTrasa& trasa)
{
    // The route may be planned again between the insertions: its places
    // are read first.
    const std::vector<TUzel*> naTrase(trasa.Uzly->begin(), trasa.Uzly->end());
    // Runs through the via-points in step with the route, so it is the row where a place found now
    // belongs. For via-points A C and a route A M C it is 1 at M, and the list becomes A M C.
    int j = 0;
    int prvni = -1;
    for (TUzel* u : naTrase) {
        if (u == misto) {
            if (Vloz(j, misto) && prvni < 0)
                prvni = j;
            // Moves on also after a refusal, since then a neighbouring row may already hold the
            // place.
            ++j;
        } else if (j < PocetPruchozich() - 1 && u == pruchozi_[size_t(j)].Misto) {
            ++j;
        }
    }
    // Without any insertion prvni is still -1, which leaves nothing selected.
    nastavVyber(pruchozi_, {prvni});
    emit Zmena();
    return prvni >= 0;
}

bool TPlanTrasy::PridejCestu(THrana* e, bl::ProgressSink* postup)
{
    if (!oblast_ || !e || !e->Uzel1 || !e->Uzel2 || pruchozi_.empty())
        return false;
    // The place from which the path has to be reached.
    TUzel* r = VybraneNeboPosledni();
    TUzel* e1 = e->Uzel1;
    TUzel* e2 = e->Uzel2;
    const TPodminkyHledani p = Podminky();
    TUkazateleNaTrasy& cache = oblast_->PlatneNalezeneTrasy();
    // Routes that use the path would be taken instead of it.
    std::vector<TTrasa*> sCestou;
    // Collected first and deleted afterwards, as deleting changes the list being walked.
    for (TTrasa* t : cache)
        if (obsahujeCestu(*t, e))
            sCestou.push_back(t);
    for (TTrasa* t : sCestou)
        cache.OdeberASmaz(t);

    // A route of this one path. Put into the cache, it makes the planning of that leg use exactly
    // this path.
    const auto jednaCesta = [&](TUzel* od, TUzel* k) {
        auto t = std::make_unique<TTrasa>();
        t->Zacni(od);
        t->PridejUsek(e, k);
        return t;
    };
    // Asks for the direction that starts at the given end, as a path may be open one way only.
    const auto pruchozi = [&](TUzel* od) { return e->JePruchozi(od, p.Typy, p.Znaceni, p.Zakaz); };
    // The simple case: the path begins where the route stands, so one new via-point at its far end
    // is enough.
    for (auto [a, b] : {std::pair{e1, e2}, {e2, e1}})
        if (r == a && pruchozi(a)) {
            cache.Pridej(jednaCesta(a, b).release());
            Vloz(IndexVlozeni(), b);
            return true;
        }

    TUkazateleNaUzly zakazana;
    for (TUzel* u : ZakazanaMista())
        zakazana.Pridej(u);
    // A candidate of our own; `drzela` when the cache held that route before.
    struct TKandidat {
        std::unique_ptr<TTrasa> trasa;
        bool drzela = false;
        // DBL_MAX marks a candidate that cannot be used.
        double cena = DBL_MAX;
    };
    const auto hledej = [&](TUzel* cil) {
        TKandidat k;
        // The count tells a route added by this search from one that the cache had before.
        const int pred = cache.Pocet();
        TUkazateleNaHrany prime;
        TNalezenaTrasa n = oblast_->NajdiTrasuMeziUzly(r, cil, zakazana, p, prime, postup, 20);
        if (n.Vlastni) {
            k.trasa = std::move(n.Vlastni);
        } else if (n.Trasa && cache.Pocet() > pred) {
            // The search added it: the cache is left as it was.
            k.trasa = cache.SmazPosledni();
        } else if (n.Trasa) {
            // The cache keeps its own route; the copy may be shortened below without touching it.
            k.trasa = n.Trasa->Kopiruj(true);
            k.drzela = true;
        }
        return k;
    };
    TKandidat A = hledej(e1);
    TKandidat B = hledej(e2);
    const auto cena = [&](TKandidat& k, TUzel* konec) {
        // Without a route of at least two places the cost stays at DBL_MAX.
        if (!k.trasa || k.trasa->PocetUzlu() < 2)
            return;
        if (posledniCesta(*k.trasa) == e) {
            // Here the length still includes the path itself, because it is read before the last
            // leg is taken off.
            k.cena = k.trasa->Delka;
            k.trasa->OdeberPosledniUsek();
            // The shortened copy is not the route in the cache, so it has to be added like a new
            // one.
            k.drzela = false;
        } else if (pruchozi(konec)) {
            k.cena = k.trasa->Delka;
        }
    };
    cena(A, e1);
    cena(B, e2);

    const auto vloz = [&](TKandidat& k, TUzel* prvni, TUzel* druhy) {
        // A route the cache already holds is not added a second time.
        if (!k.drzela)
            cache.Pridej(k.trasa.release());
        cache.Pridej(jednaCesta(prvni, druhy).release());
        // One planning, once both ends are in.
        Vloz(IndexVlozeni(), prvni, false);
        // The first insertion selected its row, so this one lands right behind it.
        Vloz(IndexVlozeni(), druhy);
    };
    // With equal costs the second candidate is taken; if both are unusable, neither branch
    // applies.
    if (A.trasa && A.cena < B.cena && A.cena < DBL_MAX) {
        vloz(A, e1, e2);
    } else if (B.trasa && B.cena < DBL_MAX) {
        vloz(B, e2, e1);
    } else {
        if (postup)
            postup->setPosition(0);
        bl::showMessage(Zpravy().Form1.NepovolenaCesta, bl::MessageKind::Information);
        return false;
    }
    return true;
}

// --- avoided places --------------------------------------------------------------------------

void TPlanTrasy::PridejZakazana(const std::vector<TUzel*>& mista, const TTrasa* trasa)
{
    if (!oblast_)
        return;
    int pridano = 0;
    // Collected over all the places, so that one planning at most is asked for at the end.
    bool hledat = false;
    for (TUzel* misto : mista) {
        if (!misto)
            continue;
        if (std::any_of(zakazana_.begin(), zakazana_.end(), [&](const TMistoPlanu& r) { return r.Misto == misto; }))
            continue;
        const int pred = PocetPruchozich();
        // The place may stand in several rows, for example as both ends of a round trip; all of
        // them go.
        std::erase_if(pruchozi_, [misto](const TMistoPlanu& r) { return r.Misto == misto; });
        // The route dropped with the via-points is gone.
        if (poOdebrani(pred))
            trasa = nullptr;
        // A cached leg may lead through the place, and any leg searched
        // before the change may take another way now.
        smazCache();
        zakazana_.push_back(TMistoPlanu{misto, true, false});
        ++pridano;
        // A route that does not touch the place can stay as it is.
        if (nastaveni_.Okamzite && trasaProchazi(trasa, misto))
            hledat = true;
    }
    if (pridano == 0)
        return;
    emit Zmena();
    if (hledat)
        emit Preplanovat();
}

void TPlanTrasy::OdstranVybranaZakazana(bool jeTrasa)
{
    const std::vector<int> v = VybranaZakazana();
    if (v.empty())
        return;
    const int k = v.front();
    std::erase_if(zakazana_, [](const TMistoPlanu& r) { return r.Vybrane; });
    const int n = int(zakazana_.size());
    // Selects the row above the topmost removed one, or the first row: removing row 2 of 5 selects
    // row 1.
    if (n > 0)
        nastavVyber(zakazana_, {std::min(k > 0 ? k - 1 : 0, n - 1)});
    // Legs found while the place was avoided may have a better way through it now.
    smazCache();
    emit Zmena();
    if (nastaveni_.Okamzite && jeTrasa)
        emit Preplanovat();
}

// --- after edits of the region ---------------------------------------------------------------

void TPlanTrasy::OdeberMisto(const TUzel* misto)
{
    const auto jeho = [misto](const TMistoPlanu& r) { return r.Misto == misto; };
    const size_t pred = pruchozi_.size() + zakazana_.size();
    std::erase_if(pruchozi_, jeho);
    std::erase_if(zakazana_, jeho);
    // Nothing is emitted when the place was in neither list.
    if (pruchozi_.size() + zakazana_.size() != pred)
        emit Zmena();
}

void TPlanTrasy::OdeberChybejici()
{
    // The pointers of places that are gone are only compared, never read.
    std::unordered_set<const TUzel*> mista;
    // Without a region the set stays empty, so every row that holds a place is dropped.
    if (oblast_)
        for (const TUzel* u : oblast_->Uzly)
            mista.insert(u);
    const auto chybi = [&](const TMistoPlanu& r) { return r.Misto && !mista.count(r.Misto); };
    std::erase_if(pruchozi_, chybi);
    std::erase_if(zakazana_, chybi);
    emit Zmena();
}

void TPlanTrasy::ObnovPopisky()
{
    for (auto* seznam : {&pruchozi_, &zakazana_})
        for (TMistoPlanu& r : *seznam)
            r.NazevKrizeni = false;
    emit Zmena();
}

TPolohyPlanu TPlanTrasy::Polohy() const
{
    // Coordinates instead of pointers, so the plan can be matched to places again by NastavZPoloh.
    TPolohyPlanu p;
    for (const TMistoPlanu& r : pruchozi_)
        if (r.Misto)
            p.Pruchozi.Pridej(r.Misto->X, r.Misto->Y);
    for (const TMistoPlanu& r : zakazana_)
        if (r.Misto)
            p.Zakazana.Pridej(r.Misto->X, r.Misto->Y);
    return p;
}

void TPlanTrasy::NastavZPoloh(const TPolohyPlanu& polohy)
{
    pruchozi_.clear();
    zakazana_.clear();
    if (oblast_) {
        for (int i = 0; i < polohy.Pruchozi.Pocet(); ++i) {
            TUzel* u = oblast_->Uzly.NajdiNejblizsi(polohy.Pruchozi.Bod(i)->X, polohy.Pruchozi.Bod(i)->Y);
            // Two positions can fall on one nearest place; a repeat right after itself is dropped,
            // as it would make an empty leg.
            if (u && (pruchozi_.empty() || pruchozi_.back().Misto != u))
                pruchozi_.push_back(TMistoPlanu{u, true, false});
        }
        for (int i = 0; i < polohy.Zakazana.Pocet(); ++i)
            if (TUzel* u = oblast_->Uzly.NajdiNejblizsi(polohy.Zakazana.Bod(i)->X, polohy.Zakazana.Bod(i)->Y))
                zakazana_.push_back(TMistoPlanu{u, true, false});
    }
    emit Zmena();
}

// --- planning ------------------------------------------------------------------------------------

TNaplanovanaTrasa TPlanTrasy::Naplanuj(bl::ProgressSink* postup, int podil) const
{
    TNaplanovanaTrasa v;
    if (!oblast_)
        return v;
    const std::vector<TUzel*> body = PruchoziMista();
    const int n = int(body.size());
    // Checked for the whole list before any search starts. The number returned is the first row of
    // the pair: A B B gives 1.
    for (int i = 1; i < n; ++i)
        if (body[size_t(i)] == body[size_t(i - 1)]) {
            v.StejnaMista = i - 1;
            return v;
        }
    // One via-point is no route (and no share of the bar to divide).
    if (n < 2)
        return v;
    auto r = std::make_unique<TTrasa>();
    TUkazateleNaUzly zakazana;
    for (TUzel* u : ZakazanaMista())
        zakazana.Pridej(u);
    const TPodminkyHledani p = Podminky();
    // Each leg gets an equal whole share of the bar: 100 positions and four via-points give 33 for
    // each of three legs.
    const int dil = podil / (n - 1);
    for (int i = 1; i < n; ++i) {
        TUzel* a = body[size_t(i - 1)];
        TUzel* b = body[size_t(i)];
        TUkazateleNaHrany prime;
        TNalezenaTrasa nalezena = oblast_->NajdiTrasuMeziUzly(a, b, zakazana, p, prime, postup, dil);
        const TTrasa* usek = nalezena.Trasa;
        // No route, but several direct paths to choose from: the user of this class is asked
        // through VyberZViceCest, if it is set. A null answer leaves the leg as a gap.
        if (!usek && prime.Pocet() >= 2 && VyberZViceCest)
            if (THrana* h = VyberZViceCest(prime)) {
                // The cache keeps the choice: the next planning of this leg
                // takes it without asking.
                auto vybrana = std::make_unique<TTrasa>();
                vybrana->Zacni(a);
                vybrana->PridejUsek(h, b);
                // Read before release hands the route to the cache; from then on usek only borrows
                // it.
                usek = vybrana.get();
                oblast_->PlatneNalezeneTrasy().Pridej(vybrana.release());
                v.RucniUseky = true;
            }
        if (usek) {
            r->PripojTrasu(*usek);
        } else {
            // Only a gap at the very start has to set the first place; later legs continue from
            // the end reached.
            if (r->PocetUzlu() == 0)
                r->Zacni(a);
            // A leg without a path keeps its place in the route, so later legs still join on and
            // all via-points are present.
            r->PridejUsek(nullptr, b);
        }
    }
    v.Trasa = std::move(r);
    return v;
}
