// The trips of the diary and its ".dnk" file.
#include "diary/TDenik.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "diary/CasDeniku.h"
#include "diary/SouboryDeniku.h"
#include "language/TZpravy.h"
#include "model/Dekoder.h"
#include "model/Kodovani.h"
#include "model/Slozky.h"
#include "platform/Files.h"
#include "platform/MessageService.h"

namespace {

// The value of a field as the file holds it.
void PridejHodnotu(std::string& out, const TVylet& v, int tag)
{
    // The five text fields are read from their members and pass through denik::PridejHodnotu; a
    // new text tag without a case here would fall to the default and be appended without it.
    switch (tag) {
    case 1: denik::PridejHodnotu(out, v.Nazev); break;
    case 7: denik::PridejHodnotu(out, v.Poznamka); break;
    case 8: denik::PridejHodnotu(out, v.Soubor); break;
    case 18: denik::PridejHodnotu(out, v.Kolo); break;
    case 21: denik::PridejHodnotu(out, v.SouborVArchivu); break;
    default:
        out += v.Polozka(tag);  // numbers, dates and times are ASCII
    }
}

int MaxIdZ(const std::vector<std::unique_ptr<TVylet>>& vylety)
{
    // Starting at -1 makes an empty list, or one in which no trip has an id yet, give -1, so the
    // next id is 0.
    int n = -1;
    for (const auto& v : vylety)
        n = std::max(n, v->ID);
    return n;
}

}  // namespace

// Trips without an id (a negative one) get the next ones after the largest;
// past the largest int the free ids from 0 up.
void TDenik::DejId(std::vector<std::unique_ptr<TVylet>>& vylety)
{
    // Taken once over the whole list, so ids further down are respected too: 5, -1, 2, -1 becomes
    // 5, 6, 2, 7.
    int n = MaxIdZ(vylety);
    std::unordered_set<int> pouzita;
    int volne = 0;
    for (auto& v : vylety) {
        if (v->ID >= 0)
            continue;
        // At INT_MAX the increment would overflow, so the search for gaps takes over.
        if (n < INT_MAX) {
            v->ID = ++n;
            continue;
        }
        // Filled once, on first need, with the ids given above included. Negative ids in the set
        // do no harm, as the search starts at 0: INT_MAX, 0, -1, -1 becomes INT_MAX, 0, 1, 2.
        if (pouzita.empty())
            for (const auto& w : vylety)
                pouzita.insert(w->ID);
        // `volne` never moves back, so the whole list costs one pass over the ids.
        while (pouzita.count(volne))
            ++volne;
        v->ID = volne;
        pouzita.insert(volne);
    }
}

namespace {

// Builds one trip at a time from the decoder's calls: a record's start creates it, its items fill
// it, and only a finished record moves it into the caller's list, which must outlive the reader.
class TCtenarVyletu : public kodovani::TPrijemcePolozek {
public:
    explicit TCtenarVyletu(std::vector<std::unique_ptr<TVylet>>& vylety) : vylety_(vylety) {}

    void NovyZaznam(int) { vylet_ = std::make_unique<TVylet>(datum_); }
    void Polozka(int, int tag, std::string_view hodnota) { vylet_->NastavPolozku(tag, hodnota); }
    bool KonecZaznamu(int)
    {
        // Must wait for the record's end, since the items it computes from may come in any order.
        vylet_->Dopocitej();
        vylety_.push_back(std::move(vylet_));
        return true;
    }
    // The partial trip is dropped here; CtiVylety decides whether the cut is an error.
    void NedokoncenyZaznam(int) { vylet_.reset(); }

private:
    std::vector<std::unique_ptr<TVylet>>& vylety_;
    std::unique_ptr<TVylet> vylet_;
    // One moment for the whole read, so trips of one file all start from the same value.
    const double datum_ = denik::Ted();
};

}  // namespace

std::vector<std::unique_ptr<TVylet>> CtiVylety(std::string_view bajty)
{
    std::vector<std::unique_ptr<TVylet>> vylety;
    // A guess at the record size that only saves reallocations: 16000 bytes reserve 100 places.
    vylety.reserve(bajty.size() / 160);
    TCtenarVyletu ctenar(vylety);
    const kodovani::TVysledekDekodovani v = kodovani::Dekoduj(bajty, ctenar, {kodovani::TRamec::Zaznamy});
    if (v.Nedokonceno != kodovani::TNedokonceno::Ne) {
        // Only one byte after the last record is a stray byte, not a cut.
        const size_t konec = bajty.rfind(char(kodovani::DalsiZaznam));
        // With the last record separator at index 99, 101 bytes leave a rest of 1 and pass, while
        // 102 leave 2 and throw. Without a separator all the bytes count as the rest.
        const size_t zbytek = konec == std::string_view::npos ? bajty.size() : bajty.size() - konec - 1;
        if (zbytek > 1)
            throw TPoskozenyDenik();
    }
    return vylety;
}

TDenik::TDenik(const std::string& pracovniSoubor)
{
    const std::string slozka = DocasnaSlozka();
    const size_t lomitko = pracovniSoubor.find_last_of('/');
    const std::string jmeno = lomitko == std::string::npos ? pracovniSoubor : pracovniSoubor.substr(lomitko + 1);
    // The path then stays empty, which the other methods take as having no working archive.
    if (slozka.empty() || jmeno.empty() || jmeno == "." || jmeno == "..")
        return;
    pracovniSoubor_ = slozka + jmeno;
    QFile::remove(QString::fromStdString(pracovniSoubor_));
}

std::unique_ptr<TDenik> TDenik::KopieProPraci(const std::string& pracovniSoubor, const std::string& nahled) const
{
    auto kopie = std::make_unique<TDenik>(pracovniSoubor);
    if (kopie->pracovniSoubor_ == pracovniSoubor_)
        return nullptr;
    const QString archiv = QString::fromStdString(pracovniSoubor_);
    // No archive file yet is no failure: the copy then starts without one. QFile::copy refuses an
    // existing target, so it relies on the constructor having deleted any leftover.
    if (!pracovniSoubor_.empty() && QFile::exists(archiv) &&
        (kopie->pracovniSoubor_.empty() || !QFile::copy(archiv, QString::fromStdString(kopie->pracovniSoubor_))))
        return nullptr;
    kopie->nahled_ = nahled;
    for (const std::unique_ptr<TVylet>& v : vylety_)
        kopie->vylety_.push_back(std::make_unique<TVylet>(*v));
    return kopie;
}

TDenik::~TDenik()
{
    while (!vylety_.empty())
        vylety_.pop_back();
}

void TDenik::PridejVylet(std::unique_ptr<TVylet> vylet)
{
    if (vylet)
        vylety_.push_back(std::move(vylet));
}

void TDenik::SmazVylet(TVylet* vylet)
{
    // Compared by address only, so a null pointer or a trip of another diary is never dereferenced
    // and changes nothing.
    const auto it = std::find_if(vylety_.begin(), vylety_.end(), [vylet](const auto& v) { return v.get() == vylet; });
    if (it == vylety_.end())
        return;
    // Comes before the erase, which destroys the trip that holds the entry's name.
    if (JeNazevVArchivu(vylet->SouborVArchivu) && !pracovniSoubor_.empty()) {
        // An entry left behind when the archive cannot be written does no
        // harm: the next trip of that id replaces it.
        bl::ZipArchive archiv;
        if (archiv.open(pracovniSoubor_, bl::ZipArchive::Mode::Modify) && archiv.contains(vylet->SouborVArchivu) &&
            archiv.remove(vylet->SouborVArchivu))
            archiv.commit();
    }
    vylety_.erase(it);
}

int TDenik::MaxId() const { return MaxIdZ(vylety_); }

int TDenik::NoveId() const
{
    // Nothing is reserved: two calls without PridejVylet between them return the same id.
    const int n = MaxId();
    if (n < INT_MAX)
        return n + 1;
    std::unordered_set<int> pouzita;
    for (const auto& v : vylety_)
        pouzita.insert(v->ID);
    // Ids 0, 1, 3 and INT_MAX give 2.
    int i = 0;
    while (pouzita.count(i))
        ++i;
    return i;
}

std::string TDenik::ObsahDnk() const
{
    std::string out;
    out.reserve(vylety_.size() * 256);
    for (const auto& v : vylety_) {
        for (size_t i = 0; i < PoradiPolozekVyletu.size(); ++i) {
            const int tag = PoradiPolozekVyletu[i];
            out += char(tag);
            PridejHodnotu(out, *v, tag);
            // The last field is closed by the record separator instead of the item separator, so a
            // complete file ends with it and CtiVylety finds no rest behind it.
            out += i + 1 < PoradiPolozekVyletu.size() ? kodovani::DalsiPolozka : kodovani::DalsiZaznam;
        }
    }
    return out;
}

bool TDenik::UlozDnk(const std::string& cesta) const { return denik::UlozSeZpravou(cesta, ObsahDnk()); }

namespace denik {

// Reads the trips of a ".dnk" file, showing the message of a failure.
TVysledekCteni NactiVylety(const std::string& cesta, std::vector<std::unique_ptr<TVylet>>& vylety)
{
    const bl::FileContent obsah = bl::readFile(QString::fromStdString(cesta));
    // Asked before the general failure test, because a missing file is reported to the caller
    // without a message.
    if (obsah.missing)
        return TVysledekCteni::Chybi;
    if (!obsah) {
        bl::showMessage(SCestou(Zpravy().Soubory.ChybaCteni, cesta), bl::MessageKind::Error);
        return TVysledekCteni::Chyba;
    }
    try {
        // Assigned only when the whole file has converted; an exception leaves the caller's list
        // as it was.
        vylety = CtiVylety(obsah.bytes);
    } catch (const TPoskozenyDenik&) {
        // This handler has to precede the one for std::exception, from which TPoskozenyDenik
        // derives, or the damaged-file message would never be shown.
        bl::showMessage(SCestou(Zpravy().FDenik.Poskozeny, cesta), bl::MessageKind::Error);
        return TVysledekCteni::Chyba;
    } catch (const std::exception& e) {
        bl::showMessage(TextChyby(e), bl::MessageKind::Error);
        return TVysledekCteni::Chyba;
    }
    return TVysledekCteni::Nacteno;
}

}  // namespace denik

TVysledekCteni TDenik::NactiDnk(const std::string& cesta)
{
    std::vector<std::unique_ptr<TVylet>> nove;
    const TVysledekCteni v = denik::NactiVylety(cesta, nove);
    if (v != TVysledekCteni::Nacteno)
        return v;
    for (auto& t : nove)
        vylety_.push_back(std::move(t));
    // Runs over old and new trips together, so an id given here lies above those of both, as long
    // as the int range lasts.
    DejId(vylety_);
    return v;
}

TVysledekCteni TDenik::OtevriDnk(const std::string& cesta, const std::string& slozkaMap, TStat* stat,
                                 bl::ProgressSink* postup)
{
    std::vector<std::unique_ptr<TVylet>> nove;
    const TVysledekCteni v = denik::NactiVylety(cesta, nove);
    if (v != TVysledekCteni::Nacteno)
        return v;
    // Needed before Uloz, which names each archive entry by the trip's id and stores no track for
    // a negative one.
    DejId(nove);
    // The archive is built for the new trips; the old ones come back when
    // it cannot be written.
    vylety_.swap(nove);
    // Uloz works on vylety_, hence the swap before it. It shows its own message and restores the
    // fields of the new trips; the second swap then brings back the old list, held in `nove`
    // meanwhile.
    if (!Uloz(slozkaMap, pracovniSoubor_, stat, postup)) {
        vylety_.swap(nove);
        return TVysledekCteni::Chyba;
    }
    return v;
}
