#pragma once
// The tagged field encoding of the program's own files and the one-line text
// records that the clipboard and the edit journal carry.
//
// A field is: tag byte, value bytes (Windows-1250), end byte. End bytes:
//   2 next field of the same record, 1 next record, 0 end of section,
//   3 next item of a list value.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Numbers.h"

namespace kodovani {
constexpr char DalsiPolozka = 2;
constexpr char DalsiZaznam = 1;
constexpr char KonecSekce = 0;
constexpr char DalsiPrvek = 3;
}  // namespace kodovani

// Appends one field to `soubor` (the bytes of a file being written). An empty
// text with end byte 2 writes nothing; otherwise tag, text, end byte. The text
// is UTF-8 and is written in Windows-1250; bytes 0..3 become spaces.
void ZapisPolozku(int tag, std::string_view text, int konec, std::string& soubor);

// A list value: tag, item, 3, item, ..., last item, end byte. Nothing is
// written for an empty list when the end byte is 2.
void ZapisSeznam(int tag, const std::vector<std::string>& polozky, int konec, std::string& soubor);

// The value as it goes into a file: Windows-1250, control bytes 0..3 as spaces.
std::string HodnotaDoSouboru(std::string_view utf8);

// --- lists of items each ended by ';' ("3;12;") ---------------------------

// What a text after the last ';' is: an item without its ';'.
enum class TNeukoncenyPrvek {
    Chyba,    // raises bl::ConversionError (markings, seams)
    Prvek,    // an item all the same (neighbour links)
    Nic,      // ignored (media names)
};

// Hands every item of the list to `prvek`, in order.
template <class F>
void CtiSeznamSeStredniky(std::string_view text, TNeukoncenyPrvek neukonceny, F&& prvek)
{
    while (!text.empty()) {
        const size_t strednik = text.find(';');
        if (strednik == std::string_view::npos) {
            if (neukonceny == TNeukoncenyPrvek::Chyba)
                throw bl::ConversionError(std::string(text));
            if (neukonceny == TNeukoncenyPrvek::Prvek)
                prvek(text);
            return;
        }
        prvek(text.substr(0, strednik));
        text.remove_prefix(strednik + 1);
    }
}

// --- text records ("UZEL|...|") -------------------------------------------

// Escapes a text field: '%' '|' '\' ';' '@' CR LF as "%25" "%7C" "%5C" "%3B"
// "%40" "%0D" "%0A", so that no value can shift or cut the record's fields.
std::string EscapujText(std::string_view text);
// Decodes exactly those seven escapes; anything else (older records written
// without escapes, a lone '%') stays as it is.
std::string OdescapujText(std::string_view text);

// Builds "KEYWORD|v0|v1|...|".
class TTextovyZaznam {
public:
    explicit TTextovyZaznam(std::string_view klicoveSlovo);
    // A free text field (name, note): escaped.
    TTextovyZaznam& Text(std::string_view text);
    TTextovyZaznam& Cislo(double x);
    TTextovyZaznam& Cele(long long x);
    TTextovyZaznam& Logicka(bool b);
    // A field written as it is (numbers, lists already in their own form).
    TTextovyZaznam& Surovy(std::string_view text);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Reads a text record: skips the keyword and its '|', then hands every field
// (number from 0, UTF-8) to the setter. With `oddelovacSeznamu` set, that
// character also ends an item without advancing the field number (point
// lists delivered item by item). Every item is unescaped before the setter
// sees it, except the fields listed in `surovaPole`, which the setter splits
// itself and unescapes item by item. Text after the last '|' is ignored.
void CtiTextovyZaznam(std::string_view zaznam,
                      const std::function<void(int pole, const std::string& hodnota)>& nastav,
                      char oddelovacSeznamu = 0, std::initializer_list<int> surovaPole = {});

// The keyword of a text record (the text before the first '|').
std::string KlicoveSlovoZaznamu(std::string_view zaznam);
