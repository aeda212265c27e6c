#pragma once
// What the picture dialog draws and how: the sizes, scales, enlargements,
// placement and statistics look of its pages, plain values kept in the
// saved window state (section "FExportObr"). The dialog's preview and the
// batch conversion of route files both draw through VykresliObrazek.
#include <array>
#include <cstdint>
#include <string>

#include "export/ObrazkyTrasy.h"

class TFNast;
class TOblast;
class TStat;
class TTrack;
class TTrasa;
struct TTabulka;
namespace bl {
class IniStore;
class ProgressSink;
}

// The pictures, in the order of the dialog's pages.
enum class TDruhObrazku { Profil = 0, Mapa = 1, MapaAProfil = 2, Statistika = 3, Rychlost = 4 };

// 1 : N of the map scale items 1..12; 0 for item 0 ("auto") and others.
double MeritkoMapy(int polozka);
inline constexpr int PocetMeritekMapy = 13;
inline constexpr int PocetMeritekProfilu = 10;

struct TVolbyObrazku {
    // Sizes in pixels; 0 stands for an empty field, which draws nothing.
    int SirkaProfilu = 600;
    int VyskaProfilu = 200;
    int MeritkoProfiluX = 0;
    int MeritkoProfiluY = 0;
    int SirkaMapy = 600;
    int VyskaMapy = 600;
    int OkrajMapy = 15;  // 10..300
    int MeritkoMapy = 0;
    int Kvalita = 80;      // JPEG, 1..100
    int FormatIndex = 1;   // the save dialog's filter: 1 JPEG, 2 BMP
    int SirkaMapyProfilu = 600;
    int VyskaMapyProfilu = 600;
    int TloustkaMapyProfilu = 200;
    TPolohaProfilu Poloha = TPolohaProfilu::Nahore;
    int RozsireniMapy = 100;     // per cent, 100..300
    int RozsireniProfilu = 100;
    std::string AdresarUlozeni;
    int SirkaStatistiky = 600;
    int VyskaRadkuStatistiky = 20;  // 10..100
    std::string FontStatistiky = "Arial";
    int VelikostPismaStatistiky = 10;
    std::uint32_t BarvaPismaStatistiky = 0;
    std::uint32_t BarvaPodkladuStatistiky = 0xFFFFFF;
    // Not kept between runs.
    int SirkaRychlostnihoProfilu = 600;
    int VyskaRychlostnihoProfilu = 200;

    // The enlargements held to 100..300 %.
    double ZvetseniMapy() const;
    double ZvetseniProfilu() const;

    // "Stranka" is the dialog's: it reads and writes it itself.
    void Nacti(const bl::IniStore& ini);
    void Uloz(bl::IniStore& ini) const;
};

// What a picture is drawn of; all borrowed.
struct TPodkladyObrazku {
    const TTrasa* Trasa = nullptr;
    const TTrasa* RychlostniTrasa = nullptr;  // the speed profile's (of a recorded track)
    TOblast* Oblast = nullptr;
    TStat* Stat = nullptr;
    const TTrack* Stopa = nullptr;            // a recorded track: the map shows it, the profile its curve
    const TTabulka* Statistika = nullptr;
    const TFNast* Nastaveni = nullptr;
    bl::ProgressSink* Prubeh = nullptr;
};

TObrazekTrasy VykresliObrazek(TDruhObrazku druh, const TPodkladyObrazku& podklady, const TVolbyObrazku& volby);
