// The edit journal of a region: recording lines, undo and redo over them,
// and the lines in force that a save appends to "<name>.txt".
#include <QString>

#include "model/Kodovani.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "regions/PracovniOblast.h"
#include "regions/TOblast.h"
#include "regions/ZaznamyUprav.h"

using upravy::TCinnost;
using upravy::TZaznam;

namespace {

// Applies one change line of the journal to the region: `vpred` as it was
// recorded (redo), otherwise back (undo). Objects are found by their ids.
class TProvedeni {
public:
    TProvedeni(TPracovniOblast& p, const TTrasa* trasa) : p_(p), o_(p.Oblast()), trasa_(trasa) {}

    // A media item added again (from the bytes it had, or its file) gets a
    // new id and offset: its record as it is now, which the line takes
    // over, so that the next step in the other direction finds the item.
    std::string NovyZaznam;

    TKrokUprav Proved(std::string_view radek, bool vpred)
    {
        NovyZaznam.clear();
        const upravy::TRadek r = upravy::RozeberRadek(radek);
        try {
            if (r.Cinnost == TCinnost::Uprava)
                return uprav(r.Zaznam, vpred ? r.Po : r.Pred, vpred ? r.Pred : r.Po);
            if (r.Cinnost != TCinnost::Zadna) {
                // Creating again and deleting again are the two directions.
                const bool pridat = (r.Cinnost == TCinnost::Vytvoreni) == vpred;
                return pridat ? pridej(r.Zaznam, r.Pred) : odeber(r.Zaznam, r.Pred);
            }
        } catch (const std::exception&) {
            // A record that does not read changes nothing.
        }
        return {};
    }

private:
    TUzel* najdi(double x, double y) { return p_.MistoNaPoloze(x, y); }

    TKrokUprav pridej(TZaznam druh, std::string_view zaznam)
    {
        const std::optional<int> id = IdZaznamu(zaznam);
        switch (druh) {
        case TZaznam::Uzel: {
            if (!id || p_.Misto(*id))
                return {};
            auto u = std::make_unique<TUzel>();
            u->NactiZTextu(zaznam, o_.Media);
            TUzel* misto = p_.PridejMisto(std::move(u));
            return {kodzmeny::PridanoMisto, misto, misto->ID};
        }
        case TZaznam::Hrana: {
            if (!id || p_.Cesta(*id))
                return {};
            auto h = std::make_unique<THrana>();
            h->NactiZTextu(zaznam, [this](double x, double y) { return najdi(x, y); });
            if (h->Uzel1 == h->Uzel2) {
                OdpojCestu(*h);
                return {};
            }
            p_.PridejCestu(std::move(h));
            return {kodzmeny::PridanaCesta};
        }
        case TZaznam::Entita: {
            if (!id || p_.Objekt(*id))
                return {};
            auto e = std::make_unique<TEntita>();
            e->NactiZTextu(zaznam);
            p_.PridejObjekt(std::move(e));
            return {kodzmeny::PridanObjekt};
        }
        case TZaznam::Data: {
            const TData* d = PridejDataZpet(o_, zaznam);
            if (!d)
                return {};
            NovyZaznam = d->UlozDoTextu();
            p_.Zmena();
            return {kodzmeny::PridanoMedium};
        }
        default: return {};
        }
    }

    TKrokUprav odeber(TZaznam druh, std::string_view zaznam)
    {
        const std::optional<int> id = IdZaznamu(zaznam);
        if (!id)
            return {};
        switch (druh) {
        case TZaznam::Uzel: {
            TUzel* u = p_.Misto(*id);
            if (!u || TPracovniOblast::NaTrase(trasa_, u))
                return {};
            p_.OdeberMisto(u);
            return {kodzmeny::OdebranoMisto, nullptr, *id};
        }
        case TZaznam::Hrana: {
            THrana* h = p_.Cesta(*id);
            if (!h || TPracovniOblast::NaTrase(trasa_, h))
                return {};
            p_.OdeberCestu(h);
            return {kodzmeny::OdebranaCesta};
        }
        case TZaznam::Entita: {
            TEntita* e = p_.Objekt(*id);
            if (!e)
                return {};
            p_.OdeberObjekt(e);
            return {kodzmeny::OdebranObjekt};
        }
        case TZaznam::Data: {
            TData* d = o_.Media.NajdiPodleId(*id);
            if (!d)
                return {};
            OdlozBajty(o_, zaznam, *d);
            p_.VyjmiData(d);
            return {kodzmeny::OdebranoMedium};
        }
        default: return {};
        }
    }

    // The record `zaznam` is read into the object that carries the id of
    // `jiny` (the other side of the change).
    TKrokUprav uprav(TZaznam druh, std::string_view zaznam, std::string_view jiny)
    {
        if (druh == TZaznam::Spoje) {
            o_.Spoje->ZTextu(zaznam);
            p_.Zmena();
            return {kodzmeny::ZmenenySpoje};
        }
        const std::optional<int> id = IdZaznamu(jiny);
        if (!id)
            return {};
        switch (druh) {
        case TZaznam::Uzel: {
            TUzel* u = p_.Misto(*id);
            if (!u)
                return {};
            auto novy = std::make_unique<TUzel>();
            novy->NactiZTextu(zaznam, o_.Media);
            const double x = u->X, y = u->Y;
            const bool jinyNazev = novy->NazevNeboId() != u->NazevNeboId();
            PrevezmiMisto(*novy, *u);
            if (jinyNazev)
                p_.Prejmenovano(u);
            if (u->X != x || u->Y != y)
                p_.Presunuto(u, x, y);
            p_.ZmenenoMisto(u);
            return {kodzmeny::ZmenenoMisto, u, u->ID};
        }
        case TZaznam::Hrana: {
            THrana* h = p_.Cesta(*id);
            if (!h)
                return {};
            p_.ZmenenaCesta(h);  // its old ends too
            h->NactiZTextu(zaznam, [this](double x, double y) { return najdi(x, y); });
            p_.ZmenenaCesta(h);
            return {kodzmeny::ZmenenaCesta};
        }
        case TZaznam::Entita: {
            TEntita* e = p_.Objekt(*id);
            if (!e)
                return {};
            TEntita novy;
            novy.NactiZTextu(zaznam);
            TEntita::Kopiruj(&novy, e);
            p_.ZmenenObjekt(e);
            return {kodzmeny::ZmenenObjekt};
        }
        case TZaznam::Data: {
            TData* d = o_.Media.NajdiPodleId(*id);
            if (!d)
                return {};
            TData novy;
            novy.NactiZTextu(zaznam);
            PrevezmiData(novy, *d);
            p_.Zmena();
            return {kodzmeny::ZmenenoMedium};
        }
        default: return {};
        }
    }

    TPracovniOblast& p_;
    TOblast& o_;
    const TTrasa* trasa_;
};

// Runs the line at `i` and rewrites it when a media item came back under
// another id.
TKrokUprav proved(std::vector<std::string>& radky, size_t i, TProvedeni& provedeni, bool vpred)
{
    const TKrokUprav krok = provedeni.Proved(radky[i], vpred);
    if (!provedeni.NovyZaznam.empty()) {
        const bool vytvoreni = upravy::RozeberRadek(radky[i]).Cinnost == TCinnost::Vytvoreni;
        radky[i] = vytvoreni ? upravy::Vytvoreni(provedeni.NovyZaznam) : upravy::Odstraneni(provedeni.NovyZaznam);
    }
    return krok;
}

}  // namespace

void TOblast::ZapisUpravu(std::string radek)
{
    Upravy.resize(size_t(std::max(PoziceUprav + 1, 0)));
    Upravy.push_back(std::move(radek));
    PoziceUprav = int(Upravy.size()) - 1;
}

void TOblast::ZrusPosledniUpravu()
{
    if (Upravy.empty())
        return;
    Upravy.resize(size_t(std::clamp(PoziceUprav + 1, 0, int(Upravy.size()))));
    if (!Upravy.empty())
        Upravy.pop_back();
    PoziceUprav = int(Upravy.size()) - 1;
}

TKrokUprav TOblast::Zpet(const TTrasa* trasa)
{
    if (!LzeVratit())
        return {};
    TPracovniOblast p(*this);
    TProvedeni provedeni(p, trasa);
    TKrokUprav krok;
    const size_t radek = size_t(PoziceUprav--);
    if (upravy::JeKonec(Upravy[radek])) {
        // Last line first, back to the group's start or the journal's.
        while (PoziceUprav >= 0) {
            const size_t i = size_t(PoziceUprav--);
            if (upravy::JeZacatek(Upravy[i]))
                break;
            proved(Upravy, i, provedeni, false);
        }
        krok.Kod = kodzmeny::Skupina;
    } else if (!upravy::JeZacatek(Upravy[radek])) {
        krok = proved(Upravy, radek, provedeni, false);
    }
    p.Dokonci();
    return krok;
}

TKrokUprav TOblast::Vpred(const TTrasa* trasa)
{
    if (!LzeOpakovat())
        return {};
    TPracovniOblast p(*this);
    TProvedeni provedeni(p, trasa);
    TKrokUprav krok;
    PoziceUprav = std::max(PoziceUprav, -1) + 1;
    const size_t radek = size_t(PoziceUprav);
    if (upravy::JeZacatek(Upravy[radek])) {
        while (PoziceUprav + 1 < int(Upravy.size())) {
            const size_t i = size_t(++PoziceUprav);
            if (upravy::JeKonec(Upravy[i]))
                break;
            proved(Upravy, i, provedeni, true);
        }
        krok.Kod = kodzmeny::Skupina;
    } else if (!upravy::JeKonec(Upravy[radek])) {
        krok = proved(Upravy, radek, provedeni, true);
    }
    p.Dokonci();
    return krok;
}

std::optional<std::string> TOblast::ObsahZurnalu(const std::string& slozka, bool* pridano) const
{
    const bl::FileContent stary = bl::readFile(QString::fromStdString(slozka + Soubor + ".txt"));
    if (!stary && !stary.missing)
        return std::nullopt;
    std::string obsah = stary ? stary.bytes : std::string();
    // A torn last line (a write cut short) is no record: the new lines
    // must not be glued to it.
    obsah.resize(obsah.rfind('\n') == std::string::npos ? 0 : obsah.rfind('\n') + 1);
    bool novy = false;
    bool vynechat = false;
    for (int i = 0; i <= PoziceUprav && i < int(Upravy.size()); ++i) {
        const std::string& r = Upravy[size_t(i)];
        if (r == upravy::ZacatekNezapisovat)
            vynechat = true;
        else if (r == upravy::KonecNezapisovat)
            vynechat = false;
        else if (!vynechat && r != upravy::Zacatek && r != upravy::Konec) {
            obsah += bl::cp1250::fromUtf8(r);
            obsah += "\r\n";
            novy = true;
        }
    }
    if (pridano)
        *pridano = novy;
    return obsah;
}
