#pragma once
// "Připojitelná mapa": a neighbour map of the region header with the side it
// lies on. The map may be picked in the open-map dialog instead of typed.
// Every box is read before anything is written: a box that holds no whole
// number is refused on OK, and the link stays as it was.
// One instance for the run ("FSpojenaOblast_1").
#include <memory>
#include <QDialog>

class QWidget;
namespace Ui {
class TFSpojenaOblast;
}


class TStat;
struct TNazvyKonstant;
struct TSpojOblast;

class TFSpojenaOblast : public QDialog {
    Q_OBJECT
public:
    explicit TFSpojenaOblast(QWidget* rodic = nullptr);
    ~TFSpojenaOblast() override;

    bool Zobraz(TSpojOblast& spoj, TStat* stat, const TNazvyKonstant& nazvy);

private:
    std::unique_ptr<Ui::TFSpojenaOblast> ui_;
    TStat* stat_ = nullptr;
    TSpojOblast* spoj_ = nullptr;
    bool vysledek_ = false;
};

extern TFSpojenaOblast* FSpojenaOblast;
