#pragma once
// The length and label of the map's scale bar: the distance that the width
// of "200 km" spans at the view's top latitude, rounded up to the 1-2-5
// series, and the bar of exactly that distance.
#include <string>

struct TMeritkoMapy {
    double Km = 0;
    int Delka = 0;      // pixels
    std::string Popis;  // "10 km", "500 m"
};

TMeritkoMapy SpoctiMeritkoMapy(double horniSirka, double boduNaStupenX, int sirka200km);
