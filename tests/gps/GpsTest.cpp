/*
 * Runs a shell command and gathers its output, standard error included; -1 stands for a failed
 * popen or an abnormal end of the command.
 */
#include "GpsTest.h"

#include <cstdio>

namespace gpstest {

std::string spust(const std::string& prikaz, int& kod)
{
    std::string vystup;
    FILE* p = popen((prikaz + " 2>&1").c_str(), "r");
    if (!p) {
        kod = -1;
        return {};
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        vystup.append(buf, n);
    const int stav = pclose(p);
    kod = WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
    return vystup;
}

}  // namespace gpstest
