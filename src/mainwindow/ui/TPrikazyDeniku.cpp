#include "mainwindow/ui/TPrikazyDeniku.h"

#include "diary/TVylet.h"
#include "diary/ui/TFDenik.h"
#include "diary/ui/TFImportVyletu.h"
#include "diary/ui/TFServis.h"
#include "diary/ui/TFStatistika.h"
#include "diary/ui/TFVylet.h"
#include "program/TStavProgramu.h"
#include "platform/IniStore.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"

TPrikazyDeniku::TPrikazyDeniku(TStavProgramu& stav) : stav_(stav) {}

TPrikazyDeniku::~TPrikazyDeniku() = default;

bool TPrikazyDeniku::JeDenik() { return FDenik != nullptr; }

bool TPrikazyDeniku::JeServis() { return FServis != nullptr; }

bool TPrikazyDeniku::DenikViditelny() { return FDenik && FDenik->isVisible(); }

bool TPrikazyDeniku::NabidniUlozeniServisu() { return !FServis || FServis->ZkontrolujUlozeni(); }

bool TPrikazyDeniku::NabidniUlozeniDeniku() { return !FDenik || FDenik->NabidniUlozeniDeniku(); }

void TPrikazyDeniku::otevriSouborVyletu(const std::string& soubor)
{
    const std::string pripona = PriponaMalymi(soubor);
    if (pripona == ".t")
        emit OtevreniTrasyVyletu(soubor);
    else if (pripona == ".gpx" || pripona == ".kml" || pripona == ".kmz" || pripona == ".plt")
        stav_.OtevriSouborGps(soubor);
}

void TPrikazyDeniku::OtevriDenik(const std::string& soubor)
{
    if (!FDenik)
        return;
    const std::string pripona = PriponaMalymi(soubor);
    bool otevrit = false;
    if (pripona == ".dnz" || pripona == ".dnk") {
        if (!FDenik->NabidniUlozeniDeniku())
            return;
        // A file that cannot be read leaves the window bound to no file of
        // it, so nothing is ever saved over it.
        FDenik->NactiDenik(soubor);
        otevrit = FDenik->Zobraz(&stav_.Stat(), {}, &stav_.Nazvy());
    } else {
        otevrit = FDenik->Zobraz(&stav_.Stat(), soubor, &stav_.Nazvy());
    }
    if (otevrit)
        otevriSouborVyletu(FDenik->SouborVyletu());
}

void TPrikazyDeniku::MTrasaDoDenikuClick()
{
    if (!FDenik || !stav_.Trasa() || !stav_.Oblast())
        return;
    if (FDenik->VlozTrasu(*stav_.Oblast(), *stav_.Trasa(), &stav_.Stat(), &stav_.Nazvy()))
        otevriSouborVyletu(FDenik->SouborVyletu());
}

void TPrikazyDeniku::OtevriServis(const std::string& soubor)
{
    if (!FServis)
        return;
    if (soubor.empty())
        FServis->Zobraz();
    else
        FServis->Zobraz(soubor);
}
