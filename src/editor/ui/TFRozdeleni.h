#pragma once
// "Rozdělení cesty místem": where along a path its splitting place lies.
// The dialog proposes the distance from the path's first end (the place
// projected onto the path's polyline, or the middle when there is no place
// yet), lets the user correct it and say from which end it counts, and
// hands the caller the length and the times of the part from the first end.
// The times stay the proportional ones of the proposal, in whole minutes.
// One instance for the run (FRozdeleni, registered as "FRozdeleni_1").
#include <memory>
#include <QDialog>

class QWidget;
namespace Ui {
class TFRozdeleni;
}


class THrana;
class TUzel;

class TFRozdeleni : public QDialog {
    Q_OBJECT
public:
    explicit TFRozdeleni(QWidget* rodic = nullptr);
    ~TFRozdeleni() override;

    // True when confirmed; `km` and the times (minutes) then hold the part
    // from the path's first end to the place, otherwise they are left as
    // they were. `misto` may be null (not made yet).
    bool Zobraz(THrana* cesta, const TUzel* misto, double& km, int& casTam, int& casZpet);

private:
    std::unique_ptr<Ui::TFRozdeleni> ui_;

    void BOKClick();

    THrana* cesta_ = nullptr;
    int casTam_ = 0, casZpet_ = 0;  // the proposal's
    bool vysledek_ = false;
    double vysledekKm_ = 0;
    int vysledekTam_ = 0, vysledekZpet_ = 0;
};

extern TFRozdeleni* FRozdeleni;
