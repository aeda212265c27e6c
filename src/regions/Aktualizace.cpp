/*
 * Turns the server's list of maps into offers and installs a chosen one. The list is parsed into
 * records, these are compared with the installed files, and a picked record then drives the
 * download, the size check, the unpacking and, if the settings ask for it, the replay of the
 * user's edits. NastavKlienta has to be applied to the client beforehand, since the download
 * itself sets just the body limit. The installing steps report failure as false with a message in
 * `chyba`, while bad records in the list are dropped silently.
 */
#include "regions/Aktualizace.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <optional>

#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Numbers.h"
#include "platform/ZipArchive.h"
#include "regions/TOblast.h"

namespace {

// ISO-8859-2 letters that Windows-1250 keeps at other bytes.
char naCp1250(char c)
{
    // Each byte is mapped once from its original value, so 0xB5 becomes 0xBE and is not turned
    // further into 0x9E.
    switch (static_cast<unsigned char>(c)) {
    case 0xA9: return char(0x8A);  // Š
    case 0xB9: return char(0x9A);  // š
    case 0xAE: return char(0x8E);  // Ž
    case 0xBE: return char(0x9E);  // ž
    case 0xA6: return char(0x8C);  // Ś
    case 0xB5: return char(0xBE);  // ľ
    default: return c;
    }
}

bool jeCislice(char c) { return c >= '0' && c <= '9'; }

// Reads one record of the form number=name;date;size. "12=Brno;" followed by a date and ";5000"
// gives Cislo 12, Nazev "Brno" and Velikost 5000. A record with a missing or unusable field yields
// nullopt.
std::optional<TNabidkaMapy> ctiZaznam(std::string_view zaznam)
{
    // Whatever stands before the first digit is skipped, for example a line break left after the
    // previous record's "|".
    const auto prvni = std::find_if(zaznam.begin(), zaznam.end(), jeCislice);
    if (prvni == zaznam.end())
        return std::nullopt;
    zaznam.remove_prefix(size_t(prvni - zaznam.begin()));
    std::vector<std::string_view> pole;
    // Both "=" and ";" end a field, wherever they occur, so a name containing either would shift
    // the later fields. Text after the fourth field is ignored; a record that ends early leaves
    // fewer than four and is refused.
    while (pole.size() < 4) {
        const size_t konec = zaznam.find_first_of("=;");
        pole.push_back(zaznam.substr(0, konec));
        if (konec == std::string_view::npos)
            break;
        zaznam.remove_prefix(konec + 1);
    }
    if (pole.size() < 4)
        return std::nullopt;
    // The number names the region's files: one to three digits, nothing else.
    const std::string_view cislo = pole[0];
    if (cislo.empty() || cislo.size() > 3 || !std::all_of(cislo.begin(), cislo.end(), jeCislice))
        return std::nullopt;
    TNabidkaMapy m;
    m.Cislo = bl::parseInt(cislo);
    std::string nazev(pole[1]);
    // Must come before toUtf8, which reads the bytes as Windows-1250.
    std::transform(nazev.begin(), nazev.end(), nazev.begin(), naCp1250);
    m.Nazev = bl::cp1250::toUtf8(nazev);
    if (m.Nazev.empty())
        return std::nullopt;
    m.Datum = std::string(pole[2]);
    try {
        const bl::Date d = bl::parseDate(m.Datum);
        m.Den = QDate(d.year, d.month, d.day);
        m.Velikost = bl::parseInt64(pole[3]);
    } catch (const bl::ConversionError&) {
        return std::nullopt;
    }
    // The size must be positive because AktualizujMapu uses it both as the body limit and as the
    // exact length expected.
    if (!m.Den.isValid() || m.Velikost <= 0)
        return std::nullopt;
    return m;
}

std::optional<int> cisloVHlavicce(std::string_view obl)
{
    THlavickaOblasti h;
    if (!CtiHlavicku(obl, h))
        return std::nullopt;
    return h.ID;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Records are separated by "|". A trailing separator leaves an empty rest, which ends the loop
// without another record.
std::vector<TNabidkaMapy> CtiSeznamAktualizaci(std::string_view odpoved)
{
    std::vector<TNabidkaMapy> seznam;
    while (!odpoved.empty()) {
        const size_t konec = odpoved.find('|');
        const std::string_view zaznam = odpoved.substr(0, konec);
        if (auto m = ctiZaznam(zaznam))
            seznam.push_back(std::move(*m));
        if (konec == std::string_view::npos)
            break;
        odpoved.remove_prefix(konec + 1);
    }
    return seznam;
}

std::vector<TNabizenaMapa> NabizeneMapy(const std::vector<TNabidkaMapy>& seznam, const THlavicky& nainstalovane,
                                        const std::string& slozkaMap, const std::vector<int>& jen)
{
    std::vector<TNabizenaMapa> nabidka;
    for (const TNabidkaMapy& m : seznam) {
        // An empty `jen` means no filter; otherwise maps outside it are passed over.
        if (!jen.empty() && std::find(jen.begin(), jen.end(), m.Cislo) == jen.end())
            continue;
        TNabizenaMapa n;
        n.Mapa = m;
        n.Hlavicka = nainstalovane.NajdiOblast(m.Cislo);
        if (n.Hlavicka) {
            // A version of the same day as the local file's last change is
            // not newer.
            const QFileInfo soubor(q(slozkaMap + n.Hlavicka->Soubor + ".obl"));
            // A missing file has no valid time, so a map that is in the catalogue but not on disk
            // is offered, with Stavajici left unset.
            const QDateTime zmena = soubor.lastModified();
            if (zmena.isValid()) {
                // The offered day counts from its midnight. For a file changed on 5 May at 14:00,
                // a version of 5 May is skipped and one of 6 May is offered.
                if (!(QDateTime(m.Den, QTime(0, 0)) > zmena))
                    continue;
                n.Stavajici = zmena.date();
            }
        }
        nabidka.push_back(std::move(n));
    }
    return nabidka;
}

std::vector<int> CislaMap(std::string_view text)
{
    std::vector<int> cisla;
    while (!text.empty()) {
        const size_t konec = text.find(';');
        int c = 0;
        const std::string_view kus = text.substr(0, konec);
        // Pieces that are not plain digits are skipped: "12;;x;7" gives 12 and 7. Nine digits at
        // most, so that the largest, 999999999, still fits a 32-bit int.
        if (!kus.empty() && std::all_of(kus.begin(), kus.end(), jeCislice) && kus.size() <= 9) {
            c = bl::parseInt(kus);
            cisla.push_back(c);
        }
        if (konec == std::string_view::npos)
            break;
        text.remove_prefix(konec + 1);
    }
    return cisla;
}

// 1572864 bytes are 1.5 before formatting.
std::string VelikostMB(std::int64_t bajty) { return bl::formatRounded(double(bajty) / 1048576, 1); }

std::string AdresaNaServeru(const std::string& zaklad, std::string_view cesta)
{
    // Without a base there is no address, rather than a bare relative path. Otherwise a slash is
    // added if the base lacks one at its end.
    if (zaklad.empty())
        return {};
    std::string a = zaklad;
    if (a.back() != '/')
        a += '/';
    return a + std::string(cesta);
}

void NastavKlienta(bl::HttpClient& klient, const TNastaveniAktualizace& n)
{
    klient.setTimeouts({n.PripojeniMs, n.ZastaveniS, n.CelkemMs});
    klient.setCaFile(n.CaSoubor);
}

// Everything is read and checked in memory before the first write, so a damaged archive or one of
// another map leaves the installed files alone.
bool NainstalujArchiv(std::string bajty, int cislo, const std::string& slozkaMap, const TZpravy& zpravy,
                      std::string& chyba)
{
    const std::string jmeno = std::to_string(cislo);
    bl::ZipArchive archiv;
    if (!archiv.openMemory(std::move(bajty))) {
        chyba = NahradText(zpravy.FAktualizace.PoskozenyArchiv, "#", jmeno);
        return false;
    }
    // Only the region's own three entries, by their exact names: whatever
    // else the archive holds ("../x.obl", another map) is never written.
    const auto cti = [&](const std::string& pripona) -> std::optional<std::string> {
        const std::string nazev = jmeno + pripona;
        if (!archiv.contains(nazev))
            return std::nullopt;
        // Read under the default entry limit. A failed read gives nullopt just like a missing
        // entry, so callers that must tell them apart ask contains() themselves.
        return archiv.read(nazev);
    };
    const std::optional<std::string> obl = cti(".obl");
    // An unreadable header gives an empty optional, which differs from any number, so it is
    // refused here too, with the message for another map.
    if (!obl || cisloVHlavicce(*obl) != cislo) {
        chyba = NahradText(obl ? zpravy.FAktualizace.JinaMapa : zpravy.FAktualizace.PoskozenyArchiv, "#", jmeno);
        return false;
    }
    // The .dat may be missing, but one that is present and cannot be read stops the installation.
    const std::optional<std::string> dat = archiv.contains(jmeno + ".dat") ? cti(".dat") : std::nullopt;
    if (archiv.contains(jmeno + ".dat") && !dat) {
        chyba = NahradText(zpravy.FAktualizace.PoskozenyArchiv, "#", jmeno);
        return false;
    }
    const QString trs = q(slozkaMap + jmeno + ".trs");
    // Routes already on disk are kept; the archive's .trs is used just when there is none.
    const std::optional<std::string> trasy =
        archiv.contains(jmeno + ".trs") && !QFileInfo::exists(trs) ? cti(".trs") : std::nullopt;

    std::vector<bl::PendingFile> soubory;
    soubory.push_back({q(slozkaMap + jmeno + ".obl"), *obl, {}});
    if (dat)
        soubory.push_back({q(slozkaMap + jmeno + ".dat"), *dat, {}});
    if (trasy)
        soubory.push_back({trs, *trasy, {}});
    std::string proc;
    // The old .dat is removed only after this succeeds, so a failed save does not cost the
    // installed map its media.
    if (!bl::saveFilesTogether(soubory, &proc)) {
        chyba = zpravy.Form1.SouborNeulozen + " " + proc;
        return false;
    }
    // The old media stream belongs to the old version's items.
    if (!dat)
        QFile::remove(q(slozkaMap + jmeno + ".dat"));
    return true;
}

// Loads the freshly installed map, applies the edits kept in its .txt and saves it again. Without
// that file there is nothing to replay, which counts as success.
bool PrehrajUpravyMapy(int cislo, const std::string& slozkaMap, const TZpravy& zpravy, std::string& chyba)
{
    const std::string jmeno = std::to_string(cislo);
    if (!QFileInfo::exists(q(slozkaMap + jmeno + ".txt")))
        return true;
    // Linked before the replay: places must find their media items, or the
    // save would drop every place's photos.
    TOblast oblast;
    oblast.NastavSoubor(jmeno);
    if (!oblast.NactiOblast(slozkaMap, true, true)) {
        chyba = NahradText(zpravy.FAktualizace.PoskozenyArchiv, "#", jmeno);
        return false;
    }
    oblast.NactiUpravy(slozkaMap, nullptr);
    if (!oblast.UlozOblast(slozkaMap)) {
        chyba = zpravy.Form1.SouborNeulozen;
        return false;
    }
    return true;
}

bool AktualizujMapu(bl::HttpClient& klient, const TNastaveniAktualizace& n, const TNabidkaMapy& mapa,
                    const TZpravy& zpravy, std::string& chyba)
{
    // A longer reply is cut off at once; a shorter one is refused below.
    klient.setMaxBodyBytes(mapa.Velikost);
    bl::HttpResult r = klient.get(AdresaNaServeru(n.Adresa, "aktualizace/" + std::to_string(mapa.Cislo) + ".zip"));
    if (!r.ok) {
        chyba = TextChybySite(r, zpravy);
        return false;
    }
    // The length must match the list exactly: with 5000 listed, a reply of 4999 bytes is refused
    // before the archive is opened.
    if (std::int64_t(r.body.size()) != mapa.Velikost) {
        chyba = NahradText(zpravy.FAktualizace.ChybnaVelikost, "#", std::to_string(mapa.Cislo));
        return false;
    }
    if (!NainstalujArchiv(std::move(r.body), mapa.Cislo, n.SlozkaMap, zpravy, chyba))
        return false;
    // By now the new version is on disk, so false from the replay does not mean that the old map
    // is still there.
    return !n.NacistUpravy || PrehrajUpravyMapy(mapa.Cislo, n.SlozkaMap, zpravy, chyba);
}
