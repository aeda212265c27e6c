/*
 * Typed letters gather in text_ and are matched against the captions from the top; the timer
 * restarts after each letter, so only a pause empties the text.
 */
#include "editor/ui/HledaniVSeznamu.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>

THledaniVSeznamu::THledaniVSeznamu(QComboBox* box, int ms, const QString& casovac)
    : QObject(box), box_(box), casovac_(new QTimer(box->window()))
{
    casovac_->setObjectName(casovac);
    casovac_->setSingleShot(true);
    casovac_->setInterval(ms);
    connect(casovac_, &QTimer::timeout, this, [this] { text_.clear(); });
    box->installEventFilter(this);
}

bool THledaniVSeznamu::eventFilter(QObject*, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        text_.clear();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    if (t.isEmpty() || !t.at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    casovac_->stop();
    text_ += t.toLower();
    for (int i = 0; i < box_->count(); ++i)
        if (box_->itemText(i).toLower().startsWith(text_)) {
            if (i != box_->currentIndex()) {
                // The box's signals are held back so that listeners hear of the choice once,
                // through Vybrano, which is sent even when the item was already current.
                const QSignalBlocker b(box_);
                box_->setCurrentIndex(i);
            }
            emit Vybrano(i);
            break;
        }
    casovac_->start();
    // The key is consumed even without a match, and the letter stays in the search text.
    return true;
}
