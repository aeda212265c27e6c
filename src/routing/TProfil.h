#pragma once
// The elevation profile of a route, computed once per pixel column for one
// output size, drawn onto any canvas (screen, picture, printer) and asked by
// the windows which place, path, distance or elevation lies under the
// pointer.
//
// Sizes are capped: at most MaxSirka columns and MaxVyska rows, whatever the
// route, the scales or the panel size ask for; a capped profile keeps its
// scale covering the whole route (the scale grows instead). A picture sized
// from Sirka() and Vyska() plus the margins therefore stays bounded.
#include <QPoint>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/TBody.h"

class TUzel;
class THrana;
class TTrasa;
class TPlatno;
class TFNast;
class TVektorUzlu;
class TVektorHran;
struct TPismo;
class QFont;

namespace bl {
class ProgressSink;
}

// One pixel column of the profile.
struct TPixelProfilu {
    // Curve position in pixels from the top of the plot: Vyska - 1 at the
    // lowest elevation shown; fractional.
    double Radek = 0;
    TUzel* Uzel = nullptr;    // the place in this column, not owned
    THrana* Hrana = nullptr;  // the route's path leaving that place, not owned
};

// The place-kind pictograms drawn on the curve.
class TIkonyMist {
public:
    virtual ~TIkonyMist() = default;
    virtual int Sirka() const = 0;
    virtual int Vyska() const = 0;
    virtual bool MaIkonu(int druh) const = 0;
    // Top-left corner at (x, y).
    virtual void Vykresli(TPlatno& platno, int x, int y, int druh) const = 0;
};

class TProfil {
public:
    static constexpr int MaxSirka = 20000;
    static constexpr int MaxVyska = 5000;

    TProfil();
    TProfil(const TProfil&) = delete;
    TProfil& operator=(const TProfil&) = delete;
    ~TProfil();

    // --- options ----------------------------------------------------------
    void NastavVolby(bool cykloZnaceni, bool pesiZnaceni, bool nazvyMist, bool certifikovanaMista,
                     bool typyMist, bool typyCest, bool krivka, bool podkladNazvu, const TPismo* pismo,
                     bool editace, bool zvyraznitMedia, bool adresaWebu, bool vyhlazovani);
    void NastavBarvy(bool nebe, uint32_t barvaNebe1, uint32_t barvaNebe2, bool zeme, uint32_t barvaZeme1,
                     uint32_t barvaZeme2, uint32_t barvaPodkladu, uint32_t barvaMrizek, uint32_t barvaOs,
                     uint32_t barvaKrivky, uint32_t barvaPodkladuNazvu);
    // The scale control receives the map scale text after each screen drawing.
    void NastavPlatno(TPlatno* platno, TPlatno* platnoMeritka, bool autoX, bool autoY, bool pevneMin,
                      bool pevneMax, bool mrizkaVysek, bool mrizkaVzdalenosti,
                      std::function<void(const std::string&)> ovladacMeritka, double meritkoCar,
                      double meritkoPisma, bl::ProgressSink* prubeh);
    // The options and colours of section "Profil" of the settings, as the
    // windows that show a route's profile use them (web address off, smooth
    // lines on). The font is the settings' own, which lives for the run.
    void NastavZNastaveni(const TFNast& nast, bool editace);

    // --- computing ------------------------------------------------------
    // x: width in pixels (auto width) or km per pixel; y: height in pixels
    // (auto height) or m per pixel; nejnizsi/nejvyssi are used where the
    // fixed flags are set. Any route gives a usable profile: one without
    // points or length is drawn flat, and sizes or scales that are not
    // positive numbers give at least one pixel and the default scales.
    void Spocitej(const TTrasa* trasa, double x, double y, double nejnizsi, double nejvyssi);

    int Sirka() const { return sirka_; }
    int Vyska() const { return vyska_; }
    double KmNaPixel() const { return kmNaPixel_; }
    double MNaPixel() const { return mNaPixel_; }
    double NejnizsiZobrazena() const { return nejnizsi_; }
    double NejvyssiZobrazena() const { return nejvyssi_; }
    double DelkaTrasy() const { return delkaTrasy_; }
    bool PevneMinimum() const { return pevneMin_; }
    bool PevneMaximum() const { return pevneMax_; }
    const std::vector<TPixelProfilu>& Sloupce() const { return sloupce_; }
    int LevyOkraj() const { return levyOkraj_; }
    int HorniOkraj() const { return horniOkraj_; }

    // --- pointer questions (margins of the last screen drawing) ---------
    // X distance in km, Y elevation in m, flag 0.
    TBod PixelNaBod(int px, int py) const;
    QPoint BodNaPixel(double vzdalenost, double vyska) const;
    TBod UlozBodZPixelu(int px, int py);
    bool JeNaZnacce(int px, int py) const;
    // The point of the list whose pixel lies strictly within r of (px, py)
    // and is nearest to it (the earlier one on a tie); null when none.
    TBod* NejblizsiBod(int px, int py, const TBody& body, int r) const;

    void NajdiNaPixelu(int sloupec, int dosah, bool libovolneMisto, TUzel*& misto, THrana*& hrana) const;
    std::unique_ptr<TVektorUzlu> UzlyUPixelu(int sloupec, int dosah, int n) const;
    std::unique_ptr<TVektorHran> HranyUPixelu(int sloupec, int dosah, int n) const;

    // --- drawing ----------------------------------------------------------
    // Screen, picture or web page: a x b pixels of the profile canvas, c the
    // width of the scale canvas; d the share of the progress bar.
    void Vykresli(const TIkonyMist* ikony, int a, int b, int c, int d);
    // A printed page: W x H the printable profile size in printer pixels
    // that was also given to Spocitej. Place names end below `horniMez` and
    // notes above `dolniMez` (rows of the page), shortened where needed.
    void VykresliProTisk(const TIkonyMist* ikony, int W, int H, bool poznamkyMist, bool poznamkyCest, int e,
                         int horniMez = std::numeric_limits<int>::min(),
                         int dolniMez = std::numeric_limits<int>::max());

    // "1:71.000" for 0.02 km per pixel.
    static std::string TextMeritka(double kmNaPixel);

    // Public state of the path editor and the marker.
    TBod AktualniBod;
    bool ZobrazitZnacku = false;
    int ZnackaX = 0;
    int ZnackaY = 0;
    THrana* OznacenaHrana = nullptr;

private:
    // Layers (TProfilKresleni.cpp).
    void VykresliNebe(int x, int y, int e);
    void VykresliOsY(TPlatno& platno, int x, int top, int e, int gx);
    void VykresliOsX(int x, int base, int gtop);
    void VykresliZemi(int x, int top, int e);
    void VykresliKrivku(int x, int top, double faktor);
    void VykresliDruhyCest(int x, int top, double zoom);
    void VykresliSvislyUsek(int x, double y1, double y2, int carka, int& faze, int sirka);
    void VykresliBodyHrany();
    void VykresliZnacku();
    void SpocitejZnacku();
    void VykresliPodpis(int vpravo, int y);
    // Label layers (TProfilPopisky.cpp).
    void VykresliTypyMist(const TIkonyMist* ikony, int x, int top);
    void VykresliNazvyMist(const TIkonyMist* ikony, int x, int top, int horniMez = std::numeric_limits<int>::min());
    void VykresliPasZnaceni(int druh, int x, int offset, int sirka);
    void VykresliPoznamky(int x, int b, int h, bool poznamkyMist, bool poznamkyCest, int dolniMez);

    QFont PismoOs() const;
    QFont PismoNazvu() const;
    uint32_t BarvaPismaNazvu() const;
    bool JePlatnySloupec(int i) const { return i >= 0 && i < int(sloupce_.size()); }

    int levyOkraj_ = 30;
    int horniOkraj_ = 10;
    int sirka_ = 0;
    int vyska_ = 0;
    double nejnizsi_ = 0;
    double nejvyssi_ = 50;
    double delkaTrasy_ = 0;
    std::function<void(const std::string&)> ovladacMeritka_;
    double meritkoCar_ = 1.0;
    double meritkoPisma_ = 1.0;
    bool vyhlazovani_ = true;
    TPlatno* platno_ = nullptr;
    TPlatno* platnoMeritka_ = nullptr;
    std::vector<TPixelProfilu> sloupce_;
    double kmNaPixel_ = 1;
    double mNaPixel_ = 1;
    bool pevneMin_ = false;
    bool pevneMax_ = false;
    bool autoX_ = true;
    bool autoY_ = true;
    bl::ProgressSink* prubeh_ = nullptr;
    bool mrizkaVysek_ = true;
    bool mrizkaVzdalenosti_ = true;
    bool pesiZnaceni_ = false;
    bool cykloZnaceni_ = false;
    bool nazvyMist_ = true;
    bool typyMist_ = false;
    bool typyCest_ = true;
    bool krivka_ = false;
    bool nebe_ = false;
    bool zeme_ = false;
    bool certifikovanaMista_ = true;
    bool podkladNazvu_ = false;
    bool adresaWebu_ = false;
    bool zvyraznitMedia_ = false;
    uint32_t barvaZeme1_ = 0x259661;
    uint32_t barvaZeme2_ = 0xA8FF9B;
    uint32_t barvaNebe1_ = 0xCE7700;
    uint32_t barvaNebe2_ = 0xFFFFFF;
    uint32_t barvaPodkladu_ = 0xFFFFFF;
    uint32_t barvaMrizek_ = 0xDDDDDD;
    uint32_t barvaOs_ = 0;
    uint32_t barvaKrivky_ = 0;
    uint32_t barvaPodkladuNazvu_ = 0xFFFFFF;
    const TPismo* pismo_ = nullptr;
    bool editace_ = false;
};
