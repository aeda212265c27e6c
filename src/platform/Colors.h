#pragma once
// Colours are kept as Windows values 0x00BBGGRR (red in the lowest byte)
// everywhere in settings, files and drawing objects; Qt is only met here.
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace bl {

// The high byte (system colour flags on Windows) is ignored; the result is opaque.
QColor toQColor(uint32_t windowsColor);
uint32_t fromQColor(const QColor& color);

QRgb toQRgb(uint32_t windowsColor);
// Alpha is dropped.
uint32_t fromQRgb(QRgb rgb);

// Channels of a Windows colour, 0..255.
constexpr int redOf(uint32_t c) { return int(c & 0xFFu); }
constexpr int greenOf(uint32_t c) { return int((c >> 8) & 0xFFu); }
constexpr int blueOf(uint32_t c) { return int((c >> 16) & 0xFFu); }
constexpr uint32_t windowsRgb(int r, int g, int b)
{
    return uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16);
}

}  // namespace bl
