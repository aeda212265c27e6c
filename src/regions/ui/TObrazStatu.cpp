/*
 * Maps boxes and an outline given in degrees onto a widget, with one linear scale per axis, and
 * keeps the drawing in a pixmap. The setters and a resize only drop that pixmap; the next paint
 * event draws it again, so several changes in a row cost one drawing. Clicks and moves leave as
 * signals in the same widget pixels that Obdelnik returns. The hatched rectangles are widgets of
 * their own that paint themselves and signal the left button.
 */
#include "regions/ui/TObrazStatu.h"

#include "model/Konstanty.h"
#include "model/TBody.h"
#include "platform/Dpi.h"
#include "regions/TStat.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

const QColor BarvaPozadi(0xF4, 0xF1, 0xE6);
const QColor BarvaOblasti(0x9C, 0xC3, 0xE6, 110);
const QColor BarvaOkrajeOblasti(0x3A, 0x6E, 0xA5);
const QColor BarvaHranic(0x50, 0x50, 0x50);

}  // namespace

TObrazStatu::TObrazStatu(QWidget* rodic) : QWidget(rodic)
{
    // Without tracking, Qt reports moves only while a button is held, and Pohyb would stay silent
    // on hovering.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TObrazStatu::NastavRozsah(const TRozsahOblasti& rozsah, QSize velikost96)
{
    rozsah_ = rozsah;
    velikost96_ = velikost96;
    updateGeometry();
    obraz_ = QPixmap();
    update();
}

// The outline is kept as a bare pointer and read at each later redraw, also after a resize, so it
// must live until another call replaces it.
void TObrazStatu::NastavObsah(const TBody* obrys, std::vector<TRozsahOblasti> oblasti)
{
    obrys_ = obrys;
    oblasti_ = std::move(oblasti);
    obraz_ = QPixmap();
    update();
}

QSize TObrazStatu::sizeHint() const
{
    // Multiplied before the integer division: 413 at 120 dpi gives 516, while 120 / 96 first would
    // give 1 and no scaling.
    const int ppi = bl::dpiY(this);
    return {velikost96_.width() * ppi / 96, velikost96_.height() * ppi / 96};
}

// An empty or reversed box gives 0 instead of a division by zero; vykresli then leaves out the
// outline.
double TObrazStatu::MeritkoX() const
{
    const double d = rozsah_.Vychod - rozsah_.Zapad;
    return d > 0 ? width() / d : 0;
}

double TObrazStatu::MeritkoY() const
{
    const double d = rozsah_.Sever - rozsah_.Jih;
    return d > 0 ? height() / d : 0;
}

// Rows grow downwards, so y counts from the north edge. A left edge at 10.4 with width 5.4 becomes
// 10 and 5 and ends at 15, though a neighbour starting at 15.8 is put at 16.
QRect TObrazStatu::Obdelnik(const TRozsahOblasti& r) const
{
    const double sx = MeritkoX();
    const double sy = MeritkoY();
    return {int(std::lround((r.Zapad - rozsah_.Zapad) * sx)), int(std::lround((rozsah_.Sever - r.Sever) * sy)),
            int(std::lround((r.Vychod - r.Zapad) * sx)), int(std::lround((r.Sever - r.Jih) * sy))};
}

void TObrazStatu::resizeEvent(QResizeEvent* e)
{
    obraz_ = QPixmap();
    QWidget::resizeEvent(e);
}

void TObrazStatu::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    // The size test also catches a changed device pixel ratio, which need not come with a resize.
    if (obraz_.isNull() || obraz_.size() != size() * dpr)
        vykresli();
    QPainter p(this);
    p.drawPixmap(0, 0, obraz_);
}

void TObrazStatu::vykresli()
{
    const qreal dpr = devicePixelRatioF();
    obraz_ = QPixmap(size() * dpr);
    obraz_.setDevicePixelRatio(dpr);
    obraz_.fill(BarvaPozadi);
    QPainter p(&obraz_);
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = MeritkoX();
    const double sy = MeritkoY();
    const double k = bl::dpiY(this) / 96.0;

    p.setPen(QPen(BarvaOkrajeOblasti, std::max(1.0, k)));
    p.setBrush(BarvaOblasti);
    for (const TRozsahOblasti& r : oblasti_)
        p.drawRect(QRectF((r.Zapad - rozsah_.Zapad) * sx, (rozsah_.Sever - r.Sever) * sy,
                          (r.Vychod - r.Zapad) * sx, (r.Sever - r.Jih) * sy));

    if (!obrys_ || sx <= 0 || sy <= 0)
        return;
    // The outline is one chain around the world: only the runs of points
    // near the country are drawn, each as one polyline.
    const double okrajX = (rozsah_.Vychod - rozsah_.Zapad) * 0.25;
    const double okrajY = (rozsah_.Sever - rozsah_.Jih) * 0.25;
    // The margin keeps a quarter of the box on each side, so 12 to 20 degrees takes points from 10
    // to 22 and lines run past the picture's edge before they stop. A point with Y equal to
    // NejmensiFloat breaks the line.
    const auto blizko = [&](const TBod& b) {
        return b.X >= rozsah_.Zapad - okrajX && b.X <= rozsah_.Vychod + okrajX && b.Y >= rozsah_.Jih - okrajY &&
               b.Y <= rozsah_.Sever + okrajY && b.Y != NejmensiFloat;
    };
    p.setPen(QPen(BarvaHranic, 1.2 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF usek;
    const auto vykresliUsek = [&] {
        if (usek.size() > 1)
            p.drawPolyline(usek);
        usek.clear();
    };
    for (int i = 0; i < obrys_->Pocet(); ++i) {
        const TBod& b = *obrys_->Bod(i);
        if (!blizko(b)) {
            vykresliUsek();
            continue;
        }
        usek << QPointF((b.X - rozsah_.Zapad) * sx, (rozsah_.Sever - b.Y) * sy);
    }
    // A run that lasts to the end of the chain has no far point after it to draw it.
    vykresliUsek();
}

void TObrazStatu::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Stisk(e->position().toPoint());
    QWidget::mousePressEvent(e);
}

void TObrazStatu::mouseMoveEvent(QMouseEvent* e)
{
    emit Pohyb(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

TObdelnikOblasti::TObdelnikOblasti(const QColor& barva, QWidget* rodic) : QWidget(rodic), barva_(barva)
{
    hide();
}

void TObdelnikOblasti::NastavBarvu(const QColor& srafovani, const QColor& ramecek)
{
    barva_ = srafovani;
    ramecek_ = ramecek.isValid() ? ramecek : QColor(Qt::black);
    update();
}

void TObdelnikOblasti::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int k = std::max(1, bl::dpiY(this) / 96);
    p.fillRect(rect(), QBrush(barva_, Qt::DiagCrossPattern));
    p.setPen(QPen(ramecek_, k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen is centred on its path; without the half-width inset the outer half of the frame would
    // be clipped.
    p.drawRect(QRectF(rect()).adjusted(k / 2.0, k / 2.0, -k / 2.0, -k / 2.0));
}

// The base handler ignores the event, so Qt hands the press on to the parent, and a picture
// underneath emits its own Stisk too.
void TObdelnikOblasti::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Stisk();
    QWidget::mousePressEvent(e);
}

void TObdelnikOblasti::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit Uvolneni();
    QWidget::mouseReleaseEvent(e);
}
