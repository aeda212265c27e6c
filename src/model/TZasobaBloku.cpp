#include "model/TZasobaBloku.h"

#include <mutex>
#include <new>

namespace zasoba {
namespace {

struct Volny {
    Volny* dalsi;
};

struct alignas(std::max_align_t) Pole {
    Pole* dalsi;
};

constexpr std::size_t BlokuVPoli = 2048;

// Every array, for the life of the program: a block may be freed by another
// thread than the one that took it, so no thread gives its arrays back.
std::mutex zamekPoli;
Pole* vsechnaPole = nullptr;

thread_local Volny* volne = nullptr;
thread_local std::byte* dalsi = nullptr;
thread_local std::size_t zbyva = 0;

void novePole()
{
    auto* p = static_cast<Pole*>(::operator new(sizeof(Pole) + BlokuVPoli * VelikostBloku));
    {
        std::lock_guard z(zamekPoli);
        p->dalsi = vsechnaPole;
        vsechnaPole = p;
    }
    dalsi = reinterpret_cast<std::byte*>(p + 1);
    zbyva = BlokuVPoli;
}

}  // namespace

void* Vezmi(std::size_t bajty)
{
    if (bajty > VelikostBloku)
        return ::operator new(bajty);
    if (Volny* v = volne) {
        volne = v->dalsi;
        return v;
    }
    if (zbyva == 0)
        novePole();
    void* b = dalsi;
    dalsi += VelikostBloku;
    --zbyva;
    return b;
}

void Vrat(void* p, std::size_t bajty) noexcept
{
    if (bajty > VelikostBloku)
        ::operator delete(p);
    else if (p)
        volne = ::new (p) Volny{volne};
}

}  // namespace zasoba
