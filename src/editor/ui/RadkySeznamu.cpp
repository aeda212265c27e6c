/*
 * Gives tree lists their itinerary icons and lets the rows be sorted by a comparison they carry
 * themselves. A header click updates the caller's column and direction, then sorts, and Qt orders
 * the rows through operator<.
 */
#include "editor/ui/RadkySeznamu.h"

#include <map>
#include <memory>

#include "model/Piktogramy.h"
#include "model/TUkazateleNaUzly.h"
#include "model/ui/RazeniSloupcu.h"

QIcon IkonaItinerare(int index)
{
    static const auto piktogramy = std::make_unique<TPiktogramy>(16, TSeznamPiktogramu::Itinerar);
    static std::map<int, QIcon> ikony;
    // An index outside the list or without a picture gives an empty icon and adds nothing to the
    // cache.
    if (index < 0 || index >= piktogramy->Pocet() || !piktogramy->MaObrazek(index))
        return {};
    auto it = ikony.find(index);
    if (it == ikony.end())
        it = ikony.emplace(index, QIcon(QPixmap::fromImage(piktogramy->Obrazek(index)))).first;
    return it->second;
}

bool TRadekRazeni::operator<(const QTreeWidgetItem& jiny) const
{
    // A row that is in no tree has no sort column to ask for, so column 0 is compared.
    const int sloupec = treeWidget() ? treeWidget()->sortColumn() : 0;
    return porovnani_ ? porovnani_(*this, jiny, sloupec) < 0 : QTreeWidgetItem::operator<(jiny);
}

int PorovnejTextySloupce(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec)
{
    return PorovnejNazvy(a.text(sloupec).toStdString(), b.text(sloupec).toStdString());
}

void Serad(QTreeWidget* seznam, int radit, bool vzestupne)
{
    seznam->sortItems(radit, vzestupne ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void KlikNaSloupec(QTreeWidget* seznam, int sloupec, int& radit, bool& vzestupne)
{
    PrepniRazeni(sloupec, radit, vzestupne);
    Serad(seznam, radit, vzestupne);
}
