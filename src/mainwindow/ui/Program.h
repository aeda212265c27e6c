#pragma once
// The program entry: the application with its exception guard, the
// settings store, every form of the program in creation order, the event
// loop until the main window closes.

#include <functional>

// Runs `doruceni` (the delivery of one event); an exception it raises is
// shown in the message box and false returned, so the program goes on.
bool DoruciBezVyjimky(const std::function<bool()>& doruceni);

// Runs the program; returns 0.
int SpustProgram(int argc, char** argv);
