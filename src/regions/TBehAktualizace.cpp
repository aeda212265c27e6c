/*
 * Works through the maps by index on the worker's thread; the index moves on only when
 * AktualizujMapu succeeds, so a failed map is repeated. Row callbacks and progress leave through
 * the worker context, while the outcome gathers in the returned result. The HTTP client is shared
 * by successive maps until a failure replaces it.
 */
#include "regions/TBehAktualizace.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "language/ChybySite.h"
#include "platform/HttpClient.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"

TBehAktualizace::TBehAktualizace(std::vector<TMapa> mapy, TNastaveniAktualizace nastaveni,
                                       std::vector<int> otevrene)
    : mapy_(std::move(mapy)), nastaveni_(std::move(nastaveni)), otevrene_(std::move(otevrene)), zpravy_(&Zpravy())
{
}

namespace {

// Waits, and false when the run was cancelled meanwhile.
bool pockej(const bl::WorkerContext& prace, int ms)
{
    // Sleeps in slices of 20 ms, so a cancel cuts the pause short instead of waiting it out.
    const auto konec = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!prace.cancelled() && std::chrono::steady_clock::now() < konec)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !prace.cancelled();
}

}  // namespace

TBehAktualizace::TVysledek TBehAktualizace::operator()(bl::WorkerContext& prace) const
{
    TVysledek vysledek;
    // What the code below would show goes into the run's error instead.
    std::string zprava;
    // Answering with the default button keeps the worker from waiting for a user.
    bl::ScopedThreadMessages zpravy([&zprava](const std::string& text, bl::MessageKind, int buttons) {
        zprava = text;
        return bl::defaultAnswer(buttons);
    });
    // The half step shows the map in progress as half done: with 4 maps, 1 done gives 1.5 * 100 /
    // 4 = 37.5, shown as 38. After the last it would give 113, hence the cap.
    const auto postup = [&](double hotovo) {
        prace.setProgress(std::min(100, int(std::lround((hotovo + 0.5) * 100 / double(mapy_.size())))));
    };
    // The closure holds its own copies of the callback and the row, because it runs later on
    // another thread.
    const auto radek = [&prace](const std::function<void(int)>& f, int r) {
        if (f)
            prace.post([f, r] { f(r); });
    };
    const auto klient = [&] {
        auto k = std::make_unique<bl::HttpClient>();
        NastavKlienta(*k, nastaveni_);
        k->setCancelFlag(prace.cancelFlag());
        return k;
    };
    std::unique_ptr<bl::HttpClient> http = klient();
    // Never reset, so the run has one retry in all: once any map has failed, the next failure of
    // any map ends the run.
    bool selhalo = false;
    size_t hotovo = 0;
    postup(0);
    while (hotovo < mapy_.size() && !prace.cancelled()) {
        const TMapa& m = mapy_[hotovo];
        radek(ZacatekRadku, m.Radek);
        std::string chyba;
        // Cleared for each attempt, so that an old message is not reported as the reason of a new
        // failure.
        zprava.clear();
        if (AktualizujMapu(*http, nastaveni_, m.Mapa, *zpravy_, chyba)) {
            if (std::find(otevrene_.begin(), otevrene_.end(), m.Mapa.Cislo) != otevrene_.end())
                vysledek.AktualizovanaOtevrena = true;
            vysledek.Aktualizovane.push_back(m.Mapa);
            ++hotovo;
            radek(KonecRadku, m.Radek);
            postup(double(hotovo));
            continue;
        }
        // A transfer aborted by the cancel also comes back as a failure; leaving here keeps it out
        // of Chyba.
        if (prace.cancelled())
            break;
        if (chyba.empty())
            chyba = zprava;
        if (selhalo) {
            vysledek.Chyba = SDuvodem(zpravy_->FAktualizace.ChybaSpojeni, chyba);
            break;
        }
        // Once more, after a pause, with a fresh client.
        selhalo = true;
        http.reset();
        if (!pockej(prace, 1000))
            break;
        http = klient();
    }
    return vysledek;
}
