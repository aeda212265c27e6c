/*
 * Keeps a region's map objects in a linked list with a shared cursor, and exports one layer of
 * them as a track file. The end position stands for "off the list", and neither Dalsi nor
 * Predchozi leaves it; only Prvni starts a new walk. NajdiPodleId and MaxId move that same cursor,
 * so calling them inside a walk loses its place, while the export iterates separately and leaves
 * it alone.
 */
#include "model/TUkazateleNaEntity.h"

#include <QString>

#include <algorithm>

#include "model/Formaty.h"
#include "model/Konstanty.h"
#include "model/TEntita.h"
#include "platform/Files.h"

TEntita* TUkazateleNaEntity::Prvni()
{
    kurzor_ = seznam_.begin();
    return Aktualni();
}

TEntita* TUkazateleNaEntity::Dalsi()
{
    if (kurzor_ == seznam_.end())
        return nullptr;
    ++kurzor_;
    return Aktualni();
}

TEntita* TUkazateleNaEntity::Predchozi()
{
    if (kurzor_ == seznam_.end())
        return nullptr;
    if (kurzor_ == seznam_.begin()) {
        kurzor_ = seznam_.end();
        return nullptr;
    }
    --kurzor_;
    return Aktualni();
}

TEntita* TUkazateleNaEntity::Aktualni() const { return kurzor_ == seznam_.end() ? nullptr : *kurzor_; }

void TUkazateleNaEntity::Pridej(TEntita* entita)
{
    ++zmeny_;
    seznam_.push_back(entita);
}

void TUkazateleNaEntity::OdeberPosledni()
{
    ++zmeny_;
    if (seznam_.empty())
        return;
    // Removing an element invalidates a cursor that stands on it, so the cursor goes off the list
    // first. Other positions in a std::list stay valid.
    if (kurzor_ != seznam_.end() && std::next(kurzor_) == seznam_.end())
        kurzor_ = seznam_.end();
    seznam_.pop_back();
}

void TUkazateleNaEntity::SmazVse()
{
    ++zmeny_;
    while (!seznam_.empty()) {
        delete seznam_.back();
        seznam_.pop_back();
    }
    kurzor_ = seznam_.end();
}

void TUkazateleNaEntity::OdeberASmaz(TEntita* entita)
{
    ++zmeny_;
    if (!entita)
        return;
    for (auto it = seznam_.begin(); it != seznam_.end();) {
        if (*it == entita) {
            // The cursor does not pass to the next object; a walk that stood on the removed one is
            // over.
            if (it == kurzor_)
                kurzor_ = seznam_.end();
            it = seznam_.erase(it);
        } else {
            ++it;
        }
    }
    delete entita;
}

TEntita* TUkazateleNaEntity::NajdiPodleId(int id)
{
    // The loop ends by the cursor, not by a null result, so a null entry in the middle does not
    // stop the search.
    for (TEntita* e = Prvni(); kurzor_ != seznam_.end(); e = Dalsi())
        if (e && e->ID == id)
            return e;
    return nullptr;
}

int TUkazateleNaEntity::MaxId()
{
    int max = -1;
    for (Prvni(); kurzor_ != seznam_.end(); Dalsi())
        if (TEntita* e = Aktualni(); e && e->ID > max)
            max = e->ID;
    return max;
}

namespace {

bool PatriDoVrstvy(const TEntita& e, int vrstva)
{
    // Each range is shifted to start at subtype 0: layer 20 means areas with Druh 5. The caller
    // has already refused numbers outside 0..37, so only 37 reaches the last line.
    if (vrstva < 15)
        return e.TypObjektu == typentity::Linie && e.Druh == vrstva;
    if (vrstva < 37)
        return e.TypObjektu == typentity::Plocha && e.Druh == vrstva - 15;
    return e.TypObjektu == typentity::Napis;
}

}  // namespace

bool TUkazateleNaEntity::ExportujVrstvuPlt(const std::string& soubor, int vrstva)
{
    if (vrstva < 0 || vrstva >= PocetVrstev)
        return false;
    QString nazev = QString::fromStdString(soubor);
    // The ending is compared in lower case, so "trasa.PLT" keeps its name.
    if (!nazev.toLower().endsWith(QLatin1String(".plt")))
        nazev += QLatin1String(".plt");

    // The header needs the number of points, so they are collected and counted before it is made.
    // A layer without objects still writes a file, with a count of 0.
    std::string body;
    int pocet = 0;
    for (TEntita* e : seznam_) {
        if (!e || !PatriDoVrstvy(*e, vrstva))
            continue;
        for (int i = 0; i < e->BodyTvaru->Pocet(); ++i) {
            const TBod* b = e->BodyTvaru->Bod(i);
            body += BodPlt(b->X, b->Y, i == 0, 0);  // objects have no heights
            ++pocet;
        }
    }
    const std::string text = HlavickaPlt(pocet) + body;

    return bl::saveFile(nazev, text);
}

TEntita* TVektorEntit::Prvek(int index) const
{
    // A negative index becomes a huge unsigned number, so one comparison refuses both ends.
    return unsigned(index) < prvky_.size() ? prvky_[size_t(index)] : nullptr;
}

bool TVektorEntit::Obsahuje(const TEntita* entita) const
{
    return std::find(prvky_.begin(), prvky_.end(), entita) != prvky_.end();
}
