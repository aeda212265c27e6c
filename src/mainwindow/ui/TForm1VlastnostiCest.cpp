// "Vlastnosti cest v trase...": one change of every path of the current
// route, chosen in its dialog and journalled as one group; the route is
// found again when a path changed.
#include "mainwindow/ui/TForm1.h"

#include "editor/VlastnostiCest.h"
#include "editor/ui/TFCesty.h"
#include "routes/TTrasa.h"

void TForm1::obnovVlastnostiCest()
{
    Polozka("MVlastnostiCest")->setEnabled(FCesty && Trasa() && Trasa()->MaCestu() && jeMapaKUpravam());
}

void TForm1::MVlastnostiCestClick()
{
    if (!FCesty || !Oblast() || !Trasa() || !upravy())
        return;
    // Nothing is journalled before the dialog is accepted, so "Storno"
    // keeps what could still be redone.
    if (!FCesty->Zobraz(stav_.Nazvy))
        return;
    if (ZmenVlastnostiCest(*Oblast(), *Trasa(), FCesty->Volby())) {
        prepniTlacitkaUprav();
        NajdiTrasu(false, false);
        ui.Progress->setValue(0);
    } else {
        // The group's opening line took the undone lines with it.
        obnovKrokyUprav();
    }
}
