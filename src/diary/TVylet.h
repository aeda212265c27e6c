#pragma once
// One trip of the ride diary: what a cyclist records after a ride, and where
// the track of the ride comes from.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/TZakladniInfo.h"

// Weather 0..7 and wind 0..5 index the vocabulary's names; 0 is "not recorded".
inline constexpr int PocetPocasi = 8;
inline constexpr int PocetVetru = 6;

// The diary file writes the fields in this tag order: the description last.
inline constexpr std::array<int, 26> PoradiPolozekVyletu = {0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13,
                                                           14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 7};

// Whether a text may name a track entry of the diary archive: digits, a dot
// and one of the extensions t, gpx, kml, kmz, plt ("12.gpx"). Nothing else
// is ever looked up, deleted or extracted.
bool JeNazevVArchivu(std::string_view nazev);
// Whether the file's extension (any case) is one a trip's track may have.
bool JePriponaStopy(std::string_view soubor);
// The extension of a file name, dot included, in lower case ("" without one).
std::string PriponaMalymi(std::string_view soubor);

class TVylet : public TRozsireneInfo {
public:
    // Every field at its default; the date is the present moment.
    TVylet();
    // The same with the given date (a reader gives every trip one time).
    explicit TVylet(double datum);
    ~TVylet() override = default;

    // Nazev, Poznamka (the description) and ID are inherited.
    double Datum;                   // only the day is stored
    double Delka = 0;               // km
    double PrumernaRychlost = 0;    // km/h
    int Pocasi = 0;                 // 0..7
    int IdOblasti = -1;             // map of the saved route the track came from
    int IdTrasy = -1;               // that saved route
    std::string Soubor;             // outside track file the track came from
    double Od = 0;                  // start, time of day
    double Do = 0;                  // end, time of day
    int Vitr = 0;                   // 0..5
    double MaxRychlost = 0;         // km/h
    double Cas = 0;                 // net riding time, a duration
    double NastVyska = 0;           // climb, m
    double SjetaVyska = 0;          // descent, m
    double Kadence = 0;             // per minute
    double Energie = 0;             // kJ
    std::string Kolo;               // bike
    double PrumTep = 0;             // beats per minute
    double MaxTep = 0;
    std::string SouborVArchivu;     // the track's entry in the archive, "" for none
    double CasVysokehoTepu = 0;     // durations in the heart-rate zones
    double CasStrednihoTepu = 0;
    double CasNizkehoTepu = 0;

    // Sets the field of a file tag from its text (tags above 25 are ignored).
    // A number, date or time that does not convert raises
    // bl::ConversionError; an archive entry that is not a track entry name
    // is not taken; a weather or wind outside its table reads as 0.
    void NastavPolozku(int tag, std::string_view text);
    // The text of a field as the file holds it.
    std::string Polozka(int tag) const;

    // Fills a missing net time, distance or average speed from the other
    // two; a trip with all three or with two missing keeps them.
    void Dopocitej();

    // One row of the trip list: the date, then the 20 cells of the columns
    // "Název" .. "Vysoký tep"; a number or time not above 0 is an empty cell.
    std::vector<std::string> SloupceSeznamu() const;
    // Pictures of the weather and wind cells in the list's image list (the
    // 7 weather pictures, then the 5 wind pictures); -1 for none.
    int IkonaPocasi() const { return Pocasi > 0 && Pocasi < PocetPocasi ? Pocasi - 1 : -1; }
    int IkonaVetru() const { return Vitr > 0 && Vitr < PocetVetru ? Vitr + 6 : -1; }
};
