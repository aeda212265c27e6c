// The memory behind the place and path lists and the small parts of a path:
// entries and blocks are reused after removal, never handed out twice, and
// blocks freed by another thread stay good.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TZasobaBloku.h"

TEST(PametSeznamu, ListsSurviveManyRemovalsAndAdditions)
{
    // Past several blocks of entries, with removals in the middle so the free
    // list is used, checked against a plain vector.
    std::vector<std::unique_ptr<THrana>> hrany;
    for (int i = 0; i < 5000; ++i) {
        hrany.push_back(std::make_unique<THrana>());
        hrany.back()->ID = i;
    }
    TUkazateleNaHrany seznam;
    std::vector<const THrana*> ocekavano;
    for (auto& h : hrany) {
        seznam.Pridej(h.get());
        ocekavano.push_back(h.get());
    }
    for (int i = 0; i < 5000; i += 3) {
        seznam.Odeber(hrany[size_t(i)].get());
        std::erase(ocekavano, hrany[size_t(i)].get());
    }
    for (int i = 0; i < 5000; i += 3) {
        seznam.Pridej(hrany[size_t(i)].get());
        ocekavano.push_back(hrany[size_t(i)].get());
    }
    ASSERT_EQ(seznam.Pocet(), int(ocekavano.size()));
    EXPECT_TRUE(std::equal(seznam.begin(), seznam.end(), ocekavano.begin()));
}

TEST(PametSeznamu, SmallPartsAreDistinctReusedAndMayDieInAnotherThread)
{
    std::set<void*> videno;
    std::vector<std::unique_ptr<TZnaceni>> znaceni;
    for (int i = 0; i < 5000; ++i) {
        znaceni.push_back(std::make_unique<TZnaceni>(12));
        ASSERT_TRUE(videno.insert(znaceni.back().get()).second);
        znaceni.back()->Pridej(i % 12 + 1);
    }
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(znaceni[size_t(i)]->PrvniKod(), i % 12 + 1);

    // Paths made here, destroyed in a worker thread; then both threads go on.
    std::vector<std::unique_ptr<THrana>> hrany;
    for (int i = 0; i < 3000; ++i) {
        hrany.push_back(std::make_unique<THrana>());
        hrany.back()->BodyTvaru->Pridej(i, -i);
    }
    std::thread([&hrany] {
        hrany.clear();
        for (int i = 0; i < 3000; ++i) {
            THrana h;
            h.BodyProfilu->Pridej(i, i);
        }
    }).join();
    znaceni.resize(100);
    auto nove = std::make_unique<TBody>();
    nove->Pridej(1, 2);
    EXPECT_EQ(nove->Bod(0)->Y, 2);
    EXPECT_EQ(znaceni[99]->PrvniKod(), 99 % 12 + 1);

    // Larger sizes bypass the blocks.
    void* velky = zasoba::Vezmi(zasoba::VelikostBloku + 1);
    ASSERT_NE(velky, nullptr);
    zasoba::Vrat(velky, zasoba::VelikostBloku + 1);
}
