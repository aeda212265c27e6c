#pragma once
// What an edit of a region changed, said by the edit itself, so that what
// the region keeps beside its lists (the search's copy of the graph, the
// map's grid, the lookups of undo and redo) follows only that instead of
// reading the whole region again.
#include <cstdint>

class TOblast;
class TUzel;
class THrana;
class TEntita;

enum class TDruhZmeny : std::uint8_t { Pridano, Zmeneno, Odebrano };

// A record's last change since a revision. A removed record may be gone
// from memory (and its address taken by a new one, which then follows as
// added): only the address of a removed one is read.
template <class T>
struct TZmenaZaznamu {
    const T* Zaznam = nullptr;
    TDruhZmeny Druh = TDruhZmeny::Zmeneno;
    bool Odebrano() const { return Druh == TDruhZmeny::Odebrano; }
};

// One edit that says what it changes: while it lives the region notes each
// place, path and object it names; its end moves the revision on as
// ZmenaGrafu does. A place changes with its position, fields or list of
// paths, a path with its ends, fields or points, an object with its fields
// or points. Edits nest: the outermost one ends the change. A ZmenaGrafu
// inside an edit, or a change of media items, leaves the record unable to
// tell, and what follows it is made anew.
class TZmenaOblasti {
public:
    explicit TZmenaOblasti(TOblast& oblast);
    ~TZmenaOblasti();
    TZmenaOblasti(const TZmenaOblasti&) = delete;
    TZmenaOblasti& operator=(const TZmenaOblasti&) = delete;

    void Misto(const TUzel* misto, TDruhZmeny druh = TDruhZmeny::Zmeneno);
    // A path changed with its ends: the path and the places at its ends.
    void Cesta(const THrana* cesta, TDruhZmeny druh = TDruhZmeny::Zmeneno);
    void Objekt(const TEntita* objekt, TDruhZmeny druh = TDruhZmeny::Zmeneno);
    // A change the record cannot say (media items, the neighbour links).
    void Neznama();

private:
    TOblast& oblast_;
};
