// The open-map dialog offscreen, over fixture headers (four Czech regions,
// a Slovak and an Austrian one), with the place search against a local server.
#include "regions/ui/TFOblast.h"

#include "language/TZpravy.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "regions/TStat.h"
#include "regions/ui/TObrazStatu.h"
#include "settings/TFNast.h"
#include "support/TestServers.h"
#include "support/FormTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <functional>

namespace {

// The label is found by its object name, so renaming a widget of the dialog breaks the tests at
// run time and not at compile time.
QString text(const QWidget* d, const char* jmeno)
{
    return bltest::child<QLabel>(d, jmeno)->text();
}

// Names from column 0 in the order of the rows, so comparing the result with a list checks the
// sorting as well as the contents.
QStringList nazvy(const QTreeWidget* lv)
{
    QStringList n;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        n << lv->topLevelItem(i)->text(0);
    return n;
}

// Gives the first row of that name. A missing one marks the test as failed but does not stop it,
// and the caller goes on with nullptr.
QTreeWidgetItem* polozka(const QTreeWidget* lv, const QString& nazev)
{
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->text(0) == nazev)
            return lv->topLevelItem(i);
    ADD_FAILURE() << "no item " << nazev.toStdString();
    return nullptr;
}

// Each comparison adds 0 or 1. A row without a check box reads as unchecked, so it adds nothing.
int zaskrtnute(const QTreeWidget* lv)
{
    int n = 0;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        n += lv->topLevelItem(i)->checkState(0) == Qt::Checked;
    return n;
}

// One row of the fixture. The bounds stand in the order west, east, south, north, the same order
// in which the tests pass them to Obdelnik, so a rectangle can be copied from the table.
struct TOblastPripravku {
    int cislo;
    int stat;
    const char* nazev;
    double zapad, vychod, jih, sever;
    const char* sousede;  // neighbour text
};

// In the Czech picture: Šumava south-west, Brdy above it, Český ráj and
// Krkonoše in the north-east, overlapping each other.
const TOblastPripravku Pripravky[] = {
    {105, 1, "Brdy", 13.60, 14.60, 49.45, 50.00, "10J1;106V1;201V0;"},
    {106, 1, "Český ráj", 14.80, 15.70, 50.30, 50.75, "105Z1;120V1;"},
    {10, 1, "Šumava", 13.00, 14.20, 48.75, 49.45, "105S1;"},
    {120, 1, "Krkonoše", 15.30, 16.20, 50.45, 50.90, "106Z1;"},
    {201, 2, "Záhorie", 16.85, 17.40, 48.40, 48.95, "105Z0;"},
    {300, 6, "Tirol", 10.10, 12.90, 46.60, 47.70, ""},
};

// The dialog is built together with the fixture, before SetUp points FNast at `nast`, and it is
// destroyed after TearDown has put the old pointer back. The settings that a test changes
// therefore have to be read by the dialog while it runs, not in its constructor.
class TFOblastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the first assertion that can fail: TearDown runs even after a failed SetUp
        // and must have the right pointer to put back.
        puvodni_ = FNast;
        FNast = &nast;
        // The closing slash is needed, as file names are appended to the folder directly.
        nast.SlozkaMap = bltest::freshDir("mapy-oblast").toStdString() + "/";
        // Only map 105 gets a file, an empty one whose modification time becomes the update date
        // on the panel. Map 10 has none, and its date is expected to be blank. The file has to be
        // open for setFileTime to work.
        QFile f(QString::fromStdString(nast.SlozkaMap + "105.obl"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.setFileTime(QDateTime(QDate(2019, 3, 5), QTime(12, 0)), QFileDevice::FileModificationTime);
        for (const TOblastPripravku& p : Pripravky) {
            auto* h = new THlavickaOblasti;
            h->ID = p.cislo;
            h->KodStatu = p.stat;
            h->Nazev = p.nazev;
            // The file name is the bare number without folder or extension, which is what
            // VybranySoubor() is expected to return, "10" for Šumava.
            h->Soubor = std::to_string(p.cislo);
            h->JmenoSpravce = "Jan Novák";
            h->EmailSpravce = "jan@mapy.example";
            h->Zapad = p.zapad;
            h->Vychod = p.vychod;
            h->Jih = p.jih;
            h->Sever = p.sever;
            // The one count that differs between regions: 1200 + 105 gives the 1305 expected for
            // Brdy, so a panel filled from the wrong header is noticed.
            h->PocetMist = 1200 + p.cislo;
            h->PocetCest = 1500;
            h->PocetObjektu = 310;
            h->PocetFotek = 42;
            h->PocetTextu = 7;
            h->Spoje->ZTextu(p.sousede);
            hlavicky.Pridej(h);
        }
    }
    void TearDown() override { FNast = puvodni_; }

    // Runs the dialog with `akce` on it; the action closes it.
    bool vyber(bool vice, std::function<void(QWidget*)> akce, const TBody* obrys = nullptr)
    {
        // The checks live inside the callback, so a callback that never ran would let the test
        // pass without checking anything. The flag turns that into a failure.
        bool videno = false;
        // Has to be set up before Vyber, which does not return until the dialog is closed. The
        // callback may use the locals by reference because they live until then.
        bltest::whenModal([&](QWidget* d) {
            videno = true;
            akce(d);
            // Also reached when an ASSERT fails inside the action, as that leaves only the
            // action's lambda. Without this click the dialog would stay open and Vyber would never
            // return.
            if (d->isVisible())
                QTest::mouseClick(bltest::child<QPushButton>(d, "BStorno"), Qt::LeftButton);
        });
        const bool prijato = dialog.Vyber(vice, hlavicky, obrys);
        EXPECT_TRUE(videno);
        return prijato;
    }

    // The lists are numbered from 1 but the tabs from 0: list 1 is on tab 0, and list 4, the
    // search results, on tab 3. The number is not the country code, as Tirol with code 6 is in
    // list 3.
    static QTreeWidget* seznam(QWidget* d, int i)
    {
        return bltest::child<QTreeWidget>(d, QStringLiteral("LVOblasti%1").arg(i));
    }

    TFNast nast;
    THlavicky hlavicky;
    TFOblast dialog;

private:
    TFNast* puvodni_ = nullptr;
};

}  // namespace

// The first run walks from Brdy over Šumava to Tirol and back and opens Šumava. The second only
// looks at the selection and is cancelled.
TEST_F(TFOblastTest, CountryListsInNameOrderAndTheInformationPanel)
{
    bl::ScopedMessageRecorder zpravy;
    const bool prijato = vyber(false, [&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Otevřít mapu");
        EXPECT_EQ(bltest::child<QTabWidget>(d, "PCOblasti")->currentIndex(), 0);
        // Czech order: Č after C, Š after S.
        EXPECT_EQ(nazvy(seznam(d, 1)), (QStringList{"Brdy", "Český ráj", "Krkonoše", "Šumava"}));
        EXPECT_EQ(nazvy(seznam(d, 2)), QStringList{"Záhorie"});
        EXPECT_EQ(nazvy(seznam(d, 3)), QStringList{"Tirol"});
        // In a run for a single map the rows have no check box at all: the role holds no value,
        // which is different from holding Unchecked.
        EXPECT_FALSE(seznam(d, 1)->topLevelItem(0)->data(0, Qt::CheckStateRole).isValid());
        EXPECT_EQ(seznam(d, 1)->currentItem()->text(0), "Brdy");
        EXPECT_EQ(QApplication::focusWidget(), seznam(d, 1));

        EXPECT_TRUE(bltest::child<QGroupBox>(d, "GBOblast")->isVisible());
        EXPECT_EQ(text(d, "LNazev"), "Brdy");
        EXPECT_EQ(text(d, "LJmenoSpravce"), "Jan Novák");
        EXPECT_EQ(text(d, "LEmailSpravce"), "jan@mapy.example");
        EXPECT_EQ(text(d, "LID"), "105");
        // Made from "10J1;106V1;201V0;": just the numbers are shown, and 201 is among them
        // although its entry ends in 0.
        EXPECT_EQ(text(d, "LSpojeni"), "10, 106, 201");
        EXPECT_EQ(text(d, "LAktualizace"), "5.3.2019");
        EXPECT_EQ(text(d, "LPocetMist"), "1305");
        EXPECT_EQ(text(d, "LPocetFotek"), "42");
        EXPECT_EQ(text(d, "LMapa"), "Doporučujeme PEVRANT č. 105");
        EXPECT_TRUE(bltest::child<QLabel>(d, "LMapa")->isVisible());
        EXPECT_TRUE(bltest::child<QLabel>(d, "LWeb")->isVisible());

        // The region and its neighbours on the picture, by the projection.
        const auto* obraz = bltest::child<TObrazStatu>(d, "IMapaCR");
        EXPECT_TRUE(obraz->isVisible());
        EXPECT_FALSE(bltest::child<TObrazStatu>(d, "IMapaSR")->isVisible());
        // Both sides scale with the vertical DPI, which keeps the proportions. Multiplying before
        // the integer division matters: 96 DPI gives 413 x 236, and 120 DPI gives 516 x 295, the
        // width cut down from 516.25.
        EXPECT_EQ(obraz->size(), QSize(d->logicalDpiY() * 413 / 96, d->logicalDpiY() * 236 / 96));
        const auto* oblast = bltest::child(d, "SOblast");
        EXPECT_TRUE(oblast->isVisible());
        // geometry() is relative to the parent widget, while Obdelnik counts from the picture's
        // corner. The two agree only as long as the rectangle's parent has the same origin as the
        // picture.
        EXPECT_EQ(oblast->geometry(), obraz->Obdelnik({13.60, 14.60, 49.45, 50.00}));
        EXPECT_EQ(oblast->toolTip(), "Brdy");
        // The rectangles are not numbered in the order of the neighbour text: 10 is in SSoused1,
        // but 106, the second entry, is in SSoused7 and 201 in SSoused6. Tag() holds the region's
        // number and tells which one a rectangle stands for.
        const auto* prvni = bltest::child<TObdelnikOblasti>(d, "SSoused1");
        EXPECT_TRUE(prvni->isVisible());
        EXPECT_EQ(prvni->Tag(), 10);
        EXPECT_EQ(prvni->toolTip(), "Šumava");
        EXPECT_EQ(prvni->geometry(), obraz->Obdelnik({13.00, 14.20, 48.75, 49.45}));
        EXPECT_EQ(bltest::child<TObdelnikOblasti>(d, "SSoused7")->Tag(), 106);
        EXPECT_EQ(bltest::child<TObdelnikOblasti>(d, "SSoused6")->Tag(), 201);
        EXPECT_FALSE(bltest::child(d, "SSoused5")->isVisible());

        // Map 10 is no recommended one; a region of another country shows
        // the country's name; one without links says so.
        seznam(d, 1)->setCurrentItem(polozka(seznam(d, 1), "Šumava"));
        EXPECT_FALSE(bltest::child<QLabel>(d, "LMapa")->isVisible());
        EXPECT_FALSE(bltest::child<QLabel>(d, "LMapa2")->isVisible());
        EXPECT_EQ(text(d, "LAktualizace"), "");
        bltest::child<QTabWidget>(d, "PCOblasti")->setCurrentIndex(2);
        EXPECT_FALSE(obraz->isVisible());
        EXPECT_FALSE(oblast->isVisible());
        EXPECT_EQ(text(d, "LNazev"), "Tirol");
        // The label that recommended a printed map for Brdy is reused here for the country's name.
        EXPECT_EQ(text(d, "LMapa"), "Rakousko");
        EXPECT_TRUE(bltest::child<QLabel>(d, "LMapa")->isVisible());
        EXPECT_TRUE(bltest::child<QLabel>(d, "LStat")->isVisible());
        EXPECT_EQ(text(d, "LSpojeni").toStdString(), Zpravy().FOblast.NelzeSpojit);

        // Each tab keeps its own current row, so returning to the first one brings back Šumava,
        // and that is the map the button then opens.
        bltest::child<QTabWidget>(d, "PCOblasti")->setCurrentIndex(0);
        EXPECT_EQ(text(d, "LNazev"), "Šumava");
        QTest::mouseClick(bltest::child<QPushButton>(d, "BOtevrit"), Qt::LeftButton);
    });
    EXPECT_TRUE(prijato);
    EXPECT_EQ(dialog.VybranySoubor(), "10");
    ASSERT_EQ(dialog.VybraneHlavicky().Pocet(), 1);
    EXPECT_EQ(dialog.VybraneHlavicky().Prvek(0)->ID, 10);
    EXPECT_TRUE(zpravy.messages().empty());

    // The selection survives into the next run; Storno accepts nothing.
    EXPECT_FALSE(vyber(false, [&](QWidget* d) { EXPECT_EQ(seznam(d, 1)->currentItem()->text(0), "Šumava"); }));
    // A cancelled run clears the file name, although the row itself stays selected.
    EXPECT_EQ(dialog.VybranySoubor(), "");
}

// A row clicked with the mouse shows its map's information and rectangles,
// as the arrow keys do.
TEST_F(TFOblastTest, ARowClickedWithTheMouseShowsItsInformation)
{
    vyber(false, [&](QWidget* d) {
        QTreeWidget* lv = seznam(d, 1);
        // Brdy is current when the dialog opens, so both clicks really change the row.
        for (const char* nazev : {"Krkonoše", "Šumava"}) {
            // visualItemRect counts from the viewport, so the click has to go to the viewport and
            // not to the tree widget itself.
            const QRect r = lv->visualItemRect(polozka(lv, nazev));
            QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, r.center());
            EXPECT_TRUE(bltest::child<QGroupBox>(d, "GBOblast")->isVisible()) << nazev;
            EXPECT_EQ(text(d, "LNazev"), QString::fromUtf8(nazev));
            EXPECT_TRUE(bltest::child(d, "SOblast")->isVisible()) << nazev;
            EXPECT_TRUE(bltest::child<QPushButton>(d, "BOtevrit")->isEnabled()) << nazev;
        }
    });
}

// The first run tries the limit of three and accepts checked rows. The second accepts with none
// checked, where the current row counts instead.
TEST_F(TFOblastTest, AFourthCheckIsRefusedAndTheCheckedRegionsAreChosen)
{
    bl::ScopedMessageRecorder zpravy;
    EXPECT_TRUE(vyber(true, [&](QWidget* d) {
        QTreeWidget* lv = seznam(d, 1);
        for (int i = 0; i < 3; ++i)
            lv->topLevelItem(i)->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(zpravy.messages().empty());
        lv->topLevelItem(3)->setCheckState(0, Qt::Checked);
        // Both the message and the return to Unchecked are expected by the time setCheckState
        // returns, with no event loop in between. The assertion is fatal because the next lines
        // read message 0.
        ASSERT_EQ(zpravy.messages().size(), 1u);
        EXPECT_EQ(zpravy.texts()[0], "Najednou je možno otevřít maximálně 3 mapy.");
        EXPECT_EQ(zpravy.messages()[0].kind, bl::MessageKind::Information);
        EXPECT_EQ(lv->topLevelItem(3)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(zaskrtnute(lv), 3);
        // Unchecking and checking another stays within three.
        lv->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        lv->topLevelItem(3)->setCheckState(0, Qt::Checked);
        // The count went from three to two and back to three, so no second message comes.
        EXPECT_EQ(zpravy.messages().size(), 1u);
        QTest::mouseClick(bltest::child<QPushButton>(d, "BOtevrit"), Qt::LeftButton);
    }));
    std::vector<int> cisla;
    for (const THlavickaOblasti* h : dialog.VybraneHlavicky())
        cisla.push_back(h->ID);
    // The rows for Český ráj, Krkonoše and Šumava from top to bottom, not sorted by number.
    EXPECT_EQ(cisla, (std::vector<int>{106, 120, 10}));  // list order
    // The single file name follows the current row, not the check marks: Brdy is still current,
    // though it was unchecked above.
    EXPECT_EQ(dialog.VybranySoubor(), "105");

    // Selected but not checked: that region alone.
    EXPECT_TRUE(vyber(true, [&](QWidget* d) {
        QTreeWidget* lv = seznam(d, 1);
        // The check marks do not survive into the next run, unlike the selected row.
        EXPECT_EQ(zaskrtnute(lv), 0);
        lv->setCurrentItem(polozka(lv, "Krkonoše"));
        // Return in the list accepts the dialog just as the button does.
        QTest::keyClick(lv, Qt::Key_Return);
    }));
    ASSERT_EQ(dialog.VybraneHlavicky().Pocet(), 1);
    EXPECT_EQ(dialog.VybraneHlavicky().Prvek(0)->ID, 120);
    EXPECT_EQ(dialog.VybranySoubor(), "120");
}

// The entries give the run's choice themselves: the checked regions or the
// chosen map when accepted, nothing when cancelled (the previous run's
// choice does not linger).
TEST_F(TFOblastTest, TheEntriesReturnTheChoiceAndNothingWhenCancelled)
{
    // Rows of the Czech list (Brdy, Český ráj, Krkonoše, Šumava): the first
    // is selected, all are checked in a run with check boxes.
    const auto zaskrtni = [](const std::vector<int>& radky, bool otevrit, bool zaskrtnout = true) {
        // Captured by value because the callback runs only after this lambda has returned, when
        // the vector passed as a temporary is gone.
        bltest::whenModal([=](QWidget* d) {
            QTreeWidget* lv = seznam(d, 1);
            // The first number becomes the current row, so the vector must not be empty.
            lv->setCurrentItem(lv->topLevelItem(radky.front()));
            for (int i : radky)
                if (zaskrtnout)
                    lv->topLevelItem(i)->setCheckState(0, Qt::Checked);
            QTest::mouseClick(bltest::child<QPushButton>(d, otevrit ? "BOtevrit" : "BStorno"), Qt::LeftButton);
        });
    };
    const auto cisla = [](const std::vector<THlavickaOblasti*>& v) {
        std::vector<int> c;
        for (const THlavickaOblasti* h : v)
            c.push_back(h->ID);
        return c;
    };
    // Each call prepares one run, so it is repeated before every entry that opens the dialog.
    zaskrtni({0, 2}, true);
    EXPECT_EQ(cisla(dialog.VyberOblasti(hlavicky)), (std::vector<int>{105, 120}));
    zaskrtni({1}, false);
    EXPECT_TRUE(dialog.VyberOblasti(hlavicky).empty());

    // Left without check marks, as a run for a single file has no check boxes. Row 3 is Šumava,
    // whose file is "10".
    zaskrtni({3}, true, false);
    EXPECT_EQ(dialog.VyberSoubor(hlavicky), "10");
    zaskrtni({3}, false, false);
    EXPECT_EQ(dialog.VyberSoubor(hlavicky), "");
}

TEST_F(TFOblastTest, ThePictureAndTheNeighbourRectanglesSelectRegions)
{
    // Declared outside the action because the dialog is given a pointer to its outline, which must
    // stay valid for the whole run.
    TStat katalog;
    ASSERT_TRUE(katalog.NactiObrys(BL_SOURCE_DIR "/data/svet.map"));
    vyber(true, [&](QWidget* d) {
        auto* obraz = bltest::child<TObrazStatu>(d, "IMapaCR");
        QTreeWidget* lv = seznam(d, 1);
        // Two checks leave room for one more under the limit of three. The click on the region's
        // own rectangle further down uses it.
        lv->topLevelItem(0)->setCheckState(0, Qt::Checked);
        lv->topLevelItem(1)->setCheckState(0, Qt::Checked);
        bltest::saveScreenshot(d, "TFOblast-cesko");

        // Strictly inside only; where two overlap, the nearer centre wins.
        const QRect sumava = obraz->Obdelnik({13.00, 14.20, 48.75, 49.45});
        EXPECT_EQ(dialog.NajdiOblastVBode(sumava.center())->text(0), "Šumava");
        // This point lies on the left edge itself, five pixels below the corner, and the edge does
        // not belong to the region.
        EXPECT_EQ(dialog.NajdiOblastVBode(sumava.topLeft() + QPoint(0, 5)), nullptr);
        const QRect raj = obraz->Obdelnik({14.80, 15.70, 50.30, 50.75});
        const QRect krkonose = obraz->Obdelnik({15.30, 16.20, 50.45, 50.90});
        // The overlap spans 15.30 to 15.70 and 50.45 to 50.75. Its lower left corner is close to
        // the centre of Český ráj (15.25, 50.525), its upper right one to that of Krkonoše (15.75,
        // 50.675). Moving one pixel inwards keeps the points off the edges.
        const QRect prekryv = raj.intersected(krkonose);
        ASSERT_FALSE(prekryv.isEmpty());
        EXPECT_EQ(dialog.NajdiOblastVBode(prekryv.bottomLeft() + QPoint(1, -1))->text(0), "Český ráj");
        EXPECT_EQ(dialog.NajdiOblastVBode(prekryv.topRight() + QPoint(-1, 1))->text(0), "Krkonoše");

        // A click on the picture selects the region under it.
        QTest::mouseClick(obraz, Qt::LeftButton, {}, sumava.center());
        EXPECT_EQ(lv->currentItem()->text(0), "Šumava");
        // Šumava's neighbour text is "105S1;", so the first rectangle changes from 10 to 105 with
        // the selection.
        EXPECT_EQ(bltest::child<TObdelnikOblasti>(d, "SSoused1")->Tag(), 105);

        // The region's own rectangle toggles its check.
        auto* oblast = bltest::child(d, "SOblast");
        QTest::mouseClick(oblast, Qt::LeftButton, {}, QPoint(oblast->width() / 2, oblast->height() / 2));
        EXPECT_EQ(lv->currentItem()->checkState(0), Qt::Checked);

        // A neighbour on another tab: that tab, that region.
        lv->setCurrentItem(polozka(lv, "Brdy"));
        auto* slovensko = bltest::child<TObdelnikOblasti>(d, "SSoused6");
        ASSERT_EQ(slovensko->Tag(), 201);
        const QPoint bod(slovensko->width() / 2, 3);
        // Press and release are sent separately so that the colour in between can be seen: white
        // while held down, yellow again afterwards.
        QTest::mousePress(slovensko, Qt::LeftButton, {}, bod);
        EXPECT_EQ(slovensko->Barva(), QColor(Qt::white));
        QTest::mouseRelease(slovensko, Qt::LeftButton, {}, bod);
        EXPECT_EQ(slovensko->Barva(), QColor(Qt::yellow));
        EXPECT_EQ(bltest::child<QTabWidget>(d, "PCOblasti")->currentIndex(), 1);
        EXPECT_EQ(seznam(d, 2)->currentItem()->text(0), "Záhorie");
        EXPECT_TRUE(bltest::child(d, "IMapaSR")->isVisible());
        EXPECT_EQ(text(d, "LNazev"), "Záhorie");
        bltest::saveScreenshot(d, "TFOblast-slovensko");
    }, &katalog.Obrys);
}

// Three searches in a row, a plain one, one with diacritics and a failing one. Each waits for the
// previous reply to be handled, so that late results are not taken for those of the next search.
TEST_F(TFOblastTest, PlaceSearchAsksTheMapServerAfterAPause)
{
    bltest::TestServer server([](const bltest::TestRequest& r) {
        if (r.query.find("chyba") != std::string::npos)
            return bltest::TestResponse(500, "error");
        return bltest::TestResponse(200, "105;106\r\n");
    });
    ASSERT_TRUE(server.ok()) << server.error();
    // No slash at the end here: the path checked below shows that the dialog puts one before the
    // script's name.
    nast.AdresaMapovehoServeru = server.baseUrl() + "/mapy";
    bl::ScopedMessageRecorder zpravy;
    vyber(false, [&](QWidget* d) {
        auto* misto = bltest::child<QLineEdit>(d, "EMisto");
        auto* pauza = bltest::child<QTimer>(d, "TPauzaHledani");
        auto* hledani = seznam(d, 4);
        // An empty list cannot tell a failed search from an unfinished one, so the end of the
        // worker is awaited instead.
        const auto dohledano = [d] { return !bltest::child<bl::Worker>(d, "WHledani")->isRunning(); };
        // Two letters are too few to ask.
        QTest::keyClicks(misto, "ab");
        // The first letters already switch to the search tab, even when they are too few to start
        // the pause.
        EXPECT_EQ(bltest::child<QTabWidget>(d, "PCOblasti")->currentIndex(), 3);
        EXPECT_FALSE(pauza->isActive());

        // Added to the "ab" already there, which makes "abc d". The request count is still zero
        // afterwards, as typing alone sends nothing until the pause ends.
        QTest::keyClicks(misto, "c d");
        EXPECT_EQ(server.requestCount(), 0);
        ASSERT_TRUE(bltest::fireTimer(d, "TPauzaHledani"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return hledani->topLevelItemCount() > 0; }, 5000));
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests()[0].path, "/mapy/misto_v_mapach.php");
        EXPECT_EQ(server.requests()[0].query, "misto=abc%20d");
        // 105 and 106, not 10 whose number starts the reply.
        EXPECT_EQ(nazvy(hledani), (QStringList{"Brdy", "Český ráj"}));
        // A row among the results fills the same information panel as a row in a country's list.
        hledani->setCurrentItem(hledani->topLevelItem(1));
        EXPECT_EQ(text(d, "LNazev"), "Český ráj");
        bltest::saveScreenshot(d, "TFOblast-hledani");

        // Diacritics are left out and everything else is encoded.
        misto->clear();
        // Typed as one piece of text, as an input method sends it.
        QKeyEvent psani(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Žďár n&x"));
        QApplication::sendEvent(misto, &psani);
        EXPECT_EQ(misto->text(), "Žďár n&x");
        // Changing the text empties the old results at once, before the new search is sent.
        EXPECT_EQ(hledani->topLevelItemCount(), 0);
        ASSERT_TRUE(bltest::fireTimer(d, "TPauzaHledani"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 2; }, 5000));
        // An ampersand left as it is would end the parameter and start another one, so it has to
        // arrive as %26.
        EXPECT_EQ(server.requests()[1].query, "misto=Zdar%20n%26x");

        // A failed request shows nothing and lists nothing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return hledani->topLevelItemCount() == 2; }, 5000));
        misto->clear();
        QTest::keyClicks(misto, "chyba");
        ASSERT_TRUE(bltest::fireTimer(d, "TPauzaHledani"));
        EXPECT_TRUE(QTest::qWaitFor(dohledano, 5000));
        EXPECT_EQ(server.requestCount(), 3);
        EXPECT_EQ(hledani->topLevelItemCount(), 0);
    });
    EXPECT_TRUE(zpravy.messages().empty());
}

// A server that keeps the search waiting holds up neither a new search nor
// the program's end, which destroys the dialog.
TEST_F(TFOblastTest, ASlowSearchIsReplacedAndDroppedAtTheEnd)
{
    // Counts just the answered requests, while requestCount() includes the held ones: at the end
    // of the test 1 against 3. Atomic, as the handler may run on another thread than the checks.
    std::atomic<int> dotazu{0};
    bltest::TestServer server([&](const bltest::TestRequest& r) {
        if (r.query.find("pomalu") != std::string::npos)
            return bltest::TestResponse::never();
        ++dotazu;
        return bltest::TestResponse(200, "106");
    });
    ASSERT_TRUE(server.ok()) << server.error();
    nast.AdresaMapovehoServeru = server.baseUrl() + "/";
    // Its own dialog instead of the fixture's, so that the test can destroy it and measure how
    // long that takes.
    auto okno = std::make_unique<TFOblast>();
    bltest::whenModal([&](QWidget* d) {
        auto* misto = bltest::child<QLineEdit>(d, "EMisto");
        QTest::keyClicks(misto, "pomalu");
        ASSERT_TRUE(bltest::fireTimer(d, "TPauzaHledani"));
        // The slow request has to reach the server first, otherwise the next search would replace
        // one that was never sent.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 1; }, 5000));
        misto->clear();
        QTest::keyClicks(misto, "rychle");
        ASSERT_TRUE(bltest::fireTimer(d, "TPauzaHledani"));
        // The result arrives while the first request is still unanswered, so the new search did
        // not wait for the old one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return seznam(d, 4)->topLevelItemCount() == 1; }, 5000));
        EXPECT_EQ(dotazu, 1);

        // Added to "rychle", and the handler looks for the word anywhere in the query, so this
        // request is held as well.
        QTest::keyClicks(misto, " pomalu");
        ASSERT_TRUE(bltest::fireTimer(d, "TPauzaHledani"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 3; }, 5000));
        // Closed while the server keeps the request.
        QTest::mouseClick(bltest::child<QPushButton>(d, "BStorno"), Qt::LeftButton);
    });
    EXPECT_FALSE(okno->Vyber(false, hlavicky));
    QElapsedTimer konec;
    konec.start();
    okno.reset();  // waits for the search's thread
    // The limit is below the stall timeout, so a destructor that merely waited for the timeout
    // would fail here.
    EXPECT_LT(konec.elapsed(), 4000) << "the search's stall timeout is 5 s";
    // Both slow searches were dropped: the replaced one and the last.
    EXPECT_TRUE(bltest::waitFor([&] { return server.hangUps() == 2; }, 4000));
}

TEST_F(TFOblastTest, UnsetAddressesAreNamedAndLinksAreBuiltSafely)
{
    bl::ScopedMessageRecorder zpravy;
    // Has to exist before the first click on a link, as it collects the opened addresses for the
    // checks at the end.
    const bltest::OpenedUrls otevrene;
    hlavicky.Prvek(0)->JmenoSpravce = "Jan Novák";
    // Pasted into a mailto link unencoded, the question mark would start a query, and "attach" and
    // "cc" would become fields of the message.
    hlavicky.Prvek(0)->EmailSpravce = "jan@mapy.example?attach=/etc/passwd&cc=x@y";
    vyber(false, [&](QWidget* d) {
        // The search without a server: said once in the run.
        QTest::keyClicks(bltest::child<QLineEdit>(d, "EMisto"), "abc");
        ASSERT_TRUE(bltest::fireTimer(d, "TPauzaHledani"));
        EXPECT_EQ(zpravy.messages().size(), 1u);
        // A second search in the same run: the fourth letter restarts the pause, but the message
        // count stays at one.
        QTest::keyClicks(bltest::child<QLineEdit>(d, "EMisto"), "d");
        ASSERT_TRUE(bltest::fireTimer(d, "TPauzaHledani"));
        ASSERT_EQ(zpravy.messages().size(), 1u);
        EXPECT_NE(zpravy.texts()[0].find("AdresaMapovehoServeru"), std::string::npos);

        // Back to the list where Brdy is current, so that both links belong to map 105, the header
        // changed above.
        bltest::child<QTabWidget>(d, "PCOblasti")->setCurrentIndex(0);
        QTest::mouseClick(bltest::child<QLabel>(d, "LWeb"), Qt::LeftButton);
        ASSERT_EQ(zpravy.messages().size(), 2u);
        EXPECT_NE(zpravy.texts()[1].find("StrankaWebu"), std::string::npos);
        // Set while the dialog is open, and the next click already uses it, so the address is read
        // at the click.
        nast.StrankaWebu = "https://web.example";
        QTest::mouseClick(bltest::child<QLabel>(d, "LWeb"), Qt::LeftButton);

        QTest::mouseClick(bltest::child<QLabel>(d, "LEmailSpravce"), Qt::LeftButton);
    });
    // Three clicks but two addresses: the first one, without a page set, gave only the message.
    ASSERT_EQ(otevrene.urls.size(), 2);
    EXPECT_EQ(otevrene.urls[0].toString(), "https://web.example/index.php?stranka=oblast&id=105");
    const QUrl posta = otevrene.urls[1];
    EXPECT_EQ(posta.scheme(), "mailto");
    // The whole address stays in the path, question mark included. It is compared fully decoded
    // because the link itself carries those characters encoded.
    EXPECT_FALSE(posta.hasQuery());
    EXPECT_EQ(posta.path(QUrl::FullyDecoded), "Jan Novák <jan@mapy.example?attach=/etc/passwd&cc=x@y>");
}
