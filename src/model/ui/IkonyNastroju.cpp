/*
 * Draws tool icons as single font glyphs. The entry function returns an empty icon when the icon
 * font is not registered; otherwise it gives QIcon an engine holding a code point and a colour,
 * which paints the glyph to fit the rectangle it is handed.
 */
#include "model/ui/IkonyNastroju.h"

#include <QFontDatabase>
#include <QPainter>

#include "model/ui/KreslenaIkona.h"
#include "platform/Colors.h"

namespace {

constexpr const char* RodinaIkon = "Material Design Icons";

bool maPismo()
{
    // Looked up once, at the first call: a font registered after that goes unnoticed.
    static const bool ma = QFontDatabase::families().contains(QString::fromLatin1(RodinaIkon));
    return ma;
}

class TKresbaIkony : public TKreslenaIkona {
public:
    TKresbaIkony(char32_t znak, uint32_t barva) : znak_(znak), barva_(barva) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override
    {
        QFont f(QString::fromLatin1(RodinaIkon));
        // The shorter side sets the size, so 24 x 16 gives 16 pixels; an empty rectangle gives 1,
        // as Qt needs a positive size.
        f.setPixelSize(std::max(1, std::min(r.width(), r.height())));
        p->save();
        p->setFont(f);
        QColor c = bl::toQColor(barva_);
        if (mode == QIcon::Disabled)
            c = QColor(160, 160, 160);
        p->setPen(c);
        p->setRenderHint(QPainter::TextAntialiasing);
        p->drawText(r, Qt::AlignCenter, QString::fromUcs4(&znak_, 1));
        p->restore();
    }

    QIconEngine* clone() const override { return new TKresbaIkony(znak_, barva_); }

private:
    char32_t znak_;
    uint32_t barva_;
};

}  // namespace

QIcon IkonaNastroje(char32_t znak, uint32_t barva)
{
    if (!maPismo())
        return QIcon();
    // QIcon takes ownership of the engine.
    return QIcon(new TKresbaIkony(znak, barva));
}
