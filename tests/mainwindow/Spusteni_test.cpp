// The start-up: the first show, the splash, the command-line file.
#include <gtest/gtest.h>

#include <QFile>
#include <QDialog>
#include <QMenu>

#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/TFAbout.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

QString mapySlozky(const std::string& slozka) { return QString::fromStdString(slozka); }

}  // namespace

// What runs after the splash, by the maps installed and the parameter.
TEST(StartProgramu, DispatchesByTheInstalledMapsAndTheParameter)
{
    struct Pripad {
        QStringList mapy;
        QString parametr;
        std::vector<std::string> vstupy;
    };
    const Pripad pripady[] = {
        {{"901", "902"}, {}, {"mapy"}},
        {{"000"}, {}, {"aktualizace"}},
        {{}, {}, {"aktualizace"}},
        {{"901"}, "X.GPX", {"gps", "mapy"}},
        {{"901"}, "stopa.kmz", {"gps", "mapy"}},
        {{"901"}, "poznamky.txt", {"mapy"}},
    };
    for (const Pripad& p : pripady) {
        HlavniOkno h(p.mapy);
        if (p.mapy.contains("000"))
            QFile::copy(mapySlozky(h.slozka) + "901.obl", mapySlozky(h.slozka) + "000.obl");
        bl::ScopedMessageRecorder zpravy;
        h.Zobraz(p.parametr);
        EXPECT_TRUE(h.vstupy.empty()) << "nothing before the splash has gone";
        h.DokonciUvod();
        EXPECT_EQ(h.vstupy, p.vstupy) << p.mapy.join(",").toStdString() << " " << p.parametr.toStdString();
        EXPECT_FALSE(h->JeOtevrenaMapa());
    }
}

TEST(StartProgramu, WithoutTheDownloadDialogSaysWhereMapsBelong)
{
    HlavniOkno h(QStringList{});
    h->Stav().Vstupy.Aktualizace = nullptr;
    bl::ScopedMessageRecorder zpravy;
    h.Zobraz();
    h.DokonciUvod();
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_NE(zpravy.texts()[0].find(h.slozka), std::string::npos);
}

TEST(StartProgramu, RouteFileIsOpenedOnceWithItsMaps)
{
    HlavniOkno h({"901", "902"}, [](bl::IniStore& s) { s.writeString("Form1", "OtevrenaOblast", "902"); });
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901");  // the route's map, not the one open last
    EXPECT_EQ(h->Stav().SouborTrasy, soubor);
    const TTrasa* prvni = h->Stav().Trasa();
    h.DokonciUvod();
    EXPECT_EQ(h->Stav().Trasa(), prvni) << "opened a second time";
    EXPECT_TRUE(h.vstupy.empty()) << "a map is open: no open-map dialog";
    EXPECT_EQ(prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItemCount(), h->Stav().Trasa()->PocetUzlu());
}

TEST(StartProgramu, AuthorMarkShowsTheAuthorItemsAndTheObjectKinds)
{
    for (const bool autor : {false, true}) {
        HlavniOkno h({"901"}, [&](bl::IniStore& s) {
            if (autor)
                s.writeBool("", "Administrator", true);
        });
        h.Zobraz();
        for (const char* jmeno : {"MZobrazovatOznaceni", "MExportMistDoWPT", "MExportCestDoGPX", "MExportCestDoPLT",
                                  "MExportObjektuDoPLT"})
            EXPECT_EQ(h->Polozka(jmeno)->isVisible(), autor) << jmeno;
        const QMenu* objekty = h->Polozka("MExportObjektuDoPLT")->menu();
        ASSERT_TRUE(objekty);
        const auto polozky = objekty->actions();
        ASSERT_EQ(polozky.size(), autor ? 38 : 0);
        for (int i = 0; i < polozky.size(); ++i)
            EXPECT_EQ(polozky[i]->property("Tag").toInt(), i);
        if (autor) {
            EXPECT_EQ(polozky[0]->text().toStdString(), h->Stav().Nazvy.NazevLinioveEntity[0]);
            EXPECT_EQ(polozky[37]->text().toStdString(), h->Stav().Nazvy.NazevTypuEntity[2]);
        }
    }
}

TEST(StartProgramu, SplashFadesAndIsGoneBeforeTheDispatch)
{
    HlavniOkno h;
    FAbout = new TFAbout(h.okno.get());
    QPointer<TFAbout> uvod(FAbout);
    h.Zobraz();
    ASSERT_TRUE(uvod && uvod->isVisible());
    EXPECT_EQ(casovac(*h, "TUvod")->interval(), 1000);
    int kroku = 0;
    while (casovac(*h, "TUvod")->isActive() && kroku < 100) {
        h->TUvodTimer();
        ++kroku;
        if (uvod) {
            EXPECT_TRUE(h.vstupy.empty()) << "the dispatch waits for the splash";
        }
    }
    EXPECT_EQ(kroku, 26);  // lowered 25 times by 10 from 255, then it goes
    EXPECT_FALSE(uvod);
    EXPECT_EQ(FAbout, nullptr);
    EXPECT_EQ(h.vstupy, std::vector<std::string>{"mapy"});
}

TEST(StartProgramu, AboutCommandAfterTheSplashMakesTheWindowOnce)
{
    HlavniOkno h;
    h.Zobraz();
    h.DokonciUvod();
    ASSERT_EQ(FAbout, nullptr);
    TFAbout* prvni = nullptr;
    for (int i = 0; i < 2; ++i) {
        bltest::whenModal([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
        h->Polozka("MOAplikaci")->trigger();
        ASSERT_TRUE(FAbout);
        if (i == 0)
            prvni = FAbout;
        EXPECT_EQ(FAbout, prvni);
        EXPECT_EQ(FAbout->Katalog, &h->Stav().Stat());
    }
}
