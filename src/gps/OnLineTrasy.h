#pragma once
// The on-line diary's list of the routes its users shared on a map, and
// fetching one of their route files.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TTrasa;
class TUkazateleNaTrasy;
namespace bl {
struct HttpResult;
}

// The list's address on the service: "<base>/robot/export.php?mapa=<map>",
// the map (the open region's file base name) percent-encoded; empty while
// the service's address is not set.
std::string AdresaSeznamuOnLineTras(const std::string& adresaDeniku, const std::string& mapa);

// Appends one route header per record of the reply (Windows-1250 text): the
// content of the end tags url, nazev, poznamka, vzdalenost, nahoru and dolu
// (names without regard to case) fills the fields, trasa closes a record.
// Texts are taken as they stand. A length, climb or descent that is not a
// number raises bl::ConversionError; the routes made before stay appended.
void NactiSeznamOnLineTras(std::string_view odpoved, TUkazateleNaTrasy& trasy);

// Largest reply taken: the route list and one route file.
inline constexpr long long MaxOnLineOdpoved = 16LL * 1024 * 1024;

// A GET bounded by timeouts and MaxOnLineOdpoved, refusing other schemes.
// `caSoubor`: an extra CA file (setting CASoubor). With `soubor` the body
// goes to that file, which is replaced only by a complete download.
bl::HttpResult StahniOnLine(const std::string& adresa, const std::string& caSoubor,
                            const std::string& soubor = {});

// The open command of the on-line routes up to the file to open: the list
// of the map (`mapa`, the open region's file base name) fetched and read,
// `vyber` shows it and returns the chosen route (null: cancelled), whose
// file is fetched into the private temporary folder unless the choice
// fetched it already (its LokalniKopie). Returns the file that holds the
// chosen route, or empty when nothing is to change: cancelled, the
// service's address not set, or a failure (the message was shown). The
// current route is not touched here, so a failed download leaves it as it
// was; the caller opens the file as a route file bound to no file.
std::string StahniOnLineTrasu(const std::string& mapa, const std::string& adresaDeniku, const std::string& caSoubor,
                              const std::function<TTrasa*(TUkazateleNaTrasy& trasy)>& vyber);
