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
#include <QDialog>
#include <QTimer>

#include <memory>
#include <string>

#include "editor/PravidlaObjektu.h"
#include "model/TNazvyKonstant.h"
#include "ui_TFObjekt.h"

class TEntita;
class TOblast;
class TPrubehListy;
class TStat;
class THledaniVSeznamu;
namespace bl {
class IniStore;
}

class TFObjekt : public QDialog {
    Q_OBJECT
public:
    explicit TFObjekt(QWidget* rodic = nullptr);
    ~TFObjekt() override;

    // Modes: 0 new, 1 edit, 2 view. True when accepted (in view mode: when
    // closed with OK or Esc).
    bool Zobraz(int rezim, TOblast* oblast, TStat* stat, TEntita* objekt, const TNazvyKonstant& nazvy);

    // The outline operations of the buttons, the list and the preview.
    void PridejBod();
    void UpravBod();
    void OdstranBody();
    void PresunRadek(int z, int na);  // drag and drop of row z onto row na (-1: below the last)
    void ProhodSVedlejsim(bool nahoru);
    void OtocTvar();
    // Reads the file's outline into a temporary outline and takes it only
    // when the read gave one; otherwise outline and rows stay as they were
    // and the message says so.
    void Importuj(const std::string& soubor);
    // A double click on the preview at this picture pixel.
    void VlozBodNa(QPoint obraz);

    // The folder of the import dialog (FObjekt/AdresarOtevreni).
    const std::string& AdresarOtevreni() const { return adresarOtevreni_; }
    void NactiStav(const bl::IniStore& stav);
    void UlozStav(bl::IniStore& stav) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Ui::TFObjekt ui;
    std::string adresarOtevreni_;

    void nastavRezim();
    void naplnDruhy();
    void zobrazHodnoty();
    void nastavZobrazeniNazvu();
    void prevezmiZobrazeniNazvu();
    void zmenaTypu();
    void zmenaDruhu();
    pravidlaobjektu::TRadky radky() const;
    void naplnRadky(const pravidlaobjektu::TRadky& r);
    // Rebuilds the outline from the rows (a row that holds no number: the
    // rows are filled from the outline again, and the message says so).
    bool obnovTvar(bool novyNahled, bool prizpusobit, bool kreslit);
    void vytvorNahled();
    void prekresli();
    void vyberRadek(int i);
    void vyberZmenen();
    bool stiskNaNahledu(QPoint obraz);
    void BOKClick();

    int rezim_ = 2;
    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    TEntita* objekt_ = nullptr;
    TNazvyKonstant nazvy_;
    bool prijato_ = false;
    bool inicializace_ = false;
    std::unique_ptr<TEntita> kopie_;
    std::unique_ptr<TPrubehListy> prubeh_;
    THledaniVSeznamu* hledaniTypu_ = nullptr;
    THledaniVSeznamu* hledaniDruhu_ = nullptr;
    QTimer* nahled_ = nullptr;  // TPreview: one redraw a second after the name was typed
};

// The object editor of the run; null until the program entry creates it.
extern TFObjekt* FObjekt;
