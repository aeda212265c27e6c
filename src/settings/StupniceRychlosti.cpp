#include "settings/StupniceRychlosti.h"

#include "model/Formaty.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

const std::array<TStupnice, 7> StupniceRychlosti = {{
    {&TParametryRychlosti::PoRovine, 25, 2, 1, true},
    {&TParametryRychlosti::Zpomaleni, 1, 0.2, 2, true},
    {&TParametryRychlosti::MinRychlost, 6, 1, 2, true},
    {&TParametryRychlosti::Zrychleni, 1, 0.2, 2, true},
    {&TParametryRychlosti::MaxRychlost, 50, 5, 1, true},
    {&TParametryRychlosti::VlivUnavy, 0, 3, 2, false},
    {&TParametryRychlosti::VlivTerenu, 30, 6, 2, true},
}};

namespace {

double zaokrouhli(double v, int desetin)
{
    const double k = std::pow(10.0, desetin);
    return double(bl::roundHalfAway(v * k)) / k;
}

}  // namespace

double HodnotaNaPozici(const TStupnice& s, int pozice)
{
    const int p = std::clamp(pozice, 0, 10);
    return zaokrouhli(s.Zaklad + s.Krok * (s.Stredova ? p - 5 : p), s.Desetin);
}

int PoziceHodnoty(const TStupnice& s, double hodnota)
{
    if (!std::isfinite(hodnota))
        return s.Stredova ? 5 : 0;
    // 1e-9 keeps a value on the grid (1.2 is 0.999... steps from 1) where
    // it belongs.
    const double kroku = (hodnota - s.Zaklad) / s.Krok;
    const double zaokrouhleno = std::fabs(kroku - std::round(kroku)) < 1e-9 ? std::round(kroku) : kroku;
    const long long p = bl::roundHalfAway(std::clamp(zaokrouhleno, -100.0, 100.0)) + (s.Stredova ? 5 : 0);
    return int(std::clamp<long long>(p, 0, 10));
}

std::string TextHodnoty(const TStupnice& s, double hodnota)
{
    return bl::formatRounded(hodnota, s.Desetin);
}

std::array<TPrikladJizdy, 5> PrikladyJizdy(const TParametryRychlosti& p)
{
    const double P = p.PoRovine, Zp = p.Zpomaleni, Zr = p.Zrychleni;
    const double Mx = p.MaxRychlost, Mn = p.MinRychlost, U = p.VlivUnavy;
    // Uphill 5 % over 5 km climbs 250 m, 10 % climbs 500 m; fatigue takes U %
    // of the speed per 100 m of climb.
    const double v[5] = {
        P,
        std::max((P - 5 * Zp) * (100 - U * 2.5) / 100, Mn),
        std::max((P - 10 * Zp) * (100 - U * 5) / 100, Mn),
        std::min(P + 5 * Zr, Mx),
        std::min(P + 10 * Zr, Mx),
    };
    std::array<TPrikladJizdy, 5> r;
    for (int i = 0; i < 5; ++i) {
        r[size_t(i)].Rychlost = bl::formatRounded(v[i], 1);
        // A speed of zero or less (only from values off every slider) has
        // no riding time to show.
        r[size_t(i)].Cas = v[i] > 0 ? MinutyNaText(5 * 60 / v[i]) : std::string();
    }
    return r;
}
