#pragma once
// The one decoder of the tagged framing of the program's own files (region
// files, single-route files, saved routes, the diary and the service log):
// tag byte, value bytes, end byte (kodovani::DalsiPolozka and the others in
// Kodovani.h). It hands every value, as UTF-8, to a receiver.
//
// Three framings:
//   Sekce    a section byte, records, 0 ends the section; 3 separates the
//            items of a list value (region and single-route files);
//   Trasy    records ended by 1; 3 separates the items of the chain, 0 is a
//            value byte (route records);
//   Zaznamy  records ended by 1; 0 and 3 are value bytes (diary, service log).
// In every framing the byte after a tag-starting point (the start of a
// record, an end byte 2) is the tag, whatever its value.
//
// A receiver derives from TPrijemcePolozek and hides what it needs:
//   TSekce Sekce(int cislo, std::string_view zbytek)  a section byte; zbytek
//          holds the bytes after it. Cist, Preskocit (its records are read
//          over and not handed on), or Konec (stop before the section).
//   void NovyZaznam(int sekce)                         a record begins
//   void ZacatekPolozky(int sekce, int tag, std::string_view zbytek)
//          a field begins; zbytek holds its value and everything after it
//          (PocetPrvku tells how many list items it holds)
//   void Polozka(int sekce, int tag, std::string_view hodnota)
//          a value, or one item of a list value; valid during the call only
//   bool KonecZaznamu(int sekce)                       the record is complete;
//          false stops the decoding after it
//   void NedokoncenyZaznam(int sekce)                  the bytes ended inside
//          the record, which is to be dropped
// Outside the sectioned framing `sekce` is -1. Exceptions of the receiver
// (the conversion error) pass through.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/Kodovani.h"
#include "platform/Cp1250.h"
#include "platform/Progress.h"

namespace kodovani {

enum class TRamec { Sekce, Trasy, Zaznamy };
enum class TSekce { Cist, Preskocit, Konec };

struct TMoznostiDekodovani {
    TRamec Ramec = TRamec::Sekce;
    // Values that an old writer damaged: a value holding "18.$92822" becomes
    // "30" followed by what comes after that text.
    bool Oprava = false;
    // Told the number of bytes read every KrokPostupu bytes.
    bl::ProgressStep* Postup = nullptr;
    size_t KrokPostupu = 10000;
};

// Where the bytes ended, when they ended before the framing says they may.
enum class TNedokonceno {
    Ne,
    Zaznam,  // inside a record
    Sekce,   // after a record of a section that was never closed (byte 0)
};

struct TVysledekDekodovani {
    size_t Pozice = 0;        // bytes taken; after a stop, the first byte not taken
    bool Zastaveno = false;   // the receiver stopped the decoding
    TNedokonceno Nedokonceno = TNedokonceno::Ne;
    int Sekce = -1;           // the section the bytes ended in
};

class TPrijemcePolozek {
public:
    TSekce Sekce(int /*cislo*/, std::string_view /*zbytek*/) { return TSekce::Cist; }
    void NovyZaznam(int /*sekce*/) {}
    void ZacatekPolozky(int /*sekce*/, int /*tag*/, std::string_view /*zbytek*/) {}
    void Polozka(int /*sekce*/, int /*tag*/, std::string_view /*hodnota*/) {}
    bool KonecZaznamu(int /*sekce*/) { return true; }
    void NedokoncenyZaznam(int /*sekce*/) {}
};

// The items and the value bytes of the list value at the start of `zbytek`
// (sectioned framing): up to its end byte 0, 1 or 2, or to the end.
struct TRozsahSeznamu {
    size_t Prvku = 1;
    size_t Bajtu = 0;  // item separators included
};
TRozsahSeznamu PocetPrvku(std::string_view zbytek);

// The text that an old writer left in place of a value.
inline constexpr std::string_view PoskozenaHodnota = "18.$92822";

namespace detail {

// A run of value bytes up to the next byte 0..3, or the end.
struct TUsek {
    size_t delka = 0;
    bool vysoke = false;  // holds bytes above 127
    bool dolar = false;   // holds '$'
};

// Eight bytes at a time; each test works within its own byte, so no carry
// crosses into the neighbour.
inline TUsek usekDoRidicihoBajtu(const char* zacatek, const char* konec)
{
    constexpr std::uint64_t Nizke7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t Vysoky = 0x8080808080808080ULL;
    constexpr std::uint64_t Dolary = 0x2424242424242424ULL;
    constexpr std::uint64_t Ctyrky = 0x7C7C7C7C7C7C7C7CULL;
    // The high bit of each byte that is 0..3, or zero in x.
    const auto maloHodnot = [](std::uint64_t x) { return ~(((x & Nizke7) + Ctyrky) | x) & Vysoky; };
    const auto nulove = [](std::uint64_t x) { return ~(((x & Nizke7) + Nizke7) | x) & Vysoky; };
    TUsek u;
    const char* q = zacatek;
    std::uint64_t nad = 0, dolary = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (konec - q >= 8) {
            std::uint64_t w;
            std::memcpy(&w, q, 8);
            const std::uint64_t konce = maloHodnot(w);
            std::uint64_t platne = ~std::uint64_t(0);
            if (konce)
                platne = (konce & (0 - konce)) - 1;  // the bytes before the first end
            nad |= w & platne & Vysoky;
            dolary |= nulove(w ^ Dolary) & platne;
            if (konce) {
                q += std::countr_zero(konce) / 8;
                u.delka = size_t(q - zacatek);
                u.vysoke = nad != 0;
                u.dolar = dolary != 0;
                return u;
            }
            q += 8;
        }
    }
    unsigned char bajty = 0;
    bool dolar = false;
    while (q < konec && (unsigned char)*q > 3) {
        bajty |= (unsigned char)*q;
        dolar |= *q == '$';
        ++q;
    }
    u.delka = size_t(q - zacatek);
    u.vysoke = nad != 0 || (bajty & 0x80) != 0;
    u.dolar = dolary != 0 || dolar;
    return u;
}

template <TRamec R>
constexpr bool jeKoncovy(unsigned char b)
{
    if constexpr (R == TRamec::Sekce)
        return b <= 3;
    else if constexpr (R == TRamec::Trasy)
        return b >= 1 && b <= 3;
    else
        return b == 1 || b == 2;
}

// A value: the bytes up to its end byte, which the framing decides.
template <TRamec R>
TUsek hodnota(const char* zacatek, const char* konec)
{
    TUsek u;
    const char* q = zacatek;
    for (;;) {
        const TUsek cast = usekDoRidicihoBajtu(q, konec);
        u.vysoke |= cast.vysoke;
        u.dolar |= cast.dolar;
        q += cast.delka;
        if (q == konec || jeKoncovy<R>((unsigned char)*q))
            break;
        ++q;  // a low byte that belongs to the value in this framing
    }
    u.delka = size_t(q - zacatek);
    return u;
}

// "30" and what follows the last damaged text; the damaged text cannot
// overlap itself or the "30" before it, so the last one decides.
inline void opravHodnotu(std::string& h)
{
    const size_t p = h.rfind(PoskozenaHodnota);
    if (p != std::string::npos)
        h = "30" + h.substr(p + PoskozenaHodnota.size());
}

template <TRamec R, class P>
TVysledekDekodovani dekoduj(std::string_view bajty, P& prijemce, const TMoznostiDekodovani& m)
{
    constexpr bool sekcemi = R == TRamec::Sekce;
    const char* const zacatek = bajty.data();
    const char* const konec = zacatek + bajty.size();
    const char* q = zacatek;
    const auto zbytek = [&q, konec]() { return std::string_view(q, size_t(konec - q)); };
    TVysledekDekodovani v;
    int sekce = -1;
    bool preskocit = false;
    bool otevreny = false;  // a record has begun and not ended
    bool cekaSekce = sekcemi;
    std::string prevod;
    size_t dalsiPostup = m.KrokPostupu;

    while (q < konec) {
        if (cekaSekce) {
            const int cislo = (unsigned char)*q;
            const TSekce s = prijemce.Sekce(cislo, std::string_view(q + 1, size_t(konec - q - 1)));
            if (s == TSekce::Konec) {
                v.Zastaveno = true;
                break;
            }
            ++q;
            sekce = cislo;
            preskocit = s == TSekce::Preskocit;
            cekaSekce = false;
            continue;
        }
        // Tag state.
        const int tag = (unsigned char)*q++;
        if (!preskocit) {
            if (!otevreny)
                prijemce.NovyZaznam(sekce);
            prijemce.ZacatekPolozky(sekce, tag, zbytek());
        }
        otevreny = true;
        // Values of the field: one, or the items of a list.
        bool dal = true;
        bool vHodnote = false;
        for (;;) {
            const TUsek u = hodnota<R>(q, konec);
            const char* const h = q;
            q += u.delka;
            if (q == konec) {
                vHodnote = true;  // the bytes end inside the value
                break;
            }
            const unsigned char b = (unsigned char)*q++;
            if (!preskocit) {
                std::string_view text(h, u.delka);
                if (u.vysoke || (m.Oprava && u.dolar)) {
                    prevod = u.vysoke ? bl::cp1250::toUtf8(text) : std::string(text);
                    if (m.Oprava && u.dolar)
                        opravHodnotu(prevod);
                    text = prevod;
                }
                prijemce.Polozka(sekce, tag, text);
            }
            if (b == 3)
                continue;  // the next item of the same field
            if (b == 1 || b == 0) {
                otevreny = false;
                if (!preskocit)
                    dal = prijemce.KonecZaznamu(sekce);
                cekaSekce = sekcemi && b == 0;
            }
            break;
        }
        if (vHodnote)
            break;
        if (m.Postup && size_t(q - zacatek) >= dalsiPostup) {
            m.Postup->setDone(int(std::min<size_t>(size_t(q - zacatek), INT32_MAX)));
            dalsiPostup = size_t(q - zacatek) + m.KrokPostupu;
        }
        if (!dal) {
            v.Zastaveno = true;
            break;
        }
    }
    v.Pozice = size_t(q - zacatek);
    v.Sekce = sekce;
    if (v.Zastaveno)
        return v;
    // The bytes may end between sections, or between records of a flat file.
    if (otevreny) {
        v.Nedokonceno = TNedokonceno::Zaznam;
        if (!preskocit)
            prijemce.NedokoncenyZaznam(sekce);
    } else if (sekcemi && !cekaSekce) {
        v.Nedokonceno = TNedokonceno::Sekce;
    }
    return v;
}

}  // namespace detail

// Decodes the bytes with the framing of the options.
template <class P>
TVysledekDekodovani Dekoduj(std::string_view bajty, P& prijemce, const TMoznostiDekodovani& moznosti = {})
{
    switch (moznosti.Ramec) {
    case TRamec::Trasy: return detail::dekoduj<TRamec::Trasy>(bajty, prijemce, moznosti);
    case TRamec::Zaznamy: return detail::dekoduj<TRamec::Zaznamy>(bajty, prijemce, moznosti);
    default: return detail::dekoduj<TRamec::Sekce>(bajty, prijemce, moznosti);
    }
}

}  // namespace kodovani
