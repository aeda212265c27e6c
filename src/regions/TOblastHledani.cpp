// The lists that the region fills for the place search of the main window,
// the map editor and the media dialog.
#include <QString>
#include <unordered_set>

#include "model/Formaty.h"
#include "model/TNazvyKonstant.h"
#include "platform/Cp1250.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"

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
    if (nazvyHledani_.revize == Revize())
        return nazvyHledani_;
    TNazvyHledani n;
    n.mista.reserve(size_t(Uzly.Pocet()));
    for (TUzel* u : Uzly)
        if (!u->JeZvlastniDruh())
            n.mista.emplace_back(u, pripravNazev(u->NazevNeboId()));
    for (const THrana* h : Hrany)
        if (!h->Nazev.empty())
            n.cesty.emplace_back(h, pripravNazev(h->Nazev));
    n.revize = Revize();
    nazvyHledani_ = std::move(n);
    return nazvyHledani_;
}

std::vector<TRadekSeznamu<TUzel>> TOblast::NajdiMista(const std::string& text, bool zakazatZavorku,
                                                      const TNazvyKonstant& nazvy) const
{
    std::vector<TRadekSeznamu<TUzel>> radky;
    const std::string t = MalaPismena(text);
    if (t.empty() || (zakazatZavorku && t == "("))
        return radky;
    const bool dlouhy = bl::cp1250::length(t) >= 3;

    std::vector<std::string> druhy(nazvy.NazevTypuMista.size());
    for (size_t i = 0; i < druhy.size(); ++i)
        druhy[i] = pripravNazev(nazvy.NazevTypuMista[i]);

    const TNazvyHledani& pripravene = nazvyHledani();
    std::unordered_set<const TUzel*> uvedena;
    for (const auto& [u, n] : pripravene.mista) {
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
        for (TUzel* u : {h->Uzel1, h->Uzel2}) {
            if (!u || uvedena.count(u))
                continue;
            for (const THrana* jina : u->HranyUzlu) {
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

std::vector<TRadekSeznamu<TUzel>> TOblast::VyhledejUzly(const std::string& text, const TNazvyKonstant& nazvy,
                                                        bool vse, bl::ProgressSink* postup, int rozsah) const
{
    std::vector<TRadekSeznamu<TUzel>> radky;
    bl::ProgressStep krok(postup, rozsah, Uzly.Pocet());
    const std::string t = MalaPismena(text);
    if (!vse && t.empty())
        return radky;
    int prohledano = 0;
    for (TUzel* u : Uzly) {
        if (t.empty() || MalaPismena(u->NazevNeboId()).starts_with(t))
            radky.push_back({u->IkonaSeznamu(), u->SloupceSeznamu(nazvy), u});
        if (++prohledano % 100 == 0)
            krok.setDone(prohledano);
    }
    return radky;
}

std::vector<TRadekSeznamu<TEntita>> TOblast::VyhledejEntity(const std::string& text, const TNazvyKonstant& nazvy,
                                                            bool vse, bl::ProgressSink* postup, int rozsah)
{
    std::vector<TRadekSeznamu<TEntita>> radky;
    bl::ProgressStep krok(postup, rozsah, Entity.Pocet());
    const std::string t = MalaPismena(text);
    if (!vse && t.empty())
        return radky;
    int prohledano = 0;
    for (TEntita* e = Entity.Prvni(); e; e = Entity.Dalsi()) {
        if (t.empty() || MalaPismena(e->NazevNeboId()).starts_with(t))
            radky.push_back({-1, e->SloupceSeznamu(nazvy), e});
        if (++prohledano % 100 == 0)
            krok.setDone(prohledano);
    }
    return radky;
}

std::vector<TRadekSeznamu<THrana>> TOblast::VyhledejHrany(const std::string& text1, const std::string& text2,
                                                          const TNazvyKonstant& nazvy, bool vse,
                                                          bl::ProgressSink* postup, int rozsah) const
{
    std::vector<TRadekSeznamu<THrana>> radky;
    bl::ProgressStep krok(postup, rozsah, Hrany.Pocet());
    const std::string t1 = MalaPismena(text1);
    const std::string t2 = MalaPismena(text2);
    if (!vse && t1.empty() && t2.empty())
        return radky;
    const auto zacina = [](const std::string& nazev, const std::string& t) {
        return t.empty() || nazev.starts_with(t);
    };
    int prohledano = 0;
    for (THrana* h : Hrany) {
        const std::string e1 = h->Uzel1 ? MalaPismena(h->Uzel1->NazevNeboId()) : std::string();
        const std::string e2 = h->Uzel2 ? MalaPismena(h->Uzel2->NazevNeboId()) : std::string();
        if ((zacina(e1, t1) && zacina(e2, t2)) || (zacina(e2, t1) && zacina(e1, t2)))
            radky.push_back({-1, h->SloupceSeznamu(nazvy), h});
        if (++prohledano % 100 == 0)
            krok.setDone(prohledano);
    }
    return radky;
}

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
