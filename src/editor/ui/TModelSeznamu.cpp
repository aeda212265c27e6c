#include "editor/ui/TModelSeznamu.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

TModelSeznamu::TModelSeznamu(const QStringList& hlavicky, TCiselnyKlic klic, QObject* rodic)
    : QAbstractTableModel(rodic), hlavicky_(hlavicky), klic_(std::move(klic))
{
    collator_.setCaseSensitivity(Qt::CaseSensitive);
}

void TModelSeznamu::Napln(std::vector<TRadek> radky)
{
    beginResetModel();
    radky_ = std::move(radky);
    endResetModel();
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
    if (ciselny) {
        std::vector<double> k(n);
        for (size_t i = 0; i < n; ++i)
            klic_(radky_[i].Zaznam, sloupec, k[i]);
        std::stable_sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) {
            return vzestupne ? k[a] < k[b] : k[b] < k[a];
        });
    } else {
        std::vector<const QCollatorSortKey*> k;
        k.reserve(n);
        for (const TRadek& r : radky_) {
            auto [i, novy] = klice_.try_emplace(TKlic{r.Zaznam, sloupec}, collator_.sortKey(QString()));
            if (novy)
                i->second = collator_.sortKey(
                    sloupec < int(r.Sloupce.size()) ? QString::fromStdString(r.Sloupce[size_t(sloupec)]) : QString());
            k.push_back(&i->second);
        }
        std::stable_sort(poradi.begin(), poradi.end(), [&](size_t a, size_t b) {
            return vzestupne ? k[a]->compare(*k[b]) < 0 : k[b]->compare(*k[a]) < 0;
        });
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

void TModelSeznamu::ZapomenKlice() { klice_.clear(); }

void TModelSeznamu::zapomen(const void* zaznam)
{
    for (int c = 0; c < columnCount(); ++c)
        klice_.erase(TKlic{zaznam, c});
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
    zapomen(radek.Zaznam);
    beginInsertRows({}, int(radky_.size()), int(radky_.size()));
    radky_.push_back(std::move(radek));
    endInsertRows();
}

void TModelSeznamu::Nahrad(int i, TRadek radek)
{
    if (i < 0 || i >= int(radky_.size()))
        return;
    zapomen(radek.Zaznam);
    radky_[size_t(i)] = std::move(radek);
    emit dataChanged(index(i, 0), index(i, columnCount() - 1));
}

void TModelSeznamu::Odeber(int i)
{
    if (i < 0 || i >= int(radky_.size()))
        return;
    zapomen(radky_[size_t(i)].Zaznam);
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
    return i.column() < int(r.Sloupce.size()) ? QString::fromStdString(r.Sloupce[size_t(i.column())]) : QString();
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
