/*
 * An event filter sits on each number box and swallows unwanted key presses before the box sees
 * them. It is a child of its box and goes with it, so callers keep no pointer.
 */
#include "editor/ui/FiltrKlaves.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class TFiltr : public QObject {
public:
    TFiltr(QLineEdit* pole, bool desetinny) : QObject(pole), desetinny_(desetinny) { pole->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Keys that type nothing, control characters and shortcuts pass.
        if (t.isEmpty() || t.at(0).unicode() < 32 || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const QChar c = t.at(0);
        // QChar::isDigit also accepts digits of other scripts, hence the limit to ASCII.
        if (c.isDigit() && c.unicode() < 128)
            return false;
        auto* pole = static_cast<QLineEdit*>(o);
        if (desetinny_ && (c == QLatin1Char('.') || c == QLatin1Char(','))) {
            if (!pole->text().contains(QLatin1Char('.')))
                pole->insert(QStringLiteral("."));
        }
        // The separator's own key is swallowed too, since the '.' was inserted above.
        return true;
    }

private:
    bool desetinny_;
};

}  // namespace

void DesetinnyFiltr(QLineEdit* pole) { new TFiltr(pole, true); }

void CiselnyFiltr(QLineEdit* pole) { new TFiltr(pole, false); }
