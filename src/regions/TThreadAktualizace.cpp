/*
 * Updates a list of maps in the background, one after another, and reports each row and the
 * overall progress as signals. The constructor takes over all the input; run hands it with the
 * HTTP client to AktualizujMapu and moves to the next map only when that succeeds. One atomic
 * cancel flag serves Zrus, the pause, the loop and the client, so a single store reaches them all.
 */
#include "regions/TThreadAktualizace.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "platform/HttpClient.h"
#include "platform/MessageService.h"

TThreadAktualizace::TThreadAktualizace(std::vector<TMapa> mapy, TNastaveniAktualizace nastaveni,
                                       std::vector<int> otevrene, QObject* rodic)
    : QThread(rodic), mapy_(std::move(mapy)), nastaveni_(std::move(nastaveni)), otevrene_(std::move(otevrene)),
      zpravy_(Zpravy())
{
}

TThreadAktualizace::~TThreadAktualizace()
{
    // The worker uses the members, so it is cancelled and joined before they go; destroying a
    // QThread that still runs is fatal in Qt.
    Zrus();
    wait();
}

bool TThreadAktualizace::pockej(int ms)
{
    const auto konec = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Sleeps in slices of 20 ms, so a cancel ends the pause early.
    while (!zruseno_ && std::chrono::steady_clock::now() < konec)
        msleep(20);
    return !zruseno_;
}

void TThreadAktualizace::run()
{
    // What the code below would show goes into the run's error instead.
    std::string zprava;
    bl::ScopedThreadMessages zpravy([&zprava](const std::string& text, bl::MessageKind, int buttons) {
        zprava = text;
        return bl::defaultAnswer(buttons);
    });
    const auto postup = [this](double hotovo) {
        // The half step stands for the map in progress: with 4 maps the bar starts at 13 (12.5
        // rounded), shows 38 after one, and the final 113 is held to 100.
        emit Postup(std::min(100, int(std::lround((hotovo + 0.5) * 100 / double(mapy_.size())))));
    };
    try {
        auto klient = std::make_unique<bl::HttpClient>();
        NastavKlienta(*klient, nastaveni_);
        klient->setCancelFlag(&zruseno_);
        bool selhalo = false;
        size_t hotovo = 0;
        postup(0);
        while (hotovo < mapy_.size() && !zruseno_) {
            const TMapa& m = mapy_[hotovo];
            emit ZacatekRadku(m.Radek);
            std::string chyba;
            zprava.clear();
            if (AktualizujMapu(*klient, nastaveni_, m.Mapa, zpravy_, chyba)) {
                if (std::find(otevrene_.begin(), otevrene_.end(), m.Mapa.Cislo) != otevrene_.end())
                    aktualizovanaOtevrena_ = true;
                ++hotovo;
                emit KonecRadku(m.Radek);
                postup(double(hotovo));
                continue;
            }
            // Checked before the failure is handled, since an aborted transfer also comes back as
            // a failed map.
            if (zruseno_)
                break;
            if (chyba.empty())
                chyba = zprava;
            if (selhalo) {
                emit Postup(0);
                emit Chyba(QString::fromStdString(zpravy_.FAktualizace.ChybaSpojeni + chyba));
                return;
            }
            // Once more, after a pause, with a fresh client.
            selhalo = true;
            klient.reset();
            if (!pockej(1000))
                break;
            klient = std::make_unique<bl::HttpClient>();
            NastavKlienta(*klient, nastaveni_);
            klient->setCancelFlag(&zruseno_);
        }
        emit Postup(0);
    } catch (const std::exception& e) {
        emit Postup(0);
        emit Chyba(QString::fromStdString(zpravy_.FAktualizace.ChybaSpojeni + e.what()));
    }
}
