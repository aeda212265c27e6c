// Loading the selected regions and joining neighbours into one map.
#include "regions/SpojeniOblasti.h"

#include <QString>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "language/TZpravy.h"
#include "model/Geometrie.h"
#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TSvy.h"
#include "model/TUzel.h"
#include "model/TabulkaId.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"

using spojeni::NasobekId;

bool MaNeulozeneUpravy(const TOblast& oblast) { return !oblast.Upravy.empty(); }

int SlozeneId(int cisloOblasti, int id) { return cisloOblasti * NasobekId + id; }

namespace {

bool severJih(int strana) { return strana == stranaspoje::Sever || strana == stranaspoje::Jih; }

int opacnaStrana(int strana)
{
    switch (strana) {
    case stranaspoje::Sever: return stranaspoje::Jih;
    case stranaspoje::Jih: return stranaspoje::Sever;
    case stranaspoje::Zapad: return stranaspoje::Vychod;
    default: return stranaspoje::Zapad;
    }
}

const TSev* prvniSev(const TUzel& u, int cisloSouseda)
{
    for (int i = 0; i < u.Svy->Pocet(); ++i)
        if (u.Svy->Sev(i)->CisloOblasti == cisloSouseda)
            return u.Svy->Sev(i);
    return nullptr;
}

// Takes every element out of a list without deleting it.
std::vector<TUzel*> vyjmiUzly(TUkazateleNaUzly& l)
{
    std::vector<TUzel*> v(l.begin(), l.end());
    while (l.Pocet())
        l.OdeberPosledni();
    return v;
}

std::vector<THrana*> vyjmiHrany(TUkazateleNaHrany& l)
{
    std::vector<THrana*> v(l.begin(), l.end());
    while (l.Pocet())
        l.OdeberPosledni();
    return v;
}

std::vector<TEntita*> vyjmiEntity(TUkazateleNaEntity& l)
{
    std::vector<TEntita*> v;
    v.reserve(size_t(l.Pocet()));
    for (TEntita* e = l.Prvni(); e; e = l.Dalsi())
        v.push_back(e);
    while (l.Pocet())
        l.OdeberPosledni();
    return v;
}

// Deletes the given places and every path that ends at one of their ids,
// keeping the order of the rest (one rebuild instead of a search per place).
void smazMista(TOblast& o, const std::unordered_set<TUzel*>& smazat)
{
    if (smazat.empty())
        return;
    std::unordered_set<int> id;
    for (TUzel* u : vyjmiUzly(o.Uzly)) {
        if (smazat.count(u)) {
            id.insert(u->ID);
            delete u;
        } else {
            o.Uzly.Pridej(u);
        }
    }
    for (THrana* h : vyjmiHrany(o.Hrany)) {
        if (id.count(h->IdUzlu1) || id.count(h->IdUzlu2))
            delete h;
        else
            o.Hrany.Pridej(h);
    }
}

void smazEntity(TOblast& o, const std::unordered_set<TEntita*>& smazat)
{
    if (smazat.empty())
        return;
    for (TEntita* e : vyjmiEntity(o.Entity)) {
        if (smazat.count(e))
            delete e;
        else
            o.Entity.Pridej(e);
    }
}

bool vRozsahu(int id) { return id >= 0 && id < NasobekId; }

// One region of a join: the open region when it is reused, otherwise one
// loaded here.
struct TCast {
    TOblast* oblast = nullptr;
    std::unique_ptr<TOblast> vlastni;
};

// Whether the parts can be joined without two records getting one id: each
// part a distinct number that composes into an int, and every record id
// below the multiplier.
bool lzeSpojit(const std::vector<TCast>& casti)
{
    std::unordered_set<int> cisla;
    for (const TCast& c : casti) {
        const TOblast& o = *c.oblast;
        const int cislo = o.ID == 0 ? 1 : o.ID;
        if (cislo < 1 || cislo > spojeni::MaxCisloMapy || !cisla.insert(cislo).second)
            return false;
        for (const TUzel* u : o.Uzly)
            if (!vRozsahu(u->ID))
                return false;
        for (const THrana* h : o.Hrany)
            if (!vRozsahu(h->ID))
                return false;
        for (const TData* d : o.Media.Prvky())
            if (!vRozsahu(d->ID))
                return false;
    }
    // Objects are walked with the list's cursor.
    for (const TCast& c : casti) {
        TUkazateleNaEntity& entity = c.oblast->Entity;
        for (const TEntita* e = entity.Prvni(); e; e = entity.Dalsi())
            if (!vRozsahu(e->ID))
                return false;
    }
    return true;
}

// References that cannot name a record of their own region (every record id
// is in range) would, once composed or kept, name one of another part; they
// are made to name nothing, as they did in their own region.
void zneplatniCiziOdkazy(TOblast& o)
{
    for (THrana* h : o.Hrany) {
        if (!vRozsahu(h->IdUzlu1))
            h->IdUzlu1 = -1;
        if (!vRozsahu(h->IdUzlu2))
            h->IdUzlu2 = -1;
    }
    for (TUzel* u : o.Uzly)
        std::erase_if(u->IdDat, [](int id) { return !vRozsahu(id); });
}

// The region file could not be opened at all (the reader reports only the
// files that it could read).
bool nelzeOtevrit(const std::string& cesta) { return !bl::readFile(QString::fromStdString(cesta), 0); }

std::unique_ptr<TOblast> nactiCast(const std::string& slozka, const THlavickaOblasti& h, bl::ProgressSink* postup,
                                   int rozsah)
{
    auto o = std::make_unique<TOblast>();
    o->NastavSoubor(h.Soubor);
    // The reader fills half of its share when it does not link: the bar
    // still moves on by the whole share of this region.
    bl::ProgressStep krok(postup, rozsah, 1);
    if (o->NactiOblast(slozka, false, true, {}, postup, rozsah)) {
        krok.finish();
        return o;
    }
    if (nelzeOtevrit(slozka + h.Soubor + ".obl"))
        bl::showMessage(NahradText(Zpravy().Oblast.MapaNenactena, "#", h.Soubor), bl::MessageKind::Error);
    return nullptr;
}

// Every pair of parts N, Q where N holds a neighbour link to Q's number, in
// the order of the parts and of N's links. `f` may change Q's links.
template <class F>
void kazdaDvojice(std::vector<TCast>& casti, F&& f)
{
    for (TCast& n : casti) {
        TOblast& N = *n.oblast;
        for (int i = 0; i < N.Spoje->Pocet(); ++i) {
            const TSpojOblast& spoj = *N.Spoje->Spoj(i);
            for (TCast& q : casti)
                if (q.oblast != n.oblast && q.oblast->ID == spoj.CisloOblasti)
                    f(N, spoj, *q.oblast);
        }
    }
}

// Step 2: cut each pair along its seam, once per pair.
void oriznoutDvojice(std::vector<TCast>& casti)
{
    kazdaDvojice(casti, [](TOblast& N, const TSpojOblast& spoj, TOblast& Q) {
        const std::vector<TUzel*> linie = LinieSvu(N, Q.ID, spoj.Strana);
        if (!linie.empty()) {
            const TKrajeHranice k = KrajeHranice(N, linie, spoj.Strana);
            OrizniNaHranici(N, linie, spoj.Strana, k.Zacatek, k.Konec);

            // The counterparts in Q, each once, ordered the same way.
            const TTabulkaId<TUzel> mistaQ(Q.Uzly);
            std::vector<TUzel*> protejsky;
            std::unordered_set<TUzel*> videne;
            for (const TUzel* r : linie) {
                const TSev* s = prvniSev(*r, Q.ID);
                TUzel* protejsek = s ? mistaQ.Najdi(s->IdMista) : nullptr;
                if (protejsek && videne.insert(protejsek).second)
                    protejsky.push_back(protejsek);
            }
            const int strana = opacnaStrana(spoj.Strana);
            const bool podleSirky = !severJih(strana);
            std::stable_sort(protejsky.begin(), protejsky.end(), [podleSirky](const TUzel* a, const TUzel* b) {
                return podleSirky ? a->Y < b->Y : a->X < b->X;
            });
            if (!protejsky.empty()) {
                const TKrajeHranice kq = KrajeHranice(Q, protejsky, strana);
                OrizniNaHranici(Q, protejsky, strana, kq.Zacatek, kq.Konec);
            }
        }
        // Q's link back to N is spent: the pair is not cut twice.
        for (int j = 0; j < Q.Spoje->Pocet(); ++j)
            if (Q.Spoje->Spoj(j)->CisloOblasti == N.ID) {
                Q.Spoje->Smaz(j);
                break;
            }
    });
}

// Step 3: Q's paths that ended at its seam places now end at N's places
// (by composite id), and Q's seam places go.
void sloucitSvy(std::vector<TCast>& casti)
{
    kazdaDvojice(casti, [](TOblast& N, const TSpojOblast& spoj, TOblast& Q) {
        const std::vector<TUzel*> linie = LinieSvu(N, Q.ID, spoj.Strana);
        if (linie.empty())
            return;
        std::unordered_map<int, int> nahrada;  // Q's place id -> N's composite id
        for (const TUzel* r : linie)
            if (const TSev* s = prvniSev(*r, Q.ID))
                nahrada.emplace(s->IdMista, SlozeneId(N.ID, r->ID));
        for (THrana* h : Q.Hrany) {
            if (vRozsahu(h->IdUzlu1))
                if (const auto it = nahrada.find(h->IdUzlu1); it != nahrada.end())
                    h->IdUzlu1 = it->second;
            if (vRozsahu(h->IdUzlu2))
                if (const auto it = nahrada.find(h->IdUzlu2); it != nahrada.end())
                    h->IdUzlu2 = it->second;
        }
        const TTabulkaId<TUzel> mistaQ(Q.Uzly);
        std::unordered_set<TUzel*> smazat;
        for (const auto& [idQ, slozene] : nahrada)
            if (TUzel* u = mistaQ.Najdi(idQ))
                smazat.insert(u);
        // Only the places go: their paths now end in N.
        for (TUzel* u : vyjmiUzly(Q.Uzly)) {
            if (smazat.count(u))
                delete u;
            else
                Q.Uzly.Pridej(u);
        }
    });
}

// Step 4: every record moves into the joined region with a composite id.
void presunout(TOblast& cast, TOblast& cil, std::vector<TUzel*>& mista)
{
    const int c = cast.ID;
    for (TUzel* u : vyjmiUzly(cast.Uzly)) {
        u->ID = SlozeneId(c, u->ID);
        for (int& id : u->IdDat)
            id = SlozeneId(c, id);
        // What a copy of the seams would fill in.
        for (int i = 0; i < u->Svy->Pocet(); ++i)
            if (u->Svy->Sev(i)->VlastniOblast < 0)
                u->Svy->Sev(i)->VlastniOblast = c;
        u->OdeberVsechnyHrany();
        u->SeznamDat->Vyprazdni();
        mista.push_back(u);
    }
    for (THrana* h : vyjmiHrany(cast.Hrany)) {
        h->ID = SlozeneId(c, h->ID);
        // Ends already composed by the merge are kept; ends made to name
        // nothing stay negative.
        if (vRozsahu(h->IdUzlu1))
            h->IdUzlu1 = SlozeneId(c, h->IdUzlu1);
        if (vRozsahu(h->IdUzlu2))
            h->IdUzlu2 = SlozeneId(c, h->IdUzlu2);
        h->NastavUzel(1, nullptr);
        h->NastavUzel(2, nullptr);
        cil.Hrany.Pridej(h);
    }
    for (TEntita* e : vyjmiEntity(cast.Entity)) {
        e->ID = SlozeneId(c, e->ID);
        cil.Entity.Pridej(e);
    }
    // Items of a region without its media stream have no bytes to address:
    // their offsets would point into another part's bytes.
    std::vector<TData*> data = cast.Media.Prvky();
    cast.Media.Vyprazdni();
    if (!cast.ProudMedii) {
        for (TData* d : data)
            delete d;
        return;
    }
    if (!cil.ProudMedii)
        cil.ProudMedii = std::make_unique<TProudMedii>();
    const std::int64_t posun = cil.ProudMedii->Velikost();
    cil.ProudMedii->Pripoj(cast.ProudMedii->Bajty());
    cast.ProudMedii.reset();
    for (TData* d : data) {
        PosunData(*d, c, posun);
        cil.Media.Pridej(d);
    }
}

}  // namespace

int LeziZaHranici(const TBod& p, const TBod& a, const TBod& b, int strana)
{
    // u runs along the border, v across it towards the neighbour or away.
    const bool sj = severJih(strana);
    const double pu = sj ? p.X : p.Y, pv = sj ? p.Y : p.X;
    const double au = sj ? a.X : a.Y, av = sj ? a.Y : a.X;
    const double bu = sj ? b.X : b.Y, bv = sj ? b.Y : b.X;
    if (pu < au || pu > bu)
        return 2;
    // The neighbour lies towards larger v in the north and the east.
    const double smer = (strana == stranaspoje::Sever || strana == stranaspoje::Vychod) ? 1.0 : -1.0;
    if (smer * (pv - av) > 0 && smer * (pv - bv) > 0)
        return 0;
    if (smer * (pv - av) <= 0 && smer * (pv - bv) <= 0)
        return 1;
    // Between the two ends: the side of the segment, from the cross product.
    // It answers as comparing the angle of P seen from A with the segment's
    // angle does, also on the line, and stays right where the angles fail: a
    // point straight across from A (whose angle is a right one) and a point
    // level with A when the segment falls away from the neighbour.
    const double vektor = (bu - au) * (pv - av) - (bv - av) * (pu - au);
    return smer * vektor > 0 ? 0 : 1;
}

std::vector<TUzel*> LinieSvu(const TOblast& oblast, int cisloSouseda, int strana)
{
    std::vector<TUzel*> linie;
    for (TUzel* u : oblast.Uzly)
        if (prvniSev(*u, cisloSouseda))
            linie.push_back(u);
    const bool podleSirky = !severJih(strana);
    std::stable_sort(linie.begin(), linie.end(), [podleSirky](const TUzel* a, const TUzel* b) {
        return podleSirky ? a->Y < b->Y : a->X < b->X;
    });
    return linie;
}

TKrajeHranice KrajeHranice(const THlavickaOblasti& h, const std::vector<TUzel*>& linie, int strana)
{
    TKrajeHranice k;
    if (linie.empty())
        return k;
    const TUzel& prvni = *linie.front();
    const TUzel& posledni = *linie.back();
    if (severJih(strana)) {
        k.Zacatek = Vzdalenost(prvni.X, prvni.Y, h.Zapad, prvni.Y) < spojeni::Prichyceni ? h.Zapad : prvni.X;
        k.Konec = Vzdalenost(posledni.X, posledni.Y, h.Vychod, posledni.Y) < spojeni::Prichyceni ? h.Vychod
                                                                                                  : posledni.X;
    } else {
        k.Zacatek = Vzdalenost(prvni.X, prvni.Y, prvni.X, h.Jih) < spojeni::Prichyceni ? h.Jih : prvni.Y;
        k.Konec = Vzdalenost(posledni.X, posledni.Y, posledni.X, h.Sever) < spojeni::Prichyceni ? h.Sever
                                                                                                 : posledni.Y;
    }
    return k;
}

void OrizniNaHranici(TOblast& oblast, const std::vector<TUzel*>& linie, int strana, double zacatek, double konec)
{
    if (linie.empty())
        return;
    TBod start, cil;
    if (severJih(strana)) {
        start = {std::max(zacatek, oblast.Zapad), strana == stranaspoje::Sever ? oblast.Sever : oblast.Jih, 0};
        cil = {std::min(konec, oblast.Vychod), start.Y, 0};
    } else {
        start = {strana == stranaspoje::Zapad ? oblast.Zapad : oblast.Vychod, std::max(zacatek, oblast.Jih), 0};
        cil = {start.X, std::min(konec, oblast.Sever), 0};
    }
    std::vector<TBod> body;
    body.reserve(linie.size() + 2);
    body.push_back(start);
    for (const TUzel* u : linie)
        body.push_back({u->X, u->Y, 0});
    body.push_back(cil);

    // The seam places stay whatever neighbouring segment they lie beyond:
    // the merge needs them and their counterparts.
    const std::unordered_set<const TUzel*> sev(linie.begin(), linie.end());
    std::unordered_set<TUzel*> mista;
    std::unordered_set<TEntita*> entity;
    std::vector<TEntita*> vsechnyEntity;
    for (TEntita* e = oblast.Entity.Prvni(); e; e = oblast.Entity.Dalsi())
        vsechnyEntity.push_back(e);

    for (size_t i = 0; i + 1 < body.size(); ++i) {
        const TBod& a = body[i];
        const TBod& b = body[i + 1];
        for (TUzel* u : oblast.Uzly)
            if (!sev.count(u) && !mista.count(u) && LeziZaHranici({u->X, u->Y, 0}, a, b, strana) == 0)
                mista.insert(u);
        for (TEntita* e : vsechnyEntity) {
            if (entity.count(e))
                continue;
            bool zaHranici = true;
            if (e->BodyTvaru)
                for (int j = 0; j < e->BodyTvaru->Pocet() && zaHranici; ++j)
                    zaHranici = LeziZaHranici(*e->BodyTvaru->Bod(j), a, b, strana) == 0;
            if (zaHranici)
                entity.insert(e);
        }
    }
    smazMista(oblast, mista);
    smazEntity(oblast, entity);
}

void PosunData(TData& data, int cisloOblasti, std::int64_t posun)
{
    data.ID = SlozeneId(cisloOblasti, data.ID);
    data.Pozice += posun;
}

std::string JmenoSpojeneOblasti(const std::vector<std::string>& casti)
{
    std::string jmeno;
    for (size_t i = 0; i < casti.size(); ++i) {
        if (i)
            jmeno += ';';
        jmeno += casti[i];
    }
    return jmeno;
}

TVysledekOtevreni TStat::NactiOblasti(const std::string& slozka, std::unique_ptr<TOblast>& oblast,
                                      bl::ProgressSink* postup, bool ulozeniVyrizeno)
{
    if (oblast && !ulozeniVyrizeno && MaNeulozeneUpravy(*oblast))
        return TVysledekOtevreni::NutnoUlozit;

    const int pocet = VybraneOblasti.Pocet();
    if (pocet == 0) {
        oblast = std::make_unique<TOblast>();
        return TVysledekOtevreni::Otevreno;
    }
    if (pocet == 1) {
        const THlavickaOblasti& h = *VybraneOblasti.Prvek(0);
        std::unique_ptr<TOblast> nova = nactiCast(slozka, h, postup, 50);
        if (!nova)
            return TVysledekOtevreni::Chyba;
        nova->Propoj(postup, 50);
        oblast = std::move(nova);
        return TVysledekOtevreni::Otevreno;
    }

    // 1. Load every part; the open region stands in for its own file.
    std::vector<TCast> casti;
    std::vector<std::string> jmena;
    for (const THlavickaOblasti* h : VybraneOblasti) {
        TCast c;
        if (oblast && oblast->Soubor == h->Soubor && std::none_of(casti.begin(), casti.end(), [&](const TCast& x) {
                return x.oblast == oblast.get();
            })) {
            c.oblast = oblast.get();
        } else {
            c.vlastni = nactiCast(slozka, *h, postup, 50 / pocet);
            if (!c.vlastni)
                return TVysledekOtevreni::Chyba;
            c.oblast = c.vlastni.get();
        }
        casti.push_back(std::move(c));
        jmena.push_back(h->Soubor);
    }
    const std::string jmeno = JmenoSpojeneOblasti(jmena);
    if (!lzeSpojit(casti)) {
        bl::showMessage(NahradText(Zpravy().Oblast.MapyNelzeSpojit, "#", jmeno), bl::MessageKind::Error);
        return TVysledekOtevreni::Chyba;
    }

    // From here on the open region is taken apart.
    for (TCast& c : casti) {
        TOblast& o = *c.oblast;
        if (!c.vlastni) {
            // Its routes point at places about to move or go.
            o.UlozeneTrasy.reset();
            o.ZmenaGrafu();
            o.ZrusPropojeni();
        }
        if (o.ID == 0)
            o.ID = 1;
        zneplatniCiziOdkazy(o);
    }

    oriznoutDvojice(casti);
    sloucitSvy(casti);

    auto spojena = std::make_unique<TOblast>();
    std::vector<TUzel*> mista;
    for (TCast& c : casti) {
        presunout(*c.oblast, *spojena, mista);
        c.vlastni.reset();
    }
    // The joined places keep the name order of a region's places; equal
    // names keep the order of the parts. Each name is prepared once.
    spojena->Uzly.VlozVsePodleNazvu(std::move(mista));
    spojena->Propoj(postup, 50);

    // 6. The joined map's name, and the neighbours that are not part of it.
    spojena->NastavSoubor(jmeno);
    std::unordered_set<int> vybrana;
    for (const THlavickaOblasti* h : VybraneOblasti)
        vybrana.insert(h->ID);
    std::unordered_set<int> sousede;
    for (const THlavickaOblasti* h : VybraneOblasti)
        for (const auto& spoj : *h->Spoje)
            if (!vybrana.count(spoj->CisloOblasti) && sousede.insert(spoj->CisloOblasti).second) {
                auto novy = std::make_unique<TSpojOblast>();
                novy->CisloOblasti = spoj->CisloOblasti;
                spojena->Spoje->Pridej(std::move(novy));
            }

    oblast = std::move(spojena);
    return TVysledekOtevreni::Otevreno;
}
