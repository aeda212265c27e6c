// Place labels: names by importance, larger and first for the important
// places, never overlapping one another; heights under the summits.
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "map/KresbaMapy.h"
#include "map/RozvrhMapy.h"
#include "regions/MrizkaOblasti.h"
#include "map/TMapa.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "model/THrana.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "routes/TTrasa.h"

namespace {

constexpr int TypVrchol = 39;
constexpr uint32_t Zelena = 48128;     // certified place
constexpr uint32_t Zluta = 4259839;    // place with media

struct TRadek {
    double nad;
    std::array<int, 6> r;
};

// First row whose bound s' exceeds.
constexpr TRadek Rezim2[] = {
    {12000, {12, 20, 18, 16, 14, 12}}, {9000, {10, 19, 17, 15, 13, 10}}, {6500, {8, 18, 16, 14, 12, 8}},
    {4000, {8, 17, 14, 12, 10, 0}},    {2500, {8, 16, 12, 10, 0, 0}},    {1500, {8, 15, 10, 0, 0, 0}},
    {1000, {8, 14, 0, 0, 0, 0}},       {800, {8, 12, 0, 0, 0, 0}},       {400, {8, 10, 0, 0, 0, 0}},
    {250, {8, 8, 0, 0, 0, 0}},
};
constexpr TRadek Rezim1[] = {
    {10000, {10, 14, 13, 12, 11, 10}}, {8000, {9, 13, 12, 11, 10, 9}}, {6000, {8, 12, 11, 10, 9, 8}},
    {4000, {8, 11, 10, 9, 8, 0}},      {2000, {8, 10, 9, 8, 0, 0}},    {1000, {8, 9, 8, 0, 0, 0}},
    {500, {8, 8, 0, 0, 0, 0}},
};
constexpr TRadek Rezim0[] = {
    {5000, {8, 12, 11, 10, 9, 8}}, {4500, {8, 11, 10, 9, 8, 7}}, {4000, {8, 10, 9, 8, 7, 6}},
    {3000, {8, 9, 8, 7, 6, 0}},    {2000, {8, 8, 7, 6, 0, 0}},   {1000, {8, 7, 6, 0, 0, 0}},
    {700, {8, 6, 0, 0, 0, 0}},
};

template <size_t N>
std::array<int, 6> Vyber(const TRadek (&tabulka)[N], double s)
{
    for (const TRadek& r : tabulka)
        if (s > r.nad)
            return r.r;
    return {8, 0, 0, 0, 0, 0};
}

size_t Klic(const QString& text, int a, int b, int c)
{
    size_t h = qHash(text);
    for (int v : {a, b, c})
        h = h * 1000003u ^ size_t(unsigned(v));
    return h;
}

}  // namespace

std::array<int, 6> TMapa::RadekPopisu(int rezimPopisu, double s)
{
    if (rezimPopisu == 2)
        return Vyber(Rezim2, s);
    if (rezimPopisu == 1)
        return Vyber(Rezim1, s);
    return Vyber(Rezim0, s);
}

void TMapa::RozmistiNazvyMist(const TZakladniInfo* zvyraznene, const std::array<int, 6>& r, const TTrasa* trasa)
{
    TRozvrh& rozvrh = *rozvrh_;
    std::vector<TRozvrh::TPopisekMista>& stojici = rozvrh.Mista;
    if (!Oblast) {
        stojici.clear();
        return;
    }
    const bool tisk = JeTiskarna();
    rozvrh.Rozhodnuto.resize(index_->Uzly.size(), 0);
    const std::uint32_t drive = rozvrh.Epocha, ted = rozvrh.Epocha + 1;
    rozvrh.Epocha = ted;

    // Highlighted: a place, or both end places of a path.
    std::vector<const TUzel*> zvyraznena;
    if (const auto* u = dynamic_cast<const TUzel*>(zvyraznene))
        zvyraznena.push_back(u);
    else if (const auto* h = dynamic_cast<const THrana*>(zvyraznene))
        for (const TUzel* u : {h->Uzel1, h->Uzel2})
            if (u)
                zvyraznena.push_back(u);
    const auto jeZvyraznene = [&](const TUzel* u) {
        return std::find(zvyraznena.begin(), zvyraznena.end(), u) != zvyraznena.end();
    };
    std::vector<int> idTrasy;
    if (trasa)
        for (const TUzel* u : *trasa->Uzly)
            if (u)
                idTrasy.push_back(u->ID);
    std::sort(idTrasy.begin(), idTrasy.end());
    const auto naTrase = [&](const TUzel* u) { return std::binary_search(idTrasy.begin(), idTrasy.end(), u->ID); };

    // The places strictly inside the view that can get a label, in list
    // order: pass 0 takes the highlighted ones, pass i those of importance i
    // (when its size is not 0, or they lie on the route). Those decided in
    // the view before stay as they were decided.
    const double zapad = LevaDelka, vychod = LevaDelka + VystupPravy / BoduNaStupenX;
    const double sever = HorniSirka, jih = HorniSirka - VystupDolni / BoduNaStupenY;
    std::array<std::vector<std::pair<size_t, TUzel*>>, 6> pruchody;
    {
        static thread_local std::vector<int> kandidati;
        index_->NajdiUzly(zapad, jih, vychod, sever, kandidati);
        for (int i : kandidati) {
            TUzel* u = index_->Uzly[size_t(i)];
            const int d = u->Dulezitost;
            const bool zvyr = !zvyraznena.empty() && jeZvyraznene(u);
            if (!zvyr && !(d >= 1 && d <= 5 && (r[size_t(d)] >= 1 || (!idTrasy.empty() && naTrase(u)))))
                continue;
            if (!(zapad < u->X && u->X < vychod && jih < u->Y && u->Y < sever) || (!RezimUprav && u->JeZvlastniDruh()))
                continue;
            std::uint32_t& stav = rozvrh.Rozhodnuto[size_t(i)];
            const bool rozhodnute = stav == drive;
            stav = ted;
            if (!rozhodnute)
                pruchody[zvyr ? 0 : size_t(d)].emplace_back(size_t(i), u);
        }
    }
    // The labels of places that left the view go; the others claim their
    // rectangles again, whatever came into view under them since.
    {
        size_t k = 0;
        for (size_t i = 0; i < stojici.size(); ++i)
            if (rozvrh.Rozhodnuto[stojici[i].Misto] == ted)
                stojici[k++] = std::move(stojici[i]);
        stojici.resize(k);
    }
    for (const TRozvrh::TPopisekMista& m : stojici) {
        ZaberMistoPopisku(m.X, m.Y, m.X + m.Text.Sirka, m.Y + m.Text.Vyska, false);
        if (m.Vyska)
            ZaberMistoPopisku(m.X2, m.Y2, m.X2 + m.W2, m.Y2 + m.H2, false);
    }

    // One font per size.
    std::unordered_map<int, int> pisma;
    const auto pismo = [&](int velikost) {
        auto it = pisma.find(velikost);
        if (it == pisma.end())
            it = pisma.emplace(velikost, texty_->Pismo(PismoMapy(velikost), Platno->Painter().device())).first;
        return it->second;
    };
    const auto velikostPisma = [&](int velikost) { return tisk ? Trunc(velikost * 0.5 + 1) : Trunc(velikost * FaktorZobrazeni); };
    const int vyskaSymbolu = VelikostPiktogramu();

    for (int i = 0; i <= 5; ++i)
        for (const auto& [index, u] : pruchody[size_t(i)]) {
            const bool zvyr = i == 0;
            const int d = u->Dulezitost;
            if (zvyr && r[0] < 1)
                continue;
            int velikost;
            if (i == 0)
                velikost = d >= 1 && d <= 5 && r[size_t(d)] >= 1 ? r[size_t(d)] : r[0];
            else
                velikost = r[size_t(i)] == 0 && naTrase(u) ? r[0] : r[size_t(i)];
            if (velikost <= 0)
                continue;

            QString text = QString::fromStdString(RezimUprav ? u->NazevNeboId()
                                                  : zvyr     ? u->NazevKrizeni(true)
                                                             : u->Nazev);
            if (r[3] == 0 && (i == 1 || i == 2)) {
                const qsizetype carka = text.indexOf(QLatin1Char(','));
                if (carka >= 0)
                    text.truncate(carka);
            }
            // A label without text would claim space and show nothing.
            if (text.isEmpty())
                continue;

            const int f = pismo(velikostPisma(velikost));
            const TRozdelenyText& t = texty_->Rozdel(f, text);
            const int W = t.Sirka, H = t.Vyska;
            const int x0 = Trunc(ObrazX(u->X));
            const int y0 = Trunc(ObrazY(u->Y));
            const int v = u->TypMista == TypVrchol ? vyskaSymbolu / 4 : vyskaSymbolu / 2;

            int X = x0 - W / 2;
            if (!tisk) {
                if (X < 0)
                    X = 0;
                else if (X + W > VystupPravy)
                    X = VystupPravy - W;
            }
            const bool vyskaChtena = r[5] > 0 && u->ZobrazovatVysku;
            bool vyska = vyskaChtena;
            int Y = vyska ? y0 - v - H : y0 + v;
            const auto drz = [&] {
                if (Y < 0) {
                    Y = 0;
                    return true;
                }
                if (Y + H > VystupDolni)
                    Y = VystupDolni - H;
                return false;
            };
            if (!tisk && drz())
                vyska = false;
            if (!ZaberMistoPopisku(X, Y, X + W, Y + H)) {
                if (u->Nazev.empty() || tisk)
                    continue;
                Y = vyskaChtena ? y0 + v : y0 - v - H;
                vyska = false;
                drz();
                if (!ZaberMistoPopisku(X, Y, X + W, Y + H))
                    continue;
            }

            const bool sevy = u->Svy && u->Svy->Pocet() > 0;
            const bool certifikovane = !u->IdCertifikace.empty();
            const uint32_t* box = nullptr;
            if (RezimUprav && sevy)
                box = &BarvaMista;
            else if (certifikovane && CyklisteVitani)
                box = &Zelena;
            else if (RezimUprav && PodkladNazvu)
                box = &BarvaPodkladuNazvu;

            const bool media = u->SeznamDat && u->SeznamDat->PocetFotek() + u->SeznamDat->PocetTextu() > 0;
            const bool oznacene = Media && (media || (!u->Poznamka.empty() && !certifikovane));
            const bool halo = zvyr || oznacene || (PodkladNazvu && !RezimUprav);
            uint32_t barvaHala = BarvaPodkladuNazvu;
            if (zvyr && !(RezimUprav && sevy))
                barvaHala = BarvaMista;
            else if (oznacene)
                barvaHala = Zluta;

            TRozvrh::TPopisekMista m{};
            m.Misto = index;
            m.Pismo = f;
            m.Text = t;
            m.X = X;
            m.Y = Y;
            m.MaBox = box != nullptr;
            m.Box = box ? *box : 0;
            m.Halo = halo;
            m.BarvaHala = barvaHala;
            m.Klic = Klic(text, int(velikost), int(barvaHala) * 2 + halo, int(box ? *box : 1u));
            if (vyska) {
                const int fv = pismo(velikostPisma(r[5]));
                const QString cislo = QString::fromStdString(bl::formatFloat(u->Vyska));
                const int W2 = texty_->Sirka(fv, cislo), H2 = texty_->Metriky(fv).height();
                const int X2 = x0 - W2 / 2, Y2 = y0 + v;
                if (ZaberMistoPopisku(X2, Y2, X2 + W2, Y2 + H2)) {
                    m.Vyska = true;
                    m.PismoVysky = fv;
                    m.Cislo = cislo;
                    m.X2 = X2;
                    m.Y2 = Y2;
                    m.W2 = W2;
                    m.H2 = H2;
                    m.HaloVysky = zvyr || PodkladNazvu;
                    m.BarvaVysky = zvyr && !(RezimUprav && sevy) ? BarvaMista : BarvaPodkladuNazvu;
                    m.KlicVysky = Klic(cislo, r[5], int(m.BarvaVysky) * 2 + m.HaloVysky, 2);
                }
            }
            stojici.push_back(std::move(m));
        }
    for (const TRozvrh::TPopisekMista& m : stojici) {
        ZaznamenejPolozku(m.Obdelnik(), m.Klic);
        if (m.Vyska)
            ZaznamenejPolozku(m.ObdelnikVysky(), m.KlicVysky);
    }
}

void TMapa::VykresliNazvyMist()
{
    if (!rozvrh_ || rozvrh_->Mista.empty())
        return;
    QPainter& p = Platno->Painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    const uint32_t barva = BarvaPisma();
    for (const TRozvrh::TPopisekMista& m : rozvrh_->Mista) {
        if (VOkne(m.Obdelnik())) {
            const TRozdelenyText& t = m.Text;
            if (m.MaBox)
                p.fillRect(QRect(m.X - 3, m.Y, t.Sirka + 6, t.Vyska), bl::toQColor(m.Box));
            const uint32_t* halo = m.Halo ? &m.BarvaHala : nullptr;
            texty_->Vykresli(p, m.Pismo, m.X + t.Odsazeni1, m.Y, 0, t.Radek1, barva, halo);
            if (t.DvaRadky)
                texty_->Vykresli(p, m.Pismo, m.X + t.Odsazeni2, m.Y + t.Posun2, 0, t.Radek2, barva, halo);
        }
        if (m.Vyska && VOkne(m.ObdelnikVysky()))
            texty_->Vykresli(p, m.PismoVysky, m.X2, m.Y2, 0, m.Cislo, barva, m.HaloVysky ? &m.BarvaVysky : nullptr);
    }
    p.restore();
}
