/*
 * Converts colours by splitting them into channels and packing these in the other order;
 * 0x000000FF becomes pure red.
 */
#include "platform/Colors.h"

namespace bl {

QColor toQColor(uint32_t c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

uint32_t fromQColor(const QColor& color)
{
    // The colour may be held as HSV or CMYK.
    const QColor rgb = color.toRgb();
    return windowsRgb(rgb.red(), rgb.green(), rgb.blue());
}

QRgb toQRgb(uint32_t c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}

uint32_t fromQRgb(QRgb rgb)
{
    return windowsRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace bl
