// The main window: the tables of a route that the author's generators
// write beside its pictures. The exports themselves are TPrikazyExportu.
#include "mainwindow/ui/TForm1.h"
#include "mainwindow/ui/TPrikazyDialogu.h"

#include "mainwindow/ui/TPrikazyExportu.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

void TForm1::tabulkyTrasy(TTabulka& itinerar, TTabulka& statistika, const TTrasa* trasa) const
{
    TabulkyTrasy(stav_, trasa ? *trasa : *static_cast<const TTrasa*>(stav_.Trasa()), upravy(), itinerar, statistika);
}
