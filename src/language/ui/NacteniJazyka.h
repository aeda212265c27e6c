#pragma once
// Loading a language into the running program: the captions and component
// texts of every registered form, the sample text of the settings dialog, the
// main window's route tabs, the vocabulary and the message table.
#include "language/ui/TRegistrFormularu.h"

#include <QString>

#include <string>

class TFNast;
class TJazykovySoubor;
struct TNazvyKonstant;

// Reads the language `jazyk` ("<jazyk>.ini" of the languages folder) into
// every registered form, `nazvy` and the message table, and makes it the
// language of forms created later. The main window calls it at its first show
// (`prvniZobrazeni`) and whenever the settings dialog changed the language.
//
// - At the first show in the built-in language the forms keep their texts;
//   everything else is read as always (a file "Česky.ini" may change the
//   route tabs, the sample text, the vocabulary and the messages).
// - A form caption or component text the file lacks, or gives empty, keeps
//   the text it has; a vocabulary entry or message the file lacks gets its
//   built-in text; the sample text and the route tabs take what the file
//   says, an empty value too.
// - No file, an unreadable file, or a language name that is not a plain file
//   name: every read gives its default, without a message.
// - With `nastaveni`, the flag of marking code 0 of the allowed markings is
//   cleared, as every load does. Then JazykNacten is emitted.
void NactiJazyk(const std::string& jazyk, bool prvniZobrazeni, TNazvyKonstant& nazvy, TFNast* nastaveni);
// The same from the given languages folder (ending with "/").
void NactiJazyk(const QString& slozka, const std::string& jazyk, bool prvniZobrazeni, TNazvyKonstant& nazvy,
                TFNast* nastaveni);

// What a load gives one form: with `textyFormularu` its caption (not of the
// main window) and the texts of its components from the section of its
// instance; and the sample text or the route tabs when the form holds them.
void PouzijJazykNaFormular(const TJazykovySoubor& soubor, const TRegistrFormularu::TFormular& formular,
                           bool textyFormularu);

// The locale of a language file's name ("Česky" gives "cs", "Anglicky"
// "en"), empty for a name the program does not know.
QString LokalitaJazyka(const std::string& jazyk);
// The name order (and every locale-aware comparison of the program) follows
// the user's locale; a locale that names no language ("C", "POSIX", what a
// container or a service gives) would sort names byte by byte, so the
// program's language `jazyk` decides then (its locale, the built-in
// language's for a name the program does not know). NactiJazyk calls it.
void NastavRazeniJazyka(const std::string& jazyk);
// Qt's own texts (file and print dialogs, standard buttons) in the locale
// of `jazyk`, from Qt's installed translations; Qt's English for a language
// without them. NactiJazyk calls it.
void NactiPrekladyQt(const std::string& jazyk);
