/*
 * Shows a label as a link or as plain text and turns a left press and release into Klik().
 */
#include "model/ui/TOdkaz.h"

#include <QMouseEvent>

TOdkaz::TOdkaz(QWidget* rodic) : QLabel(rodic)
{
    setTextFormat(Qt::PlainText);
    NastavOdkaz(true);
}

void TOdkaz::NastavOdkaz(bool odkaz)
{
    odkaz_ = odkaz;
    QFont f = font();
    f.setUnderline(odkaz);
    setFont(f);
    QPalette p = QLabel::palette();
    p.setColor(QPalette::WindowText, odkaz ? QColor(0, 0, 255) : QPalette().color(QPalette::WindowText));
    setPalette(p);
    if (odkaz)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TOdkaz::mousePressEvent(QMouseEvent* e)
{
    stisk_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void TOdkaz::mouseReleaseEvent(QMouseEvent* e)
{
    // The release must fall inside the label, so dragging off it cancels the click.
    const bool klik = stisk_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    stisk_ = false;
    QLabel::mouseReleaseEvent(e);
    // Emitted last, when stisk_ is already cleared and the base class is done.
    if (klik && odkaz_)
        emit Klik();
}
