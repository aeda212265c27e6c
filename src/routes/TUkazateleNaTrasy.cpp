/*
 * Keeps a list of routes with one cursor and rebuilds routes from stored records. The cursor is a
 * list iterator shared by the walk, the lookup by ID and the removals, so a removal that takes its
 * entry also moves it off the list. For records, the decoder hands TCtecTras one item at a time;
 * the ids of the chain are looked up among the given places and paths and fed to Zacni and
 * PridejUsek. Finished routes gather in the reader and pass to the caller.
 */
#include "routes/TUkazateleNaTrasy.h"

#include <algorithm>

#include "model/Dekoder.h"
#include "model/THrana.h"
#include "model/TabulkaId.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "routes/TTrasa.h"

// --- list -------------------------------------------------------------------

TTrasa* TUkazateleNaTrasy::Prvni()
{
    if (trasy_.empty())
        return nullptr;
    kurzor_ = trasy_.begin();
    return *kurzor_;
}

TTrasa* TUkazateleNaTrasy::Posledni()
{
    if (trasy_.empty())
        return nullptr;
    kurzor_ = std::prev(trasy_.end());
    return *kurzor_;
}

TTrasa* TUkazateleNaTrasy::Dalsi()
{
    // end() has no successor and must not be incremented, so an ended walk stays ended until the
    // cursor is set again.
    if (kurzor_ == trasy_.end())
        return nullptr;
    ++kurzor_;
    return Aktualni();
}

TTrasa* TUkazateleNaTrasy::Predchozi()
{
    if (kurzor_ == trasy_.end())
        return nullptr;
    // end() stands for both sides of the list: after stepping back from the first entry, Dalsi
    // gives null, not the first route again.
    if (kurzor_ == trasy_.begin()) {
        kurzor_ = trasy_.end();
        return nullptr;
    }
    --kurzor_;
    return *kurzor_;
}

TTrasa* TUkazateleNaTrasy::Aktualni() const { return kurzor_ == trasy_.end() ? nullptr : *kurzor_; }

void TUkazateleNaTrasy::Pridej(TTrasa* trasa) { trasy_.push_back(trasa); }

TTrasa* TUkazateleNaTrasy::Najdi(int id)
{
    for (kurzor_ = trasy_.begin(); kurzor_ != trasy_.end(); ++kurzor_)
        if (*kurzor_ && (*kurzor_)->ID == id)
            return *kurzor_;
    return nullptr;
}

void TUkazateleNaTrasy::OdeberASmaz(TTrasa* trasa)
{
    if (!trasa)
        return;
    // The cursor must not stay on a removed entry.
    if (kurzor_ != trasy_.end() && *kurzor_ == trasa)
        kurzor_ = trasy_.end();
    // Drops each entry with this pointer, so the one delete below leaves no dangling duplicate
    // behind.
    trasy_.remove(trasa);
    delete trasa;
}

void TUkazateleNaTrasy::SmazPodleId(const TTrasa* trasa)
{
    if (!trasa)
        return;
    const int id = trasa->ID;
    auto it = std::find_if(trasy_.begin(), trasy_.end(), [id](const TTrasa* t) { return t && t->ID == id; });
    if (it == trasy_.end())
        return;
    if (kurzor_ == it)
        kurzor_ = trasy_.end();
    TTrasa* smazat = *it;
    trasy_.erase(it);
    delete smazat;
}

std::unique_ptr<TTrasa> TUkazateleNaTrasy::SmazPosledni()
{
    if (trasy_.empty())
        return nullptr;
    auto posledni = std::prev(trasy_.end());
    if (kurzor_ == posledni)
        kurzor_ = trasy_.end();
    // Ownership is taken before the entry goes; erase destroys only the raw pointer, not the
    // route.
    std::unique_ptr<TTrasa> t(*posledni);
    trasy_.erase(posledni);
    return t;
}

void TUkazateleNaTrasy::SmazVse()
{
    for (TTrasa* t : trasy_)
        delete t;
    trasy_.clear();
    kurzor_ = trasy_.end();
}

// --- route records ------------------------------------------------------------

namespace {

// A path is a leg's only when it ends at the places on either side of it.
bool spojuje(const THrana* h, const TUzel* u) { return !u || h->Uzel1 == u || h->Uzel2 == u; }

// Codes outside 0..3 fall back to 0, not set: 3 stays 3, 7 becomes 0.
int ciselnik(int hodnota) { return hodnota >= 0 && hodnota <= 3 ? hodnota : 0; }

class TCtecTras : public kodovani::TPrijemcePolozek {
public:
    TCtecTras(const TUkazateleNaUzly& uzly, const TUkazateleNaHrany& hrany, bool jenPrvni)
        : uzly_(uzly), hrany_(hrany), jenPrvni_(jenPrvni)
    {
    }

    void NovyZaznam(int)
    {
        trasa_ = std::make_unique<TTrasa>();
        clen_ = 0;
        hrana_ = nullptr;
    }

    void Polozka(int, int tag, std::string_view h)
    {
        switch (tag) {
        case 0: trasa_->ID = bl::parseInt(h); break;
        case 1: trasa_->Nazev = h; break;
        case 3: trasa_->Poznamka = h; break;
        case 4: trasa_->Narocnost = ciselnik(bl::parseInt(h)); break;
        case 5: trasa_->TypKola = ciselnik(bl::parseInt(h)); break;
        case 6: clenRetezce(h); break;
        default: break;  // the totals are rebuilt from the chain
        }
    }

    bool KonecZaznamu(int)
    {
        hotove.push_back(std::move(trasa_));
        // False ends the reading after the first finished record.
        return !jenPrvni_;
    }

    void NedokoncenyZaznam(int) { trasa_.reset(); }

    std::vector<std::unique_ptr<TTrasa>> hotove;

private:
    // The chain alternates place, path, place, and clen_ counts its members. For the ids 5, 12, 7,
    // member 0 starts the route at place 5, member 1 only holds path 12, and member 2 appends the
    // leg along 12 to place 7. A path with no place after it is therefore not appended.
    void clenRetezce(std::string_view h)
    {
        // A route saved without places has an empty chain.
        if (h.empty() && clen_ == 0)
            return;
        const int id = bl::parseInt(h);
        if (clen_ == 0) {
            trasa_->Zacni(uzly_.Najdi(id));
        } else if (clen_ % 2 == 1) {
            hrana_ = hrany_.Najdi(id);
        } else {
            // The path can be checked only now that both its neighbours are known. A missing place
            // accepts any path; a mismatch keeps the place and turns just the leg into a gap.
            TUzel* cil = uzly_.Najdi(id);
            if (hrana_ && !(spojuje(hrana_, trasa_->PosledniUzel()) && spojuje(hrana_, cil)))
                hrana_ = nullptr;
            trasa_->PridejUsek(hrana_, cil);
            hrana_ = nullptr;
        }
        ++clen_;
    }

    const TTabulkaId<TUzel> uzly_;
    const TTabulkaId<THrana> hrany_;
    bool jenPrvni_;
    std::unique_ptr<TTrasa> trasa_;
    int clen_ = 0;
    THrana* hrana_ = nullptr;
};

}  // namespace

std::vector<std::unique_ptr<TTrasa>> NactiZaznamyTras(std::string_view bajty, const TUkazateleNaUzly& uzly,
                                                      const TUkazateleNaHrany& hrany, bool jenPrvni,
                                                      bl::ProgressStep* postup)
{
    TCtecTras ctec(uzly, hrany, jenPrvni);
    kodovani::TMoznostiDekodovani m;
    m.Ramec = kodovani::TRamec::Trasy;
    m.Postup = postup;
    m.KrokPostupu = 100;
    kodovani::Dekoduj(bajty, ctec, m);
    // Reading may stop early with `jenPrvni`, so the step is set to the full size, capped at what
    // an int can hold.
    if (postup)
        postup->setDone(int(std::min<size_t>(bajty.size(), INT32_MAX)));
    // `hotove` is a member, not a local, so it needs the explicit move; a vector of unique_ptr
    // cannot be copied.
    return std::move(ctec.hotove);
}
