/*
 * Serves a flat, one-column list of places to a Qt view from a vector of raw pointers, which must
 * stay valid until the next Napln. Pictures are fetched on demand in data() and kept by kind
 * number.
 */
#include "editor/ui/TModelMist.h"

#include "model/TUzel.h"

TModelMist::TModelMist(TIkona ikona, QObject* rodic) : QAbstractListModel(rodic), ikona_(std::move(ikona)) {}

void TModelMist::Napln(std::vector<const TUzel*> mista)
{
    beginResetModel();
    mista_ = std::move(mista);
    // The pictures may have changed size with the screen.
    ikony_.clear();
    maIkonu_.clear();
    endResetModel();
}

const TUzel* TModelMist::Misto(int radek) const
{
    return radek >= 0 && radek < int(mista_.size()) ? mista_[size_t(radek)] : nullptr;
}

int TModelMist::rowCount(const QModelIndex& rodic) const { return rodic.isValid() ? 0 : int(mista_.size()); }

QVariant TModelMist::data(const QModelIndex& i, int role) const
{
    const TUzel* u = Misto(i.row());
    if (!u || i.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(u->NazevNeboId());
    case Qt::UserRole:
        return QVariant::fromValue(quintptr(u));
    case Qt::DecorationRole: {
        if (!ikona_ || u->TypMista < 0)
            return {};
        const auto druh = size_t(u->TypMista);
        // Both caches are indexed by kind: starting empty, a place of kind 3 grows them to four
        // entries, with kinds 0 to 2 still unasked.
        if (druh >= ikony_.size()) {
            ikony_.resize(druh + 1);
            maIkonu_.resize(druh + 1, false);
        }
        // The flag, not the icon, marks a kind as asked, so a null picture is not asked for again.
        if (!maIkonu_[druh]) {
            ikony_[druh] = ikona_(u->TypMista);
            maIkonu_[druh] = true;
        }
        if (ikony_[druh].isNull())
            return {};
        return ikony_[druh];
    }
    default:
        return {};
    }
}
