/*
 * Draws the small pictures of the itinerary and of the statistics with a QPainter, scaled to the
 * rectangle they are given. Vykresli checks the index with MaObrazek, then sends it by range to a
 * table row drawn by Znak, a line sample from VzorekCesty, an area pattern or a statistics
 * picture. Znak layers a ground, a glyph of the icon font, a symbol drawn by code and a red
 * stroke. The helpers share one painter and leave their pen, brush and font set in it, so Vykresli
 * saves and restores its state around them.
 */
#include "model/Piktogramy.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "model/Geometrie.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TypyMista.h"

namespace {

// The family name under which the font must be registered: MaPismoIkon looks for exactly this text
// among the installed families, and Glyf asks for the font by it.
constexpr const char* RodinaIkon = "Material Design Icons";

// The sign a pictogram stands on.
enum class Tvar { Kruh, Ctverec, Trojuhelnik, Nic };

// Symbols drawn by code where the icon font has none that reads at 16 px.
enum class Kresba {
    // Each value except Zadna has its case in one of the four functions that Kresli tries in turn.
    // A new value needs a case in one of them, otherwise nothing is drawn for it.
    Zadna, Rozcestnik, Vrchol, Kriz, Hvezda6, Vez, Rozhledna, Obelisk, Jeskyne, Podkova, Snehovka, Komin,
    Razitko, Krizovatka, ZakazKol, Sedlo, Skaly, Propast, Hradiste, Kladivka, Mustek, Padak, Golf, Mlyn,
    Kaple, Pristresek, Jez, Kruhac, Lom, Stola, Kes, Vyhlidka, Tecka, Strom, Vykricnik, Mineralka
};

// One row of the sign tables. Rows are found by position alone, so their order must follow the
// kind numbers. A row left out at the end would still compile and show as a black disc, since
// zeroed fields mean Kruh, colour 0, no glyph and Zadna.
struct TZnak {
    Tvar tvar;
    // Besides filling the ground it colours details that should look cut into a white symbol, such
    // as the pupil of Vyhlidka and, darkened, the mouth of Jeskyne.
    QRgb pozadi;
    char16_t glyf;  // a code point of the icon font, 0: none
    Kresba kresba;
    bool nepristupne = false;  // crossed out in red
    char smer = 0;             // 'N', 'S', 'W', 'E': a pointer of a view
};

// These are 0xRRGGBB, the reverse byte order of the map's 0x00BBGGRR colours, so a value cannot
// pass between the two unchanged. Jidlo, 0xE67E22, is red 230, green 126, blue 34.
constexpr QRgb Jidlo = 0xE67E22, Ubytovani = 0x1F5FAF, Hrad = 0x8B5A2B, Zamek = 0x7B4F9D, Zricenina = 0x7A7A7A,
               Voda = 0x1E88D8, Doprava = 0x1F4E9C, Info = 0x008A5A, Zdravi = 0xC62828, Pamatka = 0xA0304E,
               Priroda = 0x2E8B3A, Vira = 0x6A3A8C, Technika = 0x4F5860, Sport = 0x00897B, Hory = 0x8A5A32,
               Cyklo = 0xD4A000, Sedy = 0x9E9E9E;

// Place kinds 0..96.
const std::array<TZnak, PocetTypuMista> ZnakyMist = {{
    {Tvar::Nic, Sedy, 0, Kresba::Tecka},                    // 0 unknown
    {Tvar::Nic, 0, 0, Kresba::Rozcestnik},                  // 1 signpost
    {Tvar::Kruh, Priroda, 0xF0A5, Kresba::Zadna},           // 2 view
    {Tvar::Ctverec, 0xB03A2E, 0xF2DC, Kresba::Zadna},       // 3 village
    {Tvar::Kruh, Jidlo, 0xF4A6, Kresba::Zadna},             // 4 restaurant
    {Tvar::Kruh, Jidlo, 0xF2A6, Kresba::Zadna},             // 5 pub
    {Tvar::Kruh, Jidlo, 0xF176, Kresba::Zadna},             // 6 snack bar
    {Tvar::Ctverec, Ubytovani, 0xF2E3, Kresba::Zadna},      // 7 hotel
    {Tvar::Ctverec, Ubytovani, 0xF2DE, Kresba::Zadna},      // 8 guest house, cottage
    {Tvar::Ctverec, Ubytovani, 0xF2DC, Kresba::Zadna},      // 9 other lodging
    {Tvar::Ctverec, Priroda, 0xF508, Kresba::Zadna},        // 10 campsite
    {Tvar::Ctverec, Ubytovani, 0xF508, Kresba::Zadna},      // 11 car camp
    {Tvar::Ctverec, Hrad, 0xF11A, Kresba::Zadna},           // 12 castle
    {Tvar::Ctverec, Zamek, 0xF11A, Kresba::Zadna},          // 13 chateau
    {Tvar::Ctverec, Zricenina, 0xF11A, Kresba::Zadna},      // 14 ruin
    {Tvar::Kruh, Voda, 0xF58C, Kresba::Zadna},              // 15 water
    {Tvar::Ctverec, Doprava, 0xF3E3, Kresba::Zadna},        // 16 parking
    {Tvar::Ctverec, Doprava, 0xF52C, Kresba::Zadna},        // 17 railway stop
    {Tvar::Ctverec, Doprava, 0xF0E7, Kresba::Zadna},        // 18 bus stop
    {Tvar::Ctverec, Technika, 0xF618, Kresba::Zadna},       // 19 bridge
    {Tvar::Ctverec, Doprava, 0xF23B, Kresba::Zadna},        // 20 border crossing
    {Tvar::Nic, 0, 0, Kresba::Krizovatka},                  // 21 crossing
    {Tvar::Kruh, Pamatka, 0xF070, Kresba::Zadna},           // 22 monument
    {Tvar::Kruh, Priroda, 0xF32A, Kresba::Zadna},           // 23 natural sight
    {Tvar::Kruh, Voda, 0, Kresba::Mineralka},               // 24 spring
    {Tvar::Kruh, Voda, 0xF4E3, Kresba::Zadna},              // 25 bathing
    {Tvar::Kruh, Voda, 0xF213, Kresba::Zadna},              // 26 landing, ferry
    {Tvar::Ctverec, Info, 0xF2FC, Kresba::Zadna},           // 27 information
    {Tvar::Ctverec, Doprava, 0xF298, Kresba::Zadna},        // 28 petrol station
    {Tvar::Kruh, Hory, 0, Kresba::Jeskyne},                 // 29 cave
    {Tvar::Kruh, Priroda, 0, Kresba::Rozhledna},            // 30 lookout tower
    {Tvar::Ctverec, Priroda, 0xF2DE, Kresba::Zadna},        // 31 gamekeeper's lodge
    {Tvar::Kruh, Technika, 0, Kresba::Mlyn},                // 32 mill
    {Tvar::Ctverec, 0x9C6B3A, 0xF2DE, Kresba::Zadna},       // 33 farmstead
    {Tvar::Kruh, Pamatka, 0, Kresba::Obelisk},              // 34 memorial
    {Tvar::Nic, 0, 0, Kresba::Kriz},                        // 35 cross
    {Tvar::Kruh, Vira, 0, Kresba::Kaple},                   // 36 chapel
    {Tvar::Kruh, Vira, 0xF144, Kresba::Zadna},              // 37 church
    {Tvar::Kruh, Pamatka, 0xF4CE, Kresba::Zadna},           // 38 remarkable place
    {Tvar::Nic, 0, 0, Kresba::Vrchol},                      // 39 summit
    {Tvar::Kruh, Hory, 0, Kresba::Propast},                 // 40 abyss
    {Tvar::Kruh, Hory, 0, Kresba::Skaly},                   // 41 rocks
    {Tvar::Kruh, Priroda, 0, Kresba::Strom},                // 42 memorable tree
    {Tvar::Kruh, Pamatka, 0, Kresba::Vez},                  // 43 tower
    {Tvar::Kruh, Technika, 0xF210, Kresba::Zadna},          // 44 wind rotor
    {Tvar::Ctverec, Pamatka, 0xF146, Kresba::Zadna},        // 45 heritage reserve
    {Tvar::Ctverec, Vira, 0xF144, Kresba::Zadna},           // 46 monastery
    {Tvar::Kruh, Technika, 0xF493, Kresba::Zadna},          // 47 technical monument
    {Tvar::Ctverec, Pamatka, 0xF331, Kresba::Zadna},        // 48 museum
    {Tvar::Ctverec, 0x9C6B3A, 0xF2DC, Kresba::Zadna},       // 49 folk architecture
    {Tvar::Ctverec, Zdravi, 0xF2E0, Kresba::Zadna},         // 50 health care
    {Tvar::Ctverec, Zdravi, 0xF02F, Kresba::Zadna},         // 51 mountain rescue
    {Tvar::Kruh, Vira, 0, Kresba::Hvezda6},                 // 52 Jewish monument
    {Tvar::Kruh, Hrad, 0, Kresba::Hradiste},                // 53 hill fort
    {Tvar::Kruh, Pamatka, 0, Kresba::Kladivka},             // 54 archaeological site
    {Tvar::Ctverec, Priroda, 0, Kresba::Pristresek},        // 55 shelter
    {Tvar::Ctverec, Voda, 0xF606, Kresba::Zadna},           // 56 outdoor pool
    {Tvar::Ctverec, Ubytovani, 0xF606, Kresba::Zadna},      // 57 indoor pool
    {Tvar::Ctverec, Doprava, 0xF01D, Kresba::Zadna},        // 58 airport
    {Tvar::Nic, 0, 0, Kresba::Rozcestnik},                  // 59 cycle signpost (yellow plate)
    {Tvar::Kruh, Cyklo, 0xF5B7, Kresba::Zadna},             // 60 service
    {Tvar::Kruh, Cyklo, 0xF0A3, Kresba::Zadna},             // 61 bike rental
    {Tvar::Nic, 0, 0, Kresba::ZakazKol},                    // 62 no bikes
    {Tvar::Ctverec, Doprava, 0xF4DF, Kresba::Zadna},        // 63 metro
    {Tvar::Ctverec, Technika, 0xF498, Kresba::Zadna},       // 64 fortress, bunker
    {Tvar::Kruh, Technika, 0, Kresba::Kladivka},            // 65 shaft
    {Tvar::Kruh, Technika, 0, Kresba::Stola},               // 66 adit
    {Tvar::Kruh, Priroda, 0xF3E9, Kresba::Zadna},           // 67 zoo
    {Tvar::Kruh, Voda, 0xF24A, Kresba::Zadna},              // 68 spa
    {Tvar::Trojuhelnik, 0xFFD02A, 0, Kresba::Vykricnik},    // 69 danger
    {Tvar::Ctverec, Hrad, 0xF11A, Kresba::Zadna, true},     // 70 inaccessible castle
    {Tvar::Ctverec, Zamek, 0xF11A, Kresba::Zadna, true},    // 71 inaccessible chateau
    {Tvar::Ctverec, Zricenina, 0xF11A, Kresba::Zadna, true},  // 72 ruin without guide
    {Tvar::Ctverec, Vira, 0xF144, Kresba::Zadna, true},     // 73 inaccessible monastery
    {Tvar::Kruh, Vira, 0, Kresba::Hvezda6, true},           // 74 inaccessible Jewish monument
    {Tvar::Kruh, Technika, 0xF241, Kresba::Zadna},          // 75 transformer
    {Tvar::Nic, 0, 0, Kresba::Sedlo},                       // 76 saddle
    {Tvar::Kruh, Priroda, 0, Kresba::Vyhlidka, false, 'N'},  // 77 view north
    {Tvar::Kruh, Priroda, 0, Kresba::Vyhlidka, false, 'S'},  // 78 view south
    {Tvar::Kruh, Priroda, 0, Kresba::Vyhlidka, false, 'W'},  // 79 view west
    {Tvar::Kruh, Priroda, 0, Kresba::Vyhlidka, false, 'E'},  // 80 view east
    {Tvar::Nic, 0, 0, Kresba::Razitko},                     // 81 tourist stamp
    {Tvar::Nic, 0, 0, Kresba::Rozcestnik},                  // 82 cross-country signpost (blue plate)
    {Tvar::Ctverec, 0x2E7D32, 0, Kresba::Kes},              // 83 cache
    {Tvar::Kruh, Voda, 0xF608, Kresba::Zadna},              // 84 water sports
    {Tvar::Kruh, Sport, 0, Kresba::Padak},                  // 85 paragliding
    {Tvar::Kruh, Sport, 0, Kresba::Golf},                   // 86 golf
    {Tvar::Kruh, Sport, 0, Kresba::Podkova},                // 87 riding
    {Tvar::Ctverec, Sport, 0, Kresba::Podkova},             // 88 horse breeding
    {Tvar::Kruh, Voda, 0, Kresba::Jez},                     // 89 weir
    {Tvar::Kruh, Voda, 0xF1AB, Kresba::Zadna},              // 90 mineral spring
    {Tvar::Ctverec, 0x1565C0, 0, Kresba::Snehovka},         // 91 ski resort
    {Tvar::Kruh, Technika, 0, Kresba::Komin},               // 92 chimney
    {Tvar::Kruh, Technika, 0xF43B, Kresba::Zadna},          // 93 transmitter
    {Tvar::Kruh, Hory, 0, Kresba::Lom},                     // 94 quarry
    {Tvar::Kruh, Sport, 0, Kresba::Mustek},                 // 95 ski jump
    {Tvar::Nic, 0, 0, Kresba::Kruhac},                      // 96 roundabout
}};

// Geocache kinds 2..14 (index = kind - 2).
const std::array<TZnak, 13> ZnakyKesi = {{
    {Tvar::Ctverec, 0x2E7D32, 0, Kresba::Kes},          // traditional
    {Tvar::Ctverec, 0xEF8F00, 0, Kresba::Kes},          // multi
    {Tvar::Ctverec, 0x1F4E9C, 0xF2D6, Kresba::Zadna},   // unknown (puzzle)
    {Tvar::Ctverec, 0x1F4E9C, 0xF1EE, Kresba::Zadna},   // letterbox
    {Tvar::Ctverec, 0x3F6FB0, 0xF11C, Kresba::Zadna},   // wherigo
    {Tvar::Ctverec, 0xC62828, 0xF0ED, Kresba::Zadna},   // event
    {Tvar::Ctverec, 0x8E0000, 0xF0ED, Kresba::Zadna},   // mega-event
    {Tvar::Ctverec, 0x2E7D32, 0xF1C0, Kresba::Zadna},   // cache in trash out
    {Tvar::Ctverec, 0x8A5A32, 0xF1E7, Kresba::Zadna},   // earthcache
    {Tvar::Ctverec, 0x6A3A8C, 0xF4CE, Kresba::Zadna},   // GPS adventures
    {Tvar::Ctverec, 0x607080, 0xF2A0, Kresba::Zadna},   // virtual
    {Tvar::Ctverec, 0x607080, 0xF5A0, Kresba::Zadna},   // webcam
    {Tvar::Ctverec, 0x607080, 0xF18B, Kresba::Zadna},   // locationless
}};

// Takes the three channels one by one and so yields an opaque colour, although the top byte of the
// constants, the alpha of a QRgb, is 0.
QColor Rgb(QRgb c)
{
    return QColor(qRed(c), qGreen(c), qBlue(c));
}

const QColor Bila(255, 255, 255);
const QColor Tmava(40, 40, 40);

// Drawing inside a unit square mapped onto r.
struct TKresli {
    // Held by reference: the const methods below still change the caller's painter, and a pen or
    // brush stays in force until the next one is set. Each drawing therefore sets what it needs
    // before its first shape.
    QPainter& p;
    QRectF r;
    // Maps fractions to the rectangle, with y growing downward: in a 16 px square at the origin
    // b(0.5, 0.25) is the point (8, 4).
    QPointF b(double fx, double fy) const { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); }
    // Lengths scale by the width alone, so in a rectangle that is not square the strokes follow
    // its width while the points follow both sides.
    double s(double f) const { return f * r.width(); }
    QRectF o(double x1, double y1, double x2, double y2) const { return QRectF(b(x1, y1), b(x2, y2)); }
    // The floor of 0.8 px keeps thin strokes visible in small pictures: at 16 px a width of 0.04
    // would be 0.64 px and is raised, while 0.07 gives 1.12 px. The round cap is the default, and
    // the dots of the exclamation marks depend on it.
    void pero(const QColor& c, double sirka, Qt::PenCapStyle konec = Qt::RoundCap) const
    {
        p.setPen(QPen(c, std::max(0.8, s(sirka)), Qt::SolidLine, konec, Qt::RoundJoin));
    }
    void bezPera() const { p.setPen(Qt::NoPen); }
    void polygon(std::initializer_list<QPointF> body) const { p.drawPolygon(std::data(body), int(body.size())); }
    void cara(double x1, double y1, double x2, double y2) const { p.drawLine(b(x1, y1), b(x2, y2)); }
};

// Draws the ground first, since everything else lies on it, and leaves its pen and brush set. With
// Tvar::Nic it does not touch the painter.
void Podklad(const TKresli& k, Tvar tvar, const QColor& barva)
{
    switch (tvar) {
    case Tvar::Kruh:
        // A stroke is centred on its outline, so the inset of 0.04 leaves room for half of the
        // 0.07 frame: the outer edge comes to 0.005 and is not cut off at the picture's border.
        k.pero(Bila, 0.07);
        k.p.setBrush(barva);
        k.p.drawEllipse(k.o(0.04, 0.04, 0.96, 0.96));
        break;
    case Tvar::Ctverec:
        k.pero(Bila, 0.07);
        k.p.setBrush(barva);
        k.p.drawRoundedRect(k.o(0.04, 0.04, 0.96, 0.96), k.s(0.18), k.s(0.18));
        break;
    case Tvar::Trojuhelnik:
        k.pero(QColor(200, 20, 20), 0.09);
        k.p.setBrush(barva);
        k.polygon({k.b(0.5, 0.06), k.b(0.96, 0.92), k.b(0.04, 0.92)});
        break;
    case Tvar::Nic: break;
    }
}

// Draws one character of the icon font centred in the rectangle. The code is a single UTF-16 unit,
// so only code points up to 0xFFFF fit. The font and pen stay set afterwards.
void Glyf(const TKresli& k, char16_t kod, double podil, const QColor& barva)
{
    QFont f{QString::fromLatin1(RodinaIkon)};
    // The size follows the height, rounded: 16 px at a share of 0.72 is 11.52 and gives 12. The
    // lower limit of 1 is needed because Qt does not accept a pixel size of 0.
    f.setPixelSize(std::max(1, int(std::lround(k.r.height() * podil))));
    // Hinting would shift the outlines to whole pixels and distort shapes this small.
    f.setHintingPreference(QFont::PreferNoHinting);
    k.p.setFont(f);
    k.p.setPen(barva);
    k.p.drawText(k.r, Qt::AlignCenter, QString(QChar(kod)));
}

// Marks of a way: points, crossings, signposts, roundabouts, a warning. False: not one of them.
bool KresliZnacka(const TKresli& k, Kresba kresba, QRgb pozadi, int druh)
{
    QPainter& p = k.p;
    switch (kresba) {
    case Kresba::Tecka:
        k.pero(Tmava, 0.08);
        p.setBrush(Rgb(pozadi));
        p.drawEllipse(k.o(0.3, 0.3, 0.7, 0.7));
        break;
    case Kresba::Krizovatka:
        k.pero(Tmava, 0.1);
        p.setBrush(Bila);
        p.drawEllipse(k.o(0.28, 0.28, 0.72, 0.72));
        break;
    case Kresba::Rozcestnik: {
        // A post with a pointing plate: white (foot), yellow (cycle), blue (ski).
        const QColor deska = druh == 59 ? QColor(250, 205, 20) : druh == 82 ? QColor(40, 110, 210) : Bila;
        // The post goes first, because the plate drawn after it covers its top between 0.3 and
        // 0.42.
        k.pero(Tmava, 0.07);
        p.setBrush(QColor(120, 80, 40));
        p.drawRect(k.o(0.42, 0.3, 0.58, 0.97));
        p.setBrush(deska);
        k.polygon({k.b(0.04, 0.06), k.b(0.74, 0.06), k.b(0.96, 0.24), k.b(0.74, 0.42), k.b(0.04, 0.42)});
        // The trail stripe of a foot signpost.
        if (druh == 1) {
            // Without removing the pen the stripe would get the dark outline of the plate.
            k.bezPera();
            p.setBrush(QColor(220, 30, 30));
            p.drawRect(k.o(0.14, 0.19, 0.66, 0.29));
        }
        break;
    }
    case Kresba::Kruhac:
        k.pero(Tmava, 0.12);
        p.setBrush(Bila);
        p.drawEllipse(k.o(0.14, 0.14, 0.86, 0.86));
        k.pero(Tmava, 0.08);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(k.o(0.38, 0.38, 0.62, 0.62));
        break;
    case Kresba::Vykricnik:
        k.pero(Tmava, 0.11);
        k.cara(0.5, 0.38, 0.5, 0.62);
        // A line only 0.01 long: the round caps of the pen turn it into a dot as wide as the
        // stroke, 0.11. A flat cap would leave a mere sliver.
        k.cara(0.5, 0.77, 0.5, 0.78);
        break;
    default: return false;
    }
    return true;
}

// The land: summits, saddles, rocks, chasms, caves, adits, quarries, hill forts. False: not one of them.
bool KresliTeren(const TKresli& k, Kresba kresba, QRgb pozadi)
{
    QPainter& p = k.p;
    switch (kresba) {
    case Kresba::Vrchol:
        k.pero(Tmava, 0.07);
        p.setBrush(QColor(150, 95, 50));
        k.polygon({k.b(0.06, 0.88), k.b(0.5, 0.1), k.b(0.94, 0.88)});
        break;
    case Kresba::Sedlo: {
        k.pero(QColor(120, 75, 40), 0.12);
        // drawPath also fills an open path, as if its ends were joined, so the brush has to be off
        // for the curve to stay a line.
        p.setBrush(Qt::NoBrush);
        QPainterPath c;
        c.moveTo(k.b(0.06, 0.3));
        // The control point lies below the square, but the curve goes only halfway toward it: its
        // lowest point is 0.25 * 0.3 + 0.5 * 1.05 + 0.25 * 0.3 = 0.675, where the dot drawn next
        // sits.
        c.quadTo(k.b(0.5, 1.05), k.b(0.94, 0.3));
        p.drawPath(c);
        p.setBrush(QColor(120, 75, 40));
        k.bezPera();
        p.drawEllipse(k.o(0.38, 0.52, 0.62, 0.76));
        break;
    }
    case Kresba::Skaly:
        k.bezPera();
        p.setBrush(Bila);
        k.polygon({k.b(0.14, 0.8), k.b(0.34, 0.3), k.b(0.5, 0.52), k.b(0.62, 0.22), k.b(0.86, 0.8)});
        break;
    case Kresba::Propast:
        k.bezPera();
        p.setBrush(Bila);
        k.polygon({k.b(0.18, 0.24), k.b(0.82, 0.24), k.b(0.5, 0.82)});
        // darker(180) divides the brightness by 1.8, so the strongest channel of Hory, 138, drops
        // to about 77. The inner triangle thus reads as depth in the ground's own hue.
        p.setBrush(Rgb(pozadi).darker(180));
        k.polygon({k.b(0.36, 0.34), k.b(0.64, 0.34), k.b(0.5, 0.62)});
        break;
    case Kresba::Jeskyne: {
        k.bezPera();
        p.setBrush(Bila);
        QPainterPath c;
        c.moveTo(k.b(0.2, 0.78));
        // The controls at 0.15 pull the top of the arch only to about 0.31, as a cubic curve stays
        // inside its control points. The inner mouth below works the same way and peaks at about
        // 0.51.
        c.cubicTo(k.b(0.2, 0.15), k.b(0.8, 0.15), k.b(0.8, 0.78));
        c.closeSubpath();
        p.drawPath(c);
        p.setBrush(Rgb(pozadi).darker(180));
        QPainterPath d;
        d.moveTo(k.b(0.37, 0.78));
        d.cubicTo(k.b(0.37, 0.42), k.b(0.63, 0.42), k.b(0.63, 0.78));
        d.closeSubpath();
        p.drawPath(d);
        break;
    }
    case Kresba::Stola: {
        k.pero(Bila, 0.1, Qt::FlatCap);
        p.setBrush(Qt::NoBrush);
        QPainterPath c;
        c.moveTo(k.b(0.26, 0.8));
        c.lineTo(k.b(0.26, 0.45));
        // Qt counts angles counterclockwise from three o'clock, so 180 with a sweep of -180 runs
        // from the left side over the top to the right. The arc's centre is at 0.45, where the
        // wall ends, so the two meet without a step. A positive sweep would bulge downward.
        c.arcTo(k.o(0.26, 0.21, 0.74, 0.69), 180, -180);
        c.lineTo(k.b(0.74, 0.8));
        p.drawPath(c);
        k.cara(0.26, 0.8, 0.74, 0.8);
        break;
    }
    case Kresba::Lom:
        k.bezPera();
        p.setBrush(Bila);
        // The top edge drops in steps from 0.3 over 0.5 to 0.68, which gives the benches of the
        // pit wall.
        k.polygon({k.b(0.14, 0.3), k.b(0.4, 0.3), k.b(0.4, 0.5), k.b(0.62, 0.5), k.b(0.62, 0.68), k.b(0.86, 0.68),
                   k.b(0.86, 0.8), k.b(0.14, 0.8)});
        break;
    case Kresba::Hradiste:
        k.pero(Bila, 0.09);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(k.o(0.18, 0.3, 0.82, 0.72));
        p.drawEllipse(k.o(0.34, 0.42, 0.66, 0.6));
        break;
    default: return false;
    }
    return true;
}

// Buildings and monuments. False: not one of them.
bool KresliStavba(const TKresli& k, Kresba kresba)
{
    QPainter& p = k.p;
    switch (kresba) {
    case Kresba::Kriz:
        k.pero(Tmava, 0.06);
        p.setBrush(QColor(90, 60, 140));
        // The twelve corners go round the outline in order. Two crossing bars would show the dark
        // outline of one across the other.
        k.polygon({k.b(0.4, 0.04), k.b(0.6, 0.04), k.b(0.6, 0.3), k.b(0.84, 0.3), k.b(0.84, 0.48), k.b(0.6, 0.48),
                   k.b(0.6, 0.96), k.b(0.4, 0.96), k.b(0.4, 0.48), k.b(0.16, 0.48), k.b(0.16, 0.3), k.b(0.4, 0.3)});
        break;
    case Kresba::Kaple:
        k.bezPera();
        p.setBrush(Bila);
        k.polygon({k.b(0.28, 0.82), k.b(0.28, 0.48), k.b(0.5, 0.32), k.b(0.72, 0.48), k.b(0.72, 0.82)});
        // Flat caps end the small cross exactly at its coordinates; round ones would add half the
        // stroke width to every tip and blur it at this size.
        k.pero(Bila, 0.09, Qt::FlatCap);
        k.cara(0.5, 0.12, 0.5, 0.34);
        k.cara(0.41, 0.2, 0.59, 0.2);
        break;
    case Kresba::Hvezda6: {
        k.pero(Bila, 0.08);
        // Both triangles stay unfilled so that the lines of the first remain visible through the
        // second. The second is the first mirrored about the middle, 0.18 to 0.82 and 0.66 to
        // 0.34.
        p.setBrush(Qt::NoBrush);
        k.polygon({k.b(0.5, 0.18), k.b(0.78, 0.66), k.b(0.22, 0.66)});
        k.polygon({k.b(0.5, 0.82), k.b(0.22, 0.34), k.b(0.78, 0.34)});
        break;
    }
    case Kresba::Vez:
        k.bezPera();
        p.setBrush(Bila);
        k.polygon({k.b(0.36, 0.82), k.b(0.4, 0.32), k.b(0.6, 0.32), k.b(0.64, 0.82)});
        // The head reaches down to 0.34 and the shaft up to 0.32. This overlap hides the seam that
        // anti-aliasing would leave between two edges that merely touch.
        k.polygon({k.b(0.32, 0.34), k.b(0.32, 0.2), k.b(0.68, 0.2), k.b(0.68, 0.34)});
        break;
    case Kresba::Rozhledna:
        k.pero(Bila, 0.08);
        k.cara(0.32, 0.84, 0.44, 0.3);
        k.cara(0.68, 0.84, 0.56, 0.3);
        // The rungs come after the legs and widen downward with them, from 0.22 at height 0.46 to
        // 0.28 at height 0.62.
        k.cara(0.36, 0.62, 0.64, 0.62);
        k.cara(0.39, 0.46, 0.61, 0.46);
        k.bezPera();
        p.setBrush(Bila);
        k.polygon({k.b(0.3, 0.3), k.b(0.5, 0.12), k.b(0.7, 0.3)});
        break;
    case Kresba::Obelisk:
        k.bezPera();
        p.setBrush(Bila);
        k.polygon({k.b(0.42, 0.8), k.b(0.45, 0.24), k.b(0.5, 0.14), k.b(0.55, 0.24), k.b(0.58, 0.8)});
        p.drawRect(k.o(0.3, 0.78, 0.7, 0.86));
        break;
    case Kresba::Komin:
        k.bezPera();
        p.setBrush(Bila);
        k.polygon({k.b(0.38, 0.84), k.b(0.44, 0.2), k.b(0.56, 0.2), k.b(0.62, 0.84)});
        p.drawEllipse(k.o(0.56, 0.1, 0.76, 0.26));
        break;
    case Kresba::Mlyn:
        k.pero(Bila, 0.08);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(k.o(0.24, 0.24, 0.76, 0.76));
        // Each line is a whole diameter, so the four steps of 45 degrees cover a half turn and
        // give eight spokes. Their half length 0.26 equals the wheel's radius, so they end on its
        // rim.
        for (int i = 0; i < 4; ++i) {
            const double a = i * 3.141592653589793 / 4;
            k.cara(0.5 - 0.26 * std::cos(a), 0.5 - 0.26 * std::sin(a), 0.5 + 0.26 * std::cos(a),
                   0.5 + 0.26 * std::sin(a));
        }
        break;
    case Kresba::Pristresek:
        k.bezPera();
        p.setBrush(Bila);
        // The outline runs along the upper edge and back along the lower one, which makes the roof
        // a bent band with open space beneath it. The posts start at 0.5, where the band ends.
        k.polygon({k.b(0.1, 0.5), k.b(0.5, 0.16), k.b(0.9, 0.5), k.b(0.78, 0.5), k.b(0.5, 0.3), k.b(0.22, 0.5)});
        p.drawRect(k.o(0.26, 0.5, 0.34, 0.82));
        p.drawRect(k.o(0.66, 0.5, 0.74, 0.82));
        p.drawRect(k.o(0.36, 0.66, 0.64, 0.72));
        break;
    case Kresba::Jez:
        k.pero(Bila, 0.08);
        p.setBrush(Qt::NoBrush);
        k.cara(0.16, 0.36, 0.84, 0.36);
        for (double y : {0.56, 0.74}) {
            QPainterPath v;
            v.moveTo(k.b(0.16, y));
            v.cubicTo(k.b(0.32, y - 0.1), k.b(0.42, y + 0.1), k.b(0.5, y));
            // The control points on both sides of (0.5, y) mirror each other, (0.42, y + 0.1) and
            // (0.58, y - 0.1), so the wave crosses the middle without a kink.
            v.cubicTo(k.b(0.58, y - 0.1), k.b(0.68, y + 0.1), k.b(0.84, y));
            p.drawPath(v);
        }
        break;
    case Kresba::Mustek: {
        k.pero(Bila, 0.1);
        p.setBrush(Qt::NoBrush);
        QPainterPath c;
        c.moveTo(k.b(0.2, 0.2));
        // The curve leaves its start steeply and arrives level, because the control point has the
        // same height, 0.66, as the end: the shape of an inrun with its take-off.
        c.quadTo(k.b(0.42, 0.66), k.b(0.84, 0.66));
        p.drawPath(c);
        k.cara(0.2, 0.84, 0.84, 0.84);
        break;
    }
    default: return false;
    }
    return true;
}

// Signs of what there is to do or to find. False: not one of them.
bool KresliSymbol(const TKresli& k, Kresba kresba, QRgb pozadi, int druh, char smer)
{
    QPainter& p = k.p;
    switch (kresba) {
    case Kresba::Kladivka:
        // Crossed hammers.
        k.pero(Bila, 0.08);
        k.cara(0.25, 0.8, 0.72, 0.33);
        k.cara(0.75, 0.8, 0.28, 0.33);
        // The heads are short thick strokes with flat caps, which makes them rectangles. Each
        // crosses its handle at a right angle near the handle's end: the first has its middle at
        // (0.71, 0.33) and its handle ends at (0.72, 0.33).
        k.pero(Bila, 0.16, Qt::FlatCap);
        k.cara(0.58, 0.2, 0.84, 0.46);
        k.cara(0.42, 0.2, 0.16, 0.46);
        break;
    case Kresba::Podkova: {
        k.pero(Bila, 0.13, Qt::FlatCap);
        p.setBrush(Qt::NoBrush);
        QPainterPath c;
        c.moveTo(k.b(0.3, 0.8));
        c.lineTo(k.b(0.3, 0.5));
        // The arc begins at height 0.46 while the side ends at 0.5; arcTo bridges the gap with a
        // straight piece that continues the side. The negative sweep takes it over the top, so the
        // shoe opens downward.
        c.arcTo(k.o(0.3, 0.26, 0.7, 0.66), 180, -180);
        c.lineTo(k.b(0.7, 0.8));
        p.drawPath(c);
        break;
    }
    case Kresba::Snehovka:
        k.pero(Bila, 0.08);
        // Three diameters 60 degrees apart give the six arms of the flake.
        for (int i = 0; i < 3; ++i) {
            const double a = i * 3.141592653589793 / 3;
            k.cara(0.5 - 0.32 * std::cos(a), 0.5 - 0.32 * std::sin(a), 0.5 + 0.32 * std::cos(a),
                   0.5 + 0.32 * std::sin(a));
        }
        break;
    case Kresba::Razitko:
        k.pero(QColor(180, 30, 30), 0.1);
        p.setBrush(QColor(255, 245, 230));
        p.drawEllipse(k.o(0.1, 0.1, 0.9, 0.9));
        k.pero(QColor(180, 30, 30), 0.07);
        p.drawEllipse(k.o(0.3, 0.3, 0.7, 0.7));
        break;
    case Kresba::ZakazKol: {
        k.pero(QColor(210, 20, 20), 0.13);
        p.setBrush(Bila);
        p.drawEllipse(k.o(0.08, 0.08, 0.92, 0.92));
        QRectF r = k.o(0.2, 0.2, 0.8, 0.8);
        // The inner rectangle bounds the bicycle, so it stays within the ring: in a 16 px picture
        // it is 9.6 px high and the glyph gets size 10.
        Glyf(TKresli{p, r}, 0xF0A3, 1.0, Tmava);
        // Set again because Glyf has left its own dark pen in the painter. The bar comes last so
        // that it crosses the bicycle.
        k.pero(QColor(210, 20, 20), 0.11);
        k.cara(0.22, 0.22, 0.78, 0.78);
        break;
    }
    case Kresba::Padak: {
        k.bezPera();
        p.setBrush(Bila);
        QPainterPath c;
        c.moveTo(k.b(0.12, 0.42));
        c.quadTo(k.b(0.5, 0.02), k.b(0.88, 0.42));
        // The way back bends less than the way out, so the canopy becomes a crescent: at the
        // middle its upper edge is at 0.22 and its lower one at 0.34.
        c.quadTo(k.b(0.5, 0.26), k.b(0.12, 0.42));
        p.drawPath(c);
        k.pero(Bila, 0.05);
        k.cara(0.14, 0.42, 0.5, 0.78);
        k.cara(0.86, 0.42, 0.5, 0.78);
        p.setBrush(Bila);
        p.drawEllipse(k.o(0.44, 0.72, 0.56, 0.86));
        break;
    }
    case Kresba::Golf:
        k.pero(Bila, 0.07, Qt::FlatCap);
        k.cara(0.4, 0.14, 0.4, 0.82);
        k.bezPera();
        p.setBrush(QColor(230, 40, 40));
        k.polygon({k.b(0.42, 0.14), k.b(0.78, 0.26), k.b(0.42, 0.38)});
        p.setBrush(Bila);
        // Drawn after the pole, whose foot at 0.82 ends in the middle of this ellipse.
        p.drawEllipse(k.o(0.22, 0.76, 0.66, 0.88));
        break;
    case Kresba::Kes:
        k.pero(Bila, 0.06);
        // The box is an outline only, so the ground's colour, which tells the cache kinds apart,
        // shows through it.
        p.setBrush(Qt::NoBrush);
        p.drawRect(k.o(0.22, 0.34, 0.78, 0.78));
        k.cara(0.22, 0.34, 0.36, 0.2);
        k.cara(0.78, 0.34, 0.64, 0.2);
        k.cara(0.36, 0.2, 0.64, 0.2);
        k.cara(0.5, 0.34, 0.5, 0.78);
        // The number here is the cache kind, as Vykresli passes i - Kes. The place kind 83 uses
        // the same drawing but arrives as 83 and keeps the single box.
        if (druh == 3)  // multi: a second box
            p.drawRect(k.o(0.6, 0.6, 0.9, 0.9));
        break;
    case Kresba::Strom:
        k.bezPera();
        p.setBrush(Bila);
        p.drawEllipse(k.o(0.2, 0.12, 0.8, 0.62));
        p.drawRect(k.o(0.44, 0.5, 0.56, 0.86));
        break;
    case Kresba::Mineralka: {
        k.bezPera();
        p.setBrush(Bila);
        QPainterPath c;
        c.moveTo(k.b(0.5, 0.14));
        // The two curves run from the tip down the right side and up the left, ending where they
        // began. They share a level tangent at 0.82, so the drop is round at the bottom and
        // pointed at the top.
        c.cubicTo(k.b(0.78, 0.5), k.b(0.74, 0.82), k.b(0.5, 0.82));
        c.cubicTo(k.b(0.26, 0.82), k.b(0.22, 0.5), k.b(0.5, 0.14));
        p.drawPath(c);
        break;
    }
    case Kresba::Vyhlidka: {
        // An eye with the pointer of the view's direction.
        k.bezPera();
        p.setBrush(Bila);
        QPainterPath c;
        c.moveTo(k.b(0.18, 0.5));
        c.quadTo(k.b(0.5, 0.18), k.b(0.82, 0.5));
        c.quadTo(k.b(0.5, 0.82), k.b(0.18, 0.5));
        p.drawPath(c);
        // The ground's colour makes the pupil look like a hole in the white eye.
        p.setBrush(Rgb(pozadi));
        p.drawEllipse(k.o(0.4, 0.4, 0.6, 0.6));
        p.setBrush(QColor(255, 220, 60));
        k.pero(Tmava, 0.04);
        // The tips lie on the edge of the square and so reach past the round ground, which keeps
        // the direction readable. East is the default, so a sign without a direction would also
        // point east.
        switch (smer) {
        case 'N': k.polygon({k.b(0.5, 0.0), k.b(0.66, 0.22), k.b(0.34, 0.22)}); break;
        case 'S': k.polygon({k.b(0.5, 1.0), k.b(0.66, 0.78), k.b(0.34, 0.78)}); break;
        case 'W': k.polygon({k.b(0.0, 0.5), k.b(0.22, 0.34), k.b(0.22, 0.66)}); break;
        default: k.polygon({k.b(1.0, 0.5), k.b(0.78, 0.34), k.b(0.78, 0.66)}); break;
        }
        break;
    }

    default: return false;
    }
    return true;
}

void Kresli(const TKresli& k, Kresba kresba, QRgb pozadi, int druh, char smer)
{
    // Relies on the short circuit of ||: each function returns true once it has drawn, which stops
    // the chain. Zadna is refused by all four and draws nothing, the normal case for signs made of
    // a glyph.
    KresliZnacka(k, kresba, pozadi, druh) || KresliTeren(k, kresba, pozadi) || KresliStavba(k, kresba) ||
        KresliSymbol(k, kresba, pozadi, druh, smer);
}

// Puts one table row together from the bottom up; the order of the steps is the order of the
// layers. druh is the place or cache kind and only selects variants, such as the plate colour of
// signposts.
void Znak(QPainter& p, const QRectF& r, const TZnak& z, int druh)
{
    const TKresli k{p, r};
    Podklad(k, z.tvar, Rgb(z.pozadi));
    if (z.glyf && TPiktogramy::MaPismoIkon())
        Glyf(k, z.glyf, z.tvar == Tvar::Nic ? 1.0 : 0.72, Bila);
    else if (z.glyf) {
        // Without the icon font a plain inner mark keeps the sign readable.
        k.bezPera();
        p.setBrush(Bila);
        p.drawEllipse(k.o(0.36, 0.36, 0.64, 0.64));
    }
    Kresli(k, z.kresba, z.pozadi, druh, z.smer);
    if (z.nepristupne) {
        // The stroke comes last so that neither the glyph nor the symbol covers it.
        k.pero(QColor(230, 20, 20), 0.12);
        k.cara(0.12, 0.88, 0.88, 0.12);
    }
}

// A sample of a path kind or a marking line across the square.
void VzorekCesty(QPainter& p, const QRectF& r, int typ, int znaceniCyklo, int znaceniPesi)
{
    // The caller has anti-aliasing on. It is turned off for the sample only, so that lines of one
    // or two pixels stay crisp, and restore brings it back together with the font and pen.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    TPlatno platno(p, TDruhPlatna::Obrazek);
    // A temporary edge carries the path kind or the marking, so the sample takes its style from
    // the same methods of THrana that describe a real path.
    THrana h;
    // The line styles are scaled relative to a 16 px picture: 16 px gives 1, 32 px gives 2.
    const double f = r.width() / 16;
    const int y = int(r.top() + r.height() / 2);
    const int x1 = int(r.left()), x2 = int(r.right());
    // Any nonzero marking code selects the plate, and the cycle code wins if both are set. With
    // both 0 the path kind is drawn, so a zero marking code must not come this far; MaObrazek
    // refuses it.
    if (znaceniCyklo || znaceniPesi) {
        // A marking plate: the mark's colour in a white frame.
        p.fillRect(r.adjusted(0, r.height() * 0.2, 0, -r.height() * 0.2), Bila);
        const int druh = znaceniCyklo ? 1 : 2;
        const int kod = znaceniCyklo ? znaceniCyklo : znaceniPesi;
        h.NastavZnaceni(druh, kod);
        (druh == 1 ? h.SeznamCyklo : h.SeznamPesi)->Pridej(kod);
        if (h.JeJednosmerna()) {
            // One way has no line of its own: the map writes its mark
            // beside the path's name.
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(std::max(1, int(r.height() * 0.8)));
            f.setBold(true);
            p.setFont(f);
            p.setPen(Tmava);
            p.drawText(r, Qt::AlignCenter, QString::fromStdString(h.Popisek(false)).trimmed());
        } else {
            int faze = 0;
            // The marking takes 0.3 of the height but at least 2 px: 16 px gives int(4.8) = 4,
            // inside a plate that is 9.6 px high.
            h.VykresliZnaceni(platno, druh, x1, y, x2, y, std::max(2, int(r.height() * 0.3)), faze, false, false);
        }
    } else {
        h.TypCesty = typ;
        // A path may be built of up to three strokes laid over each other, such as an edge under a
        // lighter middle, so the passes must run in ascending order. StylCary returns false for a
        // pass that has no stroke.
        for (int pruchod = 1; pruchod <= 3; ++pruchod) {
            int sirka = 0, carkovani = 0;
            uint32_t barva = 0;
            // The legend's styles, scaled to the picture.
            if (!h.StylCary(pruchod, f, 0, sirka, carkovani, barva))
                continue;
            // Starts at 0 for each pass, so every stroke begins its dashes at the left edge,
            // whatever the pass before it left.
            int faze = 0;
            // A dash value of 0 means a solid line. Otherwise the period is one and a half times
            // the value, cut to a whole number: 4 gives 6 and 3 gives 4. Both the width and the
            // period are kept at 1 or more.
            VykresliUsecku(platno, x1, y, x2, y, carkovani ? StylCarkovana : StylPlna, std::max(1, sirka),
                           std::max(1, int(carkovani * 1.5)), faze, barva, false);
        }
    }
    p.restore();
}

// Fill patterns of the areas drawn with a picture: orchard, vineyard, hop
// garden, park and dwarf pine. Each tile repeats seamlessly, on a light
// ground of its own, with marks pale enough that paths over them stay
// readable.
void KresliVzorPlochy(QPainter& p, const QRectF& r, int i)
{
    const TKresli k{p, r};
    const auto podklad = [&](const QColor& c) { p.fillRect(r, c); };
    // Centre and radius are fractions of the tile. A tree must stay clear of the border, including
    // half its outline of 0.06, or the repeated tile would show it cut.
    const auto strom = [&](double x, double y, double polomer, const QColor& okraj, const QColor& vypln) {
        k.pero(okraj, 0.06);
        p.setBrush(vypln);
        p.drawEllipse(k.o(x - polomer, y - polomer, x + polomer, y + polomer));
    };
    switch (i) {
    case 0:  // 160: orchard, trees in rows
        podklad(QColor(232, 243, 212));
        // Two trees on the diagonal give staggered rows: over the tile's border the distance from
        // 0.75 to the next 0.25 is again 0.5.
        strom(0.25, 0.25, 0.13, QColor(96, 160, 72), QColor(200, 230, 170));
        strom(0.75, 0.75, 0.13, QColor(96, 160, 72), QColor(200, 230, 170));
        break;
    case 1:  // 161: vineyard, rows of vines
        podklad(QColor(243, 236, 240));
        k.pero(QColor(150, 110, 160), 0.06);
        // The rows run from border to border, so they join up with those of the tiles above and
        // below.
        k.cara(0.25, 0.0, 0.25, 1.0);
        k.cara(0.75, 0.0, 0.75, 1.0);
        k.bezPera();
        p.setBrush(QColor(150, 100, 165));
        for (auto [x, y] : {std::pair{0.25, 0.25}, {0.75, 0.75}})
            p.drawEllipse(k.o(x - 0.09, y - 0.09, x + 0.09, y + 0.09));
        break;
    case 2:  // 162: hop garden, poles and wires
        podklad(QColor(234, 243, 218));
        k.pero(QColor(150, 180, 110), 0.04);
        k.cara(0.0, 0.25, 1.0, 0.25);
        k.cara(0.0, 0.75, 1.0, 0.75);
        k.bezPera();
        // The poles stand on the wires at 0.25 and 0.75, so both keep an even spacing of half a
        // tile across the borders.
        p.setBrush(QColor(90, 130, 60));
        for (auto [x, y] : {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}})
            p.drawEllipse(k.o(x - 0.06, y - 0.06, x + 0.06, y + 0.06));
        break;
    case 3:  // 163: park, scattered trees on grass
        podklad(QColor(214, 238, 204));
        strom(0.3, 0.3, 0.12, QColor(110, 170, 100), QColor(180, 220, 165));
        strom(0.8, 0.78, 0.09, QColor(110, 170, 100), QColor(180, 220, 165));
        break;
    default:  // 164: dwarf pine, low shrubs
        podklad(QColor(222, 234, 206));
        k.pero(QColor(86, 130, 80), 0.06);
        // Each shrub is a zigzag of three strokes around its centre. The offsets reach at most
        // 0.14 sideways and 0.07 up or down, so both shrubs stay inside the tile.
        for (auto [x, y] : {std::pair{0.25, 0.3}, {0.75, 0.8}}) {
            k.cara(x - 0.14, y + 0.06, x - 0.05, y - 0.07);
            k.cara(x - 0.05, y - 0.07, x + 0.03, y + 0.06);
            k.cara(x + 0.03, y + 0.06, x + 0.13, y - 0.07);
        }
        break;
    }
}

void Statistika(QPainter& p, const QRectF& r, int i)
{
    const TKresli k{p, r};
    // Here the picture's index is the path kind itself, so these entries look the same as the path
    // samples of the itinerary.
    if (i >= 1 && i <= 11) {
        VzorekCesty(p, r, i, 0, 0);
        return;
    }
    // A right-angled wedge that climbs to the right when nahoru holds and falls to the right
    // otherwise. It removes the pen, so a caller that draws on top of it must set one.
    const auto sipka = [&](bool nahoru, const QColor& c) {
        k.bezPera();
        p.setBrush(c);
        if (nahoru)
            k.polygon({k.b(0.08, 0.9), k.b(0.92, 0.9), k.b(0.92, 0.14)});
        else
            k.polygon({k.b(0.08, 0.9), k.b(0.92, 0.9), k.b(0.08, 0.14)});
    };
    switch (i) {
    case 0:  // length: a ruler
        k.pero(Tmava, 0.06);
        p.setBrush(QColor(250, 210, 60));
        p.drawRect(k.o(0.04, 0.3, 0.96, 0.7));
        for (double x : {0.25, 0.5, 0.75})
            k.cara(x, 0.3, x, x == 0.5 ? 0.56 : 0.46);
        break;
    case 12: sipka(true, QColor(200, 60, 40)); break;
    case 13: sipka(false, QColor(40, 130, 200)); break;
    // Both show the same hill and differ in the dot: 14 has a red one on the summit, 15 a blue one
    // at the left foot.
    case 14:
    case 15:
        k.bezPera();
        p.setBrush(QColor(140, 95, 55));
        k.polygon({k.b(0.04, 0.92), k.b(0.5, 0.2), k.b(0.96, 0.92)});
        p.setBrush(i == 14 ? QColor(220, 30, 30) : QColor(30, 110, 220));
        p.drawEllipse(i == 14 ? k.o(0.38, 0.04, 0.62, 0.28) : k.o(0.02, 0.74, 0.26, 0.98));
        break;
    case 16:
        k.pero(Tmava, 0.09);
        k.cara(0.5, 0.1, 0.5, 0.9);
        k.cara(0.3, 0.1, 0.7, 0.1);
        k.cara(0.3, 0.9, 0.7, 0.9);
        break;
    case 17:
    case 18:
        k.pero(i == 17 ? QColor(200, 60, 40) : QColor(40, 130, 200), 0.11);
        p.setBrush(Qt::NoBrush);
        if (i == 17)
            p.drawPolyline(QPolygonF({k.b(0.06, 0.86), k.b(0.36, 0.5), k.b(0.56, 0.66), k.b(0.94, 0.16)}));
        else
            p.drawPolyline(QPolygonF({k.b(0.06, 0.16), k.b(0.36, 0.5), k.b(0.56, 0.34), k.b(0.94, 0.86)}));
        break;
    case 19:
    case 20:
        // The wedges of 12 and 13 in darker colours, with a white exclamation mark on top. The
        // mark's dot is again a very short line widened by round caps.
        sipka(i == 19, i == 19 ? QColor(150, 20, 20) : QColor(20, 60, 150));
        k.pero(Bila, 0.09);
        k.cara(0.5, 0.6, 0.5, 0.76);
        k.cara(0.5, 0.84, 0.5, 0.85);
        break;
    case 21:
        k.pero(Tmava, 0.07);
        p.setBrush(Bila);
        p.drawEllipse(k.o(0.06, 0.06, 0.94, 0.94));
        k.pero(Tmava, 0.08);
        k.cara(0.5, 0.5, 0.5, 0.2);
        k.cara(0.5, 0.5, 0.72, 0.6);
        break;
    default: break;
    }
}

}  // namespace

// The size is held to 4..512 px, so Obrazek never has to create an empty or a huge image.
TPiktogramy::TPiktogramy(int velikost, TSeznamPiktogramu seznam)
    : velikost_(std::clamp(velikost, 4, 512)), seznam_(seznam)
{
}

int TPiktogramy::Pocet() const
{
    return seznam_ == TSeznamPiktogramu::Itinerar ? piktogram::PocetItinerare : piktogram::PocetStatistiky;
}

bool TPiktogramy::MaPismoIkon()
{
    // Looked up once, at the first call, and kept for the rest of the run. The font has to be
    // registered before any sign with a glyph is drawn; after that a late registration would go
    // unnoticed and the signs would keep their plain dots.
    static const bool ma = QFontDatabase::families().contains(QString::fromLatin1(RodinaIkon));
    return ma;
}

// Tells whether an index has a picture. Vykresli asks it before drawing, so an index refused here
// never reaches the tables or the sample functions.
bool TPiktogramy::MaObrazek(int i) const
{
    // Tested first, since the upper limit depends on which of the two lists this object serves.
    if (i < 0 || i >= Pocet())
        return false;
    if (seznam_ == TSeznamPiktogramu::Statistika)
        return true;
    using namespace piktogram;
    if (i == Misto)
        return false;
    // Code 0 of each marking table and path kind 0 show nothing; the indices
    // between the foot markings and the path kinds are not used.
    if (i == ZnaceniCyklo || i == ZnaceniPesi || i == TypCesty)
        return false;
    // Foot codes 1 to 12 have a picture, so ZnaceniPesi + 12 is the last one accepted before the
    // gap.
    if (i >= ZnaceniPesi + 13 && i < TypCesty)
        return false;
    return true;
}

// Draws at the object's own size with (x, y) as the top left corner; the overload with a rectangle
// ignores that size.
void TPiktogramy::Vykresli(QPainter& p, int x, int y, int index) const
{
    Vykresli(p, QRectF(x, y, velikost_, velikost_), index);
}

// The branches compare against the upper end of each range, so they work only while the constants
// of piktogram ascend in this order. What is left of the index after subtracting the start of its
// range is the code or kind: Kes + 3 is cache kind 3, row 1 of ZnakyKesi.
void TPiktogramy::Vykresli(QPainter& p, const QRectF& r, int i) const
{
    // Returns before save, so an index without a picture leaves the painter untouched and the save
    // and restore calls stay paired.
    if (!MaObrazek(i))
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    using namespace piktogram;
    if (seznam_ == TSeznamPiktogramu::Statistika)
        Statistika(p, r, i);
    else if (i < ZnaceniCyklo)
        Znak(p, r, ZnakyMist[size_t(i)], i);
    else if (i < ZnaceniPesi)
        VzorekCesty(p, r, 0, i - ZnaceniCyklo, 0);
    else if (i < TypCesty)
        VzorekCesty(p, r, 0, 0, i - ZnaceniPesi);
    else if (i < Foto)
        VzorekCesty(p, r, i - TypCesty, 0, 0);
    else if (i == Foto)
        Znak(p, r, {Tvar::Ctverec, 0x37474F, 0xF100, Kresba::Zadna}, 0);
    else if (i == Text || i == TextovaMedia)
        Znak(p, r, {Tvar::Ctverec, 0x5D6B7A, 0xF219, Kresba::Zadna}, 0);
    else if (i < VzorPlochy)
        Znak(p, r, ZnakyKesi[size_t(i - Kes - 2)], i - Kes);
    else if (i < Certifikace)
        KresliVzorPlochy(p, r, i - VzorPlochy);
    else  // certification: cyclists welcome
        Znak(p, r, {Tvar::Kruh, 0x00BC00, 0xF0A3, Kresba::Zadna}, 0);
    p.restore();
}

QImage TPiktogramy::Obrazek(int index) const
{
    QImage obr(velikost_, velikost_, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before painting. An index without
    // a picture therefore returns a fully transparent image of the normal size, not a null one.
    obr.fill(Qt::transparent);
    QPainter p(&obr);
    Vykresli(p, 0, 0, index);
    return obr;
}
