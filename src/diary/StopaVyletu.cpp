/*
 * Reads a route or GPS file into one common record, and separately replaces or removes the track
 * that a trip keeps in the archive. Reading picks a reader by the file's extension; both readers
 * finish through prevezmiTrasu, and a failure is left as a text in Chyba with no dialog shown.
 * Replacing a track first produces the new file, then stores it in the archive, and only then
 * updates the trip, so a failure on the way leaves the trip's source fields as they were.
 */
#include "diary/StopaVyletu.h"

#include <QFile>

#include <exception>
#include <memory>

#include "diary/TDenik.h"
#include "diary/TVylet.h"
#include "gps/PrevodStopy.h"
#include "gps/TGpx.h"
#include "gpsdata/TTrack.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"

namespace {

std::string sCestou(const std::string& text, const std::string& soubor) { return NahradText(text, "#", soubor); }

// Sets the flag that callers test before using the other values, so it may be called only once a
// route is certain to exist.
void prevezmiTrasu(TStopaSouboru& s, const TTrasa& trasa, const std::string& soubor)
{
    s.Trasa = true;
    s.Nazev = NazevTrasy(trasa, soubor);
    s.Delka = trasa.Delka;
    s.Stoupani = trasa.Stoupani();
    s.Klesani = trasa.Klesani();
}

void ctiTrasu(TStopaSouboru& s, const std::string& soubor, const std::string& slozkaMap, bl::ProgressSink* postup,
              int podil)
{
    // The route over the places and paths that its file holds.
    TOblast oblast;
    oblast.ID = -1;
    std::string sekce;
    std::unique_ptr<TTrasa> trasa;
    if (!oblast.NactiOblast(slozkaMap, true, true, soubor, postup, podil, &sekce)) {
        s.Chyba = sCestou(Zpravy().FImportVyletu.Nenacten, soubor);
        return;
    }
    // The area must be loaded first, since the route is built from it and found by the section
    // name that the loading gives back. An empty name leaves `trasa` null, which is reported as a
    // file without a route, unlike a file that could not be loaded.
    if (!sekce.empty())
        trasa = oblast.NactiTrasy({}, &sekce, slozkaMap);
    if (!trasa) {
        s.Chyba = sCestou(Zpravy().FImportVyletu.BezTrasy, soubor);
        return;
    }
    prevezmiTrasu(s, *trasa, soubor);
}

void ctiGps(TStopaSouboru& s, const std::string& soubor)
{
    TGpx gps;
    const TVysledekNacteni v = gps.NactiSoubor(soubor);
    // The first item of Stopy is preferred, then the first of Trasy; further items are ignored.
    // Either list may be null or empty. The pointer leads into `gps`, so everything needed is
    // copied to the record before this function ends.
    const TTrack* stopa = gps.Stopy && gps.Stopy->Pocet() > 0   ? gps.Stopy->Prvek(0)
                          : gps.Trasy && gps.Trasy->Pocet() > 0 ? gps.Trasy->Prvek(0)
                                                                : nullptr;
    if (!stopa) {
        // Read but holding waypoints only: no ride in it.
        s.Chyba = v ? sCestou(Zpravy().FImportVyletu.BezTrasy, soubor) : ZpravaCteni(soubor, v);
        return;
    }
    // The conversion also fills in the maximum speed, which prevezmiTrasu does not set.
    const TTrasaZeStopy trasa = PrevedStopuNaTrasu(*stopa, 0, &s.MaxRychlost);
    prevezmiTrasu(s, *trasa, soubor);
    s.ZGps = true;
    // A track without points gives null here, and the record's dates and times keep their initial
    // values.
    if (const TPlt* prvni = stopa->Body.Prvni()) {
        s.PrvniDatum = prvni->Datum;
        s.PrvniCas = prvni->Cas;
    }
    if (const TPlt* posledni = stopa->Body.Posledni()) {
        s.PosledniDatum = posledni->Datum;
        s.PosledniCas = posledni->Cas;
    }
}

}  // namespace

double TStopaSouboru::Doba() const
{
    // A 0 marks a missing value. With only one date present the difference would be tens of
    // thousands of days, so an incomplete pair gives 0. Otherwise the result is in days: 6:00 to
    // 12:00 on one date is 0.25.
    if (PrvniDatum == 0 || PrvniCas == 0 || PosledniDatum == 0 || PosledniCas == 0)
        return 0;
    return (PosledniDatum + PosledniCas) - (PrvniDatum + PrvniCas);
}

TStopaSouboru PrectiStopu(const std::string& soubor, const std::string& slozkaMap, bl::ProgressSink* postup,
                          int podil)
{
    TStopaSouboru s;
    // The extension is compared in lower case, so ".T" is read as a route file too.
    const std::string pripona = PriponaMalymi(soubor);
    // A file too large for the memory left is one that cannot be read.
    try {
        if (pripona == ".t")
            ctiTrasu(s, soubor, slozkaMap, postup, podil);
        else if (JePriponaStopy(soubor))
            ctiGps(s, soubor);
        else
            s.Chyba = sCestou(Zpravy().FImportVyletu.NeznamyDruh, soubor);
    } catch (const std::exception&) {
        // The exception may come after Trasa was already set, for example while the climb is
        // computed. Starting again from an empty record keeps a half-filled one from passing as a
        // route.
        s = TStopaSouboru();
        s.Chyba = sCestou(Zpravy().FImportVyletu.Nenacten, soubor);
    }
    return s;
}

// --- the trip editor's change of a trip's track ---------------------------

TZmenaStopy ZmenStopuVyletu(TDenik& denik, TVylet& vylet, TZdrojStopy zdroj, int idOblasti, int idTrasy,
                            const std::string& soubor, const std::string& slozkaMap, TStat* stat,
                            bl::ProgressSink* postup)
{
    if (zdroj == TZdrojStopy::Nactena)
        return TZmenaStopy::BezZmeny;
    if (zdroj == TZdrojStopy::Zadna) {
        // With nothing stored there is nothing to remove, so no archive session is opened.
        if (vylet.SouborVArchivu.empty())
            return TZmenaStopy::BezZmeny;
        TUpravaArchivu uprava(denik);
        uprava.Odeber(vylet);
        return uprava.Zavri() ? TZmenaStopy::Zmenena : TZmenaStopy::Chyba;
    }

    // The new source is tried on a copy; the trip changes only once its
    // track is in the archive.
    TVylet novy(vylet.Datum);
    novy.ID = vylet.ID;
    // A map source keeps the trip's previous Soubor. A file source leaves the area and route ids
    // of the copy at their initial values, and the assignments at the end carry these over, so the
    // trip loses its old link to the map.
    if (zdroj == TZdrojStopy::Mapa) {
        novy.IdOblasti = idOblasti;
        novy.IdTrasy = idTrasy;
        novy.Soubor = vylet.Soubor;
    } else {
        novy.Soubor = soubor;
    }
    std::unique_ptr<TOblast> cache;
    const std::string stopa = UlozSouborVyletu(novy, slozkaMap, stat, cache, "temp_ulozit", postup, 100);
    // The area that may have been loaded for writing the route is released before the archive work
    // begins.
    cache.reset();
    if (postup)
        postup->setPosition(0);
    if (stopa.empty())
        return TZmenaStopy::BezStopy;
    // A route written for the archive waits in the temporary folder; the
    // user's own file is never removed.
    const bool docasna = stopa != novy.Soubor;
    TZmenaStopy vysledek = TZmenaStopy::Zmenena;
    {
        // The block ends the archive session before the temporary file is removed, so the session
        // never outlives the file it was given. The trip itself is passed, not the copy, because
        // the stored track belongs to it.
        TUpravaArchivu uprava(denik);
        if (!uprava.Vloz(vylet, stopa)) {
            bl::showMessage(Zpravy().Form1.SouborNeulozen, bl::MessageKind::Error);
            vysledek = TZmenaStopy::Chyba;
        } else if (!uprava.Zavri()) {
            vysledek = TZmenaStopy::Chyba;
        }
    }
    // The temporary file goes after a failure as well as after a success, so this stands before
    // the early return.
    if (docasna)
        QFile::remove(QString::fromStdString(stopa));
    if (vysledek != TZmenaStopy::Zmenena)
        return vysledek;
    // Reached only when the archive holds the new track, so the trip's source and its stored file
    // change together.
    vylet.IdOblasti = novy.IdOblasti;
    vylet.IdTrasy = novy.IdTrasy;
    vylet.Soubor = novy.Soubor;
    return vysledek;
}
