#pragma once
// "Srtm" and "Srtm cest": the heights of the places, and the lengths and
// profiles of the paths, that the elevation service proposes beside the
// map's own; the checked rows are taken over. A row whose proposal did not
// come from the service shows an empty cell and cannot be checked, so it
// is never applied. Taking over writes no journal lines.
// One instance of each ("FSrtm_1", "FSrtmHran_1").
#include <QDialog>

#include <functional>
#include <vector>

#include "editor/VyskyZeSluzby.h"
#include "ui_TFSrtm.h"
#include "ui_TFSrtmHran.h"

class TStat;
struct TNazvyKonstant;

class TFSrtm : public QDialog {
    Q_OBJECT
public:
    explicit TFSrtm(QWidget* rodic = nullptr);
    ~TFSrtm() override;

    // The rows of the proposals, sorted.
    void Napln(const std::vector<TNavrhMista>& navrhy);
    // True when heights were taken over or a place was edited.
    bool Zobraz(TStat* stat, TOblast* oblast, const TNazvyKonstant& nazvy);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void LVUzlyDblClick();

private:
    Ui::TFSrtm ui;

    void obnovRadek(QTreeWidgetItem* p);
    int porovnej(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) const;

    TStat* stat_ = nullptr;
    TOblast* oblast_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    bool zmeneno_ = false;
    int radit_ = 0;
    bool vzestupne_ = true;
};

class TFSrtmHran : public QDialog {
    Q_OBJECT
public:
    explicit TFSrtmHran(QWidget* rodic = nullptr);
    ~TFSrtmHran() override;

    void Napln(const std::vector<TNavrhCesty>& navrhy);
    bool Zobraz(TStat* stat, TOblast* oblast, const TNazvyKonstant& nazvy);
    // The path editor (mode 1), given once it exists.
    void PripojEditorCest(std::function<bool(THrana* cesta, int rezim)> zobrazCestu);
    // What a row's double-click opens; false while no editor is given.
    bool ZobrazCestu(THrana* cesta, int rezim);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void LVHranyDblClick();

private:
    Ui::TFSrtmHran ui;
    std::function<bool(THrana* cesta, int rezim)> zobrazCestu_;

    void obnovRadek(QTreeWidgetItem* p);
    int porovnej(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) const;

    TOblast* oblast_ = nullptr;
    bool zmeneno_ = false;
    int radit_ = 0;
    bool vzestupne_ = true;
};

extern TFSrtm* FSrtm;
extern TFSrtmHran* FSrtmHran;
