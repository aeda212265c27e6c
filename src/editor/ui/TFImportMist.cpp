/*
 * Turns GPS files into new places that start from the kind, name, note and height entered here.
 * Zobraz prepares the fields through spust, and BOKClick packs them into a TVychoziMisto for
 * importuj. The files are read against these defaults first, then PridejMista puts the places into
 * the region and a list row is added for each.
 */
#include "editor/ui/TFImportMist.h"

#include "ui_TFImportMist.h"

#include "editor/ui/FiltrKlaves.h"
#include "editor/ui/HledaniVSeznamu.h"
#include "editor/ui/RadkySeznamu.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"

TFImportMist* FImportMist = nullptr;

TFImportMist::TFImportMist(QWidget* rodic) : TOknoImportu(rodic, "FImportMist")
{
    ui_ = std::make_unique<Ui::TFImportMist>();
    ui_->setupUi(this);
    pripravSoubory(*ui_, Zpravy().FImportMist.Titulek, Zpravy().FImportMist.Filtr, ui_->LVSoubory);
    hledani_ = new THledaniVSeznamu(ui_->CTyp, 2000, QStringLiteral("THledani"));
    CiselnyFiltr(ui_->EVyska);
    connect(ui_->BOK, &QPushButton::clicked, this, &TFImportMist::BOKClick);
    RegistrujFormular(this, QStringLiteral("FImportMist_1"));
}

TFImportMist::~TFImportMist()
{
    if (FImportMist == this)
        FImportMist = nullptr;
}

bool TFImportMist::Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy)
{
    return spust(oblast, seznam, nazvy, [&] {
        ui_->CTyp->clear();
        // The row index is itself the place kind and the icon number, so the names must be added
        // in vocabulary order without gaps.
        for (int k = 0; k < int(nazvy.NazevTypuMista.size()); ++k)
            ui_->CTyp->addItem(IkonaItinerare(k), QString::fromStdString(nazvy.NazevTypuMista[size_t(k)]));
        ui_->CTyp->setCurrentIndex(0);
        ui_->MPoznamka->clear();
        ui_->EVyska->clear();
        ui_->ENazev->clear();
        ui_->CTyp->setFocus();
    });
}

void TFImportMist::BOKClick()
{
    if (!nazvy_)  // outside a run: no vocabulary to read the files with
        return;
    TVychoziMisto v;
    // No selection (-1) falls back to kind 0.
    v.Druh = std::max(0, ui_->CTyp->currentIndex());
    v.Nazev = ui_->ENazev->text().toStdString();
    v.Poznamka = ui_->MPoznamka->text().toStdString();
    v.Vyska = ui_->EVyska->text().toStdString();
    // The worker gets copies of the defaults and of the vocabulary, so reading depends neither on
    // the widgets nor on how long nazvy_ stays valid. Copying dereferences nazvy_, hence the check
    // at the top.
    importuj(
        [v, nazvy = *nazvy_](const std::vector<std::string>& soubory, const std::atomic<bool>* z, bl::ProgressSink* p) {
            return NactiMistaProImport(soubory, v, nazvy, z, p);
        },
        [this](std::vector<TSouborImportu>& n) {
            TVysledekImportu r = PridejMista(*oblast_, n);
            for (TUzel* u : r.Mista)
                pridejRadek(u->SloupceSeznamu(*nazvy_), u->IkonaSeznamu());
            return r;
        });
}
