// The map controls, the ruler and the route commands of the main window.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <stdexcept>

#include "mainwindow/ui/PrikazyOblasti.h"
#include "language/TZpravy.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/Program.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "platform/MessageService.h"
#include "routes/TTrasa.h"
#include "support/OriznuteTexty.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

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
    for (int i = 0; i < 5; ++i) {
        h->Polozka("BPriblizitMapu")->trigger();
        // Each step starts the pause again.
        EXPECT_TRUE(zoom->isActive()) << i;
    }
    EXPECT_EQ(kresleni, 0);
    // The pause is over.
    h->TZoomMapaTimer();
    EXPECT_EQ(kresleni, 1);
    EXPECT_FALSE(zoom->isActive());
    EXPECT_NEAR(h->Stav().Mapa()->BoduNaStupenX / pred, std::pow(1.2, 5), 1e-9);
}

TEST_F(SOtevrenouMapou, ScaleBoxShowsTheChosenScaleAndIgnoresTyping)
{
    QComboBox* box = prvek<QComboBox>(*h, "CMeritkoMapy");
    box->setCurrentIndex(5);
    emit box->activated(5);
    EXPECT_EQ(kresleni, 1);
    EXPECT_EQ(box->currentText(), "1:50.000");
    const double meritko = h->Stav().Mapa()->BoduNaStupenX;
    QTest::keyClicks(box->lineEdit(), "123");
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "1:50.000");
    EXPECT_EQ(h->Stav().Mapa()->BoduNaStupenX, meritko);
}

TEST_F(SOtevrenouMapou, PathDensityFromTheMapMenuRedrawsAtOnce)
{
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
        QCoreApplication::processEvents();
        TPanelMapy* panel = prvek<TPanelMapy>(*h, "PBMapa");
        EXPECT_EQ(panel->Obraz().size(), panel->size() * panel->Skala());
        EXPECT_EQ(h->Stav().Mapa()->VystupPravy, panel->Obraz().width());
        EXPECT_EQ(h->Stav().Mapa()->VystupDolni, panel->Obraz().height());
    }
}

TEST_F(SOtevrenouMapou, RulerCopiesOneLinePerClickedPoint)
{
    h->MPravitkoClick();
    ASSERT_TRUE(h.pravitko->isVisible());
    EXPECT_TRUE(h->Polozka("MPravitko")->isChecked());
    EXPECT_FALSE(h->Polozka("BPravitko")->isEnabled());
    EXPECT_EQ(h.pravitko->windowTitle(), "Pravitko");
    TPanelMapy* panel = prvek<TPanelMapy>(*h, "PBMapa");
    const QPoint body[] = {QPoint(100, 100), QPoint(200, 120), QPoint(220, 220)};
    for (const QPoint& b : body) {
        QTest::mouseMove(panel, b);
        QTest::mouseClick(panel, Qt::LeftButton, {}, b);
    }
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

TEST(PrikazyTrasy, ReversalGivesTheWindowsTheOneNewRoute)
{
    HlavniOkno h;
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    ASSERT_TRUE(h->Stav().Trasa());
    TTrasa* dana = nullptr;
    QObject::connect(&h->Stav(), &TStavProgramu::NovaTrasa, [&](TTrasa* t) { dana = t; });
    h->MPravitkoClick();
    const TUzel* prvni = h->Stav().Trasa()->PrvniUzel();
    const TUzel* posledni = h->Stav().Trasa()->PosledniUzel();
    h->Polozka("MOtocitTrasu")->trigger();
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(dana, h->Stav().Trasa());
    EXPECT_EQ(h.pravitko->Trasa(), h->Stav().Trasa());
    EXPECT_EQ(h->Stav().Trasa()->PrvniUzel(), posledni);
    EXPECT_EQ(h->Stav().Trasa()->PosledniUzel(), prvni);
    EXPECT_EQ(MistoRadku(prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItem(0)), posledni);
    EXPECT_TRUE(h->Stav().TrasaZmenena());
    EXPECT_TRUE(h->Polozka("MUlozitTrasu")->isEnabled());
}

TEST(PrikazyTrasy, SavingChecksTheWriteAndKeepsTheRouteChangedOnFailure)
{
    HlavniOkno h;
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    ASSERT_TRUE(h->Stav().Trasa());
    h->Polozka("MOtocitTrasu")->trigger();
    // A folder that cannot exist: its parent is a file.
    writeFileBytes(testRoot() + "/soubor", "x");
    h->Stav().NastavSouborTrasy(testRoot().toStdString() + "/soubor/vylet.t");
    {
        bl::ScopedMessageRecorder zpravy;
        h->Polozka("MUlozitTrasu")->trigger();
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.SouborNeulozen});
        EXPECT_TRUE(h->Stav().TrasaZmenena());
        EXPECT_TRUE(h->Polozka("MUlozitTrasu")->isEnabled());
    }
    h->Stav().NastavSouborTrasy(soubor);
    bl::ScopedMessageRecorder zpravy;
    h->Polozka("MUlozitTrasu")->trigger();
    EXPECT_TRUE(zpravy.texts().empty());
    EXPECT_FALSE(h->Stav().TrasaZmenena());
    EXPECT_FALSE(h->Polozka("MUlozitTrasu")->isEnabled());

    // The map's own save too: asked first, "no" writes nothing.
    h.nastaveni->SlozkaMap = testRoot().toStdString() + "/soubor/";
    zpravy.clear();
    zpravy.queueAnswer(bl::AnswerNo);
    EXPECT_FALSE(h->PrikazyOblasti().UlozOtevrenouOblast());
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.PrepsatOblast});
    zpravy.clear();
    zpravy.queueAnswer(bl::AnswerYes);
    EXPECT_FALSE(h->PrikazyOblasti().UlozOtevrenouOblast());
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{Zpravy().Form1.PrepsatOblast, Zpravy().Form1.SouborNeulozen}));
}

TEST(Vyjimky, AnExceptionInAHandlerIsShownAndTheProgramGoesOn)
{
    bl::ScopedMessageRecorder zpravy;
    EXPECT_FALSE(DoruciBezVyjimky([]() -> bool { throw std::runtime_error("Soubor je poškozen."); }));
    EXPECT_FALSE(DoruciBezVyjimky([]() -> bool { throw 42; }));
    EXPECT_TRUE(DoruciBezVyjimky([] { return true; }));
    const auto m = zpravy.messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].text, "Soubor je poškozen.");
    EXPECT_EQ(m[1].text, Zpravy().Form1.NeocekavanaChyba);
    EXPECT_EQ(m[0].kind, bl::MessageKind::Error);
}
