/*
 * Renders an icon to a pixmap by running the engine's own paint over it.
 */
#include "model/ui/KreslenaIkona.h"

#include <QPainter>
#include <QPixmap>

QPixmap TKreslenaIkona::pixmap(const QSize& velikost, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pm(velikost);
    // A new pixmap's pixels are undefined until filled.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paint(&p, QRect(QPoint(), velikost), mode, state);
    return pm;
}
