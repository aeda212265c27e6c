#pragma once
// Drawing pieces that the map view and its legend share, so that the legend
// shows every path kind, area and line exactly as the map draws it: a path's
// segment in one pass, an area filled in its style or pattern, the overlay
// of a line subtype, and text placed by its top-left corner, with a halo,
// turned along a line and split into two balanced lines.
#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPolygon>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;
class QPaintDevice;
class TPlatno;
class THrana;
class TEntita;
class TPiktogramy;

// --- paths and objects -----------------------------------------------------------

// One segment of a path in pass 1, 2 or 3 in the pen THrana::StylCary gives
// for display factor f and scale measure g: dashed (the dash 1.5 times the
// period) or solid. False when the path is not drawn in that pass.
bool VykresliUsekCesty(TPlatno& platno, const THrana& hrana, int pruchod, double f, double g, double x1, double y1,
                       double x2, double y2, int& faze, bool vyhlazene);

// An ellipse in the rectangle, outlined and filled from the rectangle's
// corner: Qt's curves come out the same pixels wherever the view stands.
void VykresliElipsu(QPainter& p, const QRect& r);

// The pictogram of an area subtype's fill pattern, or -1 for a subtype
// filled by its style alone.
int VzorPlochy(int druh);

// A brush that tiles the pattern picture `index` of the list at `velikost`
// pixels.
QBrush StetecVzoru(const TPiktogramy& piktogramy, int index, int velikost);
// A brush origin that keeps hatches and pattern tiles of `velikost` pixels
// fixed to the map at the screen point `bod`, held near the picture.
QPoint PocatekVzoru(QPoint bod, int velikost);

// An area: the object's style (TEntita::NastavStyl with background, width
// factor w and display factor z), a pattern brush where the subtype has one
// (or no fill without a pattern), then the polygon; with the canvas its
// one-pixel outline comes from TPlatno::TenkaLomena where it can.
void VykresliPlochu(QPainter& p, const TEntita& entita, uint32_t pozadi, double w, double z, const QBrush* vzor,
                    const QPolygonF& body, TPlatno* platno = nullptr);

// What a line subtype draws over its plain line: style of VykresliUsecku
// and colour; null for a subtype with the plain line alone.
struct TPrekryvLinie {
    int Styl;
    uint32_t Barva;  // 0x00BBGGRR
};
const TPrekryvLinie* PrekryvLinie(int druh);
// The overlay over a polyline of n points, its dash phase starting at 0;
// with `kreslit`, only the segments it accepts are drawn, the pattern
// running on over the others.
void VykresliPrekryvLinie(TPlatno& platno, const TPrekryvLinie& prekryv, const QPointF* body, int n, int sirka,
                          int perioda, bool vyhlazene,
                          const std::function<bool(const QPointF&, const QPointF&)>& kreslit = {});

// --- text ------------------------------------------------------------------------

// The font's points taken at 96 pixels per inch on a device of another
// resolution: on pictures and the screen the display factor has scaled the
// size already. Printer pages keep true points.
void BodyPri96Dpi(QFont& pismo, const QPaintDevice* zarizeni);

// The text with its top-left corner at (x, y) turned by `uhel` (radians,
// clockwise on the screen as the y axis grows downwards) about that corner;
// first four times in the halo colour when one is given.
void VykresliText(QPainter& p, double x, double y, double uhel, const QString& text, uint32_t barva,
                  const uint32_t* halo);

// What the glyphs of a text drawn with its top-left corner at (0, 0) cover:
// its cell (`sirka` wide, a line high) and the ink that reaches past it. A
// text without ink (tabs, zero-width marks) covers its cell.
QRect InkoustTextu(const QFontMetrics& fm, const QString& text, int sirka);

// An angle that would put text upside down (strictly between a quarter and
// three quarters of a turn) turned by half a turn.
bool JeObraceny(double uhel);

// A label in one line, or split at the space that balances its two lines:
// only a text longer than 11 characters whose first space stands after the
// fourth character and before the last three. The narrower line is
// indented to centre it under the wider one.
struct TRozdelenyText {
    QString Radek1, Radek2;
    bool DvaRadky = false;
    int Sirka = 0;    // W
    int Vyska = 0;    // H
    int Odsazeni1 = 0;  // Q
    int Odsazeni2 = 0;  // R
    int Posun2 = 0;     // o2: line 2 below line 1
};
TRozdelenyText RozdelText(const QFontMetrics& fm, const QString& text);

// Where the letters of a map text stand along its outline: the first at the
// outline's start in the direction of the first piece, each next one
// `rozestup` pixels further along the outline, in the direction of the
// piece it falls on. Pieces of no length carry no letter; a spacing of zero
// or less places nothing, as letters would pile up or run backwards.
struct TPismenoNapisu {
    int X, Y;  // the point on the outline
    double Uhel;
};
std::vector<TPismenoNapisu> RozmistiPismena(const std::vector<QLineF>& useky, int pocet, double rozestup);

// The texts of a map view, measured once and drawn from pictures made once:
// a label of the same text, font, angle and colours is the same picture from
// one draw to the next, and blitting it is many times faster than shaping
// and rasterising the text and its halo again. Pictures give the same pixels
// as drawing the text straight; a printer page gets the text itself.
class TTextyMapy {
public:
    // The font's number for this painter's device (fonts are told apart by
    // their description and the device's resolution).
    int Pismo(const QFont& pismo, const QPaintDevice* zarizeni);
    const QFont& Font(int pismo) const { return pisma_[size_t(pismo)].font; }
    const QFontMetrics& Metriky(int pismo) const { return pisma_[size_t(pismo)].metriky; }
    int Sirka(int pismo, const QString& text);
    const TRozdelenyText& Rozdel(int pismo, const QString& text);
    // As VykresliText, in the font `pismo`.
    void Vykresli(QPainter& p, int pismo, double x, double y, double uhel, const QString& text, uint32_t barva,
                  const uint32_t* halo);
    QRect Obdelnik(int pismo, double x, double y, double uhel, const QString& text);
    // The four corners of the text's cell, turned.
    QPolygonF Obrys(int pismo, double x, double y, double uhel, const QString& text);

private:
    struct TPismo {
        QFont font;
        QFontMetrics metriky;
        int dpi;
    };
    struct TKlic {
        int pismo;
        QString text;
        int uhel = 0;
        uint32_t barva = 0;
        int64_t halo = -1;
        bool operator==(const TKlic&) const = default;
    };
    struct THash {
        size_t operator()(const TKlic& k) const;
    };
    struct TObrazek {
        QImage obrazek;
        QPoint posun;  // of the picture's corner from the text's corner
    };
    std::vector<TPismo> pisma_;
    std::unordered_map<std::string, int> indexPisem_;
    std::unordered_map<TKlic, int, THash> sirky_;
    std::unordered_map<TKlic, TRozdelenyText, THash> rozdeleni_;
    std::unordered_map<TKlic, TObrazek, THash> obrazky_;
    size_t bajtu_ = 0;
};
