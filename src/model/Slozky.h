#pragma once
// The program's folders, its build date, file names made of user texts and
// text placed on a printed page. Folders are UTF-8 paths ending with "/";
// an empty text means the folder could not be determined. None of the
// functions creates a folder except DocasnaSlozka. The folder functions and
// UpravNazevSouboru may be called from worker threads.
#include <string>

class QPainter;

// The folder of the running program file.
std::string SlozkaProgramu();
// The private temporary folder of this run (mode 0700), created on first
// use and removed when the main window closes.
std::string DocasnaSlozka();
// The default maps folder: <user data>/TORVIK Software/Bralinovka/Mapy/.
std::string SlozkaMapUzivatele();
// An earlier default of the maps folder: the same below the data folder
// shared by all users.
std::string SlozkaMapVsechUzivatelu();
// An earlier default of the maps folder: the program folder + "Oblasti/".
std::string SlozkaOblasti();
// <user data>/TORVIK Software/Bralinovka/Deniky/, else the program folder + "Deniky/".
std::string SlozkaDeniku();
// The colour themes: <user data>/TORVIK Software/Bralinovka/Motivy/.
std::string SlozkaMotivu();
// The language files: "Jazyky/" beside the program (or in its installed
// data folder).
std::string SlozkaJazyku();

// The modification date of the program file, "d.m.yyyy"; empty when unknown.
std::string DatumSestaveni();

// The text without the characters a file name should not hold: " \ / * : ?
// < > | and the control characters. Never empty: "_" when nothing is left.
std::string UpravNazevSouboru(const std::string& text);

// Draws the text with the painter's current font with its top-left corner at
// x percent of the page width and y percent of its height (device pixels,
// both truncated to integers).
void VypisTextNaStranku(QPainter& painter, int sirkaStranky, int vyskaStranky, double x,
                        double y, const std::string& text);
