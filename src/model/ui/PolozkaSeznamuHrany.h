#pragma once
// One row of a path list view.
#include <array>
#include <functional>

#include <QIcon>
#include <QVariant>

class QTreeWidgetItem;
class THrana;
struct TNazvyKonstant;

// The role under which a row keeps its path, and under which each column
// keeps the index of its icon in the shared image list (absent: no icon).
inline constexpr int RoleHrany = Qt::UserRole;
inline constexpr int RoleIkony = Qt::UserRole + 1;

// Image-list indices of the icon columns 4 (path kind), 5 (foot marking) and
// 6 (cycle marking); -1 where the column shows no icon.
std::array<int, 3> IkonyHrany(const THrana& hrana);

// Clears the row and fills it with the path's columns; `ikona` turns an
// image-list index into its picture (the main window's image list).
void VyplnPolozkuSeznamu(QTreeWidgetItem& polozka, THrana* hrana, const TNazvyKonstant& nazvy,
                         const std::function<QIcon(int)>& ikona = {});

// The path a row was filled with, or null.
THrana* HranaPolozky(const QTreeWidgetItem& polozka);
