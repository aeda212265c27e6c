#pragma once
// "Aktualizace map": the maps the map server offers (not installed, or newer
// than the local copy), downloaded, installed and given the user's own edits
// again (TBehAktualizace). The list and the run go on the dialog's worker
// ("WAktualizace"), the bar shows how far they are, and "Storno" ends a
// list's wait at once and a run within a moment. The form is created once
// (instance FAktualizace, object name "FAktualizace_1").
//
// The main window's dialog commands (TPrikazyDialogu):
//   - "&Stahování a aktualizace...": offers to save the open map and route,
//     then Zobraz(katalog, ""); on true reopens the open maps, one of which
//     was replaced;
//   - the splash timer, when no map is installed: Zobraz(katalog, "");
//   - start-up: after NactiStav, when UpozornovatNaAktualizace():
//     NactiSeznam(&katalog, false); when SeznamNacten(true) arrives it asks
//     Form1's NalezenyAktualizace and on Yes runs ZobrazNacteny().
//   - closing: UlozStav.
// The maps folder, the server ("Prostredi"/"AdresaMapovehoServeru") and the
// extra CA file come from FNast when it exists, else from Nastaveni.
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "regions/Aktualizace.h"
#include "regions/TBehAktualizace.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFAktualizace;
}
namespace bl {
class IniStore;
class Worker;
struct HttpResult;
}  // namespace bl
class QCloseEvent;
class QTreeWidgetItem;
class TStat;

class TFAktualizace : public QDialog, public TStavOkna {
    Q_OBJECT

public:
    explicit TFAktualizace(QWidget* rodic = nullptr);
    ~TFAktualizace() override;

    bool Bezi() const { return bezi_; }  // the run goes on
    int RaditSloupec() const { return raditSloupec_; }  // 0..4
    bool RaditVzestupne() const { return raditVzestupne_; }
    // An open map was updated in the last showing.
    bool AktualizovanaOtevrena() const { return aktualizovanaOtevrena_; }
    // Folder, server, CA file and timeouts of the next list or run (the
    // settings store's folder, server and CA file replace these when it
    // exists).
    const TNastaveniAktualizace& Nastaveni() const { return nastaveni_; }
    void NastavNastaveni(const TNastaveniAktualizace& n) { nastaveni_ = n; }

    // Fills the list (`mapy`: only these numbers, "105;106"; empty: all),
    // runs the dialog and returns whether a map open in the main window
    // was updated.
    bool Zobraz(TStat* katalog, const std::string& mapy = {});
    // Runs the dialog over the list NactiSeznam brought, as it is; returns
    // whether a map open in the main window was updated.
    bool ZobrazNacteny();
    // Asks the server for its list against the catalogue (borrowed, may be
    // null), which fills the dialog's list when it arrives (SeznamNacten).
    // A server that cannot be reached is reported; with `interaktivni` on,
    // so is a list without offers.
    void NactiSeznam(TStat* katalog, bool interaktivni, const std::string& mapy = {});
    bool NacitaSeznam() const { return nacitani_; }

    bool UpozornovatNaAktualizace() const;
    // Section "FAktualizace" of the saved form state.
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

    void reject() override;

signals:
    // The list asked for by NactiSeznam has arrived (or could not be had):
    // whether a map is offered.
    void SeznamNacten(bool nabidka);

protected:
    void closeEvent(QCloseEvent* udalost) override;

private:
    void BOKClick();
    void BOznacVseClick();
    void BZrusOznaceniClick();
    void LVOblastiChange();
    void LVOblastiColumnClick(int sloupec);
    // < 0 when the first row sorts first.
    int LVOblastiCompare(const QTreeWidgetItem* r1, const QTreeWidgetItem* r2) const;
    void ThreadTerminated(const TBehAktualizace::TVysledek& vysledek);
    void seznamPrisel(const bl::HttpResult& odpoved, bool interaktivni, const std::string& mapy);
    void cekani(bool ano);
    void serad();
    void oznac(bool ano);
    void prevezmiNastaveni();

    std::unique_ptr<Ui::TFAktualizace> ui_;
    bool bezi_ = false;
    TStat* katalog_ = nullptr;  // borrowed
    int raditSloupec_ = 0;
    bool raditVzestupne_ = true;
    bool aktualizovanaOtevrena_ = false;
    TNastaveniAktualizace nastaveni_;
    std::vector<TNabizenaMapa> nabidka_;  // the rows' maps, by the rows' data
    std::string mapy_;                     // the numbers Zobraz was given
    bl::Worker* prace_;
    bool nacitani_ = false;  // the list is on its way
    bool zavrit_ = false;    // closing was asked for while the run went on
};

// The update dialog of the run; null until the program entry creates it.
extern TFAktualizace* FAktualizace;
