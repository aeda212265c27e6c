#pragma once
// The program's one printer: the print commands print on it and the print
// dialogs' "&Nastavení tisku..." set it up, so a printer chosen once serves
// every later printout of the run.
#include <memory>

class QLabel;
class QPrinter;
class QString;
class QWidget;

// Without an installed printer it prints to a PDF file in the documents
// folder, which PojmenujTisk names after each printout. A printer that a
// failed start left busy is replaced by a fresh one with its settings, so
// one failure never stops the printouts of the rest of the run.
QPrinter& TiskarnaProgramu();
// The printer a run starts with: the system's default printer, or without
// one a PDF file in the documents folder.
std::unique_ptr<QPrinter> VychoziTiskarna();
// Qt's print dialog on that printer; true when confirmed.
bool NastavTiskarnu(QWidget* rodic);
// Where the printer prints, for the print dialogs: the file or the printer.
QString CilTisku(const QPrinter& tiskarna);
// Shows it in the label, which wraps it (the whole text as its tool tip)
// and keeps the height of its lines at every width.
void UkazCilTisku(QLabel* popisek);
