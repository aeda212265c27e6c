#pragma once
// What the map tests share: a picture to draw on, plain controls, a small
// hand-made region and the shipped sample map 901 joined with 902.
#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "map/OvladaceMapy.h"
#include "map/TMapa.h"
#include "model/Piktogramy.h"
#include "model/TPlatno.h"
#include "platform/Colors.h"
#include "regions/TStat.h"
#include "support/MaleGrafy.h"
#include "support/TestSupport.h"

class TEntita;
class THrana;
class TOblast;
class TUzel;

namespace bltest {

// A picture with an active painter and its canvas.
struct Obraz {
    QImage obrazek;
    QPainter painter;
    TPlatno platno;
    // A picture of `dpi` pixels per inch, as a screen of that resolution.
    Obraz(int w, int h, TDruhPlatna druh = TDruhPlatna::Obrazek, int dpi = 96)
        : obrazek(Novy(w, h, dpi)), painter(&obrazek), platno(painter, druh)
    {
    }
    static QImage Novy(int w, int h, int dpi)
    {
        QImage o(w, h, QImage::Format_RGB32);
        o.fill(Qt::white);
        o.setDotsPerMeterX(qRound(dpi / 0.0254));
        o.setDotsPerMeterY(qRound(dpi / 0.0254));
        return o;
    }
    // 0x00BBGGRR of a pixel.
    uint32_t Pixel(int x, int y) const { return bl::fromQRgb(obrazek.pixel(x, y)); }
    void Uloz(const QString& jmeno)
    {
        obrazek.save(artefactDir() + "/" + jmeno);
    }
};

// Pixels of the colour (0x00BBGGRR) in the rectangle (the whole picture
// when none is given).
inline int Pocet(const Obraz& o, uint32_t barva, QRect r = {})
{
    r = r.isNull() ? o.obrazek.rect() : r & o.obrazek.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += o.Pixel(x, y) == barva;
    return n;
}

struct Posuvnik : TPosuvnikMapy {
    int min = 0, max = 100, pozice = 0;
    bool povoleny = true;
    int Min() const override { return min; }
    int Max() const override { return max; }
    int Pozice() const override { return pozice; }
    bool Povoleny() const override { return povoleny; }
    void NastavRozsah(int a, int b) override
    {
        min = a;
        max = b;
    }
    void NastavPozici(int p) override { pozice = p; }
    void Povol(bool p) override { povoleny = p; }
};

struct VolbaMeritka : TVolbaMeritka {
    std::string text;
    void NastavText(const std::string& t) override { text = t; }
};

// A region built by hand: places and paths at given positions.
struct MalaOblast {
    std::unique_ptr<TOblast> oblast;

    MalaOblast();
    ~MalaOblast();
    TUzel* Misto(int id, const std::string& nazev, double x, double y, int dulezitost = 5);
    THrana* Cesta(int id, TUzel* a, TUzel* b, int typ = 4, std::vector<std::pair<double, double>> tvar = {});
    // A map object of the region (kind 0 area, 1 line, 2 label).
    TEntita* Objekt(int typ, int druh, const std::vector<std::pair<double, double>>& body,
                    const std::string& nazev = {}, int zobrazeni = 0);
};

// The view at px pixels per degree of longitude (1.5 px of latitude) with
// (lon, lat) in the middle of the output.
inline void Vycentruj(TMapa& mapa, double lon, double lat, double px)
{
    mapa.BoduNaStupenX = px;
    mapa.BoduNaStupenY = 1.5 * px;
    mapa.LevaDelka = lon - mapa.VystupPravy / 2.0 / px;
    mapa.HorniSirka = lat + mapa.VystupDolni / 2.0 / (1.5 * px);
}

// The shipped sample region 901 joined with its neighbour 902, with the
// world outline; read once per test program.
struct VzorovaMapa {
    TStat stat;
    std::unique_ptr<TOblast> oblast;
};
VzorovaMapa& Vzorova();

// The sample region fitted into a picture.
void Priprav(TMapa& mapa, TOblast* oblast, TStat* stat, Obraz& obraz, const TPiktogramy* piktogramy = nullptr,
             double faktor = 1);

}  // namespace bltest
