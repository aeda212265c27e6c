#pragma once
// "Detail stopy nebo trasy": one track or route of a loaded GPS file with
// its points, its elevation or speed profile and its statistics. From here
// the user saves it in another format, prints its map and profiles, deletes
// points, marks the points nearest to the loaded waypoints and, in edit
// mode, turns the track into places and paths of the open region. The form
// is created once (instance FStopa, object name "FStopa_1") and run modally
// for each track.
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gps/PrevodStopy.h"
#include "map/ZobrazeniMapy.h"
#include "routing/Tabulka.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFStopa;
}
namespace bl {
class IniStore;
class ProgressSink;
}  // namespace bl
class QPrinter;
class TFExportGPX;
class TOblast;
class TProfil;
class TStat;
class TStavProgramu;
class TTrack;
class TPiktogramy;
struct TNazvyKonstant;
enum class TZalozkaNastaveni;

// What the track window hands to the web page and picture exports of its
// track, for the run of the export; the region, catalogue and vocabulary
// are the program's state.
struct TStopaKExportu {
    std::string Titulek;  // the window's name for the track
    const TTrack* Stopa = nullptr;
    const TTrasa* Trasa = nullptr;            // the height route
    const TTrasa* RychlostniTrasa = nullptr;  // the speed route
    const TTabulka* Statistika = nullptr;     // as LVStatistika shows it
};

class TFStopa : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFStopa(QWidget* rodic = nullptr);
    ~TFStopa() override;

    // Runs the window for the track over the program's state: its open
    // region (none: no map print, no conversion), the catalogue's
    // waypoints and the vocabulary. Afterwards `smazanBod` tells that
    // points were deleted from the track, `vytvorenaMista` that places and
    // paths were added to the region (journalled), `zmenenoNastaveni` that
    // settings were changed through a print or picture dialog; the last is
    // returned as well. The window keeps no reference to the track
    // afterwards.
    bool Zobraz(TTrack* stopa, TStavProgramu& stav, const TPiktogramy* ikony, bool administrace, bool& smazanBod,
                bool& vytvorenaMista, bool& zmenenoNastaveni);

    // The GPX options dialog of the program (borrowed); null: one of the
    // window's own.
    void PouzijMoznostiGpx(TFExportGPX* moznosti) { moznostiGpx_ = moznosti; }
    TFExportGPX* MoznostiGpx() const { return moznostiGpx_; }
    // The printouts, onto a printer already chosen; false when it did not
    // start.
    bool TiskniMapu(QPrinter& tiskarna, const std::string& titulek);
    bool TiskniProfil(QPrinter& tiskarna, const std::string& titulek, bool rychlostni);

    // The save dialog's folder (section "FStopa").
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

    // The name of the track for titles: its own, else its file's name.
    std::string NazevStopy() const;

signals:
    // The web page and picture exports of the track, answered by the
    // program's export dialogs; the picture export sets `zmenenoNastaveni`
    // when settings were changed through it. Unconnected: the command is
    // disabled.
    void ExportHtmlStopy(const TStopaKExportu& stopa);
    void ExportObrStopy(const TStopaKExportu& stopa, bool& zmenenoNastaveni);
    // The print dialog before each printout: the title (preset to the
    // track's name) and the settings page its page-look button opens (the
    // map's for the map, the profile's for the profiles, none for the
    // statistics). The handler sets `tiskarna` to the printer to print on
    // (null: cancelled) and `zmenenoNastaveni` when settings were changed
    // through it. Unconnected: the system's print dialog on a printer of
    // the window's own.
    void DialogTiskuStopy(std::string& titulek, std::optional<TZalozkaNastaveni> stranka, QPrinter*& tiskarna,
                          bool& zmenenoNastaveni);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void wheelEvent(QWheelEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

private:
    TFExportGPX* moznostiGpx_ = nullptr;
    QString AdresarUlozeni;

    void VytvorTrasy();
    void UvolniTrasy();
    void NaplnBody();
    void VykresliProfil(bool statistiky);
    // The lower panel tall enough for every statistics row.
    void VyskaStatistiky();
    void UmistiPuntik();
    void TPuntikTimer();
    void MOdstranitBodClick();
    void MWptsPodlePolohyClick();
    void MWptsPodleCasuClick();
    void MUlozitJakoClick();
    void MTiskMapyClick();
    void MTiskProfiluClick(bool rychlostni);
    void MTiskStatistikyClick();
    void PrevedNaMistaACestyClick();
    void PriblizProfil();
    void OddalProfil();
    void VyberRadky(const std::vector<int>& radky);
    QPrinter* SpustDialogTisku(std::string& titulek, std::optional<TZalozkaNastaveni> stranka);
    TStopaKExportu KExportu() const;
    const TTrasa* ZobrazenaTrasa() const;

    std::unique_ptr<Ui::TFStopa> ui_;
    std::unique_ptr<bl::ProgressSink> prubeh_;
    std::unique_ptr<TPiktogramy> ikonyStatistiky_;
    TTrack* stopa_ = nullptr;
    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    const TPiktogramy* ikony_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    TTrasaZeStopy vyskova_;
    TTrasaZeStopy rychlostni_;
    std::unique_ptr<TProfil> profil_;
    TTabulka statistika_;  // what LVStatistika shows
    bool mysNadProfilem_ = false;
    bool smazanBod_ = false;
    bool vytvorenaMista_ = false;
    bool zmenenoNastaveni_ = false;
    bool vykreslitPriZobrazeni_ = false;
    QTimer TPuntik;
    std::unique_ptr<QPrinter> tiskarna_;  // while DialogTiskuStopy is unconnected
};

extern TFStopa* FStopa;
