// The map view's commands of the main window (TPrikazyMapy): zoom steps,
// the scale box, the path density, the picture following the panel and the
// ruler.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "support/OriznuteTexty.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

// Each test starts with map 901 open in a shown window. The counter is connected after the
// opening, so the draws of the opening itself are not in kresleni and a test can compare it with
// exact numbers.
struct SOtevrenouMapou : ::testing::Test {
    HlavniOkno h;
    int kresleni = 0;
    void SetUp() override
    {
        h.Zobraz();
        h.Otevri({901});
        ASSERT_TRUE(h->JeOtevrenaMapa());
        QObject::connect(h.okno.get(), &TForm1::Prekresleno, [this] { ++kresleni; });
    }
};

}  // namespace

TEST_F(SOtevrenouMapou, QuickZoomClicksDrawOnceAtTheirCombinedScale)
{
    const double pred = h->Stav().Mapa()->BoduNaStupenX;
    QTimer* zoom = casovac(*h, "TZoomMapa");
    // No events are processed between the clicks, so the five steps meet a timer that is still
    // running. Nothing may be drawn until it is fired by hand below.
    for (int i = 0; i < 5; ++i) {
        h->Polozka("BPriblizitMapu")->trigger();
        // Each step starts the pause again.
        EXPECT_TRUE(zoom->isActive()) << i;
    }
    EXPECT_EQ(kresleni, 0);
    // The pause is over.
    ASSERT_TRUE(fireTimer(h.okno.get(), "TZoomMapa"));
    EXPECT_EQ(kresleni, 1);
    EXPECT_FALSE(zoom->isActive());
    // The steps multiply: five of 1.2 give 1.2^5 = 2.48832 times the first scale. A lost click
    // would give 2.0736.
    EXPECT_NEAR(h->Stav().Mapa()->BoduNaStupenX / pred, std::pow(1.2, 5), 1e-9);
}

TEST_F(SOtevrenouMapou, ScaleBoxShowsTheChosenScaleAndIgnoresTyping)
{
    QComboBox* box = prvek<QComboBox>(*h, "CMeritkoMapy");
    // Setting the index from code does not emit activated, which QComboBox keeps for a user's
    // choice, so the test emits it itself.
    box->setCurrentIndex(5);
    emit box->activated(5);
    EXPECT_EQ(kresleni, 1);
    EXPECT_EQ(box->currentText(), "1:50.000");
    const double meritko = h->Stav().Mapa()->BoduNaStupenX;
    // The keys go straight to the line edit inside the box. Afterwards both the text and the map's
    // scale must be what the choice left, and the scale is compared exactly because nothing may
    // have set it again.
    QTest::keyClicks(box->lineEdit(), "123");
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "1:50.000");
    EXPECT_EQ(h->Stav().Mapa()->BoduNaStupenX, meritko);
}

TEST_F(SOtevrenouMapou, PathDensityFromTheMapMenuRedrawsAtOnce)
{
    // One trigger has to reach the setting, the map and the check marks of the menu, with a single
    // draw for all of it.
    h->Polozka("MHodneCest")->trigger();
    EXPECT_EQ(h.nastaveni->Detail, 5);
    EXPECT_EQ(h->Stav().Mapa()->HustotaCest, 5);
    EXPECT_TRUE(h->Polozka("MHodneCest")->isChecked());
    EXPECT_FALSE(h->Polozka("MStredneCest")->isChecked());
    EXPECT_EQ(kresleni, 1);
}

TEST_F(SOtevrenouMapou, EverySizeChangeResizesThePicture)
{
    for (const QSize& s : {QSize(900, 700), QSize(640, 480), QSize(1000, 620)}) {
        h->resize(s);
        // The resize reaches the panel through the event loop, so the sizes are read after the
        // pending events have run.
        QCoreApplication::processEvents();
        TPanelMapy* panel = prvek<TPanelMapy>(*h, "PBMapa");
        // The picture is measured in its own pixels: with a Skala of 2, a panel of 600 x 400 needs
        // a picture of 1200 x 800. The map's output edges must follow the picture, not the panel.
        EXPECT_EQ(panel->Obraz().size(), panel->size() * panel->Skala());
        EXPECT_EQ(h->Stav().Mapa()->VystupPravy, panel->Obraz().width());
        EXPECT_EQ(h->Stav().Mapa()->VystupDolni, panel->Obraz().height());
    }
}

TEST_F(SOtevrenouMapou, RulerCopiesOneLinePerClickedPoint)
{
    h->Polozka("MPravitko")->trigger();
    ASSERT_TRUE(h.pravitko->isVisible());
    // While the ruler is open the menu item is checked and the button disabled; closing it at the
    // end must turn both back.
    EXPECT_TRUE(h->Polozka("MPravitko")->isChecked());
    EXPECT_FALSE(h->Polozka("BPravitko")->isEnabled());
    EXPECT_EQ(h.pravitko->windowTitle(), "Pravitko");
    TPanelMapy* panel = prvek<TPanelMapy>(*h, "PBMapa");
    // It stands at the map's top-right corner with the width it shows with.
    const QRect ramec = h.pravitko->frameGeometry();
    // The width is added to the left edge because QRect::right() is left + width - 1, which would
    // miss the corner by one pixel.
    EXPECT_EQ(ramec.topLeft() + QPoint(ramec.width(), 0),
              prvek<QWidget>(*h, "PMapa")->mapToGlobal(QPoint(panel->width(), 0)));
    const QPoint body[] = {QPoint(100, 100), QPoint(200, 120), QPoint(220, 220)};
    for (const QPoint& b : body) {
        QTest::mouseMove(panel, b);
        QTest::mouseClick(panel, Qt::LeftButton, {}, b);
    }
    // The pointer moves on without a click. This last position must not become a point: three
    // lines are copied and Pocet stays 3.
    QTest::mouseMove(panel, QPoint(300, 300));
    EXPECT_TRUE(prvek<QPushButton>(h.pravitko, "BKopirovat")->isEnabled());
    // Its buttons and columns show their texts at any dpi.
    QCoreApplication::processEvents();
    EXPECT_EQ(bltest::oriznuteTexty(h.pravitko).join('\n').toStdString(), "");
    EXPECT_EQ(bltest::oriznuteSloupce(h.pravitko).join('\n').toStdString(), "");
    saveScreenshot(h.pravitko, "TFPravitko");
    h->grab().save(artefactDir() + "/hlavni_okno_pravitko.png");
    prvek<QPushButton>(h.pravitko, "BKopirovat")->click();
    const QStringList radky = QGuiApplication::clipboard()->text().split("\r\n");
    ASSERT_EQ(radky.size(), 4);  // three lines, each ended
    EXPECT_TRUE(radky[3].isEmpty());
    double delka = 0, sirka = 0;
    h->Stav().Mapa()->BodNaSouradnice(body[0].x(), body[0].y(), delka, sirka);
    // The first point has no distance, so its line begins with an empty column. The latitude is
    // written before the longitude, the reverse of the order in which BodNaSouradnice returns
    // them.
    EXPECT_EQ(radky[0].toStdString(), "\t" + FormatujSouradnici(sirka, true, 2) + "\t" +
                                           FormatujSouradnici(delka, false, 2));
    const double d1 = radky[1].section('\t', 0, 0).toDouble();
    const double d2 = radky[2].section('\t', 0, 0).toDouble();
    EXPECT_GT(d1, 0);
    EXPECT_GT(d2, d1);
    EXPECT_EQ(h->Stav().Mapa()->Pravitko->Pocet(), 3);

    h.pravitko->close();
    EXPECT_FALSE(h->Polozka("MPravitko")->isChecked());
    EXPECT_TRUE(h->Polozka("BPravitko")->isEnabled());
    EXPECT_EQ(h->Stav().Mapa()->Pravitko->Pocet(), 0);
}


TEST_F(SOtevrenouMapou, ResizesFitTheStartViewUntilAZoomStepThenKeepCentreAndScale)
{
    TMapa& m = *h->Stav().Mapa();
    // The centre of the view in degrees: half the output size divided by the pixels per degree.
    // With 800 pixels at 4000 per degree it lies 400 / 4000 = 0.1 degree right of the left edge.
    // Latitude falls downwards, hence the minus.
    const auto stred = [&m] {
        return QPointF(m.LevaDelka + (m.VystupPravy - m.VystupLevy) / 2.0 / m.BoduNaStupenX,
                       m.HorniSirka - (m.VystupDolni - m.VystupHorni) / 2.0 / m.BoduNaStupenY);
    };
    h->PrikazyMapy().NastavVyrezStartu(TPrikazyMapy::TVyrezStartu::CelaOblast);
    // The scale is spoilt on the map itself, not by a zoom command, so the start view still holds
    // and the resize has something to put right.
    m.NastavMeritko(5000);
    h->resize(QSize(900, 700));
    QCoreApplication::processEvents();
    // The whole region again, at the new size.
    const double cela = m.BoduNaStupenX;
    // Fitting the region again by hand must change nothing, which shows that the resize had
    // already fitted it.
    m.ZobrazCelouOblast();
    EXPECT_DOUBLE_EQ(m.BoduNaStupenX, cela);

    // A zoom step ends the fitting. The timer has to be fired, as the step changes the scale when
    // the pause is over.
    h->Polozka("BPriblizitMapu")->trigger();
    ASSERT_TRUE(fireTimer(h.okno.get(), "TZoomMapa"));
    const double meritko = m.BoduNaStupenX;
    const QPointF pred = stred();
    EXPECT_NE(meritko, cela);
    h->resize(QSize(640, 480));
    QCoreApplication::processEvents();
    EXPECT_EQ(m.BoduNaStupenX, meritko);
    // The centre may move by up to one pixel, which is 1 / BoduNaStupenX degrees; the scale above
    // may not move at all.
    EXPECT_NEAR(stred().x(), pred.x(), 1 / m.BoduNaStupenX);
    EXPECT_NEAR(stred().y(), pred.y(), 1 / m.BoduNaStupenY);
}
