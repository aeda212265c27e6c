/*
 * Parses an INI file into views over one UTF-8 buffer and writes it back line by line. Loading
 * splits the text into sections and lines and builds a sorted index of keys, which lookups search
 * by section number and hash. Zapis changes or inserts lines in memory, keeps new texts in
 * vlastni_ and adds new keys unsorted at the index's end. Bajty rebuilds the file from the lines,
 * and Uloz saves that. The views stay good only while text_ and vlastni_ keep their contents, so a
 * new load replaces everything together.
 */
#include "language/TJazykovySoubor.h"

#include "platform/Files.h"

#include "platform/Cp1250.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view Mezery = " \t\v\f";

std::string_view orizni(std::string_view s)
{
    const size_t a = s.find_first_not_of(Mezery);
    if (a == std::string_view::npos)
        return {};
    const size_t b = s.find_last_not_of(Mezery);
    return s.substr(a, b - a + 1);
}

// The first `n` characters of UTF-8 text (a character is a lead byte with
// its continuation bytes).
std::string_view prvnichZnaku(std::string_view s, size_t n)
{
    // The cut falls just before the lead byte of character n + 1, so no character is split: with n
    // = 2, "aéb" is cut at byte 3, before the "b".
    size_t znaku = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (znaku == n)
                return s.substr(0, i);
            ++znaku;
        }
    }
    return s;
}

std::string_view hodnotaZRadku(std::string_view zbytek)
{
    // Blanks go before the quotes, so blanks inside quotes survive: ( " a " ) gives ( a ) with its
    // inner blanks. The size test keeps a lone quote from counting as both ends, and the length
    // limit applies to what is left.
    std::string_view v = orizni(zbytek);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return prvnichZnaku(v, TJazykovySoubor::MaxDelkaHodnoty);
}

bool jeAscii(std::string_view s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

std::string bezZlomu(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

bool jePrazdny(std::string_view radek)
{
    return orizni(radek).empty();
}

std::string utf16NaUtf8(std::string_view bajty)
{
    // A last odd byte is dropped: 7 bytes give 3 units.
    std::u16string znaky(bajty.size() / 2, u'\0');
    // The low byte comes first: 0x0C 0x01 becomes 0x010C, "Č".
    for (size_t i = 0; i < znaky.size(); ++i)
        znaky[i] = char16_t(static_cast<unsigned char>(bajty[2 * i]) |
                            (static_cast<unsigned char>(bajty[2 * i + 1]) << 8));
    const QByteArray u = QString::fromUtf16(znaky.data(), qsizetype(znaky.size())).toUtf8();
    return std::string(u.constData(), size_t(u.size()));
}

}  // namespace

std::string SlozVelikostPismen(std::string_view text)
{
    // For ASCII, lowering A to Z gives the same result as full case folding, without the trip
    // through QString.
    if (jeAscii(text)) {
        std::string s(text);
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return s;
    }
    const QByteArray f = QString::fromUtf8(text.data(), qsizetype(text.size())).toCaseFolded().toUtf8();
    return std::string(f.constData(), size_t(f.size()));
}

namespace {

// FNV-1a over the folded name; ASCII is folded on the way.
uint64_t hashNazvu(std::string_view nazev)
{
    // Declared outside the block because nazev becomes a view into it and is read until the end.
    std::string slozeny;
    // Names that stejneNazvy takes as equal must hash alike, or a lookup would miss them, so both
    // fold in the same way.
    if (!jeAscii(nazev)) {
        slozeny = SlozVelikostPismen(nazev);
        nazev = slozeny;
    }
    uint64_t h = 1469598103934665603ull;
    for (char c : nazev) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return h;
}

bool stejneNazvy(std::string_view a, std::string_view b)
{
    // One non-ASCII name is enough to need full folding: the Kelvin sign folds to a plain "k". For
    // the same reason the byte lengths may be compared only after this test.
    if (!jeAscii(a) || !jeAscii(b))
        return SlozVelikostPismen(a) == SlozVelikostPismen(b);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

bool TJazykovySoubor::prazdnyRadek(const Radek& r)
{
    return r.klic.empty() && jePrazdny(r.text);
}

// Keeps a text for as long as the object's content lives and returns a view of it. A deque does
// not move its strings when it grows at the end, so earlier views stay good; a replaced value also
// remains here until the next load.
std::string_view TJazykovySoubor::uloz(std::string text)
{
    return vlastni_.emplace_back(std::move(text));
}

bool TJazykovySoubor::Nacti(const QString& soubor)
{
    // Emptied first, so that each early return below leaves an empty object.
    NactiZBajtu({});
    const QFileInfo info(soubor);
    if (!info.exists())
        return true;
    const auto obsah = bl::readFile(soubor);
    if (!obsah)
        return false;
    NactiZBajtu(obsah.bytes);
    return true;
}

// Replaces the whole content, which ends the life of every view handed out before. The bytes are
// converted into a buffer of the object's own, so they need not outlive the call.
void TJazykovySoubor::NactiZBajtu(std::string_view bajty)
{
    *this = TJazykovySoubor();
    utf16_ = bajty.size() >= 2 && static_cast<unsigned char>(bajty[0]) == 0xFF &&
             static_cast<unsigned char>(bajty[1]) == 0xFE;
    {
        const std::string t = utf16_ ? utf16NaUtf8(bajty.substr(2)) : bl::cp1250::toUtf8(bajty);
        // A vector hands its buffer over when the object is moved, so views into it survive; a
        // short std::string would take its characters to a new address. After this line text_ must
        // not change.
        text_.assign(t.begin(), t.end());
    }
    const std::string_view text(text_.data(), text_.size());

    // The current section's number; -1 until the first header, while lines go to uvod_.
    int aktualni = -1;
    size_t i = 0;
    while (i < text.size()) {
        // CR LF, a lone LF and a lone CR each end a line.
        size_t konec = i;
        while (konec < text.size() && text[konec] != '\n' && text[konec] != '\r')
            ++konec;
        const std::string_view radek = text.substr(i, konec - i);
        i = konec;
        if (i < text.size())
            i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;

        const std::string_view t = orizni(radek);
        if (!t.empty() && t.front() == '[') {
            // The last "]" ends the name, so "[a]b] x" names the section "a]b". A line with "["
            // but no "]" falls through and is treated like any other line.
            const size_t z = t.rfind(']');
            if (z != std::string_view::npos) {
                const std::string_view nazev = orizni(t.substr(1, z - 1));
                // The next free number is offered, and a repeated name keeps its old one. Sections
                // A, B, A get the numbers 0, 1, 0; there are three entries in oddily_, and
                // prvniOddil_ holds 0 and 1.
                const auto [it, nova] = sekce_.try_emplace(SlozVelikostPismen(nazev), uint32_t(prvniOddil_.size()));
                if (nova)
                    prvniOddil_.push_back(uint32_t(oddily_.size()));
                aktualni = int(it->second);
                oddily_.push_back({nazev, radek, {}});
                continue;
            }
        }
        if (aktualni < 0) {
            uvod_.push_back(radek);
            continue;
        }
        Oddil& o = oddily_.back();
        // Only the first "=" divides: "a=b=c" is the key "a" with the value "b=c".
        const size_t rovnitko = t.find('=');
        const std::string_view klic = rovnitko == std::string_view::npos ? std::string_view{} : orizni(t.substr(0, rovnitko));
        // Blank lines, comments and lines without a key, such as "=x", are kept as text for saving
        // but stay out of the index.
        if (t.empty() || t.front() == ';' || klic.empty()) {
            o.radky.push_back({radek, {}, {}, false});
            continue;
        }
        // Positions are stored as indexes, since pointers would break when the vectors grow.
        klice_.push_back({uint32_t(aktualni), hashNazvu(klic), uint32_t(oddily_.size() - 1), uint32_t(o.radky.size())});
        o.radky.push_back({radek, klic, hodnotaZRadku(t.substr(rovnitko + 1)), false});
    }
    // Keys were added in file order and a stable sort keeps that order among equal ones, which is
    // what makes the first occurrence win.
    std::stable_sort(klice_.begin(), klice_.end());
    serazeno_ = klice_.size();
}

int TJazykovySoubor::Sekce(std::string_view sekce) const
{
    const auto it = sekce_.find(SlozVelikostPismen(sekce));
    return it == sekce_.end() ? -1 : int(it->second);
}

// Searches the sorted part by bisection, then the tail of newly written keys one by one. A
// negative section number finds nothing, so the result of Sekce can be passed on unchecked.
const TJazykovySoubor::Radek* TJazykovySoubor::najdiRadek(int sekce, std::string_view klic) const
{
    if (sekce < 0)
        return nullptr;
    // The two zeros are fillers: the comparison looks at section and hash only.
    const Klic hledany{uint32_t(sekce), hashNazvu(klic), 0, 0};
    // Different names can share a hash, so the name itself decides.
    const auto sedi = [&](const Klic& k) -> const Radek* {
        const Radek& r = oddily_[k.oddil].radky[k.radek];
        return stejneNazvy(r.klic, klic) ? &r : nullptr;
    };
    const auto konec = klice_.begin() + std::ptrdiff_t(serazeno_);
    for (auto it = std::lower_bound(klice_.begin(), konec, hledany); it != konec && !(hledany < *it); ++it)
        if (const Radek* r = sedi(*it))
            return r;
    // Neither being less than the other means that section and hash are equal.
    for (auto it = konec; it != klice_.end(); ++it)
        if (!(hledany < *it) && !(*it < hledany))
            if (const Radek* r = sedi(*it))
                return r;
    return nullptr;
}

TJazykovySoubor::Radek* TJazykovySoubor::najdiRadek(int sekce, std::string_view klic)
{
    return const_cast<Radek*>(std::as_const(*this).najdiRadek(sekce, klic));
}

std::optional<std::string_view> TJazykovySoubor::Najdi(int sekce, std::string_view klic) const
{
    const Radek* r = najdiRadek(sekce, klic);
    // A key with nothing after its "=" gives an empty view, not nullopt, so Cti returns an empty
    // text for it rather than the default.
    return r ? std::optional<std::string_view>(r->hodnota) : std::nullopt;
}

std::optional<std::string_view> TJazykovySoubor::Najdi(std::string_view sekce, std::string_view klic) const
{
    return Najdi(Sekce(sekce), klic);
}

std::string TJazykovySoubor::Cti(std::string_view sekce, std::string_view klic, std::string_view vychozi) const
{
    return std::string(Najdi(sekce, klic).value_or(vychozi));
}

// Keys written since the last sort are merged in now and then, so that a
// lookup scans only a few unsorted ones.
void TJazykovySoubor::seradNove()
{
    // The tail is left alone up to 63 keys; the 64th triggers the merge.
    if (klice_.size() - serazeno_ < 64)
        return;
    const auto stred = klice_.begin() + std::ptrdiff_t(serazeno_);
    std::stable_sort(stred, klice_.end());
    // The merge puts older keys before newer equal ones, as the sort does.
    std::inplace_merge(klice_.begin(), stred, klice_.end());
    serazeno_ = klice_.size();
}

void TJazykovySoubor::Zapis(std::string_view sekceNazev, std::string_view klicText, std::string_view hodnotaText)
{
    const std::string nazev = bezZlomu(sekceNazev);
    const std::string klic = bezZlomu(klicText);

    int sekce = Sekce(nazev);
    // An existing key keeps its place and the spelling it has in the file; prepsany makes Bajty
    // write "key=value" instead of the old line. The index stays right because the name does not
    // change.
    if (Radek* r = najdiRadek(sekce, klic)) {
        r->hodnota = uloz(bezZlomu(hodnotaText));
        r->prepsany = true;
        return;
    }
    if (sekce < 0) {
        // A blank line before a new section, as between the others.
        if (!oddily_.empty()) {
            std::vector<Radek>& radky = oddily_.back().radky;
            if (radky.empty() || !prazdnyRadek(radky.back()))
                radky.push_back({});
        } else if (!uvod_.empty() && !jePrazdny(uvod_.back())) {
            uvod_.emplace_back();
        }
        // Numbers follow the order of first appearance, so the new one equals the current size and
        // must be taken before the push below.
        sekce = int(prvniOddil_.size());
        sekce_.emplace(SlozVelikostPismen(nazev), uint32_t(sekce));
        prvniOddil_.push_back(uint32_t(oddily_.size()));
        // The empty header tells Bajty to build "[name]" itself.
        oddily_.push_back({uloz(nazev), {}, {}});
    }

    // After the section's last line that is not blank, so that the blank
    // lines before the next section stay where they are; the lines moved
    // down are blank and therefore not among the keys.
    const uint32_t oddil = prvniOddil_[size_t(sekce)];
    // A repeated section takes the new key in its first part: with A, B, A it goes before B.
    std::vector<Radek>& radky = oddily_[oddil].radky;
    size_t kam = radky.size();
    while (kam > 0 && prazdnyRadek(radky[kam - 1]))
        --kam;
    radky.insert(radky.begin() + std::ptrdiff_t(kam), Radek{{}, uloz(klic), uloz(bezZlomu(hodnotaText)), true});
    klice_.push_back({uint32_t(sekce), hashNazvu(klic), oddil, uint32_t(kam)});
    seradNove();
}

// Builds the whole file as UTF-8 and converts it once at the end. Lines that were not rewritten go
// out as they were read, apart from their ends: each gets CR LF, also a last line that had no line
// break.
std::string TJazykovySoubor::Bajty() const
{
    std::string text;
    text.reserve(text_.size() + 64);
    const auto radek = [&text](std::string_view r) {
        text += r;
        text += "\r\n";
    };
    for (const std::string_view r : uvod_)
        radek(r);
    for (const Oddil& o : oddily_) {
        if (o.hlavicka.empty()) {
            text += '[';
            text += o.nazev;
            radek("]");
        } else {
            radek(o.hlavicka);
        }
        for (const Radek& r : o.radky) {
            if (r.prepsany) {
                text += r.klic;
                text += '=';
                radek(r.hodnota);
            } else {
                radek(r.text);
            }
        }
    }
    if (!utf16_)
        return bl::cp1250::fromUtf8(text);
    const QString q = QString::fromUtf8(text.data(), qsizetype(text.size()));
    std::string b = "\xFF\xFE";
    b.reserve(2 + size_t(q.size()) * 2);
    // Goes by UTF-16 units, low byte first, so a character outside the basic plane is written as
    // its two surrogates.
    for (const QChar c : q) {
        b += char(c.unicode() & 0xFF);
        b += char(c.unicode() >> 8);
    }
    return b;
}

bool TJazykovySoubor::Uloz(const QString& soubor) const
{
    const QFileInfo info(soubor);
    // A path that exists but is no regular file, such as a folder, is refused before anything is
    // written; a path that does not exist yet is accepted.
    if (info.exists() && !info.isFile())
        return false;
    return bl::saveFile(soubor, Bajty());
}
