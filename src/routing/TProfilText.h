#pragma once
// Text on the profile canvases the way the Windows canvas writes it: placed
// by the top-left corner of its cell, optionally on an opaque cell, level or
// turned by 90 degrees to run upward.
#include <QFont>
#include <QString>
#include <cstdint>
#include <string>

class TPlatno;

namespace profiltext {

// A font by the name the settings and the drawing use; Windows faces map to
// their metric-compatible free fonts. Sizes are points (at least 1).
QFont Pismo(const std::string& nazev, int body, bool tucne = false, bool kurziva = false);

void NastavPismo(TPlatno& platno, const QFont& pismo);
int VyskaTextu(TPlatno& platno);
int SirkaTextu(TPlatno& platno, const QString& text);

// Top-left corner at (x, y); with `pozadi` the cell is filled first.
void Text(TPlatno& platno, int x, int y, const QString& text, uint32_t barva, const uint32_t* pozadi = nullptr);
// Runs upward from (x, y): the cell's top edge lies on column x and the text
// ends at y minus its width.
void TextNahoru(TPlatno& platno, int x, int y, const QString& text, uint32_t barva,
                const uint32_t* pozadi = nullptr);

}  // namespace profiltext
