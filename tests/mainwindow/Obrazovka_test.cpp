// Pictures of the main window on the sample map with a route, for a person
// to look at (and for the README).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QPushButton>

#include "mainwindow/ui/TPrikazyGps.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/TObrazek.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "model/TUzel.h"
#include "platform/IniStore.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "support/TestSupport.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"

using namespace bltest;

namespace {

// Resizing only queues the new layout and repaint, so the events must run before the grab, or the
// picture could show the old size. A caller that passes the window's current width and height
// leaves the size alone and uses the call just to let pending changes, such as a switched tab,
// reach the screen.
void snimek(HlavniOkno& h, int sirka, int vyska, const QString& jmeno)
{
    h->resize(sirka, vyska);
    QCoreApplication::processEvents();
    h->grab().save(artefactDir() + "/" + jmeno);
}

// Takes one picture for each tab of the route panel from a single window, so the three show the
// same route. The suffix goes between the base name and ".png": "_144dpi" gives
// hlavni_okno_144dpi.png.
void snimkyOkna(const QString& pripona)
{
    // Two maps are open at once. Their numbers are joined by a semicolon in the settings, and the
    // open region must report the same text as its Soubor.
    HlavniOkno h({"901", "902"}, [](bl::IniStore& s) { s.writeString("Form1", "OtevrenaOblast", "901;902"); });
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "Okolo.t");
    h.Zobraz();
    // An ASSERT in this helper leaves only the helper, which is enough because the tests calling
    // it do nothing afterwards.
    ASSERT_EQ(h->Stav().Oblast()->Soubor, "901;902");
    ASSERT_TRUE(h->PrikazyGps().OtevriSouborTrasy(soubor));
    QCoreApplication::processEvents();
    snimek(h, h->width(), h->height(), "hlavni_okno" + pripona + ".png");
    prvek<QTabBar>(*h, "TSTrasa")->setCurrentIndex(1);
    snimek(h, h->width(), h->height(), "hlavni_okno_itinerar" + pripona + ".png");
    prvek<QTabBar>(*h, "TSTrasa")->setCurrentIndex(2);
    snimek(h, h->width(), h->height(), "hlavni_okno_statistika" + pripona + ".png");
    // The first tab comes back before the size check. The picture is counted in device pixels and
    // the widget in logical ones, hence the factor: a panel of 800 x 600 at a scale of 1.5 needs a
    // picture of 1200 x 900.
    prvek<QTabBar>(*h, "TSTrasa")->setCurrentIndex(0);
    // The map fills its panel: the picture is the panel's size.
    EXPECT_EQ(prvek<TPanelMapy>(*h, "PBMapa")->Obraz().size(), prvek<TPanelMapy>(*h, "PBMapa")->size() * prvek<TPanelMapy>(*h, "PBMapa")->Skala());
}

}  // namespace

TEST(ObrazovkaHlavnihoOkna, MainWindowOnTheSampleMapWithARoute) { snimkyOkna({}); }

// The suffix keeps these pictures from overwriting those of the test above, which go to the same
// folder under the same base names.
TEST(Dpi144ObrazovkaHlavnihoOkna, MainWindowOnTheSampleMapWithARoute) { snimkyOkna("_144dpi"); }

TEST(ObrazovkaHlavnihoOkna, ReadmePicture)
{
    HlavniOkno h({"901", "902"}, [](bl::IniStore& s) {
        s.writeString("Form1", "OtevrenaOblast", "901;902");
        s.writeInt("Form1", "Sirka", 1280);
        s.writeInt("Form1", "Vyska", 820);
    });
    // Set before the window is shown and the route opened, so the profile is drawn this way from
    // the start.
    h.nastaveni->AutoX = true;  // the profile fills its panel
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "Okolo.t");
    h.Zobraz();
    ASSERT_TRUE(h->PrikazyGps().OtevriSouborTrasy(soubor));
    // The map shows the route as large as it fits.
    QCoreApplication::processEvents();
    // The zoom comes after the events have run, when the panel has its final size to fit the route
    // into. The second run of events lets the repaint finish before the grab.
    h->Polozka("BZoomTrasa")->trigger();
    QCoreApplication::processEvents();
    // docs/bralinovka.png, which the README shows, is a copy of it.
    h->grab().save(artefactDir() + "/bralinovka.png");
}

namespace {

// A loop of ten via-points through map 901, planned with "Hledat", one
// via-point selected so that both position dots show.
void snimkyTrasy(const QString& pripona, int sirka, int vyska)
{
    HlavniOkno h({"901"}, [&](bl::IniStore& s) {
        s.writeString("Form1", "OtevrenaOblast", "901");
        s.writeInt("Form1", "Sirka", sirka);
        s.writeInt("Form1", "Vyska", vyska);
    });
    h.nastaveni->AutoX = true;
    // The places are only collected while they are inserted; the route comes from the click on
    // BNajdiTrasu further down.
    h.nastaveni->Okamzite = false;
    h.Zobraz();
    ASSERT_TRUE(h->JeOtevrenaMapa());
    const char* const mista[] = {"Březina",       "Česká Rudka",        "Velký Kamenec",
                                 "Dlouhá Březina", "Starý Hrádek pod Hradem", "Rovečín",
                                 "Dubnice",       "Velká Dubnice",      "Sudice v Údolí", "Březina"};
    // Places are found by their exact name. The inner loop does not stop at a match, so of several
    // places with one name the last is taken. A name that is not on the map ends the helper with
    // that name in the message.
    for (const char* m : mista) {
        TUzel* u = nullptr;
        for (TUzel* x : h->Stav().Oblast()->Uzly)
            if (x->Nazev == m)
                u = x;
        ASSERT_TRUE(u) << m;
        // The current row count as the index appends the place: 0 for the first, 9 for the tenth.
        // Březina may stand in the list twice because its two rows are not neighbours.
        ASSERT_TRUE(h->Planovani().VlozPruchoziMisto(prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItemCount(), u)) << m;
    }
    prvek<QPushButton>(*h, "BNajdiTrasu")->click();
    ASSERT_TRUE(h->Stav().Trasa());
    // A route can exist and still have a gap where a leg was not found, so its existence alone is
    // not enough.
    ASSERT_TRUE(h->Stav().Trasa()->Kompletni);
    prvek<QTreeWidget>(*h, "LVPruchoziMista")->clearSelection();
    // Row 4 is the fifth place, Starý Hrádek pod Hradem. The old selection is cleared first so
    // that this is the one selected row.
    prvek<QTreeWidget>(*h, "LVPruchoziMista")->topLevelItem(4)->setSelected(true);
    // The position dots are driven by a timer. The test checks that it runs and then fires it by
    // hand, so the picture does not depend on how much time has passed.
    ASSERT_TRUE(casovac(*h, "TPuntik")->isActive());
    fireTimer(h.okno.get(), QStringLiteral("TPuntik"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(prvek<TKolecko>(*h, "PuntikProfil")->isVisible());
    saveScreenshot(h.okno.get(), "trasa_mapa" + pripona);
    prvek<QTabBar>(*h, "TSTrasa")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    saveScreenshot(h.okno.get(), "trasa_itinerar" + pripona);
    prvek<QTabBar>(*h, "TSTrasa")->setCurrentIndex(2);
    QCoreApplication::processEvents();
    saveScreenshot(h.okno.get(), "trasa_statistika" + pripona);
    prvek<QTabBar>(*h, "TSTrasa")->setCurrentIndex(0);
}

}  // namespace

TEST(ObrazovkaHlavnihoOkna, ARouteOfTenViaPoints) { snimkyTrasy({}, 1280, 820); }

TEST(Dpi144ObrazovkaHlavnihoOkna, ARouteOfTenViaPoints) { snimkyTrasy({}, 1280, 820); }
