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

TPrecteneSoubory PrectiSoubory(const std::vector<std::string>& soubory, const std::atomic<bool>* zruseno,
                               const std::function<void(int)>& postup)
{
    TPrecteneSoubory v;
    for (size_t i = 0; i < soubory.size(); ++i) {
        if (zruseno && *zruseno)
            break;
        const std::string& cesta = soubory[i];
        const QString c = QString::fromStdString(cesta);
        bl::FileContent obsah = bl::readFile(c);
        if (!obsah)
            v.Necitelne.emplace_back(cesta, obsah.error);
        else
            v.Soubory.push_back({cesta, QFileInfo(c).fileName().toStdString(), std::move(obsah.bytes)});
        if (postup)
            postup(int((i + 1) * 100 / soubory.size()));
    }
    return v;
}

TVysledekPripojeni PripojSoubory(TOblast& oblast, const std::vector<std::string>& soubory,
                                 const std::function<TOdpoved(const std::string& nazev)>& nahradit)
{
    if (!oblast.ProudMedii)
        return {};
    return PripojPrectene(oblast, PrectiSoubory(soubory), nahradit);
}

TVysledekPripojeni PripojPrectene(TOblast& oblast, TPrecteneSoubory prectene,
                                  const std::function<TOdpoved(const std::string& nazev)>& nahradit)
{
    TVysledekPripojeni v;
    v.Necitelne = std::move(prectene.Necitelne);
    if (!oblast.ProudMedii || prectene.Soubory.empty())
        return v;

    TSkupinaUprav skupina(oblast);
    bool vse = false;
    for (TPrecteneSoubory::TSoubor& s : prectene.Soubory) {
        TData* stary = oblast.Media.NajdiPodleNazvu(s.Nazev);
        if (!stary) {
            auto d = std::make_unique<TData>();
            d->PridejBajty(*oblast.ProudMedii, s.Bajty, s.Cesta, oblast.NoveIdDat());
            oblast.ZapisUpravu(upravy::Vytvoreni(d->UlozDoTextu()));
            oblast.Media.Pridej(d.release());
            ++v.Pridano;
            continue;
        }
        if (!vse) {
            const TOdpoved o = nahradit ? nahradit(s.Nazev) : TOdpoved::Ne;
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
        stary->PridejBajty(*oblast.ProudMedii, s.Bajty, s.Cesta, stary->ID);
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
