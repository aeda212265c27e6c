#pragma once
// What the GPX, KML and PLT readers share: numbers of a point, rounding of
// positions and the queue of heights to look up.
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "gps/VysledekNacteni.h"
#include "gpsdata/TPlt.h"
#include "platform/Files.h"
#include "routing/VyskovaSluzba.h"

namespace ctenibodu {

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

// A file's text as the model keeps it (UTF-8): decoded entities, and a text
// that is not UTF-8 read as Windows-1250, as older Czech programs wrote it.
void Text(std::string_view surovy, std::string& text);

// A finite number, blanks around it allowed; false for anything else.
bool Cislo(std::string_view text, double& hodnota);
// A longitude within -180..180 and a latitude within -90..90.
bool PlatnaPoloha(double x, double y);
// Rounded to 6 decimals, halves away from zero.
double Na6(double x);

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
