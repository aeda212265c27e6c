// The lists that the region fills for the place search of the main window,
// the map editor and the media dialog.
#include <QString>
#include <unordered_set>

#include "model/Formaty.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"

// Pure ASCII text is folded byte by byte. One byte of 0x80 or more sends the whole text through
// QString, because letters outside ASCII take several bytes in UTF-8 and cannot be folded one byte
// at a time. The comparisons below depend on both sides having been folded the same way.
std::string MalaPismena(std::string_view text)
{
    bool ascii = true;
    for (char c : text)
        if ((unsigned char)c >= 0x80) {
            ascii = false;
            break;
        }
    if (!ascii)
        return QString::fromUtf8(text.data(), qsizetype(text.size())).toLower().toStdString();
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

namespace {

std::string pripravNazev(std::string_view text) { return MalaPismena(OdstranDiakritiku(text)); }

// Beginning with the text always counts; containing it only from three
// characters on, so that two letters do not list half the map.
bool odpovida(const std::string& nazev, const std::string& text, bool dlouhy)
{
    return nazev.starts_with(text) || (dlouhy && nazev.find(text) != std::string::npos);
}

}  // namespace

const TOblast::TNazvyHledani& TOblast::nazvyHledani() const
{
    // The prepared names are good for one revision of the region. A change of a name, or of the
    // set of places and paths, that left Revize() as it was would leave old names and pointers in
    // use here.
    if (nazvyHledani_.revize == Revize())
        return nazvyHledani_;
    // The lists are built aside and moved in when complete, so an exception on the way leaves the
    // earlier lists with their earlier revision.
    TNazvyHledani n;
    n.mista.reserve(size_t(Uzly.Pocet()));
    for (TUzel* u : Uzly)
        if (!u->JeZvlastniDruh())
            n.mista.emplace_back(u, pripravNazev(u->NazevNeboId()));
    // A path without a name can neither match a text nor name a crossing, so it is not kept.
    for (const THrana* h : Hrany)
        if (!h->Nazev.empty())
            n.cesty.emplace_back(h, pripravNazev(h->Nazev));
    n.revize = Revize();
    nazvyHledani_ = std::move(n);
    return nazvyHledani_;
}

// Works in two passes over the prepared names: places that match by name or by type come first,
// then crossings on matching paths. The set of listed places, shared by both passes, keeps a place
// to one row.
std::vector<TRadekSeznamu<TUzel>> TOblast::NajdiMista(const std::string& text, bool zakazatZavorku,
                                                      const TNazvyKonstant& nazvy) const
{
    std::vector<TRadekSeznamu<TUzel>> radky;
    const std::string t = MalaPismena(text);
    // An unnamed place shows its id in brackets, so a lone "(" would match the beginning of them
    // all; the caller chooses whether that is wanted.
    if (t.empty() || (zakazatZavorku && t == "("))
        return radky;
    // The length is in characters, not UTF-8 bytes: "št" takes three bytes but is still a short
    // text.
    const bool dlouhy = bl::cp1250::length(t) >= 3;

    // Type names are prepared once per search and indexed by TypMista, not once per place.
    std::vector<std::string> druhy(nazvy.NazevTypuMista.size());
    for (size_t i = 0; i < druhy.size(); ++i)
        druhy[i] = pripravNazev(nazvy.NazevTypuMista[i]);

    const TNazvyHledani& pripravene = nazvyHledani();
    std::unordered_set<const TUzel*> uvedena;
    for (const auto& [u, n] : pripravene.mista) {
        // A type name must begin with the text, and short texts do not try it. The cast to size_t
        // also turns a negative type into a huge number, which the range test refuses.
        const bool druh = dlouhy && size_t(u->TypMista) < druhy.size() && druhy[size_t(u->TypMista)].starts_with(t);
        if (odpovida(n, t, dlouhy) || druh) {
            radky.push_back({u->TypMista, {u->NazevNeboId()}, u});
            uvedena.insert(u);
        }
    }

    // Crossings: a place on a matching path where a differently named path
    // meets it.
    for (const auto& [h, n] : pripravene.cesty) {
        if (!odpovida(n, t, dlouhy))
            continue;
        // Either end may be missing, and a place listed by its own name is not listed again as a
        // crossing.
        for (TUzel* u : {h->Uzel1, h->Uzel2}) {
            if (!u || uvedena.count(u))
                continue;
            for (const THrana* jina : u->HranyUzlu) {
                // One other name is enough. Where paths A, B and C meet and A matches, the place
                // gets a single row, "A x B" or "A x C", by the order of its paths.
                if (!jina->Nazev.empty() && jina->Nazev != h->Nazev) {
                    radky.push_back({u->TypMista, {h->Nazev + " x " + jina->Nazev}, u});
                    uvedena.insert(u);
                    break;
                }
            }
        }
    }
    return radky;
}

// The second text must already be lower-case. ASCII is compared in place without building a
// string: for "Praha" and "pr", 'P' folds to 'p' and 'r' fits, so the answer is true after two
// bytes.
bool ZacinaMalymi(std::string_view text, std::string_view malymi)
{
    if (text.size() < malymi.size())
        return false;
    for (size_t i = 0; i < malymi.size(); ++i) {
        const auto c = (unsigned char)text[i];
        // The first byte outside ASCII hands the whole comparison to MalaPismena; bytes after the
        // compared length are not looked at.
        if (c >= 0x80)
            return MalaPismena(text).starts_with(malymi);
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c)) != malymi[i])
            return false;
    }
    return true;
}

namespace {

// The display name (the name, or its id in brackets) begins with the lower-
// case text.
template <class T>
bool nazevZacina(const T* zaznam, const std::string& malymi)
{
    if (malymi.empty())
        return true;
    // The bracketed id is asked for only when the name is empty.
    return zaznam->Nazev.empty() ? ZacinaMalymi(zaznam->NazevNeboId(), malymi) : ZacinaMalymi(zaznam->Nazev, malymi);
}

}  // namespace

// An empty text gives nothing, or the whole list when vse is set; with a text, vse has no effect.
// Unlike NajdiMista, this compares the beginning of the name with its diacritics kept.
std::vector<TUzel*> TOblast::VyhledejZaznamyUzlu(const std::string& text, bool vse, bl::ProgressSink* postup,
                                                 int rozsah) const
{
    std::vector<TUzel*> zaznamy;
    bl::ProgressStep krok(postup, rozsah, Uzly.Pocet());
    const std::string t = MalaPismena(text);
    if (!vse && t.empty())
        return zaznamy;
    if (t.empty())
        zaznamy.reserve(size_t(Uzly.Pocet()));
    int prohledano = 0;
    for (TUzel* u : Uzly) {
        if (nazevZacina(u, t))
            zaznamy.push_back(u);
        // Progress is reported per hundred records: with 250 places, at 100 and at 200.
        if (++prohledano % 100 == 0)
            krok.setDone(prohledano);
    }
    return zaznamy;
}

// The columns are built just for the records that passed the search, and the row carries a pointer
// to the region's own record.
std::vector<TRadekSeznamu<TUzel>> TOblast::VyhledejUzly(const std::string& text, const TNazvyKonstant& nazvy,
                                                        bool vse, bl::ProgressSink* postup, int rozsah) const
{
    std::vector<TRadekSeznamu<TUzel>> radky;
    for (TUzel* u : VyhledejZaznamyUzlu(text, vse, postup, rozsah))
        radky.push_back({u->IkonaSeznamu(), u->SloupceSeznamu(nazvy), u});
    return radky;
}

std::vector<TEntita*> TOblast::VyhledejZaznamyEntit(const std::string& text, bool vse, bl::ProgressSink* postup,
                                                    int rozsah)
{
    std::vector<TEntita*> zaznamy;
    bl::ProgressStep krok(postup, rozsah, Entity.Pocet());
    const std::string t = MalaPismena(text);
    if (!vse && t.empty())
        return zaznamy;
    int prohledano = 0;
    // The position of this walk is kept inside Entity, so nothing in the loop may start another
    // walk over the same list.
    for (TEntita* e = Entity.Prvni(); e; e = Entity.Dalsi()) {
        if (nazevZacina(e, t))
            zaznamy.push_back(e);
        if (++prohledano % 100 == 0)
            krok.setDone(prohledano);
    }
    return zaznamy;
}

std::vector<TRadekSeznamu<TEntita>> TOblast::VyhledejEntity(const std::string& text, const TNazvyKonstant& nazvy,
                                                            bool vse, bl::ProgressSink* postup, int rozsah)
{
    std::vector<TRadekSeznamu<TEntita>> radky;
    for (TEntita* e : VyhledejZaznamyEntit(text, vse, postup, rozsah))
        radky.push_back({-1, e->SloupceSeznamu(nazvy), e});
    return radky;
}

// The two texts belong to the two ends of a path, in either direction. If one is empty, the other
// alone decides.
std::vector<THrana*> TOblast::VyhledejZaznamyHran(const std::string& text1, const std::string& text2, bool vse,
                                                  bl::ProgressSink* postup, int rozsah) const
{
    std::vector<THrana*> zaznamy;
    bl::ProgressStep krok(postup, rozsah, Hrany.Pocet());
    const std::string t1 = MalaPismena(text1);
    const std::string t2 = MalaPismena(text2);
    if (!vse && t1.empty() && t2.empty())
        return zaznamy;
    if (t1.empty() && t2.empty())
        zaznamy.reserve(size_t(Hrany.Pocet()));
    // A missing end place has an empty name: only an empty text matches it.
    const auto zacina = [](const TUzel* u, const std::string& t) { return t.empty() || (u && nazevZacina(u, t)); };
    int prohledano = 0;
    for (THrana* h : Hrany) {
        // With "a" and "b", a path from Adamov to Brno passes the first half and a path from Brno
        // to Adamov the second. The || adds a path once even when both halves hold.
        if ((zacina(h->Uzel1, t1) && zacina(h->Uzel2, t2)) || (zacina(h->Uzel2, t1) && zacina(h->Uzel1, t2)))
            zaznamy.push_back(h);
        if (++prohledano % 100 == 0)
            krok.setDone(prohledano);
    }
    return zaznamy;
}

std::vector<TRadekSeznamu<THrana>> TOblast::VyhledejHrany(const std::string& text1, const std::string& text2,
                                                          const TNazvyKonstant& nazvy, bool vse,
                                                          bl::ProgressSink* postup, int rozsah) const
{
    std::vector<TRadekSeznamu<THrana>> radky;
    for (THrana* h : VyhledejZaznamyHran(text1, text2, vse, postup, rozsah))
        radky.push_back({-1, h->SloupceSeznamu(nazvy), h});
    return radky;
}

// Earlier contents of both lists are dropped. A record of a kind other than the four tested here
// goes into neither list.
void TOblast::VypisData(std::vector<TRadekSeznamu<TData>>& fotky, std::vector<TRadekSeznamu<TData>>& texty,
                       const TNazvyKonstant& nazvy) const
{
    fotky.clear();
    texty.clear();
    for (TData* d : Media.Prvky()) {
        if (d->Druh == druhDat::LetniFotka || d->Druh == druhDat::ZimniFotka)
            fotky.push_back({-1, d->SloupceSeznamu(nazvy), d});
        else if (d->Druh == druhDat::ProstyText || d->Druh == druhDat::FormatovanyText)
            texty.push_back({-1, d->SloupceSeznamu(nazvy), d});
    }
}
