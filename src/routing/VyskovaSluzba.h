#pragma once
// Heights of points from the elevation web service (the Google Maps
// Elevation service in its XML form) over HTTPS. The calls block the calling
// thread, so they run on a worker (bl::Worker) with a copy of the service
// carrying its cancel flag, never on the UI thread; they report failure to
// the caller and show nothing and log nothing, least of all the key.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bl {
class ProgressSink;
struct HttpTimeouts;
}
class TFNast;
struct TBod;
struct TZpravy;

// One look-up: pointers into a point of the caller, none of them owned.
struct TVyskaSrtm {
    double* x = nullptr;       // longitude, degrees
    double* y = nullptr;       // latitude, degrees
    double* height = nullptr;  // receives the height in whole metres
};

// Look-ups answered in batches, in queue order. Owns its records, never the
// points they point into; those must outlive the queue's use.
class TVyskySrtm {
public:
    TVyskySrtm() = default;
    TVyskySrtm(const TVyskySrtm&) = delete;
    TVyskySrtm& operator=(const TVyskySrtm&) = delete;

    void Pridej(double* x, double* y, double* height);
    void Pridej(std::unique_ptr<TVyskaSrtm> vyska);
    int Pocet() const { return static_cast<int>(Polozky.size()); }
    TVyskaSrtm& operator[](int i) { return *Polozky[static_cast<size_t>(i)]; }
    const TVyskaSrtm& operator[](int i) const { return *Polozky[static_cast<size_t>(i)]; }

private:
    std::vector<std::unique_ptr<TVyskaSrtm>> Polozky;
};

// Where and how the service is asked. A worker thread gets a copy made on the
// UI thread (ZNastaveni), so it never reads the settings store.
struct TVyskovaSluzba {
    std::string Adresa;    // "https://host", setting AdresaVyskoveSluzby
    std::string Klic;      // setting KlicVyskoveSluzby
    std::string CASoubor;  // setting CASoubor: a CA trusted beside the system's
    long SpojeniMs = 5000;   // connect timeout
    long ZaseknutiS = 15;    // no byte for this long fails the request
    long CelkemMs = 30000;   // whole request
    int PauzaMs = 20;        // between batches
    // A whole look-up of many points ends after this long, and at once
    // while the flag (owned by the caller; a worker's cancel) is set, so
    // that closing a window never waits on the network.
    long VseMs = 120000;
    const std::atomic<bool>* Zruseno = nullptr;
    // The texts a failure is told in, taken on the thread that made the copy.
    const TZpravy* Zpravy = nullptr;

    static TVyskovaSluzba ZNastaveni(const TFNast& nastaveni);
    // The timeouts of one request.
    bl::HttpTimeouts Casy() const;
};

// Points per request.
constexpr int VyskyNaDotaz = 90;

// The height of one point in whole metres (halves away from zero); nothing
// when the request fails, the service answers an error or no height, or the
// height is not a number; `chyba`, when given, then receives why. Without an
// argument the settings store is read.
std::optional<double> VyskaOnline(double delka, double sirka);
std::optional<double> VyskaOnline(double delka, double sirka, const TVyskovaSluzba& sluzba,
                                  std::string* chyba = nullptr);

// Writes the heights of the queued points, 90 per request. A failed request
// writes nothing at all; a batch whose reply is an error status or holds a
// height that is not a number keeps its points' heights, the other batches are
// written. True only when every point got its height. Never throws.
bool DoplnVyskyOnline(TVyskySrtm& fronta, bl::ProgressSink* prubeh);
// `chyba`, when given, receives why the look-up failed (the request's
// failure, the service's status, a reply without usable heights, an address
// that is not HTTPS), in the service's texts.
bool DoplnVyskyOnline(TVyskySrtm& fronta, bl::ProgressSink* prubeh, const TVyskovaSluzba& sluzba,
                      std::string* chyba = nullptr);

// The heights of copied points, for a worker: one per point in whole
// metres, 0 where the service gave none; `Vse` only when every point got
// its height. Ends at once with the service's cancel flag. Never throws.
struct TVyskyBodu {
    std::vector<double> Vysky;
    bool Vse = false;
    std::string Chyba;  // why not every height came; may be empty
};
TVyskyBodu VyskyBodu(const std::vector<TBod>& body, const TVyskovaSluzba& sluzba, bl::ProgressSink* prubeh);

// What the reply scanner finds: the texts of the "elevation" elements in
// order and the text of the first "status" element, when there is one.
struct TOdpovedVyskoveSluzby {
    std::vector<std::string> Vysky;
    std::optional<std::string> Stav;
};
TOdpovedVyskoveSluzby ProjdiOdpovedVyskoveSluzby(std::string_view odpoved);
