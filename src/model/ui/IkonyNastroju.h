#pragma once
// The tool bar's and menus' icons: symbols of the icon font "Material
// Design Icons" (Debian's fonts-materialdesignicons-webfont) in the colour
// of their group, drawn at every size Qt asks for. Without the font the
// icon is empty and a tool button shows its text.
#include <QIcon>
#include <cstdint>

// `znak` is the font's code point, `barva` 0x00BBGGRR.
QIcon IkonaNastroje(char32_t znak, uint32_t barva);
