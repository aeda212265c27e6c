/*
 * Turns a recorded track into a route: each point becomes a node linked by an edge to the one
 * before, with lengths, climb and descent summed on the way. In mode 1 the nodes' Vyska carries
 * speed instead of height.
 */
#include "gps/PrevodStopy.h"

#include <cmath>

#include "gpsdata/TTrack.h"
#include "model/Geometrie.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"

double DelkaKroku(const TPlt& q, const TPlt& p)
{
    const double d = Vzdalenost(q.X, q.Y, p.X, p.Y);
    // Heights are in metres and distances in kilometres, hence the division. A step of 0.3 km with
    // a 400 m difference is 0.5 km long. A height of 0 means unknown, so such a step counts as
    // flat.
    const double v = q.Vyska != 0 && p.Vyska != 0 ? (q.Vyska - p.Vyska) / 1000 : 0;
    return std::sqrt(d * d + v * v);
}

TTrasaZeStopy PrevedStopuNaTrasu(const TTrack& stopa, int rezim, double* maxRychlost)
{
    const bool rychlosti = rezim == 1;
    double maximum = 0;
    double s = 0;  // speed of the last step with a positive duration
    double stoupani = 0, klesani = 0;
    bool znamaVyska = false;  // some point so far had a height
    auto trasa = std::make_unique<TTrasaSVlastnimiMisty>();
    trasa->Nazev = stopa.Nazev;
    const TPlt* q = nullptr;
    TUzel* predchozi = nullptr;
    int k = 1;
    for (const TPlt* p : stopa.Body) {
        auto* u = new TUzel;
        u->ID = k;
        u->Nazev = p->Nazev;
        u->Poznamka = p->Komentar;
        u->X = p->X;
        u->Y = p->Y;
        // Taken before this point updates the flag. Heights 0, 0, 300, 310 therefore give a climb
        // of 10, not 310.
        const bool znamaPred = znamaVyska;
        if (p->Vyska != 0)
            znamaVyska = true;
        if (rychlosti)
            u->Vyska = s;
        else
            u->Vyska = p->Vyska != 0 ? p->Vyska : (predchozi ? predchozi->Vyska : 0);
        if (!q) {
            trasa->Zacni(u);
        } else {
            // Days times 24 gives hours, so s is in km/h. Steps with no or negative duration keep
            // the previous speed, which avoids dividing by zero.
            const double t = (p->Okamzik() - q->Okamzik()) * 24;
            const double d = Vzdalenost(q->X, q->Y, p->X, p->Y);
            if (t > 0) {
                s = d / t;
                if (s > maximum)
                    maximum = s;
            }
            auto* h = new THrana;
            // Nodes are numbered from 1, so edge k joins nodes k - 1 and k and the first edge is
            // 2.
            h->ID = k;
            h->IdUzlu1 = k - 1;
            h->IdUzlu2 = k;
            h->Delka = DelkaKroku(*q, *p);
            predchozi->PridejHranu(h);
            u->PridejHranu(h);
            h->NastavUzel(1, predchozi);
            h->NastavUzel(2, u);
            trasa->PridejUsek(h, u);
            // A height not known yet (0 before the first recorded one) is no
            // ground level: the step from it climbs nothing.
            if (znamaPred) {
                const double rozdil = u->Vyska - predchozi->Vyska;
                (rozdil > 0 ? stoupani : klesani) += std::fabs(rozdil);
            }
        }
        q = p;
        predchozi = u;
        ++k;
    }
    // In speed mode the sums were made from speeds, so they are not stored as climb and descent.
    if (!rychlosti) {
        trasa->SoucetStoupani = stoupani;
        trasa->SoucetKlesani = klesani;
    }
    if (maxRychlost)
        *maxRychlost = maximum;
    return trasa;
}
