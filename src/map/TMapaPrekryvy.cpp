// Overlays of the view: the other regions with the world outline, the scale
// bar and the seam chains of the edit mode.
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "map/KresbaMapy.h"
#include "map/TMapa.h"
#include "map/TMeritkoMapy.h"
#include "model/Geometrie.h"
#include "model/TEntita.h"
#include "model/TPlatno.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "model/TextPlatna.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"

namespace {

constexpr uint32_t BarvaOblasti = 32896;
constexpr uint32_t BarvaObrysu = 8421504;

// Far-off corners are held near the picture, so the painter never meets
// coordinates at the ends of the int range; what is visible stays the same.
QRect ObdelnikVOkne(int x1, int y1, int x2, int y2, int sirka, int vyska)
{
    const auto drz = [](int v, int mez) { return std::clamp(v, -10000, mez + 10000); };
    x1 = drz(x1, sirka);
    x2 = drz(x2, sirka);
    y1 = drz(y1, vyska);
    y2 = drz(y2, vyska);
    // Without the right and bottom edge, as the Windows canvas frames.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

}  // namespace

TMeritkoMapy SpoctiMeritkoMapy(double horniSirka, double boduNaStupenX, int sirka200km)
{
    TMeritkoMapy m;
    const double A = horniSirka * 2 * Pi / 360;
    const double B = sirka200km / boduNaStupenX * 2 * Pi / 360;
    m.Km = KrokMeritka(std::cos(A) * 6378 * B);
    m.Delka = Trunc(m.Km / (std::cos(A) * 6378) * boduNaStupenX * 360 / (2 * Pi));
    m.Popis = m.Km >= 1 ? bl::formatFloat(m.Km) + " km" : bl::formatFloat(m.Km * 1000) + " m";
    return m;
}

void TMapa::VykresliPrehledOblasti()
{
    if (!Stat || !Oblast)
        return;
    QPainter& p = Platno->Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(bl::toQColor(BarvaOblasti), 1));
    p.setBrush(QBrush(bl::toQColor(BarvaOblasti), Qt::DiagCrossPattern));
    for (THlavickaOblasti* h : Stat->VsechnyOblasti) {
        if (h->ID == 0)
            continue;
        int x1, y1, x2, y2;
        BodKresby(h->Zapad, h->Sever, x1, y1);
        BodKresby(h->Vychod, h->Jih, x2, y2);
        if (!UsekZasahujeDoOkna(x1, y1, x2, y2, 0, 0, VystupPravy, VystupDolni))
            continue;
        OblastiMapy.push_back({y1, y2, x1, x2, h});
        p.drawRect(ObdelnikVOkne(x1, y1, x2, y2, VystupPravy, VystupDolni));
    }
    p.restore();

    VykresliObrysSveta();

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(bl::toQColor(BarvaOblasti), 1));
    p.setBrush(bl::toQColor(BarvaPozadi));
    int x1, y1, x2, y2;
    BodKresby(Oblast->Zapad, Oblast->Sever, x1, y1);
    BodKresby(Oblast->Vychod, Oblast->Jih, x2, y2);
    p.drawRect(ObdelnikVOkne(x1, y1, x2, y2, VystupPravy, VystupDolni));
    p.restore();
}

void TMapa::VykresliObrysSveta()
{
    if (!Stat || Stat->Obrys.Pocet() < 2)
        return;
    const double w = JeTiskarna() ? BoduNaStupenX / 10000 : BoduNaStupenX / 2000;
    const double z = FaktorZobrazeni;
    const TBody& obrys = Stat->Obrys;
    const int n = obrys.Pocet();
    const int sirka = Trunc(3 * z), perioda = Trunc(20 * z);
    // The outline in runs of points with their boxes (degrees), made once
    // per outline: a view walks only the runs that reach it.
    constexpr int Behu = 64;
    if (behyObrysu_.obrys != &obrys || behyObrysu_.pocet != n) {
        behyObrysu_ = {};
        behyObrysu_.obrys = &obrys;
        behyObrysu_.pocet = n;
        for (int od = 0; od + 1 < n; od += Behu) {
            const int po = std::min(od + Behu, n - 1);
            TBehObrysu b{obrys.Bod(od)->X, obrys.Bod(od)->Y, obrys.Bod(od)->X, obrys.Bod(od)->Y, od, po};
            for (int i = od + 1; i <= po; ++i) {
                b.zapad = std::min(b.zapad, obrys.Bod(i)->X);
                b.vychod = std::max(b.vychod, obrys.Bod(i)->X);
                b.jih = std::min(b.jih, obrys.Bod(i)->Y);
                b.sever = std::max(b.sever, obrys.Bod(i)->Y);
            }
            behyObrysu_.behy.push_back(b);
        }
    }
    // The dash pattern runs from the outline's first point, so it stays
    // with the map however the view moves: its phase at the start of each
    // run, worked out once per scale (a move by whole pixels keeps the
    // pieces' lengths).
    const bool carkovana = w > 2;
    if (carkovana && (behyObrysu_.px != BoduNaStupenX || behyObrysu_.py != BoduNaStupenY ||
                      behyObrysu_.z != z || behyObrysu_.tisk != JeTiskarna() || behyObrysu_.faze.empty())) {
        behyObrysu_.px = BoduNaStupenX;
        behyObrysu_.py = BoduNaStupenY;
        behyObrysu_.z = z;
        behyObrysu_.tisk = JeTiskarna();
        behyObrysu_.faze.clear();
        int faze = 0, xa, ya;
        BodKresby(obrys.Bod(0)->X, obrys.Bod(0)->Y, xa, ya);
        for (int i = 1; i < n; ++i) {
            if ((i - 1) % Behu == 0)
                behyObrysu_.faze.push_back(faze);
            int xb, yb;
            BodKresby(obrys.Bod(i)->X, obrys.Bod(i)->Y, xb, yb);
            faze = FazePoUsecce(xa, ya, xb, yb, StylCarkaTecka, sirka, perioda, faze, Antialiasing);
            xa = xb;
            ya = yb;
        }
    }
    TEntita hranice;
    hranice.TypObjektu = typentity::Linie;
    hranice.Druh = 0;
    QPainter& p = Platno->Painter();
    p.save();
    // The view with the reach of the line and a few pixels' rounding, in
    // degrees.
    const double mx = 48 / BoduNaStupenX, my = 48 / BoduNaStupenY;
    const double zapad = LevaDelka - mx, vychod = LevaDelka + VystupPravy / BoduNaStupenX + mx;
    const double sever = HorniSirka + my, jih = HorniSirka - VystupDolni / BoduNaStupenY - my;
    for (size_t k = 0; k < behyObrysu_.behy.size(); ++k) {
        const TBehObrysu& b = behyObrysu_.behy[k];
        if (b.vychod < zapad || b.zapad > vychod || b.sever < jih || b.jih > sever)
            continue;
        int faze = carkovana ? behyObrysu_.faze[k] : 0;
        int xa, ya;
        BodKresby(obrys.Bod(b.od)->X, obrys.Bod(b.od)->Y, xa, ya);
        for (int i = b.od + 1; i <= b.po; ++i) {
            int xb, yb;
            BodKresby(obrys.Bod(i)->X, obrys.Bod(i)->Y, xb, yb);
            if (UsekZasahujeDoOkna(xa, ya, xb, yb, 0, 0, VystupPravy, VystupDolni) && VOkne(xa, ya, xb, yb, 40)) {
                hranice.NastavStyl(*Platno, BarvaPozadi, w, z);
                Platno->PresunNa(xa, ya);
                Platno->CaraNa(xb, yb);
                if (carkovana)
                    VykresliUsecku(*Platno, xa, ya, xb, yb, StylCarkaTecka, sirka, perioda, faze, BarvaObrysu,
                                   Antialiasing);
            } else if (carkovana) {
                faze = FazePoUsecce(xa, ya, xb, yb, StylCarkaTecka, sirka, perioda, faze, Antialiasing);
            }
            xa = xb;
            ya = yb;
        }
    }
    p.restore();
}

QRect TMapa::VykresliMeritko(bool kreslit)
{
    QPainter& p = Platno->Painter();
    const double z = FaktorZobrazeni;
    // Without a label font of its host, the place-label font serves. Its
    // measures come from the text cache: a move asks for the box thrice.
    const int velikost = Pismo ? Pismo->Velikost : TPismo().Velikost;
    const int pismo = texty_->Pismo(PismoMapy(JeTiskarna() ? velikost : Trunc(velikost * z)), p.device());
    const TMeritkoMapy m = SpoctiMeritkoMapy(HorniSirka, BoduNaStupenX, texty_->Sirka(pismo, QStringLiteral("200 km")));
    const int m1 = Trunc(5 * z), m2 = Trunc(10 * z), carka = Trunc(5 * z);
    const QString popis = QString::fromStdString(m.Popis);
    const int sirkaPopisu = texty_->Sirka(pismo, popis), vyskaPopisu = texty_->Metriky(pismo).height();
    const int x0 = VystupPravy - m2 - m.Delka - m1, y0 = VystupDolni - m2 - m1;
    const QRect box = ObdelnikVOkne(x0 - m1, y0 - vyskaPopisu, VystupPravy - m2, VystupDolni - m2, VystupPravy,
                                    VystupDolni);
    if (!kreslit)
        return box;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, std::max(1, Trunc(z))));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.drawLine(x0, y0, x0 + m.Delka, y0);
    p.drawLine(x0, y0, x0, y0 - carka);
    p.drawLine(x0 + m.Delka, y0, x0 + m.Delka, y0 - carka);
    p.setBrush(Qt::NoBrush);
    texty_->Vykresli(p, pismo, x0 + m.Delka / 2 - sirkaPopisu / 2, y0 - vyskaPopisu, 0, popis, 0, nullptr);
    pevneZnacky_.push_back(box.adjusted(-2, -2, 2, 2));
    p.restore();
    return box;
}

void TMapa::VykresliSvy()
{
    QPainter& p = Platno->Painter();
    p.save();
    Platno->NastavPero(TStylPera::Plna, BarvaMista, 3);
    for (const auto& retez : Svy) {
        bool prvni = true;
        int xa = 0, ya = 0;
        for (const TUzel* u : *retez) {
            int xb, yb;
            BodKresby(u->X, u->Y, xb, yb);
            if (!prvni && UsekZasahujeDoOkna(xa, ya, xb, yb, 0, 0, VystupPravy, VystupDolni)) {
                Platno->PresunNa(xa, ya);
                Platno->CaraNa(xb, yb);
            }
            prvni = false;
            xa = xb;
            ya = yb;
        }
    }
    p.restore();
}
