#pragma once
// The header of a region: what the catalogue shows of an installed map
// without loading it, and the neighbours it can be joined with.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/TZakladniInfo.h"

struct TNazvyKonstant;
class THlavicky;

// Sides of a neighbour link (TSpojOblast::Strana).
namespace stranaspoje {
constexpr int Sever = 0;
constexpr int Jih = 1;
constexpr int Zapad = 2;
constexpr int Vychod = 3;
}  // namespace stranaspoje

// One neighbour link.
struct TSpojOblast {
    int Strana = stranaspoje::Sever;
    int CisloOblasti = -1;  // the neighbour's map number; -1 none
    bool Priznak = false;
    // Carried by the object only; the neighbour text does not hold them.
    int Dalsi1 = -1;
    int Dalsi2 = 0;
    int Dalsi3 = 0;

    // The row of a neighbour list: the neighbour's name among `hlavicky`
    // (its number when it is not installed), then the side's name.
    std::vector<std::string> SloupceSeznamu(const TNazvyKonstant& nazvy, const THlavicky& hlavicky) const;
};

// An ordered, owning list of neighbour links.
class TSpojOblasti {
public:
    TSpojOblasti() = default;
    TSpojOblasti(const TSpojOblasti&) = delete;
    TSpojOblasti& operator=(const TSpojOblasti&) = delete;
    ~TSpojOblasti() = default;

    // Replaces the links by those of a neighbour text: pieces "<number><side
    // letter><flag digit>" each closed by ';'. A piece that does not have
    // that form is skipped; a last piece without its ';' is still read.
    void ZTextu(std::string_view text);
    // "123S1;7V0;": the number ("000" for 0), S/J/Z/V, 1/0, ';'.
    std::string NaText() const;

    int Pocet() const { return int(spoje_.size()); }
    TSpojOblast* Spoj(int i) const { return spoje_[size_t(i)].get(); }
    TSpojOblast* Pridej(std::unique_ptr<TSpojOblast> spoj);
    // Deletes link i.
    void Smaz(int i);
    void SmazVse() { spoje_.clear(); }

    auto begin() const { return spoje_.begin(); }
    auto end() const { return spoje_.end(); }

private:
    std::vector<std::unique_ptr<TSpojOblast>> spoje_;
};

class THlavickaOblasti : public TRozsireneInfo {
public:
    THlavickaOblasti();
    THlavickaOblasti(const THlavickaOblasti&) = delete;
    THlavickaOblasti& operator=(const THlavickaOblasti&) = delete;
    ~THlavickaOblasti() override;

    int KodStatu = 0;  // 1..11, 0 none
    std::string Text14;
    std::string Soubor;  // base name of the region's files; never stored in them
    std::string JmenoSpravce;
    std::string EmailSpravce;
    double Zapad = 0;
    double Sever = 0;
    double Vychod = 0;
    double Jih = 0;
    int PocetMist = 0;
    int PocetCest = 0;
    int PocetFotek = 0;
    int PocetZimnichFotek = 0;
    int PocetTextu = 0;
    int PocetObjektu = 0;
    std::unique_ptr<TSpojOblasti> Spoje;

    // One field by its header tag; unknown tags are ignored. A number that
    // is not one raises bl::ConversionError. Bounds accept a decimal comma.
    void NastavPolozku(int tag, const std::string& text);

    // Reads only the header of "<slozka><jmeno>.obl". False when the file
    // cannot be opened (no message) or its header is malformed (the message
    // is shown); the header is then left as it was, Soubor included.
    bool NactiHlavicku(const std::string& slozka, const std::string& jmeno);

    int PocetFotografii() const { return PocetFotek; }
    // The country's name; empty for a code outside 1..11.
    std::string NazevStatu() const;

    // Takes over every stored field of `z` (everything but Soubor and IdDat).
    void PrevezmiPolozky(THlavickaOblasti& z);
};

// Reads the header at the start of a region file's bytes into `hlavicka`;
// false, without a message, when they hold no whole, well-formed header.
bool CtiHlavicku(std::string_view bajty, THlavickaOblasti& hlavicka);

// A vector of headers. Whether it owns them is its user's decision: SmazVse
// and the destructor delete them; Vyprazdni only forgets them.
class THlavicky {
public:
    THlavicky() = default;
    THlavicky(const THlavicky&) = delete;
    THlavicky& operator=(const THlavicky&) = delete;
    ~THlavicky() { SmazVse(); }

    int Pocet() const { return int(hlavicky_.size()); }
    THlavickaOblasti* Prvek(int i) const
    {
        return size_t(i) < hlavicky_.size() ? hlavicky_[size_t(i)] : nullptr;
    }
    void Pridej(THlavickaOblasti* hlavicka) { hlavicky_.push_back(hlavicka); }
    // Removes every entry holding the header; it is not deleted.
    void Odeber(const THlavickaOblasti* hlavicka);
    // The first header with that map number, or null.
    THlavickaOblasti* NajdiOblast(int cislo) const;
    // Deletes every header and empties the vector.
    void SmazVse();
    // Empties the vector without deleting.
    void Vyprazdni() { hlavicky_.clear(); }

    auto begin() const { return hlavicky_.begin(); }
    auto end() const { return hlavicky_.end(); }

private:
    std::vector<THlavickaOblasti*> hlavicky_;
};
