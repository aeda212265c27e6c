#pragma once
// The blocks every page of ours is made of: the head with its style sheet,
// tables with pictograms, and the page file itself. Pages are HTML 4.01
// Transitional in Windows-1250, each line ended by CR LF, saved through the
// atomic save; every text that comes from the user or a map goes through
// TextHtml first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TTabulka;
struct TVzhledStranky;

// Who the page is for: a page with its pictures beside it, a route page of
// the diary site (one folder below the shared pictures), or an e-mail whose
// pictures travel as parts of the message and whose pictograms are on the
// product's web site.
enum class TRezimStranky { Normalni, Denik, Email };

class TStrankaHtml {
public:
    // One line (UTF-8, already escaped where it holds text).
    void Radek(std::string_view radek);
    void PrazdnyRadek() { Radek({}); }
    const std::string& Text() const { return text_; }
    // The page in Windows-1250 through the atomic save; false with the
    // reason when it cannot be written (the old file then stays).
    bool Uloz(const std::string& cesta, std::string* chyba = nullptr) const;

    // Files beside the page that could not be written, for the caller's
    // report; the page links none of them.
    std::vector<std::string> Nezapsane;

private:
    std::string text_;
};

// The document type, "<html>", the head with the style sheet of the page
// style and the title, and the empty line after it.
void ZapisHlavicku(TStrankaHtml& stranka, std::string_view titulek, const TVzhledStranky& vzhled);

// Where the pictograms of tables go and how the page links them.
struct TPiktogramyStranky {
    TRezimStranky Rezim = TRezimStranky::Normalni;
    std::string Slozka;  // full path of the pictures' folder, ending in "/"
    std::string Nazev;   // its name on disk, which the links percent-encode
    std::string Web;     // the product's site (e-mail mode), ending in "/"
};

// One table of a list: `jmeno` is the list's name ("LVItinerar",
// "LVStatistika"), which names its pictograms; `zobrazit` says by column
// number (TSloupec::Cislo) which columns are shown (empty: all);
// `zarovnani` gives 'l', 'r' or 'c' per column number (left when missing).
// With `ikony` the cells' pictograms are saved once into the pictures'
// folder (an existing file is kept) on the table colour; without, the
// cells are text alone.
struct TTabulkaStranky {
    const TTabulka* Tabulka = nullptr;
    std::string Jmeno;
    std::vector<bool> Zobrazit;
    std::vector<char> Zarovnani;
    bool Ikony = true;
};
void ZapisTabulku(TStrankaHtml& stranka, const TTabulkaStranky& tabulka, const TPiktogramyStranky& piktogramy,
                  const TVzhledStranky& vzhled);

// The name of a table's pictogram on the product's site ("cyklo3" for
// index 100 of the itinerary), as the e-mailed pages link them.
std::string NazevPiktogramu(std::string_view seznam, int index);

// The footer naming the program, with the product's site when one is set;
// `naStred` centres the paragraph.
std::string PatickaStranky(const std::string& web, bool naStred = false);
