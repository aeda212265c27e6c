#pragma once
// The saved size and list columns of a form (section = the form's global
// name): `Sirka`, `Vyska`, `Maximalizovano` and one key per column of every
// list view of the form whose Tag is not -1 (<list name><column index>).
// Sizes are kept at 96 pixels per inch (language/UlozenyStav.h).
#include "language/UlozenyStav.h"

#include <QPoint>

class QWidget;
namespace bl {
class IniStore;
}

// The pixels per inch of the monitor that shows the window (96 without one).
int PixeluNaPalec(const QWidget* okno);

// Missing keys take the current sizes as if stored; a column key of 0 or
// less leaves that column's width as it is.
void NactiRozmeryFormulare(const TUlozenyStav& stav, QWidget* okno, int ppi);
// Width and height only while the window is not maximised, so that the
// normal size survives.
void UlozRozmeryFormulare(TUlozenyStav& stav, const QWidget* okno, int ppi);

// Both of the above for those of OknaSRozmery that exist (the instance in
// use of each), each with its own monitor's pixels per inch.
void NactiRozmeryOken(const TUlozenyStav& stav);
void UlozRozmeryOken(TUlozenyStav& stav);

// The forms' own keys (TStavOkna.h): every registered form that has them,
// in the order they registered, each global's instance in use once (a form
// made later than another of its global stands for it).
void NactiStavFormularu(const bl::IniStore& stav);
void UlozStavFormularu(bl::IniStore& stav);

// Whether the windowing system lets a program place its windows (Wayland
// does not: positions are neither restored nor needed there).
bool LzeUmistovatOkna();

// A window's position as it is saved: the top left of its frame (title bar
// and border included), in screen coordinates.
QPoint PoziceOkna(const QWidget* okno);
// The inverse of PoziceOkna: puts the top left of the window's frame at
// `ramec`, through the frame it has now or, before it has one, as the
// windowing system places a frame position. Saving PoziceOkna and
// restoring it here leaves the window where it was.
void UmistiOkno(QWidget* okno, const QPoint& ramec);
// A form shown again (a dialog opened a second time) stands where it stood
// when it was hidden, unless its own code placed it meanwhile. The form
// registry keeps every registered dialog and window so.
void DrzPoziciOkna(QWidget* okno);
