// Texts of the map that are not place labels: the names of areas and lines,
// the map's label objects written letter by letter along their outline, and
// path names along the longest piece of each path.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "map/KresbaMapy.h"
#include "map/RozvrhMapy.h"
#include "map/TMapa.h"
#include "model/Geometrie.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TextPlatna.h"
#include "platform/Colors.h"

namespace {

// Mixes the text, a number and the angle in tenths of a degree into one key: Pi / 2 gives 900,
// shifted up 20 bits. Angles that truncate to the same tenth share a key. Names pass their colour
// as the number, letters their font size.
size_t Klic(const QString& text, int a, double uhel)
{
    return qHash(text) * 1000003u ^ size_t(unsigned(a)) ^ (size_t(Trunc(uhel * 1800 / Pi)) << 20);
}

// A darker shade of the object's own colour.
uint32_t Ztmavena(uint32_t barva)
{
    // Each channel is cut to 60 percent and truncated, so 101 becomes 60.
    return bl::windowsRgb(Trunc(bl::redOf(barva) * 0.6), Trunc(bl::greenOf(barva) * 0.6),
                          Trunc(bl::blueOf(barva) * 0.6));
}

}  // namespace

QFont TMapa::PismoMapy(int velikost) const
{
    const TPismo vychozi;
    // Without a font from the host the default TPismo stands in; it lives on the stack, so s must
    // not outlast this call.
    const TPismo& s = Pismo ? *Pismo : vychozi;
    QFont f = PismoPodleNazvu(s.Nazev, velikost, (s.Styl & 1) != 0, (s.Styl & 2) != 0);
    // Only a view that is not printing adapts the font to its device, and the device is known only
    // through Platno.
    if (!JeTiskarna() && Platno)
        BodyPri96Dpi(f, Platno->Painter().device());
    return f;
}

uint32_t TMapa::BarvaPisma() const
{
    return Pismo ? uint32_t(Pismo->Barva) : 0;
}

int TMapa::VelikostTextu(int a) const
{
    // Printing ignores FaktorZobrazeni: size 10 prints as 5, while on screen a factor of 1.5 makes
    // it 15.
    return JeTiskarna() ? Trunc(a * 0.4 + 1) : Trunc(a * FaktorZobrazeni);
}

int TMapa::PismoVrstvy(int a)
{
    // Yields the number by which the other texty_ calls know this font. Platno must be set, since
    // the painter's device is read without a check.
    return texty_->Pismo(PismoMapy(VelikostTextu(a)), Platno->Painter().device());
}

// Gives an object at most one name, either level in the middle of its box or turned along an
// outline piece. The results go into rozvrh_->NazvyEntit, from which VykresliNazvyEntit draws.
void TMapa::RozmistiNazvyEntit(int a)
{
    TRozvrh::TVrstva<TRozvrh::TNazev> vrstva(*this, rozvrh_->NazvyEntit, a);
    if (!vrstva.Zapnuta())
        return;
    const int f = vrstva.Pismo;
    const int vyska = vrstva.Vyska;
    for (const TEntitaMapy& z : EntityMapy) {
        const TEntita* e = z.Entita;
        // Text objects are left to RozmistiNapisy, which sets them letter by letter.
        if (!e || e->TypObjektu == typentity::Napis || (e->TypObjektu == typentity::Linie && z.Obrys.empty()))
            continue;
        if (e->ZobrazeniNazvu != zobrazeninazvu::VodorovneDoprostred &&
            e->ZobrazeniNazvu != zobrazeninazvu::RotovanyPodel)
            continue;
        // A name that stands stays while it is in view.
        if (vrstva.Stoji(e))
            continue;
        const QString nazev = QString::fromStdString(e->Nazev);
        if (nazev.isEmpty())
            continue;
        const uint32_t barva = Ztmavena(e->Styl(BarvaPozadi, 1, 0).BarvaPera);

        if (e->ZobrazeniNazvu == zobrazeninazvu::VodorovneDoprostred) {
            if (!JeNove(z.Obalka))
                continue;
            // The middle of the part of the object's box in view: the box of
            // its points in view alone would put the name of an area with long
            // sides beyond the edge at that edge.
            const QRect& b = z.Obalka;
            // The box is cut to the output before its middle is taken: with left -100, right 300
            // and VystupPravy 800 the span is 0 to 300, so a text 60 wide starts at 120.
            const int levy = b.left() < 1 ? 0 : b.left(), pravy = b.right() > VystupPravy ? VystupPravy : b.right();
            const int horni = b.top() < 1 ? 0 : b.top(), dolni = b.bottom() > VystupDolni ? VystupDolni : b.bottom();
            const TRozdelenyText t = texty_->Rozdel(f, nazev);
            const int X = levy + (pravy - levy) / 2 - t.Sirka / 2;
            const int Y = horni + (dolni - horni) / 2 - vyska / 2;
            // The claimed rectangle is two pixels larger than the text on each side.
            const QRect r(X - 2, Y - 2, t.Sirka + 4, t.Vyska + 4);
            vrstva.Pridej({e, f, nazev, true, t, X, Y, 0, barva, r, Klic(nazev, int(barva), 0)});
            continue;
        }

        // The visible pieces, longest first (the first of equal lengths
        // first): the name goes on the longest where it fits wholly in the
        // picture and off the pictograms, so it is never cut at an edge.
        std::vector<const TObrysEntityMapy*> useky;
        // One new visible piece is enough to place the name, and then all the visible pieces are
        // candidates, not just the new one.
        bool nova = false;
        for (const TObrysEntityMapy& o : z.Obrys)
            if (o.Viditelny) {
                useky.push_back(&o);
                nova = nova || JeNove(o.x1, o.y1, o.x2, o.y2);
            }
        if (!nova)
            continue;
        const auto delka = [](const TObrysEntityMapy* o) { return std::hypot(o->x2 - o->x1, o->y2 - o->y1); };
        std::stable_sort(useky.begin(), useky.end(),
                         [&](const TObrysEntityMapy* a, const TObrysEntityMapy* b) { return delka(a) > delka(b); });
        const int hw = texty_->Sirka(f, nazev) / 2;
        for (const TObrysEntityMapy* o : useky) {
            // Text that would read upside down is turned by half a turn. The start is then
            // measured back from the piece's middle along the final angle, so the name stays
            // centred: middle (100, 50), half width 30 and angle 0 start it at (70, 50).
            double uhel = UhelVektoru(o->x2 - o->x1, o->y2 - o->y1);
            if (JeObraceny(uhel))
                uhel += Pi;
            const int mx = o->x1 + (o->x2 - o->x1) / 2;
            const int my = o->y1 + (o->y2 - o->y1) / 2;
            const int X = Trunc(mx - hw * std::cos(uhel)), Y = Trunc(my - hw * std::sin(uhel));
            // A piece without room passes the turn to the next shorter one; if none has room, no
            // name is added.
            if (!MaMistoNazev(texty_->Obrys(f, X, Y, uhel, nazev)))
                continue;
            vrstva.Pridej({e, f, nazev, false, {}, X, Y, uhel, barva, texty_->Obdelnik(f, X, Y, uhel, nazev),
                           Klic(nazev, int(barva), uhel)});
            break;
        }
    }
    vrstva.Dokonci();
}

void TMapa::VykresliNazvyEntit()
{
    if (!rozvrh_)
        return;
    // Draws only from the stored layout and measures nothing again. Turned names are a single
    // text; level ones use the split kept in Radky, where each row has its own indent and the
    // second also a shift down.
    TRozvrh::Vykresli(*this, rozvrh_->NazvyEntit, [&](QPainter& p, const TRozvrh::TNazev& n, const uint32_t* halo) {
        if (!n.Vodorovny) {
            texty_->Vykresli(p, n.Pismo, n.X, n.Y, n.Uhel, n.Text, n.Barva, halo);
            return;
        }
        const TRozdelenyText& t = n.Radky;
        texty_->Vykresli(p, n.Pismo, n.X + t.Odsazeni1, n.Y, 0, t.Radek1, n.Barva, halo);
        if (t.DvaRadky)
            texty_->Vykresli(p, n.Pismo, n.X + t.Odsazeni2, n.Y + t.Posun2, 0, t.Radek2, n.Barva, halo);
    });
}

// Rebuilds all letters on each call instead of keeping standing ones as the name layers do. The
// list is emptied before Oblast is tested, so no old letters remain when there is no region.
void TMapa::RozmistiNapisy()
{
    std::vector<TRozvrh::TPismeno>& pismena = rozvrh_->Pismena;
    pismena.clear();
    if (!Oblast)
        return;
    for (const TEntitaMapy& z : EntityMapy) {
        if (!z.Entita || z.Entita->TypObjektu != typentity::Napis)
            continue;
        const QString text = QString::fromStdString(z.Entita->Nazev);
        const int n = int(text.size());
        std::vector<QLineF> useky;
        double L = 0;
        // The length counts every outline piece, visible or not, so the spacing does not depend on
        // which part is in view.
        for (const TObrysEntityMapy& o : z.Obrys) {
            useky.emplace_back(o.x1, o.y1, o.x2, o.y2);
            L += useky.back().length();
        }
        // A single letter has no gap, and n - 1 is a divisor below.
        if (useky.empty() || n < 2)
            continue;
        // The size follows the gap between letters: 200 pixels for 5 letters give a gap of 50 and
        // size 15. A gap under 15 gives less than 8 and the text is left out. This test precedes
        // the scaling, the cap of 24 follows it.
        const int velikost = Trunc(L / (n - 1) / 5 + 5);
        if (velikost < 8)
            continue;
        const int velikostPisma = std::min(VelikostTextu(velikost), 24);
        const int f = texty_->Pismo(PismoMapy(velikostPisma), Platno->Painter().device());
        // The last letter's width is taken off first, so that it ends within the outline: with L
        // 200, a last letter of 12 and 5 letters the step is 47, and four steps reach 188.
        const double d = (L - texty_->Sirka(f, text.back())) / (n - 1);
        const int hh = texty_->Metriky(f).height() / 2;
        const std::vector<TPismenoNapisu> mista = RozmistiPismena(useky, n, d);
        for (size_t i = 0; i < mista.size(); ++i) {
            // Each letter's corner moved by half its height across the
            // outline, so that the letters sit centred on it.
            const TPismenoNapisu& b = mista[i];
            const QString c = text.mid(qsizetype(i), 1);
            // At angle 0 with hh 8 only Y changes, from 100 to 92.
            const int X = Trunc(hh * std::sin(b.Uhel) + b.X), Y = Trunc(b.Y - hh * std::cos(b.Uhel));
            const QRect r = texty_->Obdelnik(f, X, Y, b.Uhel, c);
            pismena.push_back({f, c, X, Y, b.Uhel, r});
            ZaznamenejPolozku(r, Klic(c, velikostPisma, b.Uhel));
        }
    }
}

void TMapa::VykresliNapisy()
{
    if (!rozvrh_)
        return;
    TRozvrh::Vykresli(*this, rozvrh_->Pismena, [&](QPainter& p, const TRozvrh::TPismeno& b, const uint32_t* halo) {
        texty_->Vykresli(p, b.Pismo, b.X, b.Y, b.Uhel, b.Znak, 0, halo);
    });
}

// Works on runs of consecutive pieces of one path in HranyMapy. It reads rozvrh_->Cisla, so the
// route numbers must be laid out before it.
void TMapa::RozmistiNazvyCest(int a)
{
    TRozvrh::TVrstva<TRozvrh::TNazev> vrstva(*this, rozvrh_->NazvyCest, a);
    if (!vrstva.Zapnuta())
        return;
    const int f = vrstva.Pismo;
    const int vyska = vrstva.Vyska;
    std::unordered_map<const THrana*, int> usekyCisel;
    // emplace keeps the first entry, so if a path is listed more than once, only its first piece
    // is barred to the name.
    for (const TRozvrh::TCislaTrasy& c : rozvrh_->Cisla)
        usekyCisel.emplace(c.Hrana, c.Usek);
    ProBehyCest(HranyMapy, [&](const THrana* h, size_t zacatek, size_t konec) {
        if (vrstva.Stoji(h) || !vrstva.NovyBeh(zacatek, konec))
            return;
        const QString text = QString::fromStdString(h->Popisek(false, RezimUprav));
        // The least length falls as BoduNaStupenX grows, so shorter paths get names at larger
        // scales.
        if (text.isEmpty() || h->Delka < 5000 / BoduNaStupenX)
            return;
        // Outside edit mode a path of type 0 needs at least one foot, cycle or ski marking to be
        // named.
        if (!RezimUprav && h->TypCesty == 0 && h->ZnaceniPesi <= 0 && h->ZnaceniCyklo <= 0 && h->ZnaceniLyze <= 0)
            return;
        // The pieces longest first (the first of equal lengths first),
        // without the one that carries the path's route numbers: the name goes
        // on the longest where it fits wholly in the picture and off the
        // pictograms.
        const auto cisla = usekyCisel.find(h);
        int T = 0;
        std::vector<std::pair<int, const THranaMapy*>> useky;
        for (size_t k = zacatek; k < konec; ++k) {
            const THranaMapy& u = HranyMapy[k];
            const int l = Trunc(std::sqrt((u.x2 - u.x1) * (u.x2 - u.x1) + (u.y2 - u.y1) * (u.y2 - u.y1)));
            // The total includes the piece with the route numbers, though that piece is no
            // candidate.
            T += l;
            if (cisla == usekyCisel.end() || u.Usek != cisla->second)
                useky.emplace_back(l, &u);
        }
        // The name is weighed against the whole run, not the piece it will lie on: a name 80 wide
        // is refused at T 100 and accepted at 101.
        if (useky.empty() || !(0.8 * T > texty_->Sirka(f, text)))
            return;
        std::stable_sort(useky.begin(), useky.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // The distance from the path to the name's line, smaller for types 4 to 8: a height of 20
        // gives 12 there and 20 elsewhere.
        const double odsazeni = vyska * (h->TypCesty >= 4 && h->TypCesty <= 8 ? 0.6 : 1.0);
        const QString obraceny = QString::fromStdString(h->Popisek(true, RezimUprav));
        for (const auto& [l, u] : useky) {
            double uhel = UhelVektoru(u->x2 - u->x1, u->y2 - u->y1);
            const bool otocit = JeObraceny(uhel);
            if (otocit)
                uhel += Pi;
            // A turned name runs against the piece's direction and takes the other form of the
            // label, so its width is measured for each piece.
            const QString& popis = otocit ? obraceny : text;
            // The shift uses the angle after turning, so at angle 0 the name's line lies above the
            // path, and a piece drawn right to left gets it on the same side.
            const double x0 = u->x1 + (u->x2 - u->x1) / 2 + std::sin(uhel) * odsazeni;
            const double y0 = u->y1 + (u->y2 - u->y1) / 2 - std::cos(uhel) * odsazeni;
            const int hw = texty_->Sirka(f, popis) / 2;
            const int X = Trunc(x0 - hw * std::cos(uhel)), Y = Trunc(y0 - hw * std::sin(uhel));
            if (!MaMistoNazev(texty_->Obrys(f, X, Y, uhel, popis)))
                continue;
            vrstva.Pridej({h, f, popis, false, {}, X, Y, uhel, 0, texty_->Obdelnik(f, X, Y, uhel, popis),
                           Klic(popis, 0, uhel)});
            break;
        }
    });
    vrstva.Dokonci();
}

void TMapa::VykresliNazvyCest()
{
    if (!rozvrh_)
        return;
    TRozvrh::Vykresli(*this, rozvrh_->NazvyCest, [&](QPainter& p, const TRozvrh::TNazev& n, const uint32_t* halo) {
        texty_->Vykresli(p, n.Pismo, n.X, n.Y, n.Uhel, n.Text, 0, halo);
    });
}
