#pragma once
// Containers of paths. Neither owns its paths: only SmazVse and OdeberASmaz
// of TUkazateleNaHrany delete them.
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "model/OdeberZeSeznamu.h"
#include "model/TPametSeznamu.h"

class THrana;

// An ordered list of paths with one built-in cursor. A walk that runs past
// either end leaves the cursor off the list; every accessor returns null then.
class TUkazateleNaHrany {
public:
    TUkazateleNaHrany() : kurzor_(hrany_.end()) {}
    TUkazateleNaHrany(const TUkazateleNaHrany&) = delete;
    TUkazateleNaHrany& operator=(const TUkazateleNaHrany&) = delete;
    ~TUkazateleNaHrany() = default;

    THrana* Prvni();
    THrana* Posledni();  // an empty list leaves the cursor as it is
    THrana* Dalsi();
    THrana* Predchozi();
    THrana* Aktualni() const;

    int Pocet() const { return int(hrany_.size()); }
    // Grows with every change of the list (entries added, removed or
    // reordered), so a copy made from it can tell that it is stale.
    std::uint64_t Zmeny() const { return zmeny_; }
    // Appends; the cursor does not move.
    void Pridej(THrana* hrana);
    // Removes the last entry without deleting the path.
    void OdeberPosledni();
    // Removes every entry holding the path; the path is not deleted.
    void Odeber(const THrana* hrana);
    // Deletes every path, last first, and empties the list.
    void SmazVse();
    // Removes every entry holding the path and deletes the path once.
    void OdeberASmaz(THrana* hrana);
    // Removes, in one pass, every entry for which `vybrat` holds; nothing is
    // deleted (a batch of edits drops its removed records at once).
    template <class F>
    void OdeberPokud(F&& vybrat)
    {
        ++zmeny_;
        OdeberZeSeznamu(hrany_, kurzor_, [&vybrat](THrana* p) { return vybrat(static_cast<const THrana*>(p)); });
    }

    // Largest ID of the non-null paths other than `preskocit`, or -1. Walks
    // with the cursor, which ends off the list.
    int MaxId(const THrana* preskocit = nullptr);
    // First non-null path with that ID; does not move the cursor.
    THrana* NajdiPodleId(int id) const;
    // A new list with the same pointers; walks this list's cursor off the end.
    std::unique_ptr<TUkazateleNaHrany> Kopiruj();

    // Iteration without the cursor.
    auto begin() const { return hrany_.begin(); }
    auto end() const { return hrany_.end(); }

private:
    TPametSeznamu pamet_;  // before the list, which returns its entries to it
    using Seznam = std::pmr::list<THrana*>;
    Seznam hrany_{&pamet_};
    Seznam::iterator kurzor_;  // end(): off the list
    std::uint64_t zmeny_ = 0;
};

// An indexable, non-owning vector of paths: the paths of one place, the paths
// under the mouse pointer.
class TVektorHran {
public:
    // Null for an index outside 0..Pocet-1.
    THrana* Prvek(int index) const
    {
        return size_t(index) < hrany_.size() ? hrany_[size_t(index)] : nullptr;
    }
    int Pocet() const { return int(hrany_.size()); }
    void Pridej(THrana* hrana) { hrany_.push_back(hrana); }
    void Rezervuj(int pocet) { hrany_.reserve(size_t(pocet)); }
    void Vyprazdni() { hrany_.clear(); }
    bool Obsahuje(const THrana* hrana) const;
    // Removes every occurrence, keeping the order of the others.
    void Odeber(const THrana* hrana);

    auto begin() const { return hrany_.begin(); }
    auto end() const { return hrany_.end(); }

private:
    std::vector<THrana*> hrany_;
};
