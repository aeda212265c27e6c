#pragma once
// "Srtm": the heights of the places that the elevation service proposes
// beside the map's own; the checked rows are taken over. A row whose
// proposal did not come from the service shows an empty cell and cannot be
// checked, so it is never applied. Taking over writes no journal lines.
// The paths' lengths and profiles have their own window, TFSrtmHran.
// One instance ("FSrtm_1").
#include <memory>
#include <QDialog>

#include <vector>

#include "editor/VyskyZeSluzby.h"

class QTreeWidgetItem;
class QWidget;
namespace Ui {
class TFSrtm;
}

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
    // The proposals of a look-up, then the run.
    bool Zobraz(const std::vector<TNavrhMista>& navrhy, TStat* stat, TOblast* oblast, const TNazvyKonstant& nazvy)
    {
        Napln(navrhy);
        return Zobraz(stat, oblast, nazvy);
    }

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void LVUzlyDblClick();

private:
    std::unique_ptr<Ui::TFSrtm> ui_;

    void obnovRadek(QTreeWidgetItem* p);
    int porovnej(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int sloupec) const;

    TStat* stat_ = nullptr;
    TOblast* oblast_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    bool zmeneno_ = false;
    int radit_ = 0;
    bool vzestupne_ = true;
};

extern TFSrtm* FSrtm;

