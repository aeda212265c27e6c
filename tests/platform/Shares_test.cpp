#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "platform/Shares.h"

// Every item is worked on exactly once, in shares that follow each other,
// in one share below the threshold.
TEST(Shares, EveryItemOnceInSharesThatFollowEachOther)
{
    struct Pripad {
        std::size_t n, many;
        bool split;
    };
    for (const Pripad& p : {Pripad{0, 0, true}, Pripad{3, 10, false}, Pripad{10, 10, true}, Pripad{100001, 8192, true}}) {
        SCOPED_TRACE(p.n);
        std::vector<std::atomic<int>> kolikrat(p.n);
        const std::vector<std::size_t> konce = bl::inShares(p.n, p.many, [&](std::size_t, std::size_t od, std::size_t po) {
            for (std::size_t i = od; i < po; ++i)
                ++kolikrat[i];
        });
        ASSERT_EQ(konce.size(), p.split ? bl::shareThreads() : 1u);
        EXPECT_EQ(konce.back(), p.n);
        for (std::size_t i = 1; i < konce.size(); ++i)
            EXPECT_LE(konce[i - 1], konce[i]);
        for (std::size_t i = 0; i < p.n; ++i)
            ASSERT_EQ(kolikrat[i].load(), 1) << i;
    }
}

// A share that throws does not end the program: every share ends, and the
// exception comes to the caller.
TEST(Shares, AnExceptionOfAShareComesToTheCaller)
{
    if (bl::shareThreads() < 2)
        GTEST_SKIP() << "one thread";
    std::atomic<int> skonceno{0};
    EXPECT_THROW(bl::inShares(1000, 10,
                              [&](std::size_t share, std::size_t, std::size_t) {
                                  ++skonceno;
                                  if (share == 1)
                                      throw std::runtime_error("share 1");
                              }),
                 std::runtime_error);
    EXPECT_EQ(skonceno.load(), int(bl::shareThreads()));
}
