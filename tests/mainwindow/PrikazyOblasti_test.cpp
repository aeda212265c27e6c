// The region commands (TPrikazyOblasti): opening, joining, disconnecting
// and closing regions in the main window, and over the state alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <map>
#include <set>

#include <unordered_map>

#include "language/TZpravy.h"
#include "mainwindow/HlavniOkno.h"
#include "mainwindow/ui/TPrikazyGps.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "mainwindow/ui/TPanelMapy.h"
#include "map/TMapa.h"
#include "model/TUzel.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "support/TestSupport.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyMapy.h"

using namespace bltest;

namespace {

// The whole text must match, and the first match wins. Without one the result is null, so the
// caller asserts it before use.
QAction* polozkaMenu(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// The places behind the rows of the via-point list, from top to bottom. They point into the open
// region, so after a join the list has to be read again instead of keeping an earlier result.
std::vector<const TUzel*> pruchozi(TForm1& f)
{
    std::vector<const TUzel*> v;
    auto* s = prvek<QTreeWidget>(f, "LVPruchoziMista");
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        v.push_back(MistoRadku(s->topLevelItem(i)));
    return v;
}

}  // namespace

TEST(OtevreniOblasti, JoinsANeighbourAndDisconnectsIt)
{
    HlavniOkno h;
    // Before any map is open neither is offered.
    for (const char* m : {"MPripojitOblast", "MOdpojitOblast"})
        EXPECT_FALSE(prvek<QMenu>(*h, m)->menuAction()->isVisible()) << m;
    h.Zobraz();
    // The choice is queued before the start is finished, because finishing it asks for the maps
    // and takes this answer.
    h.vybery.push_back({901});
    h.DokonciUvod();
    ASSERT_TRUE(h->JeOtevrenaMapa());
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901");
    EXPECT_FALSE(h->Stav().SpojeneMapy());
    EXPECT_FALSE(prvek<QMenu>(*h, "MOdpojitOblast")->menuAction()->isVisible());
    ASSERT_TRUE(prvek<QMenu>(*h, "MPripojitOblast")->menuAction()->isVisible());
    // The menu shows the map's name from the catalogue, while the command finds the map by the
    // number in the Tag property.
    const THlavickaOblasti* soused = h->Stav().Stat().VsechnyOblasti.NajdiOblast(902);
    QAction* pripojit = polozkaMenu(prvek<QMenu>(*h, "MPripojitOblast"), QString::fromStdString(soused->Nazev));
    ASSERT_TRUE(pripojit);
    EXPECT_EQ(pripojit->property("Tag").toInt(), 902);

    pripojit->trigger();
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901;902");
    EXPECT_TRUE(h->Stav().SpojeneMapy());
    // With joined maps the caption is the bare program name; with one map it has a " : " part, as
    // checked after the disconnecting.
    EXPECT_EQ(h->windowTitle().toStdString(), "Bralinovka 2.53");
    ASSERT_TRUE(prvek<QMenu>(*h, "MOdpojitOblast")->menuAction()->isVisible());
    // Both joined maps are offered for disconnecting, in the order of the joining, so 902 is at
    // index 1.
    ASSERT_EQ(prvek<QMenu>(*h, "MOdpojitOblast")->actions().size(), 2);
    EXPECT_EQ(prvek<QMenu>(*h, "MOdpojitOblast")->actions()[1]->property("Tag").toInt(), 902);
    EXPECT_TRUE(h->Polozka("MStrankaOblasti")->menu());

    prvek<QMenu>(*h, "MOdpojitOblast")->actions()[1]->trigger();
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901");
    EXPECT_FALSE(h->Stav().SpojeneMapy());
    EXPECT_FALSE(prvek<QMenu>(*h, "MOdpojitOblast")->menuAction()->isVisible());
    EXPECT_TRUE(prvek<QMenu>(*h, "MPripojitOblast")->menuAction()->isVisible());
    EXPECT_NE(h->windowTitle().indexOf(" : "), -1);

    // Both checked in the open-map dialog.
    h.Otevri({901, 902});
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901;902");
    // The dialog was asked once at the start and once by Otevri. Joining and disconnecting through
    // the menus did not ask it.
    EXPECT_EQ(h.dotazuNaMapy, 2);
}

// Places of one name in the place search of joined maps: each row says
// which map it lies in, by its number that the panel shows whole, the tool
// tip by its name, and the search box still completes the plain name.
TEST(OtevreniOblasti, EqualPlaceNamesInTheSearchSayWhichMap)
{
    HlavniOkno h;
    h.Zobraz();
    h.DokonciUvod();
    h.Otevri({901, 902});
    ASSERT_TRUE(h->Stav().SpojeneMapy());
    std::map<std::string, std::multiset<int>> mapyNazvu;
    // A place's ID carries its map's number above the last five digits: 90100017 / 100000 = 901.
    // The multiset keeps repeats, so a name used twice in one map can be told apart.
    for (const TUzel* u : h->Stav().Oblast()->Uzly)
        if (!u->Nazev.empty())
            mapyNazvu[u->Nazev].insert(u->ID / 100000);
    std::string nazev;
    // The name must occur exactly once in each map. One found twice in 901 and once in 902 has
    // size 3 and is passed over. If several names fit, the last in alphabetical order of the map's
    // keys is used.
    for (const auto& [n, mapy] : mapyNazvu)
        if (mapy.count(901) == 1 && mapy.count(902) == 1 && mapy.size() == 2)
            nazev = n;
    ASSERT_FALSE(nazev.empty()) << "the sample maps share a place name";

    QLineEdit* e = prvek<QLineEdit>(*h, "EMisto");
    const QTreeWidget* l = prvek<QTreeWidget>(*h, "LVMista");
    e->setText(QString::fromStdString(nazev));
    std::set<std::string> radky, tipy;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = l->topLevelItem(i);
        // The opening bracket belongs to the compared text, so a longer name that merely starts
        // with the same letters is left out.
        if (!r->text(0).startsWith(QString::fromStdString(nazev + " (")))
            continue;
        radky.insert(r->text(0).toStdString());
        tipy.insert(r->toolTip(0).toStdString());
        // The whole text fits beside the icon in the panel's default width.
        const QRect radek = l->visualItemRect(r);
        // The space needed is the row's indent, the icon, 12 pixels and the text in the list's own
        // font; together they must not exceed the visible width.
        EXPECT_LE(radek.left() + l->iconSize().width() + 12 + l->fontMetrics().horizontalAdvance(r->text(0)),
                  l->viewport()->width())
            << r->text(0).toStdString();
    }
    // The expected tool tip: the same form as the row, with the map's name from the catalogue in
    // place of its number.
    const auto vMape = [&](int cislo) {
        return nazev + " (" + h->Stav().Stat().VsechnyOblasti.NajdiOblast(cislo)->Nazev + ")";
    };
    EXPECT_EQ(radky, (std::set<std::string>{nazev + " (901)", nazev + " (902)"}));
    EXPECT_EQ(tipy, (std::set<std::string>{vMape(901), vMape(902)}));
    EXPECT_EQ(e->text().toStdString(), nazev) << "the completion is the name";
    saveScreenshot(h.okno.get(), QStringLiteral("Form1-stejna-jmena"));
}

TEST(OtevreniOblasti, JoiningKeepsTheRouteAndSnapsItsViaPoints)
{
    HlavniOkno h;
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    ASSERT_TRUE(h->Stav().Trasa());
    // The name is set on the route directly, which leaves the route unchanged in the eyes of the
    // state. It differs from what the file holds, so it can survive the join only if the route is
    // carried over and not read again.
    h->Stav().Trasa()->Nazev = "Okolo";
    // Just the number of rows is kept from before the join, since the places themselves belong to
    // the region being replaced.
    const size_t mist = pruchozi(*h).size();

    bl::ScopedMessageRecorder zpravy;
    h->PrikazyOblasti().PripojOblast(902);
    ASSERT_EQ(h->Stav().Oblast()->Soubor, "901;902");
    EXPECT_TRUE(zpravy.texts().empty()) << "an unchanged route needs no question";
    ASSERT_TRUE(h->Stav().Trasa());
    EXPECT_EQ(h->Stav().Trasa()->Nazev, "Okolo");
    EXPECT_EQ(h->Stav().SouborTrasy(), soubor);
    EXPECT_NE(h->windowTitle().indexOf("vylet.t"), -1);
    const auto mista = pruchozi(*h);
    EXPECT_EQ(mista.size(), mist);
    // Neighbouring rows must not have snapped to the same place, as a via-point beside itself is
    // not allowed in the list.
    for (size_t i = 1; i < mista.size(); ++i)
        EXPECT_NE(mista[i], mista[i - 1]);
    // Places are compared by pointer, so a row still pointing into the region from before the join
    // would fail here.
    for (const TUzel* u : mista)
        EXPECT_TRUE(std::find(h->Stav().Oblast()->Uzly.begin(), h->Stav().Oblast()->Uzly.end(), u) != h->Stav().Oblast()->Uzly.end());
    // The route and the list have to agree after the join: both ends of the route are the first
    // and last via-points.
    EXPECT_EQ(h->Stav().Trasa()->PrvniUzel(), mista.front());
    EXPECT_EQ(h->Stav().Trasa()->PosledniUzel(), mista.back());
}

// Two via-points of the open map whose nearest place in the joined map is
// one place become one row.
TEST(OtevreniOblasti, ViaPointsSnappingToOnePlaceBecomeOneRow)
{
    HlavniOkno h;
    // The joined region is loaded a second time, apart from the window, to learn beforehand where
    // the places of 901 will snap.
    TStat stat;
    stat.NactiHlavicky(h.slozka);
    for (int c : {901, 902})
        stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(c));
    std::unique_ptr<TOblast> spojena;
    ASSERT_EQ(stat.NactiOblasti(h.slozka, spojena), TVysledekOtevreni::Otevreno);

    h.Zobraz();
    h.Otevri({901});
    ASSERT_TRUE(h->JeOtevrenaMapa());
    // Places of 901 that the join cuts away snap to a place that remains.
    std::unordered_map<const TUzel*, TUzel*> prvni;
    TUzel* a = nullptr;
    TUzel* b = nullptr;
    // The first place found for each target is remembered. When emplace reports that the target is
    // taken, two places share it: if u1 and then u2 are nearest to P, a becomes u1 and b becomes
    // u2.
    for (TUzel* u : h->Stav().Oblast()->Uzly) {
        const TUzel* cil = spojena->Uzly.NajdiNejblizsi(u->X, u->Y);
        auto [it, novy] = prvni.emplace(cil, u);
        if (!novy && it->second != u) {
            a = it->second;
            b = u;
            break;
        }
    }
    ASSERT_TRUE(a && b);
    TUzel* c = h->Stav().Oblast()->Uzly.Prvni();
    // c stands beside a in the list below, and two equal neighbours there would spoil the count of
    // rows.
    ASSERT_NE(c, a);
    // Four via-points go in. After the join a and b are both P, so c, a, b, c becomes c, P, c:
    // three rows. The two c rows stay apart because P lies between them.
    h->Stav().Plan().NastavPruchozi({c, a, b, c}, true);
    h->PrikazyOblasti().PripojOblast(902);
    ASSERT_EQ(h->Stav().Oblast()->Soubor, "901;902");
    EXPECT_EQ(pruchozi(*h).size(), 3u);
}

TEST(OtevreniOblasti, MapsOfTheSeries171To199ForcePreferenceFiveWithoutSavingIt)
{
    // The numbers on both sides of each limit: 171 and 199 are the ends of the series, 170 and 200
    // lie just outside it. Each gets a window of its own.
    for (const auto& [cislo, vynucena] : {std::pair{170, false}, {171, true}, {199, true}, {200, false}}) {
        HlavniOkno h({"901"});
        {
            // A copy of map 901 under the number.
            TStat stat;
            stat.NactiHlavicky(h.slozka);
            stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(901));
            std::unique_ptr<TOblast> o;
            ASSERT_EQ(stat.NactiOblasti(h.slozka, o), TVysledekOtevreni::Otevreno);
            // The number is changed both in the region and in its file name before saving, so the
            // copy can be opened as a map of its own. It is written before the window is shown.
            o->ID = cislo;
            o->NastavSoubor(std::to_string(cislo));
            ASSERT_TRUE(o->UlozOblast(h.slozka));
        }
        // Two different values, neither of them 5, so a forced value or a mix-up of the two
        // settings shows in the checks.
        h.nastaveni->Preference = 2;
        h.nastaveni->SilaPreference = 3;
        h.Zobraz();
        h.Otevri({cislo});
        ASSERT_TRUE(h->JeOtevrenaMapa()) << cislo;
        EXPECT_EQ(h.nastaveni->PouzitaPreference(), vynucena ? 5 : 2) << cislo;
        EXPECT_EQ(h.nastaveni->PouzitaSilaPreference(), vynucena ? 5 : 3) << cislo;
        bl::IniStore store(testRoot() + "/ulozene.ini");
        // The settings are saved while the map is still open, when the forced values are in
        // effect. The store must hold the user's own 2 and 3; the default of -1 would reveal a key
        // that was not written.
        h.nastaveni->Uloz(store);
        EXPECT_EQ(store.readInt("Trasa", "Preference", -1), 2);
        EXPECT_EQ(store.readInt("Trasa", "SilaPreference", -1), 3);
        // Closing the map ends the forcing, and the user's values apply again without being set
        // anew.
        h->PrikazyOblasti().ZavriOblast();
        EXPECT_EQ(h.nastaveni->PouzitaPreference(), 2);
        EXPECT_EQ(h.nastaveni->PouzitaSilaPreference(), 3);
    }
}

TEST(OtevreniOblasti, AFailedLoadLeavesNoMapAndTheNextOpeningWorks)
{
    HlavniOkno h;
    h.Zobraz();
    // A map that opens is loaded first, so the failure has to take away a shown map and not merely
    // leave the window as it started.
    h.Otevri({902});
    ASSERT_TRUE(h->JeOtevrenaMapa());
    // Listed in the catalogue, gone from the disk.
    QFile::remove(QString::fromStdString(h.slozka) + "901.obl");
    bl::ScopedMessageRecorder zpravy;
    h.Otevri({901});
    EXPECT_EQ(zpravy.texts().size(), 1u);
    EXPECT_FALSE(h->JeOtevrenaMapa());
    EXPECT_FALSE(h->Stav().Oblast());
    EXPECT_FALSE(prvek<TPanelMapy>(*h, "PBMapa")->isVisible());
    EXPECT_FALSE(h->Polozka("BCelaMapa")->isEnabled());
    EXPECT_FALSE(h->Polozka("MPravitko")->isEnabled());
    // The handlers are called directly, since triggering a disabled action would do nothing. They
    // must cope with having no map.
    h->PrikazyMapy().BCelaMapaClick();
    h->PrikazyMapy().BPriblizitMapuClick();
    h->PrikazyMapy().MPravitkoClick();

    // The same map as before the failure, so nothing left over from it may make the window take
    // 902 for already open.
    h.Otevri({902});
    EXPECT_TRUE(h->JeOtevrenaMapa());
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "902");
}

TEST(OtevreniOblasti, ConnectingWithHandPickedLegsOffersToSaveTheRouteFirst)
{
    HlavniOkno h;
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz(QString::fromStdString(soubor));
    // The question depends on both conditions: the route has hand-picked legs, and it is marked as
    // changed on the next line.
    ASSERT_TRUE(h->Stav().Trasa() && h->Stav().RucniUseky());
    h->Stav().NastavTrasaZmenena(true);
    {
        bl::ScopedMessageRecorder zpravy;
        // Cancel gives up the join as well as the saving: the map stays 901 and the route stays
        // changed, ready for the second attempt.
        zpravy.queueAnswer(bl::AnswerCancel);
        h->PrikazyOblasti().PripojOblast(902);
        ASSERT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().Form1.UlozitTrasu});
        EXPECT_EQ(h->Stav().Oblast()->Soubor, "901");
        EXPECT_TRUE(h->Stav().TrasaZmenena());
    }
    bl::ScopedMessageRecorder zpravy;
    // No gives up the saving alone, and the join goes ahead. The first recorder has ended with its
    // block, so this answer meets an empty queue.
    zpravy.queueAnswer(bl::AnswerNo);
    h->PrikazyOblasti().PripojOblast(902);
    EXPECT_EQ(h->Stav().Oblast()->Soubor, "901;902");
}

// A route file of the map that is open reads over the same region: the
// avoided places stay as they were.
TEST(OtevreniOblasti, ARouteFileOfTheOpenMapKeepsTheAvoidedPlaces)
{
    HlavniOkno h({"901"});
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    h.Zobraz();
    h.Otevri({901});
    ASSERT_TRUE(h->JeOtevrenaMapa());
    // The region's address is kept to show later that opening the file did not load the region
    // again. The avoided place is held by pointer and would not outlast a reload.
    const TOblast* oblast = h->Stav().Oblast();
    TUzel* z = nullptr;
    // The first place that has a name and at least one path is taken.
    for (TUzel* u : oblast->Uzly)
        if (u->PocetHran() > 0 && !u->Nazev.empty()) {
            z = u;
            break;
        }
    ASSERT_TRUE(z);
    h->Planovani().PridejZakazanaMista({z});
    ASSERT_TRUE(h->PrikazyGps().OtevriSouborTrasy(soubor));
    EXPECT_EQ(h->Stav().Oblast(), oblast);
    EXPECT_EQ(h->Stav().Plan().ZakazanaMista(), std::vector<TUzel*>{z});
    EXPECT_TRUE(prvek<QWidget>(*h, "PZakazanaMista")->isVisible());
}

// Over the state alone: the route goes before the maps are replaced, the
// maps opened are two joined ones (a joined map has no routes to save to),
// and closing them forgets the route's file.
TEST(PrikazyOblasti, OverTheStateAloneTheRouteGoesBeforeTheMapsAreReplaced)
{
    const std::string slozka = SlozkaSMapami(QStringLiteral("mapy_oblasti"));
    TFNast nastaveni;
    nastaveni.SlozkaMap = slozka;
    TStavProgramu stav(nastaveni);
    stav.NastavOblast(VzorovaMapa(slozka));
    // The state gets a copy of a route saved in the region, a file name and the from-region mark.
    // All three must be gone after the opening.
    stav.NahradTrasu(stav.Oblast()->UlozeneTrasy->Prvni()->Kopiruj(true));
    stav.NastavSouborTrasy("vylet.t");
    stav.NastavTrasaZOblasti(true);

    TPrikazyTrasy trasy(stav, nullptr);
    TPrikazyOblasti oblasti(stav, trasy);
    std::vector<std::string> udalosti;
    // The signals are connected after the state is filled, so the log begins with the opening. The
    // second argument tells whether there was a route to drop.
    QObject::connect(&trasy, &TPrikazyTrasy::ZrusenaTrasa, [&](bool, bool byla) {
        udalosti.push_back(byla ? "trasa" : "bez trasy");
    });
    QObject::connect(&stav, &TStavProgramu::UvolneniMapy, [&] { udalosti.push_back("uvolneni"); });
    QObject::connect(&oblasti, &TPrikazyOblasti::OtevrenaOblast, [&](bool kreslit) {
        udalosti.push_back(kreslit ? "otevrena" : "otevrena bez kresleni");
    });
    QObject::connect(&oblasti, &TPrikazyOblasti::ZavrenaOblast, [&] { udalosti.push_back("zavrena"); });

    stav.Stat().NactiHlavicky(slozka);
    for (int c : {901, 902})
        stav.Stat().VybraneOblasti.Pridej(stav.Stat().VsechnyOblasti.NajdiOblast(c));
    // The false is handed on through OtevrenaOblast, which is why the last event reads "otevrena
    // bez kresleni".
    ASSERT_TRUE(oblasti.OtevriOblasti(false));
    EXPECT_EQ(stav.Oblast()->Soubor, "901;902");
    EXPECT_TRUE(stav.SpojeneMapy());
    EXPECT_FALSE(stav.Trasa());
    EXPECT_FALSE(stav.TrasaZOblasti());
    EXPECT_TRUE(stav.SouborTrasy().empty());
    // The route goes between two releases of the map: it is dropped before the second one, and the
    // opening is announced last, when the new maps are in the state.
    EXPECT_EQ(udalosti, (std::vector<std::string>{"uvolneni", "trasa", "uvolneni", "otevrena bez kresleni"}));

    udalosti.clear();
    // A file name is set with no route present. Closing must forget it all the same, and the log
    // then says "bez trasy".
    stav.NastavSouborTrasy("jiny.t");
    oblasti.ZavriOblast();
    EXPECT_FALSE(stav.SpojeneMapy());
    EXPECT_TRUE(stav.SouborTrasy().empty());
    EXPECT_EQ(udalosti, (std::vector<std::string>{"uvolneni", "bez trasy", "zavrena"}));
}
