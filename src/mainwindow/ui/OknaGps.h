#pragma once
// The GPS windows and the route-file commands in the main window: the GPS
// records window, the geocache window and the track window are created as
// the main window's children and reached through its menus, tool bar and
// entry points (TVstupyOken); the commands "Otevřít" / "Soubory..." and
// "Uložit jako" / "Do souboru..." of route files, "Tabulka..." (the
// itinerary as CSV), the on-line routes and the marked trails.
class TForm1;

// Creates the windows and binds the commands; once, by the program entry
// after the main window exists and before it is shown.
void PripojOknaGps(TForm1& f);

// The commands, for the menu items and for tests.
void OtevritSouborTrasy(TForm1& f);
bool UlozitTrasuDoSouboru(TForm1& f);
void ExportovatItinerarDoCsv(TForm1& f);
void OtevritOnLineTrasu(TForm1& f);
void OtevritZnacenouTrasu(TForm1& f);
