// Reading and linking a large region: a generated region of 50 000 places
// is written once into a temporary folder, then read back (the region file
// and the media stream) and linked, as opening a map does. With it: reading
// its saved routes (60 routes of 300 legs), and the main window's place
// search as the user types a name.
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

#include "model/THrana.h"
#include "model/TUkazateleNaUzly.h"
#include <QTemporaryDir>

#include <malloc.h>

#include <fstream>
#include <memory>
#include <string>

#include "Generator.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

constexpr int PocetMist = 50000;
constexpr int PocetTras = 60;
constexpr int UsekuTrasy = 300;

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

// Saved routes that wander the region: each leg takes a path of its last
// place chosen by a fixed sequence of numbers.
void pridejTrasy(TOblast& oblast)
{
    std::vector<TUzel*> mista;
    for (TUzel* u : oblast.Uzly)
        if (u->PocetHran() > 0)
            mista.push_back(u);
    std::uint32_t x = 12345;
    const auto dalsi = [&x] {
        x = x * 1664525u + 1013904223u;
        return x >> 8;
    };
    oblast.UlozeneTrasy.reset(new TUkazateleNaTrasy());
    for (int i = 0; i < PocetTras; ++i) {
        auto t = std::make_unique<TTrasa>();
        t->ID = i + 1;
        t->Nazev = "Trasa " + std::to_string(i + 1);
        TUzel* u = mista[dalsi() % mista.size()];
        t->Zacni(u);
        for (int k = 0; k < UsekuTrasy; ++k) {
            THrana* h = u->Hrana(1 + int(dalsi() % unsigned(u->PocetHran())));
            u = h->Uzel1 == u ? h->Uzel2 : h->Uzel1;
            t->PridejUsek(h, u);
        }
        oblast.UlozeneTrasy->Pridej(t.release());
    }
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
        pridejTrasy(*oblast);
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

// Reading the region's saved routes over the region opened once.
void BM_CteniUlozenychTras(benchmark::State& state)
{
    const TVelkaOblast& v = velkaOblast();
    TOblast o;
    o.NastavSoubor(v.jmeno);
    if (!o.NactiOblast(v.cesta, true, true)) {
        state.SkipWithError("the region could not be read");
        return;
    }
    for (auto _ : state) {
        o.NactiTrasy({}, nullptr, v.cesta);
        if (!o.UlozeneTrasy || o.UlozeneTrasy->Pocet() != PocetTras) {
            state.SkipWithError("the saved routes read back with another count");
            break;
        }
    }
    state.counters["tras"] = PocetTras;
    state.counters["useku"] = PocetTras * UsekuTrasy;
}
BENCHMARK(BM_CteniUlozenychTras)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One keystroke of the place search: the prefixes of a place's name, from
// its first letter to the whole name, one per iteration.
void BM_HledaniMista(benchmark::State& state)
{
    const TVelkaOblast& v = velkaOblast();
    TOblast o;
    o.NastavSoubor(v.jmeno);
    if (!o.NactiOblast(v.cesta, true, true)) {
        state.SkipWithError("the region could not be read");
        return;
    }
    const TNazvyKonstant nazvy;
    std::string jmeno;
    for (const TUzel* u : o.Uzly)
        if (u->Nazev.size() > jmeno.size())
            jmeno = u->Nazev;
    // Prefixes end at character boundaries of the UTF-8 text.
    std::vector<std::string> predpony;
    for (size_t i = 1; i <= jmeno.size(); ++i)
        if (i == jmeno.size() || (static_cast<unsigned char>(jmeno[i]) & 0xC0) != 0x80)
            predpony.push_back(jmeno.substr(0, i));
    size_t k = 0;
    size_t nalezeno = 0;
    for (auto _ : state) {
        nalezeno += o.NajdiMista(predpony[k], true, nazvy).size();
        k = (k + 1) % predpony.size();
    }
    benchmark::DoNotOptimize(nalezeno);
}
BENCHMARK(BM_HledaniMista)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
