/*
 * Converts between a place beside a path and a distance in the path's stored length, and checks
 * the values confirmed for a split. Navrhni goes from the place to a distance with proportional
 * times, BodDeleni from a distance to a point with its height. Both measure the polyline and carry
 * the result over as a share, because the drawn and the stored length may differ. Potvrd turns the
 * confirmed values into the part from the first end, and the path itself is only read.
 */
#include "editor/Rozdeleni.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/PravidlaMista.h"
#include "language/TZpravy.h"
#include "model/Geometrie.h"
#include "model/TBody.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"

namespace rozdeleni {

namespace {

// Thousandths, halves away from zero: 2.7186 becomes 2.719.
double naTriMista(double v) { return double(bl::roundHalfAway(v * 1000)) / 1000; }

}  // namespace

TNavrh Navrhni(const THrana& cesta, const TUzel* misto)
{
    const double l = std::max(cesta.Delka, 0.0);
    // Caps the distance at the length and cuts the times to whole minutes: 3 km of 10 with 125
    // minutes gives 37, not 37.5. A path of no length gets zeros instead of a division by zero.
    const auto podil = [&](double d) {
        TNavrh n;
        n.Km = std::min(d, l);
        const double k = l > 0 ? n.Km / l : 0;
        n.CasTam = int(std::trunc(cesta.CasTam * k));
        n.CasZpet = int(std::trunc(cesta.CasZpet * k));
        return n;
    };
    if (!misto || !cesta.Uzel1 || !cesta.Uzel2)
        return podil(l / 2);
    // The polyline: A, the shape points, B.
    std::vector<TBod> body;
    body.push_back({cesta.Uzel1->X, cesta.Uzel1->Y, 0});
    for (int i = 0; i < cesta.BodyTvaru->Pocet(); ++i)
        body.push_back(*cesta.BodyTvaru->Bod(i));
    body.push_back({cesta.Uzel2->X, cesta.Uzel2->Y, 0});
    // Counted like `body`: segment i runs from point i - 1 to point i, so the first one is 1.
    const int usek = cesta.NejblizsiUsek(misto->X, misto->Y);
    double s = 0, d = 0;
    for (size_t i = 1; i < body.size(); ++i) {
        // Here s is still the length up to the segment's start. The rest is the straight line from
        // there to the place, not to its projection, so a place off the path comes out slightly
        // further; podil caps the excess.
        if (int(i) == usek)
            d = s + Vzdalenost(body[i - 1].X, body[i - 1].Y, misto->X, misto->Y);
        s += Vzdalenost(body[i - 1].X, body[i - 1].Y, body[i].X, body[i].Y);
    }
    if (!(s > 0))
        return podil(l / 2);
    // Scales from the drawn to the stored length: 2 along a polyline of 8 is 2.5 on a path stored
    // as 10.
    return podil(d * l / s);
}

TBodDeleni BodDeleni(const THrana& cesta, double km)
{
    TBodDeleni v;
    if (!cesta.Uzel1 || !cesta.Uzel2)
        return v;
    const double l = std::max(cesta.Delka, 0.0);
    const double podil = l > 0 ? std::clamp(km / l, 0.0, 1.0) : 0.5;

    std::vector<TBod> body;
    body.push_back({cesta.Uzel1->X, cesta.Uzel1->Y, 0});
    for (int i = 0; i < cesta.BodyTvaru->Pocet(); ++i)
        body.push_back(*cesta.BodyTvaru->Bod(i));
    body.push_back({cesta.Uzel2->X, cesta.Uzel2->Y, 0});
    // Running lengths: usek[i] is the way from the first end to point i, with usek[0] = 0.
    std::vector<double> usek(body.size(), 0);
    for (size_t i = 1; i < body.size(); ++i)
        usek[i] = usek[i - 1] + Vzdalenost(body[i - 1].X, body[i - 1].Y, body[i].X, body[i].Y);
    const double cil = podil * usek.back();
    v.X = body.back().X;
    v.Y = body.back().Y;
    // The first segment whose end reaches the target holds the point. With running lengths 0, 3, 8
    // and the target 4, i is 2 and t is 0.2. Repeated points give d = 0, where t = 0 avoids the
    // division.
    for (size_t i = 1; i < body.size(); ++i)
        if (cil <= usek[i]) {
            const double d = usek[i] - usek[i - 1];
            const double t = d > 0 ? (cil - usek[i - 1]) / d : 0;
            v.X = body[i - 1].X + t * (body[i].X - body[i - 1].X);
            v.Y = body[i - 1].Y + t * (body[i].Y - body[i - 1].Y);
            break;
        }

    // The profile from end 1 to end 2, its points ordered by distance.
    std::vector<std::pair<double, double>> profil;
    profil.emplace_back(0, cesta.VyskaKonce(cesta.Uzel1));
    for (int i = 0; i < cesta.BodyProfilu->Pocet(); ++i) {
        const TBod* b = cesta.BodyProfilu->Bod(i);
        // Here X is the distance and Y the height. Points outside the path are pulled to its ends,
        // so none sorts before the first end or after the second.
        profil.emplace_back(std::clamp(b->X, 0.0, l), b->Y);
    }
    profil.emplace_back(l, cesta.VyskaKonce(cesta.Uzel2));
    // The stable sort keeps the first end's height in front of profile points at 0 and the second
    // end's behind those at l, as they were added in that order.
    std::stable_sort(profil.begin(), profil.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const double x = podil * l;
    double h = profil.back().second;
    for (size_t i = 1; i < profil.size(); ++i)
        if (x <= profil[i].first) {
            const double d = profil[i].first - profil[i - 1].first;
            const double t = d > 0 ? (x - profil[i - 1].first) / d : 0;
            h = profil[i - 1].second + t * (profil[i].second - profil[i - 1].second);
            break;
        }
    // Without a length the loop stops at its first step with the first end's height, so the mean
    // of both ends replaces it.
    if (!(l > 0))
        h = (profil.front().second + profil.back().second) / 2;
    v.Vyska = double(bl::roundHalfAway(h));
    // A millionth of a degree, some 10 cm, as the place editor shows it.
    v.X = double(bl::roundHalfAway(v.X * 1e6)) / 1e6;
    v.Y = double(bl::roundHalfAway(v.Y * 1e6)) / 1e6;
    return v;
}

TVysledek Potvrd(const THrana& cesta, std::string_view delka, int casTam, int casZpet, bool odKonce)
{
    TVysledek v;
    const std::optional<double> d = pravidlamista::CisloPole(delka);
    if (!d || *d < 0) {
        v.Chyba = TChyba::NezadanaDelka;
        return v;
    }
    // A distance equal to the length is refused too, as it would leave nothing for the other part;
    // 0 passes.
    if (*d >= cesta.Delka) {
        v.Chyba = TChyba::DelkaCesty;
        return v;
    }
    if (casTam > cesta.CasTam) {
        v.Chyba = TChyba::CasTam;
        return v;
    }
    if (casZpet > cesta.CasZpet) {
        v.Chyba = TChyba::CasZpet;
        return v;
    }
    // From the second end, 4.2 km and 60 minutes on a path of 12.5 km and 180 minutes become 8.3
    // km and 120 minutes. Rounding drops the binary remainder of the subtraction.
    if (odKonce) {
        v.Km = naTriMista(cesta.Delka - *d);
        v.CasTam = cesta.CasTam - casTam;
        v.CasZpet = cesta.CasZpet - casZpet;
    } else {
        v.Km = *d;
        v.CasTam = casTam;
        v.CasZpet = casZpet;
    }
    return v;
}

const std::string& Zprava(TChyba chyba)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string zadna;
    const auto& z = Zpravy().FRozdeleni;
    switch (chyba) {
    case TChyba::NezadanaDelka: return z.NezadanaDelka;
    case TChyba::DelkaCesty: return z.DelkaCesty;
    case TChyba::CasTam: return z.CasTam;
    case TChyba::CasZpet: return z.CasZpet;
    case TChyba::Zadna: break;
    }
    return zadna;
}

}  // namespace rozdeleni
