#pragma once
// A number for each of a set of addresses, for the copies of a region's
// contents that find records by their address (the search's graph, the
// lookups of undo and redo).
#include <cstddef>
#include <cstdint>
#include <vector>

// A number for each of a set of addresses: an open-addressing table with
// linear probing, which grows to stay at most half full.
class TIndexUkazatelu {
public:
    // Empties the table, with room for `pocet` addresses.
    void Vyprazdni(size_t pocet)
    {
        size_t velikost = 16;
        while (velikost < pocet * 2)
            velikost *= 2;
        bity_ = 0;
        while ((size_t(1) << bity_) < velikost)
            ++bity_;
        sloty_.assign(velikost, Slot{});
        pocet_ = 0;
    }
    size_t Pocet() const { return pocet_; }
    // False, with nothing changed, when the address is there already.
    bool Vloz(const void* klic, int hodnota)
    {
        if (sloty_.empty() || (pocet_ + 1) * 2 > sloty_.size())
            zvetsi();
        size_t j = hash(klic);
        while (sloty_[j].klic) {
            if (sloty_[j].klic == klic)
                return false;
            j = (j + 1) & (sloty_.size() - 1);
        }
        sloty_[j] = {klic, hodnota};
        ++pocet_;
        return true;
    }
    // -1: not there.
    int Najdi(const void* klic) const
    {
        if (sloty_.empty())
            return -1;
        size_t j = hash(klic);
        while (sloty_[j].klic) {
            if (sloty_[j].klic == klic)
                return sloty_[j].hodnota;
            j = (j + 1) & (sloty_.size() - 1);
        }
        return -1;
    }
    // Whether the address is there, with its number.
    bool Najdi(const void* klic, int& hodnota) const
    {
        if (sloty_.empty())
            return false;
        size_t j = hash(klic);
        while (sloty_[j].klic) {
            if (sloty_[j].klic == klic) {
                hodnota = sloty_[j].hodnota;
                return true;
            }
            j = (j + 1) & (sloty_.size() - 1);
        }
        return false;
    }
    void Odeber(const void* klic)
    {
        if (sloty_.empty())
            return;
        const size_t maska = sloty_.size() - 1;
        size_t i = hash(klic);
        while (sloty_[i].klic != klic) {
            if (!sloty_[i].klic)
                return;
            i = (i + 1) & maska;
        }
        --pocet_;
        // The entries after the hole that their probe would no longer reach
        // move back into it.
        for (size_t k = (i + 1) & maska; sloty_[k].klic; k = (k + 1) & maska) {
            const size_t h = hash(sloty_[k].klic);
            const bool zustava = i < k ? i < h && h <= k : i < h || h <= k;
            if (!zustava) {
                sloty_[i] = sloty_[k];
                i = k;
            }
        }
        sloty_[i] = Slot{};
    }

private:
    struct Slot {
        const void* klic = nullptr;
        int hodnota = -1;
    };
    size_t hash(const void* klic) const
    {
        const auto a = std::uint64_t(reinterpret_cast<std::uintptr_t>(klic));
        return size_t((a * 0x9E3779B97F4A7C15ull) >> (64 - bity_));
    }
    void zvetsi()
    {
        std::vector<Slot> stare = std::move(sloty_);
        Vyprazdni(std::max<size_t>(pocet_ * 2, 8));
        for (const Slot& s : stare)
            if (s.klic)
                Vloz(s.klic, s.hodnota);
    }
    std::vector<Slot> sloty_;
    size_t pocet_ = 0;
    int bity_ = 4;
};
