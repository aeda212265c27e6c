#include "editor/ui/TFImportMist.h"

#include "editor/ui/FiltrKlaves.h"
#include "editor/ui/HledaniVSeznamu.h"
#include "editor/ui/RadkySeznamu.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"

TFImportMist* FImportMist = nullptr;

TFImportMist::TFImportMist(QWidget* rodic) : TOknoImportu(rodic, "FImportMist")
{
    ui.setupUi(this);
    pripravSoubory(ui, Zpravy().FImportMist.Titulek, Zpravy().FImportMist.Filtr, ui.LVSoubory);
    hledani_ = new THledaniVSeznamu(ui.CTyp, 2000, QStringLiteral("THledani"));
    CiselnyFiltr(ui.EVyska);
    connect(ui.BOK, &QPushButton::clicked, this, &TFImportMist::BOKClick);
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
        ui.CTyp->clear();
        for (int k = 0; k < int(nazvy.NazevTypuMista.size()); ++k)
            ui.CTyp->addItem(IkonaItinerare(k), QString::fromStdString(nazvy.NazevTypuMista[size_t(k)]));
        ui.CTyp->setCurrentIndex(0);
        ui.MPoznamka->clear();
        ui.EVyska->clear();
        ui.ENazev->clear();
        ui.CTyp->setFocus();
    });
}

void TFImportMist::BOKClick()
{
    if (!nazvy_)  // outside a run: no vocabulary to read the files with
        return;
    TVychoziMisto v;
    v.Druh = std::max(0, ui.CTyp->currentIndex());
    v.Nazev = ui.ENazev->text().toStdString();
    v.Poznamka = ui.MPoznamka->text().toStdString();
    v.Vyska = ui.EVyska->text().toStdString();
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
