#pragma once
// "Informace o objektu": one map object (area, line or label) of the open
// region, shown (mode 2), edited (mode 1) or new (mode 0: the caller has
// appended it to the region's objects and deletes it when the run is not
// accepted). The boxes write into the object at once; Storno of mode 1
// gives it all its former values back. An accepted run of modes 0 and 1
// appends one journal line, "VYTVORENI ENTITA|..." or "UPRAVA ...@@@...".
//
// Its group "Tvar" holds the outline: the vertex rows, which are the
// outline's master copy while the dialog runs, and a map preview where a
// vertex is picked, dragged, or inserted by a double click.
// One instance for the run ("FObjekt_1").

#include <memory>
#include <string>

#include "editor/PravidlaObjektu.h"
#include "editor/ui/TEditorZaznamu.h"
#include "model/TNazvyKonstant.h"
#include "language/ui/TStavOkna.h"

class QEvent;
class QObject;
class QWidget;
namespace Ui {
class TFObjekt;
}

class TEntita;
class TOblast;
class TPrubehListy;
class TStat;
class THledaniVSeznamu;
namespace bl {
class IniStore;
}

class TFObjekt : public TEditorZaznamu, public TStavOkna {
    Q_OBJECT
public:
    explicit TFObjekt(QWidget* rodic = nullptr);
    ~TFObjekt() override;

    // Modes: 0 new, 1 edit, 2 view. True when accepted (in view mode: when
    // closed with OK or Esc).
    bool Zobraz(int rezim, TOblast* oblast, TStat* stat, TEntita* objekt, const TNazvyKonstant& nazvy);

    // The outline operations of the buttons, the list and the preview.
    void PresunRadek(int z, int na);  // drag and drop of row z onto row na (-1: below the last)
    void ProhodSVedlejsim(bool nahoru);
    // Reads the file's outline into a temporary outline and takes it only
    // when the read gave one; otherwise outline and rows stay as they were
    // and the message says so.
    void Importuj(const std::string& soubor);

    // The import dialog's folder (FObjekt/AdresarOtevreni).
    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

public slots:
    void PridejBod();
    void UpravBod();
    void OdstranBody();
    void OtocTvar();
    // A double click on the preview at this picture pixel.
    void VlozBodNa(QPoint obraz);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void KresliNahled() override { prekresli(); }

private slots:
    void zmenaTypu();
    void zmenaDruhu();
    void vyberZmenen();
    void prekresli();
    void BOKClick();

private:
    std::unique_ptr<Ui::TFObjekt> ui_;

    void pripravPole();
    void pripojUdaje();
    void pripojTvar();

    void nastavRezim();
    void naplnDruhy();
    void zobrazHodnoty();
    void nastavZobrazeniNazvu();
    void prevezmiZobrazeniNazvu();
    pravidlaobjektu::TRadky radky() const;
    void naplnRadky(const pravidlaobjektu::TRadky& r);
    // Rebuilds the outline from the rows (a row that holds no number: the
    // rows are filled from the outline again, and the message says so).
    bool obnovTvar(bool novyNahled, bool prizpusobit, bool kreslit);
    void vytvorNahled();
    void vyberRadek(int i);
    bool stiskNaNahledu(QPoint obraz);

    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    TEntita* objekt_ = nullptr;
    TNazvyKonstant nazvy_;
    bool inicializace_ = false;
    std::unique_ptr<TEntita> kopie_;
    std::unique_ptr<TPrubehListy> prubeh_;
    THledaniVSeznamu* hledaniTypu_ = nullptr;
    THledaniVSeznamu* hledaniDruhu_ = nullptr;
};

// The object editor of the run; null until the program entry creates it.
extern TFObjekt* FObjekt;
