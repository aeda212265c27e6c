#pragma once
// A route: the chain of places it passes, the path of every leg, and the
// elevation profile along it. It points at the places and paths of the open
// region and owns neither; a route made of places and paths of its own is a
// TTrasaSVlastnimiMisty.
#include <memory>
#include <string>

#include "model/TBody.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "routes/THlavickaTrasy.h"

class THrana;
class TUzel;

class TTrasa : public THlavickaTrasy {
public:
    TTrasa();
    TTrasa(const TTrasa&) = delete;
    TTrasa& operator=(const TTrasa&) = delete;
    ~TTrasa() override;

    int Narocnost = 0;  // 0 not set, 1..3
    int TypKola = 0;    // 0 not set, 1..3
    bool Kompletni = true;
    // Place i and place i+1 are joined by path i; a null path is a leg that
    // was not found, a null place one that no longer exists.
    std::unique_ptr<TUkazateleNaUzly> Uzly;
    std::unique_ptr<TUkazateleNaHrany> Hrany;
    // x km from the start, y m; flag 1 at a place, 0 inside a path.
    std::unique_ptr<TBody> Profil;

    int PocetUzlu() const { return Uzly->Pocet(); }
    // Null when the route has no places.
    TUzel* PrvniUzel() const;
    TUzel* PosledniUzel() const;
    // Whether any leg was found (a route of gaps only has no path).
    bool MaCestu() const;

    // Empties the chain and the profile; the header, difficulty and bike type
    // stay, so a re-planned route keeps its identity.
    void Vymaz();
    // Starts the route at the place (null: a missing place); a route that
    // already has places is emptied first.
    void Zacni(TUzel* uzel);
    // Appends the leg from the current last place along `hrana` to `cil`;
    // either may be null (a gap or a missing place).
    void PridejUsek(THrana* hrana, TUzel* cil);
    // Undoes the last PridejUsek (the last leg must have a path).
    void OdeberPosledniUsek();
    // Appends the legs of `jina` when it starts where this route ends (or
    // this route is empty); otherwise nothing happens.
    void PripojTrasu(const TTrasa& jina);
    // The route travelled the other way, or null when a one-way path (foot
    // code 12, and cycle code 11 with `zakaz`) forbids it. Gaps stay gaps.
    std::unique_ptr<TTrasa> Otocena(bool zakaz) const;
    // A copy of the header, difficulty, bike type and completeness; with
    // `seSeznamy` also the chain (same places and paths) and the profile.
    std::unique_ptr<TTrasa> Kopiruj(bool seSeznamy) const;

    double MaxVyska() const;
    double MinVyska() const;
    // The profile's height at place `i` (from 0) of the route, which for a
    // place without a height of its own comes from its neighbours; 0 beyond.
    double VyskaMistaNaProfilu(int i) const;

    // Appends the route record: id, name, length, climb, descent, note,
    // difficulty, bike type and the chain of place and path ids. A missing
    // place or path is written as -1, which no stored record carries.
    void UlozZaznam(std::string& soubor) const;
};

// A route whose places and paths are its own (made of the points of a
// recorded track): they go with it. Its copies (Kopiruj, Otocena) point at
// them and must not outlive it.
class TTrasaSVlastnimiMisty final : public TTrasa {
public:
    TTrasaSVlastnimiMisty() = default;
    ~TTrasaSVlastnimiMisty() override;
};

// The title of a route: the file's base name (unless it lies in the
// temporary folder), else its name, else "first -> last" (or "first ->
// middle" for a loop) of the places with a crossing name.
std::string NazevTrasy(const TTrasa& trasa, const std::string& soubor);
// 1 within the light limits, 2 within the medium ones, else 3.
int UrciNarocnost(const TTrasa& trasa, double delka1, double delka2, double stoupani1, double stoupani2);
// 0 without paths; 3 with a footpath, 2 with a forest or field track, else 1.
int UrciTypKola(const TTrasa& trasa);
