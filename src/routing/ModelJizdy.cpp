/*
 * Walks the profile of a route once, turning each pair of neighbouring points into a step with a
 * slope, a direction and, given speed parameters, a time. VytvorItinerar drives the walk and moves
 * the current place and path along with the flagged points; krok adds each step to one
 * TPrubehJizdy, taking its speed from RychlostKroku and FaktorTerenu. Itinerary rows read those
 * totals during the walk and the statistics read them after it. Inside one pass the order is
 * therefore fixed: open a row, take the step, move to the next path, close the row.
 */
#include "routing/ModelJizdy.h"

#include <cmath>
#include <optional>
#include <vector>

#include "language/TZpravy.h"
#include "model/TBody.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Progress.h"
#include "routing/Itinerar.h"
#include "routing/StatistikaTrasy.h"
#include "routes/TTrasa.h"
#include "routing/Tabulka.h"

namespace {

std::string nazev(const TUzel* u) { return u ? u->NazevKrizeni(true) : std::string(); }
std::string nazevNeboId(const TUzel* u) { return u ? u->NazevNeboId() : std::string(); }

// The end of the path where the step entered it, and the other end.
void konceCesty(const THrana& h, const TUzel* predchozi, TUzel*& vstup, TUzel*& vystup)
{
    // A path whose Uzel1 is not the previous place counts as entered at Uzel2, also when neither
    // end matches.
    const bool odJednicky = h.Uzel1 == predchozi;
    vstup = odJednicky ? h.Uzel1 : h.Uzel2;
    vystup = odJednicky ? h.Uzel2 : h.Uzel1;
}

// One step between two profile points on `cesta` (null: a gap).
void krok(TPrubehJizdy& j, double d, double dh, const THrana* cesta, const TUzel* predchoziMisto,
          const std::optional<TParametryRychlosti>& p)
{
    // The slope has no sign; the direction is kept apart in smer.
    const double s = SklonKroku(d, dh);
    TSmerKroku smer = TSmerKroku::Rovina;
    if (dh > 0) {
        smer = TSmerKroku::Stoupani;
        j.UsekStoupani += dh;
        j.UsekKmStoupani += d;
        // The climb is added before the speed is worked out below, so tiredness already includes
        // this step.
        j.Stoupani += dh;
        j.KmStoupani += d;
        // The comparison is strict: of several equally steep steps the first one keeps its text
        // and place. A step without length has slope 0 and cannot become the steepest.
        if (s > j.MaxSklonNahoru) {
            j.MaxSklonNahoru = s;
            j.DelkaMaxSklonuNahoru = d;
            if (cesta && predchoziMisto) {
                TUzel *vstup, *vystup;
                konceCesty(*cesta, predchoziMisto, vstup, vystup);
                j.TextMaxSklonuNahoru = nazev(vstup) + " -> " + nazev(vystup);
                j.MistoMaxSklonuNahoru = vstup;
            }
        }
    } else if (dh < 0) {
        smer = TSmerKroku::Klesani;
        j.UsekKlesani -= dh;
        j.UsekKmKlesani += d;
        j.Klesani -= dh;
        j.KmKlesani += d;
        if (s > j.MaxSklonDolu) {
            j.MaxSklonDolu = s;
            j.DelkaMaxSklonuDolu = d;
            if (cesta && predchoziMisto) {
                TUzel *vstup, *vystup;
                konceCesty(*cesta, predchoziMisto, vstup, vystup);
                j.TextMaxSklonuDolu = nazevNeboId(vstup) + " -> " + nazevNeboId(vystup);
                j.MistoMaxSklonuDolu = vstup;
            }
        }
    }
    // Over a gap, or without speed parameters, climb and kilometres are still counted, but no time
    // is.
    if (!cesta || !p)
        return;
    // Points at the same distance (or out of order) take no time.
    const double t = d > 0 ? d * 60 / RychlostKroku(*p, *cesta, smer, s, j.Stoupani) : 0;
    j.Minuty += t;
    if (smer == TSmerKroku::Stoupani)
        j.MinutyStoupani += t;
    else if (smer == TSmerKroku::Klesani)
        j.MinutyKlesani += t;
    // Flat steps have no sum of their own; their time shows in the total and in the path kind
    // only.
    j.MinutyTypu[size_t(PlatnyTypCesty(cesta->TypCesty))] += t;
}

}  // namespace

int PlatnyTypCesty(int typ) { return typ >= 0 && typ < PocetTypuCesty ? typ : 0; }

double SklonKroku(double d, double dh) { return d > 0 ? std::fabs(dh) / (10 * d) : 0; }

double FaktorTerenu(const THrana& hrana, double vlivTerenu, TSmerKroku smer)
{
    const double p = vlivTerenu;
    // With an influence of 20 an exposed path has 0.4 on the flat and 0.6 on a slope, a footpath
    // 0.8 and kind 2 has 0.9. With 40 the flat exposed value is already -0.2, which RychlostKroku
    // has to catch.
    if (hrana.SeznamPesi && hrana.SeznamPesi->Obsahuje(PesiExponovanyUsek))
        return smer == TSmerKroku::Rovina ? (100 - 3 * p) / 100 : (100 - 2 * p) / 100;
    const int typ = PlatnyTypCesty(hrana.TypCesty);
    if (typ <= 1)
        return (100 - p) / 100;
    if (typ == 2)
        return (100 - p / 2) / 100;
    return 1;
}

double RychlostKroku(const TParametryRychlosti& p, const THrana& hrana, TSmerKroku smer, double sklon,
                     double nastoupano)
{
    const double t = FaktorTerenu(hrana, p.VlivTerenu, smer);
    double v;
    switch (smer) {
    case TSmerKroku::Stoupani:
        // Per cent of slope times Zpomaleni is taken off the flat speed before terrain: 20 km/h,
        // slope 5 and Zpomaleni 2 give 10, and a terrain factor of 0.8 makes it 8.
        v = (p.PoRovine - sklon * p.Zpomaleni) * t;
        // VlivUnavy is the per cent lost for each 100 m climbed: after 500 m with a value of 4 the
        // factor is 0.8, so 8 km/h becomes 6.4.
        v = v * (100 - nastoupano / 100 * p.VlivUnavy) / 100;
        // The lower limit comes last, so terrain and tiredness cannot push a climb below
        // MinRychlost.
        if (v < p.MinRychlost)
            v = p.MinRychlost;
        break;
    case TSmerKroku::Klesani:
        v = p.PoRovine + sklon * p.Zrychleni;
        // The upper limit comes before terrain, so a rough path slows even a descent that has
        // reached MaxRychlost.
        if (v > p.MaxRychlost)
            v = p.MaxRychlost;
        v *= t;
        break;
    default:
        v = p.PoRovine * t;
        break;
    }
    // Only a speed of zero or less, or no number (a NaN slope), is replaced:
    // a descent on an exposed path may well be slower than a walk.
    return v > 0 ? v : NejmensiRychlost;
}

TPrubehJizdy VytvorItinerar(const TTrasa& trasa, TTabulka* itinerar, const TNazvyKonstant& nazvy,
                            const TParametryRychlosti* rychlost, TTabulka& statistika, bool vsechnaMista,
                            bool textyKroku, int zapisPolohy, bl::ProgressSink* prubeh, int podil)
{
    TPrubehJizdy j;
    const std::vector<TUzel*> mista(trasa.Uzly->begin(), trasa.Uzly->end());
    const std::vector<THrana*> cesty(trasa.Hrany->begin(), trasa.Hrany->end());
    const TBody& profil = *trasa.Profil;
    const int n = profil.Pocet();
    const int pocetMist = int(mista.size());
    const int pocetCest = int(cesty.size());
    const bool kompletni = trasa.Kompletni;
    const double hmax = trasa.MaxVyska();
    const double hmin = trasa.MinVyska();
    std::optional<TParametryRychlosti> p;
    if (rychlost)
        p = OpravParametry(*rychlost);
    // At least one step is announced, also for a route without profile points.
    bl::ProgressStep postup(prubeh, podil, n > 0 ? n : 1);

    // Place r and path i, both counted from 1; null beyond the lists.
    const auto misto = [&](int r) { return r >= 1 && r <= pocetMist ? mista[size_t(r - 1)] : nullptr; };
    const auto cesta = [&](int i) { return i >= 1 && i <= pocetCest ? cesty[size_t(i - 1)] : nullptr; };

    // The first row shows these values before any step is taken: the height of the first point and
    // distance 0.
    j.Vyska = n > 0 ? profil.Bod(0)->Y : 0;
    if (itinerar) {
        itinerar->Vyprazdni();
        itinerar->Sloupce = SloupceItinerare(p.has_value());
    }

    TUzel* aktMisto = misto(1);
    THrana* aktCesta = cesta(1);
    // The first place has no path leading into it, so its row gets the first path on both sides.
    THrana* predCesta = aktCesta;
    int r = 1;
    int i = 1;
    for (int k = 0; k < n; ++k) {
        const TBod& bod = *profil.Bod(k);
        // A flagged point lies on a place of the route. With flags 1, 0, 1 the first pass opens
        // the row of place 1, the second closes it on reaching place 2, and the third opens the
        // row of place 2.
        const bool naMiste = bod.Priznak != 0;

        if (kompletni) {
            const auto oznac = [&](std::string& text, TUzel*& kde) {
                if (naMiste) {
                    text = nazev(aktMisto);
                    kde = aktMisto;
                } else if (aktCesta) {
                    // The path's own order, whatever the direction of travel.
                    text = Zpravy().StatistikaTrasy.VUseku + " " + nazev(aktCesta->Uzel1) + " -> " +
                           nazev(aktCesta->Uzel2);
                    kde = aktCesta->Uzel1;
                }
            };
            // The label is written again at each point of this height, so the last such point
            // along the route wins.
            if (bod.Y == hmax)
                oznac(j.TextNejvyssiho, j.MistoNejvyssiho);
            if (bod.Y == hmin)
                oznac(j.TextNejnizsiho, j.MistoNejnizsiho);
        }

        if (itinerar && naMiste && MaRadekItinerare(aktMisto, r, pocetMist, vsechnaMista))
            PridejRadekItinerare(*itinerar, aktMisto, predCesta, aktCesta, j, p.has_value(), textyKroku,
                                 zapisPolohy, nazvy);

        const double px = bod.X;
        double py = bod.Y;
        const TBod* novy = k + 1 < n ? profil.Bod(k + 1) : nullptr;
        // Kept before aktMisto moves on: krok needs the place from which the path was entered.
        TUzel* predMisto = aktMisto;
        // A missing place has no height: the step from it starts where its
        // path does, so that it adds no climb or descent of its own.
        if (naMiste && !predMisto && aktCesta)
            if (const TUzel* dalsi = misto(r + 1))
                py = aktCesta->VyskaKonce(dalsi == aktCesta->Uzel2 ? aktCesta->Uzel1 : aktCesta->Uzel2);
        const bool noveMisto = novy && novy->Priznak != 0;
        // From here to the end of the pass aktMisto is the place ahead, while aktCesta is still
        // the path leading to it.
        if (noveMisto)
            aktMisto = misto(++r);

        // When the place ahead gets no row, the open row stays open and its section values go on
        // growing across that place.
        const bool radek = itinerar && noveMisto && !itinerar->Radky.empty() &&
                           MaRadekItinerare(aktMisto, r, pocetMist, vsechnaMista);
        // Must run before aktCesta moves on, or the row would describe the path after the next
        // place.
        if (radek)
            DoplnSloupceCesty(itinerar->Radky.back(), aktCesta, vsechnaMista && pocetCest >= i);

        if (novy) {
            j.Vyska = novy->Y;
            j.Vzdalenost = novy->X;
            krok(j, novy->X - px, novy->Y - py, aktCesta, predMisto, p);
        }

        if (noveMisto && pocetCest >= i) {
            // Whole paths: one of the last leg counts when its end is reached.
            if (kompletni && aktCesta)
                j.KmTypu[size_t(PlatnyTypCesty(aktCesta->TypCesty))] += aktCesta->Delka;
            // The finished path becomes the way into the place whose row the next pass may open.
            predCesta = aktCesta;
            aktCesta = cesta(++i);
        }

        // Runs after krok, so the step that arrives at the place still belongs to the section
        // being closed.
        if (radek)
            DoplnSloupceUseku(itinerar->Radky.back(), j);

        postup.setDone(k + 1);
    }

    VytvorStatistiku(trasa, j, nazvy, p.has_value(), itinerar != nullptr, statistika);
    return j;
}
