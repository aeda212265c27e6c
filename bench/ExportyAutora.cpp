// The map author's whole-map exports of the region of 50 000 places: every
// path as one GPX file, every place as an OziExplorer waypoint file and
// every path as one OziExplorer track, each written to a file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "Generator.h"
#include "export/AutorskeExporty.h"
#include "gps/ExportTrasy.h"
#include "gps/HranyZGps.h"
#include "model/TUkazateleNaUzly.h"
#include "regions/TOblast.h"

namespace {

constexpr int PocetMist = 50000;

TOblast& oblast()
{
    static std::unique_ptr<TOblast> o = VygenerujOblast(ParametryVelkeOblasti(PocetMist));
    return *o;
}

QTemporaryDir& slozka()
{
    static QTemporaryDir d;
    return d;
}

void BM_CestyDoGpx(benchmark::State& state)
{
    TOblast& o = oblast();
    const QString soubor = slozka().filePath(QStringLiteral("cesty.gpx"));
    for (auto _ : state)
        if (!UlozCestyDoGpx(o.Hrany, soubor))
            state.SkipWithError("not written");
    state.counters["cest"] = o.Hrany.Pocet();
}

void BM_MistaDoWpt(benchmark::State& state)
{
    TOblast& o = oblast();
    const std::string soubor = slozka().filePath(QStringLiteral("mista.wpt")).toStdString();
    for (auto _ : state)
        if (!UlozMistaDoWpt(o.Uzly, soubor))
            state.SkipWithError("not written");
    state.counters["mist"] = o.Uzly.Pocet();
}

void BM_CestyDoPlt(benchmark::State& state)
{
    TOblast& o = oblast();
    const std::string soubor = slozka().filePath(QStringLiteral("cesty.plt")).toStdString();
    for (auto _ : state)
        if (!UlozHranyDoPlt(o.Hrany, soubor))
            state.SkipWithError("not written");
}

}  // namespace

BENCHMARK(BM_CestyDoGpx)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MistaDoWpt)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CestyDoPlt)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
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
