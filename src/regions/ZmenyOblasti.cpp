/*
 * Keeps track of which places, paths and objects each edit touched, so that a reader can follow a
 * region by its changes instead of reading it whole. TZmenaOblasti objects mark an edit and may be
 * nested; they collect into zmeny_, and when the outermost one ends, dokonciZmenu moves the
 * revision, brings the undo lookups along and files the changes under the new revision. ZmenyOd
 * answers from that record, and dohonIndexy uses it for tables that lag behind.
 */
#include "regions/ZmenyOblasti.h"

#include <algorithm>
#include <unordered_map>

#include "model/THrana.h"
#include "model/TUzel.h"
#include "regions/IndexyOblasti.h"
#include "regions/TOblast.h"

namespace {

// A record grows by a few entries an edit; one that long is dropped, and
// whatever follows it older than that is made anew.
constexpr size_t MaxZaznamu = 200000;

// The entries of one edit share its revision and go to the end, which keeps the record in
// ascending order; posledni relies on that.
template <class Zaznam, class T>
void pripis(Zaznam& zaznam, std::vector<TZmenaZaznamu<T>>& nove, std::uint64_t revize)
{
    for (const TZmenaZaznamu<T>& z : nove)
        zaznam.push_back({revize, z});
    nove.clear();
}

// The changes od..po, each record once with its last change, in the order
// the records first changed.
template <class It, class Zmena, class T>
void posledniZ(It od, It po, Zmena&& zmena, std::vector<TZmenaZaznamu<T>>& vysledek)
{
    // A changed, B added, A removed comes out as A removed, B added: the position is from the
    // first mention, the kind from the last.
    vysledek.clear();
    // An edit says a few records: they are compared directly.
    if (po - od <= 32) {
        for (; od != po; ++od) {
            const TZmenaZaznamu<T>& z = zmena(*od);
            const auto it = std::find_if(vysledek.begin(), vysledek.end(),
                                         [&z](const TZmenaZaznamu<T>& v) { return v.Zaznam == z.Zaznam; });
            if (it == vysledek.end())
                vysledek.push_back(z);
            else
                it->Druh = z.Druh;
        }
        return;
    }
    // Maps a record to its index in vysledek, which holds because entries are only appended. The
    // pointers are compared, not followed, as a removed record may be gone.
    std::unordered_map<const T*, size_t> kde;
    for (; od != po; ++od) {
        const TZmenaZaznamu<T>& z = zmena(*od);
        const auto [it, novy] = kde.emplace(z.Zaznam, vysledek.size());
        if (novy)
            vysledek.push_back(z);
        else
            vysledek[it->second].Druh = z.Druh;
    }
}

// The entries after `revize`.
template <class Zaznam, class T>
void posledni(const Zaznam& zaznam, std::uint64_t revize, std::vector<TZmenaZaznamu<T>>& vysledek)
{
    // Walks back from the newest entry, so the cost follows the number of new changes, not the
    // length of the record. With revisions 5, 6, 6, 8 and revize 5 it stops at index 1 and takes
    // the last three.
    size_t i = zaznam.size();
    while (i > 0 && zaznam[i - 1].revize > revize)
        --i;
    posledniZ(zaznam.begin() + std::ptrdiff_t(i), zaznam.end(), [](const auto& p) -> const TZmenaZaznamu<T>& {
        return p.zmena;
    }, vysledek);
}

// The records of the edit being made, each once with its last change.
template <class T>
std::vector<TZmenaZaznamu<T>> posledniNove(const std::vector<TZmenaZaznamu<T>>& nove)
{
    std::vector<TZmenaZaznamu<T>> v;
    posledniZ(nove.begin(), nove.end(), [](const TZmenaZaznamu<T>& z) -> const TZmenaZaznamu<T>& { return z; }, v);
    return v;
}

}  // namespace

TZmenaOblasti::TZmenaOblasti(TOblast& oblast) : oblast_(oblast)
{
    auto& z = oblast_.zmeny_;
    // Only the outermost object starts a new collection; nested ones add to it, and the whole nest
    // is filed as one edit.
    if (z.hloubka++ == 0) {
        z.zacatek = oblast_.Revize();
        z.neznama = false;
        z.noveMista.clear();
        z.noveCesty.clear();
        z.noveObjekty.clear();
    }
}

TZmenaOblasti::~TZmenaOblasti()
{
    if (--oblast_.zmeny_.hloubka == 0)
        oblast_.dokonciZmenu();
}

void TZmenaOblasti::Misto(const TUzel* misto, TDruhZmeny druh)
{
    if (misto)
        oblast_.zmeny_.noveMista.push_back({misto, druh});
}

void TZmenaOblasti::Cesta(const THrana* cesta, TDruhZmeny druh)
{
    if (!cesta)
        return;
    oblast_.zmeny_.noveCesty.push_back({cesta, druh});
    // A place lists its paths, so both ends count as touched. The last kind said wins, so the
    // removal of an end place has to be reported after its paths.
    Misto(cesta->Uzel1);
    Misto(cesta->Uzel2);
}

void TZmenaOblasti::Objekt(const TEntita* objekt, TDruhZmeny druh)
{
    if (objekt)
        oblast_.zmeny_.noveObjekty.push_back({objekt, druh});
}

void TZmenaOblasti::Neznama() { oblast_.zmeny_.neznama = true; }

void TOblast::dokonciZmenu()
{
    TZaznamZmen& z = zmeny_;
    if (!z.neznama && z.noveMista.empty() && z.noveCesty.empty() && z.noveObjekty.empty() && Revize() == z.zacatek)
        return;  // nothing changed
    posunRevizi();
    const std::uint64_t ted = Revize();
    // The lookups of undo and redo follow the edit now, so that no undo
    // has to catch up with a run of edits first.
    if (indexy_ && !indexyVDavce_) {
        if (z.neznama) {
            indexy_.reset();
        } else if (indexy_->Revize == z.zacatek) {
            // Has to come before pripis, which empties the collected lists.
            posunIndexy(posledniNove(z.noveMista), posledniNove(z.noveCesty));
            indexy_->Revize = ted;
        }
    }
    // The record may only grow when this edit starts where it ended. One covering 3 to 7 takes an
    // edit that starts at 7; with a start at 9 the steps between are unknown, so it begins anew at
    // 9.
    const bool navazuje = z.od != UINT64_MAX && z.po == z.zacatek;
    if (z.neznama || !navazuje ||
        z.mista.size() + z.cesty.size() + z.objekty.size() > MaxZaznamu) {
        z.mista.clear();
        z.cesty.clear();
        z.objekty.clear();
        // After an unknown change nothing older than ted can be answered; otherwise this edit is
        // still filed below, so the record reaches back to its start.
        z.od = z.neznama ? ted : z.zacatek;
    }
    if (z.neznama) {
        z.noveMista.clear();
        z.noveCesty.clear();
        z.noveObjekty.clear();
    } else {
        pripis(z.mista, z.noveMista, ted);
        pripis(z.cesty, z.noveCesty, ted);
        pripis(z.objekty, z.noveObjekty, ted);
    }
    z.po = ted;
}

bool TOblast::ZmenyOd(std::uint64_t revize, std::vector<TZmenaZaznamu<TUzel>>& mista,
                      std::vector<TZmenaZaznamu<THrana>>& cesty, std::vector<TZmenaZaznamu<TEntita>>& objekty) const
{
    const TZaznamZmen& z = zmeny_;
    // On false the lists are untouched and the caller has to read the region whole. When revize is
    // the current revision, the answer is true with empty lists.
    if (z.hloubka > 0 || z.od == UINT64_MAX || revize < z.od || revize > z.po || z.po != Revize())
        return false;
    posledni(z.mista, revize, mista);
    posledni(z.cesty, revize, cesty);
    posledni(z.objekty, revize, objekty);
    return true;
}

void TOblast::posunIndexy(const std::vector<TZmenaZaznamu<TUzel>>& mista,
                          const std::vector<TZmenaZaznamu<THrana>>& cesty)
{
    for (const TZmenaZaznamu<TUzel>& z : mista) {
        // Taken out even when it stays, so that changed values are entered afresh. Added records
        // pass here too, so Odeber has to accept one that the table lacks.
        indexy_->Mista.Odeber(z.Zaznam);
        indexy_->Poloha.Odeber(z.Zaznam);
        if (!z.Odebrano()) {
            indexy_->Mista.Pridej(const_cast<TUzel*>(z.Zaznam));
            indexy_->Poloha.Pridej(const_cast<TUzel*>(z.Zaznam));
        }
    }
    for (const TZmenaZaznamu<THrana>& z : cesty) {
        indexy_->Cesty.Odeber(z.Zaznam);
        if (!z.Odebrano())
            indexy_->Cesty.Pridej(const_cast<THrana*>(z.Zaznam));
    }
}

bool TOblast::dohonIndexy()
{
    if (indexy_ && zmeny_.hloubka == 0 && indexy_->Revize == Revize() && !indexy_->Poloha.Prerostly())
        return true;
    // Changes are followed up to an eighth of both lists plus 16: with 800 places and 1200 paths,
    // 266 are followed and 267 are not. The objects are fetched only because ZmenyOd returns them.
    std::vector<TZmenaZaznamu<TUzel>> mista;
    std::vector<TZmenaZaznamu<THrana>> cesty;
    std::vector<TZmenaZaznamu<TEntita>> objekty;
    // Following many changes costs more than reading the lists once.
    if (!indexy_ || indexy_->Poloha.Prerostly() || !ZmenyOd(indexy_->Revize, mista, cesty, objekty) ||
        mista.size() + cesty.size() > size_t(Uzly.Pocet() + Hrany.Pocet()) / 8 + 16)
        return false;
    posunIndexy(mista, cesty);
    indexy_->Revize = Revize();
    return true;
}

TIndexyOblasti& TOblast::indexyUprav()
{
    // Inside an open edit dohonIndexy refuses, so each call there reads both lists again.
    if (!dohonIndexy()) {
        std::vector<TUzel*> u;
        u.reserve(size_t(Uzly.Pocet()));
        for (TUzel* m : Uzly)
            if (m)
                u.push_back(m);
        std::vector<THrana*> h;
        h.reserve(size_t(Hrany.Pocet()));
        for (THrana* c : Hrany)
            if (c)
                h.push_back(c);
        indexy_ = std::make_unique<TIndexyOblasti>(u, h, Revize());
    }
    return *indexy_;
}

void TOblast::PripravTabulkyUprav()
{
    if (zmeny_.hloubka == 0 && !indexyVDavce_)
        indexyUprav();
}

bool TOblast::tabulkyPlati()
{
    if (indexyVDavce_)
        return false;
    if (zmeny_.hloubka == 0)
        return dohonIndexy();
    // During an edit the tables may stand at its start, because maxId adds what the edit has said
    // since.
    return indexy_ && !zmeny_.neznama && indexy_->Revize == zmeny_.zacatek;
}

namespace {

// The largest id of the tables and of the records the open edit has said
// (those it removed count until it ends: an id stays above them).
template <class T, class Tabulka>
int maxId(const Tabulka& tabulka, const std::vector<TZmenaZaznamu<T>>& nove)
{
    // With 40 the largest in the table and 41 added by the open edit, the result is 41. The ID of
    // a removed record is not read, as the object may be gone.
    int m = tabulka.MaxId();
    for (const TZmenaZaznamu<T>& z : posledniNove(nove))
        if (!z.Odebrano())
            m = std::max(m, z.Zaznam->ID);
    return m;
}

}  // namespace

int TOblast::MaxIdMista()
{
    return tabulkyPlati() ? maxId(indexy_->Mista, zmeny_.noveMista) : Uzly.MaxId();
}

int TOblast::MaxIdCesty()
{
    return tabulkyPlati() ? maxId(indexy_->Cesty, zmeny_.noveCesty) : Hrany.MaxId();
}

void TOblast::poUpravach(bool neznama)
{
    indexyVDavce_ = false;
    // The new stamp makes the tables count as current without a check, so a caller passing false
    // must have kept them in step with the lists.
    if (neznama || !indexy_)
        indexy_.reset();
    else
        indexy_->Revize = Revize();
}
