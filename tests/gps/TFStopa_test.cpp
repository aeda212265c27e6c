// The track window offscreen: points, profile and statistics, deleting
// points, finding waypoints, saving in five formats, printing the map and
// turning the track into places and paths.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "GpsOkna.h"
#include "model/THrana.h"
#include "regions/TOblast.h"
#include "support/Formulare.h"
#include "support/OriznuteTexty.h"
#include "GpsTest.h"
#include "gps/TGpx.h"
#include "gps/ui/TFGps.h"
#include "gps/ui/TFStopa.h"
#include "platform/IniStore.h"
#include "model/TNazvyKonstant.h"
#include "platform/MessageService.h"
#include "settings/ui/TFNastaveni.h"
#include "support/TestSupport.h"

using namespace gpstest;
using bltest::prvek;

namespace {

QAction* akce(QWidget* w, const char* jmeno) { return prvek<QAction>(w, jmeno); }

// Five points northwards with names, heights and times one minute apart.
std::unique_ptr<TGpx> peti()
{
    // Only the middle point has no ele, and only the first and last points have names, so the rows
    // cover missing values as well as present ones. The waypoint's 08:02:59+02:00 is 06:02:59 in
    // UTC, one second before the fourth point's 06:03:00Z; comparing the clock times without the
    // offset would put it two hours away.
    const char* gpx = R"(<gpx><trk><name>Pět</name><trkseg>
<trkpt lat="49.40" lon="16.50"><ele>400</ele><time>2014-07-05T06:00:00Z</time><name>Start</name></trkpt>
<trkpt lat="49.41" lon="16.50"><ele>452.5</ele><time>2014-07-05T06:01:00Z</time></trkpt>
<trkpt lat="49.42" lon="16.50"><time>2014-07-05T06:02:00Z</time><cmt>bez výšky</cmt></trkpt>
<trkpt lat="49.43" lon="16.50"><ele>430</ele><time>2014-07-05T06:03:00Z</time></trkpt>
<trkpt lat="49.44" lon="16.50"><ele>420</ele><time>2014-07-05T06:04:00Z</time><name>Cíl</name></trkpt>
</trkseg></trk>
<wpt lat="49.4308" lon="16.5"><name>u bodu 3</name><time>2014-07-05T08:02:59+02:00</time></wpt>
</gpx>)";
    auto g = std::make_unique<TGpx>();
    // EXPECT rather than ASSERT: a failing ASSERT does a plain return, which does not compile in a
    // function that returns a value.
    EXPECT_TRUE(g->NactiGpx(gpstest::soubor("pet.gpx", gpx)));
    return g;
}

// The flags Zobraz reports by reference. They start as false, so a true one after the call was set
// by the window.
struct Vysledek {
    bool smazano = false, vytvoreno = false, zmeneno = false;
};

// A program state without an open map.
struct Stav {
    // Declared before s, because members are initialised in the order of declaration and s is
    // built from nastaveni.
    TFNast nastaveni;
    TStavProgramu s{nastaveni};
};

// Shows the window for the track and collects its flags. The handler that works the window has to
// be registered with naDialogu before this call, since it is the handler that triggers the actions
// and ends the dialog. The program that runs shell commands has the same name in gpstest, so those
// calls are written with the namespace.
Vysledek spust(TFStopa& f, TTrack& t, TStavProgramu& stav, bool admin)
{
    Vysledek v;
    f.Zobraz(&t, stav, nullptr, admin, v.smazano, v.vytvoreno, v.zmeneno);
    return v;
}

// Goes through the rows from the top, so the result is ascending whatever the order of selecting,
// and can be compared with a literal vector.
std::vector<int> vybrane(QTreeWidget* s)
{
    std::vector<int> v;
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        if (s->topLevelItem(i)->isSelected())
            v.push_back(i);
    return v;
}

}  // namespace

TEST(TFStopa, RowsProfileStatisticsAndTheWaypointSearches)
{
    std::unique_ptr<TGpx> g = peti();
    TTrack& t = *g->Stopy->Prvni();
    Stav stav;
    // Zobraz gets the track and the state but not g, so the waypoint is put among the state's
    // waypoints for the searches. It is a copy; g keeps its own.
    stav.s.Stat().Waypointy.Pridej(std::make_unique<TWpt>(*g->Waypointy->Prvni()));
    TFStopa f;
    EXPECT_EQ(f.objectName(), "FStopa_1");
    // Set by the handler and checked after the window closes. Without it the test would pass with
    // every expectation below skipped if the dialog never opened.
    bool videno = false;
    naDialogu([&](QWidget* d) {
        videno = true;
        EXPECT_EQ(d->windowTitle(), "Detail stopy nebo trasy");
        auto* s = prvek<QTreeWidget>(d, "LVTrack");
        // ASSERT leaves the handler here if the count is wrong, before topLevelItem can return
        // null for a missing row.
        ASSERT_EQ(s->topLevelItemCount(), 5);
        EXPECT_EQ(s->topLevelItem(0)->text(0), "Start");
        // A point without a name gets a general text instead of an empty cell.
        EXPECT_EQ(s->topLevelItem(1)->text(0), "(bod)");
        // Heights are shown as whole metres: 452.5 is rounded up to 453.
        EXPECT_EQ(s->topLevelItem(1)->text(1), "453");
        // A missing height stays blank; a 0 would look like a measured value.
        EXPECT_EQ(s->topLevelItem(2)->text(1), "");
        EXPECT_EQ(s->topLevelItem(2)->text(6), "bez výšky");
        EXPECT_EQ(s->topLevelItem(0)->text(4), "5.7.2014");
        // The point's 06:00:00Z is shown as local time, two hours ahead of UTC in Central European
        // summer.
        EXPECT_EQ(s->topLevelItem(0)->text(5), "8:00:00");
        auto* typ = prvek<QComboBox>(d, "CTypProfilu");
        EXPECT_EQ(typ->count(), 2);
        EXPECT_EQ(typ->itemText(0), "Výškový");
        EXPECT_FALSE(prvek<QLabel>(d, "IProfil")->pixmap().isNull());
        EXPECT_GT(prvek<QTreeWidget>(d, "LVStatistika")->topLevelItemCount(), 3);
        // Asked through the menu's action, since isVisible of a QMenu tells only whether it is
        // popped up at the moment. The menu is hidden because spust is called below with admin
        // false.
        EXPECT_FALSE(prvek<QMenu>(d, "MAdministrace")->menuAction()->isVisible());
        // Nothing is selected yet, so there is nothing to delete; selecting a row below enables
        // the action.
        EXPECT_FALSE(akce(d, "MOdstranitBod")->isEnabled());

        // One row: the dot stands on the profile at that point.
        s->topLevelItem(3)->setSelected(true);
        EXPECT_TRUE(akce(d, "MOdstranitBod")->isEnabled());
        EXPECT_TRUE(prvek<QWidget>(d, "PuntikProfil")->isVisible());
        typ->setCurrentIndex(1);
        EXPECT_TRUE(prvek<QWidget>(d, "PuntikProfil")->isEnabled());

        // The waypoint lies 0.09 km and one second from point 3: found by
        // position and by time (its time has an offset, the track's "Z").
        akce(d, "MWptsPodlePolohy")->trigger();
        EXPECT_EQ(vybrane(s), (std::vector<int>{3}));
        // Cleared so that the row found next can come only from the search by time.
        s->clearSelection();
        akce(d, "MWptsPodleCasu")->trigger();
        EXPECT_EQ(vybrane(s), (std::vector<int>{3}));
        // Called by name because the handler gets a plain QWidget, which has no reject of its own.
        QMetaObject::invokeMethod(d, "reject");
    });
    const Vysledek v = spust(f, t, stav.s, false);
    EXPECT_TRUE(videno);
    // Selecting, switching the profile and searching only look at the track, so no flag may be
    // set.
    EXPECT_FALSE(v.smazano || v.vytvoreno || v.zmeneno);
}

// Deletes by the key and then by the menu action. The five points lose rows 1 and 2, which leaves
// 49.40, 49.43 and 49.44; then row 2 goes, which leaves 49.40 and 49.43.
TEST(TFStopa, DeletingPointsChangesTheTrack)
{
    std::unique_ptr<TGpx> g = peti();
    TTrack& t = *g->Stopy->Prvni();
    TFStopa f;
    naDialogu([&](QWidget* d) {
        auto* s = prvek<QTreeWidget>(d, "LVTrack");
        s->topLevelItem(1)->setSelected(true);
        s->topLevelItem(2)->setSelected(true);
        QTest::keyClick(s, Qt::Key_Delete);
        ASSERT_EQ(s->topLevelItemCount(), 3);
        // The selection moves to the place of the first deleted row, where the point at 49.43 now
        // stands.
        EXPECT_EQ(vybrane(s), (std::vector<int>{1}));
        // Deleting the last row selects the new last row.
        s->clearSelection();
        s->topLevelItem(2)->setSelected(true);
        akce(d, "MOdstranitBod")->trigger();
        EXPECT_EQ(vybrane(s), (std::vector<int>{1}));
        QMetaObject::invokeMethod(d, "reject");
    });
    Stav stav;
    const Vysledek v = spust(f, t, stav.s, false);
    // The window was closed with reject, yet the deletion holds and is reported: points are taken
    // from the track itself, not from a copy that reject would drop.
    EXPECT_TRUE(v.smazano);
    ASSERT_EQ(t.PocetBodu(), 2);
    EXPECT_EQ(t.Body.Prvek(0)->Nazev, "Start");
    EXPECT_DOUBLE_EQ(t.Body.Prvek(1)->Y, 49.43);
}

TEST(TFStopa, SavedInEachFormatTheReadersGiveTheSamePoints)
{
    std::unique_ptr<TGpx> g = peti();
    TTrack& t = *g->Stopy->Prvni();
    const QString slozka = bltest::freshDir("stopa_formaty");
    bl::ScopedMessageRecorder zpravy;
    TFStopa f;
    naDialogu([&](QWidget* d) {
        for (int filtr = 1; filtr <= 5; ++filtr) {
            // Registered before the action is triggered, since the save dialog opens within it.
            // filtr is captured by value, so each handler keeps the number of its own round.
            naDialogu("SD", [&, filtr](QWidget* sd) {
                auto* dialog = qobject_cast<QFileDialog*>(sd);
                ASSERT_TRUE(dialog);
                EXPECT_EQ(dialog->windowTitle(), "Uložení stopy nebo trasy");
                // Filters are numbered from 1 here but the list from 0. The files read back below
                // show the order: gpx, kml, kmz, plt, wpt.
                dialog->selectNameFilter(dialog->nameFilters()[filtr - 1]);
                // The name is given without a suffix, so the suffixes of the files read below must
                // come from the chosen filter. The edit is a child of Qt's own file dialog; a
                // native one would not have it.
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(slozka + "/stopa" + QString::number(filtr));
                // Only GPX asks for its options in a further dialog, so its handler must be ready
                // before the file dialog is accepted.
                if (filtr == 1)
                    naDialogu("FExportGPX_1", [](QWidget* o) {
                        QTest::mouseClick(o->findChild<QPushButton*>("BOK"), Qt::LeftButton);
                    });
                // Called by name because QFileDialog declares accept as protected.
                QMetaObject::invokeMethod(dialog, "accept");
            });
            akce(d, "MUlozitJako")->trigger();
        }
        QMetaObject::invokeMethod(d, "reject");
    });
    Stav stav;
    spust(f, t, stav.s, false);
    {
        bl::IniStore ini(bltest::freshDir("stopa_ulozene") + "/a.ini");
        f.UlozStav(ini);
        // The folder of the last save is part of the window's stored state.
        EXPECT_EQ(ini.readString("FStopa", "AdresarUlozeni"), slozka.toStdString());
    }
    // One message for each format saved. On failure the texts are printed, which shows the format
    // that went wrong.
    ASSERT_EQ(zpravy.messages().size(), 5u) << ::testing::PrintToString(zpravy.texts());
    for (const auto& z : zpravy.messages())
        EXPECT_EQ(z.kind, bl::MessageKind::Information);

    // Compares positions only, not names, heights or times. The tolerance of 1e-6 degree, about
    // 0.1 m northwards, allows for the rounding of coordinates written as text. A failing ASSERT
    // leaves just this lambda, so the remaining formats are still checked.
    const auto stejneBody = [&](const TTracks& seznam, const char* format) {
        ASSERT_EQ(seznam.Pocet(), 1) << format;
        const TTrack& z = *seznam.Prvni();
        ASSERT_EQ(z.PocetBodu(), t.PocetBodu()) << format;
        for (int i = 0; i < t.PocetBodu(); ++i) {
            EXPECT_NEAR(z.Body.Prvek(i)->X, t.Body.Prvek(i)->X, 1e-6) << format << i;
            EXPECT_NEAR(z.Body.Prvek(i)->Y, t.Body.Prvek(i)->Y, 1e-6) << format << i;
        }
    };
    const std::string z = slozka.toStdString() + "/stopa";
    // One object for each file, so that the count of one track in stejneBody speaks of that file
    // alone. Tracks from GPX and PLT arrive in Stopy, those from KML and KMZ in Trasy.
    TGpx gpx, kml, kmz, plt;
    ASSERT_TRUE(gpx.NactiGpx(z + "1.gpx"));
    stejneBody(*gpx.Stopy, "gpx");
    ASSERT_TRUE(kml.NactiKml(z + "2.kml"));
    stejneBody(*kml.Trasy, "kml");
    ASSERT_TRUE(kmz.NactiKmz(z + "3.kmz"));
    stejneBody(*kmz.Trasy, "kmz");
    ASSERT_TRUE(plt.NactiPlt(z + "4.plt"));
    stejneBody(*plt.Stopy, "plt");
    // Our readers take no waypoint files: gpsbabel reads the WPT.
    int kod = 0;
    const std::string wpt = gpstest::spust("gpsbabel -i ozi -f '" + z + "5.wpt' -o unicsv -F -", kod);
    ASSERT_EQ(kod, 0) << wpt;
    // The latitude is searched for together with the longitude after it, such as
    // "49.410000,16.500000", so a point with swapped or missing coordinates is not taken for a
    // match.
    for (const char* sirka : {"49.400000", "49.410000", "49.420000", "49.430000", "49.440000"})
        EXPECT_NE(wpt.find(std::string(sirka) + ",16.500000"), std::string::npos) << wpt;
}

TEST(TFStopa, TheMapPrintsOnOnePageAndTheTrackBecomesPlacesAndPaths)
{
    std::unique_ptr<TGpx> g = peti();
    TTrack& t = *g->Stopy->Prvni();
    Vzorova& v = Mapa901();
    TFStopa f;
    const QString slozka = bltest::freshDir("stopa_tisk");
    const QString pdf = slozka + "/mapa.pdf";
    // The slot below reads this by reference at each print, so changing it before the next action
    // sends that print to another file.
    QString cil = pdf;
    std::string titulek;
    // The page of the settings each print offers: the map's, the profile's, none.
    std::vector<std::optional<TZalozkaNastaveni>> stranky;
    // Declared outside the slot because the slot hands out its address, and the window prints to
    // it after the slot has returned.
    QPrinter tiskarna(QPrinter::HighResolution);
    QObject::connect(&f, &TFStopa::DialogTiskuStopy,
                     [&](std::string& nadpis, std::optional<TZalozkaNastaveni> stranka, QPrinter*& cilovy,
                         bool& zmeneno) {
                         titulek = nadpis;
                         stranky.push_back(stranka);
                         // Only the second print, the profile's, claims changed settings. The
                         // third answers false again, so the flag checked below shows that a later
                         // print does not wipe out an earlier change.
                         zmeneno = stranky.size() == 2;
                         tiskarna.setOutputFormat(QPrinter::PdfFormat);
                         tiskarna.setOutputFileName(cil);
                         // A fixed resolution in place of the high one the printer was made with.
                         tiskarna.setResolution(150);
                         cilovy = &tiskarna;
                     });
    naDialogu([&](QWidget* d) {
        akce(d, "MTiskMapy")->trigger();
        cil = slozka + "/profil.pdf";
        akce(d, "MTiskRychlostnihoProfilu")->trigger();
        cil = slozka + "/statistika.pdf";
        akce(d, "MTiskStatistiky")->trigger();
        QMetaObject::invokeMethod(d, "reject");
    });
    EXPECT_TRUE(spust(f, t, v.stav, false).zmeneno) << "the profile's print changed the settings";
    // Each print overwrites the title, so this is the one offered with the statistics, the track's
    // own name.
    EXPECT_EQ(titulek, "Pět");
    EXPECT_EQ(stranky, (std::vector<std::optional<TZalozkaNastaveni>>{TZalozkaNastaveni::Mapa,
                                                                       TZalozkaNastaveni::Profil, std::nullopt}));
    int kod = 0;
    const std::string info = gpstest::spust("pdfinfo '" + pdf.toStdString() + "'", kod);
    ASSERT_EQ(kod, 0) << info;
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    // The statistics page lists what the window shows.
    const std::string statistika = gpstest::spust("pdftotext '" + (slozka + "/statistika.pdf").toStdString() + "' -", kod);
    // Found by pdftotext, so the page carries real text and not just a picture of it.
    EXPECT_NE(statistika.find("Délka trasy"), std::string::npos) << statistika;
    EXPECT_TRUE(QFileInfo::exists(slozka + "/profil.pdf"));
    // Turns the page into a small PNG among the test artefacts, for looking at; no expectation
    // rests on it.
    gpstest::spust("pdftoppm -r 40 -png -singlefile '" + pdf.toStdString() + "' '" +
                       (bltest::artefactDir() + "/TFStopa-tisk-mapy").toStdString() + "'",
                   kod);

    // In edit mode: rows 0, 2 and 4 are break points; two paths carry the
    // shape points of rows 1 and 3.
    Stav vlastni;
    // An empty region of its own, so the counts below come from this track alone and the shared
    // sample map stays as it is.
    vlastni.s.NastavOblast(std::make_unique<TOblast>());
    TOblast& oblast = *vlastni.s.Oblast();
    naDialogu([&](QWidget* d) {
        EXPECT_TRUE(prvek<QMenu>(d, "MAdministrace")->menuAction()->isVisible());
        // The selected row becomes a break point; the first and last rows are places without being
        // selected.
        prvek<QTreeWidget>(d, "LVTrack")->topLevelItem(2)->setSelected(true);
        akce(d, "Pevenamstaacesty1")->trigger();
    });
    const Vysledek r = spust(f, t, vlastni.s, true);
    EXPECT_TRUE(r.vytvoreno);
    // Five points make places of rows 0, 2 and 4, and the paths 0-2 and 2-4 between them.
    EXPECT_EQ(oblast.Uzly.Pocet(), 3);
    ASSERT_EQ(oblast.Hrany.Pocet(), 2);
    const THrana* a = *oblast.Hrany.begin();
    const THrana* b = *std::next(oblast.Hrany.begin());
    ASSERT_EQ(a->BodyTvaru->Pocet(), 1);
    EXPECT_DOUBLE_EQ(a->BodyTvaru->Bod(0)->Y, 49.41);
    ASSERT_EQ(b->BodyTvaru->Pocet(), 1);
    EXPECT_DOUBLE_EQ(b->BodyTvaru->Bod(0)->Y, 49.43);
    // Three places and two paths, each entered as one edit.
    EXPECT_EQ(oblast.Upravy.size(), 5u);
}

TEST(TFStopa, TheGpsWindowOpensItForTheSelectedTrack)
{
    HostMapy host(600, 400);
    Vzorova& v = Mapa901();
    const int start = Krizovatka(*v.oblast);
    const std::unique_ptr<TTrasa> trasa = TrasaPoCestach(*v.oblast, start, 14);
    TFGps gps;
    gps.Zobraz(v.stav, nullptr, nullptr, nullptr, nullptr, &host.ikony);
    // The spy is made before the files are opened, so the end of reading cannot be missed.
    QSignalSpy konec(&gps, &TFGps::NacteniSkonceno);
    ASSERT_TRUE(gps.OtevriSoubory(gpstest::soubor("jizda.gpx", GpxJizdy(*trasa, 1, false, 0))));
    ASSERT_TRUE(konec.wait(10000));
    auto* s = prvek<QTreeWidget>(&gps, "LVTracks");
    // Read before the window opens, since the handler deletes a point.
    const int pred = v.stat.Stopy.Prvni()->PocetBodu();
    // Filled in by the handler; it stays 0, and the comparison with pred fails, if the double
    // click opens nothing.
    int bodu = 0;
    naDialogu([&](QWidget* d) {
        auto* body = prvek<QTreeWidget>(d, "LVTrack");
        bodu = body->topLevelItemCount();
        body->topLevelItem(bodu / 2)->setSelected(true);
        body->scrollToItem(body->topLevelItem(bodu / 2));
        bltest::snimek(d, "TFStopa");
        prvek<QTabBar>(d, "TSTrasa")->setCurrentIndex(1);
        // Lets the newly shown tab lay itself out before its rows are measured.
        QCoreApplication::processEvents();
        // Every statistics row in view, and the columns for their texts.
        auto* statistika = prvek<QTreeWidget>(d, "LVStatistika");
        ASSERT_GT(statistika->topLevelItemCount(), 4);
        const QTreeWidgetItem* posledni = statistika->topLevelItem(statistika->topLevelItemCount() - 1);
        EXPECT_LE(statistika->visualItemRect(posledni).bottom(), statistika->viewport()->height())
            << statistika->visualItemRect(posledni).bottom() << " " << statistika->viewport()->height() << " " << d->height();
        // Joined into one string, so a failure prints the texts that were cut off.
        EXPECT_EQ(bltest::oriznuteSloupce(d).join('\n').toStdString(), "");
        bltest::snimek(d, "TFStopa-statistika");
        // The middle row is still selected from the picture; without clearing it two points would
        // go and the count below would not be pred - 1.
        body->clearSelection();
        body->topLevelItem(0)->setSelected(true);
        akce(d, "MOdstranitBod")->trigger();
        QMetaObject::invokeMethod(d, "reject");
    });
    // A double click on the row, as a user gives it (a click comes first).
    const QPoint p = s->visualItemRect(s->topLevelItem(0)).center();
    // Sent to the viewport, which receives the mouse events of an item view and whose coordinates
    // visualItemRect uses.
    QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(s->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(bodu, pred);
    // The row shows the shortened track.
    EXPECT_EQ(s->topLevelItem(0)->text(1), QString::number(pred - 1));
    // The catalogue is shared with other tests, so the loaded track is taken out again.
    QTest::mouseClick(prvek<QPushButton>(&gps, "BNovy"), Qt::LeftButton);
}
