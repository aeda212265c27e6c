// The dialogs' commands (TPrikazyDialogu): what applying the settings asks
// of the window, the map's route commands as the open map allows, and the
// route's properties.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include "mainwindow/ui/OknaProgramu.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/TPrikazyDialogu.h"
#include "platform/MessageService.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/ui/TFDetailTrasy.h"
#include "routing/ui/TFTrasa.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastTras.h"
#include "support/TestSupport.h"

using namespace bltest;

namespace {

// The main window with the route dialogs, connected as the program does.
struct OknoSTrasami {
    HlavniOkno h;
    OknoSTrasami()
    {
        TForm1* o = h.okno.get();
        FNastTras = new TFNastTras(o);
        FDetailTrasy = new TFDetailTrasy(o);
        FTrasa = new TFTrasa(*FNast, *FNastTras, *FDetailTrasy, o);
        o->PripojDialogy(OknaProgramu());
    }
    // Map 901 open, with its first saved route from a ".t" file.
    void SeTrasou()
    {
        h.Zobraz(QString::fromStdString(TrasaVzoroveMapy(h.slozka, "vylet.t")));
        QCoreApplication::processEvents();
    }
    void SMapou()
    {
        h.Zobraz();
        h.vybery.push_back({901});
        h.DokonciUvod();
    }
    TForm1* operator->() { return h.okno.get(); }
};

}  // namespace

// Applying the settings: the window always takes its part; then by what is
// open the map is drawn again, the route shown again, or the route searched
// again when the search settings changed. The flags of a change are cleared.
TEST(PrikazyDialogu, SettingsAskTheWindowByWhatIsOpen)
{
    struct Pripad {
        const char* nazev;
        bool mapa, trasa, vyhledavani;
        int prekreslit, zobrazitTrasu;
    };
    const Pripad pripady[] = {
        {"no map", false, false, false, 0, 0},
        {"a map", true, false, false, 1, 0},
        {"a route", true, true, false, 0, 1},
        {"a route, the search changed", true, true, true, 0, 0},
    };
    for (const Pripad& p : pripady) {
        bl::ScopedMessageRecorder zpravy;
        OknoSTrasami o;
        if (p.trasa)
            o.SeTrasou();
        else if (p.mapa)
            o.SMapou();
        ASSERT_EQ(o->JeOtevrenaMapa(), p.mapa) << p.nazev;
        ASSERT_EQ(o->Stav().Trasa() != nullptr, p.trasa) << p.nazev;
        TPrikazyDialogu& d = o->PrikazyDialogu();
        QSignalSpy prevzata(&d, &TPrikazyDialogu::NastaveniPrevzata);
        QSignalSpy zobrazeni(&d, &TPrikazyDialogu::ZmenaZobrazeniMapy);
        QSignalSpy prekreslit(&d, &TPrikazyDialogu::Prekreslit);
        QSignalSpy zobrazitTrasu(&d, &TPrikazyDialogu::ZobrazitTrasu);
        FNast->ZmenaVyhledavani = p.vyhledavani;
        FNast->ZmenaJazyka = true;
        d.PouzijNastaveni();
        EXPECT_EQ(prevzata.count(), 1) << p.nazev;
        EXPECT_EQ(zobrazeni.count(), p.mapa ? 1 : 0) << p.nazev;
        EXPECT_EQ(prekreslit.count(), p.prekreslit) << p.nazev;
        EXPECT_EQ(zobrazitTrasu.count(), p.zobrazitTrasu) << p.nazev;
        EXPECT_FALSE(FNast->ZmenaVyhledavani) << p.nazev;
        EXPECT_FALSE(FNast->ZmenaJazyka) << p.nazev;
    }
}

// The map's saved routes belong to one map: a joined map offers neither
// them nor the replay of a journal, which one map with a journal offers.
TEST(PrikazyDialogu, TheMapsRoutesAndJournalFollowTheOpenMap)
{
    OknoSTrasami o;
    writeFileBytes(QString::fromStdString(o.h.slozka + "901.txt"), "");
    o.SMapou();
    ASSERT_TRUE(o->JeOtevrenaMapa());
    for (const char* j : {"MOtevritReg", "BOtevritReg", "MNacistUpravy"})
        EXPECT_TRUE(o->Polozka(j)->isEnabled()) << j;
    // "Připojit oblast" with the neighbour.
    const std::string soused = o->Stav().Stat().VsechnyOblasti.NajdiOblast(902)->Nazev;
    for (QAction* a : prvek<QMenu>(*o.h, "MPripojitOblast")->actions())
        if (a->text().toStdString() == soused)
            a->trigger();
    ASSERT_TRUE(o->Stav().SpojeneMapy());
    for (const char* j : {"MOtevritReg", "BOtevritReg", "MNacistUpravy"})
        EXPECT_FALSE(o->Polozka(j)->isEnabled()) << j;
}

// The route's properties: "OK" marks the route changed and offers "Uložit";
// "Storno" leaves both.
TEST(PrikazyDialogu, RoutePropertiesChangeTheRouteOnlyOnOk)
{
    for (const bool ok : {false, true}) {
        OknoSTrasami o;
        o.SeTrasou();
        ASSERT_TRUE(o->Stav().Trasa());
        ASSERT_FALSE(o->Stav().TrasaZmenena());
        whenModal([&](QWidget* w) {
            if (ok)
                child<QPushButton>(w, "BOK")->click();
            else
                static_cast<QDialog*>(w)->reject();
        });
        o->Polozka("MVlastnostiTrasy")->trigger();
        EXPECT_EQ(o->Stav().TrasaZmenena(), ok);
        EXPECT_EQ(o->Polozka("MUlozitTrasu")->isEnabled(), ok);
    }
}
