/*
 * Turns a list of route files into profile and map pictures, one file after another. For each file
 * the needed region numbers are worked out, the region is loaded or kept from the file before, the
 * route is read, and the wanted pictures are drawn and saved. Stat, Oblast and Trasa stay in the
 * object between files and runs, so a later run can start with the region already loaded. A file
 * that fails is reported with its state and the run goes on with the next one.
 */
#include "export/HromadnyPrevod.h"

#include "export/TextHtml.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "settings/TFNast.h"

#include <QFileInfo>

#include <sstream>

THromadnyPrevod::THromadnyPrevod() = default;

THromadnyPrevod::~THromadnyPrevod()
{
    // The route points into the region.
    Trasa.reset();
    Oblast.reset();
}

std::optional<std::string> THromadnyPrevod::VystupniSlozka(const std::string& text)
{
    if (text.empty() || !QFileInfo(QString::fromStdString(text)).isDir())
        return std::nullopt;
    return text.back() == '/' ? text : text + '/';
}

std::string THromadnyPrevod::NazevObrazku(const TZadaniPrevodu& z, const std::string& soubor, TDruhObrazku druh)
{
    // completeBaseName cuts only the last suffix, so the JPEG map of "a.b.t" is named "a.b -
    // mapa.jpg".
    const char* pripona = druh == TDruhObrazku::Profil ? " - profil" : druh == TDruhObrazku::Mapa ? " - mapa" : " - mapa a profil";
    return VystupniSlozka(z.Vystup).value_or(z.Vystup) + QFileInfo(QString::fromStdString(soubor)).completeBaseName().toStdString() + pripona +
           (z.Bmp ? ".bmp" : ".jpg");
}

namespace {

// "901;902" of every number read (";" after the last one ignored).
std::vector<int> cislaOblasti(const std::string& seznam)
{
    std::vector<int> c;
    std::stringstream s(seznam);
    std::string kus;
    while (std::getline(s, kus, ';'))
        if (!kus.empty())
            try {
                c.push_back(bl::parseInt(kus));
            } catch (const bl::ConversionError&) {
                // An unreadable piece stays in the list as -1 and is looked up like the other
                // numbers, so the rest of the list is still used.
                c.push_back(-1);
            }
    return c;
}

}  // namespace

std::vector<TPrevodSouboru> THromadnyPrevod::Preved(const TZadaniPrevodu& z, const TVolbyObrazku& volby,
                                                   const TFNast& nast, bl::ProgressSink* prubeh,
                                                   const std::atomic<bool>* zruseno)
{
    const auto konec = [zruseno] { return zruseno && zruseno->load(); };
    std::vector<TPrevodSouboru> vysledky;
    const std::string& slozka = nast.SlozkaMap;
    Stat.NactiHlavicky(slozka);
    for (const std::string& soubor : z.Soubory) {
        if (konec())
            break;
        TPrevodSouboru v;
        v.Soubor = soubor;
        // What the readers would show goes into the file's report.
        bl::ScopedThreadMessages zpravy([&v](const std::string& text, bl::MessageKind, int buttons) {
            v.Zpravy.push_back(text);
            return bl::defaultAnswer(buttons);
        });
        const QFileInfo info(QString::fromStdString(soubor));
        if (!bl::isRegularFile(info.filePath())) {
            v.Stav = TPrevodSouboru::TStav::Chybi;
            vysledky.push_back(std::move(v));
            continue;
        }
        const bool jeT = info.suffix().toLower() == "t";
        // A .t file lists its regions itself. For other files the last three characters of the
        // path name the region, so "trasy.901" gives "901"; a shorter path is taken whole.
        const std::string seznam = jeT ? TStat::NactiSeznamOblasti(soubor)
                                       : (soubor.size() >= 3 ? soubor.substr(soubor.size() - 3) : soubor);
        // An empty list gives nothing to look for in the folder, so the file is reported with "?"
        // as its missing region.
        const std::string chybi = seznam.empty() ? std::string("?") : TStat::ChybejiciOblast(slozka, seznam);
        if (!chybi.empty()) {
            v.Stav = TPrevodSouboru::TStav::ChybiOblast;
            v.Oblast = chybi;
            vysledky.push_back(std::move(v));
            continue;
        }
        Trasa.reset();
        // The lists are compared as text: the region is kept only if it was loaded for exactly the
        // same list. The route was dropped just before, because it points into the region that may
        // be freed here.
        if (Oblast && Oblast->Soubor != seznam)
            Oblast.reset();
        if (!Oblast) {
            v.NactenaOblast = true;
            Stat.VybraneOblasti.Vyprazdni();
            // Stat takes the regions to load from VybraneOblasti, so the selection is built anew;
            // numbers without a known header are passed over.
            for (int c : cislaOblasti(seznam))
                if (THlavickaOblasti* h = Stat.VsechnyOblasti.NajdiOblast(c))
                    Stat.VybraneOblasti.Pridej(h);
            if (Stat.NactiOblasti(slozka, Oblast, prubeh, true) != TVysledekOtevreni::Otevreno)
                Oblast.reset();
        }
        if (Oblast) {
            if (jeT)
                Stat.OtevriTrasu(slozka, soubor, Oblast, Trasa, prubeh, true);
            else
                Trasa = Oblast->NactiTrasy(soubor, nullptr, slozka, prubeh, 1);
        }
        if (!Oblast || !Trasa) {
            v.Stav = TPrevodSouboru::TStav::BezTrasy;
            if (prubeh)
                prubeh->setPosition(0);
            vysledky.push_back(std::move(v));
            continue;
        }
        TPodkladyObrazku p;
        p.Trasa = Trasa.get();
        p.Oblast = Oblast.get();
        p.Stat = &Stat;
        p.Nastaveni = &nast;
        p.Prubeh = prubeh;
        for (const auto& [chci, druh] : {std::pair{z.Profil, TDruhObrazku::Profil}, std::pair{z.Mapa, TDruhObrazku::Mapa},
                                         std::pair{z.MapaAProfil, TDruhObrazku::MapaAProfil}}) {
            if (!chci || konec())
                continue;
            const std::string cil = NazevObrazku(z, soubor, druh);
            const TObrazekTrasy o = VykresliObrazek(druh, p, volby);
            std::string chyba;
            // A refused picture keeps the state the drawing returned and has no error text. One
            // that was drawn but not written carries Hotovo and the reason in chyba.
            if (!o.Hotovo())
                v.Nezapsane.push_back({cil, o.Stav, {}});
            else if (const TNazevObrazku n = ::NazevObrazku(cil);
                     !UlozObrazek(n.Cesta, o.Obrazek, n.Format == TFormatObrazku::Jpeg, volby.Kvalita, true, &chyba))
                v.Nezapsane.push_back({cil, TStavObrazku::Hotovo, chyba});
        }
        // Leaving here drops v, so an interrupted file is absent from the report even when some of
        // its pictures were already saved.
        if (konec())
            break;  // this file's pictures are not all written
        if (!v.Nezapsane.empty())
            v.Stav = TPrevodSouboru::TStav::Nezapsano;
        if (prubeh)
            prubeh->setPosition(0);
        vysledky.push_back(std::move(v));
    }
    return vysledky;
}
