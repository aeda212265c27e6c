/*
 * Adds up the chosen trips in one pass and turns the totals into text only at the end, so the
 * rounding for display does not build up from trip to trip. Trip times are kept as fractions of a
 * day and become hours for the totals and minutes for the weights. The helpers above choose units,
 * word forms and the text of an average that has no weight.
 */
#include "diary/SouhrnDeniku.h"

#include <cmath>

#include "diary/CasDeniku.h"
#include "diary/TDenik.h"
#include "platform/Numbers.h"

namespace {

// Two decimals, halves away from zero, in extended precision (as one
// decimal is, denik::ZaokrouhliNaDesetiny).
long double naSetiny(long double x)
{
    return (x >= 0 ? std::trunc(x * 100 + 0.5L) : std::trunc(x * 100 - 0.5L)) / 100;
}

long long cele(long double x)
{
    // Rounding to hundredths comes before the cut, so 14.9999 left by floating-point error counts
    // as 15, while 14.99 gives 14. Converting an infinite, NaN or too large value to an integer
    // would be undefined, so those give 0.
    const long double c = std::trunc(naSetiny(x));
    return std::isfinite(c) && std::fabs(c) < 1e15L ? (long long)c : 0;
}

// Czech has one form for 1, another for 2 to 4 and a third for the rest, so 22 takes the third as
// well.
std::string cast(long long n, const char* jedna, const char* dveAzCtyri, const char* vic)
{
    if (n == 1)
        return std::string("1 ") + jedna;
    return bl::formatInt(n) + " " + (n >= 2 && n <= 4 ? dveAzCtyri : vic);
}

std::string desetiny(double x) { return bl::formatFloat(denik::ZaokrouhliNaDesetiny(x)); }

std::string prumer(double soucet, double vaha, const char* jednotka)
{
    // Without any weight the average reads "0" with its unit instead of dividing by zero.
    return (vaha != 0 ? desetiny(soucet / vaha) : std::string("0")) + jednotka;
}

}  // namespace

std::string TextTrvani(double hodin)
{
    if (hodin == 0)
        return "0 minut";
    const long double h = hodin;
    // Each part is taken from what the larger ones leave. For 26.25 hours: 1.09 days give 1, the
    // remaining 2.25 hours give 2, and 1575 - 1440 - 120 leaves 15 minutes.
    const long long dni = cele(h / 24);
    const long long hod = cele(h - dni * 24.0L);
    const long long min = cele(h * 60 - dni * 1440.0L - hod * 60.0L);
    std::string text;
    const auto pripoj = [&text](long long n, const char* a, const char* b, const char* c) {
        // Parts that are 0 are skipped, and the comma depends on the text so far, so 24.5 hours
        // read "1 den, 30 minut".
        if (n == 0)
            return;
        if (!text.empty())
            text += ", ";
        text += cast(n, a, b, c);
    };
    pripoj(dni, "den", "dny", "dní");
    pripoj(hod, "hodina", "hodiny", "hodin");
    pripoj(min, "minuta", "minuty", "minut");
    return text;
}

std::string TextVysky(double metru)
{
    // The unit is chosen before rounding, and exactly 1000 m stays in metres.
    return metru > 1000 ? desetiny(metru / 1000) + " km" : desetiny(metru) + " m";
}

std::string TextEnergie(double kJ)
{
    // The largest unit is tested first, because a value above 1000000 would also pass the test for
    // MJ.
    if (kJ > 1000000)
        return desetiny(kJ / 1000000) + " GJ";
    if (kJ > 1000)
        return desetiny(kJ / 1000) + " MJ";
    return desetiny(kJ) + " kJ";
}

TSouhrnDeniku SpocitejSouhrn(const TDenik& denik, bool vse, double od, double do_)
{
    const long long denOd = denik::Den(od), denDo = denik::Den(do_);
    long long pocet = 0;
    double km = 0, hodin = 0, energie = 0, nahoru = 0, dolu = 0, nizky = 0, stredni = 0, vysoky = 0;
    double kadence = 0, minutKadence = 0, tep = 0, minutTepu = 0;
    for (int i = 0; i < denik.PocetVyletu(); ++i) {
        const TVylet& v = *denik.DejVylet(i);
        if (!vse) {
            const long long den = denik::Den(v.Datum);
            if (den < denOd || den > denDo)
                continue;
        }
        ++pocet;
        km += v.Delka;
        hodin += v.Cas * 24;
        energie += v.Energie;
        nahoru += v.NastVyska;
        dolu += v.SjetaVyska;
        nizky += v.CasNizkehoTepu * 24;
        stredni += v.CasStrednihoTepu * 24;
        vysoky += v.CasVysokehoTepu * 24;
        const double minut = v.Cas * 1440;
        // A trip without a cadence adds neither to the sum nor to the weight, otherwise it would
        // pull the average down. 60 minutes at 80 and 30 minutes at 50 give 6300 / 90 = 70. Heart
        // rate below works the same way.
        if (v.Kadence > 0) {
            kadence += minut * v.Kadence;
            minutKadence += minut;
        }
        if (v.PrumTep > 0) {
            tep += minut * v.PrumTep;
            minutTepu += minut;
        }
    }
    TSouhrnDeniku s;
    s.Pocet = bl::formatInt(pocet);
    s.Vzdalenost = desetiny(km) + " km";
    // Total distance over total time, not the mean of the trips' speeds: 30 km in 1 hour and 30 km
    // in 2 hours give 20 km/h, not 22.5.
    s.Rychlost = prumer(km, hodin, " km/h");
    s.Cas = TextTrvani(hodin);
    s.Nastoupano = TextVysky(nahoru);
    s.Sjeto = TextVysky(dolu);
    s.Energie = TextEnergie(energie);
    s.Kadence = prumer(kadence, minutKadence, " šlápnutí/min");
    s.Tep = prumer(tep, minutTepu, " tepů/min");
    s.Nizky = TextTrvani(nizky);
    s.Stredni = TextTrvani(stredni);
    s.Vysoky = TextTrvani(vysoky);
    return s;
}
