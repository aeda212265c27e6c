#include "model/TPlatno.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "model/Geometrie.h"
#include "platform/Colors.h"

namespace {

// The pixels of the piece (x1, y1)-(x2, y2) inside the box [xmin, xmax) x
// [ymin, ymax), as Qt's one-pixel pen steps a piece that nothing cuts: in
// 1/64 pixel, along the longer axis from the column (row) of the first end
// up to that of the last one, the position across moving by a fixed step.
// Each pixel follows from the ends alone (positions rounded down, so that a
// piece beyond the left or top edge steps as it would inside), never from
// where the box cuts the piece, and a piece moved by whole pixels gives its
// pixels moved as much. The ends must lie within OkrajOrezu of the device.
void PixelyUsecky(double x1, double y1, double x2, double y2, int xmin, int ymin, int xmax, int ymax,
                  std::vector<QPoint>& pixely)
{
    if (!std::isfinite(x1 + y1 + x2 + y2))
        return;
    long long X1 = (long long)std::floor(x1 * 64), Y1 = (long long)std::floor(y1 * 64);
    long long X2 = (long long)std::floor(x2 * 64), Y2 = (long long)std::floor(y2 * 64);
    const bool strma = std::llabs(X2 - X1) < std::llabs(Y2 - Y1);
    if (strma) {
        std::swap(X1, Y1);
        std::swap(X2, Y2);
        std::swap(xmin, ymin);
        std::swap(xmax, ymax);
    }
    if (X1 > X2) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    if (X1 == X2)
        return;
    const long long krok = ((Y2 - Y1) * 65536) / (X2 - X1);
    const long long c0 = (X1 + 32) >> 6, c1 = (X2 + 32) >> 6;  // columns [c0, c1)
    // Across, in 1/65536 pixel, at the middle of column c0.
    const long long y0 = Y1 * 1024 + ((((c0 << 6) + (krok > 0 ? 32 : 0) - X1) * krok) >> 6);
    long long od = std::max<long long>(c0, xmin), po = std::min<long long>(c1, xmax);
    // Only the columns whose row can lie in the box.
    if (krok != 0) {
        double r0 = c0 + ((double(ymin) - 1) * 65536 - double(y0)) / double(krok);
        double r1 = c0 + ((double(ymax) + 1) * 65536 - double(y0)) / double(krok);
        if (r0 > r1)
            std::swap(r0, r1);
        od = std::max(od, (long long)std::floor(r0) - 1);
        po = std::min(po, (long long)std::ceil(r1) + 2);
    }
    for (long long c = od; c < po; ++c) {
        const long long r = (y0 + (c - c0) * krok) >> 16;
        if (r >= ymin && r < ymax)
            pixely.push_back(strma ? QPoint(int(r), int(c)) : QPoint(int(c), int(r)));
    }
}

// The rows of a line of the width with round ends about the piece (x1, y1)-
// (x2, y2), in pixel indices: radek(y, od, po) for each row with the pixels
// [od, po) whose middles lie in the shape, its sides taken half open as Qt
// fills a pen's outline (top and left in, bottom and right out) and its
// ends strictly inside their circles. Worked out from the whole pixel of the first
// end and the exact rest, so a piece moved by whole pixels gives its rows
// moved as much; only rows [ymin, ymax) are given.
template <class F>
void RadkySirokeCary(double x1, double y1, double x2, double y2, double r, int ymin, int ymax, F&& radek)
{
    const double X = std::floor(x1), Y = std::floor(y1);
    const double ax = x1 - X, ay = y1 - Y, bx = x2 - X, by = y2 - Y;
    const double dx = bx - ax, dy = by - ay, L2 = dx * dx + dy * dy, rL = r * std::sqrt(L2);
    const double j0 = std::max(std::ceil(std::min(ay, by) - r), ymin - Y);
    const double j1 = std::min(std::ceil(std::max(ay, by) + r), ymax - Y);
    // Pixels [od, po) of a row; the round ends take only what lies strictly
    // inside them, as Qt's outline of an end runs inside its circle.
    double od = HUGE_VAL, po = -HUGE_VAL;
    const auto pridej = [&](double a, double b) {
        if (a < b) {
            od = std::min(od, a);
            po = std::max(po, b);
        }
    };
    const auto kotouc = [&](double cx, double cy, double yc) {
        const double t = yc - cy;
        if (std::fabs(t) < r) {
            const double h = std::sqrt(r * r - t * t);
            pridej(std::floor(cx - h) + 1, std::ceil(cx + h));
        }
    };
    for (double j = j0; j < j1; ++j) {
        od = HUGE_VAL;
        po = -HUGE_VAL;
        kotouc(ax, ay, j);
        kotouc(bx, by, j);
        if (L2 > 0) {
            // Along the piece: 0 <= (x - ax) dx + (j - ay) dy <= L2; across
            // it: |(j - ay) dx - (x - ax) dy| <= r L.
            double l = -HUGE_VAL, p = HUGE_VAL;
            const double v = (j - ay) * dy, w = (j - ay) * dx;
            bool je = true;
            if (dx != 0) {
                double a = ax - v / dx, b = ax + (L2 - v) / dx;
                if (a > b)
                    std::swap(a, b);
                l = std::max(l, a);
                p = std::min(p, b);
            } else {
                je = v >= 0 && v <= L2;
            }
            if (dy != 0) {
                double a = ax + (w - rL) / dy, b = ax + (w + rL) / dy;
                if (a > b)
                    std::swap(a, b);
                l = std::max(l, a);
                p = std::min(p, b);
            } else {
                je = je && std::fabs(w) <= rL;
            }
            if (je && l <= p)
                pridej(std::ceil(l), std::ceil(p));
        }
        if (od < po)
            radek(int(Y + j), X + od, X + po);
    }
}

}  // namespace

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

    if (pevneKroky_ && styl_ == TStylPera::Plna && sirkaPera_ <= 1 && obrazek_ &&
        painter_.transform().isIdentity()) {
        static thread_local std::vector<QPoint> pixely;
        pixely.clear();
        if (od == pozice_) {
            if (Uvnitr(x, y))
                pixely.push_back(pozice_);
        } else {
            // The pen leaves the last column (row) out; only far-off ends
            // are cut.
            const double okraj = OkrajOrezu;
            double x1 = od.x(), y1 = od.y(), x2 = x, y2 = y;
            if (OrizniUsecku(x1, y1, x2, y2, -okraj, -okraj, sirka_ + okraj, vyska_ + okraj))
                PixelyUsecky(x1, y1, x2, y2, 0, 0, sirka_, vyska_, pixely);
        }
        BodyPera(pixely, barva_);
        return;
    }
    if (pevneKroky_ && styl_ == TStylPera::Plna && PrimeRadky()) {
        // A wide pen: a line with round ends, its rows straight into the
        // picture, as Qt would fill the pen's outline.
        const double okraj = sirkaPera_ + 2 + OkrajOrezu;
        double x1 = od.x(), y1 = od.y(), x2 = x, y2 = y;
        if (!OrizniUsecku(x1, y1, x2, y2, -okraj, -okraj, sirka_ + okraj, vyska_ + okraj))
            return;
        auto* obraz = const_cast<QImage*>(obrazek_);
        uchar* bity = obraz->bits();
        const qsizetype radek = obraz->bytesPerLine();
        const QRgb c = qRgb(bl::redOf(barva_), bl::greenOf(barva_), bl::blueOf(barva_));
        const QRect cele(0, 0, sirka_, vyska_);
        const auto vyplnRadek = [&](int ry, double od, double po, const QRect& o) {
            const int a = int(std::max<double>(od, o.left())), b = int(std::min<double>(po, o.right() + 1));
            if (ry < o.top() || ry > o.bottom() || a >= b)
                return;
            QRgb* r = reinterpret_cast<QRgb*>(bity + ry * radek);
            std::fill(r + a, r + b, c);
        };
        const double r = sirkaPera_ / 2.0;
        const double levo = std::min(x1, x2) - r, pravo = std::max(x1, x2) + r;
        const double nahore = std::min(y1, y2) - r, dole = std::max(y1, y2) + r;
        const auto okno = [&](const QRect& o) {
            // Most windows lie off the line: that is told before anything
            // is worked out for them.
            if (pravo < o.left() || levo > o.right() + 1 || dole < o.top() || nahore > o.bottom() + 1)
                return;
            const QRect k = o & cele;
            if (k.isEmpty() || pravo < k.left() || levo > k.right() + 1 || dole < k.top() || nahore > k.bottom() + 1)
                return;
            // Only the rows where the part of the piece over the window's
            // columns (and a pen's width and a pixel to spare) lies: a long
            // piece across a narrow strip leaves the others out.
            double horni = std::min(y1, y2), dolni = std::max(y1, y2);
            if (x1 != x2) {
                double t0 = (k.left() - r - 2 - x1) / (x2 - x1), t1 = (k.right() + r + 3 - x1) / (x2 - x1);
                if (t0 > t1)
                    std::swap(t0, t1);
                t0 = std::max(t0, 0.0);
                t1 = std::min(t1, 1.0);
                if (t0 > t1)
                    return;
                const double ya = y1 + t0 * (y2 - y1), yb = y1 + t1 * (y2 - y1);
                horni = std::min(ya, yb);
                dolni = std::max(ya, yb);
            }
            const int od = int(std::max<double>(k.top(), std::floor(horni - r - 2)));
            const int po = int(std::min<double>(k.bottom() + 1, std::ceil(dolni + r + 3)));
            if (od < po)
                RadkySirokeCary(x1, y1, x2, y2, r, od, po,
                                [&](int ry, double od, double po) { vyplnRadek(ry, od, po, k); });
        };
        if (okna_.empty())
            okno(cele);
        for (const QRect& o : okna_)
            okno(o);
        return;
    }
    double posun = 0;
    const QPen pero = QtPero(posun);
    const int w = pero.width();
    const bool hladke = painter_.testRenderHint(QPainter::Antialiasing);
    const QPen predchozi = painter_.pen();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(pero);
    // Qt outlines a wide pen where the line lies, and its round ends come
    // out a pixel longer or shorter at another place; drawn from its own
    // start, a line moved by whole pixels gives its pixels moved as much.
    const QTransform puvodni = painter_.worldTransform();
    const double ox = od.x(), oy = od.y();
    painter_.translate(ox, oy);
    if (od == pozice_) {
        painter_.drawPoint(QPointF(posun, posun));
    } else {
        // Far-off ends (deep zoom) must not reach the rasteriser.
        double x1 = od.x(), y1 = od.y(), x2 = x, y2 = y;
        const double okraj = w + 2 + OkrajOrezu;
        if (OrizniUsecku(x1, y1, x2, y2, -okraj, -okraj, sirka_ + okraj, vyska_ + okraj))
            painter_.drawLine(QPointF(x1 - ox + posun, y1 - oy + posun), QPointF(x2 - ox + posun, y2 - oy + posun));
    }
    painter_.setWorldTransform(puvodni);
    painter_.setPen(predchozi);
    painter_.setRenderHint(QPainter::Antialiasing, hladke);
}

bool TPlatno::PrimeRadky() const
{
    if (!obrazek_ || !painter_.transform().isIdentity() || painter_.opacity() != 1.0 ||
        painter_.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QImage::Format f = obrazek_->format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

bool TPlatno::TenkaLomena(const QPointF* body, int pocet, bool zavrena, uint32_t barva)
{
    if (!obrazek_ || !painter_.transform().isIdentity())
        return false;
    static thread_local std::vector<QPoint> pixely;
    pixely.clear();
    const QRect cele(0, 0, sirka_, vyska_);
    // The box of the points (a pixel to spare), to pass over the windows
    // the line cannot reach.
    double levo = HUGE_VAL, pravo = -HUGE_VAL, nahore = HUGE_VAL, dole = -HUGE_VAL;
    for (int i = 0; i < pocet; ++i) {
        levo = std::min(levo, body[i].x());
        pravo = std::max(pravo, body[i].x());
        nahore = std::min(nahore, body[i].y());
        dole = std::max(dole, body[i].y());
    }
    const auto okno = [&](const QRect& o) {
        if (!okna_.empty() &&
            (pravo < o.left() - 2 || levo > o.right() + 2 || dole < o.top() - 2 || nahore > o.bottom() + 2))
            return;
        const QRect r = o & cele;
        if (r.isEmpty())
            return;
        const int xmin = r.left(), ymin = r.top(), xmax = r.right() + 1, ymax = r.bottom() + 1;
        // The pixel of each point joins its pieces where they turn.
        for (int i = 0; i < pocet; ++i) {
            const double x = std::floor(body[i].x() + 0.5), y = std::floor(body[i].y() + 0.5);
            if (x >= xmin && x < xmax && y >= ymin && y < ymax)
                pixely.emplace_back(int(x), int(y));
        }
        // Only far-off ends are cut, at the device's margin.
        const double okraj = OkrajOrezu;
        const auto usek = [&](int i, int j) {
            double x1 = body[i].x(), y1 = body[i].y(), x2 = body[j].x(), y2 = body[j].y();
            // Pieces that cannot reach the window cost nothing more.
            if (std::max(x1, x2) < xmin - 1 || std::min(x1, x2) > xmax || std::max(y1, y2) < ymin - 1 ||
                std::min(y1, y2) > ymax)
                return;
            if (OrizniUsecku(x1, y1, x2, y2, -okraj, -okraj, sirka_ + okraj, vyska_ + okraj))
                PixelyUsecky(x1, y1, x2, y2, xmin, ymin, xmax, ymax, pixely);
        };
        for (int i = 1; i < pocet; ++i)
            usek(i - 1, i);
        if (zavrena && pocet > 2)
            usek(pocet - 1, 0);
    };
    if (okna_.empty())
        okno(cele);
    for (const QRect& o : okna_)
        okno(o);
    BodyPera(pixely, barva);
    return true;
}

void TPlatno::BodyPera(const std::vector<QPoint>& pixely, uint32_t barva)
{
    if (pixely.empty())
        return;
    const bool hladke = painter_.testRenderHint(QPainter::Antialiasing);
    const QPen predchozi = painter_.pen();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(QPen(bl::toQColor(barva), 1));
    painter_.drawPoints(pixely.data(), int(pixely.size()));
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
