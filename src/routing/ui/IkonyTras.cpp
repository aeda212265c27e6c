/*
 * Paints small route pictures as vector shapes behind a QIcon. IkonaTrasy checks the index and
 * wraps it in a TKresbaTrasy engine; when a picture is needed, paint maps the 16 x 16 grid onto
 * the target rectangle and nakresli chooses the shape by index.
 */
#include "routing/ui/IkonyTras.h"

#include <QPainter>
#include <QPainterPath>

#include "model/ui/KreslenaIkona.h"

namespace {

// Drawn on a 16 x 16 grid, scaled to whatever size the icon is asked for.
void nakresli(QPainter& p, int index)
{
    p.setRenderHint(QPainter::Antialiasing);
    if (index == ikonatrasy::Trasa) {
        // A route winding between its start and end.
        QPainterPath cesta(QPointF(3, 13));
        cesta.cubicTo(QPointF(3, 6), QPointF(13, 10), QPointF(13, 3));
        p.setPen(QPen(QColor(0xFF, 0x80, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(cesta);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x8A, 0x3A));
        p.drawEllipse(QPointF(3, 13), 2.2, 2.2);
        p.setBrush(QColor(0xC6, 0x28, 0x28));
        p.drawEllipse(QPointF(13, 3), 2.2, 2.2);
        return;
    }
    // The index serves twice here: it is the number of filled bars and, less one, the place of
    // their colour.
    if (index >= 1 && index <= 3) {
        // One, two or three rising bars in green, orange or red.
        static const QColor barvy[] = {QColor(0x2E, 0x9D, 0x3A), QColor(0xF0, 0x8C, 0x00), QColor(0xD0, 0x20, 0x20)};
        for (int i = 0; i < 3; ++i) {
            // Each bar is 4 units taller than the one before and starts 4 higher, so all stand on
            // y = 14.5: the first spans 11 to 14.5, the last 3 to 14.5.
            const QRectF r(1.5 + i * 5, 11 - 4 * i, 3.5, 3.5 + 4 * i);
            p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
            p.setBrush(i < index ? barvy[index - 1] : QColor(Qt::white));
            p.drawRect(r);
        }
        return;
    }
    // A bicycle: road bikes thin and blue, trekking bikes green with a rack,
    // mountain bikes brown with knobbly wheels.
    const int typ = index - ikonatrasy::TypKola;
    // Indices 4..6 arrive here as typ 1..3. The lookup below relies on the range check in
    // IkonaTrasy, as it has none of its own.
    static const QColor barvy[] = {QColor(0x1F, 0x5F, 0xAF), QColor(0x2E, 0x8B, 0x3A), QColor(0x8A, 0x5A, 0x32)};
    const QColor barva = barvy[typ - 1];
    const double kolo = typ == 3 ? 1.8 : 1.1;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(barva, kolo));
    p.drawEllipse(QPointF(4, 11), 3, 3);
    p.drawEllipse(QPointF(12, 11), 3, 3);
    p.setPen(QPen(barva, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath ram(QPointF(4, 11));
    ram.lineTo(7, 6.5);
    ram.lineTo(11, 6.5);
    ram.lineTo(12, 11);
    // moveTo starts a new stroke at a joint already drawn, so one path holds the whole frame
    // without stray connecting lines.
    ram.moveTo(7, 6.5);
    ram.lineTo(8.5, 11);
    ram.lineTo(11, 6.5);
    ram.moveTo(11, 6.5);
    ram.lineTo(10.5, 4.5);
    ram.lineTo(12.5, 4.5);
    ram.moveTo(6.5, 5.3);
    ram.lineTo(8, 5.3);
    p.drawPath(ram);
    if (typ == 2) {
        p.drawLine(QPointF(4, 7.5), QPointF(7, 7.5));  // the rack
        p.drawLine(QPointF(4, 7.5), QPointF(3.2, 10));
    }
}

class TKresbaTrasy : public TKreslenaIkona {
public:
    explicit TKresbaTrasy(int index) : index_(index) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override
    {
        p->save();
        p->translate(r.topLeft());
        // Width and height scale separately, so a rectangle that is not square stretches the
        // picture.
        p->scale(r.width() / 16.0, r.height() / 16.0);
        if (mode == QIcon::Disabled)
            p->setOpacity(0.45);
        nakresli(*p, index_);
        p->restore();
    }
    QIconEngine* clone() const override { return new TKresbaTrasy(index_); }

private:
    int index_;
};

}  // namespace

QIcon IkonaTrasy(int index)
{
    if (index < 0 || index >= ikonatrasy::Pocet)
        return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new TKresbaTrasy(index));
}
