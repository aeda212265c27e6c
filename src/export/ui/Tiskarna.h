#pragma once
// The program's one printer: the print commands print on it and the print
// dialogs' "&Nastavení tisku..." set it up, so a printer chosen once serves
// every later printout of the run.
class QPrinter;
class QWidget;

QPrinter& TiskarnaProgramu();
// Qt's print dialog on that printer; true when confirmed.
bool NastavTiskarnu(QWidget* rodic);
