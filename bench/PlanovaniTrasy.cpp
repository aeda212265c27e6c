// Planning in the main window on a generated region of 50 000 places: a
// loop of eleven via-points (ten legs) planned with an empty route cache,
// then one via-point inserted in the middle and the route planned again,
// when only the two new legs are searched and the others come from the
// cache. Both include what the window shows of the route: itinerary,
// statistics, profile and the map drawn with it. The last two take the
// display apart: itinerary, statistics and profile, and the map alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Generator.h"
#include "support/HlavniQt.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TForm1.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "routes/TUkazateleNaTrasy.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"

namespace {

constexpr int PocetMist = 50000;
constexpr int PocetUseku = 10;

struct TPlanovani {
    QTemporaryDir slozka;
    TFNast nastaveni;
    std::unique_ptr<TStavProgramu> stav;
    std::unique_ptr<TForm1> okno;
    std::vector<TUzel*> vlozitelna;  // candidates for the inserted via-point

    TPlanovani()
    {
        const std::string s = slozka.path().toStdString() + "/";
        qputenv("XDG_CONFIG_HOME", (slozka.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (slozka.path() + "/data").toUtf8());
        auto p = ParametryVelkeOblasti(PocetMist);
        std::unique_ptr<TOblast> oblast = VygenerujOblast(p);
        if (!UlozVygenerovanouOblast(*oblast, s))
            std::abort();
        nastaveni.Nacti();
        nastaveni.SlozkaMap = s;
        nastaveni.Okamzite = false;
        nastaveni.AutoX = true;
        // Every path kind, so that every leg has a route.
        nastaveni.Typ.fill(true);
        nastaveni.Znaceni.fill(true);
        FNast = &nastaveni;
        stav = std::make_unique<TStavProgramu>(nastaveni);
        okno = std::make_unique<TForm1>(*stav);
        okno->resize(1280, 820);
        okno->show();
        QCoreApplication::processEvents();
        stav->Stat().VybraneOblasti.Vyprazdni();
        stav->Stat().VybraneOblasti.Pridej(stav->Stat().VsechnyOblasti.NajdiOblast(p.CisloMapy));
        if (!okno->PrikazyOblasti().OtevriOblasti(true))
            std::abort();

        // A loop around the middle of the region through eleven places.
        TOblast& o = *stav->Oblast();
        double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
        for (TUzel* u : o.Uzly) {
            x1 = std::min(x1, u->X);
            y1 = std::min(y1, u->Y);
            x2 = std::max(x2, u->X);
            y2 = std::max(y2, u->Y);
        }
        const double sx = (x1 + x2) / 2, sy = (y1 + y2) / 2, rx = (x2 - x1) * 0.3, ry = (y2 - y1) * 0.3;
        const auto misto = [&](double uhel, double r) {
            return o.Uzly.NajdiNejblizsiPruchozi(sx + r * rx * std::cos(uhel), sy + r * ry * std::sin(uhel), nullptr,
                                                 nullptr, nastaveni.Typ, nastaveni.Znaceni, false, nastaveni.Zakaz);
        };
        for (int i = 0; i <= PocetUseku; ++i)
            okno->Planovani().VlozPruchoziMisto(i, misto(2 * M_PI * i / PocetUseku, 1));
        // Off the loop, between its fifth and sixth via-point.
        for (int i = 0; i < 20; ++i)
            vlozitelna.push_back(misto(2 * M_PI * (4.5 + i * 0.02) / PocetUseku, 0.85 + i * 0.01));
    }
    ~TPlanovani()
    {
        okno.reset();
        stav.reset();
        FNast = nullptr;
    }
    TUkazateleNaTrasy& cache() { return stav->Oblast()->PlatneNalezeneTrasy(); }
};

TPlanovani& planovani()
{
    static TPlanovani* p = [] {
        auto* n = new TPlanovani;
        PoBenchmarcich([n] { delete n; });
        return n;
    }();
    return *p;
}

void Pocitadla(benchmark::State& state, const TStavProgramu& stav)
{
    state.counters["legs"] = double(stav.Plan().PocetPruchozich() - 1);
    if (const TTrasa* t = stav.Trasa()) {
        state.counters["places"] = double(t->PocetUzlu());
        state.counters["km"] = t->Delka;
        state.counters["complete"] = t->Kompletni ? 1 : 0;
    }
}

// Ten legs, every one searched.
void BM_PrvniNaplanovani(benchmark::State& state)
{
    TPlanovani& p = planovani();
    for (auto _ : state) {
        state.PauseTiming();
        p.cache().SmazVse();
        state.ResumeTiming();
        p.okno->Planovani().NajdiTrasu(false, false);
    }
    Pocitadla(state, *p.stav);
}
BENCHMARK(BM_PrvniNaplanovani)->Unit(benchmark::kMillisecond)->Iterations(5);

// One via-point inserted: two legs searched, nine from the cache.
void BM_PrepocetPoVlozeni(benchmark::State& state)
{
    TPlanovani& p = planovani();
    p.cache().SmazVse();
    p.okno->Planovani().NajdiTrasu(false, false);
    const int pred = p.cache().Pocet();
    size_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TUzel* x = p.vlozitelna[k++ % p.vlozitelna.size()];
        // Back to the ten cached legs: the legs of the last via-point go.
        while (p.cache().Pocet() > pred)
            p.cache().SmazPosledni();
        p.okno->Planovani().VlozPruchoziMisto(5, x);
        state.ResumeTiming();
        p.okno->Planovani().NajdiTrasu(false, false);
        state.PauseTiming();
        Pocitadla(state, *p.stav);
        p.stav->Plan().NastavVyber({5});
        p.okno->Planovani().OdstranOznacenaMista();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrepocetPoVlozeni)->Unit(benchmark::kMillisecond)->Iterations(20);

// What showing a planned route costs without the map: itinerary,
// statistics and profile.
void BM_ItinerarStatistikaProfil(benchmark::State& state)
{
    TPlanovani& p = planovani();
    if (!p.stav->Trasa())
        p.okno->Planovani().NajdiTrasu(false, false);
    for (auto _ : state)
        p.okno->ZobrazTrasu(true, false, false, 30);
    Pocitadla(state, *p.stav);
}
BENCHMARK(BM_ItinerarStatistikaProfil)->Unit(benchmark::kMillisecond)->Iterations(20);

// The map drawn again with the route over it, its caches rebuilt, as a
// new route has it drawn.
void BM_MapaSTrasou(benchmark::State& state)
{
    TPlanovani& p = planovani();
    if (!p.stav->Trasa())
        p.okno->Planovani().NajdiTrasu(false, false);
    for (auto _ : state)
        p.okno->Prekresli(nullptr, true);
}
BENCHMARK(BM_MapaSTrasou)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
