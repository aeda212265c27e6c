// Tracks as routes: places, steps, speeds and climbs; and the GPS records'
// copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Generator.h"
#include "GpsTest.h"
#include "gps/ExportTrasy.h"
#include "gps/PrevodStopy.h"
#include "gps/TGpx.h"
#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "model/TNazvyKonstant.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

struct TBodStopy {
    double y;     // km north of the first point
    double hodin;  // since the first point; < 0: no time
    double vyska;
};

// Points straight north of 50 N 14 E; km converted with the flat distance.
TTrack stopa(std::initializer_list<TBodStopy> body)
{
    TTrack t;
    t.Nazev = "Ranní";
    const double stupenKm = Vzdalenost(14, 50, 14, 51);
    for (const TBodStopy& b : body) {
        TPlt* p = t.Body.PridejNovy();
        p->X = 14;
        p->Y = 50 + b.y / stupenKm;
        p->Vyska = b.vyska;
        if (b.hodin >= 0) {
            const double okamzik = 41825.25 + b.hodin / 24;
            p->Datum = std::floor(okamzik);
            p->Cas = okamzik - p->Datum;
        }
    }
    return t;
}

std::vector<double> vysky(const TTrasa& t)
{
    std::vector<double> v;
    for (const TUzel* u : *t.Uzly)
        v.push_back(u->Vyska);
    return v;
}

}  // namespace

TEST(PrevodStopy, PlacesStepsSpeedsAndClimbs)
{
    const struct {
        const char* nazev;
        TTrack stopa;
        double delka, maximum, stoupani, klesani;
        std::vector<double> vysky0, vysky1;
    } pripady[] = {
        {"empty", stopa({}), 0, 0, 0, 0, {}, {}},
        {"one point", stopa({{0, 0, 350}}), 0, 0, 0, 0, {350}, {0}},
        {"10 km in an hour, 500 m up", stopa({{0, 0, 200}, {10, 1, 700}}), std::sqrt(100.25), 10, 500, 0, {200, 700}, {0, 0}},
        {"10 then 20 km an hour", stopa({{0, 0, 0}, {10, 1, 0}, {30, 2, 0}}), 30, 20, 0, 0, {0, 0, 0}, {0, 0, 10}},
        {"no times", stopa({{0, -1, 0}, {10, -1, 0}, {20, -1, 0}}), 20, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},
        {"the same instant", stopa({{0, 0, 0}, {10, 1, 0}, {15, 1, 0}, {35, 2, 0}}), 35, 20, 0, 0, {0, 0, 0, 0}, {0, 0, 10, 10}},
        // A point without height takes the previous place's; its steps have
        // no vertical part (it is not at sea level).
        {"height unknown between", stopa({{0, 0, 450}, {1, 1, 0}, {2, 2, 450}}), 2, 1, 0, 0,
         {450, 450, 450}, {0, 0, 1}},
        // Unknown heights before the first known one climb nothing.
        {"first height unknown", stopa({{0, 0, 0}, {1, 1, 0}, {2, 2, 450}, {3, 3, 400}}),
         2 + std::sqrt(1 + 0.05 * 0.05), 1, 0, 50, {0, 0, 450, 400}, {0, 0, 1, 1}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (int rezim : {0, 1}) {
            double maximum = -1;
            const TTrasaZeStopy t = PrevedStopuNaTrasu(p.stopa, rezim, &maximum);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->Nazev, "Ranní");
            EXPECT_TRUE(t->Kompletni);
            EXPECT_NEAR(t->Delka, p.delka, 1e-9);
            EXPECT_NEAR(maximum, p.maximum, 1e-6);
            const std::vector<double> v = vysky(*t);
            const std::vector<double>& ocekavane = rezim ? p.vysky1 : p.vysky0;
            ASSERT_EQ(v.size(), ocekavane.size());
            for (size_t i = 0; i < v.size(); ++i)
                EXPECT_NEAR(v[i], ocekavane[i], 1e-6) << "mode " << rezim << " place " << i;
            if (rezim == 0) {
                EXPECT_NEAR(t->SoucetStoupani, p.stoupani, 1e-9);
                EXPECT_NEAR(t->SoucetKlesani, p.klesani, 1e-9);
            }
            // Place k and path k (into place k) have the id k and are linked.
            int k = 1;
            for (const TUzel* u : *t->Uzly)
                EXPECT_EQ(u->ID, k++);
            k = 2;
            for (const THrana* h : *t->Hrany) {
                EXPECT_EQ(h->ID, k);
                EXPECT_EQ(h->IdUzlu1, k - 1);
                EXPECT_EQ(h->IdUzlu2, k);
                EXPECT_EQ(h->Uzel1->ID, k - 1);
                EXPECT_EQ(h->Uzel2->ID, k);
                EXPECT_EQ(h->Uzel1->PocetHran(), k == 2 ? 1 : 2);
                ++k;
            }
            EXPECT_EQ(t->Hrany->Pocet(), std::max(0, p.stopa.Body.Pocet() - 1));
        }
    }
    // Null is allowed for the maximum; names and comments go over.
    TTrack s = stopa({{0, 0, 1}, {1, 1, 2}});
    s.Body.Prvek(1)->Nazev = "Vrchol";
    s.Body.Prvek(1)->Komentar = "pozn";
    const TTrasaZeStopy t = PrevedStopuNaTrasu(s, 0);
    EXPECT_EQ(t->PosledniUzel()->Nazev, "Vrchol");
    EXPECT_EQ(t->PosledniUzel()->Poznamka, "pozn");
}

TEST(PrevodStopy, ATrackAlongSampleMapPathsBecomesTheRouteOverThem)
{
    // A saved route of the sample map exported as a timed track at 20 km/h
    // and read back: the converted route runs over the same points, as long
    // as the paths' shapes, at the speed the track was written with.
    const TVzorovaMapa mapa = VygenerujVzorovouMapu();
    TTrasa* trasa = mapa.Oblast->UlozeneTrasy->Prvni();
    ASSERT_TRUE(trasa);
    std::vector<std::pair<double, double>> body;
    double delkaTvaru = 0;
    {
        std::vector<TUzel*> u(trasa->Uzly->begin(), trasa->Uzly->end());
        std::vector<THrana*> h(trasa->Hrany->begin(), trasa->Hrany->end());
        body.emplace_back(u[0]->X, u[0]->Y);
        for (size_t k = 0; k < h.size(); ++k) {
            for (int i = 1; i <= h[k]->BodyTvaru->Pocet(); ++i) {
                const TBod* b = h[k]->BodVeSmeru(i, *h[k]->BodyTvaru, u[k + 1]);
                body.emplace_back(b->X, b->Y);
            }
            body.emplace_back(u[k + 1]->X, u[k + 1]->Y);
        }
        for (size_t i = 1; i < body.size(); ++i)
            delkaTvaru += Vzdalenost(body[i - 1].first, body[i - 1].second, body[i].first, body[i].second);
    }
    TMoznostiGpx m;
    m.Start = 41825.25;
    const std::string soubor = gpstest::soubor("jizda.gpx", "");
    ASSERT_TRUE(ExportujGpx(*trasa, soubor, m, VychoziNazvyKonstant()));
    TGpx g;
    ASSERT_TRUE(g.NactiGpx(soubor));
    ASSERT_EQ(g.Stopy->Pocet(), 1);

    double maximum = 0;
    const TTrasaZeStopy r = PrevedStopuNaTrasu(*g.Stopy->Prvni(), 1, &maximum);
    ASSERT_EQ(r->PocetUzlu(), int(body.size()));
    size_t i = 0;
    for (const TUzel* u : *r->Uzly) {
        EXPECT_NEAR(u->X, body[i].first, 5.1e-7);
        EXPECT_NEAR(u->Y, body[i].second, 5.1e-7);
        ++i;
    }
    EXPECT_NEAR(r->Delka, delkaTvaru, delkaTvaru * 0.01);  // heights add a little
    // Steps of whole seconds: the speeds come out near 20 km/h.
    std::vector<double> rychlosti;
    for (const TUzel* u : *r->Uzly)
        if (u->Vyska > 0)
            rychlosti.push_back(u->Vyska);
    ASSERT_GT(rychlosti.size(), body.size() / 2);
    std::nth_element(rychlosti.begin(), rychlosti.begin() + rychlosti.size() / 2, rychlosti.end());
    EXPECT_NEAR(rychlosti[rychlosti.size() / 2], 20, 2);
    EXPECT_GE(maximum, 18);
}

TEST(GpsModel, CopiesShareNothing)
{
    TTrack cil;
    for (int i = 0; i < 3; ++i)
        cil.Body.PridejNovy()->Nazev = "old";
    TTrack zdroj;
    zdroj.Nazev = "T";
    zdroj.Soubor = "t.gpx";
    TPlt* a = zdroj.Body.PridejNovy();
    a->Y = 50.5;
    a->X = 14.25;
    zdroj.Body.PridejNovy()->Nazev = "B";
    TTrack::Kopiruj(zdroj, cil);
    ASSERT_EQ(cil.Body.Pocet(), 5);
    EXPECT_EQ(cil.Body.Prvek(2)->Nazev, "old");
    EXPECT_EQ(cil.Body.Prvek(4)->Nazev, "B");
    EXPECT_EQ(cil.Nazev, "T");
    EXPECT_EQ(cil.Soubor, "t.gpx");
    cil.Body.Prvek(3)->Y = 1;
    EXPECT_EQ(a->Y, 50.5);
    EXPECT_NE(cil.Body.Prvek(3), a);

    TWpt w;
    w.Nazev = "GC1";
    w.Odkaz = "https://x";
    w.Druh = 3;
    TWpt k;
    TWpt::Kopiruj(w, k);
    EXPECT_EQ(k.Odkaz, "https://x");
    EXPECT_EQ(k.Druh, 3);

    // Latitude for 1, longitude for 0.
    EXPECT_EQ(FormatujSouradniciBodu(*a, 1, 0), FormatujSouradnici(50.5, true, 0));
    EXPECT_EQ(FormatujSouradniciBodu(*a, 0, 0), FormatujSouradnici(14.25, false, 0));
    EXPECT_NE(FormatujSouradniciBodu(*a, 1, 2), FormatujSouradniciBodu(*a, 0, 2));
}
