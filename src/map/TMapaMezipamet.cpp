// The screen caches that a draw fills and the hit tests that read them, the
// label registry and the seam chains.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ranges>

#include "map/TIndexHran.h"
#include "map/TMapa.h"
#include "model/TEntita.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaUzly.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"

namespace {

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
    if (!(delka > 0))
        delka = 1;
    if (!std::isfinite(delka))
        return false;
    const double ux = (x2 - x1) / delka, uy = (y2 - y1) / delka;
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
    if (!(d < nejlepsi))
        return false;
    nejlepsi = float(d);
    return true;
}

// Whether the point, when inside the square of r around (x, y), is nearer
// than the best so far (which it then becomes).
bool BodBlize(double px, double py, int x, int y, int r, float& nejlepsi)
{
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
    decltype(objekt(*std::begin(zaznamy))) vysledek = nullptr;
    float nejlepsi = FLT_MAX;
    for (const auto& z : zaznamy)
        if (blize(z, nejlepsi))
            vysledek = objekt(z);
    return vysledek;
}

template <class Usek>
bool ZasahujeCtverec(const Usek& u, int x, int y, int r)
{
    if (!BlizkoCtverce(u, x, y, r))
        return false;
    return Vzorkuj(u.x1, u.y1, u.x2, u.y2, 5,
                   [&](double sx, double sy) { return VeCtverci(sx, sy, x, y, r); });
}

}  // namespace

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

// --- the path index -----------------------------------------------------------

TMapa::TIndexHran::TIndexHran(const TOblast& oblast)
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
        if (b.Prazdny())
            return;
        pridej(vse, b.zapad, b.jih);
        pridej(vse, b.vychod, b.sever);
    };
    Hrany.reserve(size_t(oblast.Hrany.Pocet()));
    MrizkaHran.Boxy.reserve(size_t(oblast.Hrany.Pocet()));
    for (THrana* h : oblast.Hrany) {
        TBox b{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
        if (h && h->Uzel1 && h->Uzel2) {
            pridej(b, h->Uzel1->X, h->Uzel1->Y);
            pridej(b, h->Uzel2->X, h->Uzel2->Y);
            if (h->BodyTvaru)
                for (int i = 0; i < h->BodyTvaru->Pocet(); ++i)
                    pridej(b, h->BodyTvaru->Bod(i)->X, h->BodyTvaru->Bod(i)->Y);
            pripoj(b);
        }
        Hrany.push_back(h);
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
        TBox b{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
        if (e && e->BodyTvaru)
            for (int i = 0; i < e->BodyTvaru->Pocet(); ++i)
                pridej(b, e->BodyTvaru->Bod(i)->X, e->BodyTvaru->Bod(i)->Y);
        if (!b.Prazdny()) {
            pridej(objekty, b.zapad, b.jih);
            pridej(objekty, b.vychod, b.sever);
        }
        Entity.push_back(e);
        MrizkaEntit.Boxy.push_back(b);
    }
    if (vse.Prazdny())
        vse = objekty;
    MrizkaHran.Znacky.assign(Hrany.size(), 0);
    MrizkaEntit.Znacky.assign(Entity.size(), 0);
    if (vse.Prazdny())
        return;
    // About four paths per cell.
    const int strana = std::clamp(int(std::sqrt(Hrany.size() / 4.0)), 1, 512);
    Sloupcu = Radku = strana;
    Zapad = vse.zapad;
    Jih = vse.jih;
    SirkaBunky = std::max((vse.vychod - vse.zapad) / strana, 1e-9);
    VyskaBunky = std::max((vse.sever - vse.jih) / strana, 1e-9);
    Sestav(MrizkaHran);
    Sestav(MrizkaEntit);

    const auto bunka = [&](const TUzel* u) {
        const int c = std::clamp(int((u->X - Zapad) / SirkaBunky), 0, Sloupcu - 1);
        const int r = std::clamp(int((u->Y - Jih) / VyskaBunky), 0, Radku - 1);
        return size_t(r * Sloupcu + c);
    };
    std::vector<int> mist(size_t(Sloupcu * Radku) + 1, 0);
    for (const TUzel* u : Uzly)
        ++mist[bunka(u) + 1];
    for (size_t i = 1; i < mist.size(); ++i)
        mist[i] += mist[i - 1];
    ZacatkyUzlu = mist;
    IndexyUzlu.resize(Uzly.size());
    for (size_t i = 0; i < Uzly.size(); ++i)
        IndexyUzlu[size_t(mist[bunka(Uzly[i])]++)] = int(i);
}

void TMapa::TIndexHran::Bunky(const TBox& b, int& c0, int& c1, int& r0, int& r1) const
{
    const auto sloupec = [&](double x) { return int(std::clamp((x - Zapad) / SirkaBunky, 0.0, double(Sloupcu - 1))); };
    const auto radek = [&](double y) { return int(std::clamp((y - Jih) / VyskaBunky, 0.0, double(Radku - 1))); };
    c0 = sloupec(b.zapad);
    c1 = sloupec(b.vychod);
    r0 = radek(b.jih);
    r1 = radek(b.sever);
}

void TMapa::TIndexHran::Sestav(TMrizka& m) const
{
    std::vector<int> pocty(size_t(Sloupcu * Radku) + 1, 0);
    for (const TBox& b : m.Boxy) {
        if (b.Prazdny())
            continue;
        int c0, c1, r0, r1;
        Bunky(b, c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                ++pocty[size_t(r * Sloupcu + c + 1)];
    }
    for (size_t i = 1; i < pocty.size(); ++i)
        pocty[i] += pocty[i - 1];
    m.Zacatky = pocty;
    m.Prvky.resize(size_t(pocty.back()));
    for (size_t i = 0; i < m.Boxy.size(); ++i) {
        if (m.Boxy[i].Prazdny())
            continue;
        int c0, c1, r0, r1;
        Bunky(m.Boxy[i], c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                m.Prvky[size_t(pocty[size_t(r * Sloupcu + c)]++)] = int(i);
    }
}

void TMapa::TIndexHran::NajdiUzly(double zapad, double jih, double vychod, double sever,
                                  std::vector<int>& vysledek) const
{
    vysledek.clear();
    if (Sloupcu == 0 || !(zapad <= vychod) || !(jih <= sever))
        return;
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
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const size_t b = size_t(r * Sloupcu + c);
            for (int k = ZacatkyUzlu[b]; k < ZacatkyUzlu[b + 1]; ++k)
                vysledek.push_back(IndexyUzlu[size_t(k)]);
        }
    Serad(vysledek, Uzly.size());
}

void TMapa::TIndexHran::Serad(std::vector<int>& indexy, size_t pocet) const
{
    // A view over much of the region holds most indices: marking them and
    // reading the marks in order beats sorting.
    if (indexy.size() * 16 < pocet) {
        std::sort(indexy.begin(), indexy.end());
        return;
    }
    Vybrane.assign(pocet, 0);
    for (int i : indexy)
        Vybrane[size_t(i)] = 1;
    indexy.clear();
    for (size_t i = 0; i < pocet; ++i)
        if (Vybrane[i])
            indexy.push_back(int(i));
}

bool TMapa::TIndexHran::Plati(const TOblast* oblast) const
{
    return oblast == Oblast && oblast && oblast->Revize() == Revize;
}

void TMapa::TIndexHran::Najdi(const TMrizka& m, double zapad, double jih, double vychod, double sever,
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
    if (++m.Znacka == 0) {
        std::fill(m.Znacky.begin(), m.Znacky.end(), 0);
        m.Znacka = 1;
    }
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const int b = r * Sloupcu + c;
            for (int k = m.Zacatky[size_t(b)]; k < m.Zacatky[size_t(b) + 1]; ++k) {
                const int i = m.Prvky[size_t(k)];
                if (m.Znacky[size_t(i)] == m.Znacka)
                    continue;
                m.Znacky[size_t(i)] = m.Znacka;
                const TBox& bx = m.Boxy[size_t(i)];
                if (bx.vychod >= zapad && bx.zapad <= vychod && bx.sever >= jih && bx.jih <= sever)
                    vysledek.push_back(i);
            }
        }
    Serad(vysledek, m.Boxy.size());
}

// --- cache maintenance --------------------------------------------------------

void TMapa::SestavHranyMapy(int L, const TTrasa* trasa)
{
    HranyMapy.clear();
    hranyKresby_.clear();
    if (!Oblast)
        return;
    if (!index_ || !index_->Plati(Oblast))
        index_ = std::make_unique<TIndexHran>(*Oblast);

    const double px = BoduNaStupenX, py = BoduNaStupenY;
    const double zapad = LevaDelka, vychod = LevaDelka + VystupPravy / px;
    const double sever = HorniSirka, jih = HorniSirka - VystupDolni / py;
    // The path layers draw also what lies just beyond the picture: a wide
    // path or its marking slots reach into it from there.
    const double mx = OkrajKresby / px, my = OkrajKresby / py;

    std::vector<int> idTrasy;
    if (trasa)
        for (const THrana* h : *trasa->Hrany)
            if (h)
                idTrasy.push_back(h->ID);
    std::sort(idTrasy.begin(), idTrasy.end());

    static thread_local std::vector<int> kandidati;
    index_->Najdi(zapad - mx, jih - my, vychod + mx, sever + my, kandidati);
    for (int i : kandidati) {
        THrana* h = index_->Hrany[size_t(i)];
        const int typ = h->TypCesty;
        const bool vTrase = !idTrasy.empty() && std::binary_search(idTrasy.begin(), idTrasy.end(), h->ID);
        if (!((typ >= L || vTrase) && (typ < 9 || L <= 3)))
            continue;
        const TBody* tvar = h->BodyTvaru.get();
        const int n = tvar ? tvar->Pocet() : 0;
        double x0 = h->Uzel1->X, y0 = h->Uzel1->Y;
        for (int k = 0; k <= n; ++k) {
            const TBod* b = k < n ? tvar->Bod(k) : nullptr;
            const double x1 = b ? b->X : h->Uzel2->X, y1 = b ? b->Y : h->Uzel2->Y;
            if (UsekZasahujeDoOkna(x0, y0, x1, y1, zapad - mx, jih - my, vychod + mx, sever + my)) {
                const THranaMapy u{ObrazY(y0), ObrazY(y1), ObrazX(x0), ObrazX(x1), h, k};
                hranyKresby_.push_back(u);
                if (UsekZasahujeDoOkna(x0, y0, x1, y1, zapad, jih, vychod, sever))
                    HranyMapy.push_back(u);
            }
            x0 = x1;
            y0 = y1;
        }
    }
}

void TMapa::SestavUzlyMapy()
{
    UzlyMapy.clear();
    if (!Oblast)
        return;
    if (!index_ || !index_->Plati(Oblast))
        index_ = std::make_unique<TIndexHran>(*Oblast);
    // Only places of the cells the view meets can lie inside it; the pixel
    // test below decides.
    const double okraj = 2;
    static thread_local std::vector<int> kandidati;
    index_->NajdiUzly(LevaDelka - okraj / BoduNaStupenX, HorniSirka - (VystupDolni + okraj) / BoduNaStupenY,
                      LevaDelka + (VystupPravy + okraj) / BoduNaStupenX, HorniSirka + okraj / BoduNaStupenY,
                      kandidati);
    for (int i : kandidati) {
        TUzel* u = index_->Uzly[size_t(i)];
        if (u->PocetHran() == 0 && u->JeZvlastniDruh())
            continue;
        const int x = Trunc(ObrazX(u->X) - VystupLevy);
        const int y = Trunc(ObrazY(u->Y) - VystupHorni);
        if (0 < x && x < VystupPravy && 0 < y && y < VystupDolni)
            UzlyMapy.push_back({y, x, u});
    }
}

void TMapa::SestavSvy()
{
    Svy.clear();
    if (!Oblast || !Oblast->Spoje)
        return;
    for (const auto& spoj : *Oblast->Spoje) {
        auto retez = std::make_unique<TUkazateleNaUzly>();
        const bool podleSirky = spoj->Strana == stranaspoje::Zapad || spoj->Strana == stranaspoje::Vychod;
        for (TUzel* u : Oblast->Uzly) {
            if (!u->Svy)
                continue;
            for (int i = 0; i < u->Svy->Pocet(); ++i)
                if (u->Svy->Sev(i)->CisloOblasti == spoj->CisloOblasti) {
                    retez->VlozPodleSouradnice(u, podleSirky);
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
            if ((u->Nazev.empty() && !sNepojmenovanymi) ||
                (u->Dulezitost > MezPiktogramu && !vsechnyDulezitosti) || (u->PocetHran() == 0 && !sMistyBezCest))
                return false;
            return Blize(Vzdal(z.x, z.y, x, y), nejlepsi);
        },
        [](const TUzelMapy& z) { return z.Uzel; });
}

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

TBod* TMapa::NajdiBodTvaru(int x, int y, TBody* body, int r) const
{
    if (!body)
        return nullptr;
    return NejblizsiZaznam(
        std::views::iota(0, body->Pocet()),
        [&](int i, float& nejlepsi) {
            int bx, by;
            SouradniceNaBod(body->Bod(i)->X, body->Bod(i)->Y, bx, by);
            return BodBlize(bx, by, x, y, r, nejlepsi);
        },
        [&](int i) { return body->Bod(i); });
}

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

int TMapa::NajdiUsekObrysu(int x, int y, const TEntita* entita) const
{
    if (!entita || !entita->BodyTvaru || entita->BodyTvaru->Pocet() < 2)
        return 1;
    const TBody& body = *entita->BodyTvaru;
    const int pocet = body.Pocet();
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

bool TMapa::ZaregistrujObdelnikPopisku(TEntityMapy& registr, int levy, int horni, int pravy, int dolni)
{
    // Intervals overlapping on both axes, borders included: this also
    // catches two rectangles that cross without either holding a corner of
    // the other.
    for (const TEntitaMapy& z : registr)
        if (levy <= z.Pravy && z.Levy <= pravy && horni <= z.Dolni && z.Horni <= dolni)
            return false;
    TEntitaMapy novy;
    novy.Levy = levy;
    novy.Horni = horni;
    novy.Pravy = pravy;
    novy.Dolni = dolni;
    registr.push_back(std::move(novy));
    return true;
}
