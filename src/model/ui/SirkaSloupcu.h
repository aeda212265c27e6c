#pragma once
// Columns of a list as wide as their longest text, the caption's included,
// and never wider than the list: a name is cut only where the list itself
// has no more room. Called again whenever the rows change.
class QTreeView;

void SloupceDoSirky(QTreeView* seznam);
