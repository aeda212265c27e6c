// Joining two neighbouring regions of 25 000 places each into one map, as
// opening both in the catalogue does: both files read, cut along their
// seam, merged, sorted by name and linked.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>

#include "Generator.h"
#include "model/TUkazateleNaUzly.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"

namespace {

// Places requested for each of the two regions, so the join handles about twice as many.
constexpr int PocetMist = 25000;

// Generates both regions from a fixed seed, so each run measures the same map, and saves them in a
// temporary folder that is deleted with this object.
struct TDvojice {
    QTemporaryDir slozka;
    std::string cesta;
    int mist = 0;

    TDvojice()
    {
        cesta = slozka.path().toStdString() + "/";
        TVzorovaMapa mapa = VygenerujVzorovouMapu(20240521, PocetMist, PocetMist);
        mist = mapa.Oblast->Uzly.Pocet() + mapa.Soused->Uzly.Pocet();
        if (!UlozVygenerovanouOblast(*mapa.Oblast, cesta) || !UlozVygenerovanouOblast(*mapa.Soused, cesta))
            std::abort();
    }
};

void BM_SpojeniDvouOblasti(benchmark::State& state)
{
    // Built on the first call and kept: the library may call this function several times while it
    // settles the iteration count, and the costly generation stays outside the timed loop.
    static const TDvojice d;
    TStat stat;
    stat.NactiHlavicky(d.cesta);
    for (THlavickaOblasti* h : stat.VsechnyOblasti)
        stat.VybraneOblasti.Pridej(h);
    if (stat.VybraneOblasti.Pocet() != 2) {
        state.SkipWithError("the two regions are not in the catalogue");
        return;
    }
    int spojeno = 0;
    for (auto _ : state) {
        std::unique_ptr<TOblast> oblast;
        if (stat.NactiOblasti(d.cesta, oblast) != TVysledekOtevreni::Otevreno) {
            state.SkipWithError("the regions could not be joined");
            break;
        }
        spojeno = oblast->Uzly.Pocet();
        // Freeing the joined region is kept out of the time. Without the explicit reset here, the
        // pointer would free it at the end of the loop body, with the clock running.
        state.PauseTiming();
        oblast.reset();
        state.ResumeTiming();
    }
    // Places before and after joining; the difference shows how many the join dropped.
    state.counters["mist"] = d.mist;
    state.counters["spojeno_mist"] = spojeno;
}
BENCHMARK(BM_SpojeniDvouOblasti)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform when constructed; the 0 keeps
    // a value already set outside.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);  // the generator draws its photos with Qt
    NastavLokaliNazvu(QLocale(QStringLiteral("cs_CZ")));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
