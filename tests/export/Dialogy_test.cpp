// The web export, page style, picture, batch and print dialogs, offscreen,
// each with its screenshots (the tests named NaObrazovce run again at 144 dpi).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "diary/TVylet.h"
#include "export/ui/TFExportHtml.h"
#include "export/ui/TFExportObr.h"
#include "export/ui/TFHromadnyExport.h"
#include "export/ui/TFHtml.h"
#include "export/ui/TFTisk.h"
#include "export/ui/TFTiskItinerare.h"
#include "export/ui/Tiskarna.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/TUzel.h"
#include "model/Slozky.h"
#include "model/ui/DialogySouboru.h"
#include "platform/IniStore.h"
#include "settings/ui/TFNastaveni.h"
#include "platform/MessageService.h"
#include "routing/ui/TiskTrasy.h"
#include "support/Formulare.h"
#include "support/OriznuteTexty.h"
#include "export/Podklady.h"

using bltest::naDialogu;
using bltest::prvek;

namespace {

// The program's settings and the style dialog, as the program entry makes them.
struct Program {
    bltest::PodkladyTrasy p;
    TFHtml html;
    // The two globals point into this object. They are set in the body, when both members are
    // already built.
    Program()
    {
        FNast = &p.nast;
        FHtml = &html;
    }
    // The globals are cleared before the members they point to are destroyed, so they do not
    // outlive their targets from one test to the next.
    ~Program()
    {
        FHtml = nullptr;
        FNast = nullptr;
    }
};

QStringList oddily(QWidget* f)
{
    QStringList s;
    auto* lv = prvek<QTreeWidget>(f, "LVPoradi");
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        s << lv->topLevelItem(i)->text(0);
    return s;
}

// Answers the save dialog with the file.
void ulozJako(const QString& soubor, int filtr = -1)
{
    // The handler runs later, when the save dialog is open, so the file and the filter are
    // captured by value. It has to be set before the click that opens the dialog.
    naDialogu([soubor, filtr](QWidget* d) {
        auto* sd = qobject_cast<QFileDialog*>(d);
        ASSERT_TRUE(sd);
        // With the default of -1 the filter stays as the dialog offers it.
        if (filtr >= 0)
            sd->selectNameFilter(sd->nameFilters().value(filtr));
        // Typed, as the user does: a dialog whose name box has the focus
        // leaves the box as it is on selectFile().
        sd->findChild<QLineEdit*>("fileNameEdit")->setText(soubor);
        // Queued, so the dialog is accepted after this handler has returned.
        QMetaObject::invokeMethod(sd, "accept", Qt::QueuedConnection);
    });
}

}  // namespace

TEST(TFExportHtmlNaObrazovce, FirstStartSectionsAndTheSavedOrder)
{
    Program prg;
    TFExportHtml f;
    // The dialog gets the address of the style and not a copy, so what a test later changes in the
    // style dialog is seen by the export.
    f.PouzijVzhled(&prg.html.Vzhled());
    EXPECT_EQ(f.objectName(), "FExportHtml_1");
    // The order at first start, which is saved as "051234": the digit names the section and its
    // place in the text is the position. Thus 5, the speed profile, stands second.
    EXPECT_EQ(oddily(&f), QStringList({"Výškový profil", "Rychlostní profil", "Itinerář", "Soubory", "Mapa", "Statistika"}));
    EXPECT_EQ(prvek<QListWidget>(&f, "CLBItinerar")->count(), 23);
    EXPECT_EQ(prvek<QCheckBox>(&f, "CBT")->text(), "Soubor T (Bralinovka)");

    bl::IniStore ini(bltest::freshDir("stav-export-html") + "/a.ini");
    // A saved order counts when it holds each of the six digits once. "0123" is too short,
    // "0512346" too long and "051236" has a 6 but no 4; these and the empty text end as the
    // default order, while "543210" is kept.
    const std::pair<const char*, const char*> pripady[] = {
        {"0123", "051234"}, {"0512346", "051234"}, {"051236", "051234"}, {"", "051234"}, {"543210", "543210"}};
    for (const auto& [ulozene, ctene] : pripady) {
        ini.writeString("FExportHtml", "PoradiOddilu", ulozene);
        f.NactiStav(ini);
        // The state is saved into a second file, so the value read back is what the dialog wrote
        // and not what the test put into the first.
        bl::IniStore zapsane(ini.path() + "x");
        f.UlozStav(zapsane);
        EXPECT_EQ(zapsane.readString("FExportHtml", "PoradiOddilu"), ctene) << ulozene;
    }
    // The columns as far as text and list reach.
    ini.writeString("FExportHtml", "SloupceItinerare", "0111");
    f.NactiStav(ini);
    const TVolbyStranky v = f.Volby();
    EXPECT_FALSE(v.SloupceItinerare[0]);
    EXPECT_TRUE(v.SloupceItinerare[2]);
    EXPECT_TRUE(v.SloupceItinerare[9]);  // beyond the text: as before

    naDialogu([](QWidget* d) {
        bltest::saveScreenshot(d, "TFExportHtml");
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    // Storno makes the call return false.
    EXPECT_FALSE(f.Zobraz("Okruh", prg.p.trasa, nullptr, &bltest::malaOblast(), nullptr, &prg.p.itinerar,
                          &prg.p.statistika, &prg.p.nazvy, &prg.p.nast.Rychlost));
}

TEST(TFExportHtml, DraggedSectionsLandBelowGoingDownAndAboveGoingUp)
{
    Program prg;
    TFExportHtml f;
    f.PouzijVzhled(&prg.html.Vzhled());
    // 0 5 1 2 3 4: the profile dropped on the itinerary comes after it.
    f.PresunOddil(0, 2);
    EXPECT_EQ(f.Volby().PoradiOddilu, "510234");
    // The statistics dropped on the itinerary come before it.
    f.PresunOddil(5, 1);
    EXPECT_EQ(f.Volby().PoradiOddilu, "541023");
    // Dropping a section on itself, or on position 9 where there are six sections, changes
    // nothing. The section moved last, the statistics, stays the current one.
    f.PresunOddil(2, 2);
    f.PresunOddil(0, 9);
    EXPECT_EQ(f.Volby().PoradiOddilu, "541023");
    EXPECT_EQ(prvek<QTreeWidget>(&f, "LVPoradi")->currentItem()->text(0), "Statistika");
}

TEST(TFExportHtml, WidthsFitTheAreaAndNeverGoBelowTheSmallest)
{
    Program prg;
    TFExportHtml f;
    f.PouzijVzhled(&prg.html.Vzhled());
    TVzhledStranky vzhled = prg.html.Vzhled();
    const QString slozka = bltest::freshDir("dialog-export-html");
    // The limit is the area less 20: an area of 700 cuts the map from 750 to 680. An area of 110
    // would leave 90, which is raised to 100. An area of 900 leaves room for 880, so 750 stays.
    const struct {
        int plocha, mapa, ocekavana;
    } pripady[] = {{700, 750, 680}, {110, 750, 100}, {900, 750, 750}};
    for (const auto& p : pripady) {
        vzhled.SirkaPlochy = p.plocha;
        // The export dialog already holds the address of this style, so the new area applies
        // without another PouzijVzhled.
        prg.html.NastavVzhled(vzhled);
        bl::ScopedMessageRecorder zpravy;
        naDialogu([&](QWidget* d) {
            // Set again in each round, as the same dialog is used and the round before may have
            // left a narrowed width in it.
            prvek<QSpinBox>(d, "SESirkaMapy")->setValue(p.mapa);
            // Letters do not reach a size field.
            auto* profil = prvek<QSpinBox>(d, "SESirkaProfilu");
            const int pred = profil->value();
            QTest::keyClicks(profil, "ab");
            EXPECT_EQ(profil->value(), pred);
            // The answer to the save dialog is prepared before the click, because the click opens
            // that dialog.
            ulozJako(slozka + "/okruh" + QString::number(p.plocha) + ".htm");
            QTest::mouseClick(prvek<QPushButton>(d, "BExport"), Qt::LeftButton);
        });
        EXPECT_TRUE(f.Zobraz("Okruh", prg.p.trasa, nullptr, &bltest::malaOblast(), nullptr, &prg.p.itinerar,
                             &prg.p.statistika, &prg.p.nazvy, &prg.p.nast.Rychlost));
        EXPECT_EQ(f.Volby().SirkaMapy, p.ocekavana) << p.plocha;
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Export do HTML proběhl úspěšně."});
        const std::string html = bltest::strankaUtf8(slozka + "/okruh" + QString::number(p.plocha) + ".htm");
        // The width has to reach the written page as well, not just the dialog's choices.
        EXPECT_NE(html.find("width:" + std::to_string(p.ocekavana) + "px; height:500px;"), std::string::npos);
    }
}

TEST(TFExportHtml, AFailedPageIsReportedAndTheDialogStays)
{
    Program prg;
    TFExportHtml f;
    f.PouzijVzhled(&prg.html.Vzhled());
    const QString slozka = bltest::freshDir("dialog-export-chyba");
    // A folder that cannot be made: a file stands in its way.
    bltest::writeFileBytes(slozka + "/soubor", "x");
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        ulozJako(slozka + "/soubor/okruh.htm");
        QTest::mouseClick(prvek<QPushButton>(d, "BExport"), Qt::LeftButton);
        // Still open after the message.
        QTimer::singleShot(0, d, [d] { QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton); });
    });
    EXPECT_FALSE(f.Zobraz("Okruh", prg.p.trasa, nullptr, &bltest::malaOblast(), nullptr, &prg.p.itinerar,
                          &prg.p.statistika, &prg.p.nazvy, &prg.p.nast.Rychlost));
    ASSERT_EQ(zpravy.messages().size(), 1u);
    // The failure is told once, as an error, and the later Storno makes Zobraz return false.
    EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Error);
    EXPECT_EQ(zpravy.texts()[0].rfind("Export do HTML se nezdařil.", 0), 0u) << zpravy.texts()[0];
}

// The page is written on a worker behind the window's bar: Storno stops it
// and closes the dialog with nothing of the page left; without it the page
// is written whole and the controls come back.
TEST(TFExportHtmlNaObrazovce, ThePageIsWrittenOnAWorkerThatStornoStops)
{
    Program prg;
    TFExportHtml f;
    f.PouzijVzhled(&prg.html.Vzhled());
    const QString slozka = bltest::freshDir("dialog-html-prace");
    const auto spust = [&] {
        return f.Zobraz("Okruh", prg.p.trasa, nullptr, &bltest::malaOblast(), nullptr, &prg.p.itinerar,
                        &prg.p.statistika, &prg.p.nazvy, &prg.p.nast.Rychlost);
    };
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        ulozJako(slozka + "/zrusena.htm");
        QTest::mouseClick(prvek<QPushButton>(d, "BExport"), Qt::LeftButton);
        // The click returns while the worker is still writing, so the state during the work can be
        // looked at here: the closing button now says "Storno", and the export button and the
        // title are disabled.
        EXPECT_TRUE(f.Zapisuje());
        EXPECT_EQ(prvek<QPushButton>(d, "BStorno")->text(), "Storno");
        EXPECT_FALSE(prvek<QPushButton>(d, "BExport")->isEnabled());
        EXPECT_FALSE(prvek<QLineEdit>(d, "ETitulek")->isEnabled());
        bltest::saveScreenshot(d, "TFExportHtml-zapis");
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    // The pictures take the worker far longer than the click; a page
    // written before it would be whole and told.
    const bool zapsana = spust();
    EXPECT_FALSE(f.Zapisuje());
    // Either the page is whole and Zobraz returned true, or it was stopped and there is no file.
    // The test accepts both ends, as it cannot fix the worker's speed.
    EXPECT_EQ(QFileInfo::exists(slozka + "/zrusena.htm"), zapsana);
    if (!zapsana) {
        // A stopped page must leave no pictures behind either, and it is stopped without a
        // message.
        EXPECT_EQ(QDir(slozka + "/Obrazky").entryList({"zrusena*"}, QDir::Files), QStringList());
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>());
    }
    // Forgets the message of a first page that got finished, so that the list below holds the
    // second run's message alone.
    zpravy.clear();

    naDialogu([&](QWidget* d) {
        ulozJako(slozka + "/okruh.htm");
        QTest::mouseClick(prvek<QPushButton>(d, "BExport"), Qt::LeftButton);
    });
    EXPECT_TRUE(spust());
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Export do HTML proběhl úspěšně."});
    // The same dialog serves both runs, so the controls disabled for the work have to come back.
    EXPECT_TRUE(prvek<QPushButton>(&f, "BExport")->isEnabled());
    EXPECT_EQ(prvek<QPushButton>(&f, "BStorno")->text(), "&Zavřít");
    EXPECT_FALSE(QDir(slozka + "/Obrazky").entryList({"okruh*"}, QDir::Files).isEmpty());
    const std::string chyby = bltest::chybyHtml(slozka + "/okruh.htm");
    // The page checker needs python3; without it the test is skipped here, after its other checks
    // have run.
    if (chyby == "python3 missing")
        GTEST_SKIP() << chyby;
    EXPECT_EQ(chyby, "");
}

// The diary's site is written from a copy of the diary on the worker: the
// finished site is whole, the diary's own archive stays as it was, and a
// site stopped by Storno says what it left. (Which trip the stop reaches
// depends on the worker; where it stops is the site writer's test.)
TEST(TFExportHtmlNaObrazovce, TheDiarySiteIsWrittenOnAWorkerAndAStopSaysSo)
{
    Program prg;
    const QString slozka = bltest::freshDir("dialog-web-deniku");
    bltest::writeFileBytes(slozka + "/stopa.gpx",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
                           "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>Stopa</name><trkseg>"
                           "<trkpt lat=\"49.40\" lon=\"16.30\"><ele>400</ele></trkpt>"
                           "<trkpt lat=\"49.405\" lon=\"16.31\"><ele>450</ele></trkpt>"
                           "<trkpt lat=\"49.41\" lon=\"16.32\"><ele>420</ele></trkpt></trkseg></trk></gpx>");
    TDenik denik("dialog-web-deniku.dnz");
    // Eight trips from 1 to 8 May 2019, so their pages share the folder of one year and a site
    // stopped early can be told by having fewer than eight.
    for (int den = 1; den <= 8; ++den) {
        auto v = std::make_unique<TVylet>(denik::DenData({den, 5, 2019}));
        v->ID = denik.NoveId();
        v->Nazev = "Výlet " + std::to_string(den);
        // The diary takes over the trip, so the pointer is taken before the move to name the trip
        // when its track is put in.
        TVylet* vylet = v.get();
        denik.PridejVylet(std::move(v));
        TUpravaArchivu u(denik);
        ASSERT_TRUE(u.Vloz(*vylet, (slozka + "/stopa.gpx").toStdString()));
        // The archive edit is closed for each trip, before the next one opens its own and before
        // the archive is read below.
        ASSERT_TRUE(u.Zavri());
    }
    // Read after the last trip is stored and before the first export, to be compared once both
    // exports are over.
    const std::string archiv = bltest::readFileBytes(QString::fromStdString(denik.PracovniSoubor()));
    TFExportHtml f;
    f.PouzijVzhled(&prg.html.Vzhled());
    const auto spust = [&] { return f.ZobrazDenik(denik, "Můj deník", nullptr, &prg.p.nazvy, &prg.p.nast.Rychlost); };
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        ulozJako(slozka + "/zastaveny.htm");
        QTest::mouseClick(prvek<QPushButton>(d, "BExport"), Qt::LeftButton);
        EXPECT_TRUE(f.Zapisuje());
        bltest::saveScreenshot(d, "TFExportHtml-zapis-deniku");
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    // A worker that was faster than the click wrote the whole site.
    const bool cely = spust();
    // One message comes either way: success, or a warning for a stopped site. A stopped single
    // page says nothing, as nothing of it is left.
    ASSERT_EQ(zpravy.messages().size(), 1u);
    EXPECT_EQ(QFileInfo::exists(slozka + "/zastaveny.htm"), cely);
    if (!cely) {
        EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Warning);
        EXPECT_EQ(zpravy.texts()[0].rfind("Export deníku byl přerušen.", 0), 0u) << zpravy.texts()[0];
        // The warning names the folder, because the pages written before the stop stay there.
        EXPECT_NE(zpravy.texts()[0].find(slozka.toStdString()), std::string::npos) << zpravy.texts()[0];
        EXPECT_LT(QDir(slozka + "/zastaveny/2019").entryList({"*.htm"}, QDir::Files).size(), 8);
    }

    zpravy.clear();
    naDialogu([&](QWidget* d) {
        ulozJako(slozka + "/denik.htm");
        QTest::mouseClick(prvek<QPushButton>(d, "BExport"), Qt::LeftButton);
    });
    EXPECT_TRUE(spust());
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Export do HTML proběhl úspěšně."});
    // The counter label is hidden again when the work is over.
    EXPECT_TRUE(prvek<QLabel>(&f, "LPocitadlo")->isHidden());
    EXPECT_EQ(QDir(slozka + "/denik/2019").entryList({"*.htm"}, QDir::Files).size(), 8);
    // Both runs, the stopped and the finished one, must leave the diary's archive the same byte
    // for byte.
    EXPECT_EQ(bltest::readFileBytes(QString::fromStdString(denik.PracovniSoubor())), archiv);
    // No temporary file of the site may stay in the program's temporary folder.
    EXPECT_EQ(QDir(QString::fromStdString(DocasnaSlozka())).entryList({"temp_web*"}, QDir::Files), QStringList());
    // One page of each level is checked: the site's first page, the year, and the last of the
    // eight days.
    for (const char* stranka : {"/denik.htm", "/denik/2019.htm", "/denik/2019/2019-05-08.htm"}) {
        const std::string chyby = bltest::chybyHtml(slozka + stranka);
        if (chyby == "python3 missing")
            GTEST_SKIP() << chyby;
        EXPECT_EQ(chyby, "") << stranka;
    }
}

TEST(TFHtmlNaObrazovce, TheStyleIsItsControlsEvenAfterStorno)
{
    Program prg;
    TFHtml& f = prg.html;
    EXPECT_EQ(f.objectName(), "FHtml_1");
    bl::IniStore ini(bltest::freshDir("stav-html") + "/a.ini");
    ini.writeInt("FHtml", "BarvaPozadi", 255);
    f.NactiStav(ini);
    // The links take the background read just before them.
    EXPECT_EQ(f.Vzhled().Odkazy, 255u);
    EXPECT_EQ(f.Vzhled().OdkazyNavstivene, 255u);
    EXPECT_EQ(f.Vzhled().BarvaPlochy, 14088387u);
    naDialogu([](QWidget* d) {
        // Changed before Storno and still changed after it: the style is what the controls show,
        // and closing the dialog with Storno does not put them back.
        prvek<QCheckBox>(d, "CBPevnaSirka")->setChecked(false);
        QTest::keyClicks(prvek<QSpinBox>(d, "SEVelikost1"), "x");
        bltest::saveScreenshot(d, "TFHtml");
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    EXPECT_EQ(f.Zobraz(true, true), 0);
    EXPECT_FALSE(f.Vzhled().PevnaSirka);
    f.RezimDeniku(true);
    // isVisibleTo asks whether the panel would show if its dialog were open; isVisible would say
    // no for the closed dialog.
    EXPECT_TRUE(prvek<QWidget>(&f, "PNazvyVyletu")->isVisibleTo(&f));
    EXPECT_FALSE(prvek<QWidget>(&f, "RBStejnyNazev")->isEnabled());
}

// "Vzhled..." of the web export opens the page style in the run's mode: on
// the diary's site every page shares one pictures' folder, and the page's
// own choice comes back after it; what the style run changed is the look
// the export writes with.
TEST(TFExportHtmlNaObrazovce, TheLookButtonOpensTheStyleInTheRunsMode)
{
    Program prg;
    TVzhledStranky v = prg.html.Vzhled();
    // Set to true beforehand, so that both the override in the diary's run and the return of the
    // choice after it can be seen.
    v.StejnyNazev = true;
    prg.html.NastavVzhled(v);
    TFExportHtml f;
    f.PouzijVzhled(&prg.html.Vzhled());
    TDenik denik("dialog-vzhled-deniku.dnz");
    for (const bool webDeniku : {false, true}) {
        SCOPED_TRACE(webDeniku);
        // Copied out while the style dialog is open, since the run's mode is over once it closes.
        bool stejnyNazev = false, lzeZvolit = false, nazvyVyletu = false;
        naDialogu([&](QWidget* d) {
            // The inner handler is set before the click on "Vzhled..." and is given `d`, the
            // dialog already open at that moment. The style dialog opens above it and is closed
            // with OK before Storno closes the export.
            naDialogu(
                [&](QWidget* s) {
                    EXPECT_EQ(s->objectName(), "FHtml_1");
                    stejnyNazev = prvek<QRadioButton>(s, "RBStejnyNazev")->isChecked();
                    lzeZvolit = prvek<QRadioButton>(s, "RBStejnyNazev")->isEnabled();
                    nazvyVyletu = prvek<QWidget>(s, "PNazvyVyletu")->isVisibleTo(s);
                    // The two runs set different widths, so the check below shows that this run's
                    // change was kept and not the one of the run before.
                    prvek<QSpinBox>(s, "SESirkaPlochy")->setValue(webDeniku ? 900 : 800);
                    QTest::mouseClick(prvek<QPushButton>(s, "BOK"), Qt::LeftButton);
                },
                d);
            QTest::mouseClick(prvek<QPushButton>(d, "BVzhled"), Qt::LeftButton);
            QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
        });
        if (webDeniku)
            f.ZobrazDenik(denik, "Deník", nullptr, &prg.p.nazvy, &prg.p.nast.Rychlost);
        else
            f.Zobraz("Okruh", prg.p.trasa, nullptr, &bltest::malaOblast(), nullptr, &prg.p.itinerar,
                     &prg.p.statistika, &prg.p.nazvy, &prg.p.nast.Rychlost);
        EXPECT_EQ(stejnyNazev, !webDeniku);
        EXPECT_EQ(lzeZvolit, !webDeniku);
        EXPECT_EQ(nazvyVyletu, webDeniku);
        EXPECT_TRUE(prg.html.Vzhled().StejnyNazev) << "the page's own choice";
        EXPECT_EQ(prg.html.Vzhled().SirkaPlochy, webDeniku ? 900 : 800);
    }
}

// The profile's "Vzhled..." opens the settings on the profile tab without
// the scales the picture sets itself; they are back for the next run.
TEST(TFExportObrNaObrazovce, ProfileLookLeavesOutThePicturesScales)
{
    Program prg;
    const QString slozka = bltest::freshDir("dialog-obrazek-vzhled");
    bl::IniStore ini(slozka + "/Bralinovka.ini");
    TFNastaveni nastaveni(prg.p.nast, ini);
    FNastaveni = &nastaveni;
    TFExportObr f;
    // Shows that the inner handler ran at all; if the settings did not open, its checks would not
    // be made and could not fail.
    bool videno = false;
    naDialogu([&](QWidget* d) {
        naDialogu(
            [&](QWidget* n) {
                videno = true;
                EXPECT_EQ(n, &nastaveni);
                EXPECT_EQ(prvek<QTabWidget>(n, "PC")->currentWidget()->objectName(), "TSProfil");
                // The four scale controls must be gone, while the profile's lowest height, which
                // the picture does not set, stays on offer.
                for (const char* jmeno : {"GBPMeritkoX", "RBPAutoY", "RBPNeAutoY", "CPPomerY"})
                    EXPECT_FALSE(prvek<QWidget>(n, jmeno)->isVisibleTo(n)) << jmeno;
                EXPECT_TRUE(prvek<QWidget>(n, "CBPMinY")->isVisibleTo(n));
                prvek<QPushButton>(n, "BStorno")->click();
            },
            d);
        prvek<QPushButton>(d, "BNastProfil")->click();
        prvek<QPushButton>(d, "BStorno")->click();
    });
    f.Zobraz("Okruh", prg.p.trasa, &bltest::malaOblast(), nullptr, nullptr, &prg.p.statistika, &prg.p.nazvy);
    EXPECT_TRUE(videno);
    EXPECT_FALSE(f.NastaveniZmenena());
    // Opened directly this time, not from the picture dialog, the settings have the scale group
    // again.
    naDialogu([](QWidget* n) {
        EXPECT_TRUE(prvek<QWidget>(n, "GBPMeritkoX")->isVisibleTo(n));
        prvek<QPushButton>(n, "BStorno")->click();
    });
    nastaveni.Zobraz(TZalozkaNastaveni::Profil, nullptr, nullptr);
    // The global is cleared while the local settings dialog still exists, so it is not left
    // pointing at a destroyed one.
    FNastaveni = nullptr;
}

TEST(TFExportObrNaObrazovce, PreviewTimerAndSaving)
{
    Program prg;
    TFExportObr f;
    EXPECT_EQ(f.objectName(), "FExportObr_1");
    const QString slozka = bltest::freshDir("dialog-obrazek");
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        auto* obr = static_cast<TFExportObr*>(d);
        // The speed page only for a recorded track.
        auto* pc = prvek<QTabWidget>(d, "PC");
        EXPECT_FALSE(pc->isTabVisible(pc->indexOf(prvek<QWidget>(d, "TSRychlost"))));
        ASSERT_FALSE(obr->Obrazek().isNull());
        EXPECT_EQ(obr->Obrazek().height() - 40 > 0, true);
        bltest::saveScreenshot(d, "TFExportObr");
        // A size typed is drawn when the timer fires, not at once.
        prvek<QSpinBox>(d, "SEVyskaProfilu")->setValue(300);
        // The spin box already says 300, but the picture still has its old height. Firing the
        // timer by hand draws the new one without waiting.
        const int vyska = obr->Obrazek().height();
        ASSERT_TRUE(bltest::fireTimer(obr, "Timer"));
        EXPECT_GT(obr->Obrazek().height(), vyska);
        pc->setCurrentWidget(prvek<QWidget>(d, "TSMapaProfil"));
        EXPECT_EQ(obr->Obrazek().size(), QSize(600, 600));
        bltest::saveScreenshot(d, "TFExportObr-mapa-a-profil");
        // The bitmap filter gives the name its extension.
        ulozJako(slozka + "/trasa", 1);
        QTest::mouseClick(prvek<QPushButton>(d, "BExport"), Qt::LeftButton);
    });
    f.Zobraz("Okruh: Vysočina", prg.p.trasa, &bltest::malaOblast(), nullptr, nullptr, &prg.p.statistika, &prg.p.nazvy);
    EXPECT_TRUE(f.Ulozeno());
    // A bitmap file begins with the letters BM, so the content is checked and not just the name.
    EXPECT_EQ(bltest::readFileBytes(slozka + "/trasa.bmp").substr(0, 2), "BM");
    // The index counts the filters from 1: filter 1 of the save dialog is stored as 2, and the
    // JPEG filter 0 below as 1.
    EXPECT_EQ(f.Volby().FormatIndex, 2);
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Export do obrázku proběhl úspěšně."});

    // A JPEG by its name; the placement and page survive a restart.
    naDialogu([&](QWidget* d) {
        ulozJako(slozka + "/x.JPG", 0);
        QTest::mouseClick(prvek<QPushButton>(d, "BExport"), Qt::LeftButton);
    });
    f.Zobraz("x", prg.p.trasa, &bltest::malaOblast(), nullptr, nullptr, &prg.p.statistika, &prg.p.nazvy);
    // FF D8 are the first two bytes of a JPEG file; the extension in capitals is accepted and
    // kept.
    EXPECT_EQ(bltest::readFileBytes(slozka + "/x.JPG").substr(0, 2), "\xFF\xD8");
    bl::IniStore ini(slozka + "/stav.ini");
    f.UlozStav(ini);
    // The page is the one shown last, map and profile. It was chosen in the first run and the
    // second run did not change it. The default of 0 would show that nothing was saved.
    EXPECT_EQ(ini.readInt("FExportObr", "Stranka", 0), 3);
    EXPECT_EQ(ini.readInt("FExportObr", "FormatIndex", 0), 1);
    ini.writeInt("FExportObr", "Poloha", 7);
    TFExportObr g;
    // A second dialog stands for the restarted program: it knows no more than the file tells it.
    g.NactiStav(ini);
    EXPECT_EQ(g.Stranka(), TDruhObrazku::MapaAProfil);
    EXPECT_EQ(g.Volby().Poloha, TPolohaProfilu::Zadna);
}

TEST(TFExportObr, AFixedScaleTooWideIsRefusedWithAMessage)
{
    Program prg;
    TFExportObr f;
    TVolbyObrazku v = f.Volby();
    v.MeritkoProfiluX = 1;  // 1 : 10.000 on a route of 13 km
    f.NastavVolby(v);
    // Two profile points are enough for the width: 80 km at 1 : 10.000 would be a picture 8 m
    // wide.
    TTrasa dlouha;
    dlouha.Delka = 80;
    dlouha.Profil->Pridej(0, 300);
    dlouha.Profil->Pridej(80, 500);
    bl::ScopedMessageRecorder zpravy;
    naDialogu([](QWidget* d) {
        // The refused picture stays null and there is nothing to save, so the export button is
        // disabled. The dialog itself still opens and can be closed.
        EXPECT_TRUE(static_cast<TFExportObr*>(d)->Obrazek().isNull());
        EXPECT_FALSE(prvek<QPushButton>(d, "BExport")->isEnabled());
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    f.Zobraz("dlouhá", &dlouha, nullptr, nullptr, nullptr, nullptr, &prg.p.nazvy);
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_EQ(zpravy.texts()[0].rfind("Obrázek by byl v tomto měřítku větší", 0), 0u);
}

TEST(TFHromadnyExportNaObrazovce, TheStartRuleAndTheLists)
{
    Program prg;
    TFHromadnyExport f;
    auto* start = prvek<QPushButton>(&f, "BOK");
    auto* vse = prvek<QPushButton>(&f, "BOdstranitVse");
    // The start needs three things: an output folder, at least one file and at least one kind of
    // picture ticked. Here the files are still missing.
    EXPECT_FALSE(start->isEnabled());
    bl::IniStore ini(bltest::freshDir("stav-hromadny") + "/a.ini");
    ini.writeString("FHromadnyExport", "Vystup", "/tmp/out/");
    f.NactiStav(ini);
    // A file given twice is listed twice.
    f.PridejSoubory({"/data/a.t", "/data/b.t", "/data/a.t"});
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(vse->isEnabled());
    auto* lv = prvek<QTreeWidget>(&f, "LVSoubory");
    EXPECT_EQ(lv->topLevelItemCount(), 3);
    lv->topLevelItem(0)->setSelected(true);
    lv->topLevelItem(1)->setSelected(true);
    QTest::mouseClick(prvek<QPushButton>(&f, "BOdstranit"), Qt::LeftButton);
    EXPECT_EQ(lv->topLevelItemCount(), 1);
    // Removing everything is offered from two files up, so with one left the button is disabled.
    // Removing the selected is disabled too, as the selection went with the removed rows.
    EXPECT_FALSE(vse->isEnabled());
    EXPECT_FALSE(prvek<QPushButton>(&f, "BOdstranit")->isEnabled());
    // The map with profile is ticked from the start, so the click takes away the last kind and the
    // start with it; ticking the map alone brings it back.
    prvek<QCheckBox>(&f, "CBMapaAProfil")->click();
    EXPECT_FALSE(start->isEnabled());
    prvek<QCheckBox>(&f, "CBMapa")->click();
    EXPECT_TRUE(start->isEnabled());
    f.PridejSoubory({"/data/c.t"});
    EXPECT_TRUE(vse->isEnabled());
    naDialogu([](QWidget* d) {
        bltest::saveScreenshot(d, "TFHromadnyExport");
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    // Storno returns 0 and leaves the list as it is; the rows are still there to be removed below.
    EXPECT_EQ(f.Zobraz(), 0);
    QTest::mouseClick(vse, Qt::LeftButton);
    EXPECT_EQ(lv->topLevelItemCount(), 0);
    EXPECT_FALSE(start->isEnabled());
}

TEST(TFTiskNaObrazovce, TitleAndTheLookButtonOnlyWithAPage)
{
    Program prg;
    TFTisk f;
    EXPECT_EQ(f.objectName(), "FTisk_1");
    naDialogu([](QWidget* d) {
        // The first run is given no settings page, so there is nothing for the look button to
        // open; the second run names the profile page.
        EXPECT_FALSE(prvek<QPushButton>(d, "BVzhled")->isVisibleTo(d));
        auto* e = prvek<QLineEdit>(d, "ENadpis");
        EXPECT_EQ(e->text(), "Okruh");
        e->setText("Statistika okruhu");
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    // OK returns 1 and Storno 0. The title typed in the dialog is read after it has closed.
    EXPECT_EQ(f.Zobraz("Okruh", std::nullopt, nullptr, &prg.p.nazvy), 1);
    EXPECT_EQ(f.Nadpis(), "Statistika okruhu");
    naDialogu([](QWidget* d) {
        EXPECT_TRUE(prvek<QPushButton>(d, "BVzhled")->isVisibleTo(d));
        bltest::saveScreenshot(d, "TFTisk");
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    EXPECT_EQ(f.Zobraz("Okruh", TZalozkaNastaveni::Profil, nullptr, &prg.p.nazvy), 0);
    EXPECT_FALSE(f.NastaveniZmenena());
}

// Without an installed printer a run prints to a PDF file in the documents
// folder, and both print dialogs say where.
TEST(TFTiskNaObrazovce, WithoutAPrinterBothDialogsOfferThePdfFile)
{
    // With a printer installed the default would be that printer and not a file.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    const std::unique_ptr<QPrinter> vychozi = VychoziTiskarna();
    EXPECT_EQ(vychozi->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(QFileInfo(vychozi->outputFileName()).absolutePath(), PocatecniSlozka({}));
    EXPECT_EQ(QFileInfo(vychozi->outputFileName()).suffix(), "pdf");

    Program prg;
    QPrinter& t = TiskarnaProgramu();
    // The program's printer is shared and outlives this test, so a test that prints has to set the
    // format and the file itself.
    t.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = bltest::freshDir("tisk-cil") + "/Okruh kolem Kamenné vrchoviny přes Horní Březinu - profil.pdf";
    t.setOutputFileName(pdf);
    // The expected text is the program's own message with "#" replaced by the file's path.
    const QString text = QString::fromStdString(NahradText(Zpravy().Tisk.DoSouboru, "#", pdf.toStdString()));
    TFTisk f;
    TFTiskItinerare g;
    for (QDialog* d : std::initializer_list<QDialog*>{&f, &g}) {
        naDialogu([&](QWidget* w) {
            auto* cil = prvek<QLabel>(w, "LTiskarna");
            EXPECT_EQ(cil->toolTip(), text);
            // The label has zero-width spaces in its text, at which a long path may break; they
            // are taken out before the comparison. The tooltip has the text without them.
            EXPECT_EQ(cil->text().remove(QChar(0x200B)), text);
            // Wrapped whole inside the dialog.
            EXPECT_GE(cil->height(), cil->heightForWidth(cil->width()));
            EXPECT_LE(cil->geometry().right(), w->width());
            EXPECT_EQ(bltest::oriznuteTexty(w), QStringList()) << w->objectName().toStdString();
            bltest::saveScreenshot(w, w->objectName() + "-do-souboru");
            QTest::mouseClick(prvek<QPushButton>(w, "BStorno"), Qt::LeftButton);
        });
        // The loop holds both as QDialog, but their Zobraz take different arguments, so the call
        // is chosen by address.
        if (d == &f)
            f.Zobraz("Okruh", TZalozkaNastaveni::Profil, nullptr, &prg.p.nazvy);
        else
            g.Zobraz("Okruh");
    }
}

TEST(TFTiskItinerareNaObrazovce, CrossingsAndPathColumnsGoTogetherAndSurviveStorno)
{
    Program prg;
    TFTiskItinerare f;
    EXPECT_EQ(f.objectName(), "FTiskItinerare_1");
    naDialogu([](QWidget* d) {
        auto* krizovatky = prvek<QCheckBox>(d, "CBNepojmenovane");
        // Path columns make no sense without the crossings: unticking the crossings unticks the
        // five path columns, and the name columns stay.
        krizovatky->click();
        for (const char* j : {"CBDelkaUseku", "CBDruhCesty", "CBPesiZnaceni", "CBSportZnaceni", "CBPoznamkaCesty"})
            EXPECT_FALSE(prvek<QCheckBox>(d, j)->isChecked()) << j;
        EXPECT_TRUE(prvek<QCheckBox>(d, "CBNazev")->isChecked());
        EXPECT_TRUE(prvek<QCheckBox>(d, "CBAutoNazev")->isChecked());
        // The other way round, ticking one path column ticks the crossings again. The other four
        // stay off.
        prvek<QCheckBox>(d, "CBDruhCesty")->click();
        EXPECT_TRUE(krizovatky->isChecked());
        // The height is ticked by default, so this click takes it out: the second value expected
        // below is false.
        prvek<QCheckBox>(d, "CBVyska")->click();
        bltest::saveScreenshot(d, "TFTiskItinerare");
        QTest::mouseClick(prvek<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    EXPECT_EQ(f.Zobraz("Okruh"), 0);
    // Storno returned 0, yet the choices made before it are kept.
    const TVolbySloupcu cekane = {true, false, true, true, true, false, true, false, false, false};
    EXPECT_EQ(f.Sloupce(), cekane);
    bl::IniStore ini(bltest::freshDir("stav-tisk") + "/a.ini");
    f.UlozStav(ini);
    // One digit for a column, in the order of the choices: the name first, the height second.
    EXPECT_EQ(ini.readString("FTiskItinerare", "Sloupce"), "1011101000");
    TFTiskItinerare g;
    // Just the first two columns are on, which a fresh dialog has to show as the name and the
    // height.
    ini.writeString("FTiskItinerare", "Sloupce", "1100000000");
    g.NactiStav(ini);
    naDialogu([](QWidget* d) {
        QStringList zaskrtnute;
        for (QCheckBox* c : prvek<QWidget>(d, "GBTisknout")->findChildren<QCheckBox*>())
            if (c->isChecked())
                zaskrtnute << c->objectName();
        EXPECT_EQ(zaskrtnute, QStringList({"CBNazev", "CBVyska"}));
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    EXPECT_EQ(g.Zobraz("Okruh"), 1);

    // Printed through the dialog's choices onto the shared printer.
    QPrinter& t = TiskarnaProgramu();
    const QString pdf = bltest::freshDir("tisk-pres-dialog") + "/itinerar.pdf";
    // The output is set again here, as the shared printer may still point at another test's file.
    t.setOutputFormat(QPrinter::PdfFormat);
    t.setOutputFileName(pdf);
    t.setPageOrientation(QPageLayout::Landscape);
    TVolbySloupcu sloupce = g.Sloupce();
    TiskniItinerar(t, *prg.p.trasa, g.Nadpis(), prg.p.nazvy, g.Nepojmenovane(), g.AutoNazev(), 2, sloupce);
    QProcess p;
    // The "-" sends the text of the PDF to standard output, and -layout keeps the columns side by
    // side. The test needs this tool: without it the wait fails.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Okruh"));
    // The height column was ticked and must be printed. The latitude was not, so its heading must
    // be missing.
    EXPECT_TRUE(text.contains("Výška")) << text.left(400).toStdString();
    EXPECT_FALSE(text.contains("Zeměpisná šířka"));
    EXPECT_TRUE(text.contains(QString::fromStdString(prg.p.trasa->Uzly->Prvni()->Nazev)));
}
