/*
 * Fixes the width of each box to a given count of zeros in its own font, plus what the style adds
 * around the text.
 */
#include "editor/ui/SirkaPoli.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

void SirkaZnaku(std::initializer_list<QLineEdit*> pole, int znaku)
{
    for (QLineEdit* e : pole) {
        const int text = e->fontMetrics().horizontalAdvance(QString(znaku, QLatin1Char('0')));
        QStyleOptionFrame volby;
        volby.initFrom(e);
        const QSize s =
            e->style()->sizeFromContents(QStyle::CT_LineEdit, &volby, QSize(text + 6, e->sizeHint().height()), e);
        e->setFixedWidth(s.width());
    }
}
