#pragma once
// What a map view records while it draws: in screen coordinates, which
// place, path, object, track, waypoint and region it put where, and the
// rectangles its labels claimed. The hit tests read these, never the model.
#include <QRect>
#include <vector>

class TUzel;
class THrana;
class TEntita;
class TTrack;
struct TWpt;
class THlavickaOblasti;

// --- screen caches ---------------------------------------------------------
// Records keep the vertical coordinates first. Every cache keeps the order in
// which its layer drew.
struct TUzelMapy {
    int y = 0;
    int x = 0;
    TUzel* Uzel = nullptr;
};
struct TWptMapy {
    int y = 0;
    int x = 0;
    TWpt* Wpt = nullptr;
};
// One straight piece of a path in unrounded screen coordinates: piece Usek
// (from 0) of its shape.
struct THranaMapy {
    double y1 = 0, y2 = 0, x1 = 0, x2 = 0;
    THrana* Hrana = nullptr;
    int Usek = 0;
};
struct TObrysEntityMapy {
    int y1 = 0, y2 = 0, x1 = 0, x2 = 0;
    bool Viditelny = false;  // both ends strictly inside the output rectangle
};
struct TEntitaMapy {
    // The box of the outline points inside the output (of all of them when
    // none is inside).
    int Horni = 0, Dolni = 0, Levy = 0, Pravy = 0;
    std::vector<TObrysEntityMapy> Obrys;
    TEntita* Entita = nullptr;  // null in the label registry
    QRect Obalka;               // the box of all outline points
};
struct TTrackMapy {
    int y1 = 0, y2 = 0, x1 = 0, x2 = 0;
    TTrack* Track = nullptr;
};
struct TOblastMapy {
    int Horni = 0, Dolni = 0, Levy = 0, Pravy = 0;
    THlavickaOblasti* Hlavicka = nullptr;
};
using TUzlyMapy = std::vector<TUzelMapy>;
using TWptsMapy = std::vector<TWptMapy>;
using THranyMapy = std::vector<THranaMapy>;
using TEntityMapy = std::vector<TEntitaMapy>;
using TTracksMapy = std::vector<TTrackMapy>;
using TOblastiMapy = std::vector<TOblastMapy>;

// Calls f(path, first, end) for every run of consecutive records of one path
// (the records [first, end) of `hrany`).
template <class F>
void ProBehyCest(const THranyMapy& hrany, F&& f)
{
    for (size_t i = 0; i < hrany.size();) {
        size_t konec = i;
        while (konec < hrany.size() && hrany[konec].Hrana == hrany[i].Hrana)
            ++konec;
        f(hrany[i].Hrana, i, konec);
        i = konec;
    }
}

// The segment can reach the box: false only when both ends lie beyond the
// same side of it (edges count as inside).
bool UsekZasahujeDoOkna(double x1, double y1, double x2, double y2, double xmin, double ymin, double xmax,
                        double ymax);
