/*
 * Checks the point list through its cursor, its removals, its deep copy and its
 * backslash-separated text form. The list has one shared cursor that starts off the list and goes
 * off again after either end, after a removal and after a copy. Once off, it comes back only
 * through Prvni or Posledni.
 */
#include <gtest/gtest.h>

#include "model/TBody.h"
#include "platform/Numbers.h"

namespace {
TBody tri()
{
    TBody b;
    b.Pridej(1, 1);
    b.Pridej(2, 2);
    b.Pridej(3, 3);
    return b;
}
}  // namespace

TEST(TBody, CursorWalkLeavesListAtBothEnds)
{
    TBody prazdny;
    EXPECT_EQ(prazdny.Prvni(), nullptr);
    EXPECT_EQ(prazdny.Dalsi(), nullptr);
    EXPECT_EQ(prazdny.Posledni(), nullptr);

    TBody b = tri();
    EXPECT_EQ(b.Aktualni(), nullptr);  // a new list starts off the list
    int n = 0;
    for (TBod* p = b.Prvni(); p; p = b.Dalsi())
        EXPECT_EQ(p->X, ++n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(b.Aktualni(), nullptr);
    EXPECT_EQ(b.Dalsi(), nullptr);
    EXPECT_EQ(b.Predchozi(), nullptr);  // stays off until Prvni/Posledni

    EXPECT_EQ(b.Posledni()->X, 3);
    EXPECT_EQ(b.Predchozi()->X, 2);
    EXPECT_EQ(b.Predchozi()->X, 1);
    EXPECT_EQ(b.Predchozi(), nullptr);
    EXPECT_EQ(b.Aktualni(), nullptr);
}

TEST(TBody, RemovalMovesValuesNotObjects)
{
    TBody b = tri();
    TBod* prvniObjekt = b.Prvni();
    // The values (2,2) and (3,3) move down one place, so a TBod pointer kept across a removal
    // shows another point.
    b.OdeberAktualni();
    ASSERT_EQ(b.Pocet(), 2);
    EXPECT_EQ(prvniObjekt->X, 2);  // the object that held (1,1) now holds (2,2)
    EXPECT_EQ(b.Bod(1)->X, 3);
    EXPECT_EQ(b.Aktualni(), nullptr);
    b.OdeberAktualni();  // cursor off: nothing happens
    EXPECT_EQ(b.Pocet(), 2);

    b.Posledni();
    b.OdeberPosledni();
    EXPECT_EQ(b.Aktualni(), nullptr);
    b.OdeberPosledni();
    b.OdeberPosledni();  // empty list: nothing happens
    EXPECT_EQ(b.Pocet(), 0);
}

TEST(TBody, CopyIsDeepAndKeepsFlags)
{
    TBody b;
    b.Pridej(1.5, 2, 1);
    b.Pridej(3, 4, 0);
    b.Prvni();
    auto kopie = b.Kopiruj();
    // Copying uses the source's own cursor, so a walk must not call Kopiruj halfway.
    EXPECT_EQ(b.Aktualni(), nullptr);
    ASSERT_EQ(kopie->Pocet(), 2);
    EXPECT_EQ(kopie->Bod(0)->Priznak, 1);
    EXPECT_NE(kopie->Bod(0), b.Bod(0));
    kopie.reset();
    EXPECT_EQ(b.Bod(1)->Y, 4);
}

TEST(TBody, TextForm)
{
    TBody b;
    b.Pridej(1.5, 2, 1);
    b.Pridej(3, 4);
    EXPECT_EQ(b.UlozDoTextu(), "1.5\\2\\3\\4");
    EXPECT_EQ(TBody().UlozDoTextu(), "");

    TBody c;
    c.NactiZTextu(b.UlozDoTextu());
    ASSERT_EQ(c.Pocet(), 2);
    EXPECT_EQ(c.Bod(0)->X, 1.5);
    // The text form has no room for the flag: 1 went in and 0 comes back.
    EXPECT_EQ(c.Bod(0)->Priznak, 0);
    EXPECT_EQ(c.Bod(1)->Y, 4);

    c.NactiZTextu("1\\2\\3");  // the odd last value is dropped
    ASSERT_EQ(c.Pocet(), 1);
    EXPECT_EQ(c.Bod(0)->Y, 2);
    c.NactiZTextu("");
    EXPECT_EQ(c.Pocet(), 0);

    // A bad value raises the conversion error and keeps what was read before it.
    EXPECT_THROW(c.NactiZTextu("1\\2\\3\\\\5\\6"), bl::ConversionError);
    // The values are 1, 2, 3 and an empty one: the pair (1,2) is already stored, while 3 still
    // lacks its partner.
    EXPECT_EQ(c.Pocet(), 1);
    // A decimal comma is refused in this form.
    EXPECT_THROW(c.NactiZTextu("1,5\\2"), bl::ConversionError);
}
