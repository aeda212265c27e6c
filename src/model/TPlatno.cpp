#include "model/TPlatno.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <climits>
#include <cmath>

#include "model/Geometrie.h"
#include "platform/Colors.h"

TPlatno::TPlatno(QPainter& painter, TDruhPlatna druh) : painter_(painter), druh_(druh)
{
    if (QPaintDevice* dev = painter.device()) {
        sirka_ = dev->width();
        vyska_ = dev->height();
        if (dev->devType() == QInternal::Image)
            obrazek_ = static_cast<const QImage*>(dev);
    }
}

int TPlatno::NaPixel(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

uint32_t TPlatno::Pixel(int x, int y) const
{
    if (!obrazek_ || !Uvnitr(x, y))
        return 0x00FFFFFF;
    if (obrazek_->format() == QImage::Format_RGB32) {
        const QRgb c = reinterpret_cast<const QRgb*>(obrazek_->constScanLine(y))[x];
        return bl::windowsRgb(qRed(c), qGreen(c), qBlue(c));
    }
    const QColor c = obrazek_->pixelColor(x, y);
    const int a = c.alpha();
    if (a == 255)
        return bl::fromQColor(c);
    // Over white, as a picture without alpha would show it.
    auto over = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
    return bl::windowsRgb(over(c.red()), over(c.green()), over(c.blue()));
}

void TPlatno::NastavPixel(int x, int y, uint32_t barva)
{
    if (!Uvnitr(x, y))
        return;
    // Antialiased lines set thousands of pixels: straight into a picture of
    // 32-bit pixels when nothing of the painter's state could change the
    // result; fillRect otherwise. (Qt copies a picture being painted deeply,
    // so no copy shares these pixels.)
    auto* obraz = const_cast<QImage*>(obrazek_);
    if (obraz && !painter_.hasClipping() && painter_.opacity() == 1.0 &&
        painter_.worldTransform().isIdentity() &&
        painter_.compositionMode() == QPainter::CompositionMode_SourceOver &&
        (obraz->format() == QImage::Format_RGB32 || obraz->format() == QImage::Format_ARGB32 ||
         obraz->format() == QImage::Format_ARGB32_Premultiplied)) {
        reinterpret_cast<QRgb*>(obraz->scanLine(y))[x] = qRgb(bl::redOf(barva), bl::greenOf(barva), bl::blueOf(barva));
        return;
    }
    painter_.fillRect(QRect(x, y, 1, 1), bl::toQColor(barva));
}

void TPlatno::NastavPero(TStylPera styl, uint32_t barva, int sirka)
{
    styl_ = styl;
    barva_ = barva;
    sirkaPera_ = sirka;
}

void TPlatno::PresunNa(int x, int y)
{
    pozice_ = QPoint(x, y);
}

QPen TPlatno::QtPero(double& posun) const
{
    const int w = std::max(1, sirkaPera_);
    QPen pero(bl::toQColor(barva_));
    pero.setWidth(w);
    // A wide pen is centred on the pixel and has round ends, like the
    // Windows geometric pen; a one-pixel pen leaves out the end point.
    posun = w > 1 ? 0.5 : 0.0;
    pero.setCapStyle(w > 1 ? Qt::RoundCap : Qt::FlatCap);
    pero.setJoinStyle(w > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    if (w == 1) {
        switch (styl_) {
        case TStylPera::Carkovana: pero.setDashPattern({18, 6}); break;
        case TStylPera::Teckovana: pero.setDashPattern({3, 3}); break;
        case TStylPera::CarkaTecka: pero.setDashPattern({9, 6, 3, 6}); break;
        case TStylPera::CarkaDveTecky: pero.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    }
    return pero;
}

void TPlatno::CaraNa(int x, int y)
{
    const QPoint od = pozice_;
    pozice_ = QPoint(x, y);
    if (styl_ == TStylPera::Zadna || sirka_ <= 0 || vyska_ <= 0)
        return;

    double posun = 0;
    const QPen pero = QtPero(posun);
    const int w = pero.width();
    const bool hladke = painter_.testRenderHint(QPainter::Antialiasing);
    const QPen predchozi = painter_.pen();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(pero);
    if (od == pozice_) {
        painter_.drawPoint(QPointF(x + posun, y + posun));
    } else {
        // Far-off ends (deep zoom) must not reach the rasteriser.
        double x1 = od.x(), y1 = od.y(), x2 = x, y2 = y;
        const double okraj = w + 2 + OkrajOrezu;
        if (OrizniUsecku(x1, y1, x2, y2, -okraj, -okraj, sirka_ + okraj, vyska_ + okraj))
            painter_.drawLine(QPointF(x1 + posun, y1 + posun), QPointF(x2 + posun, y2 + posun));
    }
    painter_.setPen(predchozi);
    painter_.setRenderHint(QPainter::Antialiasing, hladke);
}

void TPlatno::Lomena(const QPoint* body, int pocet)
{
    if (pocet <= 0)
        return;
    if (pocet == 1 || styl_ == TStylPera::Zadna || sirka_ <= 0 || vyska_ <= 0) {
        PresunNa(body[0].x(), body[0].y());
        CaraNa(body[pocet - 1].x(), body[pocet - 1].y());
        return;
    }
    double posun = 0;
    const QPen pero = QtPero(posun);
    QPolygonF cara;
    cara.reserve(pocet);
    for (int i = 0; i < pocet; ++i)
        cara.append(QPointF(body[i].x() + posun, body[i].y() + posun));
    const bool hladke = painter_.testRenderHint(QPainter::Antialiasing);
    const QPen predchozi = painter_.pen();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(pero);
    painter_.drawPolyline(cara);
    painter_.setPen(predchozi);
    painter_.setRenderHint(QPainter::Antialiasing, hladke);
    pozice_ = body[pocet - 1];
}
