/*
 * Works out a path's ids, end places, shape and profile for an editor, and judges whether the
 * result may be kept. Shape and profile are edited as text rows: the Radky functions turn a point
 * list into rows, and the ZRadku functions rebuild the list from them. Imports and heights run in
 * two stages. CtiZGps and ProfilZTvaru gather data without touching the path, then PouzijGeometrii
 * and PouzijVysky write it in, so a slow read or request can finish first and a failed one leaves
 * the path as it was. Zkontroluj expects a path that already carries the edited values.
 */
#include "editor/PravidlaCesty.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <utility>

#include "gps/HranyZGps.h"
#include "language/TZpravy.h"
#include "model/Geometrie.h"
#include "model/TabulkaId.h"
#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "regions/TOblast.h"
#include "routing/VyskovaSluzba.h"

namespace pravidlacesty {

namespace {

std::optional<double> cislo(std::string_view t)
{
    double v = 0;
    if (!bl::tryParseFloat(t, v))
        return std::nullopt;
    return v;
}

// Rounds to whole metres while staying in kilometres: 1.2346 becomes 1235 metres and so 1.235.
double naMetry(double km) { return double(bl::roundHalfAway(km * 1000)) / 1000; }

// The extension in lower case, without its dot. A dot before the last slash belongs to a folder,
// so "a.b/trasa" has no extension and gives an empty text, which both import checks refuse.
std::string pripona(const std::string& soubor)
{
    const size_t tecka = soubor.find_last_of('.');
    const size_t lomitko = soubor.find_last_of('/');
    if (tecka == std::string::npos || (lomitko != std::string::npos && tecka < lomitko))
        return {};
    std::string p = soubor.substr(tecka + 1);
    for (char& c : p)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return p;
}

// Paths read for an import, deleted with the list.
struct TDocasneHrany {
    TUkazateleNaHrany h;
    ~TDocasneHrany() { h.SmazVse(); }
};

// The target is cleared before the source is read, so the two must be different lists.
void zkopiruj(const TBody& z, TBody& c)
{
    c.SmazVse();
    c.Rezervuj(z.Pocet());
    for (int i = 0; i < z.Pocet(); ++i)
        c.Pridej(z.Bod(i)->X, z.Bod(i)->Y, z.Bod(i)->Priznak);
}

}  // namespace

int NoveId(TOblast& oblast, const THrana* cesta)
{
    const int max = oblast.MaxIdCesty();
    // Only when the edited path itself holds the largest id is a walk needed to find the largest
    // among the others. The callback leaves that path out too, so its own id counts as free.
    return ::NoveId(cesta && cesta->ID == max ? oblast.Hrany.MaxId(cesta) : max, 0, [&](auto&& id) {
        for (const THrana* h : oblast.Hrany)
            if (h && h != cesta)
                id(h->ID);
    });
}

int NejmensiVolneId(const TUkazateleNaHrany& hrany)
{
    const int n = hrany.Pocet();
    std::unordered_set<int> obsazena;
    for (const THrana* h : hrany)
        if (h)
            obsazena.insert(h->ID);
    // The search stops below n - 1, as the edited path is itself one of the n. With ids 0, 1 and 7
    // it tries 0 and 1 and falls through to 2; with 0, 5 and 7 it returns 1.
    for (int i = 0; i < n - 1; ++i)
        if (!obsazena.count(i))
            return i;
    return std::max(n - 1, 0);
}

std::optional<int> IdZTextu(std::string_view text)
{
    // Nine digits at most keep the value within an int (999999999). Signs and blanks are refused
    // by the digit test below.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return bl::parseInt(text);
}

bool ProfilVPoradku(const TBody& profil, double delka)
{
    // Starting from 0 makes a negative first distance fail as well. Equal neighbours pass, and an
    // empty profile passes for a length of 0 or more.
    double predchozi = 0;
    for (int i = 0; i < profil.Pocet(); ++i) {
        const double x = profil.Bod(i)->X;
        if (x < predchozi)
            return false;
        predchozi = x;
    }
    return predchozi <= delka;
}

TChyba Zkontroluj(std::string_view id, const THrana& cesta, const TUkazateleNaHrany& hrany)
{
    // The text is tested for its form alone; the duplicate test below compares cesta.ID, so the
    // caller must have stored the parsed id first.
    if (!IdZTextu(id))
        return TChyba::IDNevyplneno;
    // The path is recognised by its address, so it must be the object in the list and not a copy,
    // or it would collide with its own id.
    for (const THrana* h : hrany)
        if (h && h != &cesta && h->ID == cesta.ID)
            return TChyba::IDExistuje;
    if (cesta.IdUzlu1 == -1 || cesta.IdUzlu2 == -1)
        return TChyba::NezvolenaMista;
    if (cesta.IdUzlu1 == cesta.IdUzlu2)
        return TChyba::StejnaMista;
    // Written as a negation so that a length that is not a number is refused along with 0 and
    // negative ones.
    if (!(cesta.Delka > 0))
        return TChyba::ChybnaDelka;
    if (!ProfilVPoradku(*cesta.BodyProfilu, cesta.Delka))
        return TChyba::ChybnyProfil;
    return TChyba::Zadna;
}

const std::string& Zprava(TChyba chyba)
{
    // Static because a reference is returned and has to outlive the call.
    static const std::string prazdna;
    const auto& z = Zpravy().FCesta;
    switch (chyba) {
    case TChyba::IDNevyplneno: return z.IDNevyplneno;
    case TChyba::IDExistuje: return z.IDExistuje;
    case TChyba::NezvolenaMista: return z.NezvolenaMista;
    case TChyba::StejnaMista: return z.StejnaMista;
    case TChyba::ChybnaDelka: return z.ChybnaDelka;
    case TChyba::ChybnyProfil: return z.ChybnyProfil;
    case TChyba::Zadna: break;
    }
    return prazdna;
}

// --- rows ------------------------------------------------------------------------

TRadky RadkyTvaru(const TBody& tvar)
{
    TRadky r;
    r.reserve(size_t(tvar.Pocet()));
    for (int i = 0; i < tvar.Pocet(); ++i)
        r.push_back({bl::formatFloat(tvar.Bod(i)->Y), bl::formatFloat(tvar.Bod(i)->X)});
    return r;
}

TRadky RadkyProfilu(const TBody& profil)
{
    TRadky r;
    r.reserve(size_t(profil.Pocet()));
    for (int i = 0; i < profil.Pocet(); ++i)
        r.push_back({bl::formatFloat(profil.Bod(i)->X), bl::formatFloat(profil.Bod(i)->Y)});
    return r;
}

// The list may be the one the rows came from, since rows hold texts of their own. Each rebuilt
// point gets a Priznak of 0, whatever it had before.
void TvarZRadku(const TRadky& radky, TBody& tvar)
{
    tvar.SmazVse();
    for (const TRadek& r : radky) {
        const std::optional<double> y = cislo(r.A), x = cislo(r.B);
        if (x && y)
            tvar.Pridej(*x, *y, 0);
    }
}

void ProfilZRadku(const TRadky& radky, TBody& profil)
{
    profil.SmazVse();
    for (const TRadek& r : radky) {
        const std::optional<double> km = cislo(r.A), m = cislo(r.B);
        if (km && m)
            profil.Pridej(*km, *m, 0);
    }
}

int MistoVProfilu(const TRadky& radky, double km)
{
    for (size_t i = 0; i < radky.size(); ++i) {
        const std::optional<double> d = cislo(radky[i].A);
        if (d && !(*d < km))
            return int(i);
    }
    return int(radky.size());
}

void Otoc(TRadky& radky) { std::reverse(radky.begin(), radky.end()); }

void OtocProfil(TRadky& radky, double delka)
{
    // Reversing first keeps the distances rising once they are subtracted: with a length of 10,
    // rows 2 and 7 become 7 and 2, then 3 and 8. A distance that is no number keeps its text.
    Otoc(radky);
    for (TRadek& r : radky)
        if (const std::optional<double> d = cislo(r.A))
            r.A = bl::formatFloat(naMetry(delka - *d));
}

int Presun(TRadky& radky, int zdroj, int cil)
{
    const int n = int(radky.size());
    if (zdroj < 0 || zdroj >= n || cil < 0 || cil >= n || zdroj == cil)
        return zdroj;
    TRadek r = radky[size_t(zdroj)];
    radky.erase(radky.begin() + zdroj);
    // The target index is used as it stands although the erase shifted the rows behind it, so the
    // row ends exactly there: moving 0 to 2 in a, b, c, d gives b, c, a, d. An index out of range
    // changes nothing and returns the source.
    radky.insert(radky.begin() + cil, std::move(r));
    return cil;
}

int KrokyKolecka(int delta)
{
    // Adding 119 rounds the division up: 30 gives 1 step, 120 gives 1, 121 gives 2 and 0 gives
    // none. The sign is put back afterwards.
    const int kroky = (std::abs(delta) + 119) / 120;
    return delta < 0 ? -kroky : kroky;
}

// Keeps three things in step: the place's list of paths, the path's pointer and its stored id. A
// null place leaves the end open with id -1, which Zkontroluj refuses.
void Prepoj(THrana& cesta, int n, TUzel* misto)
{
    if (TUzel* stary = cesta.Uzel(n)) {
        stary->OdeberHranu(&cesta);
        // A loop's place still lists the path by its other end.
        if (cesta.Uzel(3 - n) == stary)
            stary->PridejHranu(&cesta);
    }
    if (misto)
        misto->PridejHranu(&cesta);
    cesta.NastavUzel(n, misto);
    (n == 1 ? cesta.IdUzlu1 : cesta.IdUzlu2) = misto ? misto->ID : -1;
}

void ProhodKonce(THrana& cesta)
{
    // Both places are read before either is set, or one would be lost. Prepoj is not needed, since
    // the same two places go on listing the path.
    TUzel* u1 = cesta.Uzel(1);
    TUzel* u2 = cesta.Uzel(2);
    cesta.NastavUzel(1, u2);
    cesta.NastavUzel(2, u1);
    std::swap(cesta.IdUzlu1, cesta.IdUzlu2);
    std::swap(cesta.CasTam, cesta.CasZpet);
    TRadky profil = RadkyProfilu(*cesta.BodyProfilu);
    // Uses the path's current length, so that has to be right before the ends are exchanged.
    OtocProfil(profil, cesta.Delka);
    ProfilZRadku(profil, *cesta.BodyProfilu);
    TRadky tvar = RadkyTvaru(*cesta.BodyTvaru);
    Otoc(tvar);
    TvarZRadku(tvar, *cesta.BodyTvaru);
}

// --- GPS files ----------------------------------------------------------------------

bool JeSouborTvaru(std::string_view p)
{
    // Expects the form pripona gives: lower case and no dot.
    return p == "gps" || p == "plt" || p == "txt" || p == "gpx" || p == "kml" || p == "kmz";
}

bool JeSouborProfilu(std::string_view p) { return p != "gps" && JeSouborTvaru(p); }

TGeometrieZGps CtiZGps(const std::string& soubor, bool sProfilem, double koeficient, const TVyskovaSluzba* sluzba)
{
    TGeometrieZGps g;
    const std::string p = pripona(soubor);
    if (!(sProfilem ? JeSouborProfilu(p) : JeSouborTvaru(p)))
        return g;
    if (p == "gps") {
        // Into a list of its own: a file that cannot be read keeps the shape.
        if (!g.Tvar.NactiZeSouboru(soubor)) {
            g.Vysledek = TVysledekNacteni::ChybaSouboru({});
            g.Tvar.SmazVse();
        } else if (g.Tvar.Pocet() == 0) {
            g.Vysledek.Duvod = TDuvodCteni::BezZaznamu;
        } else {
            g.Vysledek.Nacteno = true;
            g.Nacteno = true;
        }
        return g;
    }
    // The shape alone needs no stretched length, so the readers get a coefficient of 0 then.
    const double k = sProfilem ? koeficient : 0.0;
    TDocasneHrany hrany;
    if (p == "plt")
        g.Vysledek = NactiHranyZPlt(hrany.h, soubor, k, 0, sProfilem);
    else if (p == "txt")
        g.Vysledek = NactiHranyZTxt(hrany.h, soubor, k, 0, sProfilem);
    else if (p == "gpx")
        g.Vysledek = NactiHranyZGpx(hrany.h, soubor, k, 0, sProfilem, sluzba);
    else if (p == "kml")
        g.Vysledek = NactiHranyZKml(hrany.h, soubor, k, 0, sProfilem);
    else
        g.Vysledek = NactiHranyZKmz(hrany.h, soubor, k, 0, sProfilem);
    // A track cut short before its first point is nothing read.
    if (THrana* h = hrany.h.Prvni(); h && h->BodyTvaru->Pocet() > 0) {
        // The points are copied because the paths read are deleted with their list on return.
        g.Nacteno = true;
        zkopiruj(*h->BodyTvaru, g.Tvar);
        zkopiruj(*h->BodyProfilu, g.Profil);
        g.Delka = h->Delka;
    }
    return g;
}

// The shape's outer points become end places, so both are taken out of it even when no nearest
// place is found; that end then stays as it was. A shape of a single point sets end 1 and leaves
// nothing for end 2.
void PouzijGeometrii(THrana& cesta, TUkazateleNaUzly& mista, TGeometrieZGps& g, bool sProfilem)
{
    if (!g.Nacteno)
        return;
    zkopiruj(g.Tvar, *cesta.BodyTvaru);
    if (sProfilem) {
        zkopiruj(g.Profil, *cesta.BodyProfilu);
        cesta.Delka = g.Delka;
    }
    TBody& tvar = *cesta.BodyTvaru;
    if (const TBod* b = tvar.Prvni()) {
        TUzel* m = mista.NajdiNejblizsi(b->X, b->Y);
        // Makes the first point the current one again, as the removal acts on the current point.
        // The coordinates in b are used before this, while the point still exists.
        tvar.Prvni();
        tvar.OdeberAktualni();
        if (m)
            Prepoj(cesta, 1, m);
    }
    if (const TBod* b = tvar.Posledni()) {
        TUzel* m = mista.NajdiNejblizsi(b->X, b->Y);
        tvar.Posledni();
        tvar.OdeberAktualni();
        if (m)
            Prepoj(cesta, 2, m);
    }
}

// --- heights ---------------------------------------------------------------------------

std::optional<TProfilZTvaru> ProfilZTvaru(const THrana& cesta, double koeficient)
{
    const TUzel* u1 = cesta.Uzel(1);
    const TUzel* u2 = cesta.Uzel(2);
    if (!u1 || !u2)
        return std::nullopt;
    TProfilZTvaru p;
    // The sum stays unrounded and each distance is rounded from it, so rounding errors do not add
    // up. Legs of 1.0, 0.5 and 0.5 km with a coefficient of 1.1 give points at 1.1 and 1.65 and a
    // length of 2.2; the last leg, to the second place, counts in the length only.
    double x = u1->X, y = u1->Y, soucet = 0;
    const TBody& tvar = *cesta.BodyTvaru;
    for (int i = 0; i < tvar.Pocet(); ++i) {
        const TBod& b = *tvar.Bod(i);
        soucet += Vzdalenost(x, y, b.X, b.Y) * koeficient;
        p.Body.push_back({naMetry(soucet), 0, 0});
        p.Pozice.push_back({b.X, b.Y, 0});
        x = b.X;
        y = b.Y;
    }
    p.Delka = naMetry(soucet + Vzdalenost(x, y, u2->X, u2->Y) * koeficient);
    return p;
}

bool PouzijVysky(THrana& cesta, const TProfilZTvaru& p, const TVyskyBodu& vysky)
{
    // A path without shape points has no heights to wait for, so it counts as answered: its
    // profile is emptied and its length set. The test comes before the profile is cleared, so a
    // refusal loses nothing.
    bool nejaka = p.Body.empty();
    for (size_t i = 0; i < p.Body.size() && i < vysky.Vysky.size(); ++i)
        nejaka = nejaka || vysky.Vysky[i] != 0;
    if (!nejaka)
        return false;
    TBody& profil = *cesta.BodyProfilu;
    profil.SmazVse();
    for (size_t i = 0; i < p.Body.size(); ++i) {
        // A height of 0 is one the service did not give.
        const double v = i < vysky.Vysky.size() ? vysky.Vysky[i] : 0;
        if (v != 0)
            profil.Pridej(p.Body[i].X, v, 0);
    }
    cesta.Delka = p.Delka;
    return true;
}

}  // namespace pravidlacesty
