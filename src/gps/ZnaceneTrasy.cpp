/*
 * Follows each marked trail over the paths of a map and makes a route of it. The markings are
 * lower-cased once into an index, then every name on every path starts a walk to one end of its
 * trail. From that end a second walk goes back to the other end, and its places and paths become
 * the route. Routes already built are checked between the two walks, so the order of the paths
 * decides which spelling of a name is kept.
 */
#include "gps/ZnaceneTrasy.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "regions/MalaPismena.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

bool cislice(char32_t c) { return c >= U'0' && c <= U'9'; }

// The lower-cased marking texts with a blank at both ends, made once.
class TZnaceniCest {
public:
    explicit TZnaceniCest(const TUkazateleNaHrany& hrany)
    {
        // Paths without a marking get no entry, so Nese answers false for them without a search.
        for (const THrana* h : hrany)
            if (h && !h->NazvyZnaceni().empty()) {
                // Appended, not inserted before (see TEntita::NazevNeboId).
                std::string text = " ";
                text += MalaPismena(h->NazvyZnaceni());
                text += ' ';
                texty_.emplace(h, std::move(text));
            }
    }
    // Whole words, without regard to case; `hledany` is " <name> " lower-cased.
    bool Nese(const THrana* h, const std::string& hledany) const
    {
        // The blanks at both ends make this a search for whole words: " 12 " is not found in "
        // 4012 6001 ", while " 6001 " is, although it stands last.
        const auto it = texty_.find(h);
        return it != texty_.end() && it->second.find(hledany) != std::string::npos;
    }

private:
    std::unordered_map<const THrana*, std::string> texty_;
};

struct TChuze {
    std::vector<THrana*> cesty;
    std::vector<TUzel*> mista;  // one more than paths
};

// From `misto` on, the first path at each place (in its own order) that is
// not the one just taken, carries the name and is not yet walked.
void jdi(TChuze& c, const TZnaceniCest& znaceni, const std::string& hledany)
{
    // Starts with the paths already in the walk. Each further path is entered once and never taken
    // again, so the walk ends even where the trail forms a loop.
    std::unordered_set<const THrana*> prosle(c.cesty.begin(), c.cesty.end());
    for (;;) {
        TUzel* misto = c.mista.back();
        const THrana* posledni = c.cesty.empty() ? nullptr : c.cesty.back();
        THrana* dalsi = nullptr;
        // Paths of a place are counted from 1.
        for (int i = 1; misto && i <= misto->PocetHran(); ++i) {
            THrana* h = misto->Hrana(i);
            if (h && h != posledni && !prosle.count(h) && znaceni.Nese(h, hledany)) {
                dalsi = h;
                break;
            }
        }
        if (!dalsi)
            return;
        // The far end of the path, whichever way round the path is stored.
        TUzel* cil = dalsi->Uzel1 == misto ? dalsi->Uzel2 : dalsi->Uzel1;
        if (!cil)
            return;
        c.cesty.push_back(dalsi);
        c.mista.push_back(cil);
        prosle.insert(dalsi);
    }
}

void zpracujNazev(THrana* cesta, const std::string& nazev, const TZnaceniCest& znaceni, TUkazateleNaTrasy& trasy)
{
    if (!cesta->Uzel1 || !cesta->Uzel2)
        return;
    const std::string maly = MalaPismena(nazev);
    const std::string hledany = " " + maly + " ";
    TChuze tam;
    tam.mista = {cesta->Uzel1, cesta->Uzel2};
    tam.cesty = {cesta};
    jdi(tam, znaceni, hledany);
    TUzel* konec = tam.mista.back();

    // Another path of a finished trail leads the walk to one of that route's ends, which shows the
    // repeat. A walk that closes on its own start has no such end, so any route of the same name
    // is enough to skip it.
    for (TTrasa* t : trasy)
        if (MalaPismena(t->Nazev) == maly
            && (konec == tam.mista.front() || konec == t->PrvniUzel() || konec == t->PosledniUzel()))
            return;

    // Back from where the walk stopped: the trail from its one end to the other.
    TChuze zpet;
    // The return walk starts with the last path reversed and an empty history otherwise. It can
    // therefore pass the path the search began with and reach the part of the trail on its other
    // side.
    THrana* prvni = tam.cesty.back();
    zpet.mista = {konec, prvni->Uzel1 == konec ? prvni->Uzel2 : prvni->Uzel1};
    zpet.cesty = {prvni};
    jdi(zpet, znaceni, hledany);

    auto t = std::make_unique<TTrasa>();
    t->Nazev = nazev;
    t->Zacni(zpet.mista.front());
    for (size_t i = 0; i < zpet.cesty.size(); ++i)
        t->PridejUsek(zpet.cesty[i], zpet.mista[i + 1]);
    t->Poznamka = zpet.mista.front()->NazevNeboId() + " -> " + zpet.mista.back()->NazevNeboId();
    trasy.Pridej(t.release());
}

}  // namespace

std::vector<std::string> NazvyZnacenychTras(std::string_view text)
{
    // Decoded first so that lengths count characters, not bytes: an accented letter alone still
    // has length 1.
    std::vector<char32_t> znaky;
    for (size_t i = 0; i < text.size();)
        znaky.push_back(bl::cp1250::nextCodePoint(text, i));
    std::vector<std::string> nazvy;
    std::string nazev;
    size_t delka = 0;
    bool sCislici = false;
    for (size_t i = 0; i < znaky.size(); ++i) {
        const char32_t c = znaky[i];
        const bool posledni = i + 1 == znaky.size();
        const bool dalsiCislice = !posledni && cislice(znaky[i + 1]);
        // A blank is kept inside a name only after two or more characters without a digit, and
        // only when no digit follows. A blank at the very end is dropped.
        if (c != U' ') {
            bl::cp1250::appendUtf8(nazev, c);
            ++delka;
            sCislici = sCislici || cislice(c);
        } else if (!posledni && delka >= 2 && !sCislici && !dalsiCislice) {
            nazev += ' ';
            ++delka;
        }
        // In "ZZ 123" the blank sees a digit ahead and closes "ZZ"; the digits then gather until
        // the text ends and give "123".
        if (delka > 0 && (posledni || (c == U' ' && (sCislici || delka == 1 || dalsiCislice)))) {
            nazvy.push_back(std::move(nazev));
            // A moved-from string has no defined content, so it is emptied before the next name.
            nazev.clear();
            delka = 0;
            sCislici = false;
        }
    }
    return nazvy;
}

void VytvorZnaceneTrasy(const TUkazateleNaHrany& hrany, TUkazateleNaTrasy& trasy)
{
    const TZnaceniCest znaceni(hrany);
    for (THrana* h : hrany)
        if (h)
            for (const std::string& nazev : NazvyZnacenychTras(h->NazvyZnaceni()))
                zpracujNazev(h, nazev, znaceni, trasy);
}

std::unique_ptr<TTrasa> VyberZnacenouTrasu(const TUkazateleNaHrany& hrany,
                                           const std::function<TTrasa*(TUkazateleNaTrasy& trasy)>& vyber)
{
    TUkazateleNaTrasy trasy;
    // Deletes the built routes on every way out, also when `vyber` throws. The returned copy is
    // made before this destructor runs, so the chosen route is still alive while it is copied.
    struct TUklid {
        TUkazateleNaTrasy& t;
        ~TUklid() { t.SmazVse(); }
    } uklid{trasy};
    VytvorZnaceneTrasy(hrany, trasy);
    TTrasa* zvolena = vyber ? vyber(trasy) : nullptr;
    return zvolena ? zvolena->Kopiruj(true) : nullptr;
}
