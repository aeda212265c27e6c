#pragma once
// A planned route as the writers walk it: place i, the path i that leaves
// it towards place i+1, and the shape points of a path in the direction of
// travel.
#include <cstddef>
#include <functional>
#include <vector>

class THrana;
class TTrasa;
class TUzel;
struct TBod;

class TTrasaProExport {
public:
    explicit TTrasaProExport(const TTrasa& t);

    size_t pocetMist() const { return mista_.size(); }
    size_t pocetCest() const { return cesty_.size(); }
    // Null for a place that no longer exists.
    const TUzel* misto(size_t i) const { return i < mista_.size() ? mista_[i] : nullptr; }
    // The path leaving place i, and the one arriving at it; null for none.
    const THrana* cestaZ(size_t i) const { return i < cesty_.size() ? cesty_[i] : nullptr; }
    const THrana* cestaDo(size_t i) const { return i > 0 ? cestaZ(i - 1) : nullptr; }
    // Leg k has its path and both its places.
    bool usekExistuje(size_t k) const { return cestaZ(k) && misto(k) && misto(k + 1); }

    // The shape points of path k in the direction of travel (towards place k+1).
    void projdiTvar(size_t k, const std::function<void(const TBod&)>& f) const;

private:
    std::vector<const TUzel*> mista_;
    std::vector<const THrana*> cesty_;
};
