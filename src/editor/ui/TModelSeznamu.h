#pragma once
// The rows of one of the editor panel's lists over a region's records: the
// record of each row, its texts made from the record only when a row is
// shown or sorted by a text column (or given with the row, for short
// lists), and a sort by a column's typed key (the locale's case-sensitive
// order for texts, numbers by value; no second key, equal keys keep their
// order).
#include <QAbstractTableModel>
#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QIcon>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The locale's sort keys of texts, each made once: a key depends on its
// text alone, so the lists of a panel share them and keep them between
// fills (building keys is the dearest part of a sort by name).
class TKliceRazeni {
public:
    TKliceRazeni();
    // In the locale of the places' name order (LokaleNazvu), which a
    // language load may change: the keys made before are dropped then.
    const QCollator& Collator();
    // The keys of the texts (equal texts get the same key object), made for
    // the texts not seen before (on a few threads when they are many).
    std::vector<const QCollatorSortKey*> Klice(const std::vector<QString>& texty);

private:
    void sladLokali();
    QCollator collator_;
    struct THash {
        size_t operator()(const QString& t) const { return size_t(qHash(t)); }
    };
    // Node-based: a key stays where it is while others are added.
    std::unordered_map<QString, std::optional<QCollatorSortKey>, THash> klice_;
};

class TModelSeznamu : public QAbstractTableModel {
    Q_OBJECT
public:
    struct TRadek {
        const void* Zaznam = nullptr;
        // Empty: the texts come from the model's text function.
        std::vector<std::string> Sloupce;
    };
    // A column's number key of a record; a column without one sorts by its
    // text.
    using TCiselnyKlic = std::function<bool(const void* zaznam, int sloupec, double& klic)>;
    // A column's text of a record; it only reads the record, and a sort of
    // many rows calls it from a few threads at once.
    using TText = std::function<std::string(const void* zaznam, int sloupec)>;

    TModelSeznamu(const QStringList& hlavicky, TCiselnyKlic klic, QObject* rodic = nullptr);
    // The picture of a record's column (null: none).
    using TIkona = std::function<const QIcon*(const void* zaznam, int sloupec)>;
    void NastavIkony(TIkona ikona) { ikona_ = std::move(ikona); }
    void NastavTexty(TText text) { text_ = std::move(text); }
    // The sort keys shared with other lists.
    void NastavKlice(std::shared_ptr<TKliceRazeni> klice) { klice_ = std::move(klice); }

    void Napln(std::vector<TRadek> radky);
    // Rows of the records, their texts from the text function.
    template <class T>
    void NaplnZaznamy(const std::vector<T*>& zaznamy)
    {
        std::vector<TRadek> r(zaznamy.size());
        for (size_t i = 0; i < zaznamy.size(); ++i)
            r[i].Zaznam = zaznamy[i];
        Napln(std::move(r));
    }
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
    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int sekce, Qt::Orientation o, int role) const override;
    bool setHeaderData(int sekce, Qt::Orientation o, const QVariant& hodnota, int role) override;

private:
    std::string text(const TRadek& r, int sloupec) const;
    QStringList hlavicky_;
    TCiselnyKlic klic_;
    TIkona ikona_;
    TText text_;
    std::shared_ptr<TKliceRazeni> klice_;
    std::vector<TRadek> radky_;
    int sloupec_ = 0;
    bool vzestupne_ = true;
};
