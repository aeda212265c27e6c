// The route commands (TPrikazyTrasy): saving among the map's routes and
// over the route's own row, the one save target after a route file, the
// save prompt that reports a failed save, and the commands over the state
// alone, with no window to show what they did.
#include <QFile>
#include <QSignalSpy>
#include <QTreeWidget>

#include "language/TZpravy.h"
#include "mainwindow/Planovani.h"
#include "mainwindow/ui/TPrikazyGps.h"
#include "mainwindow/ui/TPrikazyTrasy.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/FileFailures.h"
#include "support/TestSupport.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"

using namespace bltest;

namespace {

struct SRoutou : SMapou901 {
    void SetUp() override
    {
        SMapou901::SetUp();
        naplnPruchozi({misto("Horní Krhov"), misto("Horní Senetářov")});
        h->Planovani().NajdiTrasu(false, false);
        ASSERT_TRUE(h->Stav().Trasa());
    }
    // The ids of the routes in the map's ".trs" as a new reader sees them.
    std::vector<int> idTras()
    {
        TStat stat;
        stat.NactiHlavicky(h.slozka);
        stat.VybraneOblasti.Pridej(stat.VsechnyOblasti.NajdiOblast(901));
        std::unique_ptr<TOblast> o;
        stat.NactiOblasti(h.slozka, o);
        o->NactiTrasy({}, nullptr, h.slozka);
        std::vector<int> id;
        for (TTrasa* t : *o->UlozeneTrasy)
            id.push_back(t->ID);
        return id;
    }
    // The "save as" of the route list dialog: a new route under a free id.
    bool ulozJakoNovou(const std::string& nazev)
    {
        return h->PrikazyTrasy().UlozMeziTrasyMapy([&](TTrasa& kopie, TTrasa*& nahradit) {
            int id = 0;
            for (TTrasa* t : *h->Stav().Oblast()->UlozeneTrasy)
                id = std::max(id, t->ID + 1);
            kopie.ID = id;
            kopie.Nazev = nazev;
            nahradit = nullptr;
            return true;
        });
    }
};

}  // namespace

// The caption and "Uložit" follow the state's bookkeeping of the route,
// whoever changes it.
TEST_F(SRoutou, TheCaptionAndTheSaveCommandFollowTheRoutesBookkeeping)
{
    TStavProgramu& s = h->Stav();
    const std::string mapa = s.Oblast()->Nazev;
    const auto titulek = [&] { return h->windowTitle().toStdString(); };
    const auto ulozit = [&] { return h->Polozka("MUlozitTrasu")->isEnabled() && h->Polozka("BUlozitTrasu")->isEnabled(); };
    // A planned route is changed and named by its name.
    EXPECT_TRUE(ulozit());
    EXPECT_EQ(titulek(), TitulekOkna(mapa, s.Trasa()->Nazev));
    s.NastavSouborTrasy("/tmp/jinde/okruh.t");
    EXPECT_EQ(titulek(), TitulekOkna(mapa, "okruh.t"));
    s.NastavTrasaZmenena(false);
    EXPECT_FALSE(h->Polozka("MUlozitTrasu")->isEnabled());
    EXPECT_FALSE(h->Polozka("BUlozitTrasu")->isEnabled());
    s.NastavTrasaZmenena(true);
    EXPECT_TRUE(ulozit());
    s.NahradTrasu(nullptr);
    EXPECT_FALSE(h->Polozka("MUlozitTrasu")->isEnabled());
    EXPECT_EQ(titulek(), TitulekOkna(mapa, {}));
}

TEST_F(SRoutou, ARouteSavedAmongTheMapsRoutesReopenedAndSavedOverItsRowIsOneRecord)
{
    const std::vector<int> pred = idTras();
    ASSERT_TRUE(ulozJakoNovou("Okolo Krhova"));
    EXPECT_TRUE(h->Stav().TrasaZOblasti());
    EXPECT_FALSE(h->Stav().TrasaZmenena());
    const int id = h->Stav().Trasa()->ID;
    ASSERT_EQ(idTras().size(), pred.size() + 1);

    // Opened from the list, planned again (it keeps its id) and saved.
    const TTrasa* ulozena = h->Stav().Oblast()->UlozeneTrasy->Najdi(id);
    ASSERT_TRUE(ulozena);
    h->PrikazyTrasy().OtevriTrasuMapy(*ulozena);
    EXPECT_EQ(h->Stav().Trasa()->Nazev, "Okolo Krhova");
    h->Planovani().VlozPruchoziMisto(1, misto("Horní Obůrka"));
    ASSERT_TRUE(h->Stav().TrasaZmenena());
    EXPECT_EQ(h->Stav().Trasa()->ID, id);
    h->Polozka("MUlozitTrasu")->trigger();
    EXPECT_FALSE(h->Stav().TrasaZmenena());
    const std::vector<int> po = idTras();
    EXPECT_EQ(po.size(), pred.size() + 1);
    EXPECT_EQ(std::count(po.begin(), po.end(), id), 1);
    EXPECT_NE(std::find(h->Stav().Oblast()->UlozeneTrasy->Najdi(id)->Uzly->begin(), h->Stav().Oblast()->UlozeneTrasy->Najdi(id)->Uzly->end(),
                        misto("Horní Obůrka")),
              h->Stav().Oblast()->UlozeneTrasy->Najdi(id)->Uzly->end());
}

TEST_F(SRoutou, AfterARouteFileAMapRouteIsNeverSavedOverThatFile)
{
    const std::string soubor = TrasaVzoroveMapy(h.slozka, "vylet.t");
    ASSERT_TRUE(h->PrikazyGps().OtevriSouborTrasy(soubor));
    EXPECT_EQ(h->Stav().SouborTrasy(), soubor);
    const std::string obsah = readFileBytes(QString::fromStdString(soubor));
    h->Stav().Oblast()->NactiTrasy({}, nullptr, h.slozka);
    const TTrasa* ulozena = h->Stav().Oblast()->UlozeneTrasy->Prvni();
    ASSERT_TRUE(ulozena);
    h->PrikazyTrasy().OtevriTrasuMapy(*ulozena);
    EXPECT_TRUE(h->Stav().SouborTrasy().empty());
    h->Planovani().NajdiTrasu(false, false);
    ASSERT_TRUE(h->Stav().TrasaZmenena());
    h->Polozka("MUlozitTrasu")->trigger();
    EXPECT_FALSE(h->Stav().TrasaZmenena());
    EXPECT_EQ(readFileBytes(QString::fromStdString(soubor)), obsah);
}

TEST_F(SRoutou, TheSavePromptReportsAFailedSaveOfAMapRoute)
{
    ASSERT_TRUE(ulozJakoNovou("Okolo Krhova"));
    h->Planovani().VlozPruchoziMisto(1, misto("Horní Obůrka"));
    ASSERT_TRUE(h->Stav().TrasaZmenena());
    bl::ScopedMessageRecorder zpravy;
    zpravy.queueAnswer(bl::AnswerYes);
    {
        ScopedRenameFailure selhani(".trs");
        EXPECT_FALSE(h->PrikazyTrasy().NabidniUlozeniTrasy());
    }
    EXPECT_TRUE(h->Stav().TrasaZmenena());
    ASSERT_EQ(zpravy.texts().size(), 2u);
    EXPECT_EQ(zpravy.texts()[1], Zpravy().Form1.SouborNeulozen);
    // No is an answer that lets the command go on.
    zpravy.queueAnswer(bl::AnswerNo);
    EXPECT_TRUE(h->PrikazyTrasy().NabidniUlozeniTrasy());
}

TEST_F(SRoutou, TheItinerarySwitchesAreOfferedAndRebuildTheItinerary)
{
    auto* itinerar = prvek<QTreeWidget>(*h, "LVItinerar");
    for (const auto& [jmeno, priznak] : {std::pair{"MNepojmenovane", &TFNast::Nepojmenovane}, {"MAutoNazev", &TFNast::AutoNazev}}) {
        QAction* a = h->Polozka(jmeno);
        ASSERT_TRUE(a->isEnabled()) << jmeno;
        for (int kolo = 0; kolo < 2; ++kolo) {
            const bool pred = (*h.nastaveni).*priznak;
            a->trigger();
            EXPECT_EQ((*h.nastaveni).*priznak, !pred) << jmeno;
            EXPECT_EQ(a->isChecked(), !pred) << jmeno;
            EXPECT_GT(itinerar->topLevelItemCount(), 1) << jmeno;
        }
    }
    // Unnamed crossings in the itinerary give it at least the rows it had.
    h.nastaveni->Nepojmenovane = false;
    h->Polozka("MNepojmenovane")->setChecked(true);
    h->Polozka("MNepojmenovane")->trigger();
    const int bez = itinerar->topLevelItemCount();
    h->Polozka("MNepojmenovane")->trigger();
    ASSERT_TRUE(h.nastaveni->Nepojmenovane);
    EXPECT_GE(itinerar->topLevelItemCount(), bez);
}

// The group works on the state alone: the answer Yes writes the route over
// its own file, "Uložit" has nothing left to write, and dropping the route
// forgets its file and tells whether there was one to drop.
TEST(PrikazyTrasy, OverTheStateAloneTheyAskSaveAndDropTheRoute)
{
    const std::string slozka = SlozkaSMapami(QStringLiteral("mapy_prikazy"), {"901"});
    TFNast nastaveni;
    nastaveni.SlozkaMap = slozka;
    TStavProgramu stav(nastaveni);
    stav.NastavOblast(VzorovaMapa(slozka));
    const std::string soubor = TrasaVzoroveMapy(slozka, "vlastni.t");
    const std::string obsah = readFileBytes(QString::fromStdString(soubor));
    stav.NahradTrasu(stav.Oblast()->UlozeneTrasy->Prvni()->Kopiruj(true));
    stav.Trasa()->Nazev = "Jinudy";
    stav.NastavSouborTrasy(soubor);
    stav.NastavTrasaZmenena(true);

    TPrikazyTrasy trasy(stav, nullptr);
    QSignalSpy zmeny(&stav, &TStavProgramu::ZmenaTrasy);
    QSignalSpy zrusena(&trasy, &TPrikazyTrasy::ZrusenaTrasa);
    bl::ScopedMessageRecorder zpravy;
    zpravy.queueAnswer(bl::AnswerYes);
    EXPECT_TRUE(trasy.NabidniUlozeniTrasy());
    EXPECT_FALSE(stav.TrasaZmenena());
    EXPECT_NE(readFileBytes(QString::fromStdString(soubor)), obsah);
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_EQ(zpravy.texts()[0], Zpravy().Form1.UlozitTrasu);
    // Saved: the state told it once; no question, nothing changes again.
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_TRUE(trasy.NabidniUlozeniTrasy());
    EXPECT_EQ(zpravy.texts().size(), 1u);
    EXPECT_EQ(zmeny.count(), 1);

    stav.NastavTrasaZOblasti(true);
    stav.NastavRucniUseky(true);
    trasy.ZrusTrasu(false);
    EXPECT_FALSE(stav.Trasa());
    EXPECT_TRUE(stav.SouborTrasy().empty());
    EXPECT_FALSE(stav.TrasaZOblasti());
    EXPECT_FALSE(stav.RucniUseky());
    trasy.ZrusTrasu(true);
    ASSERT_EQ(zrusena.count(), 2);
    EXPECT_EQ(zrusena[0], (QVariantList{false, true}));
    EXPECT_EQ(zrusena[1], (QVariantList{true, false}));
}
