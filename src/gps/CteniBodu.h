#pragma once
// What the GPX, KML and PLT readers share: numbers of a point, rounding of
// positions and the queue of heights to look up.
#include <memory>
#include <string_view>

#include "gps/model/TPlt.h"
#include "routing/VyskovaSluzba.h"

namespace ctenibodu {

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
