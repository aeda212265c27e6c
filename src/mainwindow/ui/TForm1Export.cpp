// The main window: the commands that take the current route out of the
// program as a picture, a web page, an XML document, an e-mail or a trip of
// the on-line diary, and the batch conversion of route files to pictures.
// Each runs its dialog modally with the route's objects, which the dialog
// borrows for the run.
#include "mainwindow/ui/TForm1.h"
#include "mainwindow/ui/TPrikazyDialogu.h"

#include "export/ui/TFEmail.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFExportObr.h"
#include "export/ui/TFHromadnyExport.h"
#include "language/TZpravy.h"
#include "platform/MessageService.h"
#include "routes/TTrasa.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"

void TForm1::tabulkyTrasy(TTabulka& itinerar, TTabulka& statistika, const TTrasa* trasa) const
{
    if (!trasa)
        trasa = Trasa();
    // The tables the lists show, with their places and paths.
    itinerar.Sloupce = SloupceItinerare(true);
    statistika.Sloupce = SloupceStatistiky();
    VytvorItinerar(*trasa, &itinerar, stav_.Nazvy(), &FNast->Rychlost, statistika, FNast->Nepojmenovane,
                   FNast->AutoNazev && !upravy(), FNast->ZapisPolohy);
}

void TForm1::MExportObrazkuClick()
{
    if (!FExportObr || !Trasa())
        return;
    TTabulka itinerar, statistika;
    tabulkyTrasy(itinerar, statistika);
    FExportObr->Zobraz(NazevTrasy(*Trasa(), stav_.SouborTrasy()), Trasa(), Oblast(), &Stat(), nullptr, &statistika,
                       &stav_.Nazvy());
    if (FExportObr->NastaveniZmenena)
        prikazyDialogu_->PouzijNastaveni();
}

void TForm1::MExportHtmlClick()
{
    if (!FExportHtml || !Trasa())
        return;
    TTabulka itinerar, statistika;
    tabulkyTrasy(itinerar, statistika);
    FExportHtml->Zobraz(NazevTrasy(*Trasa(), stav_.SouborTrasy()), Trasa(), nullptr, Oblast(), &Stat(), &itinerar,
                        &statistika, &stav_.Nazvy(), &FNast->Rychlost);
}

void TForm1::MOdeslatTrasuClick()
{
    if (!FEmail || !Trasa())
        return;
    TTabulka itinerar, statistika;
    tabulkyTrasy(itinerar, statistika);
    // The settings may name another CA since the last sending.
    FEmail->NastavCaSoubor(FNast->CASoubor);
    FEmail->Zobraz(NazevTrasy(*Trasa(), stav_.SouborTrasy()), Trasa(), Oblast(), &Stat(), &itinerar, &statistika,
                   &stav_.Nazvy(), &FNast->Rychlost);
}

void TForm1::exportDialogu(int rezim)
{
    if (!FExport || !Trasa())
        return;
    TTabulka itinerar, statistika;
    tabulkyTrasy(itinerar, statistika);
    FExport->Zobraz(NazevTrasy(*Trasa(), stav_.SouborTrasy()), Trasa(), Oblast(), &Stat(), &statistika, stav_.Nazvy(),
                    rezim, nullptr);
}

void TForm1::MExportXmlClick() { exportDialogu(0); }

void TForm1::MUlozitOnLineClick() { exportDialogu(1); }

void TForm1::MHromadnyExportClick()
{
    if (!FHromadnyExport || FHromadnyExport->Zobraz() != 1)
        return;
    // What could not be converted was listed; success only when nothing was.
    for (const TPrevodSouboru& v : FHromadnyExport->Vysledky)
        if (v.Stav != TPrevodSouboru::TStav::Prevedeno)
            return;
    if (!FHromadnyExport->Vysledky.empty())
        bl::showMessage(Zpravy().FExportObr.ExportUspesny, bl::MessageKind::Information);
}
