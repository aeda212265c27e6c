#include "routes/TUkazateleNaTrasy.h"

#include <algorithm>

#include "model/THrana.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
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
    if (kurzor_ == trasy_.end())
        return nullptr;
    ++kurzor_;
    return Aktualni();
}

TTrasa* TUkazateleNaTrasy::Predchozi()
{
    if (kurzor_ == trasy_.end())
        return nullptr;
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

void RozeberZaznamyTras(std::string_view bajty, TPrijemceTras& p, bl::ProgressStep* postup)
{
    bool otevreny = false;
    bool cekamTag = true;
    int tag = 0;
    int poradi = 0;
    size_t zacatek = 0;
    for (size_t i = 0; i < bajty.size(); ++i) {
        if (postup && i % 100 == 0)
            postup->setDone(int(std::min<size_t>(i, INT32_MAX)));
        const unsigned char b = (unsigned char)bajty[i];
        if (cekamTag) {
            if (!otevreny) {
                p.NovyZaznam();
                otevreny = true;
            }
            tag = b;
            poradi = 0;
            zacatek = i + 1;
            cekamTag = false;
            continue;
        }
        if (b < 1 || b > 3)
            continue;  // bytes 0 and above 3 belong to the value
        p.Hodnota(tag, poradi, bajty.substr(zacatek, i - zacatek));
        zacatek = i + 1;
        if (b == 3) {
            ++poradi;
        } else {
            cekamTag = true;
            if (b == 1) {
                otevreny = false;
                if (!p.KonecZaznamu())
                    return;
            }
        }
    }
    if (postup)
        postup->setDone(int(std::min<size_t>(bajty.size(), INT32_MAX)));
}

namespace {

// A path is a leg's only when it ends at the places on either side of it.
bool spojuje(const THrana* h, const TUzel* u) { return !u || h->Uzel1 == u || h->Uzel2 == u; }

int ciselnik(int hodnota) { return hodnota >= 0 && hodnota <= 3 ? hodnota : 0; }

class TCtecTras : public TPrijemceTras {
public:
    TCtecTras(const TUkazateleNaUzly& uzly, const TUkazateleNaHrany& hrany, bool jenPrvni)
        : uzly_(uzly), hrany_(hrany), jenPrvni_(jenPrvni)
    {
    }

    void NovyZaznam() override
    {
        trasa_ = std::make_unique<TTrasa>();
        clen_ = 0;
        hrana_ = nullptr;
    }

    void Hodnota(int tag, int, std::string_view h) override
    {
        switch (tag) {
        case 0: trasa_->ID = bl::parseInt(h); break;
        case 1: trasa_->Nazev = bl::cp1250::toUtf8(h); break;
        case 3: trasa_->Poznamka = bl::cp1250::toUtf8(h); break;
        case 4: trasa_->Narocnost = ciselnik(bl::parseInt(h)); break;
        case 5: trasa_->TypKola = ciselnik(bl::parseInt(h)); break;
        case 6: clenRetezce(h); break;
        default: break;  // the totals are rebuilt from the chain
        }
    }

    bool KonecZaznamu() override
    {
        hotove.push_back(std::move(trasa_));
        return !jenPrvni_;
    }

    std::vector<std::unique_ptr<TTrasa>> hotove;

private:
    void clenRetezce(std::string_view h)
    {
        // A route saved without places has an empty chain.
        if (h.empty() && clen_ == 0)
            return;
        const int id = bl::parseInt(h);
        if (clen_ == 0) {
            trasa_->Zacni(uzly_.NajdiPodleId(id));
        } else if (clen_ % 2 == 1) {
            hrana_ = hrany_.NajdiPodleId(id);
        } else {
            TUzel* cil = uzly_.NajdiPodleId(id);
            if (hrana_ && !(spojuje(hrana_, trasa_->PosledniUzel()) && spojuje(hrana_, cil)))
                hrana_ = nullptr;
            trasa_->PridejUsek(hrana_, cil);
            hrana_ = nullptr;
        }
        ++clen_;
    }

    const TUkazateleNaUzly& uzly_;
    const TUkazateleNaHrany& hrany_;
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
    RozeberZaznamyTras(bajty, ctec, postup);
    return std::move(ctec.hotove);
}
