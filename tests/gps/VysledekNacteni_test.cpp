// Files that give nothing, or stop short: the reader fails (or keeps what
// came before the end) with its reason, and the window that read the file
// shows the reason naming the file.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "GpsOkna.h"
#include "GpsTest.h"
#include "gps/Kese.h"
#include "gps/TGpx.h"
#include "gps/ui/TFGeocaching.h"
#include "gps/ui/TFGps.h"
#include "platform/MessageService.h"
#include "support/Formulare.h"

using namespace gpstest;
using bltest::prvek;

namespace {

// Waits for the reading started by OtevriSoubory. Nacita is asked first because a spy sees only
// signals sent after it was made: if the reading had already ended, wait would run to its limit of
// 20 seconds and return false.
bool pockej(TFGps& f)
{
    QSignalSpy konec(&f, &TFGps::NacteniSkonceno);
    return !f.Nacita() || konec.wait(20000);
}

// Tracks, routes and waypoints together, so 0 means the file added nothing to any of the lists.
int radkuGps(TFGps& f)
{
    int n = 0;
    for (const char* s : {"LVTracks", "LVRoutes", "LVWpts"})
        n += prvek<QTreeWidget>(&f, s)->topLevelItemCount();
    return n;
}

// Both windows over the sample catalogue, without a map.
struct Okna {
    TFGps gps;
    TFGeocaching kese;
    Okna()
    {
        Vzorova& v = Mapa901();
        gps.Zobraz(v.stav, nullptr, nullptr, nullptr, nullptr, nullptr);
        kese.Zobraz(v.stav, nullptr, nullptr);
    }
    // The body of a destructor runs before the members are destroyed, so both windows and their
    // lists still exist here.
    ~Okna()
    {
        // The catalogue is shared by the tests: the windows take out their own.
        if (prvek<QPushButton>(&gps, "BNovy")->isEnabled())
            QTest::mouseClick(prvek<QPushButton>(&gps, "BNovy"), Qt::LeftButton);
        // The wildcard matches every row. Each row carries the address of its waypoint as a
        // number, and that address tells the catalogue which one to remove.
        for (QTreeWidgetItem* r : prvek<QTreeWidget>(&kese, "LVKese")->findItems("*", Qt::MatchWildcard))
            Mapa901().stat.Waypointy.Smaz(reinterpret_cast<TWpt*>(r->data(0, Qt::UserRole + 10).value<quintptr>()));
    }
};

// The length is given because the text contains zero bytes; without it the string would end at the
// first one, after 8 of the 24 bytes.
const std::string Binarni("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR<\xff>\x01<gpx", 24);

}  // namespace

// Each file goes first through the reader alone and then through the window, and both must come to
// the same text. The reader's check comes first, so a failure shows whether the reading or the
// window is at fault.
TEST(VysledekNacteni, FilesThatGiveNothingFailWithTheirMessage)
{
    const struct {
        const char* jmeno;
        std::string obsah;
        TDuvodCteni duvod;
        const char* zprava;  // "@" stands for the file's path
    } pripady[] = {
        {"prazdny.gpx", "", TDuvodCteni::Prazdny, "Soubor @ je prázdný."},
        {"smeti.gpx", Binarni, TDuvodCteni::BezZaznamu, "Soubor @ neobsahuje žádnou stopu, trasu ani bod."},
        {"useknuty.gpx",
         "<?xml version=\"1.0\"?>\r\n<gpx version=\"1.1\" creator=\"logger\">\r\n<trk><name>Ranní</name><trkseg>\r\n"
         "<trkpt lat=\"49.5\" lon=\"16.",
         TDuvodCteni::Useknuty, "Soubor @ končí předčasně (na řádku 4), nepodařilo se z něj nic načíst."},
        {"smeti.kml", "<html><body><h1>404 Not Found</h1></body></html>\n", TDuvodCteni::BezZaznamu,
         "Soubor @ neobsahuje žádnou stopu, trasu ani bod."},
        {"smeti.plt", "a;b;c\n1;2;3\n4;5;6\n7;8;9\n10;11;12\n13;14;15\n16;17;18\nx,y,1,0,0\n",
         TDuvodCteni::BezZaznamu, "Soubor @ neobsahuje žádnou stopu, trasu ani bod."},
        {"prazdny.loc", " \r\n", TDuvodCteni::Prazdny, "Soubor @ je prázdný."},
        {"smeti.loc", Binarni, TDuvodCteni::BezZaznamu, "Soubor @ neobsahuje žádnou keš."},
        {"useknuty.loc",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<loc version=\"1.0\" src=\"Groundspeak\">\n<waypoint>\n"
         "<name id=\"GC1A2B3\"><![CDATA[Hrad",
         TDuvodCteni::Useknuty, "Soubor @ končí předčasně (na řádku 4), nepodařilo se z něj nic načíst."},
    };
    // The same two windows serve all the files, so a row left behind by one file would show in the
    // count of the next.
    Okna o;
    const QString slozka = bltest::freshDir("nic_v_souboru");
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        const std::string cesta = gpstest::soubor(p.jmeno, p.obsah, slozka);
        // The suffix decides the reader, the window and the wording: a LOC file lacks caches, the
        // others lack tracks, routes and points.
        const bool loc = std::string_view(p.jmeno).ends_with(".loc");
        std::string zprava = p.zprava;
        zprava.replace(zprava.find('@'), 1, cesta);

        // The reader: no records, failure, the reason.
        TVysledekNacteni v;
        if (loc) {
            const TKeseSouboru k = NactiKese(cesta, true);
            EXPECT_TRUE(k.Kese.empty());
            v = k.Vysledek;
        } else {
            TGpx g;
            v = g.NactiSoubor(cesta);
            EXPECT_FALSE(g.MaZaznamy());
        }
        EXPECT_FALSE(v);
        EXPECT_EQ(v.Duvod, p.duvod);
        EXPECT_EQ(ZpravaCteni(cesta, v, loc), zprava);

        // The window: no rows, the message, and the call says nothing came.
        bl::ScopedMessageRecorder zpravy;
        if (loc) {
            EXPECT_FALSE(o.kese.NactiSoubor(cesta));
            EXPECT_EQ(prvek<QTreeWidget>(&o.kese, "LVKese")->topLevelItemCount(), 0);
        } else {
            // True although the file is bad: the reading goes on after this call, and its failure
            // appears only as a message. The rows and messages can be checked only after pockej.
            // The cache window below its branch differs, as its call returns the result itself.
            ASSERT_TRUE(o.gps.OtevriSoubory(cesta));
            ASSERT_TRUE(pockej(o.gps));
            EXPECT_EQ(radkuGps(o.gps), 0);
        }
        ASSERT_EQ(zpravy.messages().size(), 1u);
        EXPECT_EQ(zpravy.texts()[0], zprava);
        // An error, since nothing was gained; a cut file that gave some records is only a warning
        // in the next test.
        EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
    }
}

// The result counts as a success when records were kept, while the reason still says that the file
// was cut. Both have to be asked to tell a whole file from a shortened one.
TEST(VysledekNacteni, AFileCutShortKeepsWhatCameBeforeAndSaysWhereItEnds)
{
    Okna o;
    const QString slozka = bltest::freshDir("useknute");
    // A logger that lost power, and a download broken off inside the second cache.
    const std::string gpx = gpstest::soubor(
        "ranni #2.gpx",
        "<gpx version=\"1.1\">\n<wpt lat=\"49.5\" lon=\"16.5\"><name>Start</name></wpt>\n<trk><name>Ranní</name>"
        "<trkseg>\n<trkpt lat=\"49.5\" lon=\"16.5\"/>\n<trkpt lat=\"49.51\" lon=\"16.51\"/>\n<trkpt lat=\"49.52\" lo",
        slozka);
    const std::string loc = gpstest::soubor(
        "kese.loc",
        "<loc version=\"1.0\">\n<waypoint><name id=\"GC1\"><![CDATA[Hrad]]></name><coord lat=\"49.5\" lon=\"16.5\"/>"
        "</waypoint>\n<waypoint><name id=\"GC2\"><![CDATA[Skála]]></name><coord lat=\"49.6\"",
        slozka);

    TGpx g;
    const TVysledekNacteni v = g.NactiGpx(gpx);
    EXPECT_TRUE(v);
    EXPECT_EQ(v.Duvod, TDuvodCteni::Useknuty);
    EXPECT_EQ(v.Radek, 6);
    ASSERT_EQ(g.Stopy->Pocet(), 1);
    // The third point has no complete longitude and is dropped; the two before it stay.
    EXPECT_EQ(g.Stopy->Prvni()->Body.Pocet(), 2);
    EXPECT_EQ(g.Waypointy->Pocet(), 1);

    bl::ScopedMessageRecorder zpravy;
    ASSERT_TRUE(o.gps.OtevriSoubory(gpx));
    ASSERT_TRUE(pockej(o.gps));
    // One track and one waypoint.
    EXPECT_EQ(radkuGps(o.gps), 2);
    ASSERT_TRUE(o.kese.NactiSoubor(loc));
    auto* kese = prvek<QTreeWidget>(&o.kese, "LVKese");
    ASSERT_EQ(kese->topLevelItemCount(), 1);
    EXPECT_EQ(kese->topLevelItem(0)->text(0), "GC1");
    // The GPS window's message is first because its reading was waited for before the cache file
    // was opened.
    ASSERT_EQ(zpravy.messages().size(), 2u);
    // The "#" of the file's name is its own, not the line's place.
    EXPECT_EQ(zpravy.texts()[0], "Soubor " + gpx
                                     + " končí předčasně (na řádku 6), načteno bylo jen to, co je před tímto místem.");
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Warning);
    EXPECT_EQ(zpravy.texts()[1], "Soubor " + loc
                                     + " končí předčasně (na řádku 3), načteno bylo jen to, co je před tímto místem.");
}
