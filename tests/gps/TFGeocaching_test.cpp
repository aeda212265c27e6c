// The geocache window offscreen: reading files into the list and the map,
// the changed flag and the question, saving, removing and the web links.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "GpsOkna.h"
#include "support/Formulare.h"
#include "GpsTest.h"
#include "gps/Kese.h"
#include "gps/ui/TFGeocaching.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "support/FileFailures.h"

using namespace gpstest;
using bltest::prvek;

namespace {

// Section FGeocaching as the window would save it now.
struct Ulozeno {
    bl::IniStore ini;
    // Saves on construction into a store of its own, so the keys read later show the window's
    // state at that moment and do not follow later changes.
    explicit Ulozeno(const TFGeocaching& f) : ini(bltest::freshDir("kese_ulozene") + "/a.ini") { f.UlozStav(ini); }
    std::string text(const char* klic) const { return ini.readString("FGeocaching", klic); }
};

// Builds a LOC document from tuples of id, description, latitude, longitude and link; an empty
// link leaves out the link element. Nothing is escaped: ids and links must not hold characters
// special to XML such as "&", and a description must not hold "]]>", which would end its CDATA.
std::string loc(const std::vector<std::tuple<std::string, std::string, double, double, std::string>>& kese)
{
    std::string o = "<?xml version=\"1.0\"?><loc version=\"1.0\" src=\"Groundspeak\">";
    for (const auto& [id, popis, y, x, odkaz] : kese)
        o += "<waypoint><name id=\"" + id + "\"><![CDATA[" + popis + "]]></name><coord lat=\"" + bl::formatFloat(y)
             + "\" lon=\"" + bl::formatFloat(x) + "\"/><type>Geocache</type>"
             + (odkaz.empty() ? "" : "<link text=\"Cache Details\">" + odkaz + "</link>") + "</waypoint>";
    return o + "</loc>";
}

// A geocache window bound to the shared sample map. The host is declared before the window, so it
// is destroyed after it and the icons passed by pointer outlive their user.
struct Okno {
    HostMapy host{700, 500};
    TFGeocaching f;
    bltest::OpenedUrls otevreno;
    Okno()
    {
        Vzorova& v = Mapa901();
        f.NastavIkony(&host.ikony);
        f.Zobraz(v.stav, nullptr, nullptr);
        QObject::connect(&f, &TFGeocaching::NakreslenaMapa, [this] { ++host.kresleni; });
    }
    // The waypoint catalogue is shared between tests, so the waypoints behind the listed rows are
    // taken out here. Each row keeps its waypoint's address as an integer under UserRole + 10.
    // Left behind, they would upset later counts such as Pocet() being 2 after one load.
    ~Okno()
    {
        Vzorova& v = Mapa901();
        for (QTreeWidgetItem* r : prvek<QTreeWidget>(&f, "LVKese")->findItems("*", Qt::MatchWildcard))
            v.stat.Waypointy.Smaz(reinterpret_cast<TWpt*>(r->data(0, Qt::UserRole + 10).value<quintptr>()));
    }
};

}  // namespace

TEST(TFGeocaching, ReadingFilesSetsTheChangedFlagOnlyWhenListsCombine)
{
    Okno o;
    Vzorova& v = Mapa901();
    const QString slozka = bltest::freshDir("kese_okno");
    // GC200 carries a javascript: link on purpose, to check further down that the web button does
    // not open it.
    const std::string prvni = gpstest::soubor(
        "prvni.loc",
        loc({{"GC100", "Hrad nad řekou", 49.52, 16.55, "https://www.geocaching.com/geocache/GC100"},
             {"GC200", "Skála", 49.55, 16.6, "javascript:alert(1)"}}),
        slozka);
    const std::string druhy = gpstest::soubor(
        "druhy.gpx",
        "<gpx><wpt lat=\"49.53\" lon=\"16.62\"><name>GC300</name><desc>Studánka</desc><sym>Geocache</sym>"
        "<type>Geocache|Traditional Cache</type></wpt></gpx>",
        slozka);
    EXPECT_EQ(o.f.objectName(), "FGeocaching_1");

    ASSERT_TRUE(o.f.NactiSoubor(prvni));
    auto* s = prvek<QTreeWidget>(&o.f, "LVKese");
    ASSERT_EQ(s->topLevelItemCount(), 2);
    EXPECT_EQ(s->topLevelItem(0)->text(0), "GC100");
    EXPECT_EQ(s->topLevelItem(0)->text(1), "Hrad nad řekou");
    EXPECT_FALSE(o.f.Zmenena());  // one file into an empty list
    EXPECT_EQ(v.stat.Waypointy.Pocet(), 2);
    EXPECT_EQ(v.stat.Waypointy.Prvni()->Druh, 1);
    EXPECT_TRUE(s->topLevelItem(0)->isSelected());
    EXPECT_GE(o.host.kresleni, 1);
    EXPECT_TRUE(prvek<QPushButton>(&o.f, "BUlozit")->isEnabled());
    EXPECT_TRUE(prvek<QPushButton>(&o.f, "BWeb")->isEnabled());

    // The second file is appended: 2 rows become 3, and the selection moves to the new one at
    // index 2. Its waypoint gets Druh 2, where the first one from the LOC file had 1.
    ASSERT_TRUE(o.f.NactiSoubor(druhy));
    EXPECT_TRUE(o.f.Zmenena());
    ASSERT_EQ(s->topLevelItemCount(), 3);
    EXPECT_EQ(v.stat.Waypointy.Posledni()->Druh, 2);
    EXPECT_TRUE(s->topLevelItem(2)->isSelected());
    EXPECT_FALSE(o.f.NactiSoubor((slozka + "/chybi.loc").toStdString()));

    // Only a web address opens; the GPX cache without a link has its page.
    QTest::mouseClick(prvek<QPushButton>(&o.f, "BWeb"), Qt::LeftButton);
    // Selecting a row in code can add to the selection, so it is cleared first to leave one cache
    // for the button to act on.
    s->clearSelection();
    s->topLevelItem(1)->setSelected(true);
    QTest::mouseClick(prvek<QPushButton>(&o.f, "BWeb"), Qt::LeftButton);
    s->clearSelection();
    s->topLevelItem(0)->setSelected(true);
    const QPoint p = s->visualItemRect(s->topLevelItem(0)).center();
    QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, p);
    // Two addresses from four actions: the button on GC300 and the double click on GC100. The
    // button on GC200 and the single click open nothing.
    ASSERT_EQ(o.otevreno.urls.size(), 2);
    EXPECT_EQ(o.otevreno.urls[0].toString(), "https://www.geocaching.com/seek/cache_details.aspx?wp=GC300");
    EXPECT_EQ(o.otevreno.urls[1].toString(), "https://www.geocaching.com/geocache/GC100");

    snimekSMapou(o.host.obraz, &o.f, "TFGeocaching");

    // Two files chosen at once mark the list changed, also when it was empty.
    Okno dalsi;
    // The handler has to be set before the click that opens the dialog, because the results are
    // checked as soon as that click returns.
    naDialogu([&](QWidget* d) {
        auto* od = qobject_cast<QFileDialog*>(d);
        ASSERT_TRUE(od);
        EXPECT_EQ(od->windowTitle(), "Otevřít cache");
        od->setDirectory(slozka);
        // Several files are typed as quoted names separated by blanks, resolved against the
        // directory set above. The edit is found by the object name Qt gives it in its own,
        // non-native dialog.
        od->findChild<QLineEdit*>("fileNameEdit")->setText("\"prvni.loc\" \"druhy.gpx\"");
        // QFileDialog declares accept as protected, so it is invoked by name.
        QMetaObject::invokeMethod(od, "accept");
    });
    QTest::mouseClick(prvek<QPushButton>(&dalsi.f, "BNacist"), Qt::LeftButton);
    EXPECT_EQ(prvek<QTreeWidget>(&dalsi.f, "LVKese")->topLevelItemCount(), 3);
    EXPECT_TRUE(dalsi.f.Zmenena());
    EXPECT_EQ(Ulozeno(dalsi.f).text("AdresarOtevreni"), slozka.toStdString());
}

TEST(TFGeocaching, SavingAskingAndRemoving)
{
    Okno o;
    bl::ScopedMessageRecorder zpravy;
    const QString slozka = bltest::freshDir("kese_uloz");
    ASSERT_TRUE(o.f.NactiSoubor(gpstest::soubor(
        "a.loc", loc({{"GC1", "Jedna", 49.5, 16.5, ""}, {"GC2", "Dvě", 49.6, 16.6, ""}, {"GC3", "Tři", 49.7, 16.7, ""}}),
        slozka)));
    auto* s = prvek<QTreeWidget>(&o.f, "LVKese");

    // Removing marks the list changed and selects the row that took its place.
    s->clearSelection();
    // With GC1, GC2 and GC3 listed, deleting index 1 removes GC2 and GC3 moves up to index 1,
    // where the selection is expected.
    s->topLevelItem(1)->setSelected(true);
    QTest::keyClick(s, Qt::Key_Delete);
    ASSERT_EQ(s->topLevelItemCount(), 2);
    EXPECT_TRUE(o.f.Zmenena());
    EXPECT_TRUE(s->topLevelItem(1)->isSelected());
    EXPECT_EQ(s->topLevelItem(1)->text(0), "GC3");

    // "kese" with the LOC filter becomes kese.loc; a failed write says so.
    const auto ulozit = [&](const QString& jmeno, int filtr) {
        // The handler captures by value because it runs only when a later click opens the dialog,
        // after the parameters of this helper are gone.
        naDialogu("SD", [=](QWidget* d) {
            auto* sd = qobject_cast<QFileDialog*>(d);
            ASSERT_TRUE(sd);
            EXPECT_EQ(sd->windowTitle(), "Uložit cache");
            sd->selectNameFilter(sd->nameFilters()[filtr]);
            sd->findChild<QLineEdit*>("fileNameEdit")->setText(jmeno);
            QMetaObject::invokeMethod(sd, "accept");
        });
    };
    ulozit(slozka + "/kese", 0);
    QTest::mouseClick(prvek<QPushButton>(&o.f, "BUlozit"), Qt::LeftButton);
    EXPECT_FALSE(o.f.Zmenena());
    const TKeseSouboru zpet = CtiKese(bltest::readFileBytes(slozka + "/kese.loc"), true);
    ASSERT_EQ(zpet.Kese.size(), 2u);
    EXPECT_EQ(zpet.Kese[1]->Nazev, "GC3");
    // Under the second filter a name ending in .loc is not taken as complete: the extension is
    // appended, giving jine.loc.gpx.
    ulozit(slozka + "/jine.loc", 1);
    QTest::mouseClick(prvek<QPushButton>(&o.f, "BUlozit"), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(slozka + "/jine.loc.gpx"));
    EXPECT_TRUE(zpravy.texts().empty());

    // "nejde" is asked about as nejde.loc, the file it would replace.
    bltest::writeFileBytes(slozka + "/nejde.loc", "stary");
    // Answers are queued before the click that asks for them. This Yes agrees to the replacement,
    // so the save goes on to the rename that is made to fail.
    zpravy.queueAnswer(bl::AnswerYes);
    {
        const bltest::ScopedRenameFailure selhani("/nejde.loc");
        ulozit(slozka + "/nejde", 0);
        QTest::mouseClick(prvek<QPushButton>(&o.f, "BUlozit"), Qt::LeftButton);
    }
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{"Soubor nejde.loc již existuje. Přejete si jej nahradit?",
                                                        "Chyba zápisu na disk, soubor se nepodařilo uložit."}));
    // The failure comes at the rename, so the old file must still hold its former bytes.
    EXPECT_EQ(bltest::readFileBytes(slozka + "/nejde.loc"), "stary");

    // The question before "Nový": No clears the flag, so it is not asked again.
    zpravy.clear();
    s->clearSelection();
    s->topLevelItem(0)->setSelected(true);
    QTest::keyClick(s, Qt::Key_Delete);
    ASSERT_EQ(s->topLevelItemCount(), 1);
    ASSERT_TRUE(o.f.Zmenena());
    // Cancel makes the check return false and leaves the flag set, which is why the click on BNovy
    // asks a second time. No then lets the list be emptied without saving.
    zpravy.queueAnswer(bl::AnswerCancel);
    EXPECT_FALSE(o.f.ZkontrolujUlozeni());
    zpravy.queueAnswer(bl::AnswerNo);
    QTest::mouseClick(prvek<QPushButton>(&o.f, "BNovy"), Qt::LeftButton);
    ASSERT_EQ(zpravy.messages().size(), 2u);
    EXPECT_EQ(zpravy.texts()[1], "Seznam keší byl změněn, přejete si jej uložit?");
    EXPECT_EQ(zpravy.messages()[1].buttons, bl::ButtonsYesNoCancel);
    EXPECT_EQ(s->topLevelItemCount(), 0);
    EXPECT_FALSE(o.f.Zmenena());
    EXPECT_TRUE(o.f.ZkontrolujUlozeni());

    // Sort state and folders in section FGeocaching.
    bl::IniStore ini(bltest::freshDir("kese_stav") + "/a.ini");
    {
        // This store holds only the sort keys. The save folder used earlier must survive loading
        // it, since it is still expected at the end.
        bl::IniStore razeni(bltest::freshDir("kese_razeni") + "/a.ini");
        razeni.writeInt("FGeocaching", "KeseRaditSloupec", 1);
        razeni.writeBool("FGeocaching", "KeseRaditVzestupne", false);
        o.f.NactiStav(razeni);
    }
    o.f.UlozStav(ini);
    TFGeocaching jiny;
    jiny.NactiStav(ini);
    const Ulozeno u(jiny);
    // The values have passed through two saves and loads. The defaults given here, 0 and true, are
    // the opposite of what is expected, so a missing key fails the test.
    EXPECT_EQ(u.ini.readInt("FGeocaching", "KeseRaditSloupec", 0), 1);
    EXPECT_FALSE(u.ini.readBool("FGeocaching", "KeseRaditVzestupne", true));
    EXPECT_EQ(u.text("AdresarUlozeni"), slozka.toStdString());
}
