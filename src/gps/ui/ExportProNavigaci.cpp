/*
 * Takes a route from the save dialog to a written file and tells the user how it went. The
 * dialog's filter index selects the writer. Most exports finish within the call and return their
 * result. A GPX track that needs heights goes to a worker instead: the call returns Cekani and the
 * final result arrives through the callback. The route is then held by pointer only, so it must
 * outlive the wait.
 */
#include "gps/ui/ExportProNavigaci.h"


#include "gps/ExportTrasy.h"
#include "gps/ui/TFExportGPX.h"
#include "language/TZpravy.h"
#include "model/Slozky.h"
#include "platform/FileFilter.h"
#include "model/TNazvyKonstant.h"
#include "model/ui/DialogySouboru.h"
#include "model/ui/TCekaniNaPraci.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "routes/TTrasa.h"
#include "routing/VyskovaSluzba.h"

namespace {

// The GPX file once the heights of its track have come from a worker.
void ZapisSVyskami(const TTrasa& trasa, const std::string& soubor, std::vector<TBod> body, const TMoznostiGpx& m,
                   const TNazvyKonstant& nazvy, TVyskovaSluzba sluzba, QWidget* rodic,
                   std::function<void(TVysledekExportu)> hotovo)
{
    // Lets the three endings below report without testing for an empty callback. Each of them
    // keeps its own copy.
    const auto konec = [hotovo](TVysledekExportu v) {
        if (hotovo)
            hotovo(v);
    };
    auto* cekani = new TCekaniNaPraci(rodic, Zpravy().VyskovaSluzba.Zjistovani, Zpravy().Cekani.Storno);
    QObject::connect(cekani, &TCekaniNaPraci::Zruseno, [konec] { konec(TVysledekExportu::Zruseno); });
    // The route stays as it is: the wait keeps the window below from input.
    const TTrasa* t = &trasa;
    // The worker gets its own points and its own copy of the service settings. The route is
    // touched only in the completion handler, never in the job.
    cekani->Prace().start(
        [body = std::move(body), sluzba](bl::WorkerContext& c) mutable {
            // Ties the look-up to the worker's cancel flag, so that a cancelled wait can also stop
            // the requests.
            sluzba.Zruseno = c.cancelFlag();
            bl::WorkerProgress prubeh(c);
            return VyskyBodu(body, sluzba, &prubeh);
        },
        [cekani, t, soubor, m, nazvy, konec](TVyskyBodu v) {
            // The wait is closed before any message is shown, so the two do not stand over each
            // other.
            cekani->Skonci();
            if (!ExportujGpx(*t, soubor, m, nazvy, &v.Vysky)) {
                bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
                konec(TVysledekExportu::Chyba);
                return;
            }
            // Missing heights do not make the export fail: the file is there, so the result is
            // still Zapsano and only the message differs.
            if (v.Vse)
                bl::showMessage(Zpravy().Form1.ExportTrasyUspesny, bl::MessageKind::Information);
            else
                bl::showMessage(Zpravy().VyskovaSluzba.StopaBezVysek, bl::MessageKind::Warning);
            konec(TVysledekExportu::Zapsano);
        },
        [cekani, konec](const std::string& chyba) {
            cekani->Skonci();
            OhlasChybuPrace(chyba);
            konec(TVysledekExportu::Chyba);
        });
    // Does not block. The caller gets its Cekani while the wait is still on the screen.
    cekani->open();
}

}  // namespace

TVysledekExportu ExportujTrasuDoSouboru(const TTrasa& trasa, const std::string& soubor, int format,
                                        TFExportGPX& moznosti, const TNazvyKonstant& nazvy,
                                        const TVyskovaSluzba* vysky, QWidget* rodic,
                                        std::function<void(TVysledekExportu)> hotovo)
{
    bool zapsano = false;
    switch (format) {
    case 1:
        // The options are asked before anything is looked up or written, so cancelling here leaves
        // no trace.
        if (!moznosti.Zobraz())
            return TVysledekExportu::Zruseno;
        // Without a service address, or with the track switched off, the file is written at once
        // and without looked-up heights. A route whose track has no points takes the same way.
        if (vysky && !vysky->Adresa.empty() && moznosti.Moznosti().Stopa > 0) {
            std::vector<TBod> body = BodyTvaruStopy(trasa);
            if (!body.empty()) {
                ZapisSVyskami(trasa, soubor, std::move(body), moznosti.Moznosti(), nazvy, *vysky,
                              rodic, std::move(hotovo));
                // `hotovo` is used on this way only. Every other result comes back as the return
                // value, so a caller has to handle both.
                return TVysledekExportu::Cekani;
            }
        }
        zapsano = ExportujGpx(trasa, soubor, moznosti.Moznosti(), nazvy);
        break;
    case 2: zapsano = ExportujKml(trasa, soubor); break;
    case 3: zapsano = ExportujKmz(trasa, soubor); break;
    case 4: zapsano = ExportujPlt(trasa, soubor); break;
    case 5: zapsano = UlozMistaDoWpt(*trasa.Uzly, soubor); break;
    // An unknown format writes nothing and shows no message, just like a cancelled dialog.
    default: return TVysledekExportu::Zruseno;
    }
    if (!zapsano) {
        bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
        return TVysledekExportu::Chyba;
    }
    bl::showMessage(Zpravy().Form1.ExportTrasyUspesny, bl::MessageKind::Information);
    return TVysledekExportu::Zapsano;
}

TVysledekExportu ExportujTrasuProNavigaci(QWidget* rodic, const TTrasa& trasa, const std::string& souborTrasy,
                                          TStavUlozeni& stav, TFExportGPX& moznosti, const TNazvyKonstant& nazvy,
                                          const TTextyExportuTrasy& texty, const TVyskovaSluzba* vysky,
                                          std::function<void(TVysledekExportu)> hotovo)
{
    TDialogUlozeni d;
    d.Titulek = QString::fromStdString(texty.Titulek);
    d.Filtr = QString::fromStdString(texty.Filtr);
    d.Slozka = stav.Slozka;
    d.IndexFiltru = stav.IndexFiltru;
    d.Nabidnuty = QString::fromStdString(UpravNazevSouboru(NazevTrasy(trasa, souborTrasy)));
    const QString soubor = VyberSouborKUlozeni(rodic, d);
    if (soubor.isEmpty())
        return TVysledekExportu::Zruseno;
    // Folder and filter are remembered as soon as a file is chosen, even if the options are then
    // cancelled or the writing fails. A cancelled save dialog leaves them as they were.
    stav.Slozka = d.Slozka;
    stav.IndexFiltru = d.IndexFiltru;
    // The format follows the chosen filter, not the extension in the file name.
    return ExportujTrasuDoSouboru(trasa, soubor.toStdString(), stav.IndexFiltru, moznosti, nazvy, vysky, rodic,
                                  std::move(hotovo));
}
