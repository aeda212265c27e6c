/*
 * Looks up heights for a whole region without blocking the window: points are collected from the
 * region, asked on a worker behind a cancellable wait, and the answer goes on the UI thread to a
 * review form or straight into the import. The three entry points share one helper for the wait
 * and may return before the answer comes, so the region and the names passed in must outlive it.
 * The outcome is told through `hotovo`, which gets false after a cancel or a failed job.
 */
#include "editor/ui/VyskyOblasti.h"

#include <QPointer>
#include <QProgressBar>
#include <QString>

#include <memory>

#include "editor/ImportZnamek.h"
#include "editor/VyskyZeSluzby.h"
#include "editor/ui/TFSrtm.h"
#include "editor/ui/TFSrtmHran.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/ui/TCekaniNaPraci.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "regions/TOblast.h"
#include "routing/VyskovaSluzba.h"

namespace {

// Asks the points behind the wait; `dal` gets the answer on the UI thread,
// nothing when the wait was cancelled.
void zjisti(QWidget* okno, std::vector<TBod> body, const TVyskovaSluzba& sluzba,
            std::function<void(TOdpovedVysek)> dal, std::function<void()> zruseno)
{
    auto* c = new TCekaniNaPraci(okno, {}, Zpravy().Cekani.Storno);
    QObject::connect(c, &TCekaniNaPraci::Zruseno, okno, [zruseno] { zruseno(); });
    c->Prace().start(
        [body = std::move(body), sluzba](bl::WorkerContext& k) {
            // The service is copied so that this run's cancel flag goes into the worker's own
            // object and the captured one stays unchanged.
            TVyskovaSluzba s = sluzba;
            s.Zruseno = k.cancelFlag();
            bl::WorkerProgress bar(k);
            return ZjistiVysky(body, s, &bar);
        },
        [c, dal](TOdpovedVysek o) {
            // The wait ends before `dal` runs, because `dal` may open a review or a message of its
            // own.
            c->Skonci();
            dal(std::move(o));
        },
        [c, zruseno](const std::string& chyba) {
            c->Skonci();
            OhlasChybuPrace(chyba);
            // A failed job finishes like a cancel, so the caller still gets its false.
            zruseno();
        });
    c->open();
}

// Nothing came from the service: say why, and offer nothing.
bool nicNeprislo(const std::vector<TBod>& body, const TOdpovedVysek& o)
{
    // An empty query is no failure, and one answered point out of 500 is enough to go on.
    if (body.empty() || o.Zodpovezeno() > 0)
        return false;
    bl::showMessage(NahradText(Zpravy().FSrtm.SluzbaNeodpovedela, "#", o.Chyba), bl::MessageKind::Error);
    return true;
}

}  // namespace

void NavrhniVyskyMist(QWidget* okno, TOblast* oblast, TStat* stat, const TNazvyKonstant& nazvy,
                      const TVyskovaSluzba& sluzba, std::function<void(bool)> hotovo)
{
    // Shared, because the callback runs later and must match the answer with the very query that
    // was asked.
    auto dotaz = std::make_shared<TDotazMist>(DotazMist(*oblast));
    zjisti(
        okno, dotaz->Body, sluzba,
        [=, &nazvy](TOdpovedVysek o) {
            if (nicNeprislo(dotaz->Body, o) || !FSrtm) {
                hotovo(false);
                return;
            }
            hotovo(FSrtm->Zobraz(NavrhyMist(*dotaz, o), stat, oblast, nazvy));
        },
        [hotovo] { hotovo(false); });
}

void NavrhniProfilyCest(QWidget* okno, TOblast* oblast, TStat* stat, const TNazvyKonstant& nazvy,
                        const TVyskovaSluzba& sluzba, int koeficient, std::function<void(bool)> hotovo)
{
    auto dotaz = std::make_shared<TDotazCest>(DotazCest(*oblast, koeficient));
    zjisti(
        okno, dotaz->Body, sluzba,
        [=, &nazvy](TOdpovedVysek o) {
            if (nicNeprislo(dotaz->Body, o) || !FSrtmHran) {
                hotovo(false);
                return;
            }
            hotovo(FSrtmHran->Zobraz(NavrhyCest(*dotaz, o), stat, oblast, nazvy));
        },
        [hotovo] { hotovo(false); });
}

void ImportujCvZeSouboru(QWidget* okno, TOblast* oblast, const std::string& soubor, const TVyskovaSluzba& sluzba,
                         std::function<void(bool)> hotovo)
{
    // Zero means a country without a layout; it ends below with false, before this function
    // returns.
    const int rozvrzeni = oblast->KodStatu == 2 ? 2 : oblast->KodStatu == 1 ? 1 : 0;
    const bl::FileContent obsah = bl::readFile(QString::fromStdString(soubor));
    if (!rozvrzeni || !obsah) {
        hotovo(false);
        return;
    }
    auto zaznamy = std::make_shared<std::vector<TZaznamCv>>(CtiCvCsv(obsah.bytes, rozvrzeni));
    zjisti(
        okno, BodyKVyskamCv(*oblast, *zaznamy), sluzba,
        [=](TOdpovedVysek o) {
            const TVysledekCv v = ImportujCv(*oblast, *zaznamy, o);
            if (v.Zastaveno)
                bl::showMessage(NahradText(Zpravy().ImportZnamek.CvZastaven, "#", o.Chyba), bl::MessageKind::Error);
            // A stopped import counts by what it did: 3 created and 0 updated still gives true.
            hotovo(v.Vytvoreno + v.Upraveno > 0);
        },
        [hotovo] { hotovo(false); });
}
