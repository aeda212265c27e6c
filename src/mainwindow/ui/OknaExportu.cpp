/*
 * Builds the export dialogs as children of the main window, hands them what they share, and gives
 * the diary two ways in: a whole diary to the web dialog, a single trip to the upload dialog. The
 * dialogs are reached later through global pointers set at creation. Both entries answer false
 * while their dialog does not exist, so a caller sees the same result as for an export that did
 * not happen.
 */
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

void VytvorOknaExportu(TForm1& f, bl::CredentialStore* klicenka, const TMoznostiGpx* gpx)
{
    // Each dialog is given here what it shares with the others: the page
    // look that the style dialog edits, the GPX options, the picture
    // dialog, the keyring, the login dialog and the settings.
    auto* html = new TFHtml(&f);
    FHtml = html;
    auto* web = new TFExportHtml(&f);
    FExportHtml = web;
    // The address of the style dialog's own look object goes here and to the e-mail dialog, so the
    // style dialog must come first.
    web->PouzijVzhled(&html->Vzhled());
    web->PouzijMoznostiGpx(gpx);
    auto* obrazky = new TFExportObr(&f);
    FExportObr = obrazky;
    auto* hromadny = new TFHromadnyExport(&f);
    FHromadnyExport = hromadny;
    // Takes the picture dialog made just above, so these two cannot swap places.
    hromadny->PouzijExportObrazku(obrazky);
    FTisk = new TFTisk(&f);
    FTiskItinerare = new TFTiskItinerare(&f);
    auto* xml = new TFExport(&f);
    FExport = xml;
    xml->PouzijKlicenku(klicenka);
    auto* email = new TFEmail(&f);
    FEmail = email;
    auto* login = new TFLogin(&f);
    FLogin = login;
    login->PouzijKlicenku(klicenka);
    email->PouzijLogin(login);
    email->PouzijNastaveni(&f.Stav().Nastaveni());
    email->PouzijVzhled(&html->Vzhled());
    email->PouzijMoznostiGpx(gpx);
    email->PouzijExportHtml(web);
}

bool ExportovatDenikDoWebu(TStavProgramu& stav, TDenik& denik, const std::string& titulek,
                           std::function<QImage(int)> ikona)
{
    // A null dialog stops the expression before the call, and `ikona` is then simply dropped.
    return FExportHtml && FExportHtml->ZobrazDenik(denik, titulek, &stav.Stat(), &stav.Nazvy(),
                                                   &stav.Nastaveni().Rychlost, std::move(ikona));
}

bool ExportovatVyletOnLine(TStavProgramu& stav, const TVylet& vylet, TTrasa* trasa, TOblast* oblast)
{
    // The upload sends no statistics table.
    return FExport && FExport->Zobraz(vylet.Nazev, trasa, oblast, &stav.Stat(), nullptr, stav.Nazvy(), 1, &vylet);
}
