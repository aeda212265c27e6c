/*
 * Counts the items of a list value by counting the separator bytes 3 before the first byte 0, 1 or
 * 2. Whole groups of eight bytes are tested with bit arithmetic and the rest singly; the count
 * starts at 1, so an empty value is one item.
 */
#include "model/Dekoder.h"

namespace kodovani {

TRozsahSeznamu PocetPrvku(std::string_view zbytek)
{
    constexpr std::uint64_t Nizke7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t Vysoky = 0x8080808080808080ULL;
    constexpr std::uint64_t Trojky = 0x0303030303030303ULL;
    constexpr std::uint64_t Petky = 0x7D7D7D7D7D7D7D7DULL;
    // Lanes holding only their high bit: the multiplication adds them up
    // (no popcount instruction on the base x86-64).
    const auto secti = [](std::uint64_t m) { return size_t(((m >> 7) * 0x0101010101010101ULL) >> 56); };
    const char* const zacatek = zbytek.data();
    const char* const konec = zacatek + zbytek.size();
    const char* q = zacatek;
    TRozsahSeznamu r;
    if constexpr (std::endian::native == std::endian::little) {
        while (konec - q >= 8) {
            std::uint64_t w;
            std::memcpy(&w, q, 8);
            const std::uint64_t konce = ~(((w & Nizke7) + Petky) | w) & Vysoky;  // bytes 0..2
            const std::uint64_t x = w ^ Trojky;
            std::uint64_t prvky = ~(((x & Nizke7) + Nizke7) | x) & Vysoky;  // bytes 3
            if (konce) {
                // Keeps only separators before the first end byte: the lowest set bit minus 1 is a
                // mask of all bits below it, which are earlier bytes in little-endian order.
                prvky &= (konce & (0 - konce)) - 1;
                r.Prvku += secti(prvky);
                r.Bajtu = size_t(q - zacatek) + size_t(std::countr_zero(konce) / 8);
                return r;
            }
            r.Prvku += secti(prvky);
            q += 8;
        }
    }
    for (; q < konec && (unsigned char)*q > 2; ++q)
        r.Prvku += *q == DalsiPrvek;
    r.Bajtu = size_t(q - zacatek);
    return r;
}

}  // namespace kodovani
