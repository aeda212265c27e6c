/*
 * Resolves stored face names to Qt fonts and draws single strings by their top-left corner. The
 * font builder sends its face through the substitution first; the drawing routine uses the font
 * already set on the painter, so a caller sets that beforehand.
 */
#include "model/TextPlatna.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/Colors.h"

QString NahradniRodinaPisma(const std::string& nazev)
{
    const QString n = QString::fromStdString(nazev);
    if (n.compare(QLatin1String("Calibri"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Carlito");
    if (n.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (n.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return n;
}

QFont PismoPodleNazvu(const std::string& nazev, int body, bool tucne, bool kurziva)
{
    QFont f(NahradniRodinaPisma(nazev));
    // Qt needs a point size above zero: a stored 0 becomes 1.
    f.setPointSize(std::clamp(body, 1, 500));
    f.setBold(tucne);
    f.setItalic(kurziva);
    return f;
}

void VykresliTextVlevoNahore(QPainter& p, int x, int y, const QString& text, uint32_t barva, const uint32_t* pozadi)
{
    if (text.isEmpty())
        return;
    const QFontMetrics fm = p.fontMetrics();
    if (pozadi)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), bl::toQColor(*pozadi));
    const QPen predchozi = p.pen();
    p.setPen(bl::toQColor(barva));
    // drawText takes the baseline, so the ascent is added: y = 20 with ascent 11 draws at 31.
    p.drawText(QPoint(x, y + fm.ascent()), text);
    p.setPen(predchozi);
}
