#pragma once
// Installing and updating regions from the map server: its list of maps
// ("aktualizace.php"), the maps worth offering, and one map's download,
// installation from its archive ("aktualizace/<n>.zip") and the replay of
// the user's journal onto it. The update dialog runs the download on its
// worker thread (TBehAktualizace); nothing here touches the UI.
#include <QDate>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class THlavicky;
class THlavickaOblasti;
struct TZpravy;
namespace bl {
class HttpClient;
}

// One map of the server's list.
struct TNabidkaMapy {
    int Cislo = 0;            // 0..999
    std::string Nazev;        // UTF-8
    std::string Datum;        // the server's date as received, "1.5.2030"
    QDate Den;                // that date
    std::int64_t Velikost = 0;  // bytes of its archive
};

// Reads the reply: records closed by "|", in each the text before the
// first digit ignored, then fields separated by "=" or ";": number, name,
// date, archive size. Bytes of ISO-8859-2 letters that Windows-1250 places
// elsewhere are taken as those letters. A record whose number is not an
// integer of one to three digits, whose name is empty, or whose date or
// size does not read, is left out.
std::vector<TNabidkaMapy> CtiSeznamAktualizaci(std::string_view odpoved);

// A map to offer: not installed, or the server's version dated after the
// day the local region file was last changed.
struct TNabizenaMapa {
    TNabidkaMapy Mapa;
    THlavickaOblasti* Hlavicka = nullptr;  // the installed header, or null
    QDate Stavajici;                       // the local file's date; null when not installed
};
// `jen`: only these map numbers (empty: all).
std::vector<TNabizenaMapa> NabizeneMapy(const std::vector<TNabidkaMapy>& seznam, const THlavicky& nainstalovane,
                                        const std::string& slozkaMap, const std::vector<int>& jen = {});
// "105;106" as numbers; pieces that are not numbers are skipped.
std::vector<int> CislaMap(std::string_view text);

// The size in MB, rounded to one decimal: 2097152 bytes give "2".
std::string VelikostMB(std::int64_t bajty);

// What one run of the update needs, copied for the worker thread.
struct TNastaveniAktualizace {
    std::string SlozkaMap;     // ends with "/"
    std::string Adresa;        // the map server, without the paths
    std::string CaSoubor;      // an extra CA for a private server; empty for none
    bool NacistUpravy = true;  // replay "<n>.txt" onto an updated map
    long PripojeniMs = 10000;  // connect timeout
    long ZastaveniS = 30;      // a transfer that moves nothing for so long fails
    long CelkemMs = 3600000;   // bound of one archive's download
};

// The address of a path on the map server: one "/" between them.
std::string AdresaNaServeru(const std::string& zaklad, std::string_view cesta);
// An HTTP client with the run's timeouts and CA file.
void NastavKlienta(bl::HttpClient& klient, const TNastaveniAktualizace& n);

// Installs map `cislo` from its archive's bytes: the archive must hold
// "<cislo>.obl" (whose header has that number), may hold "<cislo>.dat" and
// "<cislo>.trs"; nothing else is taken, whatever names it holds. The files
// are replaced together, so a failure leaves the old ones; "<cislo>.trs"
// is written only when there is none yet (the user's saved routes stay),
// and the old "<cislo>.dat" goes when the archive brings none. False, with
// the reason in `chyba`, when nothing was installed.
bool NainstalujArchiv(std::string bajty, int cislo, const std::string& slozkaMap, const TZpravy& zpravy,
                      std::string& chyba);

// When "<cislo>.txt" exists: reads the installed map, linked, replays the
// journal onto it and saves it. False, with the reason, when the map could
// not be read or saved.
bool PrehrajUpravyMapy(int cislo, const std::string& slozkaMap, const TZpravy& zpravy, std::string& chyba);

// Downloads, checks and installs one map, then replays the journal when
// asked to. The download must have exactly the listed size.
bool AktualizujMapu(bl::HttpClient& klient, const TNastaveniAktualizace& n, const TNabidkaMapy& mapa,
                    const TZpravy& zpravy, std::string& chyba);
