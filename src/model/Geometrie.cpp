#include "model/Geometrie.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Colors.h"

namespace {

constexpr double DvePi = 6.283185307179586;

bool konecna(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// The fractional part that belongs with floor(): 0 <= result < 1 also left of
// and above the canvas, where the line's edge pixels still reach inside.
double zlomek(double v)
{
    return v - std::floor(v);
}

// Liang-Barsky: the part [s0, s1] of s in [0, sMax] for which the point
// (x0 + s*ux, y0 + s*uy) lies in the rectangle.
// hrana0 and hrana1 tell which side (0 left, 1 right, 2 top, 3 bottom)
// cut each end, -1 when none did.
bool rozsahUvnitr(double x0, double y0, double ux, double uy, double sMax, double xmin,
                  double ymin, double xmax, double ymax, double& s0, double& s1,
                  int* hrana0 = nullptr, int* hrana1 = nullptr)
{
    s0 = 0;
    s1 = sMax;
    int h0 = -1, h1 = -1;
    const double p[4] = {-ux, ux, -uy, uy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > s1)
                return false;
            if (r > s0) {
                s0 = r;
                h0 = i;
            }
        } else {
            if (r < s0)
                return false;
            if (r < s1) {
                s1 = r;
                h1 = i;
            }
        }
    }
    if (hrana0)
        *hrana0 = h0;
    if (hrana1)
        *hrana1 = h1;
    return s0 <= s1;
}

}  // namespace

double Vzdalenost(double x1, double y1, double x2, double y2)
{
    const double stred = y1 > y2 ? y2 + (y1 - y2) / 2 : y1 + (y2 - y1) / 2;
    const double dy = (y2 - y1) * 40074.1558891914 / 360;
    const double dx = std::cos(DvePi * stred / 360) * 6378 * 2 * Pi * (x2 - x1) / 360;
    return std::sqrt(dx * dx + dy * dy);
}

double KmNaStupneDelky(double km, double zemepisnaSirka)
{
    return km * 360 / (std::cos(DvePi * zemepisnaSirka / 360) * 6378 * 2 * Pi);
}

double KrokMeritka(double x)
{
    static constexpr double rada[] = {0.01, 0.02, 0.05, 0.1,  0.2,  0.5,   1,     2,     5,     10,
                                      20,   50,   100,  200,  500,  1000,  2000,  5000,  10000, 20000};
    double krok = rada[0];
    for (size_t i = 1; i < std::size(rada); ++i)
        if (x > rada[i - 1])
            krok = rada[i];
    return krok;
}

double UhelVektoru(double dx, double dy)
{
    double a = dx != 0 ? std::atan(dy / dx) : 0;
    if (dx < 0)
        a += Pi;
    else if (dx > 0 && dy < 0)
        a += DvePi;
    else if (dx == 0 && dy > 0)
        a = 1.5707963267948966;
    else if (dx == 0 && dy < 0)
        a = 4.71238898038469;
    else if (dx == 0)
        a = 0;
    return a;
}

double UhelVektoruInt(int dx, int dy)
{
    return UhelVektoru(double(dx), double(dy));
}

int ZaokrouhliOdNuly(double x)
{
    const double r = x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
    return TPlatno::NaPixel(r);
}

double DoplnekDoJedne(double x)
{
    return 1 - (x - std::trunc(x));
}

void ProhodCisla(double& a, double& b)
{
    std::swap(a, b);
}

bool OrizniUsecku(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                  double xmax, double ymax)
{
    if (!konecna(x1, y1, x2, y2))
        return false;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0, t1;
    int h0, h1;
    if (!rozsahUvnitr(x1, y1, dx, dy, 1, xmin, ymin, xmax, ymax, t0, t1, &h0, &h1))
        return false;
    // Ends that lie inside stay exactly as they were. A cut end lies exactly
    // on the side that cut it, and stays in the rectangle even where rounding
    // of huge coordinates would put it elsewhere, so nothing walks beyond it.
    const double ox = x1, oy = y1;
    auto bod = [&](double t, int hrana, double& x, double& y) {
        x = hrana == 0 ? xmin : hrana == 1 ? xmax : std::clamp(ox + t * dx, xmin, xmax);
        y = hrana == 2 ? ymin : hrana == 3 ? ymax : std::clamp(oy + t * dy, ymin, ymax);
    };
    if (h1 >= 0)
        bod(t1, h1, x2, y2);
    if (h0 >= 0)
        bod(t0, h0, x1, y1);
    return true;
}

void SmichejPixel(TPlatno& platno, double x, double y, double pokryti, bool prohozene,
                  uint32_t barva)
{
    if (!std::isfinite(x) || !std::isfinite(y) || std::isnan(pokryti))
        return;
    if (prohozene)
        std::swap(x, y);
    const int px = ZaokrouhliOdNuly(x);
    const int py = ZaokrouhliOdNuly(y);
    if (!platno.Uvnitr(px, py))
        return;
    const double c = std::clamp(pokryti, 0.0, 1.0);
    const uint32_t stara = platno.Pixel(px, py);
    auto smichej = [c](int s, int n) { return ZaokrouhliOdNuly(s * (1 - c) + n * c); };
    platno.NastavPixel(px, py,
                       bl::windowsRgb(smichej(bl::redOf(stara), bl::redOf(barva)),
                                      smichej(bl::greenOf(stara), bl::greenOf(barva)),
                                      smichej(bl::blueOf(stara), bl::blueOf(barva))));
}

void VykresliCaruWu(TPlatno& platno, double x1, double y1, double x2, double y2, uint32_t barva)
{
    if (!konecna(x1, y1, x2, y2))
        return;
    double dx = x2 - x1, dy = y2 - y1;
    const bool strme = std::fabs(std::trunc(dx)) < std::fabs(std::trunc(dy));
    if (strme) {
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(dx, dy);
    }
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double gradient = dx == 0 ? 0 : dy / dx;

    // Only the part over the canvas is walked pixel by pixel.
    const double okraj = 2;
    const double delka = strme ? platno.Vyska() : platno.Sirka();
    const double napric = strme ? platno.Sirka() : platno.Vyska();
    if (!OrizniUsecku(x1, y1, x2, y2, -okraj, -okraj, delka + okraj, napric + okraj))
        return;

    auto smichej = [&](double x, double y, double c) { SmichejPixel(platno, x, y, c, strme, barva); };

    const int xe1 = ZaokrouhliOdNuly(x1);
    double ye = y1 + gradient * (xe1 - x1);
    double mezera = 1 - zlomek(x1 + 0.5);
    smichej(xe1, std::floor(ye), (1 - zlomek(ye)) * mezera);
    smichej(xe1, std::floor(ye) + 1, zlomek(ye) * mezera);
    double intery = ye + gradient;

    const int xe2 = ZaokrouhliOdNuly(x2);
    ye = y2 + gradient * (xe2 - x2);
    mezera = zlomek(x2 + 0.5);
    smichej(xe2, std::floor(ye), (1 - zlomek(ye)) * mezera);
    smichej(xe2, std::floor(ye) + 1, zlomek(ye) * mezera);

    for (int x = xe1 + 1; x < xe2; ++x) {
        smichej(x, std::floor(intery), 1 - zlomek(intery));
        smichej(x, std::floor(intery) + 1, zlomek(intery));
        intery += gradient;
    }
}

namespace {

void caraPerem(TPlatno& platno, double x1, double y1, double x2, double y2, uint32_t barva,
               int sirka)
{
    platno.NastavPero(TStylPera::Plna, barva, sirka);
    const double okraj = std::max(sirka, 1) + 2 + TPlatno::OkrajOrezu;
    if (!OrizniUsecku(x1, y1, x2, y2, -okraj, -okraj, platno.Sirka() + okraj,
                      platno.Vyska() + okraj))
        return;
    platno.PresunNa(ZaokrouhliOdNuly(x1), ZaokrouhliOdNuly(y1));
    platno.CaraNa(ZaokrouhliOdNuly(x2), ZaokrouhliOdNuly(y2));
}

}  // namespace

void VykresliCaru(TPlatno& platno, double x1, double y1, double x2, double y2, uint32_t barva,
                  int sirka, bool vyhlazene)
{
    if (!konecna(x1, y1, x2, y2))
        return;
    if (!vyhlazene) {
        caraPerem(platno, x1, y1, x2, y2, barva, sirka);
        return;
    }
    if (sirka == 1) {
        VykresliCaruWu(platno, x1, y1, x2, y2, barva);
        return;
    }
    if (sirka > 2)
        caraPerem(platno, x1, y1, x2, y2, barva, sirka - 1);
    const double a = UhelVektoru(x2 - x1, y2 - y1);
    const double h = (sirka - 1) / 2.0;
    const double ox = std::sin(a) * h;
    const double oy = std::cos(a) * h;
    VykresliCaruWu(platno, x1 - ox, y1 + oy, x2 - ox, y2 + oy, barva);
    VykresliCaruWu(platno, x1 + ox, y1 - oy, x2 + ox, y2 - oy, barva);
}

namespace {

// The dash of a style's period; whether the style draws the segment solid
// (a pattern that cannot advance or has no dash).
int carkaUsecky(int styl, int w, int perioda, bool vyhlazene, bool& plna)
{
    const int pulW = w / 2;
    int carka = 0;
    if (styl == StylCarkovana)
        carka = vyhlazene ? int(perioda / 1.1 - (w < 5 ? pulW : w - 1))
                          : int(perioda / 1.2 - (w < 5 ? pulW : w));
    else if (styl == StylTeckovana && vyhlazene)
        carka = w < 5 ? w - 2 : pulW;  // may be <= 0: then each mark is a dot
    else if (styl == StylCarkaTecka && perioda >= 2)
        carka = perioda / 3 - pulW + (vyhlazene ? pulW : 0);
    plna = styl == StylPlna || perioda < 1 || (styl == StylCarkaTecka && perioda < 2) ||
           ((styl == StylCarkovana || styl == StylCarkaTecka) && carka <= 0);
    return carka;
}

double delkaUsecky(double x1, double y1, double x2, double y2)
{
    double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // Squares of far-off coordinates overflow where the length itself does
    // not; hypot only there, so that every usual length stays as it was.
    if (std::isinf(L))
        L = std::hypot(x2 - x1, y2 - y1);
    return L == 0 ? 1 : L;
}

// The phase after a segment of length L begun at phase p; a length beyond
// doubles leaves the phase as it was.
int fazeZa(double L, int p, int perioda)
{
    if (!std::isfinite(L))
        return p;
    return int(std::fmod(std::trunc(L) + p, double(perioda)));
}

}  // namespace

int FazePoUsecce(double x1, double y1, double x2, double y2, int styl, int sirka, int perioda, int faze,
                 bool vyhlazene)
{
    if (!konecna(x1, y1, x2, y2) || styl == StylKrizky)
        return faze;
    if (styl < StylPlna || styl > StylKrizky)
        return 0;
    bool plna = false;
    carkaUsecky(styl, sirka, perioda, vyhlazene, plna);
    if (plna)
        return 0;
    const int p = int(((faze % (long long)perioda) + perioda) % perioda);
    return fazeZa(delkaUsecky(x1, y1, x2, y2), p, perioda);
}

void VykresliUsecku(TPlatno& platno, double x1, double y1, double x2, double y2, int styl,
                    int sirka, int perioda, int& faze, uint32_t barva, bool vyhlazene)
{
    if (!konecna(x1, y1, x2, y2))
        return;
    if (styl < StylPlna || styl > StylKrizky) {
        faze = 0;
        return;
    }
    const int w = sirka;
    const int pulW = w / 2;

    bool plna = false;
    const int carka = carkaUsecky(styl, w, perioda, vyhlazene, plna);
    if (plna) {
        VykresliCaru(platno, x1, y1, x2, y2, barva, w, vyhlazene);
        faze = 0;
        return;
    }

    const int p = int(((faze % (long long)perioda) + perioda) % perioda);
    const double L = delkaUsecky(x1, y1, x2, y2);
    const double a = std::asin(std::clamp((y2 - y1) / L, -1.0, 1.0));
    const double ux = (x2 < x1 ? -1 : 1) * std::cos(a);
    const double uy = std::sin(a);
    auto bodX = [&](double s) { return x1 + s * ux; };
    auto bodY = [&](double s) { return y1 + s * uy; };
    // Without smoothing the marks go to whole pixels, reached from the
    // segment's start split into its whole pixel and the rest: a segment
    // moved by whole pixels then gives its marks moved by as many, where
    // adding the start's full value first would round some the other way.
    const double celeX = std::floor(x1), celeY = std::floor(y1);
    const double zbytekX = x1 - celeX, zbytekY = y1 - celeY;
    auto pixelX = [&](double s) { return celeX + ZaokrouhliOdNuly(zbytekX + s * ux); };
    auto pixelY = [&](double s) { return celeY + ZaokrouhliOdNuly(zbytekY + s * uy); };
    auto kus = [&](double s1, double s2) {
        if (vyhlazene)
            VykresliCaru(platno, bodX(s1), bodY(s1), bodX(s2), bodY(s2), barva, w, vyhlazene);
        else
            VykresliCaru(platno, pixelX(s1), pixelY(s1), pixelX(s2), pixelY(s2), barva, w, vyhlazene);
    };

    // The stretch [t0, t1] of the segment near the canvas; marks wholly
    // outside it are skipped by arithmetic, so the pattern keeps its place.
    const double okraj = std::max(w, 1) + 2;
    double t0 = 0, t1 = -1;
    bool viditelna = rozsahUvnitr(x1, y1, ux, uy, L, -okraj, -okraj, platno.Sirka() + okraj,
                                  platno.Vyska() + okraj, t0, t1);
    // Where only parts of the device are drawn, the marks that reach none
    // of them are skipped too.
    if (viditelna && !platno.Okna().empty()) {
        double a = L, b = 0;
        for (const QRect& r : platno.Okna()) {
            double s0, s1;
            if (rozsahUvnitr(x1, y1, ux, uy, L, r.left() - okraj, r.top() - okraj, r.right() + 1 + okraj,
                             r.bottom() + 1 + okraj, s0, s1)) {
                a = std::min(a, s0);
                b = std::max(b, s1);
            }
        }
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        viditelna = t0 <= t1;
    }
    const double f = perioda;
    // Past 2^52 pixels positions along the segment are no longer whole
    // numbers; the pattern cannot be placed, the visible part is drawn solid.
    if (viditelna && t0 > 4503599627370496.0)
        VykresliCaru(platno, x1, y1, x2, y2, barva, w, vyhlazene);
    else if (viditelna) {
        // First mark of the period grid (start + k*f) that can reach t0.
        auto prvni = [&](double start, double dosah) {
            if (start + dosah < t0)
                start += std::ceil((t0 - dosah - start) / f) * f;
            return start;
        };
        const double start = (perioda - p) % perioda;
        switch (styl) {
        case StylCarkovana:
        case StylTeckovana:
            if (styl == StylTeckovana && !vyhlazene) {
                for (double s = prvni(start, 0); s < L && s <= t1; s += f)
                    kus(s, s);
                break;
            }
            if (p > 0 && p < carka) {
                const double konec = std::min(double(carka - p), L);
                if (konec >= t0)
                    kus(0, konec);
            }
            for (double s = prvni(start, std::max(carka, 0)); s < L && s <= t1; s += f)
                kus(s, std::min(s + carka, L));
            break;
        case StylCarkaTecka: {
            const long long poCarce = (long long)perioda * 13 / 20;
            const long long poTecce = (long long)perioda * 7 / 20;
            const double dvojice = double(poCarce + poTecce);
            bool tecka = poCarce < p;
            double s = 0;
            const double dosah = std::max(carka, pulW) + dvojice;
            if (t0 - dosah > 0)
                s = std::floor((t0 - dosah) / dvojice) * dvojice;
            while (s < L && s <= t1) {
                if (!tecka) {
                    kus(s, s + carka >= L ? L - 1 : s + carka);
                    s += double(poCarce);
                } else {
                    kus(s, vyhlazene && w >= 5 ? s + pulW : s);
                    s += double(poTecce);
                }
                tecka = !tecka;
            }
            break;
        }
        case StylKrizky: {
            platno.NastavPero(TStylPera::Plna, barva, 1);
            const int g = int(std::ceil(w / 2.0));
            for (double s = prvni(start, 0); s < L && s <= t1; s += f) {
                const int cx = PixelKresby(celeX + std::floor(zbytekX + s * ux));
                const int cy = PixelKresby(celeY + std::floor(zbytekY + s * uy));
                platno.PresunNa(cx - g, cy - g);
                platno.CaraNa(cx + g + 1, cy + g + 1);
                platno.PresunNa(cx - g, cy + g);
                platno.CaraNa(cx + g + 1, cy - g - 1);
            }
            return;  // crosses leave the phase as it was
        }
        }
    } else if (styl == StylKrizky) {
        return;
    }
    faze = fazeZa(L, p, perioda);
}

std::unique_ptr<TBarvyLinGrad> LinearniGradient(int n, uint32_t od, uint32_t k)
{
    auto barvy = std::make_unique<TBarvyLinGrad>();
    if (n <= 0)
        return barvy;
    barvy->reserve(size_t(n));
    const double kr = double(bl::redOf(k) - bl::redOf(od)) / n;
    const double kg = double(bl::greenOf(k) - bl::greenOf(od)) / n;
    const double kb = double(bl::blueOf(k) - bl::blueOf(od)) / n;
    for (int i = 0; i < n; ++i)
        barvy->push_back(bl::windowsRgb(int(i * kr + bl::redOf(od)), int(i * kg + bl::greenOf(od)),
                                        int(i * kb + bl::blueOf(od))));
    return barvy;
}

namespace {

// Walks i = 0 .. |b - a| with position a + i*step, restricted to positions in
// [0, meze), giving colour i (the last colour once past the end).
template <typename Nastav>
void pruhGradientu(long long a, long long b, long long meze, const TBarvyLinGrad& barvy,
                   Nastav nastav)
{
    if (barvy.empty() || meze <= 0)
        return;
    const long long krok = b >= a ? 1 : -1;
    const long long n = (b - a) * krok + 1;
    // Indices whose positions lie inside the canvas.
    long long od, po;
    if (krok > 0) {
        od = std::max(0LL, -a);
        po = std::min(n - 1, meze - 1 - a);
    } else {
        od = std::max(0LL, a - (meze - 1));
        po = std::min(n - 1, a);
    }
    for (long long i = od; i <= po; ++i)
        nastav(int(a + i * krok), barvy[size_t(std::min<long long>(i, (long long)barvy.size() - 1))]);
}

}  // namespace

void VykresliSloupecGradientu(TPlatno& platno, int x, int y1, int y2, const TBarvyLinGrad& barvy)
{
    if (x < 0 || x >= platno.Sirka())
        return;
    pruhGradientu(y1, y2, platno.Vyska(), barvy,
                  [&](int y, uint32_t barva) { platno.NastavPixel(x, y, barva); });
}

void VykresliRadekGradientu(TPlatno& platno, int x1, int x2, int y, const TBarvyLinGrad& barvy)
{
    if (y < 0 || y >= platno.Vyska())
        return;
    pruhGradientu(x1, x2, platno.Sirka(), barvy,
                  [&](int x, uint32_t barva) { platno.NastavPixel(x, y, barva); });
}

bool JeTmavaBarva(uint32_t barva)
{
    return bl::redOf(barva) + bl::greenOf(barva) + bl::blueOf(barva) < 384;
}
