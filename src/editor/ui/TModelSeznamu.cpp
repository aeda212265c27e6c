#include "editor/ui/TModelSeznamu.h"

#include <algorithm>
#include <numeric>

#include "model/TUkazateleNaUzly.h"
#include "platform/Shares.h"
#include "regions/IndexUkazatelu.h"

namespace {

// Texts kept at most: the keys of a few large regions, then they start
// again.
constexpr size_t NejviceKlicu = 400000;

// The runs of the order that are already sorted by `mensi` (rising, or
// strictly falling and then turned, which keeps equal rows in order): the
// ends of the runs, or more than `nejvic` ends when the walk stopped there.
template <class Mensi>
std::vector<size_t> behy(std::vector<size_t>& p, Mensi mensi, size_t nejvic)
{
    std::vector<size_t> konce;
    for (size_t i = 0; i < p.size() && konce.size() <= nejvic;) {
        size_t j = i + 1;
        if (j < p.size() && mensi(p[j], p[i])) {
            while (j < p.size() && mensi(p[j], p[j - 1]))
                ++j;
            std::reverse(p.begin() + std::ptrdiff_t(i), p.begin() + std::ptrdiff_t(j));
        } else {
            while (j < p.size() && !mensi(p[j], p[j - 1]))
                ++j;
        }
        konce.push_back(j);
        i = j;
    }
    return konce;
}

// Neighbouring runs merged two by two until one is left (stable).
template <class T, class Mensi>
void spojBehy(std::vector<T>& p, std::vector<size_t> konce, Mensi mensi)
{
    const auto at = [&p](size_t i) { return p.begin() + std::ptrdiff_t(i); };
    while (konce.size() > 1) {
        std::vector<size_t> dalsi;
        size_t od = 0;
        for (size_t k = 0; k + 1 < konce.size(); k += 2) {
            std::inplace_merge(at(od), at(konce[k]), at(konce[k + 1]), mensi);
            od = konce[k + 1];
            dalsi.push_back(od);
        }
        if (konce.size() % 2 == 1)
            dalsi.push_back(konce.back());
        konce = std::move(dalsi);
    }
}

// Sorted in shares on several threads, then the shares merged.
template <class Mensi>
void seradVeVlaknech(std::vector<int>& v, Mensi mensi)
{
    std::vector<size_t> konce = bl::inShares(v.size(), 8192, [&](size_t, size_t od, size_t po) {
        std::sort(v.begin() + std::ptrdiff_t(od), v.begin() + std::ptrdiff_t(po), mensi);
    });
    spojBehy(v, std::move(konce), mensi);
}

// Few runs: merging them (three rounds at most, each a compare per row)
// costs less than a sort.
constexpr size_t NejviceBehu = 8;

// Equal texts share one key: the distinct texts are sorted by their keys
// once, and the rows laid out by their texts' ranks (a counting sort, which
// keeps equal rows in the order they come in).
void seradPodleHodnosti(std::vector<size_t>& poradi, const std::vector<QString>& texty, TKliceRazeni& klice,
                        bool vzestupne)
{
    const size_t n = texty.size();
    // Equal texts have one key object: the distinct ones found by address.
    const std::vector<const QCollatorSortKey*> radku = klice.Klice(texty);
    TIndexUkazatelu cisla;
    cisla.Vyprazdni(n);
    std::vector<const QCollatorSortKey*> k;
    std::vector<int> cislo(n);
    for (size_t i = 0; i < n; ++i) {
        int c = 0;
        if (!cisla.Najdi(radku[i], c)) {
            c = int(k.size());
            cisla.Vloz(radku[i], c);
            k.push_back(radku[i]);
        }
        cislo[i] = c;
    }
    std::vector<int> podleKlice(k.size());
    std::iota(podleKlice.begin(), podleKlice.end(), 0);
    seradVeVlaknech(podleKlice, [&](int a, int b) { return k[size_t(a)]->compare(*k[size_t(b)]) < 0; });
    // Texts of equal keys share a rank.
    std::vector<size_t> hodnost(k.size());
    size_t nejvyssi = 0;
    for (size_t j = 0; j < podleKlice.size(); ++j) {
        if (j > 0 && k[size_t(podleKlice[j - 1])]->compare(*k[size_t(podleKlice[j])]) != 0)
            ++nejvyssi;
        hodnost[size_t(podleKlice[j])] = nejvyssi;
    }
    const auto misto = [&](size_t i) {
        const size_t h = hodnost[size_t(cislo[i])];
        return vzestupne ? h : nejvyssi - h;
    };
    std::vector<size_t> od(nejvyssi + 2, 0);
    for (size_t i : poradi)
        ++od[misto(i) + 1];
    std::partial_sum(od.begin(), od.end(), od.begin());
    std::vector<size_t> serazeno(n);
    for (size_t i : poradi)
        serazeno[od[misto(i)]++] = i;
    poradi = std::move(serazeno);
}

}  // namespace

TKliceRazeni::TKliceRazeni()
{
    collator_.setLocale(LokaleNazvu());
    collator_.setCaseSensitivity(Qt::CaseSensitive);
}

void TKliceRazeni::sladLokali()
{
    const QLocale lokale = LokaleNazvu();
    if (collator_.locale() == lokale)
        return;
    collator_.setLocale(lokale);
    klice_.clear();
}

const QCollator& TKliceRazeni::Collator()
{
    sladLokali();
    return collator_;
}

std::vector<const QCollatorSortKey*> TKliceRazeni::Klice(const std::vector<QString>& texty)
{
    sladLokali();
    if (klice_.size() + texty.size() > NejviceKlicu)
        klice_.clear();
    // One look-up per text; a text not seen before gets its place now and
    // its key below.
    std::vector<std::optional<QCollatorSortKey>*> mista(texty.size());
    std::vector<decltype(klice_)::value_type*> nove;
    for (size_t i = 0; i < texty.size(); ++i) {
        auto [it, novy] = klice_.try_emplace(texty[i]);
        mista[i] = &it->second;
        if (novy)
            nove.push_back(&*it);
    }
    // Many new texts: their keys are made on several threads, each with a
    // collator of its own, into their places (the table does not change).
    const QLocale lokale = collator_.locale();
    bl::inShares(nove.size(), 4096, [&](size_t cast, size_t od, size_t po) {
        QCollator vlastni;
        if (cast > 0) {
            vlastni = QCollator(lokale);
            vlastni.setCaseSensitivity(Qt::CaseSensitive);
        }
        const QCollator& c = cast > 0 ? vlastni : collator_;
        for (size_t i = od; i < po; ++i)
            nove[i]->second.emplace(c.sortKey(nove[i]->first));
    });
    std::vector<const QCollatorSortKey*> k(texty.size());
    for (size_t i = 0; i < texty.size(); ++i)
        k[i] = &**mista[i];
    return k;
}

TModelSeznamu::TModelSeznamu(const QStringList& hlavicky, TCiselnyKlic klic, QObject* rodic)
    : QAbstractTableModel(rodic), hlavicky_(hlavicky), klic_(std::move(klic)), klice_(std::make_shared<TKliceRazeni>())
{
}

void TModelSeznamu::Napln(std::vector<TRadek> radky)
{
    beginResetModel();
    radky_ = std::move(radky);
    endResetModel();
}

std::string TModelSeznamu::text(const TRadek& r, int sloupec) const
{
    if (!r.Sloupce.empty())
        return sloupec >= 0 && sloupec < int(r.Sloupce.size()) ? r.Sloupce[size_t(sloupec)] : std::string();
    return text_ ? text_(r.Zaznam, sloupec) : std::string();
}

void TModelSeznamu::Serad(int sloupec, bool vzestupne)
{
    sloupec_ = sloupec;
    vzestupne_ = vzestupne;
    const size_t n = radky_.size();
    std::vector<size_t> poradi(n);
    std::iota(poradi.begin(), poradi.end(), size_t(0));
    double d = 0;
    const bool ciselny = n > 0 && klic_ && klic_(radky_[0].Zaznam, sloupec, d);
    // Rows already in order (the region keeps its places by name, a filter
    // keeps the order) are found by one pass, without the texts' keys.
    const auto serad = [&](auto mensi) {
        const std::vector<size_t> konce = behy(poradi, mensi, NejviceBehu);
        if (konce.size() <= NejviceBehu) {
            spojBehy(poradi, konce, mensi);
            return true;
        }
        return false;
    };
    if (ciselny) {
        std::vector<double> k(n);
        for (size_t i = 0; i < n; ++i)
            klic_(radky_[i].Zaznam, sloupec, k[i]);
        const auto mensi = [&](size_t a, size_t b) { return vzestupne ? k[a] < k[b] : k[b] < k[a]; };
        if (!serad(mensi))
            std::stable_sort(poradi.begin(), poradi.end(), mensi);
    } else {
        // The texts of many rows are made on a few threads (the text
        // function only reads the records).
        std::vector<QString> texty(n);
        bl::inShares(n, 8192, [&](size_t, size_t od, size_t po) {
            for (size_t i = od; i < po; ++i)
                texty[i] = QString::fromStdString(text(radky_[i], sloupec));
        });
        const QCollator& c = klice_->Collator();
        const bool vPoradi = serad([&](size_t a, size_t b) {
            return vzestupne ? c.compare(texty[a], texty[b]) < 0 : c.compare(texty[b], texty[a]) < 0;
        });
        // The pass turned only runs without equal rows.
        if (!vPoradi)
            seradPodleHodnosti(poradi, texty, *klice_, vzestupne);
    }
    std::vector<TRadek> serazene;
    serazene.reserve(n);
    for (size_t i : poradi)
        serazene.push_back(std::move(radky_[i]));
    beginResetModel();
    radky_ = std::move(serazene);
    endResetModel();
}

void TModelSeznamu::Ponech(const std::function<bool(const void*)>& ponechat)
{
    beginResetModel();
    std::erase_if(radky_, [&](const TRadek& r) { return !ponechat(r.Zaznam); });
    endResetModel();
}

const void* TModelSeznamu::Zaznam(int radek) const
{
    return radek >= 0 && radek < int(radky_.size()) ? radky_[size_t(radek)].Zaznam : nullptr;
}

int TModelSeznamu::Radek(const void* zaznam) const
{
    for (size_t i = 0; i < radky_.size(); ++i)
        if (radky_[i].Zaznam == zaznam)
            return int(i);
    return -1;
}

void TModelSeznamu::Pridej(TRadek radek)
{
    beginInsertRows({}, int(radky_.size()), int(radky_.size()));
    radky_.push_back(std::move(radek));
    endInsertRows();
}

void TModelSeznamu::Nahrad(int i, TRadek radek)
{
    if (i < 0 || i >= int(radky_.size()))
        return;
    radky_[size_t(i)] = std::move(radek);
    emit dataChanged(index(i, 0), index(i, columnCount() - 1));
}

void TModelSeznamu::Odeber(int i)
{
    if (i < 0 || i >= int(radky_.size()))
        return;
    beginRemoveRows({}, i, i);
    radky_.erase(radky_.begin() + i);
    endRemoveRows();
}

int TModelSeznamu::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : int(radky_.size()); }

int TModelSeznamu::columnCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : int(hlavicky_.size()); }

QVariant TModelSeznamu::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || i.row() >= int(radky_.size()))
        return {};
    const TRadek& r = radky_[size_t(i.row())];
    if (role == Qt::DecorationRole && ikona_) {
        if (const QIcon* ik = ikona_(r.Zaznam, i.column()))
            return *ik;
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    return QString::fromStdString(text(r, i.column()));
}

QVariant TModelSeznamu::headerData(int sekce, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && sekce >= 0 && sekce < hlavicky_.size())
        return hlavicky_[sekce];
    return {};
}

bool TModelSeznamu::setHeaderData(int sekce, Qt::Orientation o, const QVariant& hodnota, int role)
{
    if (o != Qt::Horizontal || role != Qt::EditRole || sekce < 0 || sekce >= hlavicky_.size())
        return false;
    hlavicky_[sekce] = hodnota.toString();
    emit headerDataChanged(o, sekce, sekce);
    return true;
}
