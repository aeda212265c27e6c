#pragma once
// Route files turned into pictures without opening them in the main
// window: for every file the regions it needs are loaded (kept while the
// next file needs the same ones) with its route, and its profile, map and
// map with profile are saved into one output folder with the picture
// dialog's options.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/VolbyObrazku.h"
#include "regions/TStat.h"

class TFNast;
class TOblast;
class TTrasa;
namespace bl {
class ProgressSink;
}

// What became of one file.
struct TPrevodSouboru {
    enum class TStav {
        Prevedeno,    // every picture saved
        Chybi,        // the file is not there
        ChybiOblast,  // a region it needs is not installed (Oblast names it)
        BezTrasy,     // it could not be read or holds no route (Zpravy says why)
        Nezapsano,    // a picture was refused or could not be saved (Nezapsane)
    };
    std::string Soubor;
    TStav Stav = TStav::Prevedeno;
    std::string Oblast;
    bool NactenaOblast = false;           // its regions were loaded for it
    std::vector<std::string> Zpravy;      // what reading it would have shown
    // A picture not saved: refused (Stav), or not written (Chyba).
    struct TNezapsany {
        std::string Soubor;
        TStavObrazku Stav = TStavObrazku::Hotovo;
        std::string Chyba;
    };
    std::vector<TNezapsany> Nezapsane;
};

struct TZadaniPrevodu {
    std::vector<std::string> Soubory;
    std::string Vystup;  // the output folder (VystupniSlozka)
    bool Profil = false;
    bool Mapa = false;
    bool MapaAProfil = true;
    bool Bmp = false;
};

class THromadnyPrevod {
public:
    THromadnyPrevod();
    THromadnyPrevod(const THromadnyPrevod&) = delete;
    THromadnyPrevod& operator=(const THromadnyPrevod&) = delete;
    ~THromadnyPrevod();

    // The output folder as typed, with its final "/"; none when the text
    // names no existing folder (the pictures would land elsewhere).
    static std::optional<std::string> VystupniSlozka(const std::string& text);
    // The file's picture names in the output folder: "<name> - profil.jpg",
    // " - mapa", " - mapa a profil" (".bmp" for bitmaps).
    static std::string NazevObrazku(const TZadaniPrevodu& z, const std::string& soubor, TDruhObrazku druh);

    // Runs over every file in order. The maps folder's regions are listed
    // again first, so a region installed since the last run is found. Once
    // `zruseno` is set no further file or picture is begun; the files done
    // so far are reported.
    std::vector<TPrevodSouboru> Preved(const TZadaniPrevodu& zadani, const TVolbyObrazku& volby, const TFNast& nast,
                                       bl::ProgressSink* prubeh = nullptr,
                                       const std::atomic<bool>* zruseno = nullptr);

    // The regions of the last file and its route, kept for the next run.
    TStat Stat;
    std::unique_ptr<TOblast> Oblast;
    std::unique_ptr<TTrasa> Trasa;
};
