// The map author's files: the GPX of every path, the place lists and the
// media files with their SQL lists.
#include "export/AutorskeExporty.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "gps/ExportTrasy.h"
#include "gps/ZapisXml.h"
#include "model/TData.h"
#include "model/THrana.h"
#include "model/TUkazateleNaData.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/Csv.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "regions/BehPresMapy.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TOblast.h"

namespace {

constexpr std::string_view Konec = "\r\n";

QString q(const std::string& s) { return QString::fromStdString(s); }

// Writes an end place of a path as a route point with its height and name. The shape points
// between the ends are written by the caller with a position alone.
void bodGpx(std::string& o, const TUzel& u)
{
    o += "  <rtept";
    PridejPolohuGpx(o, u.X, u.Y);
    o += "><ele>";
    PridejCislo(o, u.Vyska);
    o += "</ele>";
    PridejPrvekXml(o, "name", u.NazevNeboId());
    o += "</rtept>";
    o += Konec;
}

// Accepts 1 to 9 decimal digits and nothing else, so a sign or a space makes it false. Nine digits
// stay below the limit of a 32-bit integer.
bool jeCeleCislo(std::string_view s)
{
    if (s.empty() || s.size() > 9)
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Compares the end of the name without regard to ASCII case. Just the name's letters are lowered,
// so `pripona` must be given in lower case: "FOTO.JPG" ends with ".jpg", but nothing with capitals
// matches a suffix of ".JPG".
bool konciNa(const std::string& jmeno, std::string_view pripona)
{
    if (jmeno.size() < pripona.size())
        return false;
    for (size_t i = 0; i < pripona.size(); ++i) {
        char c = jmeno[jmeno.size() - pripona.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != pripona[i])
            return false;
    }
    return true;
}

// Writes an item's bytes; false when they are not in the stream or the
// file could not be written.
bool ulozPolozku(const TData& d, const TProudMedii* proud, const QString& cesta)
{
    // The exception becomes a plain false here, so that one unreadable item is listed as failed
    // and the run over the other items goes on.
    try {
        return d.UlozDoSouboru(cesta.toStdString(), proud);
    } catch (const ChybaSouboru&) {
        return false;
    }
}

}  // namespace

// --- GPX ------------------------------------------------------------------------------

std::string TextCestDoGpx(const TUkazateleNaHrany& hrany)
{
    std::string o;
    // Just an estimate to spare reallocations, about 400 bytes for a path; longer texts still grow
    // the string.
    o.reserve(size_t(hrany.Pocet()) * 400 + 512);
    o += "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    PridejZnackuGpx(o);
    o += Konec;
    for (const THrana* h : hrany) {
        // A path needs both ends, as its name and its first and last points come from them; one
        // without them is left out of the file.
        if (!h || !h->Uzel1 || !h->Uzel2)
            continue;
        o += "<rte>";
        o += Konec;
        // The route's name joins the path's id and both places, for example "17: A -> B" for path
        // 17 from A to B.
        std::string nazev = std::to_string(h->ID);
        nazev += ": ";
        nazev += h->Uzel1->NazevNeboId();
        nazev += " -> ";
        nazev += h->Uzel2->NazevNeboId();
        o += "  ";
        PridejPrvekXml(o, "name", nazev);
        o += Konec;
        bodGpx(o, *h->Uzel1);
        // Null means a path without shape points, which becomes a route of its two ends. Otherwise
        // the points are written in stored order between Uzel1 and Uzel2, so that the route runs
        // along the path.
        if (h->BodyTvaru)
            for (int i = 0; i < h->BodyTvaru->Pocet(); ++i) {
                const TBod& b = *h->BodyTvaru->Bod(i);
                o += "  <rtept";
                PridejPolohuGpx(o, b.X, b.Y);
                o += "></rtept>";
                o += Konec;
            }
        bodGpx(o, *h->Uzel2);
        o += "</rte>";
        o += Konec;
    }
    o += "</gpx>";
    o += Konec;
    return o;
}

QString SouborGpxCest(const QString& zvoleny)
{
    // The ending is added unless it is there in any case: "cesty.GPX" stays, "cesty" becomes
    // "cesty.gpx" and "cesty.xml" becomes "cesty.xml.gpx".
    return zvoleny.endsWith(QLatin1String(".gpx"), Qt::CaseInsensitive) ? zvoleny
                                                                          : zvoleny + QLatin1String(".gpx");
}

bool UlozCestyDoGpx(const TUkazateleNaHrany& hrany, const QString& soubor, std::string* chyba)
{
    return bl::saveFile(soubor, TextCestDoGpx(hrany), {}, chyba);
}

// --- texts -----------------------------------------------------------------------------

std::string BezpecneJmeno(std::string_view jmeno)
{
    // Both slashes count as separators on every platform, and what follows the last one is kept:
    // "a/b\c.txt" gives "c.txt". A name that ends with a slash gives an empty string, which
    // callers have to expect.
    const size_t lomitko = jmeno.find_last_of("/\\");
    if (lomitko != std::string_view::npos)
        jmeno.remove_prefix(lomitko + 1);
    if (jmeno == "." || jmeno == "..")
        return {};
    std::string s(jmeno);
    // A NUL would cut the name where the file layer reads it.
    std::erase(s, '\0');
    return s;
}

// Builds a quoted SQL string with backslash escapes, so the reader must treat a backslash as an
// escape character, as MySQL does by default. The quote is doubled: D'Or becomes 'D''Or'. Other
// bytes pass unchanged, which keeps UTF-8 text whole.
std::string LiteralSql(std::string_view text)
{
    std::string s = "'";
    for (char c : text) {
        switch (c) {
        case '\'': s += "''"; break;
        case '\\': s += "\\\\"; break;
        // A NUL ends the statement where a client reads it as a C string,
        // some clients take Ctrl-Z for the end of the file, and a line
        // break would split the row's line.
        case '\0': s += "\\0"; break;
        case '\x1A': s += "\\Z"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        default: s += c;
        }
    }
    s += '\'';
    return s;
}

std::string RetezecPhp(std::string_view text)
{
    std::string s = "\"";
    for (char c : text) {
        // In a double-quoted PHP string a dollar sign starts a variable, so it is escaped along
        // with the backslash and the quote: 5$ is written as "5\$".
        if (c == '\\' || c == '"' || c == '$')
            s += '\\';
        s += c;
    }
    s += '"';
    return s;
}

// Joins the head and the ready-made rows, one to a line, with a comma after each row but the last.
// Without rows the result is empty, since a head with no values would not be a valid statement.
std::string PrikazInsert(std::string_view hlava, const std::vector<std::string>& radky)
{
    if (radky.empty())
        return {};
    std::string o(hlava);
    o += Konec;
    for (size_t i = 0; i < radky.size(); ++i) {
        o += radky[i];
        if (i + 1 < radky.size())
            o += ',';
        o += Konec;
    }
    return o;
}

// --- place lists ----------------------------------------------------------------------

std::string RadkyCsvMist(const TUkazateleNaUzly& mista)
{
    // Fields are separated by semicolons. Places without a name are left out; the others give the
    // id, the name, Y, X and the height, with Y before X, the reverse of the order in which the
    // GPX code passes them.
    bl::CsvTable t(';', false);
    for (const TUzel* u : mista) {
        if (!u || u->Nazev.empty())
            continue;
        t.addField(std::to_string(u->ID));
        t.addField(u->Nazev);
        t.addField(bl::formatFloat(u->Y));
        t.addField(bl::formatFloat(u->X));
        t.addField(bl::formatFloat(u->Vyska));
        t.endRow();
    }
    return t.utf8();
}

bool PripojCsvMist(const TUkazateleNaUzly& mista, const QString& slozka, std::string* chyba)
{
    const QString cesta = QDir(slozka).filePath(QStringLiteral("mista.csv"));
    bl::FileContent stare = bl::readFile(cesta);
    // A missing file is fine and starts an empty list. Any other read error must stop here,
    // because saving would replace the existing list with the new rows alone.
    if (!stare && !stare.missing) {
        if (chyba)
            *chyba = stare.error;
        return false;
    }
    std::string bajty = std::move(stare.bytes);
    // The old bytes are kept as they are and just the new rows are converted from UTF-8 to code
    // page 1250. Running the export twice over the same places therefore lists them twice.
    bajty += bl::cp1250::fromUtf8(RadkyCsvMist(mista));
    return bl::saveFile(cesta, bajty, {}, chyba);
}

TSeznamMistSql SeznamMistSql(const TUkazateleNaUzly& mista, const std::string& souborOblasti)
{
    TSeznamMistSql s;
    // A purely numeric name goes into the statement as a number, anything else as a quoted string:
    // 12 stays 12, while 12a becomes '12a'.
    const std::string oblast = jeCeleCislo(souborOblasti) ? souborOblasti : LiteralSql(souborOblasti);
    std::vector<std::string> radky;
    for (const TUzel* u : mista) {
        if (!u || u->Nazev.empty())
            continue;
        // Names with an apostrophe get no row; they are handed back in `Vynechane`, so that the
        // caller can tell which places the list lacks.
        if (u->Nazev.find('\'') != std::string::npos) {
            s.Vynechane.push_back(u->Nazev);
            continue;
        }
        radky.push_back("(" + LiteralSql(u->Nazev) + "," + oblast + ")");
    }
    s.Text = PrikazInsert("INSERT INTO mista (nazev, oblast) VALUES", radky);
    return s;
}

std::string SouborSeznamuMist(const std::string& souborOblasti)
{
    const std::string jmeno = BezpecneJmeno(souborOblasti);
    // An empty result means that no usable file name was left and has to be checked before
    // writing; "12" gives "mista12.txt".
    return jmeno.empty() ? std::string() : "mista" + jmeno + ".txt";
}

// Splits the headers by country code, 1 and 2 into lists of their own and the rest into the third,
// and sorts each by name. Null headers are dropped here, so the code that writes the lists can
// dereference every entry.
TSeznamyOblasti SeraditOblasti(std::vector<const THlavickaOblasti*> hlavicky)
{
    QCollator razeni;
    razeni.setCaseSensitivity(Qt::CaseSensitive);
    TSeznamyOblasti s;
    for (const THlavickaOblasti* h : hlavicky) {
        if (!h)
            continue;
        (h->KodStatu == 1 ? s.Cesko : h->KodStatu == 2 ? s.Slovensko : s.Dalsi).push_back(h);
    }
    // The collator compares by the rules of the locale rather than by bytes, so accented names
    // fall where a reader expects them. The stable sort keeps headers with equal names in the
    // order they came in.
    for (auto* v : {&s.Cesko, &s.Slovensko, &s.Dalsi})
        std::stable_sort(v->begin(), v->end(), [&razeni](const THlavickaOblasti* a, const THlavickaOblasti* b) {
            return razeni.compare(q(a->Nazev), q(b->Nazev)) < 0;
        });
    return s;
}

std::string TextDatOblasti(const TSeznamyOblasti& seznamy, const QString& slozkaMap)
{
    // The third list's first row is left out, as the download page has
    // always counted it.
    std::vector<const THlavickaOblasti*> vse(seznamy.Cesko);
    vse.insert(vse.end(), seznamy.Slovensko.begin(), seznamy.Slovensko.end());
    // The size test also keeps `begin() + 1` valid when the list is empty. With lists of 3, 2 and
    // 4 maps the output holds 3 + 2 + 3 = 8.
    if (seznamy.Dalsi.size() > 1)
        vse.insert(vse.end(), seznamy.Dalsi.begin() + 1, seznamy.Dalsi.end());

    std::string o = "$pocet_oblasti = " + std::to_string(vse.size()) + ";";
    o += Konec;
    o += Konec;
    for (size_t k = 0; k < vse.size(); ++k) {
        const THlavickaOblasti& h = *vse[k];
        // The PHP arrays are numbered from 1, so the last index equals the count written at the
        // top.
        const std::string i = "[" + std::to_string(k + 1) + "] = ";
        // Writes one assignment and takes `hodnota` as finished PHP source: texts must pass
        // through RetezecPhp first, numbers go in bare.
        const auto radek = [&](std::string_view jmeno, const std::string& hodnota) {
            o += '$';
            o += jmeno;
            o += i;
            o += hodnota;
            o += ';';
            o += Konec;
        };
        std::string datum = "30.12.1899";
        const QFileInfo soubor(QDir(slozkaMap).filePath(q(BezpecneJmeno(h.Soubor) + ".obl")));
        // The name is tested again because an empty one would leave just ".obl" to look for.
        // Without a map file the default date stays; otherwise it is the file's last change in
        // local time, day and month without leading zeros.
        if (!BezpecneJmeno(h.Soubor).empty() && soubor.isFile()) {
            const QDate d = soubor.lastModified().date();
            datum = std::to_string(d.day()) + "." + std::to_string(d.month()) + "." + std::to_string(d.year());
        }
        std::string sousede;
        if (h.Spoje)
            for (const auto& s : *h.Spoje) {
                // The separator goes before every number but the first, so neighbours 3 and 7 give
                // "3, 7" and a map without any gives an empty string.
                if (!sousede.empty())
                    sousede += ", ";
                sousede += std::to_string(s->CisloOblasti);
            }
        radek("pole_oblasti", RetezecPhp(h.Nazev));
        radek("retezec_oblasti", RetezecPhp(h.Text14));
        radek("id_oblasti", std::to_string(h.ID));
        radek("id_statu_oblasti", std::to_string(h.KodStatu));
        radek("email_oblasti", RetezecPhp(h.EmailSpravce));
        radek("spravce_oblasti", RetezecPhp(h.JmenoSpravce));
        radek("datum_oblasti", RetezecPhp(datum));
        radek("mist_oblasti", std::to_string(h.PocetMist));
        radek("cest_oblasti", std::to_string(h.PocetCest));
        radek("objektu_oblasti", std::to_string(h.PocetObjektu));
        radek("fotek_oblasti", std::to_string(h.PocetFotografii()));
        radek("textu_oblasti", std::to_string(h.PocetTextu));
        radek("sousede_oblasti", RetezecPhp(sousede));
        o += Konec;
    }
    return o;
}

// --- media --------------------------------------------------------------------------------

long long KlicMista(int cisloMapy, int idMista) { return (long long)cisloMapy * 100000 + idMista; }

// Matches the whole name byte for byte, so a different case or a folder in front does not match.
// Both media exports skip these names without reporting them.
bool VyloucenaMedia(std::string_view nazevSouboru)
{
    for (std::string_view n : {"Kliča.txt", "Včelár.txt", "Starohutský vodopád.txt", "Krivín.txt"})
        if (nazevSouboru == n)
            return true;
    return false;
}

// Saves the media of one map and appends a row to `radky` for each file written. Rows of earlier
// maps stay in the vector, which lets one statement cover a whole run. The return value names the
// items that could not be saved.
std::vector<std::string> UlozMediaOblasti(const TOblast& oblast, const QString& slozka,
                                          std::vector<std::string>& radky)
{
    std::vector<std::string> chyby;
    const QDir cil(slozka);
    for (const TUzel* u : oblast.Uzly) {
        if (!u || !u->SeznamDat)
            continue;
        const long long klic = KlicMista(oblast.ID, u->ID);
        int k = 1;
        for (int i = 0; i < u->SeznamDat->Pocet(); ++i) {
            const TData* d = u->SeznamDat->Prvek(i);
            if (!d || d->Pozice < 0 || VyloucenaMedia(d->NazevSouboru))
                continue;
            // The kind decides the extension and the type column. Kinds that map to null are
            // skipped, winter photos among them; those are written by UlozFotkyOblasti.
            const char* typ = d->Druh == druhDat::LetniFotka        ? "jpg"
                              : d->Druh == druhDat::ProstyText      ? "txt"
                              : d->Druh == druhDat::FormatovanyText ? "rtf"
                                                                    : nullptr;
            if (!typ)
                continue;
            // The new name comes from the key and a counter, for example "1200345-2.jpg" for the
            // second file of that place, so the item's own name does not matter here.
            const std::string jmeno = std::to_string(klic) + "-" + std::to_string(k) + "." + typ;
            if (!ulozPolozku(*d, oblast.ProudMedii.get(), cil.filePath(q(jmeno)))) {
                chyby.push_back(d->NazevSouboru);
                continue;
            }
            radky.push_back("(" + std::to_string(klic) + ", " + LiteralSql(jmeno) + ", " + LiteralSql(typ) + ", " +
                            LiteralSql(d->Poznamka) + ")");
            // The counter moves after a successful write alone, so the numbers have no gaps and a
            // failed item's number goes to the next one.
            ++k;
        }
    }
    return chyby;
}

std::string TextMediaSql(const std::vector<std::string>& radky)
{
    return PrikazInsert("INSERT INTO media (id_mista, soubor, typ, poznamka) VALUES", radky);
}

std::vector<std::string> UlozFotkyOblasti(const TOblast& oblast, const QString& slozka, int* zapsano)
{
    std::vector<std::string> chyby;
    const QString podslozka = QDir(slozka).filePath(QString::number(oblast.ID));
    // Creates the map's own folder, named by its id, with any missing parents, because the writes
    // below need it to exist.
    QDir().mkpath(podslozka);
    const QDir cil(podslozka);
    for (const TUzel* u : oblast.Uzly) {
        if (!u || !u->SeznamDat)
            continue;
        for (int i = 0; i < u->SeznamDat->Pocet(); ++i) {
            const TData* d = u->SeznamDat->Prvek(i);
            if (!d || d->Pozice < 0 || VyloucenaMedia(d->NazevSouboru))
                continue;
            if (d->Druh != druhDat::LetniFotka && d->Druh != druhDat::ZimniFotka)
                continue;
            // Photos keep their own names here, cut down to the last path part. The extension is
            // added when missing, so "foto" becomes "foto.jpg" and "FOTO.JPG" stays.
            std::string jmeno = BezpecneJmeno(d->NazevSouboru);
            if (!konciNa(jmeno, ".jpg"))
                jmeno += ".jpg";
            if (!ulozPolozku(*d, oblast.ProudMedii.get(), cil.filePath(q(jmeno))))
                chyby.push_back(d->NazevSouboru);
            else if (zapsano)
                ++*zapsano;
        }
    }
    return chyby;
}

// --- runs over every map -----------------------------------------------------------------

std::string SouborOblasti(const THlavickaOblasti& h) { return h.Soubor; }

namespace {

// Runs `prace` on the maps that ProjdiMapy hands over and gathers the names it returns as
// unwritten. Maps that could not be loaded and the cancel state come from the walk itself. The
// folder and the count of written files are left for the caller to fill in.
template <class F>
TBehPresMapy behPresMapy(const std::vector<std::string>& mapy, const std::string& slozkaMap,
                         const std::atomic<bool>* zrusit, bl::ProgressSink* postup, F&& prace)
{
    TBehPresMapy beh;
    TProchazeniMap prochazeni = ProjdiMapy(mapy, slozkaMap, zrusit, postup, [&](const TOblast& oblast) {
        for (std::string& n : prace(oblast))
            beh.Nezapsane.push_back(std::move(n));
    });
    beh.Nenactene = std::move(prochazeni.Nenactene);
    beh.Zruseno = prochazeni.Zruseno;
    return beh;
}

}  // namespace

TBehPresMapy VygenerujMediaMap(const std::vector<std::string>& mapy, const std::string& slozkaMap,
                               const QString& vystup, const std::atomic<bool>* zrusit, bl::ProgressSink* postup)
{
    const QString media = QDir(vystup).filePath(QStringLiteral("Media"));
    QDir().mkpath(media);
    // Declared outside the walk, because the rows of all maps collect here and go into one
    // statement at the end.
    std::vector<std::string> radky;
    TBehPresMapy beh = behPresMapy(mapy, slozkaMap, zrusit, postup,
                                   [&](const TOblast& o) { return UlozMediaOblasti(o, media, radky); });
    const QString sql = QDir(media).filePath(QStringLiteral("media.sql"));
    beh.Slozka = media.toStdString();
    // Each row stands for one saved file, and the list itself adds one more when its save
    // succeeds: 5 media files give 6. After a cancelled walk the list is still written, with the
    // rows collected so far.
    beh.Zapsano = int(radky.size());
    if (!bl::saveFile(sql, bl::cp1250::fromUtf8(TextMediaSql(radky))))
        beh.Nezapsane.push_back(sql.toStdString());
    else
        ++beh.Zapsano;
    return beh;
}

TBehPresMapy VygenerujFotkyMap(const std::vector<std::string>& mapy, const std::string& slozkaMap,
                               const QString& vystup, const std::atomic<bool>* zrusit, bl::ProgressSink* postup)
{
    const QString fotky = QDir(vystup).filePath(QStringLiteral("Fotky"));
    QDir().mkpath(fotky);
    // Shared by reference with every call in the walk, so it ends as the total over all maps
    // visited.
    int zapsano = 0;
    TBehPresMapy beh = behPresMapy(mapy, slozkaMap, zrusit, postup,
                                   [&](const TOblast& o) { return UlozFotkyOblasti(o, fotky, &zapsano); });
    beh.Slozka = fotky.toStdString();
    beh.Zapsano = zapsano;
    return beh;
}
