#pragma once
// A path: an edge of the routing graph between two places, with its kind,
// markings, length, riding times, elevation profile and line shape.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/TBody.h"
#include "model/TypyCest.h"
#include "model/TZakladniInfo.h"

class TUzel;
class TUkazateleNaUzly;
class TPlatno;
struct TNazvyKonstant;

// A record that cannot be taken over (a path whose end place is not found).
// Its readers skip such a record; what() is for diagnostics only.
class TChybaZaznamu : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The upper-case form of a text (used for single letters).
std::string VelkePismeno(std::string_view text);
// The text with its first character upper-cased; empty stays empty.
std::string SVelkymPismenem(std::string_view text);

// An ordered list of marking codes of one kind; the first is the main one.
class TZnaceni {
public:
    // Codes outside 1..maxKod are never stored.
    explicit TZnaceni(int maxKod = 99) : maxKod_(maxKod) {}

    // "3;12;": every code followed by ';'. The list is replaced; "0" and codes
    // out of range are skipped; a piece that is not a number (also a last code
    // without its ';') raises bl::ConversionError and leaves the list as it was.
    void NactiZTextu(std::string_view text);
    std::string UlozDoTextu() const;
    std::unique_ptr<TZnaceni> Kopiruj() const { return std::make_unique<TZnaceni>(*this); }
    bool Obsahuje(int kod) const;

    // Appends a code within range; false (nothing added) otherwise.
    bool Pridej(int kod);
    void Vyprazdni() { kody_.clear(); }
    int Pocet() const { return int(kody_.size()); }
    int Kod(int i) const { return kody_[size_t(i)]; }
    // The first code, or 0 for an empty list.
    int PrvniKod() const { return kody_.empty() ? 0 : kody_.front(); }
    int MaxKod() const { return maxKod_; }
    const std::vector<int>& Kody() const { return kody_; }
    bool JePlatny(int kod) const { return kod > 0 && kod <= maxKod_; }

private:
    std::vector<int> kody_;
    int maxKod_;
};

class THrana : public TZakladniInfo {
public:
    THrana();
    THrana(const THrana&) = delete;
    THrana& operator=(const THrana&) = delete;
    ~THrana() override;

    int ZnaceniCyklo = 0;  // mirror of the first code of SeznamCyklo
    int ZnaceniPesi = 0;
    int ZnaceniLyze = 0;
    TUzel* Uzel1 = nullptr;  // not owned
    TUzel* Uzel2 = nullptr;
    std::string CislaTras;  // marking names separated by blanks
    std::string Text14;
    std::string Text18;
    std::string Text12;
    std::string Text16;
    int CasTam = 0;   // minutes Uzel1 -> Uzel2, 0 = not given
    int CasZpet = 0;  // minutes Uzel2 -> Uzel1
    std::unique_ptr<TBody> BodyProfilu;  // x km from Uzel1, y m
    std::unique_ptr<TBody> BodyTvaru;    // x longitude, y latitude
    int IdUzlu1 = -1;
    int IdUzlu2 = -1;
    double Delka = 1.0;  // km
    int TypCesty = 0;
    int SpecialniCesta = 0;
    std::unique_ptr<TZnaceni> SeznamPesi;
    std::unique_ptr<TZnaceni> SeznamCyklo;
    std::unique_ptr<TZnaceni> SeznamLyze;

    // n = 1 or 2; null / nothing for any other n. The ids are not touched.
    TUzel* Uzel(int n) const;
    void NastavUzel(int n, TUzel* uzel);
    // Kind 1 cycle, 2 foot, 3 ski: the first-code mirror only.
    int Znaceni(int druh) const;
    void NastavZnaceni(int druh, int kod);
    const std::string& NazvyZnaceni() const { return CislaTras; }
    std::string PoznamkaSVelkymPismenem() const;
    // Shown as one-way: foot code 12 or cycle code 11.
    bool JeJednosmerna() const;

    // Copies every field (deep copies of the point and marking lists); with
    // `prohodit` the first argument receives the second's fields.
    static void Kopiruj(THrana* zdroj, THrana* cil, bool prohodit = false);
    std::unique_ptr<THrana> VytvorKopii() const;

    // --- direction ------------------------------------------------------
    // Point i (1-based) of `body` (this path's profile or shape) read in the
    // direction of travel towards `cil`.
    const TBod* BodVeSmeru(int i, const TBody& body, const TUzel* cil) const;
    // Climb and descent in m when travelling towards `cil` (the arrival
    // place), from one walk along the profile; both 0 when an end is missing.
    struct TPrevyseni {
        double Stoupani = 0;
        double Klesani = 0;
    };
    TPrevyseni Prevyseni(const TUzel* cil) const;
    // The height at the end `konec` for a profile: its place's height, or
    // for a place without one (TUzel::MaVysku) that of the profile point
    // nearest to it, else that of the other end; 0 when none has one.
    double VyskaKonce(const TUzel* konec) const;
    double Stoupani(const TUzel* cil) const { return Prevyseni(cil).Stoupani; }
    // Stoupani towards end 1 and towards end 2, as the route search reads
    // them for every path.
    void StoupaniKKoncum(double& kUzlu1, double& kUzlu2) const;
    double Klesani(const TUzel* cil) const { return Prevyseni(cil).Klesani; }
    // 1-based segment of the polyline nearest to (x, y).
    int NejblizsiUsek(double x, double y) const;

    // Whether the route search may take the path when entering it from
    // `vstup` (null: the direction does not matter). `typy` is indexed by
    // path kind, `znaceni` by cycle code; entries beyond a table count as
    // not allowed. `zakaz` turns on the cycle rules (8 blocks, 11 one-way).
    bool JePruchozi(const TUzel* vstup, std::span<const bool> typy, std::span<const bool> znaceni,
                    bool zakaz) const;

    // --- records --------------------------------------------------------
    // One field from its text (file record tag or "HRANA|" field number).
    void NastavPolozku(int tag, std::string_view text);
    // Drops a profile or shape point whose y value never arrived. The region
    // reader calls it when a path record is complete.
    void DokonciNacteni();
    // Appends the region-file record; `konec` is the end byte of the last
    // field (1 another path follows, 0 last of the section).
    void UlozDoSouboru(std::string& soubor, int konec) const;
    std::string UlozDoTextu() const;
    // Reads a "HRANA|" record and links the path into the nearest places of
    // `mista`. Nothing changes unless the whole record is good: a bad number
    // raises bl::ConversionError, an end place not found raises TChybaZaznamu.
    void NactiZTextu(std::string_view text, TUkazateleNaUzly& mista);
    // The same with the end places found by `najdi` (x, y): null when there
    // is none, which refuses the record like a missing place.
    void NactiZTextu(std::string_view text, const std::function<TUzel*(double x, double y)>& najdi);

    // --- display (THranaStyl.cpp) ----------------------------------------
    bool StylCary(int pruchod, double w, double z, int& sirka, int& carkovani, uint32_t& barva) const;
    void VykresliZnaceni(TPlatno& platno, int druh, int x1, int y1, int x2, int y2, int sirka, int& faze,
                         bool barvyMapy, bool vyhlazovani) const;
    // The phase VykresliZnaceni leaves after the segment, without drawing it.
    int FazeZnaceni(int druh, int x1, int y1, int x2, int y2, int sirka, int faze, bool vyhlazovani) const;
    std::string Popisek(bool obracene) const;
    // With `sCasy` the riding times of both directions stand beside it
    // ("<0:25 Name 0:40>"), each pointing the way it is ridden as read.
    std::string Popisek(bool obracene, bool sCasy) const;
    std::string TextZDo() const;
    std::vector<std::string> SloupceSeznamu(const TNazvyKonstant& nazvy) const;
    // One column of that row alone (empty beyond the last).
    static constexpr int PocetSloupcuSeznamu = 12;
    std::string SloupecSeznamu(int sloupec) const;

private:
    static void kopiruj(const THrana& z, THrana& c);
};
