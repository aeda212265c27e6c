// Drawing of a computed profile: background, sky, axes, ground, the curve in
// the map style of its paths, labels, markers and the scale text.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "model/Geometrie.h"
#include "model/Konstanty.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "routing/TProfil.h"
#include "routing/TProfilText.h"
#include "settings/TFNast.h"

namespace {

constexpr uint32_t Cerna = 0x000000;
constexpr uint32_t Cervena = 0x0000FF;

// Broken scales must not turn a label loop into an endless one.
constexpr int MaxPopisku = 100000;

// A Windows ellipse: the pen inside the box, right and bottom edge excluded.
void Elipsa(TPlatno& platno, int x1, int y1, int x2, int y2, uint32_t pero, uint32_t vypln)
{
    QPainter& p = platno.Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(bl::toQColor(pero));
    p.setBrush(bl::toQColor(vypln));
    // Qt strokes a one-pixel outline over one column and one row more than the rectangle measures,
    // hence the - 1: a box from 7 to 13 gives width 5 and paints columns 7 to 12. An inverted box
    // shrinks to zero instead of going negative.
    p.drawEllipse(QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1)));
    p.restore();
}

void Cara(TPlatno& platno, int x1, int y1, int x2, int y2)
{
    platno.PresunNa(x1, y1);
    platno.CaraNa(x2, y2);
}

}  // namespace

QFont TProfil::PismoOs() const
{
    return profiltext::Pismo("Calibri", Trunc(meritkoPisma_ * 10));
}

QFont TProfil::PismoNazvu() const
{
    if (!pismo_)
        return profiltext::Pismo("Calibri", Trunc(meritkoPisma_ * 10));
    return profiltext::Pismo(pismo_->Nazev, Trunc(pismo_->Velikost * meritkoPisma_), pismo_->Styl & 1,
                             pismo_->Styl & 2);
}

uint32_t TProfil::BarvaPismaNazvu() const
{
    // Only the low three bytes count as colour; without a chosen font the names are black.
    return pismo_ ? uint32_t(pismo_->Barva) & 0xFFFFFFu : Cerna;
}

// Paints the layers from back to front, so a later one covers an earlier one, and stores the
// margins that the pointer questions use afterwards. Spocitej has to run first, because each layer
// reads the computed columns and scales.
void TProfil::Vykresli(const TIkonyMist* ikony, int a, int b, int c, int d)
{
    if (!platno_)
        return;
    TPlatno& pl = *platno_;
    const double s = meritkoCar_;
    // The bar moves by an equal part of the share after every layer drawn.
    const int vrstev = 11 - !nebe_ - !zeme_ - !cykloZnaceni_ - !pesiZnaceni_ - !nazvyMist_ - !typyMist_ -
                       !typyCest_ - !krivka_;
    // Eleven is three fixed layers (background and both axes) plus eight switchable ones, each
    // with its own step below. With only names and path kinds switched on, 11 - 6 leaves 5 steps.
    // A new layer with a step has to enter the count too.
    bl::ProgressStep prubeh(prubeh_, d, vrstev);

    // With a separate scale canvas the elevation labels go there and the plot needs only a narrow
    // margin; otherwise the margin has to hold them.
    levyOkraj_ = platnoMeritka_ ? 5 : Trunc(30 * s);
    // The pointer questions use the margin the drawing takes.
    horniOkraj_ = Trunc(10 * s);
    const int x = levyOkraj_;

    pl.Painter().fillRect(QRect(0, 0, a, b), bl::toQColor(barvaPodkladu_));
    if (platnoMeritka_)
        platnoMeritka_->Painter().fillRect(QRect(0, 0, c, b), bl::toQColor(barvaPodkladu_));
    prubeh.step();
    if (nebe_) {
        // Passing the same value for y and e starts the sky at row 0; it then reaches down to the
        // row of the X axis.
        VykresliNebe(x, Trunc(25 * s), Trunc(25 * s));
        prubeh.step();
    }
    if (platnoMeritka_)
        VykresliOsY(*platnoMeritka_, c - 1, 10, Trunc(15 * s), 5);
    else
        VykresliOsY(pl, Trunc(30 * s - 1), Trunc(10 * s), Trunc(15 * s), Trunc(30 * s));
    prubeh.step();
    VykresliOsX(x, Trunc(25 * s), Trunc(std::ceil(10 * s)));
    prubeh.step();
    if (zeme_) {
        // The ground ends one row above the X axis. At scale 1 and height 200 its bottom is 10 +
        // 200 + 14 = 224, while the axis lies at 225.
        VykresliZemi(x, Trunc(std::floor(10 * s)), Trunc(15 * s - 1));
        prubeh.step();
    }
    if (krivka_) {
        VykresliKrivku(x, Trunc(10 * s), 1.0);
        prubeh.step();
    }
    if (typyCest_) {
        // Drawn after the plain curve, so where both are switched on the path styles lie on top of
        // it.
        VykresliDruhyCest(x, Trunc(10 * s), s);
        prubeh.step();
    }
    if (typyMist_) {
        VykresliTypyMist(ikony, x, Trunc(10 * s));
        prubeh.step();
    }
    if (nazvyMist_) {
        VykresliNazvyMist(ikony, x, Trunc(10 * s));
        prubeh.step();
    }
    if (cykloZnaceni_) {
        // Both strips lie between the bottom of the plot and the X axis. At scale 1 and height 200
        // the plot ends above row 210, the strips run along rows 215 and 221, and the axis is at
        // 225.
        VykresliPasZnaceni(1, x, Trunc(15 * s), Trunc(5 * s));
        prubeh.step();
    }
    if (pesiZnaceni_) {
        VykresliPasZnaceni(2, x, Trunc(21 * s), Trunc(5 * s));
        prubeh.step();
    }
    // The edited path's points and the marker come after the layers so that nothing of the profile
    // hides them. Both convert through BodNaPixel, which needs the margins set above.
    VykresliBodyHrany();
    VykresliZnacku();
    if (ovladacMeritka_)
        ovladacMeritka_(TextMeritka(kmNaPixel_));
    if (adresaWebu_)
        VykresliPodpis(a - 5, 0);
}

// Uses the same layers as the screen, but derives each offset from the page size by integer
// division: with H = 3000 the plot starts at row 600 and the X axis lies 100 rows below the plot.
void TProfil::VykresliProTisk(const TIkonyMist* ikony, int W, int H, bool poznamkyMist, bool poznamkyCest, int e,
                              int horniMez, int dolniMez)
{
    if (!platno_)
        return;
    TPlatno& pl = *platno_;
    // Local margins: printing leaves the screen's pointer state alone.
    const int x = W / 15;
    const int top = H / 5;
    const bool poznamky = poznamkyMist || poznamkyCest;
    // Printer dots are fine enough: lines go to the page as pen strokes, not
    // as blended single pixels.
    const bool vyhlazovani = vyhlazovani_;
    // The layers read this member, so it stays off until the last line puts it back. A return
    // added in between would leave later screen drawings without smoothing.
    vyhlazovani_ = false;
    const int vrstev = 4 + nebe_ + zeme_ + typyMist_ + nazvyMist_ + cykloZnaceni_ + pesiZnaceni_ + poznamky;
    bl::ProgressStep prubeh(prubeh_, e, vrstev);

    if (nebe_) {
        VykresliNebe(x, top, 0);
        prubeh.step();
    }
    VykresliOsY(pl, x, top, H / 30, x);
    prubeh.step();
    VykresliOsX(x, top + H / 30, top);
    prubeh.step();
    if (zeme_) {
        VykresliZemi(x, top, 0);
        prubeh.step();
    }
    // A printed profile always shows its curve.
    if (typyCest_)
        VykresliDruhyCest(x, top, H / 300);
    else
        VykresliKrivku(x, top, H / 300);
    prubeh.step();
    if (typyMist_) {
        VykresliTypyMist(ikony, x, top);
        prubeh.step();
    }
    if (nazvyMist_) {
        VykresliNazvyMist(ikony, x, top, horniMez);
        prubeh.step();
    }
    if (cykloZnaceni_) {
        VykresliPasZnaceni(1, x, top + H / 30 - 2 * (H / 50), H / 70);
        prubeh.step();
    }
    if (pesiZnaceni_) {
        VykresliPasZnaceni(2, x, top + H / 30 - H / 50, H / 70);
        prubeh.step();
    }
    if (poznamky) {
        VykresliPoznamky(x, top + H / 10, H, poznamkyMist, poznamkyCest, dolniMez);
        prubeh.step();
    }
    prubeh.finish();
    vyhlazovani_ = vyhlazovani;
}

// Covers the plot's width from row y - e for e + vyska_ rows, so e is the extra height above y.
// The three ways of painting below fill the same area.
void TProfil::VykresliNebe(int x, int y, int e)
{
    QPainter& p = platno_->Painter();
    if (barvaNebe1_ == barvaNebe2_) {
        p.fillRect(QRect(x, y - e, sirka_, e + vyska_), bl::toQColor(barvaNebe1_));
        return;
    }
    if (platno_->Druh() == TDruhPlatna::Tiskarna) {
        // One shape for the page instead of thousands of rows.
        QLinearGradient g(0, y - e, 0, y + vyska_);
        g.setColorAt(0, bl::toQColor(barvaNebe1_));
        g.setColorAt(1, bl::toQColor(barvaNebe2_));
        p.fillRect(QRect(x, y - e, sirka_, e + vyska_), g);
        return;
    }
    const auto barvy = LinearniGradient(e + vyska_, barvaNebe1_, barvaNebe2_);
    for (int i = 0; i < int(barvy->size()); ++i)
        p.fillRect(QRect(x, y - e + i, sirka_, 1), bl::toQColor((*barvy)[size_t(i)]));
}

// Ticks, labels and the axis line go to `platno`, grid lines to platno_ from column gx; the two
// may be one canvas. `e` lengthens the axis below the plot.
void TProfil::VykresliOsY(TPlatno& platno, int x, int top, int e, int gx)
{
    profiltext::NastavPismo(platno, PismoOs());
    platno.NastavPero(TStylPera::Plna, barvaOs_, 1);
    platno_->NastavPero(TStylPera::Plna, barvaOs_, 1);
    const int vt = profiltext::VyskaTextu(platno);
    // The step is derived from the elevation that one line of text covers: 16 rows at 2 m per
    // pixel pass 32 m.
    const double krok = KrokMeritka(vt * mNaPixel_);
    const double L = std::trunc(nejnizsi_);
    // Starts at the first multiple of the step not below the truncated lowest elevation: 237.6 m
    // with a step of 50 gives ceil(237 / 50) * 50 = 250. When the lowest elevation is below 1 m,
    // labels start at 0, so negative elevations get none.
    const double prvni = L > 0 ? std::ceil(L / krok) * krok : 0;
    for (int k = 0; k < MaxPopisku; ++k) {
        const double v = prvni + k * krok;
        const double radky = (v - nejnizsi_) / mNaPixel_;
        // Written as a negated comparison so that NaN ends the loop as well.
        if (!(std::floor(radky) <= vyska_))
            break;
        // Rows count downwards, elevation upwards: with top 10, height 200, lowest 200 m and 2 m
        // per pixel, the 250 m label is 25 rows up, at row 185.
        const int y = Trunc(top + vyska_ - radky);
        Cara(platno, x - 1, y, x - 3, y);
        if (mrizkaVysek_) {
            platno_->NastavPero(TStylPera::Plna, barvaMrizek_, 1);
            Cara(*platno_, gx, y, gx + sirka_, y);
            // If both canvases are the same one, the next tick uses this pen, so the grid colour
            // must not stay in it.
            platno_->NastavPero(TStylPera::Plna, barvaOs_, 1);
        }
        const QString t = QString::fromStdString(bl::formatFloat(v));
        profiltext::Text(platno, x - profiltext::SirkaTextu(platno, t) - 2, y - vt / 2, t, barvaOs_,
                         &barvaPodkladu_);
    }
    Cara(platno, x, top + vyska_ + e, x, top);
}

// `base` plus the plot height is the row of the axis; `gtop` is the row where the vertical grid
// lines end.
void TProfil::VykresliOsX(int x, int base, int gtop)
{
    TPlatno& pl = *platno_;
    profiltext::NastavPismo(pl, PismoOs());
    pl.NastavPero(TStylPera::Plna, barvaOs_, 1);
    // The width of four letters stands for the room a label takes: 30 pixels at 0.02 km per pixel
    // pass 0.6 km.
    const double krok = KrokMeritka(profiltext::SirkaTextu(pl, QStringLiteral("AAAA")) * kmNaPixel_);
    const int y0 = base + vyska_;
    // At most one label per column: a broken length cannot make it endless.
    for (int k = 0; k <= sirka_; ++k) {
        const double d = k * krok;
        // The end of the route gets no label, a route of zero length gets none at all, and a NaN
        // length stops here too.
        if (!(d < delkaTrasy_))
            break;
        const int xs = Trunc(x + d / kmNaPixel_);
        const QString t = QString::fromStdString(bl::formatFloat(d));
        const int tw = profiltext::SirkaTextu(pl, t);
        int levy = xs - tw / 2;
        // A label centred near the right end is pushed back inside the plot: with x = 30, width
        // 500 and a 30 pixel label at column 520, the left edge moves from 505 to 500.
        if (levy + tw > x + sirka_)
            levy = x + sirka_ - tw;
        profiltext::Text(pl, levy, Trunc(y0 + meritkoCar_), t, barvaOs_, &barvaPodkladu_);
        Cara(pl, xs, y0 + 1, xs, y0 + 3);
        // No grid line at distance 0, the plot's left edge.
        if (mrizkaVzdalenosti_ && d > 0) {
            pl.NastavPero(TStylPera::Plna, barvaMrizek_, 1);
            Cara(pl, xs, y0 - 1, xs, gtop);
            pl.NastavPero(TStylPera::Plna, barvaOs_, 1);
        }
    }
    Cara(pl, x, y0, x + sirka_, y0);
}

// Fills from the curve down to `e` rows below the plot. Like the other column loops it indexes
// sloupce_ up to sirka_ without a check, so the two must agree.
void TProfil::VykresliZemi(int x, int top, int e)
{
    TPlatno& pl = *platno_;
    const int spodek = top + vyska_ + e;
    if (pl.Druh() == TDruhPlatna::Tiskarna) {
        // On the page the same picture as one filled outline: painting
        // columns pixel by pixel would put millions of objects in the job.
        QPainterPath obrys(QPointF(x, spodek));
        for (int i = 0; i < sirka_; ++i)
            obrys.lineTo(x + i, top + sloupce_[size_t(i)].Radek);
        obrys.lineTo(x + sirka_ - 1, spodek);
        obrys.closeSubpath();
        // The gradient spans the full height of the plot, not that of the curve, so a colour
        // stands for the same elevation in each column.
        QLinearGradient g(0, spodek, 0, spodek - (e + vyska_));
        g.setColorAt(0, bl::toQColor(barvaZeme1_));
        g.setColorAt(1, bl::toQColor(barvaZeme2_));
        QPainter& p = pl.Painter();
        p.save();
        p.setPen(Qt::NoPen);
        if (barvaZeme1_ == barvaZeme2_)
            p.setBrush(bl::toQColor(barvaZeme1_));
        else
            p.setBrush(g);
        p.drawPath(obrys);
        p.restore();
        return;
    }
    if (barvaZeme1_ == barvaZeme2_) {
        pl.NastavPero(TStylPera::Plna, barvaZeme1_, 1);
        for (int i = 0; i < sirka_; ++i)
            Cara(pl, x + i, spodek, x + i, Trunc(top + sloupce_[size_t(i)].Radek));
        return;
    }
    // One scale for all columns: the colour tells the height.
    const auto barvy = LinearniGradient(e + vyska_, barvaZeme1_, barvaZeme2_);
    for (int i = 0; i < sirka_; ++i)
        VykresliSloupecGradientu(pl, x + i, spodek, Trunc(top + sloupce_[size_t(i)].Radek), *barvy);
}

void TProfil::VykresliKrivku(int x, int top, double faktor)
{
    // Factor 1 gives a pen of 3; the lower bound keeps the line visible when a small page passes
    // factor 0.
    const int w = std::max(1, Trunc(3 * faktor));
    for (int i = 0; i + 1 < sirka_; ++i)
        VykresliCaru(*platno_, x + i, top + sloupce_[size_t(i)].Radek, x + i + 1, top + sloupce_[size_t(i + 1)].Radek,
                     barvaKrivky_, w, vyhlazovani_);
}

// Each column gets a vertical stroke from the previous column's row to its own, which keeps steep
// stretches unbroken: rows 40 and 43 make the second column run from 40 to 43.
void TProfil::VykresliDruhyCest(int x, int top, double zoom)
{
    if (sloupce_.empty())
        return;
    TPlatno& pl = *platno_;
    int faze = 0;
    // Each pass covers the whole route before the next begins, so a later pass is never
    // overpainted by an earlier pass of a neighbouring column.
    for (int pruchod = 1; pruchod <= 3; ++pruchod) {
        double predchozi = sloupce_[0].Radek;
        const THrana* hrana = nullptr;
        for (int i = 0; i < sirka_; ++i) {
            const TPixelProfilu& sl = sloupce_[size_t(i)];
            // A path is stored just in the column where it leaves a place, so it is carried on
            // until another one starts. Columns before the first path draw nothing.
            if (sl.Hrana)
                hrana = sl.Hrana;
            int w = 0, carka = 0;
            uint32_t barva = 0;
            if (hrana && hrana->StylCary(pruchod, zoom, 0, w, carka, barva)) {
                // Pass 1 keeps the style's width and dashes but paints black, pass 2 keeps the
                // style whole, and pass 3 takes only the width, as a solid black line.
                switch (pruchod) {
                case 1:
                    barva = Cerna;
                    // Dashes of bridges and tunnels run on across columns.
                    if (hrana->SpecialniCesta != 1 && hrana->SpecialniCesta != 2)
                        faze = 0;
                    break;
                case 3:
                    carka = 0;
                    barva = Cerna;
                    break;
                default: break;
                }
                pl.NastavPero(TStylPera::Plna, barva, w);
                VykresliSvislyUsek(x + i, top + predchozi, top + sl.Radek, carka, faze, w);
            }
            predchozi = sl.Radek;
        }
        if (pruchod == 2)
            pl.NastavPero(TStylPera::Plna, Cerna, 1);
    }
}

// Draws one column's stroke in the colour of the canvas's current pen, so the caller sets the pen
// first. `faze` is the position within the dash pattern and carries over between calls.
void TProfil::VykresliSvislyUsek(int x, double y1, double y2, int carka, int& faze, int sirka)
{
    TPlatno& pl = *platno_;
    const uint32_t barva = pl.BarvaPera();
    const int w = std::max(1, sirka);
    if (carka <= 0) {
        if (!vyhlazovani_) {
            pl.NastavPero(TStylPera::Plna, barva, w);
            Cara(pl, x, Trunc(y1), x, Trunc(y2));
        } else if (w == 1) {
            VykresliCaruWu(pl, x, y1, x, y2, barva);
        } else if (w == 2) {
            VykresliCaruWu(pl, x, y1 - 0.5, x, y2 - 0.5, barva);
            VykresliCaruWu(pl, x, y1 + 0.5, x, y2 + 0.5, barva);
        } else {
            // A wide stroke is a solid core with two smoothed lines shifted along the column to
            // soften its ends: width 5 gives h = 2, shifts of 3 rows up and 2 down.
            const double h = (w - 1) / 2.0;
            pl.NastavPero(TStylPera::Plna, barva, w);
            Cara(pl, x, Trunc(y1), x, Trunc(y2));
            VykresliCaruWu(pl, x, y1 - h - 1, x, y2 - h - 1, barva);
            VykresliCaruWu(pl, x, y1 + h, x, y2 + h, barva);
        }
        return;
    }
    if (!std::isfinite(y1) || !std::isfinite(y2))
        return;
    // A dash of 4 gives a period of 6, four rows drawn and two left out. A dash of 1 gives a
    // period of 1 and so no gap.
    const int perioda = std::max(1, Trunc(1.5 * carka));
    const double smer = y2 >= y1 ? 1 : -1;
    // Rows beyond the plot come only from broken data; a few rows past the
    // canvas are enough.
    const int kroku = std::min(Trunc(std::fabs(y2 - y1)) + 1, pl.Vyska() + 2 * MaxVyska);
    for (int k = 0; k < kroku; ++k) {
        const double y = y1 + smer * k;
        if (faze < carka) {
            if (vyhlazovani_) {
                VykresliCaruWu(pl, x, y - w / 2, x, y + w / 2, barva);
            } else {
                pl.NastavPixel(x, Trunc(y), barva);
                if (w > 1)
                    pl.NastavPixel(x, Trunc(y + 1), barva);
                if (w > 2)
                    pl.NastavPixel(x, Trunc(y - 1), barva);
            }
        }
        // The phase advances in the gaps too; otherwise the pattern would stop at its first gap.
        faze = (faze + 1) % perioda;
    }
}

void TProfil::VykresliBodyHrany()
{
    if (!OznacenaHrana || !OznacenaHrana->BodyProfilu)
        return;
    const TBody& body = *OznacenaHrana->BodyProfilu;
    for (int i = 0; i < body.Pocet(); ++i) {
        // Profile points hold distance in X and elevation in Y, which BodNaPixel turns into canvas
        // pixels.
        const QPoint p = BodNaPixel(body.Bod(i)->X, body.Bod(i)->Y);
        Elipsa(*platno_, p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3, Cerna, Cervena);
    }
}

void TProfil::SpocitejZnacku()
{
    const QPoint p = BodNaPixel(AktualniBod.X, AktualniBod.Y);
    ZnackaX = p.x();
    ZnackaY = p.y();
}

void TProfil::VykresliZnacku()
{
    // While the marker is hidden, ZnackaX and ZnackaY keep the values of the last calculation.
    if (!ZobrazitZnacku)
        return;
    SpocitejZnacku();
    Elipsa(*platno_, ZnackaX - 5, ZnackaY - 5, ZnackaX + 5, ZnackaY + 5, Cerna, Cervena);
}

void TProfil::VykresliPodpis(int vpravo, int y)
{
    TPlatno& pl = *platno_;
    const int velikost = pl.Druh() == TDruhPlatna::Tiskarna ? 10 : Trunc(meritkoCar_ * 10);
    profiltext::NastavPismo(pl, profiltext::Pismo("Calibri", velikost));
    const QString t = QString::fromUtf8(AdresaWebu.data(), qsizetype(AdresaWebu.size()));
    const int x = vpravo - profiltext::SirkaTextu(pl, t);
    // Four diagonally shifted copies form an outline around the text, so they have to come before
    // the text itself.
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {-1, 1}, {1, -1}, {1, 1}})
        profiltext::Text(pl, x + dx, y + dy, t, barvaPodkladuNazvu_);
    profiltext::Text(pl, x, y, t, BarvaPismaNazvu());
}
