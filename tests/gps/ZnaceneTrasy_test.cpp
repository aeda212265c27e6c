// Marked trails: names cut from the marking texts, and each trail walked
// into one route from end to end.
#include <gtest/gtest.h>

#include "gps/ZnaceneTrasy.h"
#include "model/THrana.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/MaleGrafy.h"

using namespace bltest;

namespace {

// Places 1..n in a row (and what the test adds), paths joining them.
struct Sit {
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    std::vector<TUzel*> m;
    // Places lie eastwards along one parallel, 0.01 degree apart. Place i has the id i but sits at
    // m[i - 1].
    explicit Sit(int mist)
    {
        for (int i = 1; i <= mist; ++i)
            m.push_back(pridejMisto(uzly, i, "M" + std::to_string(i), 300, 15 + i * 0.01, 49));
    }
    // Takes the places by their numbers from 1. Each path has the length 1.0, so a route's length
    // equals its number of paths.
    THrana* cesta(int id, int a, int b, const std::string& znaceni)
    {
        THrana* h = pridejCestu(hrany, id, m[size_t(a - 1)], m[size_t(b - 1)], 1.0);
        h->CislaTras = znaceni;
        return h;
    }
    ~Sit()
    {
        // Paths go first, because they are built on the places.
        hrany.SmazVse();
        uzly.SmazVse();
    }
};

struct Trasy {
    TUkazateleNaTrasy t;
    ~Trasy() { t.SmazVse(); }
    std::vector<TTrasa*> v() const { return {t.begin(), t.end()}; }
};

}  // namespace

TEST(ZnaceneTrasy, NamesOfAMarkingText)
{
    // A space does not always separate names: "A B" and "ZZ 123" give two each, while "Jizerská
    // magistrála" stays whole. "Zlatá stezka 4012" has both cases in one text. Spaces at the ends
    // add no empty name.
    const std::pair<const char*, std::vector<std::string>> pripady[] = {
        {"4012 6001", {"4012", "6001"}},
        {"Jizerská magistrála", {"Jizerská magistrála"}},
        {"ZZ 123", {"ZZ", "123"}},
        {"A B", {"A", "B"}},
        {"", {}},
        {" 12  ", {"12"}},
        {"Zlatá stezka 4012", {"Zlatá stezka", "4012"}},
    };
    for (const auto& [text, nazvy] : pripady)
        EXPECT_EQ(NazvyZnacenychTras(text), nazvy) << text;
}

TEST(ZnaceneTrasy, ATrailMetInTheMiddleIsOneRouteEndToEnd)
{
    // 1 -a- 2 -b- 3 -c- 4, the middle path first in the region's order.
    Sit s(4);
    // Added first, so the trail 4012 is met at its middle and has to be followed both ways, to 1
    // and to 4.
    s.cesta(21, 2, 3, "4012 6001");
    s.cesta(20, 1, 2, "4012");
    s.cesta(22, 3, 4, "4012");
    Trasy t;
    VytvorZnaceneTrasy(s.hrany, t.t);
    ASSERT_EQ(t.t.Pocet(), 2);  // 4012 once, 6001 on the middle path alone
    const TTrasa& r = *t.v()[0];
    EXPECT_EQ(r.Nazev, "4012");
    EXPECT_EQ(idMist(r), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(idCest(r), (std::vector<int>{22, 21, 20}));
    EXPECT_EQ(r.Poznamka, "M4 -> M1");
    // Three paths of 1.0 each.
    EXPECT_DOUBLE_EQ(r.Delka, 3.0);
    EXPECT_EQ(t.v()[1]->Nazev, "6001");
    EXPECT_EQ(idMist(*t.v()[1]), (std::vector<int>{3, 2}));
}

TEST(ZnaceneTrasy, ACircularTrailEndsWhereItBegan)
{
    Sit s(3);
    s.cesta(30, 1, 2, "ZZ12");
    s.cesta(31, 2, 3, "zz12");  // the same trail in another case
    s.cesta(32, 3, 1, "Zz12");
    Trasy t;
    VytvorZnaceneTrasy(s.hrany, t.t);
    ASSERT_EQ(t.t.Pocet(), 1);
    const TTrasa& r = *t.v()[0];
    // The spelling of the first path met names the route.
    EXPECT_EQ(r.Nazev, "ZZ12");
    EXPECT_EQ(r.PrvniUzel(), r.PosledniUzel());
    EXPECT_EQ(idCest(r).size(), 3u);
}

TEST(ZnaceneTrasy, NoMarkingsNoRoutesAndTheChoiceIsACopy)
{
    Sit s(3);
    // An empty marking belongs to no trail.
    s.cesta(40, 1, 2, "");
    Trasy t;
    VytvorZnaceneTrasy(s.hrany, t.t);
    EXPECT_EQ(t.t.Pocet(), 0);

    s.cesta(41, 2, 3, "Modrá");
    int nabidnuto = 0;
    // The chooser returns a pointer into the list it is offered; the caller gets a route of its
    // own, still usable after the call.
    std::unique_ptr<TTrasa> k = VyberZnacenouTrasu(s.hrany, [&](TUkazateleNaTrasy& trasy) {
        nabidnuto = trasy.Pocet();
        return trasy.Prvni();
    });
    EXPECT_EQ(nabidnuto, 1);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Nazev, "Modrá");
    EXPECT_EQ(idMist(*k), (std::vector<int>{3, 2}));
    // Choosing nothing gives an empty result, not a default route.
    EXPECT_FALSE(VyberZnacenouTrasu(s.hrany, [](TUkazateleNaTrasy&) { return nullptr; }));
}
