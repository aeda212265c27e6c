// Texts of the map that are not place labels: the names of areas and lines,
// the map's label objects written letter by letter along their outline, and
// path names along the longest piece of each path.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "map/KresbaMapy.h"
#include "map/TMapa.h"
#include "model/Geometrie.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TextPlatna.h"
#include "platform/Colors.h"
#include "regions/TOblast.h"

namespace {

constexpr double Pi = 3.141592653589793;

int Trunc(double v)
{
    return TPlatno::NaPixel(v);
}

size_t Klic(const QString& text, int a, double uhel)
{
    return qHash(text) * 1000003u ^ size_t(unsigned(a)) ^ (size_t(Trunc(uhel * 1800 / Pi)) << 20);
}

// A darker shade of the object's own colour.
uint32_t Ztmavena(uint32_t barva)
{
    return bl::windowsRgb(Trunc(bl::redOf(barva) * 0.6), Trunc(bl::greenOf(barva) * 0.6),
                          Trunc(bl::blueOf(barva) * 0.6));
}

}  // namespace

QFont TMapa::PismoMapy(int velikost) const
{
    const TPismo vychozi;
    const TPismo& s = Pismo ? *Pismo : vychozi;
    QFont f = PismoPodleNazvu(s.Nazev, velikost, (s.Styl & 1) != 0, (s.Styl & 2) != 0);
    if (!JeTiskarna() && Platno)
        BodyPri96Dpi(f, Platno->Painter().device());
    return f;
}

bool TMapa::MaMistoNazev(const QPolygonF& obrys) const
{
    const QRectF vystup(0, 0, VystupPravy, VystupDolni);
    for (const QPointF& b : obrys)
        if (!vystup.contains(b))
            return false;
    const QRectF obal = obrys.boundingRect();
    for (const TEntitaMapy& z : PopiskyMist) {
        const QRectF r(QPointF(z.Levy, z.Horni), QPointF(z.Pravy, z.Dolni));
        if (obal.intersects(r) && obrys.intersects(QPolygonF(r)))
            return false;
    }
    return true;
}

uint32_t TMapa::BarvaPisma() const
{
    return Pismo ? uint32_t(Pismo->Barva) : 0;
}

int TMapa::VelikostTextu(int a) const
{
    return JeTiskarna() ? Trunc(a * 0.4 + 1) : Trunc(a * FaktorZobrazeni);
}

int TMapa::PismoVrstvy(int a)
{
    return texty_->Pismo(PismoMapy(VelikostTextu(a)), Platno->Painter().device());
}

void TMapa::VykresliNazvyEntit(int a)
{
    QPainter& p = Platno->Painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    const int f = PismoVrstvy(a);
    const int vyska = texty_->Metriky(f).height();
    const uint32_t* halo = PodkladNazvu ? &BarvaPodkladuNazvu : nullptr;
    for (const TEntitaMapy& z : EntityMapy) {
        const TEntita* e = z.Entita;
        if (!e || e->TypObjektu == typentity::Napis || (e->TypObjektu == typentity::Linie && z.Obrys.empty()))
            continue;
        if (e->ZobrazeniNazvu != zobrazeninazvu::VodorovneDoprostred &&
            e->ZobrazeniNazvu != zobrazeninazvu::RotovanyPodel)
            continue;
        const QString nazev = QString::fromStdString(e->Nazev);
        if (nazev.isEmpty())
            continue;
        const uint32_t barva = Ztmavena(e->Styl(BarvaPozadi, 1, 0).BarvaPera);

        if (e->ZobrazeniNazvu == zobrazeninazvu::VodorovneDoprostred) {
            // The middle of the part of the object's box in view: the box of
            // its points in view alone would put the name of an area with long
            // sides beyond the edge at that edge.
            const QRect& b = z.Obalka;
            const int levy = b.left() < 1 ? 0 : b.left(), pravy = b.right() > VystupPravy ? VystupPravy : b.right();
            const int horni = b.top() < 1 ? 0 : b.top(), dolni = b.bottom() > VystupDolni ? VystupDolni : b.bottom();
            const TRozdelenyText t = texty_->Rozdel(f, nazev);
            const int X = levy + (pravy - levy) / 2 - t.Sirka / 2;
            const int Y = horni + (dolni - horni) / 2 - vyska / 2;
            const QRect r(X - 2, Y - 2, t.Sirka + 4, t.Vyska + 4);
            ZaznamenejPolozku(r, Klic(nazev, int(barva), 0));
            if (!VOkne(r))
                continue;
            texty_->Vykresli(p, f, X + t.Odsazeni1, Y, 0, t.Radek1, barva, halo);
            if (t.DvaRadky)
                texty_->Vykresli(p, f, X + t.Odsazeni2, Y + t.Posun2, 0, t.Radek2, barva, halo);
            continue;
        }

        // The visible pieces, longest first (the first of equal lengths
        // first): the name goes on the longest where it fits wholly in the
        // picture and off the pictograms, so it is never cut at an edge.
        std::vector<const TObrysEntityMapy*> useky;
        for (const TObrysEntityMapy& o : z.Obrys)
            if (o.Viditelny)
                useky.push_back(&o);
        const auto delka = [](const TObrysEntityMapy* o) { return std::hypot(o->x2 - o->x1, o->y2 - o->y1); };
        std::stable_sort(useky.begin(), useky.end(),
                         [&](const TObrysEntityMapy* a, const TObrysEntityMapy* b) { return delka(a) > delka(b); });
        const int hw = texty_->Sirka(f, nazev) / 2;
        for (const TObrysEntityMapy* o : useky) {
            double uhel = UhelVektoru(o->x2 - o->x1, o->y2 - o->y1);
            if (JeObraceny(uhel))
                uhel += Pi;
            const int mx = o->x1 + (o->x2 - o->x1) / 2;
            const int my = o->y1 + (o->y2 - o->y1) / 2;
            const int X = Trunc(mx - hw * std::cos(uhel)), Y = Trunc(my - hw * std::sin(uhel));
            if (!MaMistoNazev(texty_->Obrys(f, X, Y, uhel, nazev)))
                continue;
            const QRect r = texty_->Obdelnik(f, X, Y, uhel, nazev);
            ZaznamenejPolozku(r, Klic(nazev, int(barva), uhel));
            if (VOkne(r))
                texty_->Vykresli(p, f, X, Y, uhel, nazev, barva, halo);
            break;
        }
    }
    p.restore();
}

void TMapa::VykresliNapisy()
{
    if (!Oblast)
        return;
    // Labels are recorded only when they lie wholly inside the output.
    const size_t prvni = EntityMapy.size();
    for (TEntita* e : Oblast->Entity)
        if (e && e->TypObjektu == typentity::Napis)
            PridejEntituMapy(e);

    QPainter& p = Platno->Painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    const uint32_t* halo = PodkladNazvu ? &BarvaPodkladuNazvu : nullptr;
    for (size_t k = prvni; k < EntityMapy.size(); ++k) {
        const TEntitaMapy& z = EntityMapy[k];
        const QString text = QString::fromStdString(z.Entita->Nazev);
        const int n = int(text.size());
        std::vector<QLineF> useky;
        double L = 0;
        for (const TObrysEntityMapy& o : z.Obrys) {
            useky.emplace_back(o.x1, o.y1, o.x2, o.y2);
            L += useky.back().length();
        }
        if (useky.empty() || n < 2)
            continue;
        const int velikost = Trunc(L / (n - 1) / 5 + 5);
        if (velikost < 8)
            continue;
        const int velikostPisma = std::min(VelikostTextu(velikost), 24);
        const int f = texty_->Pismo(PismoMapy(velikostPisma), p.device());
        const double d = (L - texty_->Sirka(f, text.back())) / (n - 1);
        const int hh = texty_->Metriky(f).height() / 2;
        const std::vector<TPismenoNapisu> pismena = RozmistiPismena(useky, n, d);
        for (size_t i = 0; i < pismena.size(); ++i) {
            // Each letter's corner moved by half its height across the
            // outline, so that the letters sit centred on it.
            const TPismenoNapisu& b = pismena[i];
            const QString c = text.mid(qsizetype(i), 1);
            const int X = Trunc(hh * std::sin(b.Uhel) + b.X), Y = Trunc(b.Y - hh * std::cos(b.Uhel));
            const QRect r = texty_->Obdelnik(f, X, Y, b.Uhel, c);
            ZaznamenejPolozku(r, Klic(c, velikostPisma, b.Uhel));
            if (VOkne(r))
                texty_->Vykresli(p, f, X, Y, b.Uhel, c, 0, halo);
        }
    }
    p.restore();
}

void TMapa::VykresliNazvyCest(int a)
{
    QPainter& p = Platno->Painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    const int f = PismoVrstvy(a);
    const int vyska = texty_->Metriky(f).height();
    const uint32_t* halo = PodkladNazvu ? &BarvaPodkladuNazvu : nullptr;
    ProBehyCest(HranyMapy, [&](const THrana* h, size_t zacatek, size_t konec) {
        const QString text = QString::fromStdString(h->Popisek(false, RezimUprav));
        if (text.isEmpty() || h->Delka < 5000 / BoduNaStupenX)
            return;
        if (!RezimUprav && h->TypCesty == 0 && h->ZnaceniPesi <= 0 && h->ZnaceniCyklo <= 0 && h->ZnaceniLyze <= 0)
            return;
        // The pieces longest first (the first of equal lengths first),
        // without the one that carries the path's route numbers: the name goes
        // on the longest where it fits wholly in the picture and off the
        // pictograms.
        int T = 0;
        std::vector<std::pair<int, const THranaMapy*>> useky;
        const THranaMapy* cisla = nullptr;
        for (const auto& [hrana, usek] : usekyCisel_)
            if (hrana == h)
                cisla = usek;
        for (size_t k = zacatek; k < konec; ++k) {
            const THranaMapy& u = HranyMapy[k];
            const int l = Trunc(std::sqrt((u.x2 - u.x1) * (u.x2 - u.x1) + (u.y2 - u.y1) * (u.y2 - u.y1)));
            T += l;
            if (&u != cisla)
                useky.emplace_back(l, &u);
        }
        if (useky.empty() || !(0.8 * T > texty_->Sirka(f, text)))
            return;
        std::stable_sort(useky.begin(), useky.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        const double odsazeni = vyska * (h->TypCesty >= 4 && h->TypCesty <= 8 ? 0.6 : 1.0);
        const QString obraceny = QString::fromStdString(h->Popisek(true, RezimUprav));
        for (const auto& [l, u] : useky) {
            double uhel = UhelVektoru(u->x2 - u->x1, u->y2 - u->y1);
            const bool otocit = JeObraceny(uhel);
            if (otocit)
                uhel += Pi;
            const QString& popis = otocit ? obraceny : text;
            const double x0 = u->x1 + (u->x2 - u->x1) / 2 + std::sin(uhel) * odsazeni;
            const double y0 = u->y1 + (u->y2 - u->y1) / 2 - std::cos(uhel) * odsazeni;
            const int hw = texty_->Sirka(f, popis) / 2;
            const int X = Trunc(x0 - hw * std::cos(uhel)), Y = Trunc(y0 - hw * std::sin(uhel));
            if (!MaMistoNazev(texty_->Obrys(f, X, Y, uhel, popis)))
                continue;
            const QRect r = texty_->Obdelnik(f, X, Y, uhel, popis);
            ZaznamenejPolozku(r, Klic(popis, 0, uhel));
            if (VOkne(r))
                texty_->Vykresli(p, f, X, Y, uhel, popis, 0, halo);
            break;
        }
    });
    p.restore();
}
