/*
 * Checks the searches over a region held in memory. The fixture fills it with nine places and six
 * paths that share names, and the tests call propoj first where places must know their paths.
 * NajdiMista serves the main window: it ignores case and diacritics and also finds crossings by
 * path name. The Vyhledej methods fill the editor lists by the beginning of a name and keep
 * diacritics significant. Both give rows whose first column popisky extracts for comparison.
 */
#include <gtest/gtest.h>

#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "platform/Progress.h"
#include "regions/MalaPismena.h"
#include "regions/TOblast.h"

namespace {

class HledaniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nazvy_.NaplnVychozi();
        misto(1, "Lesní chata");
        misto(2, "Lesovna");
        // Place 3 joins paths Lesní and Luční, and the unnamed place 4 joins Lesní and Polní, so
        // both can be listed as crossings. Places 7 and 9 are joined by two paths of one name,
        // which must not make a crossing.
        misto(3, "Bělá");
        misto(4, "");
        misto(5, "Lesní známka", TypTuristickaZnamka);
        misto(6, "Polní mlýn");
        misto(7, "Lesní kříž");
        misto(8, "Kozí hřbet", 2);  // kind "Vyhlídka"
        misto(9, "Ves");
        cesta(1, "Lesní", 3, 4);
        cesta(2, "Polní", 4, 6);
        cesta(3, "Luční", 6, 3);
        cesta(4, "Lesní", 7, 9);
        cesta(5, "Lesní", 9, 7);
        cesta(6, "", 9, 1);
    }
    void misto(int id, const std::string& nazev, int druh = 0)
    {
        auto* u = new TUzel;
        u->ID = id;
        u->Nazev = nazev;
        u->TypMista = druh;
        // The list takes over the place and inserts it by name, so the order of the places differs
        // from the order of their ids.
        o_.Uzly.VlozPodleNazvu(u);
    }
    void cesta(int id, const std::string& nazev, int a, int b)
    {
        auto* h = new THrana;
        h->ID = id;
        h->Nazev = nazev;
        h->IdUzlu1 = a;
        h->IdUzlu2 = b;
        o_.Hrany.Pridej(h);
    }
    void propoj() { o_.Propoj(); }

    // Takes the first column of each row; a row without columns gives an empty text, so it shows
    // up as a difference instead of being read out of range.
    template <class T>
    static std::vector<std::string> popisky(const std::vector<TRadekSeznamu<T>>& radky)
    {
        std::vector<std::string> v;
        for (const auto& r : radky)
            v.push_back(r.Sloupce.empty() ? std::string() : r.Sloupce[0]);
        return v;
    }

    TNazvyKonstant nazvy_;
    TOblast o_;
};

}  // namespace

TEST_F(HledaniTest, PlaceSearchOfTheMainWindow)
{
    propoj();
    struct Pripad {
        std::string text;
        bool zakazatZavorku;
        std::vector<std::string> radky;
    };
    // "Lesní známka" is missing from the results because this search leaves out places of the type
    // TypTuristickaZnamka. For "pol" place 6 matches by its own name and is not repeated as a
    // crossing, while place 4 is listed with the matching path first, as "Polní x Lesní". The last
    // column of input forbids the bracket: an unnamed place is shown by its id as "(4)" and can be
    // found that way only when the flag is false.
    const std::vector<Pripad> pripady = {
        // Two letters: names and path names beginning with them.
        // A place whose paths all bear the matching path's name is no crossing.
        {"le", true, {"Lesní chata", "Lesní kříž", "Lesovna", "Lesní x Luční", "Lesní x Polní"}},
        // Three: also inside names, kind names, and path names containing it.
        {"esn", true, {"Lesní chata", "Lesní kříž", "Lesní x Luční", "Lesní x Polní"}},
        {"vyh", true, {"Kozí hřbet"}},
        {"vy", true, {}},
        {"LESNI CH", true, {"Lesní chata"}},
        // A place found by name keeps its own name; a crossing is listed
        // under the first path that reaches it.
        {"pol", true, {"Polní mlýn", "Polní x Lesní"}},
        {"(", true, {}},
        {"(", false, {"(4)"}},
        {"", false, {}},
    };
    for (const auto& p : pripady) {
        const auto radky = o_.NajdiMista(p.text, p.zakazatZavorku, nazvy_);
        EXPECT_EQ(popisky(radky), p.radky) << p.text;
    }
    const auto radky = o_.NajdiMista("le", true, nazvy_);
    ASSERT_EQ(radky.size(), 5u);
    // The row of a crossing points to the place itself, here the unnamed place 4, not to a path.
    EXPECT_EQ(radky[4].Data, o_.Uzly.NajdiPodleId(4));
    EXPECT_EQ(o_.NajdiMista("vyh", true, nazvy_)[0].Ikona, 2);
}

// The names are prepared once per change of the region: a new place and a
// renamed one (an edit calls ZmenaGrafu) are found at the next keystroke.
TEST_F(HledaniTest, PlaceSearchFollowsTheRegionsChanges)
{
    propoj();
    // This first search has to come before the insertion, so that names are already prepared and
    // would be out of date if the change went unnoticed.
    EXPECT_EQ(popisky(o_.NajdiMista("nov", true, nazvy_)), std::vector<std::string>{});
    misto(10, "Nová Ves");
    EXPECT_EQ(popisky(o_.NajdiMista("nov", true, nazvy_)), std::vector<std::string>{"Nová Ves"});
    // Writing to the place directly does not pass through the list, unlike the insertion above, so
    // the change has to be announced by the call that follows.
    o_.Uzly.NajdiPodleId(10)->Nazev = "Stará Ves";
    o_.ZmenaGrafu();
    EXPECT_EQ(popisky(o_.NajdiMista("nov", true, nazvy_)), std::vector<std::string>{});
    EXPECT_EQ(popisky(o_.NajdiMista("sta", true, nazvy_)), std::vector<std::string>{"Stará Ves"});
}

TEST_F(HledaniTest, EditorLists)
{
    propoj();
    bl::MemoryProgressSink bar;
    // For an empty text the flag decides between listing everything and listing nothing.
    EXPECT_EQ(o_.VyhledejUzly("", nazvy_, true, &bar, 10).size(), 9u);
    EXPECT_TRUE(o_.VyhledejUzly("", nazvy_, false, &bar, 10).empty());
    // The editor must be able to reach each place, so "Lesní známka" is listed here although the
    // main window leaves it out.
    EXPECT_EQ(popisky(o_.VyhledejUzly("LES", nazvy_, false, nullptr, 0)),
              (std::vector<std::string>{"Lesní chata", "Lesní kříž", "Lesní známka", "Lesovna"}));
    // No diacritics removal here.
    EXPECT_TRUE(o_.VyhledejUzly("bel", nazvy_, false, nullptr, 0).empty());
    const auto bela = o_.VyhledejUzly("bě", nazvy_, false, nullptr, 0);
    ASSERT_EQ(bela.size(), 1u);
    EXPECT_EQ(bela[0].Sloupce, o_.Uzly.NajdiPodleId(3)->SloupceSeznamu(nazvy_));

    const auto idCest = [](const std::vector<TRadekSeznamu<THrana>>& r) {
        std::vector<int> v;
        for (const auto& x : r)
            v.push_back(x.Data->ID);
        return v;
    };
    // The first text is matched against the path's name and the second against the places at its
    // ends. Place 6 is the second end of path 2 and the first of path 3, so either end will do.
    EXPECT_EQ(idCest(o_.VyhledejHrany("", "pol", nazvy_, false, nullptr, 0)), (std::vector<int>{2, 3}));
    // Both texts have to match: path 1 also touches the unnamed place "(4)", but its name is
    // Lesní.
    EXPECT_EQ(idCest(o_.VyhledejHrany("pol", "(4", nazvy_, false, nullptr, 0)), (std::vector<int>{2}));
    EXPECT_EQ(idCest(o_.VyhledejHrany("", "", nazvy_, false, nullptr, 0)), (std::vector<int>{}));
    EXPECT_EQ(o_.VyhledejHrany("", "", nazvy_, true, nullptr, 0).size(), 6u);

    auto* e = new TEntita;
    e->ID = 1;
    e->Nazev = "Rybník";
    o_.Entity.Pridej(e);
    auto* f = new TEntita;
    f->ID = 2;
    o_.Entity.Pridej(f);
    EXPECT_EQ(popisky(o_.VyhledejEntity("ryb", nazvy_, false, nullptr, 0)), (std::vector<std::string>{"Rybník"}));
    EXPECT_EQ(popisky(o_.VyhledejEntity("", nazvy_, true, nullptr, 0)),
              (std::vector<std::string>{"Rybník", "(2)"}));
}

// The editor lists' name test: the lower case of the name begins with the
// lower-case text, ASCII compared in place, any other letter through the
// locale's lower case.
TEST(ZacinaMalymi, AgreesWithTheLowerCaseOfTheName)
{
    struct Pripad {
        std::string nazev, text;
        bool zacina;
    };
    const std::vector<Pripad> pripady = {
        {"Lesní chata", "les", true}, {"Lesní chata", "lesní", true}, {"Lesní chata", "lesni", false},
        {"ÚSTÍ", "úst", true},        {"Čáslav", "čá", true},         {"Bor", "bora", false},
        {"Bor", "", true},            {"(12)", "(1", true},           {"ABC", "abd", false},
        {"Žďár", "ž", true},          {"Ves", "ves", true},           {"Vés", "ves", false},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(ZacinaMalymi(p.nazev, p.text), p.zacina) << p.nazev << " / " << p.text;
        // The comparison in place has to agree with lowering the whole name first. The text itself
        // is passed in lower case already; the function does not convert it.
        EXPECT_EQ(ZacinaMalymi(p.nazev, p.text), MalaPismena(p.nazev).starts_with(p.text)) << p.nazev;
    }
}

TEST_F(HledaniTest, MediaListsSplitPhotosAndTexts)
{
    // Kinds 1 and 4 go to the photos, 2 and 3 to the texts, and an item of kind 0 appears in
    // neither list.
    for (int druh : {1, 2, 4, 3, 0}) {
        auto* d = new TData;
        d->ID = druh;
        d->Druh = druh;
        d->NazevSouboru = "f" + std::to_string(druh);
        o_.Media.Pridej(d);
    }
    std::vector<TRadekSeznamu<TData>> fotky, texty;
    o_.VypisData(fotky, texty, nazvy_);
    EXPECT_EQ(popisky(fotky), (std::vector<std::string>{"f1", "f4"}));
    EXPECT_EQ(popisky(texty), (std::vector<std::string>{"f2", "f3"}));
}
