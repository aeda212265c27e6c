#pragma once
// The map author's files: every path of a map as one GPX file, the place
// lists for the download pages ("mista.csv", the SQL list, "data.txt") and
// the media files of the regions with their SQL list. Everything here is
// headless: the main window chooses the folder and shows what failed.
//
// Names that come from region data (a media item's file name, a region's
// base name) never leave the chosen folder: they are cut to a bare base
// name first (BezpecneJmeno).
#include <QString>

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

namespace bl {
class ProgressSink;
}
class THlavickaOblasti;
class TOblast;
class TProudMedii;
class TUkazateleNaHrany;
class TUkazateleNaUzly;

// --- every path as a GPX 1.1 route ---------------------------------------------

// The document: one route per path from its first place over its shape
// points to its second place; the places with height and name, shape points
// with position only. Paths without both end places are left out.
std::string TextCestDoGpx(const TUkazateleNaHrany& hrany);
// The name the export writes: ".gpx" appended unless the name already ends
// in it (any case), so "a.gpx.gpx" stays as it is.
QString SouborGpxCest(const QString& zvoleny);
// Writes the document (temporary file renamed over the old one); false with
// the reason in `chyba` when it could not be written.
bool UlozCestyDoGpx(const TUkazateleNaHrany& hrany, const QString& soubor, std::string* chyba = nullptr);

// --- texts of files for other programs -------------------------------------------

// The last piece of a name taken from data, with no folder in it: "../x"
// gives "x", "a\\b" gives "b"; "", "." and ".." give "".
std::string BezpecneJmeno(std::string_view jmeno);
// A MySQL string literal: in single quotes, ' doubled and \ doubled; NUL,
// Ctrl-Z, LF and CR as the escapes \0, \Z, \n and \r, so the text reads back
// whole and a row stays on its line. Other control bytes stand as they are,
// which MySQL takes.
std::string LiteralSql(std::string_view text);
// A PHP string in double quotes, with \ " and $ escaped by a backslash.
std::string RetezecPhp(std::string_view text);
// One INSERT statement over the rows (each one "(...)"), a row a line,
// rows separated by ",". No rows: an empty text, never a statement without
// values.
std::string PrikazInsert(std::string_view hlava, const std::vector<std::string>& radky);

// --- place lists ---------------------------------------------------------------------

// Lines "ID;name;latitude;longitude;height" (CR LF, UTF-8) of every named
// place in list order; a field with ';' or '"' is quoted, so no name shifts
// the columns.
std::string RadkyCsvMist(const TUkazateleNaUzly& mista);
// Appends those lines in Windows-1250 to "<slozka>/mista.csv" (made when
// missing; lines of other regions stay). False with the reason when the
// file could not be written; the old file is then as it was.
bool PripojCsvMist(const TUkazateleNaUzly& mista, const QString& slozka, std::string* chyba = nullptr);

// The SQL list of the named places: rows ('name','region') where the region
// is the base name, bare when it is an integer and an escaped literal
// otherwise ("115;116" of a joined map). Names holding an apostrophe are
// left out and listed in `vynechane`, for the author to see.
struct TSeznamMistSql {
    std::string Text;
    std::vector<std::string> Vynechane;
};
TSeznamMistSql SeznamMistSql(const TUkazateleNaUzly& mista, const std::string& souborOblasti);
// "mista<base name>.txt": the file's name, or "" when the base name has
// nothing left once folders are cut off.
std::string SouborSeznamuMist(const std::string& souborOblasti);

// The region lists of the open-map dialog: country 1, country 2 and the
// rest, each sorted by name as that dialog sorts it (the user's collation).
struct TSeznamyOblasti {
    std::vector<const THlavickaOblasti*> Cesko, Slovensko, Dalsi;
};
template <class Hlavicky>
TSeznamyOblasti SeznamyOblasti(const Hlavicky& hlavicky);
TSeznamyOblasti SeraditOblasti(std::vector<const THlavickaOblasti*> hlavicky);
// "data.txt": `$pocet_oblasti` and thirteen PHP assignments per region of
// the lists (the first region of the third list is the world and stays
// out). The date is the last change of "<slozkaMap><base name>.obl" as
// d.m.yyyy, 30.12.1899 for a missing file. UTF-8; the caller converts.
std::string TextDatOblasti(const TSeznamyOblasti& seznamy, const QString& slozkaMap);

// --- media files ----------------------------------------------------------------------

// The key of a place in the author's lists: map number x 100000 + place id.
long long KlicMista(int cisloMapy, int idMista);
// Media items that are never published.
bool VyloucenaMedia(std::string_view nazevSouboru);

// Writes the summer photos and texts of every place of the region into
// `slozka` as "<key>-<k>.<ext>" (k counting the items written per place)
// and adds one row per written file to `radky`. Returns the names of the
// files that could not be written.
std::vector<std::string> UlozMediaOblasti(const TOblast& oblast, const QString& slozka,
                                          std::vector<std::string>& radky);
// The statement of "media.sql" over the rows (none: an empty file).
std::string TextMediaSql(const std::vector<std::string>& radky);
// Writes the summer and winter photos of every place into
// "<slozka>/<map number>/<bare name>", ".jpg" appended unless the name ends
// in it. Returns the names of the files that could not be written; adds the
// count of written ones to `zapsano`.
std::vector<std::string> UlozFotkyOblasti(const TOblast& oblast, const QString& slozka, int* zapsano = nullptr);

// The header's base name (a template above needs it without the class).
std::string SouborOblasti(const THlavickaOblasti& h);

// --- runs over every installed map ------------------------------------------------

// What a run over the maps did and left undone.
struct TBehPresMapy {
    std::string Slozka;                  // where it wrote
    int Zapsano = 0;                     // files written
    std::vector<std::string> Nezapsane;  // files that could not be written
    std::vector<std::string> Nenactene;  // regions that could not be read
    bool Zruseno = false;
};
// The regions a run over every map takes: the catalogue's base names from
// the second on (the first map of the author's folder is not published).
template <class Hlavicky>
std::vector<std::string> MapyBehu(const Hlavicky& hlavicky);
// "Media/" in `vystup`: the media files of each region read in turn from
// `slozkaMap` and "Media/media.sql" listing them. Checks `zrusit` between
// regions; the files written until then are listed.
TBehPresMapy VygenerujMediaMap(const std::vector<std::string>& mapy, const std::string& slozkaMap,
                               const QString& vystup, const std::atomic<bool>* zrusit = nullptr,
                               bl::ProgressSink* postup = nullptr);
// "Fotky/<map number>/" in `vystup` with the photos of each region.
TBehPresMapy VygenerujFotkyMap(const std::vector<std::string>& mapy, const std::string& slozkaMap,
                               const QString& vystup, const std::atomic<bool>* zrusit = nullptr,
                               bl::ProgressSink* postup = nullptr);

template <class Hlavicky>
std::vector<std::string> MapyBehu(const Hlavicky& hlavicky)
{
    std::vector<std::string> v;
    bool prvni = true;
    for (const THlavickaOblasti* h : hlavicky) {
        if (!prvni)
            v.push_back(SouborOblasti(*h));
        prvni = false;
    }
    return v;
}

template <class Hlavicky>
TSeznamyOblasti SeznamyOblasti(const Hlavicky& hlavicky)
{
    std::vector<const THlavickaOblasti*> v;
    for (const THlavickaOblasti* h : hlavicky)
        v.push_back(h);
    return SeraditOblasti(std::move(v));
}
