// The region's saved routes "<name>.trs" and the single-route files ".t".
#include <QString>
#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/Kodovani.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/Files.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

bool TOblast::UlozTrasy(const std::string& slozka, bl::ProgressSink* postup, int rozsah)
{
    if (!UlozeneTrasy)
        return false;
    const std::string cesta = slozka + Soubor + ".trs";
    if (trasyNeprecteny_) {
        // The list started empty because the file could not be read; writing
        // it would replace the routes the file still holds.
        bl::showMessage(NahradText(Zpravy().Oblast.TrasyNeprecteny, "#", cesta), bl::MessageKind::Error);
        return false;
    }
    const int pocet = UlozeneTrasy->Pocet();
    bl::ProgressStep krok(postup, rozsah, std::max(pocet, 1));
    std::string obsah;
    for (const TTrasa* t : *UlozeneTrasy) {
        t->UlozZaznam(obsah);
        krok.step();
    }
    bl::SaveOptions moznosti;
    if (ZalohovatTrasy)
        moznosti.backup = QString::fromStdString(SlozkaZalohy(slozka) + Soubor + ".trs");
    return bl::saveFile(QString::fromStdString(cesta), obsah, moznosti);
}

std::unique_ptr<TTrasa> TOblast::NactiTrasy(const std::string& soubor, const std::string* bajty,
                                            const std::string& slozka, bl::ProgressSink* postup, int rozsah)
{
    const bool ulozene = soubor.empty() && !bajty;
    // The list read before stays until the new one is complete; a first read
    // that fails leaves an empty list that may not be written over the file.
    const auto neprecteno = [&]() -> std::unique_ptr<TTrasa> {
        if (ulozene && !UlozeneTrasy) {
            UlozeneTrasy.reset(new TUkazateleNaTrasy());
            trasyNeprecteny_ = true;
        }
        return nullptr;
    };

    bl::FileContent obsah;
    std::string_view zdroj;
    if (bajty) {
        zdroj = *bajty;
    } else {
        obsah = bl::readFile(QString::fromStdString(ulozene ? slozka + Soubor + ".trs" : soubor));
        if (!obsah) {
            if (ulozene && obsah.missing) {
                // No file: no saved routes.
                UlozeneTrasy.reset(new TUkazateleNaTrasy());
                trasyNeprecteny_ = false;
                return nullptr;
            }
            return neprecteno();
        }
        zdroj = obsah.bytes;
    }

    std::vector<std::unique_ptr<TTrasa>> trasy;
    try {
        // Progress only for a file read here.
        bl::ProgressStep krok(bajty ? nullptr : postup, rozsah,
                              int(std::min<size_t>(std::max<size_t>(zdroj.size(), 1), INT32_MAX)));
        trasy = NactiZaznamyTras(zdroj, Uzly, Hrany, !ulozene, &krok);
        krok.finish();
    } catch (const std::exception& e) {
        bl::showMessage(TextChyby(e), bl::MessageKind::Error);
        return neprecteno();
    }

    if (!ulozene)
        return trasy.empty() ? nullptr : std::move(trasy.front());
    TVlastniTrasy nove(new TUkazateleNaTrasy());
    for (auto& t : trasy)
        nove->Pridej(t.release());
    UlozeneTrasy = std::move(nove);
    trasyNeprecteny_ = false;
    return nullptr;
}

void TOblast::ZapomenTrasyPres(const std::function<bool(const TUzel*)>& misto,
                              const std::function<bool(const THrana*)>& cesta)
{
    if (!UlozeneTrasy)
        return;
    for (const TTrasa* t : *UlozeneTrasy) {
        if (std::any_of(t->Uzly->begin(), t->Uzly->end(), [&](const TUzel* u) { return u && misto(u); }) ||
            std::any_of(t->Hrany->begin(), t->Hrany->end(), [&](const THrana* h) { return h && cesta(h); })) {
            UlozeneTrasy.reset();
            return;
        }
    }
}

bool TOblast::UlozTrasu(const std::string& soubor, const TTrasa& trasa)
{
    using namespace kodovani;
    // Each place and path once, at its first occurrence along the route.
    std::vector<const TUzel*> mista;
    std::vector<const THrana*> cesty;
    std::unordered_set<int> idMist, idCest;
    for (const TUzel* u : *trasa.Uzly)
        if (u && idMist.insert(u->ID).second)
            mista.push_back(u);
    for (const THrana* h : *trasa.Hrany)
        if (h && idCest.insert(h->ID).second)
            cesty.push_back(h);
    // The reader needs both sections: without a path the file would end its
    // empty path section straight with the route and not read back.
    if (mista.empty() || cesty.empty()) {
        bl::showMessage(Zpravy().Oblast.TrasaBezCest, bl::MessageKind::Error);
        return false;
    }

    std::string s;
    s += char(0);
    ZapisPolozku(0, Soubor, KonecSekce, s);
    s += char(1);
    for (size_t i = 0; i < mista.size(); ++i)
        mista[i]->UlozDoSouboru(s, i + 1 < mista.size() ? DalsiZaznam : KonecSekce);
    s += char(2);
    for (size_t i = 0; i < cesty.size(); ++i)
        cesty[i]->UlozDoSouboru(s, i + 1 < cesty.size() ? DalsiZaznam : KonecSekce);
    s += char(5);
    trasa.UlozZaznam(s);
    return bl::saveFile(QString::fromStdString(soubor), s);
}
