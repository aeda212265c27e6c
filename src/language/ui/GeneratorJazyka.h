#pragma once
// The language file generator: writes the texts in force of the whole user
// interface (every registered form, the sample text, the route tabs, the
// vocabulary and the message table) into a language file, so that a
// translator starts from a complete file.
#include <QString>

class QWidget;
class TJazykovySoubor;
struct TNazvyKonstant;

// Adds the texts in force to the file's content:
// - one section per form instance, in registration order, the earlier
//   instances of a global first ([FNast] before [FNast_1], same keys): its
//   caption (not for the main window) always; each component text of more
//   than one character (Tag not -1) only when the section lacks the key;
//   every list-view column and tab-set tab always, an empty one too;
// - the sample text (FNast/UkazkovyText), the route tabs (Form1/TSTrasa<i>)
//   and the vocabulary entries only when the file lacks them;
// - every message text always, except a key that a form's caption has
//   already written (FDenik/FDenik, FServis/FServis).
void GenerujTexty(TJazykovySoubor& soubor, const TNazvyKonstant& nazvy);

// Generates into the file, adding to what an existing file holds, and saves
// it through a temporary file. On failure (the file cannot be read or
// written) it shows the disk-write message and returns false; the file then
// stays as it was.
bool VygenerujJazykovySoubor(const QString& soubor, const TNazvyKonstant& nazvy);

// The command "Vygeneruj jazykový soubor": asks for the file with the save
// dialog SDJazyk ("Jazykové soubory (*.ini)", in the languages folder,
// "(Nový).ini", confirming an existing file, no default extension) and
// generates it. False when cancelled or not written.
bool VygenerujJazykovySouborSDialogem(QWidget* okno, const TNazvyKonstant& nazvy);
