// Reading and writing a ride diary of 10 000 trips: the ".dnk" text from and
// to its file, and the ".dnz" archive as the diary window opens and saves it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>

#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "platform/MessageService.h"
#include "platform/ZipArchive.h"

namespace {

constexpr int PocetVyletu = 10000;

// Trips as a cyclist's years of riding fill them: every field set, names and
// notes of various lengths with Czech letters, a track entry for most.
void naplnDenik(TDenik& d)
{
    static const char* kola[] = {"Horské kolo", "Silnička", "Trekingové", "Gravel"};
    static const char* mista[] = {"Brno", "Blansko", "Žďár nad Sázavou", "Třebíč", "Vranov", "Pálava"};
    const double zacatek = denik::DenData({1, 1, 1995});
    for (int i = 0; i < PocetVyletu; ++i) {
        auto v = std::make_unique<TVylet>(zacatek + i * 1.3);
        v->ID = i;
        v->Nazev = std::string(mista[i % 6]) + " – " + mista[(i * 7 + 3) % 6];
        v->Poznamka = i % 3 ? "Po silnici, zpět lesem; vítr v zádech." : "";
        v->Delka = 20 + (i % 170) * 0.7;
        v->PrumernaRychlost = 15 + (i % 90) * 0.15;
        v->Pocasi = i % 8;
        v->IdOblasti = i % 5 ? -1 : 901;
        v->IdTrasy = i % 5 ? -1 : i % 40;
        v->Od = (7 + i % 5) / 24.0;
        v->Do = (12 + i % 8) / 24.0;
        v->Vitr = i % 6;
        v->MaxRychlost = 40 + (i % 33);
        v->Cas = v->Delka / (v->PrumernaRychlost * 24);
        v->NastVyska = 100 + (i % 400) * 3.5;
        v->SjetaVyska = v->NastVyska - 12;
        v->Kadence = 70 + i % 30;
        v->Energie = 800 + i % 3000;
        v->Kolo = kola[i % 4];
        v->PrumTep = 120 + i % 40;
        v->MaxTep = 160 + i % 30;
        v->SouborVArchivu = i % 4 ? std::to_string(i) + ".gpx" : "";
        v->CasVysokehoTepu = (i % 60) / 1440.0;
        v->CasStrednihoTepu = (i % 90) / 1440.0;
        v->CasNizkehoTepu = (i % 30) / 1440.0;
        d.PridejVylet(std::move(v));
    }
}

struct TVelkyDenik {
    QTemporaryDir slozka;
    std::string dnk, dnz;
    double kilobajtu = 0;

    TVelkyDenik()
    {
        TDenik d("bench-stavba.dnz");
        naplnDenik(d);
        dnk = slozka.filePath("velky.dnk").toStdString();
        dnz = slozka.filePath("velky.dnz").toStdString();
        d.UlozDnk(dnk);
        d.UlozJako(dnz);
        kilobajtu = double(d.ObsahDnk().size()) / 1024;
    }
};

const TVelkyDenik& velkyDenik()
{
    static TVelkyDenik d;
    return d;
}

void BM_CteniDnk(benchmark::State& state)
{
    const TVelkyDenik& v = velkyDenik();
    for (auto _ : state) {
        TDenik d("bench-cteni.dnz");
        if (d.NactiDnk(v.dnk) != TVysledekCteni::Nacteno || d.PocetVyletu() != PocetVyletu) {
            state.SkipWithError("the diary could not be read");
            return;
        }
        benchmark::DoNotOptimize(d.DejVylet(PocetVyletu - 1)->Delka);
    }
    state.counters["kB"] = v.kilobajtu;
}
BENCHMARK(BM_CteniDnk)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ZapisDnk(benchmark::State& state)
{
    const TVelkyDenik& v = velkyDenik();
    TDenik d("bench-zapis.dnz");
    naplnDenik(d);
    const std::string cil = v.slozka.filePath("zapis.dnk").toStdString();
    for (auto _ : state)
        if (!d.UlozDnk(cil)) {
            state.SkipWithError("the diary could not be written");
            return;
        }
    state.counters["kB"] = v.kilobajtu;
}
BENCHMARK(BM_ZapisDnk)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Opening the ".dnz": its "denik.dnk" read and the archive copied to the
// working path.
void BM_OtevreniDnz(benchmark::State& state)
{
    const TVelkyDenik& v = velkyDenik();
    TDenik d("bench-otevri.dnz");
    for (auto _ : state)
        if (d.Otevri(v.dnz) != TVysledekCteni::Nacteno) {
            state.SkipWithError("the archive could not be opened");
            return;
        }
}
BENCHMARK(BM_OtevreniDnz)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A ".dnz" of 1000 trips, each with a GPX track of 500 points, as the diary
// window keeps them.
struct TDenikSeStopami {
    QTemporaryDir slozka;
    std::string dnz;
    double megabajtu = 0;

    TDenikSeStopami()
    {
        TDenik d("bench-stopy.dnz");
        constexpr int Vyletu = 1000;
        for (int i = 0; i < Vyletu; ++i) {
            auto v = std::make_unique<TVylet>(denik::DenData({1, 1, 2000}) + i);
            v->ID = i;
            v->Nazev = "Výlet " + std::to_string(i);
            v->SouborVArchivu = std::to_string(i) + ".gpx";
            d.PridejVylet(std::move(v));
        }
        dnz = slozka.filePath("stopy.dnz").toStdString();
        bl::ZipArchive a;
        a.open(dnz, bl::ZipArchive::Mode::Create);
        a.add("denik.dnk", d.ObsahDnk());
        for (int i = 0; i < Vyletu; ++i) {
            std::string gpx = "<gpx version=\"1.1\"><trk><trkseg>";
            for (int k = 0; k < 500; ++k)
                gpx += "<trkpt lat=\"49." + std::to_string(100000 + (i * 7919 + k * 104729) % 900000) + "\" lon=\"16." +
                       std::to_string(100000 + (i * 104729 + k * 7919) % 900000) + "\"><ele>" + std::to_string(200 + k % 300) +
                       "</ele></trkpt>";
            gpx += "</trkseg></trk></gpx>";
            megabajtu += double(gpx.size()) / (1024 * 1024);
            a.add(std::to_string(i) + ".gpx", std::move(gpx), bl::ZipArchive::Compression::Fast);
        }
        a.commit();
    }
};

// Opening a ".dnz" with tracks: every track entry is read through, so that
// a damaged one is found while the archive is opened.
void BM_OtevreniDnzSeStopami(benchmark::State& state)
{
    static const TDenikSeStopami v;
    TDenik d("bench-otevri-stopy.dnz");
    for (auto _ : state)
        if (d.Otevri(v.dnz) != TVysledekCteni::Nacteno) {
            state.SkipWithError("the archive could not be opened");
            return;
        }
    state.counters["MB"] = v.megabajtu;
}
BENCHMARK(BM_OtevreniDnzSeStopami)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Saving into the ".dnz": a fresh "denik.dnk" in the working archive, which
// is copied over the target.
void BM_UlozeniDnz(benchmark::State& state)
{
    const TVelkyDenik& v = velkyDenik();
    TDenik d("bench-uloz.dnz");
    d.Otevri(v.dnz);
    const std::string cil = v.slozka.filePath("ulozeny.dnz").toStdString();
    for (auto _ : state)
        if (!d.UlozJako(cil)) {
            state.SkipWithError("the archive could not be saved");
            return;
        }
}
BENCHMARK(BM_UlozeniDnz)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    velkyDenik();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
