#pragma once
// "Hromadný import míst": GPS files into new places of the region with the
// kind, name, height and note chosen here, as TOknoImportu runs an import.
// One instance for the run ("FImportMist_1").
#include <memory>
#include "editor/ui/TOknoImportu.h"

class QTreeWidget;
class QWidget;
namespace Ui {
class TFImportMist;
}

class THledaniVSeznamu;

class TFImportMist : public TOknoImportu {
    Q_OBJECT
public:
    explicit TFImportMist(QWidget* rodic = nullptr);
    ~TFImportMist() override;

    bool Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy);
    void BOKClick();

private:
    std::unique_ptr<Ui::TFImportMist> ui_;
    THledaniVSeznamu* hledani_;
};

extern TFImportMist* FImportMist;
