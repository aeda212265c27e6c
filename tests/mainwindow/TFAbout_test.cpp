// The About window and the splash, offscreen.
#include "mainwindow/ui/TFAbout.h"

#include "language/TZpravy.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TStat.h"
#include "settings/TFNast.h"
#include "support/FormTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {


// The settings the window reads, for one test.
class Nastaveni {
public:
    // Points the global FNast at a member of this object, so a test can change the settings
    // without touching the real ones. The earlier pointer is saved first and put back by the
    // destructor.
    Nastaveni()
    {
        puvodni_ = FNast;
        FNast = &nast;
        nast.EmailAutora = "autor@web.example";
        nast.StrankaWebu = "https://web.example/";
    }
    // The body runs before the members are destroyed, so FNast no longer points at `nast` when
    // that goes away.
    ~Nastaveni() { FNast = puvodni_; }
    // Public, so a test can clear an address halfway through and see the window react.
    TFNast nast;

private:
    TFNast* puvodni_ = nullptr;
};

THlavickaOblasti* hlavicka(int cislo, const char* nazev)
{
    auto* h = new THlavickaOblasti;
    h->ID = cislo;
    h->Nazev = nazev;
    h->Soubor = std::to_string(cislo);
    h->JmenoSpravce = std::string("Správce ") + nazev;
    h->EmailSpravce = "mapy@" + std::to_string(cislo) + ".example";
    return h;
}

}  // namespace

TEST(TFAbout, AuthorsAreTheProgramThenEveryNumberedRegion)
{
    Nastaveni nastaveni;
    // The block that opens the list whatever the regions are, its separator included.
    const QStringList program = {"Program", "TORVIK Software", "(autor@web.example)", "---"};
    struct Pripad {
        std::vector<std::pair<int, const char*>> oblasti;
        QStringList ocekavane;
    };
    // In the second case the unnumbered header between two regions adds neither lines nor a second
    // separator, and nothing follows the last region.
    const Pripad pripady[] = {
        {{}, program},
        {{{901, "Vzorová"}, {0, "Přehled"}, {902, "Sousední"}},
         program + QStringList{"Vzorová", "Správce Vzorová", "(mapy@901.example)", "---", "Sousední",
                               "Správce Sousední", "(mapy@902.example)"}},
        // A last header without a number leaves the separator after the last listed one.
        {{{901, "Vzorová"}, {0, "Přehled"}},
         program + QStringList{"Vzorová", "Správce Vzorová", "(mapy@901.example)", "---"}},
    };
    for (const Pripad& p : pripady) {
        // New headers and a new window for each case, so no lines can be left from the one before.
        THlavicky hlavicky;
        for (const auto& [cislo, nazev] : p.oblasti)
            hlavicky.Pridej(hlavicka(cislo, nazev));
        TFAbout okno;
        okno.NaplnAutory(hlavicky);
        EXPECT_EQ(okno.Autori(), p.ocekavane);
    }
    // Without the author's address that line is left out.
    nastaveni.nast.EmailAutora.clear();
    TFAbout okno;
    // The separator stays even with no region after it; only the address line goes, leaving three
    // lines of four.
    okno.NaplnAutory(THlavicky());
    EXPECT_EQ(okno.Autori(), (QStringList{"Program", "TORVIK Software", "---"}));
}

TEST(TFAbout, SplashShowsOnlyVersionAndDateAndFades)
{
    const Nastaveni nastaveni;
    TStat katalog;
    TFAbout okno;
    // With false the window isn't modal and the call returns while it is showing, so the test can
    // examine it directly.
    okno.Zobraz(false, &katalog);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_FALSE(okno.isModal());
    EXPECT_TRUE(okno.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(okno.Katalog, &katalog);
    // The casts give the list a single element type; a braced list of different widget pointers
    // would not compile.
    for (QWidget* w : {static_cast<QWidget*>(bltest::child<QPushButton>(&okno, "BZavrit")), static_cast<QWidget*>(bltest::child<QWidget>(&okno, "MVyplatniListina")),
                       static_cast<QWidget*>(bltest::child<QLabel>(&okno, "LTym")), static_cast<QWidget*>(bltest::child<QLabel>(&okno, "LAdresaWebu"))})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(bltest::child<QLabel>(&okno, "LVer")->isVisible());
    // The version is written out here, so it has to change together with the program's.
    EXPECT_EQ(bltest::child<QLabel>(&okno, "LVer")->text(), "2.53");
    EXPECT_TRUE(bltest::child<QLabel>(&okno, "LDatum")->text().contains(QRegularExpression("^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$")))
        << bltest::child<QLabel>(&okno, "LDatum")->text().toStdString();
    // The size is 422 by 301 at 96 dpi, both scaled by the vertical dpi with whole-number
    // division: at 120 dpi it is 527 by 376.
    EXPECT_EQ(okno.size(), QSize(okno.logicalDpiY() * 422 / 96, okno.logicalDpiY() * 301 / 96));
    bltest::saveScreenshot(&okno, "TFAbout-uvod");

    // The start-up timer's fade: 10 less every tick, never below 0.
    EXPECT_EQ(okno.Alfa(), 255);
    okno.NastavAlfu(okno.Alfa() - 10);
    EXPECT_EQ(okno.Alfa(), 245);
    // The alpha of 0 to 255 becomes Qt's opacity of 0 to 1, so 245 is about 0.96. The tolerance
    // allows for rounding.
    EXPECT_NEAR(okno.windowOpacity(), 245 / 255.0, 0.01);
    // What the fade really arrives at: from 255 in steps of 10 it reaches 5 after 25 ticks, and
    // the next step asks for -5.
    okno.NastavAlfu(-5);
    EXPECT_EQ(okno.Alfa(), 0);
    okno.UkonciUvod();
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(TFAbout, AboutBoxOpensTheWebSiteOnlyWhenItIsSet)
{
    Nastaveni nastaveni;
    TStat katalog;
    katalog.VsechnyOblasti.Pridej(hlavicka(901, "Vzorová"));
    const bltest::OpenedUrls otevrene;
    TFAbout okno;
    // Shows that the callback ran. If no modal window appeared, the checks inside it would be
    // skipped without a failure.
    bool videno = false;
    // Has to be set up before Zobraz(true), which doesn't return until the window is closed; the
    // callback does the checks and the closing meanwhile.
    bltest::whenModal([&](QWidget* d) {
        videno = true;
        EXPECT_EQ(d, &okno);
        EXPECT_TRUE(bltest::child<QPushButton>(&okno, "BZavrit")->isVisible());
        EXPECT_TRUE(bltest::child<QLabel>(&okno, "LTym")->isVisible());
        // The label leaves out the scheme and the closing slash, while the click below must still
        // open the full address.
        EXPECT_EQ(bltest::child<QLabel>(&okno, "LAdresaWebu")->text(), "web.example");
        // Skips the program's four lines and takes the three of the first region.
        EXPECT_EQ(okno.Autori().mid(4, 3), (QStringList{"Vzorová", "Správce Vzorová", "(mapy@901.example)"}));
        bltest::saveScreenshot(d, "TFAbout");
        QTest::mouseClick(bltest::child<QLabel>(&okno, "LAdresaWebu"), Qt::LeftButton);
        EXPECT_EQ(bltest::child<QLabel>(&okno, "LAdresaWebu")->palette().color(QPalette::WindowText), QColor(0x80, 0, 0x80));
        // Closes the window, which lets Zobraz return.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    okno.Zobraz(true, &katalog);
    EXPECT_TRUE(videno);
    EXPECT_FALSE(okno.isVisible());
    ASSERT_EQ(otevrene.urls.size(), 1);
    EXPECT_EQ(otevrene.urls[0], QUrl("https://web.example/"));

    // Unset: the label says so and a click opens nothing.
    nastaveni.nast.StrankaWebu.clear();
    bltest::whenModal([&](QWidget* d) {
        EXPECT_EQ(bltest::child<QLabel>(&okno, "LAdresaWebu")->text().toStdString(), Zpravy().Adresy.WebNenastaven);
        QTest::mouseClick(bltest::child<QLabel>(&okno, "LAdresaWebu"), Qt::LeftButton);
        bltest::saveScreenshot(d, "TFAbout-bez-webu");
        QTest::mouseClick(bltest::child<QPushButton>(&okno, "BZavrit"), Qt::LeftButton);
    });
    okno.Zobraz(true, nullptr);
    // Still the one address from the first showing, so the click on the unset label added none.
    EXPECT_EQ(otevrene.urls.size(), 1);
    // The same window without a catalogue is back to the program's four lines: the list is filled
    // anew at each showing, not added to.
    EXPECT_EQ(okno.Autori().size(), 4);
}
