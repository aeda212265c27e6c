/*
 * Turns a route's elevation profile into an array of pixel columns and answers what lies at a
 * given pixel. The setters only store options; Spocitej then fixes the elevation range and both
 * scales, fills each column with the row of the curve and marks the columns where places and paths
 * begin. The conversions and searches below read those scales and columns, so they describe the
 * route of the last Spocitej call. NastavPlatno has to run before it, because its flags decide how
 * the requested sizes are understood.
 */
#include "routing/TProfil.h"

#include <algorithm>
#include <cmath>

#include "model/Geometrie.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"
#include "platform/Numbers.h"
#include "settings/TFNast.h"

namespace {

// Elevations beyond these are not of this planet; holding them keeps the
// arithmetic of broken data finite.
constexpr double MezVysky = 1e6;
// A route without length is shown over this many km.
constexpr double DelkaBezDelky = 0.1;

// Rounds up, so a started pixel counts as a whole one: 333.3 gives 334.
double Zaokrouhli(double v)
{
    return std::ceil(v);
}

// A number of pixels from a requested size: at least 1, at most `mez`.
int Pixelu(double v, int mez)
{
    if (!(v >= 1))  // also NaN
        return 1;
    // Compared before the cast: a huge or infinite value must not reach the conversion to int,
    // which is undefined out of range.
    if (v >= mez)
        return mez;
    return int(Zaokrouhli(v));
}

bool JeKladne(double v)
{
    return std::isfinite(v) && v > 0;
}

}  // namespace

TProfil::TProfil() = default;
TProfil::~TProfil() = default;

// The font is kept by address, so it must live as long as the profile uses it.
void TProfil::NastavVolby(bool cykloZnaceni, bool pesiZnaceni, bool nazvyMist, bool certifikovanaMista,
                          bool typyMist, bool typyCest, bool krivka, bool podkladNazvu, const TPismo* pismo,
                          bool editace, bool zvyraznitMedia, bool adresaWebu, bool vyhlazovani)
{
    cykloZnaceni_ = cykloZnaceni;
    pesiZnaceni_ = pesiZnaceni;
    nazvyMist_ = nazvyMist;
    certifikovanaMista_ = certifikovanaMista;
    typyMist_ = typyMist;
    typyCest_ = typyCest;
    krivka_ = krivka;
    podkladNazvu_ = podkladNazvu;
    pismo_ = pismo;
    editace_ = editace;
    zvyraznitMedia_ = zvyraznitMedia;
    adresaWebu_ = adresaWebu;
    vyhlazovani_ = vyhlazovani;
}

void TProfil::NastavBarvy(bool nebe, uint32_t barvaNebe1, uint32_t barvaNebe2, bool zeme, uint32_t barvaZeme1,
                          uint32_t barvaZeme2, uint32_t barvaPodkladu, uint32_t barvaMrizek, uint32_t barvaOs,
                          uint32_t barvaKrivky, uint32_t barvaPodkladuNazvu)
{
    nebe_ = nebe;
    barvaNebe1_ = barvaNebe1;
    barvaNebe2_ = barvaNebe2;
    zeme_ = zeme;
    barvaZeme1_ = barvaZeme1;
    barvaZeme2_ = barvaZeme2;
    barvaPodkladu_ = barvaPodkladu;
    barvaMrizek_ = barvaMrizek;
    barvaOs_ = barvaOs;
    barvaKrivky_ = barvaKrivky;
    barvaPodkladuNazvu_ = barvaPodkladuNazvu;
}

// With `autoX` or `autoY` set, Spocitej takes its size argument as pixels, otherwise as units per
// pixel. Spocitej may clear the two fixed-end flags, so set them again before planning another
// route with fixed ends.
void TProfil::NastavPlatno(TPlatno* platno, TPlatno* platnoMeritka, bool autoX, bool autoY, bool pevneMin,
                           bool pevneMax, bool mrizkaVysek, bool mrizkaVzdalenosti,
                           std::function<void(const std::string&)> ovladacMeritka, double meritkoCar,
                           double meritkoPisma, bl::ProgressSink* prubeh)
{
    platno_ = platno;
    platnoMeritka_ = platnoMeritka;
    autoX_ = autoX;
    autoY_ = autoY;
    pevneMin_ = pevneMin;
    pevneMax_ = pevneMax;
    mrizkaVysek_ = mrizkaVysek;
    mrizkaVzdalenosti_ = mrizkaVzdalenosti;
    ovladacMeritka_ = std::move(ovladacMeritka);
    // A broken factor would make every size zero or endless.
    meritkoCar_ = JeKladne(meritkoCar) ? std::min(meritkoCar, 50.0) : 1.0;
    meritkoPisma_ = JeKladne(meritkoPisma) ? std::min(meritkoPisma, 50.0) : 1.0;
    prubeh_ = prubeh;
}

// Passes the address of the font inside `n`, so the settings object must outlive the use of this
// profile.
void TProfil::NastavZNastaveni(const TFNast& n, bool editace)
{
    // Keeps the low 24 bits, so a negative setting such as -1 becomes 0xFFFFFF.
    const auto barva = [](int b) { return uint32_t(b) & 0xFFFFFFu; };
    NastavVolby(n.CykloZnaceniProfil, n.PesiZnaceniProfil, n.Nazev, n.CyklisteVitaniProfil, n.TypMista,
                n.TypCesty, n.Krivka, n.PodkladNazvuProfil, &n.FontProfilu, editace, n.MediaProfil, false, true);
    // With the gradient off, both ends get the same colour, which needs no separate flag for a
    // plain fill.
    NastavBarvy(n.Nebe, barva(n.BarvaNebe1), barva(n.BarevnyPrechodNebe ? n.BarvaNebe2 : n.BarvaNebe1), n.Zeme,
                barva(n.BarvaZeme1), barva(n.BarevnyPrechodZeme ? n.BarvaZeme2 : n.BarvaZeme1),
                barva(n.BarvaPodkladu), barva(n.BarvaMrizek), barva(n.BarvaOs), barva(n.BarvaKrivky),
                barva(n.BarvaPodkladuNazvuProfil));
}

// `x` and `y` are a width and height in pixels or km and metres per pixel, by the auto flags. The
// steps depend on their order: range, then scales, then curve, then places. A null route gives a
// level curve without places.
void TProfil::Spocitej(const TTrasa* trasa, double x, double y, double nejnizsi, double nejvyssi)
{
    sloupce_.clear();

    // The usable profile points: finite ones, elevations held to this planet.
    std::vector<TBod> body;
    if (trasa && trasa->Profil) {
        const TBody& p = *trasa->Profil;
        body.reserve(size_t(p.Pocet()));
        for (int i = 0; i < p.Pocet(); ++i) {
            const TBod* b = p.Bod(i);
            if (std::isfinite(b->X) && std::isfinite(b->Y))
                body.push_back({b->X, std::clamp(b->Y, -MezVysky, MezVysky), b->Priznak});
        }
    }
    // One point stands in for an empty profile, so front() and the level fill of the curve have
    // something to read.
    if (body.empty())
        body.push_back({0, 0, 1});

    double minTrasy = body.front().Y, maxTrasy = body.front().Y;
    for (const TBod& b : body) {
        minTrasy = std::min(minTrasy, b.Y);
        maxTrasy = std::max(maxTrasy, b.Y);
    }

    // 1. Fixed ends that the route breaks (or that are no numbers) are dropped.
    if (pevneMin_ && (!std::isfinite(nejnizsi) || minTrasy < nejnizsi))
        pevneMin_ = false;
    // The member itself is cleared, so the end stays free in later calls too.
    if (pevneMax_ && (!std::isfinite(nejvyssi) || maxTrasy > nejvyssi))
        pevneMax_ = false;
    // 2.
    double lo = pevneMin_ ? std::clamp(nejnizsi, -MezVysky, MezVysky) : minTrasy;
    // A fixed end survives only if it encloses the route, so `lo` is never above `hi` here.
    double hi = pevneMax_ ? std::clamp(nejvyssi, -MezVysky, MezVysky) : maxTrasy;
    // 3. Margins of 7 % on free ends, the top one over the lowered bottom.
    if (!pevneMin_)
        lo -= 0.07 * (hi - lo);
    // A route of 200 to 300 m with free ends first gets its bottom at 193, then 7 % of 107 on top:
    // 307.49.
    if (!pevneMax_)
        hi += 0.07 * (hi - lo);
    // 4. At least 50 m.
    if (hi - lo < 50) {
        // The shortfall goes to the free end, or is halved when both ends are free or both fixed.
        // A level route at 300 m gets 275 to 325; fixed ends 100 and 120 are widened to 85 and
        // 135.
        const double chybi = 50 - (hi - lo);
        if (pevneMin_ && !pevneMax_)
            hi += chybi;
        else if (pevneMax_ && !pevneMin_)
            lo -= chybi;
        else {
            lo -= chybi / 2;
            hi += chybi / 2;
        }
    }

    // 5. Scales.
    double delka = trasa ? trasa->Delka : 0;
    if (!JeKladne(delka))
        delka = 0;
    // The scale of a route without length still needs a length to divide.
    const double delkaMeritka = delka > 0 ? delka : DelkaBezDelky;
    if (autoX_) {
        sirka_ = Pixelu(x, MaxSirka);
        // Divides by the width as requested, not as rounded up: 400.5 makes 401 columns and the
        // route ends at 400.5, inside the last one.
        kmNaPixel_ = delkaMeritka / (std::isfinite(x) && x >= 1 && x <= MaxSirka ? x : sirka_);
    } else {
        kmNaPixel_ = JeKladne(x) ? x : TFNast().PomerX;
        const double s = Zaokrouhli(delkaMeritka / kmNaPixel_);
        sirka_ = Pixelu(s, MaxSirka);
        // A route too long for the widest picture gets a coarser scale, so that all of it still
        // fits.
        if (s > MaxSirka)
            kmNaPixel_ = delkaMeritka / MaxSirka;
    }
    const double rozsah = hi - lo;
    if (autoY_) {
        vyska_ = Pixelu(y, MaxVyska);
        mNaPixel_ = rozsah / (std::isfinite(y) && y >= 1 && y <= MaxVyska ? y : vyska_);
    } else {
        mNaPixel_ = JeKladne(y) ? y : TFNast().PomerY;
        const double v = Zaokrouhli(rozsah / mNaPixel_);
        vyska_ = Pixelu(v, MaxVyska);
        if (v > MaxVyska)
            mNaPixel_ = rozsah / MaxVyska;
    }
    nejnizsi_ = lo;
    nejvyssi_ = hi;
    delkaTrasy_ = delka;

    // 6. The curve, one value per column, Catmull-Rom between the points.
    sloupce_.assign(size_t(sirka_), TPixelProfilu{});
    const int n = int(body.size());
    const auto X = [&](int i) { return body[size_t(i)].X / kmNaPixel_; };
    const auto Y = [&](int i) { return (body[size_t(i)].Y - lo) / mNaPixel_; };
    int dalsi = 0;
    // Rows count from the top, so height 0 lands in row vyska_ - 1. The column is not checked
    // here; callers must keep `dalsi` below sirka_.
    const auto uloz = [&](double v) {
        sloupce_[size_t(dalsi)].Radek = (vyska_ - 1) - v;
        ++dalsi;
    };
    for (int i = 0; i + 1 < n && dalsi < sirka_; ++i) {
        const double xa = X(i), xb = X(i + 1);
        const double a = Y(i), b = Y(i + 1);
        // At either end of the profile the missing neighbour is replaced by the end point itself.
        const double p = Y(i > 0 ? i - 1 : i);
        const double nn = Y(i + 2 < n ? i + 2 : i + 1);
        // One step of `t` is one pixel of the segment: a segment 4 pixels wide steps by 0.25.
        const double krok = xb != xa ? 1 / (xb - xa) : 1;
        // The last column the segment may fill. From 0 to 4 it fills columns 0 to 4; a following
        // one from 4 to 4.6 fills none, as column 5 is next. This keeps dense points from pushing
        // the curve to the right.
        const double konec = std::trunc(xb);
        for (double t = 0; t <= 1 && konec >= dalsi && dalsi < sirka_; t += krok) {
            // Between equal heights the curve stays level; the spline would bulge under the pull
            // of the outer neighbours.
            if (a == b)
                uloz(a);
            else
                uloz(0.5 * (2 * a + (b - p) * t + (2 * p - 5 * a + 4 * b - nn) * t * t +
                            (3 * a - p - 3 * b + nn) * t * t * t));
        }
    }
    // Points used up: the last one stands flat to the end.
    while (dalsi < sirka_)
        uloz(Y(n - 1));

    // 7. Places and the paths leaving them.
    if (trasa && trasa->Uzly && trasa->Hrany) {
        std::vector<TUzel*> uzly(trasa->Uzly->begin(), trasa->Uzly->end());
        std::vector<THrana*> hrany(trasa->Hrany->begin(), trasa->Hrany->end());
        double s = 0;
        for (size_t i = 0; i + 1 < uzly.size(); ++i) {
            THrana* h = i < hrany.size() ? hrany[i] : nullptr;
            // `s` is the distance travelled before this place. With 0.05 km per pixel, a place
            // after 1 km falls in column 20. When several share a column, the last one replaces
            // the others along with their paths.
            const double k = s / kmNaPixel_;
            if (k >= 0 && k < sirka_) {
                TPixelProfilu& sl = sloupce_[size_t(k)];
                sl.Uzel = uzly[i];
                sl.Hrana = h;
            }
            if (h && std::isfinite(h->Delka))
                s += h->Delka;
        }
        // The end goes to the last column whatever the path lengths add up to.
        if (!uzly.empty())
            sloupce_.back().Uzel = uzly.back();
    }
}

TBod TProfil::PixelNaBod(int px, int py) const
{
    TBod b;
    b.X = (px - levyOkraj_) * kmNaPixel_;
    // Pixel rows grow downwards while elevations grow upwards, hence the subtraction from the top.
    b.Y = nejvyssi_ - (py - horniOkraj_) * mNaPixel_;
    return b;
}

QPoint TProfil::BodNaPixel(double vzdalenost, double vyska) const
{
    return QPoint(TPlatno::NaPixel(levyOkraj_ + vzdalenost / kmNaPixel_),
                  TPlatno::NaPixel(horniOkraj_ + (nejvyssi_ - vyska) / mNaPixel_));
}

// Changes only the coordinates of AktualniBod; its Priznak stays as it was.
TBod TProfil::UlozBodZPixelu(int px, int py)
{
    const TBod b = PixelNaBod(px, py);
    AktualniBod.X = b.X;
    AktualniBod.Y = b.Y;
    return AktualniBod;
}

bool TProfil::JeNaZnacce(int px, int py) const
{
    return ZnackaX - 5 < px && px < ZnackaX + 5 && ZnackaY - 5 < py && py < ZnackaY + 5;
}

// Null when no point is near enough, which includes any `r` of 0 or less. Among equally near
// points the first wins.
TBod* TProfil::NejblizsiBod(int px, int py, const TBody& body, int r) const
{
    TBod* nejblizsi = nullptr;
    double nejmensi = 0;
    for (int i = 0; i < body.Pocet(); ++i) {
        TBod* b = body.Bod(i);
        const QPoint p = BodNaPixel(b->X, b->Y);
        // In 64 bits: far-off points saturate to the int range.
        const long long dx = (long long)p.x() - px, dy = (long long)p.y() - py;
        // The reach is a square, not a circle: with `r` 5 a point 4 pixels off both ways still
        // counts.
        if (dx <= -r || dx >= r || dy <= -r || dy >= r)
            continue;
        const double d = std::sqrt(double(dx * dx + dy * dy));
        if (!nejblizsi || d < nejmensi) {
            nejblizsi = b;
            nejmensi = d;
        }
    }
    return nejblizsi;
}

// Tries the column itself, where even a nameless place counts, then its surroundings up to
// `dosah`, then the path running through the column. `hrana` is set only in the last case, and
// `misto` is then the far end of that path.
void TProfil::NajdiNaPixelu(int sloupec, int dosah, bool libovolneMisto, TUzel*& misto, THrana*& hrana) const
{
    misto = nullptr;
    hrana = nullptr;
    if (JePlatnySloupec(sloupec) && sloupce_[size_t(sloupec)].Uzel) {
        misto = sloupce_[size_t(sloupec)].Uzel;
        return;
    }
    const auto hodi = [&](int i) {
        if (!JePlatnySloupec(i))
            return false;
        const TUzel* u = sloupce_[size_t(i)].Uzel;
        return u && (libovolneMisto || !u->Nazev.empty());
    };
    // Goes outwards by distance, the right side before the left.
    for (int i = 1; i <= dosah; ++i) {
        if (hodi(sloupec + i)) {
            misto = sloupce_[size_t(sloupec + i)].Uzel;
            return;
        }
        if (hodi(sloupec - i)) {
            misto = sloupce_[size_t(sloupec - i)].Uzel;
            return;
        }
    }
    if (!JePlatnySloupec(sloupec))
        return;
    // A path is stored only in the column where it begins, so the search goes left to find it.
    for (int i = sloupec; i >= 0; --i) {
        if (THrana* h = sloupce_[size_t(i)].Hrana) {
            hrana = h;
            // Where the path ends in the route's direction.
            misto = h->Uzel1 != sloupce_[size_t(i)].Uzel ? h->Uzel1 : h->Uzel2;
            return;
        }
    }
}

std::unique_ptr<TVektorUzlu> TProfil::UzlyUPixelu(int sloupec, int dosah, int n) const
{
    auto v = std::make_unique<TVektorUzlu>();
    const long long od = std::max(0LL, (long long)sloupec - dosah);
    const long long po = std::min((long long)sirka_ - 1, (long long)sloupec + dosah);
    for (long long i = od; i <= po && v->Pocet() < n; ++i)
        if (TUzel* u = sloupce_[size_t(i)].Uzel)
            v->Pridej(u);
    return v;
}

// Collects from right to left. The first path that begins left of the reach is still taken, since
// it may run into it. With paths from columns 10, 40 and 80, column 50 and reach 20 give those
// from 40 and 10.
std::unique_ptr<TVektorHran> TProfil::HranyUPixelu(int sloupec, int dosah, int n) const
{
    auto v = std::make_unique<TVektorHran>();
    if (sloupce_.empty() || n <= 0)
        return v;
    const long long levy = (long long)sloupec - dosah;
    for (long long i = std::min((long long)sirka_ - 1, (long long)sloupec + dosah); i >= 0; --i) {
        THrana* h = sloupce_[size_t(i)].Hrana;
        if (!h)
            continue;
        v->Pridej(h);
        if (v->Pocet() >= n || i < levy)
            break;
    }
    return v;
}

// Broken scales read as 0. A value of 0.028 gives 100 and "1:100.000"; 2.8 gives 10000 and
// "1:10.000.000".
std::string TProfil::TextMeritka(double kmNaPixel)
{
    const double v = std::isfinite(kmNaPixel) ? std::clamp(kmNaPixel * 100000 / 28, 0.0, 1e15) : 0;
    const std::string t = std::to_string(bl::roundHalfAway(v));
    // One separator only: the thousands of the scale are the ".000".
    if (t.size() <= 3)
        return "1:" + t + ".000";
    const size_t k = t.size() - 3;
    return "1:" + t.substr(0, k) + "." + t.substr(k) + ".000";
}
