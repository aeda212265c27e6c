#pragma once
// Lists of places. Neither owns its places: only SmazVse and OdeberASmaz of
// TUkazateleNaUzly delete them.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/OdeberZeSeznamu.h"
#include "model/TPametSeznamu.h"

class TUzel;
class QLocale;

// Name order of places: the locale-aware, case-sensitive collation of the
// user's locale. Tests and the language switch may pin another locale.
void NastavLokaliNazvu(const QLocale& lokale);
// The locale of that order.
QLocale LokaleNazvu();
// < 0, 0, > 0 as a sorts before, with or after b.
int PorovnejNazvy(const std::string& a, const std::string& b);

// An ordered list of places with one built-in cursor. A walk that runs past
// either end leaves the cursor off the list; every accessor returns null then.
// Lookups that walk (MaxId, the nearest searches, Kopiruj, the insertions)
// end any walk in progress.
class TUkazateleNaUzly {
public:
    TUkazateleNaUzly() : kurzor_(uzly_.end()) {}
    TUkazateleNaUzly(const TUkazateleNaUzly&) = delete;
    TUkazateleNaUzly& operator=(const TUkazateleNaUzly&) = delete;
    ~TUkazateleNaUzly() = default;

    TUzel* Prvni();
    TUzel* Posledni();  // an empty list leaves the cursor as it is
    TUzel* Dalsi();
    TUzel* Predchozi();
    TUzel* Aktualni() const;

    int Pocet() const { return int(uzly_.size()); }
    // Grows with every change of the list (entries added, removed or
    // reordered), so a copy made from it can tell that it is stale.
    std::uint64_t Zmeny() const { return zmeny_; }
    void Pridej(TUzel* uzel);
    // Removes the last entry (nothing on an empty list); the place stays.
    void OdeberPosledni();
    // Removes every entry holding the place; the place stays.
    void Odeber(const TUzel* uzel);
    // Removes every entry holding the place, deletes it and nulls the pointer.
    void OdeberASmaz(TUzel*& uzel);
    // Removes, in one pass, every entry for which `vybrat` holds; nothing is
    // deleted (a batch of edits drops its removed records at once).
    template <class F>
    void OdeberPokud(F&& vybrat)
    {
        ++zmeny_;
        OdeberZeSeznamu(uzly_, kurzor_, [&vybrat](TUzel* p) { return vybrat(static_cast<const TUzel*>(p)); });
        pozicePlati_ = false;
        std::erase_if(pripojene_, [&vybrat](const TUzel* p) { return vybrat(p); });
    }
    // Deletes every place, last first, and empties the list.
    void SmazVse();
    std::unique_ptr<TUkazateleNaUzly> Kopiruj();

    // First place with that ID in list order; does not move the cursor.
    TUzel* NajdiPodleId(int id) const;
    // Largest ID, never below -1.
    int MaxId();
    // Nearest place (latitude differences weighted 1.5), tourist stamps
    // skipped; ties keep the earlier place; null when none.
    TUzel* NajdiNejblizsi(double x, double y);
    // Nearest place other than the two to skip with at least one path that
    // the route search may take in some direction. `pouzeZnacene` is the
    // route-search setting, which passability does not use.
    TUzel* NajdiNejblizsiPruchozi(double x, double y, const TUzel* preskocit1, const TUzel* preskocit2,
                                  std::span<const bool> typy, std::span<const bool> znaceni,
                                  bool pouzeZnacene, bool zakaz);

    // Insert keeping ascending display-name order (equal names: before the
    // last equal entry reached from the end) / ascending X or Y (equal keys
    // keep arrival order). The cursor ends off the list. While the list is
    // in name order (it was filled by the name insertions; entries appended
    // by Pridej and not taken out again end that) the place is found by a
    // binary search, which gives the position the walk from the end gives.
    // Whoever renames a place of the list takes it out and inserts it again.
    void VlozPodleNazvu(TUzel* uzel);
    // Inserts a batch (a region being read) into the name order: one sort of
    // the batch, then one merge. Places whose names are equal keep the order
    // in which they came, after equal places already in the list, so a
    // region read and saved again keeps its order. The cursor ends off the list.
    void VlozVsePodleNazvu(std::vector<TUzel*> nove);
    // After an edit of a place of the list, whose name may have changed: it
    // stays where it is when its name still falls between its neighbours'
    // (the list does not change, so what follows the list's order can follow
    // the edit); otherwise it is taken out and inserted again by
    // VlozPodleNazvu. True when it moved.
    bool ZaradPodleNazvu(TUzel* uzel);
    void VlozPodleSouradnice(TUzel* uzel, bool podleSirky);

    auto begin() const { return uzly_.begin(); }
    auto end() const { return uzly_.end(); }

private:
    TPametSeznamu pamet_;  // before the list, which returns its entries to it
    using Seznam = std::pmr::list<TUzel*>;
    Seznam uzly_{&pamet_};
    Seznam::iterator kurzor_;  // end(): off the list
    std::uint64_t zmeny_ = 0;
    // Whether the list is in name order, but for the few entries appended
    // by Pridej since (taken out again, they leave the order whole).
    bool vPoradi_ = true;
    std::vector<const TUzel*> pripojene_;
    // The entries' positions for the binary search: made when first needed
    // after a change that does not keep them.
    std::vector<Seznam::iterator> pozice_;
    bool pozicePlati_ = false;
    bool jeVPoradi() const { return vPoradi_ && pripojene_.empty(); }
    void zapomenPripojene(const TUzel* uzel);
    void vlozHledanim(TUzel* uzel);
};

// A growable, non-owning array of places.
class TVektorUzlu {
public:
    // Null for an index outside 0..Pocet-1.
    TUzel* Prvek(int i) const { return size_t(i) < uzly_.size() ? uzly_[size_t(i)] : nullptr; }
    int Pocet() const { return int(uzly_.size()); }
    void Pridej(TUzel* uzel) { uzly_.push_back(uzel); }
    void Vyprazdni() { uzly_.clear(); }

    auto begin() const { return uzly_.begin(); }
    auto end() const { return uzly_.end(); }

private:
    std::vector<TUzel*> uzly_;
};
