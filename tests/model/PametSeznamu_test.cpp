// The memory behind the place and path lists: entries are reused after
// removal and never handed out twice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"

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
