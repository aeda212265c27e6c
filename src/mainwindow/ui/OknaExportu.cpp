#include "mainwindow/ui/OknaExportu.h"

#include "diary/TVylet.h"
#include "export/ui/TFEmail.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFExportObr.h"
#include "export/ui/TFHromadnyExport.h"
#include "export/ui/TFHtml.h"
#include "export/ui/TFLogin.h"
#include "export/ui/TFTisk.h"
#include "export/ui/TFTiskItinerare.h"
#include "export/ui/Tiskarna.h"
#include "gps/ui/TFStopa.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TForm1.h"
#include "mainwindow/ui/TPrikazyDialogu.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastaveni.h"

void VytvorOknaExportu(TForm1& f, bl::CredentialStore* klicenka)
{
    FHtml = new TFHtml(&f);
    FExportHtml = new TFExportHtml(&f);
    FExportObr = new TFExportObr(&f);
    FHromadnyExport = new TFHromadnyExport(&f);
    FTisk = new TFTisk(&f);
    FTiskItinerare = new TFTiskItinerare(&f);
    FExport = new TFExport(&f);
    FEmail = new TFEmail(&f);
    FLogin = new TFLogin(&f);
    FExport->PouzijKlicenku(klicenka);
    FLogin->PouzijKlicenku(klicenka);
    FEmail->PouzijLogin(FLogin);
}

bool ExportovatDenikDoWebu(TStavProgramu& stav, TDenik& denik, const std::string& titulek,
                           std::function<QImage(int)> ikona)
{
    return FExportHtml && FExportHtml->ZobrazDenik(denik, titulek, &stav.Stat(), &stav.Nazvy(),
                                                   &stav.Nastaveni().Rychlost, std::move(ikona));
}

bool ExportovatVyletOnLine(TStavProgramu& stav, const TVylet& vylet, TTrasa* trasa, TOblast* oblast)
{
    // The upload sends no statistics table.
    return FExport && FExport->Zobraz(vylet.Nazev, trasa, oblast, &stav.Stat(), nullptr, stav.Nazvy(), 1, &vylet);
}
