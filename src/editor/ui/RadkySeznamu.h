#pragma once
// What the editor's review and check lists share: the icons of the
// itinerary's image list for their rows, and rows that sort by a compare
// of their own (the list's sort column and direction stay the window's).
#include <QIcon>
#include <QTreeWidgetItem>

#include <functional>

// The icon of that index of the itinerary's image list (place kinds from 0,
// path kinds from 133); an empty icon for -1.
QIcon IkonaItinerare(int index);

// A row that compares by a function of the window: < 0, 0, > 0 for
// (this, other) in the list's sort column.
class TRadekRazeni : public QTreeWidgetItem {
public:
    using Porovnani = std::function<int(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec)>;
    TRadekRazeni(QTreeWidget* seznam, Porovnani porovnani) : QTreeWidgetItem(seznam), porovnani_(std::move(porovnani)) {}
    bool operator<(const QTreeWidgetItem& jiny) const override;

private:
    Porovnani porovnani_;
};

// The texts of the column compared by the locale's case-sensitive collation.
int PorovnejTextySloupce(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec);

// A click on a header: the same column turns the direction, another sorts
// ascending by it; then the list is sorted.
void KlikNaSloupec(QTreeWidget* seznam, int sloupec, int& radit, bool& vzestupne);
void Serad(QTreeWidget* seznam, int radit, bool vzestupne);
