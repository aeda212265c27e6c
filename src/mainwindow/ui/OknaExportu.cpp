#include "mainwindow/ui/OknaExportu.h"

#include "model/ui/DialogySouboru.h"

#include <QPrinter>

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

void PripojOknaExportu(TForm1& f)
{
    if (!FStopa)
        return;
    // The track window borrows the state's region, catalogue and vocabulary
    // for each export, as they are when it runs.
    if (FExportHtml)
        FStopa->ExportHtml = [&f](const TStopaKExportu& e) {
            TStavProgramu& s = f.Stav();
            if (FExportHtml)
                FExportHtml->Zobraz(e.Titulek, e.Trasa, e.RychlostniTrasa, s.Oblast(), &s.Stat(), nullptr,
                                    e.Statistika, &s.Nazvy(), &s.Nastaveni().Rychlost);
        };
    if (FExportObr)
        FStopa->ExportObr = [&f](const TStopaKExportu& e) {
            TStavProgramu& s = f.Stav();
            if (!FExportObr)
                return false;
            FExportObr->Zobraz(e.Titulek, e.Trasa, s.Oblast(), &s.Stat(), e.Stopa, e.Statistika, &s.Nazvy());
            if (FExportObr->NastaveniZmenena)
                f.PrikazyDialogu().PouzijNastaveni();
            return FExportObr->NastaveniZmenena;
        };
    if (FTisk)
        FStopa->DialogTisku = [&f](std::string& titulek, std::optional<TZalozkaNastaveni> stranka,
                                   bool& zmenenoNastaveni) -> QPrinter* {
            TStavProgramu& s = f.Stav();
            if (!FTisk)
                return nullptr;
            PojmenujTisk(TiskarnaProgramu(), QString::fromStdString(titulek));
            const int vysledek = FTisk->Zobraz(titulek, stranka, stranka ? &s.Stat() : nullptr, &s.Nazvy());
            titulek = FTisk->Nadpis();
            zmenenoNastaveni = FTisk->NastaveniZmenena;
            if (zmenenoNastaveni)
                f.PrikazyDialogu().PouzijNastaveni();
            return vysledek == 1 && SmimTisknout(TiskarnaProgramu()) ? &TiskarnaProgramu() : nullptr;
        };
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
