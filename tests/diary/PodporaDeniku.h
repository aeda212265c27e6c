#pragma once
// Helpers of the diary tests.
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "diary/CasDeniku.h"

namespace bltest {

// While it lives, no file may grow past `bajty`: writes fail, also for root.
class LimitSouboru {
public:
    explicit LimitSouboru(rlim_t bajty)
    {
        getrlimit(RLIMIT_FSIZE, &puvodni_);
        rlimit maly = puvodni_;
        maly.rlim_cur = bajty;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &maly);
    }
    ~LimitSouboru()
    {
        setrlimit(RLIMIT_FSIZE, &puvodni_);
        std::signal(SIGXFSZ, signal_);
    }
    LimitSouboru(const LimitSouboru&) = delete;
    LimitSouboru& operator=(const LimitSouboru&) = delete;

private:
    rlimit puvodni_{};
    void (*signal_)(int) = nullptr;
};

inline double den(int d, int m, int r) { return denik::DenData(bl::Date{d, m, r}); }
inline double hodin(double h) { return h / 24; }

// The bytes cut to a tenth, two tenths, ... nine tenths of their length.
inline std::vector<std::string> desetiny(const std::string& bajty)
{
    std::vector<std::string> v;
    for (int i = 1; i < 10; ++i)
        v.push_back(bajty.substr(0, bajty.size() * size_t(i) / 10));
    return v;
}

}  // namespace bltest
