// The screen caches that a draw fills and the hit tests that read them, the
// label registry and the seam chains.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>
#include <vector>

#include <QPolygonF>

#include "model/THrana.h"
#include "model/TSvy.h"
#include "model/TUzel.h"
#include "regions/MrizkaOblasti.h"
#include "map/TMapa.h"
#include "model/TEntita.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaUzly.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"

namespace {

// The borders are excluded: with x = 10 and r = 3, 7.5 passes but 7 and 13 do not, and r = 0 lets
// nothing through.
bool VeCtverci(double px, double py, int x, int y, int r)
{
    return x - r < px && px < x + r && y - r < py && py < y + r;
}

double Vzdal(double ax, double ay, int x, int y)
{
    return std::hypot(ax - x, ay - y);
}

// Calls f(x, y) at every `krok` pixels of the segment from its start,
// stepping along its unit vector; returns early when f returns true.
template <class F>
bool Vzorkuj(double x1, double y1, double x2, double y2, double krok, F&& f)
{
    double delka = std::hypot(x2 - x1, y2 - y1);
    // A segment of zero length still gets one sample, at its start, because the loop then runs for
    // t = 0; without this the division below would be by zero.
    if (!(delka > 0))
        delka = 1;
    // With an infinite length the loop below would never reach its end.
    if (!std::isfinite(delka))
        return false;
    const double ux = (x2 - x1) / delka, uy = (y2 - y1) / delka;
    // The far end is not sampled: a length of 12 with a step of 5 gives t = 0, 5 and 10. In a
    // chain of segments the next one starts at that point and covers it. The offsets are cut
    // towards zero, so samples lie whole pixels from the start and never outside the box of the
    // segment, which BlizkoCtverce relies on.
    for (double t = 0; t < delka; t += krok)
        if (f(x1 + std::trunc(ux * t), y1 + std::trunc(uy * t)))
            return true;
    return false;
}

// Whether the segment's box meets the open square of r around (x, y): no
// sample of a segment outside it can pass the square test.
template <class Usek>
bool BlizkoCtverce(const Usek& u, int x, int y, int r)
{
    return std::min(u.x1, u.x2) < x + r && std::max(u.x1, u.x2) > x - r && std::min(u.y1, u.y2) < y + r &&
           std::max(u.y1, u.y2) > y - r;
}

// The hit tests' distances are kept as floats and compared with the
// doubles they are measured in; the first of equal distances wins.
bool Blize(double d, float& nejlepsi)
{
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!(d < nejlepsi))
        return false;
    nejlepsi = float(d);
    return true;
}

// Whether the point, when inside the square of r around (x, y), is nearer
// than the best so far (which it then becomes).
bool BodBlize(double px, double py, int x, int y, int r, float& nejlepsi)
{
    // The square is tested first because Blize writes to `nejlepsi`: a point outside the square
    // must not lower the best distance.
    return VeCtverci(px, py, x, y, r) && Blize(Vzdal(px, py, x, y), nejlepsi);
}

// Whether a sample of the segment within the square of r is nearer than the
// best so far (the nearest of them becomes the best).
template <class Usek>
bool UsekBlize(const Usek& u, int x, int y, int r, float& nejlepsi)
{
    if (!BlizkoCtverce(u, x, y, r))
        return false;
    bool blize = false;
    Vzorkuj(u.x1, u.y1, u.x2, u.y2, 5, [&](double sx, double sy) {
        if (BodBlize(sx, sy, x, y, r, nejlepsi))
            blize = true;
        // Returning false keeps the sampling going, since a later sample may be nearer still.
        // `blize` stays true once any sample has improved the best.
        return false;
    });
    return blize;
}

// The object of the record that `blize` finds nearest: blize(record, best)
// tells whether the record beats the best distance so far and lowers it.
template <class Zaznamy, class Blize, class Objekt>
auto NejblizsiZaznam(const Zaznamy& zaznamy, Blize&& blize, Objekt&& objekt)
    -> decltype(objekt(*std::begin(zaznamy)))
{
    // Stays null when no record is accepted, so `objekt` has to return a pointer. `blize` must
    // return true exactly when it lowered the best distance; otherwise the result and the distance
    // would belong to different records.
    decltype(objekt(*std::begin(zaznamy))) vysledek = nullptr;
    float nejlepsi = FLT_MAX;
    for (const auto& z : zaznamy)
        if (blize(z, nejlepsi))
            vysledek = objekt(z);
    return vysledek;
}

// Unlike UsekBlize this only asks whether there is a hit, so it can stop at the first sample
// inside the square.
template <class Usek>
bool ZasahujeCtverec(const Usek& u, int x, int y, int r)
{
    if (!BlizkoCtverce(u, x, y, r))
        return false;
    return Vzorkuj(u.x1, u.y1, u.x2, u.y2, 5,
                   [&](double sx, double sy) { return VeCtverci(sx, sy, x, y, r); });
}

}  // namespace

// Each end gets a bit for every side of the window it lies beyond, and the segment is refused only
// when both ends share one. For a window of 0 to 10 on both axes, (-5, 2) and (-1, 20) get 8 and
// 10, share 8 and are refused. The test is coarse: (-5, 8) to (5, 18) gets 8 and 2 and passes,
// although it runs past the corner. Ends on the border count as inside.
bool UsekZasahujeDoOkna(double x1, double y1, double x2, double y2, double xmin, double ymin, double xmax,
                        double ymax)
{
    const auto kod = [&](double x, double y) {
        int k = x < xmin ? 8 : x > xmax ? 4 : 0;
        k += y > ymax ? 2 : y < ymin ? 1 : 0;
        return k;
    };
    return (kod(x1, y1) & kod(x2, y2)) == 0;
}

// --- cache maintenance --------------------------------------------------------

TMapa::TOkrajHran TMapa::OkrajHran() const
{
    // Pixels per degree, so dividing by them turns pixels into degrees: 800 pixels at 400 per
    // degree span 2 degrees. Latitude falls down the picture, which is why the south edge is found
    // by subtracting.
    const double px = BoduNaStupenX, py = BoduNaStupenY;
    TOkrajHran o;
    o.zapad = LevaDelka;
    o.vychod = LevaDelka + VystupPravy / px;
    o.sever = HorniSirka;
    o.jih = HorniSirka - VystupDolni / py;
    // The path layers draw also what lies just beyond the picture: a wide
    // path or its marking slots reach into it from there.
    const double mx = OkrajKresby / px, my = OkrajKresby / py;
    o.zapadM = o.zapad - mx;
    o.vychodM = o.vychod + mx;
    o.jihM = o.jih - my;
    o.severM = o.sever + my;
    return o;
}

namespace {

// The route's path ids, sorted: its paths are drawn at every level.
std::vector<int> IdTrasy(const TTrasa* trasa)
{
    std::vector<int> id;
    if (trasa)
        for (const THrana* h : *trasa->Hrany)
            if (h)
                id.push_back(h->ID);
    // CestaNaUrovni looks ids up with a binary search, which needs this order.
    std::sort(id.begin(), id.end());
    return id;
}

// A path is shown when its type reaches the level L or it belongs to the route, but types from 9
// up need L <= 3 in either case. At L = 5 a path of type 4 shows only on the route, and one of
// type 9 not even there.
bool CestaNaUrovni(const THrana* h, int L, const std::vector<int>& idTrasy)
{
    const int typ = h->TypCesty;
    const bool vTrase = !idTrasy.empty() && std::binary_search(idTrasy.begin(), idTrasy.end(), h->ID);
    return (typ >= L || vTrase) && (typ < 9 || L <= 3);
}

// f(piece, x0, y0, x1, y1) for the pieces of the path's shape in degrees.
template <class F>
void ProUsekyTvaru(const THrana* h, F&& f)
{
    const TBody* tvar = h->BodyTvaru.get();
    // A path with n shape points has n + 1 pieces: piece 0 starts at Uzel1 and piece n ends at
    // Uzel2. With two points the pieces are 0, 1 and 2, and without a shape there is just piece 0,
    // from end to end. Both end places must be set, as they are read without a check.
    const int n = tvar ? tvar->Pocet() : 0;
    double x0 = h->Uzel1->X, y0 = h->Uzel1->Y;
    for (int k = 0; k <= n; ++k) {
        const TBod* b = k < n ? tvar->Bod(k) : nullptr;
        const double x1 = b ? b->X : h->Uzel2->X, y1 = b ? b->Y : h->Uzel2->Y;
        f(k, x0, y0, x1, y1);
        x0 = x1;
        y0 = y1;
    }
}

}  // namespace

// Fills three lists from scratch. hranyKresby_ takes the pieces that reach the widened margin,
// stupneKresby_ holds their degrees at the same positions, and HranyMapy takes those that reach
// the picture itself. klicHran_ is not set here, yet PosunHranyMapy compares the view with it
// before it reuses these lists.
void TMapa::SestavHranyMapy(int L, const TTrasa* trasa)
{
    HranyMapy.clear();
    hranyKresby_.clear();
    stupneKresby_.clear();
    if (!Oblast)
        return;
    // Kept so that PosunHranyMapy can tell whether the region still has the same grid; the path
    // indices stored below mean something only in that one.
    index_ = Oblast->Mrizka();
    const TOkrajHran o = OkrajHran();
    // PosunHranyMapy needs the margin these lists were built for, to work out which strips a move
    // has uncovered.
    okrajHran_ = o;
    const std::vector<int> idTrasy = IdTrasy(trasa);

    static thread_local std::vector<int> kandidati;
    index_->Najdi(o.zapadM, o.jihM, o.vychodM, o.severM, kandidati);
    for (int i : kandidati) {
        THrana* h = index_->Hrany[size_t(i)];
        if (!CestaNaUrovni(h, L, idTrasy))
            continue;
        ProUsekyTvaru(h, [&](int k, double x0, double y0, double x1, double y1) {
            // The test is made for each piece and in degrees. PosunHranyMapy repeats it with the
            // same function, so a moved cache and a new build agree on which pieces belong.
            if (UsekZasahujeDoOkna(x0, y0, x1, y1, o.zapadM, o.jihM, o.vychodM, o.severM)) {
                const THranaMapy u{ObrazY(y0), ObrazY(y1), ObrazX(x0), ObrazX(x1), h, k};
                hranyKresby_.push_back(u);
                // The grid index i goes with the degrees because PosunHranyMapy merges old and new
                // pieces by it.
                stupneKresby_.push_back({x0, y0, x1, y1, i});
                if (UsekZasahujeDoOkna(x0, y0, x1, y1, o.zapad, o.jih, o.vychod, o.sever))
                    HranyMapy.push_back(u);
            }
        });
    }
}

// Updates the lists after a move by dx, dy pixels instead of building them again. The view must
// already be at its new place, since OkrajHran and the ObrazX and ObrazY calls below work from it.
// When the cache does not suit the view the method returns with nothing changed, klicHran_
// included.
void TMapa::PosunHranyMapy(int dx, int dy, const TTrasa* trasa)
{
    // The cache of the view before the move, built for what the view
    // shows now apart from its place.
    TKlicPohledu k = KlicPohledu(trasa);
    // The old position is copied into the key so that the comparison below ignores the move itself
    // and fails only when something else differs.
    k.levo = klicHran_.levo;
    k.nahore = klicHran_.nahore;
    k.uroven = UrovenDetailu;
    // The order matters: pieces in HranyMapy mean that a region was there when they were built,
    // and only after that check is Oblast read. The sizes must agree because the two margin lists
    // are walked with one index.
    if (HranyMapy.empty() || !index_ || index_ != Oblast->Mrizka() || !(k == klicHran_) ||
        stupneKresby_.size() != hranyKresby_.size())
        return;
    const TOkrajHran o = OkrajHran();
    const TOkrajHran& a = okrajHran_;
    const auto vOkraji = [&](const TStupneUseku& s) {
        return UsekZasahujeDoOkna(s.x0, s.y0, s.x1, s.y1, o.zapadM, o.jihM, o.vychodM, o.severM);
    };
    // What stays in the margin moved with the picture: whole pixels, so
    // its positions are what the moved view gives them to the last bit.
    // (Kept in place; the scratch lists live from move to move, as freeing
    // lists of this size at every move costs the allocator more than the
    // copying.)
    size_t zustava = 0;
    for (size_t i = 0; i < hranyKresby_.size(); ++i)
        if (vOkraji(stupneKresby_[i])) {
            // `zustava` never runs ahead of i, so no record is overwritten before it has been
            // read, and the order that the merge below needs is kept.
            THranaMapy& u = hranyKresby_[zustava];
            u = hranyKresby_[i];
            u.x1 += dx;
            u.x2 += dx;
            u.y1 += dy;
            u.y2 += dy;
            stupneKresby_[zustava++] = stupneKresby_[i];
        }
    hranyKresby_.resize(zustava);
    stupneKresby_.resize(zustava);
    static thread_local THranyMapy nove, slite;
    static thread_local std::vector<TStupneUseku> noveS, sliteS;
    nove.clear();
    noveS.clear();
    // What entered it: pieces of the paths whose boxes reach the margin's
    // parts beyond the old one, that reach the margin and did not reach the
    // old one.
    static thread_local std::vector<int> kandidati, dalsi;
    kandidati.clear();
    const auto najdi = [&](double z, double j, double v, double s) {
        // A strip with no width or height of its own is skipped. If the margin was 10 to 12
        // degrees of longitude and is now 11 to 13, the east call searches 12 to 13, while the
        // west one would run from 11 to 10 and does nothing.
        if (z <= v && j <= s) {
            index_->Najdi(z, j, v, s, dalsi);
            kandidati.insert(kandidati.end(), dalsi.begin(), dalsi.end());
        }
    };
    najdi(std::max(o.zapadM, a.vychodM), o.jihM, o.vychodM, o.severM);
    najdi(o.zapadM, o.jihM, std::min(o.vychodM, a.zapadM), o.severM);
    najdi(o.zapadM, std::max(o.jihM, a.severM), o.vychodM, o.severM);
    najdi(o.zapadM, o.jihM, o.vychodM, std::min(o.severM, a.jihM));
    // The strips share corners and a long path may reach several of them, so indices can repeat; a
    // repeated one would add its pieces twice. Sorting also gives the grid order that the merge
    // expects.
    std::sort(kandidati.begin(), kandidati.end());
    kandidati.erase(std::unique(kandidati.begin(), kandidati.end()), kandidati.end());
    const std::vector<int> idTrasy = IdTrasy(trasa);
    for (int i : kandidati) {
        THrana* h = index_->Hrany[size_t(i)];
        if (!CestaNaUrovni(h, UrovenDetailu, idTrasy))
            continue;
        ProUsekyTvaru(h, [&](int k, double x0, double y0, double x1, double y1) {
            // Pieces that reached the old margin are already among those kept above if they still
            // reach the new one. Testing both margins therefore adds each piece once and leaves no
            // gap.
            if (UsekZasahujeDoOkna(x0, y0, x1, y1, o.zapadM, o.jihM, o.vychodM, o.severM) &&
                !UsekZasahujeDoOkna(x0, y0, x1, y1, a.zapadM, a.jihM, a.vychodM, a.severM)) {
                // These positions come from the view as it is now, so dx and dy are not added to
                // them.
                nove.push_back({ObrazY(y0), ObrazY(y1), ObrazX(x0), ObrazX(x1), h, k});
                noveS.push_back({x0, y0, x1, y1, i});
            }
        });
    }
    // Both in the order a new build gives: by the path's place in the grid,
    // then along its shape.
    if (!nove.empty()) {
        slite.resize(zustava + nove.size());
        sliteS.resize(slite.size());
        size_t i = 0, j = 0;
        for (size_t m = 0; m < slite.size(); ++m) {
            // An ordinary merge of two sorted lists by pairs of path index and piece. Old (4, 0),
            // (7, 1) and new (4, 1), (5, 0) give (4, 0), (4, 1), (5, 0), (7, 1). The checks for an
            // exhausted list come first, so neither is read past its end.
            const bool zeStarych = j == nove.size() ||
                                   (i < zustava && std::pair(stupneKresby_[i].index, hranyKresby_[i].Usek) <
                                                       std::pair(noveS[j].index, nove[j].Usek));
            slite[m] = zeStarych ? hranyKresby_[i] : nove[j];
            // The indices advance only here, after the line above has used them for the matching
            // record; swapping the two lines would pair pieces with the wrong degrees.
            sliteS[m] = zeStarych ? stupneKresby_[i++] : noveS[j++];
        }
        // The swap leaves the former storage in the scratch lists, where the next move reuses it.
        std::swap(hranyKresby_, slite);
        std::swap(stupneKresby_, sliteS);
    }
    // Made again from the margin list, because a piece can enter or leave the picture while
    // staying in the margin.
    HranyMapy.clear();
    for (size_t m = 0; m < hranyKresby_.size(); ++m) {
        const TStupneUseku& s = stupneKresby_[m];
        if (UsekZasahujeDoOkna(s.x0, s.y0, s.x1, s.y1, o.zapad, o.jih, o.vychod, o.sever))
            HranyMapy.push_back(hranyKresby_[m]);
    }
    // The margin and the key now describe the moved lists, so the next move can start from them.
    okrajHran_ = o;
    klicHran_ = KlicPohledu(trasa);
    klicHran_.uroven = UrovenDetailu;
}

void TMapa::SestavUzlyMapy()
{
    UzlyMapy.clear();
    if (!Oblast)
        return;
    index_ = Oblast->Mrizka();
    // Only places of the cells the view meets can lie inside it; the pixel
    // test below decides.
    const double okraj = 2;
    static thread_local std::vector<int> kandidati;
    index_->NajdiUzly(LevaDelka - okraj / BoduNaStupenX, HorniSirka - (VystupDolni + okraj) / BoduNaStupenY,
                      LevaDelka + (VystupPravy + okraj) / BoduNaStupenX, HorniSirka + okraj / BoduNaStupenY,
                      kandidati);
    for (int i : kandidati) {
        TUzel* u = index_->Uzly[size_t(i)];
        // A place with no paths is left out only if JeZvlastniDruh also holds; other places
        // without paths stay, and NajdiUzel decides about them by its flag.
        if (u->PocetHran() == 0 && u->JeZvlastniDruh())
            continue;
        // Cutting towards zero turns both 0.9 and -0.5 into 0, and the strict test below refuses
        // 0, so nothing from just beyond the edge slips in.
        const int x = Trunc(ObrazX(u->X) - VystupLevy);
        const int y = Trunc(ObrazY(u->Y) - VystupHorni);
        if (0 < x && x < VystupPravy && 0 < y && y < VystupDolni)
            UzlyMapy.push_back({y, x, u});
    }
}

// Builds one chain of places for each entry of Spoje, taking the places that have a seam with the
// same region number. Entries that match no place get no chain, so positions in Svy need not match
// those in Spoje.
void TMapa::SestavSvy()
{
    Svy.clear();
    if (!Oblast || !Oblast->Spoje)
        return;
    for (const auto& spoj : *Oblast->Spoje) {
        auto retez = std::make_unique<TUkazateleNaUzly>();
        // A border with a western or eastern neighbour runs north to south, so latitude puts the
        // places in order along it; for the other sides it is longitude.
        const bool podleSirky = spoj->Strana == stranaspoje::Zapad || spoj->Strana == stranaspoje::Vychod;
        for (TUzel* u : Oblast->Uzly) {
            if (!u->Svy)
                continue;
            for (int i = 0; i < u->Svy->Pocet(); ++i)
                if (u->Svy->Sev(i)->CisloOblasti == spoj->CisloOblasti) {
                    retez->VlozPodleSouradnice(u, podleSirky);
                    // One match is enough; going on would insert the place again for a second seam
                    // with the same region.
                    break;
                }
        }
        if (retez->Pocet() > 0)
            Svy.push_back(std::move(retez));
    }
}

// --- hit tests ----------------------------------------------------------------

TUzel* TMapa::NajdiUzel(int x, int y, int r, bool sNepojmenovanymi, bool sMistyBezCest,
                        bool vsechnyDulezitosti) const
{
    return NejblizsiZaznam(
        UzlyMapy,
        [&](const TUzelMapy& z, float& nejlepsi) {
            if (!VeCtverci(z.x, z.y, x, y, r))
                return false;
            const TUzel* u = z.Uzel;
            // These conditions come before Blize so that a place the caller does not want cannot
            // lower the best distance and hide a wanted one farther away.
            if ((u->Nazev.empty() && !sNepojmenovanymi) ||
                (u->Dulezitost > MezPiktogramu && !vsechnyDulezitosti) || (u->PocetHran() == 0 && !sMistyBezCest))
                return false;
            return Blize(Vzdal(z.x, z.y, x, y), nejlepsi);
        },
        [](const TUzelMapy& z) { return z.Uzel; });
}

// A path has a record for each of its visible pieces, and whichever is nearest gives the path.
// NajdiUsekHrany tells which piece it was. The result is null when no sample falls within the
// square.
THrana* TMapa::NajdiHranu(int x, int y, int r) const
{
    return NejblizsiZaznam(
        HranyMapy, [&](const THranaMapy& z, float& nejlepsi) { return UsekBlize(z, x, y, r, nejlepsi); },
        [](const THranaMapy& z) { return z.Hrana; });
}

TEntita* TMapa::NajdiEntitu(int x, int y, int r) const
{
    return NejblizsiZaznam(
        EntityMapy,
        [&](const TEntitaMapy& z, float& nejlepsi) {
            if (!z.Entita || z.Entita->TypObjektu != typentity::Linie)
                return false;
            bool blize = false;
            // UsekBlize stands before the `||` on purpose: the other way round, the first hit
            // would stop the remaining outline pieces from being measured.
            for (const TObrysEntityMapy& o : z.Obrys)
                blize = UsekBlize(o, x, y, r, nejlepsi) || blize;
            return blize;
        },
        [](const TEntitaMapy& z) { return z.Entita; });
}

TTrack* TMapa::NajdiStopu(int x, int y, int r) const
{
    return NejblizsiZaznam(
        TracksMapy, [&](const TTrackMapy& z, float& nejlepsi) { return UsekBlize(z, x, y, r, nejlepsi); },
        [](const TTrackMapy& z) { return z.Track; });
}

TWpt* TMapa::NajdiWaypoint(int x, int y, int r) const
{
    return NejblizsiZaznam(
        WptsMapy, [&](const TWptMapy& z, float& nejlepsi) { return BodBlize(z.x, z.y, x, y, r, nejlepsi); },
        [](const TWptMapy& z) { return z.Wpt; });
}

// Works from the degrees of the given shape rather than from a cache filled by a draw, so the
// points are converted to pixels at every call. Indices are searched so that the common search can
// walk them like records.
TBod* TMapa::NajdiBodTvaru(int x, int y, TBody* body, int r) const
{
    if (!body)
        return nullptr;
    std::vector<int> indexy(body->Pocet());
    std::iota(indexy.begin(), indexy.end(), 0);
    return NejblizsiZaznam(
        indexy,
        [&](int i, float& nejlepsi) {
            int bx, by;
            SouradniceNaBod(body->Bod(i)->X, body->Bod(i)->Y, bx, by);
            return BodBlize(bx, by, x, y, r, nejlepsi);
        },
        [&](int i) { return body->Bod(i); });
}

// Places come in the order of the cache, not by distance, and a `maximum` of 0 or less means no
// limit. The limit is checked before each record, so the count cannot exceed it.
std::unique_ptr<TVektorUzlu> TMapa::UzlyVObdelniku(int x, int y, int r, int maximum, bool vsechnyDulezitosti) const
{
    auto v = std::make_unique<TVektorUzlu>();
    for (const TUzelMapy& z : UzlyMapy) {
        if (maximum > 0 && v->Pocet() >= maximum)
            break;
        if (VeCtverci(z.x, z.y, x, y, r) && (vsechnyDulezitosti || z.Uzel->Dulezitost <= MezPiktogramu))
            v->Pridej(z.Uzel);
    }
    return v;
}

std::unique_ptr<TVektorHran> TMapa::HranyVObdelniku(int x, int y, int r, int maximum) const
{
    auto v = std::make_unique<TVektorHran>();
    for (const THranaMapy& z : HranyMapy) {
        if (maximum > 0 && v->Pocet() >= maximum)
            break;
        // A path appears once per visible piece, so it is checked for first; this keeps the result
        // free of repeats and saves the sampling.
        if (!v->Obsahuje(z.Hrana) && ZasahujeCtverec(z, x, y, r))
            v->Pridej(z.Hrana);
    }
    return v;
}

std::unique_ptr<TVektorEntit> TMapa::EntityVObdelniku(int x, int y, int r, int maximum) const
{
    auto v = std::make_unique<TVektorEntit>();
    for (const TEntitaMapy& z : EntityMapy) {
        if (maximum > 0 && v->Pocet() >= maximum)
            break;
        if (!z.Entita || v->Obsahuje(z.Entita))
            continue;
        bool zasah = false;
        // The segment passed here is the diagonal of the square around the point. Its ends lie
        // beyond the same side of the box exactly when the whole square does, so the coarse test
        // becomes an exact overlap of two rectangles. An area is thus hit anywhere in its box,
        // other entities only along their outline.
        if (z.Entita->TypObjektu == typentity::Plocha)
            zasah = UsekZasahujeDoOkna(x - r, y - r, x + r, y + r, z.Levy, z.Horni, z.Pravy, z.Dolni);
        else
            zasah = std::any_of(z.Obrys.begin(), z.Obrys.end(),
                                [&](const TObrysEntityMapy& o) { return ZasahujeCtverec(o, x, y, r); });
        if (zasah)
            v->Pridej(z.Entita);
    }
    return v;
}

std::vector<THlavickaOblasti*> TMapa::OblastiVObdelniku(int x, int y) const
{
    std::vector<THlavickaOblasti*> v;
    for (const TOblastMapy& z : OblastiMapy)
        if (z.Levy < x && x < z.Pravy && z.Horni < y && y < z.Dolni)
            v.push_back(z.Hlavicka);
    return v;
}

// Where several region boxes hold the point, the one with the nearest centre wins. For boxes
// centred at 50 and 55 on the same row, a point at 54 gives the second.
THlavickaOblasti* TMapa::NajdiOblast(int x, int y) const
{
    return NejblizsiZaznam(
        OblastiMapy,
        [&](const TOblastMapy& z, float& nejlepsi) {
            return z.Levy < x && x < z.Pravy && z.Horni < y && y < z.Dolni &&
                   Blize(Vzdal(z.Levy + (z.Pravy - z.Levy) / 2, z.Horni + (z.Dolni - z.Horni) / 2, x, y), nejlepsi);
        },
        [](const TOblastMapy& z) { return z.Hlavicka; });
}

// Pieces are numbered from 0 as in ProUsekyTvaru, so the result can be compared with Usek of the
// cached pieces. There is no radius: some piece is named however far away the point is, and 0 is
// also the answer for a missing path or end place.
int TMapa::NajdiUsekHrany(int x, int y, const THrana* hrana) const
{
    if (!hrana || !hrana->Uzel1 || !hrana->Uzel2)
        return 0;
    const auto bod = [&](double d, double s, double& bx, double& by) {
        bx = ObrazX(d);
        by = ObrazY(s);
    };
    const int n = hrana->BodyTvaru ? hrana->BodyTvaru->Pocet() : 0;
    int vysledek = 0;
    float nejlepsi = FLT_MAX;
    double x0, y0;
    bod(hrana->Uzel1->X, hrana->Uzel1->Y, x0, y0);
    for (int i = 0; i <= n; ++i) {
        const TBod* b = i < n ? hrana->BodyTvaru->Bod(i) : nullptr;
        double x1, y1;
        bod(b ? b->X : hrana->Uzel2->X, b ? b->Y : hrana->Uzel2->Y, x1, y1);
        // Steps of one pixel, finer than in the hit tests, because neighbouring pieces have to be
        // told apart near the point where they meet.
        Vzorkuj(x0, y0, x1, y1, 1, [&](double sx, double sy) {
            if (Blize(Vzdal(sx, sy, x, y), nejlepsi))
                vysledek = i;
            return false;
        });
        x0 = x1;
        y0 = y1;
    }
    return vysledek;
}

// Numbering starts at 1 here, unlike in NajdiUsekHrany: piece i joins points i - 1 and i. An
// outline with fewer than two points also gives 1, so the result alone does not prove that a piece
// exists.
int TMapa::NajdiUsekObrysu(int x, int y, const TEntita* entita) const
{
    if (!entita || !entita->BodyTvaru || entita->BodyTvaru->Pocet() < 2)
        return 1;
    const TBody& body = *entita->BodyTvaru;
    const int pocet = body.Pocet();
    // An area has one more piece, which closes it. With four points, piece 4 joins points 3 and 0
    // through the remainder below, while a line ends with piece 3.
    const int k = entita->TypObjektu == typentity::Plocha ? pocet : pocet - 1;
    int vysledek = 1;
    float nejlepsi = FLT_MAX;
    for (int i = 1; i <= k; ++i) {
        const TBod* a = body.Bod(i - 1);
        const TBod* b = body.Bod(i % pocet);
        const double x0 = ObrazX(a->X), y0 = ObrazY(a->Y);
        const double x1 = ObrazX(b->X), y1 = ObrazY(b->Y);
        Vzorkuj(x0, y0, x1, y1, 1, [&](double sx, double sy) {
            if (Blize(Vzdal(sx, sy, x, y), nejlepsi))
                vysledek = i;
            return false;
        });
    }
    return vysledek;
}

bool TMapa::JeUzelZobrazen(const TUzel* uzel) const
{
    return std::any_of(UzlyMapy.begin(), UzlyMapy.end(), [&](const TUzelMapy& z) { return z.Uzel == uzel; });
}

namespace {

// Intervals overlapping on both axes, borders included: this also catches
// two rectangles that cross without either holding a corner of the other.
bool PrekryvaPopisek(const TEntitaMapy& z, int levy, int horni, int pravy, int dolni)
{
    return levy <= z.Pravy && z.Levy <= pravy && horni <= z.Dolni && z.Horni <= dolni;
}

TEntitaMapy ObdelnikPopisku(int levy, int horni, int pravy, int dolni)
{
    TEntitaMapy z;
    z.Levy = levy;
    z.Horni = horni;
    z.Pravy = pravy;
    z.Dolni = dolni;
    return z;
}

}  // namespace

// Empties the label registry and lays out its grid for the present output size, so it has to run
// again when that size changes.
void TMapa::SmazPopiskyMist()
{
    PopiskyMist.clear();
    TMrizkaPopisku& m = mrizkaPopisku_;
    // Cells of 64 pixels, larger on a large printer page.
    const int sirka = std::max(1, VystupPravy), vyska = std::max(1, VystupDolni);
    // An output of 800 by 600 gets cells of 64 in 13 columns and 10 rows. A width of 12800 raises
    // the cell to 101, which gives 127 columns; the division by 128 keeps either count from
    // passing 128.
    m.bunka = std::max({64, sirka / 128 + 1, vyska / 128 + 1});
    m.sloupcu = sirka / m.bunka + 1;
    m.radku = vyska / m.bunka + 1;
    m.bunky.resize(size_t(m.sloupcu) * size_t(m.radku));
    // Clearing the cells one by one keeps their storage for the next draw.
    for (std::vector<int>& b : m.bunky)
        b.clear();
}

// Calls f with the index of each label filed in the cells the rectangle meets, until f returns
// true. A label lying in several cells can come up more than once, and sharing a cell does not
// mean an overlap, so f has to test the rectangles itself.
template <class F>
bool TMapa::ProPopiskyUObdelniku(double levy, double horni, double pravy, double dolni, F&& f) const
{
    const TMrizkaPopisku& m = mrizkaPopisku_;
    if (m.bunky.empty())
        return false;
    // Positions outside the output fall into the border cells. ZaberMistoPopisku files labels by
    // the same rule, so two that overlap outside the output still share a cell. The limits are
    // applied before the conversion, as a large double would not fit an int.
    const auto bunka = [&](double v, int pocet) {
        const double b = std::floor(v / m.bunka);
        return b < 0 ? 0 : b >= pocet - 1 ? pocet - 1 : int(b);
    };
    const int x0 = bunka(std::min(levy, pravy), m.sloupcu), x1 = bunka(std::max(levy, pravy), m.sloupcu);
    const int y0 = bunka(std::min(horni, dolni), m.radku), y1 = bunka(std::max(horni, dolni), m.radku);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (int i : m.bunky[size_t(y) * size_t(m.sloupcu) + size_t(x)])
                if (f(i))
                    return true;
    return false;
}

// Records the rectangle as taken and returns true, or returns false and changes nothing when
// `overit` is set and it meets an earlier label. Without `overit` it is recorded even over others.
bool TMapa::ZaberMistoPopisku(int levy, int horni, int pravy, int dolni, bool overit)
{
    if (mrizkaPopisku_.bunky.empty()) {
        // Rectangles may be there before the grid is. They are moved aside because SmazPopiskyMist
        // clears the list, then filed again unchecked so that none is lost. The grid has at least
        // one cell by then, so the inner calls do not come back here.
        TEntityMapy drive = std::move(PopiskyMist);
        SmazPopiskyMist();
        for (const TEntitaMapy& z : drive)
            ZaberMistoPopisku(z.Levy, z.Horni, z.Pravy, z.Dolni, false);
    }
    if (overit && ProPopiskyUObdelniku(levy, horni, pravy, dolni, [&](int i) {
            return PrekryvaPopisek(PopiskyMist[size_t(i)], levy, horni, pravy, dolni);
        }))
        return false;
    // The cells refer to labels by position in this list, so removing or reordering single entries
    // would make them point to the wrong rectangles.
    PopiskyMist.push_back(ObdelnikPopisku(levy, horni, pravy, dolni));
    const int index = int(PopiskyMist.size()) - 1;
    TMrizkaPopisku& m = mrizkaPopisku_;
    const auto bunka = [&](int v, int pocet) { return std::clamp(v >= 0 ? v / m.bunka : -1, 0, pocet - 1); };
    // The label goes into every cell it touches; filed under one corner only, it would be missed
    // by a search that meets just its other end.
    for (int y = bunka(std::min(horni, dolni), m.radku); y <= bunka(std::max(horni, dolni), m.radku); ++y)
        for (int x = bunka(std::min(levy, pravy), m.sloupcu); x <= bunka(std::max(levy, pravy), m.sloupcu); ++x)
            m.bunky[size_t(y) * size_t(m.sloupcu) + size_t(x)].push_back(index);
    return true;
}

// Only asks whether the place is free; the caller has to claim it separately. An outline with any
// point outside the output is refused outright.
bool TMapa::MaMistoNazev(const QPolygonF& obrys) const
{
    const QRectF vystup(0, 0, VystupPravy, VystupDolni);
    for (const QPointF& b : obrys)
        if (!vystup.contains(b))
            return false;
    const QRectF obal = obrys.boundingRect();
    return !ProPopiskyUObdelniku(obal.left(), obal.top(), obal.right(), obal.bottom(), [&](int i) {
        const TEntitaMapy& z = PopiskyMist[size_t(i)];
        const QRectF r(QPointF(z.Levy, z.Horni), QPointF(z.Pravy, z.Dolni));
        // The boxes are compared first because that is cheap. The exact test is needed for slanted
        // names, whose box can cover a label that the outline itself does not touch.
        return obal.intersects(r) && obrys.intersects(QPolygonF(r));
    });
}

// Works on the caller's own list without a grid, comparing with each entry in turn. Touching
// counts as overlap: a label ending at 50 refuses one on the same row that starts at 50.
bool TMapa::ZaregistrujObdelnikPopisku(TEntityMapy& registr, int levy, int horni, int pravy, int dolni)
{
    for (const TEntitaMapy& z : registr)
        if (PrekryvaPopisek(z, levy, horni, pravy, dolni))
            return false;
    registr.push_back(ObdelnikPopisku(levy, horni, pravy, dolni));
    return true;
}
