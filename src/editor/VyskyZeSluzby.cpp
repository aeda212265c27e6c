/*
 * Heights are fetched in three steps: DotazMist or DotazCest collects points from the region,
 * ZjistiVysky asks the service for them, and NavrhyMist or NavrhyCest pairs the answers with the
 * records. The pairing is by index alone, so the point list must reach the service in the order it
 * was collected. Nothing here writes to the region; the results are proposals.
 */
#include "editor/VyskyZeSluzby.h"

#include <cmath>
#include <limits>

#include "model/Geometrie.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "model/TypyMista.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "routing/VyskovaSluzba.h"

int TOdpovedVysek::Zodpovezeno() const
{
    int n = 0;
    for (const auto& v : Vysky)
        n += v.has_value();
    return n;
}

TOdpovedVysek ZjistiVysky(const std::vector<TBod>& body, const TVyskovaSluzba& sluzba, bl::ProgressSink* prubeh)
{
    // The queue writes only the heights that came: the others stay NaN.
    std::vector<TBod> kopie = body;
    std::vector<double> vysky(body.size(), std::numeric_limits<double>::quiet_NaN());
    TVyskySrtm fronta;
    // The queue is given addresses inside both vectors, so they have their full size before this
    // loop and must not grow until the look-up ends.
    for (size_t i = 0; i < kopie.size(); ++i)
        fronta.Pridej(&kopie[i].X, &kopie[i].Y, &vysky[i]);
    TOdpovedVysek o;
    if (!kopie.empty())
        DoplnVyskyOnline(fronta, prubeh, sluzba, &o.Chyba);
    o.Vysky.reserve(vysky.size());
    // Only NaN counts as unanswered; a real height of 0 stays an answer.
    for (double v : vysky)
        o.Vysky.push_back(std::isnan(v) ? std::nullopt : std::optional<double>(v));
    return o;
}

TDotazMist DotazMist(TOblast& oblast)
{
    TDotazMist d;
    for (TUzel* u : oblast.Uzly)
        if (u->TypMista != TypTuristickaZnamka) {
            d.Mista.push_back(u);
            d.Body.push_back({u->X, u->Y, 0});
        }
    return d;
}

std::vector<TNavrhMista> NavrhyMist(const TDotazMist& dotaz, const TOdpovedVysek& odpoved)
{
    std::vector<TNavrhMista> v;
    // An answer list shorter than the question leaves the remaining places without a proposal.
    for (size_t i = 0; i < dotaz.Mista.size(); ++i)
        v.push_back({dotaz.Mista[i], i < odpoved.Vysky.size() ? odpoved.Vysky[i] : std::nullopt});
    return v;
}

namespace {
// Rounds to three decimals: 1.2346 becomes 1235 thousandths, then 1.235.
double na3(double x) { return double(bl::roundHalfAway(x * 1000)) / 1000; }
}  // namespace

TDotazCest DotazCest(TOblast& oblast, int koeficient)
{
    // A coefficient of 10 gives 1.1, so a 2 km step counts as 2.2 km.
    const double k = 1 + koeficient / 100.0;
    TDotazCest d;
    for (THrana* h : oblast.Hrany) {
        if (!h->Uzel1 || !h->Uzel2)
            continue;
        TDotazCest::Cesta c;
        c.Hrana = h;
        // All paths share one point list: after a first path with three shape points, the second
        // starts at index 3.
        c.PrvniBod = int(d.Body.size());
        double px = h->Uzel1->X, py = h->Uzel1->Y, soucet = 0;
        for (int i = 0; i < h->BodyTvaru->Pocet(); ++i) {
            const TBod& s = *h->BodyTvaru->Bod(i);
            soucet += Vzdalenost(px, py, s.X, s.Y) * k;
            // Only the stored distance is rounded; the running sum stays exact, so rounding errors
            // do not add up along the path.
            c.Vzdalenosti.push_back(na3(soucet));
            d.Body.push_back({s.X, s.Y, 0});
            px = s.X;
            py = s.Y;
        }
        // The last step runs to the second place; without shape points it is the whole length.
        c.NovaDelka = na3(soucet + Vzdalenost(px, py, h->Uzel2->X, h->Uzel2->Y) * k);
        d.Cesty.push_back(std::move(c));
    }
    return d;
}

std::vector<TNavrhCesty> NavrhyCest(const TDotazCest& dotaz, const TOdpovedVysek& odpoved)
{
    std::vector<TNavrhCesty> v;
    for (const TDotazCest::Cesta& c : dotaz.Cesty) {
        TNavrhCesty n;
        n.Cesta = c.Hrana;
        n.NovaDelka = c.NovaDelka;
        TBody profil;
        bool vse = true;
        for (size_t i = 0; i < c.Vzdalenosti.size(); ++i) {
            const size_t j = size_t(c.PrvniBod) + i;
            // One missing height drops the whole profile, while the new length is still proposed.
            if (j >= odpoved.Vysky.size() || !odpoved.Vysky[j]) {
                vse = false;
                break;
            }
            profil.Pridej(c.Vzdalenosti[i], *odpoved.Vysky[j], 0);
        }
        if (vse)
            n.NovyProfil = profil.UlozDoTextu();
        v.push_back(std::move(n));
    }
    return v;
}
