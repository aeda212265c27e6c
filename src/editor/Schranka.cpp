/*
 * Turns clipboard text into a record that stands apart from the region, choosing the reader by the
 * text's prefix. A path needs extra care, because the places at its ends list it by plain pointer:
 * it has to leave those lists before it is destroyed, which the destructor and the move assignment
 * see to.
 */
#include "editor/Schranka.h"

#include <exception>

#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"

TZaznamSchranky::TZaznamSchranky() = default;
TZaznamSchranky::~TZaznamSchranky() { OdpojCestu(); }
TZaznamSchranky::TZaznamSchranky(TZaznamSchranky&&) noexcept = default;
// Detaches the path held so far before the new one replaces it; a defaulted assignment would
// destroy it while its places still list it.
TZaznamSchranky& TZaznamSchranky::operator=(TZaznamSchranky&& z) noexcept
{
    if (this != &z) {
        OdpojCestu();
        Druh = z.Druh;
        Misto = std::move(z.Misto);
        Cesta = std::move(z.Cesta);
        Objekt = std::move(z.Objekt);
        Chyba = std::move(z.Chyba);
    }
    return *this;
}

void TZaznamSchranky::OdpojCestu()
{
    if (!Cesta)
        return;
    for (TUzel* u : {Cesta->Uzel1, Cesta->Uzel2})
        if (u)
            u->OdeberHranu(Cesta.get());
}

TZaznamSchranky CtiZaznamSchranky(std::string_view text, TOblast& oblast)
{
    using TDruh = TZaznamSchranky::TDruh;
    TZaznamSchranky z;
    const auto zacina = [text](std::string_view p) { return text.substr(0, p.size()) == p; };
    try {
        if (zacina("UZEL|")) {
            auto m = std::make_unique<TUzel>();
            m->NactiZTextu(text, oblast.Media);
            // Set after reading, so an id in the text does not survive.
            m->ID = -1;
            z.Misto = std::move(m);
            z.Druh = TDruh::Misto;
        } else if (zacina("HRANA|")) {
            auto h = std::make_unique<THrana>();
            h->NactiZTextu(text, oblast.Uzly);
            h->ID = -1;
            z.Cesta = std::move(h);
            z.Druh = TDruh::Cesta;
        } else if (zacina("ENTITA|")) {
            auto o = std::make_unique<TEntita>();
            o->NactiZTextu(text);
            o->ID = -1;
            z.Objekt = std::move(o);
            z.Druh = TDruh::Objekt;
        }
    } catch (const std::exception& e) {
        z = TZaznamSchranky();
        z.Druh = TDruh::Chybny;
        // Copied into the record, as the exception ends with the handler. Exceptions of other
        // types leave Chyba empty.
        z.Chyba = e.what();
    } catch (...) {
        z = TZaznamSchranky();
        z.Druh = TDruh::Chybny;
    }
    return z;
}
