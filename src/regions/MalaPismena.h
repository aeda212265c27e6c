#pragma once
// The name search's lower-case texts.
#include <string>
#include <string_view>

// Lower case of a UTF-8 text (the locale's mapping of the letters).
std::string MalaPismena(std::string_view text);
// Whether the lower case of the text begins with `malymi` (already lower
// case), without a copy where the text's beginning is ASCII.
bool ZacinaMalymi(std::string_view text, std::string_view malymi);
