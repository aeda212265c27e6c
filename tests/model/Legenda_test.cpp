// Renders every path kind, marking and map object the way the legend window
// shows them and keeps the picture for a person to look at.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <memory>

#include "model/Geometrie.h"
#include "model/Konstanty.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TPlatno.h"
#include "support/TestSupport.h"

namespace {

constexpr uint32_t Bila = 0xFFFFFF;
constexpr int Radek = 18;
constexpr int Vzorek = 64;  // width of a sample

// The legend asks for the styles with w = 1 and z = 0.
constexpr double W = 1;
constexpr double Z = 0;

struct Legenda {
    QImage obrazek{930, 780, QImage::Format_RGB32};
    QPainter painter;
    TPlatno platno;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    // Sample rectangles that must hold some drawing.
    std::vector<std::pair<QRect, std::string>> vzorky;

    Legenda() : painter((obrazek.fill(Qt::white), &obrazek)), platno(painter, TDruhPlatna::Obrazek)
    {
        painter.setFont(QFont("DejaVu Sans", 8));
    }

    // Text placed by its top-left corner, as the Windows canvas places it.
    void Text(int x, int y, const std::string& text, bool tucne = false)
    {
        QFont f = painter.font();
        f.setBold(tucne);
        painter.setFont(f);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y, 400, Radek), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(text));
    }

    void Nadpis(int x, int& y, const std::string& text)
    {
        Text(x, y, text, true);
        y += Radek + 2;
    }

    // A path line of one kind, all three passes, as the map draws it.
    void Cesta(const THrana& h, int x, int y)
    {
        for (int pruchod = 1; pruchod <= 3; ++pruchod) {
            int sirka = 0, carkovani = 0;
            uint32_t barva = 0;
            if (!h.StylCary(pruchod, W, Z, sirka, carkovani, barva))
                continue;
            int faze = 0;
            if (carkovani == 0)
                VykresliUsecku(platno, x, y, x + Vzorek, y, StylPlna, sirka, 1, faze, barva, false);
            else
                VykresliUsecku(platno, x, y, x + Vzorek, y, StylCarkovana, sirka, int(carkovani * 1.5), faze, barva,
                               false);
        }
    }

    void Oznac(int x, int y, const std::string& nazev, bool kresli)
    {
        if (kresli)
            vzorky.emplace_back(QRect(x, y - Radek / 2 + 1, Vzorek + 1, Radek - 2), nazev);
        Text(x + Vzorek + 8, y - 8, nazev);
    }

    void TypyCest(int x, int& y)
    {
        Nadpis(x, y, nazvy.TistenySloupec(6));  // "Druh"
        for (int typ = 0; typ < PocetTypuCesty; ++typ) {
            THrana h;
            h.TypCesty = typ;
            Cesta(h, x, y + 8);
            Oznac(x, y + 8, nazvy.TypCesty(typ), true);
            y += Radek;
        }
        y += 8;
    }

    // One kind of marking: every code beside a cart track.
    void Znaceni(int x, int& y, int druh, const std::string& nadpis, int pocet,
                 const std::string& (TNazvyKonstant::*nazev)(int) const)
    {
        Nadpis(x, y, nadpis);
        for (int kod = 1; kod < pocet; ++kod) {
            THrana h;
            h.TypCesty = 3;
            h.NastavZnaceni(druh, kod);
            const int yc = y + 10;
            Cesta(h, x, yc);
            int faze = 0;
            h.VykresliZnaceni(platno, druh, x, yc - 5, x + Vzorek, yc - 5, 3, faze, false, true);
            // One-way codes are shown by the label's arrow instead of a line.
            if ((druh == 1 && kod == CykloJednosmerka) || (druh == 2 && kod == PesiJednosmerka)) {
                (druh == 1 ? h.SeznamCyklo : h.SeznamPesi)->Pridej(kod);
                Text(x + Vzorek / 2 - 6, yc - 15, h.Popisek(false));
            }
            Oznac(x, yc, (nazvy.*nazev)(kod), true);
            y += Radek;
        }
        y += 8;
    }

    void Plochy(int x, int& y)
    {
        Nadpis(x, y, nazvy.TypEntity(typentity::Plocha));
        for (int druh : PoradiKresleniPloch) {
            TEntita e;
            e.TypObjektu = typentity::Plocha;
            e.Druh = druh;
            // Where the style keeps the caller's brush, the map fills with a
            // pattern of its own; the legend uses a light dot pattern.
            painter.setBrush(QBrush(QColor(0x40, 0x90, 0x40), Qt::Dense6Pattern));
            e.NastavStyl(platno, Bila, Z, W);
            const QRect r(x, y + 2, Vzorek, Radek - 4);
            painter.drawPolygon(QPolygon(r));
            // A frame of the legend's own, so that areas in the background
            // colour (fields, islands) show where they are.
            painter.setPen(QColor(0xC0, 0xC0, 0xC0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(-1, -1, 1, 1));
            const bool barvaPozadi = e.Styl(Bila, Z, W).BarvaStetce == Bila;
            if (!barvaPozadi)
                vzorky.emplace_back(r.adjusted(1, 1, -1, -1), e.NazevDruhu(nazvy));
            Text(x + Vzorek + 8, y + 1, e.NazevDruhu(nazvy));
            y += Radek;
        }
        y += 8;
    }

    void Linie(int x, int& y)
    {
        Nadpis(x, y, nazvy.TypEntity(typentity::Linie));
        for (int druh : PoradiKresleniLinii) {
            TEntita e;
            e.TypObjektu = typentity::Linie;
            e.Druh = druh;
            e.NastavStyl(platno, Bila, Z, W);
            const int yc = y + 9;
            const QPolygon cara({QPoint(x, yc + 3), QPoint(x + Vzorek / 3, yc - 3), QPoint(x + 2 * Vzorek / 3, yc + 3),
                                 QPoint(x + Vzorek, yc - 3)});
            if (platno.StylPera() != TStylPera::Zadna) {
                painter.drawPolyline(cara);
            } else {
                // Streams that are not always there and underground lines
                // have no pen: the legend shows them dashed in their colour.
                int faze = 0;
                for (int i = 1; i < cara.size(); ++i)
                    VykresliUsecku(platno, cara[i - 1].x(), cara[i - 1].y(), cara[i].x(), cara[i].y(), StylCarkovana,
                                   2, 8, faze, platno.BarvaPera(), true);
            }
            Oznac(x, yc, e.NazevDruhu(nazvy), true);
            y += Radek;
        }
        y += 8;
    }

    void Napis(int x, int& y)
    {
        Nadpis(x, y, nazvy.TypEntity(typentity::Napis));
        TEntita e;
        e.TypObjektu = typentity::Napis;
        e.Nazev = "Brdy";
        const QPen pred = painter.pen();
        e.NastavStyl(platno, Bila, Z, W);
        EXPECT_EQ(painter.pen(), pred);  // labels set nothing
        QFont f = painter.font();
        f.setItalic(true);
        painter.setFont(f);
        Text(x + 8, y, e.NazevNeboId());
        f.setItalic(false);
        painter.setFont(f);
        vzorky.emplace_back(QRect(x, y, Vzorek, Radek), "Nápis");
        Text(x + Vzorek + 8, y, nazvy.TypEntity(typentity::Napis));
        y += Radek;
    }

    bool MaKresbu(const QRect& r) const
    {
        for (int yy = r.top(); yy <= r.bottom(); ++yy)
            for (int xx = r.left(); xx <= r.right(); ++xx)
                if (obrazek.pixel(xx, yy) != qRgb(255, 255, 255))
                    return true;
        return false;
    }
};

}  // namespace

TEST(Legenda, EveryPathKindMarkingAndObjectIsDrawn)
{
    Legenda l;
    int y1 = 8, y2 = 8, y3 = 8;
    l.TypyCest(10, y1);
    l.Znaceni(10, y1, 3, "Lyžařské značení", int(l.nazvy.NazevZnaceniLyze.size()), &TNazvyKonstant::ZnaceniLyze);
    l.Znaceni(320, y2, 1, l.nazvy.TistenySloupec(8), int(l.nazvy.NazevZnaceniCyklo.size()),
              &TNazvyKonstant::ZnaceniCyklo);
    l.Znaceni(320, y2, 2, l.nazvy.TistenySloupec(7), int(l.nazvy.NazevZnaceniPesi.size()),
              &TNazvyKonstant::ZnaceniPesi);
    l.Plochy(630, y3);
    l.Linie(630, y3);
    l.Napis(630, y3);
    l.painter.end();

    EXPECT_LE(std::max({y1, y2, y3}), l.obrazek.height());
    for (const auto& [r, nazev] : l.vzorky)
        EXPECT_TRUE(l.MaKresbu(r)) << nazev;

    const QString soubor = bltest::artefactDir() + "/legend.png";
    ASSERT_TRUE(l.obrazek.save(soubor));
    EXPECT_TRUE(QFile::exists(soubor));
}
