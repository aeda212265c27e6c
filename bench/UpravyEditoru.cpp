// 1 000 edits of the region of 50 000 places as the editors make them
// (new places through their id rule and the journal, moved places, paths
// split by a place as one journal group, deleted places with their paths),
// then all of them undone and redone. Each edit, undo and redo is timed on
// its own: the counters give the mean and the slowest, in milliseconds. The
// region is opened for editing first, as the main window's edit mode does:
// making the tables of undo and redo then is timed once (priprava_ms), with
// the resident memory they take (priprava_kB).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>

#include "Generator.h"
#include "PametProcesu.h"
#include "editor/PravidlaMista.h"
#include "editor/TNastrojeMapy.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

namespace {

constexpr int PocetMist = 50000;
constexpr int PocetUprav = 1000;

using Hodiny = std::chrono::steady_clock;

struct TCasy {
    double soucet = 0, nejdele = 0;
    int pocet = 0;
    template <class F>
    void zmer(F&& f)
    {
        const auto t = Hodiny::now();
        f();
        const double ms = std::chrono::duration<double, std::milli>(Hodiny::now() - t).count();
        soucet += ms;
        nejdele = std::max(nejdele, ms);
        ++pocet;
    }
    double prumer() const { return pocet ? soucet / pocet : 0; }
};

void BM_UpravyEditoru(benchmark::State& state)
{
    std::unique_ptr<TOblast> o = VygenerujOblast(ParametryVelkeOblasti(PocetMist));
    malloc_trim(0);
    const long predtim = pamet::stav("VmRSS");
    TCasy priprava;
    priprava.zmer([&] { o->PripravTabulkyUprav(); });
    const long pamet = pamet::stav("VmRSS") - predtim;
    std::uint32_t x = 123456789u;
    const auto nahoda = [&x](size_t n) {
        x = x * 1664525u + 1013904223u;
        return size_t(x >> 8) % n;
    };
    const auto dialogMista = [&](TUzel* m, int) {
        m->ID = pravidlamista::NoveId(*o);
        o->ZapisUpravu(upravy::Vytvoreni(m->UlozDoTextu()));
        return true;
    };
    const auto rozdeleni = [](THrana* h, TUzel*, double& km, int& tam, int& zpet) {
        km = h->Delka / 2;
        tam = h->CasTam / 2;
        zpet = h->CasZpet / 2;
        return true;
    };
    TCasy casyUprav, zpet, vpred;
    for (auto _ : state) {
        std::vector<TUzel*> mista(o->Uzly.begin(), o->Uzly.end());
        std::vector<TUzel*> nova;
        int kroku = 0;
        for (int i = 0; i < PocetUprav; ++i) {
            TUzel* u = mista[nahoda(mista.size())];
            switch (i % 4) {
            case 0:
                casyUprav.zmer([&] {
                    auto m = TNastrojeMapy::NoveMisto(u->X + 0.002, u->Y + 0.001);
                    m->Nazev = "Nové místo " + std::to_string(i);
                    if (TUzel* n = TNastrojeMapy::DokonciMisto(*o, std::move(m), dialogMista))
                        nova.push_back(n);
                });
                break;
            case 1:
                casyUprav.zmer([&] {
                    TZmenaOblasti zmena(*o);
                    const std::string pred = u->UlozDoTextu();
                    u->Y += 0.0001;
                    o->ZapisUpravu(upravy::Uprava(pred, u->UlozDoTextu()));
                    zmena.Misto(u);
                });
                break;
            case 2:
                if (nova.empty() || u->PocetHran() == 0)
                    continue;
                casyUprav.zmer([&] {
                    TNastrojeMapy::RozdelCestuMistem(*o, u->Hrana(1), nova.back(), rozdeleni, nullptr);
                    nova.pop_back();
                });
                break;
            default:
                casyUprav.zmer([&] {
                    if (o->OdstranUzel(u, nullptr, {}, nullptr, "x", "y"))
                        mista.erase(std::find(mista.begin(), mista.end(), u));
                });
                break;
            }
            ++kroku;
        }
        for (int i = 0; i < kroku && o->LzeVratit(); ++i)
            zpet.zmer([&] { o->Zpet(nullptr); });
        for (int i = 0; i < kroku && o->LzeOpakovat(); ++i)
            vpred.zmer([&] { o->Vpred(nullptr); });
    }
    state.counters["uprava_ms"] = casyUprav.prumer();
    state.counters["uprava_max_ms"] = casyUprav.nejdele;
    state.counters["zpet_ms"] = zpet.prumer();
    state.counters["zpet_max_ms"] = zpet.nejdele;
    state.counters["vpred_ms"] = vpred.prumer();
    state.counters["vpred_max_ms"] = vpred.nejdele;
    state.counters["priprava_ms"] = priprava.nejdele;
    state.counters["priprava_kB"] = double(pamet);
}
BENCHMARK(BM_UpravyEditoru)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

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
