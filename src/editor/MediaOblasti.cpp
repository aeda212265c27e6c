#include "editor/MediaOblasti.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <memory>

#include "editor/SkupinaUprav.h"
#include "model/TData.h"
#include "platform/Files.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

namespace mediaoblasti {

namespace {

bool jeVOblasti(const TOblast& oblast, const TData* data)
{
    const auto& p = oblast.Media.Prvky();
    return data && std::find(p.begin(), p.end(), data) != p.end();
}

// Cuts the item's bytes and moves the later offsets down.
void vyjmiBajty(TOblast& oblast, const TData& data)
{
    if (data.VyjmiZProudu(*oblast.ProudMedii))
        oblast.PosunPoziceDat(&data);
}

}  // namespace

TVysledekPripojeni PripojSoubory(TOblast& oblast, const std::vector<std::string>& soubory,
                                 const std::function<TOdpoved(const std::string& nazev)>& nahradit)
{
    TVysledekPripojeni v;
    if (!oblast.ProudMedii)
        return v;
    struct TSoubor {
        std::string cesta, nazev, bajty;
    };
    std::vector<TSoubor> prectene;
    for (const std::string& cesta : soubory) {
        const QString c = QString::fromStdString(cesta);
        bl::FileContent obsah = bl::readFile(c);
        if (!obsah) {
            v.Necitelne.emplace_back(cesta, obsah.error);
            continue;
        }
        prectene.push_back({cesta, QFileInfo(c).fileName().toStdString(), std::move(obsah.bytes)});
    }
    if (prectene.empty())
        return v;

    TSkupinaUprav skupina(oblast);
    bool vse = false;
    for (TSoubor& s : prectene) {
        TData* stary = oblast.Media.NajdiPodleNazvu(s.nazev);
        if (!stary) {
            auto d = std::make_unique<TData>();
            d->PridejBajty(*oblast.ProudMedii, s.bajty, s.cesta, oblast.NoveIdDat());
            oblast.ZapisUpravu(upravy::Vytvoreni(d->UlozDoTextu()));
            oblast.Media.Pridej(d.release());
            ++v.Pridano;
            continue;
        }
        if (!vse) {
            const TOdpoved o = nahradit ? nahradit(s.nazev) : TOdpoved::Ne;
            if (o == TOdpoved::Ne) {
                ++v.Preskoceno;
                continue;
            }
            vse = o == TOdpoved::Vse;
        }
        oblast.ZapisUpravu(upravy::Odstraneni(stary->UlozDoTextu()));
        vyjmiBajty(oblast, *stary);
        // The item keeps its id, name, source path and places.
        const int druh = stary->Druh;
        stary->Druh = druhDat::Zadny;
        stary->PridejBajty(*oblast.ProudMedii, s.bajty, s.cesta, stary->ID);
        if (stary->Druh == druhDat::Zadny)
            stary->Druh = druh;
        oblast.ZapisUpravu(upravy::Vytvoreni(stary->UlozDoTextu()));
        ++v.Nahrazeno;
    }
    skupina.Uzavri();
    if (v.Pridano + v.Nahrazeno > 0)
        oblast.ZmenaGrafu();
    return v;
}

bool OdstranMedium(TOblast& oblast, TData* data)
{
    if (!oblast.ProudMedii || !jeVOblasti(oblast, data))
        return false;
    const std::string zaznam = data->UlozDoTextu();
    TSkupinaUprav skupina(oblast);
    vyjmiBajty(oblast, *data);
    oblast.OdeberDataZUzlu(data, true);
    oblast.Media.Odeber(data);
    oblast.ZapisUpravu(upravy::Odstraneni(zaznam));
    skupina.Uzavri();
    delete data;
    oblast.ZmenaGrafu();
    return true;
}

}  // namespace mediaoblasti
