/*
 * Exercises two containers of THrana pointers: a list walked with a cursor, and a vector read by
 * index. Odeber and OdeberPosledni only drop entries and leave the object to the caller, whereas
 * OdeberASmaz and SmazVse are relied on to delete. Null and repeated entries are allowed in the
 * list and covered here.
 */
#include <gtest/gtest.h>

#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"

namespace {

THrana* Nova(int id)
{
    auto* h = new THrana;
    h->ID = id;
    return h;
}

// Reads the IDs by iteration, which leaves the cursor out of it; -99 marks a null entry.
std::vector<int> Id(const TUkazateleNaHrany& s)
{
    std::vector<int> v;
    for (const THrana* h : s)
        v.push_back(h ? h->ID : -99);
    return v;
}

}  // namespace

TEST(TUkazateleNaHrany, CursorProtocol)
{
    TUkazateleNaHrany s;
    EXPECT_EQ(s.Dalsi(), nullptr);
    EXPECT_EQ(s.Posledni(), nullptr);
    THrana* a = Nova(1);
    s.Pridej(a);
    EXPECT_EQ(s.Prvni(), a);
    // Stepping past the only entry takes the cursor off the list, so Aktualni() is null until
    // Prvni() or Posledni() sets it again.
    EXPECT_EQ(s.Dalsi(), nullptr);
    EXPECT_EQ(s.Aktualni(), nullptr);

    THrana* b = Nova(2);
    s.Pridej(b);
    EXPECT_EQ(s.Prvni(), a);
    EXPECT_EQ(s.Predchozi(), nullptr);  // from the first: off the list
    EXPECT_EQ(s.Dalsi(), nullptr);      // and it stays off
    EXPECT_EQ(s.Posledni(), b);
    EXPECT_EQ(s.Predchozi(), a);
    s.Posledni();
    s.OdeberPosledni();  // under the cursor: the cursor goes off
    EXPECT_EQ(s.Aktualni(), nullptr);
    EXPECT_EQ(Id(s), std::vector<int>{1});
    // b was only unlinked above, so SmazVse() no longer reaches it.
    delete b;
    s.SmazVse();
    EXPECT_EQ(s.Pocet(), 0);
    s.OdeberPosledni();  // nothing on an empty list
}

TEST(TUkazateleNaHrany, LookupsCopiesAndDeletion)
{
    TUkazateleNaHrany s;
    EXPECT_EQ(s.MaxId(nullptr), -1);
    THrana* a = Nova(4);
    THrana* b = Nova(9);
    s.Pridej(a);
    EXPECT_EQ(s.MaxId(a), -1);  // only the skipped path
    s.Pridej(nullptr);          // tolerated by the lookups
    s.Pridej(b);
    s.Pridej(a);
    EXPECT_EQ(s.MaxId(nullptr), 9);
    // Skipping b leaves out its 9, and the null entry is passed over, so 4 is the highest left.
    EXPECT_EQ(s.MaxId(b), 4);
    EXPECT_EQ(s.NajdiPodleId(9), b);
    EXPECT_EQ(s.NajdiPodleId(5), nullptr);

    const auto kopie = s.Kopiruj();
    EXPECT_EQ(Id(*kopie), (std::vector<int>{4, -99, 9, 4}));
    EXPECT_EQ(s.Aktualni(), nullptr);

    s.Prvni();
    s.OdeberASmaz(a);  // both occurrences, deleted once
    EXPECT_EQ(s.Aktualni(), nullptr);
    EXPECT_EQ(Id(s), (std::vector<int>{-99, 9}));
    s.Odeber(nullptr);
    s.SmazVse();
    EXPECT_EQ(s.Pocet(), 0);
}

TEST(TVektorHran, IndexAndMembership)
{
    // These live on the stack, so the vector must never delete what it holds.
    THrana a, b;
    TVektorHran v;
    v.Pridej(&a);
    v.Pridej(&b);
    v.Pridej(&a);
    EXPECT_EQ(v.Prvek(1), &b);
    EXPECT_EQ(v.Prvek(v.Pocet()), nullptr);
    EXPECT_EQ(v.Prvek(-1), nullptr);
    EXPECT_TRUE(v.Obsahuje(&b));
    // Removes both entries of a, taking the count from 3 to 1.
    v.Odeber(&a);
    EXPECT_EQ(v.Pocet(), 1);
    EXPECT_FALSE(v.Obsahuje(&a));
    v.Vyprazdni();
    EXPECT_EQ(v.Pocet(), 0);
}
