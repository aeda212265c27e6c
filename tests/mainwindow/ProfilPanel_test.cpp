// The profile panel under the map: its scale, zooming along the distance,
// a click that shows the place on the map, the double click, and the two
// position dots of the selected via-point.
#include <QComboBox>
#include <QTest>

#include <cmath>

#include "mainwindow/Planovani.h"
#include "mainwindow/ui/TObrazek.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routing/TProfil.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

using namespace bltest;

namespace {

struct SProfilem : SMapou901 {
    void SetUp() override
    {
        SMapou901::SetUp();
        naplnPruchozi({misto("Horní Krhov"), misto("Horní Senetářov")});
        h->Planovani().NajdiTrasu(false, true);
        ASSERT_TRUE(h->Stav().Trasa());
        ASSERT_TRUE(h->ProfilTrasy());
    }
    // The picture's x of the column that holds the place.
    int sloupec(const TUzel* u)
    {
        const auto& s = h->ProfilTrasy()->Sloupce();
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i].Uzel == u)
                return int(i) + h->ProfilTrasy()->LevyOkraj();
        return -1;
    }
    QPoint stred(const QWidget* w) { return w->geometry().center(); }
};

}  // namespace

TEST_F(SProfilem, TheScaleBoxAndTheZoomStepsSetTheDistanceScale)
{
    TFNast& n = *h.nastaveni;
    n.AutoY = false;
    prvek<QComboBox>(*h, "CMeritkoProfilu")->setCurrentIndex(6);
    emit prvek<QComboBox>(*h, "CMeritkoProfilu")->activated(6);
    EXPECT_EQ(prvek<QComboBox>(*h, "CMeritkoProfilu")->itemText(6), "1:1.000.000");
    EXPECT_DOUBLE_EQ(n.PomerX, 0.28);
    EXPECT_FALSE(n.AutoX);
    EXPECT_FALSE(n.AutoY);  // untouched

    struct Pripad {
        bool autoX;
        double pomer;
        const char* tlacitko;
        double ocekavany;  // < 0: the scale of the profile shown, divided by 1.3
    };
    const Pripad pripady[] = {
        {false, 0.0125, "BPriblizitProfil", 0.0125},  // below 0.01 is refused
        {false, 0.0131, "BPriblizitProfil", 0.0131 / 1.3},
        {false, 0.8, "BOddalitProfil", 0.8},  // above 1 is refused
        {false, 0.5, "BOddalitProfil", 0.65},
        {true, 0.02, "BPriblizitProfil", -1},  // from the automatic scale in use
    };
    for (const Pripad& p : pripady) {
        n.AutoX = p.autoX;
        n.PomerX = p.pomer;
        h->PrikazyProfilu().ZobrazProfil();
        const double zobrazena = h->ProfilTrasy()->KmNaPixel();
        h->Polozka(p.tlacitko)->trigger();
        EXPECT_NEAR(n.PomerX, p.ocekavany < 0 ? zobrazena / 1.3 : p.ocekavany, 1e-12) << p.tlacitko << p.pomer;
        EXPECT_FALSE(n.AutoX);
    }
}

TEST_F(SProfilem, AClickShowsThePlaceOnTheMapAndTheDotsFollowTheSelectedViaPoint)
{
    // The dots mark the selected via-point on both.
    vyber(1);
    ASSERT_TRUE(casovac(*h, "TPuntik")->isActive());
    fireTimer(h.okno.get(), QStringLiteral("TPuntik"));
    TUzel* b = misto("Horní Senetářov");
    ASSERT_TRUE(prvek<TKolecko>(*h, "PuntikProfil")->isVisible());
    const QPoint naProfilu = h->ProfilTrasy()->BodNaPixel(h->Stav().Trasa()->Delka, b->Vyska) + prvek<TObrazek>(*h, "IProfil")->pos();
    EXPECT_NEAR(stred(prvek<TKolecko>(*h, "PuntikProfil")).x(), naProfilu.x(), 1);
    EXPECT_NEAR(stred(prvek<TKolecko>(*h, "PuntikProfil")).y(), naProfilu.y() - 1, 1);

    // The map looks elsewhere; a click on an inner place of the profile
    // brings it back, and the map's dot moves with the map.
    const std::vector<TUzel*> mista(h->Stav().Trasa()->Uzly->begin(), h->Stav().Trasa()->Uzly->end());
    TUzel* p = mista[mista.size() / 2];
    h->Stav().Mapa()->ZobrazUzel(misto("Horní Zálesí, vysílač"));
    h->Prekresli();
    ASSERT_FALSE(h->Stav().Mapa()->JeUzelZobrazen(p));
    const int x = sloupec(p);
    ASSERT_GE(x, 0);
    QTest::mouseClick(prvek<TObrazek>(*h, "IProfil"), Qt::LeftButton, {}, QPoint(x, prvek<TObrazek>(*h, "IProfil")->height() / 2));
    // The click waits for a possible double click: its timer, fired.
    ASSERT_TRUE(casovac(*h, "TProfilClick")->isActive());
    fireTimer(h.okno.get(), QStringLiteral("TProfilClick"));
    EXPECT_TRUE(h->Stav().Mapa()->JeUzelZobrazen(p));
    int mx = 0, my = 0;
    h->Stav().Mapa()->SouradniceNaBod(b->X, b->Y, mx, my);
    ASSERT_TRUE(prvek<TKolecko>(*h, "PuntikMapa")->isVisible());
    EXPECT_NEAR(stred(prvek<TKolecko>(*h, "PuntikMapa")).x(), mx, 1);
    EXPECT_NEAR(stred(prvek<TKolecko>(*h, "PuntikMapa")).y(), my, 1);
}

TEST_F(SProfilem, ADoubleClickRestoresTheAutomaticScaleAndMovesNoMap)
{
    h.nastaveni->AutoX = false;
    h.nastaveni->AutoY = false;
    h.nastaveni->PomerX = 0.01;
    h->PrikazyProfilu().ZobrazProfil();
    const double x = h->Stav().Mapa()->LevaDelka;
    const QPoint kde(20, prvek<TObrazek>(*h, "IProfil")->height() / 2);
    QTest::mouseClick(prvek<TObrazek>(*h, "IProfil"), Qt::LeftButton, {}, kde);
    QTest::mouseDClick(prvek<TObrazek>(*h, "IProfil"), Qt::LeftButton, {}, kde);
    QTest::mouseRelease(prvek<TObrazek>(*h, "IProfil"), Qt::LeftButton, {}, kde);
    ASSERT_TRUE(casovac(*h, "TProfilClick")->isActive());
    fireTimer(h.okno.get(), QStringLiteral("TProfilClick"));
    EXPECT_TRUE(h.nastaveni->AutoX);
    EXPECT_TRUE(h.nastaveni->AutoY);
    EXPECT_EQ(h->Stav().Mapa()->LevaDelka, x);
}

// At the fixed scale of a first start (0.02 km per pixel) a route of a few
// hundred metres would be a strip at the left: it fills the panel instead,
// and the scale box shows the scale it is drawn at. A route wider than the
// panel at the scale keeps it, with the scroll bar. The settings keep the
// user's scale either way.
TEST_F(SMapou901, AShortRouteFillsTheProfilePanel)
{
    TFNast& n = *h.nastaveni;
    n.AutoX = false;
    n.PomerX = 0.02;
    // A path of under half a kilometre between two named places.
    const THrana* kratka = nullptr;
    for (const THrana* c : h->Stav().Oblast()->Hrany)
        if (c->Delka > 0.2 && c->Delka < 0.5 && !c->Uzel1->Nazev.empty() && !c->Uzel2->Nazev.empty()) {
            kratka = c;
            break;
        }
    ASSERT_TRUE(kratka);
    naplnPruchozi({kratka->Uzel1, kratka->Uzel2});
    h->Planovani().NajdiTrasu(false, true);
    ASSERT_TRUE(h->Stav().Trasa());
    ASSERT_LT(h->Stav().Trasa()->Delka, 0.5);
    auto* obraz = prvek<TObrazek>(*h, "IProfil");
    auto* panel = prvek<QWidget>(*h, "PProfil");
    EXPECT_GT(obraz->width(), panel->width() * 4 / 5) << h->Stav().Trasa()->Delka << " km";
    EXPECT_LE(obraz->width(), panel->width());
    EXPECT_LT(h->ProfilTrasy()->KmNaPixel(), 0.02 / 10);
    EXPECT_EQ(prvek<QComboBox>(*h, "CMeritkoProfilu")->currentText(),
              QString::fromStdString(TProfil::TextMeritka(h->ProfilTrasy()->KmNaPixel())));
    EXPECT_FALSE(prvek<QWidget>(*h, "SBProfilHoriz")->isVisible());
    EXPECT_FALSE(n.AutoX);
    EXPECT_EQ(n.PomerX, 0.02);
    saveScreenshot(prvek<QWidget>(*h, "PTrasa"), "profil_kratke_trasy");

    naplnPruchozi({misto("Horní Krhov"), misto("Horní Senetářov")});
    h->Planovani().NajdiTrasu(false, true);
    ASSERT_TRUE(h->Stav().Trasa());
    n.PomerX = h->Stav().Trasa()->Delka / (2.0 * panel->width());
    h->PrikazyProfilu().ZobrazProfil();
    EXPECT_DOUBLE_EQ(h->ProfilTrasy()->KmNaPixel(), n.PomerX);
    EXPECT_GT(obraz->width(), panel->width());
    EXPECT_TRUE(prvek<QWidget>(*h, "SBProfilHoriz")->isVisible());
}
