#pragma once
// Texts that do not fit their widgets: every visible label, button and group
// box title of a form whose text needs more room than its widget gives it
// (wider than the room the style leaves for the text, or for a wrapped label
// taller than the label). A form's screenshot test asserts that the list is
// empty, so that a text cut at 96 or at 144 dpi fails the test. Header only,
// like support/Formulare.h.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <QHeaderView>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace bltest {

// The text as it is drawn: "&" marks the shortcut, "&&" is one "&".
inline QString bezZkratky(const QString& text)
{
    QString t;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        t += text[i];
    }
    return t;
}

// Width of the widest line.
inline int sirkaTextu(const QFontMetrics& fm, const QString& text)
{
    int sirka = 0;
    for (const QString& radek : text.split('\n'))
        sirka = std::max(sirka, fm.horizontalAdvance(radek));
    return sirka;
}

// "<object> "<text>": needs <n> px, has <m>" for each text that is cut.
inline QStringList oriznuteTexty(const QWidget* formular)
{
    QStringList oriznute;
    const auto zapis = [&](const QWidget* w, const QString& text, int potreba, int ma) {
        if (potreba > ma)
            oriznute << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(w->objectName(), text).arg(potreba).arg(ma);
    };
    for (const QWidget* w : formular->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(formular))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            const bool bohaty = l->textFormat() == Qt::RichText ||
                                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            if (l->text().isEmpty() || bohaty)
                continue;
            const QString text = l->buddy() ? bezZkratky(l->text()) : l->text();
            const QRect misto = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->wordWrap())
                zapis(l, text, l->heightForWidth(l->width()), l->height());
            else
                zapis(l, text, sirkaTextu(l->fontMetrics(), text), misto.width());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty() || qobject_cast<const QToolButton*>(b))
                continue;
            QStyleOptionButton volby;
            volby.initFrom(b);
            volby.text = b->text();
            volby.icon = b->icon();
            volby.iconSize = b->iconSize();
            const QStyle::SubElement prvek = qobject_cast<const QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                                             : qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                                                    : QStyle::SE_PushButtonContents;
            const QRect misto = b->style()->subElementRect(prvek, &volby, b);
            const QString text = bezZkratky(b->text());
            int potreba = sirkaTextu(b->fontMetrics(), text);
            if (!b->icon().isNull() && prvek == QStyle::SE_PushButtonContents)
                potreba += b->iconSize().width() + 4;
            zapis(b, text, potreba, misto.width());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (g->title().isEmpty())
                continue;
            QStyleOptionGroupBox volby;
            volby.initFrom(g);
            volby.text = g->title();
            volby.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (g->isCheckable())
                volby.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect popisek =
                g->style()->subControlRect(QStyle::CC_GroupBox, &volby, QStyle::SC_GroupBoxLabel, g);
            // The title's room ends at the box's right edge.
            zapis(g, bezZkratky(g->title()), popisek.left() + sirkaTextu(g->fontMetrics(), bezZkratky(g->title())),
                  g->width());
        }
    }
    return oriznute;
}

// "<list> column <n> "<heading>": needs <n> px, has <m>" for each column of
// a visible list narrower than its heading or the texts of its rows, and
// "<list>: columns need <n> px, has <m>" for a list whose columns reach
// past what it shows.
inline QStringList oriznuteSloupce(const QWidget* formular)
{
    QStringList oriznute;
    for (const QTreeWidget* s : formular->findChildren<QTreeWidget*>()) {
        if (!s->isVisibleTo(formular))
            continue;
        const QHeaderView* h = s->header();
        int celkem = 0;
        for (int c = 0; c < s->columnCount(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            celkem += h->sectionSize(c);
            int potreba = h->sectionSizeHint(c);
            const QAbstractItemDelegate* d = s->itemDelegateForColumn(c) ? s->itemDelegateForColumn(c)
                                                                         : s->itemDelegate();
            QStyleOptionViewItem volby;
            volby.initFrom(s);
            volby.widget = s;
            volby.font = s->font();
            volby.fontMetrics = s->fontMetrics();
            const int ikona = s->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, s);
            volby.decorationSize = s->iconSize().isValid() ? s->iconSize() : QSize(ikona, ikona);
            for (int r = 0; r < s->topLevelItemCount(); ++r)
                potreba = std::max(potreba, d->sizeHint(volby, s->model()->index(r, c)).width());
            if (potreba > h->sectionSize(c))
                oriznute << QStringLiteral("%1 column %2 \"%3\": needs %4 px, has %5")
                                .arg(s->objectName())
                                .arg(c)
                                .arg(s->headerItem()->text(c))
                                .arg(potreba)
                                .arg(h->sectionSize(c));
        }
        if (celkem > s->viewport()->width())
            oriznute << QStringLiteral("%1: columns need %2 px, has %3")
                            .arg(s->objectName())
                            .arg(celkem)
                            .arg(s->viewport()->width());
    }
    return oriznute;
}

}  // namespace bltest
