/*
 * Each setter stores its values and asks for a repaint, and the paint handlers then draw from the
 * stored members alone.
 */
#include "mainwindow/ui/TObrazek.h"

#include <QPainter>

#include "platform/Colors.h"

TObrazek::TObrazek(QWidget* rodic) : QWidget(rodic) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TObrazek::NastavObrazek(QImage obrazek)
{
    obrazek_ = std::move(obrazek);
    // A picture 300 pixels wide with a ratio of 1.5 makes the widget 200 wide; a ratio of zero or
    // less counts as 1.
    const qreal dpr = obrazek_.devicePixelRatio() > 0 ? obrazek_.devicePixelRatio() : 1;
    resize(int(obrazek_.width() / dpr), int(obrazek_.height() / dpr));
    update();
}

void TObrazek::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (obrazek_.isNull())
        p.fillRect(rect(), palette().window());
    else
        p.drawImage(0, 0, obrazek_);
}

TKolecko::TKolecko(QWidget* rodic) : QWidget(rodic)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(16, 16);
}

void TKolecko::NastavBarvy(uint32_t stetec, uint32_t pero)
{
    stetec_ = stetec;
    pero_ = pero;
    update();
}

void TKolecko::NastavSirkuPera(int sirka)
{
    sirkaPera_ = std::max(1, sirka);
    update();
}

void TKolecko::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(bl::toQColor(pero_), sirkaPera_));
    p.setBrush(bl::toQColor(stetec_));
    // Half the pen's width lies outside the outline: a pen of 4 insets the ellipse by 2, so its
    // edge is not clipped.
    const qreal o = sirkaPera_ / 2.0;
    p.drawEllipse(QRectF(rect()).adjusted(o, o, -o, -o));
}
