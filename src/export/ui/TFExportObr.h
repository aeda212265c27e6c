#pragma once
// "Export do obrázku": a route's profile, map, map with the profile along
// one side, statistics table or (of a recorded track) speed profile as a
// picture, previewed at full size and saved as JPEG or BMP. One instance
// for the run (FExportObr, "FExportObr_1"); section "FExportObr" of the
// saved window state. The batch conversion draws with its options.
#include <QDialog>
#include <QImage>
#include <QTimer>

#include <memory>
#include <string>

#include "export/VolbyObrazku.h"
#include "gps/PrevodStopy.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFExportObr;
}
namespace bl {
class IniStore;
}
class TOblast;
class TStat;
class TTrack;
class TTrasa;
struct TNazvyKonstant;
struct TTabulka;

class TFExportObr : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFExportObr(QWidget* rodic = nullptr);
    ~TFExportObr() override;

    // The picture dialog for a route (the main window) or a recorded track
    // with its route (the track window: the speed page is offered). The
    // success is told after the dialog closed, when a file was saved. True
    // when a "Vzhled..." settings run was confirmed meanwhile: the caller
    // applies the settings after it.
    bool Zobraz(const std::string& titulek, const TTrasa* trasa, TOblast* oblast, TStat* katalog,
                const TTrack* stopa, const TTabulka* statistika, TNazvyKonstant* nazvy);
    // The options alone, for the batch conversion: nothing is drawn.
    void ZobrazNastaveni();

    TVolbyObrazku Volby() const;
    void NastavVolby(const TVolbyObrazku& v);
    TDruhObrazku Stranka() const;

    // Draws the current page again (the options' changes, the timer).
    void Prekresli();
    // The picture shown; null when the page could not be drawn.
    const QImage& Obrazek() const { return obrazek_; }

    // A "Vzhled..." settings run was confirmed during the last run; the
    // caller applies the settings after it.
    bool NastaveniZmenena() const { return nastaveniZmenena_; }
    // The last run saved a file.
    bool Ulozeno() const { return ulozeno_; }

    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

private:
    void zmenaPole();
    void vzhled(int tag);
    void zvolPismo();
    void zvolBarvu();
    void exportuj();
    void nastavPolohu(TPolohaProfilu p);

    std::unique_ptr<Ui::TFExportObr> ui_;
    bool nastaveniZmenena_ = false;
    bool ulozeno_ = false;
    QTimer* timer_;  // redraws after the options' changes
    std::unique_ptr<class TPrubehListy> prubeh_;
    bool zaneprazdnen_ = true;
    std::string titulek_;
    const TTrasa* trasa_ = nullptr;
    TOblast* oblast_ = nullptr;
    TStat* katalog_ = nullptr;
    const TTrack* stopa_ = nullptr;
    const TTabulka* statistika_ = nullptr;
    TNazvyKonstant* nazvy_ = nullptr;
    TTrasaZeStopy rychlost_;
    QImage obrazek_;
    TVolbyObrazku volby_;  // what the controls do not show (folder, format, font colour)
};

extern TFExportObr* FExportObr;
