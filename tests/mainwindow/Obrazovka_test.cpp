// Pictures of the main window on the sample map with a route, for a person
// to look at (and for the README).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabBar>

#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "platform/IniStore.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

void snimek(HlavniOkno& h, int sirka, int vyska, const QString& jmeno)
{
    h->resize(sirka, vyska);
    QCoreApplication::processEvents();
    h->grab().save(artefactDir() + "/" + jmeno);
}

void snimkyOkna(const QString& pripona)
{
    HlavniOkno h({"901", "902"}, [](bl::IniStore& s) { s.writeString("Form1", "OtevrenaOblast", "901;902"); });
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "Okolo.t");
    h.Zobraz();
    ASSERT_EQ(h->Oblast->Soubor, "901;902");
    ASSERT_TRUE(h->OtevriSouborTrasy(soubor));
    QCoreApplication::processEvents();
    snimek(h, h->width(), h->height(), "hlavni_okno" + pripona + ".png");
    h->ui.TSTrasa->setCurrentIndex(1);
    snimek(h, h->width(), h->height(), "hlavni_okno_itinerar" + pripona + ".png");
    h->ui.TSTrasa->setCurrentIndex(2);
    snimek(h, h->width(), h->height(), "hlavni_okno_statistika" + pripona + ".png");
    h->ui.TSTrasa->setCurrentIndex(0);
    // The map fills its panel: the picture is the panel's size.
    EXPECT_EQ(h->ui.PBMapa->Obraz().size(), h->ui.PBMapa->size() * h->ui.PBMapa->Skala());
}

}  // namespace

TEST(ObrazovkaHlavnihoOkna, MainWindowOnTheSampleMapWithARoute) { snimkyOkna({}); }

TEST(Dpi144ObrazovkaHlavnihoOkna, MainWindowOnTheSampleMapWithARoute) { snimkyOkna("_144dpi"); }

TEST(ObrazovkaHlavnihoOkna, ReadmePicture)
{
    HlavniOkno h({"901", "902"}, [](bl::IniStore& s) {
        s.writeString("Form1", "OtevrenaOblast", "901;902");
        s.writeInt("Form1", "Sirka", 1280);
        s.writeInt("Form1", "Vyska", 820);
    });
    h.nastaveni->AutoX = true;  // the profile fills its panel
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "Okolo.t");
    h.Zobraz();
    ASSERT_TRUE(h->OtevriSouborTrasy(soubor));
    QCoreApplication::processEvents();
    // docs/bralinovka.png, which the README shows, is a copy of it.
    h->grab().save(artefactDir() + "/bralinovka.png");
}
