/*
 * Builds the itinerary table: its column headings and widths, and the cells of each row. A row is
 * filled from left to right in three steps, PridejRadekItinerare for the place, DoplnSloupceCesty
 * for the path and DoplnSloupceUseku for climb and descent. Cells are only appended, so each step
 * must add the same number of cells even when data is missing, and `sCasem` must be the same for
 * the headings and the rows.
 */
#include "routing/Itinerar.h"

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "model/TextyKrokuItinerare.h"
#include "model/TypyMista.h"
#include "platform/Numbers.h"
#include "routing/ModelJizdy.h"

namespace {

const std::string& nadpis(int i)
{
    const auto& z = Zpravy().Itinerar;
    // The order must follow the numbers in sloupecitinerare. The array is rebuilt on each call, so
    // the headings come from the texts Zpravy() returns at that moment.
    const std::string* const nadpisy[sloupecitinerare::Pocet] = {
        &z.Nazev,       &z.Vzdalenost,  &z.Cas,          &z.Vyska,         &z.Sirka,      &z.Delka,
        &z.Foto,        &z.Text,        &z.PoznamkaMista, &z.DelkaUseku,   &z.Cesta,      &z.Z1,
        &z.Z2,          &z.Cislo,       &z.PoznamkaCesty, &z.Nastoupano,   &z.Sjeto,      &z.SklonNahoru,
        &z.SklonDolu,   &z.NastoupanoCelkem, &z.SjetoCelkem, &z.UsekyNahoru, &z.UsekyDolu,
    };
    return *nadpisy[i];
}

std::string km(double x) { return bl::formatRounded(x, 2) + " km"; }
std::string m(double x) { return bl::formatRounded(x, 0) + " m"; }

}  // namespace

std::vector<TSloupec> SloupceItinerare(bool sCasem)
{
    std::vector<TSloupec> s;
    for (int i = 0; i < sloupecitinerare::Pocet; ++i)
        if (sCasem || i != sloupecitinerare::Cas)
            s.push_back({nadpis(i), i});
    return s;
}

int SirkaSloupceItinerare(int cislo)
{
    static constexpr int Sirky[sloupecitinerare::Pocet] = {170, 75, 50, 80, 100, 100, 40, 40, 150, 80, 150, 40,
                                                           40,  60, 150, 80, 60, 85, 80, 110, 85, 90, 80};
    return cislo >= 0 && cislo < sloupecitinerare::Pocet ? Sirky[cislo] : 0;
}

bool MaRadekItinerare(const TUzel* misto, int poradi, int pocetMist, bool vsechnaMista)
{
    // `poradi` counts from 1. The first and last places get a row even when unnamed or missing; a
    // missing one in between gets it only with `vsechnaMista`.
    return (misto && !misto->Nazev.empty()) || poradi == 1 || poradi == pocetMist || vsechnaMista;
}

int IkonaMistaItinerare(const TUzel* misto)
{
    // -1 means no icon; otherwise the place type itself is the icon number.
    if (!misto || misto->JeZvlastniDruh() || misto->TypMista < 0 || misto->TypMista >= PocetTypuMista)
        return -1;
    return misto->TypMista;
}

TRadek& PridejRadekItinerare(TTabulka& itinerar, TUzel* misto, const THrana* predchozi, const THrana* dalsi,
                             const TPrubehJizdy& jizda, bool sCasem, bool textyKroku, int zapisPolohy,
                             const TNazvyKonstant& nazvy)
{
    if (!misto) {
        TRadek& r = itinerar.PridejRadek(Zpravy().Itinerar.ChybaMista, -1, nullptr);
        // Blank cells keep the later columns aligned; the message stands both in the name and in
        // the place note.
        for (int i = sloupecitinerare::Vzdalenost; i < sloupecitinerare::PoznamkaMista; ++i)
            if (sCasem || i != sloupecitinerare::Cas)
                r.Pridej({});
        r.Pridej(Zpravy().Itinerar.ChybaMista);
        return r;
    }
    const std::string popisek =
        textyKroku ? misto->TextKrokuItinerare(predchozi, dalsi, nazvy, TextyKrokuItinerare()) : misto->NazevNeboId();
    TRadek& r = itinerar.PridejRadek(popisek, IkonaMistaItinerare(misto), misto);
    r.Pridej(km(jizda.Vzdalenost));
    if (sCasem)
        r.Pridej(MinutyNaText(jizda.Minuty));
    r.Pridej(bl::formatRounded(jizda.Vyska, 0) + " m n.m.");
    r.Pridej(misto->TextSouradnice(true, zapisPolohy));
    r.Pridej(misto->TextSouradnice(false, zapisPolohy));
    const TUkazateleNaData* media = misto->SeznamDat.get();
    r.Pridej({}, media && media->PocetFotek() ? IkonaFoto : -1);
    r.Pridej({}, media && media->PocetTextu() ? IkonaText : -1);
    r.Pridej(misto->PoznamkaSVelkymPismenem());
    return r;
}

void DoplnSloupceCesty(TRadek& r, const THrana* h, bool popsat)
{
    if (!popsat || !h) {
        // Five blanks and the note make the same six cells as a described path. The message
        // appears only when a path was to be described but is missing.
        for (int i = 0; i < 5; ++i)
            r.Pridej({});
        r.Pridej(popsat ? Zpravy().Itinerar.ChybaCesty : std::string());
        return;
    }
    r.Cesta = h;
    r.Pridej(km(h->Delka));
    // An icon is the base of its group plus the code; a code of 0 or out of range gives -1, no
    // icon.
    r.Pridej(h->Nazev, h->TypCesty > 0 && h->TypCesty < PocetTypuCesty ? IkonaTypuCesty + h->TypCesty : -1);
    r.Pridej({}, h->ZnaceniPesi > 0 && h->ZnaceniPesi <= MaxZnaceniPesi ? IkonaZnaceniPesi + h->ZnaceniPesi : -1);
    r.Pridej({}, h->ZnaceniCyklo > 0 && h->ZnaceniCyklo <= MaxZnaceniCyklo ? IkonaZnaceniCyklo + h->ZnaceniCyklo
                                                                            : -1);
    r.Pridej(h->NazvyZnaceni());
    r.Pridej(h->PoznamkaSVelkymPismenem());
}

void DoplnSloupceUseku(TRadek& r, TPrubehJizdy& j)
{
    // The kilometres serve as divisors below, so a section without climb or descent gets blank
    // cells instead of a division by zero.
    const bool nahoru = j.UsekKmStoupani != 0;
    const bool dolu = j.UsekKmKlesani != 0;
    r.Pridej(nahoru ? m(j.UsekStoupani) : std::string());
    r.Pridej(dolu ? m(j.UsekKlesani) : std::string());
    // Metres over ten times the kilometres is the slope in percent: 50 m over 1 km give 50 / 10 =
    // 5 %.
    r.Pridej(nahoru ? bl::formatRounded(j.UsekStoupani / (10 * j.UsekKmStoupani), 1) + " %" : std::string());
    r.Pridej(dolu ? bl::formatRounded(j.UsekKlesani / (10 * j.UsekKmKlesani), 1) + " %" : std::string());
    r.Pridej(m(j.Stoupani));
    r.Pridej(m(j.Klesani));
    r.Pridej(km(j.KmStoupani));
    r.Pridej(km(j.KmKlesani));
    // Only the section's sums are cleared, so the next row starts afresh while the totals run on.
    // A second call for the same row would find the section empty.
    j.UsekStoupani = 0;
    j.UsekKlesani = 0;
    j.UsekKmStoupani = 0;
    j.UsekKmKlesani = 0;
}
