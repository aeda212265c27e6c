/*
 * Passes the map view's scroll bar calls on to a QScrollBar, with its signals blocked while range
 * or position change.
 */
#include "map/ui/PosuvnikMapyQt.h"

#include <QScrollBar>
#include <QSignalBlocker>

int TPosuvnikQt::Min() const { return lista_->minimum(); }
int TPosuvnikQt::Max() const { return lista_->maximum(); }
int TPosuvnikQt::Pozice() const { return lista_->value(); }
bool TPosuvnikQt::Povoleny() const { return lista_->isEnabled(); }

void TPosuvnikQt::NastavRozsah(int min, int max)
{
    // setRange may also move the value into the new range, which would emit valueChanged.
    const QSignalBlocker b(lista_);
    lista_->setRange(min, max);
}

void TPosuvnikQt::NastavPozici(int pozice)
{
    const QSignalBlocker b(lista_);
    lista_->setValue(pozice);
}

void TPosuvnikQt::Povol(bool povolit) { lista_->setEnabled(povolit); }
