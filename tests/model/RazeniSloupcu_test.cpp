// The sorted column and its order as the heading's clicks change them.
#include <gtest/gtest.h>

#include "model/ui/RazeniSloupcu.h"

TEST(RazeniSloupcu, TheSameColumnTurnsTheOrderAnotherSortsAscending)
{
    struct {
        int sloupec;
        bool vzestupne;
        int klik;
        int poSloupec;
        bool poVzestupne;
    } const pripady[] = {
        {2, true, 2, 2, false},  // the sorted column again: descending
        {2, false, 2, 2, true},  // and back
        {2, false, 0, 0, true},  // another column: ascending, whatever the order was
        {0, true, 3, 3, true},
    };
    for (const auto& p : pripady) {
        int sloupec = p.sloupec;
        bool vzestupne = p.vzestupne;
        PrepniRazeni(p.klik, sloupec, vzestupne);
        EXPECT_EQ(sloupec, p.poSloupec) << p.sloupec << " " << p.vzestupne << " " << p.klik;
        EXPECT_EQ(vzestupne, p.poVzestupne) << p.sloupec << " " << p.vzestupne << " " << p.klik;
    }
}
