#include "editor/ui/TModelSeznamu.h"

#include <algorithm>
#include <numeric>

namespace {

// Texts kept at most: the keys of a few large regions, then they start
// again.
constexpr size_t NejviceKlicu = 400000;

// The runs of the order that are already sorted by `mensi` (rising, or
// strictly falling and then turned, which keeps equal rows in order): the
// ends of the runs.
template <class Mensi>
std::vector<size_t> behy(std::vector<size_t>& p, Mensi mensi)
{
    std::vector<size_t> konce;
    for (size_t i = 0; i < p.size();) {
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
template <class Mensi>
void spojBehy(std::vector<size_t>& p, std::vector<size_t> konce, Mensi mensi)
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

// Few runs: merging them costs less than a sort.
bool maloBehu(size_t behu, size_t n) { return behu <= std::max<size_t>(8, n / 64); }

}  // namespace

TKliceRazeni::TKliceRazeni() { collator_.setCaseSensitivity(Qt::CaseSensitive); }

std::vector<const QCollatorSortKey*> TKliceRazeni::Klice(const std::vector<QString>& texty)
{
    if (size_t(klice_.size()) + texty.size() > NejviceKlicu)
        klice_.clear();
    for (const QString& t : texty)
        if (!klice_.contains(t))
            klice_.insert(t, collator_.sortKey(t));
    // Taken once every key is in: an insertion may move the others.
    std::vector<const QCollatorSortKey*> k(texty.size());
    for (size_t i = 0; i < texty.size(); ++i)
        k[i] = &*klice_.constFind(texty[i]);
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

std::string TModelSeznamu::Text(int radek, int sloupec) const
{
    return radek >= 0 && radek < int(radky_.size()) ? text(radky_[size_t(radek)], sloupec) : std::string();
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
        const std::vector<size_t> konce = behy(poradi, mensi);
        if (maloBehu(konce.size(), n)) {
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
        std::vector<QString> texty(n);
        for (size_t i = 0; i < n; ++i)
            texty[i] = QString::fromStdString(text(radky_[i], sloupec));
        const QCollator& c = klice_->Collator();
        if (!serad([&](size_t a, size_t b) {
                return vzestupne ? c.compare(texty[a], texty[b]) < 0 : c.compare(texty[b], texty[a]) < 0;
            })) {
            // The pass turned only runs without equal rows: the sort still
            // keeps equal rows in their order.
            const std::vector<const QCollatorSortKey*> k = klice_->Klice(texty);
            std::stable_sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) {
                return vzestupne ? k[a]->compare(*k[b]) < 0 : k[b]->compare(*k[a]) < 0;
            });
        }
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
