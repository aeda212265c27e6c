// How the windows answer while a server keeps them waiting: a local server
// takes every request and never answers. First, how soon a request to it
// ends once it is cancelled (zruseni_ms, the longest of ten). A timer on the UI thread ticks
// every 5 ms; the longest gap between two ticks is how long the window
// could not answer input.
//
//   - the open-map dialog: a place typed into the search, then the dialog
//     closed and destroyed, as when the program ends;
//   - the route dialog: an on-line route selected in the list;
//   - the main window: the route exported to GPX with the heights of its
//     track looked up; the wait cancelled, then the program ended during
//     another look-up;
//   - the main window's start-up check of the map updates, and the
//     program's end during it.
//
// Counters: nejdelsi_pauza_ms, the longest gap; storno_ms, from the click
// on "Storno" until the wait has ended; zavreni_ms, from destroying the
// dialog (as the program's end does) until it is gone.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "mainwindow/ui/OknaProgramu.h"
#include "gps/ui/TFExportGPX.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TPrikazyGps.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TForm1.h"
#include "platform/HttpClient.h"
#include "platform/IniStore.h"
#include "regions/ui/TFAktualizace.h"
#include "model/TNazvyKonstant.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/ui/TFOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastTras.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

namespace {

// The longest gap between the ticks of a 5 ms timer while it lives.
class THodiny {
public:
    THodiny()
    {
        tikani_.setInterval(5);
        QObject::connect(&tikani_, &QTimer::timeout, [this] { nejdelsi_ = std::max(nejdelsi_, posledni_.restart()); });
        posledni_.start();
        tikani_.start();
    }
    qint64 NejdelsiPauza() const { return std::max(nejdelsi_, posledni_.elapsed()); }

private:
    QTimer tikani_;
    QElapsedTimer posledni_;
    qint64 nejdelsi_ = 0;
};

// Runs `akce` on the next modal window once it shows.
void naModalnim(std::function<void(QWidget*)> akce, QWidget* krome = nullptr)
{
    QTimer::singleShot(5, [akce, krome] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || d == krome || !d->isVisible()) {
            naModalnim(akce, krome);
            return;
        }
        akce(d);
    });
}

// The counters of a window's wait.
void Pocitadla(benchmark::State& state, qint64 pauza, qint64 zruseni, qint64 zavreni)
{
    state.counters["nejdelsi_pauza_ms"] = double(pauza);
    if (zruseni >= 0)
        state.counters["storno_ms"] = double(zruseni);
    state.counters["zavreni_ms"] = double(zavreni);
}

// Processes events for `ms`.
void chvili(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct TProstredi {
    QTemporaryDir slozka;
    bltest::TestServer mlcici{[](const bltest::TestRequest&) { return bltest::TestResponse::never(); }};
    bltest::TestServer mlciciTls{[](const bltest::TestRequest&) { return bltest::TestResponse::never(); },
                                 bltest::TestServer::Tls::Matching};
    TFNast nast;

    TProstredi()
    {
        bltest::setTestRoot(slozka.path());
        qputenv("XDG_CONFIG_HOME", (slozka.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (slozka.path() + "/data").toUtf8());
        if (!mlcici.ok() || !mlciciTls.ok())
            std::abort();
        nast.Nacti();
        nast.SlozkaMap = BL_SOURCE_DIR "/data/Mapy/";
        nast.AdresaMapovehoServeru = mlcici.baseUrl();
        nast.AdresaDeniku = mlcici.baseUrl();
        nast.AdresaVyskoveSluzby = mlciciTls.baseUrl();
        nast.KlicVyskoveSluzby = "klic";
        nast.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
        FNast = &nast;
    }
};

TProstredi& prostredi()
{
    static TProstredi p;
    return p;
}

// One request to the silent server cancelled from another thread: from
// the flag to the request's end (the longest of the runs).
void BM_ZruseniPozadavku(benchmark::State& state)
{
    TProstredi& p = prostredi();
    qint64 nejdelsi = 0;
    for (auto _ : state) {
        std::atomic<bool> zrusit{false};
        bl::HttpClient http;
        http.setCancelFlag(&zrusit);
        std::chrono::steady_clock::time_point nastaveno;
        std::thread jine([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            nastaveno = std::chrono::steady_clock::now();
            zrusit = true;
        });
        http.get(p.mlcici.baseUrl() + "/nikdy");
        const auto konec = std::chrono::steady_clock::now();
        jine.join();
        nejdelsi = std::max<qint64>(
            nejdelsi, std::chrono::duration_cast<std::chrono::milliseconds>(konec - nastaveno).count());
    }
    state.counters["zruseni_ms"] = double(nejdelsi);
}
BENCHMARK(BM_ZruseniPozadavku)->Unit(benchmark::kMillisecond)->Iterations(10);

// One wait in a dialog: `spust` runs it modally, `akce` acts on it once it
// shows, and "Storno" is clicked `zaMs` after that; then the dialog is
// destroyed as the program's end does. The figures are those of Pocitadla.
struct TCekaniVDialogu {
    qint64 pauza = 0, zruseni = 0, zavreni = 0;

    template <class D>
    void Zmer(std::unique_ptr<D>& dialog, const std::function<void(QWidget*)>& akce, int zaMs,
              const std::function<void()>& spust)
    {
        THodiny hodiny;
        QElapsedTimer storno;
        naModalnim([&storno, akce, zaMs](QWidget* d) {
            akce(d);
            QTimer::singleShot(zaMs, d, [d, &storno] {
                storno.start();
                d->findChild<QPushButton*>("BStorno")->click();
            });
        });
        spust();
        zruseni = storno.elapsed();
        QElapsedTimer t;
        t.start();
        dialog.reset();
        zavreni = t.elapsed();
        pauza = hodiny.NejdelsiPauza();
    }
};

void BM_OtevreniMapyHledaniMista(benchmark::State& state)
{
    prostredi();
    TCekaniVDialogu c;
    for (auto _ : state) {
        auto dialog = std::make_unique<TFOblast>();
        THlavicky hlavicky;
        // The search starts after its pause; the server keeps it waiting.
        c.Zmer(
            dialog, [](QWidget* d) { QTest::keyClicks(d->findChild<QLineEdit*>("EMisto"), "Brno"); }, 1300,
            [&] { dialog->Vyber(false, hlavicky); });
        hlavicky.Vyprazdni();
    }
    Pocitadla(state, c.pauza, c.zruseni, c.zavreni);
}
BENCHMARK(BM_OtevreniMapyHledaniMista)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TrasyOnLineVyberRadku(benchmark::State& state)
{
    TProstredi& p = prostredi();
    TFNastTras nastTras;
    TFDetailTrasy detail;
    TOblast oblast;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TCekaniVDialogu c;
    for (auto _ : state) {
        auto dialog = std::make_unique<TFTrasa>(p.nast, nastTras, detail);
        TUkazateleNaTrasy online;
        auto* t = new TTrasa();
        t->Nazev = "Okruh";
        t->AdresaOnline = p.mlcici.baseUrl() + "/okruh.t";
        online.Pridej(t);
        c.Zmer(dialog, [](QWidget*) {}, 1000,
               [&] { dialog->Otevri(&oblast, &online, nazvy, false, TFTrasa::OnLineTrasy); });
        online.SmazVse();
    }
    Pocitadla(state, c.pauza, c.zruseni, c.zavreni);
}
BENCHMARK(BM_TrasyOnLineVyberRadku)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HlavniOknoVyskyExportuGpx(benchmark::State& state)
{
    TProstredi& p = prostredi();
    const std::string slozka = p.slozka.path().toStdString() + "/";
    qint64 pauza = 0, zruseni = 0, zavreni = 0;
    for (auto _ : state) {
        auto stav = std::make_unique<TStavProgramu>(p.nast);
        auto okno = std::make_unique<TForm1>(*stav);
        FExportGPX = new TFExportGPX(okno.get());
        okno->PripojDialogy(OknaProgramu());
        okno->show();
        QCoreApplication::processEvents();
        stav->Stat().VybraneOblasti.Vyprazdni();
        stav->Stat().VybraneOblasti.Pridej(stav->Stat().VsechnyOblasti.NajdiOblast(901));
        if (!okno->PrikazyOblasti().OtevriOblasti(true))
            std::abort();
        {
            TOblast mapa;
            mapa.NastavSoubor("901");
            if (!mapa.NactiOblast(p.nast.SlozkaMap, true, true))
                std::abort();
            mapa.NactiTrasy({}, nullptr, p.nast.SlozkaMap);
            if (!mapa.UlozeneTrasy || !mapa.UlozTrasu(slozka + "okruh.t", *mapa.UlozeneTrasy->Prvni()))
                std::abort();
        }
        if (!okno->PrikazyGps().OtevriSouborTrasy(slozka + "okruh.t"))
            std::abort();
        const QString gpx = p.slozka.path() + "/okruh.gpx";
        const auto exportuj = [&] {
            naModalnim([gpx](QWidget* d) {
                auto* fd = qobject_cast<QFileDialog*>(d);
                if (!fd)
                    std::abort();
                fd->setOption(QFileDialog::DontConfirmOverwrite);
                fd->findChild<QLineEdit*>("fileNameEdit")->setText(gpx);
                QMetaObject::invokeMethod(fd, "accept");
                naModalnim([](QWidget* moznosti) { moznosti->findChild<QPushButton*>("BOK")->click(); });
            });
            okno->Polozka("MExportOzi")->trigger();
        };
        THodiny hodiny;
        exportuj();
        // The heights are looked up behind the wait; the server keeps them.
        chvili(1000);
        pauza = hodiny.NejdelsiPauza();
        QWidget* cekani = QApplication::activeModalWidget();
        if (!cekani || cekani->objectName() != "FCekani")
            std::abort();
        QElapsedTimer storno;
        storno.start();
        cekani->findChild<QPushButton*>("BStorno")->click();
        while (QApplication::activeModalWidget())
            QCoreApplication::processEvents();
        zruseni = storno.elapsed();

        // The program ends during a look-up.
        exportuj();
        chvili(300);
        stav->NastavTrasaZmenena(false);
        QElapsedTimer konec;
        konec.start();
        okno.reset();
        zavreni = konec.elapsed();
        FExportGPX = nullptr;
    }
    Pocitadla(state, pauza, zruseni, zavreni);
}
BENCHMARK(BM_HlavniOknoVyskyExportuGpx)->Unit(benchmark::kMillisecond)->Iterations(1);

// The start-up check of the map updates against the silent map server,
// then the program's end while it waits.
void BM_HlavniOknoKontrolaAktualizaci(benchmark::State& state)
{
    TProstredi& p = prostredi();
    qint64 pauza = 0, zavreni = 0;
    for (auto _ : state) {
        bl::settingsStore().writeBool("FAktualizace", "UpozorneniNaAktualizace", true);
        auto stav = std::make_unique<TStavProgramu>(p.nast);
        auto okno = std::make_unique<TForm1>(*stav);
        FAktualizace = new TFAktualizace(okno.get());
        okno->PripojDialogy(OknaProgramu());
        THodiny hodiny;
        okno->show();
        chvili(1000);
        pauza = hodiny.NejdelsiPauza();
        if (!FAktualizace->NacitaSeznam())
            std::abort();
        QElapsedTimer konec;
        konec.start();
        okno.reset();
        zavreni = konec.elapsed();
        FAktualizace = nullptr;
        bl::settingsStore().writeBool("FAktualizace", "UpozorneniNaAktualizace", false);
    }
    Pocitadla(state, pauza, -1, zavreni);
}
BENCHMARK(BM_HlavniOknoKontrolaAktualizaci)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
