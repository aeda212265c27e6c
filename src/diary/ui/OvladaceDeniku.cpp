#include "diary/ui/OvladaceDeniku.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

class TEnterPoznamky : public QObject {
public:
    TEnterPoznamky(QPlainTextEdit* pole, QAbstractButton* vychozi) : QObject(pole), vychozi_(vychozi) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                if (vychozi_ && vychozi_->isEnabled())
                    vychozi_->click();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    QPointer<QAbstractButton> vychozi_;
};

}  // namespace

QValidator::State TFiltrCisla::validate(QString& text, int& pozice) const
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text == QLatin1String(".")) {
        text = QStringLiteral("0.");
        pozice = 2;
        return Acceptable;
    }
    int tecek = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('.'))
            ++tecek;
        else if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    return tecek <= 1 ? Acceptable : Invalid;
}

void NastavFiltrCisla(QLineEdit* pole) { pole->setValidator(new TFiltrCisla(pole)); }

void NastavPoznamku(QPlainTextEdit* pole, int delka, QAbstractButton* vychozi)
{
    pole->setTabChangesFocus(true);
    pole->installEventFilter(new TEnterPoznamky(pole, vychozi));
    QObject::connect(pole, &QPlainTextEdit::textChanged, pole, [pole, delka] {
        const QString text = pole->toPlainText();
        if (text.size() <= delka)
            return;
        const QSignalBlocker ticho(pole);
        QTextCursor kurzor = pole->textCursor();
        const int pozice = std::min(kurzor.position(), delka);
        pole->setPlainText(text.left(delka));
        kurzor = pole->textCursor();
        kurzor.setPosition(pozice);
        pole->setTextCursor(kurzor);
    });
}
