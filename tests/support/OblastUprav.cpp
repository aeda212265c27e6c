/*
 * Fills regions for tests of edits and then describes them in two ways: as a list of texts for
 * comparing contents, and by checking that places and paths refer to each other in both
 * directions. The replay test in the header uses both, after undo and after replay.
 */
#include "support/OblastUprav.h"

#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"

namespace bltest {

TUzel* misto(TOblast& o, int id, const std::string& nazev, double x, double y, double vyska)
{
    return pridejMisto(o.Uzly, id, nazev, vyska, x, y);
}

THrana* cesta(TOblast& o, int id, TUzel* a, TUzel* b, double delka, std::vector<std::pair<double, double>> profil,
              std::vector<std::pair<double, double>> tvar)
{
    THrana* h = pridejCestu(o.Hrany, id, a, b, delka);
    for (auto [x, y] : profil)
        h->BodyProfilu->Pridej(x, y);
    for (auto [x, y] : tvar)
        h->BodyTvaru->Pridej(x, y);
    return h;
}

std::pair<THrana*, THrana*> pridejSoubeznouCestu(TOblast& o)
{
    THrana* prvni = nullptr;
    for (THrana* e : o.Hrany)
        if (e->Uzel1 && e->Uzel2 && e->TypCesty >= 3 && e->Delka > 0.3) {
            prvni = e;
            break;
        }
    if (!prvni)
        return {nullptr, nullptr};
    auto* druha = new THrana();
    // One above the highest id in use, so the new path clashes with none; a first path of 2 km
    // gets a second of 2.4 km.
    druha->ID = o.Hrany.MaxId() + 1;
    druha->TypCesty = prvni->TypCesty;
    druha->Delka = prvni->Delka * 1.2;
    druha->NastavUzel(1, prvni->Uzel1);
    druha->NastavUzel(2, prvni->Uzel2);
    druha->IdUzlu1 = prvni->Uzel1->ID;
    druha->IdUzlu2 = prvni->Uzel2->ID;
    o.Hrany.Pridej(druha);
    prvni->Uzel1->PridejHranu(druha);
    prvni->Uzel2->PridejHranu(druha);
    // Called last, when the new path is listed and linked at both ends.
    o.ZmenaGrafu();
    return {prvni, druha};
}

std::vector<std::string> obsah(TOblast& o)
{
    std::vector<std::string> v;
    for (const TUzel* u : o.Uzly)
        v.push_back(u->UlozDoTextu());
    for (const THrana* h : o.Hrany)
        v.push_back(h->UlozDoTextu());
    // The list keeps the position of this walk itself, so no other walk of it may run inside the
    // loop.
    for (const TEntita* e = o.Entity.Prvni(); e; e = o.Entity.Dalsi())
        v.push_back(e->UlozDoTextu());
    // Duplicates stay in the list, so a record held twice still makes a difference.
    std::sort(v.begin(), v.end());
    return v;
}

bool propojena(TOblast& o)
{
    std::vector<const THrana*> hrany(o.Hrany.begin(), o.Hrany.end());
    std::vector<const TUzel*> uzly(o.Uzly.begin(), o.Uzly.end());
    // Membership goes by address, not by id: a copy of a record with the same id does not count.
    const auto maUzel = [&](const TUzel* u) { return std::find(uzly.begin(), uzly.end(), u) != uzly.end(); };
    const auto maHranu = [&](const THrana* h) { return std::find(hrany.begin(), hrany.end(), h) != hrany.end(); };
    for (const TUzel* u : uzly)
        for (const THrana* h : u->HranyUzlu)
            if (!maHranu(h))
                return false;
    // Ends are looked up before they are followed, so a null or foreign end gives false instead of
    // being dereferenced.
    for (const THrana* h : hrany)
        if (!maUzel(h->Uzel1) || !maUzel(h->Uzel2) || !h->Uzel1->HranyUzlu.Obsahuje(h) ||
            !h->Uzel2->HranyUzlu.Obsahuje(h))
            return false;
    return true;
}

}  // namespace bltest
