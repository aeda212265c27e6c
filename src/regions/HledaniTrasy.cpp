#include "regions/HledaniTrasy.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/Konstanty.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Progress.h"
#include "regions/IndexUkazatelu.h"
#include "regions/TOblast.h"
#include "routes/TUkazateleNaTrasy.h"

// --- costs --------------------------------------------------------------------

namespace {

// What a path's weight depends on besides the preference and strength. The
// weight formulas exist once, here, so that the search over the compact
// graph and the reference over the model objects compute the same doubles.
struct TVlastnostiVahy {
    int typ = 0;
    double stoupani = 0;   // m, towards the arrival place
    std::uint8_t cyklo = 0;  // 0 unmarked, 1 other codes, 2 a cycle path (code 7)
    std::uint8_t pesi = 0;   // 0 none but 11 and 12, 1 another code
};

std::uint8_t tridaCyklo(const TZnaceni& z)
{
    std::uint8_t t = 0;
    for (int kod : z.Kody()) {
        if (kod == 7)
            return 2;  // ends the walk, whatever came before
        if (kod != 5 && kod != CykloZakazVjezdu && kod != CykloJednosmerka)
            t = 1;
    }
    return t;
}

std::uint8_t tridaPesi(const TZnaceni& z)
{
    for (int kod : z.Kody())
        if (kod != PesiExponovanyUsek && kod != PesiJednosmerka)
            return 1;
    return 0;
}

double vaha(const TVlastnostiVahy& v, int preference, int s)
{
    switch (preference) {
    case 1: {
        const double w = 1 + s * v.stoupani / 200;
        return w;
    }
    case 2: {
        const double w = 1 + s * v.stoupani / 10;
        return w;
    }
    case 3: {
        const int k = v.typ;
        const double w = k <= 3 ? 1 + (4 - k) * s / 10.0 : 1.0;
        return w;
    }
    case 4: {
        const int k = v.typ;
        const double w = k <= 4 ? 1 + k * s / 10.0 : 1 + 5 * s / 10.0;
        return w;
    }
    case 5: {
        const double w = v.cyklo == 2 ? 1 - s / 10.0 : v.cyklo == 1 ? 1.0 : 1 + s * s / 25.0;
        return w;
    }
    case 6: {
        const double w = v.pesi ? 1.0 : 1 + s * s / 25.0;
        return w;
    }
    default:
        return 1.0;
    }
}

double pripoctiCenu(double cenaCile, double delka, double w, int preference)
{
    if (preference == 2)
        return cenaCile + delka / w;
    return cenaCile + w * delka;
}

TVlastnostiVahy vlastnostiVahy(const THrana& e, const TUzel* cil, int preference)
{
    TVlastnostiVahy v;
    v.typ = e.TypCesty;
    if (preference == 1 || preference == 2)
        v.stoupani = e.Stoupani(cil);
    v.cyklo = tridaCyklo(*e.SeznamCyklo);
    v.pesi = tridaPesi(*e.SeznamPesi);
    return v;
}

}  // namespace

double VahaCesty(const THrana& e, const TUzel* cil, int preference, int sila)
{
    return vaha(vlastnostiVahy(e, cil, preference), preference, sila);
}

double CenaPresCestu(double cenaCile, const THrana& e, const TUzel* cil, int preference, int sila)
{
    return pripoctiCenu(cenaCile, e.Delka, VahaCesty(e, cil, preference, sila), preference);
}

// --- the search -----------------------------------------------------------------


// A compact copy of the region's graph for the search: every place with its
// paths in the place's order and what the costs and passability need of each
// path. Places are stored in an order that keeps neighbours close in memory
// (a Z-order of their coordinates); the heap still breaks ties by the
// region's order. The copy lives with the region and follows its edits
// (Aktualizuj), so a search reads only these arrays and writes the places'
// scratch fields once, at its end.
class TGrafHledani : public THledac {
public:
    explicit TGrafHledani(TOblast& oblast) { sestav(oblast); }
    TGrafHledani(const TGrafHledani&) = delete;
    TGrafHledani& operator=(const TGrafHledani&) = delete;

    // Brings the copy up to the region's revision. Every place is checked
    // for its position and its list of paths, every path of the region's
    // list for what its entries hold (ends, length, climbs, kind, markings),
    // in one walk over each list; the places whose entries differ get them
    // again. False when the copy cannot follow: the list of places itself
    // changed (a place added, removed or moved in the order), or the graph is
    // not one a path list describes (a path linked to a place but not in the
    // list, a loop); the caller makes a new copy then.
    //
    // When the region's record says what changed since (ZmenyOblasti.h),
    // only those places and paths are checked, and the places at their ends.
    bool Aktualizuj(TOblast& oblast)
    {
        if (revize_ == oblast.Revize())
            return true;
        if (!sledovatelna_ || oblast.Uzly.Zmeny() != zmenyUzlu_ || size_t(oblast.Uzly.Pocet()) != vnitrni_.size())
            return false;
        std::vector<int> zmenena;
        if (oblast.ZmenyOd(revize_, zmenyMist_, zmenyCest_, zmenyObjektu_)) {
            // The list of places is the one the copy was made from (its
            // changes say so): a place removed or added would change it.
            if (!zkontrolujZmeny(zmenena))
                return false;
        } else {
            size_t p = 0;
            for (TUzel* u : oblast.Uzly)
                if (uzly_[size_t(vnitrni_[p++])] != u)
                    return false;
            zkontrolujMista(zmenena);
            zkontrolujCesty(oblast, zmenena);
        }
        if (!zmenena.empty()) {
            std::sort(zmenena.begin(), zmenena.end());
            zmenena.erase(std::unique(zmenena.begin(), zmenena.end()), zmenena.end());
            if (!obnovCesty(zmenena))
                return false;
        }
        revize_ = oblast.Revize();
        return true;
    }

    bool Zacni(const TZadaniHledani& z) override
    {
        z_ = &z;
        iStart_ = vnitrni(z.start);
        iCil_ = vnitrni(z.cil);
        maskaZnaceni_ = 0;
        for (size_t c = 0; c <= 13 && c < z.znaceni.size(); ++c)
            if (c != size_t(CykloJednosmerka) && z.znaceni[c])
                maskaZnaceni_ |= std::uint16_t(1u << c);
        pripravPrirustky();
        return iStart_ >= 0 && iCil_ >= 0;
    }

    bool Pruchod(const TOknoHledani* okno, int& usazeno) override
    {
        const size_t n = uzly_.size();
        for (size_t i = 0; i < n; ++i)
            navstiveny_[i] = okno && !okno->Obsahuje(x_[i], y_[i]) ? 1 : 0;
        std::fill(cena_.begin(), cena_.end(), NejvetsiFloat);
        std::fill(predchozi_.begin(), predchozi_.end(), -1);
        std::fill(predchoziHrana_.begin(), predchoziHrana_.end(), -1);
        for (TUzel* u : z_->zakazana) {
            const int i = vnitrni(u);
            if (i >= 0 && i != iStart_ && i != iCil_)
                navstiveny_[size_t(i)] = 1;
        }
        velikostHaldy_ = 0;
        cena_[size_t(iCil_)] = 0;
        int u = iCil_;
        while (u >= 0) {
            navstiveny_[size_t(u)] = 1;
            rozsir(u);
            u = dalsi();
            if (++usazeno % 100 == 0)
                z_->krok.setDone(usazeno);
        }
        return cestaZeStartu();
    }

    // The scratch fields of the places as the search over the objects leaves
    // them.
    void Zapis() const override
    {
        // In the region's order, which is usually the places' order in
        // memory: the writes then stream instead of missing the cache.
        for (size_t p = 0; p < vnitrni_.size(); ++p) {
            const size_t i = size_t(vnitrni_[p]);
            if (duplikat_[i])
                continue;
            TUzel* u = uzly_[i];
            u->Navstiveny = navstiveny_[i];
            u->Cena = cena_[i];
            u->PredchoziUzel = predchozi_[i] >= 0 ? uzly_[size_t(predchozi_[i])] : nullptr;
            u->PredchoziHrana = predchoziHrana_[i] >= 0 ? hranySousedu_[size_t(predchoziHrana_[i])] : nullptr;
        }
        // Avoided places that are not the region's keep the mark they get.
        for (TUzel* u : z_->zakazana)
            if (u && u != z_->start && u != z_->cil && poradiMist_.Najdi(u) < 0)
                u->Navstiveny = 1;
    }

    std::unique_ptr<TTrasa> Trasa() const override
    {
        auto trasa = std::make_unique<TTrasa>();
        trasa->Zacni(z_->start);
        for (int p = iStart_; p != iCil_; p = predchozi_[size_t(p)])
            trasa->PridejUsek(hranySousedu_[size_t(predchoziHrana_[size_t(p)])], uzly_[size_t(predchozi_[size_t(p)])]);
        return trasa;
    }

private:
    enum : std::uint8_t { Zakaz8 = 1, Jednosmerka11 = 2, Jednosmerka12 = 4, OdKonce = 8 };
    // A path of the region's list with its ends (index here, -1 outside the
    // region) and its entries at them (-1: none).
    struct TCesta {
        THrana* hrana;  // null: gone from the list
        TUzel* u1;
        TUzel* u2;
        int v1, v2;
        int k1, k2;
        std::uint32_t videno;  // the walk of zkontrolujCesty that met it last
    };
    // One path of a place, towards the place from its neighbour.
    struct TSoused {
        double delka;
        double stoupani;  // m from the neighbour towards the place
        int uzel;         // the neighbour
        int typ;
        std::uint16_t cyklo;  // bit c: cycle code c (0..13, not 11)
        std::uint8_t pravidla;
        std::uint8_t tridy;  // cycle class | foot class << 4
    };
    __extension__ typedef unsigned __int128 TKlicHaldy;
    // One number whose order is the order the scan chooses in: the smallest
    // cost first, among equal costs the earliest place in the region's order.
    // The cost's bits are mapped so that they compare as the doubles do
    // (labels are never NaN; adding 0 makes -0 the +0 it equals), then the
    // position in the region's order, then the place here, which the
    // position already decides. A place's label only ever decreases, so two
    // entries never share a key and the heap's top is the scan's choice.
    // Comparing two such numbers takes two instructions and no branch.
    struct alignas(16) TPolozkaHaldy {
        TKlicHaldy klic;
        int uzel() const { return int(std::uint32_t(klic)); }
    };
    static std::uint64_t bityCeny(double cena)
    {
        cena += 0.0;
        std::uint64_t b;
        std::memcpy(&b, &cena, sizeof b);
        return b >> 63 ? ~b : b | (std::uint64_t(1) << 63);
    }
    static TPolozkaHaldy polozka(double cena, int poradi, int uzel)
    {
        return {TKlicHaldy(bityCeny(cena)) << 64 | TKlicHaldy(std::uint32_t(poradi)) << 32 | std::uint32_t(uzel)};
    }
    static bool pred(const TPolozkaHaldy& a, const TPolozkaHaldy& b) { return a.klic < b.klic; }

    // A 4-ary heap: half the levels of a binary one.
    void vloz(const TPolozkaHaldy& x)
    {
        TPolozkaHaldy* const halda = halda_;
        size_t i = velikostHaldy_++;
        while (i > 0) {
            const size_t rodic = (i - 1) / 4;
            if (!pred(x, halda[rodic]))
                break;
            halda[i] = halda[rodic];
            i = rodic;
        }
        halda[i] = x;
    }

    TPolozkaHaldy vyjmi()
    {
        TPolozkaHaldy* const halda = halda_;
        const TPolozkaHaldy vrchol = halda[0];
        const size_t n = --velikostHaldy_;
        const TPolozkaHaldy posledni = halda[n];
        if (n == 0)
            return vrchol;
        size_t i = 0;
        for (;;) {
            const size_t prvni = 4 * i + 1;
            if (prvni >= n)
                break;
            size_t m = prvni;
            if (prvni + 4 <= n) {
                // Two pairs side by side, then their winners.
                const size_t a = pred(halda[prvni + 1], halda[prvni]) ? prvni + 1 : prvni;
                const size_t b = pred(halda[prvni + 3], halda[prvni + 2]) ? prvni + 3 : prvni + 2;
                m = pred(halda[b], halda[a]) ? b : a;
            } else {
                for (size_t k = prvni + 1; k < n; ++k)
                    m = pred(halda[k], halda[m]) ? k : m;
            }
            if (!pred(halda[m], posledni))
                break;
            halda[i] = halda[m];
            i = m;
        }
        halda[i] = posledni;
        return vrchol;
    }

    int vnitrni(const TUzel* u) const
    {
        const int p = u ? poradiMist_.Najdi(u) : -1;
        return p >= 0 ? vnitrni_[size_t(p)] : -1;
    }

    static std::uint32_t rozprostri(std::uint32_t v)
    {
        v &= 0xFFFF;
        v = (v | (v << 8)) & 0x00FF00FF;
        v = (v | (v << 4)) & 0x0F0F0F0F;
        v = (v | (v << 2)) & 0x33333333;
        v = (v | (v << 1)) & 0x55555555;
        return v;
    }

    void sestav(TOblast& oblast)
    {
        std::vector<TUzel*> mista;
        mista.reserve(size_t(oblast.Uzly.Pocet()));
        for (TUzel* u : oblast.Uzly)
            mista.push_back(u);
        const size_t n = mista.size();
        // A place listed twice keeps its first position.
        poradiMist_.Vyprazdni(n);
        for (size_t i = 0; i < n; ++i)
            poradiMist_.Vloz(mista[i], int(i));

        // The Z-order of the places' coordinates over their bounding box.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (size_t i = 0; i < n; ++i) {
            const double x = mista[i]->X, y = mista[i]->Y;
            if (i == 0 || x < x1)
                x1 = x;
            if (i == 0 || x > x2)
                x2 = x;
            if (i == 0 || y < y1)
                y1 = y;
            if (i == 0 || y > y2)
                y2 = y;
        }
        auto mrizka = [](double v, double od, double rozsah) {
            const double t = rozsah > 0 ? (v - od) / rozsah * 65535.0 : 0.0;
            return t >= 0 && t <= 65535.0 ? std::uint32_t(t) : 0u;  // NaN too
        };
        std::vector<std::pair<std::uint32_t, int>> klice(n);
        for (size_t i = 0; i < n; ++i)
            klice[i] = {rozprostri(mrizka(mista[i]->X, x1, x2 - x1)) |
                            rozprostri(mrizka(mista[i]->Y, y1, y2 - y1)) << 1,
                        int(i)};
        std::sort(klice.begin(), klice.end());
        vnitrni_.resize(n);
        uzly_.resize(n);
        poradi_.resize(n);
        x_.resize(n);
        y_.resize(n);
        duplikat_.resize(n);
        for (size_t v = 0; v < n; ++v) {
            const int p = klice[v].second;
            vnitrni_[size_t(p)] = int(v);
            uzly_[v] = mista[size_t(p)];
            poradi_[v] = p;
            x_[v] = uzly_[v]->X;
            y_[v] = uzly_[v]->Y;
            duplikat_[v] = poradiMist_.Najdi(uzly_[v]) != p;
        }

        zacatky_.resize(n);
        konce_.resize(n);
        mez_.resize(n);
        for (size_t v = 0; v < n; ++v) {
            zacatky_[v] = int(sousede_.size());
            popisCesty(v, sousede_, hranySousedu_);
            konce_[v] = mez_[v] = int(sousede_.size());
        }
        sousedUzel_.resize(sousede_.size());
        for (size_t k = 0; k < sousede_.size(); ++k)
            sousedUzel_[k] = sousede_[k].uzel;
        revize_ = oblast.Revize();
        zmenyUzlu_ = oblast.Uzly.Zmeny();
        zapisCesty(oblast);
        podleAdresy_.resize(n);
        for (size_t v = 0; v < n; ++v)
            podleAdresy_[v] = int(v);
        std::sort(podleAdresy_.begin(), podleAdresy_.end(), [&](int a, int b) {
            return std::less<const TUzel*>()(uzly_[size_t(a)], uzly_[size_t(b)]);
        });

        navstiveny_.resize(n);
        cena_.resize(n);
        predchozi_.resize(n);
        predchoziHrana_.resize(n);
        pripravHaldu();
    }

    // The records of the region's paths, and whether every entry has its
    // path's record (one entry at each end, the ends distinct): only then
    // does a walk over the path list see every path the entries hold.
    void zapisCesty(TOblast& oblast)
    {
        cesty_.clear();
        indexCest_.Vyprazdni(size_t(oblast.Hrany.Pocet()));
        for (THrana* e : oblast.Hrany)
            if (e && indexCest_.Vloz(e, int(cesty_.size())))
                cesty_.push_back({e, e->Uzel1, e->Uzel2, vnitrni(e->Uzel1), vnitrni(e->Uzel2), -1, -1, epocha_});
        sledovatelna_ = true;
        for (size_t v = 0; v < zacatky_.size() && sledovatelna_; ++v)
            for (int k = zacatky_[v]; k < konce_[v]; ++k) {
                const int i = indexCest_.Najdi(hranySousedu_[size_t(k)]);
                if (i < 0 || !priradZaznam(cesty_[size_t(i)], uzly_[v], k)) {
                    sledovatelna_ = false;
                    break;
                }
            }
    }

    // Entry k at place u becomes the record's entry at that end (at a loop's
    // place the first free one); false when the record has no free entry
    // there: a path linked twice to one end, or to a place it does not end at.
    static bool priradZaznam(TCesta& c, const TUzel* u, int k)
    {
        int* konec = u == c.u1 && c.k1 < 0 ? &c.k1 : u == c.u2 && c.k2 < 0 ? &c.k2 : nullptr;
        if (!konec)
            return false;
        *konec = k;
        return true;
    }

    void pripravHaldu()
    {
        // Every entry of sousede_ pushes at most once a pass (its place is
        // settled once), so the heap never holds more.
        const size_t mist = sousede_.size() + 1;
        pametHaldy_.resize(mist + 8);
        const auto zacatek = reinterpret_cast<std::uintptr_t>(pametHaldy_.data() + 1);
        halda_ = reinterpret_cast<TPolozkaHaldy*>((zacatek + 63) & ~std::uintptr_t(63)) - 1;
    }

    // The entries of place v as a new copy makes them, appended.
    void popisCesty(size_t v, std::vector<TSoused>& sousede, std::vector<THrana*>& hrany) const
    {
        TUzel* u = uzly_[v];
        for (THrana* e : u->HranyUzlu) {
            if (!e)
                continue;
            TUzel* s = e->Uzel1 == u ? e->Uzel2 : e->Uzel1;
            const int j = vnitrni(s);
            if (j < 0)
                continue;  // never expanded, so never on a route
            sousede.push_back(popis(*e, u, s, j));
            hrany.push_back(e);
        }
    }

    static bool stejne(const TSoused& a, const TSoused& b)
    {
        return std::bit_cast<std::uint64_t>(a.delka) == std::bit_cast<std::uint64_t>(b.delka) &&
               std::bit_cast<std::uint64_t>(a.stoupani) == std::bit_cast<std::uint64_t>(b.stoupani) &&
               a.uzel == b.uzel && a.typ == b.typ && a.cyklo == b.cyklo && a.pravidla == b.pravidla &&
               a.tridy == b.tridy;
    }

    // The checks walk memory, not arithmetic: what they read lies in objects
    // spread over the heap, each found through the one before. They ask for
    // the objects some steps ahead, in stages (an object, then what it points
    // at), so that many are on their way at once.
    static constexpr size_t Napred = 8;

    // Positions into x_ and y_; a place whose list of paths is not the one
    // its entries were made from is added to `zmenena`. The places are taken
    // in the order of their addresses, which is mostly the order they were
    // made in.
    void zkontrolujMista(std::vector<int>& zmenena)
    {
        const size_t n = podleAdresy_.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + Napred < n) {
                const size_t w = size_t(podleAdresy_[i + Napred]);
                // A place without entries may start at the end of the array.
                __builtin_prefetch(hranySousedu_.data() + zacatky_[w]);
                if (const TUzel* u = uzly_[w]; u->HranyUzlu.Pocet() > 0)
                    __builtin_prefetch(&*u->HranyUzlu.begin());
            }
            const size_t v = size_t(podleAdresy_[i]);
            zkontrolujMisto(v, zmenena);
        }
    }

    // Its position, and whether its list of paths is the one its entries
    // were made from (if not, it goes into `zmenena`).
    void zkontrolujMisto(size_t v, std::vector<int>& zmenena)
    {
        const TUzel* u = uzly_[v];
        x_[v] = u->X;
        y_[v] = u->Y;
        int k = zacatky_[v];
        const int konec = konce_[v];
        bool stejny = true;
        for (const THrana* e : u->HranyUzlu)
            if (e && (k == konec || hranySousedu_[size_t(k++)] != e)) {
                stejny = false;
                break;
            }
        if (!stejny || k != konec)
            zmenena.push_back(int(v));
    }

    // The region's paths against their records: a path whose entries would
    // now differ, a path new to the list or gone from it adds the places of
    // its ends to `zmenena`.
    void zkontrolujCesty(TOblast& oblast, std::vector<int>& zmenena)
    {
        if (++epocha_ == 0) {
            for (TCesta& c : cesty_)
                c.videno = 0;
            epocha_ = 1;
        }
        const auto konce = [&](const TCesta& c) {
            for (int v : {c.v1, c.v2})
                if (v >= 0)
                    zmenena.push_back(v);
        };
        const auto zacni = [&](size_t krok) {
            auto it = oblast.Hrany.begin();
            for (size_t i = 0; i < krok && it != oblast.Hrany.end(); ++i)
                ++it;
            return it;
        };
        auto napred = zacni(Napred), napred2 = zacni(Napred / 2), napred3 = zacni(Napred / 4);
        size_t r = 0;
        for (THrana* e : oblast.Hrany) {
            if (r + Napred < cesty_.size())
                for (int k : {cesty_[r + Napred].k1, cesty_[r + Napred].k2})
                    if (k >= 0)
                        __builtin_prefetch(&sousede_[size_t(k)]);
            if (napred != oblast.Hrany.end()) {
                __builtin_prefetch(*napred);
                __builtin_prefetch(reinterpret_cast<const char*>(*napred) + 64);
                __builtin_prefetch(reinterpret_cast<const char*>(*napred) + 128);
                ++napred;
            }
            if (napred2 != oblast.Hrany.end()) {
                if (const THrana* f = *napred2) {
                    __builtin_prefetch(f->BodyProfilu.get());
                    __builtin_prefetch(f->SeznamCyklo.get());
                    __builtin_prefetch(f->SeznamPesi.get());
                    if (f->Uzel1 && f->Uzel2) {
                        __builtin_prefetch(&f->Uzel1->Vyska);
                        __builtin_prefetch(&f->Uzel2->Vyska);
                    }
                }
                ++napred2;
            }
            if (napred3 != oblast.Hrany.end()) {
                if (const THrana* f = *napred3) {
                    if (f->BodyProfilu->Pocet() > 0)
                        __builtin_prefetch(f->BodyProfilu->Bod(0));
                    __builtin_prefetch(f->SeznamCyklo->Kody().data());
                    __builtin_prefetch(f->SeznamPesi->Kody().data());
                }
                ++napred3;
            }
            if (!e)
                continue;
            while (r < cesty_.size() && !cesty_[r].hrana)
                ++r;
            int i;
            if (r < cesty_.size() && cesty_[r].hrana == e) {
                i = int(r++);
            } else if (i = indexCest_.Najdi(e); i < 0) {
                // New in the list: its ends have new paths.
                TCesta c{e, e->Uzel1, e->Uzel2, vnitrni(e->Uzel1), vnitrni(e->Uzel2), -1, -1, epocha_};
                indexCest_.Vloz(e, int(cesty_.size()));
                cesty_.push_back(c);
                konce(c);
                continue;
            } else if (size_t(i) >= r) {
                // The records skipped are of paths gone or moved: the walk
                // goes on in step after this one.
                r = size_t(i) + 1;
            }
            TCesta& c = cesty_[size_t(i)];
            if (c.videno == epocha_)
                continue;  // listed twice
            c.videno = epocha_;
            prevezmiKonce(c, zmenena);
        }
        // Paths gone from the list; their memory may be gone too, so only
        // their records are read.
        for (TCesta& c : cesty_)
            if (c.hrana && c.videno != epocha_) {
                konce(c);
                indexCest_.Odeber(c.hrana);
                c.hrana = nullptr;
                ++smazanychCest_;
            }
    }

    // A path of the list against its record: when its entries would now
    // differ, the places at its old and its new ends get theirs again.
    void prevezmiKonce(TCesta& c, std::vector<int>& zmenena)
    {
        if (stejnaCesta(c))
            return;
        const auto konce = [&] {
            for (int v : {c.v1, c.v2})
                if (v >= 0)
                    zmenena.push_back(v);
        };
        konce();
        c.u1 = c.hrana->Uzel1;
        c.u2 = c.hrana->Uzel2;
        c.v1 = vnitrni(c.u1);
        c.v2 = vnitrni(c.u2);
        konce();
    }

    // The places and paths the region's record names, as the two walks
    // above would find them; false when a place of the copy is gone.
    bool zkontrolujZmeny(std::vector<int>& zmenena)
    {
        const auto konce = [&](const TCesta& c) {
            for (int v : {c.v1, c.v2})
                if (v >= 0)
                    zmenena.push_back(v);
        };
        const auto cesta = [&](const THrana* e, bool odebrana) {
            THrana* h = const_cast<THrana*>(e);
            const int i = indexCest_.Najdi(h);
            if (odebrana) {
                // Only the record is read: the path may be gone.
                if (i >= 0) {
                    TCesta& c = cesty_[size_t(i)];
                    konce(c);
                    indexCest_.Odeber(c.hrana);
                    c.hrana = nullptr;
                    ++smazanychCest_;
                }
                return;
            }
            if (i < 0) {
                TCesta c{h, h->Uzel1, h->Uzel2, vnitrni(h->Uzel1), vnitrni(h->Uzel2), -1, -1, epocha_};
                indexCest_.Vloz(h, int(cesty_.size()));
                cesty_.push_back(c);
                konce(c);
                return;
            }
            prevezmiKonce(cesty_[size_t(i)], zmenena);
        };
        for (const TZmenaZaznamu<THrana>& z : zmenyCest_)
            cesta(z.Zaznam, z.Odebrano());
        for (const TZmenaZaznamu<TUzel>& z : zmenyMist_) {
            const int v = z.Odebrano() ? -1 : vnitrni(z.Zaznam);
            if (v < 0)
                return false;
            // Its height is in the climbs of its paths.
            for (const THrana* e : uzly_[size_t(v)]->HranyUzlu)
                if (e)
                    cesta(e, false);
            zkontrolujMisto(size_t(v), zmenena);
        }
        return true;
    }

    // Whether the path's entries are what it gives now.
    bool stejnaCesta(const TCesta& c) const
    {
        const THrana& e = *c.hrana;
        if (e.Uzel1 != c.u1 || e.Uzel2 != c.u2)
            return false;
        if (c.k1 < 0 && c.k2 < 0)
            return true;
        // As popis(e, u, s, j) gives them: at end 1 the neighbour is end 2;
        // at end 2 it is end 1, but for a loop, where both are end 2.
        double kUzlu1, kUzlu2;
        e.StoupaniKKoncum(kUzlu1, kUzlu2);
        TSoused d1 = popis(e, kUzlu1, c.v2, true);
        TSoused d2 = d1;
        if (c.u1 != c.u2) {
            d2.stoupani = kUzlu2;
            d2.uzel = c.v1;
            d2.pravidla &= std::uint8_t(~OdKonce);
        }
        return (c.k1 < 0 || stejne(d1, sousede_[size_t(c.k1)])) && (c.k2 < 0 || stejne(d2, sousede_[size_t(c.k2)]));
    }

    // New entries for the places `zmenena` (ascending, distinct), each in its
    // own slot or, when they no longer fit it, in a new slot after all
    // others. False when the entries cannot be followed (see Aktualizuj) or
    // the slots left behind have grown to half of the entries.
    bool obnovCesty(const std::vector<int>& zmenena)
    {
        // The entries that go: their paths' records forget them.
        for (int v : zmenena)
            for (int k = zacatky_[size_t(v)]; k < konce_[size_t(v)]; ++k)
                if (const int i = indexCest_.Najdi(hranySousedu_[size_t(k)]); i >= 0) {
                    TCesta& c = cesty_[size_t(i)];
                    c.k1 = c.k1 == k ? -1 : c.k1;
                    c.k2 = c.k2 == k ? -1 : c.k2;
                }
        std::vector<TSoused> sousede;
        std::vector<THrana*> hrany;
        for (int v : zmenena) {
            sousede.clear();
            hrany.clear();
            popisCesty(size_t(v), sousede, hrany);
            const size_t vs = size_t(v);
            int k = zacatky_[vs];
            if (int(sousede.size()) > mez_[vs] - k) {
                volnych_ += size_t(mez_[vs] - k);
                k = int(sousede_.size());
                zacatky_[vs] = k;
                mez_[vs] = k + int(sousede.size()) + 2;
                const size_t novaVelikost = size_t(mez_[vs]);
                sousede_.resize(novaVelikost, TSoused{});
                hranySousedu_.resize(novaVelikost, nullptr);
                sousedUzel_.resize(novaVelikost, 0);
                prirustek_.resize(novaVelikost, std::numeric_limits<double>::infinity());
            }
            konce_[vs] = k + int(sousede.size());
            for (size_t m = 0; m < sousede.size(); ++m, ++k) {
                const int i = indexCest_.Najdi(hrany[m]);
                if (i < 0 || !priradZaznam(cesty_[size_t(i)], uzly_[vs], k))
                    return false;
                sousede_[size_t(k)] = sousede[m];
                hranySousedu_[size_t(k)] = hrany[m];
                sousedUzel_[size_t(k)] = sousede[m].uzel;
                if (prirustkyPlati_)
                    prirustek_[size_t(k)] = prirustek(sousede[m]);
            }
        }
        if (volnych_ * 2 > sousede_.size() || smazanychCest_ * 2 > cesty_.size())
            return false;
        pripravHaldu();
        return true;
    }

    // The entry of path e at place u, reached from its neighbour s (index j).
    static TSoused popis(const THrana& e, const TUzel* u, const TUzel* s, int j)
    {
        return popis(e, e.Stoupani(u), j, s == e.Uzel2);
    }
    // The same from the climb towards the place; `odKonce`: the neighbour is
    // the path's end 2.
    static TSoused popis(const THrana& e, double stoupani, int j, bool odKonce)
    {
        TSoused c{e.Delka, stoupani, j, e.TypCesty, 0, 0,
                  std::uint8_t(tridaCyklo(*e.SeznamCyklo) | tridaPesi(*e.SeznamPesi) << 4)};
        for (int kod : e.SeznamCyklo->Kody())
            if (kod >= 0 && kod <= 13 && kod != CykloJednosmerka)
                c.cyklo |= std::uint16_t(1u << kod);
        if (e.SeznamCyklo->Obsahuje(CykloZakazVjezdu))
            c.pravidla |= Zakaz8;
        if (e.SeznamCyklo->Obsahuje(CykloJednosmerka))
            c.pravidla |= Jednosmerka11;
        if (e.SeznamPesi->Obsahuje(PesiJednosmerka))
            c.pravidla |= Jednosmerka12;
        // The route leaves the neighbour: its end 2 makes one-way paths count.
        if (odKonce)
            c.pravidla |= OdKonce;
        return c;
    }

    // THrana::JePruchozi from the neighbour under the settings of klic_.
    bool pruchozi(const TSoused& c) const
    {
        const bool odKonce = c.pravidla & OdKonce;
        if (klic_.zakaz && (c.pravidla & Zakaz8))
            return false;
        if (odKonce && (c.pravidla & Jednosmerka12))
            return false;
        if (klic_.zakaz && odKonce && (c.pravidla & Jednosmerka11))
            return false;
        return (c.typ >= 0 && size_t(c.typ) < klic_.typy.size() && klic_.typy[size_t(c.typ)]) ||
               (c.cyklo & klic_.maska);
    }

    // What the entry adds to the cost under the settings of klic_: the
    // weighted length exactly as pripoctiCenu adds it (w * delka or
    // delka / w), infinity where the path is not passable, which no label
    // ever exceeds.
    double prirustek(const TSoused& s) const
    {
        if (!pruchozi(s))
            return std::numeric_limits<double>::infinity();
        const TVlastnostiVahy v{s.typ, s.stoupani, std::uint8_t(s.tridy & 0xF), std::uint8_t(s.tridy >> 4)};
        const double w = vaha(v, klic_.preference, klic_.sila);
        return klic_.preference == 2 ? s.delka / w : w * s.delka;
    }

    // What each entry of sousede_ adds to the cost under this search's
    // settings, kept while the settings stay the same: the legs of one route
    // usually share them.
    void pripravPrirustky()
    {
        const auto stejne = [](const std::vector<bool>& a, std::span<const bool> b) {
            return a.size() == b.size() && std::equal(b.begin(), b.end(), a.begin());
        };
        if (prirustkyPlati_ && klic_.zakaz == z_->zakaz && klic_.preference == z_->preference &&
            klic_.sila == z_->sila && stejne(klic_.typy, z_->typy) && stejne(klic_.znaceni, z_->znaceni))
            return;
        klic_.zakaz = z_->zakaz;
        klic_.preference = z_->preference;
        klic_.sila = z_->sila;
        klic_.typy.assign(z_->typy.begin(), z_->typy.end());
        klic_.znaceni.assign(z_->znaceni.begin(), z_->znaceni.end());
        klic_.maska = maskaZnaceni_;
        prirustek_.resize(sousede_.size());
        for (size_t k = 0; k < sousede_.size(); ++k)
            prirustek_[k] = prirustek(sousede_[k]);
        prirustkyPlati_ = true;
    }

    void rozsir(int u)
    {
        const double du = cena_[size_t(u)];
        const int konec = konce_[size_t(u)];
        for (int k = zacatky_[size_t(u)]; k < konec; ++k) {
            // The sum pripoctiCenu makes; an impassable path gives infinity
            // (or NaN), never below a label.
            const double cena = du + prirustek_[size_t(k)];
            const size_t j = size_t(sousedUzel_[size_t(k)]);
            if (!(cena < cena_[j]))
                continue;
            cena_[j] = cena;
            predchozi_[j] = u;
            predchoziHrana_[j] = k;
            if (!navstiveny_[j]) {
                vloz(polozka(cena, poradi_[j], int(j)));
                // Its paths are read when it is settled, usually soon.
                const int z = zacatky_[j];
                __builtin_prefetch(prirustek_.data() + z);
                __builtin_prefetch(sousedUzel_.data() + z);
            }
        }
    }

    // The place the scan would choose. An entry is stale once its place was
    // settled or got a lower label (labels only decrease), and is dropped.
    int dalsi()
    {
        while (velikostHaldy_ > 0) {
            const TPolozkaHaldy top = vyjmi();
            const size_t i = size_t(top.uzel());
            if (!navstiveny_[i] && bityCeny(cena_[i]) == std::uint64_t(top.klic >> 64))
                return top.uzel();
        }
        return -1;
    }

    // The walk is bounded: a path of negative length (a broken file) could
    // improve a settled place and close a loop of predecessors.
    bool cestaZeStartu() const
    {
        int p = iStart_;
        for (size_t i = 0; p >= 0 && p != iCil_ && i <= uzly_.size(); ++i)
            p = predchozi_[size_t(p)];
        return p == iCil_;
    }

    TIndexUkazatelu poradiMist_;    // place -> position in the region's order
    std::vector<int> vnitrni_;      // position in the region's order -> index here
    std::vector<TUzel*> uzly_;      // by index here
    std::vector<int> poradi_;       // index here -> position in the region's order
    std::vector<double> x_, y_;
    std::vector<std::uint8_t> duplikat_;  // a later entry of a place listed twice
    std::uint64_t revize_ = 0;     // of the region when the copy was made or last followed
    std::vector<TZmenaZaznamu<TUzel>> zmenyMist_;  // the region's record, read into these
    std::vector<TZmenaZaznamu<THrana>> zmenyCest_;
    std::vector<TZmenaZaznamu<TEntita>> zmenyObjektu_;
    std::uint64_t zmenyUzlu_ = 0;  // the place list's changes when the copy was made
    // The entries of place v are [zacatky_[v], konce_[v]) in a slot that
    // ends at mez_[v]; slots of places that outgrew theirs are moved behind
    // all others, leaving `volnych_` entries unused.
    std::vector<int> zacatky_;
    std::vector<int> konce_;
    std::vector<int> mez_;
    size_t volnych_ = 0;
    std::vector<TSoused> sousede_;
    std::vector<THrana*> hranySousedu_;  // the path of each entry of sousede_
    std::vector<int> sousedUzel_;        // sousede_[k].uzel, read alone by the search
    std::vector<int> podleAdresy_;       // indices here in the order of the places' addresses

    std::vector<TCesta> cesty_;      // in the order of the list when met first
    TIndexUkazatelu indexCest_;     // path -> its record
    size_t smazanychCest_ = 0;
    std::uint32_t epocha_ = 0;
    bool sledovatelna_ = false;

    // The settings prirustek_ was made for.
    struct TKlic {
        std::vector<bool> typy, znaceni;
        bool zakaz = false;
        int preference = -1;
        int sila = 0;
        std::uint16_t maska = 0;  // the allowed cycle codes as TSoused::cyklo holds them
    };
    TKlic klic_;
    bool prirustkyPlati_ = false;
    std::vector<double> prirustek_;

    // One search.
    const TZadaniHledani* z_ = nullptr;
    int iStart_ = -1;
    int iCil_ = -1;
    std::uint16_t maskaZnaceni_ = 0;
    std::vector<std::uint8_t> navstiveny_;
    std::vector<double> cena_;
    std::vector<int> predchozi_;
    std::vector<int> predchoziHrana_;  // entry of sousede_ that labelled the place
    // The root sits just before a cache line, so the four children of any
    // entry share one line.
    std::vector<TPolozkaHaldy> pametHaldy_;
    TPolozkaHaldy* halda_ = nullptr;
    size_t velikostHaldy_ = 0;
};

namespace {

// Pass 1 in the window (when there is one), pass 2 over the whole region
// when pass 1 did not reach the start.
std::unique_ptr<TTrasa> prohledej(THledac& h, const TOknoHledani* okno)
{
    int usazeno = 0;  // runs on across both passes
    bool nalezeno = okno && h.Pruchod(okno, usazeno);
    if (!nalezeno)
        nalezeno = h.Pruchod(nullptr, usazeno);
    h.Zapis();
    return nalezeno ? h.Trasa() : nullptr;
}

// The search: the cache, the direct paths, the window, then the passes of
// the labelling step that `hledac` gives (asked only when it is needed).
template <class ZiskejHledace>
TNalezenaTrasa najdi(TOblast& oblast, ZiskejHledace&& hledac, TUzel* start, TUzel* cil,
                     const TUkazateleNaUzly& zakazana, const TPodminkyHledani& podminky,
                     TUkazateleNaHrany& primeCesty, bl::ProgressSink* postup, int podil)
{
    const std::span<const bool> typy(podminky.Typy), znaceni(podminky.Znaceni);
    const bool zakaz = podminky.Zakaz;
    int preference = podminky.Preference;
    int sila = podminky.Sila;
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
    TUkazateleNaTrasy& cache = oblast.PlatneNalezeneTrasy();
    for (TTrasa* t : cache) {
        if (t->PrvniUzel() == start && t->PosledniUzel() == cil) {
            krok.finish();
            vysledek.Trasa = t;
            return vysledek;
        }
    }

    for (THrana* e : start->HranyUzlu) {
        const TUzel* druhy = e->Uzel1 == start ? e->Uzel2 : e->Uzel1;
        if (druhy == cil && e->JePruchozi(start, typy, znaceni, zakaz))
            primeCesty.Pridej(e);
    }
    if (primeCesty.Pocet() == 1) {
        vysledek.Vlastni = std::make_unique<TTrasa>();
        vysledek.Vlastni->Zacni(start);
        vysledek.Vlastni->PridejUsek(*primeCesty.begin(), cil);
        vysledek.Trasa = vysledek.Vlastni.get();
        krok.finish();
        return vysledek;
    }
    if (primeCesty.Pocet() > 1) {
        krok.finish();
        return vysledek;
    }

    // Strength 9 lets any preference but the shortest route go anywhere.
    std::optional<TOknoHledani> okno;
    if (preference == 0 || sila < 9) {
        const double m = podminky.UzkeOkno ? 0.01 : 0.05;
        double mx = 1.5 * m;
        double my = m;
        if (preference != 0) {
            const double f = 1 + sila / 5.0;
            mx *= f;
            my *= f;
        }
        okno = TOknoHledani{std::min(start->X, cil->X) - mx, std::max(start->X, cil->X) + mx,
                            std::min(start->Y, cil->Y) - my, std::max(start->Y, cil->Y) + my};
    }

    const TZadaniHledani zadani{start, cil, zakazana, typy, znaceni, zakaz, preference, sila, krok};
    THledac& h = hledac();
    if (!h.Zacni(zadani))
        return vysledek;
    std::unique_ptr<TTrasa> trasa = prohledej(h, okno ? &*okno : nullptr);
    if (!trasa)
        return vysledek;
    vysledek.Trasa = trasa.get();
    cache.Pridej(trasa.release());
    return vysledek;
}

}  // namespace

TNalezenaTrasa NajdiTrasuMeziUzly(TOblast& oblast, THledac& hledac, TUzel* start, TUzel* cil,
                                  const TUkazateleNaUzly& zakazana, const TPodminkyHledani& podminky,
                                  TUkazateleNaHrany& primeCesty, bl::ProgressSink* postup, int podil)
{
    return najdi(oblast, [&hledac]() -> THledac& { return hledac; }, start, cil, zakazana, podminky, primeCesty,
                 postup, podil);
}

TNalezenaTrasa TOblast::NajdiTrasuMeziUzly(TUzel* start, TUzel* cil, const TUkazateleNaUzly& zakazana,
                                           const TPodminkyHledani& podminky, TUkazateleNaHrany& primeCesty,
                                           bl::ProgressSink* postup, int podil)
{
    // The compact copy of the graph follows the region's edits; one it
    // cannot follow is made anew.
    const auto graf = [this]() -> THledac& {
        if (!GrafHledani || !GrafHledani->Aktualizuj(*this))
            GrafHledani = std::make_shared<TGrafHledani>(*this);
        return *GrafHledani;
    };
    return najdi(*this, graf, start, cil, zakazana, podminky, primeCesty, postup, podil);
}

void TOblast::ZmenaGrafu()
{
    if (zmeny_.hloubka > 0)
        zmeny_.neznama = true;
    posunRevizi();
}

void TOblast::posunRevizi()
{
    ++revize_;
    if (NalezeneTrasy)
        NalezeneTrasy->SmazVse();
    revizeNalezenych_ = Revize();
}

TUkazateleNaTrasy& TOblast::PlatneNalezeneTrasy()
{
    if (!NalezeneTrasy)
        NalezeneTrasy.reset(new TUkazateleNaTrasy());
    if (revizeNalezenych_ != Revize()) {
        // The cached routes may point at places and paths that are gone.
        NalezeneTrasy->SmazVse();
        revizeNalezenych_ = Revize();
    }
    return *NalezeneTrasy;
}
