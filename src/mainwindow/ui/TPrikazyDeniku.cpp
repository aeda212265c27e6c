/*
 * Runs the diary and service windows and passes on the trip file that the diary hands back. Each
 * command fetches its window from the shared list and does nothing when it is missing. Both ways
 * into the diary end in the same step, which picks the receiver of the trip file by its extension.
 */
#include "mainwindow/ui/TPrikazyDeniku.h"

#include "diary/TVylet.h"
#include "diary/ui/TFDenik.h"
#include "diary/ui/TFServis.h"
#include "mainwindow/ui/OknaProgramu.h"
#include "program/TStavProgramu.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"

TPrikazyDeniku::TPrikazyDeniku(TStavProgramu& stav, const TOknaProgramu& okna) : stav_(stav), okna_(okna) {}

TPrikazyDeniku::~TPrikazyDeniku() = default;

bool TPrikazyDeniku::JeDenik() { return FDenik != nullptr; }

bool TPrikazyDeniku::JeServis() { return FServis != nullptr; }

bool TPrikazyDeniku::DenikViditelny() const
{
    const TFDenik* denik = okna_.Denik.data();
    return denik && denik->isVisible();
}

bool TPrikazyDeniku::NabidniUlozeniServisu() const
{
    TFServis* servis = okna_.Servis.data();
    // A missing window has nothing unsaved, so it does not hold up the closing.
    return !servis || servis->ZkontrolujUlozeni();
}

bool TPrikazyDeniku::NabidniUlozeniDeniku() const
{
    TFDenik* denik = okna_.Denik.data();
    return !denik || denik->NabidniUlozeniDeniku();
}

void TPrikazyDeniku::otevriSouborVyletu(const std::string& soubor)
{
    // The extension is compared in lower case, dot included; a file of any other kind, or an empty
    // name, is ignored.
    const std::string pripona = PriponaMalymi(soubor);
    if (pripona == ".t")
        emit OtevreniTrasyVyletu(soubor);
    else if (pripona == ".gpx" || pripona == ".kml" || pripona == ".kmz" || pripona == ".plt")
        stav_.OtevriSouborGps(soubor);
}

void TPrikazyDeniku::OtevriDenik(const std::string& soubor)
{
    TFDenik* denik = okna_.Denik.data();
    if (!denik)
        return;
    const std::string pripona = PriponaMalymi(soubor);
    bool otevrit = false;
    if (pripona == ".dnz" || pripona == ".dnk") {
        // Asked before loading, because the file takes the place of the diary now in the window; a
        // refusal leaves everything as it was.
        if (!denik->NabidniUlozeniDeniku())
            return;
        // A file that cannot be read leaves the window bound to no file of
        // it, so nothing is ever saved over it.
        denik->NactiDenik(soubor);
        // The track argument stays empty here: the file was the diary itself, not a new trip's
        // track.
        otevrit = denik->Zobraz(&stav_.Stat(), {}, &stav_.Nazvy());
    } else {
        otevrit = denik->Zobraz(&stav_.Stat(), soubor, &stav_.Nazvy());
    }
    if (otevrit)
        otevriSouborVyletu(denik->SouborVyletu());
}

void TPrikazyDeniku::MTrasaDoDenikuClick()
{
    TFDenik* denik = okna_.Denik.data();
    // Both the route and the region are dereferenced below, so neither may be null.
    if (!denik || !stav_.Trasa() || !stav_.Oblast())
        return;
    if (denik->VlozTrasu(*stav_.Oblast(), *stav_.Trasa(), &stav_.Stat(), &stav_.Nazvy()))
        otevriSouborVyletu(denik->SouborVyletu());
}

void TPrikazyDeniku::OtevriServis(const std::string& soubor)
{
    TFServis* servis = okna_.Servis.data();
    if (!servis)
        return;
    if (soubor.empty())
        servis->Zobraz();
    else
        servis->Zobraz(soubor);
}
