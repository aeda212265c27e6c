#pragma once
// The drawing surface of the map, the profile and the charts: a QPainter on a
// widget, a QImage or a QPrinter, used the way the Windows canvas is used by
// the drawing code (single pixels, a pen, move-to and line-to).
#include <QPen>
#include <QPointF>
#include <cmath>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

class QPainter;
class QImage;

// What the canvas draws onto; the drawing code picks sizes and colours by it.
enum class TDruhPlatna { Obrazovka, Obrazek, Tiskarna };

enum class TStylPera { Plna, Carkovana, Teckovana, CarkaTecka, CarkaDveTecky, Zadna };

class TPlatno {
public:
    TPlatno(QPainter& painter, TDruhPlatna druh);
    TPlatno(const TPlatno&) = delete;
    TPlatno& operator=(const TPlatno&) = delete;

    QPainter& Painter() const { return painter_; }
    TDruhPlatna Druh() const { return druh_; }

    // Size of the painter's device in pixels (0 x 0 without an active painter).
    int Sirka() const { return sirka_; }
    int Vyska() const { return vyska_; }
    bool Uvnitr(int x, int y) const { return x >= 0 && y >= 0 && x < sirka_ && y < vyska_; }

    // Pixels, colours 0x00BBGGRR. Reading works on a picture (a transparent
    // pixel reads as if over white); every other device reads white. Writes
    // outside the device are ignored.
    uint32_t Pixel(int x, int y) const;
    void NastavPixel(int x, int y, uint32_t barva);

    // The pen: width 0 or 1 is a one-pixel pen; wider pens have round ends.
    void NastavPero(TStylPera styl, uint32_t barva, int sirka);
    TStylPera StylPera() const { return styl_; }
    uint32_t BarvaPera() const { return barva_; }
    int SirkaPera() const { return sirkaPera_; }

    // Lines from the current position; the end point itself is not drawn by
    // a one-pixel pen. A line to the current position draws a dot of the
    // pen's width. Lines are drawn aliased whatever the painter's hints.
    void PresunNa(int x, int y);
    void CaraNa(int x, int y);
    // Lines through the points in one stroke with the pen (joined as
    // CaraNa joins two lines), ending at the last point. The points must lie
    // near the device (the caller cuts far-off segments).
    void Lomena(const QPoint* body, int pocet);
    QPoint Pozice() const { return pozice_; }

    // Lines of CaraNa in pixels of our own stepping instead of Qt's pen, on
    // a picture of 32-bit pixels drawn without a transform: each pixel is
    // worked out from the whole pixel of the line's first end and the exact
    // rest, so a line moved by whole pixels gives its pixels moved as much
    // wherever the device's edge cuts it (Qt's one-pixel pen steps from the
    // cut, and its wide pen's round ends come out a pixel longer or shorter
    // at another place). A one-pixel line gets the pixels of the same pen;
    // a wide one the pixels whose middles lie within half the width of it,
    // written straight into the picture where Okna() allow (the painter
    // must have no clip but those windows). The map turns it on.
    void NastavPevneKroky(bool ano) { pevneKroky_ = ano; }
    // A one-pixel line through the points (closed: back to the first) in
    // the colour, in those pixels: the pixel of every point and, along each
    // piece, the one it passes at the middle of every column it crosses (of
    // every row, for a steep piece). Coordinates are pixel centres, as
    // Qt's pen takes them. Only what lies in Okna() is worked out. False,
    // with nothing drawn, on another device or under a transform.
    bool TenkaLomena(const QPointF* body, int pocet, bool zavrena, uint32_t barva);

    // The parts of the device a drawing is limited to (none: all of it):
    // helpers that draw many marks skip those that reach none of them.
    void NastavOkna(std::vector<QRect> okna) { okna_ = std::move(okna); }
    const std::vector<QRect>& Okna() const { return okna_; }

    // A pixel position as the Windows canvas takes it: cut toward zero,
    // saturated to the int range; NaN gives 0.
    static int NaPixel(double v);
    // How far beyond the device lines reach the painter uncut: a line whose
    // ends lie within it is drawn from its own ends, so its pixels do not
    // depend on where the device's edge would cut it (a map moved by whole
    // pixels shows the same line a new draw shows). Only far-off ends are
    // cut, which the rasteriser must never meet.
    static constexpr int OkrajOrezu = 1 << 14;

private:
    // The pen of CaraNa and Lomena and the half-pixel offset of wide pens.
    QPen QtPero(double& posun) const;
    // The pixels in a one-pixel pen of the colour.
    void BodyPera(const std::vector<QPoint>& pixely, uint32_t barva);
    // Rows of pixels can go straight into the picture: 32-bit pixels, drawn
    // without a transform, opaque and over what is there.
    bool PrimeRadky() const;

    QPainter& painter_;
    std::vector<QRect> okna_;
    TDruhPlatna druh_;
    const QImage* obrazek_ = nullptr;
    int sirka_ = 0;
    int vyska_ = 0;
    TStylPera styl_ = TStylPera::Plna;
    uint32_t barva_ = 0;
    int sirkaPera_ = 1;
    QPoint pozice_;
    bool pevneKroky_ = false;
};

// A drawing coordinate's pixel (TPlatno::NaPixel): every drawing file
// positions by truncation, never by rounding.
inline int Trunc(double v)
{
    return TPlatno::NaPixel(v);
}

// The pixel that holds a drawing coordinate, rounded down: a picture moved
// by whole pixels moves it by as many, where cutting toward zero would not
// for coordinates left of or above the picture.
inline int PixelKresby(double v)
{
    return v >= 0 ? TPlatno::NaPixel(v) : TPlatno::NaPixel(std::floor(v));
}
