#pragma once
// A language file: an INI file of "[section]" headers and "key=value"
// lines, read and written with the rules below, so that the language files
// translators have made open unchanged.
//
// Reading:
// - Windows-1250, or UTF-16LE when the file begins with its byte-order mark.
// - Section and key names match without regard to letter case.
// - A value is the rest of its line after the first "="; blanks around it
//   are dropped, then one pair of enclosing quotes (" or ') is dropped, and
//   at most 2047 characters are kept. A value cannot span lines.
// - Lines beginning with ";" are comments; a line that is neither a section
//   nor a "key=value" line, and any key before the first section, is
//   ignored. The first occurrence of a key wins, also over a repeated
//   section of the same name.
//
// Writing keeps every line as it was read and changes only what is written:
// a key that exists gets its new value in place, a new key goes to the end of
// its section, a new section to the end of the file. Line breaks inside a
// written text become blanks, so a value can never start a line of its own.
// The file is saved in the encoding it was read in (a new file in
// Windows-1250), with CR LF line ends, through a temporary file.
//
// Texts are UTF-8. Not thread-safe.
#include <QString>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TJazykovySoubor {
public:
    static constexpr size_t MaxDelkaHodnoty = 2047;  // characters

    TJazykovySoubor() = default;
    // Lines refer into the object's own buffers: it moves, but is not copied.
    TJazykovySoubor(TJazykovySoubor&&) = default;
    TJazykovySoubor& operator=(TJazykovySoubor&&) = default;
    TJazykovySoubor(const TJazykovySoubor&) = delete;
    TJazykovySoubor& operator=(const TJazykovySoubor&) = delete;

    // Reads the file. A missing file gives an empty one and true; a path
    // that is not a regular file, or a file that cannot be read, gives an
    // empty one and false.
    bool Nacti(const QString& soubor);
    // The content of a file's bytes.
    void NactiZBajtu(std::string_view bajty);

    bool JeUtf16() const { return utf16_; }
    bool JePrazdny() const { return sekce_.empty(); }

    // The value, or `vychozi` when the key is absent.
    std::string Cti(std::string_view sekce, std::string_view klic, std::string_view vychozi) const;
    // The value, or nothing when the key is absent. Valid until the next
    // write or read.
    std::optional<std::string_view> Najdi(std::string_view sekce, std::string_view klic) const;
    bool Obsahuje(std::string_view sekce, std::string_view klic) const { return Najdi(sekce, klic).has_value(); }
    bool ObsahujeSekci(std::string_view sekce) const { return Sekce(sekce) >= 0; }

    // For many keys of one section: the section's number (-1 when absent)
    // and the lookup by it.
    int Sekce(std::string_view sekce) const;
    std::optional<std::string_view> Najdi(int sekce, std::string_view klic) const;

    void Zapis(std::string_view sekce, std::string_view klic, std::string_view hodnota);

    // The bytes of the file as it would be saved.
    std::string Bajty() const;
    // Saves through a temporary file renamed over the old one; false on any
    // failure, the old file then stays as it was.
    bool Uloz(const QString& soubor) const;

private:
    struct Radek {
        std::string_view text;     // the line as read, when it is not rewritten
        std::string_view klic;     // empty for a line that is not a value line
        std::string_view hodnota;  // the value as read (or written)
        bool prepsany = false;
    };
    struct Oddil {
        std::string_view nazev;
        std::string_view hlavicka;  // the section line as read; empty for a new one
        std::vector<Radek> radky;
    };
    // A key of a section (a section name with all its repetitions), sorted
    // by section and hash of the folded key; among equal ones the first in
    // the file comes first, so it wins.
    struct Klic {
        uint32_t sekce;
        uint64_t hash;
        uint32_t oddil;
        uint32_t radek;
        bool operator<(const Klic& o) const { return sekce != o.sekce ? sekce < o.sekce : hash < o.hash; }
    };

    static bool prazdnyRadek(const Radek& r);
    std::string_view uloz(std::string text);
    const Radek* najdiRadek(int sekce, std::string_view klic) const;
    Radek* najdiRadek(int sekce, std::string_view klic);
    void seradNove();

    std::vector<char> text_;           // the file as UTF-8
    std::deque<std::string> vlastni_;  // texts that are not in the file
    std::vector<std::string_view> uvod_;  // lines before the first section
    std::vector<Oddil> oddily_;
    std::unordered_map<std::string, uint32_t> sekce_;  // folded name -> section number
    std::vector<uint32_t> prvniOddil_;                 // section number -> its first part
    std::vector<Klic> klice_;
    size_t serazeno_ = 0;  // klice_ before this are sorted; the rest were written since
    bool utf16_ = false;
};

// The name folded for comparisons without regard to letter case.
std::string SlozVelikostPismen(std::string_view text);
