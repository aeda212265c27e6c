#pragma once
// Small pieces that the diary, the service log and the pick lists share.
#include <string>
#include <string_view>

namespace denik {

// Saves the file (platform/Files.h); on failure shows the disk-write message
// and leaves the old file.
bool UlozSeZpravou(const std::string& cesta, const std::string& bajty);
// Copies a regular file the same way (without a message).
bool ZkopirujSoubor(const std::string& zdroj, const std::string& cil);

// Appends a text value of a tagged record: Windows-1250, without the bytes
// 1 and 2, which end a record or a field and cannot stand inside a value.
void PridejHodnotu(std::string& out, std::string_view utf8);

// The text with "#" replaced by the path.
std::string SCestou(const std::string& zprava, const std::string& cesta);

}  // namespace denik
