#pragma once
// The box of another map's number in the seam and neighbour map dialogs,
// and its "Oblasti..." / "Mapy..." button.
class QLineEdit;
class TStat;

// The box's whole number; an empty box gives `stare` back; false for a
// text that is no whole number.
bool CisloMapy(const QLineEdit* pole, int stare, int& vysledek);

// The number of a map chosen in the open-map dialog; the box keeps its
// text when it is cancelled.
void VyberMapu(TStat* stat, QLineEdit* pole);
