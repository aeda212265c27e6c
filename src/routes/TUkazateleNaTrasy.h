#pragma once
// Lists of routes (the route cache and the saved routes of a region) and
// the reader of route records, which rebuilds routes over a region's
// current places and paths.
#include <list>
#include <memory>
#include <string_view>
#include <vector>

class TTrasa;
class TUkazateleNaUzly;
class TUkazateleNaHrany;
namespace bl {
class ProgressStep;
}

// An ordered list of routes with one built-in cursor. The list holds its
// routes but deletes them only in OdeberASmaz, SmazPodleId and SmazVse.
class TUkazateleNaTrasy {
public:
    TUkazateleNaTrasy() : kurzor_(trasy_.end()) {}
    TUkazateleNaTrasy(const TUkazateleNaTrasy&) = delete;
    TUkazateleNaTrasy& operator=(const TUkazateleNaTrasy&) = delete;
    ~TUkazateleNaTrasy() = default;

    // Cursor walk; past either end the cursor is off the list and null is
    // returned until Prvni or Posledni. On an empty list the cursor stays.
    TTrasa* Prvni();
    TTrasa* Posledni();
    TTrasa* Dalsi();
    TTrasa* Predchozi();
    TTrasa* Aktualni() const;

    void Pridej(TTrasa* trasa);
    int Pocet() const { return int(trasy_.size()); }
    // The first route with that ID; the cursor is left on it (off the list
    // when none has it).
    TTrasa* Najdi(int id);
    // Removes every entry holding the route and deletes it.
    void OdeberASmaz(TTrasa* trasa);
    // Deletes the first entry whose ID equals `trasa`'s ID (which may be
    // another object, left alive).
    void SmazPodleId(const TTrasa* trasa);
    // Removes the last entry and hands its route over; null when empty.
    std::unique_ptr<TTrasa> SmazPosledni();
    void SmazVse();

    auto begin() const { return trasy_.begin(); }
    auto end() const { return trasy_.end(); }

private:
    using Seznam = std::list<TTrasa*>;
    Seznam trasy_;
    Seznam::iterator kurzor_;  // end(): off the list
};

// Rebuilds the routes of the records over `uzly` and `hrany` (only the first
// with `jenPrvni`). Stored totals are ignored: length, climb, descent and
// profile come from the chain. An id that matches nothing, and a path that
// does not join the places beside it in the chain, become a gap or a missing
// place; ids are looked up in tables built once per call. A record cut off
// by the end of the bytes is dropped. A number that cannot be read raises
// bl::ConversionError. The step, when given, counts bytes.
std::vector<std::unique_ptr<TTrasa>> NactiZaznamyTras(std::string_view bajty, const TUkazateleNaUzly& uzly,
                                                      const TUkazateleNaHrany& hrany, bool jenPrvni,
                                                      bl::ProgressStep* postup = nullptr);
