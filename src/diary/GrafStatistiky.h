#pragma once
// The diary's statistics charts: for every period (a year, a month of one
// year, a day of one month) a blue bar of the distance ridden and beside it
// a red bar of a second quantity (average speed, riding time, climb, ...),
// on an axis picture with the two scales. Computed from the diary and drawn
// onto two QImages, without a window.
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDenik;

// What the chart shows.
enum class TPohledGrafu { Celkovy, Rocni, Mesicni };

// The second quantity, as the items of the chart list (0: none).
namespace grafstatistiky {
inline constexpr int Nic = 0;
inline constexpr int Rychlost = 1;
inline constexpr int CasJizdy = 2;
inline constexpr int Nastoupano = 3;
inline constexpr int Sjeto = 4;
inline constexpr int Energie = 5;
inline constexpr int Kadence = 6;
inline constexpr int Tep = 7;
inline constexpr int NizkyTep = 8;
inline constexpr int StredniTep = 9;
inline constexpr int VysokyTep = 10;
inline constexpr int Pocet = 11;
// Weighted averages rather than sums.
constexpr bool JePrumer(int graf) { return graf == Rychlost || graf == Kadence || graf == Tep; }
}  // namespace grafstatistiky

struct TVolbyGrafu {
    TPohledGrafu Pohled = TPohledGrafu::Celkovy;
    // All-years view: only the trips up to this day and month of each year.
    bool KDatu = false;
    int DenLimitu = 1, MesicLimitu = 1;
    int Rok = 2000;        // the year view's year
    int RokMesice = 2000;  // the month view's year and month 1..12
    int Mesic = 1;
    int Graf = grafstatistiky::Rychlost;
    // Only the trips of this bike (case ignored); empty: all.
    std::string Kolo;
};

// One period: 32-bit floats, as the sums have always been kept.
struct THodnota {
    float Vzdalenost = 0;  // km
    float Vaha = 0;        // weight of an average: riding hours or minutes
    float Soucet = 0;      // the second quantity, or its weighted sum
    float Prumer = 0;      // Soucet / Vaha for an average
};

struct TDataGrafu {
    // The periods from Prvni to Posledni (years 1900..2100, months 1..12 or
    // days 1..31); trips outside the range are never shown.
    int Prvni = 0;
    std::vector<THodnota> Hodnoty;
    TPohledGrafu Pohled = TPohledGrafu::Celkovy;
    int Mesic = 1;  // the month of the month view
    bool Prumerovat = false;
    bool CervenyGraf = false;  // a second quantity was chosen
    // No trip passed the filters: a blank chart.
    bool Prazdny = true;
    // Periods with a bar (a distance or a second value above 0), and the
    // largest values among them.
    int PocetSloupcu = 0;
    double MaxVzdalenost = 0;
    double MaxHodnota = 0;

    int Posledni() const { return Prvni + int(Hodnoty.size()) - 1; }
    // The red bar's value: the average or the sum.
    double Druha(const THodnota& h) const { return Prumerovat ? h.Prumer : h.Soucet; }
    // A period gets its column by either bar, both when sizing the chart and
    // when drawing it.
    bool MaSloupec(const THodnota& h) const { return h.Vzdalenost > 0 || Druha(h) > 0; }
};

// One pass over the trips, then the averages and maxima.
TDataGrafu SpocitejGraf(const TDenik& denik, const TVolbyGrafu& volby);

// The texts the pictures show.
struct TPopiskyGrafu {
    QString Vzdalenost;  // the distance axis, "Vzdálenost [km]"
    QString Hodnota;     // the second axis: the chosen chart's name
    std::array<QString, 12> Mesice;
};

// Sizes in the chart: a period's column and the axis picture's width, at
// pixels per inch / 96 = s.
int SirkaSloupceGrafu(double s);
int SirkaOsyGrafu(double s);

// A text the pictures show, with its cell (turned captions: the turned cell).
struct TTextGrafu {
    QString Text;
    QRect Misto;
    uint32_t Barva = 0;
    bool NaOse = false;  // in the axis picture, else in the chart
};

// The axis picture and the chart, both of height `vyska` (the chart area's
// height), the chart as wide as its columns. A blank chart keeps the width
// that `graf` had. Pictures are 32-bit, white, with text sized for 96 pixels
// per inch times s. Returns the texts written, scale labels first.
std::vector<TTextGrafu> VykresliGraf(const TDataGrafu& data, const TPopiskyGrafu& popisky, double s, int vyska,
                                     QImage& osa, QImage& graf);

// The axis and the chart side by side: the picture the export saves.
QImage SpojenyObrazekGrafu(const QImage& osa, const QImage& graf);
