// Pictures of the regions for the download page.
#include "export/ObrazkyOblasti.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "export/AutorskeExporty.h"
#include "export/ObrazkyTrasy.h"
#include "map/TMapa.h"
#include "map/ZobrazeniZNastaveni.h"
#include "model/Konstanty.h"
#include "model/Piktogramy.h"
#include "model/TBody.h"
#include "model/TPlatno.h"
#include "platform/Colors.h"
#include "platform/MessageService.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "platform/Progress.h"
#include "settings/TFNast.h"

namespace {

// Twelve steps of 1.2 enlarge the whole-region view about 8.9 times.
constexpr int KrokuPriblizeni = 12;
constexpr uint32_t BarvaRamecku = 3244805;

// Bounds in degrees and the picture size in pixels. PrehledStatu derives a separate scale for each
// axis from them.
struct TRozsahStatu {
    double Zapad, Vychod, Jih, Sever;
    int Sirka, Vyska;
};
// The two overview pictures: what they cover and their size.
constexpr TRozsahStatu Cesko{12.2, 18.8, 48.56223118, 51.053763442, 413, 236};
constexpr TRozsahStatu Slovensko{16.834444, 22.572222, 47.731944, 49.615, 413, 197};

// Draws the region over the whole picture. The painter and the canvas live only during this call,
// so the map has to be initialised with them again for every picture. The view is set to the whole
// region first and zoomed from there, which makes the detail depend on the region's size.
void vykresli(TMapa& mapa, QImage& obrazek, TOblast* oblast, TStat* stat, double faktor, bl::ProgressSink* prubeh,
              bool priblizit)
{
    obrazek.fill(Qt::white);
    QPainter p(&obrazek);
    TPlatno platno(p, TDruhPlatna::Obrazek);
    const TPiktogramy piktogramy(16);
    mapa.Inicializuj(oblast, stat, &platno, &piktogramy, 0, 0, obrazek.width(), obrazek.height(), 10, faktor,
                     nullptr, nullptr, nullptr, nullptr, nullptr, prubeh);
    mapa.ZobrazCelouOblast();
    if (priblizit)
        for (int i = 0; i < KrokuPriblizeni; ++i)
            mapa.Priblizit(-1, -1);
    mapa.Vykresli(nullptr, nullptr, false, rezimprekryvu::Vse);
}

}  // namespace

int VyskaObrazkuOblasti(double zapad, double sever, double vychod, double jih)
{
    // Written as a negated comparison so that NaN bounds end here too, along with a zero or
    // reversed width that the division below could not use. The result is then a square picture.
    if (!(vychod > zapad))
        return SirkaObrazkuOblasti;
    // A region one degree wide and half a degree high gives 630 x 1.5 x 0.5 / 1 = 472.5, cut to
    // 472.
    const double v = SirkaObrazkuOblasti * 1.5 * (sever - jih) / (vychod - zapad);
    if (!(v >= 1))
        return 1;
    // The limit is tested before the conversion, because a double beyond the range of int has no
    // defined result when converted.
    return v > 20000 ? 20000 : int(v);
}

TObrazkyOblasti VykresliObrazkyOblasti(TOblast* oblast, TStat* stat, const TFNast& nast, double faktor,
                                       bl::ProgressSink* prubeh)
{
    TObrazkyOblasti o;
    if (!oblast)
        return o;
    TZobrazeniMapy z = ZobrazeniMapyZNastaveni(nast);
    // Neither the other regions' outlines nor the seams of edit mode nor
    // the marking objects belong on a published picture.
    z.PrehledOblasti = false;
    z.RezimUprav = false;
    z.ZobrazovatOznaceni = false;
    // One map serves both pictures: its display settings are set once, and vykresli gives it a new
    // canvas and view each time.
    TMapa mapa;
    mapa.NastavZobrazeni(z);
    o.Detail = QImage(SirkaObrazkuOblasti, SirkaObrazkuOblasti, QImage::Format_RGB32);
    vykresli(mapa, o.Detail, oblast, stat, faktor, prubeh, true);
    o.Cela = QImage(SirkaObrazkuOblasti, VyskaObrazkuOblasti(oblast->Zapad, oblast->Sever, oblast->Vychod, oblast->Jih),
                    QImage::Format_RGB32);
    vykresli(mapa, o.Cela, oblast, stat, faktor, prubeh, false);
    return o;
}

bool UlozBmp8(const QImage& obrazek, const QString& soubor, std::string* chyba)
{
    // The picture's own colours when they fit into the table, so the frames
    // keep their exact colour; otherwise the nearest that Qt chooses.
    QList<QRgb> barvy;
    // Format_RGB32 stores one QRgb per pixel, which the cast of each scan line below relies on.
    const QImage rgb = obrazek.convertToFormat(QImage::Format_RGB32);
    // Both loops stop as soon as a 257th colour is found, so a picture rich in colours is not
    // searched to its end. A list of 257 entries therefore means "too many" and not the real
    // count.
    for (int y = 0; y < rgb.height() && barvy.size() <= 256; ++y) {
        const auto* radek = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width() && barvy.size() <= 256; ++x)
            if (!barvy.contains(radek[x]))
                barvy.push_back(radek[x]);
    }
    const QImage osmibitovy = barvy.size() <= 256
                                  ? rgb.convertToFormat(QImage::Format_Indexed8, barvy, Qt::ThresholdDither)
                                  : rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    // The quality has no effect here, as UlozObrazek uses it only for JPEG.
    return UlozObrazek(soubor.toStdString(), osmibitovy, false, 100, true, chyba);
}

std::vector<std::string> UlozObrazkyOblasti(const TObrazkyOblasti& obrazky, const std::string& souborOblasti,
                                            const QString& slozka)
{
    std::vector<std::string> chyby;
    const std::string jmeno = BezpecneJmeno(souborOblasti);
    const QDir cil(slozka);
    for (const auto& [predpona, obrazek] : {std::pair{"map", &obrazky.Detail}, std::pair{"obl", &obrazky.Cela}}) {
        const std::string soubor = cil.filePath(QString::fromStdString(predpona + jmeno + ".jpg")).toStdString();
        // With an empty name nothing is written and both paths are returned as failed, so no bare
        // "map.jpg" or "obl.jpg" appears.
        if (jmeno.empty() || !UlozObrazek(soubor, *obrazek, true, KvalitaObrazkuOblasti))
            chyby.push_back(soubor);
    }
    return chyby;
}

QImage PrehledStatu(int stat, const THlavicky& hlavicky, const TBody* obrys)
{
    // Country 2 takes the Slovak bounds and any other number the Czech ones, while the frames
    // below are matched by the number itself.
    const TRozsahStatu& r = stat == 2 ? Slovensko : Cesko;
    QImage obrazek(r.Sirka, r.Vyska, QImage::Format_RGB32);
    obrazek.fill(QColor(0xF4, 0xF1, 0xE6));
    // Pixels per degree. For Cesko that is 413 / 6.6, about 62.6 across, and 236 / 2.4915, about
    // 94.7 down.
    const double sx = r.Sirka / (r.Vychod - r.Zapad);
    const double sy = r.Vyska / (r.Sever - r.Jih);
    QPainter p(&obrazek);
    if (obrys) {
        // Only the runs of the world's outline near the country.
        // Without antialiasing: the 8-bit picture keeps every colour.
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
        // A quarter of the country's extent is kept on each side, 1.65 degrees to the west and
        // east for Cesko, so that lines leaving the picture are drawn past its edge and do not
        // stop short of it.
        const double okrajX = (r.Vychod - r.Zapad) * 0.25;
        const double okrajY = (r.Sever - r.Jih) * 0.25;
        QPolygonF usek;
        // Draws the points gathered so far and empties the run, so the next one starts
        // unconnected. A single point makes no line and is dropped.
        const auto vykresliUsek = [&] {
            if (usek.size() > 1)
                p.drawPolyline(usek);
            usek.clear();
        };
        for (int i = 0; i < obrys->Pocet(); ++i) {
            const TBod& b = *obrys->Bod(i);
            // A point outside the margin, or one whose Y is NejmensiFloat, ends the run. Without
            // that break the points before and after it would be joined by a false line.
            if (b.X < r.Zapad - okrajX || b.X > r.Vychod + okrajX || b.Y < r.Jih - okrajY || b.Y > r.Sever + okrajY ||
                b.Y == NejmensiFloat) {
                vykresliUsek();
                continue;
            }
            // Picture rows grow downwards, so the latitude is taken from the northern bound. In
            // Cesko 15.5 east and 50 north fall at about x 206.5, y 99.8.
            usek << QPointF((b.X - r.Zapad) * sx, (r.Sever - b.Y) * sy);
        }
        // The last run has no breaking point after it and would be lost without this call.
        vykresliUsek();
    }
    const QColor zelena = bl::toQColor(BarvaRamecku);
    // Frames and names are collected at matching indexes and drawn in two passes, so that no later
    // frame runs across a name already written.
    std::vector<QRect> ramecky;
    std::vector<std::string> jmena;
    for (const THlavickaOblasti* h : hlavicky) {
        if (!h || h->KodStatu != stat)
            continue;
        ramecky.emplace_back(int((h->Zapad - r.Zapad) * sx), int((r.Sever - h->Sever) * sy),
                             int((h->Vychod - h->Zapad) * sx), int((h->Sever - h->Jih) * sy));
        jmena.push_back(h->Soubor);
    }
    // A one-pixel frame, its right and bottom edge outside as the frames
    // of the Windows canvas.
    p.setPen(Qt::NoPen);
    p.setBrush(zelena);
    for (const QRect& o : ramecky) {
        p.fillRect(o.x(), o.y(), o.width(), 1, zelena);
        p.fillRect(o.x(), o.y() + o.height() - 1, o.width(), 1, zelena);
        p.fillRect(o.x(), o.y(), 1, o.height(), zelena);
        p.fillRect(o.x() + o.width() - 1, o.y(), 1, o.height(), zelena);
    }
    QFont pismo(QStringLiteral("Carlito"));
    pismo.setPointSizeF(7);
    // Smoothed letters would add blended shades between white and green and use up the colour
    // table of the 8-bit picture.
    pismo.setStyleStrategy(QFont::NoAntialias);
    p.setFont(pismo);
    // Measured for the picture itself, because the pixel size of a font given in points depends on
    // the resolution of the device.
    const QFontMetrics m(pismo, &obrazek);
    for (size_t i = 0; i < ramecky.size(); ++i) {
        const QString text = QString::fromStdString(jmena[i]);
        const QRect plocha(ramecky[i].topLeft(), QSize(m.horizontalAdvance(text), m.height()));
        p.fillRect(plocha, zelena);
        p.setPen(Qt::white);
        p.drawText(plocha, Qt::AlignLeft | Qt::AlignTop, text);
    }
    return obrazek;
}

TBehPresMapy VygenerujObrazkyTras(const QString& slozkaTras, const std::string& slozkaMap, const TFNast& nast,
                                  const std::atomic<bool>* zrusit, bl::ProgressSink* postup)
{
    TFNast n = nast;
    n.PesiZnaceniProfil = false;
    n.CykloZnaceniProfil = false;
    n.PesiZnaceniMapa = false;
    n.CykloZnaceniMapa = false;
    n.Meritko = false;
    TBehPresMapy beh;
    beh.Slozka = slozkaTras.toStdString();
    const QDir slozka(slozkaTras);
    // QDir matches name filters without regard to case unless told otherwise, so "A.T" is found
    // too. Sorting by name keeps the order of the run steady.
    const QStringList soubory = slozka.entryList({QStringLiteral("*.t")}, QDir::Files | QDir::Hidden, QDir::Name);
    TStat stat;
    stat.NactiHlavicky(slozkaMap);
    // Kept outside the loop and passed to every opening, so the region outlives each route, which
    // is destroyed at the end of its own pass.
    std::unique_ptr<TOblast> oblast;
    bl::ProgressStep krok(postup, 100, int(soubory.size()));
    // What opening a route would show goes with its file into the run's
    // one message.
    std::string duvod;
    bl::ScopedThreadMessages zpravy([&duvod](const std::string& text, bl::MessageKind, int tlacitka) {
        // Each message replaces the one before, so the last one said about a file is what gets
        // listed.
        duvod = text;
        return bl::defaultAnswer(tlacitka);
    });
    for (const QString& soubor : soubory) {
        if (zrusit && zrusit->load()) {
            beh.Zruseno = true;
            break;
        }
        krok.step();
        std::unique_ptr<TTrasa> trasa;
        const QString cesta = slozka.filePath(soubor);
        duvod.clear();
        if (stat.OtevriTrasu(slozkaMap, cesta.toStdString(), oblast, trasa, nullptr, true) !=
                TVysledekOtevreni::Otevreno ||
            !trasa) {
            beh.Nenactene.push_back(duvod.empty() ? cesta.toStdString() : cesta.toStdString() + " (" + duvod + ")");
            continue;
        }
        // What opening said of a route it did open is listed too.
        if (!duvod.empty())
            beh.Nenactene.push_back(cesta.toStdString() + " (" + duvod + ")");
        // Cuts the two characters of ".t", so "b.t" becomes "b".
        const QString zaklad = soubor.chopped(2);
        TVolbyProfilu profil;
        profil.Prizpusobit = true;
        const TObrazekTrasy p = ObrazekProfilu(trasa.get(), n, 1299, 352, profil);
        const std::string jmenoProfilu = slozka.filePath(zaklad + QStringLiteral(" - profil.jpg")).toStdString();
        // A refused picture and a failed write are listed alike. Zapsano counts pictures and not
        // routes, so one route adds up to two, and a failed profile does not stop its map.
        if (!p.Hotovo() || !UlozObrazek(jmenoProfilu, p.Obrazek, true, 100))
            beh.Nezapsane.push_back(jmenoProfilu);
        else
            ++beh.Zapsano;
        TVolbyMapy mapa;
        mapa.Okraj = zaklad == QLatin1String("b") ? 200 : 20;
        const TObrazekTrasy m = ObrazekMapy(oblast.get(), &stat, trasa.get(), n, 1382, 709, mapa);
        const std::string jmenoMapy = slozka.filePath(zaklad + QStringLiteral(" - mapa.jpg")).toStdString();
        if (!m.Hotovo() || !UlozObrazek(jmenoMapy, m.Obrazek, true, 100))
            beh.Nezapsane.push_back(jmenoMapy);
        else
            ++beh.Zapsano;
    }
    return beh;
}
