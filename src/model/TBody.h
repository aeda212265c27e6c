#pragma once
// An owning, ordered list of points with one built-in cursor: shape points
// and outlines (longitude, latitude) or profile points (km, m).
// The points are stored inline (a region holds millions of them): a pointer
// to a point stays valid until the list grows or shrinks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TBod {
    double X = 0;
    double Y = 0;
    int Priznak = 0;  // a mark whose meaning the list's user gives
};

class TBody {
public:
    TBody() = default;
    TBody(const TBody&) = delete;
    TBody& operator=(const TBody&) = delete;
    TBody(TBody&&) = default;
    TBody& operator=(TBody&&) = default;
    ~TBody() = default;

    // Cursor walk: each returns the point now under the cursor, or null.
    TBod* Prvni();
    TBod* Posledni();
    TBod* Dalsi();
    TBod* Predchozi();
    TBod* Aktualni() const;

    int Pocet() const { return int(body_.size()); }
    void Rezervuj(int pocet) { body_.reserve(size_t(pocet)); }
    // Points the list has room for without growing.
    int Kapacita() const { return int(body_.capacity()); }
    // Direct access without moving the cursor (i must be within 0..Pocet-1).
    TBod* Bod(int i) const { return const_cast<TBod*>(&body_[size_t(i)]); }

    // Takes ownership (the point is copied in and deleted); the cursor does not move.
    void Pridej(TBod* bod);
    void Pridej(double x, double y, int priznak = 0);
    // Deletes the last point; an empty list is left as it is.
    void OdeberPosledni();
    void SmazVse();
    // Removes the point under the cursor by moving the later values one
    // place forward; the cursor goes off the list.
    void OdeberAktualni();

    // A deep copy; walks this list with its own cursor, which ends off the list.
    std::unique_ptr<TBody> Kopiruj();

    // The values x, y, x, y, ... in the general float form: the items of a
    // list field of the region file.
    std::vector<std::string> Hodnoty() const;

    // "x\y\x\y": backslash-separated values in the general float form.
    std::string UlozDoTextu() const;
    // Replaces the list; a bad number raises bl::ConversionError and keeps the
    // points read before it; an odd last value is dropped.
    void NactiZTextu(std::string_view text);

    // Appends the coordinate pairs found in a ".gps" text file; false when
    // the file cannot be opened.
    bool NactiZeSouboru(const std::string& soubor);

private:
    std::vector<TBod> body_;
    int kurzor_ = -1;  // -1: off the list
};
