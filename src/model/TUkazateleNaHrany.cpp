/*
 * Keeps a list of edges with one built-in cursor, and a plain vector of edges without one. The
 * cursor is at an element or at the end, which means off the list; stepping from there stays
 * there, and Prvni or Posledni brings it back. Removals move the cursor off before its element
 * goes. MaxId and Kopiruj walk with the cursor and leave it off, while NajdiPodleId does not touch
 * it.
 */
#include "model/TUkazateleNaHrany.h"

#include <algorithm>

#include "model/THrana.h"

THrana* TUkazateleNaHrany::Prvni()
{
    kurzor_ = hrany_.begin();
    return Aktualni();
}

THrana* TUkazateleNaHrany::Posledni()
{
    // An empty list has no last element to step back to; its cursor is already at the end, so the
    // result is null.
    if (!hrany_.empty())
        kurzor_ = std::prev(hrany_.end());
    return Aktualni();
}

THrana* TUkazateleNaHrany::Dalsi()
{
    if (kurzor_ != hrany_.end())
        ++kurzor_;
    return Aktualni();
}

THrana* TUkazateleNaHrany::Predchozi()
{
    if (kurzor_ == hrany_.begin())
        kurzor_ = hrany_.end();
    else if (kurzor_ != hrany_.end())
        --kurzor_;
    return Aktualni();
}

THrana* TUkazateleNaHrany::Aktualni() const
{
    return kurzor_ == hrany_.end() ? nullptr : *kurzor_;
}

void TUkazateleNaHrany::Pridej(THrana* hrana)
{
    ++zmeny_;
    hrany_.push_back(hrana);
}

void TUkazateleNaHrany::OdeberPosledni()
{
    ++zmeny_;
    if (hrany_.empty())
        return;
    if (kurzor_ == std::prev(hrany_.end()))
        kurzor_ = hrany_.end();
    hrany_.pop_back();
}

void TUkazateleNaHrany::Odeber(const THrana* hrana)
{
    ++zmeny_;
    for (auto it = hrany_.begin(); it != hrany_.end();) {
        if (*it == hrana) {
            if (it == kurzor_)
                kurzor_ = hrany_.end();
            it = hrany_.erase(it);
        } else {
            ++it;
        }
    }
}

void TUkazateleNaHrany::SmazVse()
{
    ++zmeny_;
    while (!hrany_.empty()) {
        delete hrany_.back();
        hrany_.pop_back();
    }
    kurzor_ = hrany_.end();
}

void TUkazateleNaHrany::OdeberASmaz(THrana* hrana)
{
    // Odeber counts the change as well, so the counter rises by two. Given null, it drops the null
    // entries and the delete does nothing.
    ++zmeny_;
    Odeber(hrana);
    delete hrana;
}

int TUkazateleNaHrany::MaxId(const THrana* preskocit)
{
    // The walk uses the cursor directly: a null entry must not end it.
    int max = -1;
    for (kurzor_ = hrany_.begin(); kurzor_ != hrany_.end(); ++kurzor_) {
        const THrana* h = *kurzor_;
        // Skipping one edge gives the maximum of the others: for IDs 3, 9 and 5 with the edge 9
        // skipped, the result is 5.
        if (h && h != preskocit)
            max = std::max(max, h->ID);
    }
    return max;
}

THrana* TUkazateleNaHrany::NajdiPodleId(int id) const
{
    for (THrana* h : hrany_)
        if (h && h->ID == id)
            return h;
    return nullptr;
}

std::unique_ptr<TUkazateleNaHrany> TUkazateleNaHrany::Kopiruj()
{
    // The copy shares the edges, so deleting them through one list leaves the other with dangling
    // pointers. Its cursor starts off the list.
    auto kopie = std::make_unique<TUkazateleNaHrany>();
    for (kurzor_ = hrany_.begin(); kurzor_ != hrany_.end(); ++kurzor_)
        kopie->Pridej(*kurzor_);
    return kopie;
}

bool TVektorHran::Obsahuje(const THrana* hrana) const
{
    return std::find(hrany_.begin(), hrany_.end(), hrana) != hrany_.end();
}

void TVektorHran::Odeber(const THrana* hrana)
{
    std::erase(hrany_, hrana);
}
