#pragma once
// The program entry: the application with its exception guard, the
// settings store, every form of the program in creation order, the event
// loop until the main window closes.

#include <functional>

class TForm1;

// Runs `doruceni` (the delivery of one event); an exception it raises is
// shown in the message box and false returned, so the program goes on.
bool DoruciBezVyjimky(const std::function<bool()>& doruceni);

// Runs the program; returns 0. `poVytvoreni` sees the main window once every
// form exists and before it is shown (a benchmark watches its first paint).
int SpustProgram(int argc, char** argv, const std::function<void(TForm1&)>& poVytvoreni = {});
