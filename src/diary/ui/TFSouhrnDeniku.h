#pragma once
// "Souhrn deníku": the diary's totals over all trips or over a range of
// days (diary/SouhrnDeniku.h). One instance for the run (FSouhrnDeniku,
// "FSouhrnDeniku_1"); the range chosen stays between openings.
#include <QDialog>

#include <memory>

namespace Ui {
class TFSouhrnDeniku;
}
class TDenik;

class TFSouhrnDeniku : public QDialog {
    Q_OBJECT
public:
    explicit TFSouhrnDeniku(QWidget* rodic = nullptr);
    ~TFSouhrnDeniku() override;

    // Computes the summary of the borrowed diary and runs the window.
    void Zobraz(const TDenik& denik);
    void Spocitej();

private:
    std::unique_ptr<Ui::TFSouhrnDeniku> ui_;
    const TDenik* denik_ = nullptr;
};

extern TFSouhrnDeniku* FSouhrnDeniku;
