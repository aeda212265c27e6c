// The OziExplorer track reader: six header lines, then one point a line
// (latitude, longitude, segment flag, altitude in feet, day number, ...);
// a flag "1" starts a new track.
#include <cmath>

#include "gps/CteniBodu.h"
#include "gps/SkenerZnacek.h"
#include "gps/Soubory.h"
#include "gps/TGpx.h"
#include "platform/Numbers.h"

namespace {

// Ozi's mark of a point without altitude.
constexpr double BezVysky = -777;

void ctiRadek(std::string_view radek, TGpx& gpx, std::unique_ptr<TTrack>& stopa,
              ctenibodu::TFrontaVysek& fronta)
{
    // Fields end at a TAB or a comma; blanks are dropped wherever they stand.
    std::string_view pole[5];
    int n = 0;
    size_t od = 0;
    for (size_t i = 0; i <= radek.size() && n < 5; ++i) {
        if (i == radek.size() || radek[i] == ',' || radek[i] == '\t') {
            pole[n++] = radek.substr(od, i - od);
            od = i + 1;
        }
    }
    double y, x;
    if (n < 2 || !ctenibodu::Cislo(pole[0], y) || !ctenibodu::Cislo(pole[1], x)
        || !ctenibodu::PlatnaPoloha(x, y))
        return;  // a line without a readable position gives no point
    const bool novySegment = n >= 3 && BezOkraju(pole[2]) == "1";
    if (novySegment || !stopa) {
        if (stopa)
            gpx.Stopy->Pridej(std::move(stopa));
        stopa = std::make_unique<TTrack>();
    }
    auto b = std::make_unique<TPlt>();
    b->X = ctenibodu::Na6(x);
    b->Y = ctenibodu::Na6(y);
    double den = 0;
    if (n >= 5 && ctenibodu::Cislo(BezOkraju(pole[4]), den) && den > 0 && den < 2958466) {
        b->Datum = std::floor(den);
        b->Cas = den - b->Datum;
    }
    TPlt* p = stopa->Body.Pridej(std::move(b));
    double stopy;
    const bool maVysku = n >= 4 && ctenibodu::Cislo(BezOkraju(pole[3]), stopy) && stopy != BezVysky;
    const double metry = maVysku ? stopy * 0.3048 : 0;
    if (metry > 0 && metry < 100000)
        p->Vyska = double(bl::roundHalfAway(metry));
    else
        fronta.Pridej(*p);
}

}  // namespace

TVysledekNacteni TGpx::CtiPlt(std::string_view obsah, const TVyskovaSluzba* vysky)
{
    VymenSeznamy();
    ctenibodu::TFrontaVysek fronta(vysky);
    std::unique_ptr<TTrack> stopa;
    int cislo = 0;
    size_t od = 0;
    while (od < obsah.size()) {
        size_t konec = obsah.find('\n', od);
        if (konec == std::string_view::npos)
            konec = obsah.size();  // the last line may lack its line break
        ++cislo;
        if (cislo > 6)
            ctiRadek(obsah.substr(od, konec - od), *this, stopa, fronta);
        od = konec + 1;
    }
    if (stopa)
        Stopy->Pridej(std::move(stopa));
    fronta.Dopln();
    // Lines are records of their own: a file cut short loses its last line only.
    return TVysledekNacteni::Konec(obsah, MaZaznamy(), false);
}

TVysledekNacteni TGpx::NactiPlt(const std::string& soubor, const TVyskovaSluzba* vysky)
{
    return ctenibodu::CtiObsah(CtiCelySoubor(soubor),
                               [&](std::string_view obsah) { return CtiPlt(obsah, vysky); });
}
