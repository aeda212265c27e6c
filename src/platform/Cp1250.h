#pragma once
// Windows-1250, the code page of the program's own data files. The model
// keeps UTF-8; files are converted here and nowhere else. Every byte
// round-trips: the five bytes the code page leaves undefined map to the C1
// controls of the same value.
#include <string>
#include <string_view>

namespace bl::cp1250 {

std::string toUtf8(std::string_view bytes);
// Characters the code page cannot hold become '?'; invalid UTF-8 bytes too.
std::string fromUtf8(std::string_view utf8);

// The Unicode code point of one Windows-1250 byte, and back (-1 when none).
char32_t toUnicode(unsigned char byte);
int fromUnicode(char32_t cp);

// Helpers for walking UTF-8 text character by character.
// Decodes the character at `pos` and advances `pos`. Only well-formed UTF-8
// decodes: a byte that does not begin one (an overlong form, a surrogate,
// a code point above U+10FFFF, a cut sequence) gives U+FFFD and advances by
// that one byte.
char32_t nextCodePoint(std::string_view s, size_t& pos);
void appendUtf8(std::string& out, char32_t cp);
// Number of characters (not bytes).
size_t length(std::string_view utf8);
// The first `n` characters.
std::string left(std::string_view utf8, size_t n);

}  // namespace bl::cp1250
