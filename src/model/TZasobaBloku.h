#pragma once
// Memory of the small parts every path and place owns (marking and point
// lists, media lists, seams): a region reads hundreds of thousands of them at
// once. Blocks of one size come from large arrays and go back to a free list
// of the thread that frees them; the arrays are kept for later regions. Other
// sizes use the general heap.
#include <cstddef>

namespace zasoba {

inline constexpr std::size_t VelikostBloku = 32;

// Memory for an object of `bajty` bytes: a block when it fits, else the heap.
// The class-level operator new / delete of the small classes call these.
void* Vezmi(std::size_t bajty);
void Vrat(void* p, std::size_t bajty) noexcept;

}  // namespace zasoba
