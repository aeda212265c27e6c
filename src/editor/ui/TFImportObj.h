#pragma once
// "Hromadný import objektů": GPS files into new map objects of the region
// with the kind, subtype, name and note chosen here (or taken from the
// files), as TOknoImportu runs an import.
// One instance for the run ("FImportObj_1").
#include <memory>
#include "editor/ui/TOknoImportu.h"

class QTreeWidget;
class QWidget;
namespace Ui {
class TFImportObj;
}

class TFImportObj : public TOknoImportu {
    Q_OBJECT
public:
    explicit TFImportObj(QWidget* rodic = nullptr);
    ~TFImportObj() override;

    bool Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy);
    void BOKClick();
    void CTypSelect();

private:
    std::unique_ptr<Ui::TFImportObj> ui_;
};

extern TFImportObj* FImportObj;
