// The hover bubbles, called directly: what they say of a path, a waypoint,
// a place on the route and an object; texts from map files stay plain
// text; and the bubble timer over the map.
#include <QCursor>
#include <QLabel>
#include <QTest>

#include "gpsdata/TTrack.h"
#include "mainwindow/Planovani.h"
#include "mainwindow/ui/TFBublinaEntity.h"
#include "mainwindow/ui/TFBublinaHrany.h"
#include "mainwindow/ui/TFBublinaOblasti.h"
#include "mainwindow/ui/TFBublinaUzlu.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "model/Geometrie.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "routes/TTrasa.h"
#include "support/TestSupport.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TBublinyMapy.h"

using namespace bltest;

namespace {

// Two places and the path between them, owned by the test.
struct TKusMapy {
    TUzel a, b, c;
    THrana ab, bc, cb;
    TKusMapy()
    {
        a.ID = 1;
        a.Nazev = "Chata Skalka";
        a.Vyska = 300;
        b.ID = 1234;
        b.Vyska = 373;
        c.ID = 7;
        c.Nazev = "Kamenec";
        ab.ID = 10;
        ab.Delka = 2.4;
        ab.TypCesty = 4;
        ab.NastavUzel(1, &a);
        ab.NastavUzel(2, &b);
        ab.BodyProfilu->Pridej(1.0, 385);
        bc.Delka = 5;
        bc.NastavUzel(1, &b);
        bc.NastavUzel(2, &c);
        cb.Delka = 9.55;
        cb.NastavUzel(1, &c);
        cb.NastavUzel(2, &b);
    }
};

// A hover bubble of the main window (it owns them).
template <class T>
T* bublina(TForm1& okno)
{
    T* b = okno.findChild<T*>();
    EXPECT_TRUE(b);
    return b;
}

}  // namespace

TEST_F(SMapou901, PathBubbleTellsLengthClimbAndDescentTowardsTheEndTravelledTo)
{
    TKusMapy k;
    bublina<TFBublinaHrany>(*h)->Zobraz(nullptr, &k.ab, &k.b, {}, h->Stav().Nazvy(), h->Ppi());
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaHrany>(*h), "LDelka")->text().toStdString(), "2.4 km, nahoru 85 m, dolů 12 m");
    // Unnamed: from the named place in quotes to the unnamed one by id.
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaHrany>(*h), "LNazev")->text().toStdString(), "Cesta z \"Chata Skalka\" do (1234)");
    // The other way round the climb is the descent.
    bublina<TFBublinaHrany>(*h)->Zobraz(nullptr, &k.ab, &k.a, {}, h->Stav().Nazvy(), h->Ppi());
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaHrany>(*h), "LDelka")->text().toStdString(), "2.4 km, nahoru 12 m, dolů 85 m");
    saveScreenshot(bublina<TFBublinaHrany>(*h), "bublina_hrany");
    h->Bubliny().Skryj();
    EXPECT_FALSE(bublina<TFBublinaHrany>(*h)->isVisible());
}

TEST_F(SMapou901, AWaypointsHeightHasNoBlankAPlacesHas)
{
    TWpt w;
    w.Nazev = "GC1234";
    w.Vyska = 350;
    bublina<TFBublinaUzlu>(*h)->Zobraz(nullptr, nullptr, &w, nullptr, {}, h->Stav().Nazvy(), h->Ppi());
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaUzlu>(*h), "LVyska")->text(), "350m n.m.");
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaUzlu>(*h), "LTyp")->text(), "Waypoint");
    w.Vyska = 0;
    bublina<TFBublinaUzlu>(*h)->Zobraz(nullptr, nullptr, &w, nullptr, {}, h->Stav().Nazvy(), h->Ppi());
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaUzlu>(*h), "LVyska")->text(), "");
    TKusMapy k;
    k.a.Vyska = 350;
    bublina<TFBublinaUzlu>(*h)->Zobraz(nullptr, &k.a, nullptr, nullptr, {}, h->Stav().Nazvy(), h->Ppi());
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaUzlu>(*h), "LVyska")->text(), "350 m n.m.");
}

TEST_F(SMapou901, APlacePassedTwiceShowsBothDistancesAndThePathItsPoint)
{
    TKusMapy k;
    k.ab.Delka = 3.25;
    auto t = std::make_unique<TTrasa>();
    t->Zacni(&k.a);
    t->PridejUsek(&k.ab, &k.b);
    t->PridejUsek(&k.bc, &k.c);
    t->PridejUsek(&k.cb, &k.b);
    h->Stav().NahradTrasu(std::move(t));
    EXPECT_EQ(h->Bubliny().VzdalenostiMista(&k.b), "3.25 km, 17.8 km");
    // The start gives no distance for its own passage.
    EXPECT_EQ(h->Bubliny().VzdalenostiMista(&k.a), "");
    bublina<TFBublinaUzlu>(*h)->Zobraz(nullptr, &k.b, nullptr, nullptr, h->Bubliny().VzdalenostiMista(&k.b), h->Stav().Nazvy(), h->Ppi());
    ASSERT_FALSE(bublina<TFBublinaUzlu>(*h)->RadkyPoznamky().empty());
    EXPECT_EQ(bublina<TFBublinaUzlu>(*h)->RadkyPoznamky().front().toStdString(), "Vzdálenost 3.25 km, 17.8 km");

    // A path travelled from its second end to its first: near the second
    // end the distance is just past the distance there (3.25 + 5).
    k.b.X = 16.6;
    k.b.Y = 49.5;
    k.c.X = 16.7;
    k.c.Y = 49.5;
    THrana zpet;
    zpet.NastavUzel(1, &k.b);
    zpet.NastavUzel(2, &k.c);
    zpet.Delka = Vzdalenost(k.b.X, k.b.Y, k.c.X, k.c.Y);
    auto u = std::make_unique<TTrasa>();
    u->Zacni(&k.a);
    u->PridejUsek(&k.ab, &k.b);
    u->PridejUsek(&k.bc, &k.c);
    u->PridejUsek(&zpet, &k.b);
    h->Stav().NahradTrasu(std::move(u));
    const double kousek = 0.05 / Vzdalenost(16.6, 49.5, 16.7, 49.5) * 0.1;
    EXPECT_EQ(h->Bubliny().VzdalenostiHrany(&zpet, k.c.X - kousek, 49.5), "8.3 km");
    EXPECT_EQ(h->Bubliny().SmerHrany(&zpet), &k.b);
    h->Stav().NahradTrasu(nullptr);
}

TEST_F(SMapou901, TextsFromMapFilesArePlainText)
{
    TKusMapy k;
    k.a.Nazev = "<b>Chata</b> & <i>Skalka</i>";
    k.a.Poznamka = "<a href=\"x\">odkaz</a>";
    bublina<TFBublinaUzlu>(*h)->Zobraz(nullptr, &k.a, nullptr, nullptr, {}, h->Stav().Nazvy(), h->Ppi());
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaUzlu>(*h), "LNazev")->text().toStdString(), k.a.Nazev);
    EXPECT_EQ(bublina<TFBublinaUzlu>(*h)->RadkyPoznamky().front().toStdString(), k.a.Poznamka);
    TEntita o;
    o.Nazev = "<h1>Potok</h1>";
    bublina<TFBublinaEntity>(*h)->Zobraz(&o, false, h->Stav().Nazvy(), h->Ppi());
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaEntity>(*h), "LNazev")->text().toStdString(), o.Nazev);
    for (QWidget* b : std::initializer_list<QWidget*>{bublina<TFBublinaUzlu>(*h), bublina<TFBublinaHrany>(*h), bublina<TFBublinaEntity>(*h),
                                                      bublina<TFBublinaOblasti>(*h)})
        for (QLabel* l : b->findChildren<QLabel*>())
            if (l->objectName().startsWith('L')) {  // the I... ones hold pictures
                EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
            }
}

TEST_F(SMapou901, RestingOverAPlaceOfTheRouteShowsItsBubbleWithTheDistance)
{
    naplnPruchozi({misto("Horní Zálesí"), misto("Horní Zálesí, vysílač")});
    h->Planovani().NajdiTrasu(false, true);
    ASSERT_TRUE(h->Stav().Trasa());
    TUzel* cil = misto("Horní Zálesí, vysílač");
    int x = 0, y = 0;
    h->Stav().Mapa()->SouradniceNaBod(cil->X, cil->Y, x, y);
    h->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.okno.get()));
    QCursor::setPos(prvek<TPanelMapy>(*h, "PBMapa")->mapToGlobal(prvek<TPanelMapy>(*h, "PBMapa")->ZObrazu(QPoint(x, y)).toPoint()));
    h->Image3MouseMove(x, y);
    EXPECT_TRUE(casovac(*h, "TBublina")->isActive());
    // The rest the timer waits for, fired once the window's activation
    // has come through.
    QCoreApplication::processEvents();
    ASSERT_TRUE(h->isActiveWindow());
    ASSERT_TRUE(fireTimer(h.okno.get(), "TBublina"));
    ASSERT_TRUE(bublina<TFBublinaUzlu>(*h)->isVisible());
    EXPECT_EQ(prvek<QLabel>(bublina<TFBublinaUzlu>(*h), "LNazev")->text().toStdString(), cil->Nazev);
    EXPECT_EQ(bublina<TFBublinaUzlu>(*h)->RadkyPoznamky().front().toStdString(),
              "Vzdálenost " + h->Bubliny().VzdalenostiMista(cil));
    saveScreenshot(bublina<TFBublinaUzlu>(*h), "bublina_mista");
    // Moving on hides it.
    h->Image3MouseMove(x + 30, y);
    EXPECT_FALSE(bublina<TFBublinaUzlu>(*h)->isVisible());
    // So does a wheel zoom, and the rest before it no longer counts.
    h->Image3MouseMove(x, y);
    ASSERT_TRUE(fireTimer(h.okno.get(), "TBublina"));
    ASSERT_TRUE(bublina<TFBublinaUzlu>(*h)->isVisible());
    h->Image3MouseMove(x, y);
    h->FormMouseWheel(120, x, y);
    EXPECT_FALSE(bublina<TFBublinaUzlu>(*h)->isVisible());
    EXPECT_FALSE(casovac(*h, "TBublina")->isActive());
}
