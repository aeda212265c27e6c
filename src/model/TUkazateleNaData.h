#pragma once
// A list of media items: a 0-based growable array of pointers with no cursor.
// It owns none of its items: destroying the list, Vyprazdni and every Odeber
// leave the items alive; only SmazVse deletes them. The region's list holds
// every item of the region; a place's list points at some of those items.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TData;

class TUkazateleNaData {
public:
    TUkazateleNaData() = default;
    // Copies share the items (the pointers are copied, never the items).
    TUkazateleNaData(const TUkazateleNaData&) = default;
    TUkazateleNaData& operator=(const TUkazateleNaData& z)
    {
        data_ = z.data_;
        ++zmeny_;
        return *this;
    }
    ~TUkazateleNaData() = default;

    int Pocet() const { return int(data_.size()); }
    // Grows with every change of the list (entries added, removed or
    // reordered), so a copy made from it can tell that it is stale.
    std::uint64_t Zmeny() const { return zmeny_; }
    // The item at index i; null when i is outside 0..Pocet-1.
    TData* Prvek(int i) const;

    // Items of kind 1 (summer photo). PocetFotek is the same count: winter
    // photos are not "photos" for the place's bubble, lists and exports.
    int PocetLetnichFotek() const;
    int PocetFotek() const { return PocetLetnichFotek(); }
    // Items of kind 4 (winter photo); counted and found by name only.
    int PocetZimnichFotek() const;
    // Items of kind 2 or 3 (plain or rich text).
    int PocetTextu() const;

    // The n-th (0-based) summer photo / text in list order; null when there
    // are not that many.
    TData* LetniFotka(int n) const;
    TData* Text(int n) const;

    // The first item named `nazev`, or a photo (kind 1 or 4) whose name
    // followed by ".jpg" is `nazev`. Case-sensitive; null when none.
    TData* NajdiPodleNazvu(std::string_view nazev) const;
    // The first item with that id; null when none.
    TData* NajdiPodleId(int id) const;

    void Pridej(TData* data);
    // Removes the first occurrence of the pointer; the item is not deleted.
    void Odeber(const TData* data);
    // Removes the n-th summer photo / text (not deleted); nothing when absent.
    void OdeberLetniFotku(int n);
    void OdeberText(int n);
    // Removes every pointer; deletes nothing.
    void Vyprazdni()
    {
        data_.clear();
        ++zmeny_;
    }
    // Deletes every item and empties the list.
    void SmazVse();

    // A new list with the same pointers in the same order.
    std::unique_ptr<TUkazateleNaData> Kopiruj() const;

    // Every item's file name followed by ";" ("" for an empty list).
    std::string SeznamNazvu() const;
    // Empties this list, then appends the item of `zdroj` found by name
    // (NajdiPodleNazvu) for every name in `text` that is followed by ";".
    // Names not found are skipped; a last name without ";" is ignored.
    void NactiZeSeznamuNazvu(std::string_view text, const TUkazateleNaData& zdroj);

    const std::vector<TData*>& Prvky() const { return data_; }

private:
    int indexDruhu(int n, bool (*druh)(int)) const;

    std::vector<TData*> data_;
    std::uint64_t zmeny_ = 0;
};
