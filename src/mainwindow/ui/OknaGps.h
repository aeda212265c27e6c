#pragma once
// The GPS windows in the main window: the GPS records window, the geocache
// window and the track window are created as the main window's children,
// reached through its menus and tool bar, and follow the program's state.
// The route list dialog is made here when the program has none, and the
// route-file commands (mainwindow/ui/TPrikazyGps.h) are offered with them.
class TForm1;

// Creates the windows and binds their commands; once, by the program entry
// after the main window exists and before it is shown.
void PripojOknaGps(TForm1& f);
