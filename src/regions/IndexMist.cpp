#include "regions/IndexMist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/Geometrie.h"
#include "model/TUzel.h"
#include "model/TypyMista.h"

namespace {

constexpr double VahaSirky = 1.5;

double vzdalenost(const TUzel* u, double x, double y)
{
    const double dx = u->X - x;
    const double dy = (u->Y - y) * VahaSirky;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

TIndexMist::TIndexMist(const std::vector<TUzel*>& mista)
{
    bunkaMista_.Vyprazdni(mista.size());
    if (mista.empty()) {
        bunky_.resize(1);
        return;
    }
    double zapad = mista.front()->X, vychod = zapad, jih = mista.front()->Y, sever = jih;
    for (const TUzel* u : mista) {
        zapad = std::min(zapad, u->X);
        vychod = std::max(vychod, u->X);
        jih = std::min(jih, u->Y);
        sever = std::max(sever, u->Y);
    }
    // About two places a cell, the cells square in the weighted distance.
    const double w = std::max(vychod - zapad, 1e-6);
    const double h = std::max((sever - jih) * VahaSirky, 1e-6);
    const double bunek = std::max(1.0, double(mista.size()) / 2);
    sirka_ = std::sqrt(w * h / bunek);
    vyska_ = sirka_ / VahaSirky;
    x0_ = zapad;
    y0_ = jih;
    // Counted in double: a damaged region's spread can pass an int's range.
    const auto bunekNaOse = [](double d) { return !(d >= 0) ? 1 : d >= (1 << 14) ? 1 << 14 : int(d) + 1; };
    nx_ = bunekNaOse(w / sirka_);
    ny_ = bunekNaOse(h / sirka_);
    bunky_.resize(size_t(nx_) * size_t(ny_));
    // Each cell is allocated once, at its size.
    std::vector<int> kde(mista.size());
    std::vector<std::uint32_t> pocty(bunky_.size(), 0);
    for (size_t i = 0; i < mista.size(); ++i)
        if ((kde[i] = bunka(mista[i]->X, mista[i]->Y)) >= 0)
            ++pocty[size_t(kde[i])];
    for (size_t b = 0; b < bunky_.size(); ++b)
        if (pocty[b])
            bunky_[b].reserve(pocty[b]);
    for (size_t i = 0; i < mista.size(); ++i)
        if (bunkaMista_.Vloz(mista[i], kde[i] < 0 ? Mimo : kde[i]))
            (kde[i] < 0 ? mimo_ : bunky_[size_t(kde[i])]).push_back(mista[i]);
}

int TIndexMist::bunka(double x, double y) const
{
    const double fx = std::floor((x - x0_) / sirka_);
    const double fy = std::floor((y - y0_) / vyska_);
    if (!(fx >= 0 && fx < nx_ && fy >= 0 && fy < ny_))
        return -1;
    return int(fy) * nx_ + int(fx);
}

void TIndexMist::Pridej(TUzel* misto)
{
    const int b = bunka(misto->X, misto->Y);
    if (!bunkaMista_.Vloz(misto, b < 0 ? Mimo : b))
        return;
    (b < 0 ? mimo_ : bunky_[size_t(b)]).push_back(misto);
}

void TIndexMist::Odeber(const TUzel* misto)
{
    const int b = bunkaMista_.Najdi(misto);
    if (b == Zadna)
        return;
    auto& v = b == Mimo ? mimo_ : bunky_[size_t(b)];
    bunkaMista_.Odeber(misto);
    const auto it = std::find(v.begin(), v.end(), misto);
    if (it != v.end()) {
        *it = v.back();
        v.pop_back();
    }
}

TUzel* TIndexMist::Nejblizsi(double x, double y, const TPrvni& prvni, double maxKm) const
{
    double nejlepsi = std::numeric_limits<double>::infinity();
    std::vector<TUzel*> stejne;  // every place at the best distance so far
    const auto zkus = [&](TUzel* u) {
        if (u->TypMista == TypTuristickaZnamka)
            return;
        const double d = vzdalenost(u, x, y);
        if (d < nejlepsi) {
            nejlepsi = d;
            stejne.assign(1, u);
        } else if (d == nejlepsi) {
            stejne.push_back(u);
        }
    };
    for (TUzel* u : mimo_)
        zkus(u);

    // A generous bound in degrees for the limit in km; the found place is
    // checked in km at the end.
    double mez = std::numeric_limits<double>::infinity();
    if (maxKm >= 0) {
        const double naStupenSirky = 40074.1558891914 / 360;
        mez = 1.2 * std::max(VahaSirky * maxKm / naStupenSirky, KmNaStupneDelky(maxKm, std::min(std::abs(y), 89.0)));
    }

    // The query lies in its own (possibly virtual) cell; ring r holds the
    // cells r steps away, and none of them is nearer than the border of the
    // box of the rings inside it.
    const double fx = std::floor((x - x0_) / sirka_);
    const double fy = std::floor((y - y0_) / vyska_);
    if (!std::isfinite(fx) || !std::isfinite(fy))
        return nullptr;
    const long long qx = (long long)std::clamp(fx, -1e9, 1e9);
    const long long qy = (long long)std::clamp(fy, -1e9, 1e9);
    // Rings that miss the grid hold nothing: start at the first one that meets it.
    const long long prvniKruh = std::max({0LL, qx - (nx_ - 1), -qx, qy - (ny_ - 1), -qy});
    for (long long r = prvniKruh;; ++r) {
        if (r > 0) {
            const double vlevo = x - (x0_ + double(qx - r + 1) * sirka_);
            const double vpravo = x0_ + double(qx + r) * sirka_ - x;
            const double dole = (y - (y0_ + double(qy - r + 1) * vyska_)) * VahaSirky;
            const double nahore = (y0_ + double(qy + r) * vyska_ - y) * VahaSirky;
            const double okraj = std::min({vlevo, vpravo, dole, nahore});
            if (okraj > nejlepsi || okraj > mez)
                break;
            // Every cell of the grid was inside the rings already.
            if (qx - r + 1 <= 0 && qx + r - 1 >= nx_ - 1 && qy - r + 1 <= 0 && qy + r - 1 >= ny_ - 1)
                break;
        }
        const long long y1 = std::max(qy - r, 0LL), y2 = std::min(qy + r, (long long)ny_ - 1);
        const long long x1 = std::max(qx - r, 0LL), x2 = std::min(qx + r, (long long)nx_ - 1);
        for (long long by = y1; by <= y2; ++by) {
            const bool okrajovyRadek = by == qy - r || by == qy + r;
            for (long long bx = x1; bx <= x2; ++bx) {
                if (!okrajovyRadek && bx != qx - r && bx != qx + r) {
                    bx = std::max(bx, qx + r - 1);  // skip the inside of the ring
                    continue;
                }
                for (TUzel* u : bunky_[size_t(by * nx_ + bx)])
                    zkus(u);
            }
        }
    }
    TUzel* vysledek = stejne.empty() ? nullptr : stejne.size() == 1 ? stejne.front() : prvni(stejne);
    if (vysledek && maxKm >= 0 && Vzdalenost(x, y, vysledek->X, vysledek->Y) > maxKm)
        return nullptr;
    return vysledek;
}

TUzel* TIndexMist::NaMiste(double x, double y, const TPrvni& prvni) const
{
    const int b = bunka(x, y);
    std::vector<TUzel*> mista, znamky;
    for (TUzel* u : b < 0 ? mimo_ : bunky_[size_t(b)]) {
        if (u->X != x || u->Y != y)
            continue;
        (u->TypMista != TypTuristickaZnamka ? mista : znamky).push_back(u);
    }
    const std::vector<TUzel*>& v = mista.empty() ? znamky : mista;
    return v.empty() ? nullptr : v.size() == 1 ? v.front() : prvni(v);
}
