/*
 * Keeps Qt from interpreting markup: a tip is escaped only when it looks like rich text, and
 * labels that would guess are switched to plain text.
 */
#include "model/ui/ProstyText.h"

#include <QLabel>
#include <QTextDocument>
#include <QWidget>

QString ProstyTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

void ProsteTextyPopisku(QWidget* okno)
{
    if (!okno)
        return;
    for (QLabel* l : okno->findChildren<QLabel*>())
        if (l->textFormat() == Qt::AutoText)
            l->setTextFormat(Qt::PlainText);
}
