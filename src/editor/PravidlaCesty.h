#pragma once
// The path editor's rules without its window: the id a new path gets, the
// checks of OK, the rows of the shape and profile lists (where a new
// profile point goes, reversing, moving a row), exchanging the two ends,
// the shape and profile read from a GPS file, and a profile made from the
// shape with the heights of the elevation service.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gps/VysledekNacteni.h"
#include "model/TBody.h"

class THrana;
class TOblast;
class TUkazateleNaHrany;
class TUkazateleNaUzly;
class TUzel;
struct TVyskovaSluzba;
struct TVyskyBodu;

namespace pravidlacesty {

// "Max": the largest id of the region's paths other than `cesta` + 1 (0 for
// none), from the region's largest id (a walk only when `cesta` holds it);
// past the largest int, the smallest id from 0 that no other path has.
int NoveId(TOblast& oblast, const THrana* cesta);
// "Min": the smallest id from 0 up, below the number of paths - 1, that no
// path has (the edited path counts); the number of paths - 1 when all are
// taken, 0 for a lone path.
int NejmensiVolneId(const TUkazateleNaHrany& hrany);

// What OK refuses, in the order it is checked.
enum class TChyba {
    Zadna,
    IDNevyplneno,  // empty, or a text that is no whole number (pasted)
    IDExistuje,
    NezvolenaMista,
    StejnaMista,
    ChybnaDelka,
    ChybnyProfil,
};
// The checks of OK for the path as the editor has written it, `id` the ID
// box's text, among the paths of `hrany` (the path itself does not count).
TChyba Zkontroluj(std::string_view id, const THrana& cesta, const TUkazateleNaHrany& hrany);
// Distances that never fall, starting at 0, the last not beyond the length.
bool ProfilVPoradku(const TBody& profil, double delka);
const std::string& Zprava(TChyba chyba);

// The ID box's value: a whole number, nothing for anything else (the box
// keeps the path's old id then).
std::optional<int> IdZTextu(std::string_view text);

// --- the rows of the two lists ---------------------------------------------------------
// A row as the list shows it: latitude and longitude of a shape point, or
// distance (km) and height (m) of a profile point.
struct TRadek {
    std::string A;
    std::string B;
    bool operator==(const TRadek&) const = default;
};
using TRadky = std::vector<TRadek>;

// The rows of a shape (latitude first) or of a profile, in stored order.
TRadky RadkyTvaru(const TBody& tvar);
TRadky RadkyProfilu(const TBody& profil);
// The points of the rows; a row whose texts are no numbers is left out.
void TvarZRadku(const TRadky& radky, TBody& tvar);
void ProfilZRadku(const TRadky& radky, TBody& profil);

// Where a profile point at `km` goes: before the first row whose distance is
// not below it, at the end when there is none.
int MistoVProfilu(const TRadky& radky, double km);
// The rows in reverse order.
void Otoc(TRadky& radky);
// The profile seen from the other end: reversed, each distance the length
// less it, to the metre.
void OtocProfil(TRadky& radky, double delka);
// A row dragged from `zdroj` onto the row `cil` takes the target's place;
// the index it ends at.
int Presun(TRadky& radky, int zdroj, int cil);
// The zoom steps of a wheel's delta: one per 120 or part of it, negative
// for zooming out.
int KrokyKolecka(int delta);

// End place n (1 or 2) of the path becomes `misto`: the old place forgets
// the path, the new one lists it, the id follows.
void Prepoj(THrana& cesta, int n, TUzel* misto);
// The path's ends exchanged: places, ids and times; the shape reversed and
// the profile seen from the other end. The places keep listing the path.
void ProhodKonce(THrana& cesta);

// --- a path's geometry from a GPS file -------------------------------------------------
struct TGeometrieZGps {
    bool Nacteno = false;  // a path was read
    TVysledekNacteni Vysledek;
    TBody Tvar;  // longitude, latitude
    TBody Profil;
    double Delka = 0;
};
// Reads the first path of the file into a list of its own, by the file's
// extension (".gps" point files for the shape alone): the shape, and with
// `sProfilem` the profile without the end points and the length stretched
// by `koeficient`. Missing heights of GPX points are asked of `sluzba`
// when it is given (it blocks: the caller runs it on a worker).
TGeometrieZGps CtiZGps(const std::string& soubor, bool sProfilem, double koeficient,
                       const TVyskovaSluzba* sluzba);
// Which extensions the two imports take.
bool JeSouborTvaru(std::string_view pripona);
bool JeSouborProfilu(std::string_view pripona);
// The geometry taken over by the path (the shape always; profile and length
// with `sProfilem`); the first and last shape points decide the end places
// (the nearest place, tourist stamps left out) and leave the shape.
void PouzijGeometrii(THrana& cesta, TUkazateleNaUzly& mista, TGeometrieZGps& g, bool sProfilem);

// --- a profile from the shape and the elevation service ----------------------------
struct TProfilZTvaru {
    std::vector<TBod> Body;  // distance along the shape (km), the shape point's position to ask for
    std::vector<TBod> Pozice;
    double Delka = 0;
};
// Nothing when an end place is missing.
std::optional<TProfilZTvaru> ProfilZTvaru(const THrana& cesta, double koeficient);
// The heights answered (one per point of Pozice): the profile is replaced
// by the points that got a height and the length set. When no height came
// at all, the path keeps its profile and length and false is returned.
bool PouzijVysky(THrana& cesta, const TProfilZTvaru& p, const TVyskyBodu& vysky);

}  // namespace pravidlacesty
