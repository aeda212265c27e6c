#pragma once
// An ordered list that owns its elements: the points of a track, the tracks
// and routes of a file or of the map, the waypoints. Pointers to elements
// stay valid while the list grows; an element leaves the list only through
// Odeber (handed to the caller) or Smaz (deleted).
#include <algorithm>
#include <memory>
#include <vector>

template <class T>
class TGpsSeznam {
public:
    TGpsSeznam() = default;
    TGpsSeznam(const TGpsSeznam&) = delete;
    TGpsSeznam& operator=(const TGpsSeznam&) = delete;
    TGpsSeznam(TGpsSeznam&&) = default;
    TGpsSeznam& operator=(TGpsSeznam&&) = default;
    ~TGpsSeznam() = default;

    int Pocet() const { return int(prvky_.size()); }
    bool Prazdny() const { return prvky_.empty(); }
    // Null for an index outside 0..Pocet-1.
    T* Prvek(int i) const { return size_t(i) < prvky_.size() ? prvky_[size_t(i)].get() : nullptr; }
    // Null when the list is empty.
    T* Prvni() const { return prvky_.empty() ? nullptr : prvky_.front().get(); }
    T* Posledni() const { return prvky_.empty() ? nullptr : prvky_.back().get(); }
    // -1 when the list does not hold it.
    int Index(const T* prvek) const
    {
        for (size_t i = 0; i < prvky_.size(); ++i)
            if (prvky_[i].get() == prvek)
                return int(i);
        return -1;
    }

    T* Pridej(std::unique_ptr<T> prvek)
    {
        prvky_.push_back(std::move(prvek));
        return prvky_.back().get();
    }
    // Appends a new element with its defaults.
    T* PridejNovy() { return Pridej(std::make_unique<T>()); }
    void Rezervuj(int pocet) { prvky_.reserve(size_t(std::max(pocet, 0))); }

    // Hands the element back to the caller; null when the list does not hold it.
    std::unique_ptr<T> Odeber(const T* prvek)
    {
        const int i = Index(prvek);
        return i < 0 ? nullptr : OdeberNa(i);
    }
    std::unique_ptr<T> OdeberNa(int i)
    {
        if (size_t(i) >= prvky_.size())
            return nullptr;
        std::unique_ptr<T> p = std::move(prvky_[size_t(i)]);
        prvky_.erase(prvky_.begin() + i);
        return p;
    }
    // Deletes the element when the list holds it.
    void Smaz(const T* prvek) { Odeber(prvek); }
    // Deletes every element; the list stays usable and empty.
    void SmazVse() { prvky_.clear(); }
    // Deletes the elements for which `smazat(prvek)` is true, in one pass;
    // the others keep their order. Returns how many went.
    template <class P>
    int SmazPokud(P&& smazat)
    {
        return int(std::erase_if(prvky_, [&](const std::unique_ptr<T>& p) { return smazat(p.get()); }));
    }

    // Walks the elements as pointers: for (TPlt* b : stopa.Body).
    class Iterator {
    public:
        using Vnitrni = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit Iterator(Vnitrni it) : it_(it) {}
        T* operator*() const { return it_->get(); }
        Iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator==(const Iterator& o) const { return it_ == o.it_; }
        bool operator!=(const Iterator& o) const { return it_ != o.it_; }

    private:
        Vnitrni it_;
    };
    Iterator begin() const { return Iterator(prvky_.begin()); }
    Iterator end() const { return Iterator(prvky_.end()); }

private:
    std::vector<std::unique_ptr<T>> prvky_;
};
