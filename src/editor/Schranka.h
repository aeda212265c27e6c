#pragma once
// A record pasted from the clipboard: outside input, read into a record of
// its own by the model's record readers before anything of the map changes.
// "UZEL|", "HRANA|" and "ENTITA|" are tried in this order at the very start
// of the text; a text with none of them is not a record at all.
#include <memory>
#include <string>
#include <string_view>

class TEntita;
class THrana;
class TOblast;
class TUzel;

struct TZaznamSchranky {
    enum class TDruh { Zadny, Misto, Cesta, Objekt, Chybny };
    TDruh Druh = TDruh::Zadny;
    // The record read, id -1, owned here until the region takes it. A path
    // is already joined to the places nearest its ends (both list it).
    std::unique_ptr<TUzel> Misto;
    std::unique_ptr<THrana> Cesta;
    std::unique_ptr<TEntita> Objekt;
    std::string Chyba;  // Chybny: why the record could not be read

    TZaznamSchranky();
    ~TZaznamSchranky();
    TZaznamSchranky(TZaznamSchranky&&) noexcept;
    TZaznamSchranky& operator=(TZaznamSchranky&&) noexcept;

    // Takes a joined path out of its places' lists again (before dropping it).
    void OdpojCestu();
};

// Reads the text against the open region (its media for a place's names of
// photos and texts, its places for a path's ends). Never throws.
TZaznamSchranky CtiZaznamSchranky(std::string_view text, TOblast& oblast);
