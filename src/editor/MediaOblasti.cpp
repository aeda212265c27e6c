#include "editor/MediaOblasti.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <memory>

#include "editor/SkupinaUprav.h"
#include "language/TZpravy.h"
#include "model/TData.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "platform/Files.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "regions/ZaznamyUprav.h"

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

// The places whose media list shows the item.
std::vector<TUzel*> mistaDat(const TOblast& oblast, const TData& data)
{
    std::vector<TUzel*> v;
    for (TUzel* u : oblast.Uzly) {
        const auto& p = u->SeznamDat->Prvky();
        if (std::find(p.begin(), p.end(), &data) != p.end())
            v.push_back(u);
    }
    return v;
}

// A place's record as it reads without the item in its list.
std::string zaznamBez(TUzel& u, const TData& data)
{
    std::unique_ptr<TUkazateleNaData> seznam = u.SeznamDat->Kopiruj();
    while (std::find(u.SeznamDat->Prvky().begin(), u.SeznamDat->Prvky().end(), &data) != u.SeznamDat->Prvky().end())
        u.SeznamDat->Odeber(&data);
    std::string zaznam = u.UlozDoTextu();
    u.SeznamDat = std::move(seznam);
    return zaznam;
}

// Before the item goes: each place's list loses it (the lists themselves
// keep the item, which stays the same object).
void zapisMistaBez(TOblast& oblast, const std::vector<TUzel*>& mista, const TData& data)
{
    for (TUzel* u : mista)
        oblast.ZapisUpravu(upravy::Uprava(u->UlozDoTextu(), zaznamBez(*u, data)));
}

// After it came back: each place's list shows it again where it did.
void zapisMistaS(TOblast& oblast, const std::vector<TUzel*>& mista, const TData& data)
{
    for (TUzel* u : mista)
        oblast.ZapisUpravu(upravy::Uprava(zaznamBez(*u, data), u->UlozDoTextu()));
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
        else if (obsah.bytes.empty())
            // An item without bytes is no medium: a region file drops it.
            v.Necitelne.emplace_back(cesta, Zpravy().FMedia.PrazdnySoubor);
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
        // The item keeps its id, name and places; its bytes and source are
        // the new file's. The journal says it as a removal and a creation
        // with the places' lists around them, so that undo and a replay give
        // the places back.
        const std::vector<TUzel*> mista = mistaDat(oblast, *stary);
        zapisMistaBez(oblast, mista, *stary);
        const std::string zaznam = stary->UlozDoTextu();
        oblast.ZapisUpravu(upravy::Odstraneni(zaznam));
        OdlozBajty(oblast, zaznam, *stary);
        vyjmiBajty(oblast, *stary);
        const int druh = stary->Druh;
        stary->Druh = druhDat::Zadny;
        stary->ZdrojovySoubor = s.Cesta;
        stary->PridejBajty(*oblast.ProudMedii, s.Bajty, s.Cesta, stary->ID);
        if (stary->Druh == druhDat::Zadny)
            stary->Druh = druh;
        oblast.ZapisUpravu(upravy::Vytvoreni(stary->UlozDoTextu()));
        zapisMistaS(oblast, mista, *stary);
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
    OdlozBajty(oblast, zaznam, *data);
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
