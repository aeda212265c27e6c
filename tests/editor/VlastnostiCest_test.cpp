// The properties of the route's paths: markings, texts and kinds added and
// taken away, turning, and the journal group of one run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/VlastnostiCest.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"
#include "routes/TTrasa.h"
#include "support/OblastUprav.h"

using namespace bltest;

namespace {

std::vector<int> kody(const TZnaceni& z) { return z.Kody(); }

// Clearing first makes the list exactly `k`, in the given order, whatever the path held before.
void nastav(TZnaceni& z, std::vector<int> k)
{
    z.Vyprazdni();
    for (int c : k)
        z.Pridej(c);
}

}  // namespace

TEST(VlastnostiCest, MarkingsAndTexts)
{
    struct Pripad {
        int druh;
        std::vector<int> pred;
        int kod;
        bool pridat;
        std::vector<int> po;
        int prvni;
    };
    // Kind 1 keeps its codes ascending and without repeats: 5 put into {2, 7} gives {2, 5, 7},
    // while a second 7 changes nothing. Kind 2 puts a new code in front even if it is there
    // already, so {7, 5} with 5 becomes {5, 7, 5}. Taking away from kind 2 works at the front
    // alone: {5, 5, 8} loses both fives, but {7, 5} keeps its 5 behind the 7.
    const std::vector<Pripad> pripady = {
        {1, {2, 7}, 5, true, {2, 5, 7}, 2},   {1, {2, 7}, 1, true, {1, 2, 7}, 1},
        {1, {2, 7}, 7, true, {2, 7}, 2},      {2, {7, 5}, 5, true, {5, 7, 5}, 5},
        {2, {7, 5}, 5, false, {7, 5}, 7},     {2, {3}, 3, false, {}, 0},
        {2, {5, 5, 8}, 5, false, {8}, 8},
    };
    for (const Pripad& p : pripady) {
        THrana h;
        TZnaceni& z = p.druh == 2 ? *h.SeznamPesi : *h.SeznamCyklo;
        nastav(z, p.pred);
        ZmenZnaceni(h, p.druh, p.kod, p.pridat);
        EXPECT_EQ(kody(z), p.po) << p.kod;
        EXPECT_EQ(h.Znaceni(p.druh), p.prvni) << p.kod;
    }
    struct Text {
        std::string pole, text;
        bool pridat, sNasledujicim;
        std::string po;
    };
    // Adding joins with a space unless the field is empty. Taking "b" from "a b c" leaves both
    // spaces around it; with `sNasledujicim` the character after the text goes too, giving "a c".
    // At the end of the field nothing follows, so "a b" keeps its trailing space.
    const std::vector<Text> texty = {
        {"", "x", true, false, "x"},         {"a", "x", true, false, "a x"},
        {"a b c", "b", false, false, "a  c"}, {"a b c", "b", false, true, "a c"},
        {"a b", "b", false, true, "a "},      {"a b", "z", false, true, "a b"},
    };
    for (const Text& t : texty) {
        std::string pole = t.pole;
        ZmenText(pole, t.text, t.pridat, t.sNasledujicim);
        EXPECT_EQ(pole, t.po) << t.pole << " / " << t.text;
    }
}

// A route A -> B -> A over one path of 2 km travelled both ways, then on
// over a second path entered at its end 2.
struct STrasou : ::testing::Test {
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "B", 16.02, 49.0, 350);
    TUzel* c = misto(o, 3, "C", 16.04, 49.0, 320);
    THrana* ab = cesta(o, 10, a, b, 2.0, {{0.5, 300}, {1.5, 350}}, {{16.005, 49.0}, {16.015, 49.001}});
    THrana* cb = cesta(o, 11, c, b, 1.0);
    TTrasa t;

    void SetUp() override
    {
        ab->Poznamka = "a";
        ab->CasTam = 10;
        ab->CasZpet = 14;
        nastav(*ab->SeznamCyklo, {2, 7});
        t.Zacni(a);
        t.PridejUsek(ab, b);
        t.PridejUsek(ab, a);
        // A null path is a gap: the route goes on at C without a path, and the change has to step
        // over it.
        t.PridejUsek(nullptr, c);
    }
};

TEST_F(STrasou, APathTwiceGetsTheTextTwiceInOneGroup)
{
    TVolbyVlastnostiCest v;
    v.Poznamka = "x";
    v.Vlastnost = 24 + 5;
    ASSERT_TRUE(ZmenVlastnostiCest(o, t, v));
    EXPECT_EQ(ab->Poznamka, "a x x");
    EXPECT_EQ(ab->SeznamCyklo->Kody(), (std::vector<int>{2, 5, 7}));
    // The opening line, one line for each of the two passes over the path, and the closing line.
    ASSERT_EQ(o.Upravy.size(), 4u);
    EXPECT_EQ(o.Upravy[0], upravy::Zacatek);
    EXPECT_EQ(o.Upravy[1].rfind("UPRAVA ", 0), 0u);
    EXPECT_EQ(o.Upravy[2].rfind("UPRAVA ", 0), 0u);
    EXPECT_EQ(o.Upravy[3], upravy::Konec);
    // One undo takes back both added texts, because they lie in the same group.
    o.Zpet(nullptr);
    EXPECT_EQ(ab->Poznamka, "a");

    // A change that changes nothing leaves no line.
    TVolbyVlastnostiCest nic;
    nic.Pridat = false;
    nic.Nazev = "neni";
    EXPECT_FALSE(ZmenVlastnostiCest(o, t, nic));
    EXPECT_EQ(o.Upravy.size(), 0u) << "the undone group went with the opening line";
}

TEST_F(STrasou, TurningFollowsTheRouteAndKeepsItsPlacesAndGaps)
{
    // C -> B is entered at its end 2 when the route runs B -> C.
    TTrasa u;
    u.Zacni(a);
    u.PridejUsek(ab, b);
    u.PridejUsek(cb, c);
    u.PridejUsek(nullptr, a);
    // The last profile point's X is the route's length; turning a path must leave it as it is.
    const double delka = u.Profil->Pocet() ? u.Profil->Bod(u.Profil->Pocet() - 1)->X : 0;
    TVolbyVlastnostiCest v;
    v.Smer = true;
    ASSERT_TRUE(ZmenVlastnostiCest(o, u, v));
    EXPECT_EQ(cb->Uzel1, b);
    EXPECT_EQ(cb->Uzel2, c);
    // The stored numbers have to follow the pointers: B is place 2 and C is place 3.
    EXPECT_EQ(cb->IdUzlu1, 2);
    EXPECT_EQ(cb->IdUzlu2, 3);
    EXPECT_EQ(ab->Uzel1, a) << "already the route's way";
    EXPECT_EQ(std::vector<TUzel*>(u.Uzly->begin(), u.Uzly->end()), (std::vector<TUzel*>{a, b, c, a}));
    EXPECT_EQ(std::vector<THrana*>(u.Hrany->begin(), u.Hrany->end()), (std::vector<THrana*>{ab, cb, nullptr}));
    EXPECT_DOUBLE_EQ(u.Profil->Bod(u.Profil->Pocet() - 1)->X, delka);
    EXPECT_TRUE(propojena(o));

    // (0.5, 300), (1.5, 350) on 2 km turned: (0.5, 350), (1.5, 300).
    OtocCestu(*ab);
    EXPECT_EQ(body(*ab->BodyProfilu), (std::vector<std::pair<double, double>>{{0.5, 350}, {1.5, 300}}));
    // Shape points change their order but not their coordinates, unlike the profile, whose
    // distances are counted anew from the other end.
    EXPECT_EQ(body(*ab->BodyTvaru), (std::vector<std::pair<double, double>>{{16.015, 49.001}, {16.005, 49.0}}));
    EXPECT_EQ(ab->CasTam, 14);
    EXPECT_EQ(ab->CasZpet, 10);
    EXPECT_EQ(ab->Uzel1, b);
}
