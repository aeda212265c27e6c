#pragma once
// "Tisk itineráře": the title of an itinerary printout, its ten columns
// and the two crossing options, kept between runs (section
// "FTiskItinerare" of the saved window state). One instance for the run
// (FTiskItinerare, "FTiskItinerare_1").
#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "routing/ui/TiskTrasy.h"

namespace Ui {
class TFTiskItinerare;
}
namespace bl {
class IniStore;
}

class TFTiskItinerare : public QDialog {
    Q_OBJECT
public:
    explicit TFTiskItinerare(QWidget* rodic = nullptr);
    ~TFTiskItinerare() override;

    // 1 after "&Tisk", 0 otherwise; the boxes' states become the flags
    // whichever button closed the dialog.
    int Zobraz(const std::string& titulek);
    std::string Nadpis() const;

    // Columns 0-4 describe places, 5-9 the path to the next place, which
    // only the unnamed crossings' lines carry.
    TVolbySloupcu Sloupce{};
    bool Nepojmenovane = true;
    bool AutoNazev = true;
    int Vysledek = 0;

    // "Sloupce": the i-th character sets column i ("1" on); a shorter text
    // leaves the other columns, a longer one is cut.
    void NactiStav(const bl::IniStore& ini);
    void UlozStav(bl::IniStore& ini) const;

private:
    void nepojmenovaneClick(bool zapnuto);
    void sloupecCestyClick(bool zapnuto);

    std::unique_ptr<Ui::TFTiskItinerare> ui_;
    std::array<class QCheckBox*, 10> boxy_{};
};

extern TFTiskItinerare* FTiskItinerare;
