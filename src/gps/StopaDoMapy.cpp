/*
 * Matches waypoints to track points by distance or by time, and builds places and paths of a
 * region from a track. The two searches compare each waypoint with the points one by one and
 * return indices into the caller's vector. The conversion walks the points once, keeping at most
 * one path open: a break point closes it at a place and opens the next from the same place, and
 * the points between feed its shape and profile. The walk steps back only when a stretch returns
 * to its starting place.
 */
#include "gps/StopaDoMapy.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "gps/PrevodStopy.h"
#include "gpsdata/TTrack.h"
#include "model/Geometrie.h"
#include "model/TabulkaId.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

std::vector<int> BodyUWaypointu(const std::vector<const TPlt*>& body, const TWpts& waypointy)
{
    // The set gives the ascending order and merges waypoints that share a nearest point.
    std::set<int> vybrane;
    for (const TWpt* w : waypointy) {
        int nej = -1;
        double min = 0;
        for (size_t i = 0; i < body.size(); ++i) {
            const double d = Vzdalenost(body[i]->X, body[i]->Y, w->X, w->Y);
            if (nej < 0 || d < min) {
                nej = int(i);
                min = d;
            }
        }
        if (nej >= 0 && min <= 0.1)
            vybrane.insert(nej);
    }
    return {vybrane.begin(), vybrane.end()};
}

std::vector<int> BodyUWaypointuPodleCasu(const std::vector<const TPlt*>& body, const TWpts& waypointy)
{
    // Both as UTC instants in ms, converted by one zone's rules.
    bl::LocalZone zona;
    // A record without a time gets 0 only to keep casy in step with the indices of body; the loops
    // below skip it by testing Okamzik again.
    const auto utc = [&zona](const TPlt& b) { return b.Okamzik() == 0 ? bl::UtcMs(0) : zona.instantOfLocal(b.Okamzik()); };
    std::vector<bl::UtcMs> casy;
    casy.reserve(body.size());
    for (const TPlt* b : body)
        casy.push_back(utc(*b));
    std::set<int> vybrane;
    for (const TWpt* w : waypointy) {
        if (w->Okamzik() == 0)
            continue;
        const bl::UtcMs cas = utc(*w);
        int nej = -1;
        bl::UtcMs min = 0;
        for (size_t i = 0; i < casy.size(); ++i) {
            if (body[i]->Okamzik() == 0)
                continue;
            const bl::UtcMs d = casy[i] > cas ? casy[i] - cas : cas - casy[i];
            if (nej < 0 || d < min) {
                nej = int(i);
                min = d;
            }
        }
        if (nej >= 0 && min <= 60000)
            vybrane.insert(nej);
    }
    return {vybrane.begin(), vybrane.end()};
}

TVysledekPrevodu PrevedNaMistaACesty(const std::vector<const TPlt*>& body, const std::vector<bool>& zlom,
                                     TOblast& oblast)
{
    TVysledekPrevodu v;
    TDalsiId dalsiMisto(oblast.Uzly.MaxId(), 1);
    TDalsiId dalsiCesta(oblast.Hrany.MaxId(), 1);
    const auto kazdeMisto = [&oblast](auto&& id) {
        for (TUzel* u = oblast.Uzly.Prvni(); u; u = oblast.Uzly.Dalsi())
            id(u->ID);
    };
    const auto kazdaCesta = [&oblast](auto&& id) {
        for (const THrana* h : oblast.Hrany)
            id(h->ID);
    };
    // A copy of its own, because cutting a loop adds breaks. zlom may be shorter than body; points
    // beyond its end are no breaks unless first or last.
    std::vector<bool> zlomy(body.size());
    for (size_t i = 0; i < body.size(); ++i)
        zlomy[i] = i == 0 || i + 1 == body.size() || (i < zlom.size() && zlom[i]);
    THrana* otevrena = nullptr;
    size_t zacatek = 0;  // the open path's first point
    double delka = 0;
    // Needs an open path. It hangs only on its first place and in the region's list, and must
    // leave both before the delete, or they would keep a dangling pointer.
    const auto zahodOtevrenou = [&] {
        otevrena->Uzel1->OdeberHranu(otevrena);
        oblast.Hrany.Odeber(otevrena);
        delete otevrena;
        dalsiCesta.Vrat();
        otevrena = nullptr;
    };
    for (size_t dalsi = 0; dalsi < body.size();) {
        const size_t i = dalsi++;
        const TPlt& p = *body[i];
        if (i > 0)
            delka += DelkaKroku(*body[i - 1], p);
        if (!zlomy[i]) {
            if (otevrena) {
                otevrena->BodyTvaru->Pridej(p.X, p.Y, 0);
                // Height 0 means unknown, so such a point shapes the path but leaves no false dip
                // to zero in the profile.
                if (p.Vyska != 0)
                    otevrena->BodyProfilu->Pridej(delka, p.Vyska, 0);
            }
            continue;
        }
        // Places created earlier in this walk are found too, so a track that crosses itself at a
        // break reuses the place.
        TUzel* misto = oblast.Uzly.NajdiNejblizsi(p.X, p.Y);
        if (!misto || Vzdalenost(misto->X, misto->Y, p.X, p.Y) > 0.05) {
            misto = new TUzel;
            misto->X = p.X;
            misto->Y = p.Y;
            misto->Vyska = p.Vyska;
            misto->Nazev = p.Nazev;
            misto->ID = dalsiMisto.Dej(kazdeMisto);
            oblast.Uzly.VlozPodleNazvu(misto);
            oblast.ZapisUpravu(upravy::Vytvoreni(misto->UlozDoTextu()));
            ++v.Mist;
        }
        if (otevrena) {
            if (otevrena->Uzel1 == misto && i - zacatek > 1) {
                // A path cannot join a place to itself (a region drops such
                // a path): a stretch back to where it started breaks at its
                // point farthest from the place as well, as the path import
                // cuts a loop, and is made again from its start.
                zahodOtevrenou();
                size_t daleko = zacatek + 1;
                double nejdal = -1;
                for (size_t j = zacatek + 1; j < i; ++j) {
                    const double km = Vzdalenost(misto->X, misto->Y, body[j]->X, body[j]->Y);
                    if (km > nejdal) {
                        nejdal = km;
                        daleko = j;
                    }
                }
                // With breaks 0 and 4 on one place and point 2 the farthest, the walk resumes at 0
                // and makes the stretches 0 to 2 and 2 to 4. Each restart turns a plain point into
                // a break, so the restarts must come to an end.
                zlomy[daleko] = true;
                dalsi = zacatek;
                continue;
            }
            if (otevrena->Uzel1 == misto) {
                // Nothing lies between the two ends: no path, the next one
                // starts from this place.
                zahodOtevrenou();
            } else {
                // Kilometres rounded to whole metres: 1.23456 becomes 1235 / 1000 = 1.235.
                otevrena->Delka = double(bl::roundHalfAway(delka * 1000)) / 1000;
                otevrena->IdUzlu2 = misto->ID;
                otevrena->NastavUzel(2, misto);
                misto->PridejHranu(otevrena);
                // Journalled only when complete, with both ends and the length set; a discarded
                // path therefore leaves no record, and new places stand in the journal before the
                // path that refers to them.
                oblast.ZapisUpravu(upravy::Vytvoreni(otevrena->UlozDoTextu()));
                ++v.Cest;
            }
            otevrena = nullptr;
        }
        // The last point opens nothing. As it is always a break, a path opened earlier is closed
        // or discarded by the time the loop ends.
        if (i + 1 < body.size()) {
            zacatek = i;
            otevrena = new THrana;
            otevrena->ID = dalsiCesta.Dej(kazdaCesta);
            otevrena->IdUzlu1 = misto->ID;
            otevrena->NastavUzel(1, misto);
            misto->PridejHranu(otevrena);
            oblast.Hrany.Pridej(otevrena);
            delka = 0;
        }
    }
    if (v.Mist || v.Cest)
        oblast.ZmenaGrafu();
    return v;
}
