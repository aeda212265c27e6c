/*
 * Turns a set of parameters with a seed into a complete invented region: terrain, places, paths,
 * markings, map objects, media and saved routes. TStavitel does this in a fixed chain of steps,
 * which share the places in m_ and the paths in c_ and refer to them by index. Most steps draw
 * from one random sequence, n_, so an added, removed or reordered draw changes what is drawn after
 * it; some late steps use a sequence of their own to avoid that. Heights come from TTeren, a
 * function of absolute position and terrain seed, so regions with the same terrain seed agree at
 * their border. At the end the working model is converted to the region's own classes, and the
 * routes are made on top of those objects. Two regions joined along a common edge can be built in
 * one call.
 */
#include "Generator.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <queue>
#include <set>
#include <stdexcept>

#include "Media.h"
#include "Nahoda.h"
#include "Nazvy.h"
#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
// Km per degree of latitude, the same figure as Vzdalenost uses.
constexpr double KmNaStupenSirky = 40074.1558891914 / 360;
// The terrain is a function of the absolute position; it is laid on a flat
// grid with this many km per degree of longitude (about 49.5 N).
constexpr double KmNaStupenDelkyTerenu = 72.3;
// Side of the square cells that divide the terrain. A cell holds at most one hill, and both the
// search for summits and the height function number the cells by dividing absolute kilometres by
// this value.
constexpr double BunkaKopcu = 8.0;  // km

// Halves go away from zero, as std::round has it. With three decimals 1.2346 becomes 1234.6, then
// 1235, and the result is 1.235.
double zaokrouhli(double x, int desetinna)
{
    const double f = std::pow(10.0, desetinna);
    return std::round(x * f) / f;
}

// ---------------------------------------------------------------- terrain

struct TKopec {
    // Absolute only in hills that come straight from TTeren. The copies kept in TStavitel::kopce_
    // hold kilometres from the region's south-west corner in the same two fields, so the two kinds
    // must not be mixed.
    double xa, ya;  // absolute km
    double vyska;   // m above the base
    double sigma;   // km
};

// Holds nothing but the seed and four wave phases; hills are not stored but worked out from their
// cell number on request. The same cell gives the same hill whatever was asked before, so the
// summits found for a region are the very hills that Vyska adds up.
class TTeren {
public:
    explicit TTeren(std::uint32_t semeno) : semeno_(semeno)
    {
        // The xor gives the phases a sequence different from that of a generator started with the
        // plain seed, so equal map and terrain seeds do not make the two run in step.
        TNahoda n(semeno ^ 0x7E55u);
        for (double& f : faze_)
            f = n.Realne(0, 2 * Pi);
    }

    // Hashes the cell's two numbers together with the seed and reads the hill off the chain of
    // hashes. No value means that the cell has no hill; if HashRealne spreads evenly over 0 to 1,
    // as its use here assumes, that is about one cell in five.
    std::optional<TKopec> Kopec(long ci, long cj) const
    {
        std::uint64_t h = Promichej(semeno_ * 0x100000001B3ull ^ Promichej(std::uint64_t(ci) * 73856093u ^
                                                                              std::uint64_t(cj) * 19349663u));
        if (HashRealne(h) > 0.8)
            return std::nullopt;
        // Moves the hash on by one step and returns it as a real number. The position, height and
        // width therefore depend on the order of the calls, which the separate statements below
        // keep fixed.
        auto dalsi = [&h] {
            h = Promichej(h);
            return HashRealne(h);
        };
        TKopec k;
        // For values from 0 to 1 the top lies between 0.15 and 0.85 of the cell, at least 1.2 km
        // from its edges. Tops in neighbouring cells are thus at least 2.4 km apart.
        k.xa = (double(ci) + 0.15 + 0.7 * dalsi()) * BunkaKopcu;
        k.ya = (double(cj) + 0.15 + 0.7 * dalsi()) * BunkaKopcu;
        k.vyska = 140 + 340 * dalsi();
        k.sigma = 1.3 + 1.6 * dalsi();
        return k;
    }

    // The height is a base of 320 m with two gentle wave patterns, plus a bell-shaped hill for
    // each occupied cell nearby, limited to 200 to 900 m. It depends only on position and seed,
    // not on the region being built.
    double Vyska(double lon, double lat) const
    {
        const double xa = lon * KmNaStupenDelkyTerenu, ya = lat * KmNaStupenSirky;
        double v = 320 + 85 * std::sin(xa / 9.1 + faze_[0]) * std::cos(ya / 7.3 + faze_[1]) +
                   30 * std::sin(xa / 3.3 + faze_[2]) * std::sin(ya / 4.1 + faze_[3]);
        const long ci = long(std::floor(xa / BunkaKopcu)), cj = long(std::floor(ya / BunkaKopcu));
        // Two cells each way are enough. A hill in the third cell is at least 16 + 1.2 = 17.2 km
        // away, almost six times the largest sigma of 2.9 km, and would add about 0.00001 m.
        // Leaving it out makes no visible step where a cell begins.
        for (long i = ci - 2; i <= ci + 2; ++i)
            for (long j = cj - 2; j <= cj + 2; ++j)
                if (auto k = Kopec(i, j)) {
                    const double dx = xa - k->xa, dy = ya - k->ya;
                    v += k->vyska * std::exp(-(dx * dx + dy * dy) / (2 * k->sigma * k->sigma));
                }
        return std::clamp(v, 200.0, 900.0);
    }

private:
    std::uint32_t semeno_;
    double faze_[4] = {};
};

// ---------------------------------------------------------------- model

struct TMisto {
    // All planning is done in these flat kilometres. For grid places the degrees follow only in
    // vrcholy, once the summits have been moved; places of the shared edge bring their degrees
    // along and get x and y from them.
    double x = 0, y = 0;      // km from the south-west corner
    double lon = 0, lat = 0;  // degrees, as written
    double vyska = 0;
    int typ = 0;
    std::string nazev;
    std::string poznamka;
    std::string certifikace;
    int dulezitost = 5;
    bool obec = false;
    bool vrchol = false;
    bool zobrazVysku = false;
    int id = 0;
    int bunka = -1;  // grid cell, -1 for a place of the shared edge
    int cisloZnamky = 0;  // a tourist stamp's number, kept in place of the height
    int idSouseda = -1;
    // Indices into c_ of the paths that end here. Whoever adds a path must enter it at both of its
    // ends, because the searches move through the network by these lists alone.
    std::vector<int> hrany;
    std::vector<int> media;  // indices into the media items
};

// A path can be used in both directions, but its ends are not interchangeable: the shape and
// profile points run from a to b, and the region's object gets a as its first place.
struct TCesta {
    int a = 0, b = 0;  // place indices
    int typ = -1;      // -1 until chosen
    int specialni = 0;
    // Inner bends only. The two end places are not repeated here, so an empty list means a
    // straight path.
    std::vector<std::pair<double, double>> tvar;    // lon, lat
    // One entry for each bend, with the distance from a; empty where profil skips the path.
    std::vector<std::pair<double, double>> profil;  // km, m
    double delka = 0;   // km along the shape
    double primka = 0;  // km end to end
    std::vector<int> pesi, cyklo, lyze;
    std::vector<std::string> cisla;
    std::string nazev, poznamka;
    int casTam = 0, casZpet = 0;
    // The road kinds form an unbroken range in which a higher number is a greater road. The
    // raising of roads in silnice compares the numbers and depends on that order.
    bool silnice() const { return typ >= 4 && typ <= 8; }
};

// As objekty uses it, typ 0 is an area, 1 a line and 2 a label, and druh is numbered separately
// within each typ.
struct TObjekt {
    int typ = 0, druh = 0, zobrazeni = 0;
    std::string nazev, poznamka;
    std::vector<std::pair<double, double>> body;
};

// bajty is the whole content of the file. In sestav the contents are joined into one stream, and
// each item keeps only its offset and size there.
struct TMedium {
    int druh = 0;
    std::string nazev, poznamka, bajty;
};

// The display mode that objekt uses when its caller passes 0, so 0 itself cannot be asked for.
// Area kind 3 gives 2, area kind 0 gives 1, and lines and labels give 3.
int vychoziZobrazeni(int typ, int druh)
{
    if (typ == 0)
        return (druh == 3 || druh == 4 || druh == 16 || druh == 20 || druh == 21) ? 2 : 1;
    return 3;
}

// Keeps each code once, in the order of first arrival. That order is kept when the codes are
// copied to the region, so the marking laid first stays first.
void pridejKod(std::vector<int>& kody, int kod)
{
    if (std::find(kody.begin(), kody.end(), kod) == kody.end())
        kody.push_back(kod);
}

// 42 with four digits gives 0042. A number that already has more digits is left whole, not cut.
std::string nulyZleva(int cislo, int cifer)
{
    std::string s = std::to_string(cislo);
    while (int(s.size()) < cifer)
        s.insert(s.begin(), '0');
    return s;
}

// Diacritics go first because the loop works on bytes: a letter that kept its accent would take
// two bytes in UTF-8 and leave two underscores. A plain name such as Hrad Cap with .jpg becomes
// hrad_cap.jpg. Two places of the same name get the same file name.
std::string nazevSouboru(const std::string& nazev, const char* pripona)
{
    std::string s = QString::fromStdString(OdstranDiakritiku(nazev)).toLower().toStdString();
    for (char& c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            c = '_';
    return s + pripona;
}

// ---------------------------------------------------------------- builder

class TStavitel {
public:
    // Only a reference to the parameters is kept, so they must outlive the builder. nazvy_ is
    // constructed from n_, and n_ must therefore stay declared before it.
    explicit TStavitel(const TParametryGeneratoru& p)
        : p_(p), n_(p.Semeno), nazvy_(n_), teren_(p.SemenoTerenu)
    {
    }

    std::unique_ptr<TOblast> Postav();

private:
    // geometry
    void rozmery();
    // These four conversions are inverse in pairs and valid only after rozmery: kx_ starts at 0,
    // so an earlier call would divide by zero.
    double lonZ(double x) const { return p_.Zapad + x / kx_; }
    double latZ(double y) const { return p_.Jih + y / ky_; }
    double xZ(double lon) const { return (lon - p_.Zapad) * kx_; }
    double yZ(double lat) const { return (lat - p_.Jih) * ky_; }
    // Points to be written go through here. The clamp lays whatever sticks out flat along the
    // border, so no outline or bend leaves the region, and six decimals of a degree are a step of
    // about 0.1 m.
    std::pair<double, double> bod(double x, double y) const
    {
        x = std::clamp(x, 0.0, w_);
        y = std::clamp(y, 0.0, h_);
        return {zaokrouhli(lonZ(x), 6), zaokrouhli(latZ(y), 6)};
    }
    // Straight distance in the flat local kilometres. Path costs and the estimate in najdiCestu
    // both rest on it; the lengths that are written come from Vzdalenost on the degrees instead.
    double vzd(int a, int b) const { return std::hypot(m_[a].x - m_[b].x, m_[a].y - m_[b].y); }
    int nejblizsiMisto(double x, double y) const;

    void mista();
    void vrcholy();
    void obce();
    void hrany();
    void typyMist();
    void nazvyMist();
    void silnice();
    void ostatniTypyCest();
    void tvary();
    void tvar(TCesta& c, TNahoda& n);  // the shape and length
    void mostyATunely();
    void profily();
    void profil(TCesta& c);
    void znaceni();
    void objekty();
    void media();
    void znamky();
    void sitVychozichCest();
    std::unique_ptr<TOblast> sestav();
    void naplanujTrasy();
    void trasy(TOblast& oblast);

    // A* over the graph: the path indices from `od` to `kam` in order, empty
    // when there is none. `cena` gives the cost per km of a path (< 0: not
    // usable); `minCena` bounds it from below.
    std::vector<int> najdiCestu(int od, int kam, const std::function<double(const TCesta&)>& cena,
                                double minCena) const;
    // Dijkstra from every place marked in `zdroje` at once: for each place
    // the path it is reached by on its cheapest way from them (-1 for a
    // source or a place not reached); `cena` as for najdiCestu.
    std::vector<int> stromCest(const std::vector<char>& zdroje,
                               const std::function<double(const TCesta&)>& cena) const;
    // The places reached from `od` over the paths that `pruchozi` lets through.
    std::vector<char> dosazitelna(int od, const std::function<bool(const TCesta&)>& pruchozi) const;
    std::vector<std::pair<double, double>> reka() const;  // local km
    std::vector<std::pair<double, double>> potok(double x, double y, int kroku);
    std::vector<std::pair<double, double>> skvrna(double x, double y, double r, int bodu, double nepravidelnost,
                                                  bool uzavrit);
    void objekt(int typ, int druh, std::string nazev, std::vector<std::pair<double, double>> body,
                int zobrazeni = 0, std::string poznamka = {});

    const TParametryGeneratoru& p_;
    TNahoda n_;
    TGeneratorNazvu nazvy_;
    TTeren teren_;
    double w_ = 0, h_ = 0, kx_ = 0, ky_ = KmNaStupenSirky;
    int sloupcu_ = 0, radku_ = 0;
    double bw_ = 0, bh_ = 0;  // cell size in km
    std::vector<int> bunky_;  // cell -> place index
    std::vector<TMisto> m_;
    std::vector<TCesta> c_;
    std::vector<TKopec> kopce_;       // hills inside, local km in xa/ya
    // Runs parallel to kopce_: hill i has its summit at place vrcholy_[i], since vrcholy appends
    // to both together.
    std::vector<int> vrcholy_;        // place index per hill
    std::vector<int> obce_;           // village place indices, most important first
    std::vector<TObjekt> o_;
    std::vector<TMedium> d_;
    std::vector<int> lanovky_;        // cable car summits
    std::vector<int> prevozy_;        // ferry paths
    // Filled in sestav in the order of m_, as hranyOblasti_ is in the order of c_, so an index of
    // the working model finds the matching object of the region. The builder does not delete these
    // objects.
    std::vector<TUzel*> uzly_;        // the region's places by index
    std::vector<THrana*> hranyOblasti_;  // the region's paths by index
    // A saved ride: from village a to b (and back for a round trip) over
    // these paths.
    struct TJizda {
        int a = 0, b = 0;
        bool okruh = false;
        // Indices into c_ in riding order, beginning at a; in a round trip the way back follows
        // directly. They survive the roads added later because c_ is only appended to.
        std::vector<int> cesta;
    };
    std::vector<TJizda> jizdy_;
};

// Without a given size the area follows from the number of places at 2.5 per square km, with sides
// 4 to 3. 1000 places give 400 square km, that is about 23.1 by 17.3 km.
void TStavitel::rozmery()
{
    w_ = p_.SirkaKm;
    h_ = p_.VyskaKm;
    if (w_ <= 0 || h_ <= 0) {
        const double plocha = std::max(1, p_.PocetMist) / 2.5;
        w_ = std::sqrt(plocha * 4 / 3);
        h_ = w_ * 3 / 4;
    }
    ky_ = KmNaStupenSirky;
    // One east-west scale, taken at the middle latitude, serves the whole region. KmNaStupneDelky
    // turns kilometres into degrees here, so its inverse for 1 km is the number of kilometres per
    // degree.
    const double stred = p_.Jih + h_ / 2 / ky_;
    kx_ = 1 / KmNaStupneDelky(1, stred);
}

// Looks through square rings of cells around the point's own cell. The first three rings are
// searched even after a find, because a place shifted within its cell can be farther than one in
// the next cell; after that the search ends as soon as it has any place. A point outside the
// region starts from the nearest border cell. Places of the shared edge are in no cell and are not
// found; -1 means that the cells held nothing.
int TStavitel::nejblizsiMisto(double x, double y) const
{
    int i = std::clamp(int(x / bw_), 0, sloupcu_ - 1), j = std::clamp(int(y / bh_), 0, radku_ - 1);
    int nejlepsi = -1;
    double d = 1e300;
    for (int r = 0; r < std::max(sloupcu_, radku_) && (nejlepsi < 0 || r < 3); ++r)
        for (int jj = j - r; jj <= j + r; ++jj)
            for (int ii = i - r; ii <= i + r; ++ii) {
                // Only cells whose larger offset equals r belong to this ring; those inside it
                // were looked at with a smaller r.
                if (std::max(std::abs(ii - i), std::abs(jj - j)) != r || ii < 0 || jj < 0 || ii >= sloupcu_ ||
                    jj >= radku_)
                    continue;
                const int k = bunky_[size_t(jj * sloupcu_ + ii)];
                if (k < 0)
                    continue;
                const double dd = std::hypot(m_[k].x - x, m_[k].y - y);
                if (dd < d) {
                    d = dd;
                    nejlepsi = k;
                }
            }
    return nejlepsi;
}

// Lays one place in each cell of a grid with nearly square cells and then adds the shared places,
// which count towards PocetMist. With 1000 places, none of them shared, on a 4 to 3 area there are
// 37 columns and 1036 / 37 = 28 rows, so the last 36 cells of the top row stay empty with -1.
void TStavitel::mista()
{
    const int spolecnych = int(p_.SpolecnaMista.size());
    const int mrizka = std::max(1, p_.PocetMist - spolecnych);
    sloupcu_ = std::max(1, int(std::lround(std::sqrt(mrizka * w_ / h_))));
    radku_ = (mrizka + sloupcu_ - 1) / sloupcu_;
    bw_ = w_ / sloupcu_;
    bh_ = h_ / radku_;
    bunky_.assign(size_t(sloupcu_ * radku_), -1);
    m_.reserve(size_t(mrizka + spolecnych));
    for (int k = 0; k < mrizka; ++k) {
        TMisto m;
        const int i = k % sloupcu_, j = k / sloupcu_;
        // A shift of up to 0.38 keeps the place at least 0.12 of a cell inside its edges, so
        // neighbours in a row or column cannot come closer than 0.24 of a cell.
        m.x = (i + 0.5 + n_.Realne(-0.38, 0.38)) * bw_;
        m.y = (j + 0.5 + n_.Realne(-0.38, 0.38)) * bh_;
        m.bunka = j * sloupcu_ + i;
        m.id = k + 1;
        bunky_[size_t(m.bunka)] = k;
        m_.push_back(std::move(m));
    }
    for (const TSpolecneMisto& s : p_.SpolecnaMista) {
        TMisto m;
        // The degrees are taken over unchanged and the kilometres computed from them, not the
        // other way round. Both regions thus write exactly the same coordinates for a shared
        // place.
        m.lon = s.X;
        m.lat = s.Y;
        m.x = xZ(s.X);
        m.y = yZ(s.Y);
        m.id = s.IdMista;
        m.idSouseda = s.IdUSouseda;
        m.typ = s.TypMista;
        m.nazev = s.Nazev;
        m.obec = s.TypMista == 3;
        m.dulezitost = m.obec ? 3 : 5;
        nazvy_.Rezervuj(s.Nazev);
        m_.push_back(std::move(m));
    }
}

// Moves the nearest grid place onto each top instead of adding a new one, so the number of places
// and their ids do not change. It needs the finished grid and has to come before anything that
// measures distances between places.
void TStavitel::vrcholy()
{
    // The hills whose tops lie inside the region, each top a summit place.
    const double xa0 = p_.Zapad * KmNaStupenDelkyTerenu, ya0 = p_.Jih * KmNaStupenSirky;
    const double xa1 = lonZ(w_) * KmNaStupenDelkyTerenu, ya1 = latZ(h_) * KmNaStupenSirky;
    for (long ci = long(std::floor(xa0 / BunkaKopcu)); ci <= long(std::floor(xa1 / BunkaKopcu)); ++ci)
        for (long cj = long(std::floor(ya0 / BunkaKopcu)); cj <= long(std::floor(ya1 / BunkaKopcu)); ++cj) {
            auto k = teren_.Kopec(ci, cj);
            if (!k)
                continue;
            const double lon = k->xa / KmNaStupenDelkyTerenu, lat = k->ya / KmNaStupenSirky;
            const double x = xZ(lon), y = yZ(lat);
            // Tops within one cell of the border are passed over. Their hills still shape the
            // terrain but get no summit place and no entry in kopce_.
            if (x < bw_ || y < bh_ || x > w_ - bw_ || y > h_ - bh_)
                continue;
            const int mi = nejblizsiMisto(x, y);
            // A place already moved to one top is not taken away for another hill nearby; that
            // second hill goes without a summit.
            if (mi < 0 || m_[size_t(mi)].vrchol)
                continue;
            TMisto& m = m_[size_t(mi)];
            m.x = x;
            m.y = y;
            m.vrchol = true;
            m.typ = 39;
            TKopec lokalni = *k;
            lokalni.xa = x;
            lokalni.ya = y;
            kopce_.push_back(lokalni);
            vrcholy_.push_back(mi);
        }
    for (TMisto& m : m_) {
        // Grid places have their final position only now, so their degrees are set here. Shared
        // places are left out because theirs are fixed; the height is computed for both.
        if (m.bunka >= 0) {
            const auto b = bod(m.x, m.y);
            m.lon = b.first;
            m.lat = b.second;
        }
        m.vyska = std::round(teren_.Vyska(m.lon, m.lat));
    }
}

// Picks villages from the shuffled grid places, skipping summits and candidates too near a chosen
// village. The goal is one place in 14 and at least three, so 1000 places aim at 71; when the
// spacing uses up the candidates, fewer come out.
void TStavitel::obce()
{
    const int pocet = std::max(3, p_.PocetMist / 14);
    std::vector<int> kandidati;
    for (int k = 0; k < int(m_.size()); ++k)
        if (m_[size_t(k)].bunka >= 0 && !m_[size_t(k)].vrchol)
            kandidati.push_back(k);
    n_.Zamichej(kandidati);
    for (int k : kandidati) {
        if (int(obce_.size()) >= pocet)
            break;
        // Villages keep some distance from each other.
        bool blizko = false;
        for (int o : obce_)
            if (vzd(o, k) < 1.2 * std::max(bw_, bh_)) {
                blizko = true;
                break;
            }
        if (blizko)
            continue;
        TMisto& m = m_[size_t(k)];
        m.obec = true;
        m.typ = 3;
        const size_t i = obce_.size();
        // The first village gets importance 1, the next few 2 and the rest 3 or 4 by an even draw.
        // For a goal of 71 the limit is 71 / 10 = 7, so the villages with index 1 to 6 get 2. The
        // draw is made only for the rest.
        m.dulezitost = i < 1 ? 1 : i < size_t(std::max(2, pocet / 10)) ? 2 : n_.Pravdepodobnost(0.5) ? 3 : 4;
        obce_.push_back(k);
    }
    // Shared villages are added last and take no part in the spacing or the count, since their
    // places are already fixed for both regions.
    for (int k = 0; k < int(m_.size()); ++k)
        if (m_[size_t(k)].bunka < 0 && m_[size_t(k)].obec)
            obce_.push_back(k);
}

// Links grid neighbours at random and keeps track with a union-find structure, where rodic leads
// to the representative of each joined group. The refused links to the right and upwards are
// remembered, and those that still join separate groups are added at the end. As all such links
// together connect the whole grid, the finished network is in one piece.
void TStavitel::hrany()
{
    std::vector<int> rodic(m_.size());
    std::iota(rodic.begin(), rodic.end(), 0);
    std::function<int(int)> koren = [&](int x) {
        while (rodic[size_t(x)] != x) {
            // Points each visited place at its grandparent, which shortens the chains for later
            // lookups.
            rodic[size_t(x)] = rodic[size_t(rodic[size_t(x)])];
            x = rodic[size_t(x)];
        }
        return x;
    };
    std::set<std::pair<int, int>> mame;
    // The pair is stored with the smaller index first, so 7 to 3 and 3 to 7 count as one link.
    // Repeated links and links of a place to itself are dropped, so two places share at most one
    // path from this step.
    auto pridej = [&](int a, int b) {
        if (a == b || !mame.insert({std::min(a, b), std::max(a, b)}).second)
            return;
        TCesta c;
        c.a = a;
        c.b = b;
        c.primka = vzd(a, b);
        m_[size_t(a)].hrany.push_back(int(c_.size()));
        m_[size_t(b)].hrany.push_back(int(c_.size()));
        c_.push_back(std::move(c));
        rodic[size_t(koren(a))] = koren(b);
    };
    auto misto = [&](int i, int j) {
        return (i < 0 || j < 0 || i >= sloupcu_ || j >= radku_) ? -1 : bunky_[size_t(j * sloupcu_ + i)];
    };
    std::vector<std::pair<int, int>> zbyle;
    for (int j = 0; j < radku_; ++j)
        for (int i = 0; i < sloupcu_; ++i) {
            const int a = misto(i, j);
            if (a < 0)
                continue;
            // Decides which of the two upward diagonals this cell may try, so it never gets both.
            // A refused diagonal is not remembered, as the right and upward links are enough to
            // connect the grid.
            const bool vlevo = n_.Pravdepodobnost(0.5);
            const std::pair<int, double> sousede[] = {
                {misto(i + 1, j), 0.72}, {misto(i, j + 1), 0.68}, {vlevo ? misto(i - 1, j + 1) : misto(i + 1, j + 1), 0.12}};
            for (auto [b, pst] : sousede) {
                if (b < 0)
                    continue;
                if (n_.Pravdepodobnost(pst))
                    pridej(a, b);
                else if (pst > 0.5)
                    zbyle.push_back({a, b});
            }
        }
    // The places of the shared edge join the two nearest places inside.
    for (int k = 0; k < int(m_.size()); ++k) {
        if (m_[size_t(k)].bunka >= 0)
            continue;
        std::vector<std::pair<double, int>> blizke;
        for (int i = 0; i < int(m_.size()); ++i)
            if (m_[size_t(i)].bunka >= 0)
                blizke.push_back({vzd(k, i), i});
        // Sorts only as far as the two nearest. The bound is limited by the list's size because a
        // tiny grid may hold a single place.
        std::partial_sort(blizke.begin(), blizke.begin() + std::min<ptrdiff_t>(2, ptrdiff_t(blizke.size())),
                          blizke.end());
        for (size_t i = 0; i < std::min<size_t>(2, blizke.size()); ++i)
            pridej(k, blizke[i].second);
    }
    // Whatever did not join the network yet joins it over left-over links.
    n_.Zamichej(zbyle);
    // The check is made anew for each link, since every link added may have joined the groups of
    // those that follow.
    for (auto [a, b] : zbyle)
        if (koren(a) != koren(b))
            pridej(a, b);
}

void TStavitel::typyMist()
{
    // Weights of the kinds of the remaining places; degree 1 favours dead
    // ends (springs, viewpoints, huts), higher degrees crossings.
    std::vector<double> vahy(97, 0.18);
    auto nastav = [&](int typ, double v) { vahy[size_t(typ)] = v; };
    nastav(0, 14);
    nastav(1, 20);
    nastav(21, 9);
    nastav(59, 5);
    nastav(24, 4);
    nastav(8, 3.5);
    nastav(2, 2.5);
    nastav(35, 2.5);
    nastav(36, 2);
    nastav(4, 1.5);
    nastav(5, 1.5);
    nastav(6, 1);
    nastav(16, 2.5);
    nastav(17, 1.2);
    nastav(18, 2);
    nastav(19, 1.5);
    nastav(76, 1.5);
    // Villages and summits were settled by obce and vrcholy, so neither kind may come out of this
    // draw.
    nastav(3, 0);
    nastav(39, 0);
    nastav(81, 0.5);
    nastav(82, 0.6);
    nastav(91, 0.1);
    std::vector<double> slepe = vahy;
    for (int t : {24, 2, 8, 30, 14, 29, 42, 23, 41})
        slepe[size_t(t)] *= 3;
    std::vector<int> volna;
    for (int k = 0; k < int(m_.size()); ++k) {
        TMisto& m = m_[size_t(k)];
        if (m.obec || m.vrchol || m.bunka < 0)
            continue;
        // Vazene returns the index of a weight, which is the kind itself. Places with one path or
        // none use the second table, in which some kinds weigh three times as much.
        m.typ = n_.Vazene(m.hrany.size() <= 1 ? slepe : vahy);
        if (m.typ == 0 || m.typ == 1 || m.typ == 21)
            volna.push_back(k);
    }
    // A region of some size shows every kind at least once.
    if (m_.size() >= 400) {
        // Missing kinds overwrite only places of the three kinds collected in volna. If those run
        // out, the remaining kinds stay missing. Smaller regions skip this, as it would use up too
        // many of their ordinary places.
        std::vector<bool> je(97, false);
        for (const TMisto& m : m_)
            je[size_t(m.typ)] = true;
        n_.Zamichej(volna);
        size_t v = 0;
        for (int t = 0; t < 97 && v < volna.size(); ++t)
            if (!je[size_t(t)]) {
                m_[size_t(volna[v++])].typ = t;
                je[size_t(t)] = true;
            }
    }
}

// Villages are named first, because the other places are named after the nearest village. Shared
// places already brought their names, and a new one would differ from the neighbour's.
void TStavitel::nazvyMist()
{
    for (int o : obce_)
        if (m_[size_t(o)].bunka >= 0)
            m_[size_t(o)].nazev = nazvy_.Obec();
    // The nearest village within a few cells names the facilities.
    auto obecU = [&](const TMisto& m) -> std::string {
        // Starting with the limit as the best distance leaves the name empty when no village lies
        // within three and a half cells.
        double d = 3.5 * std::max(bw_, bh_);
        std::string nazev;
        for (int o : obce_) {
            const double dd = std::hypot(m_[size_t(o)].x - m.x, m_[size_t(o)].y - m.y);
            if (dd < d) {
                d = dd;
                nazev = m_[size_t(o)].nazev;
            }
        }
        return nazev;
    };
    // Villages by position, so that the search stays local in a large region.
    const bool velka = obce_.size() > 400;
    std::vector<std::vector<int>> kose;
    const int ks = 16;
    if (velka) {
        kose.resize(size_t(ks * ks));
        for (int o : obce_) {
            const int i = std::clamp(int(m_[size_t(o)].x / w_ * ks), 0, ks - 1);
            const int j = std::clamp(int(m_[size_t(o)].y / h_ * ks), 0, ks - 1);
            kose[size_t(j * ks + i)].push_back(o);
        }
    }
    auto obecBlizko = [&](const TMisto& m) -> std::string {
        if (!velka)
            return obecU(m);
        const int i = std::clamp(int(m.x / w_ * ks), 0, ks - 1), j = std::clamp(int(m.y / h_ * ks), 0, ks - 1);
        double d = 3.5 * std::max(bw_, bh_);
        std::string nazev;
        // The place's own bucket and the eight around it are enough. More than 400 villages need
        // about 5600 places; in a 4 to 3 region that is a grid of 87 by 65, so a bucket spans
        // about 5.4 by 4.1 cells, more than the search radius of 3.5.
        for (int jj = std::max(0, j - 1); jj <= std::min(ks - 1, j + 1); ++jj)
            for (int ii = std::max(0, i - 1); ii <= std::min(ks - 1, i + 1); ++ii)
                for (int o : kose[size_t(jj * ks + ii)]) {
                    const double dd = std::hypot(m_[size_t(o)].x - m.x, m_[size_t(o)].y - m.y);
                    if (dd < d) {
                        d = dd;
                        nazev = m_[size_t(o)].nazev;
                    }
                }
        return nazev;
    };
    int znamka = 0;
    for (TMisto& m : m_) {
        if (m.bunka < 0 || m.obec)
            continue;
        m.nazev = nazvy_.Misto(m.typ, obecBlizko(m));
        if (m.vrchol || m.typ == 76 || m.typ == 30)
            m.zobrazVysku = true;
        if (m.vrchol)
            m.dulezitost = m.vyska > 600 ? 3 : 4;
        else if (m.typ == 12 || m.typ == 13 || m.typ == 14 || m.typ == 8 || m.typ == 30)
            m.dulezitost = 4;
        if (m.typ == 81) {
            // The number stands in the height until the stamps move off the
            // network (znamky), so that the steps between (cable cars,
            // tunnels, ski trails) draw just as they did before the move.
            m.cisloZnamky = 100 + 7 * ++znamka;
            m.vyska = m.cisloZnamky;
        }
        // The draw is made only for a place that has a name. Changing which places are named
        // therefore shifts the random sequence for everything after it.
        if (!m.nazev.empty() && n_.Pravdepodobnost(0.06))
            m.poznamka = nazvy_.PoznamkaMista(m.typ);
        if ((m.typ == 4 || m.typ == 7 || m.typ == 8 || m.typ == 9 || m.typ == 61) && n_.Pravdepodobnost(0.3))
            m.certifikace = "CV-" + nulyZleva(n_.Cele(1, 9999), 4);
    }
}

// An A* search whose estimate is the straight distance times minCena. For the cheapest way minCena
// must not exceed any usable cost, as otherwise the estimate could be too high. An empty result
// means no way, but also that od and kam are the same place.
std::vector<int> TStavitel::najdiCestu(int od, int kam, const std::function<double(const TCesta&)>& cena,
                                       double minCena) const
{
    struct TStav {
        double g = 1e300;
        int hrana = -1;
        bool hotovo = false;
    };
    // The state of the places the search touched is reset afterwards, so a
    // search costs what it visits, not the size of the region.
    static thread_local std::vector<TStav> stav;
    std::vector<int> dotcene;
    if (stav.size() < m_.size())
        stav.resize(m_.size());
    // The destructor resets the touched entries however the function is left, also when cena
    // throws. Without it the next search would take old costs for its own.
    struct TUklid {
        std::vector<TStav>& s;
        std::vector<int>& d;
        ~TUklid()
        {
            for (int k : d)
                s[size_t(k)] = TStav{};
        }
    } uklid{stav, dotcene};
    using TPolozka = std::pair<double, int>;
    std::priority_queue<TPolozka, std::vector<TPolozka>, std::greater<>> fronta;
    auto odhad = [&](int k) { return minCena * vzd(k, kam); };
    stav[size_t(od)].g = 0;
    dotcene.push_back(od);
    fronta.push({odhad(od), od});
    while (!fronta.empty()) {
        const int k = fronta.top().second;
        fronta.pop();
        // A place is queued again each time its cost improves. The cheapest entry comes out first,
        // and the others are dropped here.
        if (stav[size_t(k)].hotovo)
            continue;
        stav[size_t(k)].hotovo = true;
        if (k == kam)
            break;
        for (int hi : m_[size_t(k)].hrany) {
            const TCesta& c = c_[size_t(hi)];
            const double f = cena(c);
            if (f < 0)
                continue;
            const int dalsi = c.a == k ? c.b : c.a;
            const double g = stav[size_t(k)].g + f * c.primka;
            if (g < stav[size_t(dalsi)].g) {
                // The cost is still the initial one only when a place is reached for the first
                // time, so each place is noted for the reset just once.
                if (stav[size_t(dalsi)].g == 1e300)
                    dotcene.push_back(dalsi);
                stav[size_t(dalsi)].g = g;
                stav[size_t(dalsi)].hrana = hi;
                fronta.push({g + odhad(dalsi), dalsi});
            }
        }
    }
    std::vector<int> cesta;
    if (!stav[size_t(kam)].hotovo)
        return cesta;
    // Follows the stored paths from the target back to the start and then turns them round. The
    // place at the other end of each path is the next one, since paths have no fixed direction.
    for (int k = kam; k != od;) {
        const int hi = stav[size_t(k)].hrana;
        cesta.push_back(hi);
        k = c_[size_t(hi)].a == k ? c_[size_t(hi)].b : c_[size_t(hi)].a;
    }
    std::reverse(cesta.begin(), cesta.end());
    return cesta;
}

// With all sources starting at cost 0, each place gets the way to the nearest source. Costs of 0
// are allowed. Only a strictly cheaper way replaces an earlier one, so following the result back
// from any reached place ends at a source and cannot go round in a circle.
std::vector<int> TStavitel::stromCest(const std::vector<char>& zdroje,
                                     const std::function<double(const TCesta&)>& cena) const
{
    std::vector<double> g(m_.size(), 1e300);
    std::vector<int> hrana(m_.size(), -1);
    using TPolozka = std::pair<double, int>;
    std::priority_queue<TPolozka, std::vector<TPolozka>, std::greater<>> fronta;
    for (size_t k = 0; k < m_.size(); ++k)
        if (zdroje[k]) {
            g[k] = 0;
            fronta.push({0, int(k)});
        }
    while (!fronta.empty()) {
        const auto [gk, k] = fronta.top();
        fronta.pop();
        // An outdated queue entry: the place was reached more cheaply after this one was queued.
        if (gk > g[size_t(k)])
            continue;
        for (int hi : m_[size_t(k)].hrany) {
            const TCesta& c = c_[size_t(hi)];
            const double f = cena(c);
            if (f < 0)
                continue;
            const int dalsi = c.a == k ? c.b : c.a;
            if (gk + f * c.primka < g[size_t(dalsi)]) {
                g[size_t(dalsi)] = gk + f * c.primka;
                hrana[size_t(dalsi)] = hi;
                fronta.push({g[size_t(dalsi)], dalsi});
            }
        }
    }
    return hrana;
}

// A plain flood fill. The places are taken from the end of the list, but the order has no effect
// on which are reached. od itself is marked even if no path leads from it.
std::vector<char> TStavitel::dosazitelna(int od, const std::function<bool(const TCesta&)>& pruchozi) const
{
    std::vector<char> videno(m_.size(), 0);
    std::vector<int> fronta{od};
    videno[size_t(od)] = 1;
    while (!fronta.empty()) {
        const int k = fronta.back();
        fronta.pop_back();
        for (int hi : m_[size_t(k)].hrany) {
            const TCesta& c = c_[size_t(hi)];
            const int dalsi = c.a == k ? c.b : c.a;
            if (!videno[size_t(dalsi)] && pruchozi(c)) {
                videno[size_t(dalsi)] = 1;
                fronta.push_back(dalsi);
            }
        }
    }
    return videno;
}

void TStavitel::silnice()
{
    // Going along an existing road costs 0.6 of open ground, so later roads run together with
    // earlier ones. The same 0.6 is passed to najdiCestu as the lower bound, and the two must
    // change together.
    auto cenaSilnice = [](const TCesta& c) { return c.silnice() ? 0.6 : 1.0; };
    auto povys = [&](const std::vector<int>& cesta, int typ, const std::string& nazev) {
        for (int hi : cesta) {
            TCesta& c = c_[size_t(hi)];
            // Roads are only raised here. Where a road of kind 4 is led over one of kind 6, that
            // stretch keeps its kind and name, so a lesser road cannot interrupt a greater one.
            if (c.typ < typ || !c.silnice()) {
                c.typ = typ;
                c.nazev = nazev;
            }
        }
    };
    // A motorway across the region, its two ends multi-lane roads.
    if (w_ >= 20) {
        const int a = nejblizsiMisto(0, h_ * 0.3), b = nejblizsiMisto(w_, h_ * 0.72);
        std::vector<int> d = najdiCestu(a, b, [](const TCesta&) { return 1.0; }, 1.0);
        povys(d, 8, "D46");
        // Turns the first two and the last two paths into kind 7. With ten paths the six in the
        // middle stay motorway; with three, the steps i = 0 and i = 1 cover all of them and no
        // motorway is left.
        for (size_t i = 0; i < d.size() && i < 2; ++i) {
            c_[size_t(d[i])].typ = 7;
            c_[size_t(d[d.size() - 1 - i])].typ = 7;
            c_[size_t(d[i])].nazev = "R46";
            c_[size_t(d[d.size() - 1 - i])].nazev = "R46";
        }
    }
    // Roads between the villages: the important ones by main roads.
    auto nejblizsiObce = [&](int o, int kolik, int maxDulezitost) {
        std::vector<std::pair<double, int>> v;
        for (int x : obce_)
            if (x != o && m_[size_t(x)].dulezitost <= maxDulezitost)
                v.push_back({vzd(o, x), x});
        // At most kolik villages are returned, nearest first. Links among the important villages
        // may span up to 60 km, the others less than 9 km, so a remote village can end up with
        // none.
        const auto konec = v.begin() + std::min<ptrdiff_t>(kolik, ptrdiff_t(v.size()));
        std::partial_sort(v.begin(), konec, v.end());
        std::vector<int> r;
        for (size_t i = 0; i < v.size() && int(i) < kolik; ++i)
            if (v[i].first < (maxDulezitost <= 2 ? 60.0 : 9.0))
                r.push_back(v[i].second);
        return r;
    };
    int cisloI = 19, cisloII = 370, cisloIII = 37001;
    for (int o : obce_) {
        if (m_[size_t(o)].dulezitost > 2)
            continue;
        for (int x : nejblizsiObce(o, 2, 2)) {
            if (x < o && m_[size_t(x)].dulezitost <= 2)
                continue;  // that pair is joined already
            const bool prvni = m_[size_t(o)].dulezitost == 1 || m_[size_t(x)].dulezitost == 1;
            povys(najdiCestu(o, x, cenaSilnice, 0.6), prvni ? 6 : 5,
                  prvni ? "I/" + std::to_string(cisloI++) : "II/" + std::to_string(cisloII++));
        }
    }
    // The importance limit of 5 lets every village in. Kind 4 is the lowest road, so stretches
    // that already carry a road stay as they are and only the gaps are filled.
    for (int o : obce_)
        for (int x : nejblizsiObce(o, 2, 5))
            povys(najdiCestu(o, x, cenaSilnice, 0.6), 4, n_.Pravdepodobnost(0.2) ? "III/" + std::to_string(cisloIII++) : "");
}

void TStavitel::ostatniTypyCest()
{
    std::vector<int> obecne;
    for (int hi = 0; hi < int(c_.size()); ++hi) {
        TCesta& c = c_[size_t(hi)];
        // Paths that silnice made into roads keep their kind; the steps below that use obecne
        // cannot touch them either.
        if (c.typ >= 0)
            continue;
        const bool uObce = m_[size_t(c.a)].obec || m_[size_t(c.b)].obec;
        // The position of a weight is the kind, so near a village kinds 0 to 4 can come out,
        // elsewhere only 0 to 3.
        c.typ = uObce ? n_.Vazene({2, 10, 35, 40, 13}) : n_.Vazene({3, 26, 47, 24});
        obecne.push_back(hi);
        const int ta = m_[size_t(c.a)].typ, tb = m_[size_t(c.b)].typ;
        auto pamatka = [](int t) { return t == 12 || t == 14 || t == 30 || t == 2 || t == 46; };
        if ((pamatka(ta) || pamatka(tb)) && c.primka < 0.9 * std::max(bw_, bh_) && n_.Pravdepodobnost(0.35))
            c.typ = 11;
        if (c.typ != 11 && n_.Pravdepodobnost(0.04))
            c.nazev = nazvy_.NazevCesty(c.typ);
        if (n_.Pravdepodobnost(0.02))
            c.poznamka = nazvy_.PoznamkaCesty();
    }
    // The shuffled list is read through the one position v: ferries take from its front, and the
    // search for missing kinds goes on from where they stopped.
    n_.Zamichej(obecne);
    size_t v = 0;
    // Ferries over lakes, a few for every 3000 places.
    const int prevozu = std::max(1, int(std::lround(p_.PocetMist / 3000.0 * 1.5)));
    for (; v < obecne.size() && int(prevozy_.size()) < prevozu; ++v) {
        TCesta& c = c_[size_t(obecne[v])];
        // Both ends are about to become landings, which would overwrite the kind of a village, a
        // summit or a shared place. A shared place would then also differ from its twin in the
        // neighbour.
        if (c.typ == 11 || m_[size_t(c.a)].obec || m_[size_t(c.b)].obec || m_[size_t(c.a)].vrchol ||
            m_[size_t(c.b)].vrchol || m_[size_t(c.a)].bunka < 0 || m_[size_t(c.b)].bunka < 0)
            continue;
        c.typ = 9;
        c.nazev = "Přívoz";
        c.casTam = c.casZpet = std::max(5, int(std::lround(c.primka * 12)));
        m_[size_t(c.a)].typ = m_[size_t(c.b)].typ = 26;
        prevozy_.push_back(obecne[v]);
    }
    // Cable cars up the highest summits.
    std::vector<int> vrcholy = vrcholy_;
    std::sort(vrcholy.begin(), vrcholy.end(), [&](int a, int b) { return m_[size_t(a)].vyska > m_[size_t(b)].vyska; });
    // One cable car for every eight summits and at least one, starting from the highest. A summit
    // reached only by roads or ferries is passed over and the next one tried.
    const int lanovek = std::max(1, int(vrcholy.size() / 8));
    for (int vi : vrcholy) {
        if (int(lanovky_.size()) >= lanovek)
            break;
        int nejlepsi = -1;
        for (int hi : m_[size_t(vi)].hrany) {
            TCesta& c = c_[size_t(hi)];
            if (c.silnice() || c.typ == 9)
                continue;
            const int dole = c.a == vi ? c.b : c.a;
            // Of the summit's usable paths the one whose far end lies lowest wins.
            if (nejlepsi < 0 || m_[size_t(dole)].vyska < m_[size_t(c_[size_t(nejlepsi)].a == vi ? c_[size_t(nejlepsi)].b : c_[size_t(nejlepsi)].a)].vyska)
                nejlepsi = hi;
        }
        if (nejlepsi < 0)
            continue;
        TCesta& c = c_[size_t(nejlepsi)];
        c.typ = 10;
        c.nazev = "Lanová dráha na " + m_[size_t(vi)].nazev;
        c.casTam = c.casZpet = std::max(4, int(std::lround(c.primka * 8)));
        lanovky_.push_back(vi);
    }
    // Every kind at least once.
    std::vector<bool> je(12, false);
    // Every path has a kind by now, which its use as an index requires.
    for (const TCesta& c : c_)
        je[size_t(c.typ)] = true;
    for (int t = 0; t < 12; ++t)
        if (!je[size_t(t)])
            for (; v < obecne.size(); ++v) {
                TCesta& c = c_[size_t(obecne[v])];
                // Only kinds 1 to 3 are given up for a missing one, which also protects the
                // ferries and cable cars already placed. If the list runs out, a kind may stay
                // missing.
                if (c.typ >= 1 && c.typ <= 3) {
                    c.typ = t;
                    ++v;
                    break;
                }
            }
}

void TStavitel::tvary()
{
    for (TCesta& c : c_)
        tvar(c, n_);
}

// The random sequence is a parameter so that roads added late can be shaped from a sequence of
// their own while the ordinary paths draw from n_. The path needs its ends, kind and primka set
// and an empty tvar.
void TStavitel::tvar(TCesta& c, TNahoda& n)
{
    // Bends per km and how far a path strays from its chord, by kind.
    static const double krok[12] = {0.25, 0.15, 0.2, 0.25, 0.3, 0.45, 0.6, 0.9, 0.9, 0, 0, 0};
    static const double vlneni[12] = {0.08, 0.12, 0.09, 0.07, 0.05, 0.04, 0.03, 0.02, 0.02, 0, 0, 0};
    const TMisto &a = m_[size_t(c.a)], &b = m_[size_t(c.b)];
    const double k = krok[c.typ];
    // A footpath of kind 1 that is 1 km long gets 1 / 0.15, cut to 6 bends, and no path gets more
    // than 14. Kinds 9 to 11 stay straight but still make the draws below.
    const int bodu = k > 0 ? std::min(14, int(c.primka / k)) : 0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double nx = -dy, ny = dx;  // normal, |n| = chord
    // One draw a statement: the order of draws inside one expression is the
    // compiler's, and the seed must give the same map whatever built it.
    const double sila = n.Realne(0.3, 1.0);
    const double amp = vlneni[c.typ] * sila * (n.Pravdepodobnost(0.5) ? 1 : -1);
    const double f = n.Realne(0.5, 1.8), faze = n.Realne(0, 2 * Pi);
    for (int i = 1; i <= bodu; ++i) {
        const double t = double(i) / (bodu + 1);
        // The first sine is 0 at both ends, so the path leaves its places without a jump. The
        // bracket varies the swing between 0.2 and 1. As the normal is as long as the chord, the
        // offset grows with the path.
        const double o = amp * std::sin(Pi * t) * (0.6 + 0.4 * std::sin(2 * Pi * f * t + faze));
        const double j = c.typ <= 3 ? 0.02 : 0.005;
        // x and y are separate declarators, so the shift of x is drawn before that of y with any
        // compiler.
        const double x = a.x + t * dx + o * nx + n.Realne(-j, j), y = a.y + t * dy + o * ny + n.Realne(-j, j);
        c.tvar.push_back(bod(x, y));
    }
    double d = 0, px = a.lon, py = a.lat;
    for (auto [x, y] : c.tvar) {
        d += Vzdalenost(px, py, x, y);
        px = x;
        py = y;
    }
    d += Vzdalenost(px, py, b.lon, b.lat);
    // Summed over the rounded degrees that are written, so the length agrees with the stored
    // shape. The minimum of one metre keeps it from being zero.
    c.delka = std::max(0.001, zaokrouhli(d, 3));
}

std::vector<std::pair<double, double>> TStavitel::reka() const
{
    // The river's course depends on the absolute longitude, so that it runs
    // on in a neighbour with the same latitude span.
    std::vector<std::pair<double, double>> r;
    // The step of 0.25 km fixes that point i lies at x = i * 0.25, which mostyATunely uses to find
    // points by index. The small addition keeps rounding from losing the last point. The points
    // are not clamped to the region.
    for (double x = 0; x <= w_ + 1e-9; x += 0.25) {
        const double xa = lonZ(x) * KmNaStupenDelkyTerenu;
        const double y = h_ * 0.22 + 2.6 * std::sin(xa / 6.1 + p_.SemenoTerenu) + 1.1 * std::sin(xa / 2.3);
        r.push_back({x, y});
    }
    return r;
}

// Marks bridges and tunnels before profily runs, because a path marked here gets no height
// profile.
void TStavitel::mostyATunely()
{
    const auto r = reka();
    // Two segments cross when the ends of each lie on opposite sides of the other; the four
    // products tell the sides by their sign.
    auto protina = [](double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
        const double d1 = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        const double d2 = (bx - ax) * (dy - ay) - (by - ay) * (dx - ax);
        const double d3 = (dx - cx) * (ay - cy) - (dy - cy) * (ax - cx);
        const double d4 = (dx - cx) * (by - cy) - (dy - cy) * (bx - cx);
        return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
    };
    for (TCesta& c : c_) {
        if (c.typ == 9 || c.typ == 10)
            continue;
        const TMisto &a = m_[size_t(c.a)], &b = m_[size_t(c.b)];
        // A quick test that spares most paths the search. The river strays at most 2.6 + 1.1 = 3.7
        // km from this latitude line.
        if (std::abs((a.y + b.y) / 2 - h_ * 0.22) > 4.5)
            continue;
        const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
        // Only river points near the path are tried, with a margin on both sides. A path from x =
        // 10 to 10.5 uses points 39 to 44, that is from 9.75 to 11 km. The straight chord is
        // tested, not the bends.
        const size_t i0 = size_t(std::max(0.0, x0 / 0.25 - 1)), i1 = std::min(r.size() - 1, size_t(x1 / 0.25 + 2));
        for (size_t i = i0; i < i1; ++i)
            if (protina(a.x, a.y, b.x, b.y, r[i].first, r[i].second, r[i + 1].first, r[i + 1].second)) {
                c.specialni = 1;
                break;
            }
    }
    // Motorway tunnels where a hill rises between the ends.
    int nejlepsi = -1;
    double nejvic = 0;
    bool tunel = false;
    for (int hi = 0; hi < int(c_.size()); ++hi) {
        TCesta& c = c_[size_t(hi)];
        if (c.typ != 8 || c.specialni)
            continue;
        const TMisto &a = m_[size_t(c.a)], &b = m_[size_t(c.b)];
        // How far the terrain in the middle of the chord rises above the mean height of the ends.
        // More than 35 m makes a tunnel; if no path gets there, the one that comes nearest becomes
        // the only tunnel.
        const double nad = teren_.Vyska((a.lon + b.lon) / 2, (a.lat + b.lat) / 2) - (a.vyska + b.vyska) / 2;
        if (nad > 35) {
            c.specialni = 2;
            tunel = true;
        } else if (nad > nejvic || nejlepsi < 0) {
            nejvic = nad;
            nejlepsi = hi;
        }
    }
    if (!tunel && nejlepsi >= 0)
        c_[size_t(nejlepsi)].specialni = 2;
}

void TStavitel::profily()
{
    for (TCesta& c : c_)
        profil(c);
}

void TStavitel::profil(TCesta& c)
{
    // Ferries, cable cars, bridges and tunnels have no terrain to follow.
    if (c.typ == 9 || c.typ == 10 || c.specialni != 0)
        return;
    // Adds up distances as tvar does, so the kilometres fit the length of the path. The ends get
    // no entry, as the places have heights of their own.
    double d = 0, px = m_[size_t(c.a)].lon, py = m_[size_t(c.a)].lat;
    for (auto [x, y] : c.tvar) {
        d += Vzdalenost(px, py, x, y);
        px = x;
        py = y;
        c.profil.push_back({zaokrouhli(d, 3), std::round(teren_.Vyska(x, y))});
    }
}

void TStavitel::znaceni()
{
    const int N = int(m_.size());
    if (N < 2)
        return;
    // Draws a start that zacatek accepts and looks for the place nearest to a point at a random
    // distance and direction. Near the border that place may be much closer than asked, so
    // anything under 0.7 of the minimum is refused; for 3 km that is 2.1 km. After 60 failed tries
    // it returns -1 twice, and the caller skips the trail.
    auto trasa = [&](double minKm, double maxKm, const std::function<bool(int)>& zacatek) -> std::pair<int, int> {
        for (int pokus = 0; pokus < 60; ++pokus) {
            const int a = n_.Cele(N);
            if (!zacatek(a))
                continue;
            const double uhel = n_.Realne(0, 2 * Pi), d = n_.Realne(minKm, maxKm);
            const int b = nejblizsiMisto(m_[size_t(a)].x + d * std::cos(uhel), m_[size_t(a)].y + d * std::sin(uhel));
            if (b >= 0 && b != a && vzd(a, b) >= minKm * 0.7)
                return {a, b};
        }
        return {-1, -1};
    };
    auto vyznacne = [&](int k) { return m_[size_t(k)].obec || m_[size_t(k)].typ == 1 || m_[size_t(k)].vrchol || m_[size_t(k)].typ == 8; };

    // Foot trails along paths and tracks, avoiding main roads.
    auto cenaPesi = [](const TCesta& c) {
        // One cost for each path kind from 0 to 11, where a negative one closes the kind. The
        // smallest usable cost, 1.0, is the bound given to najdiCestu below, so a lower entry
        // needs a lower bound there too. The tables for cycle routes and ski trails are tied to
        // their calls in the same way.
        static const double f[12] = {1.2, 1.0, 1.0, 1.0, 1.6, 3.0, 4.0, -1, -1, -1, -1, 1.0};
        return f[c.typ];
    };
    // 2000 places give 25 foot trails, and further down 16 cycle routes and 6 ski trails. These
    // are attempts: one that finds no ends or no way leaves nothing.
    const int pesich = std::max(12, N / 80);
    for (int t = 0; t < pesich; ++t) {
        auto [a, b] = trasa(3, 12, vyznacne);
        if (a < 0)
            continue;
        // The position in the list is the marking code, and the leading 0 keeps code 0 from being
        // drawn.
        const int kod = n_.Vazene({0, 30, 25, 20, 25, 3, 3, 3, 3, 5, 2});
        const std::string cislo = nulyZleva(n_.Cele(1, 9999), 4);
        for (int hi : najdiCestu(a, b, cenaPesi, 1.0)) {
            TCesta& c = c_[size_t(hi)];
            pridejKod(c.pesi, kod);
            // Trails that share a path may have drawn the same number; it is kept once.
            if (std::find(c.cisla.begin(), c.cisla.end(), cislo) == c.cisla.end())
                c.cisla.push_back(cislo);
            if ((m_[size_t(c.a)].vrchol || m_[size_t(c.b)].vrchol) && c.typ == 1 && n_.Pravdepodobnost(0.4))
                pridejKod(c.pesi, 11);  // exposed section near the top
        }
    }
    // Cycle routes along tracks and minor roads.
    auto cenaCyklo = [](const TCesta& c) {
        static const double f[12] = {1.5, 2.0, 1.0, 0.9, 0.8, 1.3, 2.5, -1, -1, 5.0, -1, -1};
        return f[c.typ];
    };
    const int cyklo = std::max(8, N / 120);
    for (int t = 0; t < cyklo; ++t) {
        auto [a, b] = trasa(6, 20, [&](int k) { return m_[size_t(k)].obec || m_[size_t(k)].typ == 59; });
        if (a < 0)
            continue;
        // Codes 8 and 11 have weight 0 because a path with either counts as closed in the later
        // steps. They are placed separately, on single paths.
        const int kod = n_.Vazene({0, 15, 15, 15, 5, 15, 15, 8, 0, 5, 5, 0, 2});
        const std::string cislo = n_.Pravdepodobnost(0.15) ? std::to_string(n_.Cele(1, 60)) : std::to_string(n_.Cele(5000, 5299));
        for (int hi : najdiCestu(a, b, cenaCyklo, 0.8)) {
            TCesta& c = c_[size_t(hi)];
            pridejKod(c.cyklo, kod);
            if (std::find(c.cisla.begin(), c.cisla.end(), cislo) == c.cisla.end())
                c.cisla.push_back(cislo);
        }
    }
    // Ski trails in the hills.
    auto cenaLyze = [](const TCesta& c) {
        static const double f[12] = {1.5, 1.5, 1.0, 1.0, 3.0, -1, -1, -1, -1, -1, -1, -1};
        return f[c.typ];
    };
    const int lyzi = std::max(4, N / 300);
    for (int t = 0; t < lyzi; ++t) {
        auto [a, b] = trasa(3, 10, [&](int k) { return m_[size_t(k)].vyska > 480; });
        if (a < 0)
            continue;
        const int kod = n_.Vazene({0, 15, 15, 10, 5, 5, 25, 15, 5, 5, 0});
        for (int hi : najdiCestu(a, b, cenaLyze, 1.0)) {
            TCesta& c = c_[size_t(hi)];
            pridejKod(c.lyze, kod);
            if (n_.Pravdepodobnost(0.1))
                pridejKod(c.lyze, 10);  // pole marking
            if (m_[size_t(c.a)].typ == 1 && n_.Pravdepodobnost(0.3))
                m_[size_t(c.a)].typ = 82;
        }
    }
    // Rules: no bikes on some footpaths, one-way paths.
    for (TCesta& c : c_) {
        // These codes do more than show a sign: cycle codes 8 and 11 and foot code 12 take the
        // path out of the saved rides and out of the network laid for a first start.
        if (c.typ == 1 && n_.Pravdepodobnost(0.03))
            pridejKod(c.cyklo, 8);
        if ((c.typ == 3 || c.typ == 4) && n_.Pravdepodobnost(0.006))
            pridejKod(c.cyklo, 11);
        if ((c.typ == 1 || c.typ == 11) && n_.Pravdepodobnost(0.01))
            pridejKod(c.pesi, 12);
    }
    // Every marking code somewhere, on paths where it can stand.
    auto zajisti = [&](std::vector<int> TCesta::*seznam, int pocet) {
        // The pointer to member lets the same code serve all three lists. A missing code gets up
        // to 200 random tries to hit a path of kind 1 to 4; if none succeeds, it stays missing.
        std::vector<bool> je(size_t(pocet + 1), false);
        for (const TCesta& c : c_)
            for (int k : c.*seznam)
                je[size_t(k)] = true;
        for (int k = 1; k <= pocet; ++k)
            if (!je[size_t(k)])
                for (int pokus = 0; pokus < 200; ++pokus) {
                    TCesta& c = c_[size_t(n_.Cele(int(c_.size())))];
                    if (c.typ >= 1 && c.typ <= 4) {
                        pridejKod(c.*seznam, k);
                        break;
                    }
                }
    };
    zajisti(&TCesta::pesi, 12);
    zajisti(&TCesta::cyklo, 12);
    zajisti(&TCesta::lyze, 10);
}

// Walks downhill in steps of 0.25 km, leaving the region or reaching the valley floor ends it. The
// result can have fewer than two points, so callers check its size before drawing it as a line.
std::vector<std::pair<double, double>> TStavitel::potok(double x, double y, int kroku)
{
    std::vector<std::pair<double, double>> r;
    const double e = 0.05;
    auto v = [&](double xx, double yy) { return teren_.Vyska(lonZ(xx), latZ(yy)); };
    double smx = 0, smy = 0;
    for (int i = 0; i < kroku; ++i) {
        if (x < 0 || y < 0 || x > w_ || y > h_)
            break;
        r.push_back(bod(x, y));
        // The slope is measured over 0.1 km in each direction and points uphill; its sign is
        // turned only where the angle is computed.
        double gx = v(x + e, y) - v(x - e, y), gy = v(x, y + e) - v(x, y - e);
        const double g = std::hypot(gx, gy);
        // On level ground the stream goes on in its last smoothed direction. If there is none yet,
        // as at the very first step, it stops.
        if (g < 1e-6) {
            gx = smx;
            gy = smy;
            if (std::hypot(gx, gy) < 1e-9)
                break;
        } else {
            gx /= g;
            gy /= g;
        }
        // Seven tenths of the old direction remain in each step, so the stream bends gradually
        // instead of turning sharply. The random part adds up to 0.35 radians, about 20 degrees,
        // to either side.
        smx = 0.7 * smx + 0.3 * gx;
        smy = 0.7 * smy + 0.3 * gy;
        const double uhel = std::atan2(-smy, -smx) + n_.Realne(-0.35, 0.35);
        x += 0.25 * std::cos(uhel);
        y += 0.25 * std::sin(uhel);
        // Vyska never goes below 200 m and is level there, so no way down could be found; 205 m
        // ends the stream just before.
        if (v(x, y) <= 205)
            break;
    }
    return r;
}

// Draws a rough circle whose radius varies by two waves with 2 and 3 whole periods, so start and
// end meet without a step. With an irregularity of 0.35 the radius stays between about 0.62 and
// 1.38 of r. Areas are left open; outlines used as lines pass uzavrit to have the first point
// repeated.
std::vector<std::pair<double, double>> TStavitel::skvrna(double x, double y, double r, int bodu, double nepr,
                                                         bool uzavrit)
{
    std::vector<std::pair<double, double>> v;
    const double p1 = n_.Realne(0, 2 * Pi), p2 = n_.Realne(0, 2 * Pi);
    for (int i = 0; i < bodu; ++i) {
        const double u = 2 * Pi * i / bodu;
        const double rr = r * (1 + nepr * (0.6 * std::sin(2 * u + p1) + 0.4 * std::sin(3 * u + p2)) +
                               n_.Realne(-0.08, 0.08) * nepr);
        v.push_back(bod(x + rr * std::cos(u), y + rr * std::sin(u)));
    }
    if (uzavrit && !v.empty())
        v.push_back(v.front());
    return v;
}

// An outline without points is dropped silently. The order of the calls fixes the ids, as sestav
// numbers the objects by position.
void TStavitel::objekt(int typ, int druh, std::string nazev, std::vector<std::pair<double, double>> body,
                       int zobrazeni, std::string poznamka)
{
    if (body.empty())
        return;
    TObjekt o;
    o.typ = typ;
    o.druh = druh;
    o.nazev = std::move(nazev);
    o.zobrazeni = zobrazeni ? zobrazeni : vychoziZobrazeni(typ, druh);
    o.poznamka = std::move(poznamka);
    o.body = std::move(body);
    o_.push_back(std::move(o));
}

void TStavitel::objekty()
{
    const double f = w_ * h_ / 1200.0;
    // Counts are given for 1200 square km and scaled by area, but at least one is made. A base of
    // 10 on 400 square km gives 3.33, rounded to 3.
    auto kolik = [&](double zaklad) { return std::max(1, int(std::lround(zaklad * f))); };
    auto nahodne = [&](double okraj) {
        // Values inside braces are evaluated from left to right, so x is drawn before y; ordinary
        // call parentheses would leave that order open.
        return std::pair<double, double>{n_.Realne(okraj, w_ - okraj), n_.Realne(okraj, h_ - okraj)};
    };
    const bool vse = p_.VsechnyObjekty;
    const auto& lesy = TGeneratorNazvu::Lesy();
    const auto& rybniky = TGeneratorNazvu::Rybniky();
    const auto& potoky = TGeneratorNazvu::Potoky();

    // Forests on the hills and about.
    // (The outline is drawn before the name in each of these: the order the
    // sample maps in data/Mapy were made with.)
    for (const TKopec& k : kopce_) {
        auto obrys = skvrna(k.xa, k.ya, k.sigma * n_.Realne(0.8, 1.2), 24, 0.35, false);
        objekt(0, 0, n_.Pravdepodobnost(0.3) ? n_.Vyber(lesy) : "", std::move(obrys));
    }
    for (int i = 0; i < kolik(10); ++i) {
        auto [x, y] = nahodne(1);
        objekt(0, 0, "", skvrna(x, y, n_.Realne(0.6, 2.2), 18, 0.4, false));
    }
    // Fields and meadows.
    for (int i = 0; i < kolik(8); ++i) {
        auto [x, y] = nahodne(1);
        objekt(0, 1, "", skvrna(x, y, n_.Realne(0.5, 1.5), 8, 0.2, false));
    }
    // Built-up land of every village.
    for (int o : obce_) {
        const TMisto& m = m_[size_t(o)];
        // The more important the village, the larger its built-up land: importance 1 gives a
        // radius of 0.8 km, importance 4 gives 0.35 km.
        objekt(0, 2, "", skvrna(m.x, m.y, 0.2 + 0.15 * (5 - m.dulezitost), 10, 0.3, false));
    }
    // Lakes under the ferries, and ponds.
    for (size_t i = 0; i < prevozy_.size(); ++i) {
        const TCesta& c = c_[size_t(prevozy_[i])];
        const double x = (m_[size_t(c.a)].x + m_[size_t(c.b)].x) / 2, y = (m_[size_t(c.a)].y + m_[size_t(c.b)].y) / 2;
        // The lake is centred on the middle of the ferry. Even where its outline swells most, it
        // reaches 0.38 * 1.162, about 0.44 of the chord, so both landings at 0.5 stay on dry land.
        const double r = c.primka * 0.38;
        objekt(0, 3, rybniky[i % rybniky.size()], skvrna(x, y, r, 20, 0.15, false));
        if (i == 0 && vse)
            objekt(0, 11, "Ostrůvek", skvrna(x + r * 0.45, y + r * 0.3, r * 0.15, 8, 0.2, false));
    }
    for (int i = 0; i < kolik(4); ++i) {
        auto [x, y] = nahodne(0.5);
        auto obrys = skvrna(x, y, n_.Realne(0.12, 0.4), 12, 0.25, false);
        objekt(0, 3, n_.Pravdepodobnost(0.5) ? n_.Vyber(rybniky) : "", std::move(obrys));
    }
    // Streams from the hills down, and the river.
    for (size_t i = 0; i < kopce_.size(); ++i) {
        const double u = n_.Realne(0, 2 * Pi);
        // Starts 0.4 km beside the top, because right on the top there is hardly any slope to
        // follow.
        auto p = potok(kopce_[i].xa + 0.4 * std::cos(u), kopce_[i].ya + 0.4 * std::sin(u), 45);
        if (p.size() >= 2)
            objekt(1, 5, potoky[i % potoky.size()], std::move(p));
    }
    {
        std::vector<std::pair<double, double>> r;
        for (auto [x, y] : reka())
            r.push_back(bod(x, y));
        objekt(1, 6, "Svitava", std::move(r));
    }
    // Labels of the landscape.
    const auto& popisky = TGeneratorNazvu::Popisky();
    for (int i = 0; i < kolik(double(popisky.size()) * (vse ? 1.0 : 0.4)); ++i) {
        auto [x, y] = nahodne(2);
        objekt(2, 0, popisky[size_t(i) % popisky.size()], {bod(x - 1.2, y), bod(x + 1.2, y + n_.Realne(-0.3, 0.3))});
    }
    // What follows is mostly single showpieces tied to the town, the highest summit or fixed parts
    // of the region. A region without VsechnyObjekty ends here and also skips their draws.
    if (!vse)
        return;

    const int mesto = obce_.empty() ? 0 : obce_.front();
    const double mx = m_[size_t(mesto)].x, my = m_[size_t(mesto)].y;
    // Without a summit the place nearest to the middle of the region stands in, so the objects
    // below have a position in any case.
    int nejvyssi = vrcholy_.empty() ? nejblizsiMisto(w_ / 2, h_ / 2) : vrcholy_.front();
    for (int v : vrcholy_)
        if (m_[size_t(v)].vyska > m_[size_t(nejvyssi)].vyska)
            nejvyssi = v;
    const double vx = m_[size_t(nejvyssi)].x, vy = m_[size_t(nejvyssi)].y;

    // Military area and the part open to the public beside it.
    objekt(0, 4, "Vojenský újezd Březina", skvrna(w_ * 0.85, h_ * 0.85, 2.0, 14, 0.2, false));
    objekt(0, 21, "Březina – veřejnosti přístupná část", skvrna(w_ * 0.85 - 3.2, h_ * 0.85, 1.0, 10, 0.2, false));
    // The highest top: dwarf pine, an avalanche slope, a snowfield.
    objekt(0, 5, "", skvrna(vx, vy, 0.35, 12, 0.3, false));
    objekt(0, 18, "", skvrna(vx + 0.5, vy - 0.3, 0.15, 6, 0.2, false));
    objekt(0, 20, "Sněžné pole", skvrna(vx - 0.1, vy + 0.1, 0.06, 6, 0.2, false));
    // Wetlands, orchards, vineyards, hop gardens.
    for (int i = 0; i < kolik(2); ++i) {
        auto [x, y] = nahodne(1);
        objekt(0, 6, "", skvrna(x, y, n_.Realne(0.15, 0.4), 10, 0.3, false));
        std::tie(x, y) = nahodne(1);
        objekt(0, 7, i == 0 ? "Rašeliniště Pod Skalkou" : "", skvrna(x, y, n_.Realne(0.15, 0.4), 10, 0.3, false));
    }
    for (int druh : {8, 9, 10})
        for (int i = 0; i < kolik(2) && !obce_.empty(); ++i) {
            const TMisto& o = m_[size_t(obce_[size_t(n_.Cele(int(obce_.size())))])];
            const double r = n_.Realne(0.15, 0.35);
            const double y = o.y + n_.Realne(-0.8, 0.8);
            const double x = o.x + n_.Realne(-0.8, 0.8);
            objekt(0, druh, "", skvrna(x, y, r, 6, 0.15, false));
        }
    // Ski slopes and a ski lift on the cable car hill.
    {
        const int hora = lanovky_.empty() ? nejblizsiMisto(vx, vy) : lanovky_.front();
        const double hx = m_[size_t(hora)].x, hy = m_[size_t(hora)].y;
        for (int i = 0; i < 3; ++i) {
            // Three strips leave the top, one due south and one 0.6 radians to either side, 0.7,
            // 0.9 and 1.1 km long. The vector (dy, -dx) is square to the direction and gives the
            // width, 0.1 km at the top and 0.16 km at the bottom.
            const double u = -Pi / 2 + (i - 1) * 0.6;
            const double dx = std::cos(u), dy = std::sin(u), d = 0.7 + 0.2 * i;
            std::vector<std::pair<double, double>> s = {
                bod(hx + 0.05 * dy, hy - 0.05 * dx), bod(hx + d * dx + 0.08 * dy, hy + d * dy - 0.08 * dx),
                bod(hx + d * dx - 0.08 * dy, hy + d * dy + 0.08 * dx), bod(hx - 0.05 * dy, hy + 0.05 * dx)};
            objekt(0, 12 + i, i == 0 ? "Sjezdovka Modrá" : i == 1 ? "Sjezdovka Červená" : "Sjezdovka Černá", std::move(s));
        }
        objekt(1, 8, "Vlek", {bod(hx + 0.12, hy), bod(hx + 0.12, hy - 0.75)});
    }
    // The town: a park, an industrial zone, a metro line.
    objekt(0, 15, "Městský park", skvrna(mx + 0.2, my + 0.2, 0.15, 8, 0.2, false));
    objekt(0, 16, "Průmyslová zóna", skvrna(mx - 0.9, my - 0.4, 0.35, 6, 0.15, false));
    objekt(1, 14, "Linka A", {bod(mx - 0.7, my - 0.2), bod(mx - 0.2, my), bod(mx + 0.3, my + 0.1), bod(mx + 0.8, my + 0.4)});
    // Rocks, a marked area.
    for (int i = 0; i < kolik(3); ++i) {
        // The conditional yields a temporary copy in either case, and binding it to a const
        // reference keeps it alive as long as k.
        const TKopec& k = kopce_.empty() ? TKopec{w_ / 2, h_ / 2, 0, 1} : kopce_[size_t(n_.Cele(int(kopce_.size())))];
        const double y = k.ya + n_.Realne(-1, 1);
        const double x = k.xa + n_.Realne(-1, 1);
        auto obrys = skvrna(x, y, 0.08, 6, 0.3, false);
        objekt(0, 17, n_.Pravdepodobnost(0.5) ? "Skalní hradba" : "", std::move(obrys));
    }
    objekt(0, 19, "Zákaz vstupu – těžba", skvrna(w_ * 0.3, h_ * 0.6, 0.3, 6, 0.2, false));
    // Borders.
    {
        std::vector<std::pair<double, double>> hranice;
        for (double x = 0; x <= w_ + 1e-9; x += 0.5)
            hranice.push_back(bod(x, 0.15 + 0.12 * std::sin(x / 1.7) + n_.Realne(0, 0.05)));
        objekt(1, 0, "", std::move(hranice));
    }
    objekt(1, 1, "Národní park", skvrna(vx, vy, 3.0, 28, 0.2, true));
    objekt(1, 2, "CHKO Drahany", skvrna(vx, vy, 6.0, 36, 0.25, true));
    {
        const TKopec& k = kopce_.size() > 1 ? kopce_[1] : TKopec{w_ * 0.3, h_ * 0.4, 0, 2};
        objekt(1, 3, "Přírodní park Rakovec", skvrna(k.xa, k.ya, 4.0, 30, 0.25, true));
    }
    {
        const auto [x, y] = nahodne(2);
        objekt(1, 7, "Přírodní rezervace", skvrna(x, y, 0.8, 14, 0.2, true));
    }
    // A railway through the villages in the middle band.
    {
        std::vector<int> stanice;
        for (int o : obce_)
            if (m_[size_t(o)].y > h_ * 0.42 && m_[size_t(o)].y < h_ * 0.62)
                stanice.push_back(o);
        // Stations are taken from west to east and only when more than 2 km east of the last one,
        // so the line does not double back between villages that lie above each other.
        std::sort(stanice.begin(), stanice.end(), [&](int a, int b) { return m_[size_t(a)].x < m_[size_t(b)].x; });
        std::vector<std::pair<double, double>> trat = {bod(0, h_ * 0.52)};
        double posledni = 0;
        for (int o : stanice)
            if (m_[size_t(o)].x > posledni + 2) {
                trat.push_back(bod(m_[size_t(o)].x + 0.1, m_[size_t(o)].y - 0.1));
                posledni = m_[size_t(o)].x;
            }
        trat.push_back(bod(w_, h_ * 0.52));
        objekt(1, 4, "Trať 260", std::move(trat));
    }
    // A fence round the game park, a narrow-gauge line, a mill race and the
    // karst streams that run dry or underground.
    objekt(1, 9, "Obora Holedná", skvrna(w_ * 0.2, h_ * 0.75, 1.5, 20, 0.2, true));
    objekt(1, 10, "Lesní železnice", {bod(mx, my), bod(mx + 1.2, my + 0.8), bod(mx + 2.0, my + 2.1), bod(mx + 3.1, my + 2.6)});
    {
        const auto r = reka();
        std::vector<std::pair<double, double>> nahon;
        // Takes up to six river points from a third of the way on and shifts them 0.15 km north,
        // which makes a branch of about 1.25 km beside the river.
        for (size_t i = r.size() / 3; i < r.size() / 3 + 6 && i < r.size(); ++i)
            nahon.push_back(bod(r[i].first, r[i].second + 0.15));
        objekt(1, 11, "Mlýnský náhon", std::move(nahon));
    }
    for (int druh : {12, 13}) {
        const auto [x, y] = nahodne(2);
        auto p = potok(x, y, 10);
        // The stream may end at once on level ground or in a valley; a straight stretch replaces
        // it so that both kinds are present.
        if (p.size() < 2)
            p = {bod(x, y), bod(x + 0.8, y - 0.4)};
        objekt(1, druh, druh == 12 ? "Suchý potok" : "Punkva (podzemní tok)", std::move(p));
    }
}

void TStavitel::media()
{
    if (!p_.Media)
        return;
    // The kinds are tried in order of preference, and the first named place of the grid wins. If
    // there is none the result is place 0, so the media items are created in any case.
    auto najdi = [&](std::initializer_list<int> typy) {
        for (int t : typy)
            for (int k = 0; k < int(m_.size()); ++k)
                if (m_[size_t(k)].typ == t && !m_[size_t(k)].nazev.empty() && m_[size_t(k)].bunka >= 0)
                    return k;
        return 0;
    };
    // The photos use a sequence of their own, so the rides planned later from n_ come out the same
    // with or without media.
    TNahoda foto(p_.Semeno ^ 0xF070u);
    const int chata = najdi({8, 7, 4});
    const int vyhlidka = najdi({2, 30, 77});
    const int vrchol = vrcholy_.empty() ? najdi({39}) : vrcholy_.front();
    const int hrad = najdi({14, 12, 72});
    auto pridej = [&](int misto, int druh, const char* pripona, std::string bajty, std::string poznamka) {
        TMedium d;
        d.druh = druh;
        d.nazev = nazevSouboru(m_[size_t(misto)].nazev.empty() ? "misto" : m_[size_t(misto)].nazev, pripona);
        d.poznamka = std::move(poznamka);
        d.bajty = std::move(bajty);
        // The size before the insertion is the index the new item is about to get.
        m_[size_t(misto)].media.push_back(int(d_.size()));
        d_.push_back(std::move(d));
    };
    pridej(chata, 1, ".jpg", VytvorFotku(foto, false), "Pohled od jihu");
    pridej(vyhlidka, 1, ".jpg", VytvorFotku(foto, false), "");
    pridej(vrchol, 4, "_zima.jpg", VytvorFotku(foto, true), "Zima na vrcholu");
    pridej(chata, 2, ".txt", VytvorProstyText(m_[size_t(chata)].nazev), "Otevírací doba");
    pridej(hrad, 3, ".rtf", VytvorFormatovanyText(m_[size_t(hrad)].nazev), "Historie a přístup");
}

void TStavitel::znamky()
{
    // A tourist stamp is sold at a hut, a shop or a crossing, but it is a
    // place of its own beside it, linked by no path: its height field holds
    // its number, so a path through it would lead a route's profile down to
    // that number. The network places drawn as stamps stay as nameless
    // crossings (the draws before this step are the same as ever, so the
    // rest of the map does not move); the stamps take their names and lie a
    // little way off, placed by a random sequence of their own.
    TNahoda n(p_.Semeno ^ 0x81u);
    // New ids continue after the highest one in use, since the grid and the shared places take up
    // the numbers to PocetMist.
    int id = std::max(p_.PocetMist, int(m_.size()));
    // The count is taken before the loop because stamps are appended to the same vector and must
    // not be visited themselves.
    const size_t pocet = m_.size();
    for (size_t k = 0; k < pocet; ++k) {
        if (m_[k].cisloZnamky == 0)
            continue;
        TMisto znamka;
        const double uhel = n.Realne(0, 2 * Pi), d = n.Realne(0.06, 0.18);
        const auto b = bod(m_[k].x + d * std::cos(uhel), m_[k].y + d * std::sin(uhel));
        znamka.lon = b.first;
        znamka.lat = b.second;
        znamka.x = xZ(b.first);
        znamka.y = yZ(b.second);
        znamka.typ = 81;
        znamka.vyska = m_[k].cisloZnamky;
        znamka.dulezitost = 6;
        znamka.id = ++id;
        znamka.nazev = std::move(m_[k].nazev);
        znamka.poznamka = std::move(m_[k].poznamka);
        // Valid only until the push_back at the end of the loop body, which may move the whole
        // vector; nothing may use it after that. The texts were moved out above, which leaves a
        // string in an unspecified state, hence the clearing.
        TMisto& rozcesti = m_[k];
        if (rozcesti.typ == 81)  // a ferry landing stays one
            rozcesti.typ = 1;
        rozcesti.nazev.clear();
        rozcesti.poznamka.clear();
        rozcesti.cisloZnamky = 0;
        rozcesti.vyska = std::round(teren_.Vyska(rozcesti.lon, rozcesti.lat));
        m_.push_back(std::move(znamka));
    }
}

void TStavitel::sitVychozichCest()
{
    // A first start plans over tracks and the two lower road classes, and
    // over any path with a cycle marking. The roads drawn so far join the
    // villages partly over main roads and leave some groups of villages
    // apart, and the cycle trails miss most signposts; so the villages are
    // joined by local roads made of the tracks and footpaths between them,
    // and a signpost off that network gets a short marked trail to it. The
    // draws come from a sequence of their own, so the rest of the map stays
    // as it was.
    if (obce_.empty())
        return;
    TNahoda n(p_.Semeno ^ 0x5171u);
    // A prohibition or a one-way rule closes a path to some routes: such a
    // path neither counts as a link nor becomes one.
    auto uzavrena = [](const TCesta& c) {
        for (int k : c.cyklo)
            if (k == 8 || k == 11)
                return true;
        return std::find(c.pesi.begin(), c.pesi.end(), 12) != c.pesi.end();
    };
    // Kinds 3 to 5 are passable for a first start as they are. Any open path with a cycle marking
    // counts as well where signposts are concerned, and kinds 0 to 2 are the ones that may be
    // changed.
    auto vychoziDruh = [&](const TCesta& c) { return !uzavrena(c) && c.typ >= 3 && c.typ <= 5; };
    auto znacena = [&](const TCesta& c) { return vychoziDruh(c) || (!uzavrena(c) && !c.cyklo.empty()); };
    auto zmenitelna = [&](const TCesta& c) { return !uzavrena(c) && c.typ >= 0 && c.typ <= 2; };
    // A village of the largest group that the default kinds join.
    auto hlavniObec = [&](const std::function<bool(const TCesta&)>& pruchozi) {
        // Splits the villages into groups joined by the given paths and returns the first village
        // of the group with the most villages. Villages already counted in a group are skipped.
        std::vector<char> videno(m_.size(), 0);
        int nejlepsi = obce_[0], nejvic = 0;
        for (int o : obce_) {
            if (videno[size_t(o)])
                continue;
            const std::vector<char> skupina = dosazitelna(o, pruchozi);
            int obci = 0;
            for (int x : obce_)
                if (skupina[size_t(x)]) {
                    ++obci;
                    videno[size_t(x)] = 1;
                }
            if (obci > nejvic) {
                nejvic = obci;
                nejlepsi = o;
            }
        }
        return nejlepsi;
    };
    // The way from a place back along the tree to where it was grown from;
    // `hotovo` stops it early at a place that was joined already.
    auto zpet = [&](int k, const std::vector<int>& strom, const std::vector<char>& hotovo,
                    const std::function<void(TCesta&, int)>& zmen) {
        // hotovo is read at every step, so marks that the callback sets end later walks early. The
        // callback gets the path and the place it is left from. It must not add paths, as that
        // could move c_ under the reference.
        while (!hotovo[size_t(k)] && strom[size_t(k)] >= 0) {
            TCesta& c = c_[size_t(strom[size_t(k)])];
            zmen(c, k);
            k = c.a == k ? c.b : c.a;
        }
    };

    // Villages: the largest group grows to every other village
    // over the cheapest tracks and footpaths, which become local roads.
    const int koren = hlavniObec(vychoziDruh);
    {
        const std::vector<char> sit = dosazitelna(koren, vychoziDruh);
        // Existing links cost nothing and only convertible paths cost their length, so each
        // village is reached with the least length of newly made road.
        const std::vector<int> strom =
            stromCest(sit, [&](const TCesta& c) { return vychoziDruh(c) ? 0.0 : zmenitelna(c) ? 1.0 : -1.0; });
        for (int o : obce_)
            zpet(o, strom, sit, [&](TCesta& c, int) {
                if (vychoziDruh(c))
                    return;
                if (c.typ == 1)
                    c.nazev.clear();  // no "Pěšina" on a road
                c.typ = 4;
            });
        // A village that no such way reaches (its roads are main roads only,
        // or closed paths fence its tracks in) gets a local road of its own
        // to the nearest place of the network.
        std::vector<char> spojene = dosazitelna(koren, vychoziDruh);
        for (int o : obce_) {
            if (spojene[size_t(o)])
                continue;
            int blizke = -1;
            double d = 1e300;
            for (int k = 0; k < int(m_.size()); ++k) {
                if (!spojene[size_t(k)] || vzd(o, k) >= d)
                    continue;
                // A neighbour is passed over so that two places do not get a second path between
                // them; the next nearest place of the network is taken.
                const bool soused = std::any_of(m_[size_t(o)].hrany.begin(), m_[size_t(o)].hrany.end(),
                                                [&](int hi) { return c_[size_t(hi)].a == k || c_[size_t(hi)].b == k; });
                if (!soused) {
                    d = vzd(o, k);
                    blizke = k;
                }
            }
            if (blizke < 0)
                continue;
            TCesta c;
            c.a = o;
            c.b = blizke;
            c.typ = 4;
            c.primka = d;
            // The steps that shape paths and give them heights are long past, so both are done
            // here for the new road, with the separate random sequence.
            tvar(c, n);
            profil(c);
            m_[size_t(o)].hrany.push_back(int(c_.size()));
            m_[size_t(blizke)].hrany.push_back(int(c_.size()));
            c_.push_back(std::move(c));
            // Worked out again after each new road, because it may have joined a whole group of
            // villages, and those need no road of their own.
            spojene = dosazitelna(koren, vychoziDruh);
        }
    }
    // Signposts: one that the network with its cycle trails does not reach
    // gets a marked trail along the nearest way to it.
    {
        std::vector<char> sit = dosazitelna(koren, znacena);
        const std::vector<int> strom =
            stromCest(sit, [&](const TCesta& c) { return znacena(c) ? 0.0 : zmenitelna(c) ? 1.0 : -1.0; });
        std::vector<int> rozcesti;
        // Signposts that are off the network but have a way to it. Those without any usable way
        // are left as they are.
        for (int k = 0; k < int(m_.size()); ++k)
            if (m_[size_t(k)].typ == 1 && !sit[size_t(k)] && strom[size_t(k)] >= 0)
                rozcesti.push_back(k);
        n.Zamichej(rozcesti);
        for (int k : rozcesti) {
            if (sit[size_t(k)])
                continue;
            // The weights are those of the ordinary cycle routes, so a closing code 8 or 11 cannot
            // come out. The numbers from 5300 up stay clear of the ranges those routes draw from.
            const int kod = n.Vazene({0, 15, 15, 15, 5, 15, 15, 8, 0, 5, 5, 0, 2});
            const std::string cislo = std::to_string(n.Cele(5300, 5599));
            // The places it passes are joined too: a later trail ends there.
            zpet(k, strom, sit, [&](TCesta& c, int odkud) {
                sit[size_t(odkud)] = 1;
                if (znacena(c))
                    return;
                pridejKod(c.cyklo, kod);
                c.cisla.push_back(cislo);
            });
        }
    }
}

// Translates the working model into the region's classes; nothing is drawn at random here. Places
// come before paths, because a path stores pointers to both its ends. Media come before places,
// because a place refers to its items.
std::unique_ptr<TOblast> TStavitel::sestav()
{
    auto oblast = std::make_unique<TOblast>();
    TOblast& o = *oblast;
    o.ID = p_.CisloMapy;
    o.KodStatu = 1;
    o.Nazev = p_.Nazev;
    o.JmenoSpravce = "Jan Novák";
    o.EmailSpravce = "jan.novak@example.cz";
    o.Poznamka = "Vzorová mapa: vymyšlená krajina, vygenerovaná ze semene " + std::to_string(p_.Semeno) + ".";
    o.NastavSoubor(std::to_string(p_.CisloMapy));
    if (p_.CisloSouseda >= 0) {
        auto spoj = std::make_unique<TSpojOblast>();
        spoj->Strana = p_.StranaSouseda;
        spoj->CisloOblasti = p_.CisloSouseda;
        o.Spoje->Pridej(std::move(spoj));
    }

    // Media items and their bytes.
    std::vector<TData*> data;
    if (!d_.empty()) {
        std::string proud;
        for (size_t i = 0; i < d_.size(); ++i) {
            auto* d = new TData;
            d->ID = int(i) + 1;
            // The offset is taken before the bytes are appended. Items of 100 and 50 bytes lie at
            // 0 and 100, and the stream has 150 bytes.
            d->Pozice = std::int64_t(proud.size());
            d->Velikost = std::int64_t(d_[i].bajty.size());
            d->Druh = d_[i].druh;
            d->NazevSouboru = d_[i].nazev;
            d->Poznamka = d_[i].poznamka;
            proud += d_[i].bajty;
            o.Media.Pridej(d);
            data.push_back(d);
        }
        o.ProudMedii = std::make_unique<TProudMedii>(std::move(proud));
    }

    // Places, in name order as the region keeps them.
    std::vector<TUzel*> uzly(m_.size());
    for (size_t k = 0; k < m_.size(); ++k) {
        const TMisto& m = m_[k];
        auto* u = new TUzel;
        u->ID = m.id;
        u->Nazev = m.nazev;
        u->Poznamka = m.poznamka;
        u->Vyska = m.vyska;
        u->TypMista = m.typ;
        u->X = m.lon;
        u->Y = m.lat;
        u->Dulezitost = m.dulezitost;
        u->ZobrazovatVysku = m.zobrazVysku;
        u->IdCertifikace = m.certifikace;
        // Only shared places have a counterpart. The link names the neighbouring region and the
        // place's id there.
        if (m.idSouseda >= 0)
            u->Svy->Pridej(p_.CisloSouseda, m.idSouseda);
        for (int i : m.media)
            u->SeznamDat->Pridej(data[size_t(i)]);
        uzly[k] = u;
    }
    // Kept in the order of m_, since paths and rides refer to places by index; the region gets a
    // separate list sorted by name.
    uzly_ = uzly;
    {
        // The sort key is fetched once for each place and kept beside it, not fetched anew in
        // every comparison.
        std::vector<std::pair<std::string, TUzel*>> poradi;
        poradi.reserve(uzly.size());
        for (TUzel* u : uzly)
            poradi.push_back({u->NazevNeboId(), u});
        std::sort(poradi.begin(), poradi.end(),
                  [](const auto& a, const auto& b) { return PorovnejNazvy(a.first, b.first) < 0; });
        std::vector<TUzel*> serazena;
        serazena.reserve(poradi.size());
        for (auto& [nazev, u] : poradi)
            serazena.push_back(u);
        // Already in order: one comparison a place, and the list knows it.
        o.Uzly.VlozVsePodleNazvu(std::move(serazena));
    }

    // Paths, linked to their places.
    for (size_t i = 0; i < c_.size(); ++i) {
        const TCesta& c = c_[i];
        auto* h = new THrana;
        h->ID = int(i) + 1;
        h->Uzel1 = uzly[size_t(c.a)];
        h->Uzel2 = uzly[size_t(c.b)];
        h->IdUzlu1 = h->Uzel1->ID;
        h->IdUzlu2 = h->Uzel2->ID;
        h->Delka = c.delka;
        h->TypCesty = c.typ;
        h->SpecialniCesta = c.specialni;
        h->Nazev = c.nazev;
        h->Poznamka = c.poznamka;
        h->CasTam = c.casTam;
        h->CasZpet = c.casZpet;
        for (int k : c.pesi)
            h->SeznamPesi->Pridej(k);
        for (int k : c.cyklo)
            h->SeznamCyklo->Pridej(k);
        for (int k : c.lyze)
            h->SeznamLyze->Pridej(k);
        h->ZnaceniPesi = h->SeznamPesi->PrvniKod();
        h->ZnaceniCyklo = h->SeznamCyklo->PrvniKod();
        h->ZnaceniLyze = h->SeznamLyze->PrvniKod();
        // Numbers are joined by single spaces, as in 0042 5003.
        for (size_t k = 0; k < c.cisla.size(); ++k)
            h->CislaTras += (k ? " " : "") + c.cisla[k];
        for (auto [x, y] : c.tvar)
            h->BodyTvaru->Pridej(x, y);
        for (auto [x, y] : c.profil)
            h->BodyProfilu->Pridej(x, y);
        // The path is entered at both ends, just as in the working model, so it can be found from
        // either place.
        h->Uzel1->PridejHranu(h);
        h->Uzel2->PridejHranu(h);
        o.Hrany.Pridej(h);
        hranyOblasti_.push_back(h);
    }

    // Map objects.
    for (size_t i = 0; i < o_.size(); ++i) {
        auto* e = new TEntita;
        e->ID = int(i) + 1;
        e->Nazev = o_[i].nazev;
        e->Poznamka = o_[i].poznamka;
        e->TypObjektu = o_[i].typ;
        e->Druh = o_[i].druh;
        e->ZobrazeniNazvu = o_[i].zobrazeni;
        for (auto [x, y] : o_[i].body)
            e->BodyTvaru->Pridej(x, y);
        o.Entity.Pridej(e);
    }
    return oblast;
}

void TStavitel::naplanujTrasy()
{
    // A ride needs two different villages, so fewer than two leave nothing to plan.
    if (p_.PocetTras <= 0 || obce_.size() < 2)
        return;
    // Rides between villages along what a cyclist takes; a path that a
    // prohibition or a one-way rule might close is left out, so the routes
    // stay valid in either direction of their legs.
    std::set<int> jizAPouzite;
    auto cena = [&](const TCesta& c) {
        static const double f[12] = {1.3, 2.2, 1.1, 1.0, 0.9, 1.2, 2.0, -1, -1, 3.0, -1, -1};
        for (int k : c.cyklo)
            if (k == 8 || k == 11)
                return -1.0;
        for (int k : c.pesi)
            if (k == 12)
                return -1.0;
        const double z = c.cyklo.empty() ? 1.0 : 0.8;
        return f[c.typ] * z;
    };
    auto cenaNavrat = [&](const TCesta& c) {
        const double f = cena(c);
        // The index follows from the address, so c must be an element of c_ itself. najdiCestu
        // passes references into that vector; a copy would give a meaningless number.
        const int i = int(&c - c_.data());
        // Paths already used on the way out cost four times as much on the way back. The round
        // trip returns by another way where that is reasonable, yet can still use the same path
        // where there is no other.
        return (f > 0 && jizAPouzite.count(i)) ? f * 4 : f;
    };
    // At most 50 tries for each wanted ride, so a region with few suitable pairs ends up with
    // fewer rides instead of looping on.
    for (int pokus = 0; pokus < 50 * p_.PocetTras && int(jizdy_.size()) < p_.PocetTras; ++pokus) {
        const int a = obce_[size_t(n_.Cele(int(obce_.size())))], b = obce_[size_t(n_.Cele(int(obce_.size())))];
        const double d = vzd(a, b);
        if (a == b || d < 4 || d > 16)
            continue;
        std::vector<int> cesta = najdiCestu(a, b, cena, 0.8);
        if (cesta.empty())
            continue;
        // Every second accepted ride is a round trip. A failed try does not change the count, so
        // the next try is of the same sort again.
        const bool okruh = jizdy_.size() % 2 == 1;
        if (okruh) {
            jizAPouzite = std::set<int>(cesta.begin(), cesta.end());
            const std::vector<int> zpet = najdiCestu(b, a, cenaNavrat, 0.8);
            if (zpet.empty())
                continue;
            cesta.insert(cesta.end(), zpet.begin(), zpet.end());
        }
        jizdy_.push_back({a, b, okruh, std::move(cesta)});
    }
}

// Needs sestav to have run, as the routes are built from the region's own places and paths.
// Without rides UlozeneTrasy is not replaced.
void TStavitel::trasy(TOblast& oblast)
{
    if (jizdy_.empty())
        return;
    oblast.UlozeneTrasy.reset(new TUkazateleNaTrasy());
    static const char* poznamky[] = {
        "Vhodné pro trekingové kolo, krátký úsek po šotolině.",
        "Pozor na provoz na hlavní silnici.\nV obci občerstvení.",
        "Pěkné výhledy, jedno prudké stoupání.",
        "",
    };
    int vytvoreno = 0;
    for (const TJizda& j : jizdy_) {
        auto* t = new TTrasa;
        t->ID = ++vytvoreno;
        t->Nazev = (j.okruh ? "Okruh " : "") + m_[size_t(j.a)].nazev + " – " + m_[size_t(j.b)].nazev;
        t->Poznamka = poznamky[vytvoreno % 4];
        int k = j.a;
        t->Zacni(uzly_[size_t(k)]);
        for (int hi : j.cesta) {
            // The place reached is the end of the path other than the one the ride came from. This
            // works only because the paths are stored in riding order without gaps; in a round
            // trip the walk goes on through b and ends at a.
            k = c_[size_t(hi)].a == k ? c_[size_t(hi)].b : c_[size_t(hi)].a;
            t->PridejUsek(hranyOblasti_[size_t(hi)], uzly_[size_t(k)]);
        }
        t->Narocnost = UrciNarocnost(*t, 15, 40, 250, 700);
        t->TypKola = UrciTypKola(*t);
        oblast.UlozeneTrasy->Pridej(t);
    }
}

// Runs the steps in the order of their dependencies: roads are chosen before the other kinds,
// bridges and tunnels before profiles, and ferries and cable cars before the objects drawn around
// them. The steps append to the builder's vectors without clearing them, so one builder makes one
// region.
std::unique_ptr<TOblast> TStavitel::Postav()
{
    rozmery();
    mista();
    vrcholy();
    obce();
    hrany();
    typyMist();
    nazvyMist();
    silnice();
    ostatniTypyCest();
    tvary();
    mostyATunely();
    profily();
    znaceni();
    objekty();
    media();
    znamky();
    // The saved rides are planned on the network as it was drawn, before
    // the roads and trails for a first start are laid, so they stay the
    // rides they were.
    naplanujTrasy();
    sitVychozichCest();
    auto oblast = sestav();
    trasy(*oblast);
    return oblast;
}

}  // namespace

// The builder is a temporary that refers to the parameters only within this one expression. Fewer
// than two places are refused with an exception, as no path could be laid.
std::unique_ptr<TOblast> VygenerujOblast(const TParametryGeneratoru& parametry)
{
    if (parametry.PocetMist < 2)
        throw std::invalid_argument("Oblast potřebuje aspoň dvě místa.");
    return TStavitel(parametry).Postav();
}

TVzorovaMapa VygenerujVzorovouMapu(std::uint32_t semeno, int pocetMist, int pocetMistSouseda)
{
    TParametryGeneratoru a;
    a.Semeno = semeno;
    a.PocetMist = pocetMist;
    a.CisloMapy = 901;
    a.Nazev = "Vzorová oblast – Drahany";
    a.Zapad = 16.2;
    a.Jih = 49.35;
    const double plocha = pocetMist / 2.5;
    // The same proportions as rozmery would choose, but set here, because the position of the
    // common edge has to be known before either region is built.
    a.SirkaKm = std::sqrt(plocha * 4 / 3);
    a.VyskaKm = a.SirkaKm * 3 / 4;
    a.CisloSouseda = 902;
    a.StranaSouseda = stranaspoje::Vychod;

    // Starts as a copy so that terrain seed, southern edge and height agree; the heights and the
    // river's course match across the border only under that condition.
    TParametryGeneratoru b = a;
    b.Semeno = semeno + 1;
    b.PocetMist = pocetMistSouseda > 0 ? pocetMistSouseda : std::max(40, pocetMist / 2);
    b.CisloMapy = 902;
    b.Nazev = "Vzorová oblast – Drahany východ";
    // The width changes with the number of places, which keeps the density alike. 1000 places
    // beside a default neighbour of 500 give it half the width at the same height.
    b.SirkaKm = pocetMistSouseda > 0 ? a.SirkaKm * pocetMistSouseda / pocetMist : a.SirkaKm / 2;
    b.PocetTras = 2;
    b.VsechnyObjekty = false;
    b.Media = false;
    b.CisloSouseda = 901;
    b.StranaSouseda = stranaspoje::Zapad;

    // The shared edge: a village or a crossing every 3 km or so, the same in
    // both regions.
    const double stred = a.Jih + a.VyskaKm / 2 / KmNaStupenSirky;
    // Rounded to six decimals like all written points. This one value serves as the longitude of
    // the shared places and as the neighbour's western edge, so the two maps meet exactly.
    const double hrana = zaokrouhli(a.Zapad + KmNaStupneDelky(a.SirkaKm, stred), 6);
    b.Zapad = hrana;
    const int spolecnych = std::max(2, int(a.VyskaKm / 3));
    TNahoda n(semeno ^ 0x5E3Au);
    TGeneratorNazvu nazvy(n);
    for (int k = 0; k < spolecnych; ++k) {
        TSpolecneMisto s;
        s.X = hrana;
        // Each shared place has its own band of the edge and strays at most 0.3 of a band from the
        // middle. They therefore run from south to north and stay at least 0.4 of a band apart.
        s.Y = zaokrouhli(a.Jih + (k + 0.5 + n.Realne(-0.3, 0.3)) / spolecnych * a.VyskaKm / KmNaStupenSirky, 6);
        // The places with k = 1, 4, 7 and so on are villages and the rest crossings. As at least
        // two places are made, there is always one village on the edge.
        s.TypMista = k % 3 == 1 ? 3 : 1;
        s.Nazev = s.TypMista == 3 ? nazvy.Obec() : "Rozcestí " + std::string(k % 2 ? "Na Hranici" : "U Mezníku") +
                                                      (k >= 2 ? " " + std::to_string(k / 2 + 1) : std::string());
        TSpolecneMisto sa = s, sb = s;
        // The shared places take the last ids of each region, after those mista gives to the grid.
        // With 1000 places and 5 shared ones the grid has 1 to 995 and the edge 996 to 1000.
        sa.IdMista = a.PocetMist - spolecnych + 1 + k;
        sb.IdMista = b.PocetMist - spolecnych + 1 + k;
        sa.IdUSouseda = sb.IdMista;
        sb.IdUSouseda = sa.IdMista;
        a.SpolecnaMista.push_back(sa);
        b.SpolecnaMista.push_back(sb);
    }
    TVzorovaMapa mapa;
    mapa.Oblast = VygenerujOblast(a);
    mapa.Soused = VygenerujOblast(b);
    return mapa;
}

// Width and height are left at the defaults of TParametryGeneratoru. Where they are not positive,
// rozmery derives the size from the number of places.
TParametryGeneratoru ParametryVelkeOblasti(int pocetMist, std::uint32_t semeno)
{
    TParametryGeneratoru p;
    p.Semeno = semeno;
    p.PocetMist = pocetMist;
    p.CisloMapy = 990;
    p.Nazev = "Velká zkušební oblast";
    p.Zapad = 15.6;
    p.Jih = 49.0;
    p.PocetTras = 10;
    return p;
}

// Saves the region first and the routes only if that succeeded. A region without saved routes
// counts as a success. The three switches stay off on the object passed in.
bool UlozVygenerovanouOblast(TOblast& oblast, const std::string& slozka)
{
    oblast.ZalohovatOblast = false;
    oblast.UkladatUpravy = false;
    oblast.ZalohovatTrasy = false;
    if (!oblast.UlozOblast(slozka))
        return false;
    return !oblast.UlozeneTrasy || oblast.UlozTrasy(slozka);
}
