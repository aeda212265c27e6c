#pragma once
// The host's controls that a map view drives: scroll bars, the scale box,
// the via-point list and the position dot. The map core needs no widgets;
// a window implements these small interfaces over its own controls (the
// main window over QScrollBar, QComboBox, its via-point list and a shape),
// tests over plain objects. Every binding is optional.
#include <cstdint>
#include <string>

class TUzel;

// A scroll bar: an integer range with a position; Min never above Max.
class TPosuvnikMapy {
public:
    virtual ~TPosuvnikMapy() = default;
    virtual int Min() const = 0;
    virtual int Max() const = 0;
    virtual int Pozice() const = 0;
    virtual bool Povoleny() const = 0;
    // Sets both ends at once (min <= max).
    virtual void NastavRozsah(int min, int max) = 0;
    virtual void NastavPozici(int pozice) = 0;
    virtual void Povol(bool povolit) = 0;
};

// The scale box: its edit text shows the current scale ("1:25.000").
class TVolbaMeritka {
public:
    virtual ~TVolbaMeritka() = default;
    virtual void NastavText(const std::string& text) = 0;
};

// The via-point list: how many rows are selected and the place of the
// selected row when exactly one is.
class TSeznamPruchozichMist {
public:
    virtual ~TSeznamPruchozichMist() = default;
    virtual int PocetVybranych() const = 0;
    virtual TUzel* VybraneMisto() const = 0;
};

// The position dot over the map: a small shape the host moves and colours.
class TPuntikMapy {
public:
    virtual ~TPuntikMapy() = default;
    virtual int Sirka() const = 0;
    virtual int Vyska() const = 0;
    // Top-left corner in map pixels.
    virtual void Umisti(int levy, int horni) = 0;
    // Colours 0x00BBGGRR.
    virtual void NastavBarvy(uint32_t stetec, uint32_t pero) = 0;
    virtual void Zobraz(bool zobrazit) = 0;
    virtual void Povol(bool povolit) = 0;
};
