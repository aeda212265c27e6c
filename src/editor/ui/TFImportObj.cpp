#include "editor/ui/TFImportObj.h"

#include "language/ui/TRegistrFormularu.h"
#include "model/TEntita.h"
#include "model/TNazvyKonstant.h"

TFImportObj* FImportObj = nullptr;

TFImportObj::TFImportObj(QWidget* rodic) : TOknoImportu(rodic, "FImportObj")
{
    ui.setupUi(this);
    pripravSoubory(ui, Zpravy().FImportObj.Titulek, Zpravy().FImportObj.Filtr, ui.BProchazet);
    connect(ui.CTyp, &QComboBox::activated, this, &TFImportObj::CTypSelect);
    connect(ui.BOK, &QPushButton::clicked, this, &TFImportObj::BOKClick);
    RegistrujFormular(this, QStringLiteral("FImportObj_1"));
}

TFImportObj::~TFImportObj()
{
    if (FImportObj == this)
        FImportObj = nullptr;
}

void TFImportObj::CTypSelect()
{
    ui.CDruh->clear();
    if (!nazvy_)
        return;
    if (ui.CTyp->currentIndex() == typentity::Plocha)
        for (const std::string& s : nazvy_->NazevPlosneEntity)
            ui.CDruh->addItem(QString::fromStdString(s));
    else if (ui.CTyp->currentIndex() == typentity::Linie)
        for (const std::string& s : nazvy_->NazevLinioveEntity)
            ui.CDruh->addItem(QString::fromStdString(s));
    if (ui.CDruh->count())
        ui.CDruh->setCurrentIndex(0);
}

bool TFImportObj::Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy)
{
    return spust(oblast, seznam, nazvy, [&] {
        ui.CTyp->clear();
        for (const std::string& s : nazvy.NazevTypuEntity)
            ui.CTyp->addItem(QString::fromStdString(s));
        ui.CTyp->setCurrentIndex(typentity::Plocha);
        CTypSelect();
        ui.CBNazev->setChecked(false);
        ui.ENazev->clear();
        ui.EPoznamka->clear();
    });
}

void TFImportObj::BOKClick()
{
    TVolbyImportuObjektu v;
    v.Typ = std::max(0, ui.CTyp->currentIndex());
    v.Druh = std::max(0, ui.CDruh->currentIndex());
    v.Nazev = ui.ENazev->text().toStdString();
    v.Poznamka = ui.EPoznamka->text().toStdString();
    v.NazevZeSouboru = ui.CBNazev->isChecked();
    v.PoznamkaZeSouboru = ui.CBPoznamka->isChecked();
    importuj(
        [](const std::vector<std::string>& soubory, const std::atomic<bool>* z, bl::ProgressSink* p) {
            return NactiObjektyProImport(soubory, z, p);
        },
        [this, v](std::vector<TSouborImportu>& n) {
            TVysledekImportu r = PridejObjekty(*oblast_, n, v);
            for (TEntita* e : r.Objekty)
                pridejRadek(e->SloupceSeznamu(*nazvy_), -1);
            return r;
        });
}
