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

#include <functional>
#include <string>

#include "ui_TFImportCest.h"
#include "ui_TFImportMist.h"
#include "ui_TFImportObj.h"

class QTreeWidget;
class THledaniVSeznamu;
class TOblast;
class TSouboryImportu;
struct TNazvyKonstant;
struct TVysledekImportu;
namespace bl {
class IniStore;
}

// What the three windows share: the file list with its worker, the run's
// region, list and vocabulary, the frame of a run, the import started from
// "&Start", and the folder of the open dialog kept in the window state
// under the window's section.
class TOknoImportu : public QDialog {
    Q_OBJECT
public:
    TSouboryImportu& Soubory() { return *soubory_; }
    void NactiStav(const bl::IniStore& stav);
    void UlozStav(bl::IniStore& stav) const;

protected:
    TOknoImportu(QWidget* rodic, const char* sekce);
    // After setupUi: the size the texts need at this screen's dpi, and the
    // file list over the window's controls.
    template <class Ui>
    void pripravSoubory(Ui& ui, const std::string& titulek, const std::string& filtr, QWidget* klavesy);
    // A run: `priprav` fills the controls (the run's objects are set), the
    // window runs, its reading is abandoned; whether anything was imported.
    bool spust(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy, const std::function<void()>& priprav);
    // "&Start" while files are listed and nothing is being read: `cti` reads
    // them on the worker, `pridej` takes them into the region on the UI
    // thread; the files that could not be read are named in one message.
    template <class Cti, class Pridej>
    void importuj(Cti cti, Pridej pridej);
    // The message that closes a run (after the files' errors); none when
    // empty.
    virtual std::string ZpravaVysledku(const TVysledekImportu&) const { return {}; }

    TSouboryImportu* soubory_ = nullptr;
    TOblast* oblast_ = nullptr;
    QTreeWidget* seznam_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    bool importovano_ = false;

private:
    const char* sekce_;
};

class TFImportCest : public TOknoImportu {
    Q_OBJECT
public:
    explicit TFImportCest(QWidget* rodic = nullptr);
    ~TFImportCest() override;

    bool Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy);
    void BOKClick();
    void NactiStav(const bl::IniStore& stav);
    void UlozStav(bl::IniStore& stav) const;

protected:
    std::string ZpravaVysledku(const TVysledekImportu& r) const override;

private:
    Ui::TFImportCest ui;
};

class TFImportMist : public TOknoImportu {
    Q_OBJECT
public:
    explicit TFImportMist(QWidget* rodic = nullptr);
    ~TFImportMist() override;

    bool Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy);
    void BOKClick();

private:
    Ui::TFImportMist ui;
    THledaniVSeznamu* hledani_;
};

class TFImportObj : public TOknoImportu {
    Q_OBJECT
public:
    explicit TFImportObj(QWidget* rodic = nullptr);
    ~TFImportObj() override;

    bool Zobraz(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy);
    void BOKClick();
    void CTypSelect();

private:
    Ui::TFImportObj ui;
};

extern TFImportCest* FImportCest;
extern TFImportMist* FImportMist;
extern TFImportObj* FImportObj;
