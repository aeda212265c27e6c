/*
 * Asks an elevation web service for heights and either returns them or writes them through the
 * pointers held in a queue. AdresaDotazu builds a request, bl::HttpClient fetches it,
 * ProjdiOdpovedVyskoveSluzby picks the texts out of the reply and VyskaZTextu turns them into
 * whole metres. VyskyBodu copies its points into arrays and runs the queue over them. The forms
 * without a service argument build one from FNast. A failure comes back as a false or empty
 * result, with a reason in `chyba` where the caller passed one.
 */
#include "routing/VyskovaSluzba.h"

#include "language/ChybySite.h"
#include "language/TZpravy.h"
#include "model/TBody.h"
#include "platform/HttpClient.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "settings/TFNast.h"

#include <QByteArray>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <thread>

void TVyskySrtm::Pridej(double* x, double* y, double* height)
{
    auto v = std::make_unique<TVyskaSrtm>();
    v->x = x;
    v->y = y;
    v->height = height;
    Polozky.push_back(std::move(v));
}

void TVyskySrtm::Pridej(std::unique_ptr<TVyskaSrtm> vyska)
{
    if (vyska)
        Polozky.push_back(std::move(vyska));
}

// The units are mixed: milliseconds, then seconds, then milliseconds.
bl::HttpTimeouts TVyskovaSluzba::Casy() const { return {SpojeniMs, ZaseknutiS, CelkemMs}; }

TVyskovaSluzba TVyskovaSluzba::ZNastaveni(const TFNast& nastaveni)
{
    TVyskovaSluzba s;
    s.Adresa = nastaveni.AdresaVyskoveSluzby;
    s.Klic = nastaveni.KlicVyskoveSluzby;
    s.CASoubor = nastaveni.CASoubor;
    s.Zpravy = &::Zpravy();
    return s;
}

// A value is stored only when the next '<' arrives, so a reply cut off in the middle of a number
// adds nothing. For "<status>OK</status><elevation>12.4</elevation>" the result is Stav "OK" and
// Vysky {"12.4"}; the closing tags read as "/status" and "/elevation" and match neither name.
TOdpovedVyskoveSluzby ProjdiOdpovedVyskoveSluzby(std::string_view odpoved)
{
    // A tolerant scan rather than an XML parser: the text of every element
    // named exactly "elevation" is a height, everything else is skipped.
    TOdpovedVyskoveSluzby r;
    bool vZnacce = false;
    bool vHodnote = false;
    bool hodnotaJeStav = false;
    std::string znacka;
    std::string hodnota;
    for (const char c : odpoved) {
        if (c == '<') {
            if (vHodnote) {
                if (!hodnotaJeStav)
                    r.Vysky.push_back(hodnota);
                else if (!r.Stav)
                    r.Stav = hodnota;
            }
            znacka.clear();
            vZnacce = true;
            vHodnote = false;
        } else if (c == '>') {
            vZnacce = false;
            if (znacka == "elevation" || znacka == "status") {
                vHodnote = true;
                hodnotaJeStav = znacka == "status";
                hodnota.clear();
            }
        } else if (vZnacce) {
            znacka += c;
        } else if (vHodnote) {
            hodnota += c;
        }
    }
    return r;
}

namespace {

std::string bezOkraju(const std::string& s)
{
    const char* mezery = " \t\r\n";
    const size_t a = s.find_first_not_of(mezery);
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(mezery) - a + 1);
}

// Whole metres of a height text; throws bl::ConversionError for anything
// that is not a plausible finite number.
double VyskaZTextu(const std::string& text)
{
    // NaN would pass the range test, because comparisons with it are false, so finiteness is
    // tested separately.
    const double v = bl::parseFloat(bezOkraju(text));
    if (!std::isfinite(v) || std::fabs(v) > 100000)
        throw bl::ConversionError(text);
    // Halves go away from zero: 12.5 becomes 13 and -12.5 becomes -13.
    return static_cast<double>(bl::roundHalfAway(v));
}

bool JeHttps(const std::string& adresa)
{
    if (adresa.size() <= 8)
        return false;
    std::string zacatek = adresa.substr(0, 8);
    std::transform(zacatek.begin(), zacatek.end(), zacatek.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return zacatek == "https://";
}

// The request of one location list; empty when the address is unusable.
// Only HTTPS: the key must not travel in clear text.
std::string AdresaDotazu(const TVyskovaSluzba& s, const std::string& mista)
{
    std::string zaklad = s.Adresa;
    while (!zaklad.empty() && zaklad.back() == '/')
        zaklad.pop_back();
    if (!JeHttps(zaklad))
        return {};
    // Encoding keeps characters such as '&' or '+' in the key from being read as part of the
    // query's syntax.
    const QByteArray klic = QUrl::toPercentEncoding(QString::fromStdString(s.Klic));
    return zaklad + "/maps/api/elevation/xml?locations=" + mista + "&sensor=false&key="
        + klic.toStdString();
}

void Nastav(bl::HttpClient& klient, const TVyskovaSluzba& s)
{
    klient.setTimeouts(s.Casy());
    klient.setCaFile(s.CASoubor);
    // Caps the reply at 16 MiB, since the body is held in memory as a whole.
    klient.setMaxBodyBytes(16 * 1024 * 1024);
    klient.setCancelFlag(s.Zruseno);
}

bool Zruseno(const TVyskovaSluzba& s) { return s.Zruseno && s.Zruseno->load(); }

const TZpravy& TextyChyb(const TVyskovaSluzba& s) { return s.Zpravy ? *s.Zpravy : ::Zpravy(); }

// The service's own verdict: a reply with a status other than "OK" (quota,
// refused key) carries no usable heights.
bool StavVPoradku(const TOdpovedVyskoveSluzby& o)
{
    // A reply without a status element is accepted here; the callers then judge it by the heights
    // it holds.
    return !o.Stav || bezOkraju(*o.Stav) == "OK";
}

}  // namespace

std::optional<double> VyskaOnline(double delka, double sirka)
{
    if (!FNast)
        return std::nullopt;
    return VyskaOnline(delka, sirka, TVyskovaSluzba::ZNastaveni(*FNast));
}

std::optional<double> VyskaOnline(double delka, double sirka, const TVyskovaSluzba& sluzba, std::string* chyba)
{
    const TZpravy& z = TextyChyb(sluzba);
    // Stores the reason and yields the empty result in one expression, so each failure below is a
    // single return.
    const auto duvod = [chyba](const std::string& text) -> std::optional<double> {
        if (chyba)
            *chyba = text;
        return std::nullopt;
    };
    try {
        const std::string adresa =
            AdresaDotazu(sluzba, bl::formatFloat(sirka) + "," + bl::formatFloat(delka));
        if (adresa.empty())
            return duvod(z.VyskovaSluzba.AdresaBezHttps);
        bl::HttpClient klient;
        Nastav(klient, sluzba);
        const bl::HttpResult r = klient.get(adresa);
        if (!r.ok)
            return duvod(TextChybySite(r, z));
        const TOdpovedVyskoveSluzby o = ProjdiOdpovedVyskoveSluzby(r.body);
        // The status is tested before the heights, so a refusal is reported in the service's own
        // words and not as a reply without heights.
        if (!StavVPoradku(o))
            return duvod(bezOkraju(*o.Stav));
        if (o.Vysky.empty())
            return duvod(z.VyskovaSluzba.OdpovedBezVysek);
        return VyskaZTextu(o.Vysky.front());
    } catch (const bl::ConversionError&) {
        // A height that cannot be read counts the same as a reply without heights.
        return duvod(z.VyskovaSluzba.OdpovedBezVysek);
    } catch (const std::exception& e) {
        return duvod(TextChybySite(bl::NetFailure::Other, 0, e.what(), z));
    } catch (...) {
        return duvod(TextChybySite(bl::NetFailure::Other, 0, {}, z));
    }
}

bool DoplnVyskyOnline(TVyskySrtm& fronta, bl::ProgressSink* prubeh)
{
    if (!FNast)
        return false;
    return DoplnVyskyOnline(fronta, prubeh, TVyskovaSluzba::ZNastaveni(*FNast));
}

bool DoplnVyskyOnline(TVyskySrtm& fronta, bl::ProgressSink* prubeh, const TVyskovaSluzba& sluzba,
                      std::string* chyba)
{
    const TZpravy& z = TextyChyb(sluzba);
    // Keeps the first reason, as several batches may fail in turn. A string that is not empty on
    // entry is therefore left as it is; pass an empty one. The result is false so that callers can
    // return or assign it directly.
    const auto duvod = [chyba](const std::string& text) {
        if (chyba && chyba->empty())
            *chyba = text;
        return false;
    };
    try {
        const int n = fronta.Pocet();
        if (n == 0)
            return true;
        bl::HttpClient klient;
        Nastav(klient, sluzba);
        // One deadline covers all batches and the pauses between them. The steady clock keeps it
        // unaffected by changes of the system time.
        const auto konec = std::chrono::steady_clock::now() + std::chrono::milliseconds(sluzba.VseMs);

        // Every batch is asked before any height is written, so a failed
        // request leaves all points as they were.
        std::vector<std::string> odpovedi;
        // With 200 points the batches are 0..89, 90..179 and 180..199, and the progress reported
        // after them is 45, 90 and 100.
        for (int od = 0; od < n; od += VyskyNaDotaz) {
            const int po = std::min(od + VyskyNaDotaz, n);
            std::string mista;
            for (int i = od; i < po; ++i) {
                if (i > od)
                    mista += '|';
                mista += bl::formatRounded(*fronta[i].y, 6) + "," + bl::formatRounded(*fronta[i].x, 6);
            }
            const std::string adresa = AdresaDotazu(sluzba, mista);
            if (adresa.empty())
                return duvod(z.VyskovaSluzba.AdresaBezHttps);
            // What is left is measured anew for each batch, because earlier requests and pauses
            // have used up part of it.
            const long zbyva = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                     konec - std::chrono::steady_clock::now())
                                                     .count());
            if (Zruseno(sluzba))
                return duvod(TextChybySite(bl::NetFailure::Cancelled, 0, {}, z));
            if (zbyva <= 0)
                return duvod(TextChybySite(bl::NetFailure::TimedOut, 0, {}, z));
            // The last requests get less than their usual limit: with 10000 ms left and CelkemMs
            // at 30000, this one may take 10000 ms.
            klient.setTotalTimeoutMs(std::min(sluzba.CelkemMs, zbyva));
            bl::HttpResult r = klient.get(adresa);
            if (!r.ok)
                return duvod(TextChybySite(r, z));
            odpovedi.push_back(std::move(r.body));
            // The product is taken in long long, as a very large queue times 100 could overflow an
            // int.
            if (prubeh)
                prubeh->setPosition(static_cast<int>(static_cast<long long>(po) * 100 / n));
            // No pause follows the last batch, where nothing is left to ask.
            if (po < n && sluzba.PauzaMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(sluzba.PauzaMs));
        }

        bool vse = true;
        for (size_t b = 0; b < odpovedi.size(); ++b) {
            // Each batch added exactly one reply, so reply b belongs to the points from b *
            // VyskyNaDotaz on. For b = 2 of 200 points that is od = 180 and pocet = 20.
            const int od = static_cast<int>(b) * VyskyNaDotaz;
            const int pocet = std::min(VyskyNaDotaz, n - od);
            const TOdpovedVyskoveSluzby o = ProjdiOdpovedVyskoveSluzby(odpovedi[b]);
            if (!StavVPoradku(o)) {
                // Only this batch is given up; the loop goes on so that the others still get their
                // heights.
                vse = duvod(bezOkraju(*o.Stav));
                continue;
            }
            // Convert the whole batch first: one bad number keeps all of it.
            const int k = std::min(pocet, static_cast<int>(o.Vysky.size()));
            // Heights are matched to points by position alone. Surplus ones are ignored, and a
            // short reply fills just the first k points of the batch.
            std::vector<double> vysky;
            try {
                for (int i = 0; i < k; ++i)
                    vysky.push_back(VyskaZTextu(o.Vysky[static_cast<size_t>(i)]));
            } catch (const bl::ConversionError&) {
                vse = duvod(z.VyskovaSluzba.OdpovedBezVysek);
                continue;
            }
            for (int i = 0; i < k; ++i)
                *fronta[od + i].height = vysky[static_cast<size_t>(i)];
            // The points beyond k keep their old heights, and the look-up as a whole counts as
            // incomplete.
            if (k < pocet)
                vse = duvod(z.VyskovaSluzba.OdpovedBezVysek);
        }
        // Once a batch has made this false, no later good batch sets it back.
        return vse;
    } catch (const std::exception& e) {
        return duvod(TextChybySite(bl::NetFailure::Other, 0, e.what(), z));
    } catch (...) {
        return duvod(TextChybySite(bl::NetFailure::Other, 0, {}, z));
    }
}

TVyskyBodu VyskyBodu(const std::vector<TBod>& body, const TVyskovaSluzba& sluzba, bl::ProgressSink* prubeh)
{
    TVyskyBodu v;
    try {
        std::vector<double> x, y;
        for (const TBod& b : body) {
            x.push_back(b.X);
            y.push_back(b.Y);
        }
        // All three arrays reach their final size before the queue takes addresses into them;
        // growing one afterwards would leave its pointers dangling. The zeros are what a point
        // keeps when no height is written for it.
        v.Vysky.assign(body.size(), 0.0);
        TVyskySrtm fronta;
        for (size_t i = 0; i < body.size(); ++i)
            fronta.Pridej(&x[i], &y[i], &v.Vysky[i]);
        v.Vse = DoplnVyskyOnline(fronta, prubeh, sluzba, &v.Chyba);
    } catch (const std::exception& e) {
        v.Vse = false;
        v.Chyba = TextChybySite(bl::NetFailure::Other, 0, e.what(), TextyChyb(sluzba));
    } catch (...) {
        v.Vse = false;
        v.Chyba = TextChybySite(bl::NetFailure::Other, 0, {}, TextyChyb(sluzba));
    }
    return v;
}
