#include "model/ui/SirkaSloupcu.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

// The widths the texts of each column need, kept with the list, and laid
// out again whenever the list's room changes (a list filled before its
// window is shown has no room of its own yet).
class TSirkySloupcu : public QObject {
public:
    explicit TSirkySloupcu(QTreeView* seznam) : QObject(seznam), seznam_(seznam)
    {
        setObjectName(QStringLiteral("SirkySloupcu"));
        viewport_ = seznam->viewport();
        viewport_->installEventFilter(this);
    }

    std::vector<int> Potreba;

    void Uplatni() const
    {
        const int misto = std::max(seznam_->viewport()->width(), 1);
        for (int c = 0; c < int(Potreba.size()); ++c)
            if (!seznam_->isColumnHidden(c))
                seznam_->setColumnWidth(c, std::min(Potreba[size_t(c)], misto));
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        // The list is not asked for its viewport here: the filter also sees
        // the viewport's events while the list is being destroyed.
        if (udalost->type() == QEvent::Resize && objekt == viewport_)
            Uplatni();
        return false;
    }

private:
    QTreeView* seznam_;
    QObject* viewport_ = nullptr;
};

}  // namespace

void SloupceDoSirky(QTreeView* seznam)
{
    QAbstractItemModel* model = seznam ? seznam->model() : nullptr;
    if (!model)
        return;
    // No meta-object of its own: found among the children by its type.
    TSirkySloupcu* sirky = nullptr;
    for (QObject* d : seznam->children())
        if ((sirky = dynamic_cast<TSirkySloupcu*>(d)))
            break;
    if (!sirky)
        sirky = new TSirkySloupcu(seznam);
    QHeaderView* hlavicka = seznam->header();
    const int radku = model->rowCount();
    QStyleOptionViewItem volby;
    volby.initFrom(seznam);
    volby.features = QStyleOptionViewItem::HasDisplay;
    const int ikona = seznam->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, seznam);
    volby.decorationSize = seznam->iconSize().isValid() ? seznam->iconSize() : QSize(ikona, ikona);
    sirky->Potreba.assign(size_t(model->columnCount()), 0);
    for (int c = 0; c < model->columnCount(); ++c) {
        int sirka = seznam->isHeaderHidden() ? 0 : hlavicka->sectionSizeHint(c);
        for (int r = 0; r < radku; ++r) {
            const QModelIndex i = model->index(r, c);
            QStyleOptionViewItem v = volby;
            if (!i.data(Qt::DecorationRole).isNull())
                v.features |= QStyleOptionViewItem::HasDecoration;
            if (QAbstractItemDelegate* d = seznam->itemDelegateForIndex(i))
                sirka = std::max(sirka, d->sizeHint(v, i).width());
        }
        // The first column of a tree also holds the indentation.
        if (c == 0 && seznam->rootIsDecorated())
            sirka += seznam->indentation();
        sirky->Potreba[size_t(c)] = sirka;
    }
    sirky->Uplatni();
}

int SirkaSloupcu(const QTreeWidget* seznam)
{
    const QHeaderView* h = seznam->header();
    int sirka = 2 * seznam->frameWidth();
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c))
            sirka += h->sectionSize(c);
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
    seznam->setColumnWidth(sloupec, std::max(bylo, std::min(seznam->columnWidth(sloupec), nejvic)));
}

void RozsirProSloupce(QWidget* okno, const QTreeWidget* zobrazeny, std::initializer_list<const QTreeWidget*> seznamy)
{
    int potreba = 0;
    for (const QTreeWidget* s : seznamy)
        potreba = std::max(potreba, SirkaSloupcu(s));
    const int chybi = potreba - zobrazeny->width();
    if (chybi > 0)
        okno->resize(okno->width() + chybi, okno->height());
}
