/*
 * Gives the hover bubbles their window, scaling, icons and text drawing. NastavPpi sets the scale
 * that f() applies to lengths, and with it the icon size. ZalomText breaks a note into lines and
 * VykresliRadky paints such lines into a label's picture, returning the width they took.
 * UdrzNaObrazovce works from the current position and size, so it belongs after both are set.
 */
#include "mainwindow/ui/Bublina.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <cmath>

#include "model/Piktogramy.h"
#include "platform/Dpi.h"

TBublina::TBublina(QWidget* rodic) : QWidget(rodic)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Leaves the corners outside the rounded outline see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

TBublina::~TBublina() = default;

void TBublina::NastavPpi(int ppi)
{
    ppi_ = bl::validDpi(ppi);
    // The icons are remade only when their pixel size changes: 96 dpi gives 16, 144 gives 24.
    if (!ikony_ || ikony_->Sirka() != f(16))
        ikony_ = std::make_unique<TPiktogramy>(f(16), TSeznamPiktogramu::Itinerar);
}

const TPiktogramy& TBublina::Ikony()
{
    if (!ikony_)
        NastavPpi(ppi_);
    return *ikony_;
}

void TBublina::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::ToolTipText), 1));
    p.setBrush(palette().color(QPalette::ToolTipBase));
    // The one pixel pen is centred on the outline, so half a pixel of inset keeps the line whole
    // inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), f(8), f(8));
}

void TBublina::UdrzNaObrazovce()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect o = s->geometry();
    int x = pos().x(), y = pos().y();
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 1920 wide starting at 0,
    // a bubble 300 wide at x = 1700 moves to 1620.
    if (x + width() > o.right() + 1)
        x = o.right() + 1 - width();
    if (y + height() > o.bottom() + 1)
        y = o.bottom() + 1 - height();
    move(x, y);
}

void TBublina::ZobrazIkonu(QLabel* obrazek, int index)
{
    const TPiktogramy& ik = Ikony();
    if (index < 0 || !ik.MaObrazek(index)) {
        obrazek->hide();
        return;
    }
    obrazek->setPixmap(QPixmap::fromImage(ik.Obrazek(index)));
    obrazek->show();
}

std::vector<QString> TBublina::ZalomText(const QString& text, const QFontMetrics& metrika, int sirka)
{
    std::vector<QString> radky;
    const QStringList odstavce = text.split(QLatin1Char('\n'));
    for (const QString& odstavec : odstavce) {
        QString radek;
        for (const QString& slovo : odstavec.split(QLatin1Char(' '))) {
            const QString zkusit = radek.isEmpty() ? slovo : radek + QLatin1Char(' ') + slovo;
            // The test for an empty line lets a word wider than the limit stand alone instead of
            // pushing an empty line before it.
            if (!radek.isEmpty() && metrika.horizontalAdvance(zkusit) > sirka) {
                radky.push_back(radek);
                radek = slovo;
            } else {
                radek = zkusit;
            }
        }
        // An empty paragraph gives an empty line, so blank lines inside a note survive; those at
        // the end are dropped below, and a blank text gives no lines.
        radky.push_back(radek);
    }
    while (!radky.empty() && radky.back().trimmed().isEmpty())
        radky.pop_back();
    return radky;
}

int TBublina::VykresliRadky(QLabel* obrazek, const std::vector<QString>& radky, const QFont& pismo, double radek,
                            int sirka, int vyska)
{
    const qreal dpr = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    // The picture has device pixels for sharp text, while the ratio set on it keeps the drawing in
    // logical units. The minimum of 1 avoids a null image.
    QImage obraz(QSize(std::max(1, sirka), std::max(1, vyska)) * dpr, QImage::Format_ARGB32_Premultiplied);
    obraz.setDevicePixelRatio(dpr);
    obraz.fill(Qt::transparent);
    int nejsirsi = 0;
    {
        // The painter lives in its own block so that it has finished before the image is turned
        // into a pixmap.
        QPainter p(&obraz);
        p.setFont(pismo);
        p.setPen(palette().color(QPalette::ToolTipText));
        const QFontMetrics m(pismo);
        for (size_t i = 0; i < radky.size(); ++i) {
            // Rounding the product keeps errors from adding up: a line height of 14.4 gives 0, 14,
            // 29, 43.
            const int y = int(std::lround(double(i) * radek));
            if (y >= vyska)
                break;
            // Plain text: what a map file holds is drawn as it is.
            p.drawText(QPoint(0, y + m.ascent()), radky[i]);
            nejsirsi = std::max(nejsirsi, m.horizontalAdvance(radky[i]));
        }
    }
    obrazek->setPixmap(QPixmap::fromImage(obraz));
    return nejsirsi;
}

void TBublina::Prizpusob(QLabel* l)
{
    const QFontMetrics m(l->font());
    l->resize(std::max(1, m.horizontalAdvance(l->text())), m.height());
}
