#pragma once
// What the two review lists of the elevation service's proposals (places
// and paths) share: rows that carry their record, sort by numbers and can be
// checked only where the service proposed something.
#include <QTreeWidgetItem>

#include <vector>

namespace navrhy {

inline constexpr int RoleObjektu = Qt::UserRole;

// A number of the program's notation.
QString TextCisla(double x);

template <class T>
T* Objekt(const QTreeWidgetItem& p)
{
    return static_cast<T*>(p.data(0, RoleObjektu).value<void*>());
}

// A cell's number; a cell without one sorts first.
double Cislo(const QTreeWidgetItem& p, int sloupec);
int Tri(double a, double b);

// Only rows with a proposal can be checked.
void NastavZaskrtnuti(QTreeWidgetItem* p, bool navrh, bool zaskrtnout);

template <class F>
void KazdyRadek(QTreeWidget* s, F&& f)
{
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        f(s->topLevelItem(i));
}

// "Označit vše" / "Neoznačit nic": the rows that can be checked.
void OznacVse(QTreeWidget* s, bool zaskrtnout);
bool Zaskrtnuty(const QTreeWidgetItem* p);

// The columns' widths at 96 dpi, grown with the list's; clickable headers.
void PripravSeznam(QTreeWidget* s, const std::vector<int>& sirky);

}  // namespace navrhy
