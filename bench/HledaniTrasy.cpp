// The route search on a generated region of 50 000 places: one leg from the
// south-west corner to the north-east corner under a preference that has no
// window (fewest climbs at strength 9), so the whole region is searched.
// The next place is chosen by the heap over the region's compact copy of
// the graph and, for comparison, by the linear scan over all places that the
// heap replaces; both must return the same route. The scan runs first; the
// heap's run reports how many times faster it is ("zrychleni"). The last
// cases measure the first search after one edit of the region.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Generator.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/HledaniTrasy.h"
#include "support/ReferencniHledani.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

constexpr int PocetMist = 50000;

struct TUloha {
    std::unique_ptr<TOblast> oblast;
    TUzel* start = nullptr;
    TUzel* cil = nullptr;
    std::array<bool, PocetTypuCesty> typy;
    std::array<bool, MaxZnaceniCyklo + 1> znaceni;
    TUkazateleNaUzly zakazana;
    QTemporaryDir slozka;  // the region's folder for its edit operations

    TUloha()
    {
        auto p = ParametryVelkeOblasti(PocetMist);
        p.Media = false;
        oblast = VygenerujOblast(p);
        typy.fill(true);
        znaceni.fill(true);
        // The places with paths nearest to the two corners.
        double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
        for (TUzel* u : oblast->Uzly) {
            x1 = std::min(x1, u->X);
            y1 = std::min(y1, u->Y);
            x2 = std::max(x2, u->X);
            y2 = std::max(y2, u->Y);
        }
        start = oblast->Uzly.NajdiNejblizsiPruchozi(x1, y1, nullptr, nullptr, typy, znaceni, false, false);
        cil = oblast->Uzly.NajdiNejblizsiPruchozi(x2, y2, nullptr, nullptr, typy, znaceni, false, false);
    }

    // The ids of the route's places and paths; empty without a route.
    std::vector<int> hledej(TVyberUzlu vyber)
    {
        oblast->NalezeneTrasy->SmazVse();
        TUkazateleNaHrany prime;
        TPodminkyHledani podminky;
        podminky.Preference = 1;
        podminky.Sila = 9;
        podminky.Zakaz = false;
        const TNalezenaTrasa r = NajdiTrasuMeziUzly(*oblast, vyber, start, cil, zakazana, podminky, prime);
        std::vector<int> id;
        if (r) {
            for (TUzel* m : *r.Trasa->Uzly)
                id.push_back(m->ID);
            for (THrana* h : *r.Trasa->Hrany)
                id.push_back(h->ID);
        }
        return id;
    }
};

TUloha& uloha()
{
    static TUloha u;
    return u;
}

double sekundPruchodu = 0;
std::vector<int> trasaPruchodu;

void BM_HledaniPruchodem(benchmark::State& state)
{
    TUloha& u = uloha();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        trasaPruchodu = u.hledej(TVyberUzlu::Pruchod);
        sekundPruchodu = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["mist"] = u.oblast->Uzly.Pocet();
    state.counters["mist_trasy"] = double(trasaPruchodu.empty() ? 0 : trasaPruchodu.size() / 2 + 1);
}
BENCHMARK(BM_HledaniPruchodem)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HledaniHaldou(benchmark::State& state)
{
    TUloha& u = uloha();
    // The region's compact copy of the graph is made by the first search
    // after a change; BM_HledaniPoZmeneGrafu measures that one.
    u.hledej(TVyberUzlu::Halda);
    std::vector<int> trasa;
    double soucet = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        trasa = u.hledej(TVyberUzlu::Halda);
        soucet += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (trasa.empty())
        state.SkipWithError("no route across the region");
    else if (!trasaPruchodu.empty() && trasa != trasaPruchodu)
        state.SkipWithError("the heap and the scan found different routes");
    state.counters["mist"] = u.oblast->Uzly.Pocet();
    state.counters["mist_trasy"] = double(trasa.size() / 2 + 1);
    if (sekundPruchodu > 0 && state.iterations() > 0)
        state.counters["zrychleni"] = sekundPruchodu / (soucet / double(state.iterations()));
}
BENCHMARK(BM_HledaniHaldou)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first search after the region's graph changed: copying the graph, then
// searching.
void BM_HledaniPoZmeneGrafu(benchmark::State& state)
{
    TUloha& u = uloha();
    for (auto _ : state) {
        state.PauseTiming();
        u.oblast->ZmenaGrafu();
        state.ResumeTiming();
        benchmark::DoNotOptimize(u.hledej(TVyberUzlu::Halda));
    }
}
BENCHMARK(BM_HledaniPoZmeneGrafu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first search after one edit as the map editing makes it: 0 a place
// moved by about 100 m (with the height of its new position), 1 a path
// added between a place and a neighbour of its neighbour, 2 a path deleted
// (the region's own operation). Each edit tells the region what it changed,
// as the editors do. The route's ends are left alone.
void BM_HledaniPoUprave(benchmark::State& state)
{
    TUloha& u = uloha();
    std::mt19937 nahoda(11);
    std::vector<TUzel*> mista;
    for (TUzel* m : u.oblast->Uzly)
        if (m != u.start && m != u.cil && m->PocetHran() > 0)
            mista.push_back(m);
    const auto nahodne = [&] { return mista[nahoda() % mista.size()]; };
    int id = u.oblast->Hrany.MaxId() + 1;
    u.hledej(TVyberUzlu::Halda);
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == 0) {
            TUzel* m = nahodne();
            const double d = (nahoda() % 2 ? 1 : -1) * 0.001;
            TZmenaOblasti zmena(*u.oblast);
            m->X += d;
            m->Y -= d;
            m->Vyska += d * 10000;
            zmena.Misto(m);
        } else if (state.range(0) == 1) {
            TUzel *a = nullptr, *b = nullptr;
            const THrana *e = nullptr, *f = nullptr;
            while (a == b) {
                a = nahodne();
                e = a->Hrana(1);
                TUzel* s = e->Uzel1 == a ? e->Uzel2 : e->Uzel1;
                f = s->Hrana(1 + int(nahoda() % unsigned(s->PocetHran())));
                b = f->Uzel1 == s ? f->Uzel2 : f->Uzel1;
            }
            TZmenaOblasti zmena(*u.oblast);
            auto* h = new THrana;
            h->ID = id++;
            h->Delka = e->Delka + f->Delka;
            h->TypCesty = e->TypCesty;
            h->NastavUzel(1, a);
            h->NastavUzel(2, b);
            h->IdUzlu1 = a->ID;
            h->IdUzlu2 = b->ID;
            a->PridejHranu(h);
            b->PridejHranu(h);
            u.oblast->Hrany.Pridej(h);
            zmena.Cesta(h, TDruhZmeny::Pridano);
        } else {
            TUzel* a = nahodne();
            THrana* h = a->Hrana(1 + int(nahoda() % unsigned(a->PocetHran())));
            if (h->Uzel1 != u.start && h->Uzel1 != u.cil && h->Uzel2 != u.start && h->Uzel2 != u.cil)
                u.oblast->OdstranHranu(h, nullptr, u.slozka.path().toStdString() + "/", nullptr, {}, {});
            mista.erase(std::remove_if(mista.begin(), mista.end(), [](TUzel* m) { return m->PocetHran() == 0; }),
                        mista.end());
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(u.hledej(TVyberUzlu::Halda));
    }
}
BENCHMARK(BM_HledaniPoUprave)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);  // the generator uses Qt's drawing
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    uloha();  // generated before any measurement
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
