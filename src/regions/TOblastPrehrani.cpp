// Replaying a saved journal "<name>.txt" onto a newer version of the region:
// the user's own edits survive an update of the map.
#include <QString>

#include <unordered_map>

#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TSvy.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/Progress.h"
#include "regions/PracovniOblast.h"
#include "regions/TOblast.h"
#include "regions/ZaznamyUprav.h"

using upravy::TCinnost;
using upravy::TZaznam;

namespace {

// The user's change of one field: taken only where the region still holds
// the value the user changed, so the maintainer's own changes win.
template <class T>
bool slouc(T& hodnota, const T& pred, const T& po)
{
    // For a journalled change of 300 to 320, a region still holding 300 gets 320. One holding 310
    // keeps it, and one already at 320 reports no change.
    if (pred == po || !(hodnota == pred))
        return false;
    hodnota = po;
    return true;
}

// A list compared and copied by its text form.
template <class T>
bool sloucText(std::unique_ptr<T>& hodnota, const T& pred, const T& po)
{
    // The list in the region must exist, since it is read and then refilled in place.
    const std::string p = pred.UlozDoTextu(), n = po.UlozDoTextu();
    if (p == n || hodnota->UlozDoTextu() != p)
        return false;
    hodnota->NactiZTextu(n);
    return true;
}

// Point lists compare by their text form; the same numbers always give the
// same text, so the numbers are compared first and the text only when they
// differ.
bool stejneBody(const TBody& a, const TBody& b)
{
    if (a.Pocet() == b.Pocet()) {
        bool stejne = true;
        // Stops at the first differing point. Two empty lists are equal without any text being
        // made.
        for (int i = 0; i < a.Pocet() && stejne; ++i)
            stejne = a.Bod(i)->X == b.Bod(i)->X && a.Bod(i)->Y == b.Bod(i)->Y;
        if (stejne)
            return true;
    }
    return a.UlozDoTextu() == b.UlozDoTextu();
}

// The points are copied as numbers with their Priznak, and the region's list is replaced only once
// the copy is complete.
bool sloucBody(std::unique_ptr<TBody>& hodnota, const TBody& pred, const TBody& po)
{
    if (stejneBody(pred, po) || !stejneBody(*hodnota, pred))
        return false;
    auto kopie = std::make_unique<TBody>();
    kopie->Rezervuj(po.Pocet());
    for (int i = 0; i < po.Pocet(); ++i)
        kopie->Pridej(po.Bod(i)->X, po.Bod(i)->Y, po.Bod(i)->Priznak);
    hodnota = std::move(kopie);
    return true;
}

// Zmena and Preskoceno are counted in the result of the replay. Nic is not counted: the line had
// nothing to change, or it would remove something the current route uses.
enum class TVysledekRadku { Nic, Zmena, Preskoceno };

// Old ids of re-created records and the ids they got; the first entry of an
// old id counts.
class TPrecislovani {
public:
    // emplace does not overwrite: after 7 to 101 and then 7 to 205, the id 7 still leads to 101.
    void Pridej(int stare, int nove) { mapa_.emplace(stare, nove); }
    int operator()(int id) const
    {
        // An unknown id comes back unchanged, so callers can pass any id from the journal through
        // here without asking first.
        const auto it = mapa_.find(id);
        return it == mapa_.end() ? id : it->second;
    }

private:
    std::unordered_map<int, int> mapa_;
};

// A re-created record whose id is taken in the region gets a free one.
void noveId(int& id, int nove, TPrecislovani& cisla)
{
    // The old id must be recorded before it is overwritten, otherwise the new id would be mapped
    // to itself.
    cisla.Pridej(id, nove);
    id = nove;
}

// Replays the journal one line at a time. Lines must come in their written order, because an id
// given to a re-created record is needed by later lines that change or delete it. What was really
// done is appended to the caller's list as new journal lines, from which the undo step is made.
// The work area and that list must outlive this object.
class TPrehrani {
public:
    TPrehrani(TPracovniOblast& p, const TTrasa* trasa, std::vector<std::string>& pouzite)
        : p_(p), o_(p.Oblast()), trasa_(trasa), pouzite_(pouzite)
    {
    }

    TVysledekRadku Proved(std::string_view radek)
    {
        const upravy::TRadek r = upravy::RozeberRadek(radek);
        // A record that throws while being read costs its own line; the replay goes on with the
        // next one.
        try {
            switch (r.Zaznam) {
            case TZaznam::Entita: return objekt(r);
            case TZaznam::Hrana: return cesta(r);
            case TZaznam::Uzel: return misto(r);
            case TZaznam::Spoje: return spoje(r);
            case TZaznam::Data: return data(r);
            default: return TVysledekRadku::Nic;
            }
        } catch (const std::exception&) {
            return TVysledekRadku::Preskoceno;  // a record that does not read
        }
    }

private:
    // Places are recognised by position rather than by id. The result is null when none is near
    // enough.
    TUzel* najdiMisto(double x, double y) { return p_.MistoNaPoloze(x, y, TOblast::MaxPosunMista); }
    void pouzij(std::string radek) { pouzite_.push_back(std::move(radek)); }

    // A path read from a record, linked to the places at its ends for as
    // long as this object lives; none when an end has no place within 50 m.
    struct TDocasnaCesta {
        std::unique_ptr<THrana> Cesta;
        TDocasnaCesta(TPrehrani& p, std::string_view zaznam) : Cesta(std::make_unique<THrana>())
        {
            try {
                Cesta->NactiZTextu(zaznam, [&p](double x, double y) { return p.najdiMisto(x, y); });
            } catch (const TChybaZaznamu&) {
                // The empty pointer tells the callers that an end was not found, and they skip the
                // line. Other exceptions pass on to Proved.
                Cesta.reset();
            }
        }
        TDocasnaCesta(const TDocasnaCesta&) = delete;
        TDocasnaCesta& operator=(const TDocasnaCesta&) = delete;
        ~TDocasnaCesta()
        {
            // When the path has been handed over to the region, the pointer is empty here and the
            // links stay. Otherwise the places would keep a pointer to a path that is about to be
            // destroyed.
            if (Cesta)
                OdpojCestu(*Cesta);
        }
    };
    // The fields of a record, unlinked; `konce` receives the places at its
    // ends, found as the replay finds places (none within 50 m: the record
    // does not read).
    std::unique_ptr<THrana> poleCesty(std::string_view zaznam, TUzel* (&konce)[2])
    {
        // The reader gets this local place for both ends, so the real places do not take the
        // temporary path into their lists; the real ones go to konce.
        TUzel zastupce;
        int k = 0;
        auto h = std::make_unique<THrana>();
        h->NactiZTextu(zaznam, [&](double x, double y) -> TUzel* {
            konce[k] = najdiMisto(x, y);
            // The ends are stored in the order they are asked for, first to konce[0] and second to
            // konce[1]. A null answer makes the read fail.
            return konce[k++] ? &zastupce : nullptr;
        });
        // Both ends point to the local place, which ceases to exist on return.
        h->Uzel1 = h->Uzel2 = nullptr;
        return h;
    }

    // Moves the path's ends from the before-record's places to the
    // after-record's (a split or a dissolved place moved them); false when
    // the path would end where it begins.
    bool presunKonce(THrana& h, const THrana& pred, TUzel* const (&po)[2])
    {
        // The region may hold the path in the opposite direction. If the journal moves A-B to A-C
        // and the region has B-A, souhlasne is false, the first end becomes C and the second stays
        // A, so the direction is kept.
        const bool souhlasne = h.Uzel1 == pred.Uzel1;
        TUzel* nove1 = souhlasne ? po[0] : po[1];
        TUzel* nove2 = souhlasne ? po[1] : po[0];
        // Tested before anything is unlinked, so a refused path stays as it was.
        if (nove1 == nove2)
            return false;
        // True here means that the merge may go on, not that something moved; the caller compares
        // the ends itself.
        if (nove1 == h.Uzel1 && nove2 == h.Uzel2)
            return true;
        // Unlinking comes first, while the path still points to its old places. Then the pointers,
        // the ids and the path lists of both places are set together, as they must agree.
        OdpojCestu(h);
        h.Uzel1 = nove1;
        h.Uzel2 = nove2;
        h.IdUzlu1 = nove1->ID;
        h.IdUzlu2 = nove2->ID;
        nove1->PridejHranu(&h);
        nove2->PridejHranu(&h);
        p_.Zmena();
        return true;
    }

    // A path of the region between the same two places as `t`: the one with
    // the id when there is one, otherwise the first.
    static THrana* protejsek(const THrana& t, int id)
    {
        THrana* prvni = nullptr;
        for (THrana* h : t.Uzel1->HranyUzlu) {
            // The temporary path is linked to the same places, so it meets itself in this list.
            if (h == &t)
                continue;
            const bool stejne = (h->Uzel1 == t.Uzel1 && h->Uzel2 == t.Uzel2) ||
                                (h->Uzel1 == t.Uzel2 && h->Uzel2 == t.Uzel1);
            if (!stejne)
                continue;
            // Where paths 12 and 15 join the same places, id 15 gives the second one; id 40 gives
            // whichever comes first in the list.
            if (h->ID == id)
                return h;
            if (!prvni)
                prvni = h;
        }
        return prvni;
    }

    // Objects are found by id, translated through the ids given earlier in this replay.
    TVysledekRadku objekt(const upravy::TRadek& r)
    {
        switch (r.Cinnost) {
        case TCinnost::Vytvoreni: {
            auto e = std::make_unique<TEntita>();
            e->NactiZTextu(r.Pred);
            // If the journal creates object 7 and 7 is taken, it gets a free id, say 120, and
            // later lines about 7 go to 120.
            if (p_.Objekt(e->ID))
                noveId(e->ID, p_.NoveIdObjektu(), cislaObjektu_);
            // The line is made from the record as it stands in the region, so undo meets the id it
            // really got.
            pouzij(upravy::Vytvoreni(p_.PridejObjekt(std::move(e))->UlozDoTextu()));
            return TVysledekRadku::Zmena;
        }
        case TCinnost::Odstraneni: {
            TEntita zaznam;
            zaznam.NactiZTextu(r.Pred);
            TEntita* e = p_.Objekt(cislaObjektu_(zaznam.ID));
            // Another object under the same id is not the one the user deleted.
            if (!e || e->TypObjektu != zaznam.TypObjektu || e->Druh != zaznam.Druh ||
                e->BodyTvaru->UlozDoTextu() != zaznam.BodyTvaru->UlozDoTextu())
                return TVysledekRadku::Preskoceno;
            // The text is taken before the removal and from the region's object, which may carry a
            // newer name or note than the journal.
            pouzij(upravy::Odstraneni(e->UlozDoTextu()));
            p_.OdeberObjekt(e);
            return TVysledekRadku::Zmena;
        }
        case TCinnost::Uprava: {
            TEntita pred, po;
            pred.NactiZTextu(r.Pred);
            po.NactiZTextu(r.Po);
            TEntita* e = p_.Objekt(cislaObjektu_(pred.ID));
            if (!e)
                return TVysledekRadku::Preskoceno;
            // Must be taken before the first merge, as it is the state that undo returns to.
            const std::string puvodni = e->UlozDoTextu();
            bool zmena = slouc(e->Nazev, pred.Nazev, po.Nazev);
            // The |= runs slouc for each field. With || the merge would stop at the first field
            // that changed.
            zmena |= slouc(e->Poznamka, pred.Poznamka, po.Poznamka);
            zmena |= slouc(e->TypObjektu, pred.TypObjektu, po.TypObjektu);
            zmena |= slouc(e->Druh, pred.Druh, po.Druh);
            zmena |= slouc(e->ZobrazeniNazvu, pred.ZobrazeniNazvu, po.ZobrazeniNazvu);
            zmena |= sloucBody(e->BodyTvaru, *pred.BodyTvaru, *po.BodyTvaru);
            return zmenaZaznamu(zmena, puvodni, e->UlozDoTextu());
        }
        default: return TVysledekRadku::Nic;
        }
    }

    // A path is recognised by its two end places; its id only decides between several paths
    // joining them.
    TVysledekRadku cesta(const upravy::TRadek& r)
    {
        switch (r.Cinnost) {
        case TCinnost::Vytvoreni: {
            TDocasnaCesta d(*this, r.Pred);
            // Two ends that were apart in the journal can both be found at one place of the
            // region, and such a path is not created.
            if (!d.Cesta || d.Cesta->Uzel1 == d.Cesta->Uzel2)
                return TVysledekRadku::Preskoceno;
            if (p_.Cesta(d.Cesta->ID))
                noveId(d.Cesta->ID, p_.NoveIdCesty(), cislaCest_);
            // It stays linked to its end places.
            THrana* h = p_.PridejCestu(std::move(d.Cesta));
            pouzij(upravy::Vytvoreni(h->UlozDoTextu()));
            return TVysledekRadku::Zmena;
        }
        case TCinnost::Odstraneni: {
            TDocasnaCesta d(*this, r.Pred);
            if (!d.Cesta)
                return TVysledekRadku::Preskoceno;
            // The search goes through the places to which the temporary path is linked, so d must
            // still be alive here.
            THrana* h = protejsek(*d.Cesta, cislaCest_(d.Cesta->ID));
            if (!h)
                return TVysledekRadku::Preskoceno;
            // A path on the current route stays in the region, and the line does not count as
            // skipped.
            if (TPracovniOblast::NaTrase(trasa_, h))
                return TVysledekRadku::Nic;
            pouzij(upravy::Odstraneni(h->UlozDoTextu()));
            p_.OdeberCestu(h);
            return TVysledekRadku::Zmena;
        }
        case TCinnost::Uprava: {
            TDocasnaCesta d(*this, r.Pred);
            if (!d.Cesta)
                return TVysledekRadku::Preskoceno;
            const THrana& pred = *d.Cesta;
            THrana* h = protejsek(pred, cislaCest_(pred.ID));
            if (!h)
                return TVysledekRadku::Preskoceno;
            TUzel* konce[2] = {nullptr, nullptr};
            // Read before the region's path is touched: if this record fails, the exception leaves
            // the path unchanged.
            const std::unique_ptr<THrana> po = poleCesty(r.Po, konce);
            const std::string puvodni = h->UlozDoTextu();
            // presunKonce overwrites the ends, so they are remembered for the comparison after it.
            const TUzel* stare1 = h->Uzel1;
            const TUzel* stare2 = h->Uzel2;
            if (!presunKonce(*h, pred, konce))
                return TVysledekRadku::Preskoceno;
            // Moved ends are a change in themselves, even when no field below is taken.
            bool zmena = h->Uzel1 != stare1 || h->Uzel2 != stare2;
            if (zmena) {
                // The times belong to the path's new extent.
                zmena |= slouc(h->CasTam, pred.CasTam, po->CasTam);
                zmena |= slouc(h->CasZpet, pred.CasZpet, po->CasZpet);
            }
            zmena |= slouc(h->Nazev, pred.Nazev, po->Nazev);
            zmena |= slouc(h->Delka, pred.Delka, po->Delka);
            zmena |= slouc(h->Poznamka, pred.Poznamka, po->Poznamka);
            zmena |= slouc(h->Text12, pred.Text12, po->Text12);
            zmena |= slouc(h->CislaTras, pred.CislaTras, po->CislaTras);
            zmena |= slouc(h->Text14, pred.Text14, po->Text14);
            zmena |= slouc(h->Text16, pred.Text16, po->Text16);
            zmena |= slouc(h->Text18, pred.Text18, po->Text18);
            zmena |= slouc(h->TypCesty, pred.TypCesty, po->TypCesty);
            // The three lists are merged independently: a list changed by the maintainer stays,
            // while the others can still take the user's change.
            zmena |= sloucText(h->SeznamCyklo, *pred.SeznamCyklo, *po->SeznamCyklo);
            zmena |= sloucText(h->SeznamPesi, *pred.SeznamPesi, *po->SeznamPesi);
            zmena |= sloucText(h->SeznamLyze, *pred.SeznamLyze, *po->SeznamLyze);
            // The first codes mirror their lists.
            h->ZnaceniCyklo = h->SeznamCyklo->PrvniKod();
            h->ZnaceniPesi = h->SeznamPesi->PrvniKod();
            h->ZnaceniLyze = h->SeznamLyze->PrvniKod();
            zmena |= sloucBody(h->BodyTvaru, *pred.BodyTvaru, *po->BodyTvaru);
            zmena |= sloucBody(h->BodyProfilu, *pred.BodyProfilu, *po->BodyProfilu);
            return zmenaZaznamu(zmena, puvodni, h->UlozDoTextu());
        }
        default: return TVysledekRadku::Nic;
        }
    }

    TVysledekRadku misto(const upravy::TRadek& r)
    {
        switch (r.Cinnost) {
        case TCinnost::Vytvoreni: {
            auto u = std::make_unique<TUzel>();
            u->NactiZTextu(r.Pred, o_.Media);
            if (p_.Misto(u->ID))
                noveId(u->ID, p_.NoveIdMista(), cislaMist_);
            pouzij(upravy::Vytvoreni(p_.PridejMisto(std::move(u))->UlozDoTextu()));
            return TVysledekRadku::Zmena;
        }
        case TCinnost::Odstraneni: {
            TUzel zaznam;
            zaznam.NactiZTextu(r.Pred, o_.Media);
            // The place is sought where the journal saw it; its id plays no part, and neither does
            // its name.
            TUzel* u = najdiMisto(zaznam.X, zaznam.Y);
            if (!u)
                return TVysledekRadku::Preskoceno;
            // A place on the current route is kept, like a path on it.
            if (TPracovniOblast::NaTrase(trasa_, u))
                return TVysledekRadku::Nic;
            // Paths of the new version that still end here go with it, each
            // journalled before the place so that undo gives them back.
            const std::string zaznamMista = u->UlozDoTextu();
            std::vector<std::string> cesty;
            // The texts of the removed paths come back in cesty, since the paths can no longer be
            // asked for them afterwards.
            p_.OdeberMisto(u, &cesty);
            for (const std::string& c : cesty)
                pouzij(upravy::Odstraneni(c));
            // Undo goes from the last line back, so the place returns first and the paths then
            // find their end again.
            pouzij(upravy::Odstraneni(zaznamMista));
            return TVysledekRadku::Zmena;
        }
        case TCinnost::Uprava: {
            TUzel pred, po;
            pred.NactiZTextu(r.Pred, o_.Media);
            po.NactiZTextu(r.Po, o_.Media);
            // The position before the edit is used, because the region does not have the user's
            // move yet.
            TUzel* u = najdiMisto(pred.X, pred.Y);
            if (!u)
                return TVysledekRadku::Preskoceno;
            const std::string puvodni = u->UlozDoTextu();
            // Kept for Presunuto below, as the merge overwrites the coordinates.
            const double x = u->X, y = u->Y;
            const bool prejmenovano = slouc(u->Nazev, pred.Nazev, po.Nazev);
            bool zmena = prejmenovano;
            zmena |= slouc(u->Vyska, pred.Vyska, po.Vyska);
            zmena |= slouc(u->X, pred.X, po.X);
            zmena |= slouc(u->Y, pred.Y, po.Y);
            zmena |= slouc(u->TypMista, pred.TypMista, po.TypMista);
            zmena |= slouc(u->Dulezitost, pred.Dulezitost, po.Dulezitost);
            zmena |= slouc(u->IdCertifikace, pred.IdCertifikace, po.IdCertifikace);
            zmena |= slouc(u->Text15, pred.Text15, po.Text15);
            // Media lists are compared by their names, not by ids. The place gets its own copy,
            // because po lasts only to the end of this block.
            if (pred.SeznamDat->SeznamNazvu() != po.SeznamDat->SeznamNazvu() &&
                u->SeznamDat->SeznamNazvu() == pred.SeznamDat->SeznamNazvu()) {
                u->SeznamDat = po.SeznamDat->Kopiruj();
                zmena = true;
            }
            zmena |= slouc(u->Poznamka, pred.Poznamka, po.Poznamka);
            zmena |= slouc(u->Text9, pred.Text9, po.Text9);
            zmena |= slouc(u->Text13, pred.Text13, po.Text13);
            zmena |= slouc(u->ZobrazovatVysku, pred.ZobrazovatVysku, po.ZobrazovatVysku);
            zmena |= slouc(u->Priznak10, pred.Priznak10, po.Priznak10);
            zmena |= sloucText(u->Svy, *pred.Svy, *po.Svy);
            // The work area is told after the fields are merged, so it sees the place with its new
            // name.
            if (prejmenovano)
                p_.Prejmenovano(u);
            // The place already has its new position, so the old one has to be passed along.
            if (u->X != x || u->Y != y)
                p_.Presunuto(u, x, y);
            return zmenaZaznamu(zmena, puvodni, u->UlozDoTextu());
        }
        default: return TVysledekRadku::Nic;
        }
    }

    TVysledekRadku spoje(const upravy::TRadek& r)
    {
        // The connections are one text and are taken whole or not at all: any difference from the
        // journal's earlier text leaves the region's version in place.
        if (r.Pred == r.Po || o_.Spoje->NaText() != r.Pred)
            return TVysledekRadku::Nic;
        const std::string pred = o_.Spoje->NaText();
        o_.Spoje->ZTextu(r.Po);
        p_.Zmena();
        // The new state is read back from the region, so the line holds what was really stored
        // rather than the journal's own text.
        pouzij(upravy::UpravaSpoju(pred, o_.Spoje->NaText()));
        return TVysledekRadku::Zmena;
    }

    TVysledekRadku data(const upravy::TRadek& r)
    {
        switch (r.Cinnost) {
        case TCinnost::Vytvoreni: {
            // The old id is read separately, because the added record may get another one; later
            // lines still speak of the old id.
            const std::optional<int> stare = IdZaznamu(r.Pred);
            TData* d = PridejDataZeSouboru(o_, r.Pred);
            if (!d)
                return TVysledekRadku::Preskoceno;
            if (stare)
                cislaDat_.Pridej(*stare, d->ID);
            p_.Zmena();
            pouzij(upravy::Vytvoreni(d->UlozDoTextu()));
            return TVysledekRadku::Zmena;
        }
        case TCinnost::Odstraneni: {
            const std::optional<int> id = IdZaznamu(r.Pred);
            // A record whose id cannot be read finds nothing, and the line is skipped.
            TData* d = id ? o_.Media.NajdiPodleId(cislaDat_(*id)) : nullptr;
            if (!d)
                return TVysledekRadku::Preskoceno;
            // The text is made while the record is still in the region.
            pouzij(upravy::Odstraneni(d->UlozDoTextu()));
            p_.VyjmiData(d);
            return TVysledekRadku::Zmena;
        }
        case TCinnost::Uprava: {
            TData pred, po;
            pred.NactiZTextu(r.Pred);
            po.NactiZTextu(r.Po);
            TData* d = o_.Media.NajdiPodleId(cislaDat_(pred.ID));
            if (!d)
                return TVysledekRadku::Preskoceno;
            const std::string puvodni = d->UlozDoTextu();
            bool zmena = slouc(d->NazevSouboru, pred.NazevSouboru, po.NazevSouboru);
            zmena |= slouc(d->Poznamka, pred.Poznamka, po.Poznamka);
            zmena |= slouc(d->Druh, pred.Druh, po.Druh);
            if (zmena)
                p_.Zmena();
            return zmenaZaznamu(zmena, puvodni, d->UlozDoTextu());
        }
        default: return TVysledekRadku::Nic;
        }
    }

    // The common end of the edits. With nothing taken, no line is written. Otherwise both texts
    // are whole records of this region, so undo restores its own earlier state and not the one in
    // the journal.
    TVysledekRadku zmenaZaznamu(bool zmena, const std::string& pred, const std::string& po)
    {
        if (!zmena)
            return TVysledekRadku::Nic;
        p_.Zmena();
        pouzij(upravy::Uprava(pred, po));
        return TVysledekRadku::Zmena;
    }

    TPracovniOblast& p_;
    TOblast& o_;
    const TTrasa* trasa_;
    std::vector<std::string>& pouzite_;
    // Kept apart by kind of record, since object 7 and path 7 are different things.
    TPrecislovani cislaObjektu_, cislaCest_, cislaMist_, cislaDat_;
};

// The complete lines of a journal file as UTF-8; the text after the last
// line break is a line whose writing was cut short, and is left out.
std::vector<std::string> radkyZurnalu(std::string_view bajty)
{
    std::vector<std::string> radky;
    size_t zacatek = 0;
    // The journal is cut before it is converted, as in cp1250 a line break is always a single
    // byte. "a\r\nb\nc" gives "a" and "b"; "c" has no line break and is dropped.
    for (size_t konec; (konec = bajty.find('\n', zacatek)) != std::string_view::npos; zacatek = konec + 1) {
        std::string_view r = bajty.substr(zacatek, konec - zacatek);
        if (!r.empty() && r.back() == '\r')
            r.remove_suffix(1);
        // Empty lines are dropped, so they do not enter the line count of the result.
        if (!r.empty())
            radky.push_back(bl::cp1250::toUtf8(r));
    }
    return radky;
}

}  // namespace

bool TOblast::NactiUpravy(const std::string& slozka, const TTrasa* trasa, bl::ProgressSink* postup, int rozsah,
                          TVysledekPrehrani* vysledek)
{
    // A journal that cannot be read gives an empty result, which is still passed to the caller
    // through vysledek.
    const bl::FileContent soubor = bl::readFile(QString::fromStdString(slozka + Soubor + ".txt"));
    const TVysledekPrehrani v =
        soubor ? PrehrajUpravy(radkyZurnalu(soubor.bytes), trasa, postup, rozsah) : TVysledekPrehrani{};
    if (vysledek)
        *vysledek = v;
    return v.Zmeneno();
}

TVysledekPrehrani TOblast::PrehrajUpravy(const std::vector<std::string>& radky, const TTrasa* trasa,
                                         bl::ProgressSink* postup, int rozsah)
{
    TVysledekPrehrani v;
    v.Radku = int(radky.size());
    std::vector<std::string> pouzite;
    {
        // The work area lives in this inner block, so it is gone before the undo list is changed
        // below.
        TPracovniOblast p(*this);
        TPrehrani prehrani(p, trasa, pouzite);
        // At least one step, so that an empty journal does not give a progress range of zero.
        bl::ProgressStep krok(postup, rozsah, std::max(v.Radku, 1));
        for (const std::string& r : radky) {
            switch (prehrani.Proved(r)) {
            case TVysledekRadku::Zmena: ++v.Pouzito; break;
            case TVysledekRadku::Preskoceno: ++v.Preskoceno; break;
            case TVysledekRadku::Nic: break;
            }
            krok.step();
        }
        // Called once after the last line, when no more changes will follow.
        p.Dokonci();
    }
    // When nothing was applied the undo list stays untouched, including lines that can still be
    // redone.
    if (pouzite.empty())
        return v;
    // What was applied, with the ids it got, as one step of undo; it is in
    // the file already and is never saved to it again. Lines undone before
    // cannot be redone after it.
    Upravy.resize(size_t(std::clamp(PoziceUprav + 1, 0, int(Upravy.size()))));
    // The extra two are for the marks before and after the applied lines.
    Upravy.reserve(Upravy.size() + pouzite.size() + 2);
    Upravy.emplace_back(upravy::ZacatekNezapisovat);
    for (std::string& r : pouzite)
        Upravy.push_back(std::move(r));
    Upravy.emplace_back(upravy::KonecNezapisovat);
    // The position rests on the closing mark: seven kept lines, two marks and three applied lines
    // make 12, so it becomes 11.
    PoziceUprav = int(Upravy.size()) - 1;
    return v;
}
