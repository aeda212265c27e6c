#pragma once
// A short computation over many items split into a few shares, each on a
// thread of its own, while the caller waits (making sort keys or row texts
// of a long list). Long work does not belong here: it goes to a Worker, so
// the UI thread never waits for it. The shares touch no widget.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace bl {

// A few threads, leaving the rest of the machine alone.
inline std::size_t shareThreads()
{
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

// Runs `work(share, from, to)` over the items 0 .. n - 1: in shareThreads()
// shares when there are at least `many` items, else in one; the first share
// runs on the caller's thread. Returns the ends of the shares. An exception
// that leaves a share is thrown again here once every share has ended.
template <class Work>
std::vector<std::size_t> inShares(std::size_t n, std::size_t many, Work work)
{
    const std::size_t shares = n >= many ? shareThreads() : 1;
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= shares; ++i)
        ends.push_back(i * n / shares);
    std::vector<std::exception_ptr> errors(shares);
    const auto run = [&](std::size_t i) {
        try {
            work(i, i == 0 ? std::size_t(0) : ends[i - 1], ends[i]);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < shares; ++i)
        threads.emplace_back(run, i);
    run(0);
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
    return ends;
}

}  // namespace bl
