// The map editor panel over the region of 50 000 places: its three lists
// filled (with their first sort) by a panel made anew, so nothing of an
// earlier fill is at hand, and filled again by the same panel; one sort by
// a number column, one of the paths by their first place's name, and the
// places list filtered at every keystroke of a name. Each is timed on its own; the counters give milliseconds.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <chrono>
#include <memory>
#include <string>

#include "Generator.h"
#include "editor/ui/TFAdmin.h"
#include "editor/ui/TFCesta.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"

namespace {

using Hodiny = std::chrono::steady_clock;

template <class F>
double ms(F&& f)
{
    const auto t = Hodiny::now();
    f();
    return std::chrono::duration<double, std::milli>(Hodiny::now() - t).count();
}

void BM_PanelUprav(benchmark::State& state)
{
    std::unique_ptr<TOblast> o = VygenerujOblast(ParametryVelkeOblasti(50000));
    TStat stat;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    // A name of the region typed letter by letter.
    std::string nazev;
    for (const TUzel* u : o->Uzly)
        if (u && u->Nazev.size() >= 6) {
            nazev = u->Nazev.substr(0, 6);
            break;
        }
    double naplneni = 0, znovu = 0, razeni = 0, razeniTextu = 0, filtr = 0, nejdeleFiltr = 0;
    int kroku = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto novy = std::make_unique<TFAdmin>();
        TFAdmin& panel = *novy;
        auto* uzly = panel.findChild<QTreeView*>(QStringLiteral("LVUzly"));
        auto* hrany = panel.findChild<QTreeView*>(QStringLiteral("LVHrany"));
        auto* hledany = panel.findChild<QLineEdit*>(QStringLiteral("EUzel"));
        state.ResumeTiming();
        naplneni += ms([&] { panel.Priprav(o.get(), &stat, nullptr, nazvy); });
        znovu += ms([&] { panel.Priprav(o.get(), &stat, nullptr, nazvy); });
        razeni += ms([&] { panel.KlikNaHlavicku(uzly, 4); });
        // Texts in no order yet: the paths by their first place's name.
        razeniTextu += ms([&] { panel.KlikNaHlavicku(hrany, 1); });
        panel.KlikNaHlavicku(hrany, 0);
        panel.KlikNaHlavicku(uzly, 0);
        QString text;
        for (char c : nazev) {
            text += QChar(c);
            const double t = ms([&] { hledany->setText(text); });
            filtr += t;
            nejdeleFiltr = std::max(nejdeleFiltr, t);
            ++kroku;
        }
        hledany->clear();
    }
    const double n = double(state.iterations());
    state.counters["plneni_ms"] = naplneni / n;
    state.counters["plneni_znovu_ms"] = znovu / n;
    state.counters["razeni_ms"] = razeni / n;
    state.counters["razeni_textu_ms"] = razeniTextu / n;
    state.counters["filtr_ms"] = kroku ? filtr / kroku : 0;
    state.counters["filtr_nejdele_ms"] = nejdeleFiltr;
}

}  // namespace

BENCHMARK(BM_PanelUprav)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {

// The path editor opened on a path of the same region and closed at once:
// the end-place lists of 50 000 places filled (the first time) or reused.
void BM_EditorCestyOtevreni(benchmark::State& state)
{
    std::unique_ptr<TOblast> o = VygenerujOblast(ParametryVelkeOblasti(50000));
    TStat stat;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TFCesta editor;
    THrana* h = *o->Hrany.begin();
    double prvni = 0, dalsi = 0;
    int n = 0;
    for (auto _ : state) {
        QTimer::singleShot(0, &editor, &QDialog::reject);
        const double t = ms([&] { editor.Zobraz(1, o.get(), &stat, h, nazvy); });
        (n++ == 0 ? prvni : dalsi) += t;
    }
    state.counters["prvni_ms"] = prvni;
    state.counters["dalsi_ms"] = n > 1 ? dalsi / (n - 1) : 0;
}

}  // namespace

BENCHMARK(BM_EditorCestyOtevreni)->Unit(benchmark::kMillisecond)->Iterations(3);
