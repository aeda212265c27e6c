// The region's saved routes "<name>.trs" and the single-route files ".t".
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "model/Kodovani.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"

namespace {

bool zapisAtomicky(const QString& cesta, const std::string& bajty)
{
    // A folder in the file's place would only fail at the rename.
    if (QFileInfo(cesta).isDir())
        return false;
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bajty.data(), qint64(bajty.size())) != qint64(bajty.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace

bool TOblast::UlozTrasy(const std::string& slozka, bl::ProgressSink* postup, int rozsah)
{
    if (!UlozeneTrasy)
        return false;
    const int pocet = UlozeneTrasy->Pocet();
    bl::ProgressStep krok(postup, rozsah, std::max(pocet, 1));
    std::string obsah;
    for (const TTrasa* t : *UlozeneTrasy) {
        t->UlozZaznam(obsah);
        krok.step();
    }
    const std::string jmeno = Soubor + ".trs";
    if (!zapisAtomicky(QString::fromStdString(slozka + jmeno), obsah))
        return false;
    if (ZalohovatTrasy) {
        // The backup follows a good save only; a failed copy is not the
        // save's failure.
        const std::string zaloha = SlozkaZalohy(slozka);
        if (QDir().mkpath(QString::fromStdString(zaloha)))
            zapisAtomicky(QString::fromStdString(zaloha + jmeno), obsah);
    }
    return true;
}

std::unique_ptr<TTrasa> TOblast::NactiTrasy(const std::string& soubor, const std::string* bajty,
                                            const std::string& slozka, bl::ProgressSink* postup, int rozsah)
{
    const bool ulozene = soubor.empty() && !bajty;
    if (ulozene && !UlozeneTrasy)
        UlozeneTrasy.reset(new TUkazateleNaTrasy());

    QByteArray obsah;
    std::string_view zdroj;
    if (bajty) {
        zdroj = *bajty;
    } else {
        QFile f(QString::fromStdString(ulozene ? slozka + Soubor + ".trs" : soubor));
        if (!f.open(QIODevice::ReadOnly)) {
            if (ulozene)
                UlozeneTrasy->SmazVse();
            return nullptr;
        }
        obsah = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            bl::showMessage(f.errorString().toStdString(), bl::MessageKind::Error);
            return nullptr;
        }
        zdroj = std::string_view(obsah.constData(), size_t(obsah.size()));
    }

    std::vector<std::unique_ptr<TTrasa>> trasy;
    try {
        // Progress only for a file read here.
        bl::ProgressStep krok(bajty ? nullptr : postup, rozsah,
                              int(std::min<size_t>(std::max<size_t>(zdroj.size(), 1), INT32_MAX)));
        trasy = NactiZaznamyTras(zdroj, Uzly, Hrany, !ulozene, &krok);
        krok.finish();
    } catch (const std::exception& e) {
        // A broken file changes nothing: the routes held before stay.
        bl::showMessage(e.what(), bl::MessageKind::Error);
        return nullptr;
    }

    if (!ulozene)
        return trasy.empty() ? nullptr : std::move(trasy.front());
    UlozeneTrasy->SmazVse();
    for (auto& t : trasy)
        UlozeneTrasy->Pridej(t.release());
    return nullptr;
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
        bl::showMessage("Trasu bez cest nelze uložit do souboru.", bl::MessageKind::Error);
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
    return zapisAtomicky(QString::fromStdString(soubor), s);
}
