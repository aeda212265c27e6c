#pragma once
// "Informace o místě": one place of the open region, shown for viewing
// (mode 2) or edited (mode 1), or a new place (mode 0) that the caller has
// made and appended to the region's places. The boxes write into the place
// at once; a run of mode 1 that is not accepted gives the place its former
// values back, and a caller of mode 0 deletes its place then. An accepted
// run of modes 0 and 1 appends one journal line: "VYTVORENI <record>" or
// "UPRAVA <before>@@@<after>" (also when nothing changed).
//
// Its tab "Mapa" previews the place on the map, where it can be dragged;
// the position is typed in one of four notations; the position and height
// can come from the first or last point of a GPS file and the height from
// the elevation service (on a worker, behind a wait with Storno).
// One instance for the run (FMisto, registered as "FMisto_1").

#include <memory>
#include <string>

#include "editor/ui/TEditorZaznamu.h"
#include "model/TNazvyKonstant.h"
#include "language/ui/TStavOkna.h"

class QEvent;
class QObject;
class QShowEvent;
class QWidget;
namespace Ui {
class TFMisto;
}

class TOblast;
class TPrubehListy;
class TStat;
class TSvy;
class TUzel;
class THledaniVSeznamu;
namespace bl {
class IniStore;
}

class TFMisto : public TEditorZaznamu, public TStavOkna {
    Q_OBJECT
public:
    explicit TFMisto(QWidget* rodic = nullptr);
    ~TFMisto() override;

    // Modes: 0 new, 1 edit, 2 view. True when accepted (in view mode: when
    // closed with OK).
    bool Zobraz(int rezim, TOblast* oblast, TUzel* misto, TStat* stat, const TNazvyKonstant& nazvy);

    // "Min": the smallest id no place of the region has.
    int NejmensiVolneId() const;

    // The import dialog's folder and the notation chosen (FMisto/Zapis).
    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

    // The import of the first or last point of a GPS file (as its buttons do
    // after the file dialog).
    void Importuj(const std::string& soubor, bool posledni);

    // The photos and texts of the place: the one shown, browsing, adding
    // through the media manager's picker and taking one off the place.
    int Fotka() const { return fotka_; }
    int Text() const { return text_; }
    void PridejMedia(bool fotky);
    void OdeberMedium(bool fotky);
    void Listuj(bool fotky, bool dalsi);
    // The link of the certification id: the certification's page.
    void OtevriCertifikaci();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void KresliNahled() override { vykresliNahled(); }

private slots:
    void BOKClick();
    void BImportSRTMClick();
    void zVse();
    void vykresliNahled();

private:
    std::unique_ptr<Ui::TFMisto> ui_;

    void pripravPole();
    void pripojUdaje();
    void pripojPolohu();
    void pripojSvy();
    void pripojMedia();
    void nastavRezim();
    void naplnDruhy();
    void zobrazHodnoty();
    void zmenaDruhu(bool zVyberu);
    void zapisPoloha(bool sirka);
    void vyplnPanel();
    void vyplnMinuty();
    void vyplnVteriny();
    void vyplnVse();
    void zobrazPanel();
    void zPanelu(bool sirka);
    void pripravNahled();
    void naplnSvy();
    void zobrazFotku();
    void zobrazText();
    void popisyZalozek();
    void povolMedia(bool fotky);
    void importujZeSouboru(bool posledni);
    void pouzijImport(double delka, double sirka, const double* vyska);

    TOblast* oblast_ = nullptr;
    TUzel* misto_ = nullptr;
    TStat* stat_ = nullptr;
    TNazvyKonstant nazvy_;
    bool plneni_ = false;
    int fotka_ = 0;
    int text_ = 0;
    std::unique_ptr<TUzel> kopie_;
    std::unique_ptr<TSvy> svy_;
    std::unique_ptr<TPrubehListy> prubeh_;
    THledaniVSeznamu* hledani_ = nullptr;
};

// The place editor of the run; null until the program entry creates it.
extern TFMisto* FMisto;
