#include "regions/ZaznamyUprav.h"

#include <QString>

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"

std::optional<int> IdZaznamu(std::string_view zaznam)
{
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
    TVektorHran hrany = c.HranyUzlu;
    TUzel::Kopiruj(&z, &c, false, -1);
    c.HranyUzlu = hrany;
}

void PrevezmiData(const TData& z, TData& c)
{
    c.ID = z.ID;
    c.NazevSouboru = z.NazevSouboru;
    c.Poznamka = z.Poznamka;
    c.Druh = z.Druh;
    c.ZdrojovySoubor = z.ZdrojovySoubor;
}

TData* PridejDataZeSouboru(TOblast& oblast, std::string_view zaznam)
{
    auto d = std::make_unique<TData>();
    d->NactiZTextu(zaznam);
    if (d->ZdrojovySoubor.empty() || !bl::isRegularFile(QString::fromStdString(d->ZdrojovySoubor)))
        return nullptr;
    try {
        if (oblast.ProudMedii) {
            d->PridejSoubor(*oblast.ProudMedii, d->ZdrojovySoubor, oblast.NoveIdDat());
        } else {
            auto proud = std::make_unique<TProudMedii>();
            d->PridejSoubor(*proud, d->ZdrojovySoubor, oblast.NoveIdDat());
            oblast.ProudMedii = std::move(proud);
        }
    } catch (const ChybaSouboru&) {
        return nullptr;
    }
    TData* vysledek = d.release();
    oblast.Media.Pridej(vysledek);
    oblast.ZmenaGrafu();
    return vysledek;
}
