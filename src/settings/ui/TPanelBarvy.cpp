/*
 * Fills the panel with the stored colour inside a sunken frame and turns clicks and keys into
 * Klik. Input never alters the colour here; it changes only through NastavBarvu, which schedules a
 * repaint.
 */
#include "settings/ui/TPanelBarvy.h"

#include "platform/Colors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

TPanelBarvy::TPanelBarvy(QWidget* rodic) : QFrame(rodic)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TPanelBarvy::NastavBarvu(int barva)
{
    // Drops the top byte, so 0x020000FF is kept as 0x0000FF, red.
    barva_ = barva & 0xFFFFFF;
    update();
}

QSize TPanelBarvy::sizeHint() const
{
    // As tall as a line of text, twice as wide: it grows with the font.
    const int h = fontMetrics().height() + 4;
    return {2 * h + 8, h};
}

void TPanelBarvy::paintEvent(QPaintEvent* e)
{
    {
        // The inner block ends this painter before QFrame::paintEvent opens its own; a widget can
        // have only one active painter.
        QPainter p(this);
        p.fillRect(contentsRect(), bl::toQColor(uint32_t(barva_)));
        if (hasFocus()) {
            QStyleOptionFocusRect o;
            o.initFrom(this);
            o.rect = contentsRect().adjusted(2, 2, -2, -2);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
        }
    }
    QFrame::paintEvent(e);
}

void TPanelBarvy::mouseReleaseEvent(QMouseEvent* e)
{
    // Dragging off the panel before releasing cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Klik();
    QFrame::mouseReleaseEvent(e);
}

void TPanelBarvy::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit Klik();
        // The key stops here; QFrame would ignore it and Enter could then trigger the dialog's
        // default button.
        return;
    }
    QFrame::keyPressEvent(e);
}
