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
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFTiskItinerare;
}
namespace bl {
class IniStore;
}

class TFTiskItinerare : public QDialog, public TStavOkna {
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
    const TVolbySloupcu& Sloupce() const { return sloupce_; }
    // The columns as a printout left them (a portrait page switches the
    // note columns off).
    void NastavSloupce(const TVolbySloupcu& sloupce) { sloupce_ = sloupce; }
    bool Nepojmenovane() const { return nepojmenovane_; }
    bool AutoNazev() const { return autoNazev_; }

    // "Sloupce": the i-th character sets column i ("1" on); a shorter text
    // leaves the other columns, a longer one is cut.
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

private:
    void nepojmenovaneClick(bool zapnuto);
    void sloupecCestyClick(bool zapnuto);

    std::unique_ptr<Ui::TFTiskItinerare> ui_;
    TVolbySloupcu sloupce_{};
    bool nepojmenovane_ = true;
    bool autoNazev_ = true;
    int vysledek_ = 0;
    std::array<class QCheckBox*, 10> boxy_{};
};

extern TFTiskItinerare* FTiskItinerare;
