#pragma once
// What a host tells a map view about its looks: the display options and the
// overlay modes of the GPS layers.
#include <cstdint>

struct TPismo;

// The display options a host copies into the view, in the order the main
// window fills them from section "Mapa" of the settings.
struct TZobrazeniMapy {
    bool PesiZnaceni = true;
    bool CykloZnaceni = true;
    bool PrehledOblasti = false;
    bool ZobrazitMeritko = false;
    bool CyklisteVitani = true;
    bool TuristickeZnamky = true;
    const TPismo* Pismo = nullptr;
    bool PodkladNazvu = true;
    bool CislaTras = true;
    uint32_t BarvaPodkladuNazvu = 0xFFFFFF;
    uint32_t BarvaMista = 0xFF00FF;
    uint32_t BarvaTrasy = 33023;
    int SirkaTrasy = 20;
    uint32_t BarvaStopy = 7445239;
    int SirkaStopy = 15;
    uint32_t BarvaBodu = 0x00FFFF;
    int SirkaBodu = 15;
    bool RezimUprav = false;
    bool ZobrazovatOznaceni = false;
    bool StartTrasy = false;
    bool StartStopy = false;
    int StoupaniCest = 15;
    bool Media = false;
    bool AdresaWebu = false;
    int HustotaCest = 3;
    bool Antialiasing = false;
};

// Overlay modes of the GPS layers (Vykresli).
namespace rezimprekryvu {
constexpr int Nic = 0;
constexpr int Body = 1;           // waypoints only
constexpr int Vse = 2;            // every track, the selected one outlined; waypoints
constexpr int VybranaStopa = 3;   // the selected track only
constexpr int VybranaABody = 4;   // the selected track and the waypoints
}  // namespace rezimprekryvu
