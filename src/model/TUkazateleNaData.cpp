/*
 * Finds, counts, adds and removes media items in a list of shared pointers, and turns the list
 * into names and back. Lookups by kind go through indexDruhu, which gives a position that Prvek
 * turns into an item. The searches and counts read entries without a null check, so null must not
 * be added. Each changing method raises zmeny_ before it works, even when it then finds nothing to
 * remove.
 */
#include "model/TUkazateleNaData.h"

#include <algorithm>

#include "model/Kodovani.h"
#include "model/TData.h"

namespace {
bool jeLetniFotka(int druh) { return druh == druhDat::LetniFotka; }
bool jeText(int druh) { return druh == druhDat::ProstyText || druh == druhDat::FormatovanyText; }
bool jeFotka(int druh) { return druh == druhDat::LetniFotka || druh == druhDat::ZimniFotka; }
}  // namespace

TData* TUkazateleNaData::Prvek(int i) const
{
    if (i < 0 || i >= Pocet())
        return nullptr;
    return data_[size_t(i)];
}

int TUkazateleNaData::PocetLetnichFotek() const
{
    return int(std::count_if(data_.begin(), data_.end(), [](const TData* d) { return jeLetniFotka(d->Druh); }));
}

int TUkazateleNaData::PocetZimnichFotek() const
{
    return int(std::count_if(data_.begin(), data_.end(),
                             [](const TData* d) { return d->Druh == druhDat::ZimniFotka; }));
}

int TUkazateleNaData::PocetTextu() const
{
    return int(std::count_if(data_.begin(), data_.end(), [](const TData* d) { return jeText(d->Druh); }));
}

int TUkazateleNaData::indexDruhu(int n, bool (*druh)(int)) const
{
    if (n < 0)
        return -1;
    // n counts down only on items of the wanted kind, because && skips the decrement for the
    // others. With kinds 1, 2, 1 and n = 1 for summer photos, index 0 lowers n to 0, index 1 is
    // passed over and index 2 is returned.
    for (size_t i = 0; i < data_.size(); ++i)
        if (druh(data_[i]->Druh) && n-- == 0)
            return int(i);
    return -1;
}

// A missing photo gives index -1, which Prvek turns into null.
TData* TUkazateleNaData::LetniFotka(int n) const { return Prvek(indexDruhu(n, jeLetniFotka)); }

TData* TUkazateleNaData::Text(int n) const { return Prvek(indexDruhu(n, jeText)); }

TData* TUkazateleNaData::NajdiPodleNazvu(std::string_view nazev) const
{
    for (TData* d : data_) {
        if (d->NazevSouboru == nazev)
            return d;
        // The length test makes the name and the ending cover the whole text without overlapping:
        // "les" matches "les.jpg" because 7 = 3 + 4.
        if (jeFotka(d->Druh) && nazev.size() == d->NazevSouboru.size() + 4 &&
            nazev.starts_with(d->NazevSouboru) && nazev.ends_with(".jpg"))
            return d;
    }
    return nullptr;
}

TData* TUkazateleNaData::NajdiPodleId(int id) const
{
    for (TData* d : data_)
        if (d->ID == id)
            return d;
    return nullptr;
}

void TUkazateleNaData::Pridej(TData* data)
{
    ++zmeny_;
    data_.push_back(data);
}

void TUkazateleNaData::Odeber(const TData* data)
{
    ++zmeny_;
    const auto it = std::find(data_.begin(), data_.end(), data);
    if (it != data_.end())
        data_.erase(it);
}

void TUkazateleNaData::OdeberLetniFotku(int n)
{
    ++zmeny_;
    const int i = indexDruhu(n, jeLetniFotka);
    if (i >= 0)
        data_.erase(data_.begin() + i);
}

void TUkazateleNaData::OdeberText(int n)
{
    ++zmeny_;
    const int i = indexDruhu(n, jeText);
    if (i >= 0)
        data_.erase(data_.begin() + i);
}

void TUkazateleNaData::SmazVse()
{
    ++zmeny_;
    // An item must be in the list only once, since delete runs for each entry; other lists that
    // point at these items keep dangling pointers.
    for (TData* d : data_)
        delete d;
    data_.clear();
}

std::unique_ptr<TUkazateleNaData> TUkazateleNaData::Kopiruj() const
{
    // The copy constructor takes over the change count too, whereas assignment raises the target's
    // own count.
    return std::make_unique<TUkazateleNaData>(*this);
}

std::string TUkazateleNaData::SeznamNazvu() const
{
    std::string s;
    for (const TData* d : data_) {
        s += d->NazevSouboru;
        s += ';';
    }
    return s;
}

void TUkazateleNaData::NactiZeSeznamuNazvu(std::string_view text, const TUkazateleNaData& zdroj)
{
    ++zmeny_;
    // Clearing this list would also empty the source before any name was looked up, so the names
    // are searched in a copy. The inner call gets a different object and goes on to the normal
    // path.
    if (&zdroj == this) {
        const TUkazateleNaData kopie(zdroj);
        NactiZeSeznamuNazvu(text, kopie);
        return;
    }
    data_.clear();
    CtiSeznamSeStredniky(text, TNeukoncenyPrvek::Nic, [&](std::string_view nazev) {
        if (TData* d = zdroj.NajdiPodleNazvu(nazev))
            data_.push_back(d);
    });
}
