/*
 * Keeps a map drawn in a picture and lets the mouse, the wheel and the scroll bars move it.
 * Priprav makes the map, and navaz ties it to the picture through one painter and one canvas.
 * Vykresli redraws the picture, while a paint event only copies it to the widget and adds the
 * marker or the drag square. A left press starts at most one kind of drag, moves advance it and
 * the release ends it. Without a map the mouse, wheel and scroll handlers do nothing.
 */
#include "editor/ui/TNahledMapy.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

#include "editor/PravidlaCesty.h"
#include "map/TMapa.h"
#include "map/ZobrazeniMapy.h"
#include "map/ui/PosuvnikMapyQt.h"
#include "model/Piktogramy.h"
#include "model/TBody.h"
#include "model/TPlatno.h"
#include "platform/Colors.h"
#include "platform/Dpi.h"
#include "platform/Numbers.h"

namespace {

// The map's background while nothing is drawn yet.
constexpr uint32_t BarvaPozadi = 14348271;
// 96 dots per inch: the map scales by its display factor itself.
constexpr int DpmZaklad = 3780;

// Six decimals, halves away from zero: 14.12345678 becomes 14123456.78, then 14123457, then
// 14.123457.
double na6(double v) { return double(bl::roundHalfAway(v * 1e6)) / 1e6; }

}  // namespace

TNahledMapy::TNahledMapy(QWidget* rodic) : QWidget(rodic)
{
    // The picture covers the whole widget at each paint, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

TNahledMapy::~TNahledMapy()
{
    // Users go before what they use: the map was given the canvas, the canvas draws with the
    // painter, and the painter must leave the picture before the picture is destroyed.
    mapa_.reset();
    platno_.reset();
    if (painter_)
        painter_->end();
}

void TNahledMapy::Priprav(TOblast* oblast, TStat* stat, QScrollBar* vodorovny, QScrollBar* svisly,
                          bl::ProgressSink* prubeh)
{
    oblast_ = oblast;
    stat_ = stat;
    prubeh_ = prubeh;
    QScrollBar* listy[2] = {vodorovny, svisly};
    for (int i = 0; i < 2; ++i) {
        // Only a changed bar is wired again; connecting the same bar at each call would run
        // zPosuvniku several times for one scroll.
        if (listy_[i] != listy[i]) {
            if (listy_[i])
                listy_[i]->disconnect(this);
            listy_[i] = listy[i];
            posuvniky_[i] = listy[i] ? std::make_unique<TPosuvnikQt>(listy[i]) : nullptr;
            if (listy[i]) {
                // The view moves when a scroll ends, not at every step of it.
                listy[i]->setTracking(false);
                connect(listy[i], &QScrollBar::valueChanged, this, &TNahledMapy::zPosuvniku);
            }
        }
    }
    const int ikona = bl::smallIconPx(bl::dpiX(this));
    // The pictograms outlive the view and are made again only when the icon size of this screen
    // differs.
    if (!piktogramy_ || piktogramy_->Sirka() != ikona)
        piktogramy_ = std::make_unique<TPiktogramy>(ikona, TSeznamPiktogramu::Itinerar);
    mapa_ = std::make_unique<TMapa>();
    zvyraznene_ = nullptr;
    // The new map gets its region, canvas and size here, so this comes before the view is set and
    // the bars follow it.
    navaz();
    mapa_->ZobrazCelouOblast();
    mapa_->NastavPosuvniky();
}

void TNahledMapy::Uvolni()
{
    // The picture, the bars and the pictograms stay for the next Priprav; until then a paint shows
    // the last picture.
    mapa_.reset();
    oblast_ = nullptr;
    stat_ = nullptr;
    zvyraznene_ = nullptr;
    posouvani_ = presun_ = false;
}

void TNahledMapy::navaz()
{
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    // The picture is in device pixels, at least 1 × 1: a widget 400 wide at a ratio of 1.5 gets
    // 600 pixels.
    const QSize velikost(std::max(1, int(width() * dpr)), std::max(1, int(height() * dpr)));
    if (obraz_.isNull() || obraz_.size() != velikost) {
        // The canvas and the painter must let go of the old picture before it is replaced; the
        // same painter then begins on the new one.
        platno_.reset();
        if (painter_)
            painter_->end();
        obraz_ = QImage(velikost, QImage::Format_RGB32);
        obraz_.setDotsPerMeterX(DpmZaklad);
        obraz_.setDotsPerMeterY(DpmZaklad);
        obraz_.fill(bl::toQColor(BarvaPozadi));
        if (!painter_)
            painter_ = std::make_unique<QPainter>();
        painter_->begin(&obraz_);
        platno_ = std::make_unique<TPlatno>(*painter_, TDruhPlatna::Obrazovka);
    }
    if (!mapa_)
        return;
    // The ratio of the screen multiplies its dpi: 96 dpi at a ratio of 2 gives a factor of 2.
    const double faktor = bl::dpiX(this) * dpr / 96.0;
    mapa_->Inicializuj(oblast_, stat_, platno_.get(), piktogramy_.get(), 0, 0, obraz_.width(), obraz_.height(), 10,
                       faktor, posuvniky_[0].get(), posuvniky_[1].get(), nullptr, nullptr, nullptr, prubeh_);
}

void TNahledMapy::NastavZnacku(double delka, double sirka, bool zobrazit)
{
    // Kept even without a map, unlike the point itself, which is stored only in the map.
    zobrazitZnacku_ = zobrazit;
    if (!mapa_)
        return;
    mapa_->Znacka.X = delka;
    mapa_->Znacka.Y = sirka;
    mapa_->ZobrazitZnacku = zobrazit;
    mapa_->PrepoctiZnacku();
    update();
}

void TNahledMapy::Vykresli(const TZakladniInfo* zvyraznene)
{
    // Remembered, because a scroll, a resize, the wheel and the end of a drag redraw with the same
    // highlight.
    zvyraznene_ = zvyraznene;
    if (!mapa_)
        return;
    // Run before each full drawing, so a changed size or pixel ratio gets a fitting picture first.
    navaz();
    mapa_->NastavPosuvniky();
    if (mapa_->MaPlochu())
        mapa_->Vykresli(nullptr, zvyraznene_, true, rezimprekryvu::Vse);
    mapa_->PrepoctiZnacku();
    update();
}

void TNahledMapy::zPosuvniku()
{
    if (!mapa_)
        return;
    mapa_->PosunPodlePosuvniku();
    Vykresli(zvyraznene_);
}

QPoint TNahledMapy::naObraz(const QPointF& bod) const
{
    // The mouse comes in the widget's units and the map works in picture pixels, so each position
    // passes through here before it is compared or handed on.
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    return QPoint(TPlatno::NaPixel(bod.x() * dpr), TPlatno::NaPixel(bod.y() * dpr));
}

void TNahledMapy::resizeEvent(QResizeEvent*)
{
    if (!mapa_)
        return;
    // The point in the middle stays there (the first layout of the host
    // would otherwise push a centred place off the picture).
    double x = 0, y = 0;
    const bool stred = !obraz_.isNull();
    if (stred)
        mapa_->BodNaSouradnice(obraz_.width() / 2, obraz_.height() / 2, x, y);
    // The middle has to be read before this call, which replaces the picture and gives the map the
    // new size.
    navaz();
    if (stred)
        mapa_->VycentrujNaBod(TBod{x, y, 0});
    Vykresli(zvyraznene_);
}

void TNahledMapy::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QRectF(rect()), obraz_, QRectF(obraz_.rect()));
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    const qreal mira = bl::dpiX(this) / 96.0;
    // While the marker is dragged the square below stands for it, so the mark at its old place is
    // hidden.
    if (mapa_ && zobrazitZnacku_ && !presun_) {
        // The place the map marks with no pictogram of its own.
        const QPointF z(mapa_->ZnackaX / dpr, mapa_->ZnackaY / dpr);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1 * mira));
        p.setBrush(Qt::red);
        p.drawEllipse(z, 4 * mira, 4 * mira);
    }
    if (presun_) {
        // Drawn inverted, so that it shows on any map.
        const QPointF b(posledni_.x() / dpr, posledni_.y() / dpr);
        // This mode ignores the pen's colour and flips what lies under the line.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(b.x() - 5 * mira, b.y() - 5 * mira, 10 * mira, 10 * mira));
    }
}

void TNahledMapy::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !mapa_)
        return;
    stisk_ = posledni_ = naObraz(e->position());
    // The marker's pixels must match the present view before the hit test uses them.
    mapa_->PrepoctiZnacku();
    // The marker has the first claim on a press, then the host's pick, and the map is dragged only
    // when neither took it.
    if (presunPovolen_ && mapa_->JeNaZnacce(stisk_.x(), stisk_.y())) {
        presun_ = true;
        update();
    } else if (VyberBodu && VyberBodu(stisk_)) {
        // The host picked a point there.
    } else if ((listy_[0] && listy_[0]->isEnabled()) || (listy_[1] && listy_[1]->isEnabled())) {
        posouvani_ = true;
    }
}

void TNahledMapy::mouseMoveEvent(QMouseEvent* e)
{
    if (!mapa_)
        return;
    const QPoint b = naObraz(e->position());
    // Mouse tracking also sends moves with no button held; those within one pixel change nothing.
    if (b == posledni_)
        return;
    if (posouvani_) {
        setCursor(Qt::SizeAllCursor);
        mapa_->Antialiasing = false;
        // The shift is measured from the last event, not from the press: from (100, 80) to (112,
        // 75) it is 12 and -5.
        mapa_->Posun(b.x() - posledni_.x(), b.y() - posledni_.y(), nullptr, zvyraznene_, rezimprekryvu::Vse);
        mapa_->PrepoctiZnacku();
        update();
    } else if (presun_) {
        // The paint comes later, so the square is drawn at the position stored below.
        update();
    }
    posledni_ = b;
}

void TNahledMapy::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !mapa_)
        return;
    const QPoint b = naObraz(e->position());
    // Both the release and the last move must be at the press pixel for a click.
    const bool klik = b == stisk_ && posledni_ == stisk_;
    if (presun_) {
        presun_ = false;
        if (!klik) {
            const TBod z = mapa_->NastavZnacku(b.x(), b.y());
            // The rounded values are stored before the signal, so the map and the host hold the
            // same point.
            mapa_->Znacka.X = na6(z.X);
            mapa_->Znacka.Y = na6(z.Y);
            emit ZnackaPresunuta(mapa_->Znacka.X, mapa_->Znacka.Y);
        }
        update();
    } else if (posouvani_) {
        posouvani_ = false;
        mapa_->Antialiasing = true;
        // The drag moved the map without antialiasing; this full drawing brings it back.
        Vykresli(zvyraznene_);
    }
    unsetCursor();
    // Sent last, when no drag is running any more, and also after a press that the host took.
    if (klik)
        emit Kliknuti();
}

void TNahledMapy::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends this instead of the second press, so it starts no drag.
    if (e->button() == Qt::LeftButton && mapa_ && !presun_)
        emit DvojKlik(naObraz(e->position()));
}

void TNahledMapy::wheelEvent(QWheelEvent* e)
{
    // Accepted even without a map, so the wheel does not scroll a parent.
    e->accept();
    if (!mapa_)
        return;
    const QPoint b = naObraz(e->position());
    // Every editor's preview: a step per 120 of the delta or part of it.
    const int kroku = pravidlacesty::KrokyKolecka(e->angleDelta().y());
    // Each step zooms about the cursor's pixel, and the map is redrawn once after the last one.
    for (int i = 0; i < std::abs(kroku); ++i)
        kroku > 0 ? mapa_->Priblizit(b.x(), b.y()) : mapa_->Oddalit(b.x(), b.y());
    if (kroku != 0)
        Vykresli(zvyraznene_);
}

