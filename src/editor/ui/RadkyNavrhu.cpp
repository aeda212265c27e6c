/*
 * Helpers for proposal rows: numbers are written to and read back from the cell text, and the
 * checkable flag marks which rows take part in bulk checking.
 */
#include "editor/ui/RadkyNavrhu.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <cmath>

#include "platform/Numbers.h"
#include "platform/Dpi.h"

namespace navrhy {

QString TextCisla(double x) { return QString::fromStdString(bl::formatFloat(x)); }

double Cislo(const QTreeWidgetItem& p, int sloupec)
{
    double v = 0;
    // Minus infinity puts a cell without a number below every finite one.
    return bl::tryParseFloat(p.text(sloupec).toStdString(), v) ? v : -HUGE_VAL;
}

int Tri(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

void NastavZaskrtnuti(QTreeWidgetItem* p, bool navrh, bool zaskrtnout)
{
    if (navrh) {
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(0, zaskrtnout ? Qt::Checked : Qt::Unchecked);
    } else {
        p->setFlags(p->flags() & ~Qt::ItemIsUserCheckable);
        // Clearing the flag alone would leave the box drawn; emptying the role's data removes it.
        p->setData(0, Qt::CheckStateRole, QVariant());
    }
}

void OznacVse(QTreeWidget* s, bool zaskrtnout)
{
    KazdyRadek(s, [zaskrtnout](QTreeWidgetItem* p) {
        if (p->flags() & Qt::ItemIsUserCheckable)
            p->setCheckState(0, zaskrtnout ? Qt::Checked : Qt::Unchecked);
    });
}

bool Zaskrtnuty(const QTreeWidgetItem* p)
{
    return (p->flags() & Qt::ItemIsUserCheckable) && p->checkState(0) == Qt::Checked;
}

void PripravSeznam(QTreeWidget* s, const std::vector<int>& sirky)
{
    for (size_t i = 0; i < sirky.size(); ++i)
        s->setColumnWidth(int(i), sirky[i] * bl::dpiX(s) / 96);
    s->header()->setSectionsClickable(true);
}

}  // namespace navrhy
