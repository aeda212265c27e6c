#include "routes/TTrasa.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFileInfo>
#include <QString>

#include "model/Kodovani.h"
#include "model/Konstanty.h"
#include "model/Slozky.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"

namespace {

// The chain as arrays: place i, path i (n places, n-1 paths).
std::vector<TUzel*> mista(const TUkazateleNaUzly& s) { return {s.begin(), s.end()}; }
std::vector<THrana*> cesty(const TUkazateleNaHrany& s) { return {s.begin(), s.end()}; }

}  // namespace

TTrasa::TTrasa()
    : Uzly(std::make_unique<TUkazateleNaUzly>()),
      Hrany(std::make_unique<TUkazateleNaHrany>()),
      Profil(std::make_unique<TBody>())
{
}

TTrasa::~TTrasa() = default;

TTrasaSVlastnimiMisty::~TTrasaSVlastnimiMisty()
{
    Hrany->SmazVse();
    Uzly->SmazVse();
}

TUzel* TTrasa::PrvniUzel() const { return Uzly->Pocet() ? *Uzly->begin() : nullptr; }

TUzel* TTrasa::PosledniUzel() const { return Uzly->Pocet() ? *std::prev(Uzly->end()) : nullptr; }

namespace {

// The profile's height at a place reached by (or leaving along) `hrana`: a
// place whose height field holds something else takes that of the path's
// profile point next to it.
double vyskaMista(const TUzel* misto, const THrana* hrana)
{
    if (!misto)
        return 0;
    return hrana ? hrana->VyskaKonce(misto) : misto->MaVysku() ? misto->Vyska : 0;
}

// The height where a leg along `hrana` towards `cil` leaves its origin.
double vyskaStartu(const THrana& hrana, const TUzel* cil)
{
    return hrana.VyskaKonce(cil == hrana.Uzel2 ? hrana.Uzel1 : hrana.Uzel2);
}

// A leg towards `cil` from a place without a height starts at its path's
// profile point next to the place, the profile at the place holds the one
// of the path before: the step between them counts in the climbs. A missing
// origin has no height at all and adds nothing.
double skokNaZacatku(const THrana& hrana, const TUzel* odkud, const TUzel* cil, double vyskaMista)
{
    return odkud ? vyskaStartu(hrana, cil) - vyskaMista : 0;
}

// Where a leg along `hrana` from `odkud` ends: at `cil`, or for a missing
// one at the path's other end.
const TUzel* konecUseku(const THrana* hrana, const TUzel* odkud, const TUzel* cil)
{
    if (cil || !hrana)
        return cil;
    return hrana->Uzel1 == odkud ? hrana->Uzel2 : hrana->Uzel1;
}

// The place before the last one of a route of at least two.
const TUzel* predposledniUzel(const TUkazateleNaUzly& uzly)
{
    return uzly.Pocet() >= 2 ? *std::prev(uzly.end(), 2) : nullptr;
}

}  // namespace

bool TTrasa::MaCestu() const
{
    for (const THrana* h : *Hrany)
        if (h)
            return true;
    return false;
}

void TTrasa::Vymaz()
{
    Kompletni = true;
    Uzly = std::make_unique<TUkazateleNaUzly>();
    Hrany = std::make_unique<TUkazateleNaHrany>();
    Profil = std::make_unique<TBody>();
}

void TTrasa::Zacni(TUzel* uzel)
{
    // A second start would leave more places than legs.
    if (Uzly->Pocet())
        Vymaz();
    Uzly->Pridej(uzel);
    Delka = 0;
    SoucetStoupani = 0;
    SoucetKlesani = 0;
    Profil->Pridej(0, vyskaMista(uzel, uzel && uzel->PocetHran() ? uzel->Hrana(1) : nullptr), 1);
    Kompletni = Kompletni && uzel;
}

void TTrasa::PridejUsek(THrana* hrana, TUzel* cil)
{
    // A leg needs an origin; without one it starts at a missing place.
    if (Uzly->Pocet() == 0)
        Zacni(nullptr);
    const TUzel* odkud = PosledniUzel();
    const TUzel* konec = konecUseku(hrana, odkud, cil);
    // A start without a height of its own, or a missing one, takes it from
    // the first path; a missing one before a gap from the place after it.
    if (Hrany->Pocet() == 0 && hrana && (!odkud || !odkud->MaVysku()))
        Profil->Bod(0)->Y = vyskaStartu(*hrana, konec);
    else if (Hrany->Pocet() == 0 && !hrana && !odkud)
        Profil->Bod(0)->Y = vyskaMista(cil, nullptr);
    const double predchozi = Profil->Pocet() ? Profil->Bod(Profil->Pocet() - 1)->Y : 0;
    Hrany->Pridej(hrana);
    Uzly->Pridej(cil);
    if (hrana) {
        const bool kKonci2 = konec == hrana->Uzel2;
        const TBody& body = *hrana->BodyProfilu;
        for (int i = 1; i <= body.Pocet(); ++i) {
            const TBod* b = hrana->BodVeSmeru(i, body, konec);
            const double x = kKonci2 ? b->X : hrana->Delka - b->X;
            Profil->Pridej(Delka + x, b->Y, 0);
        }
    }
    // A missing place stands where its path ends, or without one at the
    // height before it, never at 0 m.
    Profil->Pridej(Delka + (hrana ? hrana->Delka : 0), konec ? vyskaMista(konec, hrana) : predchozi, 1);
    if (hrana)
        Delka += hrana->Delka;
    if (hrana && konec) {
        const THrana::TPrevyseni p = hrana->Prevyseni(konec);
        const double skok = skokNaZacatku(*hrana, odkud, konec, predchozi);
        SoucetStoupani += p.Stoupani + std::max(skok, 0.0);
        SoucetKlesani += p.Klesani + std::max(-skok, 0.0);
    }
    Kompletni = Kompletni && hrana && cil;
}

void TTrasa::OdeberPosledniUsek()
{
    if (Hrany->Pocet() == 0)
        return;
    THrana* hrana = *std::prev(Hrany->end());
    const TUzel* odkud = predposledniUzel(*Uzly);
    const TUzel* konec = konecUseku(hrana, odkud, PosledniUzel());
    int bodu = 1;
    if (hrana) {
        Delka -= hrana->Delka;
        bodu += hrana->BodyProfilu->Pocet();
        if (konec) {
            const THrana::TPrevyseni p = hrana->Prevyseni(konec);
            const double skok = skokNaZacatku(*hrana, odkud, konec, Profil->Bod(Profil->Pocet() - bodu - 1)->Y);
            SoucetStoupani -= p.Stoupani + std::max(skok, 0.0);
            SoucetKlesani -= p.Klesani + std::max(-skok, 0.0);
        }
    }
    for (int i = 0; i < bodu; ++i)
        Profil->OdeberPosledni();
    Uzly->OdeberPosledni();
    Hrany->OdeberPosledni();
}

void TTrasa::PripojTrasu(const TTrasa& jina)
{
    if (jina.Uzly->Pocet() == 0)
        return;
    if (Uzly->Pocet() && PosledniUzel() != jina.PrvniUzel())
        return;
    // Read the other route first: it may be this one.
    const std::vector<TUzel*> u = mista(*jina.Uzly);
    const std::vector<THrana*> h = cesty(*jina.Hrany);
    if (Uzly->Pocet() == 0)
        Zacni(u.front());
    for (size_t i = 0; i < h.size() && i + 1 < u.size(); ++i)
        PridejUsek(h[i], u[i + 1]);
}

std::unique_ptr<TTrasa> TTrasa::Otocena(bool zakaz) const
{
    auto kopie = Kopiruj(false);
    if (Uzly->Pocet() == 0)
        return kopie;
    const std::vector<TUzel*> u = mista(*Uzly);
    const std::vector<THrana*> h = cesty(*Hrany);
    kopie->Zacni(u.back());
    for (size_t i = h.size(); i-- > 0;) {
        TUzel* p = u[i];
        THrana* e = h[i];
        // One-way paths run from end 1 to end 2 only; a gap has no rule.
        if (e && p && p == e->Uzel1) {
            if (e->SeznamPesi->Obsahuje(PesiJednosmerka))
                return nullptr;
            if (zakaz && e->SeznamCyklo->Obsahuje(CykloJednosmerka))
                return nullptr;
        }
        kopie->PridejUsek(e, p);
    }
    return kopie;
}

std::unique_ptr<TTrasa> TTrasa::Kopiruj(bool seSeznamy) const
{
    auto k = std::make_unique<TTrasa>();
    k->Narocnost = Narocnost;
    k->TypKola = TypKola;
    k->Delka = Delka;
    k->SoucetStoupani = SoucetStoupani;
    k->SoucetKlesani = SoucetKlesani;
    k->Nazev = Nazev;
    k->Poznamka = Poznamka;
    k->ID = ID;
    k->IdDat = IdDat;
    k->Kompletni = Kompletni;
    if (seSeznamy) {
        for (int i = 0; i < Profil->Pocet(); ++i) {
            const TBod* b = Profil->Bod(i);
            k->Profil->Pridej(b->X, b->Y, b->Priznak);
        }
        for (TUzel* u : *Uzly)
            k->Uzly->Pridej(u);
        for (THrana* h : *Hrany)
            k->Hrany->Pridej(h);
    }
    return k;
}

double TTrasa::MaxVyska() const
{
    double m = -NejvetsiFloat;
    for (int i = 0; i < Profil->Pocet(); ++i)
        if (Profil->Bod(i)->Y > m)
            m = Profil->Bod(i)->Y;
    return m;
}

double TTrasa::VyskaMistaNaProfilu(int i) const
{
    for (int k = 0; k < Profil->Pocet(); ++k)
        if (Profil->Bod(k)->Priznak != 0 && i-- == 0)
            return Profil->Bod(k)->Y;
    return 0;
}

double TTrasa::MinVyska() const
{
    double m = NejvetsiFloat;
    for (int i = 0; i < Profil->Pocet(); ++i)
        if (Profil->Bod(i)->Y < m)
            m = Profil->Bod(i)->Y;
    return m;
}

void TTrasa::UlozZaznam(std::string& s) const
{
    using namespace kodovani;
    // Every field is written, empty ones too: the readers count on the order.
    const auto pole = [&s](int tag, const std::string& text) {
        s += char(tag);
        s += HodnotaDoSouboru(text);
        s += DalsiPolozka;
    };
    pole(0, bl::formatInt(ID));
    pole(1, Nazev);
    pole(2, bl::formatFloat(Delka));
    pole(7, bl::formatFloat(SoucetStoupani));
    pole(8, bl::formatFloat(SoucetKlesani));
    pole(3, Poznamka);
    pole(4, bl::formatInt(Narocnost));
    pole(5, bl::formatInt(TypKola));
    s += char(6);
    // place, 3, path, 3, place, ...; the end byte follows the last place.
    auto h = Hrany->begin();
    int zbyva = Uzly->Pocet();
    for (const TUzel* u : *Uzly) {
        s += bl::formatInt(u ? u->ID : -1);
        if (--zbyva == 0)
            break;
        const THrana* e = h != Hrany->end() ? *h++ : nullptr;
        s += DalsiPrvek;
        s += bl::formatInt(e ? e->ID : -1);
        s += DalsiPrvek;
    }
    s += DalsiZaznam;
}

std::string NazevTrasy(const TTrasa& trasa, const std::string& soubor)
{
    if (!soubor.empty()) {
        const std::string docasna = DocasnaSlozka();
        if (docasna.empty() || soubor.find(docasna) == std::string::npos)
            return QFileInfo(QString::fromStdString(soubor)).completeBaseName().toStdString();
    }
    if (!trasa.Nazev.empty())
        return trasa.Nazev;

    const TUzel* prvni = nullptr;
    const TUzel* posledni = nullptr;
    const TUzel* stred = nullptr;
    double odchylka = 0;
    double vzdalenost = 0;
    auto h = trasa.Hrany->begin();
    bool zacatek = true;
    for (const TUzel* u : *trasa.Uzly) {
        if (!zacatek && h != trasa.Hrany->end()) {
            if (*h)
                vzdalenost += (*h)->Delka;
            ++h;
        }
        zacatek = false;
        if (!u || u->NazevKrizeni(false).empty())
            continue;
        if (!prvni)
            prvni = u;
        posledni = u;
        const double d = std::fabs(trasa.Delka / 2 - vzdalenost);
        if (!stred || d < odchylka) {
            stred = u;
            odchylka = d;
        }
    }
    if (prvni && posledni && prvni != posledni)
        return prvni->NazevKrizeni(false) + " -> " + posledni->NazevKrizeni(false);
    if (prvni && stred && prvni != stred)
        return prvni->NazevKrizeni(false) + " -> " + stred->NazevKrizeni(false);
    if (prvni)
        return prvni->NazevKrizeni(false);
    return {};
}

int UrciNarocnost(const TTrasa& trasa, double delka1, double delka2, double stoupani1, double stoupani2)
{
    if (trasa.Delka <= delka1 && trasa.Stoupani() <= stoupani1)
        return 1;
    if (trasa.Delka <= delka2 && trasa.Stoupani() <= stoupani2)
        return 2;
    return 3;
}

int UrciTypKola(const TTrasa& trasa)
{
    if (trasa.Hrany->Pocet() == 0)
        return 0;
    int nejmensi = 12;
    for (const THrana* h : *trasa.Hrany)
        if (h && h->TypCesty > 0 && h->TypCesty < nejmensi)
            nejmensi = h->TypCesty;
    if (nejmensi == 1)
        return 3;
    if (nejmensi == 2)
        return 2;
    return 1;
}
