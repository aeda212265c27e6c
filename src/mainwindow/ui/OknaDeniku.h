#pragma once
// The ride diary in the program: "Deník..." (menu item and tool button), a
// diary or track file given to the program, and "Vložit trasu do deníku..."
// open the diary window; a trip's route it hands back ("Otevřít trasu")
// opens in the main window. The diary window's charts, summary and on-line
// upload go to their windows, and the diary's windows keep their keys of
// the saved state.
#include <string>

class TForm1;

// Binds the windows that the program entry created (FDenik, FVylet,
// FImportVyletu, FStatistika, FSouhrnDeniku, FExport); once, after every
// form exists and before the main window is shown.
void PripojOknaDeniku(TForm1& f);

// Runs the diary window: a ".dnz" or ".dnk" file is the diary to show, any
// other file the track of a new trip (empty: none). A trip's route the
// window hands back is opened: a route file over its regions in the main
// window, a GPS file in the GPS records window.
void OtevriDenik(TForm1& f, const std::string& soubor);
