/*
 * Walks a text from tag to tag without building a tree, and turns character data into plain text.
 * Dalsi advances pos_ and, when it accepts a tag, stores views of its name and attributes together
 * with its offsets; Je and Atribut then read that current tag, so they need a preceding Dalsi that
 * returned true. DekodujText works apart from the scanner, on the stretch of text its caller
 * passes. The stored views point into the caller's bytes, which must outlive the scanner and the
 * views taken from it.
 */
#include "gps/SkenerZnacek.h"

#include <cstring>

#include "platform/Cp1250.h"

namespace {

bool mezera(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What may follow "<" or "</" in a tag: a letter, "_", ":" or any byte of a
// non-ASCII character.
bool zacatekJmena(char c)
{
    // Plain char may be signed, which would make bytes from 0x80 up negative and fail the last
    // test.
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

char male(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool zacinaNa(std::string_view s, size_t i, std::string_view co)
{
    return s.size() - i >= co.size() && s.compare(i, co.size(), co) == 0;
}

// The end of a construct "<!-- ... -->" and the like that starts at i: the
// offset after its closing mark, or the end of the text.
size_t konecKonstruktu(std::string_view t, size_t i, std::string_view uzaviraci)
{
    const size_t k = t.find(uzaviraci, i);
    return k == std::string_view::npos ? t.size() : k + uzaviraci.size();
}

}  // namespace

// Only A to Z are folded; other bytes, such as those of accented letters, must match exactly.
bool StejneBezVelikosti(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (male(a[i]) != male(b[i]))
            return false;
    return true;
}

std::string_view BezOkraju(std::string_view s)
{
    while (!s.empty() && mezera(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && mezera(s.back()))
        s.remove_suffix(1);
    return s;
}

bool TSkenerZnacek::Je(std::string_view jmeno) const { return StejneBezVelikosti(jmeno_, jmeno); }

// Each pass of the loop tries one "<": it either moves pos_ past something that is no tag and goes
// on, or stores the tag and returns. The tag's fields are written only on success, so after false
// they still describe the previous tag.
bool TSkenerZnacek::Dalsi()
{
    const size_t n = t_.size();
    while (pos_ < n) {
        const void* p = std::memchr(t_.data() + pos_, '<', n - pos_);
        if (!p) {
            pos_ = n;
            return false;
        }
        const size_t i = size_t(static_cast<const char*>(p) - t_.data());
        if (i + 1 >= n) {
            pos_ = n;
            return false;
        }
        const char c = t_[i + 1];
        if (c == '!') {
            // The search for the closing mark starts behind the opening one, so the dashes of
            // "<!-->" cannot serve as both. CDATA needs its own branch because its content may
            // hold a ">".
            if (zacinaNa(t_, i, "<!--"))
                pos_ = konecKonstruktu(t_, i + 4, "-->");
            else if (zacinaNa(t_, i, "<![CDATA["))
                pos_ = konecKonstruktu(t_, i + 9, "]]>");
            else
                pos_ = konecKonstruktu(t_, i + 2, ">");
            continue;
        }
        if (c == '?') {
            pos_ = konecKonstruktu(t_, i + 2, "?>");
            continue;
        }
        const bool koncova = c == '/';
        const size_t zacatekJmena_ = i + (koncova ? 2 : 1);
        if (zacatekJmena_ >= n || !zacatekJmena(t_[zacatekJmena_])) {
            pos_ = i + 1;  // a lone "<" in a text
            continue;
        }
        // The name runs to a blank, "/" or ">"; then attributes up to the
        // ">" that stands outside a quoted value.
        size_t j = zacatekJmena_;
        while (j < n && !mezera(t_[j]) && t_[j] != '/' && t_[j] != '>' && t_[j] != '<')
            ++j;
        const size_t konecJmena = j;
        char uvozovka = 0;
        bool poRovnitku = false;
        // A quote opens a value only after "=", with blanks allowed between, so an apostrophe
        // elsewhere in the tag does not hide its ">". In a="x>y" the ">" is passed over because
        // uvozovka is still set.
        for (; j < n; ++j) {
            const char z = t_[j];
            if (uvozovka) {
                if (z == uvozovka)
                    uvozovka = 0;
                continue;
            }
            if (z == '>' || z == '<')
                break;
            if (poRovnitku && (z == '"' || z == '\'')) {
                uvozovka = z;
                poRovnitku = false;
            } else if (z == '=') {
                poRovnitku = true;
            } else if (!mezera(z)) {
                poRovnitku = false;
            }
        }
        if (j >= n) {
            pos_ = n;  // cut off by the end of the file
            return false;
        }
        if (t_[j] == '<') {
            pos_ = j;  // "<b<" : the first "<" was text
            continue;
        }
        jmeno_ = t_.substr(zacatekJmena_, konecJmena - zacatekJmena_);
        koncova_ = koncova;
        // For "<a/>" at offset 0 the name ends at 2 and j is 3: the slash before ">" marks the tag
        // as empty and is kept out of the attributes, and konec_ becomes 4.
        prazdna_ = !koncova && j > konecJmena && t_[j - 1] == '/';
        const size_t konecAtributu = prazdna_ ? j - 1 : j;
        atributy_ = t_.substr(konecJmena, konecAtributu - konecJmena);
        zacatek_ = i;
        konec_ = j + 1;
        pos_ = j + 1;
        return true;
    }
    return false;
}

bool TSkenerZnacek::Atribut(std::string_view jmeno, std::string_view& hodnota) const
{
    // The first attribute of that name wins, as returning false ends the walk; without a match
    // hodnota keeps what the caller had in it.
    bool nalezeno = false;
    ProjdiAtributy([&](std::string_view nazev, std::string_view h) {
        if (!StejneBezVelikosti(nazev, jmeno))
            return true;
        hodnota = h;
        nalezeno = true;
        return false;
    });
    return nalezeno;
}

namespace {

// Decodes the reference that starts with the "&" at i; on success appends
// it and returns the offset after its ";", else returns i.
size_t odkaz(std::string_view t, size_t i, std::string& out)
{
    const size_t k = t.find(';', i + 1);
    // The limit keeps a bare "&" from pairing with a distant ";": at most 11 characters may stand
    // between them.
    if (k == std::string_view::npos || k - i > 12)
        return i;
    const std::string_view nazev = t.substr(i + 1, k - i - 1);
    if (nazev.empty())
        return i;
    if (nazev[0] == '#') {
        unsigned long cp = 0;
        size_t j = 1;
        const bool hex = nazev.size() > 1 && (nazev[1] == 'x' || nazev[1] == 'X');
        if (hex)
            ++j;
        if (j >= nazev.size())
            return i;
        for (; j < nazev.size(); ++j) {
            const char c = nazev[j];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return i;
            // For "&#x17E;" cp goes 1, 23, 382. The bound is tested after each digit, so a long
            // number is refused before cp can overflow.
            cp = cp * (hex ? 16 : 10) + unsigned(d);
            if (cp > 0x10FFFF)
                return i;
        }
        // Surrogates have no valid UTF-8 form, and a zero character is not let into the text; such
        // a reference stays as written.
        if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        bl::cp1250::appendUtf8(out, char32_t(cp));
        return k + 1;
    }
    static const struct {
        std::string_view nazev;
        char znak;
    } jmenne[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& e : jmenne)
        if (StejneBezVelikosti(nazev, e.nazev)) {
            out += e.znak;
            return k + 1;
        }
    return i;
}

}  // namespace

void DekodujText(std::string_view t, std::string& out)
{
    out.clear();
    size_t i = 0;
    const size_t n = t.size();
    while (i < n) {
        size_t j = i;
        while (j < n && t[j] != '&' && t[j] != '<')
            ++j;
        out.append(t.data() + i, j - i);
        if (j >= n)
            break;
        if (t[j] == '&') {
            const size_t dal = odkaz(t, j, out);
            // An unchanged offset means that nothing was appended. Otherwise the loop goes on
            // behind the reference, so "&amp;lt;" gives "&lt;" and is not decoded twice.
            if (dal == j) {
                out += '&';
                i = j + 1;
            } else {
                i = dal;
            }
            continue;
        }
        // "<"
        if (zacinaNa(t, j, "<![CDATA[")) {
            const size_t k = t.find("]]>", j + 9);
            const size_t konec = k == std::string_view::npos ? n : k;
            out.append(t.data() + j + 9, konec - (j + 9));
            i = k == std::string_view::npos ? n : k + 3;
        } else if (zacinaNa(t, j, "<!--")) {
            i = konecKonstruktu(t, j + 4, "-->");
        } else if (j + 1 < n && (zacatekJmena(t[j + 1]) || t[j + 1] == '/' || t[j + 1] == '?' || t[j + 1] == '!')) {
            const size_t k = t.find('>', j + 1);
            if (k == std::string_view::npos) {
                out.append(t.data() + j, n - j);
                break;
            }
            i = k + 1;
        } else {
            out += '<';
            i = j + 1;
        }
    }
}

std::string DekodujText(std::string_view text)
{
    std::string s;
    DekodujText(text, s);
    return s;
}
