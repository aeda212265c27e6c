#pragma once
// "Srtm cest": the lengths and profiles of the paths that the elevation
// service proposes beside the map's own; the checked rows are taken over.
// A row whose proposal did not come from the service shows an empty cell
// and cannot be checked, so it is never applied. Taking over writes no
// journal lines. A row's double-click opens the path in the path editor.
// One instance ("FSrtmHran_1").
#include <memory>
#include <QDialog>

#include <functional>
#include <vector>

#include "editor/VyskyZeSluzby.h"

class QTreeWidgetItem;
class QWidget;
namespace Ui {
class TFSrtmHran;
}

class TStat;
struct TNazvyKonstant;

class TFSrtmHran : public QDialog {
    Q_OBJECT
public:
    explicit TFSrtmHran(QWidget* rodic = nullptr);
    ~TFSrtmHran() override;

    void Napln(const std::vector<TNavrhCesty>& navrhy);
    bool Zobraz(TStat* stat, TOblast* oblast, const TNazvyKonstant& nazvy);
    // The proposals of a look-up, then the run.
    bool Zobraz(const std::vector<TNavrhCesty>& navrhy, TStat* stat, TOblast* oblast, const TNazvyKonstant& nazvy)
    {
        Napln(navrhy);
        return Zobraz(stat, oblast, nazvy);
    }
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
    std::unique_ptr<Ui::TFSrtmHran> ui_;
    std::function<bool(THrana* cesta, int rezim)> zobrazCestu_;

    void obnovRadek(QTreeWidgetItem* p);
    int porovnej(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) const;

    TOblast* oblast_ = nullptr;
    bool zmeneno_ = false;
    int radit_ = 0;
    bool vzestupne_ = true;
};

extern TFSrtmHran* FSrtmHran;
