/*
 * Shows a finished picture and passes the mouse on to the host. The host hands over the picture
 * and the square's place, both setters ask for a repaint, and the picture itself is never changed
 * by the square. Positions go out in picture pixels, so the host can compare them with what it
 * drew.
 */
#include "editor/ui/TObrazProfilu.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/Dpi.h"

TObrazProfilu::TObrazProfilu(QWidget* rodic) : QWidget(rodic)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TObrazProfilu::NastavObraz(QImage obraz)
{
    // A new size is not applied here: the host draws again after ZmenaVelikosti and hands the
    // picture over.
    obraz_ = std::move(obraz);
    update();
}

void TObrazProfilu::NastavCtverec(bool zobrazit, QPoint bod)
{
    ctverec_ = zobrazit;
    bod_ = bod;
    update();
}

QPoint TObrazProfilu::naObraz(const QPointF& b) const
{
    // Widget point 10 at a ratio of 1.5 is picture pixel 15.
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    return (b * dpr).toPoint();
}

void TObrazProfilu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture may be smaller than the widget or missing, and an opaque widget must fill the
    // rest itself.
    p.fillRect(rect(), palette().window());
    if (!obraz_.isNull())
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(obraz_.size()) / (devicePixelRatioF() > 0 ? devicePixelRatioF() : 1)),
                    obraz_, QRectF(obraz_.rect()));
    if (ctverec_) {
        const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
        const qreal mira = bl::dpiX(this) / 96.0;
        const QPointF b(bod_.x() / dpr, bod_.y() / dpr);
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(b.x() - 5 * mira, b.y() - 5 * mira, 10 * mira, 10 * mira));
    }
}

void TObrazProfilu::resizeEvent(QResizeEvent*) { emit ZmenaVelikosti(); }

void TObrazProfilu::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Stisk(naObraz(e->position()));
}

// Sent with no button held too, since tracking is on.
void TObrazProfilu::mouseMoveEvent(QMouseEvent* e) { emit Pohyb(naObraz(e->position())); }

void TObrazProfilu::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Pusteni(naObraz(e->position()));
}

void TObrazProfilu::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit DvojKlik(naObraz(e->position()));
}
