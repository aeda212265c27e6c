// The GPS records window offscreen: loading on its thread, the lists and
// their tabs, the map, removing and clearing, and a load cut short.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "GpsOkna.h"
#include "support/Formulare.h"
#include "support/OriznuteTexty.h"
#include "GpsTest.h"
#include "gps/ui/TFGps.h"
#include "platform/Colors.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "settings/TFNast.h"
#include "support/TestServers.h"

using namespace gpstest;
using bltest::prvek;

namespace {

QStringList zalozky(QWidget* w)
{
    auto* z = prvek<QTabWidget>(w, "PCGpx");
    QStringList t;
    for (int i = 0; i < z->count(); ++i)
        t << z->tabText(i);
    return t;
}

// A click on a column's header, as the user sorts by it.
void klikNaSloupec(QTreeWidget* s, int sloupec)
{
    QHeaderView* h = s->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(sloupec) + 5, h->height() / 2));
}

bool pockej(TFGps& f)
{
    QSignalSpy konec(&f, &TFGps::NacteniSkonceno);
    return !f.Nacita() || konec.wait(20000);
}

// A key of section FGps as the window would save it now.
std::string ulozene(const TFGps& f, const char* klic)
{
    bl::IniStore ini(bltest::freshDir("gps_ulozene") + "/a.ini");
    f.UlozStav(ini);
    return ini.readString("FGps", klic);
}

bool ulozenoAno(const TFGps& f, const char* klic)
{
    bl::IniStore ini(bltest::freshDir("gps_ulozene") + "/a.ini");
    f.UlozStav(ini);
    return ini.readBool("FGps", klic, false);
}

// The window over the sample map of a host picture, as the main window binds it.
struct Okno {
    HostMapy host{900, 640};
    TFGps f;
    Okno()
    {
        Vzorova& v = Mapa901();
        f.Zobraz(v.stav, nullptr, nullptr, nullptr, nullptr, &host.ikony);
        QObject::connect(&f, &TFGps::NakreslenaMapa, [this] { ++host.kresleni; });
    }
    ~Okno()
    {
        // The catalogue is shared by the tests: the window takes out its own.
        if (prvek<QPushButton>(&f, "BNovy")->isEnabled())
            QTest::mouseClick(prvek<QPushButton>(&f, "BNovy"), Qt::LeftButton);
    }
};

std::unique_ptr<TTrasa> jizda(int useku)
{
    Vzorova& v = Mapa901();
    const int start = Krizovatka(*v.oblast);
    return TrasaPoCestach(*v.oblast, start, useku);
}

}  // namespace

TEST(TFGps, AFileOfTwoTracksARouteAndFiveWaypoints)
{
    Okno o;
    const std::unique_ptr<TTrasa> t = jizda(14);
    const std::string soubor = gpstest::soubor("jizda.gpx", GpxJizdy(*t, 2, true, 5));
    EXPECT_EQ(o.f.objectName(), "FGps_1");
    EXPECT_EQ(zalozky(&o.f), (QStringList{"Stopy", "Trasy", "Body"}));
    ASSERT_TRUE(o.f.OtevriSoubory(soubor));
    ASSERT_TRUE(pockej(o.f));

    EXPECT_EQ(zalozky(&o.f), (QStringList{"Stopy (2)", "Trasy (1)", "Body (5)"}));
    auto* stopy = prvek<QTreeWidget>(&o.f, "LVTracks");
    ASSERT_EQ(stopy->topLevelItemCount(), 2);
    EXPECT_TRUE(stopy->topLevelItem(0)->isSelected());
    EXPECT_FALSE(stopy->topLevelItem(1)->isSelected());
    EXPECT_EQ(stopy->topLevelItem(0)->text(0), "Jízda 1");
    EXPECT_EQ(stopy->topLevelItem(0)->text(2), "5.7.2014");
    EXPECT_EQ(stopy->topLevelItem(0)->text(3), "8:30:00");  // 06:30Z in summer Prague
    EXPECT_EQ(stopy->topLevelItem(0)->text(4), "jizda.gpx");
    EXPECT_TRUE(prvek<QPushButton>(&o.f, "BDetail")->isEnabled());
    EXPECT_TRUE(prvek<QPushButton>(&o.f, "BNovy")->isEnabled());

    // The map was fitted to the first track and drawn with it.
    Vzorova& v = Mapa901();
    ASSERT_EQ(v.stat.Stopy.Pocet(), 3);
    const TTrack* prvni = v.stat.Stopy.Prvni();
    EXPECT_GE(o.host.kresleni, 1);
    for (const TPlt* b : prvni->Body) {
        int x, y;
        o.host.mapa.SouradniceNaBod(b->X, b->Y, x, y);
        EXPECT_TRUE(x >= 0 && y >= 0 && x < 900 && y < 640) << x << "," << y;
    }
    // The tracks lie under the map's paths, which they follow: their colour
    // shows beside them.
    int barvaStopy = 0;
    for (int y = 0; y < o.host.obraz.height(); ++y)
        for (int x = 0; x < o.host.obraz.width(); ++x)
            barvaStopy += bl::fromQRgb(o.host.obraz.pixel(x, y)) == o.host.mapa.BarvaStopy;
    EXPECT_GT(barvaStopy, 1000);
    EXPECT_EQ(o.host.mapa.VybranaStopa, nullptr);  // the highlight lasts one drawing

    // Waypoints: unnamed ones shown as "(bod)", heights whole metres.
    auto* body = prvek<QTreeWidget>(&o.f, "LVWpts");
    ASSERT_EQ(body->topLevelItemCount(), 5);
    EXPECT_FALSE(body->topLevelItem(0)->text(1).isEmpty());

    snimekSMapou(o.host.obraz, &o.f, "TFGps");
    // The window opened wide enough for every column of each list, and the
    // columns for their headings and rows.
    auto* zalozky = prvek<QTabWidget>(&o.f, "PCGpx");
    for (int i = 0; i < zalozky->count(); ++i) {
        zalozky->setCurrentIndex(i);
        QCoreApplication::processEvents();
        EXPECT_EQ(bltest::oriznuteSloupce(&o.f).join('\n').toStdString(), "") << i;
        EXPECT_EQ(bltest::oriznuteTexty(&o.f).join('\n').toStdString(), "") << i;
    }
    bltest::saveScreenshot(&o.f, "TFGps-body");
}

TEST(TFGps, AFileThatCannotBeReadIsReportedAndTheOthersLoad)
{
    Okno o;
    bl::ScopedMessageRecorder zpravy;
    const QString slozka = bltest::freshDir("gps_vice");
    gpstest::soubor("rozbity.kmz", "not a zip archive", slozka);
    gpstest::soubor("stopa.plt",
                    "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
                    "0,2,255,Track,0,0,2,8421376\r\n2\r\n49.5,16.5,1,1000,41825.5,,\r\n49.51,16.51,0,1010,41825.51,,\r\n",
                    slozka);
    gpstest::soubor("jiny.txt", "x", slozka);
    prvek<QTabWidget>(&o.f, "PCGpx")->setCurrentIndex(2);

    naDialogu([&](QWidget* d) {
        auto* od = qobject_cast<QFileDialog*>(d);
        ASSERT_TRUE(od);
        EXPECT_EQ(od->windowTitle(), "Import GPS");
        EXPECT_EQ(od->nameFilters().size(), 4);
        // Qt splits the patterns in an entry's last parentheses at blanks only.
        for (const QString& f : od->nameFilters())
            EXPECT_FALSE(f.mid(f.lastIndexOf('(')).contains(';')) << f.toStdString();
        od->setDirectory(slozka);
        od->findChild<QLineEdit*>("fileNameEdit")->setText("\"rozbity.kmz\" \"stopa.plt\" \"jiny.txt\"");
        QMetaObject::invokeMethod(od, "accept");
    });
    QTest::keyClick(prvek<QTreeWidget>(&o.f, "LVWpts"), Qt::Key_Insert);
    ASSERT_TRUE(pockej(o.f));
    EXPECT_EQ(ulozene(o.f, "AdresarOtevreni"), slozka.toStdString());

    // The PLT is listed and its tab is shown; the archive is named in the message.
    EXPECT_EQ(prvek<QTabWidget>(&o.f, "PCGpx")->currentIndex(), 0);
    EXPECT_EQ(zalozky(&o.f), (QStringList{"Stopy (1)", "Trasy", "Body"}));
    ASSERT_EQ(zpravy.messages().size(), 1u);
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
    EXPECT_NE(zpravy.texts()[0].find("rozbity.kmz"), std::string::npos) << zpravy.texts()[0];
    EXPECT_EQ(zpravy.texts()[0].find("stopa.plt"), std::string::npos);

    // A named file that does not exist starts nothing.
    EXPECT_FALSE(o.f.OtevriSoubory((slozka + "/chybi.gpx").toStdString()));
    EXPECT_FALSE(o.f.Nacita());
}

TEST(TFGps, RemovingClearingAndSorting)
{
    Okno o;
    Vzorova& v = Mapa901();
    // A cache of the geocache window stays through everything.
    TWpt* kes = v.stat.Waypointy.PridejNovy();
    kes->Druh = 2;
    const std::string dva =
        "<gpx><trk><name>b</name><trkseg><trkpt lat=\"49.5\" lon=\"16.5\"><time>2014-07-05T06:00:00Z</time></trkpt>"
        "</trkseg></trk><trk><name>a</name><trkseg><trkpt lat=\"49.5\" lon=\"16.6\"><time>2014-07-10T06:00:00Z</time>"
        "</trkpt><trkpt lat=\"49.6\" lon=\"16.6\"/></trkseg></trk><trk><trkseg><trkpt lat=\"49.4\" lon=\"16.6\"/>"
        "</trkseg></trk><wpt lat=\"49.5\" lon=\"16.5\"><ele>250.4</ele></wpt><wpt lat=\"49.6\" lon=\"16.5\"/></gpx>";
    ASSERT_TRUE(o.f.OtevriSoubory(gpstest::soubor("tri.gpx", dva)));
    ASSERT_TRUE(pockej(o.f));
    auto* s = prvek<QTreeWidget>(&o.f, "LVTracks");
    ASSERT_EQ(s->topLevelItemCount(), 3);
    EXPECT_EQ(s->topLevelItem(2)->text(0), "(stopa)");
    EXPECT_EQ(s->topLevelItem(2)->text(2), "");
    EXPECT_EQ(v.stat.Stopy.Prvek(2)->Nazev, "");
    auto* body = prvek<QTreeWidget>(&o.f, "LVWpts");
    EXPECT_EQ(body->topLevelItem(0)->text(0), "(bod)");
    EXPECT_EQ(body->topLevelItem(0)->text(1), "250");
    EXPECT_EQ(body->topLevelItem(1)->text(1), "");

    // Dates sort as the texts they show: 10.7.2014 before 5.7.2014.
    klikNaSloupec(s, 2);
    EXPECT_EQ(s->topLevelItem(0)->text(0), "(stopa)");
    EXPECT_EQ(s->topLevelItem(1)->text(2), "10.7.2014");
    EXPECT_EQ(s->topLevelItem(2)->text(2), "5.7.2014");
    klikNaSloupec(s, 2);
    EXPECT_EQ(s->topLevelItem(0)->text(2), "5.7.2014");
    EXPECT_EQ(ulozene(o.f, "TracksRaditSloupec"), "2");
    EXPECT_FALSE(ulozenoAno(o.f, "TracksRaditVzestupne"));
    klikNaSloupec(s, 0);
    EXPECT_EQ(s->topLevelItem(0)->text(0), "(stopa)");
    EXPECT_EQ(s->topLevelItem(1)->text(0), "a");

    // Removing a middle row selects the one that took its place.
    s->clearSelection();
    s->topLevelItem(1)->setSelected(true);
    QTest::keyClick(s, Qt::Key_Delete);
    ASSERT_EQ(s->topLevelItemCount(), 2);
    EXPECT_EQ(v.stat.Stopy.Pocet(), 2);
    EXPECT_TRUE(s->topLevelItem(1)->isSelected());
    EXPECT_EQ(zalozky(&o.f)[0], "Stopy (2)");

    // "Nové" takes out every track and the listed waypoints, not the cache.
    QTest::mouseClick(prvek<QPushButton>(&o.f, "BNovy"), Qt::LeftButton);
    EXPECT_EQ(v.stat.Stopy.Pocet(), 0);
    ASSERT_EQ(v.stat.Waypointy.Pocet(), 1);
    EXPECT_EQ(v.stat.Waypointy.Prvni(), kes);
    EXPECT_EQ(zalozky(&o.f), (QStringList{"Stopy", "Trasy", "Body"}));
    EXPECT_FALSE(prvek<QPushButton>(&o.f, "BNovy")->isEnabled());
    v.stat.Waypointy.Smaz(kes);

    // The sort state and folder are kept in section FGps.
    bl::IniStore ini(bltest::freshDir("gps_stav") + "/a.ini");
    o.f.UlozStav(ini);
    ini.writeString("FGps", "AdresarOtevreni", "/data/gps");
    TFGps jiny;
    jiny.NactiStav(ini);
    EXPECT_EQ(ulozene(jiny, "TracksRaditSloupec"), "0");
    EXPECT_TRUE(ulozenoAno(jiny, "TracksRaditVzestupne"));
    EXPECT_EQ(ini.readString("FGps", "TracksRaditSloupec"), "0");
    EXPECT_EQ(ulozene(jiny, "AdresarOtevreni"), "/data/gps");
}

TEST(TFGps, ClosingWhileHeightsAreLookedUpCancelsTheLoad)
{
    // An elevation service that never answers.
    bltest::TestServer server(
        [](const bltest::TestRequest&) {
            bltest::TestResponse r{200, "<ElevationResponse/>"};
            r.delayMs = 60000;
            return r;
        },
        bltest::TestServer::Tls::Matching);
    ASSERT_TRUE(server.ok()) << server.error();
    TFNast nast;
    nast.AdresaVyskoveSluzby = server.baseUrl();
    nast.KlicVyskoveSluzby = "k";
    nast.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
    TFNast* puvodni = FNast;
    FNast = &nast;

    const std::string soubor = gpstest::soubor(
        "bez_vysek.gpx", "<gpx><trk><trkseg><trkpt lat=\"49.5\" lon=\"16.5\"/><trkpt lat=\"49.6\" lon=\"16.5\"/>"
                         "</trkseg></trk></gpx>");
    {
        Okno o;
        ASSERT_TRUE(o.f.OtevriSoubory(soubor));
        EXPECT_TRUE(o.f.OtevriSoubory(soubor));  // a second load waits for the first
        for (int i = 0; i < 200 && server.requestCount() == 0; ++i)
            QTest::qWait(10);
        EXPECT_EQ(server.requestCount(), 1);
        QElapsedTimer cas;
        cas.start();
        o.f.close();
        ASSERT_TRUE(pockej(o.f));
        EXPECT_LT(cas.elapsed(), 10000) << "the look-up's stall timeout is 15 s";
        EXPECT_TRUE(bltest::waitFor([&] { return server.hangUps() == 1; }, 10000));
        EXPECT_FALSE(o.f.Nacita());
        EXPECT_EQ(prvek<QTreeWidget>(&o.f, "LVTracks")->topLevelItemCount(), 0);
        EXPECT_EQ(Mapa901().stat.Stopy.Pocet(), 0);

        // Destroying the window during a load waits for the thread, which
        // stops at once.
        o.f.show();
        ASSERT_TRUE(o.f.OtevriSoubory(soubor));
        for (int i = 0; i < 200 && server.requestCount() < 2; ++i)
            QTest::qWait(10);
    }
    FNast = puvodni;
    server.stop();
}
