#pragma once
// Rows of the trip list and of the service list.
#include <functional>
#include <string_view>

#include <QIcon>
#include <QVariant>

class QTreeWidget;
class QTreeWidgetItem;
class TDenik;
class TServis;
class TVylet;
class TZaznam;

// The role under which a row keeps its trip or record, and under which the
// weather and wind columns keep the index of their picture.
inline constexpr int RoleZaznamuDeniku = Qt::UserRole;
inline constexpr int RoleIkonyDeniku = Qt::UserRole + 1;

// Clears the row and fills it from the trip: the date as caption, the 20
// cells, the pictures of weather (column 4) and wind (column 5); `ikona`
// turns an index of the weather-and-wind image list into its picture.
void NaplnPolozku(QTreeWidgetItem& polozka, TVylet* vylet, const std::function<QIcon(int)>& ikona = {});
// Replaces the rows by one per trip, in diary order.
void NaplnSeznam(QTreeWidget& seznam, const TDenik& denik, const std::function<QIcon(int)>& ikona = {});
TVylet* VyletPolozky(const QTreeWidgetItem& polozka);

// Clears the row and fills it from the record.
void NaplnPolozku(QTreeWidgetItem& polozka, TZaznam* zaznam);
// Replaces the rows by one per record of the filter (TServis::Vyber).
void NaplnSeznam(QTreeWidget& seznam, const TServis& servis, double od, double do_, std::string_view kolo,
                 std::string_view komponenta);
TZaznam* ZaznamPolozky(const QTreeWidgetItem& polozka);
