// The service log in the program: its menu item and tool button, a ".svs"
// file given to the program, and the window's keys of the saved state.
#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidget>

#include "mainwindow/ui/OknaProgramu.h"
#include "diary/TServis.h"
#include "diary/ui/TFServis.h"
#include "diary/ui/TFStatistika.h"
#include "diary/ui/TFZaznam.h"
#include "mainwindow/HlavniOkno.h"
#include "platform/IniStore.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

namespace {

// The windows as the program entry makes them, bound to the main window.
struct SServisem : ::testing::Test {
    bltest::HlavniOkno h{{"901"}};
    void SetUp() override
    {
        FZaznam = new TFZaznam(h.okno.get());
        FServis = new TFServis(h.okno.get());
        FStatistika = new TFStatistika(h.okno.get());
        h->PripojDialogy(OknaProgramu());
    }
};

std::string logSDvemaZaznamy(const QString& slozka)
{
    TServis s;
    for (const char* kolo : {"Trek", "Author"}) {
        auto z = std::make_unique<TZaznam>();
        z->Kolo = kolo;
        z->Cena = 100;
        s.Pridej(std::move(z));
    }
    const std::string soubor = (slozka + "/kola.svs").toStdString();
    EXPECT_TRUE(s.Uloz(soubor));
    return soubor;
}

}  // namespace

TEST_F(SServisem, TheMenuItemAndToolButtonOpenTheLog)
{
    for (const char* j : {"MServis", "BServis"}) {
        QAction* a = h->Polozka(j);
        ASSERT_TRUE(a->isEnabled()) << j;
        bool zobrazeno = false;
        bltest::whenModal([&zobrazeno](QWidget* d) {
            zobrazeno = d == FServis;
            d->close();
        });
        a->trigger();
        EXPECT_TRUE(zobrazeno) << j;
    }
}

TEST_F(SServisem, ASvsFileGivenToTheProgramOpensInTheLog)
{
    const std::string soubor = logSDvemaZaznamy(bltest::freshDir("servis-parametr"));
    int radku = -1;
    bltest::whenModal([&radku](QWidget* d) {
        radku = bltest::prvek<QTreeWidget>(d, "LVZaznamy")->topLevelItemCount();
        EXPECT_EQ(d->windowTitle(), "Servisní záznamy : kola.svs");
        d->close();
    });
    h.Zobraz(QString::fromStdString(soubor));
    h.DokonciUvod();
    EXPECT_EQ(radku, 2);

    // The window's keys go with the main window's saved state.
    bl::IniStore ini(bltest::freshDir("servis-stav") + "/stav.ini");
    h->Stav().UlozStavOken(ini);
    EXPECT_EQ(ini.readString("FServis", "NazevServisu"), soubor);
    EXPECT_EQ(ini.readString("FStatistika", "Graf"), "0");
    ini.writeString("FServis", "VychoziMena", "Eur");
    h->Stav().NactiStavOken(ini);
    bl::IniStore zpet(bltest::freshDir("servis-stav-zpet") + "/stav.ini");
    h->Stav().UlozStavOken(zpet);
    EXPECT_EQ(zpet.readString("FServis", "VychoziMena"), "Eur");
}
