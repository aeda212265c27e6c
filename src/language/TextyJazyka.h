#pragma once
// The language file's vocabulary sections and message keys: reading them into
// the vocabulary and the message table, and writing them out.
#include <functional>
#include <span>
#include <string>
#include <string_view>

struct TNazvyKonstant;
struct TZpravy;
class TJazykovySoubor;

// The vocabulary sections in the order the language file lists them (not the
// order of the members of TNazvyKonstant).
std::span<const std::string_view> SekceNazvu();

// Every entry of the 21 tables from its section (keys "0" to size - 1), the
// built-in text where the file lacks the key; an empty value is taken.
void NactiNazvy(const TJazykovySoubor& soubor, TNazvyKonstant& nazvy);
// Writes every entry whose key the file does not hold yet.
void ZapisNazvy(TJazykovySoubor& soubor, const TNazvyKonstant& nazvy);

// Every message text from its key, the built-in text where the file lacks it.
void NactiZpravy(const TJazykovySoubor& soubor, TZpravy& zpravy);
// Writes every message text, replacing what the file holds, except the keys
// for which `vynechat` (when given) says true.
void ZapisZpravy(TJazykovySoubor& soubor, const TZpravy& zpravy,
                 const std::function<bool(std::string_view sekce, std::string_view klic)>& vynechat = {});

// A text as the program keeps it once read: what Windows-1250 cannot hold
// becomes "?" (only a UTF-16 file can bring such characters).
std::string OsmibitovyText(std::string_view text);
