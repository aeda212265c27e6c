/*
 * Writes a whole region to its files and keeps its bounds and contents in order. UlozOblast has
 * ObsahSouboru encode the header and the sections in memory, adds the media stream and the
 * journal, and hands all of them to one joint file save. Encoding also recalculates the bounds, so
 * saving changes the region's own fields. The edits in memory are dropped only after the files are
 * written.
 */
#include "regions/TOblast.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/IndexyOblasti.h"

#include <QString>

#include "model/Kodovani.h"
#include "model/Konstanty.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include "routes/TUkazateleNaTrasy.h"

// The list's routes are deleted first, then the list itself.
void TSmazaniTras::operator()(TUkazateleNaTrasy* trasy) const
{
    if (trasy) {
        trasy->SmazVse();
        delete trasy;
    }
}

TOblast::TOblast() : NalezeneTrasy(new TUkazateleNaTrasy()) {}

TOblast::~TOblast()
{
    // Routes point at places and paths: they go first.
    UlozeneTrasy.reset();
    NalezeneTrasy.reset();
    smazObsah();
}

void TOblast::smazObsah()
{
    // Paths end at places, so they are deleted before them. Routes must already be gone when this
    // runs, as the destructor sees to.
    indexy_.reset();
    Hrany.SmazVse();
    Uzly.SmazVse();
    Entity.SmazVse();
    Media.SmazVse();
    ProudMedii.reset();
}

// `slozka` must end with its separator: "mapy/" gives "mapy/Zaloha/".
std::string TOblast::SlozkaZalohy(const std::string& slozka) { return slozka + "Zaloha/"; }

// --- writing ----------------------------------------------------------------

std::string TOblast::ObsahSouboru()
{
    using namespace kodovani;
    std::string s;
    // A rough guess that only spares reallocations. With 1000 places, 1500 paths, 200 media and 50
    // objects it is 96000 + 240000 + 12800 + 12800 + 256 = 361856 bytes; longer contents still
    // fit, as the string grows.
    s.reserve(size_t(Uzly.Pocet()) * 96 + size_t(Hrany.Pocet()) * 160 + size_t(Media.Pocet()) * 64 +
              size_t(Entity.Pocet()) * 256 + 256);

    // The counts in the file are taken from the contents themselves; the Pocet fields of the
    // header are neither used nor updated here.
    int leto = 0, zima = 0, texty = 0;
    for (const TData* d : Media.Prvky()) {
        if (d->Druh == druhDat::LetniFotka)
            ++leto;
        else if (d->Druh == druhDat::ZimniFotka)
            ++zima;
        else if (d->Druh == druhDat::ProstyText || d->Druh == druhDat::FormatovanyText)
            ++texty;
    }

    // Each section opens with a byte holding its number; the header is section 0.
    s += char(0);
    ZapisPolozku(0, bl::formatInt(ID), DalsiPolozka, s);
    ZapisPolozku(1, bl::formatInt(KodStatu), DalsiPolozka, s);
    ZapisPolozku(2, Nazev, DalsiPolozka, s);
    ZapisPolozku(3, JmenoSpravce, DalsiPolozka, s);
    ZapisPolozku(4, EmailSpravce, DalsiPolozka, s);
    ZapisPolozku(5, Poznamka, DalsiPolozka, s);
    ZapisPolozku(6, bl::formatInt(Uzly.Pocet()), DalsiPolozka, s);
    ZapisPolozku(7, bl::formatInt(Hrany.Pocet()), DalsiPolozka, s);
    ZapisPolozku(8, bl::formatInt(leto), DalsiPolozka, s);
    // Tags need not ascend, since NastavPolozku picks the field by tag alone.
    ZapisPolozku(16, bl::formatInt(zima), DalsiPolozka, s);
    ZapisPolozku(9, bl::formatInt(texty), DalsiPolozka, s);
    ZapisPolozku(15, bl::formatInt(Entity.Pocet()), DalsiPolozka, s);
    // Must come before tags 10 to 13, or the file would carry the bounds from before the latest
    // edits.
    SpoctiHranice();
    ZapisPolozku(10, bl::formatFloat(Zapad), DalsiPolozka, s);
    ZapisPolozku(11, bl::formatFloat(Sever), DalsiPolozka, s);
    ZapisPolozku(12, bl::formatFloat(Vychod), DalsiPolozka, s);
    ZapisPolozku(13, bl::formatFloat(Jih), DalsiPolozka, s);
    ZapisPolozku(14, Text14, DalsiPolozka, s);
    // The header's last item, so it closes the section; an item added after it would have to take
    // over KonecSekce.
    ZapisPolozku(17, Spoje->NaText(), KonecSekce, s);

    // An empty section is left out together with its number byte, because its closing mark is
    // written by its last record and there would be none.
    const auto sekce = [&s](int cislo, int pocet, auto&& zapis) {
        if (pocet == 0)
            return;
        s += char(cislo);
        zapis();
    };
    sekce(1, Uzly.Pocet(), [&] {
        // Counts down to find the last record: with 3 places the value is 2, 1, 0, and only the 0
        // writes KonecSekce.
        int zbyva = Uzly.Pocet();
        for (const TUzel* u : Uzly)
            u->UlozDoSouboru(s, --zbyva ? DalsiZaznam : KonecSekce);
    });
    sekce(2, Hrany.Pocet(), [&] {
        int zbyva = Hrany.Pocet();
        for (const THrana* h : Hrany)
            h->UlozDoSouboru(s, --zbyva ? DalsiZaznam : KonecSekce);
    });
    sekce(3, Media.Pocet(), [&] {
        int zbyva = Media.Pocet();
        for (const TData* d : Media.Prvky())
            d->ZapisDoOblasti(s, --zbyva ? DalsiZaznam : KonecSekce);
    });
    sekce(4, Entity.Pocet(), [&] {
        // The object list walks with its cursor only.
        int zbyva = Entity.Pocet();
        for (const TEntita* e = Entity.Prvni(); e; e = Entity.Dalsi())
            e->UlozDoSouboru(s, --zbyva ? DalsiZaznam : KonecSekce);
    });
    return s;
}

bool TOblast::UlozOblast(const std::string& slozka)
{
    const std::string obsah = ObsahSouboru();
    // The region and its media stream are replaced as one: a failure of
    // either leaves the old pair. The backups follow a good save only; a
    // failed copy is not the save's failure.
    const std::string zaloha = SlozkaZalohy(slozka);
    std::vector<bl::PendingFile> soubory;
    soubory.push_back({QString::fromStdString(slozka + Soubor + ".obl"), obsah,
                       ZalohovatOblast ? QString::fromStdString(zaloha + Soubor + ".obl") : QString()});
    // Without a media stream the save leaves any ".dat" file alone.
    if (ProudMedii)
        soubory.push_back({QString::fromStdString(slozka + Soubor + ".dat"), ProudMedii->Bajty(),
                           ZalohovatOblast ? QString::fromStdString(zaloha + Soubor + ".dat") : QString()});
    // The journal's lines in force go into "<name>.txt" with the region, and
    // leave memory only once that file is written; a journal file that
    // cannot be read is not replaced, and the save reports failure.
    std::optional<std::string> zurnal;
    // Two separate answers: no value means the journal could not be read, while a value with this
    // flag still false means there is nothing to write.
    bool zurnalPridan = false;
    if (UkladatUpravy) {
        zurnal = ObsahZurnalu(slozka, &zurnalPridan);
        if (zurnal && zurnalPridan)
            soubory.push_back({QString::fromStdString(slozka + Soubor + ".txt"), *zurnal,
                               ZalohovatOblast ? QString::fromStdString(zaloha + Soubor + ".txt") : QString()});
    }
    // On failure the edits stay in memory, so the save can be repeated.
    if (!bl::saveFilesTogether(soubory))
        return false;
    if (!UkladatUpravy)
        return true;
    // The region itself is written by now; the edits are kept because their journal was not.
    if (!zurnal)
        return false;
    Upravy.clear();
    BajtyUprav.clear();
    PoziceUprav = -1;
    return true;
}

// --- bounds -----------------------------------------------------------------

void TOblast::VychoziHranice()
{
    // A country code without known bounds leaves the present ones unchanged.
    if (const THraniceStatu* h = HraniceZeme(KodStatu)) {
        Zapad = h->Zapad;
        Sever = h->Sever;
        Vychod = h->Vychod;
        Jih = h->Jih;
    }
}

void TOblast::SpoctiHranice()
{
    if (Uzly.Pocet() == 0) {
        VychoziHranice();
        return;
    }
    // The box starts empty from both ends of the float range, so that
    // places west of Greenwich or south of the equator widen it too.
    double zapad = NejvetsiFloat, jih = NejvetsiFloat, vychod = -NejvetsiFloat, sever = -NejvetsiFloat;
    // Separate tests, not else branches: the first point has to set both ends of each axis.
    const auto rozsir = [&](double x, double y) {
        if (x < zapad) zapad = x;
        if (x > vychod) vychod = x;
        if (y < jih) jih = y;
        if (y > sever) sever = y;
    };
    for (const TUzel* u : Uzly)
        rozsir(u->X, u->Y);
    // A path's shape points can reach further out than any place, so they widen the box too.
    for (const THrana* h : Hrany) {
        if (!h->BodyTvaru)
            continue;
        for (int i = 0; i < h->BodyTvaru->Pocet(); ++i) {
            const TBod* b = h->BodyTvaru->Bod(i);
            rozsir(b->X, b->Y);
        }
    }
    // Gives the box some height when all points share one latitude. A single place at 15, 50 ends
    // as 14.97 to 15.03 by 49.98 to 50.02; otherwise only the longitudes get a margin.
    if (jih == sever) {
        jih -= 0.02;
        sever += 0.02;
    }
    Zapad = zapad - 0.03;
    Vychod = vychod + 0.03;
    Sever = sever;
    Jih = jih;
}
