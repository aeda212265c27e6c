#pragma once
// What the GPX, KML and PLT readers share: numbers of a point, rounding of
// positions and the queue of heights to look up.
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "gps/VysledekNacteni.h"
#include "gpsdata/TPlt.h"
#include "platform/Files.h"
#include "routing/VyskovaSluzba.h"

namespace ctenibodu {

// The line (from 1) of a byte of the file.
int RadekBajtu(std::string_view obsah, size_t bajt);
// The reading ended at a number it could not read at that byte; what came
// before stays (`nacteno`).
TVysledekNacteni Zastaveno(std::string_view obsah, size_t bajt, bool nacteno);

// Runs a reader (returning its TVysledekNacteni) so that nothing escapes it:
// running out of memory on a huge file stops the reading, which then fails
// as a whole; any other exception becomes its reason.
template <class F>
TVysledekNacteni Chranene(F&& cti)
{
    try {
        return cti();
    } catch (const std::bad_alloc&) {
        TVysledekNacteni v;
        v.Duvod = TDuvodCteni::Pamet;
        return v;
    } catch (const std::exception& e) {
        return TVysledekNacteni::ChybaSouboru(e.what());
    }
}

// Runs the reader over a file's content; the file layer's reason when the
// file could not be read.
template <class F>
TVysledekNacteni CtiObsah(const bl::FileContent& obsah, F&& cti)
{
    if (!obsah)
        return TVysledekNacteni::ChybaSouboru(obsah.error);
    return Chranene([&] { return cti(std::string_view(obsah.bytes)); });
}

// The document "doc.kml" of a KMZ archive, read in memory (nothing is
// extracted to disk), given to `cti`. What is not a regular file, not an
// archive or an archive without the document gives its reason instead.
TVysledekNacteni CtiKmz(const std::string& soubor, const std::function<TVysledekNacteni(std::string_view)>& cti);

// A file's text as the model keeps it (UTF-8): decoded entities, and a text
// that is not UTF-8 read as Windows-1250, as older Czech programs wrote it.
void Text(std::string_view surovy, std::string& text);
// Plain text of a file (no markup): UTF-8 as it is, anything else read as
// Windows-1250.
std::string TextSouboru(std::string_view bajty);

// A finite number, blanks around it allowed; false for anything else.
bool Cislo(std::string_view text, double& hodnota);
// A longitude within -180..180 and a latitude within -90..90.
bool PlatnaPoloha(double x, double y);
// A height in metres within +-100 000: far beyond any real point, and
// small enough to be rounded and summed.
bool PlatnaVyska(double metry);
// Rounded to 6 decimals, halves away from zero.
double Na6(double x);

// One tuple "lon,lat[,height]" of a KML coordinates text.
struct TNtice {
    double x = 0, y = 0, vyska = 0;
    bool maVysku = false;
};

// Calls `bod` for every tuple of a coordinates text. The tuples are
// separated by blanks; a blank right after a comma is passed over (some
// writers put one there). A tuple that is not two or three numbers of a
// valid position is not a point: it goes to `chybna` (its text), which may
// end the walk by returning false.
template <class F, class G>
void ProjdiNtice(std::string_view t, F&& bod, G&& chybna)
{
    double casti[3] = {0, 0, 0};
    int cast = 0;
    bool chyba = false;
    bool dal = true;
    size_t od = std::string_view::npos;  // start of the number being read
    size_t zacatek = std::string_view::npos;  // start of the tuple
    bool poCarce = false;
    const auto cislo = [&](size_t po) {
        if (od == std::string_view::npos) {
            chyba = true;  // an empty part
        } else if (cast >= 3) {
            chyba = true;
        } else if (!Cislo(t.substr(od, po - od), casti[cast])) {
            chyba = true;
        }
        ++cast;
        od = std::string_view::npos;
    };
    const auto konecNtice = [&](size_t po) {
        if ((cast == 2 || cast == 3) && !chyba && PlatnaPoloha(casti[0], casti[1]))
            bod(TNtice{casti[0], casti[1], cast == 3 ? casti[2] : 0, cast == 3});
        else if (zacatek != std::string_view::npos)
            dal = chybna(t.substr(zacatek, po - zacatek));
        cast = 0;
        chyba = false;
        poCarce = false;
        casti[2] = 0;
        zacatek = std::string_view::npos;
    };
    for (size_t i = 0; i < t.size() && dal; ++i) {
        const char c = t[i];
        if (c == ',') {
            if (zacatek == std::string_view::npos)
                zacatek = i;
            cislo(i);
            poCarce = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (od != std::string_view::npos) {
                cislo(i);
                konecNtice(i);
            } else if (!poCarce && cast > 0) {
                konecNtice(i);
            }
        } else {
            if (od == std::string_view::npos)
                od = i;
            if (zacatek == std::string_view::npos)
                zacatek = i;
            poCarce = false;
        }
    }
    if (!dal)
        return;
    if (od != std::string_view::npos)
        cislo(t.size());
    if (cast > 0)
        konecNtice(t.size());
}

template <class F>
void ProjdiNtice(std::string_view t, F&& bod)
{
    ProjdiNtice(t, std::forward<F>(bod), [](std::string_view) { return true; });
}

// Points whose height the file does not give. They are queued only when a
// service is configured and are looked up in one pass (Dopln).
class TFrontaVysek {
public:
    explicit TFrontaVysek(const TVyskovaSluzba* sluzba);
    void Pridej(TPlt& bod);
    void Dopln();

private:
    const TVyskovaSluzba* sluzba_;
    TVyskySrtm fronta_;
};

}  // namespace ctenibodu
