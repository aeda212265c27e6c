#pragma once
// Items of a list found by id, built once for a whole read: each id names
// the first item that has it in list order, as a walk from the start would
// find it. Ids of a region are mostly dense, so a table indexed by id serves
// them; scattered ids fall back to a hash map.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <vector>

template <class T>
class TTabulkaId {
public:
    template <class Rozsah>
    explicit TTabulkaId(const Rozsah& rozsah)
    {
        std::vector<int> id;
        if constexpr (requires { rozsah.Pocet(); }) {
            prvky_.reserve(size_t(rozsah.Pocet()));
            id.reserve(size_t(rozsah.Pocet()));
        } else if constexpr (requires { rozsah.size(); }) {
            prvky_.reserve(rozsah.size());
            id.reserve(rozsah.size());
        }
        for (T* p : rozsah)
            prvky_.push_back(p);
        // Each item's id is read once, fetched ahead: the items lie scattered
        // in memory and the misses, not the work, are the cost.
        constexpr size_t Predem = 16;
        for (size_t i = 0; i < prvky_.size(); ++i) {
            if (i + Predem < prvky_.size())
                __builtin_prefetch(&prvky_[i + Predem]->ID);
            id.push_back(prvky_[i]->ID);
        }
        std::int64_t nejmensi = INT32_MAX, nejvetsi = INT32_MIN;
        for (const int i : id) {
            nejmensi = std::min<std::int64_t>(nejmensi, i);
            nejvetsi = std::max<std::int64_t>(nejvetsi, i);
        }
        const auto pocet = std::int64_t(id.size());
        husta_ = pocet > 0 && nejvetsi - nejmensi < 4 * pocet + 1024;
        if (husta_) {
            zaklad_ = nejmensi;
            tabulka_.assign(size_t(nejvetsi - nejmensi + 1), -1);
            for (size_t i = 0; i < id.size(); ++i) {
                int& v = tabulka_[size_t(id[i] - zaklad_)];
                if (v < 0)
                    v = int(i);
            }
        } else {
            mapa_.reserve(id.size());
            for (size_t i = 0; i < id.size(); ++i)
                mapa_.emplace(id[i], int(i));
        }
    }

    // The item's position in the list; -1 when no item has the id.
    int Poradi(std::int64_t id) const
    {
        if (husta_) {
            const std::int64_t i = id - zaklad_;
            return i >= 0 && i < std::int64_t(tabulka_.size()) ? tabulka_[size_t(i)] : -1;
        }
        if (id < INT_MIN || id > INT_MAX)
            return -1;
        const auto it = mapa_.find(int(id));
        return it == mapa_.end() ? -1 : it->second;
    }
    T* Najdi(std::int64_t id) const
    {
        const int i = Poradi(id);
        return i < 0 ? nullptr : prvky_[size_t(i)];
    }
    // The items in list order.
    const std::vector<T*>& Prvky() const { return prvky_; }

private:
    std::vector<T*> prvky_;
    bool husta_ = false;
    std::int64_t zaklad_ = 0;
    std::vector<int> tabulka_;
    std::unordered_map<int, int> mapa_;
};

// The id for a new record: one past the largest id `nejvetsi`, and at least
// `od`; when the largest is the largest int, the smallest id from `od` up
// that no record has. `kazdeId` hands every record's id to the function it
// is given (only in that case).
template <class KazdeId>
int NoveId(int nejvetsi, int od, KazdeId&& kazdeId)
{
    if (nejvetsi < INT_MAX)
        return std::max(nejvetsi + 1, od);
    // Of n records one of the ids od..od+n is free.
    std::vector<int> id;
    kazdeId([&id](int i) { id.push_back(i); });
    std::vector<bool> obsazeno(id.size() + 1, false);
    for (const int i : id)
        if (i >= od && std::int64_t(i) - od < std::int64_t(obsazeno.size()))
            obsazeno[size_t(i - od)] = true;
    return od + int(std::find(obsazeno.begin(), obsazeno.end(), false) - obsazeno.begin());
}

// Ids for records made one after another: counting on from the largest id
// (at least `od`), and once that passes the largest int, the smallest free
// id from `od` each time. `kazdeId` (as for NoveId) must see the records
// given an id so far.
class TDalsiId {
public:
    TDalsiId(int nejvetsi, int od) : dalsi_(std::max<std::int64_t>(std::int64_t(nejvetsi) + 1, od)), od_(od) {}
    template <class KazdeId>
    int Dej(KazdeId&& kazdeId)
    {
        zPocitadla_ = dalsi_ <= INT_MAX;
        if (zPocitadla_)
            return int(dalsi_++);
        return NoveId(INT_MAX, od_, kazdeId);
    }
    // The last id given was not used after all.
    void Vrat()
    {
        if (zPocitadla_)
            --dalsi_;
    }

private:
    std::int64_t dalsi_;
    int od_;
    bool zPocitadla_ = true;
};
