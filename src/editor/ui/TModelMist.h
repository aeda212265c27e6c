#pragma once
// The rows of a drop-down list of places (the path editor's end places):
// one row per place, its display name and its kind's picture made only when
// the row is shown, the place as the row's data (Qt::UserRole, a quintptr).
// A fill is one pass over the region's list, so a region of 50 000 places
// costs no item object per place, and the pictures cost no fill time.
#include <QAbstractListModel>
#include <QIcon>

#include <functional>
#include <vector>

class TUzel;

class TModelMist : public QAbstractListModel {
    Q_OBJECT
public:
    // The picture of a place kind (null icon: none), asked once per kind and
    // fill.
    using TIkona = std::function<QIcon(int druh)>;
    explicit TModelMist(TIkona ikona, QObject* rodic = nullptr);

    void Napln(std::vector<const TUzel*> mista);
    const TUzel* Misto(int radek) const;

    int rowCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& i, int role) const override;

private:
    TIkona ikona_;
    std::vector<const TUzel*> mista_;
    mutable std::vector<QIcon> ikony_;
    mutable std::vector<bool> maIkonu_;
};
