#pragma once
// The service log and the diary's statistics and summary in the program:
// "Servisní záznamy..." (menu item and tool button) and a ".svs" file given
// to the program open the service log; the windows' own keys of the saved
// state go with the main window's.
class TForm1;

// Binds the windows that the program entry created (FServis, FStatistika);
// once, after the main window exists and before it is shown.
void PripojOknaServisu(TForm1& f);
