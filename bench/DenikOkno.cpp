// The diary window with a diary of 10 000 trips: the ".dnz" opened into the
// window until its list is painted, and the list sorted by distance. A timer
// on the UI thread ticks every 5 ms meanwhile; the longest gap between two
// ticks is how long the window could not answer input.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "diary/ui/TFDenik.h"

namespace {

constexpr int PocetVyletu = 10000;

// Years of riding: every field set, names of various lengths with Czech
// letters.
struct TVelkyDenik {
    QTemporaryDir slozka;
    std::string dnz;

    TVelkyDenik()
    {
        static const char* kola[] = {"Horské kolo", "Silnička", "Trekingové", "Gravel"};
        static const char* mista[] = {"Brno", "Blansko", "Žďár nad Sázavou", "Třebíč", "Vranov", "Pálava"};
        TDenik d("bench-okno-stavba.dnz");
        const double zacatek = denik::DenData({1, 1, 1995});
        for (int i = 0; i < PocetVyletu; ++i) {
            auto v = std::make_unique<TVylet>(zacatek + i * 1.3);
            v->ID = i;
            v->Nazev = std::string(mista[i % 6]) + " – " + mista[(i * 7 + 3) % 6];
            v->Poznamka = i % 3 ? "Po silnici, zpět lesem; vítr v zádech." : "";
            v->Delka = 20 + (i * 37 % 170) * 0.7;
            v->PrumernaRychlost = 15 + (i % 90) * 0.15;
            v->Pocasi = i % 8;
            v->Vitr = i % 6;
            v->Od = (7 + i % 5) / 24.0;
            v->Do = (12 + i % 8) / 24.0;
            v->MaxRychlost = 40 + (i % 33);
            v->Cas = v->Delka / (v->PrumernaRychlost * 24);
            v->NastVyska = 100 + (i % 400) * 3.5;
            v->SjetaVyska = v->NastVyska - 12;
            v->Kolo = kola[i % 4];
            d.PridejVylet(std::move(v));
        }
        dnz = slozka.filePath("velky.dnz").toStdString();
        if (!d.UlozJako(dnz))
            std::abort();
    }
};

const TVelkyDenik& velkyDenik()
{
    static TVelkyDenik d;
    return d;
}

// Runs `prace` with the 5 ms timer ticking; returns the longest gap (ms).
qint64 nejdelsiPauza(const std::function<void()>& prace)
{
    qint64 nejdelsi = 0;
    QElapsedTimer posledni;
    QTimer tikani;
    tikani.setInterval(5);
    QObject::connect(&tikani, &QTimer::timeout, [&] { nejdelsi = std::max(nejdelsi, posledni.restart()); });
    tikani.start();
    posledni.start();
    prace();
    QApplication::processEvents();
    return std::max(nejdelsi, posledni.elapsed());
}

void BM_OtevreniDoOkna(benchmark::State& state)
{
    const TVelkyDenik& v = velkyDenik();
    TFDenik okno;
    okno.resize(1025, 604);
    okno.show();
    QApplication::processEvents();
    qint64 pauza = 0;
    for (auto _ : state) {
        pauza = std::max(pauza, nejdelsiPauza([&] {
            if (!okno.NactiDenik(v.dnz))
                state.SkipWithError("the diary could not be read");
            // The list painted as it shows.
            okno.repaint();
        }));
        if (okno.findChild<QTreeWidget*>("LVVylety")->topLevelItemCount() != PocetVyletu) {
            state.SkipWithError("the list is not whole");
            break;
        }
    }
    state.counters["nejdelsi_pauza_ms"] = double(pauza);
}
BENCHMARK(BM_OtevreniDoOkna)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RazeniPodleDelky(benchmark::State& state)
{
    const TVelkyDenik& v = velkyDenik();
    TFDenik okno;
    okno.resize(1025, 604);
    okno.show();
    okno.NactiDenik(v.dnz);
    QApplication::processEvents();
    qint64 pauza = 0;
    for (auto _ : state)
        // Each click on "Délka" sorts the other way round.
        pauza = std::max(pauza, nejdelsiPauza([&] {
            okno.KlikNaSloupec(3);
            okno.repaint();
        }));
    state.counters["nejdelsi_pauza_ms"] = double(pauza);
}
BENCHMARK(BM_RazeniPodleDelky)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A name column sorts by the user's collation.
void BM_RazeniPodleNazvu(benchmark::State& state)
{
    const TVelkyDenik& v = velkyDenik();
    TFDenik okno;
    okno.show();
    okno.NactiDenik(v.dnz);
    QApplication::processEvents();
    for (auto _ : state) {
        okno.KlikNaSloupec(1);
        okno.repaint();
    }
}
BENCHMARK(BM_RazeniPodleNazvu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    velkyDenik();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
