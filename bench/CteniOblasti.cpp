// Reading and linking a large region: a generated region of 50 000 places
// is written once into a temporary folder, then read back (the region file
// and the media stream) and linked, as opening a map does.
//
// Counters: the region's size, and the peak resident memory of the process
// while it reads (VmHWM, reset before the measurement where the kernel
// allows it), with the resident memory before reading as the base.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <cstdlib>

#include "model/TUkazateleNaUzly.h"
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "Generator.h"
#include "regions/TOblast.h"

namespace {

constexpr int PocetMist = 50000;

// kB of a field of /proc/self/status ("VmHWM", "VmRSS"); -1 when unknown.
long stavPameti(const char* pole)
{
    std::ifstream f("/proc/self/status");
    std::string radek;
    const std::string klic = std::string(pole) + ":";
    while (std::getline(f, radek))
        if (radek.rfind(klic, 0) == 0)
            return std::strtol(radek.c_str() + klic.size(), nullptr, 10);
    return -1;
}

// Resets the peak to the present resident size (Linux 4.0 and later).
bool vynulujSpicku()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    f.flush();
    return bool(f);
}

struct TVelkaOblast {
    QTemporaryDir slozka;
    std::string cesta;
    std::string jmeno;
    double megabajtu = 0;
    int mist = 0, cest = 0;

    TVelkaOblast()
    {
        cesta = slozka.path().toStdString() + "/";
        auto oblast = VygenerujOblast(ParametryVelkeOblasti(PocetMist));
        jmeno = oblast->Soubor;
        mist = oblast->Uzly.Pocet();
        cest = oblast->Hrany.Pocet();
        if (!UlozVygenerovanouOblast(*oblast, cesta))
            std::abort();
        megabajtu = double(QFileInfo(QString::fromStdString(cesta + jmeno + ".obl")).size()) / 1e6;
        oblast.reset();
        malloc_trim(0);
    }
};

const TVelkaOblast& velkaOblast()
{
    static const TVelkaOblast o;
    return o;
}

void pocitadla(benchmark::State& state, long zakladKb, long spickaKb, bool spickaVynulovana)
{
    const TVelkaOblast& v = velkaOblast();
    state.counters["mist"] = v.mist;
    state.counters["cest"] = v.cest;
    state.counters["souboru_MB"] = v.megabajtu;
    state.counters["zaklad_MB"] = double(zakladKb) / 1024;
    state.counters["spicka_MB"] = double(spickaKb) / 1024;
    state.counters["pridano_MB"] = double(spickaKb - zakladKb) / 1024;
    state.counters["spicka_vynulovana"] = spickaVynulovana;
}

// Opening a map: read the region file and the media stream, then link.
void BM_CteniAPropojeniOblasti(benchmark::State& state)
{
    const TVelkaOblast& v = velkaOblast();
    malloc_trim(0);
    const long zaklad = stavPameti("VmRSS");
    const bool vynulovano = vynulujSpicku();
    long spicka = 0;
    for (auto _ : state) {
        auto o = std::make_unique<TOblast>();
        o->NastavSoubor(v.jmeno);
        if (!o->NactiOblast(v.cesta, true, true)) {
            state.SkipWithError("the region could not be read");
            break;
        }
        if (o->Uzly.Pocet() != v.mist || o->Hrany.Pocet() != v.cest) {
            state.SkipWithError("the region read back with other counts");
            break;
        }
        spicka = std::max(spicka, stavPameti("VmHWM"));
        state.PauseTiming();
        o.reset();
        state.ResumeTiming();
    }
    pocitadla(state, zaklad, spicka, vynulovano);
}
BENCHMARK(BM_CteniAPropojeniOblasti)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The reading alone, without linking.
void BM_CteniOblasti(benchmark::State& state)
{
    const TVelkaOblast& v = velkaOblast();
    for (auto _ : state) {
        auto o = std::make_unique<TOblast>();
        o->NastavSoubor(v.jmeno);
        if (!o->NactiOblast(v.cesta, false, true)) {
            state.SkipWithError("the region could not be read");
            break;
        }
        benchmark::DoNotOptimize(o->Uzly.Pocet());
        state.PauseTiming();
        o.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CteniOblasti)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The linking alone, on a region read once.
void BM_PropojeniOblasti(benchmark::State& state)
{
    const TVelkaOblast& v = velkaOblast();
    TOblast o;
    o.NastavSoubor(v.jmeno);
    if (!o.NactiOblast(v.cesta, false, true)) {
        state.SkipWithError("the region could not be read");
        return;
    }
    for (auto _ : state) {
        o.Propoj();
        state.PauseTiming();
        o.ZrusPropojeni();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PropojeniOblasti)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);  // the generator draws and encodes its photos with Qt
    // The region is stored in Czech name order; a Czech user reads it, so the
    // reader meets a file already in order. BL_LOCALE=C measures the other case.
    const char* lokale = std::getenv("BL_LOCALE");
    NastavLokaliNazvu(QLocale(QString::fromLatin1(lokale ? lokale : "cs_CZ")));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    velkaOblast();  // generated before any measurement
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
