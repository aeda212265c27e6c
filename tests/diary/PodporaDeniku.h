#pragma once
// Helpers of the diary tests.
#include <string>
#include <vector>

#include "diary/CasDeniku.h"

namespace bltest {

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
