// The GPS windows in the main window, through its menus: the GPS records
// window over the map, picks on the map, and tool windows below modal
// dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "gps/ui/TFGeocaching.h"
#include "gps/ui/TFGps.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/OknaGps.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/OknaGps.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "gpsdata/TTrack.h"
#include "platform/MessageService.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/ui/TFTrasa.h"
#include "support/FileFailures.h"
#include "support/Formulare.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

using bltest::SOkny;

// Follows the GPS window through its whole life: opened from the menu with a file, closed by hand,
// opened again and closed together with the map. The menu item's check mark and the BGps button
// have to follow each step.
TEST_F(SOkny, TheGpsWindowLoadsFromItsMenuAndShowsTheTrackOnTheMap)
{
    QAction* gps = h->Polozka("MGps");
    ASSERT_TRUE(gps->isEnabled());
    const QString soubor = bltest::freshDir("okno_gps") + "/jizda.gpx";
    bltest::writeFileBytes(soubor, "<gpx><trk><name>Ranní</name><trkseg><trkpt lat=\"49.52\" lon=\"16.55\"/>"
                                   "<trkpt lat=\"49.53\" lon=\"16.56\"/><trkpt lat=\"49.535\" lon=\"16.58\"/>"
                                   "</trkseg></trk></gpx>");
    // The spy has to exist before the load starts, or the end signal could be missed. The wait
    // further down counts only signals that arrive while it runs, so the load must finish after
    // the menu command has returned.
    QSignalSpy konec(FGps, &TFGps::NacteniSkonceno);
    // The answer to the file dialog is prepared first, because the dialog comes up inside the
    // trigger call.
    bltest::odpovezSouborem("OD", soubor);
    gps->trigger();
    ASSERT_TRUE(konec.wait(10000));
    EXPECT_TRUE(FGps->isVisible());
    EXPECT_TRUE(gps->isChecked());
    // The two commands differ while the window is open: MGps stays enabled and is checked, BGps is
    // disabled. Closing the window reverses both.
    EXPECT_FALSE(h->Polozka("BGps")->isEnabled());
    ASSERT_EQ(h->Stav().Stat().Stopy.Pocet(), 1);
    // The main window's map was fitted to the track.
    for (const auto& [delka, sirka] : {std::pair{16.55, 49.52}, std::pair{16.58, 49.535}}) {
        int x, y;
        // The two points are the track's first and last. The middle one, 16.56 and 49.53, lies
        // between them on both axes, so if both ends are inside the output area, the whole track
        // is.
        h->Stav().Mapa()->SouradniceNaBod(delka, sirka, x, y);
        EXPECT_TRUE(x >= h->Stav().Mapa()->VystupLevy && x <= h->Stav().Mapa()->VystupPravy) << x;
        EXPECT_TRUE(y >= h->Stav().Mapa()->VystupHorni && y <= h->Stav().Mapa()->VystupDolni) << y;
    }
    // Dividing by BoduNaStupenX turns the right edge from pixels into degrees of longitude. The
    // track is 16.58 - 16.55 = 0.03 degrees wide, so the limit of 0.2 leaves room for margins
    // around it.
    EXPECT_LT(h->Stav().Mapa()->VystupPravy / h->Stav().Mapa()->BoduNaStupenX, 0.2);  // zoomed in, not the whole map
    EXPECT_FALSE(h->Stav().Mapa()->TracksMapy.empty());
    FGps->close();
    EXPECT_FALSE(gps->isChecked());
    EXPECT_TRUE(h->Polozka("BGps")->isEnabled());
    // Closing the map closes the window; the track stays in the catalogue.
    gps->trigger();
    // The window was opened again just before, so that closing the map has a visible window to
    // hide. The menu item goes disabled with the map, while the track belongs to the catalogue in
    // Stat() and outlives it.
    h->PrikazyOblasti().ZavriOblast();
    EXPECT_FALSE(FGps->isVisible());
    EXPECT_FALSE(gps->isEnabled());
    EXPECT_EQ(h->Stav().Stat().Stopy.Pocet(), 1);
}

// A waypoint clicked on the map (where no place or path lies) and a track
// the map hands over select their rows in the GPS window, on their tabs.
TEST_F(SOkny, AWaypointOrTrackClickedOnTheMapIsSelectedInTheGpsWindow)
{
    // The file holds two waypoints and one track with different names, so a selected row can be
    // told from the others by its text.
    const QString soubor = bltest::freshDir("okno_gps_klik") + "/body.gpx";
    bltest::writeFileBytes(soubor, "<gpx><wpt lat=\"49.52\" lon=\"16.55\"><name>Studánka</name></wpt>"
                                   "<wpt lat=\"49.53\" lon=\"16.56\"><name>Vyhlídka</name></wpt>"
                                   "<trk><name>Ranní</name><trkseg><trkpt lat=\"49.52\" lon=\"16.55\"/>"
                                   "<trkpt lat=\"49.535\" lon=\"16.58\"/></trkseg></trk></gpx>");
    QSignalSpy konec(FGps, &TFGps::NacteniSkonceno);
    bltest::odpovezSouborem("OD", soubor);
    h->Polozka("MGps")->trigger();
    ASSERT_TRUE(konec.wait(10000));
    ASSERT_EQ(h->Stav().Stat().Waypointy.Pocet(), 2);
    ASSERT_EQ(h->Stav().Stat().Stopy.Pocet(), 1);
    auto* body = FGps->findChild<QTreeWidget*>("LVWpts");
    auto* stopy = FGps->findChild<QTreeWidget*>("LVTracks");
    auto* zalozky = FGps->findChild<QTabWidget*>("PCGpx");
    // findChild gives null for a name that does not exist, so all three are checked before their
    // first use.
    ASSERT_TRUE(body && stopy && zalozky);

    // The second waypoint moved to a spot of the map where nothing else is.
    TWpt* w = h->Stav().Stat().Waypointy.Prvek(1);
    auto* panel = h->findChild<TPanelMapy*>("PBMapa");
    QPoint prazdne(-1, -1);
    // Tries image points on a grid of 7 pixels, at least 60 from the edges: 60, 67, 74 and so on.
    // A negative x means nothing has been found yet, and both loop conditions test it, so the
    // search ends at the first free spot. Tracks and waypoints are kept 24 pixels away and the
    // rest 12, so that the click cannot hit anything but the moved waypoint.
    for (int y = 60; y < panel->VyskaObrazu() - 60 && prazdne.x() < 0; y += 7)
        for (int x = 60; x < panel->SirkaObrazu() - 60 && prazdne.x() < 0; x += 7)
            if (!h->Stav().Mapa()->NajdiUzel(x, y, 12, true, true, true) && !h->Stav().Mapa()->NajdiHranu(x, y, 12) &&
                !h->Stav().Mapa()->NajdiEntitu(x, y, 12) && !h->Stav().Mapa()->NajdiStopu(x, y, 24) &&
                !h->Stav().Mapa()->NajdiWaypoint(x, y, 24))
                prazdne = QPoint(x, y);
    ASSERT_GE(prazdne.x(), 0);
    // The coordinates are written straight into the waypoint, past any command of the program, so
    // the map has to be redrawn before it can find the waypoint at its new spot. The lookup with a
    // radius of only 5 confirms that it does.
    h->Stav().Mapa()->BodNaSouradnice(prazdne.x(), prazdne.y(), w->X, w->Y);
    h->Prekresli();
    ASSERT_EQ(h->Stav().Mapa()->NajdiWaypoint(prazdne.x(), prazdne.y(), 5), w);
    zalozky->setCurrentIndex(0);
    // The spot is in pixels of the picture, while a mouse event needs the widget's own
    // coordinates; the two differ when the picture is scaled.
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->ZObrazu(prazdne).toPoint());
    ASSERT_TRUE(bltest::casovac(*h, "TMapaClick")->isActive());
    // The click only starts a timer, and the selection happens in its handler. Calling the handler
    // directly spares the test the wait.
    h->TMapaClickTimer();
    EXPECT_EQ(zalozky->currentWidget()->objectName(), "TSWpts");
    ASSERT_EQ(body->selectedItems().size(), 1);
    EXPECT_EQ(body->selectedItems().front()->text(0), "Vyhlídka");

    // The track is handed over through the program state, without a click. The waypoint tab is in
    // front at this moment, so the window also has to switch tabs.
    h->Stav().VyberStopu(h->Stav().Stat().Stopy.Prvek(0));
    EXPECT_EQ(zalozky->currentWidget()->objectName(), "TSTracks");
    ASSERT_EQ(stopy->selectedItems().size(), 1);
    EXPECT_EQ(stopy->selectedItems().front()->text(0), "Ranní");
}

// Opens three tool windows and then a modal dialog, and looks at the window flags from inside that
// dialog, since only then are all of them on the screen together.
TEST_F(SOkny, ToolWindowsStayBelowTheProgramsModalDialogs)
{
    const QString soubor = bltest::freshDir("okna_nad_dialogem") + "/jizda.gpx";
    bltest::writeFileBytes(soubor, "<gpx><trk><name>Ranní</name><trkseg><trkpt lat=\"49.52\" lon=\"16.55\"/>"
                                   "<trkpt lat=\"49.53\" lon=\"16.56\"/></trkseg></trk></gpx>");
    QSignalSpy konec(FGps, &TFGps::NacteniSkonceno);
    bltest::odpovezSouborem("OD", soubor);
    h->Polozka("MGps")->trigger();
    ASSERT_TRUE(konec.wait(10000));
    const QString kese = QFileInfo(soubor).absolutePath() + "/kese.loc";
    bltest::writeFileBytes(kese, "<loc version=\"1.0\"><waypoint><name id=\"GC1\">Kes</name>"
                                 "<coord lat=\"49.52\" lon=\"16.55\"/></waypoint></loc>");
    bltest::odpovezSouborem("OD", kese);
    h->Polozka("MGeocaching")->trigger();
    ASSERT_TRUE(FGeocaching->isVisible());
    h->Polozka("MPravitko")->trigger();
    // Shows that the handler really met the expected dialog. Without it the test would pass even
    // if no dialog opened, as the checks stand inside the handler.
    bool otevreno = false;
    // Registered before the menu command, because a modal dialog holds that command until it is
    // closed.
    bltest::naDialogu([&](QWidget* d) {
        if (d->objectName() != "FTrasa") {
            ADD_FAILURE() << d->objectName().toStdString();
            // An unexpected dialog is recorded as a failure and still closed; left open, it would
            // keep the menu command from returning and the test would hang.
            QMetaObject::invokeMethod(d, "reject");
            return;
        }
        otevreno = true;
        EXPECT_TRUE(d->isModal());
        QStringList nastroje;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The dialog itself, hidden windows and tooltips are left out, as none of them is a
            // tool window that could cover the dialog.
            if (w == d || !w->isVisible() || w->windowType() == Qt::ToolTip)
                continue;
            // Only a window that stays on top of everything could cover the dialog.
            EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint) << w->objectName().toStdString();
            if (w->windowType() == Qt::Tool) {
                nastroje << w->objectName();
                // The parent matters for the stacking: a tool window with the main window as its
                // parent stays above that window without having to stay on top of everything.
                EXPECT_EQ(w->parentWidget(), h.okno.get()) << w->objectName().toStdString();
            }
        }
        // Qt promises no order for its top-level windows, so the names are sorted before the
        // comparison.
        nastroje.sort();
        EXPECT_EQ(nastroje, (QStringList{"FGeocaching_1", "FGps_1", "FPravitko_1"}));
        // Cancelling closes the dialog, which lets the trigger below return.
        d->findChild<QPushButton*>("BStorno")->click();
    });
    h->Polozka("MOtevritReg")->trigger();
    EXPECT_TRUE(otevreno);
}
