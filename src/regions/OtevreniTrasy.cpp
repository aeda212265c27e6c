// Opening a route file with exactly the regions it was planned on.
#include "regions/OtevreniTrasy.h"

#include <QFileInfo>
#include <QString>
#include <memory>

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/SpojeniOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"

bool JeSamostatnaTrasa(const std::string& soubor)
{
    const size_t n = soubor.size();
    return n >= 2 && soubor[n - 2] == '.' && (soubor[n - 1] == 't' || soubor[n - 1] == 'T');
}

std::string SeznamOblastiTrasy(const std::string& soubor)
{
    if (JeSamostatnaTrasa(soubor))
        return TStat::NactiSeznamOblasti(soubor);
    const std::string jmeno = QFileInfo(QString::fromStdString(soubor)).fileName().toStdString();
    return jmeno.size() >= 3 ? jmeno.substr(jmeno.size() - 3) : jmeno;
}

bool CislaOblasti(const std::string& seznam, std::vector<int>& cisla)
{
    // The list names files in the maps folder: only map numbers may pass.
    cisla.clear();
    std::string kus;
    for (const char c : seznam + ";") {
        if (c != ';') {
            if (c < '0' || c > '9' || kus.size() >= 9)
                return false;
            kus += c;
            continue;
        }
        if (kus.empty())
            return false;
        cisla.push_back(bl::parseInt(kus));
        kus.clear();
    }
    return true;
}

TVysledekOtevreni TStat::OtevriTrasu(const std::string& slozka, const std::string& soubor,
                                     std::unique_ptr<TOblast>& oblast, std::unique_ptr<TTrasa>& trasa,
                                     bl::ProgressSink* postup, bool ulozeniVyrizeno)
{
    trasa.reset();
    // Opened without reading anything: a FIFO or a folder is refused here.
    if (!bl::readFile(QString::fromStdString(soubor), 0)) {
        bl::showMessage(NahradText(Zpravy().Soubory.ChybaCteni, "#", soubor), bl::MessageKind::Error);
        return TVysledekOtevreni::Chyba;
    }
    const std::string seznam = SeznamOblastiTrasy(soubor);
    std::vector<int> cisla;
    if (!CislaOblasti(seznam, cisla)) {
        bl::showMessage(NahradText(Zpravy().Oblast.BezSeznamuMap, "#", soubor), bl::MessageKind::Error);
        return TVysledekOtevreni::Chyba;
    }

    if (!oblast || seznam != oblast->Soubor) {
        std::string chybi = ChybejiciOblast(slozka, seznam);
        std::vector<THlavickaOblasti*> hlavicky;
        for (size_t i = 0; chybi.empty() && i < cisla.size(); ++i) {
            // A region installed after the catalogue was read is missing too.
            if (THlavickaOblasti* h = VsechnyOblasti.NajdiOblast(cisla[i]))
                hlavicky.push_back(h);
            else
                chybi = std::to_string(cisla[i]);
        }
        if (!chybi.empty()) {
            bl::showMessage(chybi + ": " + Zpravy().Form1.OblastNenainstalovana, bl::MessageKind::Information);
            return TVysledekOtevreni::Chyba;
        }
        if (oblast && !ulozeniVyrizeno && MaNeulozeneUpravy(*oblast))
            return TVysledekOtevreni::NutnoUlozit;

        std::vector<THlavickaOblasti*> predtim(VybraneOblasti.begin(), VybraneOblasti.end());
        VybraneOblasti.Vyprazdni();
        for (THlavickaOblasti* h : hlavicky)
            VybraneOblasti.Pridej(h);
        const TVysledekOtevreni v = NactiOblasti(slozka, oblast, postup, true);
        if (v != TVysledekOtevreni::Otevreno) {
            VybraneOblasti.Vyprazdni();
            for (THlavickaOblasti* h : predtim)
                VybraneOblasti.Pridej(h);
            return v;
        }
    }

    if (JeSamostatnaTrasa(soubor)) {
        // Only the route section is taken, by a reader of its own: the open
        // map's places, paths and media stay as they are. Its name points
        // inside the route file, so no media stream can be found for it.
        TOblast ctecka;
        ctecka.NastavSoubor(soubor + "/");
        std::string sekce;
        if (ctecka.NactiOblast({}, false, false, soubor, postup, 1, &sekce) && !sekce.empty())
            trasa = oblast->NactiTrasy({}, &sekce, slozka);
    } else {
        trasa = oblast->NactiTrasy(soubor, nullptr, slozka, postup, 1);
    }
    return TVysledekOtevreni::Otevreno;
}
