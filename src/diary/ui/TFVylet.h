#pragma once
// "Výlet": one trip of the diary with every field, where its track comes
// from (none, the one stored in the diary, a saved route of an installed
// map, a route or GPS file), the completion of distance, average speed and
// net time from each other, and the bike pick list. OK validates every box
// first, then stores the new track in the diary's working archive and only
// then writes the boxes into the trip; nothing of the trip changes while
// the dialog stays open. One instance for the run (FVylet, "FVylet_1");
// section "FVylet" of the saved window state.
#include <QDialog>
#include <QString>

#include <memory>
#include <string>
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFVylet;
}
namespace bl {
class IniStore;
}  // namespace bl
class QLineEdit;
class TDenik;
class THlavickyTras;
class TPrubehListy;
class TStat;
class TVylet;
class TVyberovySeznam;
struct TNazvyKonstant;

class TFVylet : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFVylet(QWidget* rodic = nullptr);
    ~TFVylet() override;

    // Runs the editor for the trip of the diary (mode 0 a new trip, 1 an
    // existing one: both behave the same), first loading `soubor` when it
    // is not empty. True when the user accepted and the trip was written;
    // `zmenaTrasy` (when given) then says whether the trip's archive entry
    // changed (ZmenaTrasy).
    bool Zobraz(TDenik* denik, int rezim, TStat* stat, TVylet* vylet, const std::string& soubor,
                const TNazvyKonstant* nazvy, bool* zmenaTrasy = nullptr);

    // Whether the last accepted run added, replaced or removed the trip's
    // archive entry (the diary window then loads the trip's route again).
    bool ZmenaTrasy() const { return zmenaTrasy_; }

    // Loads a route or GPS file into the boxes and chooses the file source.
    void NactiTrasu(const std::string& soubor);

    // The open dialog's folder (section "FVylet", key "AdresarOtevreni").
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void NaplnTrasy();
    void zvolZdroj();
    void BProchazetClick();
    void BOKClick();
    bool zkontrolujCasy(double casy[6]);
    void EDelkaExit();
    void EAVSExit();
    void ECasExit();
    // A path typed into the file box, taken on Enter or when the box is
    // left; `naEnter` says so when it names no file.
    void PrevezmiSoubor(bool naEnter);
    // `ohlasit`: a file that gives no route says why.
    void nactiTrasu(const std::string& soubor, bool ohlasit);

    std::unique_ptr<Ui::TFVylet> ui_;
    bool zmenaTrasy_ = false;
    QString adresarOtevreni_;
    std::unique_ptr<TPrubehListy> prubeh_;
    std::unique_ptr<THlavickyTras> trasy_;
    TVyberovySeznam* kola_ = nullptr;
    TDenik* denik_ = nullptr;
    TStat* stat_ = nullptr;
    TVylet* vylet_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    int rezim_ = 0;
    bool prijato_ = false;
    // The file last loaded into the boxes, so leaving the box does not load it again.
    QString nactenySoubor_;
};

extern TFVylet* FVylet;
