#pragma once
// Distances on the map, the 1-2-5 step of scales, angles, rounding, and the
// line and gradient drawing shared by the map, the profile and the charts.
// Colours are Windows values 0x00BBGGRR.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/TPlatno.h"

inline constexpr double Pi = 3.141592653589793;

// Flat distance in km between two positions (longitude, latitude in degrees),
// taken on a flat map at their middle latitude.
double Vzdalenost(double x1, double y1, double x2, double y2);
// Degrees of longitude that span km at the latitude.
double KmNaStupneDelky(double km, double zemepisnaSirka);
// x rounded up to the series 0.01, 0.02, 0.05, 0.1 .. 10000, 20000.
double KrokMeritka(double x);
// Angle of the vector in [0, 2*pi).
double UhelVektoru(double dx, double dy);
double UhelVektoruInt(int dx, int dy);
// Halves away from zero; saturates to the int range, NaN gives 0.
int ZaokrouhliOdNuly(double x);
// 1 minus the fractional part, the whole part taken toward zero.
double DoplnekDoJedne(double x);
void ProhodCisla(double& a, double& b);

// Cuts the segment to the rectangle; false when no part of it lies inside.
bool OrizniUsecku(double& x1, double& y1, double& x2, double& y2,
                  double xmin, double ymin, double xmax, double ymax);

// Blends the colour over the pixel nearest to (x, y), or to (y, x) when
// prohozene, with the coverage 0..1.
void SmichejPixel(TPlatno& platno, double x, double y, double pokryti, bool prohozene,
                  uint32_t barva);
// A one-pixel anti-aliased line (Xiaolin Wu).
void VykresliCaruWu(TPlatno& platno, double x1, double y1, double x2, double y2, uint32_t barva);
// A line of the width, anti-aliased or drawn with the canvas's pen.
void VykresliCaru(TPlatno& platno, double x1, double y1, double x2, double y2, uint32_t barva,
                  int sirka, bool vyhlazene);

// Line styles of VykresliUsecku.
enum : int {
    StylPlna = 1,
    StylCarkovana = 2,
    StylTeckovana = 3,
    StylCarkaTecka = 4,
    StylKrizky = 5,
};

// One segment of a styled polyline. faze carries how far into the dash
// period the previous segment ended (0 at the start of a polyline), so the
// pattern runs on across the segments. Any style outside 1..5 draws nothing.
void VykresliUsecku(TPlatno& platno, double x1, double y1, double x2, double y2, int styl,
                    int sirka, int perioda, int& faze, uint32_t barva, bool vyhlazene);
// The phase VykresliUsecku leaves after the segment, without drawing it: a
// polyline whose segments are drawn only in part keeps its pattern.
int FazePoUsecce(double x1, double y1, double x2, double y2, int styl, int sirka, int perioda, int faze,
                 bool vyhlazene);

// The colours of a gradient, first to last.
using TBarvyLinGrad = std::vector<uint32_t>;

// n colours stepping from `od` toward `k` (the last one a step short of it).
std::unique_ptr<TBarvyLinGrad> LinearniGradient(int n, uint32_t od, uint32_t k);
// Pixels (x, y1) .. (x, y2) in that direction get the gradient's colours in
// order; past its end the last colour repeats.
void VykresliSloupecGradientu(TPlatno& platno, int x, int y1, int y2, const TBarvyLinGrad& barvy);
void VykresliRadekGradientu(TPlatno& platno, int x1, int x2, int y, const TBarvyLinGrad& barvy);

// Red + green + blue below 384.
bool JeTmavaBarva(uint32_t barva);
