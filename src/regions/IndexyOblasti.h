#pragma once
// The lookups that undo, redo and the replay of a journal need of a region
// (places and paths by id, places by position, the largest ids), kept by the
// region between those batches of edits. Each batch moves what it changes
// itself; the edits between batches reach them through the region's record
// of changes (ZmenyOblasti.h); a change that record cannot tell makes them
// anew.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "regions/IndexMist.h"

// Records by id. An id names the first record in the region's order that
// has it: a few ids held by more than one record ask the caller which.
template <class T>
class TIdyZaznamu {
public:
    template <class Rozsah>
    explicit TIdyZaznamu(const Rozsah& prvky)
    {
        podleId_.reserve(size_t(std::distance(prvky.begin(), prvky.end())));
        idZaznamu_.reserve(podleId_.bucket_count());
        for (T* p : prvky)
            if (p)
                Pridej(p);
    }
    // `prvni`: of several records the one earlier in the region's order.
    template <class Prvni>
    T* Najdi(int id, Prvni&& prvni) const
    {
        const auto it = podleId_.find(id);
        if (it == podleId_.end())
            return nullptr;
        if (it->second.dalsich == 0)
            return it->second.zaznam;
        std::vector<T*> vsechny;
        const auto [od, po] = dalsi_.equal_range(id);
        for (auto i = od; i != po; ++i)
            vsechny.push_back(i->second);
        vsechny.push_back(it->second.zaznam);
        return prvni(vsechny);
    }
    bool Obsahuje(const T* p) const { return idZaznamu_.count(p) > 0; }
    void Pridej(T* p)
    {
        if (!idZaznamu_.emplace(p, p->ID).second)
            return;
        const auto [it, novy] = podleId_.try_emplace(p->ID, TPolozka{p, 0});
        if (!novy) {
            dalsi_.emplace(p->ID, p);
            ++it->second.dalsich;
        }
        if (max_ && p->ID > *max_)
            max_ = p->ID;
    }
    // Reads only the address: the record may be gone.
    void Odeber(const T* p)
    {
        const auto kde = idZaznamu_.find(p);
        if (kde == idZaznamu_.end())
            return;
        const int id = kde->second;
        idZaznamu_.erase(kde);
        const auto it = podleId_.find(id);
        if (it->second.zaznam == p) {
            if (it->second.dalsich == 0) {
                podleId_.erase(it);
            } else {
                const auto d = dalsi_.find(id);
                it->second.zaznam = d->second;
                dalsi_.erase(d);
                --it->second.dalsich;
            }
        } else {
            const auto [od, po] = dalsi_.equal_range(id);
            for (auto i = od; i != po; ++i)
                if (i->second == p) {
                    dalsi_.erase(i);
                    --it->second.dalsich;
                    break;
                }
        }
        if (max_ && id >= *max_)
            max_.reset();
    }
    // The largest id, -1 without records.
    int MaxId() const
    {
        if (!max_) {
            int m = -1;
            for (const auto& [id, polozka] : podleId_)
                m = std::max(m, id);
            max_ = m;
        }
        return *max_;
    }

private:
    struct TPolozka {
        T* zaznam;
        int dalsich;  // further records with the id, in dalsi_
    };
    std::unordered_map<int, TPolozka> podleId_;
    std::unordered_multimap<int, T*> dalsi_;
    std::unordered_map<const T*, int> idZaznamu_;  // the id each is filed under
    mutable std::optional<int> max_;
};

class TUzel;
class THrana;

struct TIndexyOblasti {
    TIndexyOblasti(const std::vector<TUzel*>& mista, const std::vector<THrana*>& cesty, std::uint64_t revize)
        : Revize(revize), Mista(mista), Cesty(cesty), Poloha(mista)
    {
    }
    std::uint64_t Revize;  // of the region they describe
    TIdyZaznamu<TUzel> Mista;
    TIdyZaznamu<THrana> Cesty;
    TIndexMist Poloha;
};
