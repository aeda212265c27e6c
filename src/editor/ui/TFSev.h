#pragma once
// "Šev" and "Připojitelná mapa": the place of another map that a place is
// joined to, and a neighbour map of the region header with the side it lies
// on. The other map may be picked in the open-map dialog instead of typed.
// Every box is read before anything is written: a box that holds no whole
// number is refused on OK, and the record stays as it was.
// One instance of each for the run ("FSev_1", "FSpojenaOblast_1").
#include <QDialog>

#include "ui_TFSev.h"
#include "ui_TFSpojenaOblast.h"

class TStat;
struct TNazvyKonstant;
struct TSev;
struct TSpojOblast;

class TFSev : public QDialog {
    Q_OBJECT
public:
    explicit TFSev(QWidget* rodic = nullptr);
    ~TFSev() override;

    // True when confirmed; only then the seam holds what the boxes hold (an
    // empty box keeps its field).
    bool Zobraz(TSev& sev, TStat* stat);

private:
    Ui::TFSev ui;
    TStat* stat_ = nullptr;
    TSev* sev_ = nullptr;
    bool vysledek_ = false;
};

class TFSpojenaOblast : public QDialog {
    Q_OBJECT
public:
    explicit TFSpojenaOblast(QWidget* rodic = nullptr);
    ~TFSpojenaOblast() override;

    bool Zobraz(TSpojOblast& spoj, TStat* stat, const TNazvyKonstant& nazvy);

private:
    Ui::TFSpojenaOblast ui;
    TStat* stat_ = nullptr;
    TSpojOblast* spoj_ = nullptr;
    bool vysledek_ = false;
};

extern TFSev* FSev;
extern TFSpojenaOblast* FSpojenaOblast;
