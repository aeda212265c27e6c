// The GPS windows and the route-file commands in the main window, through
// its menus: the GPS records window over the map, route files opened and
// saved, the itinerary as CSV, marked trails and on-line routes.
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
#include "mainwindow/ui/OknaGps.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "gpsdata/TTrack.h"
#include "model/THrana.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/ui/TFTrasa.h"
#include "support/FileFailures.h"
#include "support/Formulare.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

namespace {

struct SOkny : ::testing::Test {
    bltest::HlavniOkno h;
    void SetUp() override
    {
        PripojOknaGps(*h);
        h.Zobraz();
        h.Otevri({901});
        ASSERT_TRUE(h->JeOtevrenaMapa());
    }
};

// A route on the given maps written as a single-route file.
std::string trasaNaMapach(const std::string& slozka, const std::vector<int>& mapy, const std::string& soubor)
{
    TStat stat;
    stat.NactiHlavicky(slozka);
    for (int c : mapy)
        stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(c));
    std::unique_ptr<TOblast> oblast;
    EXPECT_EQ(stat.NactiOblasti(slozka, oblast), TVysledekOtevreni::Otevreno);
    TTrasa t;
    THrana* h = *oblast->Hrany.begin();
    t.Zacni(h->Uzel1);
    t.PridejUsek(h, h->Uzel2);
    const std::string cesta = bltest::testRoot().toStdString() + "/" + soubor;
    EXPECT_TRUE(oblast->UlozTrasu(cesta, t));
    return cesta;
}

}  // namespace

TEST_F(SOkny, TheGpsWindowLoadsFromItsMenuAndShowsTheTrackOnTheMap)
{
    QAction* gps = h->Polozka("MGps");
    ASSERT_TRUE(gps->isEnabled());
    const QString soubor = bltest::freshDir("okno_gps") + "/jizda.gpx";
    bltest::writeFileBytes(soubor, "<gpx><trk><name>Ranní</name><trkseg><trkpt lat=\"49.52\" lon=\"16.55\"/>"
                                   "<trkpt lat=\"49.53\" lon=\"16.56\"/><trkpt lat=\"49.535\" lon=\"16.58\"/>"
                                   "</trkseg></trk></gpx>");
    QSignalSpy konec(FGps, &TFGps::NacteniSkonceno);
    bltest::odpovezSouborem("OD", soubor);
    gps->trigger();
    ASSERT_TRUE(konec.wait(10000));
    EXPECT_TRUE(FGps->isVisible());
    EXPECT_TRUE(gps->isChecked());
    EXPECT_FALSE(h->Polozka("BGps")->isEnabled());
    ASSERT_EQ(h->Stav().Stat().Stopy.Pocet(), 1);
    // The main window's map was fitted to the track.
    for (const auto& [delka, sirka] : {std::pair{16.55, 49.52}, std::pair{16.58, 49.535}}) {
        int x, y;
        h->Stav().Mapa()->SouradniceNaBod(delka, sirka, x, y);
        EXPECT_TRUE(x >= h->Stav().Mapa()->VystupLevy && x <= h->Stav().Mapa()->VystupPravy) << x;
        EXPECT_TRUE(y >= h->Stav().Mapa()->VystupHorni && y <= h->Stav().Mapa()->VystupDolni) << y;
    }
    EXPECT_LT(h->Stav().Mapa()->VystupPravy / h->Stav().Mapa()->BoduNaStupenX, 0.2);  // zoomed in, not the whole map
    EXPECT_FALSE(h->Stav().Mapa()->TracksMapy.empty());
    FGps->close();
    EXPECT_FALSE(gps->isChecked());
    EXPECT_TRUE(h->Polozka("BGps")->isEnabled());
    // Closing the map closes the window; the track stays in the catalogue.
    gps->trigger();
    h->ZavriOblast();
    EXPECT_FALSE(FGps->isVisible());
    EXPECT_FALSE(gps->isEnabled());
    EXPECT_EQ(h->Stav().Stat().Stopy.Pocet(), 1);
}

// A waypoint clicked on the map (where no place or path lies) and a track
// the map hands over select their rows in the GPS window, on their tabs.
TEST_F(SOkny, AWaypointOrTrackClickedOnTheMapIsSelectedInTheGpsWindow)
{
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
    ASSERT_TRUE(body && stopy && zalozky);

    // The second waypoint moved to a spot of the map where nothing else is.
    TWpt* w = h->Stav().Stat().Waypointy.Prvek(1);
    auto* panel = h->findChild<TPanelMapy*>("PBMapa");
    QPoint prazdne(-1, -1);
    for (int y = 60; y < panel->VyskaObrazu() - 60 && prazdne.x() < 0; y += 7)
        for (int x = 60; x < panel->SirkaObrazu() - 60 && prazdne.x() < 0; x += 7)
            if (!h->Stav().Mapa()->NajdiUzel(x, y, 12, true, true, true) && !h->Stav().Mapa()->NajdiHranu(x, y, 12) &&
                !h->Stav().Mapa()->NajdiEntitu(x, y, 12) && !h->Stav().Mapa()->NajdiStopu(x, y, 24) &&
                !h->Stav().Mapa()->NajdiWaypoint(x, y, 24))
                prazdne = QPoint(x, y);
    ASSERT_GE(prazdne.x(), 0);
    h->Stav().Mapa()->BodNaSouradnice(prazdne.x(), prazdne.y(), w->X, w->Y);
    h->Prekresli();
    ASSERT_EQ(h->Stav().Mapa()->NajdiWaypoint(prazdne.x(), prazdne.y(), 5), w);
    zalozky->setCurrentIndex(0);
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->ZObrazu(prazdne).toPoint());
    ASSERT_TRUE(bltest::casovac(*h, "TMapaClick")->isActive());
    h->TMapaClickTimer();
    EXPECT_EQ(zalozky->currentWidget()->objectName(), "TSWpts");
    ASSERT_EQ(body->selectedItems().size(), 1);
    EXPECT_EQ(body->selectedItems().front()->text(0), "Vyhlídka");

    h->Stav().VyberStopu(h->Stav().Stat().Stopy.Prvek(0));
    EXPECT_EQ(zalozky->currentWidget()->objectName(), "TSTracks");
    ASSERT_EQ(stopy->selectedItems().size(), 1);
    EXPECT_EQ(stopy->selectedItems().front()->text(0), "Ranní");
}

TEST_F(SOkny, RouteFilesOpenSaveAndJoinTheirMaps)
{
    bl::ScopedMessageRecorder zpravy;
    const std::string obe = trasaNaMapach(h.slozka, {901, 902}, "obe.t");
    // A file of 901 and 902 while 901 is open: both are opened, joined.
    bltest::odpovezSouborem("OD", QString::fromStdString(obe));
    h->Polozka("MOtevritSoub")->trigger();
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901;902");
    EXPECT_EQ(h->Stav().SouborTrasy, obe);

    // Saving as "okruh" writes okruh.t and names it in the caption.
    const QString slozka = bltest::freshDir("okno_trasy");
    bltest::odpovezSouborem("SD", slozka + "/okruh");
    h->Stav().TrasaZmenena = true;
    EXPECT_TRUE(UlozitTrasuDoSouboru(*h));
    EXPECT_TRUE(QFileInfo::exists(slozka + "/okruh.t"));
    EXPECT_FALSE(h->Stav().TrasaZmenena);
    EXPECT_EQ(h->Stav().SouborTrasy, (slozka + "/okruh.t").toStdString());
    EXPECT_TRUE(h->windowTitle().endsWith(" : okruh.t")) << h->windowTitle().toStdString();

    // Replacing it is asked first; an unwritable file says so and the route
    // stays changed.
    h->Stav().TrasaZmenena = true;
    zpravy.queueAnswer(bl::AnswerYes);
    {
        const bltest::ScopedRenameFailure selhani("okruh.t");
        bltest::odpovezSouborem("SD", slozka + "/okruh.t");
        h->Polozka("MUlozitSoub")->trigger();
    }
    EXPECT_TRUE(h->Stav().TrasaZmenena);
    ASSERT_FALSE(zpravy.texts().empty());
    EXPECT_EQ(zpravy.texts().back(), "Chyba zápisu na disk, soubor se nepodařilo uložit.");

    // The itinerary as CSV: the success message and a header of captions.
    zpravy.clear();
    bltest::odpovezSouborem("SD", slozka + "/itinerar");
    h->Polozka("MExportCSV")->trigger();
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_EQ(zpravy.texts()[0], "Export trasy proběhl úspěšně.");
    const std::string csv = bltest::readFileBytes(slozka + "/itinerar.csv");
    EXPECT_EQ(csv.substr(0, 6), "N\xC1ZEV;");
    EXPECT_EQ(csv.find("FOTO"), std::string::npos);
}

TEST_F(SOkny, AMarkedTrailAndAnOnLineRouteBecomeTheCurrentRoute)
{
    ASSERT_TRUE(FTrasa);
    ASSERT_TRUE(h->Polozka("MOtevritZnacene")->isEnabled());
    EXPECT_TRUE(h->Polozka("MOtevritOnLine")->isEnabled());
    EXPECT_FALSE(h->Polozka("MUlozitOnLine")->isEnabled());
    // The first marked trail of the map, chosen in the route list.
    std::string zvolena;
    bltest::naDialogu([&](QWidget* d) {
        auto* lv = d->findChild<QTreeWidget*>("LVTrasy");
        ASSERT_TRUE(lv && lv->topLevelItemCount() > 0);
        lv->setCurrentItem(lv->topLevelItem(0));
        zvolena = lv->topLevelItem(0)->text(0).toStdString();
        d->findChild<QPushButton*>("BOK")->click();
    });
    h->Polozka("MOtevritZnacene")->trigger();
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(h->Stav().Trasa()->Nazev, zvolena);
    EXPECT_GT(h->Stav().Trasa()->PocetUzlu(), 2);
    EXPECT_EQ(h->Stav().SouborTrasy, "");

    // On-line: the list of the map from a local server; the chosen route
    // opens, a route that cannot be fetched leaves the current one.
    const std::string bajty = bltest::readFileBytes(QString::fromStdString(bltest::TrasaVzoroveMapy(h.slozka, "on.t")));
    bltest::TestServer server([&](const bltest::TestRequest& r) {
        if (r.path == "/robot/export.php")
            return bltest::TestResponse{200, "<trasa><url>/chybi.t</url><nazev>Chybí</nazev><vzdalenost>1</vzdalenost>"
                                             "<nahoru>0</nahoru><dolu>0</dolu></trasa><trasa><URL>/on.t</URL>"
                                             "<nazev>Sdílená</nazev><vzdalenost>2</vzdalenost><nahoru>0</nahoru>"
                                             "<dolu>0</dolu></trasa>"};
        if (r.path == "/on.t")
            return bltest::TestResponse{200, bajty};
        return bltest::TestResponse{404, "no"};
    });
    ASSERT_TRUE(server.ok());
    FNast->AdresaDeniku = server.baseUrl();
    // The dialog fetches the list and the selected route; OK on a route
    // that cannot be fetched says so, and the dialog stays until Storno.
    bl::ScopedMessageRecorder zpravy;
    const auto vyber = [&zpravy](int radek, bool stazena) {
        bltest::naDialogu([&zpravy, radek, stazena](QWidget* d) {
            auto* lv = d->findChild<QTreeWidget*>("LVTrasy");
            ASSERT_TRUE(lv);
            ASSERT_TRUE(bltest::waitFor([lv] { return lv->topLevelItemCount() == 2; }));
            lv->setCurrentItem(lv->topLevelItem(radek));
            d->findChild<QPushButton*>("BOK")->click();
            if (!stazena) {
                ASSERT_TRUE(bltest::waitFor([&zpravy] { return !zpravy.messages().empty(); }));
                EXPECT_TRUE(d->isVisible());
                d->findChild<QPushButton*>("BStorno")->click();
            }
        });
    };
    h->Stav().TrasaZmenena = false;
    vyber(1, true);
    h->Polozka("MOtevritOnLine")->trigger();
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_NE(h->Stav().Trasa()->Nazev, zvolena);
    EXPECT_EQ(h->Stav().SouborTrasy, "");
    EXPECT_TRUE(zpravy.messages().empty()) << ::testing::PrintToString(zpravy.texts());
    const TTrasa* pred = h->Stav().Trasa();
    vyber(0, false);
    h->Polozka("BOtevritOnLine")->trigger();
    EXPECT_EQ(h->Stav().Trasa(), pred);
    ASSERT_EQ(zpravy.messages().size(), 1u) << ::testing::PrintToString(zpravy.texts());
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
}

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
    bool otevreno = false;
    bltest::naDialogu([&](QWidget* d) {
        if (d->objectName() != "FTrasa") {
            ADD_FAILURE() << d->objectName().toStdString();
            QMetaObject::invokeMethod(d, "reject");
            return;
        }
        otevreno = true;
        EXPECT_TRUE(d->isModal());
        QStringList nastroje;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == d || !w->isVisible() || w->windowType() == Qt::ToolTip)
                continue;
            // Only a window that stays on top of everything could cover the dialog.
            EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint) << w->objectName().toStdString();
            if (w->windowType() == Qt::Tool) {
                nastroje << w->objectName();
                EXPECT_EQ(w->parentWidget(), h.okno.get()) << w->objectName().toStdString();
            }
        }
        nastroje.sort();
        EXPECT_EQ(nastroje, (QStringList{"FGeocaching_1", "FGps_1", "FPravitko_1"}));
        d->findChild<QPushButton*>("BStorno")->click();
    });
    h->Polozka("MOtevritReg")->trigger();
    EXPECT_TRUE(otevreno);
}
