/*
 * Applies the records of journal lines to a region's places, paths and media. Taking a media item
 * out and bringing it back work as a pair: OdlozBajty stores the bytes in BajtyUprav under the
 * record's text, and PridejDataZpet looks them up by exactly the same text. Both ways of adding
 * media end in pridejData, which takes either kept bytes or the source file.
 */
#include "regions/ZaznamyUprav.h"

#include <QString>

#include "model/TData.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"

std::optional<int> IdZaznamu(std::string_view zaznam)
{
    // The id needs a bar on both sides: "UZEL|12|x" gives 12, "UZEL|12" gives none.
    const size_t zacatek = zaznam.find('|');
    if (zacatek == std::string_view::npos)
        return std::nullopt;
    const size_t konec = zaznam.find('|', zacatek + 1);
    if (konec == std::string_view::npos)
        return std::nullopt;
    try {
        return bl::parseInt(zaznam.substr(zacatek + 1, konec - zacatek - 1));
    } catch (const bl::ConversionError&) {
        return std::nullopt;
    }
}

void OdpojCestu(THrana& cesta)
{
    for (TUzel* u : {cesta.Uzel1, cesta.Uzel2})
        if (u)
            u->OdeberHranu(&cesta);
}

void PrevezmiMisto(TUzel& z, TUzel& c)
{
    // Saved before Kopiruj and put back after it, so c ends with its own paths whatever the copy
    // does to the list.
    TVektorHran hrany = c.HranyUzlu;
    TUzel::Kopiruj(&z, &c, false, -1);
    c.HranyUzlu = hrany;
}

void PrevezmiData(const TData& z, TData& c)
{
    // Pozice and Velikost are left alone because they say where the bytes of c lie in the stream.
    c.ID = z.ID;
    c.NazevSouboru = z.NazevSouboru;
    c.Poznamka = z.Poznamka;
    c.Druh = z.Druh;
    c.ZdrojovySoubor = z.ZdrojovySoubor;
}

namespace {

TData* pridejData(TOblast& oblast, std::string_view zaznam, const std::string* bajty)
{
    auto d = std::make_unique<TData>();
    d->NactiZTextu(zaznam);
    if (!bajty && (d->ZdrojovySoubor.empty() || !bl::isRegularFile(QString::fromStdString(d->ZdrojovySoubor))))
        return nullptr;
    // A region without a media stream gets a local one, handed over only once the bytes are in, so
    // a failed read leaves the region without a stream.
    auto proud = oblast.ProudMedii ? nullptr : std::make_unique<TProudMedii>();
    TProudMedii& cil = oblast.ProudMedii ? *oblast.ProudMedii : *proud;
    try {
        if (bajty) {
            // The record's kind stands; the path only names the bytes.
            const int druh = d->Druh;
            d->PridejBajty(cil, *bajty, d->ZdrojovySoubor, oblast.NoveIdDat());
            d->Druh = druh;
        } else {
            d->PridejSoubor(cil, d->ZdrojovySoubor, oblast.NoveIdDat());
        }
    } catch (const ChybaSouboru&) {
        return nullptr;
    }
    if (proud)
        oblast.ProudMedii = std::move(proud);
    TData* vysledek = d.release();
    oblast.Media.Pridej(vysledek);
    oblast.ZmenaGrafu();
    return vysledek;
}

}  // namespace

TData* PridejDataZeSouboru(TOblast& oblast, std::string_view zaznam) { return pridejData(oblast, zaznam, nullptr); }

TData* PridejDataZpet(TOblast& oblast, std::string_view zaznam)
{
    const auto it = oblast.BajtyUprav.find(std::string(zaznam));
    if (it == oblast.BajtyUprav.end())
        return pridejData(oblast, zaznam, nullptr);
    TData* d = pridejData(oblast, zaznam, &it->second);
    // The kept bytes are given up only when the item is back; after a failure they stay for
    // another try.
    if (d)
        oblast.BajtyUprav.erase(it);
    return d;
}

void OdlozBajty(TOblast& oblast, std::string_view zaznam, const TData& data)
{
    if (!oblast.ProudMedii)
        return;
    if (const auto bajty = oblast.ProudMedii->Usek(data.Pozice, data.Velikost))
        oblast.BajtyUprav.insert_or_assign(std::string(zaznam), std::string(*bajty));
}
