// The profile panel's commands without the main window: a state with a
// route planned over sample map 901, its profile and plain panel widgets.
// What the mouse asks of the window comes as signals; the colour themes
// apply to the settings and redraw only a shown route.
#include <gtest/gtest.h>

#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <string>

#include "mainwindow/HlavniOkno.h"
#include "program/TStavProgramu.h"
#include "mainwindow/ui/TObrazek.h"
#include "mainwindow/ui/TPrikazyProfilu.h"
#include "map/TMapa.h"
#include "model/Slozky.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "routing/TProfil.h"
#include "settings/Motivy.h"
#include "settings/TFNast.h"
#include "support/FormTest.h"
#include "model/TUzel.h"
#include "model/THrana.h"
#include "support/MistaOblasti.h"

// The groups' headers name places and paths by pointer only: the spies need
// their pointer types registered.
static const int registracePointeru = (qRegisterMetaType<TUzel*>(), qRegisterMetaType<THrana*>(), 0);

using namespace bltest;

namespace {

struct SPrikazyProfilu : ::testing::Test {
    TFNast nastaveni;
    TFNast* drive = FNast;
    TStavProgramu stav{nastaveni};
    QWidget okno;
    QWidget* panel = new QWidget(&okno);
    TOvladaceProfilu o{panel, new TObrazek(panel), new TObrazek(panel), new TKolecko(panel),
                       new QScrollBar(Qt::Horizontal, panel), new QScrollBar(Qt::Vertical, panel)};
    std::unique_ptr<TProfil> profil;
    bool vyplnuje = false;
    std::unique_ptr<TPrikazyProfilu> p;

    void SetUp() override
    {
        FNast = &nastaveni;
        stav.NastavOblast(VzorovaMapa(SlozkaSMapami("prikazy_profilu", {"901"})));
        stav.NastavMapu(std::make_unique<TMapa>());
        stav.Plan().NastavPruchozi({misto("Horní Krhov"), misto("Horní Senetářov")}, true);
        stav.NahradTrasu(std::move(stav.Plan().Naplanuj(nullptr, 70).Trasa));
        ASSERT_TRUE(stav.Trasa());
        profil = std::make_unique<TProfil>();
        profil->NastavZNastaveni(nastaveni, false);
        profil->NastavPlatno(nullptr, nullptr, true, true, false, false, false, false, nullptr, 1, 1, nullptr);
        profil->Spocitej(stav.Trasa(), 400, 120, 0, 0);
        p = std::make_unique<TPrikazyProfilu>(stav, o, profil, vyplnuje, nullptr, &okno);
        okno.resize(500, 200);
        panel->resize(500, 200);
        o.IProfil->resize(420, 160);
        okno.show();
    }
    void TearDown() override
    {
        p.reset();
        FNast = drive;
    }

    TUzel* misto(const std::string& nazev)
    {
        return bltest::mistoOblasti(*stav.Oblast(), nazev);
    }
    // The column of the first inner place of the route that stands alone
    // (no path starts in the columns beside it), and that place.
    int sloupecMista(TUzel*& misto) const
    {
        const auto& s = profil->Sloupce();
        for (size_t i = 20; i + 20 < s.size(); ++i)
            if (s[i].Uzel && !s[i - 1].Uzel && !s[i + 1].Uzel) {
                misto = s[i].Uzel;
                return int(i) + profil->LevyOkraj();
            }
        return -1;
    }
};

}  // namespace

TEST_F(SPrikazyProfilu, APressAsksForWhatLiesUnderItOrForTheMenu)
{
    TUzel* u = nullptr;
    const int x = sloupecMista(u);
    ASSERT_GE(x, 0);
    const QPoint bod(x, 50);
    struct Pripad {
        const char* co;
        Qt::MouseButton tlacitko;
        Qt::KeyboardModifiers klavesy;
        bool informace;  // the place's window is asked for
        bool menu;
    };
    const Pripad pripady[] = {
        {"middle button", Qt::MiddleButton, {}, true, false},
        {"Ctrl and the left button", Qt::LeftButton, Qt::ControlModifier, true, false},
        {"the right button", Qt::RightButton, {}, false, true},
        {"the left button alone", Qt::LeftButton, {}, false, false},
    };
    for (const Pripad& c : pripady) {
        QSignalSpy mista(p.get(), &TPrikazyProfilu::InformaceOMiste);
        QSignalSpy cesty(p.get(), &TPrikazyProfilu::InformaceOCeste);
        QSignalSpy menu(p.get(), &TPrikazyProfilu::MenuProfilu);
        QSignalSpy poloha(p.get(), &TPrikazyProfilu::PolohaMysi);
        QTest::mousePress(o.IProfil, c.tlacitko, c.klavesy, bod);
        QTest::mouseRelease(o.IProfil, c.tlacitko, c.klavesy, bod);
        ASSERT_EQ(mista.count(), c.informace ? 1 : 0) << c.co;
        if (c.informace) {
            EXPECT_EQ(mista.front().front().value<TUzel*>(), u) << c.co;
        }
        EXPECT_EQ(cesty.count(), 0) << c.co;
        ASSERT_EQ(menu.count(), c.menu ? 1 : 0) << c.co;
        if (c.menu) {
            EXPECT_EQ(menu.front().at(0).toInt(), x);
            EXPECT_EQ(menu.front().at(1).toPoint(), o.IProfil->mapToGlobal(bod));
        }
        // Only the plain click waits for a double click.
        EXPECT_EQ(poloha.count(), c.tlacitko == Qt::LeftButton && !c.klavesy ? 1 : 0) << c.co;
        EXPECT_EQ(okno.findChild<QTimer*>(QStringLiteral("TProfilClick"))->isActive(), c.tlacitko == Qt::LeftButton && !c.klavesy) << c.co;
        okno.findChild<QTimer*>(QStringLiteral("TProfilClick"))->stop();
    }

    // The wheel goes to the window, at the panel's point.
    QSignalSpy kolecko(p.get(), &TPrikazyProfilu::Kolecko);
    o.IProfil->move(-30, 0);
    QWheelEvent w(QPointF(40, 10), o.IProfil->mapToGlobal(QPointF(40, 10)), {}, QPoint(0, 120), Qt::NoButton, {},
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(o.IProfil, &w);
    ASSERT_EQ(kolecko.count(), 1);
    EXPECT_EQ(kolecko.front(), (QVariantList{120, 10, 10}));
}

TEST_F(SPrikazyProfilu, ADoubleClickRestoresTheAutomaticScaleAndMovesNoMap)
{
    nastaveni.AutoX = false;
    nastaveni.AutoY = false;
    QSignalSpy prekreslit(p.get(), &TPrikazyProfilu::PrekreslitProfil);
    QSignalSpy mapa(p.get(), &TPrikazyProfilu::Prekreslit);
    const QPoint bod(20, 50);
    QTest::mouseClick(o.IProfil, Qt::LeftButton, {}, bod);
    QTest::mouseDClick(o.IProfil, Qt::LeftButton, {}, bod);
    QTest::mouseRelease(o.IProfil, Qt::LeftButton, {}, bod);
    ASSERT_TRUE(fireTimer(&okno, QStringLiteral("TProfilClick")));
    EXPECT_TRUE(nastaveni.AutoX);
    EXPECT_TRUE(nastaveni.AutoY);
    EXPECT_EQ(prekreslit.count(), 1);
    EXPECT_EQ(mapa.count(), 0);
}

TEST_F(SPrikazyProfilu, AThemeIsAppliedByItsCaptionAndOneWhoseFileIsGoneIsIgnored)
{
    QDir(QString::fromStdString(SlozkaMotivu())).removeRecursively();
    QDir().mkpath(QString::fromStdString(SlozkaMotivu()));
    TMotiv motiv = MotivZNastaveni(nastaveni);
    motiv.Nebe = false;
    ASSERT_TRUE(UlozMotiv(SlozkaMotivu() + "Zelený.ini", motiv));
    QSignalSpy zmenen(p.get(), &TPrikazyProfilu::MotivZmenen);
    nastaveni.Nebe = true;
    p->PopUpMotivProfiluClick(QStringLiteral("&Zelený"));  // the menu's accelerator is no part of the name
    EXPECT_FALSE(nastaveni.Nebe);
    EXPECT_EQ(zmenen.count(), 1);
    nastaveni.Nebe = true;
    p->PopUpMotivProfiluClick(QStringLiteral("Smazaný"));
    EXPECT_TRUE(nastaveni.Nebe);
    EXPECT_EQ(zmenen.count(), 1);
    // No route shown: the settings take the theme, nothing is drawn.
    stav.NahradTrasu(nullptr);
    profil.reset();
    p->PopUpMotivProfiluClick(QStringLiteral("Zelený"));
    EXPECT_FALSE(nastaveni.Nebe);
    EXPECT_EQ(zmenen.count(), 1);
}
