/*
 * Builds small graphs of places and paths by hand and reads routes back as plain ids. Places are
 * created first, because a path takes its two ends as pointers and enters itself in both; the
 * routes are then strung together from the graph's own records.
 */
#include "support/MaleGrafy.h"

#include "model/THrana.h"
#include "model/TUzel.h"

namespace bltest {

TUzel* pridejMisto(TUkazateleNaUzly& mista, int id, const std::string& nazev, double vyska, double x, double y)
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

THrana* pridejCestu(TUkazateleNaHrany& cesty, int id, TUzel* a, TUzel* b, double delka,
                    std::initializer_list<std::pair<double, double>> profil, int typ)
{
    auto* h = new THrana;
    h->ID = id;
    h->Delka = delka;
    h->TypCesty = typ;
    // The ends are kept twice, as ids and as pointers, and both must name the same places.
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

MalyGraf::MalyGraf()
{
    a = pridejMisto(uzly, 10, "Ústí", 500);
    b = pridejMisto(uzly, 11, "", 520);
    c = pridejMisto(uzly, 12, "Bor", 480);
    d = pridejMisto(uzly, 13, "Lhota", 530);
    // The ids run 7, 9, 5, 3 in order of insertion, so sorting by id gives another order.
    ab = pridejCestu(hrany, 7, a, b, 2.0, {{0.5, 510}, {1.5, 530}});
    bc = pridejCestu(hrany, 9, b, c, 1.5, {{0.75, 470}});
    cd = pridejCestu(hrany, 5, c, d, 1.0);
    ac = pridejCestu(hrany, 3, a, c, 4.0, {}, 1);
}

MalyGraf::~MalyGraf()
{
    hrany.SmazVse();
    uzly.SmazVse();
}

std::unique_ptr<TTrasa> MalyGraf::TrasaAbc() const
{
    auto t = std::make_unique<TTrasa>();
    t->Zacni(a);
    t->PridejUsek(ab, b);
    t->PridejUsek(bc, c);
    return t;
}

std::unique_ptr<TTrasa> MalyGraf::TrasaAbcd() const
{
    auto t = TrasaAbc();
    // Heights run 500, 510, 530, 520, 470, 480, 530: up 10 + 20 + 10 + 50 = 90, down 10 + 50 = 60.
    t->PridejUsek(cd, d);
    return t;
}

std::vector<int> idMist(const TTrasa& t)
{
    std::vector<int> v;
    for (const TUzel* u : *t.Uzly)
        v.push_back(u ? u->ID : -1);
    return v;
}

std::vector<int> idCest(const TTrasa& t)
{
    std::vector<int> v;
    for (const THrana* h : *t.Hrany)
        v.push_back(h ? h->ID : -1);
    return v;
}

}  // namespace bltest
