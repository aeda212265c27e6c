/*
 * Measures and paints text through the painter of a TPlatno. The font given to NastavPismo stays
 * on that painter, so measuring and drawing use whichever font was set last; set it before either.
 */
#include "routing/TProfilText.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/TPlatno.h"
#include "model/TextPlatna.h"
#include "platform/Colors.h"

namespace profiltext {

QFont Pismo(const std::string& nazev, int body, bool tucne, bool kurziva)
{
    return PismoPodleNazvu(nazev, body, tucne, kurziva);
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
    VykresliTextVlevoNahore(platno.Painter(), x, y, text, barva, pozadi);
}

void TextNahoru(TPlatno& platno, int x, int y, const QString& text, uint32_t barva, const uint32_t* pozadi)
{
    if (text.isEmpty())
        return;
    QPainter& p = platno.Painter();
    p.save();
    // After the move and the quarter turn, local x runs up the canvas and local y runs to the
    // right, so the cell is laid out from (0, 0) as if level.
    p.translate(x, y);
    p.rotate(-90);
    const QFontMetrics fm = p.fontMetrics();
    if (pozadi)
        p.fillRect(QRect(0, 0, fm.horizontalAdvance(text), fm.height()), bl::toQColor(*pozadi));
    p.setPen(bl::toQColor(barva));
    // drawText expects the baseline, which lies one ascent below the cell's top edge.
    p.drawText(QPoint(0, fm.ascent()), text);
    p.restore();
}

}  // namespace profiltext
