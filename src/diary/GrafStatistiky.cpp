/*
 * Turns diary trips into a bar chart in two steps. SpocitejGraf sorts the trips into slots (years,
 * months or days), sums distance and a chosen second quantity in each, and finds the maxima.
 * VykresliGraf then scales those results into two pictures, the axes and the bars, which
 * SpojenyObrazekGrafu can set side by side. Both pictures share one TRozmery, which keeps grid
 * lines, labels and bars at the same heights. Each text drawn is also returned with its rectangle
 * and colour.
 */
#include "diary/GrafStatistiky.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "model/Geometrie.h"
#include "model/TPlatno.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "routing/TProfilText.h"

namespace {

namespace g = grafstatistiky;

constexpr uint32_t Bila = bl::windowsRgb(255, 255, 255);
constexpr uint32_t Cerna = 0;
constexpr uint32_t Namornicka = bl::windowsRgb(0, 0, 128);
constexpr uint32_t SvetleModra = bl::windowsRgb(145, 145, 255);
constexpr uint32_t Cervena = bl::windowsRgb(255, 0, 0);
constexpr uint32_t SvetleCervena = bl::windowsRgb(255, 145, 148);
// Pictures are drawn at 96 pixels per inch; s scales them to the monitor.
constexpr int DpmZaklad = 3780;

// Adds in double and rounds once when storing, as the sums are kept as floats.
void pridej(float& f, double x) { f = float(double(f) + x); }

// The second quantity of one trip.
void zapocti(THodnota& h, const TVylet& v, int graf)
{
    // Cas is a fraction of a day: 0.0625 gives 1.5 hours or 90 minutes.
    const double hodin = v.Cas * 24, minut = v.Cas * 1440;
    switch (graf) {
    case g::Rychlost:
        // Distance is summed over riding time, so the later division gives a true average speed:
        // 30 km at 15 km/h and 30 km at 30 km/h make 60 km in 3 hours, 20 km/h rather than 22.5.
        // Trips lacking either value are left out of both sums.
        if (v.PrumernaRychlost > 0 && v.Delka > 0) {
            pridej(h.Vaha, v.Delka / v.PrumernaRychlost);
            pridej(h.Soucet, v.Delka);
        }
        break;
    case g::CasJizdy:
        if (v.Cas > 0)
            pridej(h.Soucet, hodin);
        break;
    case g::Nastoupano:
        if (v.NastVyska > 0)
            pridej(h.Soucet, v.NastVyska);
        break;
    case g::Sjeto:
        if (v.SjetaVyska > 0)
            pridej(h.Soucet, v.SjetaVyska);
        break;
    case g::Energie:
        if (v.Energie > 0)
            pridej(h.Soucet, v.Energie);
        break;
    case g::Kadence:
    case g::Tep: {
        const double hodnota = graf == g::Kadence ? v.Kadence : v.PrumTep;
        // Weighted by minutes, so a long ride counts for more: 60 minutes at 80 and 30 at 95 give
        // 7650 / 90 = 85. A trip with no reading adds no weight and cannot pull the average down.
        if (hodnota > 0 && minut > 0) {
            pridej(h.Vaha, minut);
            pridej(h.Soucet, minut * hodnota);
        }
        break;
    }
    case g::NizkyTep:
    case g::StredniTep:
    case g::VysokyTep: {
        const double cas = graf == g::NizkyTep ? v.CasNizkehoTepu : graf == g::StredniTep ? v.CasStrednihoTepu
                                                                                           : v.CasVysokehoTepu;
        if (cas > 0)
            pridej(h.Soucet, cas * 24);
        break;
    }
    default: break;
    }
}

int px(double v, double s) { return TPlatno::NaPixel(v * s); }

QString cislo(double x) { return QString::fromStdString(bl::formatFloat(x)); }

// Geometry shared by the axes and the bars.
struct TRozmery {
    double s;
    int h;       // the chart's height
    int y0;      // its base line
    int vyskaH;  // the usable height
    // Width of one period's slot, both bars and the gap after them.
    int sloupec;
};

QFont pismo(double s) { return profiltext::Pismo("Calibri", px(10, s)); }

void pripravObrazek(QImage& obrazek, int sirka, int vyska)
{
    // A picture of the right size and format is reused, so the fill below is what removes the
    // previous drawing. A width of 0 gives a null image, which callers must check before painting.
    if (obrazek.width() != sirka || obrazek.height() != vyska || obrazek.format() != QImage::Format_RGB32)
        obrazek = QImage(std::max(sirka, 0), std::max(vyska, 0), QImage::Format_RGB32);
    obrazek.setDotsPerMeterX(DpmZaklad);
    obrazek.setDotsPerMeterY(DpmZaklad);
    obrazek.fill(Qt::white);
}

// One scale: labels right-aligned at x in the axis picture, the grid across
// the chart, the caption turned to read upward.
void vykresliOsu(TPlatno& osa, TPlatno& graf, const TRozmery& r, int pocetSloupcu, int x, uint32_t barva, double m,
                 bool mrizka, const QString& popisek, std::vector<TTextGrafu>& texty)
{
    // Written as a negation so that NaN is refused along with zero and negative maxima; m is a
    // divisor below.
    if (!(m > 0) || !std::isfinite(m))
        return;
    profiltext::NastavPismo(osa, pismo(r.s));
    const int vyskaTextu = profiltext::VyskaTextu(osa);
    // Labels a text's height apart; past the series' last step its tenfold
    // multiples, or a damaged diary's sums would ask for endless labels.
    const double nejmene = vyskaTextu * m / r.vyskaH;
    // The step has to be positive, as multiplying zero by ten would never end the loop.
    double t = KrokMeritka(nejmene);
    while (t < nejmene)
        t *= 10;
    const int vyskaOsy = osa.Vyska();
    graf.NastavPero(TStylPera::Plna, barva, 1);
    for (int k = 0;; ++k) {
        // Computed afresh from k, so rounding errors do not build up along the scale. Labels stop
        // 25 scaled pixels below the picture's top: at a height of 340 and scale 1, y must stay
        // under 315.
        const double y = r.vyskaH * k * t / m;
        if (!(y < vyskaOsy - 25 * r.s))
            break;
        const QString text = cislo(k * t);
        const int sirka = profiltext::SirkaTextu(osa, text);
        // The base line lies 20 scaled pixels above the bottom; half the text height centres the
        // label on its grid line.
        const int horni = int(std::floor(vyskaOsy - 20 * r.s - y - vyskaTextu / 2.0));
        profiltext::Text(osa, x - sirka, horni, text, barva, &Bila);
        texty.push_back({text, QRect(x - sirka, horni, sirka, vyskaTextu), barva, true});
        if (mrizka) {
            const int yg = int(std::floor(r.y0 - y));
            graf.PresunNa(0, yg);
            graf.CaraNa(pocetSloupcu * r.sloupec, yg);
        }
    }
    QFont f = pismo(r.s);
    f.setStyleStrategy(QFont::PreferAntialias);
    profiltext::NastavPismo(osa, f);
    // The caption stands 40 scaled pixels left of its labels' right edge. The vertical position is
    // scaled already, hence the factor 1.
    const int xp = x - px(40, r.s), yp = px(vyskaOsy - 15 * r.s, 1);
    profiltext::TextNahoru(osa, xp, yp, popisek, barva);
    const int delka = profiltext::SirkaTextu(osa, popisek);
    // The text runs upward from yp, so its length becomes the rectangle's height and its text
    // height the width.
    texty.push_back({popisek, QRect(xp, yp - delka, profiltext::VyskaTextu(osa), delka), barva, true});
}

// A shaded bar from `vlevo` to `konec`: a short ramp to the light colour,
// and from `zlom` a longer one back, row by row.
void vykresliSloupec(TPlatno& platno, int vlevo, int zlom, int konec, int horni, int dolni, const TBarvyLinGrad& tam,
                     const TBarvyLinGrad& zpet)
{
    // Rows above the picture are skipped, and the bottom row is included. The first ramp stops one
    // pixel before zlom, so the two never overlap.
    for (int y = std::max(horni, 0); y <= dolni; ++y) {
        VykresliRadekGradientu(platno, vlevo, zlom - 1, y, tam);
        VykresliRadekGradientu(platno, zlom, konec, y, zpet);
    }
}

void textNaStred(TPlatno& platno, int stred, int horni, const QString& text, uint32_t barva,
                 std::vector<TTextGrafu>& texty)
{
    const int sirka = profiltext::SirkaTextu(platno, text);
    profiltext::Text(platno, stred - sirka / 2, horni, text, barva, &Bila);
    texty.push_back({text, QRect(stred - sirka / 2, horni, sirka, profiltext::VyskaTextu(platno)), barva, false});
}

// Names a period under its bars: the month in the yearly view, the day with the lower-case month
// in the monthly one, the bare year otherwise. Month numbers start at 1 and the name array at 0;
// clamping keeps a wrong number inside the array.
QString popisekObdobi(const TDataGrafu& d, const TPopiskyGrafu& p, int obdobi)
{
    switch (d.Pohled) {
    case TPohledGrafu::Rocni: return p.Mesice[size_t(std::clamp(obdobi, 1, 12) - 1)];
    case TPohledGrafu::Mesicni:
        return QString::number(obdobi) + QStringLiteral(". ") + p.Mesice[size_t(std::clamp(d.Mesic, 1, 12) - 1)].toLower();
    case TPohledGrafu::Celkovy: break;
    }
    return QString::number(obdobi);
}

void vykresliSloupce(TPlatno& platno, const TDataGrafu& d, const TPopiskyGrafu& p, const TRozmery& r,
                     std::vector<TTextGrafu>& texty)
{
    const int kroky1 = std::max(px(10, r.s), 1), kroky2 = std::max(px(20, r.s), 1);
    const auto modra1 = LinearniGradient(kroky1, Namornicka, SvetleModra);
    const auto modra2 = LinearniGradient(kroky2, SvetleModra, Namornicka);
    const auto cervena1 = LinearniGradient(kroky1, Cervena, SvetleCervena);
    const auto cervena2 = LinearniGradient(kroky2, SvetleCervena, Cervena);
    profiltext::NastavPismo(platno, pismo(r.s));
    const int vyskaTextu = profiltext::VyskaTextu(platno);
    // Counts drawn slots apart from i: a period without bars takes no room, and the following ones
    // close up. The picture is only PocetSloupcu slots wide, so both counts must agree on which
    // periods have bars.
    int sloupec = 0;
    for (size_t i = 0; i < d.Hodnoty.size(); ++i) {
        const THodnota& h = d.Hodnoty[i];
        const int c = sloupec * r.sloupec;
        bool modry = false, cerveny = false;
        if (h.Vzdalenost > 0 && d.MaxVzdalenost > 0) {
            // In double: a 32-bit sum times the height can pass the float range.
            const int horni = TPlatno::NaPixel(r.y0 - double(h.Vzdalenost) * r.vyskaH / d.MaxVzdalenost);
            // Blue fills pixels 5 to 34 of the slot and red 35 to 64, before scaling. For a height
            // of 340 at scale 1, a distance of 150 with a maximum of 200 starts at row 320 - 225 =
            // 95.
            vykresliSloupec(platno, c + px(5, r.s), c + px(16, r.s), c + px(34, r.s), horni, r.y0 - 1, *modra1,
                            *modra2);
            textNaStred(platno, c + px(20, r.s), horni - vyskaTextu, cislo(std::round(double(h.Vzdalenost))),
                        Namornicka, texty);
            modry = true;
        }
        const double druha = d.Druha(h);
        if (druha > 0 && d.MaxHodnota > 0) {
            const int horni = TPlatno::NaPixel(r.y0 - druha * r.vyskaH / d.MaxHodnota);
            vykresliSloupec(platno, c + px(35, r.s), c + px(46, r.s), c + px(64, r.s), horni, r.y0 - 1, *cervena1,
                            *cervena2);
            textNaStred(platno, c + px(50, r.s), horni - vyskaTextu, cislo(denik::ZaokrouhliNaDesetiny(druha)),
                        Cervena, texty);
            cerveny = true;
        }
        if (!modry && !cerveny)
            continue;
        // Centred where the two bars meet whenever a red one is drawn, otherwise under the blue
        // bar.
        textNaStred(platno, c + px(cerveny ? 35 : 20, r.s), r.y0 - 1 + px(5, r.s),
                    popisekObdobi(d, p, d.Prvni + int(i)), Cerna, texty);
        ++sloupec;
    }
}

}  // namespace

// Filters the trips by view and bike, sums them into slots, then derives averages, the number of
// bars and the maxima that drawing scales by.
TDataGrafu SpocitejGraf(const TDenik& denik, const TVolbyGrafu& volby)
{
    TDataGrafu d;
    d.Pohled = volby.Pohled;
    d.Mesic = volby.Mesic;
    const int graf = std::clamp(volby.Graf, 0, g::Pocet - 1);
    d.Prumerovat = g::JePrumer(graf);
    d.CervenyGraf = graf != g::Nic;
    switch (volby.Pohled) {
    case TPohledGrafu::Celkovy:
        // One slot for each year from 1900 to 2100.
        d.Prvni = 1900;
        d.Hodnoty.resize(201);
        break;
    case TPohledGrafu::Rocni:
        d.Prvni = 1;
        d.Hodnoty.resize(12);
        break;
    case TPohledGrafu::Mesicni:
        d.Prvni = 1;
        d.Hodnoty.resize(31);
        break;
    }
    // Compared as QString, so accented letters in bike names fold their case too.
    const QString kolo = QString::fromStdString(volby.Kolo).toLower();
    for (int i = 0; i < denik.PocetVyletu(); ++i) {
        const TVylet& v = *denik.DejVylet(i);
        const bl::Date den = denik::DatumDne(v.Datum);
        int obdobi = den.year;
        switch (volby.Pohled) {
        case TPohledGrafu::Celkovy:
            // Takes the same part of each year: with a limit of 15 June, trips on 30 May and 15
            // June count and one on 16 June does not.
            if (volby.KDatu && !(den.month < volby.MesicLimitu ||
                                 (den.month == volby.MesicLimitu && den.day <= volby.DenLimitu)))
                continue;
            break;
        case TPohledGrafu::Rocni:
            if (den.year != volby.Rok)
                continue;
            obdobi = den.month;
            break;
        case TPohledGrafu::Mesicni:
            if (den.year != volby.RokMesice || den.month != volby.Mesic)
                continue;
            obdobi = den.day;
            break;
        }
        if (!kolo.isEmpty() && QString::fromStdString(v.Kolo).toLower() != kolo)
            continue;
        // Set before the range test: a trip from 1850 passes the filters and makes the data
        // non-empty, though no slot can hold it.
        d.Prazdny = false;
        if (obdobi < d.Prvni || obdobi > d.Posledni())
            continue;
        THodnota& h = d.Hodnoty[size_t(obdobi - d.Prvni)];
        pridej(h.Vzdalenost, v.Delka);
        zapocti(h, v, graf);
    }
    for (THodnota& h : d.Hodnoty) {
        // The average must be in place before MaSloupec and Druha are asked about the slot. For
        // weighted quantities zapocti raises sum and weight together, so a positive sum has a
        // weight to divide by.
        if (d.Prumerovat && h.Soucet > 0)
            h.Prumer = h.Soucet / h.Vaha;
        if (!d.MaSloupec(h))
            continue;
        ++d.PocetSloupcu;
        d.MaxVzdalenost = std::max(d.MaxVzdalenost, double(h.Vzdalenost));
        d.MaxHodnota = std::max(d.MaxHodnota, d.Druha(h));
    }
    return d;
}

// The red bar ends at 64 of these 70 units, which leaves a gap before the next slot. The minimum
// of 1 guards against tiny scales.
int SirkaSloupceGrafu(double s) { return std::max(px(70, s), 1); }

int SirkaOsyGrafu(double s) { return std::max(px(85, s), 1); }

std::vector<TTextGrafu> VykresliGraf(const TDataGrafu& data, const TPopiskyGrafu& popisky, double s, int vyska,
                                     QImage& osa, QImage& graf)
{
    std::vector<TTextGrafu> texty;
    vyska = std::max(vyska, 1);
    pripravObrazek(osa, SirkaOsyGrafu(s), vyska);
    if (data.Prazdny) {
        // Nothing matched: the chart keeps its present width and is only cleared, with no axes or
        // texts.
        pripravObrazek(graf, graf.width(), vyska);
        return texty;
    }
    // Twenty scaled pixels below the base line hold the period names, and as many above the
    // tallest bar hold its value: a height of 340 at scale 1 gives a base at 320 and 300 usable
    // rows.
    const TRozmery r{s, vyska, vyska - px(20, s), vyska - px(40, s), SirkaSloupceGrafu(s)};
    pripravObrazek(graf, data.PocetSloupcu * r.sloupec, vyska);
    // Data can be non-empty and still have no bars, which makes the chart a null image that
    // QPainter cannot open. A very low picture leaves no usable height, and the scales divide by
    // it.
    if (osa.isNull() || graf.isNull() || r.vyskaH <= 0)
        return texty;
    // The painters are declared before the canvases that use them, so they are destroyed after
    // them; leaving the function ends the painting and frees both images for the caller.
    QPainter po(&osa);
    QPainter pg(&graf);
    TPlatno platnoOsy(po, TDruhPlatna::Obrazek);
    TPlatno platnoGrafu(pg, TDruhPlatna::Obrazek);
    vykresliOsu(platnoOsy, platnoGrafu, r, data.PocetSloupcu, px(80, s), Namornicka, data.MaxVzdalenost, true,
                popisky.Vzdalenost, texty);
    if (data.CervenyGraf)
        vykresliOsu(platnoOsy, platnoGrafu, r, data.PocetSloupcu, px(40, s), Cervena, data.MaxHodnota, false,
                    popisky.Hodnota, texty);
    // Drawn last, so the bars cover the grid lines.
    vykresliSloupce(platnoGrafu, data, popisky, r, texty);
    return texty;
}

QImage SpojenyObrazekGrafu(const QImage& osa, const QImage& graf)
{
    // Widths add up and the taller picture sets the height; a null chart adds no width, leaving
    // just the axes.
    QImage o(osa.width() + graf.width(), std::max(osa.height(), graf.height()), QImage::Format_RGB32);
    o.setDotsPerMeterX(DpmZaklad);
    o.setDotsPerMeterY(DpmZaklad);
    o.fill(Qt::white);
    QPainter p(&o);
    p.drawImage(0, 0, osa);
    p.drawImage(osa.width(), 0, graf);
    return o;
}
