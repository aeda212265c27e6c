// The program's open state without a window: what its signals promise the
// windows (they hear of a release while the objects still exist, of a new
// route before the old one goes), the plan over the open region, and the
// window's caption.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/HlavniOkno.h"
#include "program/TStavProgramu.h"
#include "map/TMapa.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routing/TPlanTrasy.h"
#include "settings/TFNast.h"

namespace {

std::unique_ptr<TTrasa> trasa(const std::string& nazev)
{
    auto t = std::make_unique<TTrasa>();
    t->Nazev = nazev;
    return t;
}

}  // namespace

TEST(StavProgramu, ANewRouteIsAnnouncedBeforeTheOldOneGoes)
{
    TFNast nastaveni;
    TStavProgramu s(nastaveni);
    s.NahradTrasu(trasa("první"));
    const TTrasa* drzena = s.Trasa();
    std::vector<std::string> videno;
    QObject::connect(&s, &TStavProgramu::NovaTrasa, [&](TTrasa* t) {
        // The route a window held is still there to be let go.
        videno.push_back(drzena->Nazev + ">" + (t ? t->Nazev : "-"));
        drzena = t ? t : drzena;
    });
    s.NahradTrasu(trasa("druhá"));
    s.OznamZmenuTrasy();
    s.NahradTrasu(nullptr);
    s.NahradTrasu(nullptr);  // no route, nothing to tell
    EXPECT_EQ(videno, (std::vector<std::string>{"první>druhá", "druhá>druhá", "druhá>-"}));
}

// The title and the save command follow one signal: each change of the
// route, its file, its changed flag or its source is told once.
TEST(StavProgramu, EveryChangeOfTheRoutesBookkeepingIsToldOnce)
{
    TFNast nastaveni;
    TStavProgramu s(nastaveni);
    int zmeny = 0;
    QObject::connect(&s, &TStavProgramu::ZmenaTrasy, [&] { ++zmeny; });
    const struct {
        const char* krok;
        std::function<void()> zmen;
        int ocekavano;
    } kroky[] = {
        {"new route", [&] { s.NahradTrasu(trasa("první")); }, 1},
        {"file", [&] { s.NastavSouborTrasy("/tmp/a.trs"); }, 1},
        {"same file", [&] { s.NastavSouborTrasy("/tmp/a.trs"); }, 0},
        {"changed", [&] { s.NastavTrasaZmenena(true); }, 1},
        {"changed again", [&] { s.NastavTrasaZmenena(true); }, 0},
        {"from the region", [&] { s.NastavTrasaZOblasti(true); }, 1},
        {"planned again", [&] { s.OznamZmenuTrasy(); }, 1},
        {"no route", [&] { s.NahradTrasu(nullptr); }, 1},
        {"still none", [&] { s.NahradTrasu(nullptr); }, 0},
    };
    for (const auto& k : kroky) {
        zmeny = 0;
        k.zmen();
        EXPECT_EQ(zmeny, k.ocekavano) << k.krok;
    }
    EXPECT_EQ(s.SouborTrasy(), "/tmp/a.trs");
    EXPECT_TRUE(s.TrasaZmenena());
    EXPECT_TRUE(s.TrasaZOblasti());
}

TEST(StavProgramu, TheMapViewIsReleasedOnlyAfterTheWindowsWereTold)
{
    TFNast nastaveni;
    TStavProgramu s(nastaveni);
    s.NastavOblast(std::make_unique<TOblast>());
    ASSERT_TRUE(s.Oblast());
    EXPECT_EQ(s.Plan().Oblast(), s.Oblast());
    s.NastavMapu(std::make_unique<TMapa>());
    QSignalSpy otevrena(&s, &TStavProgramu::OtevrenaMapa);
    s.OznamOtevrenouMapu();
    EXPECT_EQ(otevrena.count(), 1);

    int uvolneni = 0;
    QObject::connect(&s, &TStavProgramu::UvolneniMapy, [&] {
        ++uvolneni;
        EXPECT_TRUE(s.Mapa()) << "still there while the windows let it go";
    });
    s.NahradTrasu(trasa("jízda"));
    s.ZavriOblast();
    EXPECT_EQ(uvolneni, 1);
    EXPECT_FALSE(s.Mapa());
    EXPECT_FALSE(s.Trasa());
    EXPECT_FALSE(s.Oblast());
    EXPECT_EQ(s.Plan().Oblast(), nullptr);
    // Without a map view nothing is announced.
    s.OznamOtevrenouMapu();
    EXPECT_EQ(otevrena.count(), 1);
}

TEST(StavProgramu, OpeningTheRegionsSetsThePlanOverThemAndEmptiesIt)
{
    const std::string slozka = bltest::SlozkaSMapami(QStringLiteral("stav_mapy"), {"901"});
    TFNast nastaveni;
    TStavProgramu s(nastaveni);
    s.Stat().NactiHlavicky(slozka);
    s.Stat().VybraneOblasti.Pridej(s.Stat().VsechnyOblasti.NajdiOblast(901));
    ASSERT_EQ(s.NactiOblasti(slozka), TVysledekOtevreni::Otevreno);
    ASSERT_TRUE(s.Oblast());
    TOblast* oblast = s.Oblast();
    EXPECT_EQ(s.Plan().Oblast(), oblast);
    EXPECT_FALSE(s.Plan().Podminky().UzkeOkno) << "map 901 lies outside 171..199";
    s.Plan().NastavPruchozi({oblast->Uzly.Prvni()}, true);

    // Opened again: a new region, an empty plan; whoever held the old one
    // was told first.
    int uvolneni = 0;
    QObject::connect(&s, &TStavProgramu::UvolneniMapy, [&] { ++uvolneni; });
    ASSERT_EQ(s.NactiOblasti(slozka), TVysledekOtevreni::Otevreno);
    EXPECT_EQ(uvolneni, 1);
    EXPECT_EQ(s.Plan().Oblast(), s.Oblast());
    EXPECT_EQ(s.Plan().PocetPruchozich(), 0);

    // The map's file gone: nothing opens, and no region is left.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(slozka + "901.obl")));
    bl::ScopedMessageRecorder zpravy;
    EXPECT_NE(s.NactiOblasti(slozka), TVysledekOtevreni::Otevreno);
    EXPECT_FALSE(s.Oblast());
    EXPECT_EQ(s.Plan().Oblast(), nullptr);
}

TEST(StavProgramu, TheWindowsCaptionHasEachPartThatIsNotEmpty)
{
    for (const auto& [oblast, trasa, titulek] :
         {std::tuple{"", "", "Bralinovka 2.53"}, {"Vzorová", "", "Bralinovka 2.53 : Vzorová"},
          {"", "okruh.t", "Bralinovka 2.53 : okruh.t"}, {"Vzorová", "okruh.t", "Bralinovka 2.53 : Vzorová : okruh.t"}})
        EXPECT_EQ(TitulekOkna(oblast, trasa), titulek);
}
