// Symbols over the paths: slope chevrons on steep roads, the pictograms of
// the places, route numbers in coloured boxes, and the arrows that mark
// where the route and the GPS tracks start.
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "map/KresbaMapy.h"
#include "map/RozvrhMapy.h"
#include "map/ZobrazeniMapy.h"
#include "regions/MrizkaOblasti.h"
#include "map/TMapa.h"
#include "model/Geometrie.h"
#include "model/Piktogramy.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TUzel.h"
#include "platform/Colors.h"
#include "platform/Dpi.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"

namespace {

// Nodes whose TypMista has this value are placed only in the edit mode; elsewhere
// RozmistiPiktogramy passes them over.
constexpr int TypKrizovatka = 21;
constexpr int TypVrchol = 39;
constexpr uint32_t ZelenaCertifikace = 48128;
constexpr uint32_t BarvaStoupani = 4473924;

// What a symbol covers: its pictogram's box, with a disc under it the
// disc's smoothed edge too.
QRect ObdelnikSymbolu(int x, int y, int rx, int ry, bool kotouc)
{
    // The disc is drawn from x - rx, so two pixels are added on the left and top for its smoothed
    // edge. With rx = 12 the box is 27 pixels wide. The cached disc image in VykresliPiktogramy
    // has the same size and offset, so the two must change together.
    return kotouc ? QRect(x - rx - 2, y - ry - 2, 2 * rx + 3, 2 * ry + 3) : QRect(x - rx, y - ry, 2 * rx, 2 * ry);
}

// The route-number box of a path with one cycle marking.
uint32_t BarvaCislaTrasy(const THrana& h)
{
    // No cycle list, an empty one or several markings give the same colour as an unknown code; a
    // colour of its own needs exactly one entry.
    if (!h.SeznamCyklo || h.SeznamCyklo->Pocet() != 1)
        return 65535;
    switch (h.SeznamCyklo->Kod(0)) {
    case 1: return 4736254;
    case 2: return 16746627;
    case 3: return 50702;
    case 4: return 2408440;
    default: return 65535;
    }
}

bool MaZnaceni(const THrana& h)
{
    return h.ZnaceniPesi > 0 || h.ZnaceniCyklo > 0 || h.ZnaceniLyze > 0;
}

}  // namespace

// Ratio of the device's resolution to 96 dpi: a device of 144 dpi gives 1.5.
double TMapa::FaktorPiktogramu() const
{
    const QPaintDevice* d = Platno ? Platno->Painter().device() : nullptr;
    return bl::dpiX(d) / 96.0;
}

// Layout and drawing both call this, so the boxes stored by one fit the pictures drawn by the
// other. A height of 16 at 144 dpi gives 24; the lower bound of 1 keeps the cached images from
// having no pixels.
int TMapa::VelikostPiktogramu() const
{
    const int zaklad = Piktogramy ? Piktogramy->Vyska() : 16;
    return std::max(1, Trunc(zaklad * FaktorPiktogramu()));
}

// --- pictograms -------------------------------------------------------------------

void TMapa::RozmistiPiktogramy(int mez)
{
    // This only fills the layout: each accepted node adds a symbol, a recorded item and a claim on
    // label space. VykresliPiktogramy paints from that list later.
    if (!Oblast || !Piktogramy)
        return;
    const int s = VelikostPiktogramu();
    const int w2 = s / 2, h2 = s / 2;
    const double zapad = LevaDelka, vychod = LevaDelka + VystupPravy / BoduNaStupenX;
    const double sever = HorniSirka, jih = HorniSirka - VystupDolni / BoduNaStupenY;
    // The buffer keeps its memory between calls, and each thread has its own, so layouts on two
    // threads do not write into the same list.
    static thread_local std::vector<int> kandidati;
    index_->NajdiUzly(zapad, jih, vychod, sever, kandidati);
    for (int i : kandidati) {
        const TUzel* u = index_->Uzly[size_t(i)];
        // A larger Dulezitost means a less important node: those above the limit mez are dropped.
        if (u->Dulezitost > mez || (u->TypMista == TypKrizovatka && !RezimUprav) || u->JeZvlastniDruh())
            continue;
        // The node itself must lie strictly inside the view, whatever the index returns; a
        // pictogram that would only reach in from outside is not placed.
        if (!(zapad < u->X && u->X < vychod && jih < u->Y && u->Y < sever))
            continue;
        int x, y;
        SouradniceNaBod(u->X, u->Y, x, y);
        const bool kotouc = !u->IdCertifikace.empty() && CyklisteVitani;
        // The disc's radius is one and a half times half the pictogram: for s = 24, w2 is 12 and
        // rx is 18.
        const int rx = kotouc ? 3 * w2 / 2 : w2, ry = kotouc ? 3 * h2 / 2 : h2;
        rozvrh_->Symboly.push_back({x, y, rx, ry, u->TypMista, kotouc});
        // The second argument packs the type and the disc into one number, the disc in the lowest
        // bit: type 39 gives 78 without a disc and 79 with one, so a change of either changes the
        // number.
        ZaznamenejPolozku(ObdelnikSymbolu(x, y, rx, ry, kotouc), size_t(u->TypMista) * 2 + kotouc);
        // Labels keep off the pictograms: the symbol claims its square,
        // a summit's mark the half height its own label leaves it.
        const int v = u->TypMista == TypVrchol ? s / 4 : h2;
        // For s = 16 an ordinary symbol claims y - 7 to y + 6, a summit only y - 3 to y + 2; the
        // width claimed is the same for both.
        ZaberMistoPopisku(x - w2 + 1, y - v + 1, x + w2 - 2, y + v - 2);
    }
}

// Paints the symbols in the order RozmistiPiktogramy stored them, so where two overlap the later
// one lies on top. The type of the place serves directly as the index into the pictogram set.
void TMapa::VykresliPiktogramy()
{
    if (!rozvrh_ || rozvrh_->Symboly.empty() || !Piktogramy)
        return;
    const int s = VelikostPiktogramu();
    const int w2 = s / 2, h2 = s / 2;
    QPainter& p = Platno->Painter();
    p.save();
    // On pictures each pictogram is drawn once and then copied.
    const bool obrazky = p.device()->devType() == QInternal::Image && p.transform().isIdentity();
    // The cached images belong to one pictogram set, known by its pointer. Another set empties the
    // cache, discs included, or old pictures would be found under the same keys.
    if (piktogramyObrazku_ != Piktogramy) {
        obrazkyPiktogramu_.clear();
        piktogramyObrazku_ = Piktogramy;
    }
    // Both lambdas return a reference into the cache. The loop below draws from it at once, before
    // another insertion can disturb it.
    const auto Obrazek = [&](int index) -> const QImage& {
        // Type and size share one key, which is unique while s stays below 4096: type 21 at size
        // 16 gives 86032.
        const int klic = index * 4096 + s;
        for (const auto& [k, o] : obrazkyPiktogramu_)
            if (k == klic)
                return o;
        QImage o(s, s, QImage::Format_ARGB32_Premultiplied);
        o.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the image is moved into the cache; a
            // painter must not be active on an image that is moved away.
            QPainter q(&o);
            Piktogramy->Vykresli(q, QRectF(0, 0, s, s), index);
        }
        obrazkyPiktogramu_.emplace_back(klic, std::move(o));
        return obrazkyPiktogramu_.back().second;
    };
    // The disc under a certified place, smoothed: drawn once per size and
    // copied, so that its edge is the same pixels wherever it stands (Qt's
    // smoothed outline steps from where the picture's edge cuts it).
    const auto Kotouc = [&](int rx, int ry) -> const QImage& {
        // Disc keys are negative, so they cannot meet the pictogram keys in the shared cache: a
        // radius of 12 both ways gives -49165.
        const int klic = -(rx * 4096 + ry) - 1;
        for (const auto& [k, o] : obrazkyPiktogramu_)
            if (k == klic)
                return o;
        QImage o(2 * rx + 3, 2 * ry + 3, QImage::Format_ARGB32_Premultiplied);
        o.fill(Qt::transparent);
        {
            QPainter q(&o);
            q.setRenderHint(QPainter::Antialiasing, true);
            q.setPen(QPen(bl::toQColor(ZelenaCertifikace), 1));
            q.setBrush(bl::toQColor(ZelenaCertifikace));
            q.drawEllipse(QRect(2, 2, 2 * rx - 1, 2 * ry - 1));
        }
        obrazkyPiktogramu_.emplace_back(klic, std::move(o));
        return obrazkyPiktogramu_.back().second;
    };
    for (const TRozvrh::TSymbol& z : rozvrh_->Symboly) {
        const int x = z.X, y = z.Y, rx = z.Rx, ry = z.Ry;
        if (!VOkne(ObdelnikSymbolu(z.X, z.Y, z.Rx, z.Ry, z.Kotouc)))
            continue;
        // The copied disc starts two pixels up and left because its ellipse begins at 2, 2 inside
        // the image; it thus lands where the direct drawing in the next branch puts it.
        if (z.Kotouc && obrazky) {
            p.drawImage(x - rx - 2, y - ry - 2, Kotouc(rx, ry));
        } else if (z.Kotouc) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(bl::toQColor(ZelenaCertifikace), 1));
            p.setBrush(bl::toQColor(ZelenaCertifikace));
            p.drawEllipse(QRect(x - rx, y - ry, 2 * rx - 1, 2 * ry - 1));
        }
        // The pictogram comes after its disc, which would otherwise cover it.
        if (obrazky)
            p.drawImage(x - w2, y - h2, Obrazek(z.Typ));
        else
            Piktogramy->Vykresli(p, QRectF(x - w2, y - h2, s, s), z.Typ);
    }
    p.restore();
}

// --- route numbers -----------------------------------------------------------------

void TMapa::RozmistiCislaTras(int a)
{
    TRozvrh::TVrstva<TRozvrh::TCislaTrasy> vrstva(*this, rozvrh_->Cisla, a);
    if (!vrstva.Zapnuta())
        return;
    const int f = vrstva.Pismo;
    const int vyska = vrstva.Vyska;
    const double z = FaktorZobrazeni;
    ProBehyCest(HranyMapy, [&](const THrana* h, size_t zacatek, size_t konec) {
        // Numbers that stand stay while their box is in view.
        if (vrstva.Stoji(h) || !vrstva.NovyBeh(zacatek, konec))
            return;
        // The shortest length that gets a number falls as the scale grows: 1 at 10000 points per
        // degree, 0.2 at 50000.
        if (h->NazvyZnaceni().empty() || h->Delka < 10000 / BoduNaStupenX)
            return;
        if (!RezimUprav && h->TypCesty == 0 && !MaZnaceni(*h))
            return;
        const THranaMapy* nejdelsi = nullptr;
        const THranaMapy* druhy = nullptr;
        // Starting below zero lets even a segment of no length be chosen, so a run with at least
        // one segment has a longest one.
        double dNej = -1, dDruhy = -1;
        for (size_t k = zacatek; k < konec; ++k) {
            const THranaMapy& u = HranyMapy[k];
            const double d = std::hypot(u.x2 - u.x1, u.y2 - u.y1);
            // A new longest segment pushes the former one to second place. Lengths 30, 50, 40 end
            // with 50 as the longest and 40 as the second; of two equal lengths the earlier stays
            // first.
            if (d > dNej) {
                druhy = nejdelsi;
                dDruhy = dNej;
                nejdelsi = &u;
                dNej = d;
            } else if (d > dDruhy) {
                druhy = &u;
                dDruhy = d;
            }
        }
        // A path with a label of its own gets its number on the second longest segment, which
        // leaves the longest free. If such a run has only one segment, druhy is null and no number
        // is placed.
        const THranaMapy* usek = h->Popisek(false, RezimUprav).empty() ? nejdelsi : druhy;
        if (!usek)
            return;

        const QStringList slova = QString::fromStdString(h->NazvyZnaceni()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (slova.isEmpty())
            return;
        // The words stand one under another, so the box takes the widest word and the sum of the
        // line heights.
        int W = 0, H = 0;
        for (const QString& s : slova) {
            W = std::max(W, texty_->Sirka(f, s));
            H += vyska;
        }
        const double mx = usek->x1 + (usek->x2 - usek->x1) / 2, my = usek->y1 + (usek->y2 - usek->y1) / 2;
        const int X = Trunc(mx - W / 2), Y = Trunc(my - H / 2);
        // A QRect made from two points includes both, hence the - 1. With z = 1, X = 100 and W =
        // 30 the box runs from 99 to 130, one pixel wider than the text on each side.
        const QRect box(QPoint(Trunc(X - z), Y), QPoint(Trunc(X + W + z) - 1, Y + H - 1));
        // Numbers that the edge would cut are left out.
        if (!vrstva.Vystup().contains(box))
            return;
        const uint32_t barva = BarvaCislaTrasy(*h);
        // The last value mixes the text's hash with the colour, so it depends on both.
        vrstva.Pridej({h, usek->Usek, slova, f, X, Y, W, box, barva, qHash(slova.join(QLatin1Char(' '))) ^ barva});
    });
    vrstva.Dokonci();
}

// Uses the font, position and colour fixed by the layout; only the centring of each word within
// the common width is worked out here.
void TMapa::VykresliCislaTras()
{
    if (!rozvrh_ || rozvrh_->Cisla.empty())
        return;
    QPainter& p = Platno->Painter();
    p.save();
    for (const TRozvrh::TCislaTrasy& c : rozvrh_->Cisla) {
        if (!VOkne(c.Obdelnik))
            continue;
        const int f = c.Pismo;
        const int vyska = texty_->Metriky(f).height();
        p.fillRect(c.Obdelnik, bl::toQColor(c.Barva));
        int y = c.Y;
        for (const QString& s : c.Slova) {
            texty_->Vykresli(p, f, c.X + (c.W - texty_->Sirka(f, s)) / 2, y, 0, s, 0, nullptr);
            y += vyska;
        }
    }
    p.restore();
}

// --- slope marks ---------------------------------------------------------------------

void TMapa::VykresliStoupani()
{
    const double z = FaktorZobrazeni;
    // The marks grow with the scale, on paper half as fast: 60000 points per degree add 4 on the
    // screen and 2 in print.
    const int g = Trunc(JeTiskarna() ? BoduNaStupenX / 30000 : BoduNaStupenX / 15000);
    const int a = Trunc(5 * z + g);
    // The chevron lies along the x axis with its tip in the middle entry. For a = 9 the points are
    // (-4, 9), (4, 0) and (-4, -9), as a / 2 is a whole-number division.
    const std::array<std::pair<double, double>, 3> sipka = {{{-(a / 2), a}, {a / 2, 0}, {-(a / 2), -a}}};
    const auto bod = [&](double d, double s, double& x, double& y) {
        x = ObrazX(d);
        y = ObrazY(s);
    };
    ProBehyCest(HranyMapy, [&](const THrana* h, size_t, size_t) {
        if (h->TypCesty < 3 || h->TypCesty > 8 || !h->Uzel1 || !h->Uzel2)
            return;
        bool maZnacku = false;
        double xz = 0, yz = 0;
        const int nProfilu = h->BodyProfilu ? h->BodyProfilu->Pocet() : 0;
        const int nTvaru = h->BodyTvaru ? h->BodyTvaru->Pocet() : 0;
        double d0 = 0, h0 = h->Uzel1->Vyska;
        // The pass with k equal to nProfilu takes the end node as the last point, so a path
        // without a profile is still measured as one step from node to node.
        for (int k = 0; k <= nProfilu; ++k) {
            const TBod* b = k < nProfilu ? h->BodyProfilu->Bod(k) : nullptr;
            const double d = b ? b->X * 1000 : h->Delka * 1000;
            const double v = b ? b->Y : h->Uzel2->Vyska;
            // A step that does not advance counts as flat, which also avoids dividing by zero. A
            // rise of 12 over 150 gives 8 percent.
            const double sklon = d > d0 ? std::fabs(v - h0) / (d - d0) * 100 : 0;
            if (sklon >= StoupaniCest) {
                const double m = d0 + (d - d0) / 2;
                // The leg of the shape that holds the middle of the step.
                double soucet = 0;
                double ax = h->Uzel1->X, ay = h->Uzel1->Y;
                bool nalezeno = false;
                double xm = 0, ym = 0, uhel = 0;
                for (int j = 0; j <= nTvaru && !nalezeno; ++j) {
                    const TBod* t = j < nTvaru ? h->BodyTvaru->Bod(j) : nullptr;
                    const double bx = t ? t->X : h->Uzel2->X, by = t ? t->Y : h->Uzel2->Y;
                    const double delka = Vzdalenost(ax, ay, bx, by) * 1000;
                    // With legs of 100 and 300 and the middle at 250, the second leg is taken at u
                    // = 0.5. A leg of no length is passed over, as it has no direction and would
                    // divide by zero. If the legs end before m, the step gets no mark.
                    if (soucet + delka >= m && delka > 0) {
                        const double u = (m - soucet) / delka;
                        bod(ax + u * (bx - ax), ay + u * (by - ay), xm, ym);
                        double x1, y1, x2, y2;
                        bod(ax, ay, x1, y1);
                        bod(bx, by, x2, y2);
                        uhel = UhelVektoru(x2 - x1, y2 - y1);
                        nalezeno = true;
                    }
                    soucet += delka;
                    ax = bx;
                    ay = by;
                }
                // A mark is dropped only when it is near the path's last accepted one in both
                // directions. That one is remembered before the window test below, so the spacing
                // does not depend on which part is being redrawn.
                if (nalezeno && !(maZnacku && std::fabs(xm - xz) < 2 * a && std::fabs(ym - yz) < 2 * a)) {
                    maZnacku = true;
                    xz = xm;
                    yz = ym;
                    const double c = std::cos(uhel), s = std::sin(uhel);
                    // Only the coordinate along the path is mirrored, so the tip points uphill
                    // whichever way the path was recorded.
                    const double smer = v > h0 ? 1 : -1;
                    std::array<QPointF, 3> q;
                    for (size_t n = 0; n < 3; ++n) {
                        const double px = smer * sipka[n].first, py = sipka[n].second;
                        q[n] = QPointF(c * px - s * py + xm, s * px + c * py + ym);
                    }
                    if (VOkne(xm - a, ym - a, xm + a, ym + a, 2)) {
                        VykresliCaru(*Platno, q[1].x(), q[1].y(), q[0].x(), q[0].y(), BarvaStoupani, 2, Antialiasing);
                        VykresliCaru(*Platno, q[2].x(), q[2].y(), q[1].x(), q[1].y(), BarvaStoupani, 2, Antialiasing);
                    }
                }
            }
            d0 = d;
            h0 = v;
        }
    });
}

// --- start arrows --------------------------------------------------------------------

void TMapa::VykresliSipku(double x, double y, double uhel, int g, uint32_t barva)
{
    // The place itself lies where the shaft meets the head: for g = 10 the shaft reaches 10 back
    // and the tip 10 forward. The first corner is repeated at the end so that the outline loop
    // below closes the shape.
    const std::array<std::pair<int, int>, 8> tvar = {
        {{-g, -g / 2}, {0, -g / 2}, {0, -g}, {g, 0}, {0, g}, {0, g / 2}, {-g, g / 2}, {-g, -g / 2}}};
    const double c = std::cos(uhel), s = std::sin(uhel);
    QPolygon mnohouhelnik;
    for (const auto& [px, py] : tvar)
        mnohouhelnik << QPoint(PixelKresby(Trunc(c * px - s * py) + x), PixelKresby(Trunc(s * px + c * py) + y));
    const QRect r = mnohouhelnik.boundingRect().adjusted(-2, -2, 2, 2);
    if (!VOkne(r))
        return;
    QPainter& p = Platno->Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The fill has no pen, because the border is drawn afterwards by VykresliCaru, which follows
    // the Antialiasing setting.
    p.setPen(Qt::NoPen);
    p.setBrush(bl::toQColor(barva));
    p.drawPolygon(mnohouhelnik);
    p.restore();
    const int sirka = Trunc(2 * FaktorZobrazeni);
    for (int i = 1; i < mnohouhelnik.size(); ++i)
        VykresliCaru(*Platno, mnohouhelnik[i - 1].x(), mnohouhelnik[i - 1].y(), mnohouhelnik[i].x(),
                     mnohouhelnik[i].y(), 0, sirka, Antialiasing);
}

// Puts an arrow on the first node along the first path, then on each inner node that at least
// three different paths of the route touch, where the direction would be hard to read.
void TMapa::VykresliStartTrasy(const TTrasa* trasa)
{
    if (!trasa || trasa->PocetUzlu() < 2)
        return;
    const bool tisk = JeTiskarna();
    const int c = Trunc(tisk ? BoduNaStupenX / 18000 : BoduNaStupenX / 9000);
    const double f = tisk ? 1.5 * FaktorZobrazeni : FaktorZobrazeni;
    // Half the line's width plus a part that grows with the scale: on the screen with z = 1, a
    // width of 6 and 45000 points per degree, g is 3 + 5 = 8.
    const int g = Trunc(f * (SirkaTrasy / 2) + c);
    std::vector<const TUzel*> mista(trasa->Uzly->begin(), trasa->Uzly->end());
    std::vector<const THrana*> cesty(trasa->Hrany->begin(), trasa->Hrany->end());
    const TUzel* prvni = mista.front();
    const auto sipka = [&](const TUzel* u, const THrana* e) {
        if (!u || !e || !e->Uzel1 || !e->Uzel2)
            return;
        const int nt = e->BodyTvaru ? e->BodyTvaru->Pocet() : 0;
        double dx, dy;
        // The arrow aims at the nearest point of the path's shape, not at its far end, so it
        // follows a bend. Seen from Uzel2 the shape is read backwards, from its last point.
        if (e->Uzel1->ID == u->ID) {
            dx = nt ? e->BodyTvaru->Bod(0)->X : e->Uzel2->X;
            dy = nt ? e->BodyTvaru->Bod(0)->Y : e->Uzel2->Y;
        } else {
            dx = nt ? e->BodyTvaru->Bod(nt - 1)->X : e->Uzel1->X;
            dy = nt ? e->BodyTvaru->Bod(nt - 1)->Y : e->Uzel1->Y;
        }
        const double x = ObrazX(u->X), y = ObrazY(u->Y);
        const double x2 = ObrazX(dx), y2 = ObrazY(dy);
        VykresliSipku(x, y, UhelVektoru(x2 - x, y2 - y), g, BarvaTrasy);
    };
    if (!cesty.empty())
        sipka(prvni, cesty.front());
    for (size_t k = 1; k + 1 < mista.size(); ++k) {
        const TUzel* u = mista[k];
        if (!u)
            continue;
        std::array<const THrana*, 3> dotyky{};
        int pocet = 0;
        for (const THrana* e : cesty) {
            if (!e || !e->Uzel1 || !e->Uzel2 || (e->Uzel1->ID != u->ID && e->Uzel2->ID != u->ID))
                continue;
            // A path ridden twice counts once, so going out and back by the same path does not
            // make a crossing.
            if (std::any_of(dotyky.begin(), dotyky.begin() + pocet, [&](const THrana* o) { return o->ID == e->ID; }))
                continue;
            dotyky[size_t(pocet++)] = e;
            // The array holds three entries, so the search must stop here.
            if (pocet == 3)
                break;
        }
        // With the paths in travel order, the first touch of an inner node is the way in and the
        // second the way out, so the arrow takes the second. When the route comes back through its
        // starting node, the first touch is already the way out.
        if (pocet == 3)
            sipka(u, prvni && u->ID == prvni->ID ? dotyky[0] : dotyky[1]);
    }
}

void TMapa::VykresliStartStop(int rezim)
{
    if (!Stat)
        return;
    const bool tisk = JeTiskarna();
    const int c = Trunc(tisk ? BoduNaStupenX / 18000 : BoduNaStupenX / 9000);
    const double f = tisk ? 1.5 * FaktorZobrazeni : FaktorZobrazeni;
    const int g = Trunc(f * (SirkaStopy / 2) + c);
    const auto sipka = [&](const TTrack* t) {
        // The direction comes from the first two points, so a shorter track gets no arrow; the
        // same test covers an unselected, null VybranaStopa.
        if (!t || t->PocetBodu() < 2)
            return;
        const TBod a = t->BodStopy(0), b = t->BodStopy(1);
        const double x = ObrazX(a.X), y = ObrazY(a.Y);
        const double x2 = ObrazX(b.X), y2 = ObrazY(b.Y);
        VykresliSipku(x, y, UhelVektoru(x2 - x, y2 - y), g, BarvaStopy);
    };
    // In these two modes only the selected track gets an arrow; in the others every track of Stat
    // does.
    if (rezim == rezimprekryvu::VybranaStopa || rezim == rezimprekryvu::VybranaABody) {
        sipka(VybranaStopa);
        return;
    }
    for (int i = 0; i < Stat->Stopy.Pocet(); ++i)
        sipka(Stat->Stopy.Prvek(i));
}
