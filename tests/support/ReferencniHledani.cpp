/*
 * Labels places with their cost to the end, working backwards from the end towards the start, and
 * picks each next place by a linear scan. Costs, marks and predecessors are written into the
 * region's own places, so two such searches over one region must not overlap. A request is taken
 * first, a pass then fills the labels, and the route may be read only after a pass that returned
 * true.
 */
#include "support/ReferencniHledani.h"

#include "model/Konstanty.h"
#include "model/THrana.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"

THledaniPruchodem::THledaniPruchodem(TOblast& oblast)
{
    mista_.reserve(size_t(oblast.Uzly.Pocet()));
    for (TUzel* u : oblast.Uzly) {
        // A place listed twice keeps its first position.
        poradi_.emplace(u, int(mista_.size()));
        mista_.push_back(u);
    }
}

bool THledaniPruchodem::Zacni(const TZadaniHledani& z)
{
    // Only the address is kept, so the request must outlive the passes and the reading of the
    // route.
    z_ = &z;
    return poradi_.count(z.start) && poradi_.count(z.cil);
}

bool THledaniPruchodem::Pruchod(const TOknoHledani* okno, int& usazeno)
{
    for (TUzel* u : mista_) {
        // A place outside the window starts as visited: it can still receive a cost, but the scan
        // never picks it. Without a window every place is open.
        u->Navstiveny = okno && !okno->Obsahuje(u->X, u->Y) ? 1 : 0;
        u->Cena = NejvetsiFloat;
        u->PredchoziUzel = nullptr;
        u->PredchoziHrana = nullptr;
    }
    // The two ends stay open even when the forbidden list names them.
    for (TUzel* z : z_->zakazana)
        if (z && z != z_->start && z != z_->cil)
            z->Navstiveny = 1;
    z_->cil->Cena = 0;
    TUzel* u = z_->cil;
    // Reaching the start does not stop the pass; it runs until no open place with a cost is left.
    // `usazeno` belongs to the caller and is not reset here.
    while (u) {
        u->Navstiveny = 1;
        rozsir(u);
        u = dalsi();
        if (++usazeno % 100 == 0)
            z_->krok.setDone(usazeno);
    }
    return cestaZeStartu();
}

std::unique_ptr<TTrasa> THledaniPruchodem::Trasa() const
{
    auto trasa = std::make_unique<TTrasa>();
    trasa->Zacni(z_->start);
    // A predecessor is the next place towards the end, so the chain already runs in the route's
    // direction and needs no reversing.
    for (TUzel* p = z_->start; p != z_->cil; p = p->PredchoziUzel)
        trasa->PridejUsek(p->PredchoziHrana, p->PredchoziUzel);
    return trasa;
}

void THledaniPruchodem::rozsir(TUzel* u)
{
    const double du = u->Cena;
    for (THrana* e : u->HranyUzlu) {
        TUzel* n = e->Uzel1 == u ? e->Uzel2 : e->Uzel1;
        // The route runs from the neighbour towards the end.
        if (!n || !e->JePruchozi(n, z_->typy, z_->znaceni, z_->zakaz))
            continue;
        const double c = CenaPresCestu(du, *e, u, z_->preference, z_->sila);
        // Strict, so of two equally cheap ways the one found first stays, and the order of a
        // place's paths decides ties.
        if (c < n->Cena) {
            n->Cena = c;
            n->PredchoziUzel = u;
            n->PredchoziHrana = e;
        }
    }
}

// The first unvisited place whose cost is below that of every unvisited
// place before it; null when none is reached.
TUzel* THledaniPruchodem::dalsi() const
{
    TUzel* nejlepsi = nullptr;
    double cena = NejvetsiFloat;
    for (TUzel* u : mista_) {
        if (!u->Navstiveny && u->Cena < cena) {
            nejlepsi = u;
            cena = u->Cena;
        }
    }
    return nejlepsi;
}

// Bounded: a path of negative length (a broken file) could improve a
// settled place and close a loop of predecessors.
bool THledaniPruchodem::cestaZeStartu() const
{
    const TUzel* p = z_->start;
    // With four places a chain without a loop takes at most 3 steps; the bound allows 5. Equal
    // start and end succeed without a step.
    for (size_t i = 0; p && p != z_->cil && i <= mista_.size(); ++i)
        p = p->PredchoziUzel;
    return p == z_->cil;
}

TNalezenaTrasa NajdiTrasuMeziUzly(TOblast& oblast, TVyberUzlu vyber, TUzel* start, TUzel* cil,
                                  const TUkazateleNaUzly& zakazana, const TPodminkyHledani& podminky,
                                  TUkazateleNaHrany& primeCesty, bl::ProgressSink* postup, int podil)
{
    if (vyber == TVyberUzlu::Halda)
        return oblast.NajdiTrasuMeziUzly(start, cil, zakazana, podminky, primeCesty, postup, podil);
    THledaniPruchodem h(oblast);
    return NajdiTrasuMeziUzly(oblast, h, start, cil, zakazana, podminky, primeCesty, postup, podil);
}
