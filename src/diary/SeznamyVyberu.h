#pragma once
// The pick lists kept beside the diaries: bikes, bike components and
// currencies, one name a line (CR LF, Windows-1250), in the diary folder.
#include <string>
#include <vector>

inline constexpr const char* SeznamKol = "kola.txt";
inline constexpr const char* SeznamKomponent = "komponenty.txt";
inline constexpr const char* SeznamMen = "meny.txt";

// The names of the list file in the diary folder (or in `slozka`, ending with
// "/"); a missing or unreadable file gives an empty list.
std::vector<std::string> NactiSeznamVyberu(const std::string& jmeno, const std::string& slozka = {});
// Writes the whole list (the folder is created when missing); a line break
// inside a name would make two names and is left out. On failure shows the
// disk-write message and leaves the old file.
bool UlozSeznamVyberu(const std::string& jmeno, const std::vector<std::string>& polozky,
                      const std::string& slozka = {});
