/*
 * Imports GPS files as map objects of one chosen type and subtype. Zobraz fills the type list
 * through spust, and CTypSelect keeps the subtype list matched to the type. BOKClick copies the
 * choices and hands importuj a reading step, which needs none of them, and an adding step, which
 * applies them as the objects join the region and the list.
 */
#include "editor/ui/TFImportObj.h"

#include "ui_TFImportObj.h"

#include "language/ui/TRegistrFormularu.h"
#include "model/TEntita.h"
#include "model/TNazvyKonstant.h"

TFImportObj* FImportObj = nullptr;

TFImportObj::TFImportObj(QWidget* rodic) : TOknoImportu(rodic, "FImportObj")
{
    ui_ = std::make_unique<Ui::TFImportObj>();
    ui_->setupUi(this);
    pripravSoubory(*ui_, Zpravy().FImportObj.Titulek, Zpravy().FImportObj.Filtr, ui_->BProchazet);
    connect(ui_->CTyp, &QComboBox::activated, this, &TFImportObj::CTypSelect);
    connect(ui_->BOK, &QPushButton::clicked, this, &TFImportObj::BOKClick);
    RegistrujFormular(this, QStringLiteral("FImportObj_1"));
}

TFImportObj::~TFImportObj()
{
    if (FImportObj == this)
        FImportObj = nullptr;
}

// Rebuilds the subtypes from the run's vocabulary. Only Plocha and Linie have subtypes here; for
// other types the list stays empty, and BOKClick then sends Druh 0.
void TFImportObj::CTypSelect()
{
    ui_->CDruh->clear();
    if (!nazvy_)
        return;
    if (ui_->CTyp->currentIndex() == typentity::Plocha)
        for (const std::string& s : nazvy_->NazevPlosneEntity)
            ui_->CDruh->addItem(QString::fromStdString(s));
    else if (ui_->CTyp->currentIndex() == typentity::Linie)
        for (const std::string& s : nazvy_->NazevLinioveEntity)
            ui_->CDruh->addItem(QString::fromStdString(s));
    if (ui_->CDruh->count())
        ui_->CDruh->setCurrentIndex(0);
}

bool TFImportObj::Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy)
{
    return spust(oblast, seznam, nazvy, [&] {
        ui_->CTyp->clear();
        for (const std::string& s : nazvy.NazevTypuEntity)
            ui_->CTyp->addItem(QString::fromStdString(s));
        ui_->CTyp->setCurrentIndex(typentity::Plocha);
        // The activated signal comes only from a user's choice, not from setCurrentIndex, so the
        // subtypes must be filled by hand. CTypSelect reads nazvy_, not the parameter, and needs
        // it set by this point.
        CTypSelect();
        ui_->CBNazev->setChecked(false);
        ui_->ENazev->clear();
        ui_->EPoznamka->clear();
    });
}

void TFImportObj::BOKClick()
{
    TVolbyImportuObjektu v;
    v.Typ = std::max(0, ui_->CTyp->currentIndex());
    v.Druh = std::max(0, ui_->CDruh->currentIndex());
    v.Nazev = ui_->ENazev->text().toStdString();
    v.Poznamka = ui_->EPoznamka->text().toStdString();
    v.NazevZeSouboru = ui_->CBNazev->isChecked();
    v.PoznamkaZeSouboru = ui_->CBPoznamka->isChecked();
    importuj(
        [](const std::vector<std::string>& soubory, const std::atomic<bool>* z, bl::ProgressSink* p) {
            return NactiObjektyProImport(soubory, z, p);
        },
        [this, v](std::vector<TSouborImportu>& n) {
            // The name and note switches travel in v, so the choice between typed and file texts
            // is made when the objects are added, not while the files are read.
            TVysledekImportu r = PridejObjekty(*oblast_, n, v);
            for (TEntita* e : r.Objekty)
                pridejRadek(e->SloupceSeznamu(*nazvy_), -1);
            return r;
        });
}
