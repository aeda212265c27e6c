#pragma once
// "Šev": the place of another map that a place is joined to. The other map
// may be picked in the open-map dialog instead of typed. Every box is read
// before anything is written: a box that holds no whole number is refused
// on OK, and the seam stays as it was.
// One instance for the run ("FSev_1").
#include <memory>
#include <QDialog>

class QWidget;
namespace Ui {
class TFSev;
}


class TStat;
struct TSev;

class TFSev : public QDialog {
    Q_OBJECT
public:
    explicit TFSev(QWidget* rodic = nullptr);
    ~TFSev() override;

    // True when confirmed; only then the seam holds what the boxes hold (an
    // empty box keeps its field).
    bool Zobraz(TSev& sev, TStat* stat);

private:
    std::unique_ptr<Ui::TFSev> ui_;
    TStat* stat_ = nullptr;
    TSev* sev_ = nullptr;
    bool vysledek_ = false;
};

extern TFSev* FSev;

