// The GPS files carry UTC times that the diary shows in local time: these
// tests read them as a computer set to Central European time does.
#include <cstdlib>
#include <ctime>

namespace {

const bool nastaveno = [] {
    setenv("TZ", "Europe/Prague", 1);
    tzset();
    return true;
}();

}  // namespace
