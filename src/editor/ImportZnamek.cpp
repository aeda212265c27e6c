/*
 * Imports tourist stamps from XML or semicolon tables, and certified facilities from CSV, into the
 * places of a region. The stamp readers fill one record at a time and hand it to a shared
 * receiver, which updates or adds the place, journals it and keeps the counts. Facilities go in
 * three steps: the CSV is parsed into records, the points lacking a height are listed for a
 * look-up made by the caller, and the import then matches the answers back by position. Records
 * and region therefore have to be the same in the last two steps. The closing functions choose the
 * stamp source by state code and run the import over many maps.
 */
#include "editor/ImportZnamek.h"

#include <map>
#include <optional>
#include <set>

#include "editor/SkupinaUprav.h"
#include "editor/VyskyZeSluzby.h"
#include "gps/SkenerZnacek.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/TabulkaId.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "model/TypyMista.h"
#include "platform/Cp1250.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/BehPresMapy.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

namespace {

constexpr const char* KonecRadku = "\r\n";

// A text as the region's file will keep it: characters that Windows-1250
// cannot hold become "?" now, so what is shown is what is saved.
std::string jakoVSouboru(std::string_view utf8) { return bl::cp1250::toUtf8(bl::cp1250::fromUtf8(utf8)); }

// The borders themselves count as outside, and so does a NaN coordinate, because each comparison
// is strict.
bool vOblasti(const TOblast& o, double x, double y)
{
    return x > o.Zapad && x < o.Vychod && y > o.Jih && y < o.Sever;
}

// One stamp as read. The readers only ever or into Chybna, so one unreadable number or coordinate
// spoils the whole stamp, and a good value read later does not clear it.
struct TZnamka {
    std::string Nazev, Popis, Poznamka;
    int Cislo = 0;
    double X = 0, Y = 0;
    bool Chybna = false;
};

// The stamps of one run: updates and additions journalled in one group.
class TPrijemZnamek {
public:
    explicit TPrijemZnamek(TOblast& o) : o_(o), skupina_(o) {}

    // Takes one finished stamp. A faulty one is counted and dropped, while one outside the region
    // is dropped without being counted, so the totals can be smaller than the number of stamps in
    // the file.
    void Dokonci(const TZnamka& z)
    {
        if (z.Chybna) {
            ++v.Chybnych;
            return;
        }
        if (!vOblasti(o_, z.X, z.Y))
            return;
        // A stamp is recognised by its type and its number, which is kept in Vyska. The match
        // keeps its ID and position; just the texts are replaced. A number that occurs twice in
        // one file is added the first time and updated the second, and counts in both totals.
        for (TUzel* u : o_.Uzly)
            if (u->TypMista == TypTuristickaZnamka && u->Vyska == z.Cislo) {
                // The old text has to be taken before any field changes, as the journal entry
                // pairs the state before with the state after.
                const std::string pred = u->UlozDoTextu();
                u->Nazev = z.Nazev;
                u->Poznamka = z.Poznamka;
                u->Text9 = u->Text13 = z.Popis;
                // A new name moves the stamp in the name-ordered list.
                o_.Uzly.ZaradPodleNazvu(u);
                o_.ZapisUpravu(upravy::Uprava(pred, u->UlozDoTextu()));
                ++v.Upraveno;
                return;
            }
        // The largest ID is looked up once, at the first new stamp, so a run that only updates
        // never asks for it. Later stamps continue from the same counter.
        if (!dalsiId_)
            dalsiId_.emplace(o_.MaxIdMista(), 0);
        auto* u = new TUzel();
        u->ID = dalsiId_->Dej([this](auto&& id) {
            for (const TUzel* m : o_.Uzly)
                if (m)
                    id(m->ID);
        });
        u->TypMista = TypTuristickaZnamka;
        u->Dulezitost = 6;
        // The stamp number goes into Vyska, where the search above looks for it on the next
        // import.
        u->Vyska = z.Cislo;
        u->X = z.X;
        u->Y = z.Y;
        u->Nazev = z.Nazev;
        u->Poznamka = z.Poznamka;
        u->Text9 = u->Text13 = z.Popis;
        // The name has to be set by now, since it decides the position in the list.
        o_.Uzly.VlozPodleNazvu(u);
        o_.ZapisUpravu(upravy::Vytvoreni(u->UlozDoTextu()));
        ++v.Pridano;
    }

    // Ends the run and is called once, after the last stamp. The graph change is reported only if
    // a place was added or updated, but the group is closed either way.
    TVysledekZnamek Konec()
    {
        if (v.Pridano || v.Upraveno)
            o_.ZmenaGrafu();
        skupina_.Uzavri();
        return v;
    }

    TVysledekZnamek v;

private:
    TOblast& o_;
    TSkupinaUprav skupina_;
    std::optional<TDalsiId> dalsiId_;
};

// Turns the exception of a failed parse into false. The value in v is then left as it was, because
// the assignment is not reached.
bool cislo(std::string_view t, int& v)
{
    try {
        v = bl::parseInt(t);
        return true;
    } catch (...) {
        return false;
    }
}

// Accepts a decimal comma as well as a point, so "50,0875" reads as 50.0875. The text is taken by
// value because it is edited here.
bool desetinne(std::string t, double& v)
{
    for (char& c : t)
        if (c == ',')
            c = '.';
    return bl::tryParseFloat(t, v);
}

// Trims spaces, tabs and line ends from both ends. The result is a view into the caller's text and
// must not outlive it.
std::string_view orez(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r' || t.front() == '\n'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.remove_suffix(1);
    return t;
}

// Lines of a table, CR LF, LF and a lone CR alike; `f(line)`.
template <class F>
void radky(std::string_view obsah, F&& f)
{
    size_t od = 0;
    // The loop runs one step past the last character so that a last line without a line end is
    // still delivered, while a line end closing the text adds no empty line. For example
    // "a\r\n\nb" gives "a", "" and "b".
    for (size_t i = 0; i <= obsah.size(); ++i) {
        if (i == obsah.size() || obsah[i] == '\n' || obsah[i] == '\r') {
            if (i == obsah.size() && od == i)
                break;
            f(obsah.substr(od, i - od));
            if (i + 1 < obsah.size() && obsah[i] == '\r' && obsah[i + 1] == '\n')
                ++i;
            od = i + 1;
        }
    }
}

}  // namespace

// Works on end tags: the text of an element is whatever lies between the previous tag and its end
// tag. Fields are collected only inside a tz element, and the stamp is handed over at its end tag,
// so one cut off by the end of the input is never taken.
TVysledekZnamek ImportujZnamkyXml(TOblast& oblast, std::string_view obsah, bl::ProgressSink* prubeh)
{
    TPrijemZnamek prijem(oblast);
    // The cap keeps the total within an int, and the added one keeps it above zero for an empty
    // input.
    bl::ProgressStep krok(prubeh, prubeh ? prubeh->maximum() : 0, int(std::min<size_t>(obsah.size(), 1u << 30)) + 1);
    TSkenerZnacek s(obsah);
    bool vZnamce = false;
    TZnamka z;
    size_t konecPredchozi = 0;
    while (s.Dalsi()) {
        const std::string obsahZnacky = jakoVSouboru(orez(DekodujText(s.Usek(konecPredchozi, s.Zacatek()))));
        konecPredchozi = s.Konec();
        krok.setDone(int(s.Konec()));
        if (s.Je("tz") && !s.Koncova()) {
            // A stamp whose end tag is missing gives way to the next one.
            vZnamce = true;
            z = {};
            continue;
        }
        if (!vZnamce || !s.Koncova())
            continue;
        if (s.Je("tz")) {
            prijem.Dokonci(z);
            vZnamce = false;
        } else if (s.Je("nazev")) {
            z.Nazev = obsahZnacky;
        } else if (s.Je("no")) {
            z.Chybna |= !cislo(obsahZnacky, z.Cislo);
        } else if (s.Je("popis")) {
            z.Popis = obsahZnacky;
        } else if (s.Je("misto")) {
            // A stamp may have several of these elements; each becomes a line of the note.
            z.Poznamka += obsahZnacky + KonecRadku;
        } else if (s.Je("gps-s")) {
            z.Chybna |= !bl::tryParseFloat(obsahZnacky, z.Y);
        } else if (s.Je("gps-d")) {
            z.Chybna |= !bl::tryParseFloat(obsahZnacky, z.X);
        }
    }
    return prijem.Konec();
}

// Reads the table line by line. The first four lines, blank ones included, are taken as headings,
// where the coordinate columns may be found by name; otherwise columns 31 and 32, counted from
// zero, are used.
TVysledekZnamek ImportujZnamkyCsv(TOblast& oblast, std::string_view obsah, bl::ProgressSink* prubeh)
{
    TPrijemZnamek prijem(oblast);
    const std::string text = bl::cp1250::toUtf8(obsah);
    int sloupecSirky = 31, sloupecDelky = 32;
    int cisloRadku = 0;
    bl::ProgressStep krok(prubeh, prubeh ? prubeh->maximum() : 0, int(std::min<size_t>(text.size(), 1u << 30)) + 1);
    size_t precteno = 0;
    radky(text, [&](std::string_view radek) {
        ++cisloRadku;
        precteno += radek.size() + 1;
        krok.setDone(int(precteno));
        std::vector<std::string> pole(1);
        for (char c : radek) {
            if (c == ';')
                pole.emplace_back();
            else if (c != '"')
                pole.back() += c;
        }
        if (cisloRadku <= 4) {
            for (size_t i = 0; i < pole.size(); ++i) {
                if (pole[i] == "GPS - lat")
                    sloupecSirky = int(i);
                if (pole[i] == "GPS - lng")
                    sloupecDelky = int(i);
            }
            return;
        }
        if (radek.empty())
            return;
        TZnamka z;
        for (size_t i = 0; i < pole.size(); ++i) {
            const std::string& p = pole[i];
            const bool posledni = i + 1 == pole.size();
            // An empty field leaves the default value in place. The last field of a line is passed
            // over unless it is the longitude column.
            if (p.empty() || (posledni && int(i) != sloupecDelky))
                continue;
            const int k = int(i);
            if (k == 0) {
                z.Chybna |= !cislo(p, z.Cislo);
            } else if (k == 1) {
                z.Nazev = p;
            } else if (k == 5) {
                // The field at 5 starts the note and the later ones add to it, which works because
                // fields are visited from left to right. With "A", "B" and "C" at 5, 6 and 7, the
                // note has the lines "A", "  B" and "C".
                z.Popis = "Prodejní místo: " + p;
                z.Poznamka = p + KonecRadku;
            } else if (k == sloupecSirky) {
                // The coordinate columns must be tested before the even and odd ranges below,
                // which also cover 31 and 32; otherwise the coordinates would end up in the note.
                z.Chybna |= !desetinne(p, z.Y);
            } else if (k == sloupecDelky) {
                z.Chybna |= !desetinne(p, z.X);
            } else if (k >= 6 && k <= 32 && k % 2 == 0) {
                z.Poznamka += "  " + p + KonecRadku;
            } else if (k >= 7 && k <= 33 && k % 2 == 1) {
                z.Poznamka += p + KonecRadku;
            }
        }
        prijem.Dokonci(z);
    });
    return prijem.Konec();
}

// --- certified facilities -------------------------------------------------------------------

std::optional<double> StupneZTextu(std::string_view text)
{
    // Positions are counted in characters, not bytes, so a degree sign takes one place.
    std::u32string z;
    for (size_t pos = 0; pos < text.size();)
        z.push_back(bl::cp1250::nextCodePoint(text, pos));
    if (z.size() < 10)
        return std::nullopt;
    // Reads the two digits at od - 1 and od. Degrees are at 1 and 2, minutes at 4 and 5, seconds
    // at 6 and 7, hundredths of a second at 8 and 9; the characters at 0 and 3 are not looked at.
    const auto dvojice = [&](size_t od) -> std::optional<int> {
        const char32_t a = z[od - 1], b = z[od];
        if (a < U'0' || a > U'9' || b < U'0' || b > U'9')
            return std::nullopt;
        return int(a - U'0') * 10 + int(b - U'0');
    };
    const auto st = dvojice(2), mi = dvojice(5), se = dvojice(7), de = dvojice(9);
    if (!st || !mi || !se || !de || *mi >= 60 || *se >= 60)
        return std::nullopt;
    // For "N50°301800" this is 50 + 30/60 + 18.00/3600 = 50.505. The result is rounded to six
    // decimals.
    const double v = *st + *mi / 60.0 + (*se + *de / 100.0) / 3600;
    return double(bl::roundHalfAway(v * 1e6)) / 1e6;
}

// Parses the facility table character by character. The first line is skipped as a heading, and
// faulty records are left out of the result and counted; chybnych may be null.
std::vector<TZaznamCv> CtiCvCsv(std::string_view obsah, int rozvrzeni, int* chybnych)
{
    // Layout 1 is in Windows-1250, layout 2 in UTF-8.
    const std::string text = rozvrzeni == 1 ? bl::cp1250::toUtf8(obsah) : jakoVSouboru(obsah);
    std::vector<TZaznamCv> v;
    int spatnych = 0;
    // Fields of the line; a quoted text keeps ';' and line ends.
    std::vector<std::string> pole;
    std::string aktualni;
    // The flag neco says that the current line held at least one character, even just a quote or a
    // semicolon. It tells a blank line, which gives no record and no error, from a line of empty
    // fields.
    bool vUvozovkach = false, hlavicka = true, neco = false;
    TZaznamCv posledni;  // layout 1: what a short line lacks comes from the line before
    // These flags live as long as the carried record, so a short line that takes over the previous
    // coordinates also takes over whether they were readable.
    bool platnySirka = false, platnyDelka = false;
    const auto konecRadku = [&] {
        pole.push_back(aktualni);
        aktualni.clear();
        if (!neco) {
            pole.clear();
            return;
        }
        bool chyba = false;
        if (rozvrzeni == 1) {
            // The text after the last ';' is not a field of this layout.
            pole.pop_back();
            // Only fields that are absent are carried over; an empty one that is present
            // overwrites the old value. In "12;Inn;rest" the number and the name are new, "rest"
            // is dropped, and everything else comes from the line before.
            for (size_t i = 0; i < pole.size(); ++i) {
                const std::string& p = pole[i];
                if (i == 0)
                    chyba |= !cislo(p, posledni.Cislo);
                else if (i == 1)
                    posledni.Nazev = p;
                else if (i == 2)
                    posledni.Poznamka = p;
                else if (i == 6)
                    posledni.Kategorie = p;
                else if (i == 7 || i == 8) {
                    const std::optional<double> s = StupneZTextu(p);
                    (i == 7 ? platnySirka : platnyDelka) = s.has_value();
                    (i == 7 ? posledni.Sirka : posledni.Delka) = s.value_or(0);
                }
            }
            chyba |= !platnySirka || !platnyDelka;
            if (chyba)
                ++spatnych;
            else
                v.push_back(posledni);
        } else {
            TZaznamCv z;
            // Padding to 15 fields makes the fixed indexes below valid on a short line, whose
            // missing coordinates then fail as empty texts.
            pole.resize(std::max<size_t>(pole.size(), 15));
            chyba |= !cislo(pole[0], z.Cislo);
            z.Nazev = pole[1];
            z.Poznamka = pole[2];
            for (size_t i : {size_t(9), size_t(10)})
                if (!pole[i].empty())
                    z.Poznamka += (z.Poznamka.empty() ? "" : ", ") + pole[i];
            z.Kategorie = "stravovací zařízení";
            const auto sirka = StupneZTextu(pole[13]), delka = StupneZTextu(pole[14]);
            // This layout's coordinates are exactly ten characters long.
            chyba |= !sirka || !delka || bl::cp1250::length(pole[13]) != 10 || bl::cp1250::length(pole[14]) != 10;
            if (chyba) {
                ++spatnych;
            } else {
                z.Sirka = *sirka;
                z.Delka = *delka;
                v.push_back(std::move(z));
            }
        }
        pole.clear();
        neco = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (hlavicka) {
            if (c == '\r' || c == '\n') {
                hlavicka = false;
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            }
            continue;
        }
        // Inside quotes a semicolon or line end is plain text, so this test has to come before
        // those for separators.
        if (vUvozovkach) {
            if (c == '"')
                vUvozovkach = false;
            else
                aktualni += c;
            continue;
        }
        if (c == '"') {
            vUvozovkach = neco = true;
        } else if (c == ';') {
            pole.push_back(aktualni);
            aktualni.clear();
            neco = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            konecRadku();
        } else {
            aktualni += c;
            neco = true;
        }
    }
    // The last line may lack a line end and is finished here.
    if (neco)
        konecRadku();
    if (chybnych)
        *chybnych = spatnych;
    return v;
}

namespace {

// Serves both as a filter and as the place type: a category not listed gives -1 and its record is
// skipped. The second name in the first test is the one layout 2 gives to all its records.
int druhKategorie(const std::string& k)
{
    if (k == "Stravování" || k == "stravovací zařízení")
        return 4;
    if (k == "Ubytování")
        return 8;
    if (k == "Kemp")
        return 11;
    if (k == "Turistický cíl")
        return 38;
    return -1;
}

// What a record does: nothing (-1, also for a facility already there), an
// update of the place, or a new place (null).
struct TKrokCv {
    bool Preskocit = true;
    TUzel* Upravit = nullptr;
};

// Decides against the region as it is now, so places made earlier in the same run count, and a
// repeated number is skipped. The first place in list order that meets either test decides.
TKrokCv krok(TOblast& o, const TZaznamCv& z)
{
    if (!vOblasti(o, z.Delka, z.Sirka) || druhKategorie(z.Kategorie) < 0)
        return {};
    const std::string cislo = std::to_string(z.Cislo);
    for (TUzel* u : o.Uzly) {
        if (u->IdCertifikace == cislo)
            return {};
        // A name alone is not enough: a place without a certification number is never taken over
        // by a facility of the same name.
        if (!u->IdCertifikace.empty() && u->Nazev == z.Nazev)
            return {false, u};
    }
    return {false, nullptr};
}

using TKlicBodu = std::pair<double, double>;

}  // namespace

// Lists the points whose height has to be looked up: those of new places and of updated places
// whose height is 0. Each position appears once, in record order, and the answers have to come
// back in this order.
std::vector<TBod> BodyKVyskamCv(TOblast& oblast, const std::vector<TZaznamCv>& zaznamy)
{
    std::vector<TBod> v;
    std::set<TKlicBodu> videne;
    for (const TZaznamCv& z : zaznamy) {
        const TKrokCv k = krok(oblast, z);
        if (k.Preskocit || (k.Upravit && k.Upravit->Vyska != 0))
            continue;
        if (videne.insert({z.Delka, z.Sirka}).second)
            v.push_back({z.Delka, z.Sirka, 0});
    }
    return v;
}

// Applies the records in order as one group. The point list is built again before anything
// changes, so that answer i belongs to point i; a changed region or other records in between would
// shift the heights.
TVysledekCv ImportujCv(TOblast& oblast, const std::vector<TZaznamCv>& zaznamy, const TOdpovedVysek& vysky)
{
    // The answers by position: the look-ups were made before the run.
    std::map<TKlicBodu, double> odpovedi;
    {
        const std::vector<TBod> body = BodyKVyskamCv(oblast, zaznamy);
        for (size_t i = 0; i < body.size() && i < vysky.Vysky.size(); ++i)
            if (vysky.Vysky[i])
                odpovedi[{body[i].X, body[i].Y}] = *vysky.Vysky[i];
    }
    TVysledekCv v;
    TSkupinaUprav skupina(oblast);
    TDalsiId dalsiId(oblast.MaxIdMista(), 0);
    for (const TZaznamCv& z : zaznamy) {
        const TKrokCv k = krok(oblast, z);
        if (k.Preskocit)
            continue;
        const bool potrebaVysky = !k.Upravit || k.Upravit->Vyska == 0;
        const auto vyska = odpovedi.find({z.Delka, z.Sirka});
        if (potrebaVysky && vyska == odpovedi.end()) {
            // Without the service no height is made up: the rest waits.
            v.Zastaveno = true;
            // Records already applied stay; the graph report and the closing of the group below
            // still run.
            break;
        }
        TUzel* u = k.Upravit;
        std::string pred;
        if (u) {
            pred = u->UlozDoTextu();
        } else {
            u = new TUzel();
            u->ID = dalsiId.Dej([&oblast](auto&& id) {
                for (const TUzel* m : oblast.Uzly)
                    if (m)
                        id(m->ID);
            });
            // The name is set only here because an updated place was found by the same name. Its
            // position in the name order thus stays right and it need not be moved.
            u->Nazev = z.Nazev;
        }
        // A height other than 0 on an existing place is kept.
        if (potrebaVysky)
            u->Vyska = vyska->second;
        u->IdCertifikace = std::to_string(z.Cislo);
        u->X = z.Delka;
        u->Y = z.Sirka;
        u->Poznamka = z.Poznamka;
        u->Dulezitost = 5;
        u->TypMista = druhKategorie(z.Kategorie);
        if (k.Upravit) {
            oblast.ZapisUpravu(upravy::Uprava(pred, u->UlozDoTextu()));
            ++v.Upraveno;
        } else {
            oblast.Uzly.VlozPodleNazvu(u);
            oblast.ZapisUpravu(upravy::Vytvoreni(u->UlozDoTextu()));
            ++v.Vytvoreno;
        }
    }
    if (v.Vytvoreno || v.Upraveno)
        oblast.ZmenaGrafu();
    skupina.Uzavri();
    return v;
}

std::string ZpravaZnamek(const TVysledekZnamek& v)
{
    const auto& t = Zpravy().ImportZnamek;
    // The number added is put in first and the number updated second, so the message text has to
    // name them in that order.
    std::string s = NahradText(NahradText(t.Vysledek, "#", std::to_string(v.Pridano)), "#", std::to_string(v.Upraveno));
    if (v.Chybnych)
        s += "\n" + NahradText(t.Chybne, "#", std::to_string(v.Chybnych));
    return s;
}

// State code 1 takes the table and 2 takes the XML. Any other code, or an empty source for the
// region's code, changes nothing and returns zero counts.
TVysledekZnamek ImportujZnamkyDoOblasti(TOblast& oblast, std::string_view csv, std::string_view xml)
{
    if (oblast.KodStatu == 1 && !csv.empty())
        return ImportujZnamkyCsv(oblast, csv);
    if (oblast.KodStatu == 2 && !xml.empty())
        return ImportujZnamkyXml(oblast, xml);
    return {};
}

TZnamkyMap NactiZnamkyDoMap(const std::vector<std::string>& mapy, const std::string& slozkaMap, std::string_view csv,
                            std::string_view xml, const std::atomic<bool>* zrusit, bl::ProgressSink* postup)
{
    TZnamkyMap beh;
    TProchazeniMap prochazeni = ProjdiMapy(mapy, slozkaMap, zrusit, postup, [&](TOblast& oblast) {
        // The same condition as in ImportujZnamkyDoOblasti, tested first so that a map with no
        // source is left at once.
        if (!(oblast.KodStatu == 1 && !csv.empty()) && !(oblast.KodStatu == 2 && !xml.empty()))
            return;
        const TVysledekZnamek v = ImportujZnamkyDoOblasti(oblast, csv, xml);
        beh.Celkem.Pridano += v.Pridano;
        beh.Celkem.Upraveno += v.Upraveno;
        beh.Celkem.Chybnych += v.Chybnych;
        // A map is saved only if something changed in it. One that fails to save is named in the
        // result, though its stamps are already in the totals.
        if (v.Pridano + v.Upraveno > 0 && !oblast.UlozOblast(SlozkaBehu(slozkaMap)))
            beh.Neulozene.push_back(oblast.Soubor);
    });
    beh.Nenactene = std::move(prochazeni.Nenactene);
    beh.Zruseno = prochazeni.Zruseno;
    return beh;
}
