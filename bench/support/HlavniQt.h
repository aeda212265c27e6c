#pragma once
// The entry of the benchmarks that drive widgets (HlavniQt.cpp).
#include <functional>

// Runs `uklid` once the benchmarks have run, while the application still
// exists: a window kept for the whole run must go before it (the last
// registered goes first).
void PoBenchmarcich(std::function<void()> uklid);
