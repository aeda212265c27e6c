// The ride diary in the program: "Vložit trasu do deníku..." with the
// current route, a trip's route opened in the main window ("Otevřít
// trasu"), a diary given to the program, the diary windows' keys of the
// saved state, and the service log and the diary asked about as the
// program closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "mainwindow/ui/OknaProgramu.h"
#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "diary/TServis.h"
#include "diary/TVylet.h"
#include "diary/ui/TFDenik.h"
#include "diary/ui/TFImportVyletu.h"
#include "diary/ui/TFServis.h"
#include "diary/ui/TFSouhrnDeniku.h"
#include "diary/ui/TFStatistika.h"
#include "diary/ui/TFVylet.h"
#include "diary/ui/TFZaznam.h"
#include "language/TZpravy.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/OknaExportu.h"
#include "model/Slozky.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The diary's, the service log's and the export windows as the program
// entry makes them, bound to the main window.
struct SDenikem : ::testing::Test {
    // Two maps are made ready because the first test leaves 901 for 902 and comes back. Members
    // are destroyed in reverse order, so the message recorder goes before the window does.
    HlavniOkno h{{"901", "902"}};
    bl::ScopedMessageRecorder zpravy;

    // gtest builds a new fixture for each test, so the global window pointers are set anew every
    // time. PripojDialogy runs last, once those globals point at this test's windows.
    void SetUp() override
    {
        FVylet = new TFVylet(h.okno.get());
        FImportVyletu = new TFImportVyletu(h.okno.get());
        FDenik = new TFDenik(h.okno.get());
        FStatistika = new TFStatistika(h.okno.get());
        FSouhrnDeniku = new TFSouhrnDeniku(h.okno.get());
        FZaznam = new TFZaznam(h.okno.get());
        FServis = new TFServis(h.okno.get());
        VytvorOknaExportu(*h, nullptr);
        h->PripojDialogy(OknaProgramu());
    }
    // A trip is a top-level item of this tree, with its name in column 1; the tests count the
    // items to learn how many trips the window shows.
    QTreeWidget* vylety(QWidget* d) { return prvek<QTreeWidget>(d, "LVVylety"); }
};

// The tests whose screenshots are taken again at 144 dpi.
struct SDenikemNaObrazovce : SDenikem {};

}  // namespace

// The route goes out through the menu, the trip editor and the diary window, then comes back from
// the diary while another map is open. The handlers given to naOkne are registered before the
// action that opens their window, because trigger() returns only after they have run.
TEST_F(SDenikemNaObrazovce, APlannedRouteGoesIntoTheDiaryAndItsTripOpensInTheMainWindowOverItsRegions)
{
    QAction* vlozit = h->Polozka("MTrasaDoDeniku");
    // The command depends on a route being open: disabled in the bare window, enabled once the
    // route is shown.
    EXPECT_FALSE(vlozit->isEnabled());
    h.Zobraz(q(TrasaVzoroveMapy(h.slozka, "vylet.t")));
    ASSERT_TRUE(h->Stav().Trasa());
    ASSERT_TRUE(vlozit->isEnabled());
    const TTrasa& puvodni = *h->Stav().Trasa();
    // Length and node count are copied as values, because opening map 902 below drops this route
    // and the reference to it may not be used after that.
    const double delka = puvodni.Delka;
    const int uzlu = puvodni.PocetUzlu();

    // The editor starts from the route; OK puts it into the diary as its
    // route file, and the window is left with the diary kept unsaved.
    bool editor = false;
    // The flag proves that the editor really opened; without it a handler that never ran would
    // leave its expectations unchecked. The length field is compared with the rounded length, not
    // the raw one.
    naOkne("FVylet_1", [&](QWidget* e) {
        editor = true;
        EXPECT_FALSE(prvek<QLineEdit>(e, "ENazev")->text().isEmpty());
        EXPECT_EQ(prvek<QLineEdit>(e, "EDelka")->text(), q(bl::formatFloat(denik::ZaokrouhliNaDesetiny(delka))));
        prvek<QLineEdit>(e, "ENazev")->setText("Okolo Blanska");
        prvek<QPushButton>(e, "BOK")->click();
    });
    // Multiplying before dividing keeps the integer arithmetic exact: at 144 dpi the profile needs
    // 100 * 144 / 96 = 150 pixels, while 144 / 96 taken first would give 1. The window's 1025 x
    // 604 becomes 1538 x 906 there.
    naOkne("FDenik_1", [&](QWidget* d) {
        // A first run keeps the designed size on this monitor...
        EXPECT_EQ(d->size(), QSize(1025, 604) * d->logicalDpiY() / 96);
        // ...with the profile's designed share of it.
        EXPECT_GE(prvek<QWidget>(d, "SBProfil")->height(), 100 * d->logicalDpiY() / 96);
        // A failed ASSERT inside a handler returns from the lambda only, so the test itself goes
        // on after it.
        ASSERT_EQ(vylety(d)->topLevelItemCount(), 1);
        EXPECT_EQ(vylety(d)->topLevelItem(0)->text(1), "Okolo Blanska");
        EXPECT_TRUE(FDenik->isVisible());
        saveScreenshot(h.okno.get(), "Form1-denik");
        saveScreenshot(d, "FDenik-z-hlavniho-okna");
        // The answer has to wait in the queue before reject, which asks about the unsaved diary.
        // The slot is called by name since a plain QWidget has no reject().
        zpravy.queueAnswer(bl::AnswerNo);
        QMetaObject::invokeMethod(d, "reject");
    });
    vlozit->trigger();
    EXPECT_TRUE(editor);
    ASSERT_EQ(FDenik->Denik().PocetVyletu(), 1);
    EXPECT_EQ(FDenik->Denik().DejVylet(0)->SouborVArchivu, "0.t");
    // Comparing the whole list also proves that nothing else was asked on the way.
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FDenik.UlozitDenik});
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901");

    // Another map in the main window; the trip's route brings its own back.
    h.Otevri({902});
    // Both conditions are needed for the second half: with 901 or the route still open, the checks
    // after the diary's command would prove nothing.
    ASSERT_EQ(h->Stav().Oblast()->Soubor, "902");
    ASSERT_FALSE(h->Stav().Trasa());
    naOkne("FDenik_1", [&](QWidget* d) {
        ASSERT_TRUE(prvek<QAction>(d, "BOtevritTrasu")->isEnabled());
        zpravy.queueAnswer(bl::AnswerNo);
        prvek<QAction>(d, "BOtevritTrasu")->trigger();
    });
    h->Polozka("MDenik")->trigger();
    // Opening the trip's route closes the diary window by itself; the handler doesn't reject it.
    EXPECT_FALSE(FDenik->isVisible());
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901");
    EXPECT_EQ(h->Stav().Trasa()->PocetUzlu(), uzlu);
    EXPECT_DOUBLE_EQ(h->Stav().Trasa()->Delka, delka);
    // The diary's working copy is no file of the route: saving asks where.
    EXPECT_TRUE(h->Stav().SouborTrasy().empty());
    EXPECT_EQ(h->windowTitle().indexOf("temp_prohlizet"), -1) << h->windowTitle().toStdString();
    EXPECT_TRUE(vlozit->isEnabled());
}

TEST_F(SDenikem, TheDiarysChartsSummaryWebSiteAndUploadOpenTheirWindows)
{
    h.Zobraz(q(TrasaVzoroveMapy(h.slozka, "vylet.t")));
    ASSERT_TRUE(h->Stav().Trasa());
    naOkne("FVylet_1", [](QWidget* e) { prvek<QPushButton>(e, "BOK")->click(); });
    naOkne("FDenik_1", [&](QWidget* d) {
        // Each row pairs an action of the diary window with the object name of the window it must
        // open.
        const struct {
            const char* prikaz;
            QString okno;
        } prikazy[] = {
            {"BStatistika", "FStatistika_1"},
            {"MSouhrn", "FSouhrnDeniku_1"},
            {"MExportHtml", "FExportHtml_1"},
            {"BExportOnLine", "FExport_1"},
        };
        for (const auto& p : prikazy) {
            QAction* a = prvek<QAction>(d, p.prikaz);
            ASSERT_TRUE(a->isEnabled()) << p.prikaz;
            // The name starts empty for each row, so a command that opens no window fails the
            // comparison instead of passing with the previous row's name.
            QString otevreno;
            naOkne(p.okno, [&otevreno](QWidget* w) {
                otevreno = w->objectName();
                QMetaObject::invokeMethod(w, "reject");
            });
            a->trigger();
            EXPECT_EQ(otevreno, p.okno) << p.prikaz;
        }
        zpravy.queueAnswer(bl::AnswerNo);
        QMetaObject::invokeMethod(d, "reject");
    });
    h->Polozka("MTrasaDoDeniku")->trigger();
    EXPECT_FALSE(FDenik->isVisible());
}

TEST_F(SDenikem, ADiaryGivenToTheProgramOpensInTheDiaryWindowAndItsNameIsKept)
{
    const std::string soubor = freshDir("denik-parametr").toStdString() + "/jaro.dnz";
    {
        // The inner block ends the diary's life before the program is given the file. Each trip
        // gets its ID from the diary before it is moved in, as the pointer is empty afterwards.
        TDenik d("stavba-parametr.dnz");
        for (const char* nazev : {"Ranní okruh", "Na Macochu"}) {
            auto v = std::make_unique<TVylet>();
            v->ID = d.NoveId();
            v->Nazev = nazev;
            d.PridejVylet(std::move(v));
        }
        ASSERT_TRUE(d.UlozJako(soubor));
    }
    // Starting at -1 tells a window that never opened from one that opened with no trips.
    int radku = -1;
    naOkne("FDenik_1", [&](QWidget* d) {
        radku = vylety(d)->topLevelItemCount();
        EXPECT_EQ(d->windowTitle(), "Deník : jaro.dnz");
        QMetaObject::invokeMethod(d, "reject");
    });
    h.Zobraz(q(soubor));
    h.DokonciUvod();
    EXPECT_EQ(radku, 2);
    EXPECT_FALSE(FDenik->isVisible());

    // The diary windows' keys go with the main window's saved state.
    bl::IniStore ini(freshDir("denik-stav") + "/stav.ini");
    h->Stav().UlozStavOken(ini);
    // The saved state holds the full path, while the window title shows only the file name.
    EXPECT_EQ(ini.readString("FDenik", "NazevDeniku"), soubor);
    ini.writeString("FDenik", "AdresarOtevreni", "/tmp");
    h->Stav().NactiStavOken(ini);
    // The second store is new and empty, so the folder can only have come through the windows'
    // state, not from the first file.
    bl::IniStore zpet(freshDir("denik-stav-zpet") + "/stav.ini");
    h->Stav().UlozStavOken(zpet);
    EXPECT_EQ(zpet.readString("FDenik", "AdresarOtevreni"), "/tmp");
}

TEST_F(SDenikem, ADamagedDiaryGivenToTheProgramIsToldAndNotBoundToTheWindow)
{
    const QString soubor = freshDir("denik-poskozeny") + "/zima.dnz";
    // The space after \x04 ends the escape; a hexadecimal digit in its place would be read as part
    // of it.
    writeFileBytes(soubor, "PK\x03\x04 no archive");
    QString titulek;
    naOkne("FDenik_1", [&](QWidget* d) {
        titulek = d->windowTitle();
        QMetaObject::invokeMethod(d, "reject");
    });
    h.Zobraz(soubor);
    h.DokonciUvod();
    // The window still opens, but its title lacks the " : name" part that a loaded diary adds.
    // Exactly one message reports the failure.
    EXPECT_EQ(titulek, "Deník");
    EXPECT_NE(FDenik->NazevDeniku(), soubor.toStdString());
    EXPECT_EQ(zpravy.texts().size(), 1u);
}

TEST_F(SDenikem, TheServiceLogsWebPageTakesItsLookFromThePageStyleDialog)
{
    const QString slozka = freshDir("servis-web");
    // Three levels are nested here: the service log, the style dialog and the file dialog. Each
    // handler is set up before the click that opens its window.
    naOkne("FServis_1", [&](QWidget* s) {
        QAction* web = prvek<QAction>(s, "Webovstrnka1");
        ASSERT_TRUE(web->isEnabled());
        naOkne("FHtml_1", [&](QWidget* v) {
            odpovezSouborem("SD", slozka + "/kola.htm", v);
            prvek<QPushButton>(v, "BOK")->click();
        });
        web->trigger();
        QMetaObject::invokeMethod(s, "reject");
    });
    h->Polozka("MServis")->trigger();
    // The exact list shows that the page is written as one file, with nothing beside it.
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{"kola.htm"});
}

// The diary's No holds until its next change: closing its window again or
// quitting asks no more; a new trip asks again.
TEST_F(SDenikem, TheDiarysAnswerHoldsUntilItsNextChange)
{
    h.Zobraz();
    h.DokonciUvod();
    const auto pridejVylet = [](const char* nazev) {
        naOkne("FVylet_1", [nazev](QWidget* e) {
            prvek<QLineEdit>(e, "ENazev")->setText(QString::fromUtf8(nazev));
            prvek<QLineEdit>(e, "EDelka")->setText("30");
            prvek<QPushButton>(e, "BOK")->click();
        });
        return FDenik->PridejVylet({});
    };
    const std::string otazka = Zpravy().FDenik.UlozitDenik;
    // Clearing first limits the returned texts to the questions of this one closing. The window is
    // shown again each time because an earlier No has hidden it.
    const auto zavriOkno = [&](std::vector<int> odpovedi) {
        zpravy.clear();
        for (int o : odpovedi)
            zpravy.queueAnswer(o);
        FDenik->show();
        FDenik->reject();
        return zpravy.texts();
    };
    ASSERT_TRUE(pridejVylet("Ranní okruh"));
    EXPECT_EQ(zavriOkno({bl::AnswerNo}), std::vector<std::string>{otazka});
    EXPECT_FALSE(FDenik->isVisible());
    // With no answer queued, an empty list means that the earlier No still holds.
    EXPECT_TRUE(zavriOkno({}).empty());
    ASSERT_TRUE(pridejVylet("Večerní okruh"));
    EXPECT_EQ(zavriOkno({bl::AnswerCancel}), std::vector<std::string>{otazka});
    EXPECT_TRUE(FDenik->isVisible());
    // Cancel settled nothing, so the same question comes again although no trip was added in
    // between.
    EXPECT_EQ(zavriOkno({bl::AnswerNo}), std::vector<std::string>{otazka});
    zpravy.clear();
    EXPECT_TRUE(h->close());
    EXPECT_TRUE(zpravy.texts().empty());
    // No declines only the saving: both trips remain in the diary in memory.
    EXPECT_EQ(FDenik->Denik().PocetVyletu(), 2);
}

TEST_F(SDenikem, ClosingWithAnUnsavedServiceLogOrDiaryAsksAndCancelKeepsTheProgram)
{
    h.Zobraz();
    h.DokonciUvod();
    // A service record added and a trip added, neither saved.
    whenModal([](QWidget* d) {
        ASSERT_EQ(d->objectName(), "FZaznam_1");
        prvek<QComboBox>(d, "CKolo")->setEditText("Trek");
        prvek<QLineEdit>(d, "ECena")->setText("450");
        prvek<QPushButton>(d, "BOK")->click();
    });
    FServis->PridejZaznam();
    ASSERT_TRUE(FServis->Zmeneno());
    naOkne("FVylet_1", [](QWidget* e) {
        prvek<QLineEdit>(e, "ENazev")->setText("Ranní okruh");
        prvek<QLineEdit>(e, "EDelka")->setText("30");
        prvek<QPushButton>(e, "BOK")->click();
    });
    ASSERT_TRUE(FDenik->PridejVylet({}));
    // Drops whatever was recorded while the record and the trip were being added, before the
    // closings are counted.
    zpravy.clear();

    const std::string servis = Zpravy().FServis.UlozitServis;
    const std::string denik = Zpravy().FDenik.UlozitDenik;
    struct Pripad {
        std::vector<int> odpovedi;
        std::vector<std::string> otazky;
        bool zavreno;
    };
    // The rows share one window and build on each other, so their order matters. Cancel at the
    // service log stops before the diary is asked; in the second row No passes the service log and
    // Cancel stops at the diary; the third row relies on that No and answers the diary alone.
    const Pripad pripady[] = {
        {{bl::AnswerCancel}, {servis}, false},
        {{bl::AnswerNo, bl::AnswerCancel}, {servis, denik}, false},
        // The service log's No holds until its next change: only the diary asks.
        {{bl::AnswerNo}, {denik}, true},
    };
    for (const Pripad& p : pripady) {
        zpravy.clear();
        for (int o : p.odpovedi)
            zpravy.queueAnswer(o);
        EXPECT_EQ(h->close(), p.zavreno) << p.odpovedi.size();
        EXPECT_EQ(zpravy.texts(), p.otazky) << p.odpovedi.size();
        EXPECT_EQ(h->isVisible(), !p.zavreno) << p.odpovedi.size();
        // A cancelled closing loses nothing: the service log still counts as changed, even after
        // its No, and the trip is still there.
        if (!p.zavreno) {
            EXPECT_TRUE(FServis->Zmeneno());
            EXPECT_EQ(FDenik->Denik().PocetVyletu(), 1);
        }
    }
}
