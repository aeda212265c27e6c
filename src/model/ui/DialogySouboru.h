#pragma once
// The program's file dialogs. Filters are written as
// "Text (*.x)|*.x|Other (*.y;*.z)|*.y;*.z" (FiltrSouboru.h); a dialog opens
// in the folder its command keeps, else in the user's documents folder.
#include <QString>
#include <QStringList>

class QWidget;

// The folder a file dialog opens in: `slozka` when it is an existing
// folder, else the user's documents folder, else the home folder.
QString PocatecniSlozka(const QString& slozka);

// The name the save dialog's choice will be written as: `zvoleny` with the
// extension of the chosen filter's first pattern ("*.gpx") appended unless
// it already matches one of the filter's patterns, in any case ("a.GPX"
// stays). A filter without a plain extension ("*.*") adds nothing. A
// `pripona` (".htm") is added instead of the first pattern's, for a writer
// whose own extension is another of the filter's.
QString SPriponouFiltru(const QString& zvoleny, const QString& filtrQt, const QString& pripona = {});

// What a save dialog is given and gives back.
struct TDialogUlozeni {
    QString Jmeno = QStringLiteral("SD");  // the dialog's object name
    QString Titulek;
    QString Filtr;      // "Text (*.x)|*.x|..."
    QString Nabidnuty;  // the name offered (a name, or a path)
    QString Slozka;     // where it opens (PocatecniSlozka); then the chosen file's folder
    int IndexFiltru = 1;  // the filter shown first (1-based); then the one chosen
    QString Pripona;      // added to a name of none of the filter's patterns (SPriponouFiltru)
};

// Runs the save dialog and returns the file that will be written (the
// chosen name with its extension, SPriponouFiltru), or an empty text when
// cancelled. When that file exists the user is asked before it is
// replaced; "No" brings the dialog back for another name.
QString VyberSouborKUlozeni(QWidget* rodic, TDialogUlozeni& dialog);

// Asks whether the existing file `soubor` may be replaced; true when it
// does not exist or the user said "Yes".
bool SmimPrepsat(const QString& soubor);

// The open dialog (object name "OD"): the chosen files, several when
// `vice`; empty when cancelled. `slozka` is where it opens
// (PocatecniSlozka) and becomes the folder of the chosen file.
QStringList VyberSouboryKOtevreni(QWidget* rodic, const QString& titulek, const QString& filtr, QString& slozka,
                                  bool vice);

class QPrinter;

// Names the printout before its print dialog runs: the document is
// `nazev`, and after a printout to a file the next one is offered as
// `nazev` made a file name + ".pdf" in that file's folder, so one printout
// never silently takes the name of the one before. (The print dialog asks
// itself before it replaces an existing file.)
void PojmenujTisk(QPrinter& tiskarna, const QString& nazev);

// Before a printout that no print dialog of Qt's confirmed: false, having
// said why, when the printer has neither a printer nor a file to print to,
// when its file cannot be written, or when the file exists and the user
// keeps it (SmimPrepsat).
bool SmimTisknout(const QPrinter& tiskarna);

// After a printout: one that could not start says why; one that went to a
// file names the file.
void OhlasKonecTisku(const QPrinter& tiskarna, bool zahajen);
