/*
 * Passes progress calls straight to a bar it does not own; the bar must be non-null and outlive
 * this object.
 */
#include "model/ui/PrubehListy.h"

#include <QProgressBar>

TPrubehListy::TPrubehListy(QProgressBar* lista) : lista_(lista) {}
int TPrubehListy::position() const { return lista_->value(); }
void TPrubehListy::setPosition(int pozice) { lista_->setValue(pozice); }
int TPrubehListy::maximum() const { return lista_->maximum(); }
