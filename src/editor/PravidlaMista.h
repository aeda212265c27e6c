#pragma once
// The place editor's rules without its window: the id a new place gets, the
// checks of OK, what the kind decides, and the position in the editor's four
// notations (decimal degrees, degrees and minutes, degrees, minutes and
// seconds, and one text holding both coordinates).
#include <optional>
#include <string>
#include <string_view>

class TOblast;
class TUkazateleNaUzly;
class TUzel;

namespace pravidlamista {

// "Max": the largest id of the region's places + 1 (0 for none), and when
// the largest is the largest int, the smallest id from 0 that no place has.
// The region keeps its largest id up to date as edits go, so a new place
// costs no walk over all places.
int NoveId(TOblast& oblast);
// "Min": the smallest id from 0 up that no place has; the number of places
// when 0 .. count - 1 are all taken.
int NejmensiVolneId(const TUkazateleNaUzly& mista);

// The kinds that show their height on the map: viewpoint, lookout tower,
// summit and tower.
bool ZobrazujeVysku(int druh);
// The kinds the editor does not let a user make or change (tourist stamps
// and geocaches come from imports).
bool JeDruhImportu(int druh);
// The importance's largest value: 6 for a tourist stamp, else 5.
int NejvyssiDulezitost(int druh);

// What OK refuses, in the order it is checked.
enum class TChyba {
    Zadna,
    IDNevyplneno,
    IDExistuje,
    ChybnyNazev,
    ChybnaVyska,
    ChybnaSirka,
    ChybnyDruh,
    ChybnaDelka,
};

// The boxes of the editor as typed, checked on OK for `misto` among the
// places of `mista` (the place itself does not count as taken).
struct TPole {
    std::string Id;
    std::string Nazev;
    std::string Vyska;
    std::string Sirka;
    std::string Delka;
    int Druh = 0;
};
TChyba Zkontroluj(const TPole& pole, const TUkazateleNaUzly& mista, const TUzel* misto);
// The message table's text of a refusal (empty for Zadna).
const std::string& Zprava(TChyba chyba);

// A decimal box's number: '.' as separator, a trailing point allowed ("0."),
// blanks around it allowed; nothing for an empty box or a text that is no
// number.
std::optional<double> CisloPole(std::string_view text);
// A whole-number box (ids of places, maps): digits only, nothing otherwise.
std::optional<int> CeleCisloPole(std::string_view text);

// --- the position in the notations -------------------------------------------
// The decimal text the editor shows and writes back: six decimals.
std::string TextDesetin(double stupne);

// Degrees and decimal minutes: whole degrees, minutes with 4 decimals and
// the hemisphere (true: south or west).
struct TMinuty {
    std::string Stupne;
    std::string Minuty;
    bool Zaporne = false;
};
TMinuty NaMinuty(double stupne);
// Back: empty boxes count as 0; nothing when a box holds no number or the
// degrees lie beyond 360 either way.
std::optional<double> ZMinut(std::string_view stupne, std::string_view minuty, bool zaporne);

// Degrees, whole minutes and seconds with 2 decimals (cut, not carried: a
// value just below a whole minute shows 60.00 seconds).
struct TVteriny {
    std::string Stupne;
    std::string Minuty;
    std::string Vteriny;
    bool Zaporne = false;
};
TVteriny NaVteriny(double stupne);
std::optional<double> ZVterin(std::string_view stupne, std::string_view minuty, std::string_view vteriny,
                              bool zaporne);

// "49.500000N, 16.250000E": both coordinates in one text.
std::string NaVse(double sirka, double delka);
// The coordinates of such a text: the parts before and after the first
// comma, blanks dropped, each ending in its hemisphere letter (N or S, E or
// W; S and W make it negative, also when the number carries its own minus
// sign, as NaVse writes it). A part without its letter, or one that is no
// number, gives nothing for that coordinate.
struct TVse {
    std::optional<double> Sirka;
    std::optional<double> Delka;
};
TVse ZVse(std::string_view text);

// --- the certification "Cyklisté vítáni" ----------------------------------------
// The page its link opens for the certification id: the home page for an
// empty id or "1", else the detail page. An id of 8 characters names the
// page by its first four digits minus its last four read backwards; any
// other id is appended as it is, percent-encoded, so no text can change
// what the address says. Nothing for 8 characters that are not digits.
std::optional<std::string> StrankaCertifikace(std::string_view id);

}  // namespace pravidlamista
