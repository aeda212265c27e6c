#pragma once
// The vocabulary: every kind name the program shows, looked up by the index
// the model stores. A new object holds empty texts; NaplnVychozi gives the
// built-in Czech texts, and the language loader then replaces what its file
// has, table by table, under the section named after the member.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One table as the language loader sees it: its section name and its texts
// (keys "0" to size - 1).
struct TabulkaNazvu {
    std::string_view Sekce;
    std::span<std::string> Texty;
};

struct TabulkaNazvuKonst {
    std::string_view Sekce;
    std::span<const std::string> Texty;
};

struct TNazvyKonstant {
    std::array<std::string, 12> NazevStatistiky;
    std::array<std::string, 10> NazevTistenehoSloupce;
    std::array<std::string, 12> NazevTypuCesty;
    std::array<std::string, 13> NazevZnaceniPesi;
    std::array<std::string, 13> NazevZnaceniCyklo;
    std::array<std::string, 11> NazevZnaceniLyze;
    std::array<std::string, 4> NazevNarocnostiTrasy;
    std::array<std::string, 4> NazevTypuTrasy;
    std::array<std::string, 97> NazevTypuMista;
    std::array<std::string, 3> NazevTypuEntity;
    std::array<std::string, 22> NazevPlosneEntity;
    std::array<std::string, 15> NazevLinioveEntity;
    std::array<std::string, 8> NazevPocasi;
    std::array<std::string, 6> NazevVetru;
    std::array<std::string, 3> NazevSpecialniCesty;
    std::array<std::string, 4> NazevPolohySvu;
    std::array<std::string, 6> NazevOddiluHtml;
    std::array<std::string, 12> NazevMesice;
    std::array<std::string, 10> NazevGrafuStatistiky;
    std::array<std::string, 3> NazevZapisuPolohy;
    std::array<std::string, 2> NazevTypuProfilu;
    // The kinds of media items: kind 1 at index 0 up to kind 4 at 3.
    std::array<std::string, 4> NazevDruhuDat;

    // Overwrites every table with the built-in Czech texts.
    void NaplnVychozi();

    // Every table in declared order, for the language loader.
    std::vector<TabulkaNazvu> Tabulky();
    std::vector<TabulkaNazvuKonst> Tabulky() const;

    // An index read from a file may lie outside its table: such a lookup
    // gives an empty text instead of reading past the array.
    template <size_t N>
    static const std::string& Nazev(const std::array<std::string, N>& tabulka, int i)
    {
        if (i < 0 || size_t(i) >= N)
            return prazdny();
        return tabulka[size_t(i)];
    }

    const std::string& Statistika(int i) const { return Nazev(NazevStatistiky, i); }
    const std::string& TistenySloupec(int i) const { return Nazev(NazevTistenehoSloupce, i); }
    const std::string& TypCesty(int i) const { return Nazev(NazevTypuCesty, i); }
    const std::string& ZnaceniPesi(int i) const { return Nazev(NazevZnaceniPesi, i); }
    const std::string& ZnaceniCyklo(int i) const { return Nazev(NazevZnaceniCyklo, i); }
    const std::string& ZnaceniLyze(int i) const { return Nazev(NazevZnaceniLyze, i); }
    const std::string& NarocnostTrasy(int i) const { return Nazev(NazevNarocnostiTrasy, i); }
    const std::string& TypTrasy(int i) const { return Nazev(NazevTypuTrasy, i); }
    const std::string& TypMista(int i) const { return Nazev(NazevTypuMista, i); }
    const std::string& TypEntity(int i) const { return Nazev(NazevTypuEntity, i); }
    const std::string& PlosnaEntita(int i) const { return Nazev(NazevPlosneEntity, i); }
    const std::string& LiniovaEntita(int i) const { return Nazev(NazevLinioveEntity, i); }
    const std::string& Pocasi(int i) const { return Nazev(NazevPocasi, i); }
    const std::string& Vitr(int i) const { return Nazev(NazevVetru, i); }
    const std::string& SpecialniCesta(int i) const { return Nazev(NazevSpecialniCesty, i); }
    const std::string& PolohaSvu(int i) const { return Nazev(NazevPolohySvu, i); }
    const std::string& OddilHtml(int i) const { return Nazev(NazevOddiluHtml, i); }
    const std::string& Mesic(int i) const { return Nazev(NazevMesice, i); }
    const std::string& GrafStatistiky(int i) const { return Nazev(NazevGrafuStatistiky, i); }
    const std::string& ZapisPolohy(int i) const { return Nazev(NazevZapisuPolohy, i); }
    const std::string& TypProfilu(int i) const { return Nazev(NazevTypuProfilu, i); }
    // Index = the media item's kind - 1.
    const std::string& DruhDat(int i) const { return Nazev(NazevDruhuDat, i); }

private:
    static const std::string& prazdny();
};

// A vocabulary filled with the built-in texts.
TNazvyKonstant VychoziNazvyKonstant();
