#pragma once
// The on-line diary's list of the routes its users shared on a map, and
// fetching one of their route files. The route dialog (TFTrasa) fetches both
// on its worker.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TTrasa;
class TUkazateleNaTrasy;
struct TZpravy;
namespace bl {
struct HttpResult;
class WorkerContext;
}  // namespace bl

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

// Where a route of the list is fetched from: a relative address is the
// service's own; empty for any scheme but http and https.
std::string AdresaOnLineTrasy(const std::string& adresaDeniku, const std::string& adresaTrasy);

// The one GET of the on-line routes, for the list and for a route file:
// bounded by its timeouts and MaxOnLineOdpoved, redirects followed within
// http and https, other schemes refused. With `soubor` the body goes to that
// file, which is replaced only by a complete download. `prace` (a worker's
// job, may be null) stops it at once when cancelled and gets its progress.
bl::HttpResult StahniOnLine(const std::string& adresa, const std::string& caSoubor, const std::string& soubor = {},
                            bl::WorkerContext* prace = nullptr);

// The list of a map fetched and read, for a worker: the routes (headers
// with their AdresaOnline), or the message why there are none.
struct TSeznamOnLineTras {
    std::vector<std::unique_ptr<TTrasa>> Trasy;
    std::string Chyba;  // empty when the list was read
};
TSeznamOnLineTras StahniSeznamOnLineTras(const std::string& adresaSeznamu, const std::string& caSoubor,
                                         const TZpravy& zpravy, bl::WorkerContext* prace = nullptr);
