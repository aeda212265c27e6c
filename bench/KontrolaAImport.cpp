// The region check over the region of 50 000 places (all four passes, as
// the check dialog's worker runs them), and the bulk import of a GPX file
// of 100 000 track points in 50 tracks as paths into that region (reading
// on the worker and taking the paths in).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>

#include "Generator.h"
#include "editor/HromadnyImport.h"
#include "editor/KontrolaOblasti.h"
#include "language/TZpravy.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

constexpr int PocetMist = 50000;

void BM_KontrolaOblasti(benchmark::State& state)
{
    // The region is generated outside the loop, and the fixed iteration count below keeps the
    // library from calling the function repeatedly to find one, so the long setup is not
    // multiplied.
    std::unique_ptr<TOblast> o = VygenerujOblast(ParametryVelkeOblasti(PocetMist));
    o->UlozeneTrasy.reset(new TUkazateleNaTrasy());
    TPruchodKontroly p;
    p.Texty = &Zpravy().FKontrolor;
    bl::MemoryProgressSink bar;
    // The pass holds only pointers to the texts and to the progress sink, so both must live until
    // the loop ends.
    p.Prubeh = &bar;
    size_t radku = 0;
    for (auto _ : state) {
        const std::vector<TRadekKontroly> r = KontrolujOblast(*o, "/nonexistent/", p);
        radku = r.size();
        benchmark::DoNotOptimize(radku);
    }
    state.counters["rows"] = double(radku);
    state.counters["places"] = o->Uzly.Pocet();
    state.counters["paths"] = o->Hrany.Pocet();
}
BENCHMARK(BM_KontrolaOblasti)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportCestZGpx(benchmark::State& state)
{
    std::unique_ptr<TOblast> o = VygenerujOblast(ParametryVelkeOblasti(PocetMist));
    // The limits start inverted so that the first place sets all four.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const TUzel* u : o->Uzly) {
        x0 = std::min(x0, u->X), x1 = std::max(x1, u->X);
        y0 = std::min(y0, u->Y), y1 = std::max(y1, u->Y);
    }
    std::string gpx = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"bench\">\n";
    for (int t = 0; t < 50; ++t) {
        gpx += "<trk><name>T" + std::to_string(t) + "</name><trkseg>\n";
        for (int i = 0; i < 2000; ++i) {
            // f runs from 0 to 0.99999 over all the tracks, so each track covers two hundredths of
            // the region's width and the next goes on where it ended: track 1 starts at 2000 /
            // 100000 = 0.02.
            const double f = (t * 2000 + i) / 100000.0;
            // y climbs from 30 % to 69.8 % of the height over 200 points and then drops back, ten
            // times in a track.
            const double x = x0 + (x1 - x0) * f, y = y0 + (y1 - y0) * (0.5 + 0.4 * ((i % 200) / 200.0 - 0.5));
            gpx += "<trkpt lat=\"" + bl::formatFixed(y, 6) + "\" lon=\"" + bl::formatFixed(x, 6) + "\"><ele>" +
                   std::to_string(300 + i % 50) + "</ele></trkpt>\n";
        }
        gpx += "</trkseg></trk>\n";
    }
    gpx += "</gpx>\n";
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath("stopy.gpx");
    QFile f(soubor);
    f.open(QIODevice::WriteOnly);
    f.write(gpx.data(), qint64(gpx.size()));
    // Closing flushes the buffered text; the import is given only the file's name.
    f.close();
    TVolbyImportuCest volby;
    volby.Typ = 4;
    size_t cest = 0;
    for (auto _ : state) {
        const TVysledekImportu r = ImportujCesty(*o, {soubor.toStdString()}, volby);
        cest = r.Cesty.size();
        state.PauseTiming();
        // Zpet runs between the imports with the clock stopped, so its cost is not counted as
        // importing.
        o->Zpet(nullptr);
        state.ResumeTiming();
    }
    state.counters["paths"] = double(cest);
}
BENCHMARK(BM_ImportCestZGpx)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform plugin when constructed;
    // 0 leaves a value already set in the environment in place.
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
