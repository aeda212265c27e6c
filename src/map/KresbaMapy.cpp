/*
 * Draws the map's basic pieces: path segments, filled areas, overlays on lines, and texts with
 * their layout. Dashed lines carry a phase from one segment to the next, so a polyline must be
 * drawn in order with the same variable. Texts go through TTextyMapy, which draws a text once with
 * VykresliText into a small picture and afterwards just copies it. The cache and VykresliText cut
 * angles and positions in the same way, so a cached text lands where a direct one would.
 */
#include "map/KresbaMapy.h"

#include <QImage>
#include <QPainter>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "model/Geometrie.h"
#include "model/Piktogramy.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TPlatno.h"
#include "model/TextPlatna.h"
#include "platform/Colors.h"
#include "platform/Dpi.h"

namespace {

}  // namespace

bool VykresliUsekCesty(TPlatno& platno, const THrana& hrana, int pruchod, double f, double g, double x1, double y1,
                       double x2, double y2, int& faze, bool vyhlazene)
{
    int sirka = 0, carkovani = 0;
    uint32_t barva = 0;
    // Returning here leaves `faze` untouched. Otherwise the dash period is one and a half times
    // the value StylCary gives, cut to a whole number: 5 becomes 7.
    if (!hrana.StylCary(pruchod, f, g, sirka, carkovani, barva))
        return false;
    VykresliUsecku(platno, x1, y1, x2, y2, carkovani != 0 ? StylCarkovana : StylPlna, sirka, Trunc(carkovani * 1.5),
                   faze, barva, vyhlazene);
    return true;
}

void VykresliElipsu(QPainter& p, const QRect& r)
{
    const QTransform puvodni = p.worldTransform();
    p.translate(r.topLeft());
    p.drawEllipse(QRect(QPoint(0, 0), r.size()));
    p.setWorldTransform(puvodni);
}

int VzorPlochy(int druh)
{
    switch (druh) {
    case 5: return piktogram::VzorPlochy + 4;
    case 8: return piktogram::VzorPlochy;
    case 9: return piktogram::VzorPlochy + 1;
    case 10: return piktogram::VzorPlochy + 2;
    case 15: return piktogram::VzorPlochy + 3;
    default: return -1;
    }
}

QBrush StetecVzoru(const TPiktogramy& piktogramy, int index, int velikost)
{
    velikost = std::max(1, velikost);
    QImage dlazdice(velikost, velikost, QImage::Format_ARGB32_Premultiplied);
    dlazdice.fill(Qt::transparent);
    {
        // The painter lives in its own block because it must have finished before the image is
        // handed to the brush.
        QPainter p(&dlazdice);
        piktogramy.Vykresli(p, QRectF(0, 0, velikost, velikost), index);
    }
    return QBrush(dlazdice);
}

QPoint PocatekVzoru(QPoint bod, int velikost)
{
    // Hatches repeat every 8 pixels, tiles every `velikost`.
    const int mod = std::max(1, velikost) * 8;
    // The span is a multiple of both periods, so the reduced origin keeps hatches and tiles in
    // step with the full one. The second modulo brings negative points into range: with size 12
    // the span is 96, and -5 becomes 91.
    const auto blizko = [mod](int v) { return ((v % mod) + mod) % mod; };
    return {blizko(bod.x()), blizko(bod.y())};
}

void VykresliPlochu(QPainter& p, const TEntita& entita, uint32_t pozadi, double w, double z, const QBrush* vzor,
                    const QPolygonF& body, TPlatno* platno)
{
    entita.NastavStyl(p, pozadi, w, z);
    // A patterned kind without a given brush gets no fill, just its outline.
    if (VzorPlochy(entita.Druh) >= 0)
        p.setBrush(vzor ? *vzor : QBrush(Qt::NoBrush));
    const QPen pero = p.pen();
    if (!platno || pero.style() != Qt::SolidLine || pero.width() > 1) {
        p.drawPolygon(body);
        return;
    }
    // The fill, then the outline over it as the pen would draw it.
    p.setPen(Qt::NoPen);
    p.drawPolygon(body);
    p.setPen(pero);
    if (!platno->TenkaLomena(body.data(), int(body.size()), true, bl::fromQColor(pero.color()))) {
        const QBrush stetec = p.brush();
        // The area is filled already, so this fallback draws the outline alone; filling again
        // would lay a half-transparent pattern over itself. The brush is put back for the caller.
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(body);
        p.setBrush(stetec);
    }
}

const TPrekryvLinie* PrekryvLinie(int druh)
{
    static const std::array<TPrekryvLinie, 15> prekryvy = {{
        {StylCarkaTecka, 8421504},  // 0 state border
        {0, 0},
        {0, 0},
        {0, 0},
        {StylCarkovana, 16777215},  // 4 railway
        {0, 0},
        {0, 0},
        {0, 0},
        {StylTeckovana, 0},         // 8 ski lift (legend only)
        {0, 0},
        {StylCarkovana, 14737632},  // 10 narrow gauge
        {StylTeckovana, 14003849},  // 11 mill race
        {StylCarkovana, 14003849},  // 12 intermittent stream
        {StylTeckovana, 14003849},  // 13 underground stream
        {StylTeckovana, 255},       // 14 metro
    }};
    // A kind outside the table and an entry with style 0 both mean that the line has no overlay.
    if (druh < 0 || druh >= int(prekryvy.size()) || prekryvy[size_t(druh)].Styl == 0)
        return nullptr;
    return &prekryvy[size_t(druh)];
}

void VykresliPrekryvLinie(TPlatno& platno, const TPrekryvLinie& prekryv, const QPointF* body, int n, int sirka,
                          int perioda, bool vyhlazene, const std::function<bool(const QPointF&, const QPointF&)>& kreslit)
{
    // The phase also advances over segments that `kreslit` refuses. Without that the dashes behind
    // a skipped segment would shift whenever a different part of the line is drawn.
    int faze = 0;
    for (int i = 1; i < n; ++i) {
        const QPointF a = body[i - 1], b = body[i];
        if (!kreslit || kreslit(a, b))
            VykresliUsecku(platno, a.x(), a.y(), b.x(), b.y(), prekryv.Styl, sirka, perioda, faze, prekryv.Barva,
                           vyhlazene);
        else
            faze = FazePoUsecce(a.x(), a.y(), b.x(), b.y(), prekryv.Styl, sirka, perioda, faze, vyhlazene);
    }
}

void BodyPri96Dpi(QFont& pismo, const QPaintDevice* zarizeni)
{
    const int dpi = bl::dpiY(zarizeni);
    // Keeps the pixel size of a 96 dpi screen: 10 points at 144 dpi become 6.67 points, which is
    // again 13.3 pixels. The font must be sized in points, as Qt reports -1 for one sized in
    // pixels.
    if (dpi != 96)
        pismo.setPointSizeF(pismo.pointSizeF() * 96.0 / dpi);
}

void VykresliText(QPainter& p, double x, double y, double uhel, const QString& text, uint32_t barva,
                  const uint32_t* halo)
{
    if (text.isEmpty())
        return;
    // Turned the way a Windows font turns: by whole tenths of a degree.
    const double stupne = std::trunc(uhel * 1800 / Pi) / 10;
    // Shaped once for the halo's four copies and the text itself: the glyphs
    // drawn from one layout are the pixels drawing the text gives, as many
    // times faster as it is drawn.
    QTextLayout rozvrzeni(text, p.font(), p.device());
    rozvrzeni.beginLayout();
    QTextLine radek = rozvrzeni.createLine();
    // Wide enough that the text stays on this one line.
    radek.setLineWidth(1e9);
    rozvrzeni.endLayout();
    const QList<QGlyphRun> glyfy = rozvrzeni.glyphRuns();
    // The text's top-left corner at (x, y), its baseline the font's ascent
    // below it.
    const double posun = p.fontMetrics().ascent() - radek.ascent();
    const auto nakresli = [&](int px, int py, uint32_t b) {
        const QPen predchozi = p.pen();
        p.setPen(bl::toQColor(b));
        for (const QGlyphRun& g : glyfy)
            p.drawGlyphRun(QPointF(px, py + posun), g);
        p.setPen(predchozi);
    };
    const auto jednou = [&](double px, double py, uint32_t b) {
        if (stupne == 0) {
            nakresli(Trunc(px), Trunc(py), b);
            return;
        }
        p.save();
        // The painter is moved before it is turned, so the text turns about its top-left corner,
        // and the halo's one-pixel shifts stay along the axes of the picture, not of the text.
        p.translate(Trunc(px), Trunc(py));
        p.rotate(stupne);
        nakresli(0, 0, b);
        p.restore();
    };
    // The halo: right, left, down and up by one pixel.
    if (halo)
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            jednou(x + dx, y + dy, *halo);
    jednou(x, y, barva);
}

QRect InkoustTextu(const QFontMetrics& fm, const QString& text, int sirka)
{
    const QRect bunka(0, 0, sirka, fm.height());
    // Qt reports the ink of a text that has none 100000 px off its origin;
    // real ink stays within a line of its cell.
    const int h = fm.height();
    // The font's bounding box is measured from the baseline, so it is moved down by the ascent.
    // For a text without ink the intersection is empty and the plain cell remains.
    return bunka | (fm.boundingRect(text).translated(0, fm.ascent()) & bunka.adjusted(-h, -h, h, h));
}

bool JeObraceny(double uhel)
{
    return uhel > Pi / 2 && uhel < 3 * Pi / 2;
}

TRozdelenyText RozdelText(const QFontMetrics& fm, const QString& text)
{
    TRozdelenyText r;
    r.Radek1 = text;
    r.Sirka = fm.horizontalAdvance(text);
    r.Vyska = fm.height();
    const int delka = int(text.size());
    const int mezera = int(text.indexOf(QLatin1Char(' '))) + 1;  // 1-based, 0 none
    // Short names stay whole, and so do those whose first space is too near an end: at least four
    // characters must stand before it and four after.
    if (delka <= 11 || !(4 < mezera && mezera < delka - 3))
        return r;
    int deleni = 0;
    int nejlepsi = 0;
    for (int j = 1; j < delka; ++j) {
        if (text[j - 1] != QLatin1Char(' '))
            continue;
        // Looks for the space that makes the lines most equal. The difference falls and then grows
        // as the break moves right, so the loop stops once it no longer improves. Counting letters
        // as equally wide, "Nova Ves nad Labem" gives 4 to 13, then 8 to 9, then 12 to 5, and is
        // split before "nad".
        const int d = std::abs(fm.horizontalAdvance(text.left(j - 1)) - fm.horizontalAdvance(text.mid(j)));
        if (deleni == 0 || d < nejlepsi) {
            deleni = j;
            nejlepsi = d;
        } else {
            break;
        }
    }
    r.Radek1 = text.left(deleni - 1);
    r.Radek2 = text.mid(deleni);
    r.DvaRadky = true;
    const int w1 = fm.horizontalAdvance(r.Radek1), w2 = fm.horizontalAdvance(r.Radek2);
    r.Posun2 = Trunc(0.9 * fm.height());
    r.Vyska = fm.height() + r.Posun2;
    r.Sirka = std::max(w1, w2);
    r.Odsazeni1 = (r.Sirka - w1) / 2;
    r.Odsazeni2 = (r.Sirka - w2) / 2;
    return r;
}

std::vector<TPismenoNapisu> RozmistiPismena(const std::vector<QLineF>& vsechny, int pocet, double rozestup)
{
    std::vector<TPismenoNapisu> pismena;
    std::vector<QLineF> useky;
    for (const QLineF& u : vsechny)
        if (u.length() > 0)
            useky.push_back(u);
    // A spacing of zero or less would keep the loop below from advancing; the negated test catches
    // NaN as well.
    if (useky.empty() || pocet < 1 || !(rozestup > 0) || !std::isfinite(rozestup))
        return pismena;
    const QLineF& prvni = useky.front();
    pismena.push_back({Trunc(prvni.x1()), Trunc(prvni.y1()), UhelVektoru(prvni.dx(), prvni.dy())});
    double zbytek = 0;
    for (const QLineF& u : useky) {
        const double l = u.length();
        const double uhel = UhelVektoru(u.dx(), u.dy());
        // `zbytek` is the distance from the last letter to the end of the previous segment. With
        // spacing 10 and segments of 25 and 20, letters stand at 0, 10 and 20, 5 is left over, and
        // the next one comes 5 into the second segment. A line that is too short gets fewer
        // letters than asked for.
        double F = rozestup - zbytek;
        while (F <= l && int(pismena.size()) < pocet) {
            pismena.push_back({Trunc(u.dx() * F / l + u.x1()), Trunc(u.dy() * F / l + u.y1()), uhel});
            F += rozestup;
        }
        zbytek = l + rozestup - F;
    }
    return pismena;
}

// --- the text cache ---------------------------------------------------------------

namespace {

// Pictures of texts kept at most; past this the cache starts again.
constexpr size_t MaxBajtuTextu = size_t(48) << 20;
constexpr size_t MaxZaznamuTextu = 60000;

int DesetinyStupne(double uhel)
{
    // Whole tenths make an exact cache key, and nearly equal angles share a picture: 0.5 radians
    // gives 286.
    return Trunc(uhel * 1800 / Pi);
}

}  // namespace

size_t TTextyMapy::THash::operator()(const TKlic& k) const
{
    size_t h = qHash(k.text);
    for (int64_t v : {int64_t(k.pismo), int64_t(k.uhel), int64_t(k.barva), k.halo})
        h = (h ^ size_t(v)) * 1099511628211ull;
    return h;
}

int TTextyMapy::Pismo(const QFont& pismo, const QPaintDevice* zarizeni)
{
    const int dpi = bl::dpiY(zarizeni);
    // The few fonts of a view are asked for at every draw: compared first,
    // as writing out a font's key costs more.
    for (size_t i = pisma_.size(); i-- > 0 && i + 16 >= pisma_.size();)
        if (pisma_[i].dpi == dpi && pisma_[i].font == pismo)
            return int(i);
    // The resolution is part of the key because the same font has other metrics on another device.
    // The number returned is an index into `pisma_`, to which this method just appends.
    const std::string klic = pismo.key().toStdString() + "@" + std::to_string(dpi);
    if (auto it = indexPisem_.find(klic); it != indexPisem_.end())
        return it->second;
    pisma_.push_back({pismo, QFontMetrics(pismo, zarizeni), dpi});
    const int i = int(pisma_.size()) - 1;
    indexPisem_.emplace(klic, i);
    return i;
}

int TTextyMapy::Sirka(int pismo, const QString& text)
{
    if (sirky_.size() > MaxZaznamuTextu)
        sirky_.clear();
    const TKlic k{pismo, text};
    if (auto it = sirky_.find(k); it != sirky_.end())
        return it->second;
    const int w = Metriky(pismo).horizontalAdvance(text);
    sirky_.emplace(k, w);
    return w;
}

const TRozdelenyText& TTextyMapy::Rozdel(int pismo, const QString& text)
{
    // This may empty the cache, so a reference returned earlier must not be used after another
    // call.
    if (rozdeleni_.size() > MaxZaznamuTextu)
        rozdeleni_.clear();
    const TKlic k{pismo, text};
    if (auto it = rozdeleni_.find(k); it != rozdeleni_.end())
        return it->second;
    return rozdeleni_.emplace(k, RozdelText(Metriky(pismo), text)).first->second;
}

QRect TTextyMapy::Obdelnik(int pismo, double x, double y, double uhel, const QString& text)
{
    const QRect r(0, 0, Sirka(pismo, text), Metriky(pismo).height());
    QTransform t = QTransform::fromTranslate(Trunc(x), Trunc(y));
    t.rotate(DesetinyStupne(uhel) / 10.0);
    // The margin takes in the halo, which reaches one pixel past the text.
    return t.mapRect(r).adjusted(-2, -2, 2, 2);
}

QPolygonF TTextyMapy::Obrys(int pismo, double x, double y, double uhel, const QString& text)
{
    QTransform t = QTransform::fromTranslate(Trunc(x), Trunc(y));
    t.rotate(DesetinyStupne(uhel) / 10.0);
    return t.map(QPolygonF(QRectF(0, 0, Sirka(pismo, text), Metriky(pismo).height())));
}

void TTextyMapy::Vykresli(QPainter& p, int pismo, double x, double y, double uhel, const QString& text,
                          uint32_t barva, const uint32_t* halo)
{
    if (text.isEmpty())
        return;
    const QPaintDevice* d = p.device();
    // A cached picture fits an image drawn without a transform. Elsewhere, as on a printer or a
    // scaled painter, copying pixels would lose sharpness, so the text is drawn directly.
    const bool obrazek = d && d->devType() == QInternal::Image && p.transform().isIdentity();
    if (!obrazek) {
        const QFont puvodni = p.font();
        p.setFont(Font(pismo));
        VykresliText(p, x, y, uhel, text, barva, halo);
        p.setFont(puvodni);
        return;
    }
    // No halo is -1, which no 32-bit colour can equal, so a halo of colour 0 keeps its own entry.
    const TKlic k{pismo, text, DesetinyStupne(uhel), barva, halo ? int64_t(*halo) : -1};
    auto it = obrazky_.find(k);
    if (it == obrazky_.end()) {
        if (bajtu_ > MaxBajtuTextu || obrazky_.size() > MaxZaznamuTextu) {
            obrazky_.clear();
            bajtu_ = 0;
        }
        // The text drawn at the corner (0, 0) into a picture of its box,
        // glyphs that reach past their advance included.
        const QRect inkoust = InkoustTextu(Metriky(pismo), text, Sirka(pismo, text));
        QTransform t;
        t.rotate(DesetinyStupne(uhel) / 10.0);
        // Three pixels on each side leave room for the halo and smoothed edges. The box's corner
        // is kept as the offset from the text's corner: an unturned cell of 50 by 20 gives a
        // picture of 56 by 26 at (-3, -3).
        const QRect box = t.mapRect(inkoust).adjusted(-3, -3, 3, 3);
        TObrazek o;
        o.posun = box.topLeft();
        o.obrazek = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
        const QImage* cil = static_cast<const QImage*>(d);
        // The picture takes the target's resolution, or a font sized in points would come out in a
        // different size.
        o.obrazek.setDotsPerMeterX(cil->dotsPerMeterX());
        o.obrazek.setDotsPerMeterY(cil->dotsPerMeterY());
        o.obrazek.fill(Qt::transparent);
        {
            QPainter q(&o.obrazek);
            q.setRenderHints(p.renderHints());
            q.setFont(Font(pismo));
            VykresliText(q, -box.left(), -box.top(), uhel, text, barva, halo);
        }
        bajtu_ += size_t(o.obrazek.sizeInBytes());
        it = obrazky_.emplace(k, std::move(o)).first;
    }
    // The text's corner is cut to whole pixels before the offset is added: x = 100.7 with offset
    // -3 draws at 97.
    p.drawImage(QPoint(Trunc(x) + it->second.posun.x(), Trunc(y) + it->second.posun.y()), it->second.obrazek);
}
