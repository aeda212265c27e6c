#pragma once
// The upload of one route, with its trip, to the on-line diary service: a
// ZIP package made in memory and posted over HTTPS.
//
// The package holds, in this order: "mapa.jpg", "profil.jpg",
// "prihlaseni.php" (the account), "itinerar.php", "vylet.php", "trasa.php"
// (each assigning one SQL INSERT statement to a PHP variable), "trasa.gpx"
// and "trasa.t". The PHP files are Windows-1250 bytes with CR LF where the
// service reads lines. Free texts pass through UpravTextProSql and every '$'
// in them is written "\$", so no text of the user's is ever read by PHP as a
// variable ("$id_z_db" of the statements is the service's own). The
// package never touches the disk, the account file least of all.
#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace bl {
class ProgressSink;
}
class TOblast;
class TTrasa;
class TVylet;
struct TNazvyKonstant;
struct TZpravy;

// Keeps the characters that may stand in the service's SQL texts (letters
// of the Windows-1250 alphabets, digits, space and " %$§&()/+-:.,"), writes
// an apostrophe as two while at least two places are left, and cuts the
// result to `maxDelka` characters.
std::string UpravTextProSql(std::string_view text, int maxDelka);

// A trip typed in the export dialog when there is no diary trip.
struct TZadanyVylet {
    std::string Nazev;
    double Datum = 0;  // day number
    std::string Popis;
};

struct TVstupDeniku {
    const TTrasa* Trasa = nullptr;
    const TOblast* Oblast = nullptr;  // its ID is the map number of the global ids
    const TNazvyKonstant* Nazvy = nullptr;
    bool AutoNazev = true;            // setting Itinerar/AutoNazev
    const TVylet* Vylet = nullptr;    // null: the typed trip
    TZadanyVylet Zadany;
    std::string Jmeno, Heslo;         // the account
    std::string MapaJpg, ProfilJpg;   // the two pictures, JPEG bytes
    std::string SouborT;              // the route file "trasa.t", its bytes
};

// The texts of the four PHP files.
std::string PhpTrasy(const TTrasa& trasa);
std::string PhpItinerare(const TTrasa& trasa, int idOblasti, const TNazvyKonstant& nazvy, bool autoNazev);
std::string PhpVyletu(const TVylet* vylet, const TZadanyVylet& zadany);
std::string PhpPrihlaseni(std::string_view jmeno, std::string_view heslo);

// A place's or path's id as the service knows it: ids below 100000 are
// made unique by the map number (id + map * 100000).
long long GlobalniId(int id, int idOblasti);

// The ZIP package; nullopt with the reason when it could not be made.
std::optional<std::string> BalicekDeniku(const TVstupDeniku& vstup, std::string& chyba);

struct TOdpovedDeniku {
    bool Ok = false;
    bool Odmitnuto = false;  // the address is not an https address: nothing was sent
    std::string Text;        // the service's reply (Ok)
    std::string Chyba;       // why it failed
};

// "<adresaDeniku>/robot/zpracovani.php": the address of the upload.
std::string AdresaZpracovani(const std::string& adresaDeniku);

// Posts the package as the one file part "soubor" ("vylet.zip",
// application/x-zip-compressed). Blocks: run it on a worker thread. A failure
// is told in `zpravy`, the texts the job was started with.
TOdpovedDeniku OdesliBalicek(const std::string& adresaDeniku, const std::string& balicek,
                             const std::string& caSoubor, const TZpravy& zpravy,
                             const std::atomic<bool>* zruseno = nullptr);
