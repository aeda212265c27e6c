/*
 * Turns the texts of a place editor's boxes into values and back, and checks them before they are
 * accepted. CisloPole is the number parser beneath the height and coordinate boxes and all the
 * notations read here; a text it cannot read comes back as an empty optional, which the callers
 * pass on or turn into an error code. Nothing is kept between calls, and the functions change
 * neither the region nor its places.
 */
#include "editor/PravidlaMista.h"

#include <QString>
#include <QUrl>

#include <algorithm>

#include <cmath>
#include <vector>

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/TabulkaId.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "model/TypyMista.h"
#include "regions/TOblast.h"
#include "platform/Numbers.h"

namespace pravidlamista {

namespace {

bool mezera(char c) { return c == ' ' || c == '\t'; }

// Returns a view into the caller's text, valid only as long as that text. Spaces and tabs at the
// ends go; line breaks stay.
std::string_view bezMezer(std::string_view t)
{
    while (!t.empty() && mezera(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && mezera(t.back()))
        t.remove_suffix(1);
    return t;
}

// An empty box is 0 in the notation panels.
std::optional<double> nulaNeboCislo(std::string_view text)
{
    if (bezMezer(text).empty())
        return 0.0;
    return CisloPole(text);
}

// The whole degrees of a box: a number beyond the globe is none (nor could
// it be held as a whole number).
bool celeStupne(double d) { return std::fabs(d) <= 360; }

}  // namespace

int NoveId(TOblast& oblast)
{
    // The shared routine gets the largest id together with a walk over the ids in use, empty slots
    // left out.
    return ::NoveId(oblast.MaxIdMista(), 0, [&oblast](auto&& id) {
        for (const TUzel* u : oblast.Uzly)
            if (u)
                id(u->ID);
    });
}

int NejmensiVolneId(const TUkazateleNaUzly& mista)
{
    const int n = mista.Pocet();
    // One flag per place is enough: n places cannot occupy all of the n + 1 ids from 0 to n, so
    // larger and negative ids can be ignored. Ids 0, 1 and 5 give 2; ids 0, 1 and 2 give 3.
    std::vector<bool> obsazene(size_t(n), false);
    for (const TUzel* u : mista)
        if (u && u->ID >= 0 && u->ID < n)
            obsazene[size_t(u->ID)] = true;
    for (int i = 0; i < n; ++i)
        if (!obsazene[size_t(i)])
            return i;
    return n;
}

bool ZobrazujeVysku(int druh) { return druh == 2 || druh == 30 || druh == 39 || druh == 43; }

bool JeDruhImportu(int druh) { return druh == 83 || druh == TypTuristickaZnamka; }

int NejvyssiDulezitost(int druh) { return druh == TypTuristickaZnamka ? 6 : 5; }

std::optional<double> CisloPole(std::string_view text)
{
    std::string t(bezMezer(text));
    if (t.empty())
        return std::nullopt;
    // The key filter lets "5." through while the user types on.
    if (t.back() == '.')
        t.push_back('0');
    // A lone "." passes both steps and becomes "0.0", so it reads as 0.
    if (t.front() == '.')
        t.insert(t.begin(), '0');
    double v = 0;
    // Values that are not finite are refused here because the range checks in Zkontroluj rely on
    // comparisons, and one that is not a number would slip through them.
    if (!bl::tryParseFloat(t, v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> CeleCisloPole(std::string_view text)
{
    const std::string_view t = bezMezer(text);
    // Ten characters are enough for the largest int, and ten digits cannot overflow the long long
    // below. So 2147483647 passes and 2147483648 is refused; a sign is refused too.
    if (t.empty() || t.size() > 10)
        return std::nullopt;
    long long v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 2147483647LL)
        return std::nullopt;
    return int(v);
}

// Returns the first failure only, in the order id, name, height, latitude, kind, longitude. The
// place being edited is skipped by its address; with a null misto every place is compared.
TChyba Zkontroluj(const TPole& pole, const TUkazateleNaUzly& mista, const TUzel* misto)
{
    // A pasted id that is no whole number is no id at all.
    const std::optional<int> id = CeleCisloPole(pole.Id);
    if (!id)
        return TChyba::IDNevyplneno;
    for (const TUzel* u : mista)
        if (u && u != misto && u->ID == *id)
            return TChyba::IDExistuje;
    // Outer blanks are refused and not trimmed, while an empty name passes.
    if (!pole.Nazev.empty() && (mezera(pole.Nazev.front()) || mezera(pole.Nazev.back())))
        return TChyba::ChybnyNazev;
    const std::optional<double> vyska = CisloPole(pole.Vyska);
    if (!vyska || *vyska > 10000 || *vyska < -1000)
        return TChyba::ChybnaVyska;
    const std::optional<double> sirka = CisloPole(pole.Sirka);
    // Exactly 0 is refused along with values out of range, and the longitude below is treated
    // alike.
    if (!sirka || *sirka > 90 || *sirka < -90 || *sirka == 0)
        return TChyba::ChybnaSirka;
    if (JeDruhImportu(pole.Druh))
        return TChyba::ChybnyDruh;
    const std::optional<double> delka = CisloPole(pole.Delka);
    if (!delka || *delka > 180 || *delka < -180 || *delka == 0)
        return TChyba::ChybnaDelka;
    return TChyba::Zadna;
}

const std::string& Zprava(TChyba chyba)
{
    static const std::string zadna;
    const auto& z = Zpravy().FMisto;
    switch (chyba) {
    case TChyba::IDNevyplneno: return z.IDNevyplneno;
    case TChyba::IDExistuje: return z.IDExistuje;
    case TChyba::ChybnyNazev: return z.ChybnyNazev;
    case TChyba::ChybnaVyska: return z.ChybnaVyska;
    case TChyba::ChybnaSirka: return z.ChybnaSirka;
    case TChyba::ChybnyDruh: return z.ChybnyDruh;
    case TChyba::ChybnaDelka: return z.ChybnaDelka;
    case TChyba::Zadna: break;
    }
    return zadna;
}

std::string TextDesetin(double stupne) { return CisloNaText(stupne, -6); }

// The sign is returned apart from the degrees because a whole part of 0 could not carry it, as in
// -0.5 degrees.
TMinuty NaMinuty(double stupne)
{
    int d = 0;
    double m = 0;
    bool zaporne = false;
    DmZeStupnu(stupne, d, m, zaporne);
    return {std::to_string(d), bl::formatFixed(m, 4), zaporne};
}

std::optional<double> ZMinut(std::string_view stupne, std::string_view minuty, bool zaporne)
{
    const std::optional<double> d = nulaNeboCislo(stupne), m = nulaNeboCislo(minuty);
    // The limit is tested before the conversion to int, which is undefined for a number too large
    // for it.
    if (!d || !m || !celeStupne(*d))
        return std::nullopt;
    // A fraction typed into the degrees is dropped, so 50.7 counts as 50. Minutes are passed on
    // without a range check.
    return StupneZeDms(int(std::trunc(*d)), *m, 0, zaporne);
}

TVteriny NaVteriny(double stupne)
{
    int d = 0, m = 0;
    double s = 0;
    bool zaporne = false;
    DmsZeStupnu(stupne, d, m, s, zaporne);
    return {std::to_string(d), std::to_string(m), bl::formatFixed(s, 2), zaporne};
}

std::optional<double> ZVterin(std::string_view stupne, std::string_view minuty, std::string_view vteriny,
                              bool zaporne)
{
    // An empty box counts as 0, so degrees alone are enough; a box with unreadable text makes the
    // whole value empty.
    const std::optional<double> d = nulaNeboCislo(stupne), m = nulaNeboCislo(minuty), s = nulaNeboCislo(vteriny);
    if (!d || !m || !s || !celeStupne(*d))
        return std::nullopt;
    return StupneZeDms(int(std::trunc(*d)), *m, *s, zaporne);
}

std::string NaVse(double sirka, double delka)
{
    return FormatujSouradnici(sirka, true, 0) + ", " + FormatujSouradnici(delka, false, 0);
}

namespace {

// Reads one half of the pair: a decimal number followed by a capital hemisphere letter. Blanks are
// dropped even inside the text, so "14.5 W" is read as "14.5W".
std::optional<double> souradnice(std::string_view cast, char kladne, char zaporne)
{
    std::string t;
    for (char c : cast)
        if (c != ' ' && c != '\t')
            t.push_back(c);
    if (t.empty())
        return std::nullopt;
    const char pismeno = t.back();
    if (pismeno != kladne && pismeno != zaporne)
        return std::nullopt;
    t.pop_back();
    const std::optional<double> v = CisloPole(t);
    if (!v)
        return std::nullopt;
    // The negative letter decides the sign whatever was typed, so "14S" and "-14S" both give -14.
    // With the positive letter a typed minus stays.
    return pismeno == zaporne ? -std::fabs(*v) : *v;
}

}  // namespace

TVse ZVse(std::string_view text)
{
    const size_t carka = text.find(',');
    if (carka == std::string_view::npos || carka + 1 >= text.size())
        return {};
    // The halves are read independently, so one can be empty while the other holds a value; the
    // caller has to test both.
    return {souradnice(text.substr(0, carka), 'N', 'S'), souradnice(text.substr(carka + 1), 'E', 'W')};
}

namespace {
constexpr std::string_view WebCertifikace = "https://www.cyklistevitani.cz/";
constexpr std::string_view DetailCertifikace = "cyklistevitani/cykliste-vitani-detail.php3?id=";
}  // namespace

// An empty id or "1" gives the start page. Eight digits are turned into a number by subtraction,
// and other texts go into the query as they are, escaped.
std::optional<std::string> StrankaCertifikace(std::string_view id)
{
    std::string url(WebCertifikace);
    if (id.empty() || id == "1")
        return url;
    url += DetailCertifikace;
    if (id.size() == 8) {
        // Checked first because std::stoi throws on text without digits and stops quietly at a
        // letter further on.
        if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const std::string zpet{id[7], id[6], id[5], id[4]};
        // The last four digits are read backwards and taken from the first four: "12340021" gives
        // 1234 - 1200, so the id in the address is 34.
        return url + std::to_string(std::stoi(std::string(id.substr(0, 4))) - std::stoi(zpet));
    }
    // Percent encoding keeps characters such as & or # from changing the meaning of the address.
    return url + QUrl::toPercentEncoding(QString::fromStdString(std::string(id))).toStdString();
}

}  // namespace pravidlamista
