// The route-file commands (TPrikazyGps) through the main window's menus:
// route files opened with their maps and saved, the itinerary as CSV, marked
// trails and on-line routes.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

#include "mainwindow/OknaGps.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/ui/TFTrasa.h"
#include "settings/TFNast.h"
#include "support/FileFailures.h"
#include "support/Formulare.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"
#include "model/THrana.h"

using bltest::SOkny;

namespace {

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

TEST_F(SOkny, RouteFilesOpenSaveAndJoinTheirMaps)
{
    bl::ScopedMessageRecorder zpravy;
    const std::string obe = trasaNaMapach(h.slozka, {901, 902}, "obe.t");
    // A file of 901 and 902 while 901 is open: both are opened, joined.
    bltest::odpovezSouborem("OD", QString::fromStdString(obe));
    h->Polozka("MOtevritSoub")->trigger();
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901;902");
    EXPECT_EQ(h->Stav().SouborTrasy(), obe);

    // Saving as "okruh" writes okruh.t and names it in the caption.
    const QString slozka = bltest::freshDir("okno_trasy");
    bltest::odpovezSouborem("SD", slozka + "/okruh");
    h->Stav().NastavTrasaZmenena(true);
    EXPECT_TRUE(h->PrikazyTrasy().UlozDoSouboru());
    EXPECT_TRUE(QFileInfo::exists(slozka + "/okruh.t"));
    EXPECT_FALSE(h->Stav().TrasaZmenena());
    EXPECT_EQ(h->Stav().SouborTrasy(), (slozka + "/okruh.t").toStdString());
    EXPECT_TRUE(h->windowTitle().endsWith(" : okruh.t")) << h->windowTitle().toStdString();

    // Replacing it is asked first; an unwritable file says so and the route
    // stays changed.
    h->Stav().NastavTrasaZmenena(true);
    zpravy.queueAnswer(bl::AnswerYes);
    {
        const bltest::ScopedRenameFailure selhani("okruh.t");
        bltest::odpovezSouborem("SD", slozka + "/okruh.t");
        h->Polozka("MUlozitSoub")->trigger();
    }
    EXPECT_TRUE(h->Stav().TrasaZmenena());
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
    EXPECT_EQ(h->Stav().SouborTrasy(), "");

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
    h->Stav().NastavTrasaZmenena(false);
    vyber(1, true);
    h->Polozka("MOtevritOnLine")->trigger();
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_NE(h->Stav().Trasa()->Nazev, zvolena);
    EXPECT_EQ(h->Stav().SouborTrasy(), "");
    EXPECT_TRUE(zpravy.messages().empty()) << ::testing::PrintToString(zpravy.texts());
    const TTrasa* pred = h->Stav().Trasa();
    vyber(0, false);
    h->Polozka("BOtevritOnLine")->trigger();
    EXPECT_EQ(h->Stav().Trasa(), pred);
    ASSERT_EQ(zpravy.messages().size(), 1u) << ::testing::PrintToString(zpravy.texts());
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
}
