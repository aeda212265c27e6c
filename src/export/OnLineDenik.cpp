/*
 * Turns a route and its trip into PHP texts holding SQL, packs them with the pictures and route
 * files, and posts the archive. BalicekDeniku calls the text builders and collects their bytes;
 * OdesliBalicek takes the finished package, so the caller joins the two steps. The PHP texts stay
 * UTF-8 while they are put together and become Windows-1250 in one conversion of the whole file.
 * Free texts reach a statement through Uvozeny, which filters, cuts, escapes and quotes them in
 * that order, while the account is written as plain PHP literals.
 */
#include "export/OnLineDenik.h"

#include "diary/TVylet.h"
#include "gps/ExportTrasy.h"
#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "model/TextyKrokuItinerare.h"
#include "platform/Cp1250.h"
#include "platform/DateTime.h"
#include "platform/HttpClient.h"
#include "platform/Numbers.h"
#include "platform/ZipArchive.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"

#include <QUrl>

#include <climits>
#include <cstdio>
#include <unordered_set>
#include <vector>

namespace {

// The double quote, the backslash and line breaks are missing from this set on purpose of the
// callers' format: the texts end up inside a PHP double-quoted string. The apostrophe is missing
// too, because UpravTextProSql handles it before it looks here.
const std::unordered_set<char32_t>& PovoleneZnaky()
{
    // Built on the first call and shared afterwards; the language makes this initialisation happen
    // once even when several threads arrive together.
    static const std::unordered_set<char32_t> znaky = [] {
        std::unordered_set<char32_t> z;
        // The string_view matters: a loop over the bare literal would also visit its closing zero
        // and permit that character.
        for (char c : std::string_view(" %$&()/+-:.,0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
            z.insert(char32_t(c));
        // Not ASCII, so it is added as one code point; in the loop above its UTF-8 bytes would be
        // taken as separate characters.
        z.insert(U'§');
        // The letters of the Windows-1250 alphabets.
        for (int b : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xA3, 0xA5, 0xAA, 0xAF, 0xB3, 0xB9,
                      0xBA, 0xBC, 0xBE, 0xBF})
            z.insert(bl::cp1250::toUnicode(static_cast<unsigned char>(b)));
        // Bytes are translated because the filter compares Unicode: 0xC8 enters as U+010C. The two
        // skipped bytes are the multiplication and division signs, and 0xFF, an accent without a
        // letter, stays outside the range.
        for (int b = 0xC0; b <= 0xFE; ++b)
            if (b != 0xD7 && b != 0xF7)
                z.insert(bl::cp1250::toUnicode(static_cast<unsigned char>(b)));
        return z;
    }();
    return znaky;
}

// A filtered text inside the PHP double-quoted string: '$' never starts a
// variable there.
std::string ProPhp(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '$')
            out += '\\';
        out += c;
    }
    return out;
}

// Makes a complete SQL literal, apostrophes included, so callers add none around it. An empty text
// gives two apostrophes, not NULL.
std::string Uvozeny(std::string_view text, int maxDelka)
{
    // Appended, not inserted before (see TEntita::NazevNeboId).
    std::string s = "'";
    // Escaping must come last: the filter drops backslashes and would undo it. The added
    // backslashes also do not count towards maxDelka, as PHP removes them when it reads the
    // string.
    s += ProPhp(UpravTextProSql(text, maxDelka));
    s += '\'';
    return s;
}

// The result is digits and hyphens without apostrophes, so the callers quote it themselves and
// need no filter.
std::string Datum(double den)
{
    const bl::Date d = bl::dateOfDayNumber(den);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// "hh:nn": a duration of a day or more keeps its time of day only.
std::string Cas(double cas)
{
    const bl::Time t = bl::timeOfDayNumber(cas);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour % 24, t.minute);
    return buf;
}

// `promenna` brings its own '$'. The statement stands between double quotes, which lets PHP fill
// in $id_z_db but also means that `prikaz` must hold no double quote of its own.
std::string SouborPhp(const char* promenna, const std::string& prikaz)
{
    return bl::cp1250::fromUtf8("<?php\r\n" + std::string(promenna) + "=\"" + prikaz + "\";\r\n?>");
}

}  // namespace

std::string UpravTextProSql(std::string_view text, int maxDelka)
{
    const auto& povolene = PovoleneZnaky();
    // Code points are collected, not bytes, so the limit counts letters: "č" takes two bytes in
    // UTF-8 but one place here.
    std::u32string r;
    // A negative limit becomes zero and gives an empty text; INT_MAX serves as practically no
    // limit.
    const size_t n = maxDelka < 0 ? 0 : size_t(maxDelka);
    size_t i = 0;
    while (i < text.size()) {
        // The call moves `i` past the character it reads; the loop has no other step.
        const char32_t c = bl::cp1250::nextCodePoint(text, i);
        if (c == U'\'') {
            // A pair goes in whole or not at all. With a limit of 5, "abc'" fills all five places,
            // while in "abcd'e" the apostrophe finds one place left and is dropped, giving
            // "abcde".
            if (r.size() + 2 <= n)
                r += U"''";
        } else if (povolene.count(c)) {
            r += c;
        }
    }
    // This cut cannot halve a doubled apostrophe, since each pair was added only when it ended
    // within the limit. A lone half would close the SQL literal early.
    if (r.size() > n)
        r.resize(n);
    std::string out;
    for (char32_t c : r)
        bl::cp1250::appendUtf8(out, c);
    return out;
}

// Example: id 1234 of map 7 becomes 701234, while id 701234 is returned unchanged. The LL constant
// makes the product 64-bit, so a large map number does not overflow int.
long long GlobalniId(int id, int idOblasti)
{
    return id >= 100000 ? id : id + 100000LL * idOblasti;
}

// No route id is written here: the itinerary and trip statements put last_insert_id() into
// id_trasy, so they depend on what was inserted before them on the same connection.
std::string PhpTrasy(const TTrasa& trasa)
{
    const std::string prikaz = "INSERT INTO trasa (nazev, poznamka, delka, nahoru, dolu) VALUES ("
        + Uvozeny(trasa.Nazev, 50) + ", " + Uvozeny(trasa.Poznamka, 250) + ", "
        + bl::formatRounded(trasa.Delka, 3) + ", " + bl::formatRounded(trasa.Stoupani(), 0) + ", "
        + bl::formatRounded(trasa.Klesani(), 0) + ")";
    return SouborPhp("$mysql_trasa", prikaz);
}

// Writes one INSERT with a group of values per place. Edge i leads from place i to the next, so
// the last place normally has no edge.
std::string PhpItinerare(const TTrasa& trasa, int idOblasti, const TNazvyKonstant& nazvy, bool autoNazev)
{
    std::string prikaz =
        "INSERT INTO itinerar (id_uzivatele, id_trasy, poradi, vzdalenost, misto, druh_mista, vyska, sirka, "
        "delka, poznamka_mista, druh_cesty, znaceni_cyklo, znaceni_pesi, cislo_znaceni, poznamka_cesty, "
        "id_cesty, id_mista) VALUES ";
    double vzdalenost = 0;
    const THrana* predchozi = nullptr;
    int poradi = 0;
    const std::vector<const TUzel*> uzly(trasa.Uzly->begin(), trasa.Uzly->end());
    const std::vector<const THrana*> hrany(trasa.Hrany->begin(), trasa.Hrany->end());
    for (size_t i = 0; i < uzly.size(); ++i) {
        const TUzel* u = uzly[i];
        const THrana* h = i < hrany.size() ? hrany[i] : nullptr;
        // A missing place gets no row, but its edge still counts: the length is added and the edge
        // becomes the previous one, so later distances and names stay right.
        if (!u) {
            predchozi = h;
            if (h)
                vzdalenost += h->Delka;
            continue;
        }
        // Tested on rows written, not on `i`, so a missing first place leaves no leading comma.
        if (poradi > 0)
            prikaz += ", ";
        const std::string misto = autoNazev ? u->TextKrokuItinerare(predchozi, h, nazvy, TextyKrokuItinerare()) : u->NazevNeboId();
        // Values match the column list by position: Y fills sirka and X fills delka. A new column
        // needs its value at the same place here, and in both branches below if it belongs to the
        // path.
        prikaz += "('$id_z_db', last_insert_id(), " + std::to_string(++poradi) + ", " + bl::formatFloat(vzdalenost)
            + ", " + Uvozeny(misto, 50) + ", " + std::to_string(u->TypMista) + ", "
            + bl::formatRounded(u->Vyska, 0) + ", " + bl::formatRounded(u->Y, 6) + ", "
            + bl::formatRounded(u->X, 6) + ", " + Uvozeny(u->PoznamkaSVelkymPismenem(), 250) + ", ";
        if (h)
            prikaz += std::to_string(h->TypCesty) + ", " + std::to_string(h->Znaceni(1)) + ", "
                + std::to_string(h->Znaceni(2)) + ", " + Uvozeny(h->NazvyZnaceni(), 50) + ", "
                + Uvozeny(h->PoznamkaSVelkymPismenem(), 250) + ", " + std::to_string(GlobalniId(h->ID, idOblasti))
                + ", ";
        else
            prikaz += "NULL, NULL, NULL, NULL, NULL, -1, ";
        // The -1 above stands for id_cesty, so a row without a path still fills all six path
        // columns.
        prikaz += std::to_string(GlobalniId(u->ID, idOblasti)) + ")";
        // Added after the row is written, so a row holds the distance from the start to its own
        // place: edges of 1.5 and 2.25 give 0, 1.5 and 3.75.
        if (h)
            vzdalenost += h->Delka;
        predchozi = h;
    }
    return SouborPhp("$mysql_itinerar", prikaz);
}

// A diary trip fills the full column list. Without one, `zadany` supplies name, date and
// description, and the columns left out take the table's defaults.
std::string PhpVyletu(const TVylet* v, const TZadanyVylet& zadany)
{
    std::string prikaz;
    if (v) {
        const auto cislo = [](double x) { return bl::formatFloat(x); };
        prikaz = "INSERT INTO vylet (id_uzivatele, id_trasy, nazev, datum, cas_odjezdu, cas_prijezdu, stp, trp, avs, "
                 "max, nahoru, dolu, tep_prumerny, tep_maximalni, kadence, energie, pocasi, vitr, kolo, popis) "
                 "VALUES ('$id_z_db', last_insert_id(), "
            + Uvozeny(v->Nazev, 100) + ", '" + Datum(v->Datum) + "', '" + Cas(v->Od) + "', '" + Cas(v->Do) + "', '"
            + Cas(v->Cas) + "', " + cislo(v->Delka) + ", " + cislo(v->PrumernaRychlost) + ", "
            + cislo(v->MaxRychlost) + ", " + cislo(v->NastVyska) + ", " + cislo(v->SjetaVyska) + ", "
            + cislo(v->PrumTep) + ", " + cislo(v->MaxTep) + ", " + cislo(v->Kadence) + ", " + cislo(v->Energie)
            + ", " + std::to_string(v->Pocasi) + ", " + std::to_string(v->Vitr) + ", " + Uvozeny(v->Kolo, 50)
            + ", " + Uvozeny(v->Poznamka, INT_MAX) + ")";
    } else {
        prikaz = "INSERT INTO vylet (id_uzivatele, id_trasy, nazev, datum, popis) VALUES ('$id_z_db', "
                 "last_insert_id(), "
            + Uvozeny(zadany.Nazev, 100) + ", '" + Datum(zadany.Datum) + "', " + Uvozeny(zadany.Popis, INT_MAX) + ")";
    }
    return SouborPhp("$mysql_vylet", prikaz);
}

// These texts skip the filter of the SQL texts, because dropping a character would change the
// password. In single quotes PHP leaves '$' alone.
std::string PhpPrihlaseni(std::string_view jmeno, std::string_view heslo)
{
    // PHP single-quoted literals: only the backslash and the apostrophe are special.
    const auto literal = [](std::string_view t) {
        std::string out = "'";
        for (char c : t) {
            if (c == '\\' || c == '\'')
                out += '\\';
            out += c;
        }
        return out + "'";
    };
    return bl::cp1250::fromUtf8("<?php\r\n$username=" + literal(jmeno) + ";$password=" + literal(heslo)
                                + ";\r\n?>");
}

std::optional<std::string> BalicekDeniku(const TVstupDeniku& v, std::string& chyba)
{
    // These three are dereferenced below. A null Vylet is allowed and selects the typed trip.
    if (!v.Trasa || !v.Oblast || !v.Nazvy) {
        chyba = "no route";
        return std::nullopt;
    }
    TMoznostiGpx bezBodu;  // a GPX document without waypoints, track or route
    bezBodu.Waypointy = 0;
    bezBodu.Stopa = 0;
    bezBodu.Trasa = 0;
    bezBodu.ExportNazvu = false;
    bezBodu.Diakritika = true;
    bezBodu.AutoNazev = v.AutoNazev;
    bezBodu.Start = 0;
    bezBodu.Rychlost = 0;
    // The order here is the order of the archive's entries. All parts are built in memory before
    // the archive is opened.
    const std::pair<const char*, std::string> soubory[] = {
        {"mapa.jpg", v.MapaJpg},
        {"profil.jpg", v.ProfilJpg},
        {"prihlaseni.php", PhpPrihlaseni(v.Jmeno, v.Heslo)},
        {"itinerar.php", PhpItinerare(*v.Trasa, v.Oblast->ID, *v.Nazvy, v.AutoNazev)},
        {"vylet.php", PhpVyletu(v.Vylet, v.Zadany)},
        {"trasa.php", PhpTrasy(*v.Trasa)},
        {"trasa.gpx", TextGpx(*v.Trasa, "trasa.gpx", bezBodu, *v.Nazvy)},
        {"trasa.t", v.SouborT},
    };
    bl::ZipArchive zip;
    if (!zip.createInMemory()) {
        chyba = zip.errorText();
        return std::nullopt;
    }
    for (const auto& [nazev, bajty] : soubory) {
        if (!zip.add(nazev, bajty, bl::ZipArchive::Compression::Fast)) {
            chyba = zip.errorText();
            return std::nullopt;
        }
    }
    std::optional<std::string> balicek = zip.commitToMemory();
    if (!balicek)
        chyba = zip.errorText();
    return balicek;
}

// All trailing slashes go, so a base ending in one or two gives the same result. An empty base
// gives a path without scheme or host, which OdesliBalicek refuses.
std::string AdresaZpracovani(const std::string& adresaDeniku)
{
    std::string a = adresaDeniku;
    while (!a.empty() && a.back() == '/')
        a.pop_back();
    return a + "/robot/zpracovani.php";
}

TOdpovedDeniku OdesliBalicek(const std::string& adresaDeniku, const std::string& balicek,
                             const std::string& caSoubor, const TZpravy& zpravy, const std::atomic<bool>* zruseno)
{
    TOdpovedDeniku o;
    const std::string adresa = AdresaZpracovani(adresaDeniku);
    const QUrl url(QString::fromStdString(adresa), QUrl::StrictMode);
    // The package carries the account's password: it travels only encrypted.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        // Returned before any client exists. The message leaves out the query part of the address.
        o.Odmitnuto = true;
        o.Chyba = "not an https address: " + bl::HttpClient::withoutQuery(adresa);
        return o;
    }
    bl::HttpClient http;
    http.setCaFile(caSoubor);
    http.setCancelFlag(zruseno);
    http.setMaxBodyBytes(1024 * 1024);
    const bl::HttpResult r = http.postForm(
        adresa, {bl::HttpFormPart::memoryFile("soubor", balicek, "vylet.zip", "application/x-zip-compressed")});
    o.Ok = r.ok;
    // Copied whatever the outcome, so callers look at Ok before they read it as the service's
    // reply.
    o.Text = r.body;
    o.Chyba = TextChybySite(r, zpravy);
    return o;
}
