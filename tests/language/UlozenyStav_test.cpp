// The saved window state's values: sizes at 96 pixels per inch and the maps
// open last.
#include <gtest/gtest.h>

#include "language/UlozenyStav.h"
#include "platform/IniStore.h"
#include "support/TestSupport.h"

// The stored size is pixels * 96 / ppi and the way back is the inverse: 1200 at 144 gives 800 and
// again 1200. Fractions are cut off, so 151 is stored as 100 and returns as 150. A ppi of 0 leaves
// the size unchanged.
TEST(UlozenyStav, SizesAreKeptAt96PixelsPerInch)
{
    struct Pripad {
        int pixely, ppi, ulozeno, zpet;
    };
    for (const Pripad& p : {Pripad{1200, 144, 800, 1200}, {150, 144, 100, 150}, {151, 144, 100, 150},
                            {792, 96, 792, 792}, {100, 120, 80, 100}, {-30, 144, -20, -30}, {500, 0, 500, 500}}) {
        EXPECT_EQ(TUlozenyStav::NaUlozene(p.pixely, p.ppi), p.ulozeno) << p.pixely << " at " << p.ppi;
        EXPECT_EQ(TUlozenyStav::ZUlozene(p.ulozeno, p.ppi), p.zpet) << p.ulozeno << " at " << p.ppi;
    }
    // A hand-edited value never overflows.
    EXPECT_EQ(TUlozenyStav::ZUlozene(2000000000, 192), 2147483647);
}

// A stored 800 becomes 1200 at 144 ppi. The text "vysoko" is no number, so the default is scaled
// instead: 584 * 144 / 96 = 876.
TEST(UlozenyStav, MissingAndBrokenValuesGiveTheDefaultScaled)
{
    bl::IniStore store(bltest::testRoot() + "/stav.ini");
    store.writeString("Form1", "Sirka", "800");
    store.writeString("Form1", "Vyska", "vysoko");
    const TUlozenyStav stav(store);
    EXPECT_EQ(stav.Velikost("Form1", "Sirka", 792, 144), 1200);
    EXPECT_EQ(stav.Velikost("Form1", "Vyska", 584, 144), 876);
    EXPECT_EQ(stav.Velikost("Form1", "SirkaPanelu", 200, 96), 200);
}

// The order is kept, and an entry that is empty, negative, not purely digits or too large for an
// int is skipped without losing its neighbours.
TEST(UlozenyStav, MapsOpenLastAreTheNumbersOfTheList)
{
    struct Pripad {
        const char* text;
        std::vector<int> cisla;
    };
    for (const Pripad& p : {Pripad{"901;999;902", {901, 999, 902}}, {"115;;116", {115, 116}}, {"", {}},
                            {"115", {115}}, {"115;x;1a;-3; 7;116;", {115, 116}}, {"99999999999;3", {3}}})
        EXPECT_EQ(CislaOtevrenychMap(p.text), p.cisla) << p.text;
}
