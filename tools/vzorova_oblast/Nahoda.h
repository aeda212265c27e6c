#pragma once
// A random source whose every value is fixed by the seed on every platform:
// std::mt19937 is specified to the bit, but the std:: distributions are not,
// so the few distributions the generator needs are written here.
#include <cstdint>
#include <random>
#include <vector>

class TNahoda {
public:
    explicit TNahoda(std::uint32_t semeno) : g_(semeno) {}

    std::uint32_t Slovo() { return std::uint32_t(g_()); }
    // [0, 1) with 53 random bits.
    double Realne()
    {
        const std::uint64_t a = Slovo() >> 5, b = Slovo() >> 6;
        return double(a * 67108864u + b) * (1.0 / 9007199254740992.0);
    }
    double Realne(double od, double po) { return od + (po - od) * Realne(); }
    // [0, n) for n > 0, without the bias of a plain modulo.
    int Cele(int n)
    {
        const std::uint32_t un = std::uint32_t(n);
        const std::uint32_t mez = std::uint32_t(-un) % un;  // 2^32 mod n
        std::uint32_t x;
        do {
            x = Slovo();
        } while (x < mez);
        return int(x % un);
    }
    // [od, po] inclusive.
    int Cele(int od, int po) { return od + Cele(po - od + 1); }
    bool Pravdepodobnost(double p) { return Realne() < p; }
    // An index drawn with the given weights (not all zero).
    int Vazene(const std::vector<double>& vahy)
    {
        double suma = 0;
        for (double v : vahy)
            suma += v;
        double r = Realne() * suma;
        for (size_t i = 0; i < vahy.size(); ++i) {
            if (r < vahy[i])
                return int(i);
            r -= vahy[i];
        }
        return int(vahy.size()) - 1;
    }
    template <class T>
    const T& Vyber(const std::vector<T>& v) { return v[size_t(Cele(int(v.size())))]; }
    template <class T>
    void Zamichej(std::vector<T>& v)
    {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[size_t(Cele(int(i)))]);
    }

private:
    std::mt19937 g_;
};

// A 64-bit mix of a few integers (splitmix64): values that a position alone
// decides, such as the hills of the terrain, which neighbouring regions must
// see alike whatever order they are generated in.
inline std::uint64_t Promichej(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
inline double HashRealne(std::uint64_t h) { return double(h >> 11) * (1.0 / 9007199254740992.0); }
