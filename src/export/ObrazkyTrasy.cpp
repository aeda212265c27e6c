/*
 * Draws a route's profile, its map, both together or a table of statistics into pictures, and
 * encodes pictures into files. The Obrazek functions check the sizes and the inputs first and
 * return either a finished picture or the state that says why there is none. Profiles go through
 * kresliProfil and maps through VykresliMapuDo, and the combined picture uses both, with the
 * profile laid as a strip along one side of the map. Saving is a separate step, so callers should
 * look at Hotovo before they pass a picture to UlozObrazek.
 */
#include "export/ObrazkyTrasy.h"

#include "gpsdata/TTrack.h"
#include "map/TMapa.h"
#include "map/ZobrazeniZNastaveni.h"
#include "model/Piktogramy.h"
#include "model/TPlatno.h"
#include "platform/Colors.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "routes/TTrasa.h"
#include "routing/StatistikaTrasy.h"
#include "routing/TProfil.h"
#include "routing/TProfilIkony.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Kilometres per pixel for each scale item; item 0 stands for fitting the axis to the picture.
// With the same item in both tables heights are stretched ten times: item 1 is 2.8 m per pixel
// along the route and 0.28 m per pixel upwards.
constexpr std::array<double, 10> KmNaPixelPolozky = {0, 0.0028, 0.0056, 0.014, 0.021, 0.028, 0.056, 0.14, 0.21, 0.28};
constexpr std::array<double, 10> MNaPixelPolozky = {0, 0.28, 0.56, 1.4, 2.1, 2.8, 5.6, 14, 21, 28};

// Pictures are drawn as for a 96 dpi screen; the map's pictograms grow by
// the picture's dpi, so an enlarged map says so.
QImage novyObrazek(int sirka, int vyska, double zvetseni = 1)
{
    // QImage is null when the size is invalid or the memory cannot be had. The callers test for
    // that and report PrilisVelky.
    QImage o(sirka, vyska, QImage::Format_RGB32);
    if (o.isNull())
        return o;
    // 3780 dots per metre are 96 dpi, so a magnification of 2 gives 7560, or 192 dpi.
    const int dpm = int(bl::roundHalfAway(3780 * zvetseni));
    o.setDotsPerMeterX(dpm);
    o.setDotsPerMeterY(dpm);
    o.fill(Qt::white);
    return o;
}

bool jeMaly(int sirka, int vyska) { return sirka < MinRozmerObrazku || vyska < MinRozmerObrazku; }

// Keeps the low 24 bits, so whatever the top byte of a stored colour holds, a sign included, does
// not reach the drawing.
uint32_t barva(int b) { return uint32_t(b) & 0xFFFFFFu; }

// The profile computed for the asked scales into a picture of its own size
// (Prizpusobit) or the given one; Hotovo with the picture.
TObrazekTrasy kresliProfil(const TTrasa& trasa, const TFNast& n, int sirka, int vyska, const TVolbyProfilu& v,
                           bl::ProgressSink* prubeh, int podil)
{
    const double f = v.Zvetseni > 0 ? v.Zvetseni : 1;
    const int m = OkrajProfilu(f);
    const bool autoX = KmNaPixel(v.MeritkoX) <= 0;
    // A speed profile is always fitted in height, since the table's items are metres per pixel.
    const bool autoY = v.Rychlost || MNaPixel(v.MeritkoY) <= 0;
    // The number has two meanings: on a fitted axis it is the room in pixels left beside the
    // margin, on a fixed one the scale. A fitted width of 1299 at magnification 1 gives 1299 - 40
    // = 1259 pixels.
    const double x = autoX ? std::max(1, sirka - m) : KmNaPixel(v.MeritkoX);
    const double y = autoY ? std::max(1, vyska - m) : MNaPixel(v.MeritkoY);

    TProfil profil;
    NastavProfil(profil, n, v);
    // The fixed lowest and highest values are heights, so they are left out for a speed profile.
    const bool pevneMin = !v.Rychlost && n.MinY;
    const bool pevneMax = !v.Rychlost && n.MaxY;
    // First pass without a canvas: the profile is only computed, because its size must be known
    // before the picture can be created.
    profil.NastavPlatno(nullptr, nullptr, autoX, autoY, pevneMin, pevneMax, n.MrizkaX, n.MrizkaY, nullptr, f, f,
                        prubeh);
    profil.Spocitej(&trasa, x, y, n.HodnotaMinY, n.HodnotaMaxY);
    // The profile holds a fixed scale only up to its largest size and then
    // takes a coarser one: such a picture is refused, not silently changed.
    if ((!autoX && (std::abs(profil.KmNaPixel() - x) > 1e-12 * x || profil.Sirka() + m > MaxSirkaObrazku)) ||
        (!autoY && std::abs(profil.MNaPixel() - y) > 1e-12 * y))
        return {{}, TStavObrazku::PrilisVelky};

    // When the picture adapts to the profile, its size is the margin plus the computed profile and
    // may differ from the size asked for.
    const int w = v.Prizpusobit ? m + profil.Sirka() : sirka;
    const int h = v.Prizpusobit ? m + profil.Vyska() : vyska;
    QImage obrazek = novyObrazek(w, h);
    if (obrazek.isNull())
        return {{}, TStavObrazku::PrilisVelky};
    {
        QPainter p(&obrazek);
        TPlatno platno(p, TDruhPlatna::Obrazek);
        // The same options as in the first pass, now with the canvas; the axis and limit flags
        // have to agree with those the profile was computed for.
        profil.NastavPlatno(&platno, nullptr, autoX, autoY, pevneMin, pevneMax, n.MrizkaX, n.MrizkaY, nullptr, f, f,
                            prubeh);
        const TIkonyMistProfilu ikony(std::max(1, int(bl::roundHalfAway(16 * f))));
        profil.Vykresli(&ikony, w, h, 0, podil);
        // The profile outlives this block while the canvas does not, so the canvas is taken away
        // before it is destroyed.
        profil.NastavPlatno(nullptr, nullptr, autoX, autoY, pevneMin, pevneMax, n.MrizkaX, n.MrizkaY, nullptr, f, f,
                            nullptr);
    }
    return {std::move(obrazek), TStavObrazku::Hotovo};
}

}  // namespace

// Item 0 and any item outside the table return 0, which kresliProfil takes as a request to fit the
// axis.
double KmNaPixel(int polozka)
{
    return polozka > 0 && polozka < int(KmNaPixelPolozky.size()) ? KmNaPixelPolozky[size_t(polozka)] : 0;
}

double MNaPixel(int polozka)
{
    return polozka > 0 && polozka < int(MNaPixelPolozky.size()) ? MNaPixelPolozky[size_t(polozka)] : 0;
}

// Room for the axes in pixels, growing with the magnification: 40 at 1 and 60 at 1.5. It is
// subtracted from the asked size before computing and added back for the final one.
int OkrajProfilu(double zvetseni) { return int(bl::roundHalfAway(40 * zvetseni)); }

void NastavProfil(TProfil& profil, const TFNast& n, const TVolbyProfilu& v)
{
    // The arguments are told apart by position only. For a profile made from a track the user's
    // TypCesty and Krivka settings are overridden with false and true.
    profil.NastavVolby(n.CykloZnaceniProfil, n.PesiZnaceniProfil, n.Nazev, n.CyklisteVitaniProfil, n.TypMista,
                       v.ZeStopy ? false : n.TypCesty, v.ZeStopy ? true : n.Krivka, n.PodkladNazvuProfil,
                       &n.FontProfilu, false, false, v.AdresaWebu, true);
    // With the gradient switched off the second colour repeats the first, so the area comes out in
    // one colour.
    profil.NastavBarvy(n.Nebe, barva(n.BarvaNebe1), barva(n.BarevnyPrechodNebe ? n.BarvaNebe2 : n.BarvaNebe1), n.Zeme,
                       barva(n.BarvaZeme1), barva(n.BarevnyPrechodZeme ? n.BarvaZeme2 : n.BarvaZeme1),
                       barva(n.BarvaPodkladu), barva(n.BarvaMrizek), barva(n.BarvaOs), barva(n.BarvaKrivky),
                       barva(n.BarvaPodkladuNazvuProfil));
}

TObrazekTrasy ObrazekProfilu(const TTrasa* trasa, const TFNast& nast, int sirka, int vyska,
                             const TVolbyProfilu& volby, bl::ProgressSink* prubeh, int podil)
{
    if (jeMaly(sirka, vyska))
        return {{}, TStavObrazku::Maly};
    if (!trasa)
        return {{}, TStavObrazku::BezPodkladu};
    return kresliProfil(*trasa, nast, sirka, vyska, volby, prubeh, podil);
}

// Starts from the user's map settings and then fixes those that must not depend on them in a
// picture, such as edit mode, the region overview and the smoothing of lines.
TZobrazeniMapy ZobrazeniMapyObrazku(const TFNast& nast)
{
    TZobrazeniMapy z = ZobrazeniMapyZNastaveni(nast);
    z.PrehledOblasti = false;
    z.RezimUprav = false;
    z.ZobrazovatOznaceni = false;
    z.Media = false;
    z.AdresaWebu = true;
    z.Antialiasing = true;
    return z;
}

// Draws the map into one rectangle of an existing picture, which lets the combined picture leave
// room for the strip. Returns false with the picture untouched when the rectangle is too small or
// the picture, the region, or both route and track are lacking.
bool VykresliMapuDo(QImage& obrazek, int levy, int horni, int sirka, int vyska, TOblast* oblast, TStat* stat,
                    const TTrasa* trasa, const TFNast& nast, const TVolbyMapy& v, bl::ProgressSink* prubeh)
{
    if (jeMaly(sirka, vyska) || !oblast || (!trasa && !v.Stopa) || obrazek.isNull())
        return false;
    const double f = v.Zvetseni > 0 ? v.Zvetseni : 1;
    QPainter p(&obrazek);
    // Map objects may reach over the edge of the rectangle; the clip keeps them out of the rest of
    // the picture.
    p.setClipRect(levy, horni, sirka, vyska);
    TPlatno platno(p, TDruhPlatna::Obrazek);
    const TPiktogramy piktogramy(16);
    TMapa mapa;
    mapa.NastavZobrazeni(ZobrazeniMapyObrazku(nast));
    // The map takes the right and bottom edges, not a width and height, hence the sums.
    mapa.Inicializuj(oblast, stat, &platno, &piktogramy, levy, horni, levy + sirka, horni + vyska, v.Okraj, f,
                     nullptr, nullptr, nullptr, nullptr, nullptr, prubeh);
    // A track takes precedence when both a track and a route are given.
    if (v.Stopa)
        mapa.ZobrazStopu(v.Stopa);
    else
        mapa.ZobrazTrasu(trasa);
    // Set after the route or track has been placed in the view, so that a scale asked for
    // explicitly has the last word.
    if (v.Meritko > 0)
        mapa.NastavMeritko(v.Meritko);
    if (v.Stopa) {
        // VybranaStopa takes a pointer to a track that is not const, so the const is cast away for
        // the drawing and the field is cleared right after it.
        mapa.VybranaStopa = const_cast<TTrack*>(v.Stopa);
        mapa.Vykresli(nullptr, nullptr, false, rezimprekryvu::VybranaABody);
        mapa.VybranaStopa = nullptr;
    } else {
        mapa.Vykresli(trasa, nullptr, false, rezimprekryvu::Body);
    }
    return true;
}

TObrazekTrasy ObrazekMapy(TOblast* oblast, TStat* stat, const TTrasa* trasa, const TFNast& nast, int sirka,
                          int vyska, const TVolbyMapy& volby, bl::ProgressSink* prubeh)
{
    if (jeMaly(sirka, vyska))
        return {{}, TStavObrazku::Maly};
    if (!oblast || (!trasa && !volby.Stopa))
        return {{}, TStavObrazku::BezPodkladu};
    QImage obrazek = novyObrazek(sirka, vyska, volby.Zvetseni);
    if (obrazek.isNull())
        return {{}, TStavObrazku::PrilisVelky};
    // The result need not be tested, as every condition for false has been ruled out above.
    VykresliMapuDo(obrazek, 0, 0, sirka, vyska, oblast, stat, trasa, nast, volby, prubeh);
    return {std::move(obrazek), TStavObrazku::Hotovo};
}

// Puts the profile as a strip of thickness tloustka along one side and the map into the rest. For
// 800 x 600 with a strip of 150 on the left, the profile is computed as 600 x 150, turned to 150 x
// 600 and placed at x 0, and the map fills 650 x 600 from x 150.
TObrazekTrasy ObrazekMapyAProfilu(TOblast* oblast, TStat* stat, const TTrasa* trasa, const TFNast& nast,
                                  int sirka, int vyska, int tloustka, TPolohaProfilu poloha,
                                  const TVolbyMapy& mapa, const TVolbyProfilu& profil, bl::ProgressSink* prubeh)
{
    const bool vodorovne = poloha == TPolohaProfilu::Nahore || poloha == TPolohaProfilu::Dole;
    const bool svisle = poloha == TPolohaProfilu::Vlevo || poloha == TPolohaProfilu::Vpravo;
    // The map keeps at least one pixel beside the strip.
    if (sirka < 2 * MinRozmerObrazku || vyska < 2 * MinRozmerObrazku || tloustka < MinRozmerObrazku ||
        (!vodorovne && !svisle) || tloustka >= (vodorovne ? vyska : sirka))
        return {{}, TStavObrazku::Maly};
    // A track in mapa cannot stand in for the route here, because the strip is always computed
    // from the route.
    if (!trasa || !oblast)
        return {{}, TStavObrazku::BezPodkladu};

    // The strip is drawn at exactly its size, along the side it lies on.
    TVolbyProfilu vp = profil;
    vp.Prizpusobit = false;
    vp.AdresaWebu = false;
    // The strip comes first, so that a refused profile ends the call before the map is drawn. For
    // a strip on the left or right its length is the picture's height.
    const TObrazekTrasy pas = kresliProfil(*trasa, nast, vodorovne ? sirka : vyska, tloustka, vp, nullptr, 0);
    if (!pas.Hotovo())
        return {{}, pas.Stav};
    QImage obrazek = novyObrazek(sirka, vyska, mapa.Zvetseni);
    if (obrazek.isNull())
        return {{}, TStavObrazku::PrilisVelky};

    // Splits whatever is left of the caller's progress into two steps, one for the map and one for
    // the strip. The drawing calls get no progress of their own, so they do not move it as well.
    bl::ProgressStep krok(prubeh, prubeh ? prubeh->maximum() - prubeh->position() : 0, 2);
    QPoint misto;
    switch (poloha) {
    case TPolohaProfilu::Dole:
        VykresliMapuDo(obrazek, 0, 0, sirka, vyska - tloustka, oblast, stat, trasa, nast, mapa, nullptr);
        misto = {0, vyska - tloustka};
        break;
    case TPolohaProfilu::Nahore:
        VykresliMapuDo(obrazek, 0, tloustka, sirka, vyska - tloustka, oblast, stat, trasa, nast, mapa, nullptr);
        misto = {0, 0};
        break;
    case TPolohaProfilu::Vpravo:
        VykresliMapuDo(obrazek, 0, 0, sirka - tloustka, vyska, oblast, stat, trasa, nast, mapa, nullptr);
        misto = {sirka - tloustka, 0};
        break;
    default:
        VykresliMapuDo(obrazek, tloustka, 0, sirka - tloustka, vyska, oblast, stat, trasa, nast, mapa, nullptr);
        misto = {0, 0};
        break;
    }
    krok.step();
    QPainter p(&obrazek);
    p.setClipRect(QRect(misto, vodorovne ? QSize(sirka, tloustka) : QSize(tloustka, vyska)));
    if (vodorovne)
        p.drawImage(misto, pas.Obrazek);
    else  // a quarter turn clockwise: (c, r) goes to (tloustka - 1 - r, c)
        p.drawImage(misto, pas.Obrazek.transformed(QTransform().rotate(90)));
    // The painter has to let go of the picture before it is moved into the result.
    p.end();
    krok.finish();
    return {std::move(obrazek), TStavObrazku::Hotovo};
}

TObrazekTrasy ObrazekStatistiky(const TTabulka& statistika, int sirka, int vyskaRadku, const QFont& pismo,
                                std::uint32_t pozadi, std::uint32_t barvaPisma)
{
    // A table without rows would make a picture of zero height, so it is refused as too small.
    if (statistika.PocetRadku() == 0 || sirka < 1 || vyskaRadku < 1)
        return {{}, TStavObrazku::Maly};
    QImage obrazek = novyObrazek(sirka, vyskaRadku * statistika.PocetRadku());
    if (obrazek.isNull())
        return {{}, TStavObrazku::PrilisVelky};
    const TPiktogramy ikony(16, TSeznamPiktogramu::Statistika);
    std::vector<QImage> obrazky;
    for (int i = 0; i < ikony.Pocet(); ++i)
        obrazky.push_back(ikony.Obrazek(i));
    QPainter p(&obrazek);
    p.setPen(bl::toQColor(barvaPisma));
    VykresliTabulkuStatistiky(statistika, p, sirka, vyskaRadku, pismo, pozadi, obrazky);
    return {std::move(obrazek), TStavObrazku::Hotovo};
}

// Encodes the picture in memory and only then hands the finished bytes to the file, so a failed
// encoding leaves an existing file as it was. The format follows the jpeg flag and not the suffix
// in cesta.
bool UlozObrazek(const std::string& cesta, const QImage& obrazek, bool jpeg, int kvalita, bool prepsat,
                 std::string* chyba)
{
    const QString soubor = QString::fromStdString(cesta);
    // An existing file that may not be overwritten counts as success, so true does not prove that
    // this picture was written.
    if (!prepsat && QFileInfo::exists(soubor))
        return true;
    QByteArray bajty;
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter zapis(&buffer, jpeg ? "jpeg" : "bmp");
    if (jpeg)
        zapis.setQuality(std::clamp(kvalita, 1, 100));
    if (obrazek.isNull() || !zapis.write(obrazek)) {
        if (chyba)
            *chyba = zapis.errorString().toStdString();
        return false;
    }
    return bl::saveFile(soubor, std::string_view(bajty.constData(), size_t(bajty.size())), {}, chyba);
}
