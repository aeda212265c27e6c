/*
 * Fits the dialogs' input boxes with their typing rules. The number validator decides on the whole
 * text at each edit, while the memo and the date box are steered by event filters that see key
 * presses before the box does. The three helper functions make these objects as children of the
 * box, so Qt deletes them with it and the caller keeps nothing.
 */
#include "diary/ui/OvladaceDeniku.h"

#include <QAbstractButton>
#include <QDateEdit>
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
                // Enter is swallowed even when the button is gone or disabled, so the memo never
                // gets a line break from the key.
                if (vychozi_ && vychozi_->isEnabled())
                    vychozi_->click();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    // The pointer turns null by itself if the button is destroyed before the memo.
    QPointer<QAbstractButton> vychozi_;
};

}  // namespace

QValidator::State TFiltrCisla::validate(QString& text, int& pozice) const
{
    // The text is changed in place, so the box shows "1.5" when "1,5" is typed.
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
    // An empty text passes with zero points; "1.2" passes with one and "1.2.3" is refused.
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
        // Without the blocker setPlainText would emit textChanged and run this handler again.
        const QSignalBlocker ticho(pole);
        QTextCursor kurzor = pole->textCursor();
        // A cursor behind the cut moves to the new end: position 12 with a limit of 10 becomes 10.
        const int pozice = std::min(kurzor.position(), delka);
        pole->setPlainText(text.left(delka));
        kurzor = pole->textCursor();
        kurzor.setPosition(pozice);
        pole->setTextCursor(kurzor);
    });
}

namespace {

// Collects a date typed over the box's whole text and shows it as typed;
// the box hears nothing of it until it is a whole date.
class TCeleDatum : public QObject {
public:
    explicit TCeleDatum(QDateEdit* pole) : QObject(pole), pole_(pole), text_(pole->findChild<QLineEdit*>()) {}

    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (objekt != pole_ || !text_)
            return false;
        if (udalost->type() == QEvent::FocusOut)
            skonci();
        if (udalost->type() != QEvent::KeyPress)
            return false;
        const auto* klavesa = static_cast<QKeyEvent*>(udalost);
        const QString znak = klavesa->text();
        const bool tiskne = znak.size() == 1 && (znak[0].isDigit() || znak[0] == u'.') &&
                            !(klavesa->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!pise_) {
            // Only typing over the whole text starts a whole date.
            if (!tiskne || text_->selectedText() != text_->text() || text_->text().isEmpty())
                return false;
            pise_ = true;
            psane_.clear();
        } else if (klavesa->key() == Qt::Key_Backspace) {
            psane_.chop(1);
            ukaz();
            return true;
        } else if (!tiskne) {
            // Another key restores the day first and then reaches the box, which handles it as
            // usual.
            skonci();
            return false;
        }
        psane_ += znak;
        const QDate den = QDate::fromString(psane_, pole_->displayFormat());
        // The last part needs four characters, so "1.5.20" stays unfinished while "1.5.2026" sets
        // the day on its last digit.
        if (den.isValid() && psane_.section(u'.', -1).size() == 4) {
            pise_ = false;
            pole_->setDate(den);
            return true;
        }
        ukaz();
        return true;
    }

private:
    void ukaz()
    {
        const QSignalBlocker ticho(text_);
        text_->setText(psane_);
        text_->setCursorPosition(int(psane_.size()));
    }
    // An unfinished text gives way to the box's day again.
    void skonci()
    {
        if (!pise_)
            return;
        pise_ = false;
        const QSignalBlocker ticho(text_);
        text_->setText(pole_->date().toString(pole_->displayFormat()));
    }

    QDateEdit* pole_;
    QLineEdit* text_;
    bool pise_ = false;
    QString psane_;
};

}  // namespace

void NastavCeleDatum(QDateEdit* pole) { pole->installEventFilter(new TCeleDatum(pole)); }
