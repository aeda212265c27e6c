#pragma once
// What reading one navigation or cache file gave. A reader never turns a
// failure into an empty success: either it read something (and may still
// say where the data stopped short), or it says why it read nothing.
#include <string>
#include <string_view>

enum class TDuvodCteni {
    Zadny,       // read to its end
    Soubor,      // the file could not be read; Chyba holds why
    Pamet,       // the data did not fit into the memory left
    Prazdny,     // nothing but blanks in it
    BezZaznamu,  // no track, route or waypoint in it (no cache, for caches)
    Useknuty,    // the data stop before the file's structure ends, at Radek
};

struct TVysledekNacteni {
    bool Nacteno = false;  // something was read and is kept
    TDuvodCteni Duvod = TDuvodCteni::Zadny;
    std::string Chyba;  // Soubor: the file layer's text
    int Radek = 0;      // Useknuty: the line (from 1) where the data end

    explicit operator bool() const { return Nacteno; }
    // Whether the file's bytes were read, whatever they held.
    bool Precteno() const { return Duvod != TDuvodCteni::Soubor && Duvod != TDuvodCteni::Pamet; }

    static TVysledekNacteni ChybaSouboru(std::string chyba);
    // What a reader over the file's bytes ends with: `nacteno` whether it
    // kept anything, `useknuto` whether the file ended inside its root
    // element. Blank bytes count as an empty file.
    static TVysledekNacteni Konec(std::string_view obsah, bool nacteno, bool useknuto);
};

// The system's message about the file (named as given) when something went
// wrong; empty when the file was read to its end. For a cache file (`kese`)
// "nothing in it" speaks of caches.
std::string ZpravaCteni(const std::string& soubor, const TVysledekNacteni& v, bool kese = false);
