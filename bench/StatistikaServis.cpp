// The diary's charts and summary over 10 000 trips, and the service log
// window filtering 10 000 records.
//
// - Graf/<view>: one redraw of the statistics window: the pass over the
//   trips, the chart and its scales drawn at 96 dpi for a chart area of
//   900 x 340 pixels, and the two pictures turned into the pixmaps the
//   window shows. Goal: under 50 ms in the month view.
// - Souhrn: the summary's totals and texts over every trip. Goal: under
//   50 ms.
// - FiltrServisu: one change of the service window's bike filter (what a
//   keystroke in the filter lists does): the rows listed again, the price
//   total, the count and the sort by date. Goal: under 20 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdlib>
#include <memory>
#include <string>

#include "diary/CasDeniku.h"
#include "diary/GrafStatistiky.h"
#include "diary/SouhrnDeniku.h"
#include "diary/TDenik.h"
#include "diary/TServis.h"
#include "diary/ui/TFServis.h"
#include "model/TNazvyKonstant.h"

namespace {

constexpr int Pocet = 10000;

const char* const Kola[] = {"Horské kolo", "Silnička", "Trekingové", "Gravel"};

// Trips of 27 years, a ride every day or so, every field a chart can show.
const TDenik& denik()
{
    static const std::unique_ptr<TDenik> d = [] {
        auto t = std::make_unique<TDenik>("bench-statistika.dnz");
        const double zacatek = denik::DenData({1, 1, 1995});
        for (int i = 0; i < Pocet; ++i) {
            auto v = std::make_unique<TVylet>(zacatek + i * 0.98);
            v->ID = i;
            v->Delka = 20 + (i % 170) * 0.7;
            v->PrumernaRychlost = 15 + (i % 90) * 0.15;
            v->Cas = v->Delka / v->PrumernaRychlost / 24;
            v->NastVyska = 100 + (i * 37) % 1500;
            v->SjetaVyska = v->NastVyska;
            v->Energie = v->Delka * 30;
            v->Kadence = 70 + i % 25;
            v->PrumTep = 110 + i % 50;
            v->CasNizkehoTepu = v->Cas / 3;
            v->Kolo = Kola[i % 4];
            t->PridejVylet(std::move(v));
        }
        return t;
    }();
    return *d;
}

void Graf(benchmark::State& state, TPohledGrafu pohled, int graf)
{
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TPopiskyGrafu popisky;
    popisky.Vzdalenost = QStringLiteral("Vzdálenost [km]");
    popisky.Hodnota = QString::fromStdString(nazvy.GrafStatistiky(graf - 1));
    for (int i = 0; i < 12; ++i)
        popisky.Mesice[size_t(i)] = QString::fromStdString(nazvy.Mesic(i));
    TVolbyGrafu v;
    v.Pohled = pohled;
    v.Rok = v.RokMesice = 2010;
    v.Mesic = 5;
    v.Graf = graf;
    const TDenik& d = denik();
    QImage osa, obrazek;
    int sloupcu = 0;
    for (auto _ : state) {
        const TDataGrafu data = SpocitejGraf(d, v);
        VykresliGraf(data, popisky, 1, 340, osa, obrazek);
        QPixmap a = QPixmap::fromImage(osa), b = QPixmap::fromImage(obrazek);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        sloupcu = data.PocetSloupcu;
    }
    state.counters["sloupcu"] = sloupcu;
}

void Souhrn(benchmark::State& state)
{
    const TDenik& d = denik();
    for (auto _ : state) {
        TSouhrnDeniku s = SpocitejSouhrn(d, true, 0, 0);
        benchmark::DoNotOptimize(s);
    }
}

void FiltrServisu(benchmark::State& state)
{
    TServis servis;
    for (int i = 0; i < Pocet; ++i) {
        auto z = std::make_unique<TZaznam>();
        z->Datum = denik::DenData({1, 1, 2000}) + i * 0.7;
        z->Kolo = Kola[i % 4];
        z->Komponenta = i % 3 ? "Řetěz" : "Brzdové destičky";
        z->Popis = "Výměna a seřízení";
        z->Cena = 100 + i % 900;
        z->Mena = i % 5 ? "Kč" : "Eur";
        servis.Pridej(std::move(z));
    }
    // Opened from its file, as the user does: the filter lists filled.
    QTemporaryDir slozka;
    const std::string soubor = slozka.path().toStdString() + "/servis.svs";
    if (!servis.Uloz(soubor))
        std::abort();
    TFServis okno;
    okno.OtevritServis(soubor);
    auto* kolo = okno.findChild<QComboBox*>("CKolo");
    auto* seznam = okno.findChild<QTreeWidget*>("LVZaznamy");
    if (!kolo || !seznam || kolo->count() < 3)
        std::abort();
    int radku = 0;
    int i = 0;
    for (auto _ : state) {
        // All bikes, then one bike: the largest and a quarter of the list.
        kolo->setCurrentIndex(i++ % 2 ? 0 : 2);
        radku = seznam->topLevelItemCount();
    }
    state.counters["radku"] = radku;
}

}  // namespace

BENCHMARK_CAPTURE(Graf, Mesicni, TPohledGrafu::Mesicni, grafstatistiky::Rychlost)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Graf, Rocni, TPohledGrafu::Rocni, grafstatistiky::Nastoupano)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Graf, Celkovy, TPohledGrafu::Celkovy, grafstatistiky::Kadence)->Unit(benchmark::kMillisecond);
BENCHMARK(Souhrn)->Unit(benchmark::kMillisecond);
BENCHMARK(FiltrServisu)->Unit(benchmark::kMillisecond);
