// The entry of the benchmarks that drive widgets: an offscreen application
// around Google Benchmark's run.
#include "HlavniQt.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A local static is built on first use, so a registration made during another file's static
// initialisation still finds a constructed list.
std::vector<std::function<void()>>& uklidy()
{
    static std::vector<std::function<void()>> u;
    return u;
}

}  // namespace

void PoBenchmarcich(std::function<void()> uklid) { uklidy().push_back(std::move(uklid)); }

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Each cleanup leaves the list before it runs, so one that registers another is handled too:
    // the new one simply runs next.
    while (!uklidy().empty()) {
        const std::function<void()> uklid = std::move(uklidy().back());
        uklidy().pop_back();
        uklid();
    }
    return 0;
}
