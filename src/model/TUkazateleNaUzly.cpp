/*
 * Keeps a list of place pointers in name, coordinate or arrival order, and finds places by ID or
 * by distance. Name comparisons go through one shared collator, so the single insertion, the batch
 * merge and the neighbour check agree on the order. vPoradi_ and pripojene_ record whether that
 * order still holds; while it does, VlozPodleNazvu uses a binary search over pozice_, an index of
 * list iterators, and otherwise walks from the end. A method that changes the list must therefore
 * raise zmeny_, keep the cursor off erased entries, and either update pozice_ in step or clear
 * pozicePlati_.
 */
#include "model/TUkazateleNaUzly.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>

#include "model/Konstanty.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "model/TypyMista.h"

namespace {

QCollator& razeni()
{
    // Built on the first call and then shared by reference, so a locale set later through
    // NastavLokaliNazvu applies to every following comparison.
    static QCollator collator = [] {
        QCollator c{QLocale()};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return collator;
}


// Distance in the plane of the coordinates, with the Y difference stretched: a place 4 away in X
// and 2 away in Y has dy = 3 and lies at distance 5.
double plochaVzdalenost(const TUzel* u, double x, double y)
{
    const double dx = u->X - x;
    const double dy = (u->Y - y) * 1.5;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Lists already filled are not sorted again. The binary search relies on their order matching the
// collator, so the locale belongs before the filling.
void NastavLokaliNazvu(const QLocale& lokale)
{
    razeni().setLocale(lokale);
    razeni().setCaseSensitivity(Qt::CaseSensitive);
}

QLocale LokaleNazvu() { return razeni().locale(); }

int PorovnejNazvy(const std::string& a, const std::string& b)
{
    return razeni().compare(QString::fromStdString(a), QString::fromStdString(b));
}

TUzel* TUkazateleNaUzly::Prvni()
{
    kurzor_ = uzly_.begin();
    return Aktualni();
}

TUzel* TUkazateleNaUzly::Posledni()
{
    if (!uzly_.empty())
        kurzor_ = std::prev(uzly_.end());
    return Aktualni();
}

TUzel* TUkazateleNaUzly::Dalsi()
{
    if (kurzor_ != uzly_.end())
        ++kurzor_;
    return Aktualni();
}

TUzel* TUkazateleNaUzly::Predchozi()
{
    // Stepping back from the first entry goes off the list, and a cursor already off the list
    // stays there. On an empty list begin() equals end(), so the first branch covers that too.
    if (kurzor_ == uzly_.begin())
        kurzor_ = uzly_.end();
    else if (kurzor_ != uzly_.end())
        --kurzor_;
    return Aktualni();
}

TUzel* TUkazateleNaUzly::Aktualni() const
{
    return kurzor_ == uzly_.end() ? nullptr : *kurzor_;
}

void TUkazateleNaUzly::Pridej(TUzel* uzel)
{
    ++zmeny_;
    // The first entry of an empty list is in order by itself and is not recorded. Starting from a
    // new list, appends 2 to 17 fill pripojene_ with 16 records, and the 18th gives the order up.
    if (!uzly_.empty() && vPoradi_) {
        // A few places appended for a moment (an editor's dialog shows the
        // new place among the others) leave the order known; many end it.
        if (pripojene_.size() < 16) {
            pripojene_.push_back(uzel);
        } else {
            vPoradi_ = false;
            pripojene_.clear();
        }
    }
    uzly_.push_back(uzel);
    // The index follows the list even while an appended entry is out of order, so it can be used
    // again without a rebuild once that entry is removed.
    if (pozicePlati_)
        pozice_.push_back(std::prev(uzly_.end()));
}

void TUkazateleNaUzly::zapomenPripojene(const TUzel* uzel)
{
    // Drops every record of the place, matching Odeber, which removes every entry of it. With the
    // last record gone, the list counts as ordered again.
    if (!pripojene_.empty())
        pripojene_.erase(std::remove(pripojene_.begin(), pripojene_.end(), uzel), pripojene_.end());
}

void TUkazateleNaUzly::OdeberPosledni()
{
    ++zmeny_;
    if (uzly_.empty())
        return;
    // The cursor has to leave the entry before it is popped, because erasing a list node
    // invalidates iterators to it.
    if (kurzor_ == std::prev(uzly_.end()))
        kurzor_ = uzly_.end();
    const TUzel* posledni = uzly_.back();
    uzly_.pop_back();
    if (pozicePlati_)
        pozice_.pop_back();
    // Every Pridej left one entry in pripojene_, so the popped one takes one
    // back: a place appended twice still has an entry out of order. Looking
    // for it in the list instead makes emptying the list quadratic.
    if (!pripojene_.empty()) {
        // The search runs from the back, where the latest append sits. A reverse iterator's base()
        // points one element further on, hence the next() to erase the element actually found.
        const auto it = std::find(pripojene_.rbegin(), pripojene_.rend(), posledni);
        if (it != pripojene_.rend())
            pripojene_.erase(std::next(it).base());
    }
}

void TUkazateleNaUzly::Odeber(const TUzel* uzel)
{
    ++zmeny_;
    // Position of `it` in the list, and so in pozice_ too. It stays put after an erase, since the
    // following entry moves into that index.
    size_t i = 0;
    for (auto it = uzly_.begin(); it != uzly_.end();) {
        if (*it == uzel) {
            if (it == kurzor_)
                kurzor_ = uzly_.end();
            if (pozicePlati_)
                pozice_.erase(pozice_.begin() + std::ptrdiff_t(i));
            it = uzly_.erase(it);
        } else {
            ++it;
            ++i;
        }
    }
    zapomenPripojene(uzel);
}

void TUkazateleNaUzly::OdeberASmaz(TUzel*& uzel)
{
    ++zmeny_;
    // The entries go before the object does, so no entry is left pointing to a deleted place. The
    // change count rises twice here, once more in Odeber, so compare counts for inequality rather
    // than for a step of one.
    Odeber(uzel);
    delete uzel;
    uzel = nullptr;
}

void TUkazateleNaUzly::SmazVse()
{
    ++zmeny_;
    while (!uzly_.empty()) {
        delete uzly_.back();
        uzly_.pop_back();
    }
    kurzor_ = uzly_.end();
    // An empty list is in order, whatever insertions came before.
    vPoradi_ = true;
    pripojene_.clear();
    pozice_.clear();
    pozicePlati_ = false;
}

std::unique_ptr<TUkazateleNaUzly> TUkazateleNaUzly::Kopiruj()
{
    auto kopie = std::make_unique<TUkazateleNaUzly>();
    for (kurzor_ = uzly_.begin(); kurzor_ != uzly_.end(); ++kurzor_)
        kopie->uzly_.push_back(*kurzor_);
    ++kopie->zmeny_;
    // The copy has the same sequence, so the knowledge about its order carries over. The positions
    // do not: they are iterators into this list, and the copy builds its own when needed.
    kopie->vPoradi_ = vPoradi_;
    kopie->pripojene_ = pripojene_;
    return kopie;
}

TUzel* TUkazateleNaUzly::NajdiPodleId(int id) const
{
    for (TUzel* u : uzly_)
        if (u && u->ID == id)
            return u;
    return nullptr;
}

int TUkazateleNaUzly::MaxId()
{
    int max = -1;
    for (kurzor_ = uzly_.begin(); kurzor_ != uzly_.end(); ++kurzor_)
        if (*kurzor_)
            max = std::max(max, (*kurzor_)->ID);
    return max;
}

TUzel* TUkazateleNaUzly::NajdiNejblizsi(double x, double y)
{
    double nejlepsi = NejvetsiFloat;
    TUzel* vysledek = nullptr;
    for (kurzor_ = uzly_.begin(); kurzor_ != uzly_.end(); ++kurzor_) {
        TUzel* u = *kurzor_;
        if (!u || u->TypMista == TypTuristickaZnamka)
            continue;
        const double d = plochaVzdalenost(u, x, y);
        // Strictly less, so of two places at equal distance the earlier one in the list wins.
        if (d < nejlepsi) {
            nejlepsi = d;
            vysledek = u;
        }
    }
    return vysledek;
}

TUzel* TUkazateleNaUzly::NajdiNejblizsiPruchozi(double x, double y, const TUzel* preskocit1,
                                                const TUzel* preskocit2, std::span<const bool> typy,
                                                std::span<const bool> znaceni, bool /*pouzeZnacene*/,
                                                bool zakaz)
{
    double nejlepsi = NejvetsiFloat;
    TUzel* vysledek = nullptr;
    for (kurzor_ = uzly_.begin(); kurzor_ != uzly_.end(); ++kurzor_) {
        TUzel* u = *kurzor_;
        if (!u || u->TypMista == TypTuristickaZnamka || u->PocetHran() == 0 || u == preskocit1 ||
            u == preskocit2)
            continue;
        const double d = plochaVzdalenost(u, x, y);
        // The distance is tested before the paths, so the paths are examined only for a place that
        // would beat the best one so far.
        if (!(d < nejlepsi))
            continue;
        const bool pruchozi = std::any_of(u->HranyUzlu.begin(), u->HranyUzlu.end(), [&](const THrana* h) {
            return h && h->JePruchozi(nullptr, typy, znaceni, zakaz);
        });
        if (pruchozi) {
            nejlepsi = d;
            vysledek = u;
        }
    }
    return vysledek;
}

void TUkazateleNaUzly::VlozPodleNazvu(TUzel* uzel)
{
    ++zmeny_;
    if (uzly_.empty()) {
        uzly_.push_back(uzel);
        kurzor_ = uzly_.end();
        // The new entry was not added to pozice_, so the index must be rebuilt before the next
        // search.
        pozicePlati_ = false;
        return;
    }
    if (jeVPoradi()) {
        vlozHledanim(uzel);
        kurzor_ = uzly_.end();
        return;
    }
    pozicePlati_ = false;
    const std::string klic = uzel->NazevNeboId();
    auto it = std::prev(uzly_.end());
    std::string nazev = (*it)->NazevNeboId();
    int srovnani = PorovnejNazvy(klic, nazev);
    // Walks back while the new name sorts before the entry. srovnani belongs to the entry under
    // `it` throughout, so after the loop it tells the side: B into A, B, B, C stops at the second
    // B with 0 and goes before it.
    while (it != uzly_.begin() && srovnani < 0) {
        --it;
        nazev = (*it)->NazevNeboId();
        srovnani = PorovnejNazvy(klic, nazev);
    }
    uzly_.insert(srovnani > 0 ? std::next(it) : it, uzel);
    kurzor_ = uzly_.end();
}

bool TUkazateleNaUzly::ZaradPodleNazvu(TUzel* uzel)
{
    const auto it = std::find(uzly_.begin(), uzly_.end(), uzel);
    // The shortcut needs exactly one entry of the place. A place that is missing or listed twice
    // goes on to removal and insertion, which leaves one entry.
    if (it != uzly_.end() && std::find(std::next(it), uzly_.end(), uzel) == uzly_.end()) {
        const std::string nazev = uzel->NazevNeboId();
        const bool poPredchozim = it == uzly_.begin() || PorovnejNazvy((*std::prev(it))->NazevNeboId(), nazev) <= 0;
        const bool predDalsim = std::next(it) == uzly_.end() || PorovnejNazvy(nazev, (*std::next(it))->NazevNeboId()) <= 0;
        if (poPredchozim && predDalsim)
            return false;
    }
    // Taken out first, so that the search does not meet the renamed entry at its old position. In
    // A, C, E a C renamed to D stays, while one renamed to F leaves A, E and is inserted after E.
    Odeber(uzel);
    VlozPodleNazvu(uzel);
    return true;
}

void TUkazateleNaUzly::vlozHledanim(TUzel* uzel)
{
    // The index is rebuilt only after a change that dropped it; list insertions leave the other
    // iterators valid, so a run of insertions shares it. The spare 64 slots put off reallocation.
    if (!pozicePlati_) {
        pozice_.clear();
        pozice_.reserve(uzly_.size() + 64);
        for (auto it = uzly_.begin(); it != uzly_.end(); ++it)
            pozice_.push_back(it);
        pozicePlati_ = true;
    }
    // In an ordered list the walk from the end stops at the last entry not
    // greater than the name: before it when it is equal, else after it.
    const QCollator& c = razeni();
    const QString klic = QString::fromStdString(uzel->NazevNeboId());
    const auto porovnej = [&](size_t i) { return c.compare(klic, QString::fromStdString((*pozice_[i])->NazevNeboId())); };
    size_t od = 0, po = pozice_.size();  // the first greater entry lies in [od, po]
    // Entries before od are not greater than the name and those from po on are greater. Inserting
    // B into A, B, B, C: s = 2 is equal, so od = 3; s = 3 is greater, so po = 3. Entry 2 is equal,
    // hence kam = 2, before the last B.
    while (od < po) {
        const size_t s = od + (po - od) / 2;
        if (porovnej(s) < 0)
            po = s;
        else
            od = s + 1;
    }
    const size_t kam = od > 0 && porovnej(od - 1) == 0 ? od - 1 : od;
    const auto it = uzly_.insert(kam < pozice_.size() ? pozice_[kam] : uzly_.end(), uzel);
    pozice_.insert(pozice_.begin() + std::ptrdiff_t(kam), it);
}

void TUkazateleNaUzly::VlozVsePodleNazvu(std::vector<TUzel*> nove)
{
    ++zmeny_;
    // The merge below inserts into the list without touching the index. The entries of `nove` must
    // not be null, as their names are read at once.
    pozicePlati_ = false;
    if (uzly_.empty()) {
        // Sorted into an empty list: in order, whatever came before.
        vPoradi_ = true;
        pripojene_.clear();
    }
    // Each name is converted once; a file written by us is already in order,
    // which costs one comparison per place.
    struct Prvek {
        TUzel* uzel;
        QString nazev;
    };
    std::vector<Prvek> davka;
    davka.reserve(nove.size());
    for (TUzel* u : nove)
        davka.push_back({u, QString::fromStdString(u->NazevNeboId())});
    const QCollator& c = razeni();
    const auto mensi = [&c](const Prvek& a, const Prvek& b) { return c.compare(a.nazev, b.nazev) < 0; };
    bool serazeno = true;
    for (size_t i = 1; i < davka.size() && serazeno; ++i)
        serazeno = !mensi(davka[i], davka[i - 1]);
    if (!serazeno) {
        // A sort compares each name many times: its collation key, made once,
        // compares as the names do and far faster.
        std::vector<std::pair<QCollatorSortKey, size_t>> klice;
        klice.reserve(davka.size());
        for (size_t i = 0; i < davka.size(); ++i)
            klice.emplace_back(c.sortKey(davka[i].nazev), i);
        // Stable, so that places with equal names keep the order in which they arrived.
        std::stable_sort(klice.begin(), klice.end(),
                         [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        std::vector<Prvek> serazena;
        serazena.reserve(davka.size());
        for (const auto& k : klice)
            serazena.push_back(std::move(davka[k.second]));
        davka = std::move(serazena);
    }

    // Both sequences are walked forward once. Inserting before `it` leaves it on the same entry,
    // so the cached name stays valid for the next new place. Merging B, C into A, C puts B before
    // the old C and the new C after it.
    auto it = uzly_.begin();
    QString nazevIt;
    bool maNazevIt = false;
    for (Prvek& p : davka) {
        // Move past every entry that is not greater than the new name.
        while (it != uzly_.end()) {
            if (!maNazevIt) {
                nazevIt = QString::fromStdString((*it)->NazevNeboId());
                maNazevIt = true;
            }
            if (c.compare(p.nazev, nazevIt) < 0)
                break;
            ++it;
            maNazevIt = false;
        }
        uzly_.insert(it, p.uzel);
    }
    kurzor_ = uzly_.end();
}

void TUkazateleNaUzly::VlozPodleSouradnice(TUzel* uzel, bool podleSirky)
{
    ++zmeny_;
    // Coordinate order says nothing about names. The flag stays off until SmazVse, or a batch
    // inserted by name into the empty list, sets it again.
    vPoradi_ = false;
    pripojene_.clear();
    pozicePlati_ = false;
    const auto klic = [podleSirky](const TUzel* u) { return podleSirky ? u->Y : u->X; };
    if (uzly_.empty()) {
        uzly_.push_back(uzel);
        kurzor_ = uzly_.end();
        return;
    }
    const double k = klic(uzel);
    auto it = std::prev(uzly_.end());
    while (it != uzly_.begin() && klic(*it) > k)
        --it;
    // The loop may stop at the first entry without having compared it favourably, so the key is
    // checked once more. With keys 1, 3, 3 a new 3 goes last and a new 0 goes first.
    uzly_.insert(klic(*it) > k ? it : std::next(it), uzel);
    kurzor_ = uzly_.end();
}
