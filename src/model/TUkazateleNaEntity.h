#pragma once
// The map objects of a region: a list with one built-in cursor, and the
// plain vector of objects that the map returns for the mouse position.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "model/OdeberZeSeznamu.h"

class TEntita;

// Does not own its objects: only SmazVse and OdeberASmaz delete them.
class TUkazateleNaEntity {
public:
    TUkazateleNaEntity() = default;
    TUkazateleNaEntity(const TUkazateleNaEntity&) = delete;
    TUkazateleNaEntity& operator=(const TUkazateleNaEntity&) = delete;
    ~TUkazateleNaEntity() = default;

    // Cursor walk: each returns the object now under the cursor, or null;
    // a walk past either end leaves the cursor off the list.
    TEntita* Prvni();
    TEntita* Dalsi();
    TEntita* Predchozi();
    TEntita* Aktualni() const;

    // Appends; the cursor does not move.
    void Pridej(TEntita* entita);
    // Removes the last element without deleting it.
    void OdeberPosledni();
    int Pocet() const { return int(seznam_.size()); }
    // A walk that leaves the cursor where it is.
    auto begin() const { return seznam_.cbegin(); }
    auto end() const { return seznam_.cend(); }
    // Grows with every change of the list (entries added, removed or
    // reordered), so a copy made from it can tell that it is stale.
    std::uint64_t Zmeny() const { return zmeny_; }

    // Deletes every object, last first, and empties the list.
    void SmazVse();
    // Removes every occurrence of the object and deletes it once.
    void OdeberASmaz(TEntita* entita);
    // Removes, in one pass, every entry for which `vybrat` holds; nothing is
    // deleted (a batch of edits drops its removed records at once).
    template <class F>
    void OdeberPokud(F&& vybrat)
    {
        ++zmeny_;
        OdeberZeSeznamu(seznam_, kurzor_, [&vybrat](TEntita* p) { return vybrat(static_cast<const TEntita*>(p)); });
    }

    // Walks with the list's cursor: it stays on the object found, or ends off.
    TEntita* NajdiPodleId(int id);
    // The largest ID, -1 for an empty list; the cursor ends off.
    int MaxId();

    // Writes one layer of objects as an OziExplorer track file: layers 0..14
    // the line subtypes, 15..36 the area subtypes, 37 the labels. ".plt" is
    // appended unless the name ends with it. False when the layer is unknown
    // or the file cannot be written (the old file is then left as it was).
    bool ExportujVrstvuPlt(const std::string& soubor, int vrstva);

    static constexpr int PocetVrstev = 38;

private:
    std::list<TEntita*> seznam_;
    std::list<TEntita*>::iterator kurzor_ = seznam_.end();  // end(): off the list
    std::uint64_t zmeny_ = 0;
};

// A non-owning vector of objects.
class TVektorEntit {
public:
    // The object at the 0-based index, or null when the index (taken as
    // unsigned) is not below the size.
    TEntita* Prvek(int index) const;
    int Pocet() const { return int(prvky_.size()); }
    void Pridej(TEntita* entita) { prvky_.push_back(entita); }
    void Vyprazdni() { prvky_.clear(); }
    bool Obsahuje(const TEntita* entita) const;

private:
    std::vector<TEntita*> prvky_;
};
