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
#include "regions/IndexUkazatelu.h"

// Records by id. An id names the first record in the region's order that
// has it: a few ids held by more than one record ask the caller which. Ids
// of a region are mostly dense: a table indexed by id holds them, the ids
// far from the others a hash map.
template <class T>
class TIdyZaznamu {
public:
    explicit TIdyZaznamu(const std::vector<T*>& prvky)
    {
        // Each record is read once: the ids are what the table needs.
        std::vector<int> idy(prvky.size());
        std::int64_t nejmensi = INT32_MAX, nejvetsi = INT32_MIN;
        for (size_t i = 0; i < prvky.size(); ++i) {
            idy[i] = prvky[i]->ID;
            nejmensi = std::min<std::int64_t>(nejmensi, idy[i]);
            nejvetsi = std::max<std::int64_t>(nejvetsi, idy[i]);
        }
        const auto pocet = std::int64_t(prvky.size());
        if (pocet > 0 && nejvetsi - nejmensi < 4 * pocet + 1024) {
            zaklad_ = nejmensi;
            husta_.resize(size_t(nejvetsi - nejmensi + 1));
        }
        idZaznamu_.Vyprazdni(prvky.size());
        for (size_t i = 0; i < prvky.size(); ++i)
            pridej(prvky[i], idy[i]);
    }
    // `prvni`: of several records the one earlier in the region's order.
    template <class Prvni>
    T* Najdi(int id, Prvni&& prvni) const
    {
        const TPolozka* s = const_cast<TIdyZaznamu*>(this)->slot(id, false);
        if (!s || !s->zaznam)
            return nullptr;
        if (s->dalsich == 0)
            return s->zaznam;
        std::vector<T*> vsechny;
        const auto [od, po] = dalsi_.equal_range(id);
        for (auto i = od; i != po; ++i)
            vsechny.push_back(i->second);
        vsechny.push_back(s->zaznam);
        return prvni(vsechny);
    }
    void Pridej(T* p) { pridej(p, p->ID); }
    // Reads only the address: the record may be gone.
    void Odeber(const T* p)
    {
        int id;
        if (!idZaznamu_.Najdi(p, id))
            return;
        idZaznamu_.Odeber(p);
        TPolozka& s = *slot(id, true);
        if (s.zaznam == p) {
            if (s.dalsich == 0) {
                s.zaznam = nullptr;
            } else {
                const auto d = dalsi_.find(id);
                s.zaznam = d->second;
                dalsi_.erase(d);
                --s.dalsich;
            }
        } else {
            const auto [od, po] = dalsi_.equal_range(id);
            for (auto i = od; i != po; ++i)
                if (i->second == p) {
                    dalsi_.erase(i);
                    --s.dalsich;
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
            for (size_t i = husta_.size(); i-- > 0;)
                if (husta_[i].zaznam) {
                    m = int(zaklad_ + std::int64_t(i));
                    break;
                }
            for (const auto& [id, polozka] : ridka_)
                if (polozka.zaznam)
                    m = std::max(m, id);
            max_ = m;
        }
        return *max_;
    }

private:
    struct TPolozka {
        T* zaznam = nullptr;
        int dalsich = 0;  // further records with the id, in dalsi_
    };
    void pridej(T* p, int id)
    {
        if (!idZaznamu_.Vloz(p, id))
            return;
        TPolozka& s = *slot(id, true);
        if (!s.zaznam) {
            s.zaznam = p;
        } else {
            dalsi_.emplace(id, p);
            ++s.dalsich;
        }
        if (max_ && id > *max_)
            max_ = id;
    }
    // The entry of the id; null when there is none and `vytvorit` is off.
    TPolozka* slot(int id, bool vytvorit)
    {
        const std::int64_t i = std::int64_t(id) - zaklad_;
        const auto n = std::int64_t(husta_.size());
        if (i >= 0 && i < n)
            return &husta_[size_t(i)];
        if (const auto it = ridka_.find(id); it != ridka_.end())
            return &it->second;
        if (!vytvorit)
            return nullptr;
        // New ids mostly come just past the largest one; the table grows
        // over them and takes in the ids of the map that it reaches.
        if (n > 0 && i >= n && i < 2 * n + 1024) {
            husta_.resize(size_t(i) + 1);
            for (auto it = ridka_.begin(); it != ridka_.end();) {
                const std::int64_t k = std::int64_t(it->first) - zaklad_;
                if (k >= 0 && k <= i) {
                    husta_[size_t(k)] = it->second;
                    it = ridka_.erase(it);
                } else {
                    ++it;
                }
            }
            return &husta_[size_t(i)];
        }
        return &ridka_[id];
    }
    std::int64_t zaklad_ = 0;
    std::vector<TPolozka> husta_;
    std::unordered_map<int, TPolozka> ridka_;
    std::unordered_multimap<int, T*> dalsi_;
    TIndexUkazatelu idZaznamu_;  // the id each is filed under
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
