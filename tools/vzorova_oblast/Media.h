#pragma once
// The bytes of the sample media items: landscape photos drawn here and
// saved as JPEG, a plain text in Windows-1250 with CR LF line ends, and a
// rich text in RTF with its Windows-1250 letters as \'xx escapes, which the
// media reader turns into HTML.
#include <string>

#include "Nahoda.h"

// A landscape photo (summer or winter) as JPEG bytes. Raises
// std::runtime_error when the JPEG writer is not available.
std::string VytvorFotku(TNahoda& nahoda, bool zima, int sirka = 480, int vyska = 320);
// A plain text in Windows-1250 with CR LF line ends.
std::string VytvorProstyText(const std::string& nazevMista);
// A rich text: RTF with Windows-1250 letters as \'xx.
std::string VytvorFormatovanyText(const std::string& nazevMista);
