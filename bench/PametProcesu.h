#pragma once
// Resident memory of the benchmark process, from /proc/self.
#include <cstdlib>
#include <fstream>
#include <string>

namespace pamet {

// kB of a field of /proc/self/status ("VmHWM", "VmRSS"); -1 when unknown.
inline long stav(const char* pole)
{
    std::ifstream f("/proc/self/status");
    std::string radek;
    const std::string klic = std::string(pole) + ":";
    while (std::getline(f, radek))
        if (radek.rfind(klic, 0) == 0)
            return std::strtol(radek.c_str() + klic.size(), nullptr, 10);
    return -1;
}

// Resets the peak to the present resident size (Linux 4.0 and later).
inline bool vynulujSpicku()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    f.flush();
    return bool(f);
}

}  // namespace pamet
