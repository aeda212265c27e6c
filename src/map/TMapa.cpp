// The view itself: binding, the extent, the transforms between degrees and
// pixels, fitting, zooming, scrolling and the marker.
#include "map/TMapa.h"

#include <algorithm>
#include <cmath>

#include "map/KresbaMapy.h"
#include "map/OvladaceMapy.h"
#include "map/RozvrhMapy.h"
#include "map/ZobrazeniMapy.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/MrizkaOblasti.h"
#include "model/Geometrie.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaUzly.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"

namespace {

// Upper limit of the horizontal scale in pixels per degree of longitude. The fits multiply it by
// the display factor, and the vertical limit follows from it through PomerOs.
constexpr double MaxBoduNaStupen = 200000;
// Vertical scale divided by horizontal scale. A degree of latitude is drawn 1.5 times as long as a
// degree of longitude, which is true to shape where the cosine of the latitude is 2/3, at about 48
// degrees.
constexpr double PomerOs = 1.5;
// Pixels per centimetre at 96 pixels per inch.
constexpr double BoduNaCm = 37.79527559055118;

// A bounding box that grows from nothing.
struct TObdelnik {
    double zapad = 0, vychod = 0, sever = 0, jih = 0;
    bool prazdny = true;
    void Pridej(double x, double y)
    {
        // The first point sets all four sides. Comparing it with the zero defaults instead would
        // stretch the box to longitude 0 and latitude 0.
        if (prazdny) {
            zapad = vychod = x;
            sever = jih = y;
            prazdny = false;
            return;
        }
        zapad = std::min(zapad, x);
        vychod = std::max(vychod, x);
        jih = std::min(jih, y);
        sever = std::max(sever, y);
    }
};

}  // namespace

TMapa::TMapa() : Pravitko(std::make_unique<TBody>()), texty_(std::make_unique<TTextyMapy>()) {}

// Defined here because the header only forward-declares types held by unique_ptr, and destroying
// them needs their full definitions.
TMapa::~TMapa() = default;

void TMapa::Inicializuj(TOblast* oblast, TStat* stat, TPlatno* platno, const TPiktogramy* piktogramy, int levy,
                        int horni, int pravy, int dolni, int okraj, double faktorZobrazeni,
                        TPosuvnikMapy* vodorovny, TPosuvnikMapy* svisly, TVolbaMeritka* volbaMeritka,
                        TSeznamPruchozichMist* pruchoziMista, TPuntikMapy* puntik, bl::ProgressSink* prubeh)
{
    // Must run before Oblast is overwritten. The grid belongs to one region, so binding the same
    // region again keeps it while another region drops it.
    if (oblast != Oblast)
        index_.reset();
    Oblast = oblast;
    Stat = stat;
    Platno = platno;
    Piktogramy = piktogramy;
    VystupLevy = levy;
    VystupHorni = horni;
    VystupPravy = pravy;
    VystupDolni = dolni;
    Okraj = okraj;
    // Zero, a negative number, infinity or NaN becomes 1; the comparison with 0 is already false
    // for NaN.
    FaktorZobrazeni = faktorZobrazeni > 0 && std::isfinite(faktorZobrazeni) ? faktorZobrazeni : 1;
    PosuvnikVodorovny = vodorovny;
    PosuvnikSvisly = svisly;
    VolbaMeritka = volbaMeritka;
    PruchoziMista = pruchoziMista;
    Puntik = puntik;
    Prubeh = prubeh;

    NactiRozsah();

    // The label mode falls as the number of places of importance 1 grows: 40 give mode 2, 41 to
    // 200 give mode 1, and 201 give mode 0. Without a region the count is 0 and the mode is 2.
    int hlavnich = 0;
    if (Oblast)
        for (const TUzel* u : Oblast->Uzly)
            hlavnich += u->Dulezitost == 1;
    RezimPopisu = hlavnich <= 40 ? 2 : hlavnich <= 200 ? 1 : 0;

    // JeTiskarna looks at Platno, so the canvas has to be bound before the background is chosen.
    BarvaPozadi = JeTiskarna() ? 0xFFFFFF : 14348271;
    SestavSvy();
}

// Only copies values; nothing is rebuilt or drawn here. Pismo is a borrowed pointer, so the font
// settings must outlive their use by the view.
void TMapa::NastavZobrazeni(const TZobrazeniMapy& z)
{
    PesiZnaceni = z.PesiZnaceni;
    CykloZnaceni = z.CykloZnaceni;
    PrehledOblasti = z.PrehledOblasti;
    ZobrazitMeritko = z.ZobrazitMeritko;
    CyklisteVitani = z.CyklisteVitani;
    TuristickeZnamky = z.TuristickeZnamky;
    Pismo = z.Pismo;
    PodkladNazvu = z.PodkladNazvu;
    CislaTras = z.CislaTras;
    BarvaPodkladuNazvu = z.BarvaPodkladuNazvu;
    BarvaMista = z.BarvaMista;
    BarvaTrasy = z.BarvaTrasy;
    SirkaTrasy = z.SirkaTrasy;
    BarvaStopy = z.BarvaStopy;
    SirkaStopy = z.SirkaStopy;
    BarvaBodu = z.BarvaBodu;
    SirkaBodu = z.SirkaBodu;
    RezimUprav = z.RezimUprav;
    ZobrazovatOznaceni = z.ZobrazovatOznaceni;
    StartTrasy = z.StartTrasy;
    StartStopy = z.StartStopy;
    StoupaniCest = z.StoupaniCest;
    Media = z.Media;
    AdresaWebu = z.AdresaWebu;
    HustotaCest = z.HustotaCest;
    Antialiasing = z.Antialiasing;
}

void TMapa::NactiRozsah()
{
    if (!Oblast)
        return;
    // The region's bounds are worked out even when the catalogue's box is used, because OmezVyrez
    // and JeVOblasti read them from the region itself.
    Oblast->SpoctiHranice();
    // A catalogue that has no region yet has an empty box: the region's own
    // bounds serve then.
    if (Stat && Stat->Zapad <= Stat->Vychod && Stat->Jih <= Stat->Sever) {
        Sever = Stat->Sever;
        Jih = Stat->Jih;
        Vychod = Stat->Vychod;
        Zapad = Stat->Zapad;
    } else {
        Sever = Oblast->Sever;
        Jih = Oblast->Jih;
        Vychod = Oblast->Vychod;
        Zapad = Oblast->Zapad;
    }
}

bool TMapa::MaPlochu() const
{
    // Strictly larger: with a margin of 10 the output needs at least 21 pixels each way, so a fit
    // with margins has at least one pixel left to work with.
    return VystupPravy - VystupLevy > 2 * Okraj && VystupDolni - VystupHorni > 2 * Okraj;
}

bool TMapa::JeTiskarna() const
{
    return Platno && Platno->Druh() == TDruhPlatna::Tiskarna;
}

// --- transforms ---------------------------------------------------------------

void TMapa::SouradniceNaBod(double delka, double sirka, int& x, int& y) const
{
    x = Trunc(ObrazX(delka));
    y = Trunc(ObrazY(sirka));
}

// Splits the pixel position of the view's corner into a whole part and a fraction. With LevaDelka
// 14.5, 1000.5 pixels per degree and VystupLevy 0, a is 14507.25, so celaX is 14507 and zlomekX
// 0.25. Longitude 14.6 then lands at 14607.3 - 0.25 - 14507 = 100.05.
void TMapa::Ukotvi() const
{
    TUkotveni& u = ukotveni_;
    u.levo = LevaDelka;
    u.nahore = HorniSirka;
    u.px = BoduNaStupenX;
    u.py = BoduNaStupenY;
    u.l = VystupLevy;
    u.t = VystupHorni;
    u.platne = true;
    const double a = LevaDelka * BoduNaStupenX - VystupLevy;
    const double b = HorniSirka * BoduNaStupenY + VystupHorni;
    // A value that is not finite gets a whole part of 0, as taking the floor of infinity and
    // subtracting it would give NaN.
    u.celaX = std::isfinite(a) ? std::floor(a) : 0;
    u.celaY = std::isfinite(b) ? std::floor(b) : 0;
    u.zlomekX = a - u.celaX;
    u.zlomekY = b - u.celaY;
}

void TMapa::PosunUkotveni(int dx, int dy)
{
    TUkotveni& u = ukotveni_;
    // Brings the anchor up to date first, in case a host changed the view fields since it was
    // made.
    Ukotveni();
    // The signs differ because x subtracts celaX while y adds celaY; both changes move the map by
    // (dx, dy) on the screen.
    u.celaX -= dx;
    u.celaY += dy;
    // The view field and the anchor's copy get the identical value. If they differed, Ukotveni
    // would make the anchor anew and the kept fraction would be lost.
    LevaDelka = u.levo = (u.celaX + u.zlomekX + VystupLevy) / BoduNaStupenX;
    HorniSirka = u.nahore = (u.celaY + u.zlomekY - VystupHorni) / BoduNaStupenY;
}

// The inverse of ObrazX and ObrazY, taken straight from the view fields without the anchor. Screen
// y grows downwards and latitude upwards, hence the swapped difference. Both scales must be
// nonzero.
void TMapa::BodNaSouradnice(int x, int y, double& delka, double& sirka) const
{
    delka = (x - VystupLevy) / BoduNaStupenX + LevaDelka;
    sirka = (VystupHorni - y) / BoduNaStupenY + HorniSirka;
}

// --- fitting ------------------------------------------------------------------

void TMapa::PrizpusobVyrez(double vychod, double sever, double zapad, double jih, bool sOkrajem)
{
    const double mez = MaxBoduNaStupen * FaktorZobrazeni;
    // A single point has no size to divide by, so it gets the largest scale.
    if (vychod == zapad && sever == jih) {
        BoduNaStupenX = mez;
        BoduNaStupenY = PomerOs * mez;
        return;
    }
    double w = VystupPravy - VystupLevy;
    double h = VystupDolni - VystupHorni;
    if (sOkrajem) {
        w -= 2 * Okraj;
        h -= 2 * Okraj;
    }
    // No room to fit into: the scales stay as they are.
    if (w <= 0 || h <= 0)
        return;
    // Picks the axis that limits the fit. For 780 by 580 pixels and a box of 2 by 1 degrees, 1.345
    // exceeds 1.333, so the height decides: 580 pixels per degree vertically, 386.7 horizontally,
    // and the box takes 773 of the 780 pixels. A box without height is caught before the division;
    // one without width compares against 0 and goes to the height branch.
    if (sever == jih || w / h <= (vychod - zapad) / ((sever - jih) * PomerOs)) {
        BoduNaStupenX = w / (vychod - zapad);
        BoduNaStupenY = PomerOs * BoduNaStupenX;
    } else {
        BoduNaStupenY = h / (sever - jih);
        BoduNaStupenX = BoduNaStupenY / PomerOs;
    }
    if (BoduNaStupenX >= mez) {
        BoduNaStupenX = mez;
        BoduNaStupenY = PomerOs * mez;
    }
}

// Places the corner of the view for a scale already set, centring the given box. The lower-case
// arguments are that box; the capitalised fields are the extent the view is kept to.
void TMapa::OmezVyrez(double vychod, double sever, double zapad, double jih)
{
    const double w = VystupPravy - VystupLevy;
    const double h = VystupDolni - VystupHorni;
    const double px = BoduNaStupenX, py = BoduNaStupenY;
    // Width and height of the view in degrees at the present scale.
    const double W = w / px, H = h / py;
    const double m = Okraj;

    // When the whole extent fits across, the extent is centred and the box is ignored. For an
    // extent from 12 to 19 and a view 10 degrees wide, the left edge is 12 - 1.5 = 10.5 and the
    // right one 20.5.
    if ((Vychod - Zapad) * px <= w) {
        LevaDelka = Zapad - (W - (Vychod - Zapad)) / 2;
    } else {
        LevaDelka = zapad - (W - (vychod - zapad)) / 2;
        // The view may pass the extent by the margin at most, the margin being turned from pixels
        // into degrees.
        if (LevaDelka < Zapad - m / px)
            LevaDelka = Zapad - m / px;
        else if (LevaDelka > Vychod - W + m / px)
            LevaDelka = Vychod - W + m / px;
    }
    if ((Sever - Jih) * py <= h) {
        HorniSirka = Sever + (H - (Sever - Jih)) / 2;
    } else {
        HorniSirka = sever + (H - (sever - jih)) / 2;
        if (HorniSirka > Sever + m / py)
            HorniSirka = Sever + m / py;
        else if (HorniSirka < Jih + H - m / py)
            HorniSirka = Jih + H - m / py;
    }

    if (!Oblast)
        return;
    const THlavickaOblasti& o = *Oblast;
    if (vychod >= o.Vychod && zapad <= o.Zapad && jih >= o.Jih && sever <= o.Sever) {
        // A view that overhangs the region on one side only is slid until the edges meet. For a
        // region from 12 to 19 and a view from 11 to 16, the left edge becomes 12. Overhanging on
        // both sides or on neither, it stays.
        const bool zapadPres = LevaDelka < o.Zapad;
        const bool vychodPres = LevaDelka + W > o.Vychod;
        if (zapadPres && !vychodPres)
            LevaDelka = o.Zapad;
        else if (vychodPres && !zapadPres)
            LevaDelka = o.Vychod - W;
        const bool jihPres = HorniSirka - H < o.Jih;
        const bool severPres = HorniSirka > o.Sever;
        if (jihPres && !severPres)
            HorniSirka = o.Jih + H;
        else if (severPres && !jihPres)
            HorniSirka = o.Sever;
    }
}

namespace {

// Shared end of the fits. The scale comes first because OmezVyrez divides by it, and the scroll
// bars last because they mirror the result. The box must hold a point: an empty one reads as the
// single point (0, 0).
template <class Mapa>
void Zobraz(Mapa& mapa, const TObdelnik& o)
{
    if (!mapa.MaPlochu())
        return;
    mapa.PrizpusobVyrez(o.vychod, o.sever, o.zapad, o.jih, true);
    mapa.OmezVyrez(o.vychod, o.sever, o.zapad, o.jih);
    mapa.NastavPosuvniky();
}

}  // namespace

void TMapa::ZobrazCelouOblast()
{
    if (!Oblast)
        return;
    TObdelnik o;
    o.Pridej(Oblast->Zapad, Oblast->Sever);
    o.Pridej(Oblast->Vychod, Oblast->Jih);
    Zobraz(*this, o);
}

// Zooms to a rectangle given in pixels, its corners in either order. No margin is left, and the
// box's north-west corner becomes the corner of the view without passing through OmezVyrez.
void TMapa::ZobrazObdelnik(int x1, int y1, int x2, int y2)
{
    if (!MaPlochu())
        return;
    double d1, s1, d2, s2;
    // Both corners are converted before the fit, since it changes the scale the conversion uses.
    BodNaSouradnice(x1, y1, d1, s1);
    BodNaSouradnice(x2, y2, d2, s2);
    TObdelnik o;
    o.Pridej(d1, s1);
    o.Pridej(d2, s2);
    PrizpusobVyrez(o.vychod, o.sever, o.zapad, o.jih, false);
    LevaDelka = o.zapad;
    HorniSirka = o.sever;
    NastavPosuvniky();
}

// Fits a box 0.02 degrees on a side around the point, so the resulting scale depends on the
// output. At 800 by 600 with a margin of 10 the height decides: 580 / 0.02 = 29000 pixels per
// degree vertically.
void TMapa::VycentrujNaBod(const TBod& bod)
{
    TObdelnik o;
    o.Pridej(bod.X - 0.01, bod.Y - 0.01);
    o.Pridej(bod.X + 0.01, bod.Y + 0.01);
    Zobraz(*this, o);
}

// A route with fewer than two places leaves the view as it is, whereas ZobrazEntitu, ZobrazHranu
// and ZobrazStopu fall back to the whole region.
void TMapa::ZobrazTrasu(const TTrasa* trasa)
{
    if (!trasa || trasa->PocetUzlu() < 2)
        return;
    TObdelnik o;
    for (const TUzel* u : *trasa->Uzly)
        if (u)
            o.Pridej(u->X, u->Y);
    // Shape points count too, as a path may bend outside the box of its end places.
    for (const THrana* h : *trasa->Hrany)
        if (h && h->BodyTvaru)
            for (int i = 0; i < h->BodyTvaru->Pocet(); ++i)
                o.Pridej(h->BodyTvaru->Bod(i)->X, h->BodyTvaru->Bod(i)->Y);
    if (!o.prazdny)
        Zobraz(*this, o);
}

void TMapa::ZobrazEntitu(const TEntita* entita)
{
    if (!entita || !entita->BodyTvaru || entita->BodyTvaru->Pocet() < 2) {
        ZobrazCelouOblast();
        return;
    }
    TObdelnik o;
    for (int i = 0; i < entita->BodyTvaru->Pocet(); ++i)
        o.Pridej(entita->BodyTvaru->Bod(i)->X, entita->BodyTvaru->Bod(i)->Y);
    Zobraz(*this, o);
}

void TMapa::ZobrazHranu(const THrana* hrana)
{
    if (!hrana) {
        ZobrazCelouOblast();
        return;
    }
    TObdelnik o;
    // Either end may be null; the box is then made from the other end and the shape.
    for (const TUzel* u : {hrana->Uzel1, hrana->Uzel2})
        if (u)
            o.Pridej(u->X, u->Y);
    if (hrana->BodyTvaru)
        for (int i = 0; i < hrana->BodyTvaru->Pocet(); ++i)
            o.Pridej(hrana->BodyTvaru->Bod(i)->X, hrana->BodyTvaru->Bod(i)->Y);
    if (o.prazdny)
        ZobrazCelouOblast();
    else
        Zobraz(*this, o);
}

void TMapa::ZobrazStopu(const TTrack* stopa)
{
    if (!stopa || stopa->PocetBodu() < 2) {
        ZobrazCelouOblast();
        return;
    }
    TObdelnik o;
    for (int i = 0; i < stopa->PocetBodu(); ++i) {
        const TBod b = stopa->BodStopy(i);
        o.Pridej(b.X, b.Y);
    }
    Zobraz(*this, o);
}

void TMapa::ZobrazUzel(const TUzel* uzel)
{
    if (!uzel)
        return;
    // Each far end mirrored through the place as well: the box is centred
    // on the place, which stands in the middle of the view.
    TObdelnik o;
    o.Pridej(uzel->X, uzel->Y);
    // Paths of a place are numbered from 1. A place without any leaves a box of one point, which
    // is shown at the largest scale.
    for (int i = 1; i <= uzel->PocetHran(); ++i) {
        const THrana* h = uzel->Hrana(i);
        if (!h)
            continue;
        const TUzel* jiny = h->Uzel1 == uzel ? h->Uzel2 : h->Uzel1;
        if (jiny) {
            o.Pridej(jiny->X, jiny->Y);
            o.Pridej(2 * uzel->X - jiny->X, 2 * uzel->Y - jiny->Y);
        }
    }
    Zobraz(*this, o);
}

// --- scale and zoom -----------------------------------------------------------

void TMapa::NastavMeritko(double jmenovatel)
{
    // Kilometres on the ground for one centimetre of the map: 1:25000 gives 0.25. As a degree of
    // longitude shrinks towards the poles, the scale holds for the latitude of the view's top
    // edge.
    const double km = jmenovatel / 100000;
    const double stupne = KmNaStupneDelky(km, HorniSirka);
    // Written as a negation so that NaN is refused as well; the view is then left untouched.
    if (!(stupne > 0) || !std::isfinite(stupne))
        return;
    const double px = BoduNaCm / stupne, py = PomerOs * px;
    const double R = VystupPravy, B = VystupDolni;
    // Keeps the middle in place by moving the corner half of the change in visible size. Going
    // from 400 to 800 pixels per degree with R = 800, the width shrinks from 2 degrees to 1 and
    // the left edge moves east by 0.5.
    const double levo = LevaDelka - (R / px - R / BoduNaStupenX) / 2;
    const double nahore = HorniSirka + (B / py - B / BoduNaStupenY) / 2;
    // The old scale is needed for levo and nahore above, and the new one must be stored before
    // OmezVyrez reads it.
    BoduNaStupenX = px;
    BoduNaStupenY = py;
    OmezVyrez(levo + R / px, nahore, levo, nahore - B / py);
    NastavPosuvniky();
}

void TMapa::Priblizit(int x, int y)
{
    if (BoduNaStupenX >= MaxBoduNaStupen)
        return;
    const double px = 1.2 * BoduNaStupenX, py = 1.2 * BoduNaStupenY;
    const double R = VystupPravy, B = VystupDolni;
    if (x >= 0 && x <= R && y >= 0 && y <= B) {
        // The place under the pointer stays there. At x = 300, going from 100 to 120 pixels per
        // degree, its distance from the left edge falls from 3 degrees to 2.5, so the edge moves
        // east by 0.5.
        LevaDelka += x / BoduNaStupenX - x / px;
        HorniSirka -= y / BoduNaStupenY - y / py;
    } else {
        LevaDelka += (R / BoduNaStupenX - R / px) / 2;
        HorniSirka -= (B / BoduNaStupenY - B / py) / 2;
    }
    BoduNaStupenX = px;
    BoduNaStupenY = py;
    NastavPosuvniky();
}

void TMapa::Oddalit(int x, int y)
{
    const double R = VystupPravy, B = VystupDolni;
    // Once the extent fits in both directions, zooming out further is refused.
    if (R / BoduNaStupenX >= Vychod - Zapad && B / BoduNaStupenY >= Sever - Jih)
        return;
    const double px = BoduNaStupenX / 1.2, py = BoduNaStupenY / 1.2;
    double levo = LevaDelka, nahore = HorniSirka;
    if (x >= 0 && x <= R && y >= 0 && y <= B) {
        levo += x / BoduNaStupenX - x / px;
        nahore -= y / BoduNaStupenY - y / py;
    } else {
        levo += (R / BoduNaStupenX - R / px) / 2;
        nahore -= (B / BoduNaStupenY - B / py) / 2;
    }
    BoduNaStupenX = px;
    BoduNaStupenY = py;
    // A wider view can run past the extent, so it is limited again, with the zoomed view itself as
    // the box.
    OmezVyrez(levo + R / px, nahore, levo, nahore - B / py);
    NastavPosuvniky();
}

// --- scroll bars ------------------------------------------------------------

void TMapa::NastavPosuvniky()
{
    if (!PosuvnikVodorovny || !PosuvnikSvisly)
        return;
    const int R = VystupPravy, B = VystupDolni, m = Okraj;
    // The bar counts the left edge of the view in pixels from longitude 0. For an extent from 12
    // to 19 at 200 pixels per degree, R = 800 and a margin of 10, it runs from 2390 to 3010. If
    // the range is empty, the extent with its margins fits and the bar is disabled.
    const int hMax = Trunc(Vychod * BoduNaStupenX) - (R - m);
    const int hMin = Trunc(Zapad * BoduNaStupenX) - m;
    if (hMax > hMin) {
        PosuvnikVodorovny->NastavRozsah(hMin, hMax);
        PosuvnikVodorovny->NastavPozici(Trunc(LevaDelka * BoduNaStupenX));
        PosuvnikVodorovny->Povol(true);
    } else {
        PosuvnikVodorovny->Povol(false);
    }
    const int vMax = Trunc(Sever * BoduNaStupenY) + m;
    const int vMin = Trunc(Jih * BoduNaStupenY) + (B - m);
    if (vMax > vMin) {
        PosuvnikSvisly->NastavRozsah(vMin, vMax);
        // The bar grows downwards and latitude upwards, so the position is mirrored within the
        // range. From 15140 to 15310, a top edge at 15300 gives 15150, ten pixels below the top
        // end.
        PosuvnikSvisly->NastavPozici(vMin + vMax - Trunc(HorniSirka * BoduNaStupenY));
        PosuvnikSvisly->Povol(true);
    } else {
        PosuvnikSvisly->Povol(false);
    }
}

// The reverse of NastavPosuvniky, including the mirrored vertical axis. An axis whose bar is
// disabled keeps its position. Bar positions are whole pixels, so a round trip can shift the view
// by a fraction of one.
void TMapa::PosunPodlePosuvniku()
{
    if (PosuvnikVodorovny && PosuvnikVodorovny->Povoleny())
        LevaDelka = PosuvnikVodorovny->Pozice() / BoduNaStupenX;
    if (PosuvnikSvisly && PosuvnikSvisly->Povoleny())
        HorniSirka = double(PosuvnikSvisly->Min() + PosuvnikSvisly->Max() - PosuvnikSvisly->Pozice()) / BoduNaStupenY;
}

namespace {

// Brings (delka, sirka) into the middle of the view along every axis whose
// bar is enabled.
void PosunNaBod(TMapa& m, double delka, double sirka)
{
    const double R = m.VystupPravy, B = m.VystupDolni;
    if (m.PosuvnikVodorovny && m.PosuvnikVodorovny->Povoleny()) {
        m.LevaDelka = delka - R / m.BoduNaStupenX / 2;
        m.LevaDelka = std::max(m.LevaDelka, m.Zapad - m.Okraj / m.BoduNaStupenX);
    }
    if (m.PosuvnikSvisly && m.PosuvnikSvisly->Povoleny()) {
        m.HorniSirka = sirka + B / m.BoduNaStupenY / 2;
        m.HorniSirka = std::min(m.HorniSirka, m.Sever + m.Okraj / m.BoduNaStupenY);
    }
    m.NastavPosuvniky();
}

}  // namespace

void TMapa::PosunNaUzel(const TUzel* uzel)
{
    // A place that is already shown does not move the view.
    if (!uzel || JeUzelZobrazen(uzel))
        return;
    PosunNaBod(*this, uzel->X, uzel->Y);
}

void TMapa::PosunNaHranu(const THrana* hrana)
{
    if (!hrana || !hrana->Uzel1 || !hrana->Uzel2)
        return;
    // HranyMapy holds what was recorded for the screen, so one recorded piece of the path is
    // enough to leave the view alone.
    for (const THranaMapy& z : HranyMapy)
        if (z.Hrana == hrana)
            return;
    const double d1 = hrana->Uzel1->X, s1 = hrana->Uzel1->Y;
    const double d2 = hrana->Uzel2->X, s2 = hrana->Uzel2->Y;
    PosunNaBod(*this, d1 + std::fabs(d1 - d2), s1 + std::fabs(s1 - s2));
}

// --- marker and questions -----------------------------------------------------

TBod TMapa::NastavZnacku(int x, int y)
{
    // Only the position in degrees is set; ZnackaX and ZnackaY keep their old values until
    // PrepoctiZnacku runs.
    BodNaSouradnice(x, y, Znacka.X, Znacka.Y);
    return Znacka;
}

// Has to be called after the marker or the view changes, because JeNaZnacce tests against these
// stored pixels.
void TMapa::PrepoctiZnacku()
{
    SouradniceNaBod(Znacka.X, Znacka.Y, ZnackaX, ZnackaY);
}

bool TMapa::JeNaZnacce(int x, int y) const
{
    // Both bounds are exclusive: the marker answers within 4 pixels each way, a square of 9 by 9.
    return ZnackaX - 5 < x && x < ZnackaX + 5 && ZnackaY - 5 < y && y < ZnackaY + 5;
}

bool TMapa::JeVOblasti(int x, int y) const
{
    if (!Oblast)
        return false;
    int x1, y1, x2, y2;
    // The north-west corner gives the smaller x and y, as y grows downwards. Pixels on the border
    // itself count as outside.
    SouradniceNaBod(Oblast->Zapad, Oblast->Sever, x1, y1);
    SouradniceNaBod(Oblast->Vychod, Oblast->Jih, x2, y2);
    return x1 < x && x < x2 && y1 < y && y < y2;
}

// Measures between the two positions in degrees, not between the pixels, so the differing scales
// of the axes do not distort it.
double TMapa::VzdalenostNaMape(int x1, int y1, int x2, int y2) const
{
    double d1, s1, d2, s2;
    BodNaSouradnice(x1, y1, d1, s1);
    BodNaSouradnice(x2, y2, d2, s2);
    return Vzdalenost(d1, s1, d2, s2);
}
