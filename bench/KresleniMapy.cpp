// Drawing the map view into a 1920 x 1080 picture with every layer on: the
// sample map 901;902 fitted whole, the generated 50 000-place region fitted
// whole and at about 1:25 000 (redrawn, and drawn for the first time by a
// new view whose texts and pictograms are not made yet); a pan of 100 px (the
// picture shifted and what changed drawn); the place and path hit tests at
// random points of the large region.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <random>
#include <vector>

#include "Generator.h"
#include "map/TMapa.h"
#include "map/ZobrazeniMapy.h"
#include "model/Piktogramy.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "settings/TFNast.h"

namespace {

QGuiApplication& Aplikace()
{
    static int argc = 1;
    static char jmeno[] = "bench";
    static char* argv[] = {jmeno, nullptr};
    static QGuiApplication* a = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    return *a;
}

struct TKresba {
    QImage obrazek{1920, 1080, QImage::Format_RGB32};
    QPainter painter{&obrazek};
    TPlatno platno{painter, TDruhPlatna::Obrazek};
    TPiktogramy piktogramy;
    TPismo pismo;
    TMapa mapa;

    TKresba(TOblast* oblast, TStat* stat)
    {
        mapa.Inicializuj(oblast, stat, &platno, &piktogramy, 0, 0, 1920, 1080, 10, 1, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr);
        TZobrazeniMapy z;
        z.PrehledOblasti = true;
        z.ZobrazitMeritko = true;
        z.Pismo = &pismo;
        z.AdresaWebu = true;
        z.StartTrasy = true;
        z.StartStopy = true;
        z.Media = true;
        mapa.NastavZobrazeni(z);
    }
};

struct TVzorova {
    TStat stat;
    std::unique_ptr<TOblast> oblast;
    TVzorova()
    {
        Aplikace();
        const std::string slozka = BL_SOURCE_DIR "/data/Mapy/";
        stat.NactiHlavicky(slozka);
        stat.NactiObrys(BL_SOURCE_DIR "/data/svet.map");
        for (int c : {901, 902})
            stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(c));
        if (stat.NactiOblasti(slozka, oblast) != TVysledekOtevreni::Otevreno)
            std::abort();
    }
};

struct TVelka {
    std::unique_ptr<TOblast> oblast;
    TVelka()
    {
        Aplikace();
        oblast = VygenerujOblast(ParametryVelkeOblasti(50000));
    }
};

TVzorova& Vzorova()
{
    static TVzorova v;
    return v;
}
TVelka& Velka()
{
    static TVelka v;
    return v;
}

void Prekresli(benchmark::State& state, TKresba& k)
{
    k.mapa.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
    for (auto _ : state) {
        k.mapa.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
        benchmark::DoNotOptimize(k.obrazek.constBits());
    }
    state.counters["useku"] = double(k.mapa.HranyMapy.size());
    state.counters["L"] = k.mapa.UrovenDetailu;
}

}  // namespace

static void BM_VzorovaCela(benchmark::State& state)
{
    TKresba k(Vzorova().oblast.get(), &Vzorova().stat);
    k.mapa.ZobrazCelouOblast();
    Prekresli(state, k);
}
BENCHMARK(BM_VzorovaCela)->Unit(benchmark::kMillisecond);

static void BM_VelkaCela(benchmark::State& state)
{
    TKresba k(Velka().oblast.get(), nullptr);
    k.mapa.ZobrazCelouOblast();
    Prekresli(state, k);
}
BENCHMARK(BM_VelkaCela)->Unit(benchmark::kMillisecond);

static void BM_Velka25000(benchmark::State& state)
{
    TKresba k(Velka().oblast.get(), nullptr);
    k.mapa.ZobrazCelouOblast();
    k.mapa.NastavMeritko(25000);
    Prekresli(state, k);
}
BENCHMARK(BM_Velka25000)->Unit(benchmark::kMillisecond);

// The first draw of a new view: its layout and its pictures of texts and
// pictograms are made on the way, over the region's grid. `poUprave`: just
// after an edit of the region (a place moved by about 100 m, told to the
// region as the editors tell it), when the grid follows the edit too.
static void PrvniObraz(benchmark::State& state, bool poUprave)
{
    std::vector<TUzel*> mista(Velka().oblast->Uzly.begin(), Velka().oblast->Uzly.end());
    std::mt19937 nahoda(5);
    for (auto _ : state) {
        state.PauseTiming();
        auto k = std::make_unique<TKresba>(Velka().oblast.get(), nullptr);
        k->mapa.ZobrazCelouOblast();
        k->mapa.NastavMeritko(25000);
        if (poUprave) {
            TZmenaOblasti zmena(*Velka().oblast);
            TUzel* u = mista[nahoda() % mista.size()];
            const double d = (nahoda() % 2 ? 1 : -1) * 0.001;
            u->X += d;
            u->Y -= d;
            zmena.Misto(u);
        }
        state.ResumeTiming();
        k->mapa.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
        benchmark::DoNotOptimize(k->obrazek.constBits());
        state.PauseTiming();
        k.reset();
        state.ResumeTiming();
    }
}
static void BM_Velka25000Poprve(benchmark::State& state) { PrvniObraz(state, false); }
BENCHMARK(BM_Velka25000Poprve)->Unit(benchmark::kMillisecond);
static void BM_Velka25000PoUprave(benchmark::State& state) { PrvniObraz(state, true); }
BENCHMARK(BM_Velka25000PoUprave)->Unit(benchmark::kMillisecond);

// The view at 1:25 000, moved by 100 px back and forth.
static void BM_Posun100(benchmark::State& state)
{
    TKresba k(Velka().oblast.get(), nullptr);
    k.mapa.ZobrazCelouOblast();
    k.mapa.NastavMeritko(25000);
    k.mapa.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
    int smer = 100;
    for (auto _ : state) {
        k.mapa.Posun(smer, 0, nullptr, nullptr, rezimprekryvu::Vse);
        smer = -smer;
        benchmark::DoNotOptimize(k.obrazek.constBits());
    }
}
BENCHMARK(BM_Posun100)->Unit(benchmark::kMillisecond);

static void BM_NajdiUzel(benchmark::State& state)
{
    TKresba k(Velka().oblast.get(), nullptr);
    k.mapa.ZobrazCelouOblast();
    k.mapa.NastavMeritko(25000);
    k.mapa.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
    std::mt19937 nahoda(7);
    std::uniform_int_distribution<int> x(0, 1919), y(0, 1079);
    for (auto _ : state)
        benchmark::DoNotOptimize(k.mapa.NajdiUzel(x(nahoda), y(nahoda), 20, true, false, false));
    state.counters["mist"] = double(k.mapa.UzlyMapy.size());
}
BENCHMARK(BM_NajdiUzel)->Unit(benchmark::kMicrosecond);

static void BM_NajdiHranu(benchmark::State& state)
{
    TKresba k(Velka().oblast.get(), nullptr);
    k.mapa.ZobrazCelouOblast();
    k.mapa.NastavMeritko(25000);
    k.mapa.Vykresli(nullptr, nullptr, true, rezimprekryvu::Vse);
    std::mt19937 nahoda(7);
    std::uniform_int_distribution<int> x(0, 1919), y(0, 1079);
    for (auto _ : state)
        benchmark::DoNotOptimize(k.mapa.NajdiHranu(x(nahoda), y(nahoda), 10));
    state.counters["useku"] = double(k.mapa.HranyMapy.size());
}
BENCHMARK(BM_NajdiHranu)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
