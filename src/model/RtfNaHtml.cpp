/*
 * Converts RTF bytes to HTML in a single pass, or wraps bytes without the RTF marker as plain
 * paragraphs. The main loop splits the input into braces, control words and characters: braces
 * save and restore the group state, control words change it, and characters go through znak into
 * the current paragraph. A span is opened only when a character arrives, so format changes with no
 * text between them leave no markup. ukonciOdstavec moves the finished paragraph to the output. A
 * converter object serves one conversion, since the output is not cleared between runs.
 */
#include "model/RtfNaHtml.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Cp1250.h"

namespace {

struct Barva {
    int r = 0, g = 0, b = 0;
};

// The default values mean unformatted text, which gets no span; otevriFormat compares against a
// default object to find that out.
struct FormatZnaku {
    bool tucne = false;
    bool kurziva = false;
    bool podtrzeni = false;
    bool preskrtnuti = false;
    int velikost = 0;  // half-points; 0 when the text never set one
    int barva = 0;     // index into the colour table; 0 is the default colour
    bool operator==(const FormatZnaku&) const = default;
};

// Where the characters of the current group go: into the paragraph, into the colour table, or
// nowhere.
enum class Cil { Text, Barvy, Preskocit };

// Everything a closing brace must restore. Alignment is deliberately absent here: it is held by
// the converter and outlives the group that set it.
struct StavSkupiny {
    FormatZnaku format;
    Cil cil = Cil::Text;
    int uc = 1;  // characters that stand in for one \uN
};

// Control words that open a group whose content is never shown.
bool jeSkrytaDestinace(std::string_view slovo)
{
    // Matched exactly and with case. Only the instruction part of a field is listed, so the result
    // text of a field is still shown.
    static constexpr std::string_view skryte[] = {
        "fonttbl",  "stylesheet", "info",     "pict",      "header",        "footer",
        "headerl",  "headerr",    "headerf",  "footerl",   "footerr",       "footerf",
        "object",   "filetbl",    "revtbl",   "listtable", "listoverridetable", "rsidtbl",
        "xmlnstbl", "themedata",  "colorschememapping", "latentstyles", "datastore",
        "footnote", "fldinst",    "generator"};
    for (std::string_view s : skryte)
        if (s == slovo)
            return true;
    return false;
}

class Prevodnik {
public:
    explicit Prevodnik(std::string_view rtf) : rtf_(rtf) {}

    std::string Preved()
    {
        size_t i = 0;
        while (i < rtf_.size()) {
            const char c = rtf_[i];
            if (c == '{') {
                // The copy goes on the stack while stav_ stays as it is, so a nested group
                // inherits the format and, inside a hidden group, the hiding too.
                zasobnik_.push_back(stav_);
                preskocit_ = 0;
                ++i;
            } else if (c == '}') {
                // A surplus closing brace finds the stack empty and leaves the state unchanged.
                if (!zasobnik_.empty()) {
                    stav_ = zasobnik_.back();
                    zasobnik_.pop_back();
                }
                preskocit_ = 0;
                ++i;
            } else if (c == '\\') {
                i = ridiciSlovo(i + 1);
            } else if (c == '\r' || c == '\n') {
                ++i;  // line breaks of the file are not text
            } else {
                znak(cp(static_cast<unsigned char>(c)));
                ++i;
            }
        }
        // Text after the last \par is a paragraph of its own; the final \par
        // itself does not start an empty one.
        if (!prazdny_)
            ukonciOdstavec();
        return "<html><body>" + obsah_ + "</body></html>";
    }

private:
    static char32_t cp(unsigned char b) { return b < 0x80 ? char32_t(b) : bl::cp1250::toUnicode(b); }

    // One character of the text, or of the colour table.
    void znak(char32_t z)
    {
        // Counted before anything else, so that a fallback character neither reaches the paragraph
        // nor disturbs a waiting surrogate half.
        if (preskocit_ > 0) {
            --preskocit_;
            return;
        }
        switch (stav_.cil) {
        case Cil::Preskocit:
            return;
        case Cil::Barvy:
            // The semicolon ends an entry, even an empty one. In "\colortbl ;\red255;" the first
            // semicolon stores entry 0 as black and the second stores entry 1 as 255, 0, 0, which
            // \cf1 then selects.
            if (z == ';') {
                barvy_.push_back(barva_);
                barva_ = {};
            }
            return;
        case Cil::Text:
            break;
        }
        // A first half followed by anything but a second half is dropped.
        if (nahradnik_ && (z < 0xDC00 || z > 0xDFFF)) {
            nahradnik_ = 0;
        }
        if (z >= 0xD800 && z <= 0xDBFF) {  // the first half of a pair waits for the second
            nahradnik_ = z;
            return;
        }
        if (z >= 0xDC00 && z <= 0xDFFF) {
            if (!nahradnik_)
                return;
            // For example 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            z = 0x10000 + ((nahradnik_ - 0xD800) << 10) + (z - 0xDC00);
            nahradnik_ = 0;
        }
        // Must come before the character is appended, so that the character lands inside the right
        // span.
        otevriFormat();
        switch (z) {
        case '&': odstavec_ += "&amp;"; break;
        case '<': odstavec_ += "&lt;"; break;
        case '>': odstavec_ += "&gt;"; break;
        case '\t': odstavec_ += "&#9;"; break;
        default: bl::cp1250::appendUtf8(odstavec_, z);
        }
        prazdny_ = false;
    }

    // Opens a span for the current format when it differs from the open one.
    void otevriFormat()
    {
        if (spanOtevren_ && otevrenyFormat_ == stav_.format)
            return;
        if (!spanOtevren_ && stav_.format == FormatZnaku{})
            return;
        // Spans are never nested: the old one is closed before the new format is written out in
        // full.
        zavriFormat();
        const FormatZnaku& f = stav_.format;
        if (f == FormatZnaku{})
            return;
        std::string styl;
        if (f.tucne)
            styl += "font-weight:700; ";
        if (f.kurziva)
            styl += "font-style:italic; ";
        if (f.podtrzeni || f.preskrtnuti) {
            styl += "text-decoration:";
            if (f.podtrzeni)
                styl += " underline";
            if (f.preskrtnuti)
                styl += " line-through";
            styl += "; ";
        }
        // RTF counts in half-points: \fs21 becomes 10.5pt and \fs24 becomes 12pt.
        if (f.velikost > 0) {
            styl += "font-size:" + std::to_string(f.velikost / 2);
            if (f.velikost % 2)
                styl += ".5";
            styl += "pt; ";
        }
        // The index comes from the text, so one beyond the table is ignored and the text keeps the
        // default colour.
        if (f.barva > 0 && size_t(f.barva) < barvy_.size()) {
            const Barva& b = barvy_[size_t(f.barva)];
            static const char* hex = "0123456789abcdef";
            styl += "color:#";
            for (int v : {b.r, b.g, b.b}) {
                styl += hex[(v >> 4) & 15];
                styl += hex[v & 15];
            }
            styl += "; ";
        }
        // Reached with nothing to write when the only difference is a colour missing from the
        // table; no span is opened then.
        if (styl.empty())
            return;
        styl.pop_back();
        odstavec_ += "<span style=\"" + styl + "\">";
        spanOtevren_ = true;
        otevrenyFormat_ = f;
    }

    void zavriFormat()
    {
        if (spanOtevren_) {
            odstavec_ += "</span>";
            spanOtevren_ = false;
        }
    }

    // Closes the span first so that the tags nest properly. The format itself stays in stav_, and
    // the next character opens a new span for it. The alignment is read only here, so the last one
    // set before the paragraph ends applies to all of it.
    void ukonciOdstavec()
    {
        zavriFormat();
        std::string styl = "margin-top:0px; margin-bottom:0px; white-space:pre-wrap;";
        if (!zarovnani_.empty())
            styl += " text-align:" + zarovnani_ + ";";
        if (prazdny_)
            obsah_ += "<p style=\"-qt-paragraph-type:empty; " + styl + "\"><br /></p>";
        else
            obsah_ += "<p style=\"" + styl + "\">" + odstavec_ + "</p>";
        odstavec_.clear();
        prazdny_ = true;
    }

    // The paragraph counts as filled from here on, even if it holds nothing but the break.
    void radek()
    {
        zavriFormat();
        odstavec_ += "<br />";
        prazdny_ = false;
    }

    // Reads the control word or symbol after a backslash at `i`; returns the
    // position after it.
    size_t ridiciSlovo(size_t i)
    {
        if (i >= rtf_.size())
            return i;
        const char c = rtf_[i];
        const bool pismeno = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!pismeno)
            return ridiciSymbol(i);

        size_t j = i;
        while (j < rtf_.size() && ((rtf_[j] >= 'a' && rtf_[j] <= 'z') || (rtf_[j] >= 'A' && rtf_[j] <= 'Z')))
            ++j;
        const std::string_view slovo = rtf_.substr(i, j - i);
        bool maParametr = false;
        bool zaporny = false;
        std::int64_t parametr = 0;
        if (j < rtf_.size() && rtf_[j] == '-' && j + 1 < rtf_.size() && rtf_[j + 1] >= '0' && rtf_[j + 1] <= '9') {
            zaporny = true;
            ++j;
        }
        while (j < rtf_.size() && rtf_[j] >= '0' && rtf_[j] <= '9') {
            // Further digits are read but dropped once the value has nine, so it stays at or below
            // 999999999 and fits the int passed on below.
            if (parametr < 100000000)
                parametr = parametr * 10 + (rtf_[j] - '0');
            maParametr = true;
            ++j;
        }
        if (zaporny)
            parametr = -parametr;
        // One space after a control word is its delimiter and not text; a second space would be
        // shown.
        if (j < rtf_.size() && rtf_[j] == ' ')
            ++j;

        if (slovo == "bin") {  // raw bytes follow; they may hold braces
            const std::int64_t n = maParametr && parametr > 0 ? parametr : 0;
            // Jumps over the raw bytes without looking at them, and stops at the end of the input
            // when the count is larger than what is left.
            return std::min(rtf_.size(), j + size_t(n));
        }
        if (preskocit_ > 0 && slovo != "par" && slovo != "line") {
            // A control word stands in for one character of a \u fallback.
            --preskocit_;
            return j;
        }
        slovoSParametrem(slovo, maParametr, int(parametr));
        return j;
    }

    size_t ridiciSymbol(size_t i)
    {
        const char c = rtf_[i];
        switch (c) {
        case '\'': {
            // Needs two hex digits: \'e1 gives byte 0xE1, decoded as Windows-1250. Otherwise only
            // the backslash and the apostrophe are consumed and the rest is read as ordinary text.
            if (i + 2 < rtf_.size()) {
                const int h = hexa(rtf_[i + 1]);
                const int l = hexa(rtf_[i + 2]);
                if (h >= 0 && l >= 0) {
                    znak(cp(static_cast<unsigned char>(h * 16 + l)));
                    return i + 3;
                }
            }
            return i + 1;
        }
        case '*':
            // An ignorable destination: none of them holds text we show.
            stav_.cil = Cil::Preskocit;
            return i + 1;
        case '\\':
        case '{':
        case '}':
            znak(char32_t(c));
            return i + 1;
        case '~':
            znak(0x00A0);
            return i + 1;
        case '_':
            znak(0x2011);
            return i + 1;
        case '-':
            if (preskocit_ > 0)
                --preskocit_;
            return i + 1;  // optional hyphen: not shown
        case '\r':
        case '\n':
            // An escaped line break acts like \par, but not in a hidden group, in the colour table
            // or as part of a fallback.
            if (stav_.cil == Cil::Text && preskocit_ == 0)
                ukonciOdstavec();
            return i + 1;
        default:
            if (preskocit_ > 0)
                --preskocit_;
            return i + 1;
        }
    }

    static int hexa(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void slovoSParametrem(std::string_view s, bool maParametr, int n)
    {
        // A bare switch word or a nonzero number turns the property on, zero turns it off: \b and
        // \b1 start bold, \b0 ends it.
        const bool zapnout = !maParametr || n != 0;
        FormatZnaku& f = stav_.format;

        // Inside the colour table only the three components count; they collect in barva_ until
        // znak meets the semicolon.
        if (stav_.cil == Cil::Barvy) {
            if (s == "red") barva_.r = n & 255;
            else if (s == "green") barva_.g = n & 255;
            else if (s == "blue") barva_.b = n & 255;
            return;
        }
        // Words in a hidden group must not end paragraphs or change the alignment, which no
        // closing brace would undo.
        if (stav_.cil == Cil::Preskocit)
            return;

        if (jeSkrytaDestinace(s)) {
            stav_.cil = Cil::Preskocit;
        } else if (s == "colortbl") {
            stav_.cil = Cil::Barvy;
            barvy_.clear();
            barva_ = {};
        } else if (s == "par") {
            ukonciOdstavec();
        } else if (s == "line") {
            radek();
        } else if (s == "pard") {
            zarovnani_.clear();
        } else if (s == "plain") {
            f = FormatZnaku{};
        } else if (s == "b") {
            f.tucne = zapnout;
        } else if (s == "i") {
            f.kurziva = zapnout;
        } else if (s == "ul" || s == "uld" || s == "uldb" || s == "ulw" || s == "uldash" || s == "ulwave" ||
                   s == "ulth") {
            f.podtrzeni = zapnout;
        } else if (s == "ulnone") {
            f.podtrzeni = false;
        } else if (s == "strike") {
            f.preskrtnuti = zapnout;
        } else if (s == "fs") {
            // A missing or non-positive size falls back to 24 half-points, that is 12pt.
            f.velikost = maParametr && n > 0 ? n : 24;
        } else if (s == "cf") {
            f.barva = maParametr && n > 0 ? n : 0;
        } else if (s == "uc") {
            stav_.uc = maParametr && n >= 0 ? n : 1;
        } else if (s == "u") {
            if (maParametr) {
                // The number is a signed 16-bit value, so codes above 32767 arrive negative:
                // -10179 + 65536 = 55357, which is 0xD83D. The skip count is set after znak, which
                // would otherwise swallow this very character.
                znak(char32_t(n < 0 ? n + 65536 : n));
                preskocit_ = stav_.uc;
            }
        } else if (s == "qc") {
            zarovnani_ = "center";
        } else if (s == "qr") {
            zarovnani_ = "right";
        } else if (s == "qj") {
            zarovnani_ = "justify";
        } else if (s == "ql") {
            zarovnani_.clear();
        } else if (s == "tab") {
            znak('\t');
        } else if (s == "emdash") {
            znak(0x2014);
        } else if (s == "endash") {
            znak(0x2013);
        } else if (s == "lquote") {
            znak(0x2018);
        } else if (s == "rquote") {
            znak(0x2019);
        } else if (s == "ldblquote") {
            znak(0x201C);
        } else if (s == "rdblquote") {
            znak(0x201D);
        } else if (s == "bullet") {
            znak(0x2022);
        }
    }

    std::string_view rtf_;
    StavSkupiny stav_;
    std::vector<StavSkupiny> zasobnik_;
    std::vector<Barva> barvy_;
    Barva barva_;
    int preskocit_ = 0;
    // The first half of a surrogate pair waiting for its second; 0 when none waits.
    char32_t nahradnik_ = 0;

    std::string obsah_;     // finished paragraphs
    std::string odstavec_;  // the paragraph being built
    // True until the current paragraph receives a character or a line break.
    bool prazdny_ = true;
    std::string zarovnani_;
    bool spanOtevren_ = false;
    FormatZnaku otevrenyFormat_;
};

std::string prostyText(std::string_view bajty)
{
    std::string obsah;
    std::string odstavec;
    auto ukonci = [&] {
        if (odstavec.empty())
            obsah += "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px;\"><br /></p>";
        else
            obsah += "<p style=\"margin-top:0px; margin-bottom:0px; white-space:pre-wrap;\">" + odstavec + "</p>";
        odstavec.clear();
    };
    for (size_t i = 0; i < bajty.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bajty[i]);
        if (b == '\r' || b == '\n') {
            // CR LF counts as one break, so "a", CR LF, CR LF, "b" gives the paragraph a, an empty
            // one and the paragraph b.
            if (b == '\r' && i + 1 < bajty.size() && bajty[i + 1] == '\n')
                ++i;
            ukonci();
            continue;
        }
        switch (b) {
        case '&': odstavec += "&amp;"; break;
        case '<': odstavec += "&lt;"; break;
        case '>': odstavec += "&gt;"; break;
        default: bl::cp1250::appendUtf8(odstavec, b < 0x80 ? char32_t(b) : bl::cp1250::toUnicode(b));
        }
    }
    // Text without a final line break still becomes a paragraph, while a final break adds no empty
    // one.
    if (!odstavec.empty())
        ukonci();
    return "<html><body>" + obsah + "</body></html>";
}

}  // namespace

std::string RtfNaHtml(std::string_view rtf)
{
    size_t zacatek = 0;
    while (zacatek < rtf.size() && (rtf[zacatek] == ' ' || rtf[zacatek] == '\r' || rtf[zacatek] == '\n' ||
                                    rtf[zacatek] == '\t'))
        ++zacatek;
    // The leading blanks are ignored only for this test and for RTF; plain text is passed on
    // whole, with its blanks.
    if (rtf.substr(zacatek, 5) != "{\\rtf")
        return prostyText(rtf);
    return Prevodnik(rtf.substr(zacatek)).Preved();
}
