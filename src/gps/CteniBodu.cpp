#include "gps/CteniBodu.h"

#include <algorithm>
#include <cmath>

#include "gps/SkenerZnacek.h"
#include "platform/Cp1250.h"
#include "platform/Numbers.h"

namespace ctenibodu {

int RadekBajtu(std::string_view obsah, size_t bajt)
{
    bajt = std::min(bajt, obsah.size());
    return int(std::count(obsah.begin(), obsah.begin() + std::ptrdiff_t(bajt), '\n')) + 1;
}

TVysledekNacteni Zastaveno(std::string_view obsah, size_t bajt, bool nacteno)
{
    TVysledekNacteni v;
    v.Nacteno = nacteno;
    v.Duvod = TDuvodCteni::Useknuty;
    v.Radek = RadekBajtu(obsah, bajt);
    return v;
}

namespace {

bool jeUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        const size_t pred = i;
        // U+FFFD written out is a character; anything else decoded as it is a broken sequence.
        if (bl::cp1250::nextCodePoint(s, i) == 0xFFFD && s.substr(pred, 3) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

}  // namespace

std::string TextSouboru(std::string_view bajty)
{
    return jeUtf8(bajty) ? std::string(bajty) : bl::cp1250::toUtf8(bajty);
}

void Text(std::string_view surovy, std::string& text)
{
    DekodujText(surovy, text);
    if (!jeUtf8(text))
        text = bl::cp1250::toUtf8(text);
}

bool Cislo(std::string_view text, double& hodnota)
{
    double v;
    if (!bl::tryParseFloat(BezOkraju(text), v) || !std::isfinite(v))
        return false;
    hodnota = v;
    return true;
}

bool PlatnaPoloha(double x, double y) { return x >= -180 && x <= 180 && y >= -90 && y <= 90; }

bool PlatnaVyska(double metry) { return metry > -100000 && metry < 100000; }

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
