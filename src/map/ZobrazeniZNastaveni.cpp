/*
 * Copies the stored settings into a fresh set of display options. PrehledOblasti, RezimUprav and
 * ZobrazovatOznaceni are not touched and keep their defaults.
 */
#include "map/ZobrazeniZNastaveni.h"

#include "settings/TFNast.h"

TZobrazeniMapy ZobrazeniMapyZNastaveni(const TFNast& n)
{
    TZobrazeniMapy z;
    z.PesiZnaceni = n.PesiZnaceniMapa;
    z.CykloZnaceni = n.CykloZnaceniMapa;
    z.ZobrazitMeritko = n.Meritko;
    z.CyklisteVitani = n.CyklisteVitaniMapa;
    z.TuristickeZnamky = n.TuristickeZnamky;
    // Points into n, so the settings object must outlive every use of the returned options.
    z.Pismo = &n.FontMapy;
    z.PodkladNazvu = n.PodkladNazvuMapa;
    z.CislaTras = n.CislaTras;
    // The mask keeps the low 24 bits, dropping whatever the stored integer holds above them.
    z.BarvaPodkladuNazvu = uint32_t(n.BarvaPodkladuNazvuMapa) & 0xFFFFFF;
    z.BarvaMista = uint32_t(n.BarvaMista) & 0xFFFFFF;
    z.BarvaTrasy = uint32_t(n.BarvaTrasy) & 0xFFFFFF;
    z.SirkaTrasy = n.SirkaTrasy;
    z.BarvaStopy = uint32_t(n.BarvaStopy) & 0xFFFFFF;
    z.SirkaStopy = n.SirkaStopy;
    z.BarvaBodu = uint32_t(n.BarvaBodu) & 0xFFFFFF;
    z.SirkaBodu = n.SirkaBodu;
    z.StartTrasy = n.StartTrasy;
    z.StartStopy = n.StartStopy;
    z.StoupaniCest = n.StoupaniCest;
    z.Media = n.MediaMapa;
    z.AdresaWebu = false;
    z.HustotaCest = n.Detail;
    z.Antialiasing = n.Antialiasing;
    return z;
}
