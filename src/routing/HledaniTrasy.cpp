/*
 * Finds a route between two places of a region with Dijkstra's algorithm, run backwards from the
 * end place. NajdiTrasuMeziUzly first looks among the routes already found, then for paths joining
 * the two places directly, and only then starts THledani, usually inside a window around both ends
 * and, failing that, over the whole region. Costs, visited marks and predecessors live in the
 * region's own places, so two searches over one region must not overlap. A searched route is owned
 * by the region's list, while a route made of one direct path is owned by the result.
 */
#include "routing/HledaniTrasy.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routing/TUkazateleNaTrasy.h"

// --- costs --------------------------------------------------------------------

double VahaCesty(const THrana& e, const TUzel* cil, int preference, int sila)
{
    const int s = sila;
    // A weight of 1 leaves the length as it is. `sila` is expected in 1..9, to which
    // NajdiTrasuMeziUzly clamps it: at 10 the lowest weight of preference 5, 1 - s / 10.0, would
    // reach 0 and such paths would cost nothing.
    switch (preference) {
    case 1: {
        // Climb towards `cil` makes the path dearer: strength 5 and a climb of 40 give 1 + 200 /
        // 200 = 2, twice the length.
        const double w = 1 + s * e.Stoupani(cil) / 200;
        return w;
    }
    case 2: {
        // CenaPresCestu divides by this weight, so climb makes the path cheaper: strength 5 and a
        // climb of 20 give 11, an eleventh of the length.
        const double w = 1 + s * e.Stoupani(cil) / 10;
        return w;
    }
    case 3: {
        const int k = e.TypCesty;
        // Codes below 4 are put off, the lowest the most: at strength 5 code 1 weighs 2.5, code 3
        // weighs 1.5, and code 4 or more weighs 1.
        const double w = k <= 3 ? 1 + (4 - k) * s / 10.0 : 1.0;
        return w;
    }
    case 4: {
        const int k = e.TypCesty;
        // Here the weight grows with the code and levels off from 5: at strength 5 code 2 weighs
        // 2, codes 5 and above 3.5.
        const double w = k <= 4 ? 1 + k * s / 10.0 : 1 + 5 * s / 10.0;
        return w;
    }
    case 5: {
        // The starting penalty grows with the square of the strength: 1.04 at 1, 2 at 5, 4.24 at
        // 9. It remains when the path has no codes or just those excluded below.
        double w = 1 + s * s / 25.0;
        for (int kod : e.SeznamCyklo->Kody()) {
            if (kod == 7) {
                w = 1 - s / 10.0;
                break;
            }
            if (kod != 5 && kod != CykloZakazVjezdu && kod != CykloJednosmerka)
                w = 1;  // a later cycle path code still wins
        }
        return w;
    }
    case 6: {
        double w = 1 + s * s / 25.0;
        for (int kod : e.SeznamPesi->Kody()) {
            // One code besides these two is enough to lift the penalty, so the loop can stop
            // there.
            if (kod != PesiExponovanyUsek && kod != PesiJednosmerka) {
                w = 1;
                break;
            }
        }
        return w;
    }
    default:
        return 1.0;
    }
}

double CenaPresCestu(double cenaCile, const THrana& e, const TUzel* cil, int preference, int sila)
{
    // Preference 0, and any unknown one, compares bare lengths.
    if (preference < 1 || preference > 6)
        return cenaCile + e.Delka;
    const double w = VahaCesty(e, cil, preference, sila);
    if (preference == 2)
        return cenaCile + e.Delka / w;
    return cenaCile + w * e.Delka;
}

// --- the search -----------------------------------------------------------------

namespace {

// Position of each place in the region's order, looked up by address: an
// open-addressing table built once per search.
class TPoradiMist {
public:
    void Sestav(const std::vector<TUzel*>& mista)
    {
        // The size is a power of two at least twice the number of places, so half the slots or
        // more stay empty and each probe ends. For 20 places it goes 16, 32, 64, and bity_ becomes
        // 6.
        size_t velikost = 16;
        while (velikost < mista.size() * 2)
            velikost *= 2;
        bity_ = 0;
        while ((size_t(1) << bity_) < velikost)
            ++bity_;
        sloty_.assign(velikost, Slot{});
        for (size_t i = 0; i < mista.size(); ++i) {
            size_t j = hash(mista[i]);
            while (sloty_[j].uzel && sloty_[j].uzel != mista[i])
                j = (j + 1) & (velikost - 1);
            // A place listed twice keeps its first position.
            if (!sloty_[j].uzel)
                sloty_[j] = {mista[i], int(i)};
        }
    }
    // -1: not a place of the region.
    int Najdi(const TUzel* uzel) const
    {
        size_t j = hash(uzel);
        while (sloty_[j].uzel) {
            if (sloty_[j].uzel == uzel)
                return sloty_[j].poradi;
            // Masking with size - 1 wraps the probe to the first slot; it works only because the
            // size is a power of two.
            j = (j + 1) & (sloty_.size() - 1);
        }
        return -1;
    }

private:
    struct Slot {
        const TUzel* uzel = nullptr;
        int poradi = -1;
    };
    size_t hash(const TUzel* uzel) const
    {
        const auto a = std::uint64_t(reinterpret_cast<std::uintptr_t>(uzel));
        // The top bity_ bits of the product are the slot, 0 to 63 when bity_ is 6. With at least
        // 16 slots the shift is at most 60; a shift by 64 would be undefined.
        return size_t((a * 0x9E3779B97F4A7C15ull) >> (64 - bity_));
    }
    std::vector<Slot> sloty_;
    int bity_ = 4;
};

// `cena` is the label at the time of the push, and `poradi` indexes mista_.
struct TPolozkaHaldy {
    double cena;
    int poradi;
};

// Inverted for std::push_heap: the smallest cost, then the earliest place,
// comes to the top.
struct TDrazsi {
    bool operator()(const TPolozkaHaldy& a, const TPolozkaHaldy& b) const
    {
        return a.cena > b.cena || (a.cena == b.cena && a.poradi > b.poradi);
    }
};

struct TOkno {
    double x1, x2, y1, y2;
    bool Obsahuje(const TUzel* u) const { return u->X >= x1 && u->X <= x2 && u->Y >= y1 && u->Y <= y2; }
};

class THledani {
public:
    THledani(TOblast& oblast, TVyberUzlu vyber, TUzel* start, TUzel* cil, const TUkazateleNaUzly& zakazana,
             std::span<const bool> typy, std::span<const bool> znaceni, bool zakaz, int preference, int sila,
             bl::ProgressStep& krok)
        : vyber_(vyber), start_(start), cil_(cil), zakazana_(zakazana), typy_(typy), znaceni_(znaceni),
          zakaz_(zakaz), preference_(preference), sila_(sila), krok_(krok)
    {
        mista_.reserve(size_t(oblast.Uzly.Pocet()));
        for (TUzel* u : oblast.Uzly)
            mista_.push_back(u);
        if (vyber_ == TVyberUzlu::Halda)
            halda_.reserve(mista_.size());
        poradi_.Sestav(mista_);
    }

    bool JeMistoOblasti(const TUzel* u) const { return poradi_.Najdi(u) >= 0; }

    // Labels the places from the end; true when the start place is reached.
    bool Pruchod(const TOkno* okno)
    {
        for (TUzel* u : mista_) {
            // The mark 1 means settled or shut out. A place shut out may still get a label from a
            // neighbour but is never expanded, so no route leads through it. Each label is reset
            // because the previous search left its own in the places.
            u->Navstiveny = okno && !okno->Obsahuje(u) ? 1 : 0;
            u->Cena = NedosazenaCena;
            u->PredchoziUzel = nullptr;
            u->PredchoziHrana = nullptr;
        }
        // The leg's own ends are never avoided.
        for (TUzel* z : zakazana_)
            if (z && z != start_ && z != cil_)
                z->Navstiveny = 1;
        halda_.clear();
        cil_->Cena = 0;
        TUzel* u = cil_;
        // The loop does not stop at the start place; it runs until no unvisited place with a label
        // is left.
        while (u) {
            u->Navstiveny = 1;
            rozsir(u);
            u = vyber_ == TVyberUzlu::Halda ? dalsiZHaldy() : dalsiPruchodem();
            ++usazeno_;
            if (usazeno_ % 100 == 0)
                krok_.setDone(usazeno_);
        }
        return cestaZeStartu() != nullptr;
    }

    // The route along the predecessors from the start place.
    std::unique_ptr<TTrasa> Trasa() const
    {
        if (!cestaZeStartu())
            return nullptr;
        auto trasa = std::make_unique<TTrasa>();
        trasa->Zacni(start_);
        // The search ran from the end, so predecessors already point in the direction of travel
        // and the legs need no reversal. The check above guarantees that this walk arrives at
        // cil_.
        for (TUzel* p = start_; p != cil_; p = p->PredchoziUzel)
            trasa->PridejUsek(p->PredchoziHrana, p->PredchoziUzel);
        return trasa;
    }

private:
    void rozsir(TUzel* u)
    {
        const double du = u->Cena;
        for (THrana* e : u->HranyUzlu) {
            TUzel* n = e->Uzel1 == u ? e->Uzel2 : e->Uzel1;
            // A path lacking its other end leads nowhere.
            if (!n)
                continue;
            // The route runs from the neighbour towards the end.
            if (!e->JePruchozi(n, typy_, znaceni_, zakaz_))
                continue;
            // Travel goes from `n` to `u`, against the spread of the search, so the climb is taken
            // towards `u`.
            const double c = CenaPresCestu(du, *e, u, preference_, sila_);
            // On a tie the earlier predecessor stays; the negated form also rejects a cost that is
            // not a number.
            if (!(c < n->Cena))
                continue;
            n->Cena = c;
            n->PredchoziUzel = u;
            n->PredchoziHrana = e;
            // An improved place is pushed again instead of being moved within the heap;
            // dalsiZHaldy discards the older entry.
            if (vyber_ == TVyberUzlu::Halda && !n->Navstiveny) {
                const int i = poradi_.Najdi(n);
                if (i >= 0) {
                    halda_.push_back({c, i});
                    std::push_heap(halda_.begin(), halda_.end(), TDrazsi{});
                }
            }
        }
    }

    // The first unvisited place whose distance is below that of every
    // unvisited place before it; null when none is reached.
    TUzel* dalsiPruchodem() const
    {
        TUzel* nejlepsi = nullptr;
        double cena = NedosazenaCena;
        for (TUzel* u : mista_) {
            // The strict comparison keeps the earliest place on a tie, the same order as TDrazsi
            // gives, so both ways of choosing settle the places alike.
            if (!u->Navstiveny && u->Cena < cena) {
                nejlepsi = u;
                cena = u->Cena;
            }
        }
        return nejlepsi;
    }

    // The same place from the heap. An entry is stale once its place was
    // settled or got a lower label (labels only decrease), and is dropped.
    TUzel* dalsiZHaldy()
    {
        while (!halda_.empty()) {
            const TPolozkaHaldy top = halda_.front();
            std::pop_heap(halda_.begin(), halda_.end(), TDrazsi{});
            halda_.pop_back();
            TUzel* u = mista_[size_t(top.poradi)];
            // The exact comparison of doubles is sound, as the entry holds a copy of the very
            // value stored in the label.
            if (!u->Navstiveny && u->Cena == top.cena)
                return u;
        }
        return nullptr;
    }

    // The end place when the predecessors lead there from the start. The
    // walk is bounded: a path of negative length (a broken file) could
    // improve a settled place and close a loop of predecessors.
    const TUzel* cestaZeStartu() const
    {
        const TUzel* p = start_;
        // A walk without a loop takes fewer steps than there are places, so the bound cuts off
        // loops only. An unreached start has no predecessor and ends the walk at null.
        for (size_t i = 0; p && p != cil_ && i <= mista_.size(); ++i)
            p = p->PredchoziUzel;
        return p == cil_ ? p : nullptr;
    }

    TVyberUzlu vyber_;
    TUzel* start_;
    TUzel* cil_;
    // The list, both spans and the step are only referred to, so they must outlive the search.
    const TUkazateleNaUzly& zakazana_;
    std::span<const bool> typy_;
    std::span<const bool> znaceni_;
    bool zakaz_;
    int preference_;
    int sila_;
    bl::ProgressStep& krok_;
    std::vector<TUzel*> mista_;
    TPoradiMist poradi_;
    std::vector<TPolozkaHaldy> halda_;
    int usazeno_ = 0;  // runs on across both passes
};

}  // namespace

TNalezenaTrasa NajdiTrasuMeziUzly(TOblast& oblast, TVyberUzlu vyber, TUzel* start, TUzel* cil,
                                  const TUkazateleNaUzly& zakazana, std::span<const bool> typy,
                                  std::span<const bool> znaceni, bool /*pouzeZnacene*/, int preference, int sila,
                                  bool zakaz, TUkazateleNaHrany& primeCesty, bool uzkeOkno,
                                  bl::ProgressSink* postup, int podil)
{
    TNalezenaTrasa vysledek;
    // The list reports this call's direct paths only.
    while (primeCesty.Pocet())
        primeCesty.OdeberPosledni();
    bl::ProgressStep krok(postup, podil, oblast.Uzly.Pocet());
    if (!start || !cil || start == cil)
        return vysledek;
    if (preference < 0 || preference > 6)
        preference = 0;
    sila = std::clamp(sila, 1, 9);
    if (!oblast.NalezeneTrasy)
        oblast.NalezeneTrasy.reset(new TUkazateleNaTrasy());

    // Only the ends are compared, in this direction; preference, strength and the allowed types
    // play no part. The route stays owned by the list, so Vlastni remains empty.
    for (TTrasa* t : *oblast.NalezeneTrasy) {
        if (t->PrvniUzel() == start && t->PosledniUzel() == cil) {
            krok.finish();
            vysledek.Trasa = t;
            return vysledek;
        }
    }

    // Direct paths are tested in the direction of travel, from the start.
    for (THrana* e : start->HranyUzlu) {
        const TUzel* druhy = e->Uzel1 == start ? e->Uzel2 : e->Uzel1;
        if (druhy == cil && e->JePruchozi(start, typy, znaceni, zakaz))
            primeCesty.Pridej(e);
    }
    // A single direct path is taken without comparing it with detours, and its route is not added
    // to the found ones.
    if (primeCesty.Pocet() == 1) {
        vysledek.Vlastni = std::make_unique<TTrasa>();
        vysledek.Vlastni->Zacni(start);
        vysledek.Vlastni->PridejUsek(*primeCesty.begin(), cil);
        vysledek.Trasa = vysledek.Vlastni.get();
        krok.finish();
        return vysledek;
    }
    // With several direct paths no route is returned; the caller gets them in `primeCesty` to
    // choose from.
    if (primeCesty.Pocet() > 1) {
        krok.finish();
        return vysledek;
    }

    THledani hledani(oblast, vyber, start, cil, zakazana, typy, znaceni, zakaz, preference, sila, krok);
    // Pruchod resets just the region's places, so an end from elsewhere would enter with old
    // labels.
    if (!hledani.JeMistoOblasti(start) || !hledani.JeMistoOblasti(cil))
        return vysledek;

    bool nalezeno = false;
    // Strength 9 lets any preference but the shortest route go anywhere.
    if (preference == 0 || sila < 9) {
        // The margin widens with the strength, as a stronger preference justifies longer detours.
        // With preference 0 and the narrow window it is 0.015 in X and 0.01 in Y; with another
        // preference, strength 5 and the wide window f is 2, which gives 0.15 and 0.1.
        const double m = uzkeOkno ? 0.01 : 0.05;
        double mx = 1.5 * m;
        double my = m;
        if (preference != 0) {
            const double f = 1 + sila / 5.0;
            mx *= f;
            my *= f;
        }
        const TOkno okno{std::min(start->X, cil->X) - mx, std::max(start->X, cil->X) + mx,
                         std::min(start->Y, cil->Y) - my, std::max(start->Y, cil->Y) + my};
        nalezeno = hledani.Pruchod(&okno);
    }
    // Runs when the window was skipped or gave no route. A route found inside the window is
    // accepted even if a cheaper one leaves it.
    if (!nalezeno)
        nalezeno = hledani.Pruchod(nullptr);
    if (!nalezeno)
        return vysledek;
    auto trasa = hledani.Trasa();
    // The plain pointer is taken before release() empties `trasa`; from then on the list owns the
    // route.
    vysledek.Trasa = trasa.get();
    oblast.NalezeneTrasy->Pridej(trasa.release());
    return vysledek;
}

TNalezenaTrasa TOblast::NajdiTrasuMeziUzly(TUzel* start, TUzel* cil, const TUkazateleNaUzly& zakazana,
                                           std::span<const bool> typy, std::span<const bool> znaceni,
                                           bool pouzeZnacene, int preference, int sila, bool zakaz,
                                           TUkazateleNaHrany& primeCesty, bool uzkeOkno, bl::ProgressSink* postup,
                                           int podil)
{
    // The leading :: is needed, since inside the class the plain name would find this method
    // instead of the free function.
    return ::NajdiTrasuMeziUzly(*this, TVyberUzlu::Halda, start, cil, zakazana, typy, znaceni, pouzeZnacene,
                                preference, sila, zakaz, primeCesty, uzkeOkno, postup, podil);
}

void TOblast::ZmenaGrafu()
{
    // The found routes point at places and paths of the graph and go with its old shape. Route
    // pointers handed out from this list become invalid here.
    if (NalezeneTrasy)
        NalezeneTrasy->SmazVse();
}
