/*
 * Walks the paths, places, media and saved routes of a region and appends one row to a shared list
 * for each finding. KontrolujOblast runs the four passes one after another, and a pass takes the
 * bar's current position as its own start, so they cannot run side by side on one sink. Each pass
 * polls the cancel flag; a raised flag leaves the rows found so far in the list. One record can
 * give several rows, because its checks are independent of each other.
 */
#include "editor/KontrolaOblasti.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "model/TBody.h"
#include "model/TData.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "model/TypyMista.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

// Relaxed order is enough here: the flag only asks for a stop, and no other data is read on the
// strength of it.
bool zruseno(const TPruchodKontroly& p) { return p.Zruseno && p.Zruseno->load(std::memory_order_relaxed); }

std::string s(std::string_view text, std::string_view hodnota) { return NahradText(text, "#", hodnota); }

// The bar of a pass: p0 + share * i / n in integers.
struct TPodil {
    bl::ProgressSink* sink;
    int p0, podil, n;
    // The start is read from the sink on construction, so a pass builds its TPodil before it moves
    // the bar.
    TPodil(bl::ProgressSink* s, int podil, int n) : sink(s), p0(s ? s->position() : 0), podil(podil), n(n) {}
    void po(int i) const
    {
        if (sink && n > 0) {
            // The product is widened before the division so that a long list cannot overflow int.
            // With a start of 30, a share of 20 and 200 items, item 50 gives 30 + 20 * 50 / 200 =
            // 35.
            const int pozice = p0 + int((long long)podil * i / n);
            // The sink is called only when the whole number changes, not for each of possibly
            // thousands of items.
            if (pozice != sink->position())
                sink->setPosition(pozice);
        }
    }
};

// The slope from the previous point in percent (m over km); the same
// distance twice is a wall.
double sklon(double h, double d, double predH, double predD)
{
    // This also keeps the division below from a zero divisor. Equal heights give 999 too, so a
    // profile point at distance 0, where the start place already stands, counts as steep.
    if (d == predD)
        return 999;
    // Kilometres times 1000 for metres, over 100 for percent, leaves the factor 10: a rise of 45 m
    // in 0.1 km is 45 / (0.1 * 10) = 45 %.
    return std::fabs(h - predH) / ((d - predD) * 10);
}

}  // namespace

// Lengths and profile distances are in km, heights in m. The height scan and the slope scan each
// stop at their first finding, so a bad profile does not flood the list, while the last leg to the
// end place is tested on its own and can add a second slope row.
void KontrolujCesty(TOblast& oblast, const TPruchodKontroly& p, int podil, std::vector<TRadekKontroly>& radky)
{
    const auto& t = *p.Texty;
    const TLimityKontroly& l = p.Limity;
    const TPodil bar(p.Prubeh, podil, oblast.Hrany.Pocet());
    int i = 0;
    for (THrana* h : oblast.Hrany) {
        ++i;
        if (zruseno(p))
            return;
        TUzel* a = h->Uzel1;
        TUzel* b = h->Uzel2;
        // A path that lost an end cannot be read: nothing of it is checked.
        if (!a || !b) {
            bar.po(i);
            continue;
        }
        // Reads the names of both ends, so it may be called only after the null test above. The
        // icon follows the path's type: type 2 gives 135.
        const auto radek = [&](const std::string& nalez, const std::string& detail) {
            TRadekKontroly r;
            r.Co = TRadekKontroly::Druh::Cesta;
            r.Cesta = h;
            r.Ikona = 133 + h->TypCesty;
            r.Id = s(t.IdCesty, std::to_string(h->ID));
            r.Nazev = a->NazevNeboId() + " | " + b->NazevNeboId();
            r.Nalez = nalez;
            r.Detail = detail;
            radky.push_back(std::move(r));
        };
        const double L = h->Delka;
        if (L <= 0)
            radek(t.NulovaDelka, s(t.DetailDelky, bl::formatFloat(L)));
        if (L > l.MaxDelka)
            radek(t.PrilisDlouha, s(t.DetailDelky, bl::formatFloat(L)));
        if (h->TypCesty == 0)
            radek(t.BezDruhuCesty, t.DetailDruhuCesty);
        const TBody& profil = *h->BodyProfilu;
        // The order of the tests decides what is reported: a point both beyond the path's length
        // and too low gives only the length finding, and later points are not looked at.
        for (int k = 0; k < profil.Pocet(); ++k) {
            const TBod& bod = *profil.Bod(k);
            if (bod.X > L) {
                radek(t.DlouhyProfil, s(s(t.DetailDlouhehoProfilu, bl::formatFloat(bod.X)), bl::formatFloat(L)));
                break;
            }
            if (bod.Y < l.MinVyska) {
                radek(t.NizkyProfil, s(t.DetailVysky, bl::formatFloat(bod.Y)));
                break;
            }
            if (bod.Y > l.MaxVyska) {
                radek(t.VysokyProfil, s(t.DetailVysky, bl::formatFloat(bod.Y)));
                break;
            }
        }
        // Heights are cut to whole metres before the slope is taken, so fractions do not count.
        // From a place at 300.9 m to a point at 312.4 m after 0.03 km the rise is 312 - 300 = 12
        // m, which is 40 % and over the default limit of 30.
        double predH = std::trunc(a->Vyska), predD = 0;
        const auto sklonRadek = [&](double x) { radek(t.SikmyProfil, s(t.DetailSklonu, bl::formatRounded(x, 1))); };
        for (int k = 0; k < profil.Pocet(); ++k) {
            const double hk = std::trunc(profil.Bod(k)->Y), dk = profil.Bod(k)->X;
            const double x = sklon(hk, dk, predH, predD);
            if (x > l.MaxSklon) {
                sklonRadek(x);
                break;
            }
            predH = hk;
            predD = dk;
        }
        // With an empty profile the previous point is still the start place, so this is the slope
        // of the whole path. A path of length 0 without a profile then gets 999 and a slope row
        // beside its zero-length row.
        const double x = sklon(std::trunc(b->Vyska), L, predH, predD);
        if (x > l.MaxSklon)
            sklonRadek(x);
        // Hrana counts from 1. The far end is worked out from either side, so two paths drawn in
        // opposite directions still match; paths of different types between the same places do
        // not. Each path of a duplicate pair gets its own row when its turn comes.
        for (int k = 1; k <= a->PocetHran(); ++k) {
            const THrana* jina = a->Hrana(k);
            const TUzel* konec = jina->Uzel1 == a ? jina->Uzel2 : jina->Uzel1;
            if (jina != h && jina->TypCesty == h->TypCesty && konec == b) {
                radek(t.DuplicitniCesta, t.DetailDuplicity);
                break;
            }
        }
        bar.po(i);
    }
}

void KontrolujMista(TOblast& oblast, const TPruchodKontroly& p, int podil, std::vector<TRadekKontroly>& radky)
{
    const auto& t = *p.Texty;
    const TLimityKontroly& l = p.Limity;
    std::vector<TUzel*> mista(oblast.Uzly.begin(), oblast.Uzly.end());
    const TPodil bar(p.Prubeh, podil, int(mista.size()));

    // Close pairs through a grid of cells at least the limit wide, so that
    // every place closer than the limit lies in one of the nine cells
    // around; the rows come in list order as a walk over all places gives.
    const double km = l.MinVzdalenost / 1000.0;
    // A degree of longitude is shortest at the highest latitude, so the cell width in degrees is
    // taken there and is wide enough for the places nearer the equator. The cap at 89 keeps the
    // cosine away from zero.
    double maxSirka = 0;
    for (const TUzel* u : mista)
        maxSirka = std::max(maxSirka, std::fabs(u->Y));
    const double kmNaStupenY = 40074.1558891914 / 360;
    const double kmNaStupenX = std::cos(std::min(maxSirka, 89.0) * M_PI / 180) * 6378 * 2 * M_PI / 360;
    // The factor 1.0001 keeps rounding from making a cell narrower than the limit. For 30 m at
    // latitude 50 a cell is about 0.00027 degrees high and 0.00042 wide.
    const double bunkaY = km / kmNaStupenY * 1.0001, bunkaX = km / kmNaStupenX * 1.0001;
    // A limit of 0 or less turns the search for close pairs off, and with it the divisions by the
    // cell size.
    const bool blizke = km > 0 && bunkaX > 0 && std::isfinite(bunkaX);
    // The column takes the upper 32 bits and the row the lower ones. The mask stops a negative row
    // from spreading its sign bits over the column, so two different cells never share a key.
    const auto klic = [&](long long cx, long long cy) { return (cx << 32) ^ (cy & 0xffffffffLL); };
    // A damaged region's coordinate past any cell on Earth counts in the last
    // cell, which keeps close places in neighbouring cells and leaves room
    // for the neighbours' numbers and the key.
    const auto cislo = [](double v) {
        constexpr long long mez = 1LL << 30;
        return std::clamp(bl::roundHalfAway(std::floor(v)), -mez, mez);
    };
    const auto bunka = [&](const TUzel* u) {
        return std::pair<long long, long long>(cislo(u->X / bunkaX), cislo(u->Y / bunkaY));
    };
    // Filled for the whole list before the walk starts, so a place also finds neighbours that come
    // later in the list.
    std::unordered_map<long long, std::vector<int>> mrizka;
    if (blizke)
        for (int i = 0; i < int(mista.size()); ++i) {
            const auto [cx, cy] = bunka(mista[size_t(i)]);
            mrizka[klic(cx, cy)].push_back(i);
        }

    int dulezitych = 0;
    std::vector<int> kandidati;
    for (int i = 0; i < int(mista.size()); ++i) {
        if (zruseno(p))
            return;
        TUzel* u = mista[size_t(i)];
        if (u->Dulezitost == 1)
            ++dulezitych;
        const auto radek = [&](const std::string& nalez, const std::string& detail) {
            TRadekKontroly r;
            r.Co = TRadekKontroly::Druh::Misto;
            r.Misto = u;
            r.Ikona = u->TypMista;
            r.Id = s(t.IdMista, std::to_string(u->ID));
            r.Nazev = u->NazevNeboId();
            r.Nalez = nalez;
            r.Detail = detail;
            radky.push_back(std::move(r));
        };
        // A stamp keeps its number in the height field, so the height limits would make no sense
        // for it.
        const bool znamka = u->TypMista == TypTuristickaZnamka;
        if (!znamka && u->Vyska < l.MinVyska)
            radek(t.MistoNizko, s(t.DetailVysky, bl::formatFloat(u->Vyska)));
        if (!znamka && u->Vyska > l.MaxVyska)
            radek(t.MistoVysoko, s(t.DetailVysky, bl::formatFloat(u->Vyska)));
        if (u->TypMista == 0)
            radek(t.BezDruhuMista, t.DetailDruhuMista);
        const int druh = u->TypMista;
        if ((druh == 1 || druh == 3 || druh == 33 || druh == 59 || druh == 82) && u->PocetHran() == 0)
            radek(t.MistoBezCest, t.DetailMistaBezCest);
        if (druh == 21 && u->PocetHran() < 3)
            radek(t.KrizovatkaBezCest, t.DetailKrizovatky);
        if (blizke) {
            kandidati.clear();
            const auto [cx, cy] = bunka(u);
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy) {
                    const auto it = mrizka.find(klic(cx + dx, cy + dy));
                    if (it != mrizka.end())
                        kandidati.insert(kandidati.end(), it->second.begin(), it->second.end());
                }
            // The cells are visited by column and row; sorting the indices brings the rows back to
            // list order. Each index lies in one cell only, so no neighbour comes up twice.
            std::sort(kandidati.begin(), kandidati.end());
            for (int j : kandidati) {
                const TUzel* jine = mista[size_t(j)];
                // The distance comes in km and is compared in metres; exactly the limit is not
                // reported. Both places of a pair name each other, which makes two rows.
                if (j != i && Vzdalenost(u->X, u->Y, jine->X, jine->Y) * 1000 < l.MinVzdalenost)
                    radek(t.PodobnaPoloha, s(t.DetailPodobnePolohy, std::to_string(jine->ID)));
            }
        }
        bar.po(i + 1);
    }
    // The row appears from 41 such places on. It names no record and keeps the default kind
    // Souhrn. A cancelled pass returns earlier and never gets here.
    if (dulezitych > 40) {
        TRadekKontroly r;
        r.Id = t.IdSouhrnu;
        r.Nalez = t.MnohoDulezitosti;
        r.Detail = s(t.DetailDulezitosti, std::to_string(dulezitych));
        radky.push_back(std::move(r));
    }
}

void KontrolujMedia(TOblast& oblast, const TPruchodKontroly& p, int podil, std::vector<TRadekKontroly>& radky)
{
    // Items are matched by pointer, not by name, and only the places' lists count as use.
    // Collecting them first spares a search through all places for each item.
    std::unordered_set<const TData*> drzena;
    for (const TUzel* u : oblast.Uzly)
        if (u->SeznamDat)
            for (int k = 0; k < u->SeznamDat->Pocet(); ++k)
                drzena.insert(u->SeznamDat->Prvek(k));
    const int n = oblast.Media.Pocet();
    const TPodil bar(p.Prubeh, podil, n);
    for (int i = 0; i < n; ++i) {
        if (zruseno(p))
            return;
        TData* d = oblast.Media.Prvek(i);
        if (d && !drzena.count(d)) {
            TRadekKontroly r;
            r.Co = TRadekKontroly::Druh::Medium;
            r.Medium = d;
            r.Id = s(p.Texty->IdMedia, std::to_string(d->ID));
            r.Nazev = d->NazevSouboru;
            r.Nalez = p.Texty->NeprirazeneMedium;
            radky.push_back(std::move(r));
        }
        // This pass counts from 0, ending one step short of its share.
        bar.po(i);
    }
}

void KontrolujTrasy(TOblast& oblast, const std::string& slozka, const TPruchodKontroly& p, int podil,
                    std::vector<TRadekKontroly>& radky)
{
    if (zruseno(p))
        return;
    // Loading takes the whole share of the bar; routes already in memory leave the bar where it
    // is. If nothing was loaded, the pass ends without a row.
    if (!oblast.UlozeneTrasy)
        oblast.NactiTrasy({}, nullptr, slozka, p.Prubeh, podil);
    if (!oblast.UlozeneTrasy)
        return;
    for (TTrasa* tr : *oblast.UlozeneTrasy)
        if (tr && !tr->Kompletni) {
            TRadekKontroly r;
            r.Co = TRadekKontroly::Druh::Trasa;
            r.Trasa = tr;
            r.Id = s(p.Texty->IdTrasy, std::to_string(tr->ID));
            r.Nazev = tr->Nazev;
            r.Nalez = p.Texty->NeuplnaTrasa;
            r.Detail = p.Texty->DetailTrasy;
            radky.push_back(std::move(r));
        }
}

std::vector<TRadekKontroly> KontrolujOblast(TOblast& oblast, const std::string& slozka, const TPruchodKontroly& p)
{
    // A cancelled run returns its partial list just like a finished one, so the caller has to look
    // at the flag to tell them apart.
    std::vector<TRadekKontroly> radky;
    if (p.Prubeh)
        p.Prubeh->setPosition(0);
    KontrolujCesty(oblast, p, 30, radky);
    KontrolujMista(oblast, p, 20, radky);
    KontrolujMedia(oblast, p, 40, radky);
    KontrolujTrasy(oblast, slozka, p, 10, radky);
    if (p.Prubeh)
        p.Prubeh->setPosition(0);
    return radky;
}
