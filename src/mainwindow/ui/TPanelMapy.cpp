/*
 * Keeps the map in a picture between paints, with one painter left open on it and a canvas built
 * over that painter. A new size replaces the picture and the canvas but reuses the painter object;
 * the event handlers, not the resizing itself, then signal the change. Painting first brings the
 * size up to date, then runs a pending redraw, and only then copies the picture to the screen.
 */
#include "mainwindow/ui/TPanelMapy.h"

#include <QPaintEvent>
#include <QPainter>

#include "model/TPlatno.h"
#include "platform/Colors.h"

namespace {
// The map's background while nothing is drawn yet.
constexpr uint32_t BarvaPozadi = 14348271;
// 96 dots per inch.
constexpr int DpmZaklad = 3780;
}  // namespace

TPanelMapy::TPanelMapy(QWidget* rodic) : QWidget(rodic)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

TPanelMapy::~TPanelMapy()
{
    // The canvas was built on the painter and the painter is open on the picture, so they are let
    // go in that order.
    platno_.reset();
    if (painter_)
        painter_->end();
}

QPoint TPanelMapy::NaObraz(const QPointF& bod) const
{
    return QPoint(TPlatno::NaPixel(bod.x() * skala_), TPlatno::NaPixel(bod.y() * skala_));
}

QPointF TPanelMapy::ZObrazu(const QPoint& bod) const { return QPointF(bod) / skala_; }

void TPanelMapy::PozadujPrekresleni()
{
    ceka_ = true;
    update();
}

void TPanelMapy::NastavGumu(const QLine& cara)
{
    if (cara == guma_)
        return;
    guma_ = cara;
    update();
}

bool TPanelMapy::PrizpusobObraz()
{
    skala_ = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    const QSize velikost(std::max(1, int(width() * skala_)), std::max(1, int(height() * skala_)));
    if (!obraz_.isNull() && obraz_.size() == velikost)
        return false;
    platno_.reset();
    if (painter_)
        painter_->end();
    QImage novy(velikost, QImage::Format_RGB32);
    // The map scales its sizes by the monitor itself: the picture is a
    // 96 dpi device, so that fonts are not scaled twice.
    novy.setDotsPerMeterX(DpmZaklad);
    novy.setDotsPerMeterY(DpmZaklad);
    novy.fill(bl::toQColor(BarvaPozadi));
    // The old picture stays where it was until the map is drawn again.
    if (!obraz_.isNull()) {
        QPainter p(&novy);
        p.drawImage(0, 0, obraz_);
    }
    obraz_ = std::move(novy);
    if (!painter_)
        painter_ = std::make_unique<QPainter>();
    painter_->begin(&obraz_);
    platno_ = std::make_unique<TPlatno>(*painter_, TDruhPlatna::Obrazovka);
    return true;
}

void TPanelMapy::resizeEvent(QResizeEvent*)
{
    if (PrizpusobObraz())
        emit ZmenaVelikosti();
}

void TPanelMapy::paintEvent(QPaintEvent* e)
{
    // The device pixel ratio can change without a resize event, for instance on another monitor,
    // so the size is checked here too.
    if (obraz_.isNull() || obraz_.size() != QSize(std::max(1, int(width() * skala_)), std::max(1, int(height() * skala_))))
        if (PrizpusobObraz())
            emit ZmenaVelikosti();
    if (ceka_) {
        // Cleared before the call, so that a request made during the drawing stays for the next
        // paint.
        ceka_ = false;
        if (Prekresli)
            Prekresli();
    }
    QPainter p(this);
    p.drawImage(QRectF(rect()), obraz_, QRectF(obraz_.rect()));
    if (!guma_.isNull()) {
        QPen pero(Qt::black, 2 * skala_);
        // The line inverts the pixels beneath it, so the pen's black is not what shows.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(pero);
        p.drawLine(ZObrazu(guma_.p1()), ZObrazu(guma_.p2()));
    }
    (void)e;
    emit Vykresleno();
}
