// The route web page and the route pictures on the generated region of
// 50 000 places: the page of a 300-leg route with every section (profile,
// speed profile, itinerary, the four route files, map, statistics) and its
// pictures 1200 px wide, written into a fresh folder; and the map with the
// profile along its bottom at 4000 x 3000, drawn and then also saved as a
// JPEG.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <random>

#include "Generator.h"
#include "export/ObrazkyTrasy.h"
#include "export/StrankaTrasy.h"
#include "export/VzhledStranky.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"

namespace {

// Makes the one QGuiApplication on the first call, through the initializer of a static, and does
// nothing on later calls. It is never deleted, so it outlives every benchmark.
void Aplikace()
{
    // Static because QGuiApplication keeps a reference to argc and uses argv for as long as it
    // lives; locals would be gone once this function returns.
    static int argc = 1;
    static char jmeno[] = "bench";
    static char* argv[] = {jmeno, nullptr};
    static QGuiApplication* a = [] {
        // The final 0 keeps a platform already set in the environment. Qt reads the variable while
        // the application is constructed, so it has to be set first.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)a;
}

struct TPodklady {
    std::unique_ptr<TOblast> oblast;
    TTrasa trasa;
    TFNast nast;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TTabulka itinerar, statistika;
    QTemporaryDir slozka;

    TPodklady()
    {
        Aplikace();
        oblast = VygenerujOblast(ParametryVelkeOblasti(50000));
        // A walk of 300 legs from the middle place, never straight back.
        std::mt19937 nahoda(11);
        // The middle place is only the first candidate: one with fewer than two paths is replaced
        // by random draws until a place has at least two. The fixed seed 11 repeats the same draws
        // in every run.
        TUzel* u = *std::next(oblast->Uzly.begin(), oblast->Uzly.Pocet() / 2);
        while (u->PocetHran() < 2)
            u = *std::next(oblast->Uzly.begin(), int(nahoda() % unsigned(oblast->Uzly.Pocet())));
        trasa.Zacni(u);
        const THrana* posledni = nullptr;
        for (int i = 0; i < 300; ++i) {
            THrana* h = nullptr;
            // Draws again while the path is the one just walked, ten times at most. With two
            // paths, all ten draws repeat it about once in 1024 steps; at a dead end they always
            // do, and the walk then returns the way it came instead of looping forever. Path
            // numbers start at 1.
            for (int pokus = 0; pokus < 10 && (!h || h == posledni); ++pokus)
                h = u->Hrana(1 + int(nahoda() % unsigned(u->PocetHran())));
            TUzel* dalsi = h->Uzel(1) == u ? h->Uzel(2) : h->Uzel(1);
            trasa.PridejUsek(h, dalsi);
            posledni = h;
            u = dalsi;
        }
        trasa.Nazev = "Tři sta úseků";
        itinerar.Sloupce = SloupceItinerare(true);
        statistika.Sloupce = SloupceStatistiky();
        VytvorItinerar(trasa, &itinerar, nazvy, &nast.Rychlost, statistika, true, true, 2);
    }
};

// The static is built by whichever benchmark asks first, before its timed loop, so generating the
// region is not measured. Later calls share the same region, route and tables.
TPodklady& Podklady()
{
    static TPodklady p;
    return p;
}

}  // namespace

static void BM_StrankaTrasy300Useku(benchmark::State& state)
{
    TPodklady& p = Podklady();
    TPodkladyStranky podklady;
    podklady.Trasa = &p.trasa;
    podklady.RychlostniTrasa = &p.trasa;
    podklady.Oblast = p.oblast.get();
    podklady.Itinerar = &p.itinerar;
    podklady.Statistika = &p.statistika;
    podklady.Nazvy = &p.nazvy;
    podklady.Nastaveni = &p.nast;
    TVolbyStranky volby;
    volby.SloupceItinerare.fill(true);
    volby.SirkaProfilu = volby.SirkaMapy = 1200;
    volby.VyskaProfilu = 400;
    volby.VyskaMapy = 900;
    TVzhledStranky vzhled;
    vzhled.SirkaPlochy = 1240;
    int n = 0;
    for (auto _ : state) {
        // The clock stands still while the folder and the task are prepared; only writing the page
        // and its pictures is timed.
        state.PauseTiming();
        const QString slozka = p.slozka.path() + "/stranka" + QString::number(n++);
        QDir().mkpath(slozka);
        TZadaniStranky z;
        z.Cesta = (slozka + "/trasa.htm").toStdString();
        z.Titulek = p.trasa.Nazev;
        state.ResumeTiming();
        const TVysledekStranky v = ZapisStrankuTrasy(podklady, volby, vzhled, TRezimStranky::Normalni, z);
        if (!v.Uspech())
            std::abort();
    }
    state.counters["radku"] = double(p.itinerar.PocetRadku());
    state.counters["km"] = p.trasa.Delka;
}
BENCHMARK(BM_StrankaTrasy300Useku)->Unit(benchmark::kMillisecond);

static void BM_MapaAProfil4000x3000(benchmark::State& state)
{
    TPodklady& p = Podklady();
    for (auto _ : state) {
        const TObrazekTrasy o = ObrazekMapyAProfilu(p.oblast.get(), nullptr, &p.trasa, p.nast, 4000, 3000, 600,
                                                    TPolohaProfilu::Dole, {}, {});
        if (!o.Hotovo())
            std::abort();
        // Keeps the compiler from treating the picture as unused. The picture is released at the
        // end of each pass, within the measured time.
        benchmark::DoNotOptimize(o.Obrazek.constBits());
    }
}
BENCHMARK(BM_MapaAProfil4000x3000)->Unit(benchmark::kMillisecond);

static void BM_MapaAProfil4000x3000Jpeg(benchmark::State& state)
{
    TPodklady& p = Podklady();
    // Each pass writes to this same path. The drawing call matches the benchmark above, so the
    // difference between the two times is the cost of saving.
    const std::string soubor = (p.slozka.path() + "/mapa-a-profil.jpg").toStdString();
    for (auto _ : state) {
        const TObrazekTrasy o = ObrazekMapyAProfilu(p.oblast.get(), nullptr, &p.trasa, p.nast, 4000, 3000, 600,
                                                    TPolohaProfilu::Dole, {}, {});
        if (!o.Hotovo() || !UlozObrazek(soubor, o.Obrazek, true, 80))
            std::abort();
    }
}
BENCHMARK(BM_MapaAProfil4000x3000Jpeg)->Unit(benchmark::kMillisecond);

// The main made here creates no Qt application, which is why the shared data calls Aplikace
// itself.
BENCHMARK_MAIN();
