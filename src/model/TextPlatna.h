#pragma once
// Fonts and text as the drawing code of the map, the profile and the
// pictures uses them: Windows faces map to their metric-compatible free
// fonts, and text is placed by the top-left corner of its cell as the
// Windows canvas places it.
#include <cstdint>
#include <string>

class QFont;
class QPainter;
class QString;

// A font as the settings keep it and the drawing code takes it: face, size
// in points, colour 0x00BBGGRR. Styl is the drawing code's (bold/italic
// bits) and is not stored.
struct TPismo {
    std::string Nazev = "Calibri";
    int Velikost = 10;
    int Barva = 0;
    int Styl = 0;
    bool operator==(const TPismo&) const = default;
};

// Calibri -> Carlito, Arial -> Liberation Sans, Tahoma -> DejaVu Sans; any
// other face as it is. Sizes are points (held to 1..500).
QString NahradniRodinaPisma(const std::string& nazev);
QFont PismoPodleNazvu(const std::string& nazev, int body, bool tucne = false, bool kurziva = false);

// The painter's font and pen colour 0x00BBGGRR; with `pozadi` the cell is
// filled first. The painter's pen is left as it was.
void VykresliTextVlevoNahore(QPainter& p, int x, int y, const QString& text, uint32_t barva,
                             const uint32_t* pozadi = nullptr);
