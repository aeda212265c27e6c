#pragma once
// "Statistika deníku": bar charts of the diary (diary/GrafStatistiky.h) by
// year, by month of a year or by day of a month, a second quantity in red
// beside the distance, a bike filter and, in the all-years view, each year
// up to a chosen day; the chart with its scales can be saved as a JPEG or
// BMP picture. One instance for the run (FStatistika, "FStatistika_1");
// the views, years and bike stay between openings, and the chosen chart is
// kept in the saved window state (section "FStatistika", key "Graf").
#include <QDialog>
#include <QImage>

#include <memory>
#include <string>
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFStatistika;
}
namespace bl {
class IniStore;
}
class TDenik;
struct TNazvyKonstant;
struct TVolbyGrafu;

class TFStatistika : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFStatistika(QWidget* rodic = nullptr);
    ~TFStatistika() override;

    // Runs the window over the borrowed diary.
    void Zobraz(const TDenik& denik, const TNazvyKonstant& nazvy);
    // Computes and draws the whole chart.
    void Prepocitej();
    // The chart with its scales as one picture, the name by the picture
    // name rule (export/TextHtml.h); false with the message shown when it
    // could not be written.
    bool UlozObrazek(const std::string& soubor);

    // "Graf": the chart chosen, -1 for none and 0..9 for the ten charts.
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

    // The pictures as last drawn.
    const QImage& Osa() const { return osa_; }
    const QImage& Graf() const { return graf_; }
    int PixelyNaPalec() const;

protected:
    void resizeEvent(QResizeEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;

private:
    void CGrafChange();
    void BExportDoObrazkuClick();
    TVolbyGrafu Volby() const;
    int VyskaGrafu(int sirka) const;
    void NastavMeze();

    std::unique_ptr<Ui::TFStatistika> ui_;
    const TDenik* denik_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    // The chart chosen: an item of CGraf, kept between openings.
    int zvolenyGraf_ = 1;
    QImage osa_, graf_;
};

extern TFStatistika* FStatistika;
