#include "editor/HromadnyImport.h"

#include <QFileInfo>

#include <cmath>

#include "editor/SkupinaUprav.h"
#include "gps/HranyZGps.h"
#include "model/Geometrie.h"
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

bool zruseno(const std::atomic<bool>* z) { return z && z->load(std::memory_order_relaxed); }

// Reads every file with `cti`, the bar moving file by file.
template <class F>
std::vector<TSouborImportu> nactiVse(const std::vector<std::string>& soubory, const std::atomic<bool>* z,
                                     bl::ProgressSink* prubeh, F&& cti)
{
    std::vector<TSouborImportu> v;
    bl::ProgressStep krok(prubeh, prubeh ? prubeh->maximum() : 0, int(soubory.size()));
    for (const std::string& s : soubory) {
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
    const double k = 1 + koeficient / 100.0;
    return nactiVse(soubory, zruseno, prubeh, [k](const std::string& pr, TSouborImportu& n) {
        if (pr == "gps") {
            n.Pouzit = true;
            nactiBody(n);
            return;
        }
        n.Pouzit = nactiCesty(pr, n, k, true);
    });
}

TVysledekImportu PridejCesty(TOblast& oblast, std::vector<TSouborImportu>& soubory, const TVolbyImportuCest& volby)
{
    TVysledekImportu v;
    TSkupinaUprav skupina(oblast);
    const double k = 1 + volby.Koeficient / 100.0;
    for (TSouborImportu& n : soubory) {
        zapisChybu(n, v);
        if (!n.Pouzit || !n.Vysledek.Nacteno)
            continue;
        const int prvniId = oblast.Hrany.MaxId() + 1;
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
            h->Delka = std::round(km * k * 1000) / 1000;
            h->BodyTvaru = std::move(n.Body);
            cesty.push_back(std::move(h));
        } else if (n.Cesty) {
            for (THrana* h : *n.Cesty)
                cesty.emplace_back(h);
            while (n.Cesty->Pocet())
                n.Cesty->OdeberPosledni();
        }
        for (size_t i = 0; i < cesty.size(); ++i) {
            std::unique_ptr<THrana>& h = cesty[i];
            h->ID = prvniId + int(i);
            if (!volby.ImportProfilu)
                h->BodyProfilu->SmazVse();
            TBody& tvar = *h->BodyTvaru;
            if (tvar.Pocet() == 0)
                continue;
            const TBod prvni = *tvar.Bod(0);
            const TBod posledni = *tvar.Bod(tvar.Pocet() - 1);
            TUzel* a = oblast.Uzly.NajdiNejblizsi(prvni.X, prvni.Y);
            TUzel* b = oblast.Uzly.NajdiNejblizsi(posledni.X, posledni.Y);
            if (!a || !b)
                continue;
            // The first and the last point stand where the places are.
            tvar.Prvni();
            tvar.OdeberAktualni();
            if (tvar.Pocet() > 0)
                tvar.OdeberPosledni();
            THrana* c = h.release();
            c->NastavUzel(1, a);
            c->NastavUzel(2, b);
            c->IdUzlu1 = a->ID;
            c->IdUzlu2 = b->ID;
            a->PridejHranu(c);
            if (b != a)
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
            c->ZnaceniPesi = c->SeznamPesi->PrvniKod();
            c->ZnaceniCyklo = c->SeznamCyklo->PrvniKod();
            oblast.ZapisUpravu(upravy::Vytvoreni(c->UlozDoTextu()));
            v.Cesty.push_back(c);
        }
    }
    if (!v.Cesty.empty())
        oblast.ZmenaGrafu();
    skupina.Uzavri();
    return v;
}

TVysledekImportu ImportujCesty(TOblast& oblast, const std::vector<std::string>& soubory,
                               const TVolbyImportuCest& volby)
{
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
    std::vector<std::string> zurnal;
    for (TSouborImportu& n : soubory) {
        zapisChybu(n, v);
        if (!n.Pouzit || !n.Mista)
            continue;
        std::vector<TUzel*> nova(n.Mista->begin(), n.Mista->end());
        while (n.Mista->Pocet())
            n.Mista->OdeberPosledni();
        int id = oblast.Uzly.MaxId() + 1;
        for (TUzel* u : nova) {
            u->ID = id++;
            oblast.Uzly.VlozPodleNazvu(u);
            zurnal.push_back(upravy::Vytvoreni(u->UlozDoTextu()));
            v.Mista.push_back(u);
        }
    }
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
        n.Pouzit = nactiCesty(pr, n, 0, false);
    });
}

TVysledekImportu PridejObjekty(TOblast& oblast, std::vector<TSouborImportu>& soubory,
                               const TVolbyImportuObjektu& volby)
{
    TVysledekImportu v;
    TSkupinaUprav skupina(oblast);
    // Enough points for the kind: an area more than two, a line more than
    // one, a label any.
    const auto dost = [&](int pocet) {
        return volby.Typ == typentity::Plocha ? pocet > 2 : volby.Typ == typentity::Linie ? pocet > 1 : pocet > 0;
    };
    for (TSouborImportu& n : soubory) {
        zapisChybu(n, v);
        if (!n.Pouzit || !n.Vysledek.Nacteno)
            continue;
        const std::string zaklad = QFileInfo(QString::fromStdString(n.Soubor)).completeBaseName().toStdString();
        int id = -1;
        for (const TEntita* e : oblast.Entity)
            id = std::max(id, e->ID);
        ++id;
        const auto pridej = [&](TBody& body) {
            auto* e = new TEntita();
            e->BodyTvaru = body.Kopiruj();
            e->ID = id++;
            e->TypObjektu = volby.Typ;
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
