// The GPS files carry UTC times that the program shows in local time: these
// tests read and write them as a computer set to Central European time does.
#include <cstdlib>
#include <ctime>

namespace {

const bool nastaveno = [] {
    setenv("TZ", "Europe/Prague", 1);
    tzset();
    return true;
}();

}  // namespace
