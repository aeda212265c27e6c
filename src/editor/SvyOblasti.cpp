/*
 * Brings a region's seams in line with those its neighbour holds, and removes chosen neighbour
 * links. Both changes are journalled as the text before and after, so the old text has to be taken
 * before anything is touched. The neighbour is only read; what it holds decides which seams the
 * region's places get.
 */
#include "editor/SvyOblasti.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "editor/SkupinaUprav.h"
#include "language/TZpravy.h"
#include "model/TSvy.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

namespace svyoblasti {

namespace {

// The first seam of the place towards the region, or -1.
int prvniSev(const TUzel& u, int cisloOblasti)
{
    for (int i = 0; i < u.Svy->Pocet(); ++i)
        if (u.Svy->Sev(i)->CisloOblasti == cisloOblasti)
            return i;
    return -1;
}

// The first '#' of the text replaced.
void dosad(std::string& text, std::string_view hodnota)
{
    const size_t i = text.find('#');
    if (i != std::string::npos)
        text.replace(i, 1, hodnota);
}

}  // namespace

TVysledekSvu ImportujSvy(TOblast& oblast, const TOblast& soused)
{
    TVysledekSvu v;
    const int a = oblast.ID, r = soused.ID;
    // The neighbour's places that point at this region, in name order.
    TUkazateleNaUzly c;
    for (TUzel* q : soused.Uzly)
        if (q && prvniSev(*q, a) >= 0)
            c.VlozPodleNazvu(q);
    TSkupinaUprav skupina(oblast);
    for (TUzel* uzel : oblast.Uzly) {
        if (!uzel)
            continue;
        TUzel& p = *uzel;
        // stary says that an old seam is still there to remove, novy that a match has been found.
        bool stary = prvniSev(p, r) >= 0;
        bool novy = false;
        for (const TUzel* uq : c) {
            const TUzel& q = *uq;
            bool najde = false;
            // The seam has to name both this place and this region, since place ids alone may
            // repeat in other regions.
            for (int k = 0; k < q.Svy->Pocet() && !najde; ++k)
                najde = q.Svy->Sev(k)->IdMista == p.ID && q.Svy->Sev(k)->CisloOblasti == a;
            if (!najde)
                continue;
            // Taken anew for each match, so every journal line starts where the previous one
            // ended. If neighbour places 12 and 30 both point here, the first line swaps the old
            // seam for one to 12, the second adds 30, and Vytvoreno grows by 2.
            const std::string pred = p.UlozDoTextu();
            // The old seam goes with the first match only: a second match
            // adds its seam beside the first new one.
            if (stary) {
                // Removed before the new seam is added, so prvniSev can only find an old one.
                p.Svy->Smaz(prvniSev(p, r));
                stary = false;
            }
            p.Svy->Pridej(r, q.ID);
            oblast.ZapisUpravu(upravy::Uprava(pred, p.UlozDoTextu()));
            novy = true;
            v.Zmeneno = true;
            ++v.Vytvoreno;
        }
        // No place of the neighbour points back, so the old seam goes without a replacement.
        if (stary && !novy) {
            const std::string pred = p.UlozDoTextu();
            p.Svy->Smaz(prvniSev(p, r));
            oblast.ZapisUpravu(upravy::Uprava(pred, p.UlozDoTextu()));
            v.Zmeneno = true;
        }
    }
    skupina.Uzavri();
    if (v.Zmeneno)
        oblast.ZmenaGrafu();
    return v;
}

std::string ZpravaImportuSvu(const std::string& souborSouseda, int cisloOblasti, int vytvoreno)
{
    std::string t = Zpravy().FAdmin.ImportSvu;
    // Each call uses up the first '#' left, so the order of the calls must match the order of the
    // values in the message.
    dosad(t, souborSouseda);
    dosad(t, bl::formatInt(cisloOblasti));
    dosad(t, bl::formatInt(vytvoreno));
    return t;
}

void OdstranSpoje(TOblast& oblast, const std::vector<const TSpojOblast*>& spoje)
{
    if (!oblast.Spoje)
        oblast.Spoje = std::make_unique<TSpojOblasti>();
    TSpojOblasti& seznam = *oblast.Spoje;
    const std::string pred = seznam.NaText();
    // Runs backwards so that a deletion does not shift the indexes still to come. Links are
    // matched by address, so `spoje` must hold pointers from this very list.
    for (int i = seznam.Pocet() - 1; i >= 0; --i)
        if (std::find(spoje.begin(), spoje.end(), seznam.Spoj(i)) != spoje.end())
            seznam.Smaz(i);
    oblast.ZapisUpravu(upravy::UpravaSpoju(pred, seznam.NaText()));
}

}  // namespace svyoblasti
