// The legend window: its controls, its three pictures at 96 and 144 dpi, the
// samples drawn as the map draws them, the vocabulary's names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "map/MapaTest.h"
#include "map/ui/TFVysvetlivky.h"
#include "model/TEntita.h"
#include "support/Formulare.h"

using namespace bltest;

namespace {

template <class T>
T* Prvek(QWidget* w, const char* jmeno)
{
    T* p = w->findChild<T*>(QString::fromLatin1(jmeno));
    EXPECT_NE(p, nullptr) << jmeno;
    return p;
}

// Runs the dialog and calls `f` once it is shown; `f` closes it.
void PriZobrazeni(TFVysvetlivky& f, const TPiktogramy& piktogramy, const TNazvyKonstant& nazvy,
                  const std::function<void()>& kontrola)
{
    bool videno = false;
    QTimer::singleShot(0, [&] {
        videno = true;
        kontrola();
        if (f.isVisible())
            QTest::mouseClick(f.findChild<QPushButton*>("BStorno"), Qt::LeftButton);
    });
    EXPECT_FALSE(f.Zobraz(&piktogramy, nazvy));
    EXPECT_TRUE(videno);
}

// Whether the rectangle holds anything but the window colour.
bool MaKresbu(const QImage& o, const QRect& r, QRgb pozadi)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (o.pixel(x, y) != pozadi)
                return true;
    return false;
}

}  // namespace

// Run again on a screen of 144 dpi (tests/CMakeLists.txt), where every
// number of the layout grows by half.
TEST(Vysvetlivky, ThreeTabsAtTheScreensResolution)
{
    const int dpi = screenDpi();
    TPiktogramy piktogramy;
    TFVysvetlivky f;
    EXPECT_EQ(f.objectName(), "FVysvetlivky_1");
    EXPECT_EQ(f.windowTitle(), "Legenda");
    PriZobrazeni(f, piktogramy, VychoziNazvyKonstant(), [&] {
        auto* stranky = Prvek<QTabWidget>(&f, "PageControl1");
        ASSERT_EQ(stranky->count(), 3);
        const char* nazvy[] = {"TSMista", "TSCesty", "TSObjekty"};
        const char* titulky[] = {"Místa", "Cesty", "Objekty"};
        const char* obrazky[] = {"IMista", "ICesty", "IObjekty"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stranky->widget(i)->objectName(), nazvy[i]);
            EXPECT_EQ(stranky->tabText(i), QString::fromUtf8(titulky[i]));
            const QPixmap obraz = Prvek<QLabel>(&f, obrazky[i])->pixmap();
            // 605 x 455 at 96 dpi.
            EXPECT_EQ(obraz.size(), QSize(605 * dpi / 96, 455 * dpi / 96)) << obrazky[i];
            stranky->setCurrentIndex(i);
            snimek(&f, QString("legenda_%1").arg(nazvy[i]));
        }
        auto* zavrit = Prvek<QPushButton>(&f, "BStorno");
        EXPECT_EQ(zavrit->text(), QString::fromUtf8("&Zavřít"));
        EXPECT_EQ(QApplication::focusWidget(), zavrit);
    });
    if (dpi == 144) {
        EXPECT_EQ(f.ObrazekMist(dpi).size(), QSize(907, 682));
    }
}

TEST(Vysvetlivky, SamplesAreDrawnAsTheMapDrawsThem)
{
    TPiktogramy piktogramy;
    TFVysvetlivky f;
    PriZobrazeni(f, piktogramy, VychoziNazvyKonstant(), [] {});
    const QRgb okno = f.palette().color(QPalette::Base).rgb();

    // Areas: the sample of each solid subtype has the colour the map fills
    // it with (here probed by drawing the same area on a map).
    const QImage objekty = f.ObrazekObjektu(96);
    struct Plocha {
        int radek, druh;
    };
    for (const Plocha& p : {Plocha{0, 0}, {6, 2}, {7, 16}, {11, 3}, {13, 17}, {14, 20}}) {
        MalaOblast m;
        const double r = 0.01;
        m.Objekt(typentity::Plocha, p.druh, {{16.1 - r, 49.99}, {16.1 + r, 49.99}, {16.1 + r, 50.01}, {16.1 - r, 50.01}});
        Obraz obraz(400, 300);
        TMapa mapa;
        Priprav(mapa, m.oblast.get(), nullptr, obraz, &piktogramy);
        Vycentruj(mapa, 16.1, 50.0, 5000);
        mapa.Vykresli(nullptr, nullptr, true, 0);
        EXPECT_EQ(objekty.pixel(20 + 30, 20 + 21 * p.radek), obraz.obrazek.pixel(200, 150)) << p.druh;
    }
    // The 17 area rows have a sample in a frame, the rows after them (up to
    // the picture's edge) stay empty; every line row holds a line.
    for (int radek = 0; radek <= 20; ++radek)
        EXPECT_EQ(MaKresbu(objekty, QRect(18, 20 + 21 * radek - 1, 64, 3), okno), radek < 17) << "area " << radek;
    for (int radek = 0; radek < 15; ++radek)
        EXPECT_TRUE(MaKresbu(objekty, QRect(295, 20 + 21 * radek - 3, 61, 7), okno)) << "line " << radek;

    // Markings and path kinds: a line in every row.
    const QImage cesty = f.ObrazekCest(96);
    // (One-way codes, foot 12 and cycle 11, show the mark of the path's name.)
    for (int radek = 0; radek < 24; ++radek)
        EXPECT_TRUE(MaKresbu(cesty, QRect(46, 20 + 18 * radek - 2, 61, 5), okno)) << "marking " << radek;
    for (int radek = 0; radek < 24; ++radek)
        EXPECT_TRUE(MaKresbu(cesty, QRect(20, 20 + 18 * radek - 8, 16, 16), okno)) << "marking picture " << radek;
    for (int radek = 0; radek < 11; ++radek)
        EXPECT_TRUE(MaKresbu(cesty, QRect(326, 20 + 18 * radek - 2, 60, 5), okno)) << "path kind " << radek;

    // Place kinds: the list's own pictures.
    const QImage mista = f.ObrazekMist(96);
    for (int druh : {1, 3, 25, 26, 60, 96}) {
        const int x = 5 + (druh - 1) / 25 * 150, y = 20 + 17 * ((druh - 1) % 25) - 8;
        QImage vzor(16, 16, QImage::Format_RGB32);
        vzor.fill(okno);
        {
            QPainter p(&vzor);
            piktogramy.Vykresli(p, 0, 0, druh);
        }
        int jinych = 0;
        for (int yy = 0; yy < 16; ++yy)
            for (int xx = 0; xx < 16; ++xx)
                jinych += mista.pixel(x + xx, y + yy) != vzor.pixel(xx, yy);
        EXPECT_EQ(jinych, 0) << druh;
    }
}

TEST(Vysvetlivky, NamesComeFromTheVocabularyOfEachOpening)
{
    TPiktogramy piktogramy;
    TFVysvetlivky f;
    PriZobrazeni(f, piktogramy, VychoziNazvyKonstant(), [] {});
    const QImage puvodni = f.ObrazekMist(96);
    TNazvyKonstant jine = VychoziNazvyKonstant();
    jine.NazevTypuMista[3] = "Village";
    PriZobrazeni(f, piktogramy, jine, [] {});
    const QImage prelozene = f.ObrazekMist(96);
    // Only the row of place kind 3 differs, and only in its name.
    int radku = 0, vObrazku = 0;
    for (int y = 0; y < puvodni.height(); ++y)
        for (int x = 0; x < puvodni.width(); ++x)
            if (puvodni.pixel(x, y) != prelozene.pixel(x, y)) {
                ++radku;
                vObrazku += !(x >= 25 && x < 155 && y >= 20 + 17 * 2 - 9 && y <= 20 + 17 * 2 + 9);
            }
    EXPECT_GT(radku, 0);
    EXPECT_EQ(vObrazku, 0);
}
