// Dragging the map in the main window: a generated region of 50 000 places
// at 1:25 000 in a 1920 x 1080 window, the left button held and the pointer
// moved at 600 px a second for two seconds, as the hand moves it. A timer
// on the UI thread delivers the pointer where the hand has got to every
// millisecond, so an event that takes long gets the larger step next, as a
// window system that coalesces pointer motion delivers it.
//
// Counters: the longest gap between two paints of the map panel while
// dragging (how long the map stood still under the hand), the paints in
// those two seconds, and the pixels the map moved.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "Generator.h"
#include "support/HlavniQt.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TForm1.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "settings/TFNast.h"

namespace {

constexpr int PocetMist = 50000;
constexpr double Rychlost = 600;  // px a second
constexpr qint64 Trvani = 2000;   // ms

struct TOkno {
    QTemporaryDir slozka;
    TFNast nastaveni;
    std::unique_ptr<TStavProgramu> stav;
    std::unique_ptr<TForm1> okno;

    TOkno()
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
        FNast = &nastaveni;
        stav = std::make_unique<TStavProgramu>(nastaveni);
        okno = std::make_unique<TForm1>(*stav);
        okno->resize(1920, 1080);
        okno->show();
        QCoreApplication::processEvents();
        stav->Stat().VybraneOblasti.Vyprazdni();
        stav->Stat().VybraneOblasti.Pridej(stav->Stat().VsechnyOblasti.NajdiOblast(p.CisloMapy));
        if (!okno->PrikazyOblasti().OtevriOblasti(true))
            std::abort();
        stav->Mapa()->NastavMeritko(25000);
        okno->Prekresli();
        QCoreApplication::processEvents();
    }
    ~TOkno()
    {
        okno.reset();
        stav.reset();
        FNast = nullptr;
    }
};

TOkno& okno()
{
    static TOkno* o = [] {
        auto* n = new TOkno;
        PoBenchmarcich([n] { delete n; });
        return n;
    }();
    return *o;
}

void BM_TazeniMapy(benchmark::State& state)
{
    TOkno& o = okno();
    TPanelMapy* panel = o.okno->findChild<TPanelMapy*>("PBMapa");
    if (!panel)
        std::abort();
    qint64 nejdelsi = 0;
    int snimku = 0;
    double posunuto = 0;
    int smer = 1;
    for (auto _ : state) {
        const QPoint stred = panel->rect().center();
        const QPoint start = stred + QPoint(smer * int(Rychlost * Trvani / 2000), 0);
        QTest::mousePress(panel, Qt::LeftButton, {}, start);
        const double levo = o.stav->Mapa()->LevaDelka;
        QElapsedTimer hodiny, odPaintu;
        bool prvni = true;
        const auto spojeni = QObject::connect(panel, &TPanelMapy::Vykresleno, [&] {
            if (!prvni)
                nejdelsi = std::max(nejdelsi, odPaintu.elapsed());
            prvni = false;
            odPaintu.restart();
            ++snimku;
        });
        QEventLoop smycka;
        QTimer ruka;
        ruka.setInterval(1);
        QPoint kde = start;
        QObject::connect(&ruka, &QTimer::timeout, [&] {
            const qint64 t = std::min(hodiny.elapsed(), Trvani);
            kde = start - QPoint(smer * int(Rychlost * double(t) / 1000), 0);
            QTest::mouseMove(panel, kde);
            if (t >= Trvani)
                smycka.quit();
        });
        hodiny.start();
        odPaintu.start();
        ruka.start();
        smycka.exec();
        ruka.stop();
        QObject::disconnect(spojeni);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, kde);
        posunuto += std::abs(o.stav->Mapa()->LevaDelka - levo) * o.stav->Mapa()->BoduNaStupenX;
        smer = -smer;
        QCoreApplication::processEvents();
    }
    state.counters["nejdelsi_pauza_ms"] = double(nejdelsi);
    state.counters["snimku"] = benchmark::Counter(double(snimku), benchmark::Counter::kAvgIterations);
    state.counters["posunuto_px"] = benchmark::Counter(posunuto, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TazeniMapy)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
