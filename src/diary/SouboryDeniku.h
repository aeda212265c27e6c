#pragma once
// Reading and writing the files of the diary and the service log.
#include <optional>
#include <string>
#include <string_view>

namespace denik {

// What reading a file did.
enum class TStavCteni {
    Precteno,
    Chybi,       // no file at the path
    Nectitelny,  // not a regular file, or it cannot be read
};

// The whole of a regular file, never more than it holds.
std::optional<std::string> PrectiSoubor(const std::string& cesta, TStavCteni& stav);

// Writes through a temporary file beside the target that is renamed over it:
// a failed write leaves the old file.
bool ZapisSoubor(const std::string& cesta, const std::string& bajty);
// ZapisSoubor that shows the disk-write message when it fails.
bool UlozSeZpravou(const std::string& cesta, const std::string& bajty);
// Copies a regular file the same way.
bool ZkopirujSoubor(const std::string& zdroj, const std::string& cil);

// Appends a text value of a tagged record: Windows-1250, without the bytes
// 1 and 2, which end a record or a field and cannot stand inside a value.
void PridejHodnotu(std::string& out, std::string_view utf8);

// The text with "#" replaced by the path.
std::string SCestou(const char* zprava, const std::string& cesta);

}  // namespace denik
