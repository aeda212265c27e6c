#pragma once
// The main window's command "Soubor pro navigaci..." (MExportOzi): the
// current route to a file for a GPS device or another program, in the
// format of the filter chosen in the save dialog.
//
// The main window's handler TForm1::MExportOziClick calls
//   ExportujTrasuProNavigaci(this, *trasa, souborTrasy, stavSD, *FExportGPX,
//                            nazvy, {}, &sluzbaVysek);
// with its shared save dialog's state, the global options form and its
// vocabulary. The messages are those of the message table (section Form1:
// ExportTrasyUspesny, SouborNeulozen).
#include <QString>

#include "language/TZpravy.h"

#include <functional>
#include <string>

class QWidget;
class TFExportGPX;
class TTrasa;
struct TNazvyKonstant;
struct TVyskovaSluzba;

// The save dialog's title and filter (in the form "Text (*.x)|*.x|..."),
// by default the main window's texts of the message table.
struct TTextyExportuTrasy {
    std::string Titulek = Zpravy().Form1.TitulekExportuGps;
    std::string Filtr = Zpravy().Form1.FiltrExportuGps;
};

// What the save dialog keeps between two runs.
struct TStavUlozeni {
    QString Slozka;       // its initial folder: that of the last chosen file
    int IndexFiltru = 1;  // 1 GPX, 2 KML, 3 KMZ, 4 PLT, 5 WPT
};

enum class TVysledekExportu {
    Zruseno,  // the save dialog, the GPX options or the wait were cancelled: nothing written
    Zapsano,  // written; the success message was shown
    Chyba,    // the file could not be written; the error was shown
    Cekani,   // the track's heights are being looked up: the result comes later
};

// Writes the route in the format of filter `format` (1..5); for GPX it asks
// the options first. When the GPX track's heights are to be looked up
// (`vysky` given and configured, the options write the track), the look-up
// runs on a worker behind a wait over `rodic` with "Storno", which writes
// nothing; the call returns Cekani, the file is written once the heights
// have come and `hotovo` gets the result then. Heights the service did not
// give are left out of the file, and the user is told so. The messages go
// through the platform message service.
TVysledekExportu ExportujTrasuDoSouboru(const TTrasa& trasa, const std::string& soubor, int format,
                                        TFExportGPX& moznosti, const TNazvyKonstant& nazvy,
                                        const TVyskovaSluzba* vysky = nullptr, QWidget* rodic = nullptr,
                                        std::function<void(TVysledekExportu)> hotovo = {});

// The whole command: the save dialog (it asks before overwriting; the name
// offered is the route's title without the characters a file name cannot
// hold), then ExportujTrasuDoSouboru. `souborTrasy` is the current route
// file, for the title.
TVysledekExportu ExportujTrasuProNavigaci(QWidget* rodic, const TTrasa& trasa, const std::string& souborTrasy,
                                          TStavUlozeni& stav, TFExportGPX& moznosti, const TNazvyKonstant& nazvy,
                                          const TTextyExportuTrasy& texty = {},
                                          const TVyskovaSluzba* vysky = nullptr,
                                          std::function<void(TVysledekExportu)> hotovo = {});
