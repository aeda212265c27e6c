/*
 * Builds the change lines of the journal and takes them apart again. RozeberRadek depends on the
 * exact words and blanks that the four builders write, so both sides have to change together. The
 * records themselves pass through uninterpreted.
 */
#include "regions/Upravy.h"

#include <array>

namespace upravy {

std::string Vytvoreni(std::string_view zaznam) { return "VYTVORENI " + std::string(zaznam); }

std::string Odstraneni(std::string_view zaznam) { return "ODSTRANENI " + std::string(zaznam); }

std::string Uprava(std::string_view pred, std::string_view po)
{
    std::string r = "UPRAVA ";
    r += pred;
    r += Oddelovac;
    r += po;
    return r;
}

// The tag stands once, before the first list: "a" and "b" give "UPRAVA SPOJ|a@@@b", and
// RozeberRadek hands both back without it.
std::string UpravaSpoju(std::string_view pred, std::string_view po)
{
    std::string r = "UPRAVA SPOJ|";
    r += pred;
    r += Oddelovac;
    r += po;
    return r;
}

TRadek RozeberRadek(std::string_view radek)
{
    struct TPredpona {
        std::string_view Text;
        TCinnost Cinnost;
        TZaznam Zaznam;
    };
    // The record (or the before-text) starts right after the action word and
    // its blank; for the neighbour links after "UPRAVA SPOJ|".
    static constexpr std::array<TPredpona, 13> predpony{{
        {"ODSTRANENI ENTITA", TCinnost::Odstraneni, TZaznam::Entita},
        {"VYTVORENI ENTITA", TCinnost::Vytvoreni, TZaznam::Entita},
        {"UPRAVA ENTITA", TCinnost::Uprava, TZaznam::Entita},
        {"ODSTRANENI HRANA", TCinnost::Odstraneni, TZaznam::Hrana},
        {"VYTVORENI HRANA", TCinnost::Vytvoreni, TZaznam::Hrana},
        {"UPRAVA HRANA", TCinnost::Uprava, TZaznam::Hrana},
        {"ODSTRANENI UZEL", TCinnost::Odstraneni, TZaznam::Uzel},
        {"VYTVORENI UZEL", TCinnost::Vytvoreni, TZaznam::Uzel},
        {"UPRAVA UZEL", TCinnost::Uprava, TZaznam::Uzel},
        {"UPRAVA SPOJ|", TCinnost::Uprava, TZaznam::Spoje},
        {"VYTVORENI DATA", TCinnost::Vytvoreni, TZaznam::Data},
        {"UPRAVA DATA", TCinnost::Uprava, TZaznam::Data},
        {"ODSTRANENI DATA", TCinnost::Odstraneni, TZaznam::Data},
    }};
    // None of the prefixes begins another, so at most one can match and their order is free.
    for (const TPredpona& p : predpony) {
        if (!radek.starts_with(p.Text))
            continue;
        TRadek r;
        size_t zacatek = 0;
        // The offsets are the lengths of the action words with their blank, 11, 10 and 7, or 12
        // with "SPOJ|". None is longer than the prefix just matched, so substr cannot start past
        // the end.
        switch (p.Cinnost) {
        case TCinnost::Odstraneni: zacatek = 11; break;
        case TCinnost::Vytvoreni: zacatek = 10; break;
        default: zacatek = p.Zaznam == TZaznam::Spoje ? 12 : 7; break;
        }
        const std::string_view zbytek = radek.substr(zacatek);
        if (p.Cinnost == TCinnost::Uprava) {
            // "UPRAVA UZEL|5|a@@@UZEL|5|b" gives Pred "UZEL|5|a" and Po "UZEL|5|b". For neighbour
            // links either side may be empty.
            const size_t oddelovac = zbytek.find(Oddelovac);
            if (oddelovac == std::string_view::npos)
                return {};
            r.Pred = zbytek.substr(0, oddelovac);
            r.Po = zbytek.substr(oddelovac + Oddelovac.size());
        } else {
            r.Pred = zbytek;
        }
        r.Cinnost = p.Cinnost;
        r.Zaznam = p.Zaznam;
        return r;
    }
    return {};
}

}  // namespace upravy
