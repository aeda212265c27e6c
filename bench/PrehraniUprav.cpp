// Replaying a user's journal of 10 000 lines onto the region of 50 000
// places, as the update does when a new version of the map arrives: renamed
// places and paths, new places with the paths to them, deleted paths and
// places, changed map objects. The region is read again (untimed) before
// each replay; the replay itself (reading "<name>.txt", applying every
// line, the places' name order, the journal group) is what is measured.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>

#include "Generator.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "regions/TOblast.h"

namespace {

constexpr int PocetMist = 50000;
// Also the limit that the last group of edits fills up to, whatever number of lines the earlier
// groups gave.
constexpr size_t PocetRadku = 10000;

// Files on disk that every replay starts from. The generated region itself is dropped once the
// constructor ends; the temporary folder must outlive the readers, because its destructor deletes
// the files.
struct TPripravenaOblast {
    QTemporaryDir slozka;
    std::string cesta;
    std::string jmeno;

    TPripravenaOblast()
    {
        // The closing slash is needed because file names are appended to this path directly.
        cesta = slozka.path().toStdString() + "/";
        auto o = VygenerujOblast(ParametryVelkeOblasti(PocetMist));
        jmeno = o->Soubor;
        if (!UlozVygenerovanouOblast(*o, cesta))
            std::abort();
        const std::vector<std::string> radky = zurnal(*o);
        std::string soubor;
        // The edits are composed in UTF-8, but the journal file is written in code page 1250 with
        // CRLF line ends.
        for (const std::string& r : radky)
            soubor += bl::cp1250::fromUtf8(r) + "\r\n";
        if (!bl::saveFile(QString::fromStdString(cesta + jmeno + ".txt"), soubor))
            std::abort();
    }

    // The edits a user made on the old version, which here equals the new one.
    static std::vector<std::string> zurnal(TOblast& o)
    {
        // A fixed seed, so that each run picks the same sequence of indices and the timings stay
        // comparable.
        std::uint32_t x = 987654321u;
        const auto nahoda = [&x](size_t n) {
            x = x * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short periods, so eight are dropped
            // before the remainder is taken. `n` must not be zero.
            return size_t(x >> 8) % n;
        };
        std::vector<TUzel*> mista(o.Uzly.begin(), o.Uzly.end());
        std::vector<THrana*> cesty(o.Hrany.begin(), o.Hrany.end());
        // Shared by all the groups below: a place or path taken once is not drawn again, so a
        // renamed path, for example, is not drawn later for deletion.
        std::unordered_set<const void*> pouzite;
        // Draws until it meets an unused item. It would never return once all of `v` is used, so
        // the groups must stay well below the size of the region.
        const auto volne = [&](auto& v) {
            for (;;) {
                auto* p = v[nahoda(v.size())];
                if (pouzite.insert(p).second)
                    return p;
            }
        };
        std::vector<std::string> r;
        r.reserve(PocetRadku);
        for (int i = 0; i < 3000; ++i) {
            TUzel* u = volne(mista);
            const std::string pred = u->UlozDoTextu();
            auto kopie = u->VytvorKopii(-1);
            kopie->Nazev += " (u mostu)";
            kopie->Poznamka = "upraveno";
            r.push_back(upravy::Uprava(pred, kopie->UlozDoTextu()));
        }
        for (int i = 0; i < 2000; ++i) {
            THrana* h = volne(cesty);
            auto kopie = h->VytvorKopii();
            kopie->Nazev = "Cesta " + std::to_string(i);
            kopie->SeznamCyklo->NactiZTextu("3;");
            r.push_back(upravy::Uprava(h->UlozDoTextu(), kopie->UlozDoTextu()));
        }
        // Numbering goes on above the highest in use, so new items cannot clash with those of the
        // region.
        int idMista = o.Uzly.MaxId() + 1;
        int idCesty = o.Hrany.MaxId() + 1;
        for (int i = 0; i < 1200; ++i) {
            TUzel* u = volne(mista);
            TUzel nove;
            nove.ID = idMista++;
            nove.Nazev = "Nové místo " + std::to_string(i);
            nove.X = u->X + 0.003;
            nove.Y = u->Y + 0.002;
            // The place is written before the path that ends at it, so a replay in line order
            // already knows it.
            r.push_back(upravy::Vytvoreni(nove.UlozDoTextu()));
            THrana h;
            h.ID = idCesty++;
            h.Delka = 0.3;
            h.Uzel1 = &nove;
            h.Uzel2 = u;
            r.push_back(upravy::Vytvoreni(h.UlozDoTextu()));
        }
        for (int i = 0; i < 1000; ++i)
            r.push_back(upravy::Odstraneni(volne(cesty)->UlozDoTextu()));
        int objektu = 0;
        // Gives fewer than 500 lines when the region has fewer objects; the deletions below make
        // up the difference. At most 3000 + 2000 + 2400 + 1000 + 500 = 8900 lines stand here,
        // which leaves at least 1100 for them.
        for (TEntita* e = o.Entity.Prvni(); e && objektu < 500; e = o.Entity.Dalsi(), ++objektu) {
            std::unique_ptr<TEntita> kopie(e->VytvorKopii());
            kopie->Nazev = "Objekt " + std::to_string(objektu);
            r.push_back(upravy::Uprava(e->UlozDoTextu(), kopie->UlozDoTextu()));
        }
        // Deleted places, each after its paths, up to the journal's size.
        while (r.size() < PocetRadku) {
            TUzel* u = volne(mista);
            for (const THrana* h : u->HranyUzlu)
                if (r.size() + 1 < PocetRadku && pouzite.insert(h).second)
                    r.push_back(upravy::Odstraneni(h->UlozDoTextu()));
            r.push_back(upravy::Odstraneni(u->UlozDoTextu()));
        }
        r.resize(PocetRadku);
        return r;
    }
};

const TPripravenaOblast& pripravenaOblast()
{
    static const TPripravenaOblast o;
    return o;
}

void BM_PrehraniUprav(benchmark::State& state)
{
    const TPripravenaOblast& p = pripravenaOblast();
    TVysledekPrehrani v;
    for (auto _ : state) {
        state.PauseTiming();
        auto o = std::make_unique<TOblast>();
        o->NastavSoubor(p.jmeno);
        if (!o->NactiOblast(p.cesta, true, true)) {
            state.SkipWithError("the region could not be read");
            // SkipWithError does not leave a range-based loop by itself.
            break;
        }
        state.ResumeTiming();
        o->NactiUpravy(p.cesta, nullptr, nullptr, 0, &v);
        state.PauseTiming();
        // Freeing a whole region takes time too, so it happens while the clock is stopped. The
        // clock must run again afterwards, as the next pass begins by pausing it.
        o.reset();
        state.ResumeTiming();
    }
    state.counters["radku"] = v.Radku;
    state.counters["pouzito"] = v.Pouzito;
    state.counters["preskoceno"] = v.Preskoceno;
}
// The count is fixed because the library would otherwise choose it from the measured time alone,
// blind to the untimed reading in each pass.
BENCHMARK(BM_PrehraniUprav)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv)
{
    // Zero keeps a platform already set in the environment. This must come before the application
    // object, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);  // the generator draws its photos with Qt
    NastavLokaliNazvu(QLocale(QStringLiteral("cs_CZ")));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Built here so that generating the region does not fall into the first measurement, and only
    // after the arguments have been accepted.
    pripravenaOblast();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
