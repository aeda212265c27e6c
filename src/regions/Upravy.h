#pragma once
// The lines of a region's edit journal and what undo, redo and the replay of
// a saved journal report.
//
// A journal line is a group word or a change of one record:
//   "ZACATEK" ... "KONEC"                         one step of undo and redo
//   "ZACATEK NEZAPISOVAT" ... "KONEC NEZAPISOVAT" the same, never saved to
//                                                 "<name>.txt" (a replay)
//   "VYTVORENI <record>"  "ODSTRANENI <record>"  "UPRAVA <before>@@@<after>"
//   "UPRAVA SPOJ|<neighbours before>@@@<neighbours after>"
// The records are the text records "UZEL|", "HRANA|", "ENTITA|", "DATA|";
// their texts are escaped, so "@@@" never occurs inside one.
//
// An editor records one change as a group:
//     oblast.ZapisUpravu(upravy::Zacatek);
//     oblast.ZapisUpravu(upravy::Uprava(pred, hrana->UlozDoTextu()));
//     oblast.ZapisUpravu(upravy::Vytvoreni(nova->UlozDoTextu()));
//     oblast.ZapisUpravu(upravy::Konec);
// and takes a "ZACATEK" back with ZrusPosledniUpravu when its dialog is
// cancelled before anything else was recorded.
#include <string>
#include <string_view>

class TUzel;

namespace upravy {

inline constexpr std::string_view Zacatek = "ZACATEK";
inline constexpr std::string_view Konec = "KONEC";
inline constexpr std::string_view ZacatekNezapisovat = "ZACATEK NEZAPISOVAT";
inline constexpr std::string_view KonecNezapisovat = "KONEC NEZAPISOVAT";
inline constexpr std::string_view Oddelovac = "@@@";

std::string Vytvoreni(std::string_view zaznam);
std::string Odstraneni(std::string_view zaznam);
std::string Uprava(std::string_view pred, std::string_view po);
std::string UpravaSpoju(std::string_view pred, std::string_view po);

inline bool JeZacatek(std::string_view r) { return r == Zacatek || r == ZacatekNezapisovat; }
inline bool JeKonec(std::string_view r) { return r == Konec || r == KonecNezapisovat; }

enum class TCinnost { Zadna, Vytvoreni, Odstraneni, Uprava };
enum class TZaznam { Zadny, Entita, Hrana, Uzel, Spoje, Data };

// One change line taken apart. `Pred` is the record of a creation or a
// deletion, and the before-text of a change; `Po` the after-text of a
// change. A change without "@@@", a group word and anything unknown give
// TCinnost::Zadna. The views point into the line.
struct TRadek {
    TCinnost Cinnost = TCinnost::Zadna;
    TZaznam Zaznam = TZaznam::Zadny;
    std::string_view Pred;
    std::string_view Po;
};
TRadek RozeberRadek(std::string_view radek);

}  // namespace upravy

// What one undo or redo step changed, for the main window's refresh:
//   0 nothing to refresh            1 a place was removed (IdMista)
//   2 a place changed (Misto)       3 a place was added (Misto)
//   4/5/6 a path removed/changed/added
//   7/8/9 an object removed/changed/added
//   10 the neighbour links changed
//   11 a media item was removed, or a whole group was undone or redone
//   12/13 a media item changed/added
namespace kodzmeny {
enum : int {
    Nic = 0,
    OdebranoMisto = 1,
    ZmenenoMisto = 2,
    PridanoMisto = 3,
    OdebranaCesta = 4,
    ZmenenaCesta = 5,
    PridanaCesta = 6,
    OdebranObjekt = 7,
    ZmenenObjekt = 8,
    PridanObjekt = 9,
    ZmenenySpoje = 10,
    Skupina = 11,
    OdebranoMedium = 11,
    ZmenenoMedium = 12,
    PridanoMedium = 13,
};
}  // namespace kodzmeny

struct TKrokUprav {
    int Kod = kodzmeny::Nic;
    // Codes 2 and 3: the changed or added place, alive in the region.
    TUzel* Misto = nullptr;
    // Codes 1, 2 and 3: the place's id. After code 1 the place is gone: the
    // caller drops the rows that show this id.
    int IdMista = -1;
};

// What a replay of a saved journal did.
struct TVysledekPrehrani {
    int Radku = 0;       // complete lines read from the file
    int Pouzito = 0;     // lines that changed the region
    // Lines skipped because their place (none within 50 m), path, object or
    // media item was not found, or their record did not read.
    int Preskoceno = 0;
    bool Zmeneno() const { return Pouzito > 0; }
};
