#pragma once
// "Hromadný import cest": GPS files into new paths of the region with the
// kind, markings, names and note chosen here, the profile too when asked
// for. The files are read on the dialog's worker; the paths then join the
// region as one journal group, rows are added to the caller's list, and the
// files that could not be read are named in one message. Zobraz returns
// whether anything was imported.
// One instance for the run ("FImportCest_1").
#include <memory>
#include "editor/ui/TOknoImportu.h"

class QTreeWidget;
class QWidget;
namespace Ui {
class TFImportCest;
}

class TFImportCest : public TOknoImportu {
    Q_OBJECT
public:
    explicit TFImportCest(QWidget* rodic = nullptr);
    ~TFImportCest() override;

    bool Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy);
    void BOKClick();
    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

protected:
    std::string ZpravaVysledku(const TVysledekImportu& r) const override;

private:
    std::unique_ptr<Ui::TFImportCest> ui_;
};

extern TFImportCest* FImportCest;
