// The map tools without a window: what the record dialog's answer does to
// the region and to the records the tool holds, and the split of a path as
// one group of the journal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/TNastrojeMapy.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "routing/VyskovaSluzba.h"
#include "support/OblastUprav.h"

using namespace bltest;

namespace {

// Two places joined by a path, a third one aside.
struct MalaOblast : ::testing::Test {
    TOblast o;
    TUzel* a = misto(o, 1, "Ústí", 16.50, 49.40, 300);
    TUzel* b = misto(o, 2, "Bor", 16.52, 49.40, 320);
    TUzel* c = misto(o, 3, "Lhota", 16.51, 49.42, 310);
    THrana* ab = cesta(o, 10, a, b, 1.5);
    TNastrojeMapy n;

    // A dialog that answers `ano` and counts how often it was asked.
    template <class T>
    std::function<bool(T*, int)> dialog(bool ano, int& dotazu)
    {
        return [ano, &dotazu](T*, int rezim) {
            ++dotazu;
            EXPECT_EQ(rezim, 0);
            return ano;
        };
    }
};

}  // namespace

TEST_F(MalaOblast, ANewPlaceIsTheRegionsOnlyWhenItsDialogAcceptsIt)
{
    std::unique_ptr<TUzel> nove = TNastrojeMapy::NoveMisto(16.5123456789, 49.41);
    EXPECT_DOUBLE_EQ(nove->X, 16.512346) << "held to six decimals";
    EXPECT_EQ(nove->TypMista, 21);
    EXPECT_EQ(nove->Vyska, 0) << "unknown until the caller's look-up";

    int dotazu = 0;
    const auto revize = o.Revize();
    EXPECT_EQ(TNastrojeMapy::DokonciMisto(o, std::move(nove), dialog<TUzel>(false, dotazu)), nullptr);
    EXPECT_EQ(dotazu, 1);
    EXPECT_EQ(o.Uzly.Pocet(), 3);

    TUzel* prijate = TNastrojeMapy::DokonciMisto(o, TNastrojeMapy::NoveMisto(16.51, 49.41), dialog<TUzel>(true, dotazu));
    ASSERT_TRUE(prijate);
    EXPECT_EQ(o.Uzly.Pocet(), 4);
    EXPECT_NE(o.Revize(), revize);
    // Without a dialog nothing is offered.
    EXPECT_EQ(TNastrojeMapy::DokonciMisto(o, TNastrojeMapy::NoveMisto(16.51, 49.41), {}), nullptr);
    EXPECT_EQ(o.Uzly.Pocet(), 4);
}

TEST_F(MalaOblast, ANewPathLinksItsEndsAndACancelledOneLeavesNoTrace)
{
    for (bool prijmout : {false, true}) {
        SCOPED_TRACE(prijmout);
        n.ZacniCestu(a);
        EXPECT_FALSE(n.MuzeKoncitV(a)) << "not at its own start";
        EXPECT_TRUE(n.MuzeKoncitV(c));
        n.PridejBodCesty(16.505, 49.41, 0.8);
        n.PridejBodCesty(16.507, 49.415, 1.1);
        ASSERT_TRUE(n.VyskyNoveCesty());
        ASSERT_EQ(n.VyskyNoveCesty()->Pocet(), 2);
        EXPECT_EQ((*n.VyskyNoveCesty())[1].x, &n.NovaCesta()->BodyTvaru->Bod(1)->X);
        n.UkonciCestu(c, 1.23456);
        const THrana* h = n.NovaCesta();
        ASSERT_TRUE(h);
        EXPECT_DOUBLE_EQ(h->Delka, 1.235);
        EXPECT_EQ(h->Uzel2, c);
        EXPECT_EQ(c->PocetHran(), 1);
        // The points go to a worker as copies, in the queue's order.
        const std::vector<TBod> body = n.BodyKVyskam();
        ASSERT_EQ(body.size(), 2u);
        EXPECT_DOUBLE_EQ(body[1].X, 16.507);
        EXPECT_DOUBLE_EQ(body[1].Y, 49.415);
        if (prijmout) {
            // One height came, one did not: the profile keeps the real one only.
            const std::vector<double> vysky = {0, 412};
            n.PouzijVysky(&vysky);
            ASSERT_EQ(h->BodyProfilu->Pocet(), 1);
            EXPECT_DOUBLE_EQ(h->BodyProfilu->Bod(0)->X, 1.1);
            EXPECT_DOUBLE_EQ(h->BodyProfilu->Bod(0)->Y, 412);
        } else {
            n.PouzijVysky(nullptr);
            EXPECT_EQ(h->BodyProfilu->Pocet(), 0) << "no height came: the profile keeps none of its zeros";
        }
        EXPECT_FALSE(n.VyskyNoveCesty());

        int dotazu = 0;
        EXPECT_EQ(n.DokonciCestu(o, dialog<THrana>(prijmout, dotazu)), prijmout);
        EXPECT_EQ(dotazu, 1);
        EXPECT_FALSE(n.NovaCesta());
        EXPECT_FALSE(n.VyskyNoveCesty());
        EXPECT_EQ(o.Hrany.Pocet(), prijmout ? 2 : 1);
        EXPECT_EQ(c->PocetHran(), prijmout ? 1 : 0);
        EXPECT_EQ(a->PocetHran(), prijmout ? 2 : 1);
    }
}

// A finished path that is dropped (a new one begun, the map released) takes
// itself out of its places' lists.
TEST_F(MalaOblast, ADroppedFinishedPathLeavesNoTraceInItsPlaces)
{
    n.ZacniCestu(a);
    n.UkonciCestu(c, 1.0);
    ASSERT_EQ(c->PocetHran(), 1);
    n.ZacniCestu(b);
    EXPECT_EQ(c->PocetHran(), 0);
    EXPECT_EQ(a->PocetHran(), 1);
    n.UkonciCestu(c, 1.0);
    n.ZrusCestu();
    EXPECT_EQ(c->PocetHran(), 0);
    EXPECT_EQ(b->PocetHran(), 1);
}

TEST_F(MalaOblast, ANewObjectIsTakenOrDroppedByItsDialog)
{
    for (bool prijmout : {false, true}) {
        n.ZacniObjekt();
        n.PridejBodObjektu(16.5, 49.4);
        n.PridejBodObjektu(16.6, 49.45);
        ASSERT_EQ(n.NovyObjekt()->BodyTvaru->Pocet(), 2);
        int dotazu = 0;
        EXPECT_EQ(n.DokonciObjekt(o, dialog<TEntita>(prijmout, dotazu)), prijmout);
        EXPECT_FALSE(n.NovyObjekt());
        EXPECT_EQ(o.Entity.Pocet(), prijmout ? 1 : 0);
    }
}

TEST_F(MalaOblast, SplittingAPathByANewPlaceIsOneGroupOfTheJournal)
{
    const auto rozdeleni = [](THrana* h, TUzel*, double& km, int& tam, int& zpet) {
        km = h->Delka / 3;
        tam = 4;
        zpet = 5;
        return true;
    };
    // The place's dialog cancelled: the region and its journal as they were.
    int dotazu = 0;
    n.NastavDelenouCestu(ab);
    EXPECT_FALSE(n.RozdelCestuNovymMistem(o, TNastrojeMapy::NoveMisto(16.51, 49.40), rozdeleni,
                                          dialog<TUzel>(false, dotazu)));
    EXPECT_EQ(dotazu, 1);
    EXPECT_FALSE(n.DelenaCesta());
    EXPECT_EQ(o.Hrany.Pocet(), 1);
    EXPECT_EQ(o.Uzly.Pocet(), 3);
    EXPECT_TRUE(o.Upravy.empty());

    n.NastavDelenouCestu(ab);
    ASSERT_TRUE(n.RozdelCestuNovymMistem(o, TNastrojeMapy::NoveMisto(16.51, 49.40), rozdeleni,
                                         dialog<TUzel>(true, dotazu)));
    EXPECT_EQ(o.Hrany.Pocet(), 2);
    EXPECT_EQ(o.Uzly.Pocet(), 4);
    EXPECT_DOUBLE_EQ(ab->Delka, 0.5);
    const std::vector<std::string> zurnal = o.Upravy;
    ASSERT_EQ(zurnal.size(), 4u);
    EXPECT_EQ(zurnal.front(), upravy::Zacatek);
    EXPECT_EQ(zurnal.back(), upravy::Konec);
    // One undo gives the path back whole.
    o.Zpet(nullptr);
    EXPECT_EQ(o.Hrany.Pocet(), 1);
    EXPECT_DOUBLE_EQ(ab->Delka, 1.5);

    // Without the split dialog nothing happens.
    n.NastavDelenouCestu(ab);
    EXPECT_FALSE(n.RozdelCestuNovymMistem(o, TNastrojeMapy::NoveMisto(16.51, 49.40), {}, dialog<TUzel>(true, dotazu)));
    EXPECT_EQ(o.Hrany.Pocet(), 1);
}
