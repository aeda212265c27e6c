/*
 * Fills a list row from a path and reads the path back from it. Filling clears the row, stores the
 * path's pointer in column 0, then sets texts and icons. The row does not own the path, so the
 * path must outlive every use of that pointer.
 */
#include "model/ui/PolozkaSeznamuHrany.h"

#include <QString>
#include <QTreeWidgetItem>

#include "model/THrana.h"

namespace {

// The shared image list holds the path kinds 1..11 from 134, the foot
// markings 1..12 from 111 and the cycle markings 1..12 from 98.
int Ikona(int hodnota, int max, int zaklad) { return hodnota > 0 && hodnota <= max ? zaklad + hodnota : -1; }

}  // namespace

std::array<int, 3> IkonyHrany(const THrana& h)
{
    // Each base is one below its first picture because codes start at 1: path kind 3 gives 133 + 3
    // = 136, kind 0 gives -1.
    return {Ikona(h.TypCesty, PocetTypuCesty - 1, 133), Ikona(h.ZnaceniPesi, MaxZnaceniPesi, 110),
            Ikona(h.ZnaceniCyklo, MaxZnaceniCyklo, 97)};
}

void VyplnPolozkuSeznamu(QTreeWidgetItem& polozka, THrana* hrana, const TNazvyKonstant& nazvy,
                         const std::function<QIcon(int)>& ikona)
{
    for (int i = 0; i < polozka.columnCount(); ++i) {
        polozka.setText(i, QString());
        polozka.setIcon(i, QIcon());
        polozka.setData(i, RoleIkony, QVariant());
    }
    // Stored as void* because HranaPolozky reads back exactly that type. Null is stored too, so a
    // cleared row yields null.
    polozka.setData(0, RoleHrany, QVariant::fromValue(static_cast<void*>(hrana)));
    if (!hrana)
        return;
    const std::vector<std::string> sloupce = hrana->SloupceSeznamu(nazvy);
    for (size_t i = 0; i < sloupce.size(); ++i)
        polozka.setText(int(i), QString::fromStdString(sloupce[i]));
    const std::array<int, 3> ikony = IkonyHrany(*hrana);
    for (int i = 0; i < 3; ++i) {
        if (ikony[size_t(i)] < 0)
            continue;
        // The index is kept even when no `ikona` is given; i = 0..2 lands in columns 4..6.
        polozka.setData(4 + i, RoleIkony, ikony[size_t(i)]);
        if (ikona)
            polozka.setIcon(4 + i, ikona(ikony[size_t(i)]));
    }
}

THrana* HranaPolozky(const QTreeWidgetItem& polozka)
{
    return static_cast<THrana*>(polozka.data(0, RoleHrany).value<void*>());
}
