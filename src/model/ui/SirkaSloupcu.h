#pragma once
// Lists that show their texts whole: columns as wide as their texts within
// the list, and windows widened by what their lists lack.
#include <initializer_list>

class QTreeView;
class QTreeWidget;
class QWidget;

// Columns as wide as their longest text, the caption's included, and never
// wider than the list: a name is cut only where the list itself has no more
// room. Called again whenever the rows change.
void SloupceDoSirky(QTreeView* seznam);

// The list's width with every visible column whole: the columns, the frame
// and the room of a vertical scroll bar.
int SirkaSloupcu(const QTreeWidget* seznam);

// Columns at least as wide as their headings (of any language).
void SirkaNadpisu(QTreeWidget* seznam);

// The column as wide as its widest row, up to `nejvic` pixels; never
// narrower than it is.
void SirkaObsahu(QTreeWidget* seznam, int sloupec, int nejvic);

// Widens the window by what the shown list lacks for the widest of the
// lists (pages of one tab widget share the width of the shown one). Called
// once the window is laid out, when it is shown.
void RozsirProSloupce(QWidget* okno, const QTreeWidget* zobrazeny, std::initializer_list<const QTreeWidget*> seznamy);
