// The start-up: the first show, the splash, the command-line file.
#include <gtest/gtest.h>
#include "settings/TFNast.h"
#include "model/Konstanty.h"
#include "language/ui/TRegistrFormularu.h"
#include "language/TJazykovySoubor.h"
#include <QLabel>

#include <QDir>
#include <QFile>
#include <QDialog>
#include <QProcess>

#include <array>
#include <QMenu>
#include <QTreeWidget>

#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/OknaProgramu.h"
#include "mainwindow/ui/TFAbout.h"
#include "model/Slozky.h"
#include "platform/Folders.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "map/TMapa.h"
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
        h.SDialogemAktualizaci();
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
    bl::ScopedMessageRecorder zpravy;
    h.Zobraz();
    h.DokonciUvod();
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_NE(zpravy.texts()[0].find(h.slozka), std::string::npos);
}

// `cmake --install` into a new prefix, started by a user with a new home: the
// maps folder does not exist yet. The sample maps of the install are offered;
// Yes copies them (a file of the user's there stays) and opens the open-map
// dialog, No leaves the folder and goes on to the download dialog.
TEST(StartProgramu, InstalledProgramOffersItsSampleMapsToANewHome)
{
    const QString prefix = freshDir(QStringLiteral("instalace"));
    QProcess instalace;
    instalace.start(QStringLiteral(BL_CMAKE), {"--install", BL_BINARY_DIR, "--prefix", prefix, "--component", "data"});
    ASSERT_TRUE(instalace.waitForFinished(60000));
    ASSERT_EQ(instalace.exitCode(), 0) << instalace.readAllStandardError().toStdString();
    const QString vzorove = bl::Folders::programDataPath(QStringLiteral("Mapy"), prefix + "/bin");
    ASSERT_EQ(vzorove, prefix + "/share/bralinovka/Mapy");
    const QStringList instalovane = QDir(vzorove).entryList(QDir::Files, QDir::Name);
    ASSERT_TRUE(instalovane.contains("901.obl") && instalovane.contains("902.obl")) << instalovane.join(' ').toStdString();

    const QByteArray domov = qgetenv("XDG_DATA_HOME");
    struct Pripad {
        int odpoved;
        std::vector<std::string> vstupy;
        QStringList soubory;
        size_t zprav;  // the download dialog says that no map server is set
    };
    const Pripad pripady[] = {
        {bl::AnswerYes, {"mapy"}, instalovane, 1},
        {bl::AnswerNo, {"aktualizace"}, {"901.trs"}, 2},
    };
    for (const Pripad& p : pripady) {
        qputenv("XDG_DATA_HOME", freshDir(QStringLiteral("novy-domov")).toUtf8());
        HlavniOkno h(QStringList{});
        h.SDialogemAktualizaci();
        h.slozka = SlozkaMapUzivatele();
        h.nastaveni->SlozkaMap = h.slozka;
        h->NastavSlozkuVzorovychMap(vzorove);
        // Routes the user kept of map 901 before its map file was lost.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(h.slozka)));
        writeFileBytes(QString::fromStdString(h.slozka + "901.trs"), "moje trasy");
        bl::ScopedMessageRecorder zpravy;
        zpravy.queueAnswer(p.odpoved);
        h.Zobraz();
        h.DokonciUvod();
        ASSERT_EQ(zpravy.messages().size(), p.zprav);
        EXPECT_EQ(zpravy.messages()[0].buttons, bl::ButtonsYesNo);
        EXPECT_NE(zpravy.texts()[0].find(h.slozka), std::string::npos);
        EXPECT_EQ(h.vstupy, p.vstupy);
        EXPECT_EQ(QDir(QString::fromStdString(h.slozka)).entryList(QDir::Files, QDir::Name), p.soubory);
        EXPECT_EQ(readFileBytes(QString::fromStdString(h.slozka + "901.trs")), "moje trasy");
        if (p.odpoved == bl::AnswerYes) {
            EXPECT_EQ(readFileBytes(QString::fromStdString(h.slozka + "902.obl")), readFileBytes(vzorove + "/902.obl"));
        }
    }
    qputenv("XDG_DATA_HOME", domov);
    QDir(prefix).removeRecursively();
}

TEST(StartProgramu, RouteFileIsOpenedOnceWithItsMaps)
{
    HlavniOkno h({"901", "902"}, [](bl::IniStore& s) { s.writeString("Form1", "OtevrenaOblast", "902"); });
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901");  // the route's map, not the one open last
    EXPECT_EQ(h->Stav().SouborTrasy(), soubor);
    const TTrasa* prvni = h->Stav().Trasa();
    h.DokonciUvod();
    EXPECT_EQ(h->Stav().Trasa(), prvni) << "opened a second time";
    EXPECT_TRUE(h.vstupy.empty()) << "a map is open: no open-map dialog";
    EXPECT_EQ(prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItemCount(), h->Stav().Trasa()->PocetUzlu());
}

// The window manager maximises the window only after its first show: the
// map fitted at the start (the maps open last, or the route of the command
// line) is fitted to the window's real size. Once the start-up is over, a
// resize keeps the view's centre and scale.
TEST(StartProgramu, MapIsFittedToTheRealSizeAndAResizeKeepsTheCentre)
{
    for (const bool sTrasou : {false, true}) {
        HlavniOkno h({"901", "902"}, [](bl::IniStore& s) {
            s.writeString("Form1", "OtevrenaOblast", "901");
            s.writeBool("Prostredi", "OtevreniOblasti", true);
        });
        h.Zobraz(sTrasou ? QString::fromStdString(TrasaVzoroveMapy(h.slozka, "vylet.t")) : QString());
        ASSERT_TRUE(h->Stav().Mapa());
        TMapa& m = *h->Stav().Mapa();
        const auto vyrez = [&] { return std::array<double, 4>{m.LevaDelka, m.HorniSirka, m.BoduNaStupenX, m.BoduNaStupenY}; };
        const int sirka = m.VystupPravy;
        h->resize(h->width() + 600, h->height() + 300);
        QCoreApplication::processEvents();
        ASSERT_GT(m.VystupPravy, sirka + 500) << sTrasou;
        const auto poZvetseni = vyrez();
        if (sTrasou)
            m.ZobrazTrasu(h->Stav().Trasa());
        else
            m.ZobrazCelouOblast();
        EXPECT_EQ(vyrez(), poZvetseni) << "not fitted to the real size " << sTrasou;

        h.DokonciUvod();
        const auto stred = [&] {
            return std::array<double, 2>{m.LevaDelka + m.VystupPravy / 2.0 / m.BoduNaStupenX,
                                         m.HorniSirka - m.VystupDolni / 2.0 / m.BoduNaStupenY};
        };
        const auto predtim = stred();
        h->resize(h->width() - 400, h->height() - 200);
        QCoreApplication::processEvents();
        ASSERT_LT(m.VystupPravy, sirka + 300);
        EXPECT_NEAR(stred()[0], predtim[0], 1e-9);
        EXPECT_NEAR(stred()[1], predtim[1], 1e-9);
        EXPECT_EQ(m.BoduNaStupenX, poZvetseni[2]) << "the scale stays";
    }
}

// The first start (no saved window) takes three quarters of the screen, and
// no less than the designed size while the screen has room for it; a saved
// size stays. Run on the 96 dpi screen (800x800) and on the 144 dpi one
// (2880x1620, where the designed size is 1188x876).
TEST(StartProgramu, FirstWindowIsAPartOfTheScreen)
{
    for (const bool ulozena : {false, true}) {
        HlavniOkno h({"901"}, [&](bl::IniStore& s) {
            if (ulozena) {
                s.writeInt("Form1", "Sirka", 700);
                s.writeInt("Form1", "Vyska", 500);
            }
        });
        h.Zobraz();
        const QRect plocha = h->screen()->availableGeometry();
        const QSize ocekavana = ulozena                     ? QSize(700, 500) * screenDpi() / 96
                                : plocha.width() == 800   ? QSize(792, 600)
                                : plocha.width() == 2880  ? QSize(2160, 1215)
                                                          : QSize();
        ASSERT_TRUE(ocekavana.isValid()) << plocha.width();
        EXPECT_EQ(h->size(), ocekavana) << ulozena;
        if (!ulozena) {
            EXPECT_TRUE(plocha.contains(h->geometry())) << "centred on the screen";
            EXPECT_GE(prvek<QWidget>(*h, "PLevy")->width(), h->width() / 4 - 8) << "the place lists grow with it";
            saveScreenshot(h.okno.get(), QStringLiteral("Form1-prvni-start"));
        }
    }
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
            EXPECT_EQ(polozky[0]->text().toStdString(), h->Stav().Nazvy().NazevLinioveEntity[0]);
            EXPECT_EQ(polozky[37]->text().toStdString(), h->Stav().Nazvy().NazevTypuEntity[2]);
        }
    }
}

TEST(StartProgramu, SplashFadesAndIsGoneBeforeTheDispatch)
{
    HlavniOkno h;
    FAbout = new TFAbout(h.okno.get());
    QPointer<TFAbout> uvod(FAbout);
    h->PripojDialogy(OknaProgramu());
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

// In another language the About window's labels take the language file's
// texts, and a key the file lacks gives an empty caption; the version and
// date are the program's own.
TEST(StartProgramu, AboutLabelsInAnotherLanguageAreEmptyWithoutTheirKeys)
{
    HlavniOkno h;
    h.Zobraz();
    h.DokonciUvod();
    auto jazyk = std::make_shared<TJazykovySoubor>();
    jazyk->NactiZBajtu("[FAbout_1]\r\nLVerze=Version\r\n");
    TRegistrFormularu::Registr().NastavJazyk(jazyk, true);
    const std::string predtim = FNast->Jazyk;
    FNast->Jazyk = "English";
    QStringList texty;
    bltest::whenModal([&](QWidget* d) {
        for (const char* l : {"LVerze", "LVytvoreno", "LTym", "LVer"})
            texty << d->findChild<QLabel*>(l)->text();
        static_cast<QDialog*>(d)->reject();
    });
    h->Polozka("MOAplikaci")->trigger();
    FNast->Jazyk = predtim;
    TRegistrFormularu::Registr().NastavJazyk(std::make_shared<TJazykovySoubor>(), false);
    ASSERT_EQ(texty.size(), 4);
    EXPECT_EQ(texty.mid(0, 3), (QStringList{"Version", "", ""}));
    EXPECT_EQ(texty[3].toStdString(), std::string(Verze));
}
