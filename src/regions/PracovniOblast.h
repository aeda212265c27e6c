#pragma once
// A batch of edits on a region: undo or redo of one step, the replay of a
// journal. Places and paths are looked up by id and by position in the
// tables the region keeps between batches (IndexyOblasti.h), which the
// batch moves as it goes; objects in a table built on first use. Removals
// and the places' name order are settled once, when the batch ends (the
// lists walk every entry for each of those). Until then removed records are
// unlinked and out of every lookup, but still alive, so no pointer taken
// during the batch dangles. What the batch changes it tells the region's
// record of changes, unless it was told only that something changed
// (Zmena).
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/TabulkaId.h"
#include "regions/IndexyOblasti.h"
#include "regions/ZmenyOblasti.h"

// The records of one kind that a batch looks up, adds and removes. `vse`
// hands every record of the kind in the region to the function it is given.
template <class T>
class TDruhZaznamu {
public:
    template <class Vse>
    T* Najdi(int id, Vse&& vse)
    {
        if (!id_) {
            std::vector<T*> prvky;
            vse([&](T* p) {
                if (p && !odebrane_.count(p))
                    prvky.push_back(p);
            });
            id_.emplace(prvky);
        }
        return id_->Najdi(id);
    }
    // One past the largest id; past the largest int, the smallest free one.
    template <class Vse>
    int NoveId(Vse&& vse)
    {
        if (!max_) {
            int m = -1;
            vse([&m](T* p) {
                if (p)
                    m = std::max(m, p->ID);
            });
            max_ = m;
        }
        return ::NoveId(*max_, 0, [&vse](auto&& id) {
            vse([&id](T* p) {
                if (p)
                    id(p->ID);
            });
        });
    }
    void Pridano(T* p)
    {
        if (id_)
            id_->Pridej(p);
        if (max_)
            max_ = std::max(*max_, p->ID);
    }
    // Out of every lookup now; deleted when the batch ends.
    void Odebrano(T* p)
    {
        if (id_)
            id_->Odeber(p);
        if (odebrane_.insert(p).second)
            smazat_.push_back(p);
    }
    bool Odebrany(const T* p) const { return odebrane_.count(p) > 0; }
    // Takes the removed records out of the list and deletes them.
    template <class Seznam>
    void Dokonci(Seznam& seznam)
    {
        // The walk asks for every entry of the list: a few removed records
        // are compared directly, faster than hashed.
        if (!smazat_.empty() && smazat_.size() <= 8)
            seznam.OdeberPokud(
                [this](const T* p) { return std::find(smazat_.begin(), smazat_.end(), p) != smazat_.end(); });
        else if (!odebrane_.empty())
            seznam.OdeberPokud([this](const T* p) { return odebrane_.count(p) > 0; });
        for (T* p : smazat_)
            delete p;
        smazat_.clear();
    }

private:
    // Records by id: a table built once from a list, with the batch's own
    // additions and removals over it. An id names the first record that has it.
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
    std::optional<TIdMapa> id_;
    std::optional<int> max_;
    std::unordered_set<const T*> odebrane_;
    std::vector<T*> smazat_;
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
    // The place a record's position names: the one standing at it, whatever
    // its kind (a path's end at a tourist stamp), else the nearest as above.
    TUzel* MistoNaPoloze(double x, double y, double maxKm = -1);
    // The id for a re-created record whose own id is taken (TabulkaId.h).
    int NoveIdMista();
    int NoveIdCesty();
    int NoveIdObjektu();

    // Whether the place or path is on the route (the same object or id).
    static bool NaTrase(const TTrasa* trasa, const TUzel* misto);
    static bool NaTrase(const TTrasa* trasa, const THrana* cesta);

    // The new place goes into the name order when the batch ends.
    TUzel* PridejMisto(std::unique_ptr<TUzel> misto);
    // After a change of the place's position (from the old one) or name.
    void Presunuto(TUzel* misto, double staraX, double staraY);
    void Prejmenovano(TUzel* misto);
    // After any other change of the place's fields.
    void ZmenenoMisto(TUzel* misto);
    // Removes the place and, first, the paths still ending at it; their
    // records are appended to `zaznamyCest` when given.
    void OdeberMisto(TUzel* misto, std::vector<std::string>* zaznamyCest = nullptr);

    // The path is linked to its end places already.
    THrana* PridejCestu(std::unique_ptr<THrana> cesta);
    void OdeberCestu(THrana* cesta);
    // Before and after a change of the path's fields or ends.
    void ZmenenaCesta(THrana* cesta);

    // TOblast::VyjmiData, which also reaches the places not in Uzly yet.
    void VyjmiData(TData* data);

    TEntita* PridejObjekt(std::unique_ptr<TEntita> objekt);
    void OdeberObjekt(TEntita* objekt);
    // After a change of the object's fields or points.
    void ZmenenObjekt(TEntita* objekt);

    // Marks a change that no list shows and that is not said otherwise
    // (fields of a record, media, links): the region's copies of its
    // contents are made anew after it.
    void Zmena();
    bool Zmeneno() const { return zmeneno_; }

    // Settles the lists and, when anything changed, calls ZmenaGrafu.
    void Dokonci();

private:
    // Every place of the batch (those of Uzly and the new ones; the removed
    // ones too), every object.
    template <class F>
    void kazdeMisto(F&& f);
    template <class F>
    void kazdyObjekt(F&& f);
    // Of several places or paths, the first in the batch's order: the
    // region's list, then the places new in the batch.
    TUzel* prvniMisto(const std::vector<TUzel*>& mista);
    THrana* prvniCesta(const std::vector<THrana*>& cesty);


    TOblast& oblast_;
    bool zmeneno_ = false;
    bool dokonceno_ = false;
    bool neznama_ = false;

    TIndexyOblasti* indexy_;  // brought up to date before the batch's change opens
    std::optional<TZmenaOblasti> zmena_;
    // The largest ids of the records the batch removed: a new id stays
    // above them, as it would with the records still there.
    int maxOdebranychMist_ = -1, maxOdebranychCest_ = -1;
    // Removals only: places and paths are found in indexy_.
    TDruhZaznamu<TUzel> mista_;
    TDruhZaznamu<THrana> cesty_;
    TDruhZaznamu<TEntita> objekty_;
    std::vector<TUzel*> noveMisto_;  // not in Uzly yet, or renamed: to be placed in the name order
    std::unordered_set<const TUzel*> nova_;
    std::unordered_set<const TUzel*> prejmenovana_;  // in Uzly, to be placed again
};
