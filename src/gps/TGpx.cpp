/*
 * Holds the three record lists and picks the reader for a file by its extension. The lists exist
 * from construction on and are replaced, not set to null, so MaZaznamy can ask them at once.
 */
#include "gps/TGpx.h"

#include "gps/SkenerZnacek.h"
#include "gps/Soubory.h"

TGpx::TGpx()
    : Stopy(std::make_unique<TTracks>()),
      Trasy(std::make_unique<TTracks>()),
      Waypointy(std::make_unique<TWpts>())
{
}

TGpx::~TGpx() = default;

void TGpx::VymenSeznamy()
{
    // New lists instead of emptied ones: pointers to the old lists or into them are invalid after
    // this call.
    Stopy = std::make_unique<TTracks>();
    Trasy = std::make_unique<TTracks>();
    Waypointy = std::make_unique<TWpts>();
}

bool TGpx::MaZaznamy() const { return Stopy->Pocet() > 0 || Trasy->Pocet() > 0 || Waypointy->Pocet() > 0; }

TVysledekNacteni TGpx::NactiSoubor(const std::string& soubor, const TVyskovaSluzba* vysky)
{
    const std::string_view s(soubor);
    const auto pripona = [&s](std::string_view p) {
        return s.size() >= p.size() && StejneBezVelikosti(s.substr(s.size() - p.size()), p);
    };
    if (pripona(".gpx"))
        return NactiGpx(soubor, vysky);
    if (pripona(".kml"))
        return NactiKml(soubor, vysky);
    if (pripona(".kmz"))
        return NactiKmz(soubor, vysky);
    if (pripona(".plt"))
        return NactiPlt(soubor, vysky);
    TVysledekNacteni jiny;  // no file of ours
    jiny.Duvod = TDuvodCteni::BezZaznamu;
    return jiny;
}
