#pragma once
// Small routing graphs built from the model classes, for tests of routes,
// the route search and the route files. Header only: every test program
// that includes it links the model already.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"

namespace bltest {

inline TUzel* pridejMisto(TUkazateleNaUzly& mista, int id, const std::string& nazev, double vyska,
                          double x = 15.0, double y = 49.0)
{
    auto* u = new TUzel;
    u->ID = id;
    u->Nazev = nazev;
    u->Vyska = vyska;
    u->X = x;
    u->Y = y;
    mista.VlozPodleNazvu(u);
    return u;
}

// A path from `a` (end 1) to `b` (end 2), linked into both places. The
// profile points are (km from `a`, m).
inline THrana* pridejCestu(TUkazateleNaHrany& cesty, int id, TUzel* a, TUzel* b, double delka,
                           std::initializer_list<std::pair<double, double>> profil = {}, int typ = 4)
{
    auto* h = new THrana;
    h->ID = id;
    h->Delka = delka;
    h->TypCesty = typ;
    h->IdUzlu1 = a->ID;
    h->IdUzlu2 = b->ID;
    h->NastavUzel(1, a);
    h->NastavUzel(2, b);
    for (auto [x, y] : profil)
        h->BodyProfilu->Pridej(x, y);
    a->PridejHranu(h);
    b->PridejHranu(h);
    cesty.Pridej(h);
    return h;
}

// Four places and four paths:
//
//   A(10, "Ústí", 500) --7 (2 km, 510 and 530 inside)-- B(11, nameless, 520)
//   B --9 (1.5 km, 470 inside)-- C(12, "Bor", 480)
//   C --5 (1 km)-- D(13, "Lhota", 530)      A --3 (4 km, footpath)-- C
struct MalyGraf {
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    TUzel* a;
    TUzel* b;
    TUzel* c;
    TUzel* d;
    THrana* ab;
    THrana* bc;
    THrana* cd;
    THrana* ac;

    MalyGraf()
    {
        a = pridejMisto(uzly, 10, "Ústí", 500);
        b = pridejMisto(uzly, 11, "", 520);
        c = pridejMisto(uzly, 12, "Bor", 480);
        d = pridejMisto(uzly, 13, "Lhota", 530);
        ab = pridejCestu(hrany, 7, a, b, 2.0, {{0.5, 510}, {1.5, 530}});
        bc = pridejCestu(hrany, 9, b, c, 1.5, {{0.75, 470}});
        cd = pridejCestu(hrany, 5, c, d, 1.0);
        ac = pridejCestu(hrany, 3, a, c, 4.0, {}, 1);
    }
    ~MalyGraf()
    {
        hrany.SmazVse();
        uzly.SmazVse();
    }
    // The route A -7-> B -9-> C.
    std::unique_ptr<TTrasa> TrasaAbc() const
    {
        auto t = std::make_unique<TTrasa>();
        t->Zacni(a);
        t->PridejUsek(ab, b);
        t->PridejUsek(bc, c);
        return t;
    }
    // The route A -7-> B -9-> C -5-> D: 4.5 km, 90 m up, 60 m down.
    std::unique_ptr<TTrasa> TrasaAbcd() const
    {
        auto t = TrasaAbc();
        t->PridejUsek(cd, d);
        return t;
    }

    MalyGraf(const MalyGraf&) = delete;
    MalyGraf& operator=(const MalyGraf&) = delete;
};

// The ids of a route's places and paths, -1 for a gap.
inline std::vector<int> idMist(const TTrasa& t)
{
    std::vector<int> v;
    for (const TUzel* u : *t.Uzly)
        v.push_back(u ? u->ID : -1);
    return v;
}

inline std::vector<int> idCest(const TTrasa& t)
{
    std::vector<int> v;
    for (const THrana* h : *t.Hrany)
        v.push_back(h ? h->ID : -1);
    return v;
}

}  // namespace bltest
