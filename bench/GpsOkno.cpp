// Loading a large GPX file through the GPS records window until its track
// is drawn on the map: a generated ride of 200 000 points (about 20 MB)
// over the sample region 901, the map of a 1920 x 1080 picture as the main
// window holds it. The file is read on the window's loading thread; a timer
// on the UI thread ticks every 5 ms meanwhile.
//
// Counters: the file size, and the longest gap between two ticks of the
// timer while loading, listing and drawing (how long the window could not
// answer input).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "gps/Soubory.h"
#include "gps/ui/TFGps.h"
#include "program/TStavProgramu.h"
#include "map/TMapa.h"
#include "model/Piktogramy.h"
#include "model/TPlatno.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "settings/TFNast.h"

namespace {

constexpr int PocetBodu = 200000;

struct TProstredi {
    QTemporaryDir slozka;
    std::string soubor;
    double megabajtu = 0;
    TFNast nastaveni;
    TStavProgramu stav{nastaveni};
    TStat& stat = stav.Stat();
    QImage obraz{1920, 1080, QImage::Format_RGB32};
    QPainter painter{&obraz};
    TPlatno platno{painter, TDruhPlatna::Obrazek};
    TPiktogramy ikony{16};

    TProstredi()
    {
        const std::string mapy = BL_SOURCE_DIR "/data/Mapy/";
        stat.NactiHlavicky(mapy);
        stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(901));
        if (stav.NactiOblasti(mapy) != TVysledekOtevreni::Otevreno)
            std::abort();
        TOblast* oblast = stav.Oblast();
        stav.NastavMapu(std::make_unique<TMapa>());
        stav.Mapa()->Inicializuj(oblast, &stat, &platno, &ikony, 0, 0, obraz.width(), obraz.height(), 10, 1, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr);

        // A day's ride wandering over the region, one point a second.
        soubor = slozka.path().toStdString() + "/jizda.gpx";
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
                        "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><name>Celý den</name>\n<trkseg>\n";
        s.reserve(size_t(PocetBodu) * 105);
        const bl::UtcMs start = (bl::daysFromCivil(2014, 7, 5) * 86400 + 5 * 3600) * 1000;
        const double x0 = (oblast->Zapad + oblast->Vychod) / 2, y0 = (oblast->Jih + oblast->Sever) / 2;
        for (int i = 0; i < PocetBodu; ++i) {
            const double t = i * 0.00005;
            s += "<trkpt lat=\"" + bl::formatFixed(y0 + 0.08 * std::sin(t * 7) + 0.02 * std::sin(t * 53), 7)
                + "\" lon=\"" + bl::formatFixed(x0 + 0.12 * std::cos(t * 5) + 0.02 * std::cos(t * 41), 7)
                + "\"><ele>" + bl::formatFixed(350 + 60 * std::sin(t * 11), 1) + "</ele><time>"
                + bl::formatIsoUtc(start + i * 1000LL) + "</time></trkpt>\n";
        }
        s += "</trkseg>\n</trk>\n</gpx>\n";
        if (!UlozCelySoubor(soubor, s))
            std::abort();
        megabajtu = double(s.size()) / 1e6;
    }
};

void BM_NacteniDoOknaGps(benchmark::State& state)
{
    static TProstredi p;
    TFGps okno;
    okno.Zobraz(p.stav, nullptr, nullptr, nullptr, nullptr, &p.ikony);
    qint64 nejdelsiPauza = 0;
    for (auto _ : state) {
        QElapsedTimer posledni;
        QTimer tikani;
        tikani.setInterval(5);
        QObject::connect(&tikani, &QTimer::timeout, [&] {
            nejdelsiPauza = std::max(nejdelsiPauza, posledni.restart());
        });
        QEventLoop smycka;
        QObject::connect(&okno, &TFGps::NacteniSkonceno, &smycka, &QEventLoop::quit);
        tikani.start();
        posledni.start();
        if (!okno.OtevriSoubory(p.soubor)) {
            state.SkipWithError("the file could not be opened");
            break;
        }
        smycka.exec();
        nejdelsiPauza = std::max(nejdelsiPauza, posledni.elapsed());
        tikani.stop();
        if (p.stat.Stopy.Pocet() != 1 || p.stat.Stopy.Prvni()->PocetBodu() != PocetBodu) {
            state.SkipWithError("the track was not loaded whole");
            break;
        }
        state.PauseTiming();
        okno.findChild<QPushButton*>("BNovy")->click();
        state.ResumeTiming();
    }
    state.counters["souboru_MB"] = p.megabajtu;
    state.counters["nejdelsi_pauza_ms"] = double(nejdelsiPauza);
}
BENCHMARK(BM_NacteniDoOknaGps)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
