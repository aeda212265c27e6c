/*
 * Gives an export a route's places and paths by index, and the shape points of each path in the
 * direction of travel.
 */
#include "gps/TrasaProExport.h"

#include "model/TBody.h"
#include "model/THrana.h"
#include "routes/TTrasa.h"

TTrasaProExport::TTrasaProExport(const TTrasa& t) : mista_(t.Uzly->begin(), t.Uzly->end()), cesty_(t.Hrany->begin(), t.Hrany->end())
{
    // Path k leads from place k to k + 1, so 3 places keep at most 2 paths and mista_[k + 1]
    // exists.
    if (cesty_.size() + 1 > mista_.size())
        cesty_.resize(mista_.empty() ? 0 : mista_.size() - 1);
}

void TTrasaProExport::projdiTvar(size_t k, const std::function<void(const TBod&)>& f) const
{
    const THrana* h = cesty_[k];
    const TBody& tvar = *h->BodyTvaru;
    for (int i = 1; i <= tvar.Pocet(); ++i)
        f(*h->BodVeSmeru(i, tvar, mista_[k + 1]));
}
