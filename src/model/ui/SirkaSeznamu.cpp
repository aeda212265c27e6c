/*
 * Measures and adjusts the column widths of tree lists, and widens a window to suit them. The
 * window is sized from the current section widths, so columns are to be adjusted before it.
 */
#include "model/ui/SirkaSeznamu.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

int SirkaSloupcu(const QTreeWidget* seznam)
{
    const QHeaderView* h = seznam->header();
    int sirka = 2 * seznam->frameWidth();
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c))
            sirka += h->sectionSize(c);
    // Counted even while the bar is hidden, unless the policy rules it out, so that its appearance
    // covers no column.
    if (seznam->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        sirka += seznam->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, seznam);
    return sirka;
}

void SirkaNadpisu(QTreeWidget* seznam)
{
    QHeaderView* h = seznam->header();
    for (int c = 0; c < h->count(); ++c)
        if (h->sectionSize(c) < h->sectionSizeHint(c))
            h->resizeSection(c, h->sectionSizeHint(c));
}

void SirkaObsahu(QTreeWidget* seznam, int sloupec, int nejvic)
{
    const int bylo = seznam->columnWidth(sloupec);
    seznam->resizeColumnToContents(sloupec);
    // The column never shrinks, and growth stops at `nejvic`: with contents of 300 and a limit of
    // 200, a width of 80 becomes 200 and a width of 250 stays.
    seznam->setColumnWidth(sloupec, std::max(bylo, std::min(seznam->columnWidth(sloupec), nejvic)));
}

void RozsirProSloupce(QWidget* okno, const QTreeWidget* zobrazeny, std::initializer_list<const QTreeWidget*> seznamy)
{
    int potreba = 0;
    for (const QTreeWidget* s : seznamy)
        potreba = std::max(potreba, SirkaSloupcu(s));
    // The widest list sets the need, the shown one the present room: 500 needed and 420 shown
    // widens the window by 80. This relies on the layout giving the extra width to the list.
    const int chybi = potreba - zobrazeny->width();
    if (chybi > 0)
        okno->resize(okno->width() + chybi, okno->height());
}
