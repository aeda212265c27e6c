#pragma once
// "Hromadný import cest", "Hromadný import míst", "Hromadný import
// objektů": GPS files into new paths, places or map objects of the region
// with the attributes chosen here. The files are read on the dialog's
// worker; the records then join the region as one journal group, rows are
// added to the caller's list, and the files that could not be read are
// named in one message. Each entry returns whether anything was imported.
// One instance of each for the run ("FImportCest_1", "FImportMist_1",
// "FImportObj_1").
#include <QDialog>

#include "ui_TFImportCest.h"
#include "ui_TFImportMist.h"
#include "ui_TFImportObj.h"

class QTreeWidget;
class THledaniVSeznamu;
class TOblast;
class TSouboryImportu;
struct TNazvyKonstant;
namespace bl {
class IniStore;
}

class TFImportCest : public QDialog {
    Q_OBJECT
public:
    explicit TFImportCest(QWidget* rodic = nullptr);
    ~TFImportCest() override;
    Ui::TFImportCest ui;

    bool Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy);
    void BOKClick();
    TSouboryImportu& Soubory() { return *soubory_; }
    void NactiStav(const bl::IniStore& stav);
    void UlozStav(bl::IniStore& stav) const;

private:
    TSouboryImportu* soubory_;
    TOblast* oblast_ = nullptr;
    QTreeWidget* seznam_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    bool importovano_ = false;
};

class TFImportMist : public QDialog {
    Q_OBJECT
public:
    explicit TFImportMist(QWidget* rodic = nullptr);
    ~TFImportMist() override;
    Ui::TFImportMist ui;

    bool Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy);
    void BOKClick();
    TSouboryImportu& Soubory() { return *soubory_; }
    void NactiStav(const bl::IniStore& stav);
    void UlozStav(bl::IniStore& stav) const;

private:
    TSouboryImportu* soubory_;
    THledaniVSeznamu* hledani_;
    TOblast* oblast_ = nullptr;
    QTreeWidget* seznam_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    bool importovano_ = false;
};

class TFImportObj : public QDialog {
    Q_OBJECT
public:
    explicit TFImportObj(QWidget* rodic = nullptr);
    ~TFImportObj() override;
    Ui::TFImportObj ui;

    bool Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy);
    void BOKClick();
    void CTypSelect();
    TSouboryImportu& Soubory() { return *soubory_; }
    void NactiStav(const bl::IniStore& stav);
    void UlozStav(bl::IniStore& stav) const;

private:
    TSouboryImportu* soubory_;
    TOblast* oblast_ = nullptr;
    QTreeWidget* seznam_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    bool importovano_ = false;
};

extern TFImportCest* FImportCest;
extern TFImportMist* FImportMist;
extern TFImportObj* FImportObj;
