/*
 * Divides a region's extent into equal cells and finds by cell which paths, objects and places a
 * box may meet, giving their list indices in ascending order. TOblast::Mrizka hands out the kept
 * grid while the revision matches; otherwise it has Navaz carry the old grid forward and falls
 * back on the constructor. Both first gather records and boxes in list order with the cell
 * geometry set, and then Sestav and rozmistiUzly lay the indices out by cell, which needs both.
 * The queries leave the grid unchanged: they write to the caller's vector and to per-thread
 * scratch, so threads can share one grid.
 */
#include "regions/MrizkaOblasti.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <mutex>

#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"

namespace {

// What one walk of a grid marks: per thread, since every view of a region
// shares its grid; one for the paths' grid and one for the objects'.
struct TZnacky {
    // Compared as an address, not followed. If a new grid reuses the address with as many boxes,
    // the old marks do no harm: they are lower than the next walk's number.
    const void* mrizka = nullptr;
    // One entry per box, equal to `znacka` once the present walk has met that box.
    std::vector<unsigned> znacky;
    unsigned znacka = 0;
};
thread_local TZnacky znackyMrizek[2];
// Scratch of Serad, kept between calls so that its memory is reused.
thread_local std::vector<std::uint8_t> vybrane;

// Distinct indices below `pocet` into ascending order. A walk over much of
// the region holds most indices: marking them and reading the marks in
// order beats sorting.
void Serad(std::vector<int>& indexy, size_t pocet)
{
    // With 1600 records, 99 indices are sorted (99 * 16 = 1584) and 100 are marked.
    if (indexy.size() * 16 < pocet) {
        std::sort(indexy.begin(), indexy.end());
        return;
    }
    vybrane.assign(pocet, 0);
    // A repeated index would collapse into one mark here but survive the sort above, hence the
    // demand for distinct ones.
    for (int i : indexy)
        vybrane[size_t(i)] = 1;
    indexy.clear();
    for (size_t i = 0; i < pocet; ++i)
        if (vybrane[i])
            indexy.push_back(int(i));
}

// The box of a path's ends and points; empty for a path without both ends.
TMrizkaOblasti::TBox boxCesty(const THrana* h)
{
    // An inside-out box: the first point sets all four sides, and with no point it stays Prazdny,
    // since zapad > vychod.
    TMrizkaOblasti::TBox b{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
    const auto pridej = [&b](double x, double y) {
        b.zapad = std::min(b.zapad, x);
        b.vychod = std::max(b.vychod, x);
        b.jih = std::min(b.jih, y);
        b.sever = std::max(b.sever, y);
    };
    if (h && h->Uzel1 && h->Uzel2) {
        pridej(h->Uzel1->X, h->Uzel1->Y);
        pridej(h->Uzel2->X, h->Uzel2->Y);
        if (h->BodyTvaru)
            for (int i = 0; i < h->BodyTvaru->Pocet(); ++i)
                pridej(h->BodyTvaru->Bod(i)->X, h->BodyTvaru->Bod(i)->Y);
    }
    return b;
}

// An object has no end places, only its points. Null or without points it gives an empty box,
// which keeps its index but is listed in no cell.
TMrizkaOblasti::TBox boxObjektu(const TEntita* e)
{
    TMrizkaOblasti::TBox b{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
    if (e && e->BodyTvaru)
        for (int i = 0; i < e->BodyTvaru->Pocet(); ++i) {
            b.zapad = std::min(b.zapad, e->BodyTvaru->Bod(i)->X);
            b.vychod = std::max(b.vychod, e->BodyTvaru->Bod(i)->X);
            b.jih = std::min(b.jih, e->BodyTvaru->Bod(i)->Y);
            b.sever = std::max(b.sever, e->BodyTvaru->Bod(i)->Y);
        }
    return b;
}

}  // namespace


TMrizkaOblasti::TMrizkaOblasti(const TOblast& oblast)
    : Oblast(&oblast), Revize(oblast.Revize())
{
    TBox vse{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
    const auto pridej = [](TBox& b, double x, double y) {
        b.zapad = std::min(b.zapad, x);
        b.vychod = std::max(b.vychod, x);
        b.jih = std::min(b.jih, y);
        b.sever = std::max(b.sever, y);
    };
    const auto pripoj = [&](const TBox& b) {
        // The DBL_MAX sides of an empty box would stretch the extent over all numbers.
        if (b.Prazdny())
            return;
        pridej(vse, b.zapad, b.jih);
        pridej(vse, b.vychod, b.sever);
    };
    Hrany.reserve(size_t(oblast.Hrany.Pocet()));
    MrizkaHran.Boxy.reserve(size_t(oblast.Hrany.Pocet()));
    for (THrana* h : oblast.Hrany) {
        const TBox b = boxCesty(h);
        pripoj(b);
        Hrany.push_back(h);
        // Pushed for an empty box too: index i must mean the same record in Hrany and in Boxy.
        MrizkaHran.Boxy.push_back(b);
    }
    for (TUzel* u : oblast.Uzly) {
        Uzly.push_back(u);
        pridej(vse, u->X, u->Y);
    }
    // Objects do not widen the grid of the paths and places (one beyond it
    // sits in its edge cells); a region of objects alone has a grid of its
    // objects.
    TBox objekty{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
    Entity.reserve(size_t(oblast.Entity.Pocet()));
    MrizkaEntit.Boxy.reserve(size_t(oblast.Entity.Pocet()));
    for (TEntita* e : oblast.Entity) {
        const TBox b = boxObjektu(e);
        if (!b.Prazdny()) {
            pridej(objekty, b.zapad, b.jih);
            pridej(objekty, b.vychod, b.sever);
        }
        Entity.push_back(e);
        MrizkaEntit.Boxy.push_back(b);
    }
    if (vse.Prazdny())
        vse = objekty;
    // Nothing has a position. Sloupcu stays 0, which the queries answer with an empty result and
    // Navaz refuses to build on.
    if (vse.Prazdny())
        return;
    // About four paths per cell.
    const int strana = std::clamp(int(std::sqrt(Hrany.size() / 4.0)), 1, 512);
    // 10000 paths give sqrt(2500) = 50 columns and 50 rows. Fewer than 16 paths give a single
    // cell, and the limit of 512 is reached at 1048576 paths.
    Sloupcu = Radku = strana;
    Zapad = vse.zapad;
    Jih = vse.jih;
    // The lower bound keeps the divisions by the cell size finite when all positions share one
    // longitude or latitude.
    SirkaBunky = std::max((vse.vychod - vse.zapad) / strana, 1e-9);
    VyskaBunky = std::max((vse.sever - vse.jih) / strana, 1e-9);
    Sestav(MrizkaHran);
    Sestav(MrizkaEntit);

    std::vector<int> bunky(Uzly.size());
    for (size_t i = 0; i < Uzly.size(); ++i)
        bunky[i] = bunkaUzlu(Uzly[i]);
    rozmistiUzly(bunky);
}

// Cells are numbered row by row from the south-west. The clamp is needed even inside the extent:
// with Zapad 10, width 2 and 5 columns, x = 20 on the east edge gives column 5, which becomes 4.
int TMrizkaOblasti::bunkaUzlu(const TUzel* u) const
{
    const int c = std::clamp(int((u->X - Zapad) / SirkaBunky), 0, Sloupcu - 1);
    const int r = std::clamp(int((u->Y - Jih) / VyskaBunky), 0, Radku - 1);
    return r * Sloupcu + c;
}

// A counting sort: `bunky` holds the cell of each place by list index. Cells {1, 0, 1} in a grid
// of two give the starts {0, 1, 3} and IndexyUzlu {1, 0, 2}, so indices ascend within a cell.
void TMrizkaOblasti::rozmistiUzly(const std::vector<int>& bunky)
{
    std::vector<int> mist(size_t(Sloupcu * Radku) + 1, 0);
    for (const int b : bunky)
        ++mist[size_t(b) + 1];
    for (size_t i = 1; i < mist.size(); ++i)
        mist[i] += mist[i - 1];
    // Copied before the loop below, which moves each start in `mist` forward as it fills the cell.
    ZacatkyUzlu = mist;
    IndexyUzlu.resize(bunky.size());
    for (size_t i = 0; i < bunky.size(); ++i)
        IndexyUzlu[size_t(mist[size_t(bunky[i])]++)] = int(i);
}

namespace {

// What changed of one kind: the records removed, and those added or changed.
// The merge below asks for every entry of the lists: a few sorted
// addresses answer that faster than a hash.
template <class T>
struct TZmenyDruhu {
    struct TMnozina {
        std::vector<const T*> prvky;  // sorted
        bool count(const T* p) const { return std::binary_search(prvky.begin(), prvky.end(), p); }
        void insert(const T* p)
        {
            const auto it = std::lower_bound(prvky.begin(), prvky.end(), p);
            if (it == prvky.end() || *it != p)
                prvky.insert(it, p);
        }
    };
    TMnozina odebrane, zmenene;
    explicit TZmenyDruhu(const std::vector<TZmenaZaznamu<T>>& zmeny)
    {
        for (const TZmenaZaznamu<T>& z : zmeny)
            (z.Odebrano() ? odebrane : zmenene).insert(z.Zaznam);
    }
};

// The region's list `seznam` against the old vector `stare`: the old one
// with the removed records taken out and the new ones where the list has
// them. `stary(i, p)` takes the old entry i, `novy(p)` a record added or
// changed. False when the list holds anything else.
template <class T, class Seznam, class Stary, class Novy>
bool sluc(const Seznam& seznam, const std::vector<T*>& stare, const TZmenyDruhu<T>& zmeny, Stary&& stary,
          Novy&& novy)
{
    // The cursor in `stare` only moves forward, so a reordered list is refused. With old {A, B,
    // C}, B removed and D added, the list {A, C, D} calls stary(0, A), skips B, calls stary(2, C)
    // and novy(D), and ends with j = 3.
    size_t j = 0;
    // Runs before the comparison, so an address that is both removed and changed loses its old
    // entry and is taken as new.
    const auto preskoc = [&] {
        while (j < stare.size() && zmeny.odebrane.count(stare[j]))
            ++j;
    };
    for (T* p : seznam) {
        preskoc();
        if (j < stare.size() && stare[j] == p) {
            if (zmeny.zmenene.count(p))
                novy(p);
            else
                stary(j, p);
            // A changed record uses up its old entry as well; one that is only added leaves the
            // cursor where it is.
            ++j;
        } else if (zmeny.zmenene.count(p)) {
            novy(p);
        } else {
            // The callbacks may have appended records by now, so the caller has to drop what it
            // was filling.
            return false;
        }
    }
    preskoc();
    // An old entry left over is missing from the list without being recorded as removed.
    return j == stare.size();
}

}  // namespace

std::shared_ptr<const TMrizkaOblasti> TMrizkaOblasti::Navaz(const TMrizkaOblasti& stara, const TOblast& oblast)
{
    std::vector<TZmenaZaznamu<TUzel>> mista;
    std::vector<TZmenaZaznamu<THrana>> cesty;
    std::vector<TZmenaZaznamu<TEntita>> objekty;
    // The order of the tests matters: ZmenyOd fills the three lists before their sizes are added
    // up. With 8000 old paths, up to 1016 changes are carried over; beyond that the grid is built
    // anew.
    if (stara.Oblast != &oblast || stara.Sloupcu == 0 || !oblast.ZmenyOd(stara.Revize, mista, cesty, objekty) ||
        mista.size() + cesty.size() + objekty.size() > stara.Hrany.size() / 8 + 16)
        return nullptr;
    // The default constructor is private, out of reach of std::make_shared.
    std::shared_ptr<TMrizkaOblasti> m(new TMrizkaOblasti);
    m->Oblast = &oblast;
    m->Revize = oblast.Revize();
    // The geometry is taken over exactly, since the old cell numbers of unchanged places are
    // reused below.
    m->Zapad = stara.Zapad;
    m->Jih = stara.Jih;
    m->SirkaBunky = stara.SirkaBunky;
    m->VyskaBunky = stara.VyskaBunky;
    m->Sloupcu = stara.Sloupcu;
    m->Radku = stara.Radku;
    const double vychod = m->Zapad + m->SirkaBunky * m->Sloupcu, sever = m->Jih + m->VyskaBunky * m->Radku;

    // A path's box follows its ends: the paths of a changed place change too.
    TZmenyDruhu<THrana> zmenyCest(cesty);
    for (const TZmenaZaznamu<TUzel>& z : mista)
        if (!z.Odebrano())
            for (const THrana* h : z.Zaznam->HranyUzlu)
                if (h && !zmenyCest.odebrane.count(h))
                    zmenyCest.zmenene.insert(h);
    m->Hrany.reserve(size_t(oblast.Hrany.Pocet()));
    m->MrizkaHran.Boxy.reserve(size_t(oblast.Hrany.Pocet()));
    // `i` is the old index and push_back gives the new one, so a kept box follows its record when
    // earlier ones are removed or added.
    if (!sluc(
            oblast.Hrany, stara.Hrany, zmenyCest,
            [&](size_t i, THrana* h) {
                m->Hrany.push_back(h);
                m->MrizkaHran.Boxy.push_back(stara.MrizkaHran.Boxy[i]);
            },
            [&](THrana* h) {
                m->Hrany.push_back(h);
                m->MrizkaHran.Boxy.push_back(boxCesty(h));
            }))
        return nullptr;

    // A place's cell is where its position falls; one that left the cells
    // would sit in an edge cell that a view beyond the grid never reads.
    const TZmenyDruhu<TUzel> zmenyMist(mista);
    // Turns the old layout back into a cell for each place: starts {0, 1, 3} with indices {1, 0,
    // 2} give cells {1, 0, 1}. Unchanged places then need no new calculation.
    std::vector<int> bunkyStarych(stara.Uzly.size());
    for (size_t b = 0; b + 1 < stara.ZacatkyUzlu.size(); ++b)
        for (int k = stara.ZacatkyUzlu[b]; k < stara.ZacatkyUzlu[b + 1]; ++k)
            bunkyStarych[size_t(stara.IndexyUzlu[size_t(k)])] = int(b);
    std::vector<int> bunky;
    bunky.reserve(size_t(oblast.Uzly.Pocet()));
    m->Uzly.reserve(size_t(oblast.Uzly.Pocet()));
    bool venku = false;
    if (!sluc(
            oblast.Uzly, stara.Uzly, zmenyMist,
            [&](size_t i, TUzel* u) {
                m->Uzly.push_back(u);
                bunky.push_back(bunkyStarych[i]);
            },
            [&](TUzel* u) {
                // Written as a negation so that a NaN coordinate counts as outside too. One such
                // place refuses the whole grid after the merge.
                venku |= !(u->X >= m->Zapad && u->X <= vychod && u->Y >= m->Jih && u->Y <= sever);
                m->Uzly.push_back(u);
                bunky.push_back(m->bunkaUzlu(u));
            }) ||
        venku)
        return nullptr;

    // Objects and paths beyond the cells do not refuse the grid: Bunky puts them in edge cells,
    // which Najdi reads for views out there.
    const TZmenyDruhu<TEntita> zmenyObjektu(objekty);
    m->Entity.reserve(size_t(oblast.Entity.Pocet()));
    m->MrizkaEntit.Boxy.reserve(size_t(oblast.Entity.Pocet()));
    if (!sluc(
            oblast.Entity, stara.Entity, zmenyObjektu,
            [&](size_t i, TEntita* e) {
                m->Entity.push_back(e);
                m->MrizkaEntit.Boxy.push_back(stara.MrizkaEntit.Boxy[i]);
            },
            [&](TEntita* e) {
                m->Entity.push_back(e);
                m->MrizkaEntit.Boxy.push_back(boxObjektu(e));
            }))
        return nullptr;

    m->Sestav(m->MrizkaHran);
    m->Sestav(m->MrizkaEntit);
    m->rozmistiUzly(bunky);
    return m;
}

// The inclusive range of cells a box covers; the box must not be empty. Clamping comes before the
// conversion to int, so a far coordinate cannot overflow it. With Zapad 0, width 1 and 4 columns,
// a box from 2.5 to 9 covers columns 2 to 3.
void TMrizkaOblasti::Bunky(const TBox& b, int& c0, int& c1, int& r0, int& r1) const
{
    const auto sloupec = [&](double x) { return int(std::clamp((x - Zapad) / SirkaBunky, 0.0, double(Sloupcu - 1))); };
    const auto radek = [&](double y) { return int(std::clamp((y - Jih) / VyskaBunky, 0.0, double(Radku - 1))); };
    c0 = sloupec(b.zapad);
    c1 = sloupec(b.vychod);
    r0 = radek(b.jih);
    r1 = radek(b.sever);
}

// The same counting sort as for places, except that a box counts once in each cell it covers.
// Zapad, Jih, the cell sizes and the counts of columns and rows must be set before the call.
void TMrizkaOblasti::Sestav(TMrizka& m) const
{
    // Each box's cells are worked out once for both passes.
    struct TBunky {
        int c0, c1, r0, r1;
    };
    std::vector<TBunky> bunky(m.Boxy.size());
    std::vector<int> pocty(size_t(Sloupcu * Radku) + 1, 0);
    for (size_t i = 0; i < m.Boxy.size(); ++i) {
        TBunky& b = bunky[i];
        if (m.Boxy[i].Prazdny()) {
            // A range that ends before it starts: the loops of both passes skip it, and the second
            // pass has no other test for empty boxes.
            b = {0, -1, 0, -1};
            continue;
        }
        Bunky(m.Boxy[i], b.c0, b.c1, b.r0, b.r1);
        for (int r = b.r0; r <= b.r1; ++r)
            for (int c = b.c0; c <= b.c1; ++c)
                ++pocty[size_t(r * Sloupcu + c + 1)];
    }
    for (size_t i = 1; i < pocty.size(); ++i)
        pocty[i] += pocty[i - 1];
    // Kept before the second pass turns `pocty` into write positions.
    m.Zacatky = pocty;
    // The total of listings, not of boxes: a box over 2 by 3 cells takes six entries.
    m.Prvky.resize(size_t(pocty.back()));
    for (size_t i = 0; i < m.Boxy.size(); ++i) {
        const TBunky& b = bunky[i];
        for (int r = b.r0; r <= b.r1; ++r)
            for (int c = b.c0; c <= b.c1; ++c)
                m.Prvky[size_t(pocty[size_t(r * Sloupcu + c)]++)] = int(i);
    }
}

void TMrizkaOblasti::NajdiUzly(double zapad, double jih, double vychod, double sever,
                                  std::vector<int>& vysledek) const
{
    vysledek.clear();
    // The negated comparisons turn away NaN bounds as well as reversed ones.
    if (Sloupcu == 0 || !(zapad <= vychod) || !(jih <= sever))
        return;
    // The range reaches one step past each edge so that a box wholly beyond reads nothing: three
    // cells to the west both sides give -1, so c0 = 0 and c1 = -1 and the loop does not run.
    const auto sloupec = [&](double x) { return int(std::clamp((x - Zapad) / SirkaBunky, -1.0, double(Sloupcu))); };
    const auto radek = [&](double y) { return int(std::clamp((y - Jih) / VyskaBunky, -1.0, double(Radku))); };
    const int c0 = std::max(sloupec(zapad), 0), c1 = std::min(sloupec(vychod), Sloupcu - 1);
    const int r0 = std::max(radek(jih), 0), r1 = std::min(radek(sever), Radku - 1);
    // Every cell: every place, already in list order.
    if (c0 == 0 && r0 == 0 && c1 == Sloupcu - 1 && r1 == Radku - 1) {
        vysledek.resize(Uzly.size());
        for (size_t i = 0; i < vysledek.size(); ++i)
            vysledek[i] = int(i);
        return;
    }
    // A place is listed in one cell only, so no marks against duplicates are needed.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const size_t b = size_t(r * Sloupcu + c);
            for (int k = ZacatkyUzlu[b]; k < ZacatkyUzlu[b + 1]; ++k)
                vysledek.push_back(IndexyUzlu[size_t(k)]);
        }
    // The walk goes cell by cell, which mixes up the list order.
    Serad(vysledek, Uzly.size());
}


// Any change of revision ends the grid's validity, even one that moved nothing.
bool TMrizkaOblasti::Plati(const TOblast* oblast) const
{
    return oblast == Oblast && oblast && oblast->Revize() == Revize;
}


void TMrizkaOblasti::Najdi(const TMrizka& m, double zapad, double jih, double vychod, double sever,
                           std::vector<int>& vysledek) const
{
    vysledek.clear();
    if (Sloupcu == 0 || !(zapad <= vychod) || !(jih <= sever))
        return;
    const auto sloupec = [&](double x) { return int(std::clamp((x - Zapad) / SirkaBunky, -1.0, double(Sloupcu))); };
    const auto radek = [&](double y) { return int(std::clamp((y - Jih) / VyskaBunky, -1.0, double(Radku))); };
    // Boxes beyond the grid sit in its edge cells, which a box beyond it
    // therefore reads too.
    const int c0 = std::clamp(sloupec(zapad), 0, Sloupcu - 1), c1 = std::clamp(sloupec(vychod), 0, Sloupcu - 1);
    const int r0 = std::clamp(radek(jih), 0, Radku - 1), r1 = std::clamp(radek(sever), 0, Radku - 1);
    // Separate marks let searches for paths and for objects alternate without resetting each
    // other's.
    TZnacky& z = znackyMrizek[&m == &MrizkaHran ? 0 : 1];
    if (z.mrizka != &m || z.znacky.size() != m.Boxy.size()) {
        z.mrizka = &m;
        z.znacky.assign(m.Boxy.size(), 0);
        z.znacka = 0;
    }
    // A new number makes all earlier marks stale without clearing them. When the counter wraps to
    // 0, marks from long ago could match again, so they are wiped and counting restarts at 1, as 0
    // means never met.
    if (++z.znacka == 0) {
        std::fill(z.znacky.begin(), z.znacky.end(), 0);
        z.znacka = 1;
    }
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const int b = r * Sloupcu + c;
            for (int k = m.Zacatky[size_t(b)]; k < m.Zacatky[size_t(b) + 1]; ++k) {
                const int i = m.Prvky[size_t(k)];
                // A box over several cells comes up once per cell. It is marked before the test
                // below, so a rejected one is not tested again either.
                if (z.znacky[size_t(i)] == z.znacka)
                    continue;
                z.znacky[size_t(i)] = z.znacka;
                const TBox& bx = m.Boxy[size_t(i)];
                // Sharing a cell does not mean meeting, so the boxes themselves are compared.
                // Touching counts: a box ending at 1 meets a view starting at 1.
                if (bx.vychod >= zapad && bx.zapad <= vychod && bx.sever >= jih && bx.jih <= sever)
                    vysledek.push_back(i);
            }
        }
    Serad(vysledek, m.Boxy.size());
}


// The lock is held while the grid is made, so views asking at the same time wait and get the same
// one. A caller's pointer keeps a replaced grid alive until it is released.
std::shared_ptr<const TMrizkaOblasti> TOblast::Mrizka() const
{
    std::lock_guard<std::mutex> zamek(mrizkaZamek_);
    if (!mrizka_ || !mrizka_->Plati(this)) {
        // The old grid is only read here, and stays in place until its successor is complete.
        std::shared_ptr<const TMrizkaOblasti> navazana = mrizka_ ? TMrizkaOblasti::Navaz(*mrizka_, *this) : nullptr;
        mrizka_ = navazana ? std::move(navazana) : std::make_shared<const TMrizkaOblasti>(*this);
    }
    return mrizka_;
}
