// The region's edit operations: deleting places, paths and map objects,
// splitting a path, and the bookkeeping of media items in the media stream.
#include <algorithm>
#include <functional>
#include <type_traits>

#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "model/TabulkaId.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/PracovniOblast.h"
#include "regions/TOblast.h"
#include "regions/ZaznamyUprav.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

double naTriMista(double x) { return double(bl::roundHalfAway(x * 1000)) / 1000; }

// The routes saved in the region that `obsahuje` picks: when there are any,
// `varovani` with their names is asked. False when the user declined; on Yes
// the deletion drops the saved routes from memory (ZapomenTrasyPres).
bool potvrdUlozeneTrasy(TOblast& o, const std::string& slozka, bl::ProgressSink* postup,
                        const std::string& varovani, const std::function<bool(const TTrasa&)>& obsahuje)
{
    if (!o.UlozeneTrasy)
        o.NactiTrasy({}, nullptr, slozka, postup, 100);
    if (postup)
        postup->setPosition(0);
    std::string nazvy;
    if (o.UlozeneTrasy)
        for (const TTrasa* t : *o.UlozeneTrasy)
            if (t && obsahuje(*t))
                nazvy += "\n • " + t->Nazev;
    if (nazvy.empty())
        return true;
    if (bl::showMessage(NahradText(varovani, "#", nazvy), bl::MessageKind::Question, bl::ButtonsYesNo) !=
        bl::AnswerYes)
        return false;
    return true;
}

// Whether the place or path may go: never when the shown route uses it
// (`odmitnuti` is shown); when saved routes do, after the user's Yes.
template <class T>
bool lzeOdstranit(TOblast& o, const T* prvek, const TTrasa* trasa, const std::string& slozka,
                  bl::ProgressSink* postup, const std::string& odmitnuti, const std::string& varovani)
{
    if (TPracovniOblast::NaTrase(trasa, prvek)) {
        bl::showMessage(odmitnuti, bl::MessageKind::Error);
        return false;
    }
    const int id = prvek->ID;
    return potvrdUlozeneTrasy(o, slozka, postup, varovani, [id](const TTrasa& t) {
        const auto obsahuje = [id](const auto& seznam) {
            return std::any_of(seznam.begin(), seznam.end(), [id](const T* p) { return p && p->ID == id; });
        };
        if constexpr (std::is_same_v<T, TUzel>)
            return obsahuje(*t.Uzly);
        else
            return obsahuje(*t.Hrany);
    });
}

// The end of the path that is not `misto`.
TUzel* druhyKonec(const THrana* h, const TUzel* misto) { return h->Uzel1 == misto ? h->Uzel2 : h->Uzel1; }

// Appends the points of `z` to `cil`, in their order or reversed, each x
// turned by `km`.
void pripoj(TBody& cil, const TBody& z, bool obracene, const std::function<double(double)>& km)
{
    for (int i = 0; i < z.Pocet(); ++i) {
        const TBod* b = z.Bod(obracene ? z.Pocet() - 1 - i : i);
        cil.Pridej(km(b->X), b->Y, b->Priznak);
    }
}

// A time of the joined path: the sum of both parts', unknown (0) when
// either part's is.
int soucetCasu(int a, int b) { return a > 0 && b > 0 ? a + b : 0; }

}  // namespace

// --- places and paths ---------------------------------------------------------

bool TOblast::OdstranUzel(TUzel* uzel, const TTrasa* trasa, const std::string& slozka, bl::ProgressSink* postup,
                          const std::string& odmitnuti, const std::string& varovani)
{
    if (!uzel || !lzeOdstranit(*this, uzel, trasa, slozka, postup, odmitnuti, varovani))
        return false;

    // One group, so that one undo gives back the place with all its paths
    // (or both dissolved paths) and never a path without its end.
    TZmenaOblasti zmena(*this);
    const int n = uzel->PocetHran();
    ZapomenTrasyPres([uzel](const TUzel* u) { return u == uzel; },
                     [uzel](const THrana* h) { return uzel->HranyUzlu.Obsahuje(h); });
    if (n > 0)
        ZapisUpravu(std::string(upravy::Zacatek));
    THrana* a = uzel->Hrana(1);
    THrana* b = uzel->Hrana(2);
    // Two paths to one and the same place, or a loop, would make a path
    // whose two ends are one place: such paths are deleted instead.
    const bool rozpustit = n == 2 && a != b && druhyKonec(a, uzel) != druhyKonec(b, uzel) &&
                           druhyKonec(a, uzel) != uzel && druhyKonec(b, uzel) != uzel;
    if (rozpustit) {
        rozpustUzel(uzel, a, b);
    } else {
        // The paths leave the list in one walk over it, not one walk each.
        std::vector<THrana*> cesty;
        while (THrana* h = uzel->Hrana(1)) {
            ZapisUpravu(upravy::Odstraneni(h->UlozDoTextu()));
            zmena.Cesta(h, TDruhZmeny::Odebrano);
            OdpojCestu(*h);
            if (std::find(cesty.begin(), cesty.end(), h) == cesty.end())
                cesty.push_back(h);
        }
        if (!cesty.empty()) {
            Hrany.OdeberPokud(
                [&cesty](const THrana* h) { return std::find(cesty.begin(), cesty.end(), h) != cesty.end(); });
            for (THrana* h : cesty)
                delete h;
        }
    }
    ZapisUpravu(upravy::Odstraneni(uzel->UlozDoTextu()));
    if (n > 0)
        ZapisUpravu(std::string(upravy::Konec));
    zmena.Misto(uzel, TDruhZmeny::Odebrano);
    Uzly.OdeberASmaz(uzel);
    return true;
}

void TOblast::rozpustUzel(TUzel* p, THrana* a, THrana* b)
{
    const std::string predA = a->UlozDoTextu();
    const std::string predB = b->UlozDoTextu();
    const bool pKonecA2 = a->Uzel2 == p;
    const bool pKonecB1 = b->Uzel1 == p;
    TUzel* q = druhyKonec(b, p);
    const double la = a->Delka, lb = b->Delka, e = p->Vyska;
    // B's times in the direction away from P and towards it.
    const int bOdP = pKonecB1 ? b->CasTam : b->CasZpet;
    const int bKP = pKonecB1 ? b->CasZpet : b->CasTam;

    auto tvar = std::make_unique<TBody>();
    auto profil = std::make_unique<TBody>();
    const auto stejne = [](double km) { return km; };
    if (pKonecA2) {
        // A's first end, P, Q.
        pripoj(*tvar, *a->BodyTvaru, false, stejne);
        tvar->Pridej(p->X, p->Y);
        pripoj(*tvar, *b->BodyTvaru, !pKonecB1, stejne);
        pripoj(*profil, *a->BodyProfilu, false, stejne);
        profil->Pridej(la, e);
        if (pKonecB1)
            pripoj(*profil, *b->BodyProfilu, false, [la](double km) { return km + la; });
        else
            pripoj(*profil, *b->BodyProfilu, true, [la, lb](double km) { return la + lb - km; });
        a->CasTam = soucetCasu(a->CasTam, bOdP);
        a->CasZpet = soucetCasu(a->CasZpet, bKP);
        a->Uzel2 = q;
        a->IdUzlu2 = q->ID;
    } else {
        // Q, P, A's second end.
        pripoj(*tvar, *b->BodyTvaru, pKonecB1, stejne);
        tvar->Pridej(p->X, p->Y);
        pripoj(*tvar, *a->BodyTvaru, false, stejne);
        if (pKonecB1)
            pripoj(*profil, *b->BodyProfilu, true, [lb](double km) { return lb - km; });
        else
            pripoj(*profil, *b->BodyProfilu, false, stejne);
        profil->Pridej(lb, e);
        pripoj(*profil, *a->BodyProfilu, false, [lb](double km) { return km + lb; });
        a->CasTam = soucetCasu(bKP, a->CasTam);
        a->CasZpet = soucetCasu(a->CasZpet, bOdP);
        a->Uzel1 = q;
        a->IdUzlu1 = q->ID;
    }
    a->Delka = la + lb;
    a->BodyTvaru = std::move(tvar);
    a->BodyProfilu = std::move(profil);
    TZmenaOblasti zmena(*this);
    zmena.Cesta(b, TDruhZmeny::Odebrano);
    zmena.Cesta(a);
    q->OdeberHranu(b);
    q->PridejHranu(a);
    p->OdeberVsechnyHrany();
    Hrany.OdeberASmaz(b);
    ZapisUpravu(upravy::Uprava(predA, a->UlozDoTextu()));
    ZapisUpravu(upravy::Odstraneni(predB));
}

bool TOblast::OdstranHranu(THrana* hrana, const TTrasa* trasa, const std::string& slozka, bl::ProgressSink* postup,
                           const std::string& odmitnuti, const std::string& varovani)
{
    if (!hrana || !lzeOdstranit(*this, hrana, trasa, slozka, postup, odmitnuti, varovani))
        return false;
    ZapomenTrasyPres([](const TUzel*) { return false; }, [hrana](const THrana* h) { return h == hrana; });
    ZapisUpravu(upravy::Odstraneni(hrana->UlozDoTextu()));
    TZmenaOblasti zmena(*this);
    zmena.Cesta(hrana, TDruhZmeny::Odebrano);
    OdpojCestu(*hrana);
    Hrany.OdeberASmaz(hrana);
    if (postup)
        postup->setPosition(0);
    return true;
}

bool TOblast::OdstranEntitu(TEntita* entita)
{
    if (!entita)
        return false;
    ZapisUpravu(upravy::Odstraneni(entita->UlozDoTextu()));
    TZmenaOblasti zmena(*this);
    zmena.Objekt(entita, TDruhZmeny::Odebrano);
    Entity.OdeberASmaz(entita);
    return true;
}

THrana* TOblast::RozdelHranu(THrana* h, TUzel* p, double x, int casTam, int casZpet)
{
    if (!h || !p)
        return nullptr;
    const int k = h->NejblizsiUsek(p->X, p->Y);
    auto nova = h->VytvorKopii();
    nova->ID = NoveId(MaxIdCesty(), 0, [this](auto&& id) {
        for (const THrana* c : Hrany)
            if (c)
                id(c->ID);
    });

    // A split point beyond the path, or more time to it than the whole
    // path takes, would give a negative length or time to one part.
    x = std::clamp(x, 0.0, std::max(h->Delka, 0.0));
    casTam = std::max(casTam, 0);
    casZpet = std::max(casZpet, 0);
    nova->Delka = naTriMista(h->Delka - x);
    nova->CasTam = std::max(h->CasTam - casTam, 0);
    nova->CasZpet = std::max(h->CasZpet - casZpet, 0);
    h->Delka = naTriMista(x);
    h->CasTam = casTam;
    h->CasZpet = casZpet;

    TZmenaOblasti zmena(*this);
    zmena.Cesta(h);  // the old second end too
    TUzel* q = h->Uzel2;
    nova->Uzel1 = p;
    nova->IdUzlu1 = p->ID;
    if (q) {
        q->PridejHranu(nova.get());
        q->OdeberHranu(h);
    }
    h->Uzel2 = p;
    h->IdUzlu2 = p->ID;
    p->PridejHranu(h);
    p->PridejHranu(nova.get());

    const double l = h->Delka;
    while (h->BodyProfilu->Pocet() > 0 && h->BodyProfilu->Bod(h->BodyProfilu->Pocet() - 1)->X > l)
        h->BodyProfilu->OdeberPosledni();
    auto profil = std::make_unique<TBody>();
    for (int i = 0; i < nova->BodyProfilu->Pocet(); ++i) {
        const TBod* b = nova->BodyProfilu->Bod(i);
        const double km = naTriMista(b->X - l);
        if (km > 0)
            profil->Pridej(km, b->Y, b->Priznak);
    }
    nova->BodyProfilu = std::move(profil);

    if (h->BodyTvaru->Pocet() > 0) {
        while (h->BodyTvaru->Pocet() >= k)
            h->BodyTvaru->OdeberPosledni();
        auto tvar = std::make_unique<TBody>();
        for (int i = k - 1; i < nova->BodyTvaru->Pocet(); ++i) {
            const TBod* b = nova->BodyTvaru->Bod(i);
            tvar->Pridej(b->X, b->Y, b->Priznak);
        }
        nova->BodyTvaru = std::move(tvar);
    }

    THrana* vysledek = nova.release();
    Hrany.Pridej(vysledek);
    zmena.Cesta(h);
    zmena.Cesta(vysledek, TDruhZmeny::Pridano);
    return vysledek;
}

// --- media --------------------------------------------------------------------

void TOblast::PosunPoziceDat(const TData* data)
{
    if (!data)
        return;
    for (TData* d : Media.Prvky())
        if (d && d->Pozice > data->Pozice)
            d->Pozice -= data->Velikost;
    ZmenaGrafu();
}

void TOblast::OdeberDataZUzlu(const TData* data, bool zapisovat)
{
    if (!data)
        return;
    bool zmena = false;
    for (TUzel* u : Uzly) {
        const auto& prvky = u->SeznamDat->Prvky();
        if (std::find(prvky.begin(), prvky.end(), data) == prvky.end())
            continue;
        const std::string pred = zapisovat ? u->UlozDoTextu() : std::string();
        while (std::find(prvky.begin(), prvky.end(), data) != prvky.end())
            u->SeznamDat->Odeber(data);
        zmena = true;
        if (zapisovat) {
            std::string po = u->UlozDoTextu();
            if (po != pred)
                ZapisUpravu(upravy::Uprava(pred, po));
        }
    }
    if (zmena)
        ZmenaGrafu();
}

int TOblast::NoveIdDat() const
{
    int max = 0;
    for (const TData* d : Media.Prvky())
        if (d)
            max = std::max(max, d->ID);
    return NoveId(max, 1, [this](auto&& id) {
        for (const TData* d : Media.Prvky())
            if (d)
                id(d->ID);
    });
}

void TOblast::VyjmiData(TData* data)
{
    if (!data)
        return;
    // Offsets move only when the bytes really were cut out.
    if (ProudMedii && data->VyjmiZProudu(*ProudMedii))
        PosunPoziceDat(data);
    OdeberDataZUzlu(data, false);
    Media.Odeber(data);
    delete data;
    ZmenaGrafu();
}
