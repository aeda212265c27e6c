#pragma once
// "Kontrola oblasti": the region's consistency check with its warning
// limits. The check runs on the window's worker with the bar and "Storno";
// a double-click opens the editor of a row's place, path or media item, and
// the dialog tells its caller whether an editor changed the map.
// One instance for the run ("FKontrolor_1").
#include <memory>
#include <QDialog>

#include <functional>
#include <vector>

#include "editor/KontrolaOblasti.h"
#include "language/ui/TStavOkna.h"

class QWidget;
namespace Ui {
class TFKontrolor;
}

class TStat;
struct TNazvyKonstant;
namespace bl {
class IniStore;
class Worker;
}  // namespace bl

class TFKontrolor : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFKontrolor(QWidget* rodic = nullptr);
    ~TFKontrolor() override;

    // True when an editor opened from the list changed the map.
    bool Zobraz(TOblast* oblast, TStat* stat, const TNazvyKonstant& nazvy);

    // The editors of the other records, given once they exist: the path
    // editor (mode 1) and the media manager on its pictures tab.
    void PripojEditory(std::function<bool(THrana* cesta, int rezim)> zobrazCestu,
                       std::function<void(TOblast* oblast)> zobrazMedia);
    // What a row's double-click opens; false (nothing) while no editor is given.
    bool ZobrazCestu(THrana* cesta, int rezim);
    void ZobrazMedia(TOblast* oblast);

    void BKontrolaClick();
    void LVChybyDblClick();
    bool Bezi() const;
    TLimityKontroly Limity() const;

    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

protected:
    void reject() override;

private:
    std::unique_ptr<Ui::TFKontrolor> ui_;
    std::function<bool(THrana* cesta, int rezim)> zobrazCestu_;
    std::function<void(TOblast* oblast)> zobrazMedia_;

    void skonci(std::vector<TRadekKontroly> radky);
    void zobrazRadky();

    bl::Worker* prace_;
    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    std::vector<TRadekKontroly> radky_;
    bool zmeneno_ = false;
    int radit_ = 0;
    bool vzestupne_ = true;
};

extern TFKontrolor* FKontrolor;
