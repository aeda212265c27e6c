/*
 * Builds the bytes of the sample media items in memory and returns them as strings. The photo is
 * painted back to front on a QImage, from sky through ridges, trees and hut to snow, and then
 * encoded as JPEG through a QBuffer. Its shapes come from the random source passed in, so the
 * number and order of draws are part of the result: one draw more or less shifts the later shapes
 * and whatever the caller draws next. Both texts start as UTF-8 and go through the Windows-1250
 * conversion, the rich one piece by piece so that its RTF commands stay unescaped.
 */
#include "Media.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <stdexcept>

#include "platform/Cp1250.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// One ridge line across the picture: a sum of a few sines.
QPolygonF hreben(TNahoda& n, int w, int h, double zaklad, double amplituda)
{
    // Declarators are evaluated left to right, so these six draws have a fixed order, which
    // arguments of a single call would not have.
    const double f1 = n.Realne(1.0, 2.5), f2 = n.Realne(3.0, 6.0), f3 = n.Realne(7.0, 12.0);
    const double p1 = n.Realne(0, 2 * Pi), p2 = n.Realne(0, 2 * Pi), p3 = n.Realne(0, 2 * Pi);
    QPolygonF p;
    // The outline starts and ends in the bottom corners, so filling it paints everything below the
    // ridge.
    p << QPointF(0, h);
    for (int x = 0; x <= w; x += 4) {
        const double t = double(x) / w;
        // The weights 0.55, 0.3 and 0.15 add up to 1, so y stays within `amplituda` of `zaklad`.
        const double y = zaklad - amplituda * (0.55 * std::sin(2 * Pi * f1 * t + p1) +
                                               0.3 * std::sin(2 * Pi * f2 * t + p2) +
                                               0.15 * std::sin(2 * Pi * f3 * t + p3));
        p << QPointF(x, y);
    }
    p << QPointF(w, h);
    return p;
}

// The point (x, y) is the foot of the trunk and v the whole height. The crown starts at 0.18 v,
// just under the trunk's top at 0.2 v, so no gap shows.
void strom(QPainter& p, double x, double y, double v, const QColor& barva)
{
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(x - v * 0.05, y - v * 0.2, v * 0.1, v * 0.2));
    p.setBrush(barva);
    QPolygonF koruna;
    koruna << QPointF(x - v * 0.25, y - v * 0.18) << QPointF(x, y - v) << QPointF(x + v * 0.25, y - v * 0.18);
    p.drawPolygon(koruna);
}

std::string rtfText(const std::string& utf8)
{
    static const char* hex = "0123456789abcdef";
    std::string out;
    // The bytes are read as unsigned: with a signed char the test for 0x80 would fail and the
    // shift could give a negative index. For example "í" is the byte ED and comes out as \'ed.
    for (unsigned char c : bl::cp1250::fromUtf8(utf8)) {
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            out += "\\par\r\n";
        } else if (c >= 0x80) {
            out += "\\'";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

}  // namespace

std::string VytvorFotku(TNahoda& n, bool zima, int w, int h)
{
    QImage obraz(w, h, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Below 0.6 of the height the gradient keeps its last colour. The fill covers the whole
    // picture, which QImage leaves uninitialised.
    QLinearGradient nebe(0, 0, 0, h * 0.6);
    nebe.setColorAt(0, zima ? QColor(150, 160, 175) : QColor(70, 130, 210));
    nebe.setColorAt(1, zima ? QColor(225, 228, 235) : QColor(190, 220, 245));
    p.fillRect(obraz.rect(), nebe);

    // Winter skips these two draws, so the same seed gives other ridges in winter than in summer.
    if (!zima) {
        p.setBrush(QColor(255, 236, 150));
        const double r = h * 0.07;
        // One draw a statement, so that the seed alone fixes the picture.
        const double y = h * n.Realne(0.1, 0.22);
        const double x = n.Realne(0.15, 0.85) * w;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // Three ridges, the far ones paler.
    const QColor barvy[3] = {
        zima ? QColor(200, 205, 215) : QColor(120, 150, 175),
        zima ? QColor(225, 230, 238) : QColor(70, 120, 70),
        zima ? QColor(248, 249, 252) : QColor(110, 165, 70),
    };
    const double zaklady[3] = {0.45, 0.58, 0.75};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(barvy[i]);
        // The amplitude falls with nearness: at a height of 320 the ridges lie around 144, 185.6
        // and 240 and swing by 51.2, 38.4 and 25.6.
        p.drawPolygon(hreben(n, w, h, h * zaklady[i], h * (0.16 - 0.04 * i)));
    }
    // A forest strip and a hut on the nearest slope.
    const QColor jehlici = zima ? QColor(60, 85, 70) : QColor(35, 90, 45);
    for (int i = 0; i < 14; ++i) {
        const double v = h * n.Realne(0.12, 0.22);
        const double y = h * n.Realne(0.78, 0.98);
        const double x = n.Realne(0, 1) * w;
        strom(p, x, y, v, jehlici);
    }
    // cy is the ground line and s the unit for the hut's parts; the roof starts at 0.5 s and
    // overlaps the walls, which reach 0.55 s.
    const double cx = w * n.Realne(0.3, 0.7), cy = h * 0.9, s = h * 0.18;
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(cx - s * 0.6, cy - s * 0.55, s * 1.2, s * 0.55));
    p.setBrush(zima ? QColor(245, 245, 250) : QColor(160, 40, 30));
    QPolygonF strecha;
    strecha << QPointF(cx - s * 0.75, cy - s * 0.5) << QPointF(cx, cy - s * 1.05) << QPointF(cx + s * 0.75, cy - s * 0.5);
    p.drawPolygon(strecha);
    p.setBrush(QColor(250, 220, 120));
    p.drawRect(QRectF(cx - s * 0.35, cy - s * 0.4, s * 0.2, s * 0.18));
    p.drawRect(QRectF(cx + s * 0.15, cy - s * 0.4, s * 0.2, s * 0.18));
    if (zima) {
        p.setBrush(Qt::white);
        for (int i = 0; i < 160; ++i) {
            const double r = n.Realne(0.6, 1.8);
            const double y = n.Realne() * h;
            const double x = n.Realne() * w;
            p.drawEllipse(QPointF(x, y), r, r);
        }
    }
    // Painting has to be finished before the encoder reads the image.
    p.end();

    QByteArray bajty;
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter zapis(&buffer, "jpeg");
    zapis.setQuality(82);
    if (!zapis.write(obraz))
        throw std::runtime_error("JPEG se nepodařilo zapsat: " + zapis.errorString().toStdString());
    // The length is passed explicitly because JPEG data contains zero bytes.
    return std::string(bajty.constData(), size_t(bajty.size()));
}

std::string VytvorProstyText(const std::string& nazevMista)
{
    const std::string text = nazevMista +
                             "\n\nOtevírací doba:\n"
                             "  květen–září: denně 9–20 h\n"
                             "  říjen–duben: pá–ne 10–18 h\n\n"
                             "Teplá kuchyně, čepované pivo, úschovna kol.\n"
                             "Ubytování ve 4 pokojích, celkem 14 lůžek.\n"
                             "Příjezd po žluté značce od rozcestí, posledních 300 m prudké stoupání.\n";
    std::string crlf;
    for (char c : text) {
        // Going byte by byte is fine in UTF-8, where no part of a longer character equals a line
        // feed.
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return bl::cp1250::fromUtf8(crlf);
}

std::string VytvorFormatovanyText(const std::string& nazevMista)
{
    // The colour table opens with an empty entry, so \cf1 is the dark red, \cf2 the blue and \cf0
    // the default. Sizes are in half points: \fs28 is 14 pt.
    std::string r =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\r\n"
        "{\\colortbl ;\\red128\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
        "\\viewkind4\\uc1\\pard\\cf1\\b\\f0\\fs28 ";
    r += rtfText(nazevMista);
    r += "\\cf0\\b0\\fs20\\par\r\n\\par\r\n";
    r += rtfText("Zřícenina gotického hradu ze 13. století na ostrohu nad soutokem dvou potoků. "
                 "Hrad byl opuštěn po třicetileté válce a ");
    // The space after a command ends it and is not shown, so visible spaces must be inside the
    // rtfText pieces.
    r += "\\i ";
    r += rtfText("dnes je volně přístupný");
    r += "\\i0 ";
    r += rtfText(". Z věže je výhled na celé údolí.\n\n");
    r += "\\cf2\\b ";
    r += rtfText("Přístup:");
    r += "\\cf0\\b0 ";
    r += rtfText(" po červené značce z obce, 1,2 km; kolo nechte u rozcestí.\n");
    r += rtfText("Pozor: příkré schody, za mokra kluzké (ďábelsky).\n");
    r += "}\r\n";
    return r;
}
