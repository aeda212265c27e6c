// Reading the settings store from a damaged file that holds 80 000 keys in
// one section: the program reads it at every start.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/IniStore.h"

namespace {

void BM_CteniMnohaKlicu(benchmark::State& state)
{
    std::string text = "[Software\\\\TORVIK Software\\\\Bralinovka\\\\Prostredi]\n";
    for (int i = 0; i < 80000; ++i)
        text += "Klic" + std::to_string(i) + "=hodnota " + std::to_string(i) + "\n";
    bl::IniStore store(QStringLiteral("/nonexistent/Bralinovka.ini"));
    for (auto _ : state) {
        store.parse(text);
        benchmark::DoNotOptimize(store.hasKey("x", "y"));
    }
    state.counters["klicu"] = 80000;
}
BENCHMARK(BM_CteniMnohaKlicu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
