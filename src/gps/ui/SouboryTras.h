#pragma once
// The main window's commands around route files and the itinerary table:
// saving the current route into a single-route file ".t", choosing a route
// file to open, and the itinerary as CSV. The main window's handlers call
// these with its own state and then update their flags and caption:
//
//   std::string soubor;
//   if (UlozTrasuDoSouboru(this, *Oblast, *Trasa, SouborTrasy, AdresarUlozeni, soubor)
//       == TVysledekUlozeni::Ulozeno) { TrasaZmenena = false; SouborTrasy = soubor; ... }
#include <QString>

#include <string>
#include <vector>

#include "gps/ExportCsv.h"

class QWidget;
class TOblast;
class TTrasa;
struct TNazvyKonstant;
struct TTabulka;

enum class TVysledekUlozeni {
    Zruseno,  // the dialog was cancelled: nothing written
    Ulozeno,  // written
    Chyba,    // not written; the message was shown
};

// The save dialog ("Uložit trasu do souboru", the route's title offered),
// ".t" appended unless the name ends in it, the route written with the
// open region. `slozka` is the dialog's initial folder and becomes that of
// the chosen file; `soubor` receives the file written.
TVysledekUlozeni UlozTrasuDoSouboru(QWidget* rodic, TOblast& oblast, const TTrasa& trasa,
                                    const std::string& souborTrasy, QString& slozka, std::string& soubor);
// Writes the route file; false (with the message shown) when it could not
// be written.
bool ZapisTrasuDoSouboru(TOblast& oblast, const TTrasa& trasa, const std::string& soubor);

// The open dialog for route files (".t" and the older ".t<map>"); empty
// when cancelled.
std::string VyberSouborTrasy(QWidget* rodic, QString& slozka);

// "Tabulka...": the save dialog ("Export trasy do CSV", the route's title
// offered), ".csv" appended, the table written; the success message or the
// disk-write message.
TVysledekUlozeni ExportujItinerarDoCsv(QWidget* rodic, const TTabulka& itinerar,
                                       const std::vector<TSloupecCsv>& sloupce, const TNazvyKonstant& nazvy,
                                       const std::string& nazevTrasy, QString& slozka);
