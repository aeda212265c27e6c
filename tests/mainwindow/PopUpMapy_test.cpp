// The map's popup menu: what it offers outside and in edit mode, copying a
// record, and splitting a path at a place as one step of undo.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "editor/ui/TFRozdeleni.h"
#include "editor/ui/TPrikazyUprav.h"
#include "language/TZpravy.h"
#include "mainwindow/Planovani.h"
#include "map/TMapa.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "platform/Numbers.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "routes/TTrasa.h"

using namespace bltest;

namespace {

struct SMenuMapy : SMapou901 {
    QMenu* podmenu(const char* jmeno) { return h->findChild<QMenu*>(jmeno); }
    bool nabizi(const char* jmeno) { return h->Polozka(jmeno)->isVisible() && !podmenu(jmeno)->isEmpty(); }

    // A place drawn on the map with a path within reach of the menu.
    TUzel* mistoSCestou(int& x, int& y)
    {
        h->Stav().Mapa()->ZobrazUzel(misto("Horní Zálesí"));
        h->Prekresli();
        for (const TUzelMapy& z : h->Stav().Mapa()->UzlyMapy)
            if (z.x > 20 && z.y > 20 && h->Stav().Mapa()->HranyVObdelniku(z.x, z.y, 10, 5)->Pocet() > 0 && z.Uzel->PocetHran()) {
                x = z.x;
                y = z.y;
                return z.Uzel;
            }
        return nullptr;
    }
};

}  // namespace

TEST_F(SMenuMapy, OutsideEditModeThereIsNoDeleteSplitOrCopyAndAPlaceGoesToTheRoute)
{
    int x = 0, y = 0;
    TUzel* p = mistoSCestou(x, y);
    ASSERT_TRUE(p);
    h->Image3MouseDown(Qt::RightButton, {}, x, y);
    // While the menu is open no hover bubble is prepared.
    h->Image3MouseMove(x + 1, y);
    EXPECT_FALSE(casovac(*h, "TBublina")->isActive());
    for (const char* j : {"MPridejDoTrasy", "MZakazatUzel", "MLocalInformace"})
        EXPECT_TRUE(nabizi(j)) << j;
    for (const char* j : {"MLocalOdstranit", "MRozdelitCestuMistem", "MLocalKopirovat", "MMotivProfilu"})
        EXPECT_FALSE(nabizi(j)) << j;
    EXPECT_TRUE(h->Polozka("MMnozstviCest")->isVisible());
    // With no via-point the paths are not offered for the route.
    for (QAction* a : podmenu("MPridejDoTrasy")->actions())
        EXPECT_EQ(a->text().indexOf("[" + QString::fromStdString(Zpravy().Form1.Cesta) + "]"), -1);
    ASSERT_TRUE(prvek<QMenu>(*h, "PopUpMapa")->isVisible());
    saveScreenshot(prvek<QMenu>(*h, "PopUpMapa"), "menu_mapy");
    podmenu("MMnozstviCest")->popup(QPoint(0, 0));
    saveScreenshot(podmenu("MMnozstviCest"), "menu_mapy_mnozstvi_cest");
    podmenu("MMnozstviCest")->hide();
    prvek<QMenu>(*h, "PopUpMapa")->hide();
    QAction* prvni = podmenu("MPridejDoTrasy")->actions().front();
    const std::unique_ptr<TVektorUzlu> podMysi = h->Stav().Mapa()->UzlyVObdelniku(x, y, 10, 5, true);
    prvni->trigger();
    // The menu's command is done: the bubbles come again.
    h->Image3MouseMove(x + 2, y);
    EXPECT_TRUE(casovac(*h, "TBublina")->isActive());
    const std::vector<TUzel*> mista = plan().PruchoziMista();
    ASSERT_EQ(mista.size(), 1u);
    EXPECT_EQ(mista[0], podMysi->Prvek(prvni->property("Tag").toInt()));
}

TEST_F(SMenuMapy, InEditModeCopyPutsThePlacesRecordOnTheClipboard)
{
    prvek<QMenu>(*h, "MUpravy")->setEnabled(true);
    int x = 0, y = 0;
    ASSERT_TRUE(mistoSCestou(x, y));
    h->Image3MouseDown(Qt::RightButton, {}, x, y);
    for (const char* j : {"MLocalOdstranit", "MRozdelitCestuMistem", "MLocalKopirovat"})
        EXPECT_TRUE(h->Polozka(j)->isVisible()) << j;
    prvek<QMenu>(*h, "PopUpMapa")->hide();
    QGuiApplication::clipboard()->clear();
    podmenu("MLocalKopirovat")->actions().front()->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("UZEL|"));
}

TEST_F(SMenuMapy, SplittingAPathAtAPlaceIsOneStepOfUndo)
{
    prvek<QMenu>(*h, "MUpravy")->setEnabled(true);
    // A path and a place far from both its ends.
    THrana* cesta = nullptr;
    for (THrana* e : h->Stav().Oblast()->Hrany)
        if (e->Delka > 1 && e->Uzel1 && e->Uzel2) {
            cesta = e;
            break;
        }
    ASSERT_TRUE(cesta);
    TUzel* misto = this->misto("Horní Zálesí, vysílač");
    ASSERT_NE(misto, cesta->Uzel1);
    ASSERT_NE(misto, cesta->Uzel2);
    FRozdeleni = new TFRozdeleni(h.okno.get());
    // The place alone under the cursor, as the map's menu finds it.
    int x = 0, y = 0;
    h->Stav().Mapa()->ZobrazUzel(misto);
    h->Prekresli();
    h->Stav().Mapa()->SouradniceNaBod(misto->X, misto->Y, x, y);
    h->NaplnPopUpMapy(x, y);
    ASSERT_EQ(h->Stav().Mapa()->UzlyVObdelniku(x, y, 10, 5, true)->Pocet(), 1);
    const std::string pred = cesta->UlozDoTextu();
    const int cest = h->Stav().Oblast()->Hrany.Pocet();
    const size_t radku = h->Stav().Oblast()->Upravy.size();
    // Split in halves in the split dialog.
    naOkne(QStringLiteral("FRozdeleni_1"), [cesta](QWidget* d) {
        prvek<QLineEdit>(d, "EDelka")->setText(QString::fromStdString(bl::formatRounded(cesta->Delka / 2, 3)));
        QTest::mouseClick(prvek<QPushButton>(d, "BOK"), Qt::LeftButton);
    });
    h->PrikazyUprav().RozdelCestu(cesta, h->Stav().Mapa()->UzlyVObdelniku(x, y, 10, 5, true)->Prvek(0));
    ASSERT_EQ(h->Stav().Oblast()->Hrany.Pocet(), cest + 1);
    const std::vector<std::string> zurnal(h->Stav().Oblast()->Upravy.begin() + long(radku), h->Stav().Oblast()->Upravy.end());
    ASSERT_EQ(zurnal.size(), 4u);
    EXPECT_EQ(zurnal[0], upravy::Zacatek);
    EXPECT_EQ(upravy::RozeberRadek(zurnal[1]).Cinnost, upravy::TCinnost::Uprava);
    EXPECT_EQ(upravy::RozeberRadek(zurnal[2]).Cinnost, upravy::TCinnost::Vytvoreni);
    EXPECT_EQ(zurnal[3], upravy::Konec);
    // One undo gives the path back whole.
    h->Stav().Oblast()->Zpet(nullptr);
    EXPECT_EQ(h->Stav().Oblast()->Hrany.Pocet(), cest);
    EXPECT_EQ(cesta->UlozDoTextu(), pred);
}
