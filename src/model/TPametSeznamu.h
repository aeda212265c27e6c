#pragma once
// Memory of the entries of one list of places or paths. A region's lists
// hold tens of thousands of entries of one small size; taking them from
// blocks of this list (with a free list for removed entries) spares the
// general heap one allocation per entry. Other sizes go to the heap. The
// blocks live as long as the list, whose entries never move to another list.
#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <new>

class TPametSeznamu : public std::pmr::memory_resource {
public:
    TPametSeznamu() = default;
    TPametSeznamu(const TPametSeznamu&) = delete;
    TPametSeznamu& operator=(const TPametSeznamu&) = delete;
    ~TPametSeznamu() override
    {
        while (bloky_) {
            Blok* dalsi = bloky_->dalsi;
            ::operator delete(bloky_);
            bloky_ = dalsi;
        }
    }

private:
    // A list entry of pointers: two links and the value.
    static constexpr std::size_t Velikost = 3 * sizeof(void*);
    static constexpr std::size_t Zarovnani = alignof(std::max_align_t);
    static constexpr std::size_t MaxVPoli = 4096;

    struct Volny {
        Volny* dalsi;
    };
    struct alignas(std::max_align_t) Blok {
        Blok* dalsi;
    };

    void* do_allocate(std::size_t bajty, std::size_t zarovnani) override
    {
        if (bajty > Velikost || zarovnani > alignof(void*))
            return ::operator new(bajty, std::align_val_t(zarovnani));
        if (volne_) {
            Volny* v = volne_;
            volne_ = v->dalsi;
            return v;
        }
        if (zbyva_ == 0)
            novyBlok();
        void* p = dalsi_;
        dalsi_ += Velikost;
        --zbyva_;
        return p;
    }

    void do_deallocate(void* p, std::size_t bajty, std::size_t zarovnani) override
    {
        if (bajty > Velikost || zarovnani > alignof(void*)) {
            ::operator delete(p, bajty, std::align_val_t(zarovnani));
            return;
        }
        volne_ = ::new (p) Volny{volne_};
    }

    bool do_is_equal(const std::pmr::memory_resource& jina) const noexcept override { return this == &jina; }

    // Blocks double from 32 entries up to MaxVPoli, so a short list stays small.
    void novyBlok()
    {
        const std::size_t pocet = bloky_ ? std::min(posledni_ * 2, MaxVPoli) : 32;
        auto* b = static_cast<Blok*>(::operator new(sizeof(Blok) + pocet * Velikost));
        b->dalsi = bloky_;
        bloky_ = b;
        posledni_ = pocet;
        dalsi_ = reinterpret_cast<std::byte*>(b + 1);
        zbyva_ = pocet;
    }

    Blok* bloky_ = nullptr;
    Volny* volne_ = nullptr;
    std::byte* dalsi_ = nullptr;
    std::size_t zbyva_ = 0;
    std::size_t posledni_ = 0;
};
