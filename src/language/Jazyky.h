#pragma once
// Where the languages are: one file "<name>.ini" per language in the
// languages folder ("Jazyky/" beside the program or in its installed data
// folder). "Česky" is the built-in language, also when no file of that name
// is there.
#include <QString>

#include <string>
#include <vector>

inline constexpr const char* VestavenyJazyk = "Česky";

// A name is a plain file name: not empty, and holding no "/", "\", ".." or
// control character, so that no file outside the folder can be named.
bool PlatnyNazevJazyka(const std::string& jazyk);

// The file of the language in `slozka` (a folder ending with "/"), or an
// empty text for a name that is not valid.
QString SouborJazyka(const std::string& jazyk, const QString& slozka);
QString SouborJazyka(const std::string& jazyk);  // in SlozkaJazyku()

// The names (file names less ".ini") of the "*.ini" files of the folder,
// sorted by name for the user's locale; nothing else is a language.
std::vector<std::string> SeznamJazyku(const QString& slozka);
std::vector<std::string> SeznamJazyku();
