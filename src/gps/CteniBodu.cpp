#include "gps/CteniBodu.h"

#include <cmath>

#include "gps/SkenerZnacek.h"
#include "platform/Numbers.h"

namespace ctenibodu {

bool Cislo(std::string_view text, double& hodnota)
{
    double v;
    if (!bl::tryParseFloat(BezOkraju(text), v) || !std::isfinite(v))
        return false;
    hodnota = v;
    return true;
}

bool PlatnaPoloha(double x, double y) { return x >= -180 && x <= 180 && y >= -90 && y <= 90; }

double Na6(double x)
{
    // A value this large is no position: it is kept as it is.
    if (!(std::fabs(x) < 1e9))
        return x;
    const double r = x * 1e6;
    const double zlomek = r - std::floor(r);
    // Near a half the binary product may fall on either side of it: the
    // decimal text of the value decides.
    if (std::fabs(zlomek - 0.5) < 1e-4)
        return bl::parseFloat(bl::formatFixed(x, 6));
    return double(bl::roundHalfAway(r)) / 1e6;
}

TFrontaVysek::TFrontaVysek(const TVyskovaSluzba* sluzba)
    : sluzba_(sluzba && !sluzba->Adresa.empty() ? sluzba : nullptr)
{
}

void TFrontaVysek::Pridej(TPlt& bod)
{
    if (sluzba_)
        fronta_.Pridej(&bod.X, &bod.Y, &bod.Vyska);
}

void TFrontaVysek::Dopln()
{
    if (sluzba_ && fronta_.Pocet() > 0)
        DoplnVyskyOnline(fronta_, nullptr, *sluzba_);
}

}  // namespace ctenibodu
