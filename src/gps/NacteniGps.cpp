/*
 * Loads the chosen files one after another into separate TGpx objects, turning each one's outcome
 * into an entry of the result.
 */
#include "gps/NacteniGps.h"

#include "gps/CteniBodu.h"
#include "gps/SkenerZnacek.h"
#include "gps/Soubory.h"

bool JeSouborGps(const std::string& soubor)
{
    // Compares the last four bytes only; shorter names never match.
    const std::string_view s(soubor);
    for (const std::string_view p : {".gpx", ".kml", ".kmz", ".plt"})
        if (s.size() >= p.size() && StejneBezVelikosti(s.substr(s.size() - p.size()), p))
            return true;
    return false;
}

std::vector<TNactenySoubor> NactiSouboryGps(const std::vector<std::string>& soubory, const TVyskovaSluzba* vysky,
                                            const std::atomic<bool>* zruseno)
{
    std::vector<TNactenySoubor> vysledek;
    for (const std::string& soubor : soubory) {
        // Checked between files, so a cancelled run returns the entries made so far.
        if (zruseno && zruseno->load())
            break;
        if (!JeSouborGps(soubor))
            continue;
        TNactenySoubor n;
        n.Soubor = soubor;
        // One file that cannot be read does not stop the others; its reason
        // goes with its entry.
        n.Vysledek = ctenibodu::Chranene([&] {
            // Built apart from the entry and moved in only on success, so a failed or interrupted
            // read leaves Gpx null.
            auto gpx = std::make_unique<TGpx>();
            gpx->Nazev = JmenoSouboru(soubor);
            const TVysledekNacteni v = gpx->NactiSoubor(soubor, vysky);
            if (v)
                n.Gpx = std::move(gpx);
            return v;
        });
        vysledek.push_back(std::move(n));
    }
    return vysledek;
}
