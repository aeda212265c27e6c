#pragma once
// A batch of edits on a region: undo or redo of one step, the replay of a
// journal. Lookups by id and by position go through tables built on first
// use; removals and the places' name order are settled once, when the batch
// ends (the lists walk every entry for each of those). Until then removed
// records are unlinked and out of every lookup, but still alive, so no
// pointer taken during the batch dangles.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/TabulkaId.h"
#include "regions/IndexMist.h"

// Records by id: a table built once from a list, with the batch's own
// additions and removals over it. An id names the first record that has it.
template <class T>
class TIdMapa {
public:
    explicit TIdMapa(const std::vector<T*>& prvky) : zaklad_(prvky) {}
    T* Najdi(int id) const
    {
        const auto it = zmeny_.find(id);
        return it != zmeny_.end() ? it->second : zaklad_.Najdi(id);
    }
    void Pridej(T* prvek)
    {
        if (!Najdi(prvek->ID))
            zmeny_[prvek->ID] = prvek;
    }
    void Odeber(const T* prvek)
    {
        if (Najdi(prvek->ID) == prvek)
            zmeny_[prvek->ID] = nullptr;
    }

private:
    TTabulkaId<T> zaklad_;
    std::unordered_map<int, T*> zmeny_;  // null: removed
};

class TOblast;
class TUzel;
class THrana;
class TEntita;
class TData;
class TTrasa;

class TPracovniOblast {
public:
    explicit TPracovniOblast(TOblast& oblast);
    ~TPracovniOblast();
    TPracovniOblast(const TPracovniOblast&) = delete;
    TPracovniOblast& operator=(const TPracovniOblast&) = delete;

    TOblast& Oblast() { return oblast_; }

    TUzel* Misto(int id);
    THrana* Cesta(int id);
    TEntita* Objekt(int id);
    // The nearest place (see TIndexMist), within `maxKm` when it is >= 0.
    TUzel* NejblizsiMisto(double x, double y, double maxKm = -1);
    int MaxIdMista();
    int MaxIdCesty();
    int MaxIdObjektu();

    // Whether the place or path is on the route (the same object or id).
    static bool NaTrase(const TTrasa* trasa, const TUzel* misto);
    static bool NaTrase(const TTrasa* trasa, const THrana* cesta);

    // The new place goes into the name order when the batch ends.
    TUzel* PridejMisto(std::unique_ptr<TUzel> misto);
    // After a change of the place's position (from the old one) or name.
    void Presunuto(TUzel* misto, double staraX, double staraY);
    void Prejmenovano(TUzel* misto);
    // Removes the place and, first, the paths still ending at it; their
    // records are appended to `zaznamyCest` when given.
    void OdeberMisto(TUzel* misto, std::vector<std::string>* zaznamyCest = nullptr);

    // The path is linked to its end places already.
    THrana* PridejCestu(std::unique_ptr<THrana> cesta);
    void OdeberCestu(THrana* cesta);

    // TOblast::VyjmiData, which also reaches the places not in Uzly yet.
    void VyjmiData(TData* data);

    TEntita* PridejObjekt(std::unique_ptr<TEntita> objekt);
    void OdeberObjekt(TEntita* objekt);

    // Marks a change that no list shows (fields of a record, media, links).
    void Zmena() { zmeneno_ = true; }
    bool Zmeneno() const { return zmeneno_; }

    // Settles the lists and, when anything changed, calls ZmenaGrafu.
    void Dokonci();

private:
    void mistaPodleId();
    void indexMist();

    TOblast& oblast_;
    bool zmeneno_ = false;
    bool dokonceno_ = false;

    std::optional<TIdMapa<TUzel>> mistaId_;
    std::optional<TIdMapa<THrana>> cestyId_;
    std::optional<TIdMapa<TEntita>> objektyId_;
    std::unique_ptr<TIndexMist> index_;
    std::optional<int> maxMista_, maxCesty_, maxObjektu_;

    std::vector<TUzel*> noveMisto_;  // not in Uzly yet
    std::unordered_set<const TUzel*> nova_;
    std::unordered_set<const TUzel*> prejmenovana_;  // in Uzly, to be placed again
    std::unordered_set<const TUzel*> odebranaMista_;
    std::vector<TUzel*> smazatMista_;
    std::unordered_set<const THrana*> odebraneCesty_;
    std::vector<THrana*> smazatCesty_;
    std::unordered_set<const TEntita*> odebraneObjekty_;
    std::vector<TEntita*> smazatObjekty_;
};
