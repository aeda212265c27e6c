#include "routing/TProfilText.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/TPlatno.h"
#include "platform/Colors.h"

namespace profiltext {

namespace {

QString NahradniRodina(const std::string& nazev)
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

}  // namespace

QFont Pismo(const std::string& nazev, int body, bool tucne, bool kurziva)
{
    QFont f(NahradniRodina(nazev));
    f.setPointSize(std::clamp(body, 1, 500));
    f.setBold(tucne);
    f.setItalic(kurziva);
    return f;
}

void NastavPismo(TPlatno& platno, const QFont& pismo)
{
    platno.Painter().setFont(pismo);
}

int VyskaTextu(TPlatno& platno)
{
    return platno.Painter().fontMetrics().height();
}

int SirkaTextu(TPlatno& platno, const QString& text)
{
    return platno.Painter().fontMetrics().horizontalAdvance(text);
}

void Text(TPlatno& platno, int x, int y, const QString& text, uint32_t barva, const uint32_t* pozadi)
{
    if (text.isEmpty())
        return;
    QPainter& p = platno.Painter();
    const QFontMetrics fm = p.fontMetrics();
    if (pozadi)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), bl::toQColor(*pozadi));
    const QPen predchozi = p.pen();
    p.setPen(bl::toQColor(barva));
    p.drawText(QPoint(x, y + fm.ascent()), text);
    p.setPen(predchozi);
}

void TextNahoru(TPlatno& platno, int x, int y, const QString& text, uint32_t barva, const uint32_t* pozadi)
{
    if (text.isEmpty())
        return;
    QPainter& p = platno.Painter();
    p.save();
    p.translate(x, y);
    p.rotate(-90);
    const QFontMetrics fm = p.fontMetrics();
    if (pozadi)
        p.fillRect(QRect(0, 0, fm.horizontalAdvance(text), fm.height()), bl::toQColor(*pozadi));
    p.setPen(bl::toQColor(barva));
    p.drawText(QPoint(0, fm.ascent()), text);
    p.restore();
}

}  // namespace profiltext
