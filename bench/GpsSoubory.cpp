// Reading a large GPX track file and writing it back: a generated track of
// about 50 MB (500 000 points with heights and times, a name now and then)
// is read into tracks, converted into a route and written as a timed GPX
// track by the route writer.
//
// Counters: the file sizes, MB/s of the file read or written, and the peak
// resident memory (VmHWM, reset before the measurement where the kernel
// allows it) against the resident memory before.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>

#include <cmath>
#include <memory>
#include <string>

#include "PametProcesu.h"
#include "gps/ExportTrasy.h"
#include "gps/PrevodStopy.h"
#include "gps/Soubory.h"
#include "gps/TGpx.h"
#include "model/TNazvyKonstant.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "routes/TTrasa.h"

namespace {

constexpr int PocetBodu = 500000;

struct TVelkySoubor {
    QTemporaryDir slozka;
    std::string cesta;
    std::string vystup;
    double megabajtu = 0;

    TVelkySoubor()
    {
        cesta = slozka.path().toStdString() + "/velka.gpx";
        vystup = slozka.path().toStdString() + "/zpet.gpx";
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
                        "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><name>Velká &amp; dlouhá</name>\n<trkseg>\n";
        // Room for 55 000 000 bytes at once, so that appending half a million points does not keep
        // reallocating and copying the text.
        s.reserve(size_t(PocetBodu) * 110);
        const bl::UtcMs start = (bl::daysFromCivil(2014, 7, 5) * 86400 + 6 * 3600) * 1000;
        for (int i = 0; i < PocetBodu; ++i) {
            // The angle runs from 0 to about 350 radians, some 55 swings in latitude; the added i
            // * 1e-7 drifts north by up to 0.05 degrees, so the loops do not lie on each other.
            const double t = i * 0.0007;
            s += "<trkpt lat=\"" + bl::formatFixed(49.2 + 0.3 * std::sin(t) + i * 1e-7, 8) + "\" lon=\""
                + bl::formatFixed(16.5 + 0.4 * std::cos(t * 0.7), 8) + "\"><ele>"
                + bl::formatFixed(300 + 80 * std::sin(t * 3), 1) + "</ele><time>" + bl::formatIsoUtc(start + i * 2000LL)
                + "</time>";
            if (i % 1000 == 0)
                s += "<name>Bod č. " + std::to_string(i) + "</name>";
            s += "</trkpt>\n";
            // Breaks after points 99 999, 199 999 and so on to 499 999, so the points fill five
            // segments of 100 000 and an empty sixth one closes the track. The reader must still
            // return one track with all the points.
            if (i % 100000 == 99999)
                s += "</trkseg>\n<trkseg>\n";
        }
        s += "</trkseg>\n</trk>\n</gpx>\n";
        if (!UlozCelySoubor(cesta, s))
            std::abort();
        megabajtu = double(s.size()) / 1e6;
        malloc_trim(0);
    }
};

const TVelkySoubor& velkySoubor()
{
    static const TVelkySoubor v;
    return v;
}

// Takes kilobytes and reports them divided by 1024, whereas the file sizes are in millions of
// bytes. When the peak could not be reset, it may come from earlier work in the process, so
// spicka_vynulovana (1 or 0) tells how to take pridano_MB.
void pamet(benchmark::State& state, long zakladKb, long spickaKb, bool vynulovano)
{
    state.counters["zaklad_MB"] = double(zakladKb) / 1024;
    state.counters["spicka_MB"] = double(spickaKb) / 1024;
    state.counters["pridano_MB"] = double(spickaKb - zakladKb) / 1024;
    state.counters["spicka_vynulovana"] = vynulovano;
}

void BM_CteniGpx(benchmark::State& state)
{
    const TVelkySoubor& v = velkySoubor();
    // Freed heap goes back to the kernel before the resident size is taken; otherwise the read
    // could reuse those pages and its growth would look smaller.
    malloc_trim(0);
    const long zaklad = pamet::stav("VmRSS");
    const bool vynulovano = pamet::vynulujSpicku();
    long spicka = 0;
    for (auto _ : state) {
        auto g = std::make_unique<TGpx>();
        // A partial read would pass for a faster one, so anything but one track of 500 000 points
        // ends the run with an error.
        if (!g->NactiGpx(v.cesta) || g->Stopy->Pocet() != 1 || g->Stopy->Prvni()->Body.Pocet() != PocetBodu) {
            state.SkipWithError("the track did not read back whole");
            break;
        }
        spicka = std::max(spicka, pamet::stav("VmHWM"));
        // Freeing the track is not timed, and the trim lets the next iteration start from a small
        // heap again.
        state.PauseTiming();
        g.reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(v.megabajtu * 1e6));
    state.counters["souboru_MB"] = v.megabajtu;
    pamet(state, zaklad, spicka, vynulovano);
}
BENCHMARK(BM_CteniGpx)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ZapisGpx(benchmark::State& state)
{
    const TVelkySoubor& v = velkySoubor();
    TGpx g;
    if (!g.NactiGpx(v.cesta) || g.Stopy->Pocet() != 1) {
        state.SkipWithError("the track could not be read");
        return;
    }
    // Reading and converting are done before the baseline is taken, so the memory added is that of
    // the export.
    const TTrasaZeStopy trasa = PrevedStopuNaTrasu(*g.Stopy->Prvni(), 0);
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TMoznostiGpx m;
    m.Waypointy = -1;
    m.Trasa = -1;
    m.Stopa = 1;
    m.Start = 41825.25;
    malloc_trim(0);
    const long zaklad = pamet::stav("VmRSS");
    const bool vynulovano = pamet::vynulujSpicku();
    long spicka = 0;
    for (auto _ : state) {
        if (!ExportujGpx(*trasa, v.vystup, m, nazvy)) {
            state.SkipWithError("the file could not be written");
            break;
        }
        spicka = std::max(spicka, pamet::stav("VmHWM"));
    }
    // Each export writes the same route to the same path, so the size of the last file stands for
    // every iteration.
    const double vystupMB = double(QFileInfo(QString::fromStdString(v.vystup)).size()) / 1e6;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(vystupMB * 1e6));
    state.counters["vystupu_MB"] = vystupMB;
    pamet(state, zaklad, spicka, vynulovano);
}
BENCHMARK(BM_ZapisGpx)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a time zone already set in the environment.
    setenv("TZ", "Europe/Prague", 0);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    velkySoubor();  // generated before any measurement
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
