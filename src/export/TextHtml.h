#pragma once
// Small pieces of every page we write: colours for the style sheet, text
// made safe for a page, the file-name rules of pages and pictures, and the
// code page the pages are written in.
#include <cstdint>
#include <string>
#include <string_view>

// The six hex digits of a colour 0x00BBGGRR for a style sheet, red first,
// upper case, without "#": 33023 (0x0080FF) gives "FF8000".
std::string BarvaHtml(std::uint32_t barva);

// Text as a page shows it: "&", "<", ">", '"' and "'" as character
// references, so that a name can neither end an attribute nor open a tag.
std::string TextHtml(std::string_view text);

// A font name for the style sheet: without the characters that would end a
// declaration, a rule or the style element.
std::string PismoHtml(std::string_view nazev);

// Whether the first occurrence of `pripona` in the name, compared in lower
// case, ends the name. Not a test of the ending: "a.htm.htm" holds ".htm"
// first at 1, so it does not end with its first ".htm".
bool KonciPrvnimVyskytem(std::string_view nazev, std::string_view pripona);

// A page's file and its base name (the file name without ".htm" or
// ".html"): "Trasa.HTML" keeps its name with the base "Trasa"; a name whose
// first ".htm" or ".html" does not end it gets ".htm" appended and is its
// own base ("a.htm.txt" becomes "a.htm.txt.htm"). Only the file name
// counts, never the folders above it.
struct TNazevStranky {
    std::string Cesta;
    std::string Zaklad;
};
TNazevStranky NazevStranky(std::string_view cesta);

// The format of a picture by its name: ".jpg" as the first occurrence that
// ends the name makes a JPEG, ".bmp" so a bitmap; any other name is a
// bitmap with ".bmp" appended ("a.jpg.jpg" becomes "a.jpg.jpg.bmp").
enum class TFormatObrazku { Jpeg, Bmp };
struct TNazevObrazku {
    std::string Cesta;
    TFormatObrazku Format = TFormatObrazku::Bmp;
};
TNazevObrazku NazevObrazku(std::string_view cesta);

// UTF-8 page text in Windows-1250, the code page the pages declare;
// characters the code page cannot hold become numeric character
// references, so nothing is lost. What no page may hold is left out: the
// control characters but tab, line feed and carriage return (C1 and DEL
// too) and the noncharacters (U+FDD0 to U+FDEF, U+FFFE, U+FFFF and their
// kin in every plane).
std::string HtmlVCp1250(std::string_view utf8);

// A relative link to a file as written on disk: every segment between "/"
// percent-encoded as UTF-8 but the unreserved characters (letters, digits,
// "-", ".", "_", "~"), so "#", "?", "%" or ":" in a name are no fragment,
// query, escape or scheme: "a#b/c d.jpg" gives "a%23b/c%20d.jpg".
std::string OdkazNaSoubor(std::string_view cesta);

// The address without a leading "http://" (or "https://"), as the footers
// show it.
std::string BezSchematu(std::string_view adresa);
