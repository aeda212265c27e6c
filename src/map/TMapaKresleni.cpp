// Drawing the view: the layer order, the level of detail, paths in three
// passes with tunnels, bridges and marking lines, the route underlay, GPS
// tracks and waypoints, the ruler, the scale text, the credit line and the
// position dot; and moving the drawn picture.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>

#include <QRegion>

#include "map/KresbaMapy.h"
#include "map/OvladaceMapy.h"
#include "map/RozvrhMapy.h"
#include "platform/Dpi.h"
#include "map/ZobrazeniMapy.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/MrizkaOblasti.h"
#include "map/TMapa.h"
#include "model/Geometrie.h"
#include "model/Konstanty.h"
#include "model/Piktogramy.h"
#include "model/TPlatno.h"
#include "model/TextPlatna.h"
#include "platform/Colors.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"

namespace {

// The place in this list is the drawing order within a pass, so a later kind covers an earlier one
// where they cross; kind 11 goes in right after kind 2. The entries index the twelve lists of
// VykresliCesty, so each must stay within 0 to 11.
constexpr std::array<int, 12> PoradiTypu = {0, 1, 2, 11, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int TunelSpecialni = 2;
constexpr int MostSpecialni = 1;
constexpr int MaxSlotuZnaceni = 38;

// The Windows canvas fills and frames a rectangle or ellipse without its
// right and bottom edge.
QRect ObdelnikWin(int x1, int y1, int x2, int y2)
{
    // ObdelnikWin(7, 7, 13, 13) gives a width and height of 5. Qt outlines a rectangle one pixel
    // beyond its size with a one-pixel pen, so pixels 7 to 12 are covered. Reversed or touching
    // edges give size 0 instead of a negative one.
    return QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1));
}

QImage* Obrazek(const TPlatno* platno)
{
    // Null stands for "no pixels to reach directly": no canvas, no active device, or a device that
    // is not a QImage. The device type is tested first because the static cast checks nothing
    // itself.
    QPaintDevice* d = platno ? platno->Painter().device() : nullptr;
    return d && d->devType() == QInternal::Image ? static_cast<QImage*>(d) : nullptr;
}

}  // namespace

// --- helpers ------------------------------------------------------------------

TMapa::TKlicPohledu TMapa::KlicPohledu(const TTrasa* trasa) const
{
    // PripravVrstvy compares this key with the ones stored beside the path and node caches and
    // rebuilds them on a difference. Whatever else those caches come to depend on must be added
    // here, or a stale cache is drawn.
    TKlicPohledu k;
    k.px = BoduNaStupenX;
    k.py = BoduNaStupenY;
    k.levo = LevaDelka;
    k.nahore = HorniSirka;
    k.l = VystupLevy;
    k.t = VystupHorni;
    k.r = VystupPravy;
    k.b = VystupDolni;
    k.uroven = UrovenDetailu;
    k.trasa = trasa;
    k.useku = trasa ? trasa->Hrany->Pocet() : 0;
    k.oblast = Oblast;
    k.revize = Oblast ? Oblast->Revize() : 0;
    return k;
}

void TMapa::OznacOkno()
{
    // Builds a summed-area table over a coarse grid of the output, so that MoznaVOkne answers with
    // four reads however many rectangles okno_ holds. It must be called again after okno_ changes.
    // With okno_ empty the table stays empty, which MoznaVOkne reads as "no limit".
    TPlochaOkna& m = plochaOkna_;
    m.soucty.clear();
    if (okno_.empty())
        return;
    m.sloupcu = std::max(1, VystupPravy) / TPlochaOkna::Strana + 1;
    m.radku = std::max(1, VystupDolni) / TPlochaOkna::Strana + 1;
    const size_t sirka = size_t(m.sloupcu) + 1;
    // One row and one column more than the grid has cells: row 0 and column 0 stay zero, so sums
    // at the grid's top and left edge need no special case.
    m.soucty.assign(sirka * (size_t(m.radku) + 1), 0);
    // Each cell a rectangle (with the pixel past its right and bottom edge)
    // meets, marked in the row above the sums, then summed in place.
    for (const QRect& r : okno_) {
        if (r.isEmpty())
            continue;
        const int x0 = m.Bunka(r.left(), m.sloupcu), x1 = m.Bunka(r.right() + 1, m.sloupcu);
        const int y0 = m.Bunka(r.top(), m.radku), y1 = m.Bunka(r.bottom() + 1, m.radku);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                m.soucty[size_t(y + 1) * sirka + size_t(x + 1)] = 1;
    }
    // Going down and to the right, the sums above and to the left are already final when a cell is
    // reached, and the cell itself still holds its own mark of 0 or 1.
    for (size_t y = 1; y <= size_t(m.radku); ++y)
        for (size_t x = 1; x < sirka; ++x)
            m.soucty[y * sirka + x] += m.soucty[(y - 1) * sirka + x] + m.soucty[y * sirka + x - 1] -
                                       m.soucty[(y - 1) * sirka + x - 1];
}

bool TMapa::MoznaVOkne(double levo, double nahore, double pravo, double dole) const
{
    // A quick test that errs on the side of true: false means that no marked cell is met, while
    // true still leaves the exact test to the caller. Bounds that are reversed or not a number
    // also give true.
    const TPlochaOkna& m = plochaOkna_;
    if (m.soucty.empty() || !(levo <= pravo && nahore <= dole))
        return true;
    const size_t sirka = size_t(m.sloupcu) + 1;
    const size_t x0 = size_t(m.Bunka(levo, m.sloupcu)), x1 = size_t(m.Bunka(pravo, m.sloupcu)) + 1;
    const size_t y0 = size_t(m.Bunka(nahore, m.radku)), y1 = size_t(m.Bunka(dole, m.radku)) + 1;
    // The four corners give the number of marked cells in the range. With 3 by 2 cells and just
    // cell (1, 0) marked, the first row of sums is 0 0 1 1; asking for columns 1 to 2 of row 0
    // gives 1 - 0 - 0 + 0 = 1, so something may be there.
    return m.soucty[y1 * sirka + x1] - m.soucty[y0 * sirka + x1] - m.soucty[y1 * sirka + x0] +
               m.soucty[y0 * sirka + x0] >
           0;
}

bool TMapa::VOkne(const QRect& r) const
{
    // An empty okno_ means that the whole output is being drawn, so nothing is held back.
    if (okno_.empty())
        return true;
    if (!r.isEmpty() && !MoznaVOkne(r.left(), r.top(), r.right(), r.bottom()))
        return false;
    return std::any_of(okno_.begin(), okno_.end(), [&](const QRect& o) { return o.intersects(r); });
}

void TMapa::ZaznamenejPolozku(const QRect& r, size_t klic)
{
    // The layout steps record here what they place. Posun compares the records of two draws, so
    // the key has to change whenever the same rectangle would look different.
    polozky_.push_back({r, klic});
}

bool TMapa::VOkne(double x1, double y1, double x2, double y2, double okraj) const
{
    if (okno_.empty())
        return true;
    // UsekZasahujeDoOkna for each rectangle: the segment's box meets it.
    const double levo = std::min(x1, x2) - okraj, pravo = std::max(x1, x2) + okraj;
    const double nahore = std::min(y1, y2) - okraj, dole = std::max(y1, y2) + okraj;
    if (!MoznaVOkne(levo, nahore, pravo, dole))
        return false;
    // QRect's right and bottom name the last pixel, hence the + 1 for the outer edge. The
    // segment's box is tested, not the line: a slanting segment may pass although it misses the
    // rectangle, which costs a needless draw but loses nothing.
    for (const QRect& r : okno_)
        if (pravo >= r.left() && levo <= r.right() + 1 && dole >= r.top() && nahore <= r.bottom() + 1)
            return true;
    return false;
}

void TMapa::SpoctiUrovenDetailu()
{
    // The level falls as the view is enlarged and rises with the density of paths. At 9000 pixels
    // a degree, factor 1 and plain density, m + 1000 has the root 100; 20000 paths over an area
    // value of 10000 give e = 2, so o = 100 / 10 = 10 and 11 - 10 = 1, which becomes 0. At 1500
    // pixels a degree o is 5 and the level 6.
    if (!Oblast) {
        UrovenDetailu = 0;
        return;
    }
    double f = 1;
    // The density choice acts as a change of scale: 5 counts the view as twice as large, which
    // lowers the level and shows more, and 1 as half as large. Choice 3 and unlisted values leave
    // it as it is.
    switch (HustotaCest) {
    case 1: f = 0.5; break;
    case 2: f = 0.75; break;
    case 4: f = 1.5; break;
    case 5: f = 2; break;
    default: break;
    }
    const double m = BoduNaStupenX * f / FaktorZobrazeni;
    const double plocha = (Oblast->Vychod - Oblast->Zapad) * (Oblast->Sever - Oblast->Jih) * 20000;
    // Bounds without area: no density to measure, everything is shown.
    if (!(plocha != 0) || !std::isfinite(plocha)) {
        UrovenDetailu = 0;
        return;
    }
    const double e = std::fabs(Oblast->Hrany.Pocet() / plocha);
    // The root is taken of a positive number alone; otherwise o is 0 and the level comes out as
    // 11.
    const double o = m + 1000 > 0 ? std::sqrt(m + 1000) / (e + 8) : 0;
    int L = Trunc(11 - o);
    if (L <= 1)
        L = 0;
    else if (L > 12)
        L = 12;
    UrovenDetailu = L;
}

bool TMapa::PrimoDoObrazku() const
{
    // True when a raw 32-bit write gives the same pixels as a painter fill with an opaque colour:
    // a suitable format, no transform, full opacity and plain painting over. The clip is not
    // looked at, so callers must test that themselves. Platno must not be null.
    const QImage* obraz = Obrazek(Platno);
    const QImage::Format f = obraz ? obraz->format() : QImage::Format_Invalid;
    const QPainter& p = Platno->Painter();
    return (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) &&
           p.transform().isIdentity() && p.opacity() == 1.0 &&
           p.compositionMode() == QPainter::CompositionMode_SourceOver;
}

void TMapa::VyplnPozadi()
{
    if (!Platno)
        return;
    QPainter& p = Platno->Painter();
    const QRect cele(0, 0, VystupPravy, VystupDolni);
    // A moved picture is filled only where it is drawn again (what came
    // into view has it already), straight into its pixels: the painter
    // would walk the whole output through its clip.
    if (!okno_.empty() && !klipHostitele_ && PrimoDoObrazku()) {
        QImage* obraz = Obrazek(Platno);
        const QRgb c = bl::toQColor(BarvaPozadi).rgb();
        // Raw writes have no clip to stop them, so each rectangle is cut to the picture first. An
        // empty cut has its bottom above its top, and the row loop does not run.
        const QRect mez = cele & obraz->rect();
        uchar* bity = obraz->bits();
        const qsizetype radek = obraz->bytesPerLine();
        for (const QRect& r : oblastKresby_) {
            const QRect k = r & mez;
            for (int y = k.top(); y <= k.bottom(); ++y) {
                QRgb* bod = reinterpret_cast<QRgb*>(bity + y * radek);
                std::fill(bod + k.left(), bod + k.right() + 1, c);
            }
        }
        return;
    }
    p.fillRect(cele, bl::toQColor(BarvaPozadi));
}

std::string TMapa::TextMeritka() const
{
    // The ground length of the view's top edge is divided by its length in centimetres at 96
    // pixels an inch. Kilometres times 100 give the scale in thousands, hence the ".000" at the
    // end: 1000 pixels are 26.46 cm, and 13.23 km across them give n = 50 and "1:50.000".
    const double km = Vzdalenost(LevaDelka, HorniSirka, LevaDelka + VystupPravy / BoduNaStupenX, HorniSirka);
    const double n = km * 100 / (VystupPravy / 37.79527559055118);
    const std::string cislice = std::to_string(ZaokrouhliOdNuly(n));
    // A thousands separator before every group of three digits.
    std::string text = "1:";
    for (size_t i = 0; i < cislice.size(); ++i) {
        const size_t zbyva = cislice.size() - i;
        // For "1250" three digits remain at index 1, so the text becomes "1:1.250" before the
        // ending. The test of the previous character keeps a separator from following a minus
        // sign.
        if (i > 0 && zbyva % 3 == 0 && cislice[i - 1] != '-')
            text += '.';
        text += cislice[i];
    }
    return text + ".000";
}

// --- the picture --------------------------------------------------------------

void TMapa::Vykresli(const TTrasa* trasa, const TZakladniInfo* zvyraznene, bool prestavet, int rezimPrekryvu)
{
    // Draws the whole view: okno_ is emptied first so that no layer is limited to a part. The
    // layout has to come before the drawing, which shows what was placed, and pevneZnacky_ is
    // emptied in between because drawing the fixed marks fills it again for the next Posun.
    if (!Platno || !MaPlochu())
        return;
    zvyraznene_ = zvyraznene;
    okno_.clear();
    PripravVrstvy(trasa, prestavet, rezimPrekryvu, nullptr);
    pevneZnacky_.clear();
    klipHostitele_ = Platno->Painter().hasClipping();
    KresliVrstvy(trasa, rezimPrekryvu);
}

void TMapa::Posun(int dx, int dy, const TTrasa* trasa, const TZakladniInfo* zvyraznene, int rezimPrekryvu)
{
    if (!Platno || !MaPlochu())
        return;
    // The anchor moves before anything else, since both the full draw used as a fallback and the
    // layout below work from the new position.
    PosunUkotveni(dx, dy);
    NastavPosuvniky();

    QImage* obraz = Obrazek(Platno);
    const QRect vystup(VystupLevy, VystupHorni, VystupPravy - VystupLevy, VystupDolni - VystupHorni);
    const int bajtu = obraz ? obraz->depth() / 8 : 0;
    // Shifting pixels needs a picture with whole bytes to a pixel that holds the entire output,
    // and a move that leaves some of the old view visible. Otherwise the view is drawn anew at the
    // position already set.
    if (!obraz || bajtu < 1 || std::abs(dx) >= vystup.width() || std::abs(dy) >= vystup.height() ||
        !obraz->rect().contains(vystup)) {
        Vykresli(trasa, zvyraznene, false, rezimPrekryvu);
        return;
    }
    if (dx == 0 && dy == 0)
        return;
    PosunHranyMapy(dx, dy, trasa);

    // Shift the pixels of the output rectangle; rows are walked so that a
    // row is read before it is overwritten. Where the background can go
    // straight into the picture, what came into view gets it on the way,
    // while its row is at hand.
    const int sirka = vystup.width() - std::abs(dx);
    // With an output of columns 0 to 99 and dx = 10, 90 columns go from 0 to 10, and the strip to
    // fill is 0 up to but without 10. With dx = -10 they go from 10 to 0, and the strip is 90 up
    // to but without 100.
    const int odX = dx > 0 ? vystup.left() : vystup.left() - dx;
    const int doX = dx > 0 ? vystup.left() + dx : vystup.left();
    // Direct filling ignores the painter's clip, so under a clip of the host the strips are left
    // to VyplnPozadi.
    const bool pozadi = PrimoDoObrazku() && !Platno->Painter().hasClipping();
    const QRgb barvaPozadi = bl::toQColor(BarvaPozadi).rgb();
    const int pruhOd = dx > 0 ? vystup.left() : vystup.right() + 1 + dx, pruhDo = pruhOd + std::abs(dx);
    uchar* const bity = obraz->bits();
    const qsizetype bajtuRadku = obraz->bytesPerLine();
    const auto radek = [&](int y) {
        uchar* cil = bity + y * bajtuRadku;
        // With dy = 0 the source and target are the same row and overlap, which memmove allows and
        // memcpy does not.
        std::memmove(cil + size_t(doX) * size_t(bajtu), bity + (y - dy) * bajtuRadku + size_t(odX) * size_t(bajtu),
                     size_t(sirka) * size_t(bajtu));
        if (pozadi && dx != 0)
            std::fill(reinterpret_cast<QRgb*>(cil) + pruhOd, reinterpret_cast<QRgb*>(cil) + pruhDo, barvaPozadi);
    };
    // The target rows that have a source inside the output. For rows 0 to 99, dy = 5 gives 5 to
    // 99, read from 0 to 94, and must run from the bottom up; dy = -5 gives 0 to 94, read from 5
    // to 99, and runs from the top down.
    const int prvni = vystup.top() + std::max(dy, 0), posledni = vystup.bottom() + std::min(dy, 0);
    if (dy > 0)
        for (int y = posledni; y >= prvni; --y)
            radek(y);
    else
        for (int y = prvni; y <= posledni; ++y)
            radek(y);
    if (pozadi)
        for (int y = vystup.top(); y <= vystup.bottom(); ++y)
            if (y < prvni || y > posledni) {
                QRgb* cil = reinterpret_cast<QRgb*>(bity + y * bajtuRadku);
                std::fill(cil + vystup.left(), cil + vystup.right() + 1, barvaPozadi);
            }
    // The standing labels moved with the pixels.
    if (rozvrh_)
        rozvrh_->Posun(dx, dy);

    // What came into view.
    std::vector<QRect> nove;
    // A slanting move gives two strips that share a corner. The overlap does no harm, because the
    // clip is built as a union of the rectangles.
    if (dx > 0)
        nove.emplace_back(vystup.left(), vystup.top(), dx, vystup.height());
    else if (dx < 0)
        nove.emplace_back(vystup.right() + 1 + dx, vystup.top(), -dx, vystup.height());
    if (dy > 0)
        nove.emplace_back(vystup.left(), vystup.top(), vystup.width(), dy);
    else if (dy < 0)
        nove.emplace_back(vystup.left(), vystup.bottom() + 1 + dy, vystup.width(), -dy);

    zvyraznene_ = zvyraznene;
    // The old records are taken out before PripravVrstvy empties the list, and moved along with
    // the pixels. An item that merely travelled with the map then equals its new record and needs
    // no drawing.
    std::vector<TPolozkaKresby> predtim = std::move(polozky_);
    for (TPolozkaKresby& z : predtim)
        z.Obdelnik.translate(dx, dy);
    PripravVrstvy(trasa, false, rezimPrekryvu, &nove);

    // Drawn again: what came into view; the fixed marks where they were
    // carried to and where they stand; and the labels, names and symbols
    // that differ from the moved ones of the last draw (one that went out of
    // view, one that came in, one laid out just now), where either stands,
    // so that the picture equals a draw of the view.
    std::vector<QRect> okno = nove;
    // The fixed marks stand still on the output, but their pixels were shifted with everything
    // else. Both the old place, now overwritten, and the place the copy was carried to have to be
    // drawn again.
    for (const QRect& r : pevneZnacky_) {
        okno.push_back(r);
        okno.push_back(r.translated(dx, dy) & vystup);
    }
    // Measured without drawing, because the marks of the new view may take up other rectangles
    // than those of the last draw.
    for (const QRect& r : {ZobrazitMeritko ? VykresliMeritko(false) : QRect(),
                           AdresaWebu ? VykresliAdresuWebu(false) : QRect()})
        if (!r.isNull())
            okno.push_back(r);
    const auto klic = [](const QRect& r, size_t k) {
        return std::tuple(r.left(), r.top(), r.width(), r.height(), k);
    };
    std::vector<std::tuple<int, int, int, int, size_t>> stare, nyni;
    for (const TPolozkaKresby& z : predtim)
        stare.push_back(klic(z.Obdelnik, z.Klic));
    for (const TPolozkaKresby& z : polozky_)
        nyni.push_back(klic(z.Obdelnik, z.Klic));
    // The symmetric difference needs both lists sorted in the same order. A label with the same
    // rectangle and key in both drops out; if just its key changed, the old and the new record
    // both remain and its rectangle is drawn again.
    std::sort(stare.begin(), stare.end());
    std::sort(nyni.begin(), nyni.end());
    std::vector<std::tuple<int, int, int, int, size_t>> jine;
    std::set_symmetric_difference(stare.begin(), stare.end(), nyni.begin(), nyni.end(), std::back_inserter(jine));
    // The changed rectangles, those that touch merged, so that the layers
    // test few of them.
    std::vector<QRect> zmeny;
    for (const auto& [x, y, w, h, k] : jine)
        if (const QRect r = QRect(x, y, w, h) & vystup; !r.isEmpty())
            zmeny.push_back(r);
    // Each merge starts the search over, since the grown rectangle may now reach one already
    // passed. It ends because every merge removes one entry. With the margin of 8, a rectangle
    // ending at pixel 9 takes in one starting at 17 beside it, but not one starting at 18.
    for (bool slouceno = true; slouceno;) {
        slouceno = false;
        for (size_t i = 0; i < zmeny.size() && !slouceno; ++i)
            for (size_t j = i + 1; j < zmeny.size(); ++j)
                if (zmeny[i].adjusted(-8, -8, 8, 8).intersects(zmeny[j])) {
                    zmeny[i] |= zmeny[j];
                    zmeny.erase(zmeny.begin() + std::ptrdiff_t(j));
                    slouceno = true;
                    break;
                }
    }
    okno.insert(okno.end(), zmeny.begin(), zmeny.end());
    QRegion oblast;
    for (const QRect& r : okno)
        oblast += r;

    okno_ = std::move(okno);
    // The grid of sums describes okno_, so it is rebuilt as soon as the list is replaced and again
    // when it is emptied at the end.
    OznacOkno();
    pevneZnacky_.clear();
    QPainter& p = Platno->Painter();
    // Asked before our own clip is set below; afterwards the answer would be yes even without a
    // clip of the host, and the direct writes would be turned off for no reason.
    klipHostitele_ = p.hasClipping();
    p.save();
    p.setClipRegion(oblast, Qt::IntersectClip);
    oblastKresby_ = std::move(oblast);
    // These strips got their background while the rows were shifted. They leave the area to fill
    // but stay in the clip, so the layers still draw into them.
    if (pozadi)
        for (const QRect& r : nove)
            oblastKresby_ -= r;
    KresliVrstvy(trasa, rezimPrekryvu);
    p.restore();
    okno_.clear();
    OznacOkno();
    oblastKresby_ = QRegion();
}

bool TMapa::JeNove(const QRect& r) const
{
    // nove_ has three states: null means that everything counts as new, an empty list that nothing
    // does, and otherwise what meets one of its rectangles is new.
    return !nove_ || std::any_of(nove_->begin(), nove_->end(), [&](const QRect& n) { return n.intersects(r); });
}

bool TMapa::JeNove(double x1, double y1, double x2, double y2) const
{
    if (!nove_)
        return true;
    for (const QRect& r : *nove_)
        if (UsekZasahujeDoOkna(x1, y1, x2, y2, r.left(), r.top(), r.right() + 1, r.bottom() + 1))
            return true;
    return false;
}

void TMapa::PripravVrstvy(const TTrasa* trasa, bool prestavet, int rezim, const std::vector<QRect>* nove)
{
    // Brings the caches and the layout up to date without drawing the map. A null nove stands for
    // a draw of the whole view, otherwise it lists the strips a move brought in. The detail level
    // comes first because the cache keys and the layout key contain it.
    SpoctiUrovenDetailu();
    const int L = UrovenDetailu;
    const TKlicPohledu klic = KlicPohledu(trasa);
    if (HranyMapy.empty() || prestavet || !(klic == klicHran_)) {
        SestavHranyMapy(L, trasa);
        klicHran_ = klic;
    }
    index_ = Oblast ? Oblast->Mrizka() : nullptr;
    // The limit shrinks as the level rises: level 0 gives 6, level 2 gives 4, and from level 6 on
    // it is 0 and no pictograms are placed.
    MezPiktogramu = std::max(0, 6 - L);
    SestavEntityMapy();
    if (prestavet || !(klic == klicUzlu_)) {
        SestavUzlyMapy();
        klicUzlu_ = klic;
    }

    // The layout is kept when nothing it depends on changed: the view moved
    // by whole pixels, if at all.
    if (!rozvrh_)
        rozvrh_ = std::make_unique<TRozvrh>();
    // The key gathers what the placing of labels depends on. A setting that affects the layout but
    // is missing here would leave the old placement standing after it is changed.
    TRozvrh::TKlic k;
    {
        const TUkotveni& u = Ukotveni();
        k.px = u.px;
        k.py = u.py;
        k.zlomekX = u.zlomekX;
        k.zlomekY = u.zlomekY;
        k.celaX = u.celaX;
        k.celaY = u.celaY;
    }
    k.l = VystupLevy;
    k.t = VystupHorni;
    k.r = VystupPravy;
    k.b = VystupDolni;
    k.uroven = L;
    k.oblast = Oblast;
    k.revize = Oblast ? Oblast->Revize() : 0;
    k.trasa = trasa;
    k.useku = trasa ? trasa->Hrany->Pocet() : 0;
    k.zvyraznene = zvyraznene_;
    k.faktor = FaktorZobrazeni;
    k.piktogram = VelikostPiktogramu();
    k.rezimPopisu = RezimPopisu;
    k.dpi = bl::dpiY(Platno->Painter().device());
    k.tisk = JeTiskarna();
    if (Pismo) {
        k.pismo = Pismo->Nazev;
        k.velikostPisma = Pismo->Velikost;
        k.stylPisma = Pismo->Styl;
        k.barvaPisma = uint32_t(Pismo->Barva);
    }
    k.podklad = BarvaPodkladuNazvu;
    k.mista = BarvaMista;
    k.pozadi = BarvaPozadi;
    k.podkladNazvu = PodkladNazvu;
    k.rezimUprav = RezimUprav;
    k.cyklisteVitani = CyklisteVitani;
    k.media = Media;
    k.cislaTras = CislaTras;
    k.cyklo = CykloZnaceni;
    k.pesi = PesiZnaceni;
    k.meritko = ZobrazitMeritko;
    k.adresa = AdresaWebu;
    k.piktogramy = Piktogramy;
    static const std::vector<QRect> nic;
    // On a difference the kept placements are dropped and nove is set to null, so everything is
    // decided afresh even if the caller named just some strips.
    if (!(k == rozvrh_->Klic)) {
        TRozvrh& r = *rozvrh_;
        r.Klic = k;
        r.Mista.clear();
        r.Cisla.clear();
        r.NazvyEntit.clear();
        r.NazvyCest.clear();
        // No place counts as decided in the new layout.
        r.Epocha += 2;
        nove = nullptr;
    } else if (!nove) {
        // The same view drawn again: nothing came into it.
        nove = &nic;
    }
    // Borrowed for the length of this call: the list belongs to the caller, so the pointer is set
    // back to null at the end.
    nove_ = nove;

    // Scale measures: s at display factor 1, s' as the printer counts it.
    const double s = BoduNaStupenX / FaktorZobrazeni;
    const double s2 = JeTiskarna() ? 1.3 * s : s;
    polozky_.clear();
    SmazPopiskyMist();
    // Labels keep off the scale bar and the credit line drawn over them.
    for (const QRect& r : {ZobrazitMeritko ? VykresliMeritko(false) : QRect(),
                           AdresaWebu ? VykresliAdresuWebu(false) : QRect()})
        if (!r.isNull())
            ZaberMistoPopisku(r.left(), r.top(), r.right(), r.bottom());

    WptsMapy.clear();
    if (rezim == rezimprekryvu::Body || rezim == rezimprekryvu::Vse || rezim == rezimprekryvu::VybranaABody)
        SestavWptsMapy();
    rozvrh_->Symboly.clear();
    // Pictograms at every display factor, sized by the device's resolution.
    if (MezPiktogramu > 0 && index_)
        RozmistiPiktogramy(MezPiktogramu);
    // Number sizes follow the scale as the printer counts it. With s = 8000 the screen gets size
    // 8, while a printer has s2 = 10400 and gets 9. At detail levels above 1, or with the numbers
    // turned off, 0 is passed.
    const int cisla = CykloZnaceni && CislaTras && L <= 1
                          ? s2 > 20000 ? 12 : s2 > 15000 ? 10 : s2 > 10000 ? 9 : s2 > 7000 ? 8 : s2 > 4000 ? 7 : 0
                          : 0;
    RozmistiCislaTras(cisla);
    RozmistiNazvyEntit(s > 13000 ? 12 : s > 10000 ? 10 : s > 7000 ? 9 : s > 4000 ? 8 : 0);
    RozmistiNapisy();
    RozmistiNazvyCest(s > 100000 ? 12 : s > 10000 ? 10 : s > 7000 ? 9 : s > 4000 ? 8 : 0);
    if (index_)
        RozmistiNazvyMist(zvyraznene_, RadekPopisu(RezimPopisu, s2), trasa);
    else
        rozvrh_->Mista.clear();
    nove_ = nullptr;
}

void TMapa::KresliVrstvy(const TTrasa* trasa, int rezim)
{
    // Draws from the bottom up, so each call covers the ones before it. It relies on PripravVrstvy
    // having run for the same view and leaves the painter's state as it found it.
    QPainter& p = Platno->Painter();
    p.save();
    Platno->NastavOkna(okno_);
    // Lines in our own steps write into the picture where okno_ allows: not
    // where the host clips the painter itself.
    Platno->NastavPevneKroky(!klipHostitele_);
    VyplnPozadi();
    const int L = UrovenDetailu;

    if (PrehledOblasti) {
        OblastiMapy.clear();
        VykresliPrehledOblasti();
    }

    // Scale measures: s at display factor 1, s' as the printer counts it.
    const double s = BoduNaStupenX / FaktorZobrazeni;
    const double s2 = JeTiskarna() ? 1.3 * s : s;

    VykresliPlochy();
    if (s > 800)
        VykresliLinie();

    if (RezimUprav)
        VykresliSvy();

    TracksMapy.clear();
    if (rezim == rezimprekryvu::Vse || rezim == rezimprekryvu::VybranaStopa ||
        rezim == rezimprekryvu::VybranaABody)
        VykresliStopy(rezim);

    VykresliPodkladTrasy(trasa);

    // Which pieces of the path cache can reach what is being drawn, as far
    // as any path layer reaches (its widest pen, its marking slots, a
    // bridge's rails): the layers look no further at the others than their
    // patterns need.
    dosahKresby_.clear();
    if (!okno_.empty() && stupneKresby_.size() == hranyKresby_.size()) {
        const double f = FaktorZobrazeni, g = BoduNaStupenX / 10000;
        // A piece's reach is worked out when it enters the cache: reading
        // its path again at every move would cost more than the test.
        if (dosahPro_ != std::pair(f, g)) {
            // The stored reaches hold for one display factor and one scale. When either changes
            // they are set to -1, which marks them to be worked out again below.
            dosahPro_ = {f, g};
            for (TStupneUseku& s : stupneKresby_)
                s.dosah = -1;
        }
        std::array<int, 12> sirky{};
        bool sirkySpocteny = false;
        dosahKresby_.reserve(hranyKresby_.size());
        for (size_t i = 0; i < hranyKresby_.size(); ++i) {
            const THranaMapy& u = hranyKresby_[i];
            double& dosah = stupneKresby_[i].dosah;
            if (dosah < 0) {
                if (!sirkySpocteny) {
                    // The widest pen of each path kind (its pens follow
                    // from the kind).
                    THrana vzor;
                    for (int typ = 0; typ < int(sirky.size()); ++typ) {
                        vzor.TypCesty = typ;
                        for (int pruchod = 1; pruchod <= 3; ++pruchod) {
                            int w = 0, c = 0;
                            uint32_t barva = 0;
                            if (vzor.StylCary(pruchod, f, g, w, c, barva))
                                sirky[size_t(typ)] = std::max(sirky[size_t(typ)], w);
                        }
                    }
                    sirkySpocteny = true;
                }
                const int b = Trunc(5 * f);
                const THrana* h = u.Hrana;
                const int typ = h->TypCesty;
                const int sirka = typ >= 0 && typ < int(sirky.size()) ? sirky[size_t(typ)] : 0;
                const int kodu =
                    (h->SeznamPesi ? h->SeznamPesi->Pocet() : 0) + (h->SeznamCyklo ? h->SeznamCyklo->Pocet() : 0);
                // An upper estimate, since a reach too small would cut off drawing at the edge of
                // the redrawn area. For f = 1, a pen of 6 and two marking codes, b is 5 and the
                // sum is 12 + 4 + 12 + 10 + 20 + 16 = 74 pixels.
                dosah = 2 * sirka + 4 + kodu * (b + 1) + 2 * b + 20 * f + 16;
            }
            // Bit 1 says that the piece itself can reach the drawn area, bit 2 that it or a later
            // piece of the same path can.
            dosahKresby_.push_back(VOkne(u.x1, u.y1, u.x2, u.y2, dosah) ? 3 : 0);
        }
        // Carries bit 2 back towards the path's first piece. If just the third of four pieces is
        // in reach, the values become 2, 2, 3, 0: the first two still matter to the patterns, the
        // last can be skipped. This counts on the pieces of a path standing next to each other in
        // the cache.
        for (size_t i = hranyKresby_.size(); i-- > 1;)
            if ((dosahKresby_[i] & 2) && hranyKresby_[i - 1].Hrana == hranyKresby_[i].Hrana)
                dosahKresby_[i - 1] |= 2;
    }

    // At level 0 both kinds of marking may show, with wider lines as the scale grows. At levels 1
    // and 2 just the cycling marks are left, at the narrowest width, even if the others are turned
    // on.
    if ((PesiZnaceni || CykloZnaceni) && L == 0) {
        const int trida = BoduNaStupenX > 12000 ? 5 : BoduNaStupenX > 6000 ? 4 : 3;
        VykresliZnaceniCest(trida, PesiZnaceni, CykloZnaceni);
    } else if (CykloZnaceni && L <= 2) {
        VykresliZnaceniCest(3, false, true);
    }

    // The order shows what lies over what: tunnels go below the other paths, and bridges draw
    // their upper passes once more over the paths they cross.
    VykresliTunely();
    VykresliCesty();
    VykresliMosty();
    VykresliWaypointy();

    if (StoupaniCest > 0 && s2 > 4000)
        VykresliStoupani();
    VykresliPiktogramy();
    VykresliCislaTras();
    VykresliNazvyEntit();
    VykresliNapisy();
    VykresliNazvyCest();
    if (StartStopy)
        VykresliStartStop(rezim);
    if (StartTrasy)
        VykresliStartTrasy(trasa);
    VykresliNazvyMist();

    if (ZobrazitMeritko)
        VykresliMeritko();
    if (ZobrazitZnacku)
        PrepoctiZnacku();
    VykresliPravitko();
    if (VolbaMeritka)
        VolbaMeritka->NastavText(TextMeritka());
    if (AdresaWebu)
        VykresliAdresuWebu();
    if (Puntik && PruchoziMista)
        UmistiPuntik();
    if (Prubeh)
        Prubeh->setPosition(0);
    // The canvas outlives this call, so its limits are taken off again; otherwise later drawing
    // through it would be held to the area of this move.
    Platno->NastavOkna({});
    Platno->NastavPevneKroky(false);
    p.restore();
}

// --- paths ----------------------------------------------------------------------

void TMapa::UsekNaObrazovce(const THrana& h, int k, double& x1, double& y1, double& x2, double& y2) const
{
    // Point 0 is the first node, points 1 to n are the shape points and point n + 1 is the second
    // node, so k runs from 0 to n. With two shape points, piece 2 joins the last of them to Uzel2.
    // Both nodes must be set, which ProUsekyCesty tests beforehand.
    const int n = h.BodyTvaru ? h.BodyTvaru->Pocet() : 0;
    const auto bod = [&](int i, double& x, double& y) {
        const TBod* b = i == 0 || i > n ? nullptr : h.BodyTvaru->Bod(i - 1);
        const TUzel* u = i == 0 ? h.Uzel1 : h.Uzel2;
        x = ObrazX(b ? b->X : u->X);
        y = ObrazY(b ? b->Y : u->Y);
    };
    bod(k, x1, y1);
    bod(k + 1, x2, y2);
}

// Calls f for each piece from dalsi up to u, with false for those missing from the cache list and
// true for u itself. With dalsi = 1 and a record of piece 4, pieces 1, 2 and 3 are worked out from
// the path, then 4 is passed and dalsi becomes 5. The caller sets dalsi to 0 at each new path, and
// records of a path must come in rising order.
template <class F>
void TMapa::ProUsekyCesty(const THranaMapy& u, int& dalsi, F&& f) const
{
    // Dash patterns and marking slots run on along the whole path from its
    // first end, so pieces out of view count too: the pattern stays with
    // the map whichever pieces a view holds.
    if (u.Hrana->Uzel1 && u.Hrana->Uzel2)
        for (; dalsi < u.Usek; ++dalsi) {
            THranaMapy v{0, 0, 0, 0, u.Hrana, dalsi};
            UsekNaObrazovce(*u.Hrana, dalsi, v.x1, v.y1, v.x2, v.y2);
            f(v, false);
        }
    f(u, true);
    dalsi = u.Usek + 1;
}

void TMapa::VykresliUsekCesty(const THranaMapy& u, int pruchod, int& faze, bool kreslit)
{
    int sirka = 0, carkovani = 0;
    uint32_t barva = 0;
    if (!u.Hrana->StylCary(pruchod, FaktorZobrazeni, BoduNaStupenX / 10000, sirka, carkovani, barva))
        return;
    if (!kreslit || !Blizko(u) || !VOkne(u.x1, u.y1, u.x2, u.y2, sirka + 2)) {
        // A piece that is not drawn still moves the phase on by its length. Width, dash and
        // smoothing must match what the drawing uses, or the dashes would jump where a redrawn
        // area meets the old picture.
        faze = FazePoUsecce(u.x1, u.y1, u.x2, u.y2, carkovani != 0 ? StylCarkovana : StylPlna, sirka,
                            Trunc(carkovani * 1.5), faze, Antialiasing);
        return;
    }
    ::VykresliUsekCesty(*Platno, *u.Hrana, pruchod, FaktorZobrazeni, BoduNaStupenX / 10000, u.x1, u.y1, u.x2, u.y2,
                        faze, Antialiasing);
}

void TMapa::VykresliTunely()
{
    // Draws a tunnel as two dashed walls, one on each side of the path's line. Each wall keeps its
    // own phase, and both start again at a new path.
    const THrana* minula = nullptr;
    int faze1 = 0, faze2 = 0, dalsi = 0;
    const int sirka = Trunc(FaktorZobrazeni);
    // The dash grows with the scale: at factor 1 it is 6 pixels for 5000 pixels a degree and 7 for
    // 10000.
    const int carka = Trunc(BoduNaStupenX / 5000 * FaktorZobrazeni + 5);
    const auto usek = [&](const THranaMapy& u, bool kreslit) {
        int w = 0, c = 0;
        uint32_t b = 0;
        if (!u.Hrana->StylCary(1, FaktorZobrazeni, BoduNaStupenX / 10000, w, c, b))
            return;
        const int d = w / 2 + 1;
        const double a = UhelVektoru(u.x2 - u.x1, u.y2 - u.y1);
        // The vector across the path, d pixels long. For a pen of 5, d is 3, and where the angle
        // is 0 the offset is (0, 3), which puts the walls three pixels below and above the line.
        const double ox = -std::sin(a) * d, oy = std::cos(a) * d;
        if (!kreslit || !Blizko(u) || !VOkne(u.x1, u.y1, u.x2, u.y2, d + 2)) {
            faze1 = FazePoUsecce(u.x1 + ox, u.y1 + oy, u.x2 + ox, u.y2 + oy, StylCarkovana, sirka, carka, faze1,
                                 Antialiasing);
            faze2 = FazePoUsecce(u.x1 - ox, u.y1 - oy, u.x2 - ox, u.y2 - oy, StylCarkovana, sirka, carka, faze2,
                                 Antialiasing);
            return;
        }
        VykresliUsecku(*Platno, u.x1 + ox, u.y1 + oy, u.x2 + ox, u.y2 + oy, StylCarkovana, sirka, carka, faze1, 0,
                       Antialiasing);
        VykresliUsecku(*Platno, u.x1 - ox, u.y1 - oy, u.x2 - ox, u.y2 - oy, StylCarkovana, sirka, carka, faze2, 0,
                       Antialiasing);
    };
    for (const THranaMapy& u : hranyKresby_) {
        const THrana* h = u.Hrana;
        if (h->SpecialniCesta != TunelSpecialni || !JesteBlizko(u))
            continue;
        if (h != minula) {
            faze1 = faze2 = dalsi = 0;
            minula = h;
        }
        ProUsekyCesty(u, dalsi, usek);
    }
}

void TMapa::VykresliCesty()
{
    // The cache's records of each kind, in cache order.
    static thread_local std::array<std::vector<const THranaMapy*>, 12> podleTypu;
    // The lists are static to keep their memory between draws. They point into hranyKresby_, so
    // what the last draw left in them must go before anything is read.
    for (std::vector<const THranaMapy*>& v : podleTypu)
        v.clear();
    for (const THranaMapy& u : hranyKresby_) {
        if (!JesteBlizko(u))
            continue;
        const int typ = u.Hrana->TypCesty;
        // Tunnels have been drawn by VykresliTunely, and kind 0 shows in edit mode alone. The
        // range test also guards the index into the lists.
        if (typ < 0 || typ >= 12 || u.Hrana->SpecialniCesta == TunelSpecialni || (typ == 0 && !RezimUprav))
            continue;
        podleTypu[size_t(typ)].push_back(&u);
    }
    const bool sPrubehem = Prubeh && Antialiasing;
    const int start = Prubeh ? Prubeh->position() : 0;
    const int a = 100 - start;
    THrana vzor;
    // Passes are the outer loop, so the first pass of every kind is done before the second of any.
    // With the loops swapped, the lower stroke of one path would cut across the finished upper
    // stroke of another at a crossing.
    for (int pruchod = 1; pruchod <= 3; ++pruchod)
        for (size_t k = 0; k < PoradiTypu.size(); ++k) {
            // The kind's pen in this pass (it follows from the kind): a kind
            // the pass does not draw is passed over, and a solid pen needs
            // no pattern carried over the pieces out of reach.
            vzor.TypCesty = PoradiTypu[k];
            int sirka = 0, carkovani = 0;
            uint32_t barva = 0;
            const bool kresli = vzor.StylCary(pruchod, FaktorZobrazeni, BoduNaStupenX / 10000, sirka, carkovani, barva);
            const THrana* minula = nullptr;
            int faze = 0, dalsi = 0;
            static const std::vector<const THranaMapy*> zadne;
            for (const THranaMapy* u : kresli ? podleTypu[size_t(PoradiTypu[k])] : zadne) {
                if (u->Hrana != minula) {
                    faze = dalsi = 0;
                    minula = u->Hrana;
                }
                // Without dashes there is no phase to carry, so pieces out of reach are passed
                // over without working out the ones between.
                if (carkovani == 0) {
                    if (Blizko(*u))
                        VykresliUsekCesty(*u, pruchod, faze, true);
                    continue;
                }
                ProUsekyCesty(*u, dalsi,
                              [&](const THranaMapy& v, bool kreslit) { VykresliUsekCesty(v, pruchod, faze, kreslit); });
            }
            // The share of the bar left at the start is spread over 24 steps while the loops make
            // 36, hence the limit. From 40, the second pass begins at 40 + 60 * 12 / 24 = 70 and
            // the third at 100, where the bar's maximum may stop it.
            if (sPrubehem)
                Prubeh->setPosition(
                    std::min(start + a * ((pruchod - 1) * 12 + int(k)) / 24, Prubeh->maximum()));
        }

    // Handles for the shape points of the path being edited. They follow the three passes so that
    // no path covers them; the end nodes are not among them.
    if (UpravovanaHrana && UpravovanaHrana->BodyTvaru) {
        QPainter& p = Platno->Painter();
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(bl::toQColor(255));
        for (int i = 0; i < UpravovanaHrana->BodyTvaru->Pocet(); ++i) {
            const TBod* b = UpravovanaHrana->BodyTvaru->Bod(i);
            int x, y;
            BodKresby(b->X, b->Y, x, y);
            VykresliElipsu(p, ObdelnikWin(x - 3, y - 3, x + 3, y + 3));
        }
        p.restore();
    }
}

void TMapa::VykresliMosty()
{
    const THrana* minula = nullptr;
    // Indexed by the pass number, as the second and third pass may have different dash patterns.
    std::array<int, 4> faze{};
    int dalsi = 0;
    const auto usek = [&](const THranaMapy& u, bool kreslit) {
        const THrana* h = u.Hrana;
        for (int pr = 1; pr <= 3; ++pr) {
            int w = 0, c = 0;
            uint32_t b = 0;
            if (!h->StylCary(pr, FaktorZobrazeni, BoduNaStupenX / 10000, w, c, b))
                continue;
            if (pr >= 2) {
                VykresliUsekCesty(u, pr, faze[size_t(pr)], kreslit);
                continue;
            }
            // The rails are solid lines, so a piece that is just counted has no phase to move on
            // here.
            if (!kreslit)
                continue;
            const double t = std::min(BoduNaStupenX / 5000, 7.0) + 3;
            const double delka = std::hypot(u.x2 - u.x1, u.y2 - u.y1);
            // Short pieces get no rails, as the slanting ends would run into each other. At 10000
            // pixels a degree t is 5, so at factor 1 a piece must be longer than 15 pixels. The
            // growth of t stops at 10.
            if (!(3 * t * FaktorZobrazeni < Trunc(delka) && UrovenDetailu <= 1 && BoduNaStupenX > 2000))
                continue;
            // The space between the rails. A path pen of 5 gives q = 8 at factor 1, and 15 when a
            // visible marking runs beside it, so that the marking fits inside.
            int q = w + Trunc(3 * FaktorZobrazeni);
            if ((h->ZnaceniCyklo != 0 && CykloZnaceni) || (h->ZnaceniPesi != 0 && PesiZnaceni))
                q += Trunc(7 * FaktorZobrazeni);
            if (!Blizko(u) || !VOkne(u.x1, u.y1, u.x2, u.y2, q + t * FaktorZobrazeni + 4))
                continue;
            const double a = UhelVektoru(u.x2 - u.x1, u.y2 - u.y1);
            // o and v lead across the path to a rail, uu and p along it by the length t. Where the
            // angle is 0, the rail on one side runs from x1 + t to x2 - t at y1 + v, and its ends
            // turn outwards by 45 degrees to (x1, y1 + v + t) and (x2, y2 + v + t).
            const double o = std::sin(a) * (q / 2 + 1), v = std::cos(a) * (q / 2 + 1);
            const double uu = std::cos(a) * t * FaktorZobrazeni, p = std::sin(a) * t * FaktorZobrazeni;
            const double x1 = u.x1, y1 = u.y1, x2 = u.x2, y2 = u.y2;
            const int s = Trunc(3 * FaktorZobrazeni);
            constexpr uint32_t seda = 8421504;
            const auto cara = [&](double ax, double ay, double bx, double by) {
                VykresliCaru(*Platno, ax, ay, bx, by, seda, s, Antialiasing);
            };
            cara(x1 - o + uu, y1 + v + p, x2 - o - uu, y2 + v - p);
            cara(x1 + o + uu, y1 - v + p, x2 + o - uu, y2 - v - p);
            cara(x1 - o + uu, y1 + v + p, x1 - o - p, y1 + v + uu);
            cara(x1 + o + uu, y1 - v + p, x1 + o + p, y1 - v - uu);
            cara(x2 - o - uu, y2 + v - p, x2 - o - p, y2 + v + uu);
            cara(x2 + o - uu, y2 - v - p, x2 + o + p, y2 - v - uu);
        }
    };
    for (const THranaMapy& u : hranyKresby_) {
        const THrana* h = u.Hrana;
        if (h->SpecialniCesta != MostSpecialni || !JesteBlizko(u))
            continue;
        if (h != minula) {
            faze = {};
            dalsi = 0;
            minula = h;
        }
        ProUsekyCesty(u, dalsi, usek);
    }
}

void TMapa::VykresliZnaceniCest(int trida, bool pesi, bool cyklo)
{
    const int b = Trunc(trida * FaktorZobrazeni);
    struct TSlot {
        bool konec = false;
        int x = 0, y = 0;
        int faze = 0;
    };
    // One slot for each marking line beside the path. It remembers where the line ended on the
    // previous piece and its phase, so that the next piece can go on from there; all are reset at
    // a new path.
    std::array<TSlot, MaxSlotuZnaceni> sloty{};
    THrana* minula = nullptr;
    int dalsi = 0;
    const auto usek = [&](const THranaMapy& u, bool kreslit) {
        THrana* h = u.Hrana;
        int w = 0, c = 0;
        uint32_t barva = 0;
        h->StylCary(1, FaktorZobrazeni, BoduNaStupenX / 10000, w, c, barva);
        const double a = UhelVektoru(u.x2 - u.x1, u.y2 - u.y1);
        const double sa = std::sin(a), ca = std::cos(a);

        int n = 1;
        const auto cara = [&](int druh, int kod) {
            // Codes beyond the 38 slots are not drawn, which also keeps the index within the
            // array.
            if (n > MaxSlotuZnaceni)
                return;
            const int d = ((n - 1) / 2) * (b - 1) + (w + b + 1) / 2;
            const double ox = (n % 2 ? -sa : sa) * d, oy = (n % 2 ? ca : -ca) * d;
            const int x1 = PixelKresby(u.x1 + ox), y1 = PixelKresby(u.y1 + oy);
            const int x2 = PixelKresby(u.x2 + ox), y2 = PixelKresby(u.y2 + oy);
            TSlot& slot = sloty[size_t(n - 1)];
            ++n;
            const bool vidim = kreslit && Blizko(u) && VOkne(u.x1, u.y1, u.x2, u.y2, d + b + 2);
            // The code is written into the path for the length of the call and put back
            // afterwards, so the path is changed while it is drawn. An early return between the
            // two would leave the wrong marking in the model.
            const int puvodni = h->Znaceni(druh);
            h->NastavZnaceni(druh, kod);
            // At a bend the shifted lines of two pieces do not meet. A short link from the old end
            // to the new start closes the gap, and its length counts in the phase even where it is
            // not drawn.
            const bool spojka = slot.konec && (slot.x != x1 || slot.y != y1);
            if (vidim) {
                if (spojka)
                    h->VykresliZnaceni(*Platno, druh, slot.x, slot.y, x1, y1, b, slot.faze, true, Antialiasing);
                h->VykresliZnaceni(*Platno, druh, x1, y1, x2, y2, b, slot.faze, true, Antialiasing);
            } else {
                if (spojka)
                    slot.faze = h->FazeZnaceni(druh, slot.x, slot.y, x1, y1, b, slot.faze, Antialiasing);
                slot.faze = h->FazeZnaceni(druh, x1, y1, x2, y2, b, slot.faze, Antialiasing);
            }
            h->NastavZnaceni(druh, puvodni);
            slot.konec = true;
            slot.x = x2;
            slot.y = y2;
        };
        // The codes of both lists share one numbering, so a code has the same slot on every piece
        // of a path. A different order between pieces would mix up the stored ends and phases.
        if (pesi && h->SeznamPesi)
            for (int kod : h->SeznamPesi->Kody())
                cara(2, kod);
        if (cyklo && h->SeznamCyklo)
            for (int kod : h->SeznamCyklo->Kody())
                cara(1, kod);
    };
    for (const THranaMapy& u : hranyKresby_) {
        THrana* h = u.Hrana;
        if (!JesteBlizko(u) || !((h->ZnaceniCyklo != 0 && cyklo) || (h->ZnaceniPesi != 0 && pesi)))
            continue;
        if (h != minula) {
            sloty = {};
            dalsi = 0;
            minula = h;
        }
        ProUsekyCesty(u, dalsi, usek);
    }
}

void TMapa::VykresliPodkladTrasy(const TTrasa* trasa)
{
    if (!trasa)
        return;
    const bool tisk = JeTiskarna();
    const double z = tisk ? 1.5 * FaktorZobrazeni : FaktorZobrazeni;
    const int e = Trunc(tisk ? BoduNaStupenX / 18000 : BoduNaStupenX / 9000);
    // The band widens with the scale on both sides: at 27000 pixels a degree on screen, e is 3 and
    // adds 6 pixels. For a printer the set width counts 1.5 times and the growth is half as fast.
    const int sirka = Trunc(z * SirkaTrasy + 2 * e);
    const auto bod = [&](double d, double s, double& x, double& y) {
        x = ObrazX(d);
        y = ObrazY(s);
    };
    // Walks the route's own paths instead of the cache, so the detail level has no say in which of
    // them get the underlay. A path without both nodes is skipped.
    for (const THrana* h : *trasa->Hrany) {
        if (!h || !h->Uzel1 || !h->Uzel2)
            continue;
        const int n = h->BodyTvaru ? h->BodyTvaru->Pocet() : 0;
        double x0, y0;
        bod(h->Uzel1->X, h->Uzel1->Y, x0, y0);
        for (int k = 0; k <= n; ++k) {
            const TBod* b = k < n ? h->BodyTvaru->Bod(k) : nullptr;
            double x1, y1;
            bod(b ? b->X : h->Uzel2->X, b ? b->Y : h->Uzel2->Y, x1, y1);
            if (VOkne(x0, y0, x1, y1, sirka))
                VykresliCaru(*Platno, x0, y0, x1, y1, BarvaTrasy, sirka, Antialiasing);
            x0 = x1;
            y0 = y1;
        }
    }
}

// --- GPS layers -----------------------------------------------------------------

void TMapa::VykresliStopu(const TTrack& stopa, int sirka, uint32_t barva)
{
    const int n = stopa.PocetBodu();
    if (n < 2)
        return;
    const double zapad = LevaDelka, vychod = LevaDelka + VystupPravy / BoduNaStupenX;
    const double sever = HorniSirka, jih = HorniSirka - VystupDolni / BoduNaStupenY;
    // A long recording has many points to a pixel: the line is drawn in one
    // stroke per visible run, through the points that move it by more than
    // a quarter of its width (the pen covers less), at least a pixel.
    Platno->NastavPero(TStylPera::Plna, barva, sirka);
    // Lines are cut a little beyond the device, by more than the pen's width, so that the cut ends
    // stay out of sight.
    const double okraj = std::max(sirka, 1) + 2;
    const int krok = std::max(1, sirka / 4);
    std::vector<QPoint> beh;
    const auto vykresli = [&] {
        if (beh.size() >= 2)
            Platno->Lomena(beh.data(), int(beh.size()));
        beh.clear();
    };
    TBod a = stopa.BodStopy(0);
    int x1 = 0, y1 = 0;
    BodKresby(a.X, a.Y, x1, y1);
    for (int i = 1; i < n; ++i) {
        const TBod b = stopa.BodStopy(i);
        int x2, y2;
        BodKresby(b.X, b.Y, x2, y2);
        if (UsekZasahujeDoOkna(a.X, a.Y, b.X, b.Y, zapad, jih, vychod, sever)) {
            if (beh.empty() || std::abs(beh.back().x() - x2) >= krok || std::abs(beh.back().y() - y2) >= krok
                || i + 1 == n) {
                double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
                if (VOkne(x1, y1, x2, y2, sirka)
                    && OrizniUsecku(cx1, cy1, cx2, cy2, -okraj, -okraj, Platno->Sirka() + okraj,
                                    Platno->Vyska() + okraj)) {
                    const QPoint od(PixelKresby(cx1), PixelKresby(cy1)), k(PixelKresby(cx2), PixelKresby(cy2));
                    // When near points were skipped, the run's last point differs from this
                    // piece's start, yet the line should go on from it. A new run begins just when
                    // the cutting itself moved the start.
                    if (beh.empty() || (beh.back() != od && (cx1 != x1 || cy1 != y1))) {
                        vykresli();
                        beh.push_back(od);
                    }
                    beh.push_back(k);
                    if (cx2 != x2 || cy2 != y2)
                        vykresli();  // cut at the device's edge
                } else {
                    vykresli();
                }
            }
            // Recorded for every piece in the view, even if its point was skipped or it lies
            // outside okno_. The list was emptied before this draw, so a partial redraw must still
            // fill it for the whole view.
            TracksMapy.push_back({y1, y2, x1, x2, const_cast<TTrack*>(&stopa)});
        } else {
            vykresli();
        }
        a = b;
        x1 = x2;
        y1 = y2;
    }
    vykresli();
}

void TMapa::VykresliStopy(int rezim)
{
    const bool tisk = JeTiskarna();
    const double z = tisk ? 1.5 * FaktorZobrazeni : FaktorZobrazeni;
    const int e = Trunc(tisk ? BoduNaStupenX / 18000 : BoduNaStupenX / 9000);
    if (rezim == rezimprekryvu::Vse && Stat) {
        const int sirka = Trunc(z * SirkaStopy + 2 * e);
        for (int i = 0; i < Stat->Stopy.Pocet(); ++i) {
            const TTrack* t = Stat->Stopy.Prvek(i);
            // Left out here because it is drawn after the loop, over all the others.
            if (t != VybranaStopa)
                VykresliStopu(*t, sirka, BarvaStopy);
        }
    }
    if (VybranaStopa) {
        // Among other tracks the selected one first gets a wider line beneath it, which shows as
        // an edge of one pixel on each side. It is black, or white if the tracks themselves are
        // black.
        if (rezim == rezimprekryvu::Vse)
            VykresliStopu(*VybranaStopa, Trunc(SirkaStopy * FaktorZobrazeni + e + 2),
                          BarvaStopy == 0 ? 0xFFFFFF : 0);
        VykresliStopu(*VybranaStopa, Trunc(SirkaStopy * FaktorZobrazeni + e), BarvaStopy);
    }
}

// The square around a waypoint that its disc and pictogram stay inside.
QRect TMapa::ObdelnikWaypointu(int x, int y) const
{
    // Shared by the layout record and the drawing test, so both speak of the same pixels; r must
    // be worked out as in VykresliWaypointy. A disc of 9 needs 5 pixels to each side and a
    // 16-pixel pictogram 9, so the square is 19 by 19.
    const int e = Trunc(JeTiskarna() ? BoduNaStupenX / 18000 : BoduNaStupenX / 9000);
    const int r = Trunc(SirkaBodu * FaktorZobrazeni + e);
    const int v = std::max(r / 2 + 1, Piktogramy ? std::max(Piktogramy->Sirka(), Piktogramy->Vyska()) / 2 + 1 : 0);
    return QRect(x - v, y - v, 2 * v + 1, 2 * v + 1);
}

void TMapa::SestavWptsMapy()
{
    if (!Stat)
        return;
    for (int i = 0; i < Stat->Waypointy.Pocet(); ++i) {
        TWpt* w = Stat->Waypointy.Prvek(i);
        int x, y;
        SouradniceNaBod(w->DelkaBodu(), w->SirkaBodu(), x, y);
        if (!(0 < x && x < VystupPravy && 0 < y && y < VystupDolni))
            continue;
        WptsMapy.push_back({y, x, w});
        // The key holds both the kind and the selection: kind 3 gives 6, or 7 when selected.
        // Selecting another waypoint thus makes Posun draw both of them again.
        ZaznamenejPolozku(ObdelnikWaypointu(x, y), size_t(w->DruhBodu()) * 2 + (w == VybranyWaypoint));
    }
}

void TMapa::VykresliWaypointy()
{
    if (WptsMapy.empty())
        return;
    QPainter& p = Platno->Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int e = Trunc(JeTiskarna() ? BoduNaStupenX / 18000 : BoduNaStupenX / 9000);
    const int r = Trunc(SirkaBodu * FaktorZobrazeni + e);
    const QColor bodu = bl::toQColor(BarvaBodu);
    for (const TWptMapy& z : WptsMapy) {
        const TWpt* w = z.Wpt;
        const int x = z.x, y = z.y;
        if (!VOkne(ObdelnikWaypointu(x, y)))
            continue;
        const bool vybrany = w == VybranyWaypoint;
        const int druh = w->DruhBodu();
        const QRect kruh = ObdelnikWin(x - r / 2, y - r / 2, x + r / 2, y + r / 2);
        // Waypoints with a kind show their pictogram, with a disc behind it when selected. Those
        // of kind 0 are a plain disc, which gets a black outline when selected, or a white one if
        // the disc is black.
        if (druh != 0) {
            if (vybrany) {
                p.setPen(QPen(bodu, 1));
                p.setBrush(bodu);
                VykresliElipsu(p, kruh);
            }
            if (Piktogramy) {
                const int ikona = druh == 1 ? piktogram::KesObecna : piktogram::Kes + druh;
                Piktogramy->Vykresli(p, x - Piktogramy->Sirka() / 2, y - Piktogramy->Vyska() / 2, ikona);
            }
        } else {
            p.setPen(QPen(vybrany ? (BarvaBodu == 0 ? QColor(Qt::white) : QColor(Qt::black)) : bodu, 1));
            p.setBrush(bodu);
            VykresliElipsu(p, kruh);
        }
    }
    p.restore();
}

// --- marks of the host ------------------------------------------------------------

void TMapa::VykresliPravitko()
{
    if (!Pravitko || Pravitko->Pocet() == 0)
        return;
    QPainter& p = Platno->Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pero(Qt::black, 5);
    pero.setCapStyle(Qt::RoundCap);
    pero.setJoinStyle(Qt::RoundJoin);
    // The line inverts what lies under it where the device can.
    if (Obrazek(Platno)) {
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
    }
    p.setPen(pero);
    // The ruler is drawn as one line: as separate pieces, the shared joints would be inverted
    // twice and show the map again.
    QPolygon cara;
    for (int i = 0; i < Pravitko->Pocet(); ++i) {
        int x, y;
        BodKresby(Pravitko->Bod(i)->X, Pravitko->Bod(i)->Y, x, y);
        // Points far out of view are held to a limit to keep the painter's numbers small. This
        // bends just the pieces that lead there.
        cara << QPoint(std::clamp(x, -100000, 100000), std::clamp(y, -100000, 100000));
    }
    p.drawPolyline(cara);
    p.restore();
}

QRect TMapa::VykresliAdresuWebu(bool kreslit)
{
    // With kreslit false it just measures: the layout uses that to keep labels away and Posun to
    // know what to draw again. When it draws, it also notes the rectangle in pevneZnacky_ for the
    // next move.
    QPainter& p = Platno->Painter();
    // The credit line has a face of its own, whatever the label font.
    QFont f = PismoPodleNazvu("Calibri", JeTiskarna() ? 10 : Trunc(10 * FaktorZobrazeni));
    if (!JeTiskarna())
        BodyPri96Dpi(f, p.device());
    const int pismo = texty_->Pismo(f, p.device());
    const QString text = QString::fromUtf8(::AdresaWebu.data(), qsizetype(::AdresaWebu.size()));
    const int sirka = texty_->Sirka(pismo, text);
    // Set against the right edge with a gap of 5: an output 800 wide and a text of 120 give x =
    // 675. The returned rectangle reaches one pixel further to the left and above.
    const int x = VystupPravy - sirka - 5;
    const int y = VystupHorni;
    const QRect r(x - 1, y - 1, sirka + 3, texty_->Metriky(pismo).height() + 2);
    if (kreslit) {
        texty_->Vykresli(p, pismo, x, y, 0, text, Pismo ? uint32_t(Pismo->Barva) : 0, &BarvaPodkladuNazvu);
        pevneZnacky_.push_back(r);
    }
    return r;
}

void TMapa::UmistiPuntik()
{
    if (!Puntik)
        return;
    // Hidden before it is moved and recoloured, so that it does not show in the old place
    // meanwhile. It comes back just when exactly one place is selected; otherwise it stays hidden
    // and disabled.
    Puntik->Zobraz(false);
    TUzel* u = PruchoziMista && PruchoziMista->PocetVybranych() == 1 ? PruchoziMista->VybraneMisto() : nullptr;
    if (!u) {
        Puntik->Povol(false);
        return;
    }
    int x, y;
    SouradniceNaBod(u->X, u->Y, x, y);
    // Half its size is taken off so that the dot's middle, not its corner, stands on the place.
    Puntik->Umisti(x - Puntik->Sirka() / 2, y - Puntik->Vyska() / 2);
    Puntik->NastavBarvy(BarvaMista, Pismo ? uint32_t(Pismo->Barva) : 0);
    Puntik->Zobraz(true);
    Puntik->Povol(true);
}
