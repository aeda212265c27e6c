// Place labels: names by importance, larger and first for the important
// places, never overlapping one another; heights under the summits.
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "map/KresbaMapy.h"
#include "map/RozvrhMapy.h"
#include "model/TSvy.h"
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

// One layout of the place labels over the rows of label sizes `r` (0 the
// highlighted places, 1..5 the importances, 5 also the heights): which
// places of the view take part, then each place's label in turn against
// the space already claimed.
class TMapa::TRozvrh::TPopiskyMist {
public:
    using TPruchody = std::array<std::vector<std::pair<size_t, TUzel*>>, 6>;

    TPopiskyMist(TMapa& mapa, const TZakladniInfo* zvyraznene, const std::array<int, 6>& r, const TTrasa* trasa)
        : mapa_(mapa), r_(r), tisk_(mapa.JeTiskarna()), vyskaSymbolu_(mapa.VelikostPiktogramu())
    {
        // Highlighted: a place, or both end places of a path.
        if (const auto* u = dynamic_cast<const TUzel*>(zvyraznene))
            zvyraznena_.push_back(u);
        else if (const auto* h = dynamic_cast<const THrana*>(zvyraznene))
            for (const TUzel* u : {h->Uzel1, h->Uzel2})
                if (u)
                    zvyraznena_.push_back(u);
        if (trasa)
            for (const TUzel* u : *trasa->Uzly)
                if (u)
                    idTrasy_.push_back(u->ID);
        std::sort(idTrasy_.begin(), idTrasy_.end());
    }

    // The places strictly inside the view that can get a label, in list
    // order: pass 0 takes the highlighted ones, pass i those of importance i
    // (when its size is not 0, or they lie on the route). Those decided in
    // the view before (`drive`) stay as they were decided; every one is
    // marked decided in this layout (`ted`).
    TPruchody Pruchody(std::uint32_t drive, std::uint32_t ted) const
    {
        const TMapa& m = mapa_;
        const double zapad = m.LevaDelka, vychod = m.LevaDelka + m.VystupPravy / m.BoduNaStupenX;
        const double sever = m.HorniSirka, jih = m.HorniSirka - m.VystupDolni / m.BoduNaStupenY;
        TPruchody pruchody;
        static thread_local std::vector<int> kandidati;
        m.index_->NajdiUzly(zapad, jih, vychod, sever, kandidati);
        for (int i : kandidati) {
            TUzel* u = m.index_->Uzly[size_t(i)];
            const int d = u->Dulezitost;
            const bool zvyr = !zvyraznena_.empty() && JeZvyraznene(u);
            if (!zvyr && !(d >= 1 && d <= 5 && (r_[size_t(d)] >= 1 || (!idTrasy_.empty() && NaTrase(u)))))
                continue;
            if (!(zapad < u->X && u->X < vychod && jih < u->Y && u->Y < sever) || (!m.RezimUprav && u->JeZvlastniDruh()))
                continue;
            std::uint32_t& stav = m.rozvrh_->Rozhodnuto[size_t(i)];
            const bool rozhodnute = stav == drive;
            stav = ted;
            if (!rozhodnute)
                pruchody[zvyr ? 0 : size_t(d)].emplace_back(size_t(i), u);
        }
        return pruchody;
    }

    // The label of place `u` (entry `index` of the grid's places) in pass
    // `i`, where it finds room; it claims its space.
    std::optional<TPopisekMista> Popisek(int i, size_t index, const TUzel& u)
    {
        const bool zvyr = i == 0;
        if (zvyr && r_[0] < 1)
            return std::nullopt;
        const int velikost = Velikost(i, u);
        if (velikost <= 0)
            return std::nullopt;
        const QString text = Text(i, u);
        // A label without text would claim space and show nothing.
        if (text.isEmpty())
            return std::nullopt;

        TPopisekMista m{};
        m.Misto = index;
        m.Pismo = Pismo(VelikostPisma(velikost));
        m.Text = mapa_.texty_->Rozdel(m.Pismo, text);
        const int x0 = Trunc(mapa_.ObrazX(u.X));
        const int y0 = Trunc(mapa_.ObrazY(u.Y));
        const int v = u.TypMista == TypVrchol ? vyskaSymbolu_ / 4 : vyskaSymbolu_ / 2;
        bool vyska = false;
        if (!Umisti(u, x0, y0, v, m, vyska))
            return std::nullopt;
        Barvy(m, zvyr, u, text, velikost);
        if (vyska)
            Vyska(m, zvyr, u, x0, y0 + v);
        return m;
    }

private:
    bool JeZvyraznene(const TUzel* u) const
    {
        return std::find(zvyraznena_.begin(), zvyraznena_.end(), u) != zvyraznena_.end();
    }
    bool NaTrase(const TUzel& u) const { return std::binary_search(idTrasy_.begin(), idTrasy_.end(), u.ID); }
    bool NaTrase(const TUzel* u) const { return NaTrase(*u); }

    // The row's size for the place: a highlighted place takes its
    // importance's size, or the highlight's; a place on the route whose
    // importance has none takes the highlight's.
    int Velikost(int i, const TUzel& u) const
    {
        const int d = u.Dulezitost;
        if (i == 0)
            return d >= 1 && d <= 5 && r_[size_t(d)] >= 1 ? r_[size_t(d)] : r_[0];
        return r_[size_t(i)] == 0 && NaTrase(u) ? r_[0] : r_[size_t(i)];
    }

    // The text: in the edit mode the name or the id, for a highlighted
    // place the crossing's name; the two lowest importances lose what
    // follows a comma while the row of importance 3 is off.
    QString Text(int i, const TUzel& u) const
    {
        QString text = QString::fromStdString(mapa_.RezimUprav ? u.NazevNeboId()
                                              : i == 0         ? u.NazevKrizeni(true)
                                                               : u.Nazev);
        if (r_[3] == 0 && (i == 1 || i == 2)) {
            const qsizetype carka = text.indexOf(QLatin1Char(','));
            if (carka >= 0)
                text.truncate(carka);
        }
        return text;
    }

    int VelikostPisma(int velikost) const
    {
        return tisk_ ? Trunc(velikost * 0.5 + 1) : Trunc(velikost * mapa_.FaktorZobrazeni);
    }

    // One font per size.
    int Pismo(int velikost)
    {
        auto it = pisma_.find(velikost);
        if (it == pisma_.end())
            it = pisma_.emplace(velikost, mapa_.texty_->Pismo(mapa_.PismoMapy(velikost),
                                                              mapa_.Platno->Painter().device()))
                     .first;
        return it->second;
    }

    // Centred under the place (above it when its height goes under it),
    // held inside the picture on the screen; where that is taken, a named
    // place on the screen tries the other side without its height. `vyska`:
    // the height is wanted under the label.
    bool Umisti(const TUzel& u, int x0, int y0, int v, TPopisekMista& m, bool& vyska)
    {
        TMapa& mapa = mapa_;
        const int W = m.Text.Sirka, H = m.Text.Vyska;
        int X = x0 - W / 2;
        if (!tisk_) {
            if (X < 0)
                X = 0;
            else if (X + W > mapa.VystupPravy)
                X = mapa.VystupPravy - W;
        }
        const bool vyskaChtena = r_[5] > 0 && u.ZobrazovatVysku;
        vyska = vyskaChtena;
        int Y = vyska ? y0 - v - H : y0 + v;
        const auto drz = [&] {
            if (Y < 0) {
                Y = 0;
                return true;
            }
            if (Y + H > mapa.VystupDolni)
                Y = mapa.VystupDolni - H;
            return false;
        };
        if (!tisk_ && drz())
            vyska = false;
        if (!mapa.ZaberMistoPopisku(X, Y, X + W, Y + H)) {
            if (u.Nazev.empty() || tisk_)
                return false;
            Y = vyskaChtena ? y0 + v : y0 - v - H;
            vyska = false;
            drz();
            if (!mapa.ZaberMistoPopisku(X, Y, X + W, Y + H))
                return false;
        }
        m.X = X;
        m.Y = Y;
        return true;
    }

    // The box behind the label (a seamed place in the edit mode, a
    // certified place, the names' background in the edit mode) and its halo
    // (highlighted, marked for its media or note, or the names' background).
    void Barvy(TPopisekMista& m, bool zvyr, const TUzel& u, const QString& text, int velikost) const
    {
        const TMapa& mapa = mapa_;
        const bool sevy = u.Svy && u.Svy->Pocet() > 0;
        const bool certifikovane = !u.IdCertifikace.empty();
        const uint32_t* box = nullptr;
        if (mapa.RezimUprav && sevy)
            box = &mapa.BarvaMista;
        else if (certifikovane && mapa.CyklisteVitani)
            box = &Zelena;
        else if (mapa.RezimUprav && mapa.PodkladNazvu)
            box = &mapa.BarvaPodkladuNazvu;

        const bool media = u.SeznamDat && u.SeznamDat->PocetFotek() + u.SeznamDat->PocetTextu() > 0;
        const bool oznacene = mapa.Media && (media || (!u.Poznamka.empty() && !certifikovane));
        const bool halo = zvyr || oznacene || (mapa.PodkladNazvu && !mapa.RezimUprav);
        uint32_t barvaHala = mapa.BarvaPodkladuNazvu;
        if (zvyr && !(mapa.RezimUprav && sevy))
            barvaHala = mapa.BarvaMista;
        else if (oznacene)
            barvaHala = Zluta;

        m.MaBox = box != nullptr;
        m.Box = box ? *box : 0;
        m.Halo = halo;
        m.BarvaHala = barvaHala;
        m.Klic = ::Klic(text, int(velikost), int(barvaHala) * 2 + halo, int(box ? *box : 1u));
    }

    // The height centred under the place at `y`, where it finds room.
    void Vyska(TPopisekMista& m, bool zvyr, const TUzel& u, int x0, int y)
    {
        TMapa& mapa = mapa_;
        const int fv = Pismo(VelikostPisma(r_[5]));
        const QString cislo = QString::fromStdString(bl::formatFloat(u.Vyska));
        const int W2 = mapa.texty_->Sirka(fv, cislo), H2 = mapa.texty_->Metriky(fv).height();
        const int X2 = x0 - W2 / 2;
        if (!mapa.ZaberMistoPopisku(X2, y, X2 + W2, y + H2))
            return;
        const bool sevy = u.Svy && u.Svy->Pocet() > 0;
        m.Vyska = true;
        m.PismoVysky = fv;
        m.Cislo = cislo;
        m.X2 = X2;
        m.Y2 = y;
        m.W2 = W2;
        m.H2 = H2;
        m.HaloVysky = zvyr || mapa.PodkladNazvu;
        m.BarvaVysky = zvyr && !(mapa.RezimUprav && sevy) ? mapa.BarvaMista : mapa.BarvaPodkladuNazvu;
        m.KlicVysky = ::Klic(cislo, r_[5], int(m.BarvaVysky) * 2 + m.HaloVysky, 2);
    }

    TMapa& mapa_;
    const std::array<int, 6>& r_;
    const bool tisk_;
    const int vyskaSymbolu_;
    std::vector<const TUzel*> zvyraznena_;
    std::vector<int> idTrasy_;
    std::unordered_map<int, int> pisma_;
};

void TMapa::RozmistiNazvyMist(const TZakladniInfo* zvyraznene, const std::array<int, 6>& r, const TTrasa* trasa)
{
    TRozvrh& rozvrh = *rozvrh_;
    std::vector<TRozvrh::TPopisekMista>& stojici = rozvrh.Mista;
    if (!Oblast) {
        stojici.clear();
        return;
    }
    rozvrh.Rozhodnuto.resize(index_->Uzly.size(), 0);
    const std::uint32_t drive = rozvrh.Epocha, ted = rozvrh.Epocha + 1;
    rozvrh.Epocha = ted;
    TRozvrh::TPopiskyMist mista(*this, zvyraznene, r, trasa);
    const TRozvrh::TPopiskyMist::TPruchody pruchody = mista.Pruchody(drive, ted);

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

    for (int i = 0; i <= 5; ++i)
        for (const auto& [index, u] : pruchody[size_t(i)])
            if (std::optional<TRozvrh::TPopisekMista> m = mista.Popisek(i, index, *u))
                stojici.push_back(std::move(*m));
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
