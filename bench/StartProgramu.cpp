// From the start of the process to the first painted map: the program
// starts offscreen on a 1920 x 1080 screen with the sample maps 901 and 902
// open last, and the time runs until the map panel has shown the joined map.
// Each iteration is a new process (this program again, in its child mode).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "mainwindow/ui/Program.h"
#include "mainwindow/ui/TForm1.h"
#include "mainwindow/ui/TPanelMapy.h"

namespace {

std::string g_program;

// The child: the program itself, ended at its first painted map.
int dite(int argc, char** argv)
{
    return SpustProgram(argc, argv, [](TForm1& okno) {
        QObject::connect(okno.findChild<TPanelMapy*>(QStringLiteral("PBMapa")), &TPanelMapy::Vykresleno, [] {
            std::fputs("vykresleno\n", stdout);
            std::fflush(stdout);
            _exit(0);
        });
    });
}

void StartDoPrvnihoVykresleniMapy(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString konfigurace = dir.path() + "/config/TORVIK Software";
    QDir().mkpath(konfigurace);
    QFile ini(konfigurace + "/Bralinovka.ini");
    if (!ini.open(QIODevice::WriteOnly))
        std::abort();
    ini.write("[Prostredi]\nSlozkaMap=" BL_SOURCE_DIR "/data/Mapy/\n"
              "[Form1]\nOtevrenaOblast=901;902\nX=0\nY=0\nSirka=1920\nVyska=1080\nMaximalizovano=1\n");
    ini.close();
    QFile obrazovka(dir.path() + "/obrazovka.json");
    if (!obrazovka.open(QIODevice::WriteOnly))
        std::abort();
    obrazovka.write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1920, "height": 1080,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    obrazovka.close();
    const std::string prikaz = "XDG_CONFIG_HOME='" + dir.path().toStdString() + "/config' XDG_DATA_HOME='" +
                               dir.path().toStdString() + "/data' QT_QPA_PLATFORM='offscreen:configfile=" +
                               dir.path().toStdString() + "/obrazovka.json' '" + g_program + "' --dite 2>/dev/null";
    for (auto _ : state) {
        const auto zacatek = std::chrono::steady_clock::now();
        FILE* p = popen(prikaz.c_str(), "r");
        char radek[64] = {};
        const bool vykresleno = p && std::fgets(radek, sizeof radek, p) && std::strcmp(radek, "vykresleno\n") == 0;
        const auto konec = std::chrono::steady_clock::now();
        if (p)
            pclose(p);
        if (!vykresleno) {
            state.SkipWithError("the program painted no map");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(konec - zacatek).count());
    }
}
BENCHMARK(StartDoPrvnihoVykresleniMapy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--dite") == 0)
        return dite(1, argv);
    g_program = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
