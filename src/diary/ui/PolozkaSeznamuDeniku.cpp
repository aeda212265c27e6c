/*
 * Fills rows of plain tree items from trips or service records and finds the record behind a row
 * again. A row is cleared, gets its record's address in column 0, and then its texts; the list
 * functions build the rows first and insert them in one call. The rows only borrow the records,
 * which must outlive them.
 */
#include "diary/ui/PolozkaSeznamuDeniku.h"

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "diary/TDenik.h"
#include "diary/TServis.h"

namespace {

// A record may supply fewer texts than the row has columns, so the cells are emptied first to
// leave nothing of the former record.
void Vymaz(QTreeWidgetItem& polozka)
{
    for (int i = 0; i < polozka.columnCount(); ++i) {
        polozka.setText(i, QString());
        polozka.setIcon(i, QIcon());
        polozka.setData(i, RoleIkonyDeniku, QVariant());
    }
}

void Texty(QTreeWidgetItem& polozka, const std::vector<std::string>& sloupce)
{
    for (size_t i = 0; i < sloupce.size(); ++i)
        polozka.setText(int(i), QString::fromStdString(sloupce[i]));
}

}  // namespace

void NaplnPolozku(QTreeWidgetItem& polozka, TVylet* vylet, const std::function<QIcon(int)>& ikona)
{
    Vymaz(polozka);
    // The address is stored even when null, so a cleared row answers with a null trip.
    polozka.setData(0, RoleZaznamuDeniku, QVariant::fromValue(static_cast<void*>(vylet)));
    if (!vylet)
        return;
    Texty(polozka, vylet->SloupceSeznamu());
    const int ikony[2] = {vylet->IkonaPocasi(), vylet->IkonaVetru()};
    for (int i = 0; i < 2; ++i) {
        // A negative index means no picture; otherwise weather goes to column 4 and wind to column
        // 5.
        if (ikony[i] < 0)
            continue;
        polozka.setData(4 + i, RoleIkonyDeniku, ikony[i]);
        if (ikona)
            polozka.setIcon(4 + i, ikona(ikony[i]));
    }
}

void NaplnSeznam(QTreeWidget& seznam, const TDenik& denik, const std::function<QIcon(int)>& ikona)
{
    seznam.clear();
    QList<QTreeWidgetItem*> radky;
    radky.reserve(denik.PocetVyletu());
    for (int i = 0; i < denik.PocetVyletu(); ++i) {
        auto* p = new QTreeWidgetItem();
        NaplnPolozku(*p, denik.DejVylet(i), ikona);
        radky.append(p);
    }
    seznam.addTopLevelItems(radky);
}

TVylet* VyletPolozky(const QTreeWidgetItem& polozka)
{
    // Both lists use the same role and the cast is unchecked, so ask this only of a trip row.
    return static_cast<TVylet*>(polozka.data(0, RoleZaznamuDeniku).value<void*>());
}

void NaplnPolozku(QTreeWidgetItem& polozka, TZaznam* zaznam)
{
    Vymaz(polozka);
    polozka.setData(0, RoleZaznamuDeniku, QVariant::fromValue(static_cast<void*>(zaznam)));
    if (!zaznam)
        return;
    Texty(polozka, zaznam->SloupceSeznamu());
    // The price and the distance read as numbers.
    for (int i : {3, 5})
        polozka.setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
}

void NaplnSeznam(QTreeWidget& seznam, const TServis& servis, double od, double do_, std::string_view kolo,
                 std::string_view komponenta)
{
    seznam.clear();
    QList<QTreeWidgetItem*> radky;
    for (TZaznam* z : servis.Vyber(od, do_, kolo, komponenta)) {
        auto* p = new QTreeWidgetItem();
        NaplnPolozku(*p, z);
        radky.append(p);
    }
    seznam.addTopLevelItems(radky);
}

TZaznam* ZaznamPolozky(const QTreeWidgetItem& polozka)
{
    return static_cast<TZaznam*>(polozka.data(0, RoleZaznamuDeniku).value<void*>());
}
