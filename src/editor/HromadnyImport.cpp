/*
 * Brings paths, places and map objects from several files into a region in two stages. The reading
 * functions parse each file into a TSouborImportu without touching the region, and can be
 * cancelled between files. The adding functions then assign ids, insert the results, journal each
 * creation and report what was added or failed. Until it is handed over, what was read belongs to
 * its TSouborImportu, so the adding functions empty its list of paths or places as they take the
 * items.
 */
#include "editor/HromadnyImport.h"

#include <QFileInfo>

#include <cmath>

#include "editor/SkupinaUprav.h"
#include "gps/HranyZGps.h"
#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/Geometrie.h"
#include "model/TabulkaId.h"
#include "model/TBody.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "regions/Upravy.h"

TSouborImportu::TSouborImportu() = default;
TSouborImportu::TSouborImportu(TSouborImportu&&) noexcept = default;
TSouborImportu& TSouborImportu::operator=(TSouborImportu&&) noexcept = default;
TSouborImportu::~TSouborImportu()
{
    // Whatever is still listed was never handed to the region and is released here. Code that
    // takes paths or places must therefore empty the list first, or they would be released twice.
    if (Cesty)
        Cesty->SmazVse();
    if (Mista)
        Mista->SmazVse();
}

namespace {

std::string pripona(const std::string& soubor)
{
    return QFileInfo(QString::fromStdString(soubor)).suffix().toLower().toStdString();
}

// A null flag means the reading cannot be cancelled. Relaxed order is enough, as only the flag's
// own value is read.
bool zruseno(const std::atomic<bool>* z) { return z && z->load(std::memory_order_relaxed); }

// Reads every file with `cti`, the bar moving file by file.
template <class F>
std::vector<TSouborImportu> nactiVse(const std::vector<std::string>& soubory, const std::atomic<bool>* z,
                                     bl::ProgressSink* prubeh, F&& cti)
{
    std::vector<TSouborImportu> v;
    bl::ProgressStep krok(prubeh, prubeh ? prubeh->maximum() : 0, int(soubory.size()));
    for (const std::string& s : soubory) {
        // The flag is checked between files only: a file already being read is finished, and the
        // files read so far are still returned.
        if (zruseno(z))
            break;
        TSouborImportu n;
        n.Soubor = s;
        cti(pripona(s), n);
        v.push_back(std::move(n));
        krok.step();
    }
    return v;
}

// A path file by its extension into `n`; false for another kind.
bool nactiCesty(const std::string& pr, TSouborImportu& n, double koeficient, bool vnitrniProfil)
{
    // The list is created even for an unknown extension; the false result, stored in Pouzit, is
    // what keeps such a file out.
    n.Cesty = std::make_unique<TUkazateleNaHrany>();
    auto& c = *n.Cesty;
    if (pr == "txt")
        n.Vysledek = NactiHranyZTxt(c, n.Soubor, koeficient, 0, vnitrniProfil);
    else if (pr == "plt")
        n.Vysledek = NactiHranyZPlt(c, n.Soubor, koeficient, 0, vnitrniProfil);
    else if (pr == "gpx")
        n.Vysledek = NactiHranyZGpx(c, n.Soubor, koeficient, 0, vnitrniProfil);
    else if (pr == "kml")
        n.Vysledek = NactiHranyZKml(c, n.Soubor, koeficient, 0, vnitrniProfil);
    else if (pr == "kmz")
        n.Vysledek = NactiHranyZKmz(c, n.Soubor, koeficient, 0, vnitrniProfil);
    else
        return false;
    return true;
}

// A ".gps" file's points; the result says whether the file could be read.
void nactiBody(TSouborImportu& n)
{
    n.Body = std::make_unique<TBody>();
    if (n.Body->NactiZeSouboru(n.Soubor))
        n.Vysledek.Nacteno = true;
    else
        n.Vysledek = TVysledekNacteni::ChybaSouboru({});
}

void zapisChybu(const TSouborImportu& n, TVysledekImportu& v)
{
    // A file of another kind is passed over without a message; only files that were really tried
    // can report an error.
    if (!n.Pouzit)
        return;
    const std::string zprava = ZpravaCteni(n.Soubor, n.Vysledek);
    if (!zprava.empty())
        v.Chyby.push_back(zprava);
}

}  // namespace

// --- paths --------------------------------------------------------------------------------

std::vector<TSouborImportu> NactiCestyProImport(const std::vector<std::string>& soubory, int koeficient,
                                                const std::atomic<bool>* zruseno, bl::ProgressSink* prubeh)
{
    // The coefficient is a percentage added to lengths: 5 gives 1.05.
    const double k = 1 + koeficient / 100.0;
    return nactiVse(soubory, zruseno, prubeh, [k](const std::string& pr, TSouborImportu& n) {
        // Points carry no length, so the coefficient is not applied to them here. PridejCesty
        // applies the one from its own options, so both stages need the same value.
        if (pr == "gps") {
            n.Pouzit = true;
            nactiBody(n);
            return;
        }
        n.Pouzit = nactiCesty(pr, n, k, true);
    });
}

namespace {

// The height of a profile at `km`, between its two nearest points; 0
// (unknown) for an empty profile.
double vyskaProfilu(const TBody& profil, double km)
{
    // The profile must be ordered by X. Before its first point the first height holds, after its
    // last the last one. Between points the height is linear: with 200 at km 1 and 300 at km 2, km
    // 1.25 gives 225.
    const int n = profil.Pocet();
    if (n == 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        const TBod* b = profil.Bod(i);
        if (b->X < km)
            continue;
        if (i == 0 || b->X == km)
            return b->Y;
        const TBod* a = profil.Bod(i - 1);
        // The loop has passed every point below km, so a->X < km < b->X and the divisor is not
        // zero.
        return a->Y + (b->Y - a->Y) * (km - a->X) / (b->X - a->X);
    }
    return profil.Bod(n - 1)->Y;
}

// Rounds to three decimals: 1.23456 becomes 1.235.
double na3(double v) { return std::round(v * 1000) / 1000; }

// A path from a place back to it (its shape without its end points, which
// were `od` and `po`): the region's files cannot keep it, so it is cut at
// the shape point farthest from the place, where a new nameless place goes.
// The second half is returned and `h` keeps the first; `misto` gets the new
// place's position and height. Nothing when no shape point lies away from
// the place.
std::unique_ptr<THrana> rozdelSmycku(THrana& h, const TUzel& konec, const TBod& od, const TBod& po, TUzel& misto)
{
    const TBody& tvar = *h.BodyTvaru;
    // Since max starts at 0 and the comparison is strict, points standing exactly on the place do
    // not count, and among equally distant ones the first is taken.
    int nej = -1;
    double max = 0;
    for (int i = 0; i < tvar.Pocet(); ++i) {
        const double d = Vzdalenost(konec.X, konec.Y, tvar.Bod(i)->X, tvar.Bod(i)->Y);
        if (d > max) {
            max = d;
            nej = i;
        }
    }
    if (nej < 0)
        return nullptr;
    // The cut's share of the path's length is its share of the track's
    // polyline, which the length was measured along.
    double celkem = 0, k = 0;
    double px = od.X, py = od.Y;
    // One round more than there are shape points: the last one adds the step to `po`. The sum up
    // to the cut point is kept in k.
    for (int i = 0; i <= tvar.Pocet(); ++i) {
        const double x = i < tvar.Pocet() ? tvar.Bod(i)->X : po.X;
        const double y = i < tvar.Pocet() ? tvar.Bod(i)->Y : po.Y;
        celkem += Vzdalenost(px, py, x, y);
        if (i == nej)
            k = celkem;
        px = x;
        py = y;
    }
    // With a length of 10, a polyline of 8 and the cut at 2 along it, the first half gets 10 * 2 /
    // 8 = 2.5 and the second 7.5.
    const double km = na3(h.Delka * k / celkem);
    // Rounding can bring the cut onto either end, which would leave a half without length. The
    // check stands before the first change to `h`, so a refused loop is left whole.
    if (km <= 0 || km >= h.Delka)
        return nullptr;
    misto.X = tvar.Bod(nej)->X;
    misto.Y = tvar.Bod(nej)->Y;
    misto.Vyska = double(bl::roundHalfAway(vyskaProfilu(*h.BodyProfilu, km)));

    auto druha = std::make_unique<THrana>();
    druha->Delka = na3(h.Delka - km);
    h.Delka = km;
    // The cut point goes into neither shape, because the new place stands there. With five points
    // and the cut at index 2, the second half takes 3 and 4 and `h` keeps 0 and 1. The copy must
    // precede the trimming below.
    for (int i = nej + 1; i < tvar.Pocet(); ++i)
        druha->BodyTvaru->Pridej(tvar.Bod(i)->X, tvar.Bod(i)->Y, tvar.Bod(i)->Priznak);
    while (h.BodyTvaru->Pocet() > nej)
        h.BodyTvaru->OdeberPosledni();
    // The profile points at the cut belong to the new place.
    auto prvni = std::make_unique<TBody>();
    // Distances in the second half start again from its own beginning: with the cut at 2.5, a
    // point at 3.1 moves to 0.6.
    for (int i = 0; i < h.BodyProfilu->Pocet(); ++i) {
        const TBod* b = h.BodyProfilu->Bod(i);
        if (b->X < km)
            prvni->Pridej(b->X, b->Y, b->Priznak);
        else if (b->X > km)
            druha->BodyProfilu->Pridej(na3(b->X - km), b->Y, b->Priznak);
    }
    h.BodyProfilu = std::move(prvni);
    return druha;
}

}  // namespace

// Takes the paths out of the files read and joins each to the places nearest its ends. A path
// whose two ends meet at one place is split by rozdelSmycku and enters as two. Paths that cannot
// be used are listed in Vynechano with a reason, and the rest of the import goes on.
TVysledekImportu PridejCesty(TOblast& oblast, std::vector<TSouborImportu>& soubory, const TVolbyImportuCest& volby)
{
    TVysledekImportu v;
    TSkupinaUprav skupina(oblast);
    const double k = 1 + volby.Koeficient / 100.0;
    TDalsiId idCesty(oblast.MaxIdCesty(), 0), idMista(oblast.MaxIdMista(), 0);
    // The callback walks the ids in the region at that moment. Each path is inserted before the
    // next id is requested, so those added earlier in this import are seen too.
    const auto noveIdCesty = [&] {
        return idCesty.Dej([&oblast](auto&& id) {
            for (const THrana* h : oblast.Hrany)
                if (h)
                    id(h->ID);
        });
    };
    const auto noveIdMista = [&] {
        return idMista.Dej([&oblast](auto&& id) {
            for (const TUzel* u : oblast.Uzly)
                if (u)
                    id(u->ID);
        });
    };
    // The path joins the region between its two places, with the dialog's
    // attributes, journalled.
    const auto pridej = [&](std::unique_ptr<THrana> h, TUzel* a, TUzel* b) {
        // Ownership passes to the region's list; the pointers collected in the result only refer
        // to it.
        THrana* c = h.release();
        c->ID = noveIdCesty();
        c->NastavUzel(1, a);
        c->NastavUzel(2, b);
        // The place ids are copied, so both places must have their final ids before this is
        // called.
        c->IdUzlu1 = a->ID;
        c->IdUzlu2 = b->ID;
        a->PridejHranu(c);
        b->PridejHranu(c);
        oblast.Hrany.Pridej(c);
        c->TypCesty = volby.Typ;
        c->Nazev = volby.Nazev;
        c->SpecialniCesta = volby.Specialni;
        c->Poznamka = volby.Poznamka;
        c->CislaTras = volby.CislaTras;
        for (int kod : volby.Pesi)
            c->SeznamPesi->Pridej(kod);
        for (int kod : volby.Cyklo)
            c->SeznamCyklo->Pridej(kod);
        // Read from the lists just filled, so the loops above must run first.
        c->ZnaceniPesi = c->SeznamPesi->PrvniKod();
        c->ZnaceniCyklo = c->SeznamCyklo->PrvniKod();
        // Journalled last, because the record is the path's text and must already hold its id,
        // places and attributes.
        oblast.ZapisUpravu(upravy::Vytvoreni(c->UlozDoTextu()));
        v.Cesty.push_back(c);
        v.Bodu += c->BodyTvaru->Pocet();
    };
    const auto vynech = [&](const TSouborImportu& n, size_t i, const std::string& duvod) {
        // The replacements run from the innermost: file name, number of the path within the file,
        // then the reason. The number is counted from 1, so index 0 is shown as 1.
        v.Vynechano.push_back(NahradText(NahradText(NahradText(Zpravy().FImportCest.Vynechana, "#", n.Soubor), "#",
                                                    std::to_string(i + 1)),
                                         "#", duvod));
    };
    const auto& t = Zpravy().FImportCest;
    for (TSouborImportu& n : soubory) {
        zapisChybu(n, v);
        if (!n.Pouzit || !n.Vysledek.Nacteno)
            continue;
        std::vector<std::unique_ptr<THrana>> cesty;
        if (n.Body) {
            // A point file has no lengths of its own: the steps between its
            // points, stretched like the other files' steps.
            auto h = std::make_unique<THrana>();
            double km = 0;
            for (int i = 1; i < n.Body->Pocet(); ++i) {
                const TBod* a = n.Body->Bod(i - 1);
                const TBod* b = n.Body->Bod(i);
                km += Vzdalenost(a->X, a->Y, b->X, b->Y);
            }
            // Steps adding up to 12 with a coefficient of 10 give 13.2. Fewer than two points give
            // a length of 0.
            h->Delka = std::round(km * k * 1000) / 1000;
            h->BodyTvaru = std::move(n.Body);
            cesty.push_back(std::move(h));
        } else if (n.Cesty) {
            // The unique pointers take the paths over and the list is then emptied without
            // deleting them. From here a skipped path is freed together with `cesty`.
            for (THrana* h : *n.Cesty)
                cesty.emplace_back(h);
            while (n.Cesty->Pocet())
                n.Cesty->OdeberPosledni();
        }
        for (size_t i = 0; i < cesty.size(); ++i) {
            std::unique_ptr<THrana>& h = cesty[i];
            if (!volby.ImportProfilu)
                h->BodyProfilu->SmazVse();
            TBody& tvar = *h->BodyTvaru;
            TUzel* a = nullptr;
            TUzel* b = nullptr;
            TBod prvni{}, posledni{};
            if (tvar.Pocet() > 0) {
                // Copied by value, since both end points are removed from the shape below while
                // rozdelSmycku still needs their positions.
                prvni = *tvar.Bod(0);
                posledni = *tvar.Bod(tvar.Pocet() - 1);
                // The search includes places created for loops earlier in this same import, so a
                // later path may end at one of them.
                a = oblast.Uzly.NajdiNejblizsi(prvni.X, prvni.Y);
                b = oblast.Uzly.NajdiNejblizsi(posledni.X, posledni.Y);
            }
            if (!a || !b) {
                // Reached when the path has no points or when no place was found for one of its
                // ends.
                vynech(n, i, t.BezMist);
                continue;
            }
            // A path of no length would cost nothing to the route search.
            if (!(h->Delka > 0)) {
                // The negated comparison also turns away a length that is NaN.
                vynech(n, i, t.NulovaDelka);
                continue;
            }
            // The first and the last point stand where the places are.
            tvar.Prvni();
            tvar.OdeberAktualni();
            // A path of a single point is already empty after the first removal.
            if (tvar.Pocet() > 0)
                tvar.OdeberPosledni();
            if (a != b) {
                pridej(std::move(h), a, b);
                continue;
            }
            auto misto = std::make_unique<TUzel>();
            // On success `h` has been cut down to the first half; on failure it is freed unused at
            // the end of the loop.
            std::unique_ptr<THrana> druha = rozdelSmycku(*h, *a, prvni, posledni, *misto);
            if (!druha) {
                vynech(n, i, t.Smycka);
                continue;
            }
            TUzel* m = misto.release();
            // The place gets its id and its journal entry before the two paths, whose own records
            // refer to that id.
            m->ID = noveIdMista();
            oblast.Uzly.VlozPodleNazvu(m);
            oblast.ZapisUpravu(upravy::Vytvoreni(m->UlozDoTextu()));
            v.Mista.push_back(m);
            pridej(std::move(h), a, m);
            // The second half runs from the new place back to the start, which keeps its points in
            // the order of the track.
            pridej(std::move(druha), m, a);
        }
    }
    // The region is told of a changed graph once, after the last path, and not at all when nothing
    // was added.
    if (!v.Cesty.empty())
        oblast.ZmenaGrafu();
    skupina.Uzavri();
    return v;
}

std::string ZpravaImportuCest(const TVysledekImportu& v)
{
    // The placeholders are filled in the order paths, new places, shape points; each skipped path
    // then follows on its own line.
    std::string s = NahradText(NahradText(NahradText(Zpravy().FImportCest.Vysledek, "#", std::to_string(v.Cesty.size())),
                                          "#", std::to_string(v.Mista.size())),
                               "#", std::to_string(v.Bodu));
    for (const std::string& r : v.Vynechano)
        s += "\n" + r;
    return s;
}

TVysledekImportu ImportujCesty(TOblast& oblast, const std::vector<std::string>& soubory,
                               const TVolbyImportuCest& volby)
{
    // Reads and adds in one call, without a cancel flag or progress, passing the same coefficient
    // to both stages.
    std::vector<TSouborImportu> n = NactiCestyProImport(soubory, volby.Koeficient);
    return PridejCesty(oblast, n, volby);
}

// --- places -------------------------------------------------------------------------------

std::vector<TSouborImportu> NactiMistaProImport(const std::vector<std::string>& soubory,
                                                const TVychoziMisto& vychozi, const TNazvyKonstant& nazvy,
                                                const std::atomic<bool>* zruseno, bl::ProgressSink* prubeh)
{
    return nactiVse(soubory, zruseno, prubeh, [&](const std::string& pr, TSouborImportu& n) {
        n.Mista = std::make_unique<TUkazateleNaUzly>();
        // Assumed usable first; only an unknown extension clears it again, so the file is then
        // passed over silently.
        n.Pouzit = true;
        if (pr == "wpt")
            n.Vysledek = NactiMistaZWpt(*n.Mista, n.Soubor, vychozi, nullptr, nazvy);
        else if (pr == "gpx")
            n.Vysledek = NactiMistaZGpx(*n.Mista, n.Soubor, vychozi, nullptr, nazvy);
        else if (pr == "kml")
            n.Vysledek = NactiMistaZKml(*n.Mista, n.Soubor, vychozi, nullptr, nazvy);
        else if (pr == "kmz")
            n.Vysledek = NactiMistaZKmz(*n.Mista, n.Soubor, vychozi, nullptr, nazvy);
        else
            n.Pouzit = false;
    });
}

TVysledekImportu PridejMista(TOblast& oblast, std::vector<TSouborImportu>& soubory)
{
    TVysledekImportu v;
    // The records are collected first, because whether they need a group depends on how many there
    // are in the end.
    std::vector<std::string> zurnal;
    TDalsiId id(oblast.MaxIdMista(), 0);
    for (TSouborImportu& n : soubory) {
        zapisChybu(n, v);
        if (!n.Pouzit || !n.Mista)
            continue;
        // The places are copied out and the list emptied before any is inserted, so that the
        // file's destructor does not release what the region now holds.
        std::vector<TUzel*> nova(n.Mista->begin(), n.Mista->end());
        while (n.Mista->Pocet())
            n.Mista->OdeberPosledni();
        for (TUzel* u : nova) {
            u->ID = id.Dej([&oblast](auto&& i) {
                for (const TUzel* m : oblast.Uzly)
                    if (m)
                        i(m->ID);
            });
            oblast.Uzly.VlozPodleNazvu(u);
            zurnal.push_back(upravy::Vytvoreni(u->UlozDoTextu()));
            v.Mista.push_back(u);
        }
    }
    // A single place is journalled as a plain change; several are wrapped in one group, and none
    // writes nothing.
    if (zurnal.size() == 1) {
        oblast.ZapisUpravu(zurnal.front());
    } else if (zurnal.size() > 1) {
        TSkupinaUprav skupina(oblast);
        for (std::string& r : zurnal)
            oblast.ZapisUpravu(std::move(r));
        skupina.Uzavri();
    }
    if (!v.Mista.empty())
        oblast.ZmenaGrafu();
    return v;
}

// --- map objects ----------------------------------------------------------------------------

int ZobrazeniNazvuImportu(int typ, int druh)
{
    // The type decides first: lines and labels have a fixed way of showing the name, and only the
    // remaining type gets as far as the kind.
    if (typ == typentity::Linie)
        return zobrazeninazvu::RotovanyPodel;
    if (typ == typentity::Napis)
        return zobrazeninazvu::VodorovneDoprostred;
    switch (druh) {
    case 3:
    case 4:
    case 16:
    case 20:
    case 21:
        return zobrazeninazvu::VodorovneDoprostred;
    default:
        return zobrazeninazvu::Nezobrazovat;
    }
}

std::vector<TSouborImportu> NactiObjektyProImport(const std::vector<std::string>& soubory,
                                                  const std::atomic<bool>* zruseno, bl::ProgressSink* prubeh)
{
    return nactiVse(soubory, zruseno, prubeh, [](const std::string& pr, TSouborImportu& n) {
        if (pr == "gps") {
            n.Pouzit = true;
            nactiBody(n);
            return;
        }
        // The coefficient is 0 because lengths are of no use here: PridejObjekty takes only the
        // shape points from the paths.
        n.Pouzit = nactiCesty(pr, n, 0, false);
    });
}

TVysledekImportu PridejObjekty(TOblast& oblast, std::vector<TSouborImportu>& soubory,
                               const TVolbyImportuObjektu& volby)
{
    TVysledekImportu v;
    TSkupinaUprav skupina(oblast);
    // Stays -1 when the region has no objects, so the counter then starts from below the first id.
    int max = -1;
    for (const TEntita* e : oblast.Entity)
        if (e)
            max = std::max(max, e->ID);
    TDalsiId id(max, 0);
    // Enough points for the kind: an area more than two, a line more than
    // one, a label any.
    const auto dost = [&](int pocet) {
        return volby.Typ == typentity::Plocha ? pocet > 2 : volby.Typ == typentity::Linie ? pocet > 1 : pocet > 0;
    };
    for (TSouborImportu& n : soubory) {
        zapisChybu(n, v);
        if (!n.Pouzit || !n.Vysledek.Nacteno)
            continue;
        // Only the last extension is dropped: "okruh.2.gpx" gives "okruh.2".
        const std::string zaklad = QFileInfo(QString::fromStdString(n.Soubor)).completeBaseName().toStdString();
        const auto pridej = [&](TBody& body) {
            auto* e = new TEntita();
            // The object gets its own copy of the points, so the file's data stays with its
            // TSouborImportu and is released there.
            e->BodyTvaru = body.Kopiruj();
            e->ID = id.Dej([&oblast](auto&& i) {
                for (const TEntita* x : oblast.Entity)
                    if (x)
                        i(x->ID);
            });
            e->TypObjektu = volby.Typ;
            // A label has no kind, so the chosen one is ignored and 0 stored.
            e->Druh = volby.Typ == typentity::Napis ? 0 : volby.Druh;
            e->ZobrazeniNazvu = ZobrazeniNazvuImportu(volby.Typ, volby.Druh);
            e->Nazev = volby.NazevZeSouboru ? zaklad : volby.Nazev;
            e->Poznamka = volby.PoznamkaZeSouboru ? zaklad : volby.Poznamka;
            oblast.Entity.Pridej(e);
            oblast.ZapisUpravu(upravy::Vytvoreni(e->UlozDoTextu()));
            v.Objekty.push_back(e);
        };
        if (n.Body) {
            if (dost(n.Body->Pocet()))
                pridej(*n.Body);
        } else if (n.Cesty) {
            // Each path in the file becomes an object of its own; one with too few points is left
            // out without an entry in the result.
            for (THrana* h : *n.Cesty)
                if (dost(h->BodyTvaru->Pocet()))
                    pridej(*h->BodyTvaru);
        }
    }
    if (!v.Objekty.empty())
        oblast.ZmenaGrafu();
    skupina.Uzavri();
    return v;
}
