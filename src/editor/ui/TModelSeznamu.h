#pragma once
// The rows of one of the editor panel's lists over a region's records: the
// texts as the region's list searches give them (turned into Qt's text only
// when a row is shown), the record of each row, and a sort by a column's
// typed key (the locale's case-sensitive order for texts, numbers by
// value; no second key, equal keys keep their order).
#include <QAbstractTableModel>
#include <QCollator>
#include <QCollatorSortKey>
#include <QIcon>

#include <functional>
#include <unordered_map>
#include <string>
#include <vector>

class TModelSeznamu : public QAbstractTableModel {
    Q_OBJECT
public:
    struct TRadek {
        const void* Zaznam = nullptr;
        std::vector<std::string> Sloupce;
    };
    // A column's number key of a record; a column without one sorts by its
    // text.
    using TCiselnyKlic = std::function<bool(const void* zaznam, int sloupec, double& klic)>;

    TModelSeznamu(const QStringList& hlavicky, TCiselnyKlic klic, QObject* rodic = nullptr);
    // The picture of a record's column (null: none).
    using TIkona = std::function<const QIcon*(const void* zaznam, int sloupec)>;
    void NastavIkony(TIkona ikona) { ikona_ = std::move(ikona); }

    void Napln(std::vector<TRadek> radky);
    // Forgets the sort keys of the texts kept from earlier sorts (the
    // records may be gone).
    void ZapomenKlice();
    // Keeps the rows whose record passes, in their order.
    void Ponech(const std::function<bool(const void* zaznam)>& ponechat);
    // Sorts by the column; the order stays until the next sort.
    void Serad(int sloupec, bool vzestupne);
    int SloupecRazeni() const { return sloupec_; }
    bool Vzestupne() const { return vzestupne_; }

    const void* Zaznam(int radek) const;
    int Radek(const void* zaznam) const;
    void Pridej(TRadek radek);
    void Nahrad(int i, TRadek radek);
    void Odeber(int i);
    const TRadek& Polozka(int i) const { return radky_[size_t(i)]; }

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation o, int role) const override;
    bool setHeaderData(int sekce, Qt::Orientation o, const QVariant& hodnota, int role) override;

private:
    QStringList hlavicky_;
    TCiselnyKlic klic_;
    TIkona ikona_;
    std::vector<TRadek> radky_;
    QCollator collator_;
    // The locale's sort keys of the texts, by record and column: a filter
    // refills the list with records sorted before.
    struct TKlic {
        const void* zaznam;
        int sloupec;
        bool operator==(const TKlic&) const = default;
    };
    struct THashKlice {
        size_t operator()(const TKlic& k) const { return std::hash<const void*>()(k.zaznam) ^ size_t(k.sloupec); }
    };
    std::unordered_map<TKlic, QCollatorSortKey, THashKlice> klice_;
    void zapomen(const void* zaznam);
    int sloupec_ = 0;
    bool vzestupne_ = true;
};
