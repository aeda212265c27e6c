/*
 * Edits go straight into the path records of a route, and each change is journalled by comparing a
 * path's text before and after. ZmenVlastnostiCest runs two passes inside one edit group: first it
 * turns paths that run against the route and lays the route again, then it applies kind, marking
 * and texts through ZmenZnaceni and ZmenText. The region is told of a graph change once, at the
 * end, and only if some record was written.
 */
#include "editor/VlastnostiCest.h"

#include <algorithm>
#include <vector>

#include "editor/SkupinaUprav.h"
#include "model/TBody.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "routes/TTrasa.h"

void ZmenZnaceni(THrana& cesta, int druh, int kod, bool pridat)
{
    TZnaceni& seznam = druh == 2 ? *cesta.SeznamPesi : *cesta.SeznamCyklo;
    std::vector<int> kody = seznam.Kody();
    // Finds the first code not below `kod`, which is both the insertion point and the place a
    // duplicate would stand: adding 4 to 2, 5 stops at index 1 and gives 2, 4, 5. A code already
    // there is not added twice.
    size_t i = 0;
    while (i < kody.size() && kody[i] < kod)
        ++i;
    const bool nalezen = i < kody.size() && kody[i] == kod;
    if (pridat && !nalezen)
        kody.insert(kody.begin() + std::ptrdiff_t(i), kod);
    else if (!pridat && nalezen)
        kody.erase(std::remove(kody.begin(), kody.end(), kod), kody.end());
    seznam.Vyprazdni();
    for (int k : kody)
        seznam.Pridej(k);
    cesta.NastavZnaceni(druh, seznam.PrvniKod());
}

void ZmenText(std::string& pole, const std::string& text, bool pridat, bool sNasledujicim)
{
    if (text.empty())
        return;
    if (pridat) {
        pole = pole.empty() ? text : pole + " " + text;
        return;
    }
    const size_t p = pole.find(text);
    if (p == std::string::npos)
        return;
    // With the following character, taking "12" out of "12,34" leaves "34"; at the very end of the
    // field there is none to take, so only the text goes.
    size_t n = text.size();
    if (sNasledujicim && p + n < pole.size())
        ++n;
    pole.erase(p, n);
}

void OtocCestu(THrana& c)
{
    // Both old values are kept first, because the calls below replace the ends they come from. A
    // missing first place becomes id -1 at the second end.
    TUzel* u1 = c.Uzel1;
    const int puvodniId2 = c.IdUzlu2;
    c.NastavUzel(1, c.Uzel2);
    c.NastavUzel(2, u1);
    c.IdUzlu1 = puvodniId2;
    c.IdUzlu2 = u1 ? u1->ID : -1;
    TBody profil;
    for (int i = c.BodyProfilu->Pocet() - 1; i >= 0; --i) {
        const TBod& b = *c.BodyProfilu->Bod(i);
        // Profile X is the distance from the start, so it is mirrored: on a 10 km path, points at
        // 2 and 7 become 3 and 8. Walking backwards keeps them ascending. Shape points are
        // coordinates and only change order.
        profil.Pridej(c.Delka - b.X, b.Y, b.Priznak);
    }
    *c.BodyProfilu = std::move(profil);
    TBody tvar;
    for (int i = c.BodyTvaru->Pocet() - 1; i >= 0; --i) {
        const TBod& b = *c.BodyTvaru->Bod(i);
        tvar.Pridej(b.X, b.Y, b.Priznak);
    }
    *c.BodyTvaru = std::move(tvar);
    std::swap(c.CasTam, c.CasZpet);
}

bool ZmenVlastnostiCest(TOblast& oblast, TTrasa& trasa, const TVolbyVlastnostiCest& v)
{
    TSkupinaUprav skupina(oblast);
    // Copies, because the route is emptied and refilled from them below. Leg i runs from mista[i]
    // to mista[i + 1], so a path whose second end is mista[i] lies against the route.
    const std::vector<TUzel*> mista(trasa.Uzly->begin(), trasa.Uzly->end());
    const std::vector<THrana*> cesty(trasa.Hrany->begin(), trasa.Hrany->end());
    bool zmeneno = false;
    if (v.Smer) {
        for (size_t i = 0; i < cesty.size() && i < mista.size(); ++i) {
            THrana* h = cesty[i];
            if (!h || h->Uzel2 != mista[i])
                continue;
            const std::string pred = h->UlozDoTextu();
            OtocCestu(*h);
            oblast.ZapisUpravu(upravy::Uprava(pred, h->UlozDoTextu()));
            zmeneno = true;
        }
        // The same places and legs again, so the profile and the totals
        // follow the turned paths and a gap stays a gap.
        if (!mista.empty()) {
            trasa.Vymaz();
            trasa.Zacni(mista[0]);
            for (size_t i = 0; i < cesty.size() && i + 1 < mista.size(); ++i)
                trasa.PridejUsek(cesty[i], mista[i + 1]);
        }
    }
    for (THrana* h : cesty) {
        if (!h)
            continue;
        // Taken afresh after the turning pass, so a path both turned and altered gets two records,
        // the second starting from the text where the first ended.
        const std::string pred = h->UlozDoTextu();
        const int k = v.Vlastnost;
        if (k >= 0 && k <= 11) {
            if (v.Pridat)
                h->TypCesty = k;
            else if (h->TypCesty == k)
                h->TypCesty = 0;
        } else if (k >= 12 && k <= 23) {
            // Choice 15 is foot code 4; for cycle markings below, choice 24 is code 0.
            ZmenZnaceni(*h, 2, k - 11, v.Pridat);
        } else if (k >= 24 && k <= 36) {
            ZmenZnaceni(*h, 1, k - 24, v.Pridat);
        }
        ZmenText(h->Poznamka, v.Poznamka, v.Pridat, false);
        ZmenText(h->CislaTras, v.CislaTras, v.Pridat, true);
        ZmenText(h->Nazev, v.Nazev, v.Pridat, false);
        const std::string po = h->UlozDoTextu();
        if (po != pred) {
            oblast.ZapisUpravu(upravy::Uprava(pred, po));
            zmeneno = true;
        }
    }
    if (zmeneno)
        oblast.ZmenaGrafu();
    skupina.Uzavri();
    return zmeneno;
}
