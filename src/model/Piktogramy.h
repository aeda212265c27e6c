#pragma once
// The pictograms that lists, the map, the profile, bubbles, the legend and
// printed pages show, drawn by our own code (or taken from the icon font
// "Material Design Icons" of Debian's fonts-materialdesignicons-webfont,
// always on a drawn sign) at any size: sharp on the screen at any scaling
// and as vectors on a printer page. Two image lists under fixed indices:
//
// Itinerary list (167 images): place kind k at k (0..96), cycle marking code
// c at 97 + c, foot marking code c at 110 + c, path kind k at 133 + k, the
// photo and text marks at 145 and 146, geocache kind k (2..14) at 145 + k
// (kind 1 shows place kind 83), the area fill patterns at 160..164, the
// certification mark at 165 and the text-media mark at 166.
//
// Statistics list (22 images): route length 0, path kinds 1..11, climbing
// and descending sections 12 and 13, highest and lowest point 14 and 15,
// height difference 16, total climb and descent 17 and 18, steepest climb
// and descent 19 and 20, riding time 21.
#include <QImage>
#include <QRectF>

class QPainter;

namespace piktogram {
constexpr int Misto = 0;
constexpr int ZnaceniCyklo = 97;
constexpr int ZnaceniPesi = 110;
constexpr int TypCesty = 133;
constexpr int Foto = 145;
constexpr int Text = 146;
constexpr int Kes = 145;  // + geocache kind 2..14
constexpr int KesObecna = 83;
constexpr int VzorPlochy = 160;  // 160..164
constexpr int Certifikace = 165;
constexpr int TextovaMedia = 166;
constexpr int PocetItinerare = 167;
constexpr int PocetStatistiky = 22;
}  // namespace piktogram

enum class TSeznamPiktogramu { Itinerar, Statistika };

class TPiktogramy {
public:
    explicit TPiktogramy(int velikost = 16, TSeznamPiktogramu seznam = TSeznamPiktogramu::Itinerar);

    int Sirka() const { return velikost_; }
    int Vyska() const { return velikost_; }
    TSeznamPiktogramu Seznam() const { return seznam_; }
    int Pocet() const;
    // Index 0 of the itinerary list (an unknown place kind) and the unused
    // indices of the marking blocks are blank.
    bool MaObrazek(int index) const;

    // At the list's size with the top-left corner at (x, y).
    void Vykresli(QPainter& p, int x, int y, int index) const;
    // Fitted into any rectangle.
    void Vykresli(QPainter& p, const QRectF& r, int index) const;
    // A picture of the list's size (transparent where nothing is drawn),
    // for list rows and pattern brushes.
    QImage Obrazek(int index) const;

    // Whether the icon font is installed (without it the signs carry a
    // drawn symbol or a letter).
    static bool MaPismoIkon();

private:
    int velikost_;
    TSeznamPiktogramu seznam_;
};
