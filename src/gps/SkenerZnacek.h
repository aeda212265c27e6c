#pragma once
// A tolerant scanner of XML tags for the navigation files (GPX, KML, LOC).
// It is not a validating parser: files written by older programs hold an
// unescaped "&" or "<" in their texts and must still open, so it walks from
// tag to tag and leaves the meaning to the reader:
//   - comments, CDATA sections, processing instructions and declarations are
//     stepped over as part of the text between tags;
//   - a "<" that cannot start a tag (a blank after it, another "<" before
//     its ">") is text;
//   - a ">" inside a quoted attribute value does not end the tag;
//   - a tag cut off by the end of the file ends the scan.
// Names are returned as written (a namespace prefix included); Je compares
// them without regard to ASCII case. Texts are the file's bytes: decode
// them with DekodujText.
#include <cstddef>
#include <string>
#include <string_view>

class TSkenerZnacek {
public:
    explicit TSkenerZnacek(std::string_view text) : t_(text) {}

    // Moves to the next start, end or empty-element tag; false at the end.
    bool Dalsi();

    std::string_view Jmeno() const { return jmeno_; }
    bool Je(std::string_view jmeno) const;
    bool Koncova() const { return koncova_; }  // </x>
    bool Prazdna() const { return prazdna_; }  // <x/>
    // The attribute's value without its quotes, undecoded; false when the
    // tag has no such attribute (names compared without regard to case).
    bool Atribut(std::string_view jmeno, std::string_view& hodnota) const;

    // Calls f(name, value) for every attribute, in order (values as
    // Atribut gives them); stops early when f returns false.
    template <class F>
    void ProjdiAtributy(F&& f) const;

    // Offsets of the tag's "<" and of the byte after its ">".
    size_t Zacatek() const { return zacatek_; }
    size_t Konec() const { return konec_; }
    // The bytes between two offsets (an element's content: from the Konec of
    // its start tag to the Zacatek of its end tag).
    std::string_view Usek(size_t od, size_t po) const
    {
        return od <= po && po <= t_.size() ? t_.substr(od, po - od) : std::string_view();
    }

private:
    std::string_view t_;
    size_t pos_ = 0;
    size_t zacatek_ = 0;
    size_t konec_ = 0;
    std::string_view jmeno_;
    std::string_view atributy_;
    bool koncova_ = false;
    bool prazdna_ = false;
};

template <class F>
void TSkenerZnacek::ProjdiAtributy(F&& f) const
{
    const std::string_view a = atributy_;
    const auto mezera = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t i = 0;
    while (i < a.size()) {
        while (i < a.size() && (mezera(a[i]) || a[i] == '/'))
            ++i;
        const size_t od = i;
        while (i < a.size() && !mezera(a[i]) && a[i] != '=')
            ++i;
        const std::string_view nazev = a.substr(od, i - od);
        while (i < a.size() && mezera(a[i]))
            ++i;
        std::string_view h;
        if (i < a.size() && a[i] == '=') {
            ++i;
            while (i < a.size() && mezera(a[i]))
                ++i;
            if (i < a.size() && (a[i] == '"' || a[i] == '\'')) {
                const char q = a[i++];
                const size_t k = a.find(q, i);
                const size_t konec = k == std::string_view::npos ? a.size() : k;
                h = a.substr(i, konec - i);
                i = k == std::string_view::npos ? a.size() : k + 1;
            } else {
                // An unquoted value, as careless writers leave it.
                const size_t zac = i;
                while (i < a.size() && !mezera(a[i]))
                    ++i;
                h = a.substr(zac, i - zac);
            }
        }
        if (!nazev.empty() && !f(nazev, h))
            return;
        if (nazev.empty() && i == od)
            ++i;  // a stray byte: step over it
    }
}

// Character data as text: the predefined entities (&amp; &lt; &gt; &quot;
// &apos;, in any case) and numeric character references (&#382; &#x17E;)
// decoded, CDATA sections taken as they stand, comments and tags inside the
// text dropped. An "&" that starts no known reference stays as it is.
void DekodujText(std::string_view text, std::string& vysledek);
std::string DekodujText(std::string_view text);

// ASCII case-insensitive equality.
bool StejneBezVelikosti(std::string_view a, std::string_view b);

// Without the blanks (space, tab, CR, LF) at both ends.
std::string_view BezOkraju(std::string_view text);
